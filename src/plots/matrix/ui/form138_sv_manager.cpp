/*
 * Controls how the scatter plot array is shown: Based or Free mode, header inside or outside,
 * picking of free plots, and the grid layout. A mode switch stores and unloads the measure windows
 * of the old mode, fills and places those of the new one, and only then sets the mode and refills
 * W138, W130 and W137. m028InitForm138 builds the layout list from the shared choice tables, and
 * List1_Click uses the clicked row as an index into them, so list and tables must be for the same
 * number of cells.
 */
#include "plots/matrix/ui/form138_sv_manager.h"

#include "brushing/ui/form041_scatter_plot_display.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/grid_shapes.h"
#include "drawing/header_places.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/core/colour.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/colour_names.h"
#include "platform/runtime/format.h"
#include "plots/matrix-plot/scatter_array_drawing.h"
#include "plots/matrix/free_plots.h"
#include "plots/matrix/plot_array_state.h"
#include "plots/matrix/ui/form073_select_2_measures.h"
#include "plots/matrix/ui/form130_virtual_scatter_plot_matrix.h"
#include "plots/matrix/ui/form131_base_measure.h"
#include "plots/matrix/ui/form134_array_measures.h"
#include "plots/matrix/ui/form137_scatter_plot_array.h"
#include "plots/matrix/ui/form172_free_scatter_plots.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/sv_manager_panels.h"
#include "shell/ui/window_parts.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/sv_window_list.h"

namespace {
void markForm138Check(CheckBox& check) {
  const bool ticked = check.Value() == 1;
  // Ticked shows white on blue, 0xFF0000 having blue in its high byte; otherwise light grey on
  // black.
  check.setBackColor(ticked ? 0xFF0000 : 0);
  check.setForeColor(ticked ? 0xFFFFFF : 0xE0E0E0);
}

// The measure windows of the mode that goes keep their rectangles in their own slots.
void storeAndUnloadForm138Windows(std::initializer_list<int> windows) {
  for (int n : windows) {
    // Windows that are not open are passed over, and a hidden one is unloaded without storing its
    // rectangle. The storing must come before Unload, while the window still has its place.
    if (Form* w = FormRegistry::find(n)) {
      if (w->Visible()) storeToSlot(*w, n, true, false);
      w->Unload();
    }
  }
  // Written once, after the slots of all the listed windows are up to date.
  writeControlRecord();
}

// The filler loads the window, so it runs before the window is placed at its slot.
void showForm138Window(int n, void (*filler)()) {
  filler();
  Form* w = FormRegistry::find(n);
  if (!w) return;
  placeFromSlot(*w, n);
  w->Show();
}

void finishForm138Switch(int16_t freeMode) {
  // Set before the three procedures below, which read freeMode() to choose between the based and
  // the free array.
  setFreeMode(freeMode);
  m028InitForm138();
  m028InitForm130();
  m028InitForm137();
  if (Form* plot = FormRegistry::find(137)) plot->ZOrder(0);
  // The window list is rebuilt only if it is open, since the switch has changed which windows
  // exist. It is raised after W137 and so ends up above it.
  if (FormRegistry::isVisible(119)) {
    m001ShowSVWindowList();
    FormRegistry::find(119)->ZOrder(0);
  }
}
}  // namespace

