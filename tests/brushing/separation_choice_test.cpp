// The Separation SV's choices apart from its windows: W19's picks, W147's eight-row limit and
// its Plot, W76's buttons, the W32 button rule and the colour box's cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "brushing/separation_choice.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_record.h"

namespace {

// A cube with one dimension of `values` values labelled "v1", "v2", ...
CubeRecord choiceCube(int32_t values) {
  // Labels are indexed by value first and dimension second, both from 1.
  CubeRecord c;
  c.DimensionValueCounts.ReDim(1, 1);
  c.DimensionValueCounts(1) = values;
  c.ValueLabels.ReDim(1, values, 1, 1);
  for (int32_t v = 1; v <= values; ++v) c.ValueLabels(v, 1) = "v" + std::to_string(v);
  return c;
}

// Gives each slot a colour that tells where it started: slot k gets 1 + 100 x k. The selected slot
// is left alone, so a test that depends on it must set it itself.
void separateValues(const std::vector<int32_t>& values) {
  useSeparatedValueCount(int16_t(values.size()));
  for (size_t k = 0; k < values.size(); ++k) {
    useSeparationValue(int32_t(k + 1), values[k]);
    useSeparationColourCode(int32_t(k + 1), int16_t(101 + 100 * k));  // 101, 201, 301, ...
  }
}

// Picks are row numbers in the starting order, not in the order as rearranged so far. After
// picking 3 and then 1, the result is 3, 1, 2, 4: picked values first, the rest behind them in
// their old order.
struct PickCase {
  const char* name;
  std::vector<int16_t> picks;
  std::vector<int32_t> order;  // values 1..4 = A..D after the picks
  int16_t picked;
};

TEST(SeparationChoice, OrderPicksMoveValuesWithTheirColours) {
  const PickCase cases[] = {
      {"C then A", {3, 1}, {3, 1, 2, 4}, 2},
      {"a second pick of a row does nothing", {3, 3}, {3, 1, 2, 4}, 1},
      {"the value already at the next place", {1}, {1, 2, 3, 4}, 1},
      {"all backwards", {4, 3, 2, 1}, {4, 3, 2, 1}, 4},
      {"a row outside the order", {5, 0}, {1, 2, 3, 4}, 0},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.name);
    separateValues({1, 2, 3, 4});
    useSelectedSeparationSlot(2);
    // Starts each case with no picks, so the count left by the case before does not carry over.
    // Picks come next, and the slots are checked once the order has been applied.
    m018StartValueOrder();
    for (int16_t r : c.picks) m018PickOrderRow(r);
    // A pick that moves nothing still counts if the row was not picked before; repeated rows and
    // rows outside the order do not.
    EXPECT_EQ(gOrderPickedCount, c.picked);
    m018ApplyValueOrder();
    for (int32_t k = 1; k <= 4; ++k) {
      const int32_t v = c.order[size_t(k - 1)];
      EXPECT_EQ(separationInUse().ValueNumbers(k), v) << k;
      EXPECT_EQ(separationInUse().ColourCodes(k), int16_t(1 + 100 * v)) << k;  // its colour went along
    }
    // The value drawn on top (B, at slot 2 before) is drawn on top at its new place.
    const auto b = std::find(c.order.begin(), c.order.end(), 2);
    // With C then A the order is C, A, B, D, so the selected slot follows B from 2 to 3.
    EXPECT_EQ(separationInUse().SelectedSlot, int16_t(b - c.order.begin() + 1));
  }
}

// The two expected lists are separate because they differ when nothing is selected: row 1 is
// flagged, yet the selection itself stays empty.
struct RowsCase {
  const char* name;
  std::vector<int> selectedRows;  // 1-based
  int rows;
  std::vector<int> flagged;
  std::vector<int> stillSelected;
};

// The limit counts selected rows, not row numbers. With 1 to 7, 9, 10 and 12 selected, row 9 is
// the eighth and stays, while 10 and 12 go.
TEST(SeparationChoice, AtMostTheFirstEightSelectedRowsAreChosen) {
  const RowsCase cases[] = {
      {"three rows", {2, 5, 7}, 10, {2, 5, 7}, {2, 5, 7}},
      {"a ninth row and those after it are deselected", {1, 2, 3, 4, 5, 6, 7, 9, 10, 12}, 12,
       {1, 2, 3, 4, 5, 6, 7, 9}, {1, 2, 3, 4, 5, 6, 7, 9}},
      {"none selected counts row 1", {}, 5, {1}, {}},
  };
  for (const RowsCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<bool> selected(size_t(c.rows), false);
    for (int r : c.selectedRows) selected[size_t(r - 1)] = true;
    // The vector is changed in place, so the rows that lost their selection can be read from it
    // afterwards. The flags are rewritten too: rows flagged by the case before must not show up in
    // the next.
    m018ChooseValueRows(selected);
    std::vector<int> flagged, still;
    for (int r = 1; r <= c.rows; ++r) {
      if (gSelectedValueFlags(r) == 1) flagged.push_back(r);
      if (selected[size_t(r - 1)]) still.push_back(r);
    }
    EXPECT_EQ(flagged, c.flagged);
    EXPECT_EQ(still, c.stillSelected);
  }
}

// Stand for the mapping from a listed row to its value number; the second argument is not needed
// for either mapping.
int32_t rowPlusFive(int32_t row, int16_t) { return row + 5; }
int32_t rowItself(int32_t row, int16_t) { return row; }

