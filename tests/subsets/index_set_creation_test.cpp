// Index sets: the records collected from a bin selection, the new subset with its run, and the
// deletion of a set among others, each read back from the cube file.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "../cube/cube_on_disk.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "platform/runtime/errors.h"
#include "records/record_file.h"
#include "subset_fixture.h"
#include "subsets/index_set_creation.h"
#include "subsets/index_sets.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_operations.h"
#include "subsets/subset_storage.h"
#include "../support/cube_bytes.h"

namespace {

// The bin selection the sunflower plot would hand over: bins in click order, each bin's chain.
std::vector<int32_t> gFixtureBins;
// Keyed by bin number; each value lists that bin's record numbers in chain order, duplicates
// included.
std::map<int32_t, std::vector<int32_t>> gFixtureChains;
int gFixtureClears = 0;

// Puts the fixture's bins and chains behind the hooks of gSunflowerBinSelection, so a test picks
// its selection by assigning gFixtureBins and needs no plot.
void installFixtureSelection() {
  gSunflowerBinSelection.selectedBins = [] { return gFixtureBins; };
  gSunflowerBinSelection.appendBinRecords = [](int32_t bin, std::vector<int32_t>& records) {
    // Indexing the map with an unknown bin inserts an empty chain, so such a bin adds no records
    // instead of failing.
    const auto& chain = gFixtureChains[bin];
    records.insert(records.end(), chain.begin(), chain.end());
  };
  gSunflowerBinSelection.clearAndRedraw = [] {
    gFixtureBins.clear();
    ++gFixtureClears;
  };
}

// Gives each test a fresh twelve-record cube, a selection it can set, and a cube path of its own.
// Nothing is on disk until a test calls openOnDisk, so sets that should already be in the file are
// added before that call.
class IndexSetCreation : public testing::Test {
protected:
  void SetUp() override {
    installTwelveRecordCube();
    installFixtureSelection();
    gFixtureBins.clear();
    // Chains of one, two and three records; bin 9 names record 2 twice to show whether duplicates
    // survive.
    gFixtureChains = {{3, {4}}, {7, {11, 12}}, {9, {2, 2, 5}}};
    gFixtureClears = 0;
    gPlotPointCount = 12;
    gCube.Header.BrushSubset = 0;
    gCube.Header.ActiveSubset = 1;
    path = perTestCubePath("index-set-creation-");
  }
  void TearDown() override {
    // Resetting the hooks keeps the fixture's lambdas from serving later tests. The cube file is
    // closed before its removal because Windows refuses to delete an open file; where a test never
    // wrote one, remove just returns false.
    gSunflowerBinSelection = {};
    openCubeFile().close();
    std::filesystem::remove(path);
  }
  void openOnDisk() {
    writeAndOpenCube(path);
  }
  // Reads the file afresh rather than looking at gCube, so expectations on the result show what
  // was really stored.
  CubeRecord onDisk() const { return readCubeOnDisk(path); }
  std::string path;
};

TEST_F(IndexSetCreation, CreateCollectsTheChainsInClickOrder) {
  struct Row {
    const char* name;
    std::vector<int32_t> bins;
    std::vector<int32_t> records;
  };
  const Row rows[] = {
      {"bins 7 then 3", {7, 3}, {11, 12, 4}},
      {"bins 3 then 7", {3, 7}, {4, 11, 12}},
      {"a record twice in a chain stays twice", {9}, {2, 2, 5}},
      {"no bin", {}, {}},
  };
  for (const Row& row : rows) {
    gFixtureBins = row.bins;
    m037BuildIndexSetRecords();
    std::vector<int32_t> got;
    // The count, not the array's upper bound, tells how many entries are valid: the array is at
    // least as long as the plot has points, even when no bin is selected.
    for (int32_t i = 1; i <= gNewIndexSetCount; ++i) got.push_back(gNewIndexSetRecords(i));
    EXPECT_EQ(got, row.records) << row.name;
    EXPECT_GE(gNewIndexSetRecords.UBound(), gPlotPointCount) << row.name;
  }
  EXPECT_EQ(indexSetCountText(3), " 3 Records in this Index Set");
  EXPECT_EQ(indexSetCountText(2000000), " 2,000,000 Records in this Index Set");
}

TEST_F(IndexSetCreation, SubsetAppendsTheSetAndMakesItTheBrush) {
  addIndexSet({1, 2, 3, 4, 5});  // five stored entries
  // The next identifier is one above this counter, hence INDEX-9 below, whatever the number of
  // subsets.
  gCube.Header.LastSubsetId = 8;
  openOnDisk();
  gFixtureBins = {7, 3};
  m037BuildIndexSetRecords();
  EXPECT_EQ(m037AddIndexSetSubset(), "INDEX-9");

  const CubeRecord c = onDisk();
  const int16_t n = c.Header.SubsetCount;
  // The cube's own subset, the index set added above and the new one.
  EXPECT_EQ(n, 3);
  EXPECT_EQ(selectedSubset(), n);
  EXPECT_EQ(c.Subsets(n).Id, 9);
  EXPECT_EQ(c.Subsets(n).Kind, 4);
  EXPECT_EQ(c.Subsets(n).RecordCount, 3);
  EXPECT_EQ(c.SubsetNames(n), "");
  EXPECT_EQ(c.SubsetValueStrings(n), "");
  ASSERT_EQ(c.Header.IndexSetCount, 2);
  // The stored name is padded with blanks to twelve characters.
  EXPECT_EQ(c.IndexSets(2).Name, "INDEX-9     ");
  // Entries of all sets lie in one shared array counted from 1. The first set fills 1 to 5, so the
  // new run of three starts at 6 and ends at 8.
  EXPECT_EQ(c.IndexSets(2).FirstEntry, 6);
  EXPECT_EQ(c.IndexSets(2).EntryCount, 3);
  ASSERT_EQ(c.Header.IndexSetEntryCount, 8);
  EXPECT_EQ(c.IndexSetRecordNumbers(6), 11);
  EXPECT_EQ(c.IndexSetRecordNumbers(7), 12);
  EXPECT_EQ(c.IndexSetRecordNumbers(8), 4);
  EXPECT_EQ(c.Header.LastSubsetId, 9);
  EXPECT_EQ(c.Header.BrushSubset, n);
  EXPECT_EQ(c.Header.BrushSubsetId, 9);
  EXPECT_EQ(brushSubset(), n);
  // The stored run is what the subset's record list is built from.
  m037LoadIndexSetRecords(n);
  // The list keeps the click order of the bins, 7 before 3, and is not sorted by record number.
  EXPECT_EQ(recordList(), (std::vector<int32_t>{11, 12, 4}));
}

TEST_F(IndexSetCreation, SubsetIsRefusedBeforeAnythingChanges) {
  struct Row {
    const char* name;
    int16_t subsetCount;  // 0 = as built
    int16_t lastId;
    std::vector<int32_t> bins;
    const char* refusal;
  };
  // Subset numbers and identifiers are 16-bit, so both end at 32,767. Each refused row breaks a
  // single condition and leaves the others satisfied; the last row sits one below both limits and
  // must succeed.
  const Row rows[] = {
      {"no record collected", 0, 1, {},
       " No Records: no bins were selected"},
      {"32,767 subsets", 32767, 1, {7},
       " No more subsets: the cube holds 32,767"},
      {"the last identifier given out", 0, 32767, {7},
       " No more subset IDs: all 32,767 given out"},
      {"room for one more", 32766, 32766, {7}, ""},
  };
  for (const Row& row : rows) {
    installTwelveRecordCube();
    if (row.subsetCount > 0) {
      // Only the counts matter to the refusal; the arrays follow them so the cube stays whole.
      gCube.Subsets.ReDimPreserve(1, row.subsetCount);
      gCube.SubsetNames.ReDimPreserve(1, row.subsetCount);
      gCube.SubsetValueStrings.ReDimPreserve(1, row.subsetCount);
      gCube.Header.SubsetCount = row.subsetCount;
    }
    gCube.Header.LastSubsetId = row.lastId;
    gFixtureBins = row.bins;
    m037BuildIndexSetRecords();
    EXPECT_EQ(indexSetSubsetRefusal(), row.refusal) << row.name;
    // A refused call must throw before it touches the header, so the whole header is compared with
    // this copy afterwards.
    const CubeHeaderRecord before = gCube.Header;
    if (std::string(row.refusal).empty()) {
      EXPECT_EQ(m037AddIndexSetSubset(), "INDEX-32767") << row.name;
      EXPECT_EQ(gCube.Header.SubsetCount, 32767) << row.name;
      continue;
    }
    EXPECT_THROW(m037AddIndexSetSubset(), RuntimeError) << row.name;
    EXPECT_EQ(gCube.Header, before) << row.name;
    EXPECT_EQ(gCube.Header.IndexSetCount, 0) << row.name;
  }
}

TEST_F(IndexSetCreation, DeletingASetKeepsTheOthersIntact) {
  struct Row {
    const char* name;
    int deleted;  // 0-based among the sets of 3, 4 and 5 entries
    std::vector<int32_t> firstEntries;
    int32_t entries;
  };
  // The runs hold 1 to 12 in order, so each value equals its position in the shared array before
  // the deletion, and an entry shifted wrongly shows up as a wrong record. Deleting the middle run
  // removes entries 4 to 7: the third run moves from 8 to 4, and 8 of the 12 entries remain.
  const std::vector<std::vector<int32_t>> runs = {{1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11, 12}};
  const Row rows[] = {
      {"the first", 0, {1, 5}, 9},
      {"the middle", 1, {1, 4}, 8},
      {"the last", 2, {1, 4}, 7},
  };
  for (const Row& row : rows) {
    installTwelveRecordCube();
    std::vector<int16_t> subsets;
    for (const auto& run : runs) subsets.push_back(addIndexSet(run));
    openOnDisk();
    gCube.Header.ActiveSubset = 1;
    gCube.Header.BrushSubset = 0;
    setSelectedSubset(subsets[size_t(row.deleted)]);
    m012DeleteSubset();
    saveWholeCube();  // what the windows' after-deletion step does
    const CubeRecord c = onDisk();
    ASSERT_EQ(c.Header.IndexSetCount, 2) << row.name;
    EXPECT_EQ(c.Header.IndexSetEntryCount, row.entries) << row.name;
    int k = 0;
    for (int i = 0; i < 3; ++i) {
      if (i == row.deleted) continue;
      // Here k is the set's number after the deletion, while i keeps its place in runs. With the
      // middle set deleted, i = 2 becomes set 2.
      ++k;
      EXPECT_EQ(c.IndexSets(k).FirstEntry, row.firstEntries[size_t(k - 1)]) << row.name;
      EXPECT_EQ(c.IndexSets(k).EntryCount, int32_t(runs[size_t(i)].size())) << row.name;
    }
    // Each remaining subset still loads its own records.
    gCube = c;
    k = 0;
    for (int i = 0; i < 3; ++i) {
      if (i == row.deleted) continue;
      // Subset 1 is the cube's own, so the remaining sets are subsets 2 and 3; those behind the
      // deleted one have moved down by one.
      const int16_t subset = int16_t(2 + k++);
      m037LoadIndexSetRecords(subset);
      EXPECT_EQ(recordList(), runs[size_t(i)]) << row.name << ", set " << i;
    }
    // The next row writes its cube to the same path, so the file is closed first.
    openCubeFile().close();
  }
}

TEST_F(IndexSetCreation, DeletingTheOnlySetLeavesBothCountsZeroAndTheCubeReopens) {
  const int16_t only = addIndexSet({3, 1, 2});
  openOnDisk();
  setSelectedSubset(only);
  m012DeleteSubset();
  saveWholeCube();
  const CubeRecord c = onDisk();
  EXPECT_EQ(c.Header.IndexSetCount, 0);
  EXPECT_EQ(c.Header.IndexSetEntryCount, 0);
  EXPECT_EQ(c.Header.SubsetCount, 1);
  // Another set made afterwards starts at the first entry again.
  gCube = c;
  gFixtureBins = {7};
  m037BuildIndexSetRecords();
  m037AddIndexSetSubset();
  const CubeRecord again = onDisk();
  ASSERT_EQ(again.Header.IndexSetCount, 1);
  EXPECT_EQ(again.IndexSets(1).FirstEntry, 1);
  // Bin 7 holds records 11 and 12, so a run starting at entry 1 has 12 at entry 2.
  EXPECT_EQ(again.IndexSetRecordNumbers(2), 12);
}

}  // namespace
namespace {

// An index set made and deleted again leaves the cube's bytes as they were, but for the
// identifier counter, which never goes back: no empty list of the deleted set stays behind.
TEST_F(IndexSetCreation, MadeAndDeletedLeavesTheCubeAsItWasButTheIdCounter) {
  openOnDisk();
  const std::vector<uint8_t> before = cubeBytes(gCube);
  CubeRecord counted = gCube;
  // The one difference allowed: making the set uses up one identifier, and deleting it does not
  // give it back.
  counted.Header.LastSubsetId = int16_t(counted.Header.LastSubsetId + 1);
  const std::vector<uint8_t> expected = cubeBytes(counted);
  gFixtureBins = {7};
  m037BuildIndexSetRecords();
  m037AddIndexSetSubset();
  ASSERT_EQ(gCube.Header.IndexSetCount, 1);
  // Creation made the new set the brush; that is undone before the deletion, as a brush left in
  // the header would show up in the byte comparison.
  m031ClearBrushSubset();
  // The new subset was appended, so the count is also its number.
  setSelectedSubset(gCube.Header.SubsetCount);
  m012DeleteSubset();
  saveWholeCube();
  // Both arrays must be unallocated again, not merely empty, as in a cube that never had an index
  // set.
  EXPECT_FALSE(gCube.IndexSets.IsAllocated());
  EXPECT_FALSE(gCube.IndexSetRecordNumbers.IsAllocated());
  const std::vector<uint8_t> after = cubeBytes(onDisk());
  ASSERT_EQ(after.size(), before.size());
  EXPECT_TRUE(after == expected);
}

}  // namespace