Form138::Form138()
    : Form(138, FormStyle{.Kind = FormKind::Borderless, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(kForm138Caption);
  Move(0, 0, 2868, 4200);
  QWidget* c = client();
  Label1 = std::make_unique<Label>(c);
  // The window has no border or title bar of its own; this label serves as its title.
  Label1->setFont(plainFont("Arial", 9));
  Label1->setCaption(" W138  Scatter Plot Array SVm");
  Label1->setBackColor(0x808080);
  Label1->setForeColor(0xFFFFFF);
  Label1->Move(0, 0, 2880, 255);
  DisplayButton = newButton(c, "", "&Display", 60, 330, 975);
  HelpButton = newButton(c, "", "?", 2430, 330, 375);
  BasedButton = newButton(c, "", "&Based", 60, 900, 975);
  FreeButton = newButton(c, "", "&Free", 1140, 900, 975);
  SelectCheck = std::make_unique<CheckBox>(c);
  SelectCheck->setCaption("Select Free Mode Plots");
  SelectCheck->setFont(boldFont("MS Sans Serif", 7.8));
  SelectCheck->Move(60, 1500, 2745, 225);
  // The two header options have a panel to themselves, apart from the other controls.
  SSPanel1 = std::make_unique<Panel3D>(c);
  SSPanel1->Move(60, 1860, 2745, 510);
  InsideOption = std::make_unique<Option3D>(SSPanel1->inner());
  InsideOption->setCaption("Header Inside Plot");
  InsideOption->setFont(boldFont("MS Sans Serif", 7.8));
  InsideOption->Move(0, 0, 2745, 225);
  OutsideOption = std::make_unique<Option3D>(SSPanel1->inner());
  OutsideOption->setCaption("Header Outside Plot");
  OutsideOption->setFont(boldFont("MS Sans Serif", 7.8));
  OutsideOption->Move(0, 240, 2745, 225);
  StatusBar = newBar(c, "StatusBar", 60, 2520, 2745, 225);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 2850, 1995, 1260);
  // Off the window at -2000; it takes the focus after a click on the check box or a header option.
  DummyButton = newButton(c, "", "Dummy", -2000, 120, 795);

  DisplayButton->Click = [this] { DisplayButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  BasedButton->Click = [this] { BasedButton_Click(); };
  FreeButton->Click = [this] { FreeButton_Click(); };
  SelectCheck->Click = [this] { SelectCheck_Click(); };
  InsideOption->Click = [this] { InsideOption_Click(); };
  OutsideOption->Click = [this] { OutsideOption_Click(); };
  List1->Click = [this] { List1_Click(); };
}

Form138::~Form138() = default;

void Form138::DisplayButton_Click() {
  runHandler(this, "Display Button", helpWindowToUnload(), [&] { m018OpenForm041(); });
}

void Form138::HelpButton_Click() {
  runHandler(this, "Help Button", helpWindowToUnload(),
             [&] { m001ShowHelpWindow(138, " W138  Scatter Plot Array SVm"); });
}

void Form138::BasedButton_Click() {
  runHandler(this, "Based Button", [&] {
    m001CloseHelpWindow2();
    // The buttons change at once, so the mode being entered cannot be pressed again;
    // m028InitForm138 later sets both from the stored mode.
    BasedButton->setEnabled(false);
    FreeButton->setEnabled(true);
    // 172 and 73 are the windows of Free mode, 131 and 134 those of Based mode; FreeButton_Click
    // swaps them the other way round.
    storeAndUnloadForm138Windows({172, 73});
    showForm138Window(131, &m028InitForm131);
    showForm138Window(134, &m028InitForm134);
    finishForm138Switch(0);
  });
}

void Form138::FreeButton_Click() {
  runHandler(this, "Free Button", [&] {
    m001CloseHelpWindow2();
    BasedButton->setEnabled(true);
    FreeButton->setEnabled(false);
    storeAndUnloadForm138Windows({131, 134});
    showForm138Window(172, &m028InitForm172);
    showForm138Window(73, &m028InitForm073);
    finishForm138Switch(1);
  });
}

void Form138::SelectCheck_Click() {
  // m028InitForm138 sets the check by code, which must not count as a click.
  if (gSuppressEvents == 1) return;
  // Nothing is drawn again: the flag only changes what the next click on a cell in W137 does.
  gSelectFreeModePlots = SelectCheck->Value() == 1 ? 1 : 0;
  markForm138Check(*SelectCheck);
  DummyButton->SetFocus();
  // Brings an open W137 into line at once. If it is closed, m028InitForm137 applies the same rule
  // when it next runs.
  if (Form137* w = FormRegistry::findType<Form137>()) {
    w->OptionF->setEnabled(gSelectFreeModePlots == 0);
    w->OptionR->setEnabled(gSelectFreeModePlots == 0);
  }
}

void Form138::InsideOption_Click() { headerOption(true); }
void Form138::OutsideOption_Click() { headerOption(false); }

void Form138::headerOption(bool inside) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Header Button", [&] {
    DummyButton->SetFocus();
    m017MarkHeaderOption(*InsideOption, *OutsideOption, inside ? 1 : 0);
    // The order counts: layOutForm137 reads this setting to place the panel, so it is stored
    // first. The window's size has not changed, so the resize procedure is called by hand; it
    // leaves a blank picture, which m028InitForm137 then draws.
    setHeaderInside(HeaderPlace::PlotArray, inside);
    m028ResizeForm137();
    m028InitForm137();
  });
}

