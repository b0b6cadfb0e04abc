/*
 * Lets the user choose the dimension that separates and turn its separated values into the array's
 * cells. A list click switches the dimension and refills W15, W49 and W162 in that order, since
 * W15's fill fetches the array the other two read. The Separated button copies the separated
 * values into the cells and plots them. m033InitForm042 enables that button when there are
 * separated values and they differ from the current cells, so it is called again after either side
 * changes.
 */
#include "plots/arrays/ui/form042_dimensions.h"

#include "brushing/separation_defaults.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/ui/content_lists.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "plots/arrays/array_defaults.h"
#include "plots/arrays/separation_array.h"
#include "plots/arrays/ui/array_list_window.h"
#include "plots/arrays/ui/form015_separation_array_sv.h"
#include "plots/arrays/ui/form049_values.h"
#include "plots/arrays/ui/form162_separation_array.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "subsets/subset_choices.h"

Form042::Form042()
    : Form(42, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false}) {
  setCaption(kForm042Caption);
  Move(3240, 120, 2220, 3135);
  QWidget* c = client();
  newArrayListWindowParts(c, "Se&parated", 1095, false, SeparatedButton, HelpButton, List1);
  SeparatedButton->Click = [this] { SeparatedButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  List1->Click = [this] { List1_Click(); };
}

Form042::~Form042() = default;

void Form042::Form_Load() { setSizeLimits(2220, 2400); }

void Form042::Form_Resize() {
  // Code that sizes the window under suppression does its own layout.
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, 120, 615, w, h)) return;
  fitArrayListWindow(*List1, *HelpButton, w, h);
}

void Form042::HelpButton_Click() { m001ShowHelpWindow(42, Caption()); }

void Form042::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click Dimensio List", [&] {
    const int d = List1->ListIndex() + 1;
    // The row index counts from 0 and dimensions from 1; no current row gives 0. Clicking the
    // dimension in use leaves the array and its selection alone.
    if (d < 1 || d == separationDimensionInUse()) return;
    // The selected cell belongs to the old dimension's array.
    gSepArraySelectedCell = 0;
    setSeparationDimension(int16_t(d));
    // Must come first: it fetches the new dimension's stored array, from which W49 takes the rows
    // to select and W162 the cells to draw.
    m033InitForm015();
    m033InitForm049();
    m033InitForm162();
  });
}

void Form042::SeparatedButton_Click() {
  runHandler(this, "Separated Button", [&] {
    m018GetSeparationData(separationDimensionInUse());
    if (separationInUse().ValueCount == 0) return;
    HeaderArray<int32_t, 36> cells;
    // Cells past the separated count stay 0: with values 4 and 9 the array holds 4, 9, 0, 0 and so
    // on.
    cells.fill(0);
    for (int16_t i = 1; i <= separationInUse().ValueCount; ++i) cells(i) = separationInUse().ValueNumbers(i);
    useSepArrayCells(separationInUse().ValueCount, cells);
    // Sets W49's flags from the new cells, which m033PlotValues reads just below.
    m033InitForm049();
    // In subset 1 the plot goes through W49's flags, so the cells take list order. In another
    // subset the cells just put in use are plotted directly, and a separated value without a row
    // in W49's list still keeps its cell.
    if (activeSubset() == 1) {
      m033PlotValues();
    } else {
      gSepArraySelectedCell = 0;
      plotSepArrayCells();
    }
    SeparatedButton->setEnabled(false);
  });
}

void m033InitForm042() {
  gCurrentProcName = "m033InitForm042";
  Form042& w = form<Form042>();
  m001StyleButton5(*w.SeparatedButton);
  m001StyleButton6(*w.HelpButton);
  m007DisplayDimenList(*w.List1);
  {
    // The scope ends right after the selection; List1_Click would otherwise run for it.
    SuppressEvents quiet;
    w.List1->setListIndex(separationDimensionInUse() - 1);
  }
  m018GetSeparationData(separationDimensionInUse());
  // A difference in count settles it and skips the loop, so the loop compares lists of equal
  // length. Order matters too: separated 3, 7 against cells 7, 3 differ at the first place.
  bool differ = separationInUse().ValueCount != sepArrayInUse().CellCount;
  for (int16_t i = 1; !differ && i <= separationInUse().ValueCount && i <= 8; ++i)
    differ = separationInUse().ValueNumbers(i) != sepArrayInUse().CellValues(i);
  w.SeparatedButton->setEnabled(separationInUse().ValueCount > 0 && differ);
}
