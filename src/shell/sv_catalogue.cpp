/*
 * Holds a constant table of 26 analysis workspaces, each with a key, a display name and the
 * windows its list offers, and answers lookups from it. A workspace's enum value is its table row,
 * so conversions between key, value and row are plain index arithmetic with 1 added or taken away.
 * m001BuildSVCatalogue copies keys and names into global arrays and has to run before those are
 * read. buildSVWindowList reads the table directly, so it does not depend on that call; it refills
 * a second set of globals for one workspace at a time. The row bands that colour the list rest on
 * the same row order.
 */
#include "shell/sv_catalogue.h"

#include <algorithm>
#include <array>

// Stays 0 until m001BuildSVCatalogue has run, so a loop over 1..gSVCount before that visits
// nothing.
int16_t gSVCount = 0;
// Indexed from 1 like the catalogue rows. Only the first 26 of the 40 elements are filled; the
// others stay empty strings.
FixedArray<std::string, 1, kSVCatalogueCapacity> gSVKeys;
FixedArray<std::string, 1, kSVCatalogueCapacity> gSVDisplayNames;
// Number of valid entries in the two arrays below, which run in parallel: element i of both
// describes the same window.
int16_t gSVWindowCount = 0;
FixedArray<int16_t, 1, kSVWindowListCapacity> gSVWindowNumbers;
FixedArray<std::string, 1, kSVWindowListCapacity> gSVWindowCaptions;

