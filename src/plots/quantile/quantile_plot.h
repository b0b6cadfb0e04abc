#pragma once
// The quantile plot: the univariate frame of W67 (which the histogram frame repeats with its own
// widths), the scales, title, octile grid and lines, the octile signature and the points, and
// operation 5 that builds the data of the Single Quantile Plot and draws it on W67's picture or
// into a metafile. Everything is drawn through the drawing primitives.

#include <cstdint>
#include <functional>
#include <string>

class DrawingTarget;

// Geometry of the plot being drawn (twips), set by its frame drawer.
extern float gUnivariatePicWidth, gUnivariatePicHeight;  // the picture drawn on
extern float gUnivariateGap;                              // 90, between nested boxes
extern float gUnivariateBorderWidth;                      // 195, outer box to white frame
extern float gUnivariateSignatureWidth;                   // 240, the octile signature strip
extern float gUnivariateFrameLeft, gUnivariateFrameRight, gUnivariateFrameTop, gUnivariateFrameBottom;
extern float gUnivariateFrameWidth, gUnivariateFrameHeight;
extern float gUnivariateDataLeft, gUnivariateDataRight, gUnivariateDataTop, gUnivariateDataBottom;
extern float gUnivariateDataWidth, gUnivariateDataHeight;
extern float gUnivariateSignatureLeft;
// The y of the 1/8 .. 7/8 lines of the current plot, reused by the signature.
extern float gOctileY1, gLowerQuartileY, gOctileY3, gMedianY, gOctileY5, gUpperQuartileY, gOctileY7;
extern double gQuantilePointStep;   // DataWidth / n
extern double gQuantilePointNextX;  // the x the first step starts from
extern float gUnivariateSymbolDiameter;  // twips, the radius handed to the point primitive

// The univariate plot windows' message bars: the window installs its writer; without one (a
// computation test) the texts go nowhere. Back and fore are Windows colour values.
using UnivariateMessageWriter = std::function<void(const std::string& text, int32_t back, int32_t fore)>;
extern UnivariateMessageWriter gForm067Message;
extern UnivariateMessageWriter gForm068Message;

constexpr const char* kUnivariateEmptySubsetText = " Subset is EMPTY: it contains no records.";

// The geometry of the last drawing on the screen, kept across a metafile drawing so that the
// markers placed over W67 keep landing on the picture shown.
struct UnivariateGeometry {
  float values[24];
};
UnivariateGeometry captureUnivariateGeometry();
void restoreUnivariateGeometry(const UnivariateGeometry& g);

void m014DrawForm067Frame(DrawingTarget& target);
void m014DrawQuantilePlot(DrawingTarget& target);
void m014DrawQuantilePlotScales(DrawingTarget& target);
void m014DrawOctileSignature(DrawingTarget& target);
void m014DrawQuantileData(DrawingTarget& target);
// Operation 5: on the screen it rebuilds the record list and reports in W67's message bar; a
// metafile reuses the record list.
void m014LockedInitForm067(DrawingTarget& target);
// Why W67 cannot be exported now (" ..."), "" when it can.
std::string m014Form067ExportRefusal();

// The octile lines a plot of n values draws, as pointers to the line positions, and the octile
// values they stand for (none below 4 values).
struct OctileLineChoice {
  int count = 0;
  float* positions[6] = {};
  const float* values[6] = {};
};
OctileLineChoice octileLinesFor(int32_t n);
