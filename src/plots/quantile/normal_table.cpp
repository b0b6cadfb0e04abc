#include "plots/quantile/normal_table.h"

#include "platform/runtime/numbers.h"
#include "plots/quantile/univariate_data.h"
#include "shell/error_state.h"

VbArray<float> gNormalTableZ;
VbArray<float> gNormalTablePhi;
VbArray<float> gNormalScores;
float gNormalScoreMin = 0, gNormalScoreMax = 0, gNormalScoreRange = 0;

namespace {

// The distribution function at z = 0.00, 0.05, ..., 3.45, rounded to four decimals (rows 70 to
// 139). Rounding makes the last two equal, and with them the first two rows of the lower half.
constexpr double kUpperPhi[70] = {
    0.5000, 0.5199, 0.5398, 0.5596, 0.5793, 0.5987, 0.6179,
    0.6368, 0.6554, 0.6736, 0.6915, 0.7088, 0.7257, 0.7422,
    0.7580, 0.7734, 0.7881, 0.8023, 0.8159, 0.8289, 0.8413,
    0.8531, 0.8643, 0.8749, 0.8849, 0.8944, 0.9032, 0.9115,
    0.9192, 0.9265, 0.9332, 0.9394, 0.9452, 0.9505, 0.9554,
    0.9599, 0.9641, 0.9678, 0.9713, 0.9744, 0.9772, 0.9798,
    0.9821, 0.9842, 0.9861, 0.9878, 0.9893, 0.9906, 0.9918,
    0.9929, 0.9938, 0.9946, 0.9953, 0.9960, 0.9965, 0.9970,
    0.9974, 0.9978, 0.9981, 0.9984, 0.9987, 0.9989, 0.9990,
    0.9992, 0.9993, 0.9994, 0.9995, 0.9996, 0.9997, 0.9997,
};

}  // namespace

void m037InitNormalTable() {
  gNormalTableZ.ReDim(1, kNormalTableRows);
  gNormalTablePhi.ReDim(1, kNormalTableRows);
  for (int32_t k = 0; k < 70; ++k) {
    // Each z is the two-decimal constant k x 0.05, as a Single.
    gNormalTableZ(70 + k) = toSingle(double(k) / 20.0);
    gNormalTablePhi(70 + k) = toSingle(kUpperPhi[k]);
  }
  // The lower half mirrors the upper one from the stored Single values: Phi(-z) = 1 - Phi(z).
  for (int32_t i = 1; i <= 69; ++i) {
    gNormalTablePhi(i) = toSingle(1.0 - double(gNormalTablePhi(140 - i)));
    gNormalTableZ(i) = -gNormalTableZ(140 - i);
  }
}

float normalScoreOf(float p) {
  // Each stretch ends at the row whose value is its upper threshold, so a search never walks more
  // than 50 rows.
  int32_t first = 91;
  int32_t last = kNormalTableRows;
  if (p < 0.1587f) {
    first = 1;
    last = 50;
  } else if (p < 0.5f) {
    first = 50;
    last = 70;
  } else if (p <= 0.8413f) {
    first = 70;
    last = 90;
  }
  for (int32_t i = first; i <= last; ++i) {
    if (p <= gNormalTablePhi(i)) {
      if (i == 1) return gNormalTableZ(1);
      // The row before the found one holds a value strictly below p, so the divisor is never 0.
      const float dz = toSingle(double(gNormalTableZ(i)) - gNormalTableZ(i - 1));
      const float dp = toSingle(double(p) - gNormalTablePhi(i - 1));
      const float dphi = toSingle(double(gNormalTablePhi(i)) - gNormalTablePhi(i - 1));
      const float fraction = toSingle(double(dp) / dphi);
      const float step = toSingle(double(fraction) * dz);
      return toSingle(double(gNormalTableZ(i - 1)) + step);
    }
  }
  return gNormalTableZ(kNormalTableRows);
}

void m037ComputeNormalScores() {
  gCurrentProcName = "m037ComputeNormalScores";
  // Start-up fills the table; a drawing before it (a tool, a test) must not search an empty one.
  if (gNormalTablePhi.Count() != size_t(kNormalTableRows)) m037InitNormalTable();
  const int32_t n = gUnivariateValueCount;
  gNormalScores.ReDimForOverwrite(1, n < 1 ? 0 : n);
  float low = 3.4e38f, high = -3.4e38f;
  float* scores = gNormalScores.data() - 1;
  for (int32_t j = 1; j <= n; ++j) {
    const float score = normalScoreOf(quantileFraction(j, n));
    scores[j] = score;
    if (score < low) low = score;
    if (score > high) high = score;
  }
  gNormalScoreMin = low;
  gNormalScoreMax = high;
  gNormalScoreRange = toSingle(double(high) - low);
}
