// The dimension partition: display order, part operations, storing and reopening, the partition
// as a new dimension, and the partition after a dimension removal.

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "../cube/cube_test_support.h"
#include "cube/cube_contents.h"
#include "cube/cube_events.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "partitions/partition_dimension.h"
#include "partitions/partition_operations.h"
#include "partitions/partition_plot.h"
#include "partitions/partition_state.h"
#include "records/record_file.h"
#include "subsets/dimension_removal.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list_state.h"

namespace {

// Ten records over Kind: v1 x3, v2 x3, v3 x2, v4 x1 and one missing; Colour carries the labels
// of the display-order case (seven values, three more records reuse them).
void installPartitionCube() {
  ImportFixture f;
  f.records = 10;
  ImportFixture::Dimension kind{"Kind", 2, {"v1", "v2", "v3", "v1", "v2", "v3", "v1", "v2", "v4", ""}};
  ImportFixture::Dimension colour{"Colour", 2,
                                  {"red", "Blue", "green", "Amber", "10", "9", "100", "red", "9", "9"}};
  ImportFixture::Measure weight{"Weight", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
  f.dimensions = {kind, colour};
  f.measures = {weight};
  buildCube(f);
}

std::vector<std::string> labelsInDisplayOrder() {
  std::vector<std::string> out;
  for (int32_t i = 1; i <= int32_t(gSortedValueNumbers.Count()); ++i)
    out.push_back(gCube.ValueLabels(gSortedValueNumbers(i), workingPartition().PartitionDimension));
  return out;
}

// Value number of `label` in dimension `d`.
int32_t valueOf(const std::string& label, int16_t d = 1) {
  for (int32_t v = 1; v <= gCube.DimensionValueCounts(d); ++v)
    if (gCube.ValueLabels(v, d) == label) return v;
  return 0;
}

// The display row of `label` in the partitioned dimension.
int32_t rowOf(const std::string& label) {
  const int32_t v = valueOf(label, workingPartition().PartitionDimension);
  for (int32_t i = 1; i <= int32_t(gSortedValueNumbers.Count()); ++i)
    if (gSortedValueNumbers(i) == v) return i;
  return 0;
}

void chooseRows(const std::vector<std::string>& labels) {
  gChosenValueRows.ReDim(1, int32_t(labels.size()));
  gChosenValueRowCount = int32_t(labels.size());
  for (size_t i = 0; i < labels.size(); ++i) gChosenValueRows(int32_t(i + 1)) = rowOf(labels[i]);
}

class Partition : public testing::Test {
protected:
  void SetUp() override {
    installPartitionCube();
    startEmptyPartition(1);
    m044SortDimensionValues();
    path = (std::filesystem::temp_directory_path() /
            ("partition-" + std::to_string(::getpid()) + "-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
             ".cub"))
               .string();
  }
  void TearDown() override {
    openCubeFile().close();
    std::filesystem::remove(path);
  }
  void openOnDisk() {
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    openCubeFile() = RecordFile::open(path, RecordFile::Access::ReadWrite);
    gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
  }
  // Reads the file back into the open cube as the loader does, working copies included.
  void reopen() {
    openCubeFile().close();
    readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), gCube);
    m007CopyCubeSettings();
    runCubeReadHooks(gCube);
    runCubeOpenedHooks();
  }
  int16_t partOf(const std::string& label) const { return workingPartition().PartitionValueParts(valueOf(label)); }
  std::string path;
};

TEST_F(Partition, ValuesAreListedByLabelAsTheyStand) {
  startEmptyPartition(2);
  m044SortDimensionValues();
  EXPECT_EQ(gSortedValuesDimension, 2);
  EXPECT_EQ(labelsInDisplayOrder(),
            (std::vector<std::string>{"10", "100", "9", "Amber", "Blue", "green", "red"}));
}

TEST_F(Partition, PartNamesMustBeNewAndNotBlank) {
  ASSERT_EQ(addPartitionPart("Warm"), AddPartResult::Added);
  ASSERT_EQ(addPartitionPart("  Cold "), AddPartResult::Added);
  EXPECT_EQ(workingPartition().PartitionPartNames(2), "Cold");
  struct Case {
    const char* name;
    const char* typed;
    AddPartResult expected;
  };
  for (const Case& c : {Case{"other case", " warm ", AddPartResult::NameUsed},
                        Case{"upper case", "COLD", AddPartResult::NameUsed},
                        Case{"blanks only", "   ", AddPartResult::EmptyName},
                        Case{"empty", "", AddPartResult::EmptyName}}) {
    EXPECT_EQ(addPartitionPart(c.typed), c.expected) << c.name;
    EXPECT_EQ(workingPartition().PartitionPartCount, 2) << c.name;
    EXPECT_EQ(workingPartition().PartitionSelectedPartName, "Cold") << c.name;
  }
}

