/*
 * Draws the box in painter's order: the hidden edges, the slab, then the visible edges and axes,
 * so that what lies nearer covers what lies behind. zSpaceBox gives the fixed corners, and
 * zSpaceSlab lifts the bottom ones by an offset and a thickness taken from the slice settings and
 * the Z interval table. The table must therefore be cut before the picture is drawn.
 */
#include "plots/zspace/z_space_picture.h"

#include <cmath>

#include "plots/sunflower/sunflower_shapes.h"
#include "plots/zspace/three_d_plot.h"
#include "plots/zspace/z_intervals.h"
#include "shell/screen_metrics.h"
#include "shell/start_values.h"
#include "subsets/plot_view_inputs.h"

namespace {
// The box: edge, margin and the oblique factors of 45 and 15 degrees. Its right edge is fixed
// at 3210 twips rather than computed, which keeps the picture the same on every screen.
constexpr float kZBoxEdge = 1847;
constexpr float kZBoxMargin = 120;
// The fixed value agrees with the geometry: 120 + (0.966 + 0.707) * 1847 is about 3210.03.
constexpr float kZBoxRight = 3210;
constexpr int32_t kZHiddenEdge = 0xC0C0C0;
constexpr int32_t kZBlack = 0;
constexpr int32_t kZYAxis = 0xC00000;
constexpr int32_t kZXAxis = 0x0000C0;
constexpr int32_t kZZAxis = 0x00C000;
constexpr int32_t kZSlabTop = 0xE0E0E0;

// Seen on the screen, A is the left corner, B the front, C the right and D the back one; each
// bottom corner lies one edge length straight below its top corner.
struct ZSpaceBox {
  TwipsPoint A, B, C, D;      // top corners
  TwipsPoint A1, B1, C1, D1;  // bottom corners
};

ZSpaceBox zSpaceBox() {
  const float S = kZBoxEdge, m = kZBoxMargin;
  ZSpaceBox b{};
  b.A = {m, m + 0.707f * S};
  b.B = {m + 0.966f * S, (m + 0.707f * S) + 0.259f * S};
  b.C = {kZBoxRight, m + 0.259f * S};
  b.D = {m + 0.707f * S, m};
  b.A1 = {b.A.x, b.A.y + S};
  b.B1 = {b.B.x, b.B.y + S};
  b.C1 = {b.C.x, b.C.y + S};
  b.D1 = {b.D.x, b.D.y + S};
  return b;
}

// The picture's y grows downward, so raising a point subtracts.
TwipsPoint raised(TwipsPoint p, float by) { return {p.x, p.y - by}; }

void zSpaceLine(PictureTarget& p, TwipsPoint a, TwipsPoint b, int32_t colour) { p.Line(a.x, a.y, b.x, b.y, colour); }

void zSpaceLetter(PictureTarget& p, float x, float y, const char* letter, int32_t colour) {
  p.setForeColor(colour);
  m009DrawText(p, x, y, letter, 0);
}
}  // namespace

ZSpaceSlab zSpaceSlab() {
  ZSpaceSlab slab;
  const int16_t n = zSliceCountInUse(), k = currentZSliceInUse();
  // Without a cut the table holds only zeros, and the cut makes at most 100 slices, so a position
  // past that has no bounds to read.
  if (k < 1 || n < 1 || k > n || k > 100 || gZValueCount == 0) return slab;
  const float S = kZBoxEdge;
  float t = 0, d = 0;
  // Equal width uses the nominal share of the edge, not the bounds, which may have been moved onto
  // values. With 4 slices the third is 461.75 thick and starts 923.5 above the bottom.
  if (zSliceModeInUse() == 0) {
    t = S / float(n);
    d = float(k - 1) * t;
  } else {
    const float W = gZRangeWidth;
    // Written as a negated comparison so that a NaN width is refused along with 0; both divisions
    // below depend on it.
    if (!(W > 0) || !std::isfinite(W)) return slab;
    t = std::fabs(gZSliceUpperBounds(k) - gZSliceLowerBounds(k)) / W * S;
    // Slices are stacked from the bottom in slice order: downward-cut slices start at the top of
    // the range, so their offset is measured from the upper bounds.
    const float span = gZReversed == 1 ? std::fabs(gZSliceUpperBounds(1) - gZSliceUpperBounds(k))
                                       : std::fabs(gZSliceLowerBounds(k) - gZSliceLowerBounds(1));
    // Going downward with a range of 10, first upper bound 10 and this one 6, the offset is 0.4 of
    // the edge, 738.8 twips.
    d = span / W * S;
  }
  const ZSpaceBox b = zSpaceBox();
  slab.Drawn = true;
  slab.Ab = raised(b.A1, d);
  slab.Bb = raised(b.B1, d);
  slab.Cb = raised(b.C1, d);
  slab.At = raised(b.A1, d + t);
  slab.Bt = raised(b.B1, d + t);
  slab.Ct = raised(b.C1, d + t);
  slab.Dt = raised(b.D1, d + t);
  return slab;
}

