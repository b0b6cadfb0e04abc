/*
 * Turns a selection in a list of dimensions into the cells of the Dimension Array. Clicks in the
 * list only update the shared flags and their count; Plot then chooses a grid for that count, and
 * m034ApplyDimensionSelection writes the flagged dimensions into the array block, stores it and
 * refreshes W167 and W171. Opening the window goes the other way, from the stored block to flags
 * and list, so m034InitForm170 has to run before the list is used.
 */
#include "plots/arrays/ui/form170_dimensions.h"

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/ui/content_lists.h"
#include "drawing/array_grid.h"
#include "drawing/grid_shapes.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "plots/arrays/array_defaults.h"
#include "plots/arrays/array_settings.h"
#include "plots/arrays/dimension_array.h"
#include "plots/arrays/ui/array_list_window.h"
#include "plots/arrays/ui/form167_dimension_array_sv.h"
#include "plots/arrays/ui/form171_dimension_array.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

VbArray<int16_t> gDimensionArraySelectionFlags;
int16_t gDimensionArraySelectionCount = 0;

namespace {
constexpr int16_t kForm170MostDimensions = 9;
}

Form170::Form170()
    : Form(170, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm170Caption);
  Move(2940, 120, 2220, 3135);
  QWidget* c = client();
  newArrayListWindowParts(c, "&Plot", 975, true, PlotButton, HelpButton, List1);
  PlotButton->Click = [this] { PlotButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  List1->Click = [this] { List1_Click(); };
}

Form170::~Form170() = default;

void Form170::Form_Load() {
  // Frame size plus a fixed allowance, measured once at load; Form_Resize subtracts it to get the
  // size it hands to fitArrayListWindow.
  m_extraHeight = Height() - ScaleHeight() + 615;
  m_extraWidth = Width() - ScaleWidth() + 120;
  setSizeLimits(2220, 3135);
}

void Form170::Form_Resize() {
  if (gSuppressEvents == 1) return;
  const int w = Width() - m_extraWidth, h = Height() - m_extraHeight;
  if (w <= 0 || h <= 0) return;
  fitArrayListWindow(*List1, *HelpButton, w, h);
}

void Form170::HelpButton_Click() { m001ShowHelpWindow(170, Caption()); }

// Rebuilds flags and count from the whole list at each click, so they cannot drift from what the
// list shows.
void Form170::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    const int16_t dimensions = dimensionCount();
    gDimensionArraySelectionFlags.ReDim(1, dimensions < 1 ? 1 : dimensions);
    gDimensionArraySelectionCount = 0;
    for (int16_t d = 1; d <= dimensions; ++d) {
      if (!List1->Selected(d - 1)) continue;
      if (gDimensionArraySelectionCount == kForm170MostDimensions) {
        // A tenth choice is undone, with every choice below it.
        SuppressEvents quiet;
        // The highest dimension loses, not the one just clicked: with 1 to 4 and 6 to 10 selected,
        // adding 5 reaches nine at dimension 9 and drops 10.
        for (int16_t r = d; r <= dimensions; ++r) List1->setSelected(r - 1, false);
        break;
      }
      ++gDimensionArraySelectionCount;
      gDimensionArraySelectionFlags(d) = 1;
    }
    // An emptied list falls back to dimension 1, so the count is 0 after a click only when the
    // cube has no dimensions.
    if (gDimensionArraySelectionCount == 0 && dimensions >= 1) {
      gDimensionArraySelectionCount = 1;
      gDimensionArraySelectionFlags(1) = 1;
      SuppressEvents quiet;
      List1->setSelected(0, true);
    }
    PlotButton->setEnabled(true);
  });
}

void Form170::PlotButton_Click() {
  runHandler(this, "Plot Button", [&] {
    // Stays disabled until the next click in the list, so the same selection is not plotted twice.
    PlotButton->setEnabled(false);
    if (gDimensionArraySelectionCount < 1) return;
    m040BuildArrayChoices(gDimensionArraySelectionCount);
    float width = 0, height = 0;
    dimArrayPictureSize(width, height);
    int16_t choice = 1;
    m040ChooseArrayLayout(gDimensionArraySelectionCount, choice, width, height);
    // A working copy: the cube's block keeps its old grid until m034ApplyDimensionSelection stores
    // this one.
    DimensionArrayBlock array = dimensionArraySettings();
    array.DimensionArrayLayout = choice;
    array.DimensionArrayRows = gArrayChoiceRows(choice);
    array.DimensionArrayColumns = gArrayChoiceCols(choice);
    m034ApplyDimensionSelection(array);
  });
}

void m034ApplyDimensionSelection(DimensionArrayBlock array) {
  gCurrentProcName = "m034ApplyDimensionSelection";
  int16_t count = 0;
  // Cells follow dimension order, not click order: flags at 2, 5 and 7 give cells 1, 2 and 3.
  // Entries beyond the new count keep their old values, so readers must stop at
  // DimensionArrayCount.
  for (int16_t d = 1; d <= dimensionCount() && count < kForm170MostDimensions; ++d)
    if (gDimensionArraySelectionFlags.inRange(d) && gDimensionArraySelectionFlags(d) == 1)
      array.DimensionArrayDimensions(++count) = d;
  // Nothing chosen changes nothing, not even the grid chosen for it.
  if (count == 0) return;
  array.DimensionArrayCount = count;
  callArrayWindow(gDimArrayWindow.HideMarker);
  // The cell of the dimension that separates is the selected one, as when the SV starts: a
  // chosen dimension that separates already is marked at once.
  array.DimensionArraySelectedCell = dimArrayCellOfDimension(array, separationDimensionInUse());
  // Stored before the windows are refreshed, because m034InitForm167 reads the stored block and
  // not this copy.
  setDimensionArray(array);
  m034InitForm167();
  m034InitForm171();
  if (dimensionArraySettings().DimensionArraySelectedCell != 0) m034ShowSelectedCellBox();
}

void m034InitForm170() {
  gCurrentProcName = "m034InitForm170";
  Form170& w = form<Form170>();
  m001StyleButton5(*w.PlotButton);
  m001StyleButton6(*w.HelpButton);
  w.PlotButton->setEnabled(false);
  m007DisplayDimenList(*w.List1);
  const int16_t dimensions = dimensionCount();
  gDimensionArraySelectionFlags.ReDim(1, dimensions < 1 ? 1 : dimensions);
  gDimensionArraySelectionCount = 0;
  // Keeps setSelected from running List1_Click, which would rebuild the flags halfway through and
  // enable Plot.
  SuppressEvents quiet;
  const DimensionArrayBlock& array = dimensionArraySettings();
  for (int16_t i = 1; i <= array.DimensionArrayCount && i <= 9; ++i) {
    const int16_t d = array.DimensionArrayDimensions(i);
    // Skips dimensions the cube lacks and repeats, so the count equals the number of flags set:
    // stored 3, 3, 8 in a cube of five dimensions selects just 3.
    if (d < 1 || d > dimensions || gDimensionArraySelectionFlags(d) == 1) continue;
    w.List1->setSelected(d - 1, true);
    gDimensionArraySelectionFlags(d) = 1;
    ++gDimensionArraySelectionCount;
  }
}