void Form138::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    // List rows count from 0 and choices from 1; with no current row the index -1 becomes 0 and is
    // turned away below.
    const int16_t row = int16_t(List1->ListIndex() + 1);
    if (row < 1 || row > gArrayChoiceCount) return;
    PlotArrayBlock array = plotArrayWorkingCopy();
    const bool free = freeMode() != 0;
    // A reference into the working copy, so the assignment below changes the layout of the mode in
    // force and leaves the other mode's alone.
    int16_t& layout = free ? array.FreeArrayLayout : array.PlotArrayLayout;
    // A click on the layout already in use costs no new drawing.
    if (row == layout) return;
    layout = row;
    (free ? array.FreeArrayRows : array.PlotArrayRows) = gArrayChoiceRows(row);
    (free ? array.FreeArrayColumns : array.PlotArrayColumns) = gArrayChoiceCols(row);
    setPlotArray(array);
    m028InitForm137();
  });
}

void m028InitForm138() {
  gCurrentProcName = "m028InitForm138";
  Form138& w = form<Form138>();
  m001StyleButton5(*w.DisplayButton);
  m001StyleButton1(*w.BasedButton);
  m001StyleButton1(*w.FreeButton);
  m001StyleButton6(*w.HelpButton);
  m017MarkHeaderOption(*w.InsideOption, *w.OutsideOption, headerInside(HeaderPlace::PlotArray) != 0 ? 1 : 0);
  // Loaded before freeMode() and the working copy are read.
  m028LoadArrayState();
  const bool free = freeMode() != 0;
  w.BasedButton->setEnabled(free);
  w.FreeButton->setEnabled(!free);
  PlotArrayBlock array = plotArrayWorkingCopy();
  const int16_t count = free ? array.FreePlotCount : array.PlotArrayMeasureCount;
  // The tables are shared with W134's Plot button, so they are rebuilt here for the cell count of
  // the mode in force.
  m040BuildArrayChoices(count);
  w.SelectCheck->setVisible(!free);
  if (!free) {
    {
      SuppressEvents quiet;
      w.SelectCheck->setValue(gSelectFreeModePlots == 1 ? 1 : 0);
    }
    markForm138Check(*w.SelectCheck);
  }
  w.StatusBar->setCaption(" Array choices for " + vbFormat(count, "#0") + " cells . . .");
  int16_t& layout = free ? array.FreeArrayLayout : array.PlotArrayLayout;
  // A layout chosen for more cells can lie past the end of a shorter list: number 6 with 4 choices
  // becomes 4. Since layout refers into the copy, holding the copy keeps the correction.
  if (layout > gArrayChoiceCount) {
    layout = gArrayChoiceCount;
    holdPlotArray(array);
  }
  // Lasts to the end of the function, so that filling the list and setting its row do not run
  // List1_Click.
  SuppressEvents quiet;
  w.List1->Clear();
  w.List1->setColumns(1);
  w.List1->setColWidth(0, 1995);
  for (int16_t k = 1; k <= gArrayChoiceCount; ++k) w.List1->AddItem(gArrayChoiceCaptions(k));
  w.List1->setListIndex(layout - 1);
}
