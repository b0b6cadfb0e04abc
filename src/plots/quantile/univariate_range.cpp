/*
 * Reduces the sorted values of a univariate build to a descending list of distinct values, and
 * lets two bounds, held as zero-based rows of that list, mark off a range of a measure.
 * m014BuildRangeValues must run first: it sizes the arrays and resets the bounds that the other
 * functions read. The pad and typed-value functions return a candidate and leave the bounds
 * unchanged. Magnify copies the values at the bounds into gCube, and m014AppendRangeSubset makes
 * its region from those stored limits, not from the rows.
 */
#include "plots/quantile/univariate_range.h"

#include <algorithm>
#include <cmath>

#include "cube/cube_state.h"
#include "cube/taking_back.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_text.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "shell/error_state.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_storage.h"

int32_t gRangeValueCount = 0;
VbArray<float> gRangeValues;
VbArray<int32_t> gRangeRepeatCounts;
int32_t gRangeMaxRow = 0;
int32_t gRangeMinRow = 0;
int16_t gRangeListSetsMinimum = 0;
int16_t gLeftPadDragging = 0, gRightPadDragging = 0;
int32_t gLeftPadIndex = -1, gRightPadIndex = -1;

namespace {
// Halves go to the even neighbour in the default rounding mode, so 2.5 gives 2 and 3.5 gives 4.
int32_t nearestEven(double v) { return int32_t(std::nearbyint(v)); }
}  // namespace

void m014BuildRangeValues() {
  gCurrentProcName = "m014ListDataValues";
  const int32_t count = gUnivariateValueCount;
  const float* values = gUnivariateValues.data() - 1;
  // The sorted values are walked twice: to count the distinct ones, then to store them from the
  // end of the list, so that the largest comes first.
  int32_t n = 0;
  for (int32_t i = 1; i <= count; ++i)
    if (i == 1 || values[i] != values[i - 1]) ++n;
  gRangeValueCount = n;
  gRangeValues.ReDimForOverwrite(1, n < 1 ? 1 : n);
  gRangeRepeatCounts.ReDimForOverwrite(1, n < 1 ? 1 : n);
  // The i == 1 test moves k back before the first write. With 1, 1, 2, 5 the list has n = 3: 1
  // goes to slot 3 with one repeat, 2 to slot 2 and 5 to slot 1.
  int32_t k = n + 1;
  for (int32_t i = 1; i <= count; ++i) {
    if (i == 1 || values[i] != values[i - 1]) {
      --k;
      gRangeValues(k) = values[i];
      gRangeRepeatCounts(k) = 0;
    } else {
      ++gRangeRepeatCounts(k);
    }
  }
  gRangeMaxRow = 0;
  gRangeMinRow = n > 0 ? n - 1 : 0;
  gRangeListSetsMinimum = 0;
  gLeftPadDragging = gRightPadDragging = 0;
  gLeftPadIndex = gRightPadIndex = -1;
}

std::string rangeGroupedNumber(int32_t number) {
  // The list shows up to millions of rows: the grouping is written out rather than parsed from
  // a pattern for each of them.
  const bool negative = number < 0;
  // Widened first, because -2147483648 has no positive int32_t counterpart. Its text, at 14
  // characters, is the longest the buffer must take.
  uint32_t rest = negative ? uint32_t(-(int64_t(number))) : uint32_t(number);
  char buffer[16];
  int at = 16, digits = 0;
  do {
    if (digits > 0 && digits % 3 == 0) buffer[--at] = ',';
    buffer[--at] = char('0' + rest % 10);
    rest /= 10;
    ++digits;
  } while (rest != 0);
  if (negative) buffer[--at] = '-';
  return std::string(buffer + at, size_t(16 - at));
}

std::string m014RangeRowText(int32_t k) {
  std::string row = rangeGroupedNumber(k);
  row += '\t';
  row += singleToText(gRangeValues(k));
  row += '\t';
  if (gRangeRepeatCounts(k) > 0) row += rangeGroupedNumber(gRangeRepeatCounts(k) + 1);
  return row;
}

float m014RangeLineY(float value) {
  const int32_t n = gRangeValueCount;
  const float spread = n >= 1 ? gRangeValues(1) - gRangeValues(n) : 0.0f;
  if (spread == 0) return gUnivariateDataTop + gUnivariateDataHeight / 2;
  // With values from 10 to 50, 20 stands a quarter of the height above the bottom.
  return gUnivariateDataBottom - (value - gRangeValues(n)) / spread * gUnivariateDataHeight;
}

bool m014RangePadsUsable() { return gRangeValueCount >= 3; }

