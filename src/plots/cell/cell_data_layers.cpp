#include "plots/cell/cell_data_layers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "brushing/brushed_records.h"
#include "brushing/colour_codes.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/measure_scales.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/cell/brush_layer.h"
#include "shell/error_state.h"
#include "shell/processing_progress.h"
#include "shell/progress.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/subset_choices.h"

namespace {
// Default separation colours, used when a stored code names no colour.
constexpr int16_t kSlotFallback[10] = {0, 101, 403, 905, 601, 704, 201, 505, 608, 104};

struct Pass {
  DrawingTarget& target;
  const ScatterInputs& in;
  float xOffset;
  bool storePositions;
};

// Grids over the pixels of a pass's data area, reused from pass to pass (they grow, they are
// never given back): whether a point landed on each pixel, the last point on each pixel; and a
// bit per point for the points a pass shows.
std::vector<uint8_t> gPixelLandedOn;
std::vector<int32_t> gLastPointOnPixel;
std::vector<uint64_t> gShownPoints;

// A layer's loop works out what it can for a block of points before it looks at any of them.
constexpr int32_t kBlockPoints = 256;  // a multiple of the lanes

// The pixels of the data area that a picture puts points on, as cells of a grid; a point off
// the area has none.
class DataAreaPixels {
public:
  static constexpr size_t kOff = SIZE_MAX;

  DataAreaPixels(const PictureTarget& picture, float xOffset) : m_x(picture.PixelTwipsX()), m_y(picture.PixelTwipsY()) {
    const float left = gDataAreaLeft + xOffset;
    m_left = m_x(left);
    m_top = m_y(gDataAreaTop);
    m_width = std::max(0, m_x(left + gDataAreaWidth) - m_left + 1);
    m_height = std::max(0, m_y(gDataAreaTop + gDataAreaHeight) - m_top + 1);
    // Positions farther out than a pixel past the area are off it without rounding (NaN too).
    const auto pixelX = float(picture.PixelTwipsX()), pixelY = float(picture.PixelTwipsY());
    m_minX = left - pixelX;
    m_maxX = left + gDataAreaWidth + pixelX;
    m_minY = gDataAreaTop - pixelY;
    m_maxY = gDataAreaTop + gDataAreaHeight + pixelY;
  }

  size_t cells() const { return size_t(m_width) * size_t(m_height); }
  int left() const { return m_left; }
  int top() const { return m_top; }
  int width() const { return m_width; }
  int height() const { return m_height; }

  // `grid` with a cleared cell for each pixel.
  template <typename T>
  std::vector<T>& clearedGrid(std::vector<T>& grid) const {
    if (grid.size() < cells()) grid.resize(cells());
    std::fill_n(grid.begin(), cells(), T(0));
    return grid;
  }

  // The cell of the pixel that (px, py) lands on, or kOff.
  size_t cellOf(float px, float py) const {
    if (!(px >= m_minX && px <= m_maxX && py >= m_minY && py <= m_maxY)) return kOff;
    const int x = m_x(px) - m_left, y = m_y(py) - m_top;
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return kOff;
    return size_t(y) * size_t(m_width) + size_t(x);
  }

