#include "plots/sunflower/sunflower_bins.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "brushing/colour_codes.h"
#include "cube/cube_state.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/runtime/format.h"
#include "plots/cell/plot_drawing_steps.h"
#include "plots/scatter/separation_legend.h"
#include "plots/sunflower/sunflower_settings.h"
#include "plots/sunflower/sunflower_shapes.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"

float gSunflowerBinSize = 24;
float gHexagonWidth = 0;
float gHexagonHeight = 0;
int16_t gBinRows = 0, gBinColumns = 0;

bool growBinGridToMinimum(float windowWidth, float windowHeight, float minWidth, float minHeight, int32_t& rows,
                          int32_t& columns) {
  bool grew = false;
  if (windowWidth < minWidth) {
    ++columns;
    grew = true;
  }
  if (windowHeight < minHeight) {
    ++rows;
    grew = true;
  }
  return grew;
}

void setBinGrid(int32_t rows, int32_t columns) {
  gBinRows = int16_t(std::min<int32_t>(rows, 32767));
  gBinColumns = int16_t(std::min<int32_t>(columns, 32767));
}
int16_t gEdgeBins = 0;
float gSunflowerLegendTop = 0;
SunflowerLattice gLatticeA, gLatticeB;
RecordVector<int32_t> gBinEntryRecords, gBinEntryNext;
int32_t gBinEntryCount = 0;
int32_t gMaxBinCount = 0;
std::vector<SunflowerEntry> gSunflowers;
int32_t gSunflowerCount = 0;
float gPetalLength = 0;
int16_t gSunflowerMaxDegree = 0;
int32_t gSinglePointCount = 0;
std::array<float, kMaxSinglePoints> gSinglePointXs{}, gSinglePointYs{};
std::array<int32_t, kMaxSinglePoints> gSinglePointIndexes{};
int32_t gSunflowerBoundaryRGB = 0;
std::array<int32_t, 6> gSunflowerLevelBinRGBs{}, gSunflowerLevelPetalRGBs{};
std::array<float, 10> gShortLegendEntryWidths{}, gShortLegendEntryLefts{};
std::vector<int32_t> gSelectedBins;

namespace {
constexpr float kSunflowerSqrt3 = 1.7320508f;
constexpr float kSunflowerTwoPi = 6.283185f;
std::array<std::string, 10> gShortLegendEntryTexts;

void sizeLattice(SunflowerLattice& l, int32_t rows, int32_t columns) {
  l.Rows = rows;
  l.Columns = columns;
  const size_t n = size_t(rows) * size_t(columns);
  l.Xs.assign(n, 0);
  l.Ys.assign(n, 0);
  l.Counts.assign(n, 0);
  l.Points.assign(n, {0, 0, 0, 0});
  l.First.assign(n, 0);
  l.Last.assign(n, 0);
}
}  // namespace

namespace {
// floor() for the bin arithmetic: without SSE4.1 the library call costs more than the rest of
// the binning of a point.
inline int32_t sunflowerFloor(float v) {
  const int32_t i = int32_t(v);
  return float(i) > v ? i - 1 : i;
}

// Distances are compared squared: the order is the same and a point costs no square roots.
inline BinPlace sunflowerBinOfInline(float px, float py, float w, float h, int32_t rows, int32_t columns) {
  int32_t row = sunflowerFloor(py / h) + 1;
  int32_t column = sunflowerFloor(px / w) + 1;
  row = std::clamp(row, int32_t(1), rows);
  column = std::clamp(column, int32_t(1), columns);
  const float cx = w / 2 + w * float(column - 1);
  const float cy = h / 2 + h * float(row - 1);
  const float bx = px - cx, by = py - cy;
  const float dB = bx * bx + by * by;
  int32_t cornerColumn = column, cornerRow = row;
  float ax = cx - w / 2, ay = cy - h / 2;
  if (px >= cx) {
    cornerColumn = column + 1;
    ax = cx + w / 2;
  }
  if (py > cy) {
    cornerRow = row + 1;
    ay = cy + h / 2;
  }
  const float qx = px - ax, qy = py - ay;
  const float dA = qx * qx + qy * qy;
  if (dB >= dA) return {1, cornerRow, cornerColumn};
  return {0, row, column == columns ? columns - 1 : column};
}
}  // namespace

BinPlace sunflowerBinOf(float px, float py, float w, float h, int32_t rows, int32_t columns) {
  return sunflowerBinOfInline(px, py, w, h, rows, columns);
}

void sunflowerDataPosition(float x, float y, float& px, float& py) {
  const float u = gPlotXReversed == 1 ? gPlotXMax - x : x - gPlotXMin;
  float v = gPlotYReversed == 1 ? gPlotYMax - y : y - gPlotYMin;
  v = gPlotYSpan - v;
  // A constant measure's values stand in the middle of the data area, as in every scatter plot.
  px = gPlotXSpan == 0 ? gDataAreaWidth / 2 : u / gPlotXSpan * gDataAreaWidth;
  py = gPlotYSpan == 0 ? gDataAreaHeight / 2 : v / gPlotYSpan * gDataAreaHeight;
}

