#include "cube/cube_building.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "import/import_arrays.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/partition_state.h"
#include "plots/arrays/array_defaults.h"
#include "plots/matrix/plot_array_state.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/sunflower/sunflower_defaults.h"
#include "plots/zspace/slice_array_defaults.h"
#include "platform/runtime/numbers.h"
#include "shell/error_state.h"
#include "shell/sampling.h"
#include "shell/stamps.h"
#include "subsets/record_list_state.h"

namespace {

// Whole number of the decimal digits of `text` from position `from` (0-based), `count` digits;
// -1 when any of them is missing or not a digit.
int32_t digitsValue(const std::string& text, size_t from, size_t count) {
  if (text.size() < from + count) return -1;
  int32_t value = 0;
  for (size_t i = from; i < from + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Years since the base year of a date text yyyymmdd, in single precision as the program always
// computed it; an empty text is 0.
float yearsSinceBase(const std::string& date, int32_t baseYear) {
  if (date.empty()) return 0;
  const int32_t year = std::max(digitsValue(date, 0, 4), 0);
  const int32_t month = std::max(digitsValue(date, 4, 2), 0);
  const int32_t day = std::max(digitsValue(date, 6, 2), 0);
  float result = float(year - baseYear);
  result = result + toSingle(double(day - 1) / 365.0);
  result = result + toSingle(double(month - 1) / 12.0);
  return result < 0.001f ? 0.0f : result;
}

bool isMeasureData(float v) { return v != kMissingValue && v != kInvalidValue; }

void setNewCubeHeader(CubeHeaderRecord& h, const CubeStamps& stamps) {
  const int16_t M = gMeasureCount;
  const int16_t D = gDimensionCount;
  h.Magic = kCubeMagic;
  h.Version = kCubeVersion;
  h.Release = kCubeRelease;
  h.Build = kCubeBuild;
  h.CreationDate = stamps.date;
  h.CreationTime = stamps.time;
  h.DimensionCount = D;
  h.MeasureCount = M;
  h.OriginalDimensionCount = D;
  h.OriginalMeasureCount = M;
  h.BaseVertical = 0;
  h.SubsetCount = 1;
  h.IndexSetCount = 0;
  h.IndexSetEntryCount = 0;
  h.LastSubsetId = 1;
  h.LastSlideId = 0;
  h.ActiveSubset = 1;
  h.ActiveSubsetId = 1;
  h.BrushSubset = 0;
  h.BrushSubsetId = 0;
  h.SlideCount = 0;
  h.LastSVName = "SingleScatterPlot";
  h.RecordCount = gRecordCount;
  h.MaxValueCount = gMaxValueCount;

  h.SeparationDimension = 1;
  h.ScaleMode = 0;
  h.FreeMode = 0;
  h.QuantileLocalMeasure = 0;
  h.ZSpaceMeasureMode = 0;
  h.ShowOthersOption = 0;
  h.ShowSoloOption = 1;
  h.SampleChoice = 0;
  h.BaseMeasure = 1;
  h.FixedMeasure = M == 1 ? 1 : 2;
  h.RunningMeasure = M == 1 ? 1 : M == 2 ? 2 : 3;
  h.DoubleScatterLeftXMeasure = h.BaseMeasure;
  h.DoubleScatterLeftYMeasure = h.FixedMeasure;
  h.DoubleScatterRightXMeasure = h.BaseMeasure;
  h.DoubleScatterRightYMeasure = h.RunningMeasure;
  h.DoubleSunflowerLeftXMeasure = h.BaseMeasure;
  h.DoubleSunflowerLeftYMeasure = h.FixedMeasure;
  h.DoubleSunflowerRightXMeasure = h.BaseMeasure;
  h.DoubleSunflowerRightYMeasure = h.RunningMeasure;
  h.MatrixMeasureCount = gMatrixMeasureCount;
  h.MatrixMeasures = gMatrixMeasures;
  h.SunflowerMatrixMeasureCount = int16_t(std::min<int>(3, M));
  h.SunflowerMatrixMeasures.fill(0);
  for (int16_t i = 1; i <= h.SunflowerMatrixMeasureCount; ++i) h.SunflowerMatrixMeasures(i) = i;

  h.ShowJitterMark = 0;
  h.ShowUnits = 0;
  h.ScatterSymbolType = 0;
  h.ScatterSymbolSize = 1;
  h.ScatterDataColour = gDataAreaColourCodes(1);
  h.ScatterBorderColour = gDataAreaColourCodes(2);
  h.ScatterBackColour = gDataAreaColourCodes(3);
  h.ScatterMarginColour = gDataAreaColourCodes(4);
  h.ScatterForeColour = gDataAreaColourCodes(5);
  h.ScatterEdgeColour = gDataAreaColourCodes(6);

  setSunflowerHeaderDefaults(h);

  h.BrushSymbol = 2;
  h.BrushInsideColour = 708;
  h.BrushDataColour = 101;
  h.BrushBorderColour = 107;
  h.ShowAdjacentValues = 0;
  h.ShowOutsideData = 0;

  h.UnivariateSymbolType = 0;
  h.UnivariateSymbolSize = 2;
  h.BarWidthOption = 5;
  h.QuantileMeasure = 1;
  h.UniArrayDimension = 1;
  h.UnivariateOddBarColour = 103;
  h.UnivariateEvenBarColour = 104;
  h.UnivariateDataColour = 107;
  h.UnivariateBorderColour = 101;
  h.UnivariateBackColour = 107;
  h.UnivariateForeColour = 103;
  h.UnivariateEdgeColour = 101;
  h.UnivariateMarginColour = 107;
  h.UnivariateMedianColour = 601;

  h.ZMeasure = 1;
  h.ZSpaceXMeasure = M == 1 ? 1 : 2;
  h.ZSpaceYMeasure = M == 1 ? 1 : M == 2 ? 2 : 3;
  h.ZSpaceLocalZMeasure = h.ZMeasure;
  h.ZSpaceLocalXMeasure = h.ZSpaceXMeasure;
  h.ZSpaceLocalYMeasure = h.ZSpaceYMeasure;
  h.ZSliceCount = 4;
  h.CurrentZSlice = 3;
  h.ThreeDSymbolSize = 1;
  h.ThreeDDataColour = 608;
  h.ThreeDBorderColour = 101;
  h.ThreeDShadowColour = 104;
  h.ThreeDBoxSize = 1;
  h.ThreeDCurrentSliceOnly = 0;
  h.ThreeDShadowsXZ = 1;
  h.ThreeDShadowsYZ = 1;
  h.ThreeDShadowsXY = 1;

  h.SelectedSubset = 1;
  h.Setting422 = 0;

  h.SingleScatterHeaderInside = 0;
  h.DoubleScatterHeaderInside = 0;
  h.ScatterMatrixHeaderInside = 0;
  h.PlotArrayHeaderInside = 0;
  h.QSeparationArrayHeaderInside = 0;
  h.QMeasureArrayHeaderInside = 0;
  h.SingleSunflowerHeaderInside = 0;
  h.DoubleSunflowerHeaderInside = 0;
  h.SunflowerMatrixHeaderInside = 0;
  h.SubsetArrayHeaderInside = 0;
  h.DimensionArrayHeaderInside = 0;
  h.SeparationArrayHeaderInside = 0;
  h.ZSpaceHeaderInside = 0;
  h.ZSliceArrayHeaderInside = 0;
  h.Reserved1310.fill(0);

  // Working copies of the shared choices.
  gBaseVertical = h.BaseVertical;
  gActiveSubset = h.ActiveSubset;
  gBrushSubset = h.BrushSubset;
  gSampleChoice = h.SampleChoice;
  gBaseMeasure = h.BaseMeasure;
  gFixedMeasure = h.FixedMeasure;
  gRunningMeasure = h.RunningMeasure;
  gUniArrayDimension = h.UniArrayDimension;
}

}  // namespace

void setSunflowerHeaderDefaults(CubeHeaderRecord& h) {
  h.SunflowerSymbolType = 0;
  h.SunflowerSymbolSize = 0;
  h.SunflowerMarginColour = 104;
  h.SunflowerEdgeColour = 104;
  h.SunflowerDataColour = 101;
  h.SunflowerBorderColour = 101;
  h.SunflowerBackColour = 107;
  h.SunflowerForeColour = 101;
  m016SetSunflowerDefaults();
  h.PetalLowerLimit = gPetalLowerLimit;
  h.MaxPetals = gMaxPetals;
  h.ObsPerPetal2 = gObsPerPetal2;
  h.ObsPerPetal3 = gObsPerPetal3;
  h.ObsPerPetal4 = gObsPerPetal4;
  h.ObsPerPetal5 = gObsPerPetal5;
  h.SunflowerShowBrushed = 1;
  h.ShowHexagonBoundaries = 0;
  h.FractionalFirstPetal = 0;
  h.SunflowerLevel1BinColour = gSunflowerLevel1BinColour;
  h.SunflowerLevel2BinColour = gSunflowerLevel2BinColour;
  h.SunflowerLevel3BinColour = gSunflowerLevel3BinColour;
  h.SunflowerLevel4BinColour = gSunflowerLevel4BinColour;
  h.SunflowerLevel5BinColour = gSunflowerLevel5BinColour;
  h.SunflowerLevel1PetalColour = gSunflowerLevel1PetalColour;
  h.SunflowerLevel2PetalColour = gSunflowerLevel2PetalColour;
  h.SunflowerLevel3PetalColour = gSunflowerLevel3PetalColour;
  h.SunflowerLevel4PetalColour = gSunflowerLevel4PetalColour;
  h.SunflowerLevel5PetalColour = gSunflowerLevel5PetalColour;
  h.SunflowerBoundaryColour = gSunflowerBoundaryColour;
  h.SunflowerBinSizeOption = 5;
}

CubeStamps cubeStampsNow() {
  CubeStamps stamps;
  m001DateStamp(stamps.date, stamps.rawDate);
  m001TimeStamp(stamps.time);
  return stamps;
}

void m007NormalizeDateMeas(int16_t measure, int16_t dimension, std::string& firstDate,
                           std::string& lastDate) {
  gCurrentProcName = "m007NormalizeDateMeas";
  const int32_t N = gImportRecordCount;
  float* values = gCube.MeasureValues.column(measure);
  const int32_t* valueNumbers = gCube.RecordValueNumbers.column(dimension);
  const int32_t valueCount = gCube.DimensionValueCounts(dimension);
  // A record whose date field was empty or invalid has no label to look up (value numbers below
  // 1); it is skipped, as is any number beyond the dimension's values.
  auto labelOf = [&](int32_t k) -> const std::string* {
    const int32_t v = valueNumbers[k];
    if (v < 1 || v > valueCount) return nullptr;
    return &gCube.ValueLabels(v, dimension);
  };

  // Dates are compared as whole numbers yyyymmdd: as singles, neighbouring days of one month
  // would compare equal (20230115, 20230116 and 20230117 are one float).
  int32_t baseYear = 9999;
  for (int32_t k = 0; k < N; ++k) {
    if (!isMeasureData(values[k])) continue;
    const std::string* label = labelOf(k);
    if (!label) continue;
    const int32_t year = digitsValue(*label, 0, 4);
    if (year >= 0 && year < baseYear) baseYear = year;
  }

  int32_t first = 99999999;
  int32_t last = 0;
  firstDate = "99999999";
  lastDate = "00000000";
  for (int32_t k = 0; k < N; ++k) {
    if (!isMeasureData(values[k])) continue;
    const std::string* label = labelOf(k);
    if (!label) continue;
    const int32_t date = digitsValue(*label, 0, 8);
    if (date >= 0 && date < first) {
      first = date;
      firstDate = *label;
    }
    if (date >= 0 && date > last) {
      last = date;
      lastDate = *label;
    }
    values[k] = yearsSinceBase(*label, baseYear);
  }

  // The limits follow the dates chosen here, not texts chosen by comparing singles.
  if (last > 0) {
    gImportMeasureMinimumTexts(measure) = firstDate;
    gImportMeasureMaximumTexts(measure) = lastDate;
  }
  gImportMeasureMinimums(measure) = yearsSinceBase(gImportMeasureMinimumTexts(measure), baseYear);
  gImportMeasureMaximums(measure) = yearsSinceBase(gImportMeasureMaximumTexts(measure), baseYear);
}

void m007NormalizeDates() {
  gCurrentProcName = "m007NormalizeDates";
  for (int16_t d = 1; d <= gImportDimensionCount; ++d) {
    if (gImportDimensionDataTypes(d) != 1) continue;
    // The measure read from the same field; by name only when the import gave no positions.
    const bool byColumn = gImportDimensionColumns.inRange(d) && gImportMeasureColumns.inRange(gImportMeasureCount);
    int16_t m = 0;
    for (int16_t i = 1; i <= gImportMeasureCount; ++i) {
      const bool same = byColumn ? gImportMeasureColumns(i) == gImportDimensionColumns(d)
                                 : gImportMeasureNames(i) == gImportDimensionNames(d);
      if (same) {
        m = i;
        break;
      }
    }
    if (m == 0) continue;
    std::string first;
    std::string last;
    m007NormalizeDateMeas(m, d, first, last);
    gCurrentProcName = "m007NormalizeDates";
    gCube.MeasureMinimums(m) = gImportMeasureMinimums(m);
    gCube.MeasureMaximums(m) = gImportMeasureMaximums(m);
    gCube.MeasureFirstDates(m) = first;
    gCube.MeasureLastDates(m) = last;
  }
}

void m007BuildCubeFileArrays() {
  gCurrentProcName = "m007BuildCubeFileArrays";
  CubeRecord& c = gCube;
  const int32_t D = gDimensionCount;
  const int32_t M = gMeasureCount;
  const int32_t V = gMaxValueCount;

  if (D > 0) {
    c.ValueLabels.ReDim(1, V, 1, D);
    c.DimenRecordCounts.ReDim(1, V, 1, D);
    c.DimenActiveRecordCounts.ReDim(1, V, 1, D);
    c.DimensionValueCounts.ReDim(1, D);
    c.DimensionReserved.ReDim(1, D);
    c.Separations.ReDim(1, D);
    c.SepArrays.ReDim(1, D);
    c.UniArrays.ReDim(1, D);
    c.DimensionNames.ReDim(1, D);
    c.DimensionDescriptions.ReDim(1, D);
    c.DimensionDataTypes.ReDim(1, D);
    c.DimensionValueCounts = gImportValueCounts;
    c.ValueLabels = gImportValueLabels;
    c.DimensionNames = gImportDimensionNames;
    c.DimensionDescriptions = gImportDimensionDescriptions;
    c.DimensionDataTypes = gImportDimensionDataTypes;
    // The per-record columns are taken over, not copied: on a large import a copy costs as
    // much as reading a good part of the text file.
    c.RecordValueNumbers = std::move(gImportRecordValueNumbers);
    gImportRecordValueNumbers.Erase();
  } else {
    c.DimensionValueCounts.ReDim(1, 1);
    c.DimensionReserved.ReDim(1, 1);
    c.DimenActiveRecordCounts.ReDim(1, 1, 1, 1);
    c.DimensionNames.ReDim(1, 1);
    c.DimensionDescriptions.ReDim(1, 1);
    c.DimensionDataTypes.ReDim(1, 1);
    c.ValueLabels.ReDim(1, 1, 1, 1);
    c.RecordValueNumbers.ReDim(1, 1, 1, 1);
    c.DimenRecordCounts.ReDim(1, 1, 1, 1);
    c.Separations.Erase();
    c.SepArrays.Erase();
    c.UniArrays.Erase();
  }

  c.MeasureMinimums.ReDim(1, M);
  c.MeasureMaximums.ReDim(1, M);
  c.MeasureReversed.ReDim(1, M);
  c.MeasureRangeReduced.ReDim(1, M);
  c.MeasureReducedMinimums.ReDim(1, M);
  c.MeasureReducedMaximums.ReDim(1, M);
  c.MeasureJitter.ReDim(1, M);
  c.MeasureNames.ReDim(1, M);
  c.MeasureDescriptions.ReDim(1, M);
  c.MeasureUnits.ReDim(1, M);
  c.MeasureScaleSpecs.ReDim(1, M);
  c.MeasureDataTypes.ReDim(1, M);
  c.SliceArrays.ReDim(1, M);
  c.MeasureFirstDates.ReDim(1, M);
  c.MeasureLastDates.ReDim(1, M);
  c.MeasureNames = gImportMeasureNames;
  for (int32_t m = 1; m <= M; ++m) {
    c.MeasureDescriptions(m).clear();
    c.MeasureUnits(m).clear();
    c.MeasureScaleSpecs(m) = "0";
    c.MeasureReversed(m) = 0;
    c.MeasureRangeReduced(m) = 0;
    c.MeasureReducedMinimums(m) = 0;
    c.MeasureReducedMaximums(m) = 0;
    c.MeasureJitter(m) = 0;
    m036DefaultSliceArrayRecord(c.SliceArrays(m));
  }
  gCurrentProcName = "m007BuildCubeFileArrays";
  c.MeasureDataTypes = gImportMeasureDataTypes;
  c.MeasureValues = std::move(gImportMeasureValues);
  gImportMeasureValues.Erase();
  c.MeasureMinimums = gImportMeasureMinimums;
  c.MeasureMaximums = gImportMeasureMaximums;

  c.Subsets.ReDim(1, 1);
  c.SubsetNames.ReDim(1, 1);
  c.SubsetValueStrings.ReDim(1, 1);

  m007NormalizeDates();
}

void m007BuildCCC() {
  gCurrentProcName = "m007BuildCCC";
  gRecordNoArraySample = 0;

  gRecordCount = gImportRecordCount;
  gDimensionCount = gImportDimensionCount;
  gMeasureCount = gImportMeasureCount;
  gMaxValueCount = gImportMaxValueCount;
  gSeparationDimension = 1;
  gScaleMode = 0;
  gMatrixMeasureCount = int16_t(std::min<int>(3, gMeasureCount));
  gMatrixMeasures.fill(0);
  for (int16_t i = 1; i <= gMatrixMeasureCount; ++i) gMatrixMeasures(i) = i;

  // A new cube starts from nothing: arrays without bounds stay so (slides, partitions, index sets).
  gCube = CubeRecord{};
  m007BuildCubeFileArrays();
  gCurrentProcName = "m007BuildCCC";

  CubeRecord& c = gCube;
  const int32_t N = gRecordCount;
  const int32_t D = gDimensionCount;
  const int32_t V = gMaxValueCount;
  for (int32_t d = 1; d <= D; ++d) {
    const int32_t* numbers = c.RecordValueNumbers.column(d);
    int32_t* counts = c.DimenRecordCounts.column(d);
    for (int32_t r = 0; r < N; ++r) {
      const int32_t k = numbers[r];
      if (k >= 1 && k <= V) ++counts[k - 1];
    }
  }

  const CubeStamps stamps = cubeStampsNow();
  setNewCubeHeader(c.Header, stamps);

  m028ResetArrayState();
  m015SetMultiArrayDefaults();
  c.Header.CurrentDiagram = 1;
  gCurrentDiagram = 1;
  m046SetDefaults();
  m048SetDefaults();
  m045SetDefaults();
  m047SetDefaults();
  c.Header.PartitionDimension = 0;
  c.Header.PartitionPartCount = 0;
  c.Header.PartitionSelectedPart = 0;
  c.Header.PartitionSelectedPartName.clear();
  c.Header.PartitionValueCount = 0;
  gPartitionDimension = 0;
  gPartitionPartCount = 0;
  gPartitionSelectedPart = 0;
  gPartitionSelectedPartName.clear();
  gPartitionValueCount = 0;
  m034SetDimArrayDefaults();
  m040SetSubsetArrayDefaults();
  gCurrentProcName = "m007BuildCCC";

  SeparationRecord separation;
  separation.ValueCount = 0;
  separation.SelectedSlot = 1;
  separation.ColourCodes = gSeparationPaletteCodes;
  for (int32_t d = 1; d <= D; ++d) c.Separations(d) = separation;
  if (D > 0)
    m018GetSeparationData(gSeparationDimension);
  else
    gSeparatedValueCount = 0;

  UniArrayRecord uniArray;
  uniArray.LayoutChoice = 1;
  uniArray.Rows = 1;
  uniArray.Columns = 1;
  uniArray.CellCount = 1;
  uniArray.CellValues(1) = 1;
  uniArray.CellRecordCounts.fill(1);
  for (int32_t d = 1; d <= D; ++d) c.UniArrays(d) = uniArray;
  if (D > 0)
    m015GetUniArrayData(gUniArrayDimension);
  else
    gUniArrayCellCount = 0;

  SepArrayRecord sepArray;
  sepArray.LayoutChoice = 1;
  sepArray.Rows = 1;
  sepArray.Columns = 1;
  sepArray.CellCount = 1;
  sepArray.CellValues(1) = 1;
  for (int32_t d = 1; d <= D; ++d) c.SepArrays(d) = sepArray;
  if (D > 0)
    m033GetSepArrayData(gSeparationDimension);
  else
    gSepArrayCellCount = 0;
  gCurrentProcName = "m007BuildCCC";

  SubsetRecord universal;
  universal.Id = 1;
  universal.Kind = 0;
  universal.RecordCount = N;
  c.Subsets(1) = universal;
  c.SubsetNames(1).clear();
  c.SubsetValueStrings(1).clear();

  c.Notes = "Cube file created on " + stamps.rawDate + ".";

  gRecordDataMeasureCount = 1;
  gRecordDataMeasures.ReDim(1, 1);
  gRecordDataMeasures(1) = 1;
  if (D > 0) {
    gRecordDataDimensionCount = 1;
    gRecordDataDimensions.ReDim(1, 1);
    gRecordDataDimensions(1) = 1;
  } else {
    gRecordDataDimensionCount = 0;
    gRecordDataDimensions.Erase();
  }
}
