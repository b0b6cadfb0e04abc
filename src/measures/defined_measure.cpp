/*
 * Fills the pending defined measure with one single-precision value per record and sums up why
 * records came out invalid. A generation sizes the shared arrays, writes a value for each record,
 * widens the range with the valid ones and files a reason for each one it marks invalid. The range
 * is then handed on by m023CompleteDefinedMeasure, which the transformations call when they finish
 * and m023LockedGenerateData leaves to its caller. Opening a cube empties this state through the
 * installed hook.
 */
#include "measures/defined_measure.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cube/cube_events.h"
#include "cube/cube_record.h"
#include "cube/cube_state.h"
#include "measures/measure_removal.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "shell/processing_codes.h"

VbArray<float> gGeneratedValues;
int32_t gGeneratedValueCount = 0;
float gGeneratedMinimum = kInvalidValue;
float gGeneratedMaximum = kMissingValue;
int32_t gInvalidValueCount = 0;
VbArray<InvalidReason> gInvalidReasons;
float gDefinedMeasureMinimum = 0;
float gDefinedMeasureMaximum = 0;
std::string gDefinedMeasureUnit;
std::string gDefinedMeasureDescription;
int16_t gFunctionsSelectedMeasure = 1;
GenerationProgress gGenerationProgress = nullptr;

std::string generationProgressText(int32_t record, int32_t invalidCount) {
  return " " + vbFormat(record, "#,###,##0") + " data values generated" + " - " +
         vbFormat(invalidCount, "###,##0") + " were invalid";
}

std::string generationResultText(int32_t records, int32_t invalidCount) {
  return " " + vbFormat(records, "#,###,##0") + " data values:" + "  " +
         vbFormat(invalidCount, "###,##0") + " are invalid";
}

namespace {

void definedStartValues(int32_t n) {
  gGeneratedValues.ReDimForOverwrite(1, n < 1 ? 1 : n);
  // The reasons grow with the invalid count: most definitions leave few records invalid, and a
  // slot for every record would cost 80 MB on 10,000,000 records.
  gInvalidReasons.ReDimForOverwrite(1, 1024);
  gInvalidValueCount = 0;
  gGeneratedMinimum = kInvalidValue;
  gGeneratedMaximum = kMissingValue;
}

void definedTakeIntoRange(float v) {
  // Two separate tests, because the first valid value has to replace both starting codes; with an
  // else, rising values would leave the minimum at +3.4E38.
  if (v > gGeneratedMaximum) gGeneratedMaximum = v;
  if (v < gGeneratedMinimum) gGeneratedMinimum = v;
}

void definedMarkInvalid(int32_t record, const InvalidReason& reason) {
  gGeneratedValues(record) = kInvalidValue;
  if (gInvalidValueCount == gInvalidReasons.UBound()) gInvalidReasons.ReDimPreserve(1, 2 * gInvalidValueCount);
  gInvalidReasons(++gInvalidValueCount) = reason;
}

// The reasons grouped by their code first, so that a million invalid records make only a few
// texts; equal texts from different codes (none today) would still merge below.
uint64_t definedReasonKey(const InvalidReason& r) {
  uint32_t bits = 0;
  std::memcpy(&bits, &r.exponent, sizeof bits);
  // Kind in bits 48 to 55, measure in 32 to 47, exponent bits below: M2 invalid gives
  // 0x0001000200000000. The unsigned casts keep a negative number from spilling into the fields
  // above.
  return (uint64_t(uint8_t(r.kind)) << 48) | (uint64_t(uint16_t(r.measure)) << 32) | bits;
}

}  // namespace

void m023ClearGeneratedValues() {
  gGeneratedValueCount = 0;
  gGeneratedValues.Erase();
  gInvalidReasons.Erase();
  gInvalidValueCount = 0;
  gGeneratedMinimum = kInvalidValue;
  gGeneratedMaximum = kMissingValue;
}

// Copies the range, so it must run after the last value has been taken in. Unit and description
// are emptied so that texts of an earlier measure do not carry over.
void m023CompleteDefinedMeasure() {
  gDefinedMeasureMinimum = gGeneratedMinimum;
  gDefinedMeasureMaximum = gGeneratedMaximum;
  gDefinedMeasureDescription.clear();
  gDefinedMeasureUnit.clear();
}

bool m023LockedGenerateData() {
  const int32_t n = recordCount();
  definedStartValues(n);
  int progress = 0;
  for (int32_t j = 1; j <= n; ++j) {
    float value = 0;
    InvalidReason reason;
    if (!m023EvaluateRecord(j, value, reason)) {
      definedMarkInvalid(j, reason);
      continue;
    }
    gGeneratedValues(j) = value;
    definedTakeIntoRange(value);
    if (++progress == 1000) {
      progress = 0;
      if (gGenerationProgress) gGenerationProgress(j, gInvalidValueCount);
      // Read after the callback, so a cancel raised while it lets events run stops the loop at
      // once. The values written so far stay in the array.
      if (gCancelRequested != 0) return false;
    }
  }
  return true;
}

