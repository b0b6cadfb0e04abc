// Separation settings as loaded from a cube, records per value over the record list, and the
// size of the brush symbol in small plots.
#include <gtest/gtest.h>

#include "brushing/brushed_records.h"
#include "brushing/separation_counts.h"
#include "brushing/separation_defaults.h"
#include "brushing/separation_show.h"
#include "cube/cube_state.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/record_list_state.h"

namespace {
// Assigning a fresh record drops whatever an earlier test left in the shared cube, so the
// separation array has to be dimensioned again afterwards, with bounds 1 to 1.
void oneDimensionCube() {
  gCube = CubeRecord{};
  gCube.Header.DimensionCount = 1;
  gCube.Separations.ReDim(1, 1);
}
}  // namespace

// Loading repairs what it reads. The selected slot may run from 1 to the value count, or be one
// more, meaning Others, if Others is shown; anything else becomes 1. With 3 values, slot 4 stays
// while ShowOthersOption is 0 (shown) and becomes 1 when it is 1 (hidden).
TEST(SeparationSettings, LoadedSettingsAlwaysNameAColourAndAGroup) {
  struct Row {
    const char* name;
    int16_t count, selected, showOthers, colour1;
    int16_t wantCount, wantSelected, wantColour1;
  } rows[] = {
      {"sound settings", 3, 2, 0, 905, 3, 2, 905},
      {"Others selected while shown", 3, 4, 0, 101, 3, 4, 101},
      {"Others selected while hidden", 3, 4, 1, 101, 3, 1, 101},
      {"slot 0 while hidden", 3, 0, 1, 101, 3, 1, 101},
      {"slot beyond Others", 3, 7, 0, 101, 3, 1, 101},
      {"code naming no colour", 2, 1, 0, 109, 2, 1, 101},
      {"code between rows", 2, 1, 0, 150, 2, 1, 101},
      {"count above eight", 12, 1, 0, 101, 8, 1, 101},
  };
  for (const Row& r : rows) {
    oneDimensionCube();
    SeparationRecord& s = gCube.Separations(1);
    s.ValueCount = r.count;
    s.SelectedSlot = r.selected;
    // Nine colours are needed: up to eight values and one for Others. The row's own code then
    // replaces the first.
    for (int i = 1; i <= 9; ++i) s.ColourCodes(i) = defaultSeparationColourCode(i);
    s.ColourCodes(1) = r.colour1;
    s.ValueNumbers(1) = 70000;  // value numbers are 32-bit
    gCube.Header.SeparationShow.ShowSoloOption = 1;  // Show Others counts only without Solo
    gCube.Header.SeparationShow.ShowOthersOption = r.showOthers;
    m018GetSeparationData(1);
    EXPECT_EQ(separationInUse().ValueCount, r.wantCount) << r.name;
    EXPECT_EQ(separationInUse().SelectedSlot, r.wantSelected) << r.name;
    EXPECT_EQ(separationInUse().ColourCodes(1), r.wantColour1) << r.name;
    EXPECT_EQ(separationInUse().ValueNumbers(1), 70000) << r.name;
  }
  gCube.Header.SeparationShow.ShowOthersOption = 0;
}

// The options a drawing uses and W41 shows: No and No wherever they cannot apply, whatever is
// stored, and the stored ones elsewhere (Others read as No under Solo). Nothing is stored here.
TEST(SeparationSettings, OptionsInForceFollowTheOneRule) {
  struct Row {
    const char* name;
    int16_t dimensions, separated;
    bool cellsShowOneValue;
    int16_t storedSolo, storedOthers;
    int16_t wantSolo, wantOthers;
    bool forced;
  } rows[] = {
      {"Separation Array cells", 1, 3, true, 0, 0, 1, 1, true},
      {"nothing separated", 1, 0, false, 0, 0, 1, 1, true},
      {"no dimension", 0, 0, false, 0, 0, 1, 1, true},
      {"separated, Solo", 1, 3, false, 0, 0, 0, 1, false},
      {"separated, Others shown", 1, 3, false, 1, 0, 1, 0, false},
      {"separated, Others hidden", 1, 3, false, 1, 1, 1, 1, false},
  };
  for (const Row& r : rows) {
    oneDimensionCube();
    gCube.Header.DimensionCount = r.dimensions;
    useSeparatedValueCount(r.separated);
    SeparationShowBlock& stored = gCube.Header.SeparationShow;
    stored.ShowSoloOption = r.storedSolo;
    stored.ShowOthersOption = r.storedOthers;
    // A copy, not a reference, so that the last check of the loop can tell whether asking for the
    // options changed the cube.
    const SeparationShowBlock before = stored;
    EXPECT_EQ(separationShowForced(r.cellsShowOneValue), r.forced) << r.name;
    const SeparationShowBlock shown = separationShowInForce(r.cellsShowOneValue);
    EXPECT_EQ(shown.ShowSoloOption, r.wantSolo) << r.name;
    EXPECT_EQ(shown.ShowOthersOption, r.wantOthers) << r.name;
    EXPECT_EQ(stored, before) << r.name;
  }
  // The separated count and the options are global and outlive this test, so both are put back.
  useSeparatedValueCount(0);
  gCube.Header.SeparationShow = SeparationShowBlock{};
}