  // cellOf for count positions (at most a block), two at a time; kUnsettled where a position
  // is off the grid.
  void cellsOf(const float* pxs, const float* pys, int32_t count, int32_t* cells) const;

private:
  PixelRounding m_x, m_y;
  int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
  float m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;
};

// A block's cell of a point that the block could not settle: the point's own test decides.
constexpr int32_t kUnsettled = -1;

typedef double TwoDoubles __attribute__((vector_size(16)));
typedef int64_t TwoMasks __attribute__((vector_size(16)));
typedef int32_t TwoInts __attribute__((vector_size(8)));

void DataAreaPixels::cellsOf(const float* pxs, const float* pys, int32_t count, int32_t* cells) const {
  double columns[kBlockPoints], rows[kBlockPoints];
  m_x(pxs, count, columns);
  m_y(pys, count, rows);
  const double left = m_left, top = m_top, width = m_width, height = m_height;
  int32_t i = 0;
  for (; i + 2 <= count; i += 2) {
    TwoDoubles column, row;
    std::memcpy(&column, columns + i, sizeof column);
    std::memcpy(&row, rows + i, sizeof row);
    column -= left;
    row -= top;
    // Not a number fails every comparison.
    const TwoMasks onGrid = (column >= 0.0) & (column < width) & (row >= 0.0) & (row < height);
    const TwoDoubles cell = onGrid ? row * width + column : TwoDoubles{kUnsettled, kUnsettled};
    const TwoInts numbers = __builtin_convertvector(cell, TwoInts);
    std::memcpy(cells + i, &numbers, sizeof numbers);
  }
  for (; i < count; ++i) {
    const size_t k = cellOf(pxs[i], pys[i]);
    cells[i] = k == kOff ? kUnsettled : int32_t(k);
  }
}

// The cells of points worked out from their values in single precision, without their
// positions: within a few thousandths of a pixel of each position's own pixel coordinate. Where
// that is near the half between two pixels, or off the area, it does not say, and the position
// decides. In a cell of millions of points most land on a pixel that a point took already, and
// then need no position at all. The cells of a block of points are worked out four at a time
// and without branches, before the loop over the block looks at any of them.
typedef float QuickFloats __attribute__((vector_size(16)));
typedef int32_t QuickInts __attribute__((vector_size(16)));
QuickFloats splat(float v) { return QuickFloats{v, v, v, v}; }

class QuickCells {
public:
  // Works out no cell.
  QuickCells() = default;
  // Usable with a linear mapping; where a position is wanted for each point anyway, it is not.
  QuickCells(const LinearPlotMapping& m, const DataAreaPixels& area, double pixelX, double pixelY, bool usable)
      : m_xFrom(m.xFrom), m_yFrom(m.yFrom), m_left(area.left()), m_top(area.top()), m_width(area.width()),
        m_height(area.height()) {
    // x lands at xStart + (x - xFrom) / xSpan * xWidth twips (from xFrom backwards when
    // reversed), y at yBottom - (y - yFrom) / ySpan * yHeight: in pixels, a line of each.
    m_xScale = float(m.xWidth / (double(m.xSpan) * pixelX)) * (m.xReversed ? -1.0f : 1.0f);
    m_xAt = float(m.xStart / pixelX);
    m_yScale = -float(m.yHeight / (double(m.ySpan) * pixelY)) * (m.yReversed ? -1.0f : 1.0f);
    m_yAt = float(m.yBottom / pixelY);
    m_works = usable && m.linear && !m.xFlat && !m.yFlat && std::isfinite(m_xScale) && std::isfinite(m_yScale);
    // Pixel coordinates within 16384 of 0 keep a float's steps small against the margin, and the
    // cells of a grid of up to 2^24 are numbered exactly in a float.
    const auto within = [](int from, int length) { return from > -16384 && from + length < 16384; };
    m_works = m_works && within(m_left, m_width) && within(m_top, m_height) && area.cells() <= size_t(1) << 24;
  }

  bool works() const { return m_works; }

  // The cells of points 0..count-1 of xs and ys (count at most kBlockPoints), kUnsettled where the
  // values do not tell. Answers how many they do not tell.
  int32_t cellsOf(const float* xs, const float* ys, int32_t count, int32_t* cells) const {
    const QuickFloats xFrom = splat(m_xFrom), xScale = splat(m_xScale), xAt = splat(m_xAt);
    const QuickFloats yFrom = splat(m_yFrom), yScale = splat(m_yScale), yAt = splat(m_yAt);
    const QuickFloats left = splat(float(m_left)), top = splat(float(m_top));
    const QuickFloats width = splat(float(m_width)), height = splat(float(m_height));
    QuickInts unsettled = {0, 0, 0, 0};  // -1 a lane
    auto cellsOfFour = [&](const float* x4, const float* y4, int32_t* cells4) {
      QuickFloats x, y;
      std::memcpy(&x, x4, sizeof x);
      std::memcpy(&y, y4, sizeof y);
      const QuickFloats a = (x - xFrom) * xScale + xAt, b = (y - yFrom) * yScale + yAt;
      const QuickFloats nearestA = nearest(a), nearestB = nearest(b);
      const QuickFloats offX = a - nearestA, offY = b - nearestB;
      const QuickFloats column = nearestA - left, row = nearestB - top;
      // A NaN fails every comparison; a position far off the area lands off it.
      const QuickInts sure = (offX * offX <= kSureOff * kSureOff) & (offY * offY <= kSureOff * kSureOff) &
                             (column >= 0.0f) & (column < width) & (row >= 0.0f) & (row < height);
      // Whole numbers below 2^24: the cell number comes out exact.
      const QuickFloats cell = sure ? row * width + column : splat(float(kUnsettled));
      unsettled += ~sure;
      const QuickInts numbers = __builtin_convertvector(cell, QuickInts);
      std::memcpy(cells4, &numbers, sizeof numbers);
    };
    int32_t i = 0;
    for (; i + 4 <= count; i += 4) cellsOfFour(xs + i, ys + i, cells + i);
    if (i < count) {
      // The last few points, in lanes of their own.
      float x4[4] = {}, y4[4] = {};
      int32_t cells4[4];
      std::copy(xs + i, xs + count, x4);
      std::copy(ys + i, ys + count, y4);
      cellsOfFour(x4, y4, cells4);
      std::copy(cells4, cells4 + (count - i), cells + i);
    }
    // The padding lanes of the last few count too: an estimate is all the caller needs.
    return -(unsettled[0] + unsettled[1] + unsettled[2] + unsettled[3]);
  }

private:
  // A pixel coordinate is sure where no error below 0.02 could change its nearest whole number.
  // Below 16384 pixels a float is good to 0.0005 a step, and the few steps here and in the
  // position stay well under 0.02.
  static constexpr float kSureOff = 0.48f;

