#pragma once
// The construction demonstration of W151: every value of the last quantile plot as a dot on a
// value axis, then, step by step, the values of one octile band moved out to their place in the
// plot. It draws from the data the last quantile plot left and recomputes none of it.

#include <cstdint>
#include <string>

#include "cube/header_array.h"
#include "platform/runtime/vb_array.h"

class DrawingTarget;

extern int16_t gDemoStep;  // bands shown, 0..8
extern float gDemoPointRadius;
extern float gDemoFrameLeft, gDemoFrameTop, gDemoFrameRight, gDemoFrameBottom;
extern float gDemoFrameWidth, gDemoFrameHeight;
extern float gDemoMin, gDemoMax, gDemoRange;
extern VbArray<float> gQuantilePointX, gQuantilePointY;  // 1..n, twips
// The bands the steps show: the octile bands, or for one or two values the band their plotting
// position falls in.
extern HeaderArray<int32_t, 8> gDemoBandFirst, gDemoBandLast;

// Why there is nothing to demonstrate (" ..."), "" when there is.
std::string m014DemoRefusal();
void m014ComputeDemoQuantileDataTwips();
// The starting picture: frame, grid, octile lines, name, value axis with every value.
void m014DrawDemoStart(DrawingTarget& target);
// Step gDemoStep: greys the band's dots on the axis and draws its points in the plot.
void m014DrawPartialQuantilePlot(DrawingTarget& target);
// " Show 3 points in Octile 2"
std::string m014DemoStepText(int16_t step);