TEST(SeparationChoice, PlotTakesTheChosenRowsIntoSlotsKeepingTheirColours) {
  const CubeRecord cube = choiceCube(12);
  // Four slots are filled beforehand with values that will not be chosen, so the test can tell
  // replaced values from kept colours.
  separateValues({9, 10, 11, 12});
  useSelectedSeparationSlot(3);
  gSelectedValueButton = 4;
  std::vector<bool> selected(12, false);
  for (int r : {2, 5, 7}) selected[size_t(r - 1)] = true;
  m018ChooseValueRows(selected);
  m018TakeChosenValues(&rowItself, 1, cube, 1);
  ASSERT_EQ(separationInUse().ValueCount, 3);
  EXPECT_EQ(separationInUse().ValueNumbers(1), 2);
  EXPECT_EQ(separationInUse().ValueNumbers(2), 5);
  EXPECT_EQ(separationInUse().ValueNumbers(3), 7);
  // Here colours belong to slots, unlike in reordering, where they travel with the value: the new
  // values 2 and 7 take the colours already at slots 1 and 3.
  EXPECT_EQ(separationInUse().ColourCodes(1), 101);
  EXPECT_EQ(separationInUse().ColourCodes(3), 301);
  // The old slot 3 and button 4 are both set back to 1.
  EXPECT_EQ(separationInUse().SelectedSlot, 1);
  EXPECT_EQ(gSelectedValueButton, 1);
  // Another subset lists other rows: each maps back to its value; one past the dimension is
  // left out.
  m018TakeChosenValues(&rowPlusFive, 2, cube, 1);
  // The flags from the last choice still hold, so rows 2, 5 and 7 map to 7, 10 and 12. The
  // dimension has 12 values, so the last one is just inside.
  ASSERT_EQ(separationInUse().ValueCount, 3);
  EXPECT_EQ(separationInUse().ValueNumbers(1), 7);
  EXPECT_EQ(separationInUse().ValueNumbers(3), 12);
  selected.assign(12, false);
  // Row 12 maps to 17, beyond the 12 values, so nothing is left to separate and the count becomes
  // 0.
  selected[11] = true;
  m018ChooseValueRows(selected);
  m018TakeChosenValues(&rowPlusFive, 2, cube, 1);
  EXPECT_EQ(separationInUse().ValueCount, 0);
}

// `released` is the button that has to be let go, or 0 if none was chosen or the chosen one still
// fits.
struct ButtonCase {
  const char* name;
  int16_t before;
  int16_t newCount;
  int16_t after;
  int16_t released;
};

TEST(SeparationChoice, ANewDimensionFitsTheChosenButtonToItsCount) {
  const ButtonCase cases[] = {
      {"button 5, three values", 5, 3, 3, 5},
      {"Others, no values", 9, 0, 0, 9},
      {"none chosen becomes 1", 0, 2, 1, 0},
      {"within the count", 2, 3, 2, 0},
  };
  for (const ButtonCase& c : cases) {
    gSelectedValueButton = c.before;
    // The count must be set before the call, which takes no arguments and works from this count
    // and gSelectedValueButton. Button 5 with three values becomes 3 and reports 5.
    useSeparatedValueCount(c.newCount);
    EXPECT_EQ(m018FitValueButtonToCount(), c.released) << c.name;
    EXPECT_EQ(gSelectedValueButton, c.after) << c.name;
  }
}

TEST(SeparationChoice, ButtonsShowValuesOthersOrNumbers) {
  const CubeRecord cube = choiceCube(4);
  separateValues({1, 2, 3, 4});
  gSelectedValueButton = 2;
  ValueButtonsFill all = separationButtonsFill(cube, 1);
  EXPECT_EQ(all.buttons[0].caption, "v1");
  EXPECT_EQ(all.buttons[0].preset, 3);
  EXPECT_EQ(all.buttons[8].caption, "9");  // every value separated: no Others
  EXPECT_EQ(all.buttons[8].preset, 2);
  EXPECT_TRUE(all.buttons[8].enabled);
  EXPECT_EQ(all.markedButton, 2);
  // The array starts at 0, so this is button 2, the marked one; it is disabled while it is the
  // chosen button.
  EXPECT_FALSE(all.buttons[1].enabled);
  EXPECT_TRUE(all.showColourBox);

  separateValues({3, 99});  // 99 is no value of the dimension: a damaged cube
  ValueButtonsFill damaged = separationButtonsFill(cube, 1);
  EXPECT_EQ(damaged.buttons[0].caption, "v3");
  // With no label to show for 99, the button falls back to its own number. Two of the four values
  // are separated, so button 9 offers Others again.
  EXPECT_EQ(damaged.buttons[1].caption, "2");
  EXPECT_EQ(damaged.buttons[8].caption, "Others");

  useSeparatedValueCount(0);
  ValueButtonsFill none = separationButtonsFill(cube, 1);
  EXPECT_FALSE(none.showColourBox);
  // gSelectedValueButton is still 2 here, but with no separated values no button is marked and
  // none is disabled.
  EXPECT_EQ(none.markedButton, 0);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(none.buttons[i].caption, std::to_string(i + 1));
    EXPECT_TRUE(none.buttons[i].enabled) << i;
  }
}

// The last two digits of a code give the column and the hundreds give the row, both from 1, in
// cells of 420. For 403 that is left (3 - 1) x 420 = 840 and top (4 - 1) x 420 = 1260.
TEST(SeparationChoice, ColourBoxCellOfACode) {
  const struct {
    int16_t code;
    float left, top;
  } cases[] = {{101, 0, 0}, {403, 840, 1260}, {1008, 2940, 3780}, {208, 2940, 420}};
  for (const auto& c : cases) {
    // Starting from -1 makes an output that was never set fail, even for 101, whose cell is at 0,
    // 0.
    float left = -1, top = -1;
    colourGridCellOf(c.code, left, top);
    EXPECT_EQ(left, c.left) << c.code;
    EXPECT_EQ(top, c.top) << c.code;
  }
}

}  // namespace
