// Cubes of the older releases, written by our own writers of their layouts, converted to the
// current release step by step and through m007LoadCube.

#include <unistd.h>

#include <cstring>

#include "brushing/separation_defaults.h"
#include "conversion/release_conversion.h"
#include "cube/old_release_headers.h"
#include "cube/record_visitors.h"
#include "cube_loading_support.h"
#include "partitions/diagrams/diagram_defaults.h"

namespace {

// ---- fixtures ----

template <typename T>
void fill1(VbArray<T>& a, std::initializer_list<T> values) {
  a.ReDim(1, int32_t(values.size()));
  int32_t i = 1;
  for (const T& v : values) a(i++) = v;
}

// 2 dimensions, 2 measures, 3 records, 2 subsets, a separation setting.
CubeRecord21 cube21(int16_t subsets = 2) {
  CubeRecord21 c;
  CubeHeaderRecord21& h = c.Header;
  h.Magic = kCubeMagic;
  h.Version = 2;
  h.Release = 1;
  h.DimensionCount = 2;
  h.MeasureCount = 2;
  h.RecordCount = 3;
  h.AuxiliaryCount = 2;
  h.MaxValueCount = 2;
  h.Choices.SeparationDimension = 2;  // not carried
  h.Choices.FreeMode = 1;
  h.Choices.BaseMeasure = 2;
  h.Choices.FixedMeasure = 1;
  h.Choices.RunningMeasure = 2;
  h.ScatterMatrix.MatrixMeasureCount = 2;
  h.ScatterMatrix.MatrixMeasures.fill(9);  // entries beyond the count are junk in the file
  h.ScatterMatrix.MatrixMeasures(1) = 2;
  h.ScatterMatrix.MatrixMeasures(2) = 1;
  h.ScatterDisplay.ScatterSymbolType = 1;
  h.ScatterDisplay.ScatterSymbolSize = 2;
  h.SubsetCount = subsets;
  h.BrushSubset = subsets >= 2 ? 2 : 0;
  c.Notes = "old notes";
  fill1(c.DimensionValueCounts, {2, 1});
  c.RecordValueNumbers.ReDim(1, 3, 1, 2);
  c.RecordValueNumbers(1, 1) = 1;
  c.RecordValueNumbers(2, 1) = 2;
  c.RecordValueNumbers(3, 1) = 1;
  c.RecordValueNumbers(1, 2) = 1;
  c.RecordValueNumbers(2, 2) = 1;
  c.RecordValueNumbers(3, 2) = 1;
  c.ValueLabels.ReDim(1, 2, 1, 2);
  c.ValueLabels(1, 1) = "M";
  c.ValueLabels(2, 1) = "F";
  c.ValueLabels(1, 2) = "X";
  fill1<int16_t>(c.DimensionReserved, {0, 0});
  fill1<int16_t>(c.DimensionDataTypes, {2, 2});
  c.DimenRecordCounts.ReDim(1, 2, 1, 2);
  c.DimenRecordCounts(1, 1) = 2;
  c.DimenRecordCounts(2, 1) = 1;
  c.DimenRecordCounts(1, 2) = 3;
  c.DimenActiveRecordCounts.ReDim(1, 2, 1, 2);
  c.MeasureValues.ReDim(1, 3, 1, 2);
  for (int32_t r = 1; r <= 3; ++r) {
    c.MeasureValues(r, 1) = float(r);
    c.MeasureValues(r, 2) = float(10 * r);
  }
  fill1<float>(c.MeasureMinimums, {1, 10});
  fill1<float>(c.MeasureMaximums, {3, 30});
  fill1<int16_t>(c.MeasureJitter, {0, 1});
  fill1<int32_t>(c.AuxiliaryListA, {5, 6});
  fill1<int32_t>(c.AuxiliaryListB, {7, 8});
  fill1<std::string>(c.DimensionNames, {"Sex", "Kind"});
  c.Separations.ReDim(1, 2);
  c.Separations(1).ValueCount = 2;
  c.Separations(1).SelectedSlot = 1;
  c.Separations(1).ValueNumbers(1) = 2;
  c.Separations(1).ValueNumbers(2) = 1;
  c.Separations(1).Unread.fill(0x55);
  fill1<std::string>(c.MeasureNames, {"Age", "Pay"});
  fill1<std::string>(c.MeasureUnits, {"y", "$"});
  fill1<int16_t>(c.MeasureDataTypes, {0, 0});
  fill1<std::string>(c.MeasureFirstDates, {"", ""});
  fill1<std::string>(c.MeasureLastDates, {"", ""});
  if (subsets > 0) {
    c.Subsets.ReDim(1, subsets);
    c.SubsetValueStrings.ReDim(1, subsets);
    c.Subsets(1).Id = 1;
    c.Subsets(1).SubsetType = 2;
    c.Subsets(1).RecordCount = 3;
  }
  if (subsets > 1) {
    SubsetRecord21& s = c.Subsets(2);
    s.Id = 7;
    s.SubsetType = 0;
    s.AtomicClass = 1;
    s.AtomicDimension = 1;
    s.Operator = 0;
    s.NotFlag = 1;
    s.AtomicValueCount = 1;
    s.RecordCount = 2;
    c.SubsetValueStrings(2) = "0001M";
  }
  return c;
}

template <typename C, typename W>
std::vector<uint8_t> bytesOfRecord(const C& c, W write) {
  RecordWriter w;
  write(w, c);
  return w.takeBytes();
}

// A file of an older release carries that release's stamp (the steps stamp what they build 3.3).
template <typename C>
C stamped(C c, int16_t versionRelease) {
  c.Header.Version = int16_t(versionRelease / 10);
  c.Header.Release = int16_t(versionRelease % 10);
  return c;
}

template <typename C, typename R>
C readBack(const std::vector<uint8_t>& bytes, R read) {
  RecordReader r(bytes, "fixture");
  return read(r);
}

// Each step's result written in its release's layout and read back, as the chain's file would be.
CubeRecord22 to22(CubeRecord21 c) {
  return readBack<CubeRecord22>(bytesOfRecord(m021BuildSSSMoving21To22(c), writeCubeRecord22),
                                readCubeRecord22);
}
CubeRecord23 to23(CubeRecord22 c) {
  return readBack<CubeRecord23>(bytesOfRecord(m026BuildSSAMoving22To23(c), writeCubeRecord23),
                                readCubeRecord23);
}
CubeRecord31 to31(CubeRecord23 c) {
  return readBack<CubeRecord31>(bytesOfRecord(m032BuildSSBMoving23To31(c), writeCubeRecord31),
                                readCubeRecord31);
}
CubeRecord32 to32(CubeRecord31 c) {
  return readBack<CubeRecord32>(bytesOfRecord(m039BuildCCCMoving31To32(c), writeCubeRecord32),
                                readCubeRecord32);
}

// ---- the layouts themselves ----

// Offsets of named fields, found by walking the field list (independent of the writer).
struct OffsetFinder {
  const char* name;
  int64_t found = -1;
  uint64_t at = 0;
  void hit(const char* n) {
    if (found < 0 && std::strcmp(n, name) == 0) found = int64_t(at);
  }
  void i16(const int16_t&, const char* n) { hit(n); at += 2; }
  void i32(const int32_t&, const char* n) { hit(n); at += 4; }
  void f32(const float&, const char* n) { hit(n); at += 4; }
  void text(const std::string&, size_t k, const char* n) { hit(n); at += k; }
  void str16(const std::string&, const char* n) { hit(n); at += 2; }
  template <typename T, size_t N>
  void list(const HeaderArray<T, N>&, const char* n) { hit(n); at += N * sizeof(T); }
  void skip(size_t k, const char*) { at += k; }
};

template <typename H, typename F>
int64_t offsetOf(const char* name, F visit) {
  H h;
  OffsetFinder f{name};
  visit(h, f);
  return f.found;
}

TEST(OldReleaseLayouts, FieldsLieAtTheirOffsets) {
  auto v21 = [](auto& h, auto& v) { visitCubeHeader21(h, v); };
  auto v22 = [](auto& h, auto& v) { visitCubeHeader22(h, v); };
  auto v23 = [](auto& h, auto& v) { visitCubeHeader23(h, v); };
  auto v31 = [](auto& h, auto& v) { visitCubeHeader31(h, v); };
  auto v32 = [](auto& h, auto& v) { visitCubeHeader32(h, v); };
  struct Row {
    const char* layout;
    const char* field;
    int64_t offset, expected;
  } rows[] = {
      {"21", "MaxValueCount", offsetOf<CubeHeaderRecord21>("MaxValueCount", v21), 36},
      {"21", "ScatterSymbolType", offsetOf<CubeHeaderRecord21>("ScatterSymbolType", v21), 238},
      {"21", "SubsetCount", offsetOf<CubeHeaderRecord21>("SubsetCount", v21), 252},
      {"21", "BrushSubset", offsetOf<CubeHeaderRecord21>("BrushSubset", v21), 258},
      {"22", "SunflowerMatrixMeasureCount", offsetOf<CubeHeaderRecord22>("SunflowerMatrixMeasureCount", v22), 130},
      {"22", "SubsetCount", offsetOf<CubeHeaderRecord22>("SubsetCount", v22), 184},
      {"22", "SunflowerLevel3PetalColour", offsetOf<CubeHeaderRecord22>("SunflowerLevel3PetalColour", v22), 238},
      {"22", "UniArrayDimension", offsetOf<CubeHeaderRecord22>("UniArrayDimension", v22), 268},
      {"23", "SeparationDimension", offsetOf<CubeHeaderRecord23>("SeparationDimension", v23), 90},
      {"23", "SlideCount", offsetOf<CubeHeaderRecord23>("SlideCount", v23), 242},
      {"23", "PlotArrayMeasures", offsetOf<CubeHeaderRecord23>("PlotArrayMeasures", v23), 318},
      {"23", "Codes", offsetOf<CubeHeaderRecord23>("Codes", v23), 490},
      {"31", "SliceCells", offsetOf<CubeHeaderRecord31>("SliceCells", v31), 314},
      {"31", "PlotArrayLayout", offsetOf<CubeHeaderRecord31>("PlotArrayLayout", v31), 416},
      {"31", "Setting744", offsetOf<CubeHeaderRecord31>("Setting744", v31), 732},
      {"31", "DimensionArrayCount", offsetOf<CubeHeaderRecord31>("DimensionArrayCount", v31), 852},
      {"32", "UnivariateSymbolType", offsetOf<CubeHeaderRecord32>("UnivariateSymbolType", v32), 286},
      {"32", "Setting744", offsetOf<CubeHeaderRecord32>("Setting744", v32), 672},
      {"32", "DimensionArrayCount", offsetOf<CubeHeaderRecord32>("DimensionArrayCount", v32), 792},
      {"32", "ReservedList", offsetOf<CubeHeaderRecord32>("ReservedList", v32), 886},
  };
  for (const Row& r : rows) EXPECT_EQ(r.offset, r.expected) << r.layout << " " << r.field;
  EXPECT_EQ(cubeHeaderBytes21(), 366u);
  EXPECT_EQ(cubeHeaderBytes22(), 288u);
  EXPECT_EQ(cubeHeaderBytes23(), 508u);
  EXPECT_EQ(cubeHeaderBytes31(), 876u);
  EXPECT_EQ(cubeHeaderBytes32(), 906u);
}

// ---- the steps ----

TEST(ReleaseConversion, Step21To22) {
  // The conversion takes the current palettes' colours. The test sets its own and puts the
  // program's back when it ends, however it ends: a later test builds new cubes with them.
  struct PalettesKept {
    decltype(gDataAreaColourCodes) dataArea = gDataAreaColourCodes;
    decltype(gSeparationPaletteCodes) separation = gSeparationPaletteCodes;
    ~PalettesKept() {
      gDataAreaColourCodes = dataArea;
      gSeparationPaletteCodes = separation;
    }
  } kept;
  gDataAreaColourCodes.items = {101, 102, 107, 108, 103, 104};
  gSeparationPaletteCodes.items = {101, 403, 905, 601, 704, 201, 505, 608, 104};
  const CubeRecord22 c = to22(cube21());
  const CubeHeaderRecord22& h = c.Header;
  EXPECT_EQ(h.Version, 3);
  EXPECT_EQ(h.Release, 3);
  EXPECT_EQ(h.Build, 66);
  EXPECT_EQ(h.LastSVName, "SingleScatterPlot" + std::string(33, ' '));
  EXPECT_EQ(h.Choices.SeparationDimension, 1);
  EXPECT_EQ(h.Choices.FreeMode, 1);
  EXPECT_EQ(h.DoublePlotMeasures.DoubleScatterLeftXMeasure, 2);
  EXPECT_EQ(h.DoublePlotMeasures.DoubleScatterLeftYMeasure, 1);
  EXPECT_EQ(h.DoublePlotMeasures.DoubleScatterRightYMeasure, 2);
  EXPECT_EQ(h.ScatterMatrix.MatrixMeasures.items, (std::array<int16_t, 12>{2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(h.Sunflower.SunflowerMatrixMeasureCount, 2);
  EXPECT_EQ(h.Sunflower.SunflowerMatrixMeasures.items, (std::array<int16_t, 6>{1, 2, 0, 0, 0, 0}));
  EXPECT_EQ(h.ScatterDisplay.ScatterEdgeColour, 104);
  EXPECT_EQ(h.ScatterDisplay.ScatterForeColour, 103);
  EXPECT_EQ(h.ScatterDisplay.ScatterSymbolSize, 2);
  EXPECT_EQ(h.Reserved194, 4);
  EXPECT_EQ(h.Reserved226, 1);
  EXPECT_EQ(h.Sunflower.ObsPerPetal5, 1200);
  EXPECT_EQ(h.Sunflower.SunflowerLevel4PetalColour, 708);
  EXPECT_EQ(h.BrushSubset, 2);
  EXPECT_EQ(h.Quantile.UnivariateMedianColour, 601);
  // Separations keep eight values; the colours are the current palette's.
  ASSERT_EQ(c.Separations.UBound(), 2);
  EXPECT_EQ(c.Separations(1).ValueCount, 2);
  EXPECT_EQ(c.Separations(1).ValueNumbers(1), 2);
  EXPECT_EQ(c.Separations(1).ValueNumbers(9), 0);
  EXPECT_EQ(c.Separations(1).ColourCodes, gSeparationPaletteCodes);
  EXPECT_EQ(c.UniValues(2).CellRecordCounts(25), 1);
  // Subsets keep identity and definition; their regions are empty (low above high).
  const SubsetRecord22& s = c.Subsets(2);
  EXPECT_EQ(s.Id, 7);
  EXPECT_EQ(s.NotFlag, 1);
  EXPECT_EQ(s.RecordCount, 2);
  uint32_t bits = 0;
  std::memcpy(&bits, &s.RegionXLow, 4);
  EXPECT_EQ(bits, 0x7F7FC99Eu);
  std::memcpy(&bits, &s.RegionThirdHigh, 4);
  EXPECT_EQ(bits, 0xFF7FC99Eu);
  EXPECT_EQ(c.SubsetValueStrings(2), "0001M");
  EXPECT_EQ(c.MeasureReversed.UBound(), 2);
  EXPECT_EQ(c.MeasureDescriptions(2), "");
  EXPECT_EQ(c.Notes, "old notes");
}

CubeRecord22 cube22WithSlides(std::initializer_list<int16_t> types) {
  CubeRecord22 c = to22(cube21());
  c.Slides.ReDim(1, int32_t(types.size()));
  int32_t i = 1;
  for (int16_t t : types) {
    SlideRecord22& s = c.Slides(i);
    s.Head(6) = t;
    s.Head(1) = int16_t(i);
    s.Text = "slide " + std::to_string(i);
    s.List(17) = int16_t(100 + i);
    s.Tail.fill(0xEE);
    ++i;
  }
  c.Header.SlideCount = int16_t(types.size());
  c.UniValues(1).CellCount = 3;
  c.UniValues(1).CellValues(1) = 2;
  c.UniValues(1).CellRecordCounts(1) = 10;
  return readBack<CubeRecord22>(bytesOfRecord(c, writeCubeRecord22), readCubeRecord22);
}

TEST(ReleaseConversion, Step22To23DropsSlidesOfTypes2And5) {
  const CubeRecord23 c = to23(cube22WithSlides({1, 2, 3, 5}));
  ASSERT_EQ(c.Header.SlideCount, 2);
  ASSERT_EQ(c.Slides.UBound(), 2);
  EXPECT_EQ(c.Slides(1).Text, "slide 1" + std::string(93, ' '));
  EXPECT_EQ(c.Slides(2).Head(1), 3);
  EXPECT_EQ(c.Slides(2).Added.items, (std::array<int16_t, 3>{0, 0, 1}));
  EXPECT_EQ(c.Slides(2).List(17), 103);
  EXPECT_EQ(c.Header.OriginalDimensionCount, 2);
  EXPECT_EQ(c.Header.ZSpace.ZSliceCount, 8);
  EXPECT_EQ(c.Header.ZSpace.CurrentZSlice, 4);
  EXPECT_EQ(c.Header.PlotArray.PlotArrayMeasureCount, 2);
  EXPECT_EQ(c.UniValues(1).CellValues(1), 2);
  EXPECT_EQ(c.UniValues(1).CellValues(26), 0);
  EXPECT_EQ(c.UniValues(1).CellRecordCounts(36), 1);
  EXPECT_EQ(c.RecordReserved.UBound(), 3);

  const CubeRecord23 none = to23(cube22WithSlides({2, 5}));
  EXPECT_EQ(none.Header.SlideCount, 0);
  EXPECT_FALSE(none.Slides.IsAllocated() && none.Slides.Count() > 0);
}

TEST(ReleaseConversion, Step23To31MapsEverySubsetType) {
  CubeRecord23 c = to23(cube22WithSlides({1}));
  c.Header.SubsetCount = 6;
  c.Subsets.ReDim(1, 6);
  c.SubsetValueStrings.ReDim(1, 6);
  for (int16_t t = 0; t <= 5; ++t) {
    SubsetRecord22& s = c.Subsets(t + 1);
    s.Id = int16_t(10 + t);
    s.SubsetType = t;
    s.BooleanLeft = 1;
    s.BooleanRight = 2;
    s.Operator = 1;
    s.RegionXMeasure = 1;
    s.RegionXLow = 0.5f;
    s.RegionYMeasure = 2;
    s.RegionThirdMeasure = 2;
    s.RegionThirdLow = 1.5f;
    s.RegionThirdHigh = 2.5f;
  }
  c.UniValues(1).CellCount = 7;
  const CubeRecord31 n = to31(c);
  struct Row {
    int16_t kind, regionType;
  } rows[] = {{1, 0}, {2, 0}, {0, 0}, {3, 2}, {3, 1}, {3, 3}};
  for (int16_t t = 0; t <= 5; ++t) {
    const SubsetRecord& s = n.Subsets(t + 1);
    EXPECT_EQ(s.Id, 10 + t) << "type " << t;
    EXPECT_EQ(s.Kind, rows[t].kind) << "type " << t;
    EXPECT_EQ(s.RegionType, rows[t].regionType) << "type " << t;
    EXPECT_EQ(n.SubsetNames(t + 1), "") << "type " << t;
  }
  EXPECT_EQ(n.Subsets(2).BooleanOperator, 1);
  EXPECT_EQ(n.Subsets(5).RegionXMeasure, 2);  // an X region's bounds were the third fields
  EXPECT_EQ(n.Subsets(5).RegionXLow, 1.5f);
  EXPECT_EQ(n.Subsets(6).RegionZHigh, 2.5f);
  EXPECT_EQ(n.Subsets(6).RegionXLow, 0.5f);
  EXPECT_EQ(n.Header.SlideCount, 0);
  EXPECT_EQ(n.UniArrays(1).CellCount, 7);
  EXPECT_EQ(n.UniArrays(1).LayoutChoice, 2);
  EXPECT_EQ(n.UniArrays(2).CellCount, 1);
  EXPECT_EQ(n.UniArrays(2).CellValues(1), 1);
  EXPECT_EQ(n.SliceArrays(2).CellSlices(4), 4);
  EXPECT_EQ(n.Header.ZSpace.ZMeasure, 1);
  EXPECT_EQ(n.Header.ZSpace.ZSpaceYMeasure, 2);  // two measures
  EXPECT_EQ(n.Header.QuantileArrays.QuantileArrayMeasureCount, 2);
  EXPECT_EQ(n.Header.QuantileArrays.QuantileArrayColumns, 2);
  EXPECT_EQ(n.Header.PlotArray.FreePlotCount, 1);
  EXPECT_EQ(n.Header.PlotArray.FreePlotYMeasures(1), 2);
  EXPECT_EQ(n.Header.DimensionArray.DimensionArrayDimensions(1), 1);
  EXPECT_EQ(n.Header.Quantile.UnivariateDataColour, 107);
}

TEST(ReleaseConversion, Step31To32LooksUpIdentifiersAndGrids) {
  CubeRecord31 c = to31(to23(to22(cube21())));
  c.Header.ActiveSubset = 0;
  c.Header.BrushSubset = 2;
  c.Header.SliceLayoutChoice = 1;
  c.SepArrays(1).CellCount = 7;
  c.SepArrays(1).LayoutChoice = 2;
  const CubeRecord32 n = to32(c);
  EXPECT_EQ(n.Header.ActiveSubset, 1);
  EXPECT_EQ(n.Header.ActiveSubsetId, 1);
  EXPECT_EQ(n.Header.BrushSubsetId, 7);
  EXPECT_EQ(n.SepArrays(1).Rows, 3);
  EXPECT_EQ(n.SepArrays(1).Columns, 3);
  EXPECT_EQ(n.SliceArrays(1).Rows, 1);  // 4 cells at choice 1
  EXPECT_EQ(n.SliceArrays(1).Columns, 4);
  EXPECT_EQ(n.Header.DoublePlotMeasures.DoubleSunflowerLeftXMeasure, n.Header.DoublePlotMeasures.DoubleScatterLeftXMeasure);
  EXPECT_EQ(n.Header.ZSpace.ZSpaceLocalYMeasure, n.Header.ZSpace.ZSpaceYMeasure);
  EXPECT_EQ(n.Header.SubsetArray.SubsetArraySubsets(1), 1);
  EXPECT_EQ(n.DimensionDescriptions(2), "");
}

// The steps from 31 and 32 move the grids alike, but for the cells beyond a grid's count: the
// step from 31 carries all 36 as read, the step from 32 clears them.
TEST(ReleaseConversion, GridCellsBeyondTheCountAreKeptFrom31AndClearedFrom32) {
  CubeRecord31 c = to31(to23(to22(cube21())));
  SepArrayRecord31& sep = c.SepArrays(1);
  sep.CellCount = 2;
  sep.LayoutChoice = 1;
  sep.CellValues(1) = 2;
  sep.CellValues(3) = 9;
  UniArrayRecord31& uni = c.UniArrays(2);
  uni.CellCount = 2;
  uni.LayoutChoice = 1;
  uni.CellValues(2) = 1;
  uni.CellValues(3) = 8;
  uni.CellRecordCounts(2) = 5;
  uni.CellRecordCounts(36) = 7;
  const CubeRecord32 r32 = to32(c);
  EXPECT_EQ(r32.SepArrays(1).CellValues, sep.CellValues);
  EXPECT_EQ(r32.UniArrays(2).CellValues, uni.CellValues);
  EXPECT_EQ(r32.UniArrays(2).CellRecordCounts, uni.CellRecordCounts);
  EXPECT_EQ(r32.SepArrays(1).Rows * r32.SepArrays(1).Columns, 2);

  CubeRecord32 copy = r32;
  const CubeRecord n = m042BuildCCCMoving32To33(copy);
  EXPECT_EQ(n.SepArrays(1).CellValues(1), 2);
  EXPECT_EQ(n.SepArrays(1).CellValues(3), 0);
  EXPECT_EQ(n.UniArrays(2).CellValues(2), 1);
  EXPECT_EQ(n.UniArrays(2).CellValues(3), 0);
  EXPECT_EQ(n.UniArrays(2).CellRecordCounts(2), 5);
  EXPECT_EQ(n.UniArrays(2).CellRecordCounts(36), 0);
  EXPECT_EQ(n.UniArrays(2).Rows * n.UniArrays(2).Columns, 2);
}

TEST(ReleaseConversion, Step32To33ShiftsFieldsAndKeepsSlides) {
  CubeRecord32 c = to32(to31(to23(to22(cube21()))));
  c.Header.Quantile.UnivariateSymbolType = 1;
  c.Header.QuantileArrays.Setting744 = 5;
  c.Header.DoublePlotMeasures.DoubleSunflowerRightYMeasure = 1;  // differs from the double scatter measure
  c.Slides.ReDim(1, 2);
  for (int32_t s = 1; s <= 2; ++s) {
    c.Slides(s).Head.Id = int16_t(s);
    c.Slides(s).Head.Description = "view " + std::to_string(s);
    c.Slides(s).Notes = "note";
    c.Slides(s).SliceArray.CellCount = 4;
    c.Slides(s).Header.SubsetCount = 99;
  }
  c.Header.SlideCount = 2;
  c = readBack<CubeRecord32>(bytesOfRecord(c, writeCubeRecord32), readCubeRecord32);
  const CubeRecord n = m042BuildCCCMoving32To33(c);
  EXPECT_EQ(n.Header.Quantile.UnivariateSymbolType, 1);
  EXPECT_EQ(n.Header.Quantile.ShowAdjacentValues, 0);
  EXPECT_EQ(n.Header.QuantileArrays.Setting744, 5);
  EXPECT_EQ(n.Header.DoublePlotMeasures.DoubleSunflowerRightYMeasure, n.Header.DoublePlotMeasures.DoubleScatterRightYMeasure);
  EXPECT_EQ(n.Header.Diagrams.CurrentDiagram, 1);
  CubeHeaderRecord defaults = n.Header;
  m046SetDefaults(defaults);
  m048SetDefaults(defaults);
  m045SetDefaults(defaults);
  m047SetDefaults(defaults);
  EXPECT_EQ(n.Header, defaults) << "every diagram block is a new cube's";
  ASSERT_EQ(n.Slides.UBound(), 2);
  EXPECT_EQ(n.Slides(2).Head.Description.substr(0, 6), "view 2");
  EXPECT_EQ(n.Slides(2).Notes, "note");
  EXPECT_EQ(n.Slides(2).Header, n.Header);
  EXPECT_EQ(n.MeasureScaleSpecs(2), "0");
  EXPECT_EQ(n.DimenActiveRecordCounts.Count(), 4u);
}

// ---- the chain through m007LoadCube ----

class ReleaseChainTest : public CubeLoadingTest {
protected:
  void TearDown() override {
    gReleaseConversionSaveOptions = SaveOptions{};
    CubeLoadingTest::TearDown();
  }
};

TEST_F(ReleaseChainTest, EveryReleaseOpensAsACurrentCubeAndStaysConverted) {
  struct Row {
    const char* name;
    std::vector<uint8_t> bytes;
  } rows[] = {
      {"r21.CUBE", bytesOfRecord(cube21(), writeCubeRecord21)},
      {"r22.CUBE", bytesOfRecord(stamped(cube22WithSlides({1, 2}), 22), writeCubeRecord22)},
      {"r23.CUBE", bytesOfRecord(stamped(to23(to22(cube21())), 23), writeCubeRecord23)},
      {"r31.CUBE", bytesOfRecord(stamped(to31(to23(to22(cube21()))), 31), writeCubeRecord31)},
      {"r32.CUBE", bytesOfRecord(stamped(to32(to31(to23(to22(cube21())))), 32), writeCubeRecord32)},
  };
  for (const Row& row : rows) {
    const std::string path = writeBytes(row.name, row.bytes);
    std::string message;
    ASSERT_EQ(load(path, message), 0) << row.name << ": " << gErrorDescription;
    ASSERT_EQ(gErrorOccurred, 0) << row.name << ": " << gErrorDescription;
    EXPECT_EQ(gCubeWasConverted, 1) << row.name;
    EXPECT_EQ(gCubeFileNumber, 1) << row.name;
    EXPECT_EQ(gOpenCubeFilePath, path) << row.name;
    EXPECT_EQ(gCube.Header.Version * 10 + gCube.Header.Release, 33) << row.name;
    EXPECT_EQ(gCube.MeasureValues(3, 2), 30.0f) << row.name;
    EXPECT_EQ(gCube.ValueLabels(2, 1), "F") << row.name;
    EXPECT_EQ(gCube.Subsets(1).Kind, 0) << row.name;
    EXPECT_EQ(gCube.Notes, "old notes") << row.name;
    EXPECT_EQ(measureCount(), 2) << row.name;
    ASSERT_EQ(gMeasureMaximums.UBound(), 2) << row.name;
    EXPECT_EQ(gMeasureMaximums(2), 30.0f) << row.name;
    const CubeRecord converted = gCube;
    // The file is a release-33 cube now: it opens again without converting, to the same cube.
    ASSERT_EQ(load(path, message), 0) << row.name;
    EXPECT_EQ(gCubeWasConverted, 0) << row.name;
    CubeRecord reread = gCube;
    reread.Header.Diagrams.Diagram1NewParts = converted.Header.Diagrams.Diagram1NewParts;
    EXPECT_EQ(reread, converted) << row.name;
  }
  EXPECT_EQ(convertedReleaseNotice(), " Cube has been converted to Release 3.3");
}

// A writable old cube in a folder the user cannot write: the conversion cannot make its new file
// there, so the cube opens as a read-only one does, converted in its copy, and the original stays
// as it was.
TEST_F(ReleaseChainTest, AnOldCubeInAFolderWithoutWriteAccessOpensConvertedAsReadOnly) {
  const std::vector<uint8_t> bytes = bytesOfRecord(cube21(), writeCubeRecord21);
  const std::string path = writeBytes("r21.CUBE", bytes);
  std::filesystem::permissions(root, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  // A root user writes into any folder: there the folder probe is made to fail instead.
  static std::string probed;
  probed.clear();
  if (::geteuid() == 0) gCubeFolderWriteProbe = [](const std::string& f) {
    probed = f;
    return false;
  };
  std::string message;
  ASSERT_EQ(load(path, message), -1) << gErrorDescription;
  if (::geteuid() == 0) {
    EXPECT_EQ(probed, folder);
  }
  EXPECT_EQ(message, readOnlyFolderNotice());
  EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription;
  EXPECT_EQ(gCubeWasConverted, 1);
  EXPECT_EQ(gReadOnlyCubePath, path);
  EXPECT_EQ(gCubeFilePath, loadingDataFolder() + "/Temp/r21.CUBE");
  EXPECT_EQ(gCube.Header.Version * 10 + gCube.Header.Release, 33);
  EXPECT_EQ(gCube.MeasureValues(3, 2), 30.0f);
  EXPECT_EQ(bytesOf(path), bytes);
}

TEST_F(ReleaseChainTest, ACubeWithoutSubsetsGetsTheUniversalSubset) {
  const std::string path = writeBytes("bare.CUBE", bytesOfRecord(cube21(0), writeCubeRecord21));
  std::string message;
  ASSERT_EQ(load(path, message), 0) << gErrorDescription;
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  ASSERT_EQ(gCube.Header.SubsetCount, 1);
  EXPECT_EQ(gCube.Subsets(1).Id, 1);
  EXPECT_EQ(gCube.Subsets(1).Kind, 0);
  EXPECT_EQ(gCube.Subsets(1).RecordCount, 3);
  EXPECT_EQ(gCube.Header.ActiveSubset, 1);
  EXPECT_EQ(gCube.Header.ActiveSubsetId, 1);
}

TEST_F(ReleaseChainTest, AFailureAnywhereLeavesTheFileAsItWasAndThePreviousCubeOpen) {
  CubeRecord31 bad = stamped(to31(to23(to22(cube21()))), 31);
  bad.Header.BrushSubset = 5;  // beyond the two subsets: fails in the step 31 to 32
  const std::vector<uint8_t> badBytes = bytesOfRecord(bad, writeCubeRecord31);
  const std::vector<uint8_t> goodBytes = bytesOfRecord(cube21(), writeCubeRecord21);

  const std::string good = writeCube("good.CUBE");
  std::string message;
  ASSERT_EQ(load(good, message), 0);
  const CubeRecord previous = gCube;
  struct Row {
    const char* name;
    std::vector<uint8_t> bytes;
    int failOnWrite;
    int16_t status;
    int16_t errorOccurred;
  } rows[] = {
      {"halfway.CUBE", badBytes, 0, 0, 1},
      {"diskfull.CUBE", goodBytes, 1, 10, 0},
  };
  for (const Row& row : rows) {
    const std::string path = writeBytes(row.name, row.bytes);
    gReleaseConversionSaveOptions.failOnWrite = row.failOnWrite;
    gErrorOccurred = 0;
    EXPECT_EQ(load(path, message), row.status) << row.name;
    EXPECT_EQ(gErrorOccurred, row.errorOccurred) << row.name << ": " << gErrorDescription;
    EXPECT_EQ(bytesOf(path), row.bytes) << row.name << ": the file is byte for byte as it was";
    EXPECT_EQ(gOpenCubeFilePath, good) << row.name;
    EXPECT_EQ(gCube, previous) << row.name;
    EXPECT_EQ(measureCount(), 1) << row.name << ": the open cube's working settings are back";
  }
  EXPECT_NE(gErrorDescription.find("BrushSubset"), std::string::npos) << gErrorDescription;
  gErrorOccurred = 0;
}

TEST_F(ReleaseChainTest, TruncatedOrDamagedOldFilesAreRefusedWithAMessage) {
  std::vector<std::pair<std::string, std::vector<uint8_t>>> files = {
      {"21", bytesOfRecord(cube21(), writeCubeRecord21)},
      {"22", bytesOfRecord(stamped(cube22WithSlides({1}), 22), writeCubeRecord22)},
      {"23", bytesOfRecord(stamped(to23(to22(cube21())), 23), writeCubeRecord23)},
      {"31", bytesOfRecord(stamped(to31(to23(to22(cube21()))), 31), writeCubeRecord31)},
      {"32", bytesOfRecord(stamped(to32(to31(to23(to22(cube21())))), 32), writeCubeRecord32)},
  };
  for (const auto& [release, bytes] : files) {
    for (size_t cut : {size_t(8), size_t(30), size_t(200), bytes.size() / 2, bytes.size() - 1}) {
      std::vector<uint8_t> part(bytes.begin(), bytes.begin() + std::ptrdiff_t(cut));
      const std::string path = writeBytes("cut" + release + ".CUBE", part);
      std::string message;
      gErrorOccurred = 0;
      const int16_t status = load(path, message);
      EXPECT_TRUE(gErrorOccurred == 1 || status >= 1) << release << " cut at " << cut;
      if (gErrorOccurred) {
        EXPECT_NE(gErrorDescription.find("Damaged"), std::string::npos) << gErrorDescription;
      }
      EXPECT_EQ(bytesOf(path), part) << release << " cut at " << cut;
      EXPECT_EQ(gCubeFileNumber, 0) << release << " cut at " << cut;
    }
  }
  // A count that would size an array far beyond the file is refused before anything is allocated.
  CubeRecord21 huge = cube21();
  std::vector<uint8_t> bytes = bytesOfRecord(huge, writeCubeRecord21);
  const int32_t records = 2000000000;
  std::memcpy(bytes.data() + 28, &records, 4);
  const std::string path = writeBytes("huge.CUBE", bytes);
  std::string message;
  gErrorOccurred = 0;
  load(path, message);
  EXPECT_EQ(gErrorOccurred, 1);
  gErrorOccurred = 0;
}

}  // namespace