  // The nearest whole numbers (halves to even), for numbers below 2^22.
  static QuickFloats nearest(QuickFloats a) {
    const QuickFloats round = splat(12582912.0f);  // 1.5 * 2^23: adding it rounds to a whole number
    return (a + round) - round;
  }

  float m_xFrom = 0, m_yFrom = 0;
  float m_xScale = 0, m_xAt = 0, m_yScale = 0, m_yAt = 0;
  int32_t m_left = 0, m_top = 0, m_width = 0, m_height = 0;
  bool m_works = false;
};

// One point of a layer's loop: its number, its pixel's cell where the loop's block settled it
// (else kUnsettled), and its position where the block worked that out (else null).
struct LayerPoint {
  int32_t j;
  int32_t cell;
  const float* px;
  const float* py;
};

// What a layer's loop over the points reads: the plot arrays (the record numbers and slots only
// when the layer is one slot's), the mapping, and where the positions go (null: not kept).
struct LayerPoints {
  const float* xs;
  const float* ys;
  const int32_t* records;
  const int16_t* slots;
  int slot;
  int32_t count;
  float* keptXs;
  float* keptYs;
  const LinearPlotMapping* mapping;  // null: the general (logarithmic) mapping
  float xOffset;

  void position(int32_t j, float& px, float& py) const {
    if (mapping) mapping->position(xs[j - 1], ys[j - 1], px, py);
    else m049PlotPositionLog(xOffset, xs[j - 1], gPlotXMin, gPlotXSpan, ys[j - 1], gPlotYMin, gPlotYSpan, px, py);
  }
  // Point p's position: the block's where it worked one out.
  void position(const LayerPoint& p, float& px, float& py) const {
    if (p.px != nullptr) {
      px = *p.px;
      py = *p.py;
    } else {
      position(p.j, px, py);
    }
  }
  // Point p's position, kept for the click lookup where positions are kept.
  void place(const LayerPoint& p, float& px, float& py) const {
    position(p, px, py);
    if (keptXs != nullptr) {
      keptXs[p.j - 1] = px;
      keptYs[p.j - 1] = py;
    }
  }
  // A point that is not drawn is still found by a click where it lies.
  void keep(const LayerPoint& p) const {
    if (keptXs == nullptr) return;
    float px, py;
    place(p, px, py);
  }
};

// What a layer's loop works out for a block of points before it looks at any of them: the
// cells from the values, or the positions (a linear mapping) and, with an area, the cells from
// those.
struct BlockWork {
  const QuickCells* quick = nullptr;
  bool positions = false;
  const DataAreaPixels* area = nullptr;
};

// Every point of the layer in order, with what the block worked out, the count and the
// progress; `each` places and draws or notes it. False when the user cancelled. The loop runs
// millions of times a cell: its inputs are copied into locals, which the byte stores of a pixel
// grid cannot be taken to overwrite (a store through a byte pointer may alias anything in
// memory). A layer of one slot first gathers the values of its own points in the block: a
// separated plot runs a layer for each slot over the same points, and the work per point is
// then done once over all its layers, not once for each.
template <typename Each>
bool forEachPoint(const LayerPoints& layer, BlockWork work, ProcessingProgress& progress, int32_t* counter, Each each) {
  const LayerPoints in = layer;
  const bool quickCells = work.quick != nullptr && work.quick->works();
  const bool canPlace = work.positions && in.mapping != nullptr;
  int32_t cells[kBlockPoints];
  float pxs[kBlockPoints], pys[kBlockPoints];
  // A slot layer's points of the block: their place in the block, and their values.
  int32_t places[kBlockPoints];
  float slotXs[kBlockPoints], slotYs[kBlockPoints];
  std::fill_n(cells, kBlockPoints, kUnsettled);
  int32_t counted = 0;
  bool finished = true;
  for (int32_t first = 1; first <= in.count && finished; first += kBlockPoints) {
    const int32_t n = std::min(kBlockPoints, in.count - first + 1);
    const float* xs = in.xs + (first - 1);
    const float* ys = in.ys + (first - 1);
    int32_t m = n;
    if (in.slots != nullptr) {
      const int32_t* records = in.records + (first - 1);
      m = 0;
      for (int32_t t = 0; t < n; ++t) {
        places[m] = t;
        slotXs[m] = xs[t];
        slotYs[m] = ys[t];
        m += in.slots[records[t] - 1] == in.slot ? 1 : 0;
      }
      if (m == 0) continue;
      xs = slotXs;
      ys = slotYs;
    }
    // Values that put many points next to the half between two pixels (whole numbers on some
    // spans do) leave the quick cells unsettled: then the block's positions settle them.
    const int32_t unsettled = quickCells ? work.quick->cellsOf(xs, ys, m, cells) : m;
    const bool placed = canPlace && unsettled * 8 > m;
    if (placed) {
      in.mapping->positions(xs, ys, m, pxs, pys);
      if (work.area != nullptr) work.area->cellsOf(pxs, pys, m, cells);
    }
    for (int32_t t = 0; t < m; ++t) {
      const int32_t j = first + (in.slots != nullptr ? places[t] : t);
      each(LayerPoint{j, cells[t], placed ? pxs + t : nullptr, placed ? pys + t : nullptr});
      ++counted;
      if (progress.step(j)) {
        finished = false;
        break;
      }
    }
  }
  if (counter) *counter += counted;
  return finished;
}

// The points whose record is in `slot` (all points when slot < 0), in one colour set. A
// picture box gets them in batches of one symbol; a metafile is handed every point
// and writes the last of those on one unit.
// Returns false when the user cancelled.
bool drawPoints(const Pass& pass, int slot, int32_t pixelColour, int32_t circleColour, int32_t* counter) {
  const PointCircle symbol{gSymbolRadius, gSymbolRadius != 0 ? circleColour : pixelColour};
  ProcessingProgress progress(gPlotPointCount);
  const LinearPlotMapping mapping(pass.xOffset, gPlotXMin, gPlotXSpan, gPlotYMin, gPlotYSpan);
  const LayerPoints layer{.xs = gPlotXValues.data(),
                          .ys = gPlotYValues.data(),
                          .records = slot >= 0 ? gPlotRecordNumbers.data() : nullptr,
                          .slots = slot >= 0 ? gRecordSeparationSlots.data() : nullptr,
                          .slot = slot,
                          .count = gPlotPointCount,
                          .keptXs = pass.storePositions ? &gPlotPointXs(1) : nullptr,
                          .keptYs = pass.storePositions ? &gPlotPointYs(1) : nullptr,
                          .mapping = mapping.linear ? &mapping : nullptr,
                          .xOffset = pass.xOffset};
  auto run = [&](BlockWork work, auto each) { return forEachPoint(layer, work, progress, counter, each); };
  if (pass.target.IsMetafile()) {
    return run({.positions = true}, [&](const LayerPoint& p) {
      float px, py;
      layer.position(p, px, py);
      m009DrawPoint(pass.target, px, py, gSymbolRadius, pixelColour, circleColour);
    });
  }
  auto& picture = static_cast<PictureTarget&>(pass.target);
  PointBatch batch(picture, std::span(&symbol, 1));
  const PointPainting painting = picture.PointsPainted(std::span(&symbol, 1));
  if (painting == PointPainting::EveryPoint) {
    return run({.positions = true}, [&layer, &batch](const LayerPoint& p) {
      float px, py;
      layer.place(p, px, py);
      batch.add(px, py);
    });
  }
  const DataAreaPixels area(picture, pass.xOffset);
  // Without positions to keep, a point whose pixel its values tell for sure needs none; with
  // them, the block works out the positions and their pixels.
  const QuickCells quick(mapping, area, picture.PixelTwipsX(), picture.PixelTwipsY(), layer.keptXs == nullptr);
  const BlockWork work{.quick = &quick, .positions = true, .area = &area};
  if (painting == PointPainting::PixelsLandedOn) {
    // One colour: a point on a pixel that a point of this pass landed on already changes nothing.
    uint8_t* landed = area.clearedGrid(gPixelLandedOn).data();
    return run(work, [&layer, &batch, area, landed](const LayerPoint& p) {
      if (p.cell != kUnsettled && landed[p.cell] != 0) {
        layer.keep(p);
        return;
      }
      float px, py;
      layer.place(p, px, py);
      if (const size_t k = p.cell != kUnsettled ? size_t(p.cell) : area.cellOf(px, py);
          k != DataAreaPixels::kOff) {
        if (landed[k] != 0) return;
        landed[k] = 1;
      }
      batch.add(px, py);
    });
  }
  // Of the points on one pixel the last shows: the pass notes the last point on each pixel and
  // then hands over those, and the points off the area, in their order. After Esc the points
  // noted so far are drawn: the picture shows the layer up to where it stopped, as drawing point
  // by point would have left it.
  int32_t* lastOn = area.clearedGrid(gLastPointOnPixel).data();
  const size_t words = size_t(layer.count) / 64 + 1;
  if (gShownPoints.size() < words) gShownPoints.resize(words);
  std::fill_n(gShownPoints.begin(), words, uint64_t(0));
  uint64_t* shown = gShownPoints.data();
  auto show = [shown](int32_t j) { shown[size_t(j) / 64] |= uint64_t(1) << (size_t(j) % 64); };
  const bool finished = run(work, [&layer, area, lastOn, show](const LayerPoint& p) {
    if (p.cell != kUnsettled) {
      layer.keep(p);
      lastOn[p.cell] = p.j;
      return;
    }
    float px, py;
    layer.place(p, px, py);
    if (const size_t k = area.cellOf(px, py); k != DataAreaPixels::kOff) lastOn[k] = p.j;
    else show(p.j);
  });
  for (size_t k = 0; k < area.cells(); ++k)
    if (lastOn[k] != 0) show(lastOn[k]);
  for (size_t w = 0; w < words; ++w)
    for (uint64_t bits = shown[w]; bits != 0; bits &= bits - 1) {
      float px, py;
      layer.position(int32_t(w * 64 + size_t(std::countr_zero(bits))), px, py);
      batch.add(px, py);
    }
  return finished;
}

int32_t slotColour(int slot) {
  return paletteColourOr(separationInUse().ColourCodes(slot), kSlotFallback[slot]);
}

void symbolFillStyle(const Pass& pass) {
  m009SetFillStyle(pass.target, pass.in.display.ScatterSymbolType == 1 ? 1 : 0);
}

void drawUnseparated(const Pass& pass) {
  gCurrentProcName = "m051DrawUnseparatedData";
  showProcessingStatus1(" Draw Unseparated Data");
  symbolFillStyle(pass);
  const ScatterDisplayBlock& display = pass.in.display;
  const int32_t data = paletteColourOr(display.ScatterDataColour, 101);
  const int32_t border = paletteColourOr(display.ScatterBorderColour, 101);
  m009SetFillColor(pass.target, data);
  // In Solo mode the cell reports the points it drew: with nothing separated, all of them (not
  // the count another cell left behind).
  const bool solo = pass.in.showSoloOption != 1;
  if (solo) gPlottedPointCount = 0;
  drawPoints(pass, -1, data, display.ScatterSymbolType == 1 ? data : border, solo ? &gPlottedPointCount : nullptr);
}

void drawOthers(const Pass& pass) {
  gCurrentProcName = "m051DrawOthers";
  if (pass.in.showOthersOption == 1) return;
  showProcessingStatus1(" Draw Others");
  symbolFillStyle(pass);
  const int32_t c = slotColour(9);
  if (pass.in.display.ScatterSymbolType != 1) m009SetFillColor(pass.target, c);
  drawPoints(pass, 0, c, c, nullptr);
}

void drawNotOnTop(const Pass& pass) {
  gCurrentProcName = "m051DrawNotOnTop";
  symbolFillStyle(pass);
  for (int slot = separationInUse().ValueCount; slot >= 1; --slot) {
    if (slot == separationInUse().SelectedSlot) continue;
    showProcessingStatus1(" Draw Not On Top");
    const int32_t c = slotColour(slot);
    m009SetFillColor(pass.target, c);
    drawPoints(pass, slot, c, c, nullptr);
    m001ProcessingDoEvents();
  }
}

void drawOnTop(const Pass& pass) {
  gCurrentProcName = "m051DrawOnTop";
  showProcessingStatus1(" Draw On Top");
  symbolFillStyle(pass);
  const bool solo = pass.in.showSoloOption != 1;
  if (solo) gPlottedPointCount = 0;
  const int slot = separationInUse().SelectedSlot;
  // A selected slot outside the separated values names no colour; Others' colour stands in.
  const int32_t c = slotColour(slot >= 1 && slot <= 9 ? slot : 9);
  m009SetFillColor(pass.target, c);
  drawPoints(pass, slot, c, c, solo ? &gPlottedPointCount : nullptr);
}
}  // namespace

