#include "drawing/measure_scales.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <set>
#include <utility>

#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "drawing/cell_geometry.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "shell/error_state.h"
#include "subsets/plot_data_arrays.h"

std::function<void(const std::string& message)> gScaleSpecNotice;

namespace {
std::set<std::pair<int16_t, std::string>>& reportedSpecs() {
  static std::set<std::pair<int16_t, std::string>> reported;
  return reported;
}

bool readWhole(std::string_view text, int32_t& out) {
  // Blanks around a field are tolerated; anything else that is not a whole number is refused.
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// 10^exponent in single precision.
float powerOfTen(int32_t exponent) { return toSingle(std::pow(10.0, exponent)); }

const std::string& specOf(int16_t measure) { return gCube.MeasureScaleSpecs.at(measure); }
}  // namespace

bool parseLogScaleSpec(const std::string& spec, LogScaleSpec& out) {
  if (spec == "0") return false;
  // Up to the first comma a, to the second b, to the third comma or the end c.
  std::string_view rest(spec);
  std::string_view fields[3];
  for (int k = 0; k < 3; ++k) {
    const size_t comma = rest.find(',');
    if (k < 2 && comma == std::string_view::npos) return false;
    fields[k] = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  int32_t a = 0, b = 0, c = 0;
  if (!readWhole(fields[0], a) || !readWhole(fields[1], b) || !readWhole(fields[2], c)) return false;
  if (b < 1 || c < 2 || c > 10) return false;
  // Every tick's 10^exponent must be a finite, non-zero Single.
  const int64_t first = int64_t(a) - int64_t(c - 1) * b;
  if (a > 38 || first < -37) return false;
  out.TopExponent = int16_t(a);
  out.Step = int16_t(b);
  out.TickCount = int16_t(c);
  return true;
}

std::string m049EffectiveScaleSpec(int16_t measure) {
  const std::string& spec = specOf(measure);
  if (spec == "0") return spec;
  LogScaleSpec parsed;
  if (parseLogScaleSpec(spec, parsed)) return spec;
  if (reportedSpecs().insert({measure, spec}).second && gScaleSpecNotice) {
    const std::string name = gCube.MeasureNames.inRange(measure) ? gCube.MeasureNames(measure) : "";
    gScaleSpecNotice(" Scale \"" + spec + "\" of measure \"" + name + "\" cannot be used: drawn linear");
  }
  return "0";
}

void resetScaleSpecNotices() { reportedSpecs().clear(); }

bool m049ParseScaleSpec(int16_t measure, int16_t& a, int16_t& b, int16_t& c) {
  gCurrentProcName = "m049ParseScaleSpec";
  LogScaleSpec parsed;
  if (!parseLogScaleSpec(m049EffectiveScaleSpec(measure), parsed)) return false;
  a = parsed.TopExponent;
  b = parsed.Step;
  c = parsed.TickCount;
  return true;
}

std::string logScaleSpecForMaximum(float maximum) {
  // The smallest k >= 0 with 10^k above the maximum; the loop is bounded for huge maxima.
  float p = 1;
  int32_t k = 0;
  while (p <= maximum && k < 38) {
    p = toSingle(double(p) * 10.0);
    ++k;
  }
  return vbFormat(k, "#0") + ",1,5";
}

void m049BuildLogScaleSpec(int16_t measure, std::string& spec) {
  const ProcedureOnTheWay named("m049BuildLogScaleSpec");
  spec = logScaleSpecForMaximum(gCube.MeasureMaximums.at(measure));
}

void m049AssignScale(int16_t measure, bool logarithmic) {
  gCurrentProcName = "m049AssignScale";
  std::string spec = "0";
  if (logarithmic) m049BuildLogScaleSpec(measure, spec);
  gCube.MeasureScaleSpecs.at(measure) = spec;
  saveCubeParts({CubePart::MeasureScaleSpecs});
}

void m049StoreScaleSpec(int16_t measure, int16_t a, int16_t b, int16_t c) {
  gCurrentProcName = "m049StoreScaleSpec";
  gCube.MeasureScaleSpecs.at(measure) = vbFormat(a, "#0") + "," + vbFormat(b, "#0") + "," + vbFormat(c, "#0");
  saveCubeParts({CubePart::MeasureScaleSpecs});
}

namespace {
// Decimal logarithm split into k and r with k - r = a - L, r in (0, 1] for L >= 0 and [0, 1) for
// L < 0, exactly as the log positions have always been computed, in single precision.
void splitDecade(float value, int16_t topExponent, int32_t& k, float& r) {
  const float L = toSingle(double(toSingle(std::log(double(value)))) / 2.302585);
  r = L;
  int32_t n = 0;
  if (L >= 0) {
    while (r > 1) {
      r = toSingle(double(r) - 1.0);
      --n;
    }
  } else {
    do {
      r = toSingle(double(r) + 1.0);
      ++n;
    } while (r < 0);
  }
  k = topExponent + n;
}

// The fraction of the linear section a value at or below T covers; a section without length
// (axis minimum equal to T) puts every such value at its outer end.
float linearFraction(float value, float minimum, float T) {
  const float span = toSingle(double(T) - double(minimum));
  if (span == 0) return 0;
  return toSingle(double(toSingle(double(value) - double(minimum))) / double(span));
}
}  // namespace

namespace {
// One axis of a logarithmic scale, in either direction. Above the first tick (10 to the power of
// `firstExponent`) a value's decades are counted from `decadeEdge`, where the top tick stands,
// towards the other end of the axis (`toward` +1 or -1); at or below it the value sits in the
// linear stretch, which runs `room` twips back from `stretchEdge`.
float logPosition(float value, int16_t topExponent, int16_t& firstExponent, int16_t tickCount,
                  int16_t step, float tickSpacing, float minimum, double decadeEdge,
                  double stretchEdge, float room, double toward) {
  firstExponent = int16_t(topExponent - (tickCount - 1) * step);
  const float T = powerOfTen(firstExponent);
  if (value > T) {
    int32_t k;
    float r;
    splitDecade(value, topExponent, k, r);
    return toSingle(decadeEdge + toward * double(toSingle(double(k) * tickSpacing)) -
                    toward * double(toSingle(double(r) * tickSpacing)));
  }
  return toSingle(stretchEdge - toward * double(toSingle(double(linearFraction(value, minimum, T)) * room)));
}
}  // namespace

void m049LogVerPosition(float value, float& position) {
  position = logPosition(value, gLogYTopExponent, gLogYFirstExponent, gLogYTickCount, gLogYStep,
                         gLogYTickSpacing, gPlotYMin, gDataAreaTop, gDataAreaBottom, gLogYBottomRoom, 1);
}

void m049LogVerPosition2(float value, float& position) {
  position = logPosition(value, gLogYTopExponent, gLogYFirstExponent, gLogYTickCount, gLogYStep,
                         gLogYTickSpacing, gPlotYMin, gDataAreaBottom, gDataAreaTop, gLogYTopRoom, -1);
}

void m049LogHorPosition(float offset, float value, float& position) {
  position = logPosition(value, gLogXTopExponent, gLogXFirstExponent, gLogXTickCount, gLogXStep,
                         gLogXTickSpacing, gPlotXMin, double(gDataAreaRight) + offset,
                         double(gDataAreaLeft) + offset, gLogXLeftRoom, -1);
}

void m049LogHorPosition2(float offset, float value, float& position) {
  position = logPosition(value, gLogXTopExponent, gLogXFirstExponent, gLogXTickCount, gLogXStep,
                         gLogXTickSpacing, gPlotXMin, double(gDataAreaLeft) + offset,
                         double(gDataAreaRight) + offset, gLogXRightRoom, 1);
}

// An axis without a span (a constant measure) puts every value in the middle of the data area,
// where its one scale label stands: at an edge the points would read as the axis's minimum.
void m049PlotPositionLog(float xOffset, float x, float xMin, float xSpan, float y, float yMin,
                         float ySpan, float& px, float& py) {
  const float xMax = toSingle(double(xMin) + xSpan);
  const float yMax = toSingle(double(yMin) + ySpan);
  if (gPlotXReversed == 1) {
    if (gLogAxesEnabled == 1 && gLogXRightRoom > 0) m049LogHorPosition2(xOffset, x, px);
    else if (xSpan == 0) px = toSingle(double(gDataAreaLeft) + xOffset + gDataAreaWidth / 2);
    else px = toSingle(double(gDataAreaLeft) + xOffset + double(toSingle(double(toSingle(double(xMax) - x)) / xSpan)) * gDataAreaWidth);
  } else {
    if (gLogAxesEnabled == 1 && gLogXLeftRoom > 0) m049LogHorPosition(xOffset, x, px);
    else if (xSpan == 0) px = toSingle(double(gDataAreaLeft) + xOffset + gDataAreaWidth / 2);
    else px = toSingle(double(gDataAreaLeft) + xOffset + double(toSingle(double(toSingle(double(x) - xMin)) / xSpan)) * gDataAreaWidth);
  }
  if (gPlotYReversed == 1) {
    if (gLogAxesEnabled == 1 && gLogYTopRoom > 0) m049LogVerPosition2(y, py);
    else if (ySpan == 0) py = gDataAreaTop + gDataAreaHeight / 2;
    else py = toSingle(double(gDataAreaBottom) - double(toSingle(double(toSingle(double(yMax) - y)) / ySpan)) * gDataAreaHeight);
  } else {
    if (gLogAxesEnabled == 1 && gLogYBottomRoom > 0) m049LogVerPosition(y, py);
    else if (ySpan == 0) py = gDataAreaTop + gDataAreaHeight / 2;
    else py = toSingle(double(gDataAreaBottom) - double(toSingle(double(toSingle(double(y) - yMin)) / ySpan)) * gDataAreaHeight);
  }
}

LinearPlotMapping::LinearPlotMapping(float xOffset, float xMin, float xSpanIn, float yMin, float ySpanIn) {
  xReversed = gPlotXReversed == 1;
  yReversed = gPlotYReversed == 1;
  const bool log = gLogAxesEnabled == 1;
  linear = !(log && (xReversed ? gLogXRightRoom > 0 : gLogXLeftRoom > 0)) &&
           !(log && (yReversed ? gLogYTopRoom > 0 : gLogYBottomRoom > 0));
  xSpan = xSpanIn;
  ySpan = ySpanIn;
  xFrom = xReversed ? toSingle(double(xMin) + xSpanIn) : xMin;
  yFrom = yReversed ? toSingle(double(yMin) + ySpanIn) : yMin;
  xFlat = xSpanIn == 0;
  yFlat = ySpanIn == 0;
  xPerSpan = 1.0 / double(xSpanIn);
  yPerSpan = 1.0 / double(ySpanIn);
  xFlatAt = toSingle(double(gDataAreaLeft) + xOffset + gDataAreaWidth / 2);
  yFlatAt = gDataAreaTop + gDataAreaHeight / 2;
  xStart = double(gDataAreaLeft) + xOffset;
  xWidth = gDataAreaWidth;
  yBottom = gDataAreaBottom;
  yHeight = gDataAreaHeight;
}

namespace {
typedef float FourFloats __attribute__((vector_size(16)));
typedef float TwoFloats __attribute__((vector_size(8)));
typedef double TwoDoubles __attribute__((vector_size(16)));

// One axis of LinearPlotMapping::position for count values: start + t * length with t the
// value's part of the span, every step rounded to a float where position() rounds it. From - v
// (reversed) is -(v - from) to the bit, as rounding to nearest is symmetric: the sign is a
// multiplication by -1.
void axisPositions(const float* values, int32_t count, float* out, float from, double sign, double perSpan,
                   double start, double length) {
  const auto wide = [](TwoFloats v) { return __builtin_convertvector(v, TwoDoubles); };
  const auto single = [](TwoDoubles v) { return __builtin_convertvector(v, TwoFloats); };
  const auto two = [&](TwoFloats v) {
    const TwoFloats d = single((wide(v) - double(from)) * sign);
    return single(start + wide(single(wide(d) * perSpan)) * length);
  };
  int32_t i = 0;
  for (; i + 4 <= count; i += 4) {
    FourFloats v;
    std::memcpy(&v, values + i, sizeof v);
    const TwoFloats low = two(__builtin_shufflevector(v, v, 0, 1)), high = two(__builtin_shufflevector(v, v, 2, 3));
    const FourFloats p = __builtin_shufflevector(low, high, 0, 1, 2, 3);
    std::memcpy(out + i, &p, sizeof p);
  }
  for (; i < count; ++i) {
    const float d = toSingle((double(values[i]) - from) * sign);
    out[i] = toSingle(start + double(toSingle(double(d) * perSpan)) * length);
  }
}
}  // namespace

void LinearPlotMapping::positions(const float* xs, const float* ys, int32_t count, float* pxs, float* pys) const {
  if (xFlat) std::fill_n(pxs, count, xFlatAt);
  else axisPositions(xs, count, pxs, xFrom, xReversed ? -1.0 : 1.0, xPerSpan, xStart, xWidth);
  // y runs up from the bottom: yBottom - t * yHeight is yBottom + t * -yHeight to the bit.
  if (yFlat) std::fill_n(pys, count, yFlatAt);
  else axisPositions(ys, count, pys, yFrom, yReversed ? -1.0 : 1.0, yPerSpan, yBottom, -yHeight);
}

void m051PlotPoint(int32_t j, float& px, float& py) {
  m049PlotPositionLog(0, gPlotXValues(j), gPlotXMin, gPlotXSpan, gPlotYValues(j), gPlotYMin, gPlotYSpan, px, py);
}

void m051BrushPointPosition(float x, float xMin, float xSpan, float y, float yMin, float ySpan,
                            float& px, float& py) {
  m049PlotPositionLog(0, x, xMin, xSpan, y, yMin, ySpan, px, py);
}

void m051LogVerPosition(float value, float& position) { m049LogVerPosition(value, position); }
void m051LogVerPosition2(float value, float& position) { m049LogVerPosition2(value, position); }
void m051LogHorPosition(float value, float& position) { m049LogHorPosition(0, value, position); }
void m051LogHorPosition2(float value, float& position) { m049LogHorPosition2(0, value, position); }