void m036DrawZSpace(DrawingTarget& target) {
  // Must stay ahead of the cast, which takes the target to be a picture box.
  if (target.IsMetafile()) return;
  PictureTarget& p = static_cast<PictureTarget&>(target);
  const float px = gTwipsPerPixel;
  p.Cls();
  const float w = p.TextWidth("z") / 2;
  const float h = p.TextHeight("z");
  const ZSpaceBox b = zSpaceBox();

  p.setDrawWidth(2);
  zSpaceLine(p, b.D1, b.D, kZHiddenEdge);
  zSpaceLine(p, b.D1, b.A1, kZHiddenEdge);
  zSpaceLine(p, b.D1, b.C1, kZHiddenEdge);

  const ZSpaceSlab s = zSpaceSlab();
  if (s.Drawn) {
    p.setDrawWidth(1);
    p.setFillStyle(0);
    m016DrawQuadrilateral(p, kZBlack, gZSliceColour, s.Ab.x, s.Ab.y, s.Bb.x, s.Bb.y, s.Bt.x, s.Bt.y, s.At.x, s.At.y);
    m016DrawQuadrilateral(p, kZBlack, gZSliceColour, s.Bb.x, s.Bb.y, s.Cb.x, s.Cb.y, s.Ct.x, s.Ct.y, s.Bt.x, s.Bt.y);
    m016DrawQuadrilateral(p, kZBlack, kZSlabTop, s.At.x, s.At.y, s.Bt.x, s.Bt.y, s.Ct.x, s.Ct.y, s.Dt.x, s.Dt.y);
  }

  p.setDrawWidth(2);
  zSpaceLine(p, b.A, b.B, kZBlack);
  zSpaceLine(p, b.B, b.C, kZBlack);
  zSpaceLine(p, b.C, b.D, kZBlack);
  zSpaceLine(p, b.D, b.A, kZBlack);

  p.setDrawWidth(3);
  zSpaceLine(p, b.A1, b.B1, kZYAxis);
  m024DrawArrowHead(p, b.A1.x, b.A1.y, 5.01f, kZYAxis);
  zSpaceLetter(p, b.A1.x - w, b.A1.y + px, "y", kZYAxis);

  p.setDrawWidth(3);
  zSpaceLine(p, b.B1, b.C1, kZXAxis);
  m024DrawArrowHead(p, b.C1.x, b.C1.y, 0.779f, kZXAxis);
  zSpaceLetter(p, b.C1.x - w - px, b.C1.y + 3 * px, "x", kZXAxis);

  p.setDrawWidth(3);
  zSpaceLine(p, b.A, b.A1, kZBlack);
  zSpaceLine(p, b.B, b.B1, kZZAxis);
  m024DrawArrowHead(p, b.B.x, b.B.y, 0, kZZAxis);
  zSpaceLetter(p, b.B.x - w - px, b.B.y - h, "z", kZZAxis);

  p.setDrawWidth(2);
  zSpaceLine(p, b.C, b.C1, kZBlack);
}
