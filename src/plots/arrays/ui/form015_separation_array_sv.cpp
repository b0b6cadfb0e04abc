/*
 * Runs the panel on which the user picks the grid shape and header placement of the Separation
 * Array. m033InitForm015 fetches the separation dimension's array, rebuilds the shared choice
 * table for its cell count and selects the shape in use. A click on another shape puts it in use,
 * stores it for the dimension and redraws W162; a header option lays W162 out again and then
 * redraws it. Fills run under SuppressEvents, which the list's click handler checks, so a refill
 * does not loop back into a redraw.
 */
#include "plots/arrays/ui/form015_separation_array_sv.h"

#include "brushing/ui/form041_scatter_plot_display.h"
#include "cube/cube_saving.h"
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
#include "plots/arrays/array_defaults.h"
#include "plots/arrays/separation_array.h"
#include "plots/arrays/ui/form162_separation_array.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/sv_manager_panels.h"
#include "shell/ui/window_parts.h"

Form015::Form015()
    : Form(15, FormStyle{.Kind = FormKind::Borderless, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(kForm015Caption);
  Move(0, 0, 2868, 3420);
  QWidget* c = client();
  Label1 = newSVManagerTitle(c, " W15  Separation Array SVm");
  DisplayButton = newButton(c, "", "&Display", 60, 330, 975);
  HelpButton = newButton(c, "", "?", 2415, 330, 375);
  DummyButton = newSVManagerDummy(c, 330);
  newHeaderOptions(c, {.top = 840, .outsideFirst = true}, SSPanel1, InsideOption, OutsideOption);
  StatusBar = newBar(c, "StatusBar", 60, 1425, 2745, 255);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 1740, 2745, 1560);

  DisplayButton->Click = [this] { DisplayButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  List1->Click = [this] { List1_Click(); };
  InsideOption->Click = [this] { InsideOption_Click(); };
  OutsideOption->Click = [this] { OutsideOption_Click(); };
}

Form015::~Form015() = default;

void Form015::DisplayButton_Click() {
  runHandler(this, "Display Button", [&] { m018OpenForm041(); });
}

void Form015::HelpButton_Click() { m001ShowHelpWindow(15, " W15  Separation Array SV"); }

void Form015::InsideOption_Click() { headerOption(true); }
void Form015::OutsideOption_Click() { headerOption(false); }

void Form015::headerOption(bool inside) {
  // The redraw lays out before it draws. Header placement changes the top and height of W162's
  // panel, and m033LayoutForm162 blanks the picture and marks it as showing no array, so
  // m033InitForm162 has to follow.
  m017HeaderOptionClick({.panel = this,
                         .dummyButton = DummyButton.get(),
                         .insideOption = InsideOption.get(),
                         .outsideOption = OutsideOption.get(),
                         .place = HeaderPlace::SeparationArray,
                         .redraw = [] { m033LayoutForm162(); m033InitForm162(); }},
                        inside);
}

void Form015::List1_Click() {
  // m033InitForm015 selects a row under suppression; without this test that selection would be
  // taken for a pick.
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    const int k = List1->ListIndex() + 1;
    // ListIndex counts from 0 and layouts from 1, so a list with no current row (-1) gives k = 0
    // and is turned away. Picking the shape already in use costs no redraw.
    if (k < 1 || k == sepArrayInUse().LayoutChoice) return;
    // The choice table is shared with the other array panels, which build it for their own cell
    // counts, so it is rebuilt before its rows and columns are read.
    m040BuildArrayChoices(sepArrayInUse().CellCount);
    // An entry past the rebuilt table has no shape to take.
    if (k > gArrayChoiceCount) return;
    // Cells move in the new shape, so the selection goes before m033InitForm162, which would frame
    // it and enable Separate.
    gSepArraySelectedCell = 0;
    useSepArrayLayout(int16_t(k), gArrayChoiceRows(k), gArrayChoiceCols(k));
    // Stored under the dimension as well as put in use, because m033InitForm015 fetches the stored
    // array when it refills this panel.
    m033PutSepArrayData(separationDimensionInUse());
    m033InitForm162();
  });
}

void m033InitForm015() {
  gCurrentProcName = "m033InitForm015";
  Form015& w = form<Form015>();
  m001StyleButton5(*w.DisplayButton);
  m001StyleButton6(*w.HelpButton);
  m017ShowHeaderChoice(*w.InsideOption, *w.OutsideOption,
                       headerInside(HeaderPlace::SeparationArray) == 1);
  // Without a dimension there is nothing to fetch, and the panel shows the array already in use.
  if (dimensionCount() > 0) m033GetSepArrayData(separationDimensionInUse());
  // Comes after the fetch, which can change the cell count that the choices depend on.
  m040BuildArrayChoices(sepArrayInUse().CellCount);
  w.StatusBar->setCaption(" Array choices for " + vbFormat(sepArrayInUse().CellCount, "#0") + " cells . . .");
  w.List1->Clear();
  w.List1->setColumns(1);
  w.List1->setColWidth(0, 1995);
  for (int16_t k = 1; k <= gArrayChoiceCount; ++k) w.List1->AddItem(gArrayChoiceCaptions(k));
  SuppressEvents quiet;
  // LayoutChoice counts from 1: choice 4 selects list row 3.
  w.List1->setListIndex(sepArrayInUse().LayoutChoice - 1);
}