// The opposite direction to loading: the settings in use go into the cube. 100000 does not fit in
// 16 bits, slot 3 is Others for two values, and colour 9 must be kept although just two values are
// separated.
TEST(SeparationSettings, StoringKeepsEveryField) {
  oneDimensionCube();
  useSeparatedValueCount(2);
  useSelectedSeparationSlot(3);
  useSeparationValue(1, 100000);
  useSeparationColourCode(9, 802);
  m018PutSeparationData(1);
  EXPECT_EQ(gCube.Separations(1).ValueCount, 2);
  EXPECT_EQ(gCube.Separations(1).SelectedSlot, 3);
  EXPECT_EQ(gCube.Separations(1).ValueNumbers(1), 100000);
  EXPECT_EQ(gCube.Separations(1).ColourCodes(9), 802);
}

TEST(SeparationCounts, CountsTheRecordListPerValue) {
  gCube = CubeRecord{};
  gCube.Header.DimensionCount = 2;
  gCube.Header.MaxValueCount = 3;
  gCube.RecordValueNumbers.ReDim(1, 4, 1, 2);
  // One row per record, one column per dimension; the counts below are indexed by value first and
  // dimension second.
  const int32_t values[4][2] = {{1, 2}, {2, 0}, {1, -1}, {3, 2}};
  for (int r = 0; r < 4; ++r)
    for (int d = 0; d < 2; ++d) gCube.RecordValueNumbers(r + 1, d + 1) = values[r][d];
  // Record 1 drawn twice by a sample; record 2 not drawn.
  gActiveRecordNumbers.ReDim(1, 4);
  gActiveRecordNumbers(1) = 1;
  gActiveRecordNumbers(2) = 1;
  gActiveRecordNumbers(3) = 3;
  gActiveRecordNumbers(4) = 4;
  gActiveRecordCount = 4;
  // The list holds records 1, 1, 3, 4. In dimension 1 their values are 1, 1, 1, 3, giving 3 for
  // value 1 and 1 for value 3. In dimension 2 they are 2, 2, -1, 2, giving 3 for value 2. A record
  // counts once for each time it is listed.
  m018LockedBuildDimenActiveRecordCountArray(gActiveRecordNumbers.data(), gActiveRecordCount);
  const auto& c = gCube.DimenActiveRecordCounts;
  EXPECT_EQ(c(1, 1), 3);
  EXPECT_EQ(c(2, 1), 0);
  EXPECT_EQ(c(3, 1), 1);
  EXPECT_EQ(c(1, 2), 0);
  EXPECT_EQ(c(2, 2), 3);  // missing (0) and invalid (-1) are not counted
  EXPECT_EQ(c(3, 2), 0);

  // The list still holds its four entries, so the count passed in decides how many are read. The
  // earlier 3 must drop to 0, which shows that each build starts afresh instead of adding to the
  // last.
  gActiveRecordCount = 0;
  m018LockedBuildDimenActiveRecordCountArray(gActiveRecordNumbers.data(), gActiveRecordCount);
  EXPECT_EQ(gCube.DimenActiveRecordCounts(1, 1), 0);
}

// The plot size may replace the chosen symbol by another, and the radii follow from the symbol
// drawn. Symbol 0 stays 0 at 4000, becomes 3 at 2000 and 6 at 800, so its outer radius goes 5, 4,
// 2. Symbol 7 also becomes 6 at 800, where its radius rises from 1 to 2.
TEST(BrushSymbol, SmallerPlotsTakeSmallerSymbols) {
  struct Row {
    int16_t symbol;
    float plotSize;
    int16_t drawn, outer, inner;
  } rows[] = {
      {0, 4000, 0, 5, 4}, {0, 2000, 3, 4, 3}, {2, 2000, 4, 4, 2}, {5, 2000, 6, 2, 0},
      {1, 1200, 5, 3, 2}, {4, 1200, 6, 2, 0}, {0, 800, 6, 2, 0},  {7, 800, 6, 2, 0},
      {7, 4000, 7, 1, 0}, {9, 4000, 9, 0, 0},
  };
  for (const Row& r : rows) {
    const int16_t k = brushSymbolForPlotSize(r.symbol, r.plotSize);
    EXPECT_EQ(k, r.drawn) << r.symbol << " at " << r.plotSize;
    int16_t outer, inner;
    // Both radii come back through reference parameters. They are looked up with k, the replaced
    // symbol, not with r.symbol.
    brushSymbolRadii(k, outer, inner);
    EXPECT_EQ(outer, r.outer) << r.symbol << " at " << r.plotSize;
    EXPECT_EQ(inner, r.inner) << r.symbol << " at " << r.plotSize;
  }
}
