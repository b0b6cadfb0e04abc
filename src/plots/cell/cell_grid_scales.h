#pragma once
// The grid lines, the log-axis layout and the scale labels of one scatter cell. The grid comes
// first: it decides the axis kinds and computes the layout that the point positions and the
// scale labels read, so points, lines and labels agree.

#include <array>
#include <cstdint>
#include <string>

#include "plots/cell/scatter_inputs.h"

class DrawingTarget;

void m051DrawGrid(DrawingTarget& target, const ScatterInputs& in);
void m051DrawScales(DrawingTarget& target, const ScatterInputs& in);
void m051DrawLogVerLabel(DrawingTarget& target, int16_t exponent, float x, float tickY);
void m051DrawLogHorLabel(DrawingTarget& target, int16_t exponent, float tickX, float y);

// The five labels of a linear axis in drawing order (vertical: top down; horizontal: left to
// right), formatted by m001FormatNumber.
std::array<std::string, 5> linearAxisLabels(float minimum, float maximum, float span, bool reversed,
                                            bool vertical);
// The lengths (twips, in the scale font) of the range labels m051DrawGrid writes beside the log
// axes of `in`'s measures, 0 for a linear axis: the axis titles keep clear of them.
struct RangeLabelLengths {
  float vertical = 0;
  float horizontal = 0;
};
RangeLabelLengths logRangeLabelLengths(DrawingTarget& target, const ScatterInputs& in);
// The range label of a log axis: "min >> max", or "max  << min" when reversed.
std::string logAxisRangeLabel(float minimum, float maximum, bool reversed);
// The label of a log tick: the exponent formatted "#0", "+" before a positive one.
std::string logTickLabel(int16_t exponent);
