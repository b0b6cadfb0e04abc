#pragma once
// The marginal panels of the quantile-scatter plot: the distribution of the scatter's horizontal
// measure above it (NW) and of its vertical measure beside it (SE), each a quantile plot or a
// histogram by gUnivariatePlotKind, turned so that its value axis runs along the scatter axis it
// shares: values grow to the right in the NW panel and upwards in the SE panel, the other way where
// the measure is reversed, as the scatter's axis then runs. The panel frame
// and data area are drawn and set by the caller; the univariate builders of the quantile plots
// collect, sort and count the values.

#include <cstdint>
#include <vector>

class DrawingTarget;

// A palette colour code as an RGB value, leaving the code itself as it is.
int32_t qsPaletteColour(int16_t code);

void m038DrawNWPanel(DrawingTarget& target, float& dataLeft, float& dataTop);
void m038DrawSEPanel(DrawingTarget& target, float& dataLeft, float& dataTop);
void m038DrawNWQuantilePlot(DrawingTarget& target, float dataLeft, float dataTop);
void m038DrawSEQuantilePlot(DrawingTarget& target, float dataLeft, float dataTop);
void m038DrawQuantilePlotScalesNW(DrawingTarget& target, float dataLeft, float dataTop);
void m038DrawQuantilePlotScalesSE(DrawingTarget& target, float dataLeft, float dataTop);
// The points of the NW quantile plot: value across, plotting position down. On a picture a point
// on the pixel of the point just drawn is skipped.
void m038DrawQuantileData(DrawingTarget& target);
void m038DrawNWHistogram(DrawingTarget& target);
void m038DrawSEHistogram(DrawingTarget& target, float dataLeft, float dataTop);

// The octile values a quantile plot of n values draws lines at (besides the seven eighth lines and
// the median): none below 4, the quartiles for 4 or 5, the odd octiles for 6 or 7, all six from 8.
std::vector<float> qsOctileLineValues(int32_t n);
// Scale and median labels are drawn only along a data-area side longer than this (twips).
inline constexpr float kQSLabelExtent = 900;

// One bar of a marginal histogram as drawn: corners in twips, colour by the bar's number.
struct QSBar {
  int16_t Number = 0;  // 1 = the lowest values
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int32_t Colour = 0;
};
// The non-empty bars of the histogram counted last, from gHistogramCounts: NW bars stand on the
// data area's bottom with 15 twips between them, SE bars grow rightwards from its left edge and
// touch. Odd-numbered bars take `odd`, even ones `even`, whatever bars are empty. `reversed`: the
// panel's measure is reversed, and its bars are mirrored across the data area to run with the
// scatter axis (bar 1 at the right of the NW panel, at the top of the SE panel).
std::vector<QSBar> qsNWHistogramBars(int32_t odd, int32_t even, bool reversed = false);
std::vector<QSBar> qsSEHistogramBars(int32_t odd, int32_t even, bool reversed = false);
