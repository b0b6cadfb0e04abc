// The SV catalogue, its list colours, the SV window lists and the sampling choices.
#include <gtest/gtest.h>

#include <string>

#include "shell/sampling_choices.h"
#include "shell/sv_catalogue.h"

namespace {

// One expected catalogue entry; row is its 1-based place in the list and doubles as the index into
// the catalogue arrays.
struct CatalogueRow {
  int16_t row;
  const char* key;
  const char* displayName;
  int32_t bandColour;
};

// Written out by hand so that the expected values do not come from the code under test. The
// display name cannot be derived from the key by adding blanks: row 7 shortens Quantile to Q, and
// rows 9 and 22 carry a hyphen.
constexpr CatalogueRow kRows[] = {
    {1, "CreateCube", "Create Cube", 0xFFFFFF},
    {2, "SelectCube", "Select Cube", 0xFFFFFF},
    {3, "Functions", "Functions", 0xE0E0E0},
    {4, "Subsets", "Subsets", 0xE0E0E0},
    {5, "SubsetArray", "Subset Array", 0xFFFFC0},
    {6, "SingleQuantilePlot", "Single Quantile Plot", 0xFFC0FF},
    {7, "QuantileSeparationArray", "Q Separation Array", 0xFFC0FF},
    {8, "QuantileMeasureArray", "Q Measure Array", 0xFFC0FF},
    {9, "QuantileScatterPlot", "Quantile-Scatter Plot", 0xE0E0E0},
    {10, "ScatterScatterPlot", "Scatter-Scatter Plot", 0xE0E0E0},
    {11, "SingleScatterPlot", "Single Scatter Plot", 0xC0FFFF},
    {12, "DoubleScatterPlot", "Double Scatter Plot", 0xC0FFFF},
    {13, "ScatterPlotArray", "Scatter Plot Array", 0xC0FFFF},
    {14, "ScatterPlotMatrix", "Scatter Plot Matrix", 0xC0FFFF},
    {15, "PartitionDimensions", "Partition Dimensions", 0xFFC0C0},
    {16, "PartitionMeasures", "Partition Measures", 0xFFC0C0},
    {17, "Brushing", "Brushing", 0xFFFFFF},
    {18, "Magnification", "Magnification", 0xFFFFFF},
    {19, "Separation", "Separation", 0xC0E0FF},
    {20, "DimensionArray", "Dimension Array", 0xC0E0FF},
    {21, "SeparationArray", "Separation Array", 0xC0E0FF},
    {22, "ZSpaceExploration", "Z-Space Exploration", 0xC0FFC0},
    {23, "ZSpaceSliceArray", "Z-Space Slice Array", 0xC0FFC0},
    {24, "SingleSunflowerPlot", "Single Sunflower Plot", 0xFFFFFF},
    {25, "DoubleSunflowerPlot", "Double Sunflower Plot", 0xFFFFFF},
    {26, "SunflowerPlotMatrix", "Sunflower Plot Matrix", 0xFFFFFF},
};

TEST(SVCatalogue, KeysNamesAndBandsInListOrder) {
  // Fills the gSV arrays, so it has to run before they are read below.
  m001BuildSVCatalogue();
  // An assert, not an expect: with another count the loop would index the arrays with rows that
  // may not exist.
  ASSERT_EQ(gSVCount, 26);
  for (const CatalogueRow& r : kRows) {
    SCOPED_TRACE(r.key);
    EXPECT_EQ(gSVKeys(r.row), r.key);
    EXPECT_EQ(gSVDisplayNames(r.row), r.displayName);
    // The two directions are checked separately: the key SubsetArray must lead to row 5, and row 5
    // must lead back to the same SV.
    EXPECT_EQ(svCatalogueRow(svOfKey(r.key)), r.row);
    EXPECT_EQ(svOfCatalogueRow(r.row), svOfKey(r.key));
    EXPECT_EQ(svListBandColour(r.row), r.bandColour);
  }
}

TEST(SVCatalogue, KeysMatchWholeAndCaseSensitively) {
  // Row 0 stands for not found, which is unambiguous because real rows start at 1. A difference in
  // case or one trailing blank is enough to miss.
  EXPECT_EQ(svCatalogueRow(svOfKey("selectcube")), 0);
  EXPECT_EQ(svCatalogueRow(svOfKey("SelectCube ")), 0);
  EXPECT_EQ(svCatalogueRow(svOfKey("")), 0);
  // 0 and 27 lie just outside the valid rows 1 to 26; -1 and 40 lie further out.
  for (int32_t row : {0, -1, 27, 40}) EXPECT_EQ(svOfCatalogueRow(row), SV::None) << row;
}

// Every SV converts to the key files hold and back, and every key the catalogue lists names its
// SV; a reordered enum or a renamed key fails its row here.
TEST(SVCatalogue, EverySVRoundTripsThroughItsKey) {
  struct KeyRow {
    SV sv;
    const char* key;
  };
  constexpr KeyRow kKeys[] = {
      {SV::CreateCube, "CreateCube"},
      {SV::SelectCube, "SelectCube"},
      {SV::Functions, "Functions"},
      {SV::Subsets, "Subsets"},
      {SV::SubsetArray, "SubsetArray"},
      {SV::SingleQuantilePlot, "SingleQuantilePlot"},
      {SV::QuantileSeparationArray, "QuantileSeparationArray"},
      {SV::QuantileMeasureArray, "QuantileMeasureArray"},
      {SV::QuantileScatterPlot, "QuantileScatterPlot"},
      {SV::ScatterScatterPlot, "ScatterScatterPlot"},
      {SV::SingleScatterPlot, "SingleScatterPlot"},
      {SV::DoubleScatterPlot, "DoubleScatterPlot"},
      {SV::ScatterPlotArray, "ScatterPlotArray"},
      {SV::ScatterPlotMatrix, "ScatterPlotMatrix"},
      {SV::PartitionDimensions, "PartitionDimensions"},
      {SV::PartitionMeasures, "PartitionMeasures"},
      {SV::Brushing, "Brushing"},
      {SV::Magnification, "Magnification"},
      {SV::Separation, "Separation"},
      {SV::DimensionArray, "DimensionArray"},
      {SV::SeparationArray, "SeparationArray"},
      {SV::ZSpaceExploration, "ZSpaceExploration"},
      {SV::ZSpaceSliceArray, "ZSpaceSliceArray"},
      {SV::SingleSunflowerPlot, "SingleSunflowerPlot"},
      {SV::DoubleSunflowerPlot, "DoubleSunflowerPlot"},
      {SV::SunflowerPlotMatrix, "SunflowerPlotMatrix"},
  };
  // The build stops when the catalogue count changes and this table does not follow.
  static_assert(std::size(kKeys) == kSVCatalogueCount);
  for (const KeyRow& r : kKeys) {
    SCOPED_TRACE(r.key);
    // The round trip alone would still pass if two keys were swapped in both conversions, so each
    // direction is also compared with the literal key.
    EXPECT_EQ(svKeyText(r.sv), r.key);
    EXPECT_EQ(svOfKey(svKeyText(r.sv)), r.sv);
    EXPECT_EQ(svOfKey(r.key), r.sv);
  }
  // This loop starts from the catalogue's own rows, so a key listed there that svOfKey does not
  // know fails even if the table above is right.
  for (const SVWindowTable& row : svCatalogue()) {
    SCOPED_TRACE(row.svKey);
    EXPECT_NE(svOfKey(row.svKey), SV::None);
    EXPECT_EQ(svKeyText(svOfKey(row.svKey)), row.svKey);
  }
  EXPECT_EQ(svKeyText(SV::None), "");
  for (const char* other : {"", "selectcube", "SelectCube ", "NoSuchSV"})
    EXPECT_EQ(svOfKey(other), SV::None) << '"' << other << '"';
}

// One SV and mode with the window numbers expected in list order. Only the caption of the last row
// is compared, and an empty list has none.
struct WindowListCase {
  const char* name;
  SV sv;
  int16_t freeMode;
  std::vector<int16_t> numbers;
  const char* lastCaption;
};

// GoogleTest finds this overload by the argument's type and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const WindowListCase& c, std::ostream* os) { *os << c.name; }

class SVWindowListTest : public testing::TestWithParam<WindowListCase> {};

TEST_P(SVWindowListTest, RowsFollowTheSVAndMode) {
  const WindowListCase& c = GetParam();
  // A stale count, so that the case without windows passes only if the build really sets the count
  // to 0.
  gSVWindowCount = 99;
  buildSVWindowList(c.sv, c.freeMode);
  ASSERT_EQ(gSVWindowCount, static_cast<int16_t>(c.numbers.size()));
  // The window arrays count from 1 and the vector from 0, so numbers[0] is compared with row 1.
  for (size_t i = 0; i < c.numbers.size(); ++i)
    EXPECT_EQ(gSVWindowNumbers(int32_t(i + 1)), c.numbers[i]) << "row " << i + 1;
  if (!c.numbers.empty()) {
    EXPECT_EQ(gSVWindowCaptions(gSVWindowCount), c.lastCaption);
  }
}

// The mode can change the list of one SV: DoubleScatterPlot starts with 71, 29, 25 in both modes,
// then goes on with 26, 27, 28 in mode 0 but 30, 34 in mode 1. The case names become part of the
// test names, so they must be unique and hold no blanks.
INSTANTIATE_TEST_SUITE_P(
    Rows, SVWindowListTest,
    testing::Values(
        WindowListCase{"DoubleScatterBased", SV::DoubleScatterPlot, 0, {71, 29, 25, 26, 27, 28},
                       "Running Measure"},
        WindowListCase{"DoubleScatterFree", SV::DoubleScatterPlot, 1, {71, 29, 25, 30, 34},
                       "Right Measure"},
        WindowListCase{"DoubleSunflowerFree", SV::DoubleSunflowerPlot, 1, {94, 29, 89, 30, 34},
                       "Right Measures"},
        WindowListCase{"PlotArrayBased", SV::ScatterPlotArray, 0, {138, 130, 131, 134, 137},
                       "Scatter Plot Array"},
        WindowListCase{"PlotArrayFree", SV::ScatterPlotArray, 1, {138, 130, 172, 73, 137},
                       "Scatter Plot Array"},
        WindowListCase{"PartitionDimensions", SV::PartitionDimensions, 0, {195}, "SV Manager"},
        WindowListCase{"SubsetArray", SV::SubsetArray, 0, {187, 125, 127, 189, 190}, "Subset Array"},
        WindowListCase{"SelectCube", SV::SelectCube, 1, {79, 13, 8, 9, 10, 11, 35, 58}, "Notes"},
        WindowListCase{"NoSV", SV::None, 0, {}, ""}),
    [](const testing::TestParamInfo<WindowListCase>& info) { return std::string(info.param.name); });

struct SamplingCase {
  const char* name;
  int32_t recordCount;
  int16_t lastOffered;  // every choice 1..lastOffered is offered, the rest not
};

TEST(SamplingChoices, SizesAndTexts) {
  // Choices run from 1 to 10; 0 turns sampling off, and numbers outside the range also give size
  // 0.
  EXPECT_EQ(sampleSizeOfChoice(0), 0);
  EXPECT_EQ(sampleSizeOfChoice(7), 100000);
  EXPECT_EQ(sampleSizeOfChoice(10), 2000000);
  EXPECT_EQ(sampleSizeOfChoice(11), 0);
  EXPECT_EQ(sampleSizeOfChoice(-1), 0);
  EXPECT_EQ(sampleChoiceText(0), " Sampling Turned Off");
  EXPECT_EQ(sampleChoiceText(2), " 1,000 Records");
  EXPECT_EQ(sampleChoiceText(10), " 2,000,000 Records");
}

TEST(SamplingChoices, OnlySamplesSmallerThanTheCubeAreOffered) {
  // The comparison is strict: 100000 records are offered as choice 7 only from 100001 records up,
  // and a cube of exactly 2000000 stops at choice 9 because choice 10 would take all of it.
  const SamplingCase cases[] = {
      {"HundredRecords", 100, 0},
      {"HundredAndOne", 101, 1},
      {"HundredThousandAndOne", 100001, 7},
      {"TwoMillionExactly", 2000000, 9},
      {"Huge", 5000000, 10},
  };
  for (const SamplingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Turning sampling off must be possible whatever the record count.
    EXPECT_TRUE(sampleChoiceOffered(0, c.recordCount));
    for (int16_t i = 1; i <= 10; ++i) EXPECT_EQ(sampleChoiceOffered(i, c.recordCount), i <= c.lastOffered) << i;
  }
}

}  // namespace
