/*
 * Turns the working separation settings into what the value, order and row windows show, and takes
 * their choices back into those settings. An order is built in the gOrder globals:
 * m018StartValueOrder has to fill them first, m018PickOrderRow rearranges them pick by pick, and
 * m018ApplyValueOrder writes the result through the separation setters. A row choice also takes
 * two steps: m018ChooseValueRows sets flags, which m018TakeChosenValues turns into separated
 * values. These steps change the working copy in memory; storing it in the cube is left to
 * m018PutSeparationData.
 */
#include "brushing/separation_choice.h"

#include "brushing/separation_defaults.h"
#include "cube/cube_record.h"

#include <algorithm>

int16_t gSelectedValueButton = 1;
VbArray<int16_t> gSelectedValueFlags;
int16_t gOrderValueCount = 0;
HeaderArray<int32_t, 8> gOrderOldValueNumbers;
HeaderArray<int16_t, 8> gOrderOldColourCodes;
HeaderArray<int32_t, 8> gOrderNewValueNumbers;
HeaderArray<int16_t, 8> gOrderNewColourCodes;
HeaderArray<int16_t, 8> gOrderPickedFlags;
int16_t gOrderPickedCount = 0;

namespace {
// A dimension outside the table counts as having no values, so separationValueListed then refuses
// every value number.
int32_t separationValueCountOf(const CubeRecord& cube, int16_t dimension) {
  return cube.DimensionValueCounts.inRange(dimension) ? cube.DimensionValueCounts(dimension) : 0;
}
}  // namespace

bool separationValueListed(const CubeRecord& cube, int16_t dimension, int32_t value) {
  return value >= 1 && value <= separationValueCountOf(cube, dimension) &&
         cube.ValueLabels.inRange(value, dimension);
}

std::string separationValueLabel(const CubeRecord& cube, int16_t dimension, int32_t value) {
  return separationValueListed(cube, dimension, value) ? cube.ValueLabels(value, dimension)
                                                       : std::string();
}

void colourGridCellOf(int16_t code, float& left, float& top) {
  // Codes are 100 x row + column with column 1..8: the row is the code's hundreds.
  const int row = (code + 50) / 100;
  const int column = code - 100 * row;
  top = float((row - 1) * 420);
  left = float((column - 1) * 420);
}

ValueButtonsFill separationButtonsFill(const CubeRecord& cube, int16_t dimension) {
  ValueButtonsFill fill;
  const int32_t values = separationValueCountOf(cube, dimension);
  // The setters take a count as given, so it is held to 0..8 here: the ninth button belongs to
  // Others.
  int16_t count = separationInUse().ValueCount > 8 ? int16_t(8) : separationInUse().ValueCount;
  if (count < 0) count = 0;
  fill.count = count;
  // All nine buttons first get the look of a free slot; the steps below overwrite those that stand
  // for something.
  for (int i = 0; i < 9; ++i) {
    ValueButtonLook& b = fill.buttons[i];
    b.preset = 2;
    b.caption = std::to_string(i + 1);
    b.colourCode = separationInUse().ColourCodes(i + 1);
    b.enabled = true;
  }
  // With nothing separated there are no Others either, and no button is marked, whatever
  // gSelectedValueButton holds.
  if (count == 0) return fill;
  for (int k = 1; k <= count; ++k) {
    const int32_t v = separationInUse().ValueNumbers(k);
    if (!separationValueListed(cube, dimension, v)) continue;
    ValueButtonLook& b = fill.buttons[k - 1];
    b.preset = 3;
    b.caption = separationValueLabel(cube, dimension, v);
  }
  // Others exist only while some value of the dimension is not separated: with 5 values and 5
  // slots in use, button 9 stays numbered.
  if (count != values) {
    ValueButtonLook& others = fill.buttons[8];
    others.preset = 3;
    others.caption = "Others";
  }
  if (gSelectedValueButton >= 1 && gSelectedValueButton <= 9) {
    fill.markedButton = gSelectedValueButton;
    ValueButtonLook& marked = fill.buttons[gSelectedValueButton - 1];
    marked.enabled = false;
    fill.showColourBox = true;
  }
  return fill;
}

void m018StartValueOrder() {
  int16_t count = separationInUse().ValueCount > 8 ? int16_t(8) : separationInUse().ValueCount;
  if (count < 0) count = 0;
  gOrderValueCount = count;
  gOrderPickedCount = 0;
  gOrderPickedFlags.fill(0);
  gOrderOldValueNumbers.fill(0);
  gOrderOldColourCodes.fill(0);
  for (int16_t k = 1; k <= count; ++k) {
    gOrderOldValueNumbers(k) = separationInUse().ValueNumbers(k);
    gOrderOldColourCodes(k) = separationInUse().ColourCodes(k);
  }
  gOrderNewValueNumbers = gOrderOldValueNumbers;
  gOrderNewColourCodes = gOrderOldColourCodes;
}

