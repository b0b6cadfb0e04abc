/*
 * Lists the values of the separation dimension and turns the selected rows into the array's cells.
 * gSepArrayValueFlags carries the choice between the steps: m033InitForm049 sets it from the
 * current cells, a list click rebuilds it from the selection, and m033PlotSeparationArray turns
 * flagged rows back into values. plotSepArrayCells then picks a grid shape, stores the array and
 * refills W15 and W162; W42's Separated button uses it too. The flags belong to the rows as
 * listed, so a relisted window needs its flags set anew.
 */
#include "plots/arrays/ui/form049_values.h"

#include "brushing/listed_values.h"
#include "brushing/ui/value_list_filler.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/grid_shapes.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "plots/arrays/array_defaults.h"
#include "plots/arrays/separation_array.h"
#include "plots/arrays/ui/array_list_window.h"
#include "plots/arrays/ui/form015_separation_array_sv.h"
#include "plots/arrays/ui/form042_dimensions.h"
#include "plots/arrays/ui/form162_separation_array.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "subsets/subset_choices.h"

VbArray<int16_t> gSepArrayValueFlags;

namespace {
// Matches the size of the cell array in m033PlotSeparationArray, so a full selection still fits.
constexpr int kForm049MostCells = 36;
}

Form049::Form049()
    : Form(49, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false}) {
  setCaption(kForm049Caption);
  Move(3240, 3495, 2220, 3135);
  QWidget* c = client();
  newArrayListWindowParts(c, "&Plot", 795, true, PlotButton, HelpButton, List1);
  PlotButton->Click = [this] { PlotButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  List1->Click = [this] { List1_Click(); };
}

Form049::~Form049() = default;

void Form049::Form_Load() { setSizeLimits(2220, 2400); }

void Form049::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, 120, 615, w, h)) return;
  fitArrayListWindow(*List1, *HelpButton, w, h);
}

void Form049::HelpButton_Click() { m001ShowHelpWindow(49, Caption()); }

void Form049::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] { m033ClickValuesList(); });
}

void Form049::PlotButton_Click() {
  runHandler(this, "Plot Button", [&] {
    m033PlotValues();
    // The new cells may now equal or differ from the separated values, which decides whether W42's
    // Separated button is enabled.
    m033InitForm042();
  });
}

void m033InitForm049() {
  gCurrentProcName = "m033InitForm049";
  Form049& w = form<Form049>();
  m001StyleButton5(*w.PlotButton);
  m001StyleButton6(*w.HelpButton);
  // Stays disabled until a list click changes the selection, as the rows selected here are the
  // cells already in the array.
  w.PlotButton->setEnabled(false);
  const int16_t d = separationDimensionInUse();
  // A dimension number outside the cube's table is listed with 0 values.
  const int32_t values = gCube.DimensionValueCounts.inRange(d) ? gCube.DimensionValueCounts(d) : 0;
  m018ListDimenValues(*w.List1, d, values);
  const int rows = w.List1->ListCount();
  // An empty list still gets one flag, so that the array has valid bounds 1 to 1.
  gSepArrayValueFlags.ReDim(1, rows < 1 ? 1 : rows);
  SuppressEvents quiet;
  for (int16_t i = 1; i <= sepArrayInUse().CellCount && i <= 36; ++i) {
    const int32_t v = sepArrayInUse().CellValues(i);
    // gListedValueRows leads from a value to its list row. A cell whose value is not listed
    // selects nothing, but stays in the array until the next Plot.
    if (!gListedValueRows.inRange(v) || gListedValueRows(v) == 0) continue;
    const int32_t row = gListedValueRows(v);
    if (row > rows) continue;
    // Flags count rows from 1 and the list from 0: a value in row 5 selects list row 4 and sets
    // flag 5.
    w.List1->setSelected(row - 1, true);
    gSepArrayValueFlags(row) = 1;
  }
}

void m033ClickValuesList() {
  gCurrentProcName = "m033ClickValuesList";
  Form049& w = form<Form049>();
  ListGrid& list = *w.List1;
  const int rows = list.ListCount();
  if (rows == 0) return;
  // The flags are rebuilt from the whole selection, not adjusted for the clicked row.
  gSepArrayValueFlags.ReDim(1, rows);
  int flagged = 0;
  for (int row = 0; row < rows; ++row) {
    if (!list.Selected(row)) continue;
    // Tested before flagging, so exactly the first 36 selected rows keep their flags. At the 37th,
    // that row and the ones below it are deselected, quietly so that this handler does not call
    // itself.
    if (flagged == kForm049MostCells) {
      SuppressEvents quiet;
      for (int rest = row; rest < rows; ++rest) list.setSelected(rest, false);
      break;
    }
    gSepArrayValueFlags(row + 1) = 1;
    ++flagged;
  }
  // Deselecting the last row falls back to the first one, so Plot has a cell to work with whenever
  // the list has rows.
  if (flagged == 0) {
    {
      SuppressEvents quiet;
      list.setSelected(0, true);
    }
    gSepArrayValueFlags(1) = 1;
  }
  w.PlotButton->setEnabled(true);
}

void m033PlotValues() {
  gCurrentProcName = "m033PlotValues";
  Form049& w = form<Form049>();
  w.PlotButton->setEnabled(false);
  // The cells are about to be renumbered, so the old selection would point at another value.
  gSepArraySelectedCell = 0;
  m033PlotSeparationArray();
}

void m033PlotSeparationArray() {
  gCurrentProcName = "m033PlotSeparationArray";
  int16_t count = 0;
  HeaderArray<int32_t, 36> cells;
  cells.fill(0);
  // The range test covers flags that were not dimensioned yet: the row count is then 0 and UBound
  // is not asked.
  const int32_t rows = gSepArrayValueFlags.inRange(1) ? gSepArrayValueFlags.UBound() : 0;
  for (int32_t row = 1; row <= rows && count < 36; ++row) {
    if (gSepArrayValueFlags(row) != 1) continue;
    const int32_t v = listedValueOfRow(row, activeSubset());
    // A row that yields no value is passed over without leaving a gap: if rows 2, 5 and 6 are
    // flagged and 5 gives 0, rows 2 and 6 become cells 1 and 2.
    if (v == 0) continue;
    cells(++count) = v;
  }
  // With nothing to plot, the array in use stays as it is.
  if (count == 0) return;
  useSepArrayCells(count, cells);
  plotSepArrayCells();
}

void plotSepArrayCells() {
  const int16_t count = sepArrayInUse().CellCount;
  // Built first, because the chosen layout is an index into this table and its rows and columns
  // are read from it below.
  m040BuildArrayChoices(count);
  float width = 0, height = 0;
  // The size is that of W162's picture at its last layout, so the shape is fitted to the window as
  // it stands.
  sepArrayPictureSize(width, height);
  int16_t choice = 1;
  m040ChooseArrayLayout(count, choice, width, height);
  useSepArrayLayout(choice, gArrayChoiceRows(choice), gArrayChoiceCols(choice));
  // Has to precede m033InitForm015, which fetches the dimension's stored array and would bring
  // back the previous one.
  m033PutSepArrayData(separationDimensionInUse());
  m033InitForm015();
  m033InitForm162();
}