namespace {
// Named, so that the rows do not meet the default layouts' tables of the same SVs where files are
// compiled together.
namespace sv_windows {

// W11 "Record Keys" and W40 "Subset Definition" have no window behind them; their rows stay so
// that the lists read as users know them, and choosing them brings nothing forward.
constexpr SVWindowRow kCreateCube[] = {
    {140, "SV Manager"}, {1, "Select Text File"}, {3, "Text File"}, {4, "Variables"}};
// W35 stands in this list and in the one for Subsets, so a window number does not tell which SV a
// row belongs to.
constexpr SVWindowRow kSelectCube[] = {
    {79, "SV Manager"}, {13, "Select Cube File"}, {8, "Measures"}, {9, "Dimensions"},
    {10, "Values"},     {11, "Record Keys"},      {35, "Selected Record"}, {58, "Notes"}};
constexpr SVWindowRow kFunctions[] = {{144, "SV Manager"},
                                      {105, "Measures"},
                                      {106, "Define Function"},
                                      {107, "Selected Measure"},
                                      {108, "Defined Measure"}};
constexpr SVWindowRow kSubsets[] = {
    {152, "SV Manager"},        {153, "Cube Subsets"}, {48, "Subset Record Data"},
    {40, "Subset Definition"},  {47, "Dimensions"},    {46, "Measures"},
    {35, "Selected Record"}};
// W125 and W127 are shared by four lists: this one, Separation, DimensionArray and
// SeparationArray. Renumbering either window means changing all four.
constexpr SVWindowRow kSubsetArray[] = {{187, "SV Manager"},
                                        {125, "Base Measure"},
                                        {127, "Fixed Measure"},
                                        {189, "Subsets"},
                                        {190, "Subset Array"}};
constexpr SVWindowRow kSingleQuantilePlot[] = {
    {63, "SV Manager"}, {65, "Select Measure"}, {67, "Quantile Plot"}, {68, "Histogram"}};
// W65 is "Quantile Measure" here but "Select Measure" in the single quantile plot: a caption
// belongs to the row, not to the window, so the same number may read differently from list to
// list.
constexpr SVWindowRow kQuantileSeparationArray[] = {{17, "SV Manager"},
                                                    {65, "Quantile Measure"},
                                                    {69, "Dimensions"},
                                                    {148, "Values"},
                                                    {174, "Quantile Separation Array"}};
constexpr SVWindowRow kQuantileMeasureArray[] = {
    {169, "SV Manager"}, {113, "Select Measures"}, {181, "Quantile Measure Array"}};
// The quantile-scatter SV draws in W194, but its row names W188, the window that bringing to
// the front knows.
constexpr SVWindowRow kQuantileScatterPlot[] = {{183, "SV Manager"},
                                                {21, "Base Measure"},
                                                {22, "Fixed Measure"},
                                                {188, "Quantile-Scatter Plot"},
                                                {23, "Virtual Scatter Plot Matrix"}};
constexpr SVWindowRow kScatterScatterPlot[] = {
    {191, "SV Manager"},      {21, "Base Measure"},          {22, "Fixed Measure"},
    {192, "Running Measure"}, {193, "Scatter-Scatter Plot"}, {29, "Virtual Scatter Plot Matrix"}};
constexpr SVWindowRow kSingleScatterPlot[] = {{70, "SV Manager"},
                                              {21, "Base Measure"},
                                              {22, "Fixed Measure"},
                                              {23, "Virtual Scatter Plot Matrix"},
                                              {24, "Scatter Plot"}};
// Only the rows common to both variants. With the variant's rows appended, the Based list reads
// 71, 29, 25, 26, 27, 28 and the Free list 71, 29, 25, 30, 34.
constexpr SVWindowRow kDoubleScatterPlotHead[] = {
    {71, "SV Manager"}, {29, "Virtual Scatter Plot Matrix"}, {25, "Double Scatter Plot"}};
// Used by both the double scatter plot and the double sunflower plot, so an edit here changes the
// lists of both.
constexpr SVWindowRow kDoubleBased[] = {
    {26, "Base Measure"}, {27, "Fixed Measure"}, {28, "Running Measure"}};
// Kept apart from kDoubleSunflowerFree, which names the same windows W30 and W34 but with plural
// captions.
constexpr SVWindowRow kDoubleScatterFree[] = {{30, "Left Measure"}, {34, "Right Measure"}};
// The plot array is the one SV with a tail, which keeps its result window last in either variant:
// Based gives 138, 130, 131, 134, 137 and Free gives 138, 130, 172, 73, 137.
constexpr SVWindowRow kScatterPlotArrayHead[] = {{138, "SV Manager"},
                                                 {130, "Virtual Scatter Plot Matrix"}};
constexpr SVWindowRow kScatterPlotArrayBased[] = {{131, "Base Measure"}, {134, "Array Measures"}};
constexpr SVWindowRow kScatterPlotArrayFree[] = {{172, "Free Scatter Plots"},
                                                 {73, "Select 2 Measures"}};
constexpr SVWindowRow kScatterPlotArrayTail[] = {{137, "Scatter Plot Array"}};
constexpr SVWindowRow kScatterPlotMatrix[] = {{72, "SV Manager"},
                                              {36, "Measures"},
                                              {39, "Virtual Scatter Plot Matrix"},
                                              {38, "Scatter Plot Matrix"}};
// A single row: the manager is the only window this SV offers, and the same holds for
// kPartitionMeasures.
constexpr SVWindowRow kPartitionDimensions[] = {{195, "SV Manager"}};
constexpr SVWindowRow kPartitionMeasures[] = {{201, "SV Manager"}};
constexpr SVWindowRow kBrushing[] = {{124, "SV Manager"},
                                     {60, "Brush Subsets"},
                                     {98, "Base Measure"},
                                     {99, "Fixed Measure"},
                                     {90, "Scatter Plot"}};
constexpr SVWindowRow kMagnification[] = {
    {100, "SV Manager"}, {92, "Base Measure"}, {93, "Fixed Measure"}, {101, "Scatter Plot"}};
constexpr SVWindowRow kSeparation[] = {{76, "SV Manager"},    {32, "Dimensions"},
                                       {147, "Values"},       {125, "Base Measure"},
                                       {127, "Fixed Measure"}, {66, "Scatter Plot"}};
constexpr SVWindowRow kDimensionArray[] = {{167, "SV Manager"},
                                           {125, "Base Measure"},
                                           {127, "Fixed Measure"},
                                           {170, "Dimensions"},
                                           {171, "Dimension Array"}};
constexpr SVWindowRow kSeparationArray[] = {{15, "SV Manager"},     {42, "Dimensions"},
                                            {49, "Values"},         {125, "Base Measure"},
                                            {127, "Fixed Measure"}, {162, "Separation Array"}};
constexpr SVWindowRow kZSpaceExploration[] = {
    {87, "SV Manager"},       {177, "Select Z-Measure"}, {178, "Select X-Measure"},
    {179, "Select Y-Measure"}, {117, "Z-Space"},         {118, "Select Interval"},
    {114, "The X-Y-Plane"},    {112, "3D Scatter Plot"}};
constexpr SVWindowRow kZSpaceSliceArray[] = {{168, "SV Manager"},     {173, "Z-Space"},
                                             {175, "Z-Slices"},       {176, "Select Z-Slice"},
                                             {64, "Slice Array"},     {112, "3D Scatter Plot"}};
constexpr SVWindowRow kSingleSunflowerPlot[] = {{85, "SV Manager"},
                                                {122, "Base Measure"},
                                                {123, "Fixed Measure"},
                                                {23, "Virtual Scatter Plot Matrix"},
                                                {84, "Sunflower Plot"}};
constexpr SVWindowRow kDoubleSunflowerPlotHead[] = {
    {94, "SV Manager"}, {29, "Virtual Scatter Plot Matrix"}, {89, "Double Sunflower Plot"}};
constexpr SVWindowRow kDoubleSunflowerFree[] = {{30, "Left Measures"}, {34, "Right Measures"}};
constexpr SVWindowRow kSunflowerPlotMatrix[] = {{95, "SV Manager"},
                                                {86, "Virtual Scatter Plot Matrix"},
                                                {81, "Measures"},
                                                {82, "Sunflower Plot Matrix"}};

// Fills the unused parts of a table row. Appending it adds nothing, so an SV with `none` for both
// variants gets the same list whatever the free mode.
constexpr std::span<const SVWindowRow> none{};

// The order must follow enum SV, since the element at index i is taken as the SV of value i + 1. A
// new SV has to go in at the same place in both, and the bounds in svListBandColour count these
// rows too. The spans point at the constant arrays above, which live as long as the program, so
// nothing here owns or copies rows.
const std::array<SVWindowTable, kSVCatalogueCount> kCatalogue = {{
    {"CreateCube", "Create Cube", kCreateCube, none, none, none},
    {"SelectCube", "Select Cube", kSelectCube, none, none, none},
    {"Functions", "Functions", kFunctions, none, none, none},
    {"Subsets", "Subsets", kSubsets, none, none, none},
    {"SubsetArray", "Subset Array", kSubsetArray, none, none, none},
    {"SingleQuantilePlot", "Single Quantile Plot", kSingleQuantilePlot, none, none, none},
    {"QuantileSeparationArray", "Q Separation Array", kQuantileSeparationArray, none, none, none},
    {"QuantileMeasureArray", "Q Measure Array", kQuantileMeasureArray, none, none, none},
    {"QuantileScatterPlot", "Quantile-Scatter Plot", kQuantileScatterPlot, none, none, none},
    {"ScatterScatterPlot", "Scatter-Scatter Plot", kScatterScatterPlot, none, none, none},
    {"SingleScatterPlot", "Single Scatter Plot", kSingleScatterPlot, none, none, none},
    {"DoubleScatterPlot", "Double Scatter Plot", kDoubleScatterPlotHead, kDoubleBased,
     kDoubleScatterFree, none},
    {"ScatterPlotArray", "Scatter Plot Array", kScatterPlotArrayHead, kScatterPlotArrayBased,
     kScatterPlotArrayFree, kScatterPlotArrayTail},
    {"ScatterPlotMatrix", "Scatter Plot Matrix", kScatterPlotMatrix, none, none, none},
    {"PartitionDimensions", "Partition Dimensions", kPartitionDimensions, none, none, none},
    {"PartitionMeasures", "Partition Measures", kPartitionMeasures, none, none, none},
    {"Brushing", "Brushing", kBrushing, none, none, none},
    {"Magnification", "Magnification", kMagnification, none, none, none},
    {"Separation", "Separation", kSeparation, none, none, none},
    {"DimensionArray", "Dimension Array", kDimensionArray, none, none, none},
    {"SeparationArray", "Separation Array", kSeparationArray, none, none, none},
    {"ZSpaceExploration", "Z-Space Exploration", kZSpaceExploration, none, none, none},
    {"ZSpaceSliceArray", "Z-Space Slice Array", kZSpaceSliceArray, none, none, none},
    {"SingleSunflowerPlot", "Single Sunflower Plot", kSingleSunflowerPlot, none, none, none},
    {"DoubleSunflowerPlot", "Double Sunflower Plot", kDoubleSunflowerPlotHead, kDoubleBased,
     kDoubleSunflowerFree, none},
    {"SunflowerPlotMatrix", "Sunflower Plot Matrix", kSunflowerPlotMatrix, none, none, none},
}};

}  // namespace sv_windows
using sv_windows::kCatalogue;
}  // namespace