PetalPlan sunflowerPetals(int32_t n, int16_t maxPetals, const std::array<int32_t, 4>& obs, bool fractionalFirst) {
  int16_t d = 1;
  float p = float(n);
  for (int k = 0; k < 4 && p > float(maxPetals); ++k) {
    d = int16_t(2 + k);
    p = float(n) / float(obs[size_t(k)]);
  }
  if (p > float(maxPetals)) p = 0;
  if (p == 0) return {d, 0, 1.0f};
  const int32_t whole = int32_t(std::floor(p));
  float f = p - float(whole);
  if (!fractionalFirst) {
    p = f <= 0.5f ? float(whole) : float(whole + 1);
    f = 0;
  }
  if (f == 0) return {d, int32_t(p), 1.0f};
  return {d, whole + 1, f};
}

void m016BuildBinCentres() {
  gCurrentProcName = "m016BuildBinCentres";
  const float w = gHexagonWidth, h = gHexagonHeight;
  sizeLattice(gLatticeA, gBinRows + 1, gBinColumns + 1);
  sizeLattice(gLatticeB, gBinRows, gBinColumns);
  for (int32_t r = 1; r <= gLatticeA.Rows; ++r)
    for (int32_t c = 1; c <= gLatticeA.Columns; ++c) {
      gLatticeA.Xs[gLatticeA.at(r, c)] = w * float(c - 1);
      gLatticeA.Ys[gLatticeA.at(r, c)] = h * float(r - 1);
    }
  for (int32_t r = 1; r <= gLatticeB.Rows; ++r)
    for (int32_t c = 1; c <= gLatticeB.Columns; ++c) {
      gLatticeB.Xs[gLatticeB.at(r, c)] = w / 2 + w * float(c - 1);
      gLatticeB.Ys[gLatticeB.at(r, c)] = h / 2 + h * float(r - 1);
    }
}

