// The separation array's settings without a window: the stored record of a dimension, what a
// record the grid cannot draw becomes, and the separate / un-separate table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/hex_bytes.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/record_visitors.h"
#include "plots/arrays/array_defaults.h"
#include "plots/arrays/separation_array.h"
#include "records/record_writer.h"

namespace {

// Serializes through the same writer as the record itself, so the test compares stored bytes and
// not the struct's layout in memory.
std::string sepArrayHex(const SepArrayRecord& s) {
  RecordWriter w;
  writeSepArray(w, s);
  return hexBytes(w.bytes());
}

// Starts from an empty cube and sizes the per-dimension arrays 1 to 1. They need that entry before
// the record or the value count of dimension 1 can be stored.
void oneDimensionCube(int32_t values) {
  gCube = CubeRecord{};
  gCube.Header.DimensionCount = 1;
  useSeparationDimension(1);
  gCube.SepArrays.ReDim(1, 1);
  gCube.DimensionValueCounts.ReDim(1, 1);
  gCube.DimensionValueCounts(1) = values;
}

// Reads the slots from 1 up to ValueCount. Entries beyond the count are not part of the separation
// and may hold anything.
std::vector<int32_t> separatedValues() {
  std::vector<int32_t> v;
  for (int16_t i = 1; i <= separationInUse().ValueCount; ++i) v.push_back(separationInUse().ValueNumbers(i));
  return v;
}

TEST(SepArrayRecord, ANewCubeShowsValueOneInOneCell) {
  SepArrayRecord s;
  // The settings and the first value take 12 bytes and the unused values 140 zero bytes, so the
  // record has a fixed length of 152 however few cells are in use.
  s.LayoutChoice = s.Rows = s.Columns = s.CellCount = 1;
  s.CellValues(1) = 1;
  EXPECT_EQ(sepArrayHex(s), "01 00 01 00 01 00 01 00 01 00 00 00" + hexZeroBytes(140));
}

// Two positions for three cells give choice 1 with 1 x 3. A count of 40 is cut to 36, which 6 x 6
// just holds, so that shape survives. A record of zeros becomes one cell in 1 x 1 and keeps its
// choice of 4.
TEST(SepArrayRecord, AShapeTheGridCannotDrawBecomesTheFirstOffered) {
  struct Row {
    const char* name;
    int16_t choice, rows, columns, count;
    int16_t wantChoice, wantRows, wantColumns, wantCount;
  } rows[] = {
      {"valid 2 x 2 for 3", 2, 2, 2, 3, 2, 2, 2, 3},
      {"choice not offered", 9, 2, 2, 3, 1, 1, 3, 3},
      {"too few positions", 1, 1, 2, 3, 1, 1, 3, 3},
      {"no rows", 1, 0, 3, 3, 1, 1, 3, 3},
      {"more than 36 cells", 1, 6, 6, 40, 1, 6, 6, 36},
      {"never set", 4, 0, 0, 0, 4, 1, 1, 1},
      {"huge rows and columns", 2, 32767, 32767, 3, 1, 1, 3, 3},
  };
  for (const Row& r : rows) {
    // Rebuilding the cube per row stops an earlier row's record from leaking in. Fifty values are
    // more than the largest count tried, 40.
    oneDimensionCube(50);
    SepArrayRecord& s = gCube.SepArrays(1);
    s.LayoutChoice = r.choice;
    s.Rows = r.rows;
    s.Columns = r.columns;
    s.CellCount = r.count;
    // Loads the record into the working copy and corrects it on the way, so the expectations read
    // the copy and not the cube.
    m033GetSepArrayData(1);
    EXPECT_EQ(sepArrayInUse().LayoutChoice, r.wantChoice) << r.name;
    EXPECT_EQ(sepArrayInUse().Rows, r.wantRows) << r.name;
    EXPECT_EQ(sepArrayInUse().Columns, r.wantColumns) << r.name;
    EXPECT_EQ(sepArrayInUse().CellCount, r.wantCount) << r.name;
  }
}

TEST(SepArraySeparation, SeparateKeepsValueOrderAndColoursStayWithSlots) {
  useSeparatedValueCount(2);
  // Clears the nine entries before two are set, so values left by another test cannot appear once
  // a slot is added.
  useSeparationValues(HeaderArray<int32_t, 9>{});
  useSeparationValue(1, 2);
  useSeparationValue(2, 6);
  useSelectedSeparationSlot(2);
  // Value 4 goes between 2 and 6, which moves 6 from slot 2 to slot 3. Colours belong to slots, so
  // 6 changes colour.
  ASSERT_TRUE(m033SeparateValue(4));
  EXPECT_EQ(separatedValues(), (std::vector<int32_t>{2, 4, 6}));
  EXPECT_EQ(sepArraySlotOfValue(6), 3) << "value 6 takes slot 3's colour";
  // A value that is not separated reports slot 9, one past the eight that can be separated.
  EXPECT_EQ(sepArraySlotOfValue(5), 9);
  EXPECT_FALSE(m033SeparateValue(4)) << "already separated";

  ASSERT_TRUE(m033UnSeparateSlot(1));
  EXPECT_EQ(separatedValues(), (std::vector<int32_t>{4, 6}));
  EXPECT_EQ(sepArraySlotOfValue(4), 1);
  EXPECT_EQ(sepArraySlotOfValue(6), 2);
  // Two values remain, so slot 3 is empty and the call refuses without changing the table.
  EXPECT_FALSE(m033UnSeparateSlot(3));

  // Slot 2 goes first because removing slot 1 would move its value down and leave slot 2 empty.
  ASSERT_TRUE(m033UnSeparateSlot(2));
  ASSERT_TRUE(m033UnSeparateSlot(1));
  EXPECT_EQ(separationInUse().ValueCount, 0);
  EXPECT_EQ(separationInUse().SelectedSlot, 1) << "the Others of nothing separated";
}

TEST(SepArraySeparation, EightSeparatedTakeNoMore) {
  useSeparatedValueCount(0);
  // The values arrive unsorted, and each insertion has to find its place among those already
  // there.
  for (int32_t v : {15, 3, 9, 1, 12, 7, 5, 11}) ASSERT_TRUE(m033SeparateValue(v));
  EXPECT_EQ(separatedValues(), (std::vector<int32_t>{1, 3, 5, 7, 9, 11, 12, 15}));
  // Value 2 is not in the table, so this refusal comes from the full table and not from a
  // duplicate.
  EXPECT_FALSE(m033SeparateValue(2));
  EXPECT_EQ(separationInUse().ValueCount, 8);
}

}  // namespace
