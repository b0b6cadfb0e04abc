#pragma once
// Hexagonal bins and sunflower glyphs: the engine of the sunflower plots. The points of one
// two-measure plot are counted into hexagonal bins laid out on two interleaved rectangular
// lattices (A at the cell corners, B at the cell centres); every bin keeps the chain of its
// record numbers. A bin with few records draws its points singly, a denser one a sunflower: a
// hexagon coloured by its degree (1 to 5) with petals that count the records.
//
// Lengths are twips from the data area's top-left corner unless said otherwise; y grows down.

#include <array>
#include <cstdint>
#include <vector>

#include "drawing/scatter_cell_inputs.h"  // the plot frame it is laid out in
#include "platform/runtime/vb_array.h"

class DrawingTarget;
struct SunflowerBlock;

// Hexagon widths in screen pixels that the bin-size option indexes.
constexpr std::array<int16_t, 12> kSunflowerBinSizes{10, 12, 14, 16, 20, 24, 30, 36, 42, 48, 54, 60};

extern float gSunflowerBinSize;          // pixels, the width of the last screen drawing's option
extern float gHexagonWidth;              // w: flat side to flat side, the horizontal spacing
extern float gHexagonHeight;             // h = sqrt(3) w: the vertical period (two hexagon rows)
extern int16_t gBinRows, gBinColumns;    // R, C: the data area is (C - 1) w by (R - 1) h
// One step of fitting a bin grid to its window: a window (its plot's panel and its own border)
// narrower than `minWidth` gets one more column, one lower than `minHeight` one more row. True
// when the grid grew, so that the caller lays the plot out again.
bool growBinGridToMinimum(float windowWidth, float windowHeight, float minWidth, float minHeight, int32_t& rows,
                          int32_t& columns);
// Takes `rows` x `columns` as the grid the sunflowers are binned on, held to the counts it can keep.
void setBinGrid(int32_t rows, int32_t columns);
// The hexagons of bins `width` twips wide: gHexagonWidth and gHexagonHeight (width / sqrt 3 * 3).
void setHexagonSize(float width);
// How many bin centres, `step` twips apart, reach across `span` twips and the 30-twip reach a
// click has beyond the data area.
int32_t binsAcross(float span, float step);
extern int16_t gEdgeBins;                // 1: edge bins and petals drawn whole; for the run only

extern float gSunflowerLegendTop;

// One lattice's bins, row-major (row 1..Rows, column 1..Columns).
struct SunflowerLattice {
  int32_t Rows = 0, Columns = 0;
  std::vector<float> Xs, Ys;                   // bin centres
  std::vector<int32_t> Counts;                 // records in the bin
  std::vector<std::array<int32_t, 4>> Points;  // plot-point indexes of the first records, while few
  std::vector<int32_t> First, Last;            // chain entries, 0 = empty
  size_t at(int32_t row, int32_t column) const { return size_t(row - 1) * size_t(Columns) + size_t(column - 1); }
};
extern SunflowerLattice gLatticeA, gLatticeB;
// Chain storage shared by both lattices, 1..gBinEntryCount (index 0 unused); one entry a point, so
// it lives in the memory of the per-record arrays.
extern RecordVector<int32_t> gBinEntryRecords, gBinEntryNext;
extern int32_t gBinEntryCount;
extern int32_t gMaxBinCount;
// Hands back the chains (two arrays of the plot's size) and forgets the sunflowers that lead into
// them: for the SV left, whose next drawing fills them anew.
void releaseSunflowerBinEntries();

// The sunflower table of the last drawing, 1-based (index 0 unused), in drawing order. Sized
// with 32-bit counts: 2 (R + 1)(C + 1) passes 32,767 at small bins on a large screen.
struct SunflowerEntry {
  float X = 0, Y = 0;  // drawing position of the centre (x offset included)
  int16_t Degree = 0;
  int32_t Count = 0;
  int16_t Lattice = 0;  // 1 = A, 0 = B
  int32_t Row = 0, Column = 0;
};
extern std::vector<SunflowerEntry> gSunflowers;
extern int32_t gSunflowerCount;
extern float gPetalLength;          // w / 2: the full petal and the pick radius of a sunflower
extern int16_t gSunflowerMaxDegree;  // highest degree of the last drawing, 0 when none

