#include "plots/quantile/univariate_data.h"

#include <algorithm>
#include <cmath>

#include "cube/cube_state.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "subsets/plot_view.h"
#include "subsets/record_list_state.h"

VbArray<float> gUnivariateValues;
int32_t gUnivariateValueCount = 0;
float gUnivariateMin = 0, gUnivariateMax = 0, gUnivariateRange = 0;
float gUnivariateMean = 0, gUnivariateStdDev = 0;
int32_t gQuantileCount = 0;
VbArray<float> gQuantileValues;
VbArray<float> gQuantileFractions;
float gUnivariateOctile1 = 0, gUnivariateLowerQuartile = 0, gUnivariateOctile3 = 0, gUnivariateMedian = 0;
float gUnivariateOctile5 = 0, gUnivariateUpperQuartile = 0, gUnivariateOctile7 = 0;
int32_t gLowerQuartileIndex = 0;
int32_t gUpperQuartileIndex = 0;
HeaderArray<int32_t, 8> gOctileFirstIndex;
HeaderArray<int32_t, 8> gOctileLastIndex;
int32_t gUnivariateCellValue = 0;

namespace {
constexpr float kUnivariateMissing = -3.4e38f;
constexpr float kUnivariateInvalid = 3.4e38f;

// The label of the separation cell, or nullptr outside the Quantile Separation Array view.
const std::string* univariateCellLabel() {
  if (gPlotView != PlotView::QuantileSeparationArray) return nullptr;
  return &gCube.ValueLabels.at(gUnivariateCellValue, gUniArrayDimension);
}

bool keptInCell(int32_t record, const std::string* label) {
  if (!label) return true;
  const int32_t v = gCube.RecordValueNumbers(record, gUniArrayDimension);
  return v > 0 && gCube.ValueLabels(v, gUniArrayDimension) == *label;
}
}  // namespace

bool univariateRecordKept(int32_t record, int16_t measure, bool reduced, float value) {
  if (!keptInCell(record, univariateCellLabel())) return false;
  if (value == kUnivariateMissing || value == kUnivariateInvalid) return false;
  if (reduced && (value < gCube.MeasureReducedMinimums(measure) || value > gCube.MeasureReducedMaximums(measure)))
    return false;
  return true;
}

void m014BuildQuantileData(int16_t& measure) {
  gCurrentProcName = "m014BuildQuantileData";
  if (gActiveRecordCount == 0) {
    gUnivariateValueCount = 0;
    return;
  }
  gUnivariateValues.ReDimForOverwrite(1, gActiveRecordCount);
  m001SetProcessingStep(" Build Data Value Array . . .");
  const bool reduced = gPlotView != PlotView::Functions && gCube.MeasureRangeReduced.at(measure) == 1;
  const float low = reduced ? gCube.MeasureReducedMinimums(measure) : 0.0f;
  const float high = reduced ? gCube.MeasureReducedMaximums(measure) : 0.0f;
  const std::string* label = univariateCellLabel();
  // The measure's column: records are the fastest index of the value block.
  const float* column = &gCube.MeasureValues.at(1, measure) - 1;
  const int32_t* records = gActiveRecordNumbers.data() - 1;
  float* out = gUnivariateValues.data() - 1;
  // A double: a 32-bit running sum loses the mean of millions of values and overflows.
  double sum = 0;
  int32_t count = 0;
  gUnivariateValueCount = 0;
  ProcessingProgress progress(gActiveRecordCount);
  for (int32_t r = 1; r <= gActiveRecordCount; ++r) {
    const int32_t rec = records[r];
    const float v = column[rec];
    const bool kept = (label == nullptr || keptInCell(rec, label)) && v != kUnivariateMissing &&
                      v != kUnivariateInvalid && (!reduced || (v >= low && v <= high));
    if (kept) {
      out[++count] = v;
      sum += v;
    }
    if (progress.step(r)) {
      gUnivariateValueCount = count;
      return;
    }
  }
  gUnivariateValueCount = count;
  m001SetProcessingStep(" Sorting " + processingCountText(count) + " Values . . .");
  m001SetProcessingPanel(2, " please wait");
  m001ProcessingDoEvents();
  if (gCancelRequested == 1) return;
  if (count >= 2) std::sort(out + 1, out + 1 + count);
  if (count == 0) return;
  gUnivariateMean = float(sum / count);
  double squares = 0;
  for (int32_t i = 1; i <= count; ++i) {
    const float d = out[i] - gUnivariateMean;
    const float d2 = d * d;
    squares += d2;
  }
  gUnivariateStdDev = std::sqrt(float(squares / count));
  gUnivariateMin = out[1];
  gUnivariateMax = out[count];
  gUnivariateRange = gUnivariateMax - gUnivariateMin;
}

void m014ComputeQuantileData() {
  gCurrentProcName = "m014ComputeQuantileData";
  const int32_t n = gUnivariateValueCount;
  gQuantileCount = n;
  if (n == 0) return;
  gQuantileValues.ReDimForOverwrite(1, n);
  gQuantileFractions.ReDimForOverwrite(1, n);
  std::copy(gUnivariateValues.data(), gUnivariateValues.data() + n, gQuantileValues.data());
  for (int32_t i = 1; i <= n; ++i) gQuantileFractions(i) = float((double(float(i)) - 0.5) / n);
}

void m014ComputeOctiles() {
  gCurrentProcName = "m014ComputeOctiles";
  const int32_t n = gQuantileCount;
  if (n <= 0) return;
  const VbArray<float>& x = gQuantileValues;
  const VbArray<float>& f = gQuantileFractions;
  if (n == 1) {
    gUnivariateMedian = x(1);
    return;
  }
  if (n == 2) {
    gUnivariateUpperQuartile = x(2);
    gUpperQuartileIndex = 2;
    gUnivariateLowerQuartile = x(1);
    gLowerQuartileIndex = 1;
    gUnivariateMedian = (x(1) + x(2)) / 2;
    return;
  }
  float* octiles[7] = {&gUnivariateOctile1, &gUnivariateLowerQuartile, &gUnivariateOctile3, &gUnivariateMedian,
                       &gUnivariateOctile5, &gUnivariateUpperQuartile, &gUnivariateOctile7};
  gOctileFirstIndex(1) = 1;
  int32_t i = 1;
  for (int32_t k = 1; k <= 7; ++k) {
    const float p = float(k) / 8.0f;
    while (i <= n && f(i) < p) ++i;
    float value;
    if (i > n) value = x(n);
    else if (i == 1) value = x(1);
    else {
      const float t = (p - f(i - 1)) / (f(i) - f(i - 1));
      value = x(i - 1) + (x(i) - x(i - 1)) * t;
    }
    gOctileLastIndex(k) = i - 1;
    gOctileFirstIndex(k + 1) = i;
    *octiles[k - 1] = value;
    if (k == 2) gLowerQuartileIndex = i;
    if (k == 6) gUpperQuartileIndex = i;
  }
  gOctileLastIndex(8) = n;
}
