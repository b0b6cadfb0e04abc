#pragma once
// Measure scales: every measure's scale setting ("0" linear, "a,b,c" base-10 logarithmic
// with the top tick at 10^a, b decades a tick and c ticks), and the mapping of values to picture
// positions on linear and logarithmic axes. Positions are twips on the drawing target; the
// mappings read the data area and the log-axis layout of the cell (cell_geometry.h) and the axis
// ranges and reversal flags of the plot data arrays.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/numbers.h"

// The three fields of a logarithmic scale setting.
struct LogScaleSpec {
  int16_t TopExponent = 0;  // a
  int16_t Step = 1;         // b
  int16_t TickCount = 5;    // c
};

// Reads a scale setting's text. True for "a,b,c" whose fields are whole numbers that a drawing can
// use: b >= 1, 2 <= c <= 10 and every tick's decade within single precision. False for "0" and for
// anything else ("2,1,1" would divide by zero, "a,b" has no numbers).
bool parseLogScaleSpec(const std::string& spec, LogScaleSpec& out);

// The measure's scale setting as the drawing uses it: "0", or a logarithmic one that passes
// parseLogScaleSpec. A setting that cannot be used draws linear, and the notice below hears
// about it once per measure and text (until the cube changes).
std::string m049EffectiveScaleSpec(int16_t measure);
// Where that notice goes (a window's message bar); unset, it goes nowhere.
extern std::function<void(const std::string& message)> gScaleSpecNotice;
// Forgets which broken settings were already reported (a new cube).
void resetScaleSpecNotices();

// Reads the measure's scale setting into a, b, c; for "0" (or one that cannot be used) the
// callers' preset values stay. True when a logarithmic setting was read.
bool m049ParseScaleSpec(int16_t measure, int16_t& a, int16_t& b, int16_t& c);
// The logarithmic scale setting for the measure's maximum: the smallest k >= 0 with 10^k above
// it, then ",1,5" (5000 and 1000 give "4,1,5", 0.5 gives "0,1,5").
void m049BuildLogScaleSpec(int16_t measure, std::string& spec);
std::string logScaleSpecForMaximum(float maximum);
// Stores a, b, c as the measure's scale setting and writes the cube.
void m049StoreScaleSpec(int16_t measure, int16_t a, int16_t b, int16_t c);
// Makes the measure's scale linear ("0") or logarithmic (m049BuildLogScaleSpec) and writes the cube.
void m049AssignScale(int16_t measure, bool logarithmic);

// Positions on a logarithmic axis of the current cell: normal vertical, reversed vertical, normal
// horizontal and reversed horizontal (the horizontal ones with an offset added).
void m049LogVerPosition(float value, float& position);
void m049LogVerPosition2(float value, float& position);
void m049LogHorPosition(float offset, float value, float& position);
void m049LogHorPosition2(float offset, float value, float& position);

// The picture position of one value pair, linear or logarithmic per axis as the cell has it.
void m049PlotPositionLog(float xOffset, float x, float xMin, float xSpan, float y, float yMin,
                         float ySpan, float& px, float& py);
// m049PlotPositionLog for a cell whose axes are both linear, with everything that stays the same
// from point to point worked out once: the same arithmetic, so the same positions to the bit.
// `linear` is false when an axis of the cell is logarithmic (then m049PlotPositionLog is needed).
struct LinearPlotMapping {
  bool linear = false;
  bool xReversed = false, yReversed = false;
  bool xFlat = false, yFlat = false;  // a span of 0: every point on one edge
  double xStart = 0, xWidth = 0, yBottom = 0, yHeight = 0;
  float xFrom = 0, xSpan = 0, xFlatAt = 0, yFrom = 0, ySpan = 0, yFlatAt = 0;
  // 1 / span in double. A float over a float, worked out in double and rounded to a float, comes
  // out the same multiplied by this: the double product is within 2^-52 of the true quotient, a
  // quotient that is not a tie between two floats lies at least 2^-49 from one, and no quotient
  // of two floats is such a tie. The per-point loop so has no division.
  double xPerSpan = 0, yPerSpan = 0;

  LinearPlotMapping(float xOffset, float xMin, float xSpanIn, float yMin, float ySpanIn);
  void position(float x, float y, float& px, float& py) const {
    if (xFlat) {
      px = xFlatAt;
    } else {
      const float d = xReversed ? toSingle(double(xFrom) - x) : toSingle(double(x) - xFrom);
      px = toSingle(xStart + double(toSingle(double(d) * xPerSpan)) * xWidth);
    }
    if (yFlat) {
      py = yFlatAt;
    } else {
      const float d = yReversed ? toSingle(double(yFrom) - y) : toSingle(double(y) - yFrom);
      py = toSingle(yBottom - double(toSingle(double(d) * yPerSpan)) * yHeight);
    }
  }
  // position() of points 0..count-1 of xs and ys into pxs and pys, four points at a time: the
  // same operations lane by lane, so the same positions to the bit.
  void positions(const float* xs, const float* ys, int32_t count, float* pxs, float* pys) const;
};

// Point j of the plot data arrays against the plot's axis ranges.
void m051PlotPoint(int32_t j, float& px, float& py);
void m051BrushPointPosition(float x, float xMin, float xSpan, float y, float yMin, float ySpan,
                            float& px, float& py);
void m051LogVerPosition(float value, float& position);
void m051LogVerPosition2(float value, float& position);
void m051LogHorPosition(float value, float& position);
void m051LogHorPosition2(float value, float& position);