std::vector<InvalidReasonRow> m023CountInvalidReasons() {
  std::vector<uint64_t> keys(size_t(std::max(gInvalidValueCount, 0)));
  std::vector<InvalidReason> byKey;
  for (int32_t i = 1; i <= gInvalidValueCount; ++i) keys[size_t(i - 1)] = definedReasonKey(gInvalidReasons(i));
  std::sort(keys.begin(), keys.end());
  std::vector<InvalidReasonRow> rows;
  // Each run of equal keys becomes one row, decoded from the key itself: three records with M1
  // missing and one division by zero give two rows with counts 3 and 1.
  for (size_t i = 0; i < keys.size();) {
    size_t j = i;
    while (j < keys.size() && keys[j] == keys[i]) ++j;
    InvalidReason r;
    r.kind = InvalidReasonKind(uint8_t(keys[i] >> 48));
    r.measure = int16_t(uint16_t(keys[i] >> 32));
    const uint32_t bits = uint32_t(keys[i]);
    std::memcpy(&r.exponent, &bits, sizeof bits);
    rows.push_back({invalidReasonText(r), int32_t(j - i)});
    i = j;
  }
  // The merge below compares neighbours only, so the sort must use the same upper-case text.
  std::sort(rows.begin(), rows.end(), [](const InvalidReasonRow& a, const InvalidReasonRow& b) {
    return UCase(a.reason) < UCase(b.reason);
  });
  std::vector<InvalidReasonRow> merged;
  for (InvalidReasonRow& row : rows) {
    if (!merged.empty() && UCase(merged.back().reason) == UCase(row.reason)) merged.back().count += row.count;
    else merged.push_back(std::move(row));
  }
  return merged;
}

void m023GenerateLogData(int16_t measure) {
  const int32_t n = recordCount();
  definedStartValues(n);
  if (n < 1) return m023CompleteDefinedMeasure();
  // Taken only once the empty cube has returned, because record 1 must exist. Record r is x[r -
  // 1].
  const float* x = &gCube.MeasureValues(1, measure);
  for (int32_t r = 1; r <= n; ++r) {
    const float v = x[r - 1];
    // Copied first: a record without a data value keeps the measure's code and gets neither a
    // reason nor a place in the range.
    gGeneratedValues(r) = v;
    if (!isDataValue(v)) continue;
    if (v <= 0) {
      definedMarkInvalid(r, {InvalidReasonKind::LogBase10, 0, 0});
      continue;
    }
    // The logarithm is of v + 1, so 9 becomes 1 and 99 becomes 2, and small positive values end
    // near 0 instead of far below it.
    const float y = float(std::log(double(v) + 1.0) / std::log(10.0));
    gGeneratedValues(r) = y;
    definedTakeIntoRange(y);
  }
  m023CompleteDefinedMeasure();
}

void m023GeneratePercentData(int16_t measure) {
  const int32_t n = recordCount();
  const float lo = gCube.MeasureMinimums(measure);
  const float hi = gCube.MeasureMaximums(measure);
  const float d = hi - lo;
  // With minimum 20 and maximum 70 the factor is 2, and 45 becomes 50. When all values are equal,
  // factor 0 avoids the division and makes each of them 0.
  const float f = d == 0 ? 0.0f : 100.0f / d;
  definedStartValues(n);
  if (n < 1) return m023CompleteDefinedMeasure();
  const float* x = &gCube.MeasureValues(1, measure);
  for (int32_t r = 1; r <= n; ++r) {
    const float v = x[r - 1];
    gGeneratedValues(r) = v;
    if (!isDataValue(v)) continue;
    const float y = (v - lo) * f;
    gGeneratedValues(r) = y;
    definedTakeIntoRange(y);
  }
  m023CompleteDefinedMeasure();
}

bool m023LockedGenerateZScoreData(int16_t measure) {
  const int32_t n = recordCount();
  gInvalidValueCount = 0;
  gInvalidReasons.ReDimForOverwrite(1, 1024);
  gGeneratedValues.ReDimForOverwrite(1, n < 1 ? 1 : n);
  if (n < 1) return false;
  const float* x = &gCube.MeasureValues(1, measure);
  // Sums in double: a single-precision running sum over millions of records drifts far from the
  // true mean once it grows past 2^24 times the values' spacing.
  double s = 0;
  int32_t c = 0;
  for (int32_t r = 1; r <= n; ++r) {
    gGeneratedValues(r) = x[r - 1];
    if (isDataValue(x[r - 1])) {
      s += x[r - 1];
      ++c;
    }
  }
  if (c == 0) return false;
  const float mean = float(s / c);
  double q = 0;
  for (int32_t r = 1; r <= n; ++r) {
    if (!isDataValue(x[r - 1])) continue;
    const double dev = double(x[r - 1]) - mean;
    q += dev * dev;
  }
  // Divides by c, not c - 1: 2, 4 and 6 have mean 4 and squared deviations summing to 8, so sd is
  // 1.633 and the scores are -1.225, 0 and 1.225.
  const float sd = float(std::sqrt(q / c));
  gGeneratedMinimum = kInvalidValue;
  gGeneratedMaximum = kMissingValue;
  for (int32_t r = 1; r <= n; ++r) {
    if (!isDataValue(x[r - 1])) continue;
    // Every value equal: no spread to measure, so every value sits at the mean.
    const float z = sd == 0 ? 0.0f : float(float(x[r - 1] - mean) / sd);
    gGeneratedValues(r) = z;
    definedTakeIntoRange(z);
  }
  m023CompleteDefinedMeasure();
  return true;
}

void installDefinedMeasures() {
  CubeEventHooks hooks;
  hooks.cubeOpened = [] {
    // A number selected in the previous cube need not exist in this one.
    gFunctionsSelectedMeasure = 1;
    m023ClearGeneratedValues();
  };
  hooks.measureRemoved = &m023RenumberHeaderMeasures;
  hooks.measuresMoved = &m023MoveHeaderMeasures;
  hooks.showsMeasure = &m023HeaderShowsMeasure;
  addCubeEventHooks(hooks);
}
