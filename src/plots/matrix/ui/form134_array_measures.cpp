/*
 * Turns a choice of measures in a list into the cells of the based scatter plot array. A click in
 * the list only rewrites gArrayMeasureSelectedFlags and the count message; Plot reads those flags,
 * fills a working copy of the array block with measures, marked cell and grid, stores it and then
 * refills W130, W138 and W137. m028InitForm134 goes the other way, from the stored array to
 * selected rows, and leaves the flags alone, with Plot disabled until a click has rebuilt them.
 */
#include "plots/matrix/ui/form134_array_measures.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/grid_shapes.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/shape_controls.h"
#include "platform/runtime/format.h"
#include "plots/matrix-plot/scatter_array_drawing.h"
#include "plots/matrix/free_plots.h"
#include "plots/matrix/plot_array_state.h"
#include "plots/matrix/ui/form137_scatter_plot_array.h"
#include "plots/matrix/ui/form138_sv_manager.h"
#include "plots/matrix/ui/matrix_measure_lists.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/list_window_parts.h"
#include "workspaces/sv_procedures.h"
#include "plots/matrix/ui/form130_virtual_scatter_plot_matrix.h"

VbArray<int16_t> gArrayMeasureSelectedFlags;

namespace {
// The limit for flagging rows on a click. Plot has its own limit of 36 cells, so of 40 flagged
// measures the first 36 are plotted and the message then says 36.
constexpr int kW134MaxSelected = 50;

std::string arrayMeasuresMessage(int16_t count) { return " " + vbFormat(count, "##0") + " Measures Selected"; }
}  // namespace

Form134::Form134()
    : Form(134, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm134Caption);
  Move(0, 0, 2880, 3600);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 2640);
  PlotButton = newButton(c, "", "&Plot", 60, 360, 975);
  HelpButton = newButton(c, "", "?", 2340, 375, 375);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 870, 2640, 2310);
  List1->setMultiSelect(true);
  List1->Click = [this] { List1_Click(); };
  List1->MouseDown = [this](int, int, float, float) { MessageBar->setCaption(""); };
  PlotButton->Click = [this] { PlotButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form134::~Form134() = default;

void Form134::Form_Load() {
  m_margins = sizeMargins(*this, 120, 945);
  setSizeLimits(2880, 2835);
}

void Form134::Form_Resize() { fitListAndMessageBar(*this, m_margins, *List1, *MessageBar, *HelpButton); }

void Form134::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form134::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    // At least one element even with no measures, because element 1 is written below when nothing
    // is chosen.
    gArrayMeasureSelectedFlags.ReDim(1, std::max<int16_t>(measureCount(), 1));
    const int count = flagChosenRows(*List1, gArrayMeasureSelectedFlags, kW134MaxSelected).Count;
    // Nothing chosen counts as measure 1, and the list shows it so.
    if (count == 0) {
      gArrayMeasureSelectedFlags(1) = 1;
      if (List1->ListCount() > 0) {
        // Selecting the row by code must not start this handler again.
        SuppressEvents quiet;
        List1->setSelected(0, true);
      }
    }
    PlotButton->setEnabled(true);
    // The count follows every change of the choice, not only the next Plot.
    MessageBar->setCaption(arrayMeasuresMessage(int16_t(std::max(count, 1))));
  });
}

void Form134::PlotButton_Click() {
  runHandler(this, "Plot Button", [&] {
    PlotArrayBlock array = plotArrayWorkingCopy();
    // A reference into the working copy: counting here writes the block's own count.
    int16_t& count = array.PlotArrayMeasureCount;
    count = 0;
    // Cells follow measure order, not the order of the clicks: flags at 7, 2 and 5 give cells 1 to
    // 3 the measures 2, 5 and 7.
    for (int16_t i = 1; i <= measureCount() && count < 36; ++i)
      if (gArrayMeasureSelectedFlags.inRange(i) && gArrayMeasureSelectedFlags(i) == 1)
        array.PlotArrayMeasures(++count) = i;
    if (count == 0) {
      // Flags never built (no click since the fill): the first measure stands in.
      count = 1;
      array.PlotArrayMeasures(1) = 1;
    }
    // The fixed measure's cell is marked as the fixed plot, as when the SV starts.
    array.PlotArraySelectedCell = plotArrayCellOfFixedMeasure(array, measureChoices().FixedMeasure);
    // Fills the choice tables for this count; the rows and columns stored below are read from
    // them.
    m040BuildArrayChoices(count);
    int16_t choice = 1;
    Form* w137 = FormRegistry::find(137);
    // An open W137 lets the layout suit its size. Without it only the choice number is used, and
    // the local rows and columns are dropped.
    if (w137) m040ChooseArrayLayout(count, choice, float(w137->Width()), float(w137->Height()));
    else {
      int16_t rows = 0, columns = 0;
      m028GridForCellCount(count, choice, rows, columns);
    }
    if (choice < 1 || choice > gArrayChoiceCount) choice = 1;
    array.PlotArrayLayout = choice;
    array.PlotArrayRows = gArrayChoiceRows(choice);
    array.PlotArrayColumns = gArrayChoiceCols(choice);
    // Stored before the windows are refilled, since they read the stored array and not this copy.
    setPlotArray(array);
    MessageBar->setCaption(arrayMeasuresMessage(count));
    // The choice is applied: Plot waits for the next change of it, as after the fill.
    PlotButton->setEnabled(false);
    m028InitForm130();
    m028InitForm138();
    if (Form137* plot = FormRegistry::findType<Form137>()) plot->RedFrameBox->setVisible(false);
    m028InitForm137();
  });
}

void Form134::HelpButton_Click() { m001ShowHelpWindow(134, Caption()); }

void m028InitForm134() {
  gCurrentProcName = "m028InitForm134";
  Form134& w = form<Form134>();
  m001StyleButton5(*w.PlotButton);
  m001StyleButton6(*w.HelpButton);
  const PlotArrayBlock& array = plotArraySettings();
  w.MessageBar->setCaption(arrayMeasuresMessage(array.PlotArrayMeasureCount));
  w.MessageBar->setBackColor(0);
  w.MessageBar->setForeColor(0xFFFFFF);
  w.PlotButton->setEnabled(false);
  w.List1->setLocked(false);
  {
    // Without this each selected row would run List1_Click, which rebuilds the flags and enables
    // Plot.
    SuppressEvents quiet;
    fillMatrixMeasureList(*w.List1);
    for (int16_t i = 1; i <= array.PlotArrayMeasureCount && i <= 36; ++i) {
      // Measures count from 1 and rows from 0, so measure 7 selects row 6; a measure without a row
      // is passed over.
      const int row = array.PlotArrayMeasures(i) - 1;
      if (row >= 0 && row < w.List1->ListCount()) w.List1->setSelected(row, true);
    }
  }
  if (array.PlotArrayMeasureCount >= 1 && array.PlotArrayMeasures(1) >= 1)
    w.List1->setTopIndex(array.PlotArrayMeasures(1) - 1);
  // A single measure leaves nothing to choose. The unlocking above undoes this when the window is
  // filled again with more measures.
  if (measureCount() == 1) w.List1->setLocked(true);
}
