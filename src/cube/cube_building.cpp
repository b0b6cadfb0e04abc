#include "cube/cube_building.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "cube/cube_events.h"
#include "cube/cube_state.h"
#include "cube/imported_table.h"
#include "cube/measure_choices.h"
#include "cube/new_cube_defaults.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/side_by_side.h"
#include "shell/error_state.h"
#include "shell/sampling.h"
#include "shell/stamps.h"
#include "shell/sv_catalogue.h"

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
  return dateMeasureValue(year, month, day, baseYear);
}

bool isMeasureData(float v) { return v != kMissingValue && v != kInvalidValue; }

// The record, dimension, measure and value counts are in `h` already: the build sets them first.
void setNewCubeHeader(CubeHeaderRecord& h, const CubeStamps& stamps) {
  setNewCubeDefaults(h);
  h.CreationDate = stamps.date;
  h.CreationTime = stamps.time;
}

}  // namespace

CubeStamps cubeStampsNow() {
  CubeStamps stamps;
  m001DateStamp(stamps.date, stamps.rawDate);
  m001TimeStamp(stamps.time);
  return stamps;
}

void m007NormalizeDateMeas(ImportedTable& table, int16_t measure, int16_t dimension,
                           std::string& firstDate, std::string& lastDate) {
  gCurrentProcName = "m007NormalizeDateMeas";
  const int32_t N = table.RecordCount;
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

  // A date column holds few distinct days against many records: each day's label is read once,
  // and the records take the values of their days. Only the days of records with a value count.
  std::vector<uint8_t> used(size_t(std::max(valueCount, 0)) + 1, 0);
  for (int32_t k = 0; k < N; ++k)
    if (isMeasureData(values[k]) && labelOf(k)) used[size_t(valueNumbers[k])] = 1;

  // Dates are compared as whole numbers yyyymmdd: as singles, neighbouring days of one month
  // would compare equal (20230115, 20230116 and 20230117 are one float).
  int32_t baseYear = 9999;
  for (int32_t v = 1; v <= valueCount; ++v) {
    if (!used[size_t(v)]) continue;
    const int32_t year = digitsValue(gCube.ValueLabels(v, dimension), 0, 4);
    if (year >= 0 && year < baseYear) baseYear = year;
  }

  int32_t first = 99999999;
  int32_t last = 0;
  firstDate = "99999999";
  lastDate = "00000000";
  std::vector<float> years(used.size(), 0);
  for (int32_t v = 1; v <= valueCount; ++v) {
    if (!used[size_t(v)]) continue;
    const std::string& label = gCube.ValueLabels(v, dimension);
    // A day is one label: the first and last days are those of the records.
    const int32_t date = digitsValue(label, 0, 8);
    if (date >= 0 && date < first) {
      first = date;
      firstDate = label;
    }
    if (date >= 0 && date > last) {
      last = date;
      lastDate = label;
    }
    years[size_t(v)] = yearsSinceBase(label, baseYear);
  }
  for (int32_t k = 0; k < N; ++k)
    if (isMeasureData(values[k]) && labelOf(k)) values[k] = years[size_t(valueNumbers[k])];

  // The limits follow the dates chosen here, not texts chosen by comparing singles.
  if (last > 0) {
    table.MeasureMinimumTexts(measure) = firstDate;
    table.MeasureMaximumTexts(measure) = lastDate;
  }
  table.MeasureMinimums(measure) = yearsSinceBase(table.MeasureMinimumTexts(measure), baseYear);
  table.MeasureMaximums(measure) = yearsSinceBase(table.MeasureMaximumTexts(measure), baseYear);
}

void m007NormalizeDates(ImportedTable& table) {
  gCurrentProcName = "m007NormalizeDates";
  for (int16_t d = 1; d <= table.DimensionCount; ++d) {
    if (table.DimensionDataTypes(d) != 1) continue;
    // The measure read from the same field; by name only when the import gave no positions.
    const bool byColumn = table.DimensionColumns.inRange(d) && table.MeasureColumns.inRange(table.MeasureCount);
    int16_t m = 0;
    for (int16_t i = 1; i <= table.MeasureCount; ++i) {
      const bool same = byColumn ? table.MeasureColumns(i) == table.DimensionColumns(d)
                                 : table.MeasureNames(i) == table.DimensionNames(d);
      if (same) {
        m = i;
        break;
      }
    }
    if (m == 0) continue;
    std::string first;
    std::string last;
    m007NormalizeDateMeas(table, m, d, first, last);
    gCurrentProcName = "m007NormalizeDates";
    gCube.MeasureMinimums(m) = table.MeasureMinimums(m);
    gCube.MeasureMaximums(m) = table.MeasureMaximums(m);
    gCube.MeasureFirstDates(m) = first;
    gCube.MeasureLastDates(m) = last;
  }
}

