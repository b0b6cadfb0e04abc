// What refers to a dimension, and its removal from a four-dimension cube read back from its file.

#include <gtest/gtest.h>

#include <filesystem>

#include "../cube/cube_on_disk.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_contents.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "cube/measure_choices.h"
#include "plots/arrays/array_defaults.h"
#include "records/record_file.h"
#include "dimension_fixture.h"
#include "subset_fixture.h"
#include "subsets/dimension_dependencies.h"
#include "subsets/dimension_removal.h"
#include "shell/processing_progress.h"

namespace {

// Runs the removal against the global cube and a file of its own. SetUp rebuilds the
// four-dimension cube in gCube and aims the removal at Region, number 2; a test then arranges
// gCube, writes it with openOnDisk, calls m025RemoveDimension and compares gCube with what onDisk
// reads back. The cube, the selection and the dependency lists are globals, so a test that loops
// over rows has to install the cube again for each row.
class DimensionRemoval : public testing::Test {
protected:
  void SetUp() override {
    installFourDimensionCube();
    gSelectedDimension = 2;
    gDimensionToRemove = 2;
    path = perTestCubePath("dimension-removal-");
  }
  void TearDown() override {
    // Closed before the delete, since some platforms refuse to remove a file that is still open.
    openCubeFile().close();
    std::filesystem::remove(path);
  }
  // Call this after arranging gCube, so that the file holds the arranged cube when the removal
  // starts.
  void openOnDisk() {
    writeAndOpenCube(path);
  }
  // Reads the file into a separate record, so a change made only in memory shows up as a
  // difference from gCube.
  CubeRecord onDisk() const { return readCubeOnDisk(path); }
  std::vector<std::string> dependencyLines() const {
    std::vector<std::string> lines;
    for (int16_t i = 1; i <= gDependencyCount; ++i) lines.push_back(gDependencyTexts(i));
    return lines;
  }
  std::string path;
};

TEST_F(DimensionRemoval, DependencyListNamesEveryReferenceInOrder) {
  struct Row {
    const char* name;
    // Run on a freshly installed cube, where the first subset added gets number 2; the names S-2,
    // S-3 and so on in the expected lines depend on that.
    void (*arrange)();
    std::vector<std::string> lines;
    std::vector<int16_t> removal;  // subset numbers collected for removal
  };
  const Row rows[] = {
      {"nothing refers to it", [] { addSubset(dimensionPredicate(4, 0), {"11"}); }, {}, {}},
      {"atomic, and a boolean built on it",
       [] {
         const int16_t s2 = addSubset(dimensionPredicate(4, 0), {"11"});
         const int16_t s3 = addSubset(dimensionPredicate(2, 0), {"r1"});
         addSubset(booleanOf(s3, 0, s2));
       },
       {"Atomic Subset \"S-3\"", "Boolean Subset \"S-4\""},
       {4}},
      {"booleans through a chain come after all atomics",
       [] {
         // Region is used by atomics 2 and 6. Boolean 3 is built on 2, and 5 on 3, so 5 is reached
         // only through the chain. The list gives 2, 6, 3, 5, and only the booleans 3 and 5 are
         // collected in gRemovalSubsets.
         const int16_t s2 = addSubset(dimensionPredicate(2, 0), {"r1"});
         const int16_t s3 = addSubset(booleanOf(s2, 1, 1));
         addSubset(measurePredicate(1, 2), {"3"});
         addSubset(booleanOf(3, 0, s3, 1));
         addSubset(dimensionPredicate(2, 0), {"r2"});
       },
       {"Atomic Subset \"S-2\"", "Atomic Subset \"S-6\"", "Boolean Subset \"S-3\"",
        "Boolean Subset \"S-5\""},
       {3, 5}},
      {"a measure predicate never counts",
       [] {
         SubsetRecord s = measurePredicate(1, 2);
         s.AtomicDimension = 2;  // a stray number on a measure predicate
         addSubset(s, {"3"});
       },
       {},
       {}},
      {"separation", [] { useSeparationDimension(2); }, {"Referenced by Separation"}, {}},
      {"quantile separation", [] { gCube.Header.QuantileArrays.UniArrayDimension = 2; },
       {"Referenced by Quantile Separation Array"}, {}},
      {"quantile separation before separation",
       [] {
         // Separation is set first here but listed second, so the order of the lines comes from
         // the list builder and not from the order of the settings.
         useSeparationDimension(2);
         gCube.Header.QuantileArrays.UniArrayDimension = 2;
       },
       {"Referenced by Quantile Separation Array", "Referenced by Separation"},
       {}},
      {"dimension array, once",
       [] {
         // The installed cube has a DimensionArrayCount of 3, so cells 2 and 3 both count, yet
         // they give one line between them. Cell 4 in the next row lies past that count.
         gCube.Header.DimensionArray.DimensionArrayDimensions(2) = 2;
         gCube.Header.DimensionArray.DimensionArrayDimensions(3) = 2;
       },
       {"Referenced by Dimension Array"},
       {}},
      {"a cell beyond the dimension array's count is no reference",
       [] { gCube.Header.DimensionArray.DimensionArrayDimensions(4) = 2; }, {}, {}},
  };
  for (const Row& row : rows) {
    // Without a fresh cube the subsets of earlier rows would stay, adding lines and shifting the
    // subset numbers.
    installFourDimensionCube();
    row.arrange();
    gDimensionToRemove = 2;
    m025BuildDependencyList();
    EXPECT_EQ(dependencyLines(), row.lines) << row.name;
    std::vector<int16_t> removal;
    for (int16_t i = 1; i <= gRemovalSubsetCount; ++i) removal.push_back(gRemovalSubsets(i));
    EXPECT_EQ(removal, row.removal) << row.name;
  }
}

TEST_F(DimensionRemoval, ListsGrowBeyondAHundredEntries) {
  for (int i = 0; i < 130; ++i) addSubset(dimensionPredicate(2, 0), {"r1"});
  useSeparationDimension(2);
  m025BuildDependencyList();
  // An assertion that stops the test, because the reads below use indexes up to 131.
  ASSERT_EQ(gDependencyCount, 131);
  EXPECT_EQ(gDependencyTexts(130), "Atomic Subset \"S-131\"");
  EXPECT_EQ(gDependencyTexts(131), "Referenced by Separation");
  EXPECT_EQ(gDependentAtomicCount, 130);
  // This list holds the bare subset name, without the "Atomic Subset" wording of the dependency
  // lines.
  EXPECT_EQ(gDependentAtomicNames(130), "S-131");
}

// Each kept dimension k stands at position j with everything it had.
void expectDimensionMoved(const CubeRecord& before, const CubeRecord& after, int16_t k,
                          int16_t j, const std::string& row) {
  SCOPED_TRACE(row + ": dimension " + std::to_string(k) + " at " + std::to_string(j));
  EXPECT_EQ(after.DimensionNames(j), before.DimensionNames(k));
  EXPECT_EQ(after.DimensionDescriptions(j), before.DimensionDescriptions(k));
  EXPECT_EQ(after.DimensionDataTypes(j), before.DimensionDataTypes(k));
  EXPECT_EQ(after.DimensionReserved(j), before.DimensionReserved(k));
  EXPECT_EQ(after.Separations(j), before.Separations(k));
  EXPECT_EQ(after.SepArrays(j), before.SepArrays(k));
  EXPECT_EQ(after.UniArrays(j), before.UniArrays(k));
  const int32_t values = before.DimensionValueCounts(k);
  // Stops this helper before the loop, which would otherwise index the moved dimension by a count
  // it does not have; the calling test carries on.
  ASSERT_EQ(after.DimensionValueCounts(j), values);
  for (int32_t v = 1; v <= values; ++v) {
    EXPECT_EQ(after.ValueLabels(v, j), before.ValueLabels(v, k));
    EXPECT_EQ(after.DimenRecordCounts(v, j), before.DimenRecordCounts(v, k));
    EXPECT_EQ(after.DimenActiveRecordCounts(v, j), before.DimenActiveRecordCounts(v, k));
  }
  for (int32_t r = 1; r <= before.Header.RecordCount; ++r)
    ASSERT_EQ(after.RecordValueNumbers(r, j), before.RecordValueNumbers(r, k)) << "record " << r;
}

TEST_F(DimensionRemoval, RemovedFromEveryArrayAndTheFileReopens) {
  struct Row {
    const char* name;
    int16_t removed;
    std::vector<int32_t> valueCounts;
    int32_t maxValues;
    int16_t builtWith;  // the dimensions built with that are left (the cube is built with one)
  };
  // The installed dimensions have 5, 40, 7 and 3 values. Only removing the second, with 40, lowers
  // the maximum, to 7, so that row shows the value arrays shrinking. Only the first counts as
  // built with the cube, so removing it leaves 0 and removing another leaves 1.
  for (const Row& row : {Row{"the second", 2, {5, 7, 3}, 7, 1}, Row{"the first", 1, {40, 7, 3}, 40, 0},
                         Row{"the last", 4, {5, 40, 7}, 40, 1}}) {
    installFourDimensionCube();
    gSelectedDimension = row.removed;
    gDimensionToRemove = row.removed;
    openOnDisk();
    // Copied before the call, because the removal changes gCube itself.
    const CubeRecord before = gCube;
    m025RemoveDimension();
    const CubeRecord after = onDisk();  // reads back: the file passes its own checks
    // The file and the cube in memory must have changed alike.
    EXPECT_EQ(after, gCube) << row.name;
    EXPECT_EQ(after.Header.DimensionCount, 3) << row.name;
    EXPECT_EQ(dimensionCount(), 3) << row.name;
    EXPECT_EQ(after.Header.MaxValueCount, row.maxValues) << row.name;
    EXPECT_EQ(after.Header.OriginalDimensionCount, row.builtWith) << row.name;
    EXPECT_EQ(maxValueCount(), row.maxValues) << row.name;
    for (int16_t j = 1; j <= 3; ++j)
      EXPECT_EQ(after.DimensionValueCounts(j), row.valueCounts[size_t(j - 1)]) << row.name;
    EXPECT_EQ(after.ValueLabels.UBound(1), row.maxValues) << row.name;
    EXPECT_EQ(after.DimenActiveRecordCounts.UBound(1), row.maxValues) << row.name;
    EXPECT_EQ(after.DimenActiveRecordCounts.UBound(2), 3) << row.name;
    // Counts the kept dimensions only, which gives each its new number: with 2 removed, 1, 3 and 4
    // are expected at 1, 2 and 3.
    int16_t j = 0;
    for (int16_t k = 1; k <= 4; ++k)
      if (k != row.removed) expectDimensionMoved(before, after, k, ++j, row.name);
    openOnDisk();  // the same cube written again reads back the same
    EXPECT_EQ(onDisk(), after) << row.name;
    // Closed so that the next row can write its own cube to the same path.
    openCubeFile().close();
  }
}

TEST_F(DimensionRemoval, NumbersHeldElsewhereFollowTheRemoval) {
  // Region is removed below, so a reference to dimension 4 must become 3, one to dimension 1 must
  // stay, and the measure subset's 0 must stay 0.
  const int16_t s2 = addSubset(dimensionPredicate(4, 0), {"11"});
  const int16_t onMeasure = addSubset(measurePredicate(1, 2), {"3"});
  const int16_t onFirst = addSubset(dimensionPredicate(1, 0), {"s1"});
  gCube.Header.Partition.PartitionDimension = 4;
  // Two slides whose header copies name the removed dimension and those above it.
  gCube.Slides.ReDim(1, 2);
  gCube.Header.SlideCount = 2;
  for (int16_t i = 1; i <= 2; ++i) {
    SlideRecord& slide = gCube.Slides(i);
    slide.Head.Id = i;
    // Copies the whole header, so the settings that differ per slide have to be made after this
    // line.
    slide.Header = gCube.Header;
  }
  // With dimension 2 removed, separation 2 becomes 0, quantile separation 3 becomes 2, and the
  // array cells 1, 2, 4 become 1, 0, 3.
  CubeHeaderRecord& first = gCube.Slides(1).Header;
  first.Choices.SeparationDimension = 2;
  first.QuantileArrays.UniArrayDimension = 3;
  first.DimensionArray.DimensionArrayDimensions(1) = 1;
  first.DimensionArray.DimensionArrayDimensions(2) = 2;
  first.DimensionArray.DimensionArrayDimensions(3) = 4;
  CubeHeaderRecord& second = gCube.Slides(2).Header;
  second.Choices.SeparationDimension = 1;
  second.QuantileArrays.UniArrayDimension = 4;
  openOnDisk();
  useSeparatedValueCount(1);  // the first dimension's settings are the working ones

  m025RemoveDimension();
  const CubeRecord c = onDisk();
  EXPECT_EQ(c.Subsets(s2).AtomicDimension, 3);  // the same data under its new number
  EXPECT_EQ(c.Subsets(onMeasure).AtomicDimension, 0);
  EXPECT_EQ(c.Subsets(onFirst).AtomicDimension, 1);
  // The cube's own array held 1, 3 and 4. Region was not among them, so the count stays 3 and the
  // cells become 1, 2, 3.
  EXPECT_EQ(c.Header.DimensionArray.DimensionArrayCount, 3);
  EXPECT_EQ(c.Header.DimensionArray.DimensionArrayDimensions(1), 1);
  EXPECT_EQ(c.Header.DimensionArray.DimensionArrayDimensions(2), 2);
  EXPECT_EQ(c.Header.DimensionArray.DimensionArrayDimensions(3), 3);
  EXPECT_EQ(gCube.Header.DimensionArray.DimensionArrayDimensions, c.Header.DimensionArray.DimensionArrayDimensions);
  EXPECT_EQ(c.Header.Partition.PartitionDimension, 3);
  // A slide's number of the removed dimension names none; those above it move down.
  EXPECT_EQ(c.Slides(1).Header.Choices.SeparationDimension, 0);
  EXPECT_EQ(c.Slides(1).Header.QuantileArrays.UniArrayDimension, 2);
  EXPECT_EQ(c.Slides(1).Header.DimensionArray.DimensionArrayDimensions(1), 1);
  EXPECT_EQ(c.Slides(1).Header.DimensionArray.DimensionArrayDimensions(2), 0);
  EXPECT_EQ(c.Slides(1).Header.DimensionArray.DimensionArrayDimensions(3), 3);
  EXPECT_EQ(c.Slides(2).Header.Choices.SeparationDimension, 1);
  EXPECT_EQ(c.Slides(2).Header.QuantileArrays.UniArrayDimension, 3);
  // Separation and quantile separation keep Shape, below the removed one, and its settings.
  EXPECT_EQ(gSelectedDimension, 2);
  EXPECT_EQ(separationDimensionInUse(), 1);
  EXPECT_EQ(gCube.Header.QuantileArrays.UniArrayDimension, 1);
  EXPECT_EQ(c.Header.Choices.SeparationDimension, 1);
  EXPECT_EQ(c.Header.QuantileArrays.UniArrayDimension, 1);
  // The installed cube gives dimension d a ValueCount of d, so 1 identifies Shape.
  EXPECT_EQ(separationInUse().ValueCount, 1);  // Shape's settings
}

// The dimensions the user chose to separate by stay chosen whichever other dimension goes, and
// whichever row the dimension list has selected: under their new numbers, with their settings.
// Only a choice of none, or of the removed dimension itself, takes the selected one.
TEST_F(DimensionRemoval, TheChosenSeparationDimensionsStayChosen) {
  struct Row {
    const char* name;
    int16_t removed;
    int16_t selected;    // the dimension list's row when Remove is pressed
    int16_t separation;  // stored and drawn (or drawn by a Dimension Array cell, see inUse)
    int16_t inUse;
    int16_t uniArray;
    int16_t separationAfter, inUseAfter, uniArrayAfter;
  };
  // In the last two rows the selected row is a position, not a dimension to follow. With 2
  // removed, selected 3 gives 3, which is now the old fourth dimension, and selected 4 gives 3
  // because only three are left. In the fourth row the drawn dimension moves from 4 to 3 while the
  // stored choice stays 1.
  const Row rows[] = {
      {"the last goes, a lower one separates", 4, 4, 1, 1, 3, 1, 1, 3},
      {"a lower one goes, a higher one separates", 1, 1, 3, 3, 4, 2, 2, 3},
      {"the one between goes", 2, 3, 1, 1, 3, 1, 1, 2},
      {"a Dimension Array cell draws another one", 2, 2, 1, 4, 1, 1, 3, 1},
      {"no choice stored takes the selected one", 2, 3, 0, 0, 0, 3, 3, 3},
      {"a removed choice takes the selected one", 2, 4, 2, 2, 2, 3, 3, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    installFourDimensionCube();
    gCube.Header.Choices.SeparationDimension = row.separation;
    gCube.Header.QuantileArrays.UniArrayDimension = row.uniArray;
    // No array cell counts, so the array's installed references to 1, 3 and 4 play no part in
    // these rows.
    gCube.Header.DimensionArray.DimensionArrayCount = 0;
    useSeparationDimension(row.inUse);
    gSelectedDimension = row.selected;
    gDimensionToRemove = row.removed;
    openOnDisk();
    const CubeRecord before = gCube;
    m025RemoveDimension();
    const CubeRecord c = onDisk();
    EXPECT_EQ(c.Header.Choices.SeparationDimension, row.separationAfter);
    EXPECT_EQ(c.Header.QuantileArrays.UniArrayDimension, row.uniArrayAfter);
    EXPECT_EQ(separationDimensionInUse(), row.inUseAfter);
    // The working settings are those of the dimension drawn, moved with it.
    EXPECT_EQ(separationInUse().ValueCount, c.Separations(row.inUseAfter).ValueCount);
    // With nothing in use there is no earlier dimension to compare with, and a removed one has no
    // place in the new cube.
    if (row.inUse >= 1 && row.inUse != row.removed) {
      EXPECT_EQ(c.Separations(row.inUseAfter), before.Separations(row.inUse));
    }
    openCubeFile().close();
  }
}

TEST_F(DimensionRemoval, SelectedLastDimensionStaysWithinTheCount) {
  // Selected and removed are both the last dimension, so keeping the number 4 would point past the
  // three that remain.
  gSelectedDimension = 4;
  gDimensionToRemove = 4;
  // A stored partition of Grade: one part, "A", holding its first value.
  PartitionBlock& partition = gCube.Header.Partition;
  partition.PartitionDimension = 4;
  partition.PartitionPartCount = 1;
  partition.PartitionSelectedPart = 1;
  partition.PartitionSelectedPartName = "A";
  // The block and its arrays are kept in step: one part cell for each of Grade's values and one
  // name for the single part.
  partition.PartitionValueCount = gCube.DimensionValueCounts(4);
  gCube.PartitionValueParts.ReDim(1, partition.PartitionValueCount);
  gCube.PartitionValueParts(1) = 1;
  gCube.PartitionPartNames.ReDim(1, 1);
  gCube.PartitionPartNames(1) = "A";
  openOnDisk();
  m025RemoveDimension();
  EXPECT_EQ(gSelectedDimension, 3);
  EXPECT_EQ(separationDimensionInUse(), 1);  // Shape still separates
  const CubeRecord c = onDisk();
  EXPECT_EQ(c.Header.Choices.SeparationDimension, 1);
  // The partitioned dimension went, and its stored partition with it.
  EXPECT_EQ(c.Header.Partition, PartitionBlock{});
  EXPECT_FALSE(c.PartitionValueParts.IsAllocated());
  EXPECT_FALSE(c.PartitionPartNames.IsAllocated());
}

}  // namespace

namespace {

TEST_F(DimensionRemoval, TheCubeWriteCountsItsBytesToTheEnd) {
  openOnDisk();
  std::vector<std::pair<uint64_t, uint64_t>> calls;
  saveWholeCubeShowingProgress(
      [&](uint64_t written, uint64_t total) { calls.emplace_back(written, total); });
  // Stops the test here if nothing was reported, since back() on an empty vector is undefined.
  ASSERT_FALSE(calls.empty());
  const uint64_t size = std::filesystem::file_size(path);
  EXPECT_EQ(calls.back().first, size);
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].second, size);
    if (i > 0) {
      // The count must grow with every report, so a repeated or falling figure fails as well.
      EXPECT_GT(calls[i].first, calls[i - 1].first);
    }
  }
  // The removal's steps go to the progress panels of whoever shows them.
  std::vector<std::string> panels;
  // The sink refers to the local panels vector, so it has to be cleared before this test returns.
  setProcessingPanelSink({[&](int panel, const std::string& caption) {
                            // Joins panel number and caption without a separator; the space in "1
                            // Remove Dimension" is the first character of the caption.
                            panels.push_back(std::to_string(panel) + caption);
                          },
                          [] {}});
  m025RemoveDimension();
  clearProcessingPanelSink();
  // Guards the three indexed reads; further progress captions may follow them.
  ASSERT_GE(panels.size(), 3u);
  EXPECT_EQ(panels[0], "1 Remove Dimension");
  EXPECT_EQ(panels[1], "1 Write Cube");
  EXPECT_EQ(panels[2], "2 0 out of 0 MB");
}

}  // namespace