TEST_F(Partition, RemovingAMiddlePartRenumbersTheOnesAbove) {
  for (const char* name : {"A", "B", "C", "D"}) addPartitionPart(name);
  chooseRows({"v4"});
  assignChosenRowsToCurrentPart();  // D
  ASSERT_TRUE(chooseCurrentPartitionPart(3));
  chooseRows({"v3"});
  assignChosenRowsToCurrentPart();  // C
  ASSERT_TRUE(chooseCurrentPartitionPart(2));
  chooseRows({"v1", "v2"});
  assignChosenRowsToCurrentPart();  // B
  removeCurrentPartitionPart();
  EXPECT_EQ(partOf("v1"), 0);
  EXPECT_EQ(partOf("v2"), 0);
  EXPECT_EQ(partOf("v3"), 2);
  EXPECT_EQ(partOf("v4"), 3);
  EXPECT_EQ(workingPartition().PartitionPartCount, 3);
  EXPECT_EQ(workingPartition().PartitionSelectedPart, 2);
  EXPECT_EQ(workingPartition().PartitionSelectedPartName, "C");
  // Removing the last parts one by one ends with none and no current part.
  while (workingPartition().PartitionPartCount > 0) removeCurrentPartitionPart();
  EXPECT_EQ(workingPartition().PartitionSelectedPart, 0);
  EXPECT_EQ(workingPartition().PartitionSelectedPartName, "");
  for (int16_t p : workingPartition().PartitionValueParts) EXPECT_EQ(p, 0);
}

TEST_F(Partition, AssignMovesAValueAndFillKeepsAssignedOnes) {
  addPartitionPart("A");
  chooseRows({"v1"});
  assignChosenRowsToCurrentPart();
  addPartitionPart("B");
  chooseRows({"v1", "v3"});
  assignChosenRowsToCurrentPart();
  EXPECT_EQ(partOf("v1"), 2);
  EXPECT_EQ(partOf("v3"), 2);
  ASSERT_TRUE(chooseCurrentPartitionPart(1));
  fillCurrentPartWithUnassigned();
  EXPECT_EQ(partOf("v1"), 2);
  EXPECT_EQ(partOf("v2"), 1);
  EXPECT_EQ(partOf("v4"), 1);
  m044CountPartRecords();
  EXPECT_EQ(gPartitionPartRecordCounts(1), 4);  // v2 x3, v4 x1
  EXPECT_EQ(gPartitionPartRecordCounts(2), 5);  // v1 x3, v3 x2
  int16_t any = 0;
  m044AnyPartHasRecords(any);
  EXPECT_EQ(any, 1);
  m044BuildSelectedPartValueList();
  ASSERT_EQ(gSelectedPartValueCount, 2);
  EXPECT_EQ(gSelectedPartValueNumbers(1), valueOf("v2"));
  // W198's release of the part's second value.
  VbArray<int32_t> rows(1, 1);
  rows(1) = 2;
  unassignSelectedPartValues(rows, 1);
  EXPECT_EQ(partOf("v4"), 0);
  EXPECT_EQ(partOf("v2"), 1);
}

TEST_F(Partition, WithoutACurrentPartNothingIsAssignedOrFilled) {
  chooseRows({"v1"});
  assignChosenRowsToCurrentPart();
  fillCurrentPartWithUnassigned();
  for (int16_t p : workingPartition().PartitionValueParts) EXPECT_EQ(p, 0);
  int16_t any = 1;
  m044AnyPartHasRecords(any);
  EXPECT_EQ(any, 0);
}

TEST_F(Partition, AStoredRemovalComesBackFromTheFile) {
  openOnDisk();
  for (const char* name : {"A", "B", "C"}) addPartitionPart(name);
  ASSERT_TRUE(chooseCurrentPartitionPart(1));
  chooseRows({"v1", "v2"});
  assignChosenRowsToCurrentPart();
  ASSERT_TRUE(chooseCurrentPartitionPart(2));
  chooseRows({"v3"});
  assignChosenRowsToCurrentPart();
  ASSERT_TRUE(chooseCurrentPartitionPart(3));
  chooseRows({"v4"});
  assignChosenRowsToCurrentPart();
  ASSERT_TRUE(chooseCurrentPartitionPart(1));
  removeCurrentPartitionPart();
  m044PutPartitionData();
  startEmptyPartition(2);  // a later click that is not stored
  reopen();
  EXPECT_EQ(workingPartition().PartitionDimension, 1);
  EXPECT_EQ(gSortedValuesDimension, 0);
  EXPECT_EQ(workingPartition().PartitionPartCount, 2);
  EXPECT_EQ(workingPartition().PartitionPartNames(1), "B");
  EXPECT_EQ(workingPartition().PartitionPartNames(2), "C");
  EXPECT_EQ(workingPartition().PartitionSelectedPart, 1);
  EXPECT_EQ(workingPartition().PartitionSelectedPartName, "B");
  EXPECT_EQ(partOf("v1"), 0);
  EXPECT_EQ(partOf("v2"), 0);
  EXPECT_EQ(partOf("v3"), 1);
  EXPECT_EQ(partOf("v4"), 2);
}