// The span counts from 0 while catalogue rows count from 1: row 4, Subsets, is element 3.
std::span<const SVWindowTable> svCatalogue() { return kCatalogue; }

// The catalogue is the one table of keys: an SV's value is its row.
static_assert(kCatalogue.size() == size_t(SV::SunflowerPlotMatrix));

// The view points into the catalogue's string literals, so it stays valid for the whole run and
// the caller need not copy it.
std::string_view svKeyText(SV sv) {
  const auto row = size_t(sv);
  // SV::None is row 0, and 0 - 1 in size_t would wrap to a huge index; the lower bound stops that.
  // The upper bound covers a value cast from a number above 26.
  return row >= 1 && row <= kCatalogue.size() ? kCatalogue[row - 1].svKey : std::string_view{};
}

// A linear search over the 26 keys. "Functions" matches at i = 2 and gives row 3, SV::Functions.
// Display names are not searched, so "Create Cube" with its blank gives SV::None, as does an empty
// text, because no key is empty.
SV svOfKey(std::string_view svKey) {
  for (size_t i = 0; i < kCatalogue.size(); ++i)
    if (kCatalogue[i].svKey == svKey) return svOfCatalogueRow(int32_t(i + 1));
  return SV::None;
}

// Every call writes the same values from the constant table, so running it again changes nothing.
void m001BuildSVCatalogue() {
  gSVCount = kSVCatalogueCount;
  for (int32_t row = 1; row <= kSVCatalogueCount; ++row) {
    // The global arrays start at 1 and the catalogue at 0, hence row - 1 on the right side only.
    gSVKeys(row) = std::string(kCatalogue[size_t(row - 1)].svKey);
    gSVDisplayNames(row) = std::string(kCatalogue[size_t(row - 1)].displayName);
  }
}