// The single points of the last drawing that a click can find (0-based, at most 10,000).
constexpr int32_t kMaxSinglePoints = 10000;
extern int32_t gSinglePointCount;
extern std::array<float, kMaxSinglePoints> gSinglePointXs, gSinglePointYs;
extern std::array<int32_t, kMaxSinglePoints> gSinglePointIndexes;

// Resolved RGB values of the glyph colours of the last drawing, 1..5 by degree (index 0 unused).
extern int32_t gSunflowerBoundaryRGB;
extern std::array<int32_t, 6> gSunflowerLevelBinRGBs, gSunflowerLevelPetalRGBs;

// Which bin a point at (px, py) of the data area falls in. A tie between the cell centre and
// the nearest corner goes to lattice A; lattice-B column C, outside the data area, becomes C - 1.
struct BinPlace {
  int16_t Lattice;  // 1 = A, 0 = B
  int32_t Row, Column;
};
BinPlace sunflowerBinOf(float px, float py, float w, float h, int32_t rows, int32_t columns);

// The data-area position of a value pair under the plot's axis ranges; the bins, the single
// points and the scales all follow this one linear mapping. Zero span: left edge / top edge.
void sunflowerDataPosition(float x, float y, float& px, float& py);

// Degree and petal count of a bin of n records under the petal parameters. A degree-5 bin
// beyond MaxPetals has no petals.
struct PetalPlan {
  int16_t Degree;
  int32_t PetalCount;      // petals drawn
  float FirstPetalShare;   // length of the first petal as a share of a whole petal
};
PetalPlan sunflowerPetals(int32_t n, int16_t maxPetals, const std::array<int32_t, 4>& obsPerPetal,
                          bool fractionalFirst);

// The drawing procedures below take the sunflower block they draw with (symbol, colours, petal
// parameters, boundaries) as a value; the callers pass the open cube's, sunflowerSettings().
void m016BuildBinCentres();
// Counts the plot points into the bins; Esc stops the loop with the counts so far.
void m016FillHexagonBins(const SunflowerBlock& settings);
void m016ResolveSunflowerColours(const SunflowerBlock& settings);
// `binRoom` (twips) is the margin around the data area that a bin may cover: with Edge Bins the
// hexagons and petals at the edges are drawn whole as far as that margin reaches and cut there,
// so that they never cover the scale labels beside it or the next cell of a matrix.
void m016DrawSunFlowerPlot(DrawingTarget& target, float xOffset, const SunflowerBlock& settings, float binRoom);
void m016DrawSunflower(DrawingTarget& target, float xOffset, float x, float y, int32_t outline, int32_t fill,
                       float binRoom);
void m016DrawOneDataPoint(DrawingTarget& target, float xOffset, int32_t pointIndex, const SunflowerBlock& settings);
// The hexagon corners (twips) as device pixels; the polygon procedures take them so.
void m016DrawHexagon7(DrawingTarget& target, int32_t outline, int32_t fill, const std::array<float, 12>& xy);
void m016DrawHexagon6(DrawingTarget& target, int32_t outline, int32_t fill, const std::array<float, 10>& xy);
// Any polygon, closed, filled and outlined through the target's device context.
void sunflowerPolygon(DrawingTarget& target, int32_t outline, int32_t fill, const float* xy, int corners);
// The colour code of a glyph colour item: 0..4 fills, 5..9 petals, 10 the bin edge; an item
// outside 0..10 leaves `code` as it is.
void m016GetSunflowerColourCode(const SunflowerBlock& settings, int16_t itemIndex, int16_t& code);

// The petal legend under a sunflower plot (entries 1..gSunflowerMaxDegree of the shared arrays).
void m016BuildSunFlowerLegend(DrawingTarget& target, const SunflowerBlock& settings);
void m016CenterSunflowerLegend();
void m016DrawSunFlowerLegend(DrawingTarget& target, float legendTop, const SunflowerBlock& settings);
extern std::array<float, 10> gShortLegendEntryWidths, gShortLegendEntryLefts;

// Selected sunflowers (numbers into the sunflower table) in click order, at most 300. Every
// drawing that rebuilds the table empties it, since its numbers would name other bins.
constexpr int32_t kMaxSelectedBins = 300;
extern std::vector<int32_t> gSelectedBins;
void m016ClearSelectedBins();
// Toggles the sunflower within the pick radius of (x, y); returns the sunflower number or 0.
int32_t m016ToggleBinAt(float x, float y);
// The records of a sunflower's bin along its chain.
void sunflowerBinRecords(int32_t sunflower, std::vector<int32_t>& records);