TEST_F(Partition, AStoredPartitionThatNoLongerFitsItsDimensionStartsEmpty) {
  addPartitionPart("A");
  fillCurrentPartWithUnassigned();
  openOnDisk();
  m044PutPartitionData();
  // The file now says the partition has one value fewer than its dimension.
  gCube.Header.Partition.PartitionValueCount = 3;
  gCube.PartitionValueParts.ReDimPreserve(1, 3);
  saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  reopen();
  EXPECT_EQ(workingPartition().PartitionDimension, 0);
  EXPECT_EQ(workingPartition().PartitionPartCount, 0);
  EXPECT_EQ(workingPartition().PartitionSelectedPartName, "");
}

// Partition parts A = {v1, v2}, B = {v3} of Kind made a dimension, with and without records in
// no part.
TEST_F(Partition, PartsBecomeACharacterDimension) {
  struct Case {
    const char* name;
    bool v4InB;
    std::vector<std::string> labels;
    std::vector<int32_t> counts;
  };
  for (const Case& c : {Case{"unassigned records", false, {"A", "B", "Unassigned"}, {6, 2, 2}},
                        Case{"every record in a part", true, {"A", "B"}, {6, 4}}}) {
    SCOPED_TRACE(c.name);
    installPartitionCube();
    if (c.v4InB) {
      // No missing value: the tenth record takes v4 as well.
      gCube.RecordValueNumbers(10, 1) = valueOf("v4");
      gCube.DimenRecordCounts(valueOf("v4"), 1) = 2;
    }
    startEmptyPartition(1);
    m044SortDimensionValues();
    addPartitionPart("A");
    chooseRows({"v1", "v2"});
    assignChosenRowsToCurrentPart();
    addPartitionPart("B");
    chooseRows(c.v4InB ? std::vector<std::string>{"v3", "v4"} : std::vector<std::string>{"v3"});
    assignChosenRowsToCurrentPart();
    m044CountPartRecords();
    m044BuildRecordParts();
    const int16_t original = gCube.Header.OriginalDimensionCount;
    const std::string colourDescription = gCube.DimensionDescriptions(2);
    addPartitionDimensionInMemory(workingPartition().PartitionPartCount,
                                  workingPartition().PartitionPartNames, gRecordParts,
                                  gPartitionPartRecordCounts, "Group");
    ASSERT_EQ(dimensionCount(), 3);
    EXPECT_EQ(gCube.Header.DimensionCount, 3);
    EXPECT_EQ(gSelectedDimension, 3);
    EXPECT_EQ(gCube.Header.OriginalDimensionCount, original);
    EXPECT_EQ(gCube.DimensionNames(3), "Group");
    EXPECT_EQ(gCube.DimensionDataTypes(3), 2);
    EXPECT_EQ(gCube.DimensionDescriptions(2), colourDescription);
    ASSERT_EQ(gCube.DimensionValueCounts(3), int32_t(c.labels.size()));
    EXPECT_GE(maxValueCount(), int32_t(c.labels.size()));
    int32_t sum = 0;
    for (int32_t k = 1; k <= int32_t(c.labels.size()); ++k) {
      EXPECT_EQ(gCube.ValueLabels(k, 3), c.labels[size_t(k - 1)]);
      EXPECT_EQ(gCube.DimenRecordCounts(k, 3), c.counts[size_t(k - 1)]);
      EXPECT_EQ(gCube.DimenActiveRecordCounts(k, 3), c.counts[size_t(k - 1)]);
      sum += gCube.DimenRecordCounts(k, 3);
    }
    EXPECT_EQ(sum, recordCount());
    // The records' values follow their parts; the other dimensions keep theirs.
    EXPECT_EQ(gCube.RecordValueNumbers(1, 3), 1);
    EXPECT_EQ(gCube.RecordValueNumbers(3, 3), 2);
    EXPECT_EQ(gCube.RecordValueNumbers(5, 2), valueOf("10", 2));
    EXPECT_EQ(gCube.Header.Partition.PartitionPartCount, 0);
    EXPECT_EQ(workingPartition().PartitionPartCount, 0);
  }
}