namespace {

// Removing the dimensions one after the other down to none leaves a cube shaped as one built
// without dimensions, which reopens.
TEST_F(DimensionRemoval, TheLastDimensionGoesToo) {
  // Replaces the cube from SetUp with one of two dimensions, so the loop below runs once for each.
  // It is written once only, and the second removal works on the file the first one left.
  buildCube(threeRecordImport());
  openOnDisk();
  for (int16_t left = 1; left >= 0; --left) {
    // Set again on each pass, because the removal may change the selection. Removing number 1 each
    // time works because the dimension that is left moves down to 1.
    gSelectedDimension = 1;
    gDimensionToRemove = 1;
    m025RemoveDimension();
    const CubeRecord c = onDisk();
    EXPECT_EQ(c.Header.DimensionCount, left);
    EXPECT_EQ(dimensionCount(), left);
    EXPECT_EQ(c.Header.OriginalDimensionCount, left) << "both were built with";
    if (left == 1) {
      EXPECT_EQ(c.DimensionNames(1), "Size");
      EXPECT_EQ(c.Header.MaxValueCount, 2);
    } else {
      EXPECT_EQ(c.Header.MaxValueCount, 0);
      // Zero stands for no separation dimension; with none left there is no selected one to fall
      // back on.
      EXPECT_EQ(separationDimensionInUse(), 0);
    }
  }
}

}  // namespace
