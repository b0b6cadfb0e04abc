#pragma once
// The quantile plot: the univariate frame of W67 (the histogram's frame shares its outer band and
// white frame), the scales, title, octile grid and lines, the octile signature and the points, and
// operation 5 that builds the data of the Single Quantile Plot and draws it on W67's picture or
// into a metafile. Everything is drawn through the drawing primitives.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

class DrawingTarget;
struct QuantileBlock;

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

// The grey band and the white frame inside it that the quantile plot and the histogram stand in,
// on a picture of `width` x `height` twips; sets the gap, the border and gUnivariateFrame*.
void drawUnivariateFrame(DrawingTarget& target, float width, float height);
// Arial 8, not bold: the font the univariate plots begin with.
void setUnivariatePlotFont(DrawingTarget& target);
// The colours of the univariate plots' boxes, looked up before the drawing begins (a code
// outside the palette fails there).
struct UnivariateFrameColours {
  int32_t Back = 0, Fore = 0, Margin = 0, Edge = 0;
};
UnivariateFrameColours univariateFrameColours(const QuantileBlock& settings);
// The boxes of a quantile plot on a picture of `width` x `height` twips: the univariate frame, the margin box (the octile signature's strip left free at its
// right) and the data area; sets gUnivariateSignatureWidth and gUnivariateData*.
void drawQuantilePlotBoxes(DrawingTarget& target, float width, float height, const UnivariateFrameColours& colours);
// The drawers take the quantile block they draw with (colours, symbol type) as a value; operation 5
// reads it from its owner once.
void m014DrawForm067Frame(DrawingTarget& target, const QuantileBlock& settings);
void m014DrawQuantilePlot(DrawingTarget& target, const QuantileBlock& settings);
void m014DrawQuantilePlotScales(DrawingTarget& target, const QuantileBlock& settings);
void m014DrawOctileSignature(DrawingTarget& target, const QuantileBlock& settings);
// `valuesDown`: the value axis runs downwards (a reversed measure beside a scatter whose axis runs
// so), the smallest value at the data area's top.
void m014DrawQuantileData(DrawingTarget& target, const QuantileBlock& settings, bool valuesDown = false);

// Draws the points of a quantile plot: circles of gUnivariateSymbolDiameter in the data colour,
// with a border of their own unless filled. On a picture a point on the pixel of the point just
// drawn draws the same circle again: with millions of values most of them do, and they are left
// out. A metafile keeps every point.
//
// Along a quantile plot both coordinates only ever grow or only ever shrink, so the points on one
// pixel come one after another. A loop over millions of points asks lastOnSamePixel() how far
// the pixel of the point just drawn goes and steps over the rest without working out their
// positions: the picture is the same and the work grows with the pixels, not with the values.
class QuantilePointDrawer {
public:
  // Sets the fill for the symbol and tells the Processing window that the data are plotted.
  QuantilePointDrawer(DrawingTarget& target, int32_t data, int32_t border, bool filled);
  void draw(float x, float y);

  // Whether points on the pixel just drawn are left out (a picture, not a metafile).
  bool skipsRepeats() const { return m_skipRepeats; }
  // The pixel row or column of a position in twips, as draw() compares them.
  double pixelOf(float twips) const { return std::nearbyint(double(twips) / m_twipsPerPixel); }
  // A position up to which (from `twips` upwards, not including it) every position lies on the
  // pixel of `twips`: a little short of the pixel's edge, so that the rounding never differs.
  double samePixelBelow(float twips) const {
    const double edge = (pixelOf(twips) + 0.5) * m_twipsPerPixel;
    return edge - 1e-6 * std::max(1.0, std::fabs(edge));
  }
  // The last index in [i, n] whose coordinate lies on the pixel of point i's; `at(k)` is the
  // coordinate of point k, and must never go back along k (it may stand still).
  template <typename At>
  int32_t lastOnSamePixel(int32_t i, int32_t n, At&& at) const {
    const double pixel = pixelOf(at(i));
    int32_t same = i;  // known on the pixel
    int32_t reach = 1;
    int32_t beyond = n + 1;  // known off it (or past the end)
    while (same < n) {  // doubling steps, then halving: a run of m points costs about 2 log m
      const int32_t probe = n - same > reach ? same + reach : n;
      if (pixelOf(at(probe)) != pixel) {
        beyond = probe;
        break;
      }
      same = probe;
      reach *= 2;
    }
    while (beyond - same > 1) {
      const int32_t middle = same + (beyond - same) / 2;
      if (pixelOf(at(middle)) == pixel) same = middle;
      else beyond = middle;
    }
    return same;
  }

private:
  DrawingTarget& m_target;
  int32_t m_data, m_border;
  bool m_skipRepeats;
  double m_twipsPerPixel;
  double m_lastPixelX = -1e300, m_lastPixelY = -1e300;
};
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