// Assembles head, then one variant, then tail, each appended behind the last. The list lives in
// globals, so a call replaces what the previous SV left there.
void buildSVWindowList(SV which, int16_t freeMode) {
  // Reset before the SV is looked at, so that SV::None leaves an empty list and not the previous
  // SV's. The old numbers and captions stay in the arrays, hidden by the count.
  gSVWindowCount = 0;
  const int16_t row = svCatalogueRow(which);
  if (row == 0) return;
  const SVWindowTable& sv = kCatalogue[size_t(row - 1)];
  auto append = [](std::span<const SVWindowRow> rows) {
    for (const SVWindowRow& r : rows) {
      // Leaves only the lambda, not the build; a later append meets the same test and adds nothing
      // either. The longest lists have 8 rows against a capacity of 20, so the limit matters only
      // if the tables grow.
      if (gSVWindowCount >= kSVWindowListCapacity) return;
      // Counted up before the writes because the arrays start at 1: the first row raises the count
      // from 0 to 1 and lands in element 1.
      ++gSVWindowCount;
      gSVWindowNumbers(gSVWindowCount) = r.windowNumber;
      gSVWindowCaptions(gSVWindowCount) = std::string(r.caption);
    }
  };
  append(sv.head);
  // Only exactly 1 selects the Free rows; 0 and every other value give the Based ones.
  append(freeMode == 1 ? sv.free : sv.based);
  append(sv.tail);
}

// Takes the first band whose last row is not below the given row. Row 12 passes the bounds 2, 4,
// 5, 8 and 10 and stops at 14, giving 0xC0FFFF.
int32_t svListBandColour(int16_t row) {
  // A band stores only its last row, inclusive; its first is one past the band before. The entry
  // with 8 after the one with 5 therefore covers rows 6 to 8.
  struct Band {
    int16_t lastRow;
    int32_t colour;  // red + 256 * green + 65536 * blue
  };
  // Must stay in ascending order of lastRow, or an earlier, larger bound would swallow the bands
  // after it. Red is the low byte, the reverse of web notation: 0xFFFFC0 is red C0, green FF, blue
  // FF, a pale cyan, and 0xC0FFFF is a pale yellow.
  static constexpr Band kBands[] = {
      {2, 0xFFFFFF},   // create and select a cube
      {4, 0xE0E0E0},   // functions, subsets
      {5, 0xFFFFC0},   // subset array
      {8, 0xFFC0FF},   // quantile plots and arrays
      {10, 0xE0E0E0},  // quantile-scatter, scatter-scatter
      {14, 0xC0FFFF},  // scatter plots
      {16, 0xFFC0C0},  // partitions
      {18, 0xFFFFFF},  // brushing, magnification
      {21, 0xC0E0FF},  // separation and its arrays
      {23, 0xC0FFC0},  // Z-space
      {26, 0xFFFFFF},  // sunflower plots
  };
  // Without this test a row of 0 or less would fall into the first band. That band is white as
  // well, so the test shows only if its colour is changed.
  if (row < 1) return 0xFFFFFF;
  for (const Band& b : kBands)
    if (row <= b.lastRow) return b.colour;
  // Reached for rows above 26, the last band's bound.
  return 0xFFFFFF;
}