namespace {
// The places of the points that a click looks up, zeroed a piece at a time with a run of the event
// loop between the pieces when the Processing window takes one: on ten million points the two
// arrays are 80 MB, whose first touch alone would hold the events for a few hundred ms.
void zeroedPointPlaces(VbArray<float>& places, int32_t count) {
  places.ReDimForOverwrite(1, count);
  constexpr int32_t kPiece = 1 << 18;
  float* p = places.data();
  for (int32_t first = 0; first < count; first += kPiece) {
    std::fill_n(p + first, std::min(kPiece, count - first), 0.0f);
    if (processingReportDue()) m001ProcessingDoEvents();
  }
}
}  // namespace

void m051DrawData(DrawingTarget& target, const ScatterInputs& in, float xOffset) {
  gCurrentProcName = "m051DrawData";
  switch (in.display.ScatterSymbolSize) {
    case 0: gSymbolRadius = 2 * gTwipsPerPixel; break;
    case 1: gSymbolRadius = 3 * gTwipsPerPixel; break;
    case 2: gSymbolRadius = 4 * gTwipsPerPixel; break;
    case 3: gSymbolRadius = 0; break;
    default: break;
  }
  if (gArrayCellSymbolRadius >= 0) gSymbolRadius = gArrayCellSymbolRadius;
  gLogAxesEnabled = 1;
  if (gPlotPointCount <= 0) return;
  showProcessingStatus1(" Draw Data");
  // Only a picture on the screen answers clicks: the positions of a metafile drawing would be
  // two arrays of the plot's size that nothing reads (and would overwrite the screen's), and so
  // would those of an array's cell.
  const bool keep = !target.IsMetafile() && in.answersPointClicks;
  if (xOffset == 0 && keep) {
    zeroedPointPlaces(gPlotPointXs, gPlotPointCount);
    zeroedPointPlaces(gPlotPointYs, gPlotPointCount);
  }
  DataLayerOptions options;
  options.xOffset = xOffset;
  options.storePositions = keep && gPlotPointXs.inRange(gPlotPointCount) && gPlotPointYs.inRange(gPlotPointCount);
  m051DrawDataLayers(target, in, options);
}

void m051DrawDataLayers(DrawingTarget& target, const ScatterInputs& in, const DataLayerOptions& options) {
  if (gPlotPointCount <= 0) return;
  const bool soloShowsOthers = options.soloShowsOthers;
  const float xOffset = options.xOffset;
  const Pass pass{target, in, xOffset, options.storePositions};

  if (separationInUse().ValueCount == 0) {
    drawUnseparated(pass);
  } else if (in.showSoloOption == 0) {
    if (soloShowsOthers && separationInUse().SelectedSlot == separationInUse().ValueCount + 1) drawOthers(pass);
    else drawOnTop(pass);
  } else {
    const bool othersSelected = separationInUse().SelectedSlot == separationInUse().ValueCount + 1;
    if (!othersSelected) drawOthers(pass);
    drawNotOnTop(pass);
    if (othersSelected) drawOthers(pass);
    else drawOnTop(pass);
  }
  if (gCancelRequested == 1) return;
  if (brushSubset() != 0) m018DrawBrush(target, in, xOffset);
  m009SetFillStyle(target, 0);
  m009SetFillColor(target, 0);
}

void m051DrawBrush(DrawingTarget& target, const ScatterInputs& in) { m018DrawBrush(target, in, 0); }
