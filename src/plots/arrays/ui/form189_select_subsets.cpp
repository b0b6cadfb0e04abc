/*
 * Lets the user pick the array's subsets and commits the pick on Plot. A list click rewrites the
 * chosen count, positions and IDs, while the plotted array stays as it is until Plot builds a
 * settings block from them, chooses a layout, stores the block and refreshes the windows.
 * m040InitForm189 runs the other way and selects the stored subsets in the list. Selections made
 * by code run under SuppressEvents, so that they do not come back through List1_Click as a new
 * choice.
 */
#include "plots/arrays/ui/form189_select_subsets.h"

#include "cube/cube_state.h"
#include "drawing/grid_shapes.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "plots/arrays/array_defaults.h"
#include "plots/arrays/array_settings.h"
#include "plots/arrays/subset_array.h"
#include "plots/arrays/ui/form187_subset_array_sv.h"
#include "plots/arrays/ui/form190_subset_array.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "subsets/ui/subset_windows.h"

// Starts at 1 with neither array dimensioned; Plot tests inRange and takes position 1 for an entry
// that is absent.
int16_t gSubsetArrayChosenCount = 1;
VbArray<int16_t> gSubsetArrayChosenPositions;
VbArray<int16_t> gSubsetArrayChosenIds;

namespace {
constexpr int16_t kForm189MostSubsets = 16;

void showForm189Count(Form189& w, int16_t count) {
  w.MessageBar->setCaption(" " + vbFormat(count, "##0") + " Subsets Selected");
  w.MessageBar->setBackColor(0);
  w.MessageBar->setForeColor(0xFFFFFF);
}
}  // namespace

Form189::Form189()
    : Form(189, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm189Caption);
  Move(60, 348, 2760, 3252);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 2640, 225);
  PlotButton = newButton(c, "", "&Plot", 60, 360, 975);
  HelpButton = newButton(c, "", "?", 2340, 375, 375);
  List1 = std::make_unique<ListGrid>(c);
  List1->setMultiSelect(true);
  List1->Move(60, 870, 2640, 2310);
  PlotButton->Click = [this] { PlotButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  List1->Click = [this] { List1_Click(); };
}

Form189::~Form189() = default;

// Notes how much larger the window is than List1, so that Form_Resize gets the list's size by one
// subtraction. The 120 is a margin of 60 on either side; the 945 is the list's top at 870 and 75
// below it.
void Form189::Form_Load() {
  m_extraWidth = Width() - ScaleWidth() + 120;
  m_extraHeight = Height() - ScaleHeight() + 945;
  setSizeLimits(2880, 2835);
}

void Form189::Form_Resize() {
  if (gSuppressEvents == 1) return;
  const int w = Width() - m_extraWidth, h = Height() - m_extraHeight;
  if (w <= 0 || h <= 0) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  MessageBar->setWidth(w);
  HelpButton->setLeft(w + 60 - 375);
}

void Form189::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form189::HelpButton_Click() { m001ShowHelpWindow(189, Caption()); }

void Form189::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    const int16_t subsets = gCube.Header.SubsetCount;
    // At least one element even for a cube without subsets, because the fallback below writes
    // element 1.
    gSubsetArrayChosenPositions.ReDim(1, subsets < 1 ? 1 : subsets);
    gSubsetArrayChosenIds.ReDim(1, subsets < 1 ? 1 : subsets);
    gSubsetArrayChosenCount = 0;
    for (int16_t r = 0; r < subsets; ++r) {
      if (!List1->Selected(r)) continue;
      // With rows 0 to 16 selected the count reaches 16 at row 15, and row 16 ends the loop.
      if (gSubsetArrayChosenCount == kForm189MostSubsets) {
        // A seventeenth choice is undone, with every choice below it.
        SuppressEvents quiet;
        for (int16_t k = r; k < subsets; ++k) List1->setSelected(k, false);
        break;
      }
      ++gSubsetArrayChosenCount;
      gSubsetArrayChosenPositions(gSubsetArrayChosenCount) = int16_t(r + 1);
      gSubsetArrayChosenIds(gSubsetArrayChosenCount) = gCube.Subsets(r + 1).Id;
    }
    if (gSubsetArrayChosenCount == 0) {
      // Nothing chosen counts as the Universal Subset, and the list shows it so.
      gSubsetArrayChosenCount = 1;
      gSubsetArrayChosenPositions(1) = 1;
      gSubsetArrayChosenIds(1) = 1;
      SuppressEvents quiet;
      if (List1->ListCount() > 0) List1->setSelected(0, true);
    }
    PlotButton->setEnabled(true);
    showForm189Count(*this, gSubsetArrayChosenCount);
  });
}

void Form189::PlotButton_Click() {
  runHandler(this, "Plot Button", [&] {
    const int16_t count = gSubsetArrayChosenCount < 1 ? int16_t(1) : gSubsetArrayChosenCount;
    SubsetArrayBlock array = subsetArraySettings();
    array.SubsetArrayCount = count;
    // Has to come before the layout is chosen: the row and column tables read below are then those
    // for this count.
    m040BuildArrayChoices(count);
    float width = 0, height = 0;
    subsetArrayPictureSize(width, height);
    int16_t choice = 1;
    m040ChooseArrayLayout(count, choice, width, height);
    array.SubsetArrayLayout = choice;
    array.SubsetArrayRows = gArrayChoiceRows(choice);
    array.SubsetArrayColumns = gArrayChoiceCols(choice);
    for (int16_t i = 1; i <= count; ++i) {
      // The IDs are read again through the positions. An entry missing from the choice becomes
      // position 1, and a position the cube does not have gives ID 1.
      const int16_t p = gSubsetArrayChosenPositions.inRange(i) ? gSubsetArrayChosenPositions(i) : int16_t(1);
      array.SubsetArraySubsets(i) = gCube.Subsets.inRange(p) ? gCube.Subsets(p).Id : int16_t(1);
    }
    array.Setting1280 = 1;
    // Stored before the windows are filled, since m040InitForm189 selects from the stored block
    // and would otherwise bring back the old choice.
    setSubsetArray(array);
    showForm189Count(*this, count);
    m040InitForm187();
    m040InitForm189();
    callArrayWindow(gSubsetArrayWindow.HideMarker);
    m040InitForm190();
  });
}

void m040InitForm189() {
  gCurrentProcName = "m040InitForm189";
  Form189& w = form<Form189>();
  m001StyleButton5(*w.PlotButton);
  m001StyleButton6(*w.HelpButton);
  const SubsetArrayBlock& array = subsetArraySettings();
  showForm189Count(w, array.SubsetArrayCount);
  w.PlotButton->setEnabled(false);
  // An earlier fill with a single subset left the list locked.
  w.List1->setLocked(false);
  m031BuildSubsetList(*w.List1);
  int16_t firstRow = -1;
  {
    SuppressEvents quiet;
    for (int16_t i = 1; i <= array.SubsetArrayCount && i <= 16; ++i) {
      int16_t p = 0;
      m040FindSubsetIndex(array.SubsetArraySubsets(i), p);
      // A subset without a position is skipped here, though the count in the bar still includes
      // it.
      if (p == 0) continue;
      w.List1->setSelected(p - 1, true);
      if (i == 1) firstRow = int16_t(p - 1);
    }
  }
  if (firstRow >= 0) w.List1->setTopIndex(firstRow);
  if (gCube.Header.SubsetCount == 1) w.List1->setLocked(true);
}