void m007BuildCubeFileArrays(ImportedTable& table) {
  gCurrentProcName = "m007BuildCubeFileArrays";
  CubeRecord& c = gCube;
  const int32_t D = dimensionCount();
  const int32_t M = measureCount();
  const int32_t V = maxValueCount();

  if (D > 0) {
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
    c.DimensionValueCounts = table.ValueCounts;
    // The labels, V by D, are taken over as the import made them: fifty thousand of them for
    // ten thousand values of five dimensions, not made anew first.
    c.ValueLabels = std::move(table.ValueLabels);
    c.DimensionNames = table.DimensionNames;
    c.DimensionDescriptions = table.DimensionDescriptions;
    c.DimensionDataTypes = table.DimensionDataTypes;
    // The per-record columns are taken over, not copied: on a large import a copy costs as
    // much as reading a good part of the text file.
    c.RecordValueNumbers = std::move(table.RecordValueNumbers);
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
  c.MeasureNames = table.MeasureNames;
  for (int32_t m = 1; m <= M; ++m) {
    c.MeasureDescriptions(m).clear();
    c.MeasureUnits(m).clear();
    c.MeasureScaleSpecs(m) = "0";
    c.MeasureReversed(m) = 0;
    c.MeasureRangeReduced(m) = 0;
    c.MeasureReducedMinimums(m) = 0;
    c.MeasureReducedMaximums(m) = 0;
    c.MeasureJitter(m) = 0;
  }
  gCurrentProcName = "m007BuildCubeFileArrays";
  c.MeasureDataTypes = table.MeasureDataTypes;
  c.MeasureValues = std::move(table.MeasureValues);
  c.MeasureMinimums = table.MeasureMinimums;
  c.MeasureMaximums = table.MeasureMaximums;

  c.Subsets.ReDim(1, 1);
  c.SubsetNames.ReDim(1, 1);
  c.SubsetValueStrings.ReDim(1, 1);

  m007NormalizeDates(table);
}

void m007BuildCCC(ImportedTable table) {
  gCurrentProcName = "m007BuildCCC";

  useSeparationDimension(1);
  useScaleMode(0);

  // A new cube starts from nothing: arrays without bounds stay so (slides, partitions, index sets).
  gCube = CubeRecord{};
  // The arrays are sized by the header's counts, so they are set before the arrays are built.
  gCube.Header.RecordCount = table.RecordCount;
  gCube.Header.DimensionCount = table.DimensionCount;
  gCube.Header.MeasureCount = table.MeasureCount;
  gCube.Header.MaxValueCount = table.MaxValueCount;
  m007BuildCubeFileArrays(table);
  gCurrentProcName = "m007BuildCCC";

  CubeRecord& c = gCube;
  const int32_t N = recordCount();
  const int32_t D = dimensionCount();
  const int32_t V = maxValueCount();
  // Each dimension's records are counted by a part of its own (side_by_side.h), handed its two
  // columns: a large cube has millions of records.
  std::vector<const int32_t*> numbersOf;
  std::vector<int32_t*> countsOf;
  for (int32_t d = 1; d <= D; ++d) {
    numbersOf.push_back(c.RecordValueNumbers.column(d));
    countsOf.push_back(c.DimenRecordCounts.column(d));
  }
  runSideBySide(size_t(std::max(D, 0)), [&](size_t part) {
    const int32_t* const numbers = numbersOf[part];
    int32_t* const counts = countsOf[part];
    for (int32_t r = 0; r < N; ++r) {
      const int32_t k = numbers[r];
      if (k >= 1 && k <= V) ++counts[k - 1];
    }
  });

  const CubeStamps stamps = cubeStampsNow();
  setNewCubeHeader(c.Header, stamps);

  SubsetRecord universal;
  universal.Id = 1;
  universal.Kind = 0;
  universal.RecordCount = N;
  c.Subsets(1) = universal;
  c.SubsetNames(1).clear();
  c.SubsetValueStrings(1).clear();

  c.Notes = "Cube file created on " + stamps.rawDate + ".";

  // The plots, partitions, palettes and subsets add their own defaults.
  runNewCubeDefaults(c);
  gCurrentProcName = "m007BuildCCC";
}