// Seven Colour labels are the largest value count; eight parts with unassigned records need nine.
TEST_F(Partition, ANewDimensionWidensTheValueArrays) {
  startEmptyPartition(2);
  const int32_t before = maxValueCount();
  ASSERT_EQ(before, 7);
  const std::string label7 = gCube.ValueLabels(7, 2);
  VbArray<std::string> names(1, 8);
  VbArray<int32_t> counts(1, 8);
  VbArray<int16_t> parts(1, recordCount());
  for (int16_t p = 1; p <= 8; ++p) {
    names(p) = "P" + std::to_string(p);
    counts(p) = 1;
    parts(p) = p;
  }
  // A stored partition of two parts, which the new dimension replaces.
  gCube.Header.Partition.PartitionDimension = 2;
  gCube.Header.Partition.PartitionPartCount = 2;
  gCube.PartitionPartNames.ReDim(1, 2);
  gCube.Header.Partition.PartitionValueCount = 7;
  gCube.PartitionValueParts.ReDim(1, 7);
  addPartitionDimensionInMemory(8, names, parts, counts, "Wide");
  // Nothing of it stays in the cube, its value table neither.
  EXPECT_EQ(gCube.Header.Partition, PartitionBlock{});
  EXPECT_FALSE(gCube.PartitionValueParts.IsAllocated());
  EXPECT_EQ(maxValueCount(), 9);
  EXPECT_EQ(gCube.Header.MaxValueCount, 9);
  EXPECT_EQ(gCube.ValueLabels(7, 2), label7);
  EXPECT_EQ(gCube.ValueLabels(9, 3), "Unassigned");
  EXPECT_EQ(gCube.DimenRecordCounts(9, 3), 2);
  // The widened cube is written and read back whole, the stored part names gone with its parts.
  EXPECT_FALSE(gCube.PartitionPartNames.IsAllocated());
  openOnDisk();
  reopen();
  EXPECT_EQ(gCube.DimensionNames(3), "Wide");
  EXPECT_EQ(gCube.ValueLabels(9, 3), "Unassigned");
}

TEST_F(Partition, APartitionFollowsItsDimensionThroughARemoval) {
  struct Case {
    const char* name;
    int16_t partitioned;
    int16_t removed;
    int16_t after;
  };
  for (const Case& c : {Case{"a lower one goes", 2, 1, 1}, Case{"its own goes", 1, 1, 0},
                        Case{"a higher one goes", 1, 2, 1}}) {
    SCOPED_TRACE(c.name);
    installPartitionCube();
    startEmptyPartition(c.partitioned);
    addPartitionPart("A");
    fillCurrentPartWithUnassigned();
    gCube.Header.Partition.PartitionDimension = c.partitioned;
    removeDimensionInMemory(c.removed);
    partitionFollowsDimensionRemoval(c.removed);
    EXPECT_EQ(workingPartition().PartitionDimension, c.after);
    EXPECT_EQ(gCube.Header.Partition.PartitionDimension, c.after);
    EXPECT_EQ(workingPartition().PartitionPartCount, c.after == 0 ? 0 : 1);
  }
}

// Every record listed; record 2 lacks its weight. Parts A = {v1}, B = {v2}, B current; v3, v4
// and the missing Kind value of record 10 are in no part.
TEST_F(Partition, PlotDrawsNoPartFirstAndTheCurrentPartLast) {
  gCube.MeasureValues(2, 1) = kMissingValue;
  addPartitionPart("A");
  chooseRows({"v1"});
  assignChosenRowsToCurrentPart();
  addPartitionPart("B");
  chooseRows({"v2"});
  assignChosenRowsToCurrentPart();
  gActiveRecordCount = recordCount();
  gActiveRecordNumbers.ReDim(1, recordCount());
  for (int32_t r = 1; r <= recordCount(); ++r) gActiveRecordNumbers(r) = r;
  m044BuildActiveRecordParts(workingPartition());
  m044BuildXXXDataArrays({1, 1}, {});
  EXPECT_EQ(gPlotPointCount, 9);
  std::vector<std::pair<int32_t, int32_t>> drawn;  // record, colour
  partitionPointsInDrawingOrder(
      workingPartition().PartitionSelectedPart,
      [&](int32_t point, int32_t colour) { drawn.emplace_back(gPlotRecordNumbers(point), colour); });
  const int32_t grey = kPartitionNoPartColour, red = kPartitionOtherPartColour,
                blue = kPartitionCurrentPartColour;
  // Kind by record: v1 v2 v3 v1 v2 v3 v1 v2 v4 missing; record 2 has no weight.
  EXPECT_EQ(drawn, (std::vector<std::pair<int32_t, int32_t>>{{3, grey}, {6, grey}, {9, grey}, {10, grey},
                                                             {1, red}, {4, red}, {7, red},
                                                             {5, blue}, {8, blue}}));
}

}  // namespace
