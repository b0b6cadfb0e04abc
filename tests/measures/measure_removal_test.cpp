// Removing a defined measure: its dependants listed and removed, the references renumbered, the
// file read back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "../cube/cube_on_disk.h"
#include "../subsets/subset_fixture.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "measures/defined_measure.h"
#include "measures/measure_removal.h"
#include "records/record_file.h"
#include "subsets/dimension_dependencies.h"
#include "subsets/subset_choices.h"

namespace {

// SetUp builds the cube in memory only. A test first adds the subsets and slides it needs, then
// calls writeAndOpen, because the removal works on an open file and the results are read back from
// it.
class MeasureRemoval : public testing::Test {
protected:
  void SetUp() override {
    ImportFixture f;
    f.records = 3;
    f.dimensions = {{"Site", 2, {"A", "B", "A"}}};
    f.measures = {{"A", 0, {1, 2, 3}}, {"B", 0, {4, 5, 6}}, {"C", 0, {7, 8, 9}}, {"D", 0, {10, 11, 12}}};
    f.install();
    m007BuildCCC(takeImportedTable());
    // A and B count as built with the cube, C and D as defined later.
    gCube.Header.OriginalMeasureCount = 2;
    path = perTestCubePath("measure-removal-" + std::to_string(::getpid()) + "-");
  }
  void TearDown() override {
    openCubeFile().close();
    std::filesystem::remove(path);
  }
  void writeAndOpen() {
    writeAndOpenCube(path);
  }
  CubeRecord onDisk() const { return readCubeOnDisk(path); }
  void addSlide(int16_t base, const std::string& description, int16_t activeSubset = 1,
                int16_t brushSubset = 0) {
    // A header naming no measure but its base one, so that only that one makes it depend.
    SlideRecord s;
    s.Header.Choices.BaseMeasure = base;
    s.Header.ActiveSubset = activeSubset;
    s.Header.BrushSubset = brushSubset;
    s.Head.Description = description;
    // Slides are numbered from 1. The array grows with its old entries kept, and the header's
    // count is raised last to match it.
    const int16_t k = int16_t(gCube.Header.SlideCount + 1);
    gCube.Slides.ReDimPreserve(1, k);
    gCube.Slides(k) = s;
    gCube.Header.SlideCount = k;
  }
  // The order matters: the dependants are listed first, then removed, and the measure goes last,
  // so that nothing still refers to it when the measures after it take new numbers.
  void removeSelected() {
    m023BuildDependencyList();
    m023RemoveMeasureDependents();
    m023LockedRemoveFMeasure();
  }
  std::string path;
};

TEST_F(MeasureRemoval, RemovesDependantsAndRenumbersWhatStays) {
  // The Universal Subset is number 1, so added subsets start at 2. Removing C takes S-2, which
  // tests C, and S-4, which combines S-2 with S-3. S-3 and S-5 do not rest on C and must stay.
  addSubset(measurePredicate(3, 2), {"5"});  // 2: S-2 on C
  addSubset(measurePredicate(4, 2), {"5"});  // 3: S-3 on D
  addSubset(booleanOf(2, 1, 3));             // 4: S-4 = 2 AND 3
  addSubset(booleanOf(3, 2, 1));             // 5: S-5 = 3 OR 1
  // Subset 5 survives under a new number and subset 2 does not, so one header shows both outcomes.
  gCube.Header.ActiveSubset = 5;
  gCube.Header.BrushSubset = 2;
  // The blanks around the description are there to show that the dependency list trims it.
  addSlide(3, "  on C  ");
  addSlide(4, "on D", 5, 3);
  // This slide shows S-2 but is based on A. Showing a removed subset does not make a slide a
  // dependant, so it is kept and only its reference changes.
  addSlide(1, "on A, showing S-2", 2, 5);
  writeAndOpen();
  gFunctionsSelectedMeasure = 3;

  m023BuildDependencyList();
  // Stops here on a wrong count, since the texts read next exist only up to that count.
  ASSERT_EQ(gDependencyCount, 3);
  EXPECT_EQ(gDependencyTexts(1), "Atomic Subset \"S-2\"");
  EXPECT_EQ(gDependencyTexts(2), "Boolean Subset \"S-4\"");
  EXPECT_EQ(gDependencyTexts(3), "Slide 1 [on C]");
  m023RemoveMeasureDependents();
  m023LockedRemoveFMeasure();

  const CubeRecord c = onDisk();
  ASSERT_EQ(c.Header.MeasureCount, 3);
  EXPECT_EQ(c.MeasureNames(3), "D");
  // The columns close up: D was measure 4 and is now 3, still with 11 for record 2, while B before
  // the gap keeps its place and values.
  EXPECT_EQ(c.MeasureValues(2, 3), 11.0f);
  EXPECT_EQ(c.MeasureValues(2, 2), 5.0f);
  ASSERT_EQ(c.Header.SubsetCount, 3);
  // The Id stays with a subset while its position moves, so position 2 now holds the one with Id
  // 3, and position 3 the one with Id 5.
  EXPECT_EQ(c.Subsets(2).Id, 3);
  EXPECT_EQ(c.Subsets(2).AtomicMeasure, 3);  // still D
  EXPECT_EQ(c.Subsets(3).Id, 5);
  // References go by position, not Id: the left operand followed S-3 from 3 to 2, and the
  // Universal Subset stays 1.
  EXPECT_EQ(c.Subsets(3).BooleanLeft, 2);
  EXPECT_EQ(c.Subsets(3).BooleanRight, 1);
  EXPECT_EQ(c.Header.ActiveSubset, 3);
  // The brushed subset was removed, and 0 means no brush.
  EXPECT_EQ(c.Header.BrushSubset, 0);
  ASSERT_EQ(c.Header.SlideCount, 2);
  // The slide on C is gone, so the slide on D moved up to first, and its base measure went from 4
  // to 3.
  EXPECT_EQ(c.Slides(1).Header.Choices.BaseMeasure, 3);
  // The slides kept name the same subsets under their new numbers; a removed one falls back to
  // the Universal Subset and no brush.
  EXPECT_EQ(c.Slides(1).Header.ActiveSubset, 3);
  EXPECT_EQ(c.Slides(1).Header.BrushSubset, 2);
  EXPECT_EQ(c.Slides(2).Header.ActiveSubset, 1);
  EXPECT_EQ(c.Slides(2).Header.BrushSubset, 3);
  // The copy in memory has to agree with the file after the removal.
  EXPECT_EQ(activeSubset(), 3);
}

// A list of measure numbers before and after one of oldCount measures is removed.
struct RenumberRow {
  const char* name;
  int16_t removed, oldCount;
  std::vector<int16_t> before, after;
};

TEST(MeasureRenumbering, ListsDropTheRemovedMeasureAndSinglesFollow) {
  // In a list the removed measure is dropped and higher numbers go down by one: without 3, the
  // list 1, 4, 3 becomes 1, 3. A list that held only the removed measure falls back to measure 1
  // and does not become empty.
  const RenumberRow rows[] = {
      {"MiddleFromList", 3, 4, {1, 4, 3}, {1, 3}},
      {"LastFromList", 3, 3, {1, 2, 3}, {1, 2}},
      {"OnlyEntry", 3, 3, {3}, {1}},
      {"NothingToDo", 4, 4, {1, 2}, {1, 2}},
  };
  for (const RenumberRow& row : rows) {
    CubeHeaderRecord h;
    h.ScatterMatrix.MatrixMeasureCount = int16_t(row.before.size());
    for (size_t i = 0; i < row.before.size(); ++i) h.ScatterMatrix.MatrixMeasures(int32_t(i + 1)) = row.before[i];
    m023RenumberHeaderMeasures(h, row.removed, row.oldCount);
    // A wrong length ends the test before the loop reads entries that may not be there.
    ASSERT_EQ(h.ScatterMatrix.MatrixMeasureCount, int16_t(row.after.size())) << row.name;
    for (size_t i = 0; i < row.after.size(); ++i) EXPECT_EQ(h.ScatterMatrix.MatrixMeasures(int32_t(i + 1)), row.after[i]) << row.name;
  }
  struct SingleRow {
    const char* name;
    int16_t removed, oldCount, before, after;
  };
  // A single field cannot be dropped, so it must go on naming some measure. With 2 removed, 4
  // becomes 3 and 2 stays 2, which is now the next measure. With the last one removed, 4 of 4, it
  // goes to 3, the one before.
  const SingleRow singles[] = {
      {"AfterRemovedMovesDown", 2, 4, 4, 3},
      {"RemovedMiddleNamesNext", 2, 4, 2, 2},
      {"RemovedLastNamesPrevious", 4, 4, 4, 3},
      {"BeforeStays", 3, 4, 1, 1},
  };
  for (const SingleRow& row : singles) {
    CubeHeaderRecord h;
    h.Choices.BaseMeasure = row.before;
    h.Quantile.QuantileMeasure = row.before;
    SlideRecord s;
    // The slide copies the header before either is renumbered, so both calls start from the same
    // numbers.
    s.Header = h;
    m023RenumberHeaderMeasures(h, row.removed, row.oldCount);
    m023RenumberSlideMeasures(s, row.removed, row.oldCount);
    EXPECT_EQ(h.Choices.BaseMeasure, row.after) << row.name;
    EXPECT_EQ(h.Quantile.QuantileMeasure, row.after) << row.name;
    EXPECT_EQ(s.Header.Choices.BaseMeasure, row.after) << row.name;
  }
}

// Every measure a header stores follows a removal, whichever block's owner renumbers it: a
// field left out would name a measure beyond the new count.
TEST(MeasureRenumbering, EveryMeasureFieldOfAHeaderFollows) {
  // The accessor returns a reference, so one row can set the field in one header and read it back
  // from several others.
  struct FieldRow {
    const char* name;
    int16_t& (*field)(CubeHeaderRecord&);
  };
// The macro argument serves twice, as the field expression inside the lambda and, turned into
// text, as the label of a failure. The lambda captures nothing, so it converts to a plain function
// pointer.
#define MEASURE_FIELD(path) FieldRow{#path, [](CubeHeaderRecord& h) -> int16_t& { return h.path; }}
  const FieldRow fields[] = {
      MEASURE_FIELD(Choices.BaseMeasure), MEASURE_FIELD(Choices.FixedMeasure), MEASURE_FIELD(Choices.RunningMeasure),
      MEASURE_FIELD(DoublePlotMeasures.DoubleScatterLeftXMeasure),
      MEASURE_FIELD(DoublePlotMeasures.DoubleScatterRightYMeasure),
      MEASURE_FIELD(DoublePlotMeasures.DoubleSunflowerLeftYMeasure),
      MEASURE_FIELD(DoublePlotMeasures.DoubleSunflowerRightXMeasure), MEASURE_FIELD(Quantile.QuantileMeasure),
      MEASURE_FIELD(ZSpace.ZMeasure), MEASURE_FIELD(ZSpace.ZSpaceXMeasure), MEASURE_FIELD(ZSpace.ZSpaceLocalYMeasure),
      MEASURE_FIELD(Diagrams.Diagram1PreviousBaseMeasure), MEASURE_FIELD(Diagrams.Diagram4PreviousFixedMeasure),
      MEASURE_FIELD(PlotArray.FreePlotXMeasures(1)), MEASURE_FIELD(PlotArray.FreePlotYMeasures(1)),
      MEASURE_FIELD(PlotArray.PlotArrayMeasures(1)), MEASURE_FIELD(ScatterMatrix.MatrixMeasures(1)),
      MEASURE_FIELD(Sunflower.SunflowerMatrixMeasures(1)), MEASURE_FIELD(QuantileArrays.QuantileArrayMeasures(1)),
  };
#undef MEASURE_FIELD
  CubeHeaderRecord h;
  // Each list gets a count of one, so that its first element is in use when the measures are
  // renumbered.
  h.PlotArray.FreePlotCount = 1;
  h.PlotArray.PlotArrayMeasureCount = 1;
  h.ScatterMatrix.MatrixMeasureCount = 1;
  h.Sunflower.SunflowerMatrixMeasureCount = 1;
  h.QuantileArrays.QuantileArrayMeasureCount = 1;
  for (const FieldRow& row : fields) row.field(h) = 4;
  SlideRecord s;
  s.Header = h;
  // So does every one across measures put in before it (another program's new measures taken in
  // before this program's), and one before them stays.
  CubeHeaderRecord moved = h, before = h;
  m023RenumberHeaderMeasures(h, 2, 4);
  m023RenumberSlideMeasures(s, 2, 4);
  // Two measures put in at position 4 push 4 up to 6. Put in at position 5, they come after it,
  // and 4 stays.
  m023MoveHeaderMeasures(moved, 4, 2);
  m023MoveHeaderMeasures(before, 5, 2);
  for (const FieldRow& row : fields) {
    EXPECT_EQ(row.field(h), 3) << row.name;
    EXPECT_EQ(row.field(s.Header), 3) << row.name << " of a slide";
    EXPECT_EQ(row.field(moved), 6) << row.name << " after measures put in before it";
    EXPECT_EQ(row.field(before), 4) << row.name << " before measures put in";
  }
  EXPECT_EQ(moved.ScatterMatrix.MatrixMeasureCount, 1) << "a list lost an entry";
}

TEST_F(MeasureRemoval, NoDependantsRemovesOnlyTheMeasure) {
  writeAndOpen();
  gFunctionsSelectedMeasure = 4;
  // Set only in memory after the file was written, so finding 3 in the file shows that the removal
  // writes the header out again.
  gCube.Header.Choices.BaseMeasure = 4;
  removeSelected();
  EXPECT_EQ(gDependencyCount, 0);
  const CubeRecord c = onDisk();
  EXPECT_EQ(c.Header.MeasureCount, 3);
  EXPECT_EQ(c.Header.Choices.BaseMeasure, 3);
  // The one subset left is the Universal Subset.
  EXPECT_EQ(c.Header.SubsetCount, 1);
  EXPECT_EQ(c.Header.OriginalMeasureCount, 2) << "a defined measure went";
}

// A measure built with that goes leaves the defined measures after it defined ones.
TEST_F(MeasureRemoval, AMeasureBuiltWithGoesFromTheCountBuiltWith) {
  writeAndOpen();
  gFunctionsSelectedMeasure = 1;
  removeSelected();
  const CubeRecord c = onDisk();
  EXPECT_EQ(c.Header.MeasureCount, 3);
  // Removing A leaves B as the only measure built with the cube. Had the count stayed at 2, the
  // defined measure C, now second, would pass for one of them.
  EXPECT_EQ(c.Header.OriginalMeasureCount, 1);
  EXPECT_EQ(c.MeasureNames(1), "B");
}

}  // namespace