int32_t m014LeftPadIndex(float x) {
  const int32_t n = gRangeValueCount;
  x = std::clamp(x, 0.0f, kRangePadWidth);
  int32_t i = nearestEven(double(x) / kRangePadWidth * n);
  // Before the right pad is used, the minimum row, made 1-based, is the limit: with n = 100 after
  // a fill, the index goes no higher than 98.
  const int32_t other = gRightPadIndex >= 0 ? gRightPadIndex : gRangeMinRow + 1;
  i = std::max(i, int32_t(1));
  i = std::min(i, other - 2);
  return std::max(i, int32_t(1));
}

int32_t m014RightPadIndex(float x) {
  const int32_t n = gRangeValueCount;
  x = std::clamp(x, 0.0f, kRangePadWidth);
  int32_t i = nearestEven(double(x) / kRangePadWidth * n);
  const int32_t other = gLeftPadIndex >= 0 ? gLeftPadIndex : gRangeMaxRow + 1;
  i = std::max(i, other + 2);
  // Capping last keeps the index inside the list even where that narrows the gap of two.
  return std::min(i, n);
}

int32_t m014TypedMaximumRow(float v) {
  const int32_t last = gRangeMinRow - 2;
  if (last < 0) return -1;
  if (v > gRangeValues(1)) return 0;
  if (v < gRangeValues(last + 1)) return last;
  // Takes the first lower value: with 50, 40, 30, 20, 10 and the minimum on row 4, typing 35 gives
  // row 2, which holds 30.
  for (int32_t i = 0; i <= last; ++i)
    if (gRangeValues(i + 1) < v) return i;
  return last;
}

int32_t m014TypedMinimumRow(float v) {
  const int32_t n = gRangeValueCount;
  const int32_t first = gRangeMaxRow + 2;
  if (first > n - 1) return -1;
  if (v > gRangeValues(first + 1)) return first;
  if (v < gRangeValues(n)) return n - 1;
  for (int32_t i = first; i <= n - 1; ++i)
    if (gRangeValues(i + 1) < v) return i;
  return n - 1;
}

std::string m014MagnifyRefusal() {
  if (gRangeValueCount < 1) return " No data values: nothing to magnify";
  // Equal rows pass, as a list of one value has both bounds on row 0.
  if (gRangeMaxRow < 0 || gRangeMinRow >= gRangeValueCount || gRangeMaxRow > gRangeMinRow)
    return " Set a maximum above the minimum";
  return {};
}

void m014MagnifyQuantileMeasure() {
  const int16_t q = quantileMeasureInUse();
  const float high = gRangeValues(gRangeMaxRow + 1);
  const float low = gRangeValues(gRangeMinRow + 1);
  gCube.MeasureRangeReduced.at(q) = 1;
  gCube.MeasureReducedMinimums.at(q) = low;
  gCube.MeasureReducedMaximums.at(q) = high;
  // A range equal to the measure's full extent counts as not reduced, though its limits stay
  // stored.
  if (low == gCube.MeasureMinimums.at(q) && high == gCube.MeasureMaximums.at(q)) gCube.MeasureRangeReduced(q) = 0;
}

void m014ClearQuantileMeasureRange() {
  const int16_t q = quantileMeasureInUse();
  gCube.MeasureRangeReduced.at(q) = 0;
  gCube.MeasureReducedMinimums.at(q) = 0;
  gCube.MeasureReducedMaximums.at(q) = 0;
}

std::string m014AppendRangeSubset() {
  gCurrentProcName = "m014AppendRangeSubset";
  const CubeHeaderRecord& h = gCube.Header;
  if (h.LastSubsetId >= 32767 || h.SubsetCount >= 32767) raiseError(6, "Overflow");
  const int16_t q = quantileMeasureInUse();
  const int16_t id = int16_t(h.LastSubsetId + 1);
  SubsetRecord region{};
  region.Id = id;
  region.Kind = 3;
  region.RegionType = 1;
  region.RecordCount = 0;
  region.RegionXMeasure = q;
  region.RegionXLow = gCube.MeasureReducedMinimums.at(q);
  region.RegionXHigh = gCube.MeasureReducedMaximums.at(q);
  // h refers to the live header, so the old id is copied before the append can change it.
  const int16_t lastId = h.LastSubsetId;
  const int16_t selected = selectedSubset();
  const int16_t s = appendCubeSubset(region, "");
  // A failed evaluation keeps no subset the file never held, and selects no subset beyond the
  // list.
  takingBackOnFailure([s] { gEvaluateSubsetProcedure(s); }, [&] { takeBackSubsetAppend(s, lastId, selected); });
  // Must be read before the rebuild below, while the count still belongs to the new subset.
  gCube.Subsets(s).RecordCount = gActiveRecordCount;
  // The evaluation left the new subset's records as the record list: the plots need the active
  // subset's again.
  int16_t active = activeSubset();
  m013BuildRecordNoArrayDirect(active);
  return "X-" + vbFormat(int32_t(id), "###0");
}