namespace {
// Points are binned a block at a time: first the bin of every point of the block, a lane group
// of points at once and without branches (a hexagon edge falls between any two points, so the
// branches of the one-point routine miss half the time), then the counts and chains in point
// order. Each lane does the arithmetic of sunflowerBinOfInline in the same order and precision,
// so every point lands in the same bin. Where the processor has 256-bit vectors a lane group is
// eight points (and the integer products one instruction, not an emulation), elsewhere four:
// eight-point groups split into 128-bit halves would cost more than they save. The arithmetic is
// the same element by element either way, with no fused multiply-add, so both builds put every
// point in the same bin.
constexpr int32_t kBinBlock = 1024;  // points, a multiple of the lanes
typedef float BinFloats4 __attribute__((vector_size(16)));
typedef int32_t BinInts4 __attribute__((vector_size(16)));
typedef float BinFloats8 __attribute__((vector_size(32)));
typedef int32_t BinInts8 __attribute__((vector_size(32)));

// One axis of a block: each point's squared distances to the nearest centre line (b2) and to
// the nearest corner line (q2), and its part of the bin number in lattice A (corner) and in
// lattice B (centre), the lattices numbered as one. A point exactly on a centre row compares
// with the corner above it (`vertical`); B's last column lies outside the data area, so its
// points go one column left.
struct AxisBins {
  alignas(32) float b2[kBinBlock];
  alignas(32) float q2[kBinBlock];
  alignas(32) int32_t corner[kBinBlock];
  alignas(32) int32_t centre[kBinBlock];
};

// The bins of a block's points, both lattices numbered as one.
struct BlockBins {
  alignas(32) int32_t bins[kBinBlock];
};

struct AxisMapping {
  bool reversed = false, vertical = false;
  float low = 0, high = 0, span = 0, extent = 0;  // value range and data-area length (twips)
  float w = 0;                                     // bin spacing along the axis (twips)
  int32_t bins = 0;                                // centre bins along the axis
  int32_t cornerStride = 0, centreStride = 0, centreBase = 0;
};

// The lane loop for one orientation and direction: as template arguments the choices cost
// nothing inside the loop, where they would otherwise be tested at every lane group.
template <typename F, typename I, bool Reversed, bool Vertical, bool Spanned>
[[gnu::always_inline]] inline void binAxisLanes(const float* values, int32_t count, const AxisMapping& m,
                                                AxisBins& out) {
  constexpr int32_t lanes = int32_t(sizeof(F) / sizeof(float));
  // Read once: the stores into `out` would otherwise make the compiler read them at every step.
  const float low = m.low, high = m.high, span = m.span, extent = m.extent, w = m.w, half = w / 2;
  const I one = I{} + 1, bins = one * m.bins;
  const int32_t cornerStride = m.cornerStride, centreStride = m.centreStride, centreBase = m.centreBase;
  for (int32_t k = 0; k < count; k += lanes) {
    F v = {};
    if (count - k >= lanes) std::memcpy(&v, values + k, sizeof v);
    else std::memcpy(&v, values + k, sizeof(float) * size_t(count - k));
    F p = {};
    if constexpr (Spanned) {
      F u = Reversed ? high - v : v - low;
      if constexpr (Vertical) u = span - u;
      p = u / span * extent;
    } else {
      p = F{} + extent / 2;  // a constant measure: the middle, as sunflowerDataPosition has it
    }
    // floor(p / w) + 1 as sunflowerFloor has it, then held to 1..bins.
    const F r = p / w;
    I i = __builtin_convertvector(r, I);
    i += __builtin_convertvector(i, F) > r;  // a true comparison is -1
    i += one;
    i = i < one ? one : i;
    i = i > bins ? bins : i;
    const F c = half + w * __builtin_convertvector(i - one, F);
    const F b = p - c;
    const I beyond = Vertical ? I(p > c) : I(p >= c);
    // c + half past the centre, c - half before it: multiplying by 1 or -1 is exact.
    const F a = c + half * __builtin_convertvector(-2 * beyond - one, F);
    const F q = p - a;
    const F b2 = b * b, q2 = q * q;
    const I corner = (i - beyond - one) * cornerStride;
    I centre = i;
    if constexpr (!Vertical) centre = i == bins ? bins - one : i;
    centre = centreBase + (centre - one) * centreStride;
    std::memcpy(out.b2 + k, &b2, sizeof b2);
    std::memcpy(out.q2 + k, &q2, sizeof q2);
    std::memcpy(out.corner + k, &corner, sizeof corner);
    std::memcpy(out.centre + k, &centre, sizeof centre);
  }
}

template <typename F, typename I>
[[gnu::always_inline]] inline void binAxisOf(const float* values, int32_t count, const AxisMapping& m,
                                             AxisBins& out) {
  if (m.vertical) {
    if (m.span == 0) binAxisLanes<F, I, false, true, false>(values, count, m, out);
    else if (m.reversed) binAxisLanes<F, I, true, true, true>(values, count, m, out);
    else binAxisLanes<F, I, false, true, true>(values, count, m, out);
  } else {
    if (m.span == 0) binAxisLanes<F, I, false, false, false>(values, count, m, out);
    else if (m.reversed) binAxisLanes<F, I, true, false, true>(values, count, m, out);
    else binAxisLanes<F, I, false, false, true>(values, count, m, out);
  }
}

// Each point's bin. The tie between a centre and a corner goes to lattice A.
template <typename F, typename I>
[[gnu::always_inline]] inline void chooseBinsOf(const AxisBins& x, const AxisBins& y, int32_t count,
                                                BlockBins& out) {
  constexpr int32_t lanes = int32_t(sizeof(F) / sizeof(float));
  for (int32_t k = 0; k < count; k += lanes) {
    F xb, yb, xq, yq;
    I xa, ya, xc, yc;
    std::memcpy(&xb, x.b2 + k, sizeof xb);
    std::memcpy(&yb, y.b2 + k, sizeof yb);
    std::memcpy(&xq, x.q2 + k, sizeof xq);
    std::memcpy(&yq, y.q2 + k, sizeof yq);
    std::memcpy(&xa, x.corner + k, sizeof xa);
    std::memcpy(&ya, y.corner + k, sizeof ya);
    std::memcpy(&xc, x.centre + k, sizeof xc);
    std::memcpy(&yc, y.centre + k, sizeof yc);
    const I bin = xb + yb >= xq + yq ? xa + ya : xc + yc;
    std::memcpy(out.bins + k, &bin, sizeof bin);
  }
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void binBlockWide(const float* xs, const float* ys, int32_t count,
                                                  const AxisMapping& across, const AxisMapping& down, AxisBins& x,
                                                  AxisBins& y, BlockBins& out) {
  binAxisOf<BinFloats8, BinInts8>(xs, count, across, x);
  binAxisOf<BinFloats8, BinInts8>(ys, count, down, y);
  chooseBinsOf<BinFloats8, BinInts8>(x, y, count, out);
}
#endif

void binBlockNarrow(const float* xs, const float* ys, int32_t count, const AxisMapping& across,
                    const AxisMapping& down, AxisBins& x, AxisBins& y, BlockBins& out) {
  binAxisOf<BinFloats4, BinInts4>(xs, count, across, x);
  binAxisOf<BinFloats4, BinInts4>(ys, count, down, y);
  chooseBinsOf<BinFloats4, BinInts4>(x, y, count, out);
}

// The bin of each of `count` points (at most a block).
void binBlock(const float* xs, const float* ys, int32_t count, const AxisMapping& across, const AxisMapping& down,
              AxisBins& x, AxisBins& y, BlockBins& out) {
#if defined(__x86_64__)
  if (__builtin_cpu_supports("avx2")) {
    binBlockWide(xs, ys, count, across, down, x, y, out);
    return;
  }
#endif
  binBlockNarrow(xs, ys, count, across, down, x, y, out);
}
}  // namespace

void m016FillHexagonBins(const SunflowerBlock& settings) {
  gCurrentProcName = "m016FillHexagonBins";
  if (gPlotPointCount == 0) return;
  m016BuildBinCentres();
  const int32_t points = gPlotPointCount;
  // Every entry up to the count reached is written below: no need to clear the chains first.
  gBinEntryRecords.resize(size_t(points) + 1);
  gBinEntryNext.resize(size_t(points) + 1);
  gBinEntryCount = 0;
  gMaxBinCount = 0;
  m001SetProcessingPanel(1, " Fill Hexagon Bins . . .");
  ProcessingProgress progress(points);
  const int16_t lowerLimit = settings.PetalLowerLimit;
  const bool keepPoints = lowerLimit != 1;
  // Both lattices' bins numbered as one: A's (rows + 1 by columns + 1) first, then B's.
  const int32_t aBins = int32_t(gLatticeA.Counts.size());
  const size_t bins = size_t(aBins) + gLatticeB.Counts.size();
  std::vector<int32_t> counts(bins, 0), first(bins, 0), last(bins, 0);
  std::vector<std::array<int32_t, 4>> kept(keepPoints ? bins : 0, {0, 0, 0, 0});
  const AxisMapping across{gPlotXReversed == 1, false, gPlotXMin, gPlotXMax, gPlotXSpan, gDataAreaWidth,
                           gHexagonWidth, gBinColumns, 1, 1, 0};
  const AxisMapping down{gPlotYReversed == 1, true, gPlotYMin, gPlotYMax, gPlotYSpan, gDataAreaHeight,
                         gHexagonHeight, gBinRows, gLatticeA.Columns, gBinColumns, aBins};
  const float* xs = &gPlotXValues(1);
  const float* ys = &gPlotYValues(1);
  int32_t* entryNext = gBinEntryNext.data();
  // The entries are the points in order: entry j is point j's record, copied in the point loop
  // while the point's cache line is at hand rather than in a pass of its own.
  int32_t* entryRecords = gBinEntryRecords.data();
  const int32_t* recordNumbers = &gPlotRecordNumbers(1);
  auto x = std::make_unique<AxisBins>();
  auto y = std::make_unique<AxisBins>();
  auto block = std::make_unique<BlockBins>();
  int32_t done = 0;
  bool cancelled = false;
  for (int32_t start = 0; start < points && !cancelled; start += kBinBlock) {
    const int32_t n = std::min(kBinBlock, points - start);
    binBlock(xs + start, ys + start, n, across, down, *x, *y, *block);
    const int32_t* bin = block->bins;
    for (int32_t k = 0; k < n; ++k) {
      const int32_t j = start + k + 1;
      const size_t i = size_t(bin[k]);
      const int32_t count = ++counts[i];
      if (keepPoints && count < lowerLimit && count <= 4) kept[i][size_t(count - 1)] = j;
      // A bin's first entry writes the unused entry 0, which is cleared after the loop.
      entryNext[size_t(last[i])] = j;
      entryRecords[j] = recordNumbers[j - 1];
      if (first[i] == 0) first[i] = j;
      last[i] = j;
      done = j;
      if (progress.step(j)) {
        cancelled = true;
        break;
      }
    }
  }
  gBinEntryRecords[0] = 0;
  entryNext[0] = 0;
  for (size_t i = 0; i < bins; ++i) {
    if (last[i] != 0) entryNext[size_t(last[i])] = 0;
    gMaxBinCount = std::max(gMaxBinCount, counts[i]);
  }
  gBinEntryCount = done;
  // Back into the two lattices.
  auto unpack = [&](SunflowerLattice& l, size_t from) {
    const auto begin = std::ptrdiff_t(from), end = std::ptrdiff_t(from + l.Counts.size());
    l.Counts.assign(counts.begin() + begin, counts.begin() + end);
    l.First.assign(first.begin() + begin, first.begin() + end);
    l.Last.assign(last.begin() + begin, last.begin() + end);
    if (keepPoints) std::copy(kept.begin() + begin, kept.begin() + end, l.Points.begin());
  };
  unpack(gLatticeA, 0);
  unpack(gLatticeB, size_t(aBins));
}

void m016ResolveSunflowerColours(const SunflowerBlock& settings) {
  gCurrentProcName = "m016ResolveSunflowerColours";
  // The lookup clamps the code it is given: copies, so that the stored block stays as it is.
  int16_t boundary = settings.SunflowerBoundaryColour;
  gSunflowerBoundaryRGB = m018GetPaletteColour(boundary);
  for (int d = 1; d <= 5; ++d) {
    int16_t fill = sunflowerGlyphColour(settings, d - 1), petal = sunflowerGlyphColour(settings, d + 4);
    gSunflowerLevelBinRGBs[size_t(d)] = m018GetPaletteColour(fill);
    gSunflowerLevelPetalRGBs[size_t(d)] = m018GetPaletteColour(petal);
  }
}

void m016GetSunflowerColourCode(const SunflowerBlock& settings, int16_t item, int16_t& code) {
  if (item >= 0 && item < kSunflowerGlyphItems) code = sunflowerGlyphColour(settings, item);
}

void sunflowerPolygon(DrawingTarget& target, int32_t outline, int32_t fill, const float* xy, int corners) {
  m009SetDrawWidth(target, 1);
  m009SetFillColor(target, fill);
  m009SetForeColor(target, outline);
  std::array<gdi::POINT, 12> points{};
  corners = std::min(corners, int(points.size()) - 1);
  for (int k = 0; k < corners; ++k)
    points[size_t(k)] = gdi::POINT{m009Nearest(xy[2 * k] / gTwipsPerPixel), m009Nearest(xy[2 * k + 1] / gTwipsPerPixel)};
  points[size_t(corners)] = points[0];
  int32_t handle = 0;
  m009GetDevContextHandle(target, handle);
  const gdi::HDC dc = handle;
  const gdi::HGDIOBJ pen = gdi::CreatePen(int32_t(gdi::PS_SOLID), 1, gdi::COLORREF(outline));
  const gdi::HGDIOBJ brush = gdi::CreateSolidBrush(gdi::COLORREF(fill));
  const gdi::HGDIOBJ oldPen = gdi::SelectObject(dc, pen);
  const gdi::HGDIOBJ oldBrush = gdi::SelectObject(dc, brush);
  gdi::Polygon(dc, points.data(), corners + 1);
  gdi::Polyline(dc, points.data(), corners + 1);
  gdi::SelectObject(dc, oldPen);
  gdi::SelectObject(dc, oldBrush);
  gdi::DeleteObject(pen);
  gdi::DeleteObject(brush);
}

void m016DrawHexagon7(DrawingTarget& t, int32_t outline, int32_t fill, const std::array<float, 12>& xy) {
  sunflowerPolygon(t, outline, fill, xy.data(), 6);
}
void m016DrawHexagon6(DrawingTarget& t, int32_t outline, int32_t fill, const std::array<float, 10>& xy) {
  sunflowerPolygon(t, outline, fill, xy.data(), 5);
}

namespace {
// The box (twips) that the edge bins of the data area at `xOffset` may cover.
struct BinBox {
  float left, top, right, bottom;
};
BinBox edgeBinBox(float xOffset, float room) {
  return {gDataAreaLeft + xOffset - room, gDataAreaTop - room, gDataAreaRight + xOffset + room, gDataAreaBottom + room};
}

// The polygon xy (corners pairs of twips) cut to the box, one side after the other; a convex
// polygon stays convex and gains at most one corner a side.
std::vector<float> polygonInBox(const float* xy, int corners, const BinBox& box) {
  std::vector<float> out(xy, xy + 2 * corners);
  const auto cut = [&out](auto inside, auto crossing) {
    std::vector<float> in;
    in.swap(out);
    const size_t n = in.size() / 2;
    for (size_t k = 0; k < n; ++k) {
      const float ax = in[2 * k], ay = in[2 * k + 1];
      const float bx = in[2 * ((k + 1) % n)], by = in[2 * ((k + 1) % n) + 1];
      const bool aIn = inside(ax, ay), bIn = inside(bx, by);
      if (aIn) out.insert(out.end(), {ax, ay});
      if (aIn != bIn) {
        float cx = 0, cy = 0;
        crossing(ax, ay, bx, by, cx, cy);
        out.insert(out.end(), {cx, cy});
      }
    }
  };
  const auto atX = [](float edge) {
    return [edge](float ax, float ay, float bx, float by, float& cx, float& cy) {
      cx = edge;
      cy = ay + (by - ay) * (edge - ax) / (bx - ax);
    };
  };
  const auto atY = [](float edge) {
    return [edge](float ax, float ay, float bx, float by, float& cx, float& cy) {
      cy = edge;
      cx = ax + (bx - ax) * (edge - ay) / (by - ay);
    };
  };
  cut([&](float x, float) { return x >= box.left; }, atX(box.left));
  cut([&](float x, float) { return x <= box.right; }, atX(box.right));
  cut([&](float, float y) { return y >= box.top; }, atY(box.top));
  cut([&](float, float y) { return y <= box.bottom; }, atY(box.bottom));
  return out;
}

// The end of a line from (x, y), inside the box, towards (ex, ey), held within the box.
void endInBox(float x, float y, float& ex, float& ey, const BinBox& box) {
  float share = 1;
  const float dx = ex - x, dy = ey - y;
  if (dx < 0 && x + dx < box.left) share = std::min(share, (box.left - x) / dx);
  if (dx > 0 && x + dx > box.right) share = std::min(share, (box.right - x) / dx);
  if (dy < 0 && y + dy < box.top) share = std::min(share, (box.top - y) / dy);
  if (dy > 0 && y + dy > box.bottom) share = std::min(share, (box.bottom - y) / dy);
  share = std::max(share, 0.0f);
  ex = x + share * dx;
  ey = y + share * dy;
}
}  // namespace

void m016DrawSunflower(DrawingTarget& t, float xOffset, float x, float y, int32_t outline, int32_t fill,
                       float binRoom) {
  const float w = gHexagonWidth;
  const float s = w / kSunflowerSqrt3;
  const float p1x = x - w / 2, p1y = y + s / 2, p2x = x - w / 2, p2y = y - s / 2, p3x = x, p3y = y - s;
  const float p4x = x + w / 2, p4y = y - s / 2, p5x = x + w / 2, p5y = y + s / 2, p6x = x, p6y = y + s;
  const float mlx = x - w / 2, mrx = x + w / 2;
  enum { None, Left, Right, Top, Bottom } mode = None;
  bool nearLeft = false, nearRight = false;
  if (gEdgeBins != 1) {
    nearLeft = x - w / 4 < gDataAreaLeft + xOffset;
    nearRight = x + w / 4 > gDataAreaRight + xOffset;
    if (nearLeft) mode = Left;
    if (nearRight) mode = Right;
    if (y - w / 4 < gDataAreaTop) mode = Top;
    if (y + w / 4 > gDataAreaBottom) mode = Bottom;
  }
  // Quadrilaterals go through the same polygon path as the hexagons, so a metafile gets them too.
  auto quad = [&](float a, float b, float c, float d, float e, float f, float g, float hh) {
    const float xy[8] = {a, b, c, d, e, f, g, hh};
    sunflowerPolygon(t, outline, fill, xy, 4);
  };
  if (gEdgeBins == 1) {
    const float whole[12] = {p1x, p1y, p2x, p2y, p3x, p3y, p4x, p4y, p5x, p5y, p6x, p6y};
    const BinBox box = edgeBinBox(xOffset, binRoom);
    bool inBox = true;
    for (int k = 0; k < 6; ++k)
      inBox = inBox && whole[2 * k] >= box.left && whole[2 * k] <= box.right && whole[2 * k + 1] >= box.top &&
              whole[2 * k + 1] <= box.bottom;
    if (!inBox) {
      const std::vector<float> cut = polygonInBox(whole, 6, box);
      if (cut.size() >= 6) sunflowerPolygon(t, outline, fill, cut.data(), int(cut.size() / 2));
      return;
    }
  }
  switch (mode) {
    case None: m016DrawHexagon7(t, outline, fill, {p1x, p1y, p2x, p2y, p3x, p3y, p4x, p4y, p5x, p5y, p6x, p6y}); break;
    case Left: quad(p3x, p3y, p4x, p4y, p5x, p5y, p6x, p6y); break;
    case Right: quad(p6x, p6y, p1x, p1y, p2x, p2y, p3x, p3y); break;
    case Top:
      if (nearLeft) quad(x, y, mrx, y, p5x, p5y, p6x, p6y);
      else if (nearRight) quad(x, y, p6x, p6y, p1x, p1y, mlx, y);
      else m016DrawHexagon6(t, outline, fill, {mlx, y, mrx, y, p5x, p5y, p6x, p6y, p1x, p1y});
      break;
    case Bottom:
      if (nearLeft) quad(x, y, p3x, p3y, p4x, p4y, mrx, y);
      else if (nearRight) quad(x, y, mlx, y, p2x, p2y, p3x, p3y);
      else m016DrawHexagon6(t, outline, fill, {mlx, y, mrx, y, p4x, p4y, p3x, p3y, p2x, p2y});
      break;
  }
}

void m016DrawOneDataPoint(DrawingTarget& t, float xOffset, int32_t pointIndex, const SunflowerBlock& settings) {
  gCurrentProcName = "m016DrawOneDataPoint";
  const int16_t size = settings.SunflowerSymbolSize;
  if (size >= 0 && size <= 2) gSymbolRadius = float(2 + size) * gTwipsPerPixel;
  int16_t dataCode = settings.SunflowerDataColour;
  const int32_t data = m018GetPaletteColour(dataCode);
  int32_t circle = data;
  if (settings.SunflowerSymbolType == 1) {
    m009SetFillStyle(t, 1);
  } else {
    m009SetFillStyle(t, 0);
    m009SetFillColor(t, data);
    int16_t borderCode = settings.SunflowerBorderColour;
    circle = m018GetPaletteColour(borderCode);
  }
  float px = 0, py = 0;
  sunflowerDataPosition(gPlotXValues(pointIndex), gPlotYValues(pointIndex), px, py);
  px += gDataAreaLeft + xOffset;
  py += gDataAreaTop;
  m009DrawPoint(t, px, py, gSymbolRadius, data, circle);
  m009SetFillStyle(t, 0);
  if (gSinglePointCount >= kMaxSinglePoints) return;
  gSinglePointXs[size_t(gSinglePointCount)] = px;
  gSinglePointYs[size_t(gSinglePointCount)] = py;
  gSinglePointIndexes[size_t(gSinglePointCount)] = pointIndex;
  ++gSinglePointCount;
}

namespace {
void drawOneSunflower(DrawingTarget& t, float xOffset, int32_t n, float x, float y, int16_t lattice, int32_t row,
                      int32_t column, const SunflowerBlock& settings, float binRoom) {
  const PetalPlan plan = sunflowerPetals(n, settings.MaxPetals,
                                         {settings.ObsPerPetal2, settings.ObsPerPetal3, settings.ObsPerPetal4,
                                          settings.ObsPerPetal5},
                                         settings.FractionalFirstPetal != 0);
  gSunflowerMaxDegree = std::max(gSunflowerMaxDegree, plan.Degree);
  const int32_t fill = gSunflowerLevelBinRGBs[size_t(plan.Degree)];
  const int32_t petal = gSunflowerLevelPetalRGBs[size_t(plan.Degree)];
  const int32_t outline = settings.ShowHexagonBoundaries != 0 ? gSunflowerBoundaryRGB : fill;
  m016DrawSunflower(t, xOffset, x, y, outline, fill, binRoom);
  if (plan.PetalCount > 0) {
    const BinBox box = edgeBinBox(xOffset, binRoom);
    const float full = gHexagonWidth / 2;
    float length = plan.FirstPetalShare * full;
    const float step = kSunflowerTwoPi / float(plan.PetalCount);
    float a = 0;
    for (int32_t k = 0; k < plan.PetalCount; ++k) {
      float ex = x + length * std::sin(a), ey = y - length * std::cos(a);
      if (gEdgeBins == 1) {
        if (x >= box.left && x <= box.right && y >= box.top && y <= box.bottom) {
          endInBox(x, y, ex, ey, box);
          m009DrawLine(t, x, y, ex, ey, petal, false);
        }
      } else if (ex >= gDataAreaLeft + xOffset && ex <= gDataAreaRight + xOffset && ey >= gDataAreaTop &&
                 ey <= gDataAreaBottom) {
        m009DrawLine(t, x, y, ex, ey, petal, false);
      }
      length = full;
      a += step;
    }
  }
  ++gSunflowerCount;
  gSunflowers[size_t(gSunflowerCount)] = SunflowerEntry{x, y, plan.Degree, n, lattice, row, column};
}

void drawLattice(DrawingTarget& t, float xOffset, const SunflowerLattice& l, int16_t lattice,
                 const SunflowerBlock& settings, float binRoom) {
  const int16_t lowerLimit = settings.PetalLowerLimit;
  for (int32_t r = 1; r <= l.Rows; ++r)
    for (int32_t c = 1; c <= l.Columns; ++c) {
      const size_t i = l.at(r, c);
      const int32_t n = l.Counts[i];
      if (n == 0) continue;
      if (n < lowerLimit) {
        for (int32_t k = 0; k < n && k < 4; ++k) m016DrawOneDataPoint(t, xOffset, l.Points[i][size_t(k)], settings);
      } else {
        drawOneSunflower(t, xOffset, n, gDataAreaLeft + xOffset + l.Xs[i], gDataAreaTop + l.Ys[i], lattice, r, c,
                         settings, binRoom);
      }
    }
}
}  // namespace

void m016DrawSunFlowerPlot(DrawingTarget& t, float xOffset, const SunflowerBlock& settings, float binRoom) {
  gCurrentProcName = "m016DrawSunFlowerPlot";
  // A new table renumbers the sunflowers: a selection of the old numbers would name other bins.
  m016ClearSelectedBins();
  gSunflowerCount = 0;
  gSunflowerMaxDegree = 0;
  gSinglePointCount = 0;
  if (gPlotPointCount == 0) return;
  m016ResolveSunflowerColours(settings);
  if (!t.IsMetafile()) {
    gSunflowerBinSize = sunflowerBinSizePixels(settings);
    setHexagonSize(gSunflowerBinSize * gTwipsPerPixel);
  }
  m009SetFillStyle(t, 0);
  gPetalLength = gHexagonWidth / 2;
  gSunflowers.assign(size_t(2) * size_t(gBinRows + 1) * size_t(gBinColumns + 1) + 1, SunflowerEntry{});
  drawLattice(t, xOffset, gLatticeA, 1, settings, binRoom);
  drawLattice(t, xOffset, gLatticeB, 0, settings, binRoom);
}

void m016BuildSunFlowerLegend(DrawingTarget& t, const SunflowerBlock& settings) {
  gCurrentProcName = "m016BuildSunFlowerLegend";
  setPlotFont(t, 8);
  const int32_t obs[] = {1, settings.ObsPerPetal2, settings.ObsPerPetal3, settings.ObsPerPetal4,
                         settings.ObsPerPetal5};
  for (int k = 1; k <= gSunflowerMaxDegree; ++k) {
    const std::string n = vbFormat(obs[k - 1], "#####0");
    gLegendEntryTexts(k) = "Petal = " + n + " Obs.";
    gLegendEntryWidths(k) = m009GetTextWidth(t, gLegendEntryTexts(k)) + 270;
    gShortLegendEntryTexts[size_t(k)] = n + " Obs.";
    gShortLegendEntryWidths[size_t(k)] = m009GetTextWidth(t, gShortLegendEntryTexts[size_t(k)]) + 270;
    gLegendEntryLefts(k) = k == 1 ? gPlotMargin : gLegendEntryLefts(k - 1) + gLegendEntryWidths(k - 1) + gPlotMargin;
    gShortLegendEntryLefts[size_t(k)] =
        k == 1 ? gPlotMargin
               : gShortLegendEntryLefts[size_t(k - 1)] + gShortLegendEntryWidths[size_t(k - 1)] + gPlotMargin;
  }
  m016CenterSunflowerLegend();
}

void m016CenterSunflowerLegend() {
  gCurrentProcName = "m016CenterSunflowerLegend";
  const int k = gSunflowerMaxDegree;
  if (k == 0) return;
  const float bandLeft = gPlotMargin, bandWidth = gPlotWidth - 2 * gPlotMargin;
  const float shiftLong = (bandWidth - (gLegendEntryLefts(k) + gLegendEntryWidths(k) - bandLeft)) / 2;
  const float shiftShort =
      (bandWidth - (gShortLegendEntryLefts[size_t(k)] + gShortLegendEntryWidths[size_t(k)] - bandLeft)) / 2;
  for (int i = 1; i <= k; ++i) {
    gLegendEntryLefts(i) += shiftLong;
    gShortLegendEntryLefts[size_t(i)] += shiftShort;
  }
}

void m016DrawSunFlowerLegend(DrawingTarget& t, float legendTop, const SunflowerBlock& settings) {
  gCurrentProcName = "m016DrawSunFlowerLegend";
  const int k = gSunflowerMaxDegree;
  if (k == 0) return;
  setPlotFont(t, 8);
  const float wL = 12 * gTwipsPerPixel, sL = wL / kSunflowerSqrt3;
  const bool useShort = k >= 4 && gLegendEntryLefts(k) + gLegendEntryWidths(k) - gLegendEntryLefts(1) > gPlotFrameWidth;
  for (int i = 1; i <= k; ++i) {
    const float left = useShort ? gShortLegendEntryLefts[size_t(i)] : gLegendEntryLefts(i);
    const std::string& text = useShort ? gShortLegendEntryTexts[size_t(i)] : gLegendEntryTexts(i);
    const float x = std::floor((left + 135) / gTwipsPerPixel) * gTwipsPerPixel;
    const float y = std::floor((legendTop + 105) / gTwipsPerPixel) * gTwipsPerPixel;
    const int32_t fill = gSunflowerLevelBinRGBs[size_t(i)];
    const int32_t outline = settings.ShowHexagonBoundaries != 0 ? gSunflowerBoundaryRGB : fill;
    m016DrawHexagon7(t, outline, fill,
                     {x - wL / 2, y + sL / 2, x - wL / 2, y - sL / 2, x, y - sL, x + wL / 2, y - sL / 2, x + wL / 2,
                      y + sL / 2, x, y + sL});
    const float r = wL / 2;
    m009DrawLine(t, x, y, x, y - r, gSunflowerLevelPetalRGBs[size_t(i)], false);
    m009DrawLine(t, x, y, x + r, y, gSunflowerLevelPetalRGBs[size_t(i)], false);
    m009DrawLine(t, x, y, x, y + r, gSunflowerLevelPetalRGBs[size_t(i)], false);
    m009DrawLine(t, x, y, x - r, y, gSunflowerLevelPetalRGBs[size_t(i)], false);
    m009SetForeColor(t, 0);
    m009DrawText(t, x + wL / 2 + 60, legendTop, text, 0);
  }
}

void m016ClearSelectedBins() { gSelectedBins.clear(); }

int32_t m016ToggleBinAt(float x, float y) {
  const float r2 = gPetalLength * gPetalLength;
  for (int32_t i = 1; i <= gSunflowerCount; ++i) {
    const SunflowerEntry& e = gSunflowers[size_t(i)];
    const float dx = x - e.X, dy = y - e.Y;
    if (dx * dx + dy * dy > r2) continue;
    const auto at = std::find(gSelectedBins.begin(), gSelectedBins.end(), i);
    if (at != gSelectedBins.end()) gSelectedBins.erase(at);
    else if (int32_t(gSelectedBins.size()) < kMaxSelectedBins) gSelectedBins.push_back(i);
    else return 0;
    return i;
  }
  return 0;
}

void sunflowerBinRecords(int32_t sunflower, std::vector<int32_t>& records) {
  if (sunflower < 1 || sunflower > gSunflowerCount) return;
  const SunflowerEntry& e = gSunflowers[size_t(sunflower)];
  const SunflowerLattice& l = e.Lattice == 1 ? gLatticeA : gLatticeB;
  for (int32_t n = l.First[l.at(e.Row, e.Column)]; n != 0; n = gBinEntryNext[size_t(n)])
    records.push_back(gBinEntryRecords[size_t(n)]);
}

void releaseSunflowerBinEntries() {
  RecordVector<int32_t>().swap(gBinEntryRecords);
  RecordVector<int32_t>().swap(gBinEntryNext);
  gBinEntryCount = 0;
  gSunflowerCount = 0;
}

void setHexagonSize(float width) {
  gHexagonWidth = width;
  gHexagonHeight = width / kSunflowerSqrt3 * 3;
}

int32_t binsAcross(float span, float step) { return int32_t(std::floor((span + 30) / step)) + 1; }