bool m018PickOrderRow(int16_t row) {
  // The flag is tested last because the row is a valid index only once the first two tests have
  // passed.
  if (row < 1 || row > gOrderValueCount || gOrderPickedFlags(row) == 1) return false;
  const int32_t v = gOrderOldValueNumbers(row);
  int16_t k = 0;
  for (int16_t i = 1; i <= gOrderValueCount; ++i)
    if (gOrderNewValueNumbers(i) == v) {
      k = i;
      break;
    }
  // Leaving before the flag and the count are touched keeps a failed pick from using up a
  // position.
  if (k == 0) return false;
  gOrderPickedFlags(row) = 1;
  const int16_t p = int16_t(gOrderPickedCount + 1);
  gOrderPickedCount = p;
  // Every unpicked value stands at p or later, so the value moves forward to p and those
  // between shift one place back: positions 1..p keep the picks in pick order.
  const int16_t code = gOrderNewColourCodes(k);
  // With the order 11, 22, 33, picking row 3 gives k = 3 and p = 1, so the result is 33, 11, 22.
  // Picking row 1 next finds 11 at k = 2 with p = 2, and nothing shifts.
  for (int16_t i = k; i > p; --i) {
    gOrderNewValueNumbers(i) = gOrderNewValueNumbers(i - 1);
    gOrderNewColourCodes(i) = gOrderNewColourCodes(i - 1);
  }
  gOrderNewValueNumbers(p) = v;
  gOrderNewColourCodes(p) = code;
  return true;
}

namespace {
// The slot that a value took in the new order, or the old slot when it names no reordered value
// (0, Others, a slot past the count): a chosen button or a group drawn on top stays with its
// value, not with the place it stood at.
int16_t slotAfterOrder(int16_t oldSlot, int16_t count) {
  if (oldSlot < 1 || oldSlot > count) return oldSlot;
  const int32_t value = separationInUse().ValueNumbers(oldSlot);
  for (int16_t i = 1; i <= count; ++i)
    if (gOrderNewValueNumbers(i) == value) return i;
  return oldSlot;
}
}  // namespace

void m018ApplyValueOrder() {
  // The working count may have become smaller since the order was started; the smaller count keeps
  // the writes within the slots in use.
  const int16_t count = std::min<int16_t>(gOrderValueCount, separationInUse().ValueCount);
  // Both slots must be worked out before the loop: slotAfterOrder looks up the old slot's value in
  // the working copy, which the loop overwrites. If slot 1 held 11 and the new order is 33, 11,
  // 22, slot 1 becomes 2.
  const int16_t chosenButton = slotAfterOrder(gSelectedValueButton, count);
  const int16_t onTop = slotAfterOrder(separationInUse().SelectedSlot, count);
  for (int16_t i = 1; i <= count; ++i) {
    useSeparationValue(i, gOrderNewValueNumbers(i));
    useSeparationColourCode(i, gOrderNewColourCodes(i));
  }
  gSelectedValueButton = chosenButton;
  useSelectedSeparationSlot(onTop);
}

void m018ChooseValueRows(std::vector<bool>& selected) {
  const int32_t rows = int32_t(selected.size());
  // An empty list still gets one flag, so the array has valid bounds.
  gSelectedValueFlags.ReDim(1, rows < 1 ? 1 : rows);
  int chosen = 0;
  for (int32_t row = 1; row <= rows; ++row) {
    if (!selected[row - 1]) continue;
    // With ten rows selected, row 9 arrives when eight are chosen, so rows 9 and 10 are cleared in
    // the caller's vector and get no flag.
    if (chosen == 8) {
      for (int32_t rest = row; rest <= rows; ++rest) selected[rest - 1] = false;
      break;
    }
    gSelectedValueFlags(row) = 1;
    ++chosen;
  }
  if (chosen == 0 && rows > 0) gSelectedValueFlags(1) = 1;
}

void m018TakeChosenValues(int32_t (*valueOfRow)(int32_t row, int16_t activeSubset),
                          int16_t activeSubset, const CubeRecord& cube, int16_t dimension) {
  // The count is also the append position in the loop below, so it has to start at 0.
  useSeparatedValueCount(0);
  gSelectedValueButton = 1;
  const int32_t rows = gSelectedValueFlags.inRange(1) ? gSelectedValueFlags.UBound() : 0;
  for (int32_t row = 1; row <= rows && separationInUse().ValueCount < 8; ++row) {
    if (gSelectedValueFlags(row) != 1) continue;
    const int32_t v = valueOfRow(row, activeSubset);
    // A refused row takes no slot: the next accepted value follows directly on the last one.
    if (!separationValueListed(cube, dimension, v)) continue;
    useSeparatedValueCount(int16_t(separationInUse().ValueCount + 1));
    useSeparationValue(separationInUse().ValueCount, v);
  }
  useSelectedSeparationSlot(1);
}

int16_t m018FitValueButtonToCount() {
  if (gSelectedValueButton == 0) gSelectedValueButton = 1;
  // Button 9 is above any count of at most 8, so with 3 values Others becomes button 3 and 9 is
  // returned. With a count of 0, a button of 0 first becomes 1, then 0 again, and 1 is returned.
  if (gSelectedValueButton > separationInUse().ValueCount) {
    const int16_t old = gSelectedValueButton;
    gSelectedValueButton = separationInUse().ValueCount;
    return old;
  }
  return 0;
}
