// The sunflower engine: which bin a point falls in, the bin chains, degrees and petals, the
// selection of sunflowers, the hexagon of a clipboard export, the checks of a loaded header and
// the Single Sunflower Plot drawn on a picture and into a metafile.
#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <optional>
#include <string>

#include "../drawing/cell_fixture.h"
#include "cube/measure_choices.h"
#include "drawing/cell_geometry.h"
#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "drawing/metafile_export.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "plots/sunflower/single_sunflower_plot.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_defaults.h"
#include "plots/sunflower/sunflower_petals.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"

namespace {

// Two rectangular lattices with cells of kW by kH, offset from each other by half a cell, together
// give the centres of a regular hexagon tiling, which is why kH must be kW times the square root
// of 3. Lattice A (1) has its points on the cell corners, starting at 0,0; lattice B (0) has them
// on the cell centres, starting at kW/2, kH/2. Rows and columns count from 1.
constexpr float kW = 360.0f;                  // option 5 at 15 twips a pixel
const float kH = kW / std::sqrt(3.0f) * 3.0f;  // 623.54

// px and py are twips from the top-left corner of the data area. rows and columns count lattice
// A's corners, so 11 by 20 spans 10 kH by 19 kW, and B has one row and one column fewer within
// that span.
struct BinCase {
  const char* name;
  float px, py;
  int32_t rows, columns;
  BinPlace expected;
};

// Ties and edges decide these cases. At kW/4, kH/4 the corner 0,0 and the centre kW/2, kH/2 are
// equally far, and A wins. At 19 kW, kH/2 the nearest B centre is 180 twips away and the nearest
// corner about 312, so B's column 19 wins. Far outside, the result stops one row and one column
// past the given size: 12 and 21.
TEST(SunflowerBins, PointsFallInTheNearerLattice) {
  const BinCase cases[] = {
      {"cell centre", kW / 2, kH / 2, 11, 20, {0, 1, 1}},
      {"tie goes to A", kW / 4, kH / 4, 11, 20, {1, 1, 1}},
      {"right edge at a centre height goes to B column C - 1", 19 * kW, kH / 2, 11, 20, {0, 1, 19}},
      {"on the centre line compares with the corner to the right and above", kW / 2 + 0.0f, kH / 2, 11, 20, {0, 1, 1}},
      {"near the corner right below", kW * 0.95f, kH * 0.97f, 11, 20, {1, 2, 2}},
      {"top-left corner", 0, 0, 11, 20, {1, 1, 1}},
      {"bottom-right corner", 19 * kW, 10 * kH, 11, 20, {1, 11, 20}},
      {"beyond the area goes to the outer lattice-A corner", 50 * kW, 50 * kH, 11, 20, {1, 12, 21}},
  };
  for (const BinCase& c : cases) {
    const BinPlace b = sunflowerBinOf(c.px, c.py, kW, kH, c.rows, c.columns);
    EXPECT_EQ(b.Lattice, c.expected.Lattice) << c.name;
    EXPECT_EQ(b.Row, c.expected.Row) << c.name;
    EXPECT_EQ(b.Column, c.expected.Column) << c.name;
  }
}

// x and y are data values, px and py the expected twips from the data area's top-left corner.
// Values grow upwards but twips grow downwards, so the smallest y of an axis that is not reversed
// lands at the full height.
struct MappingCase {
  const char* name;
  float xMin, xSpan, yMin, ySpan;
  int16_t xReversed, yReversed;
  float x, y;
  float px, py;
};

// With an area of 1000 by 500, a position is the value's share of the span times the area's size.
// A span of 0 has no such share, so the point goes to the middle, 500 and 250, instead of dividing
// by zero.
TEST(SunflowerBins, OneLinearMappingWithZeroSpanAndReversedAxes) {
  gDataAreaWidth = 1000;
  gDataAreaHeight = 500;
  const MappingCase cases[] = {
      {"minimum is bottom-left", 0, 10, 0, 10, 0, 0, 0, 0, 0, 500},
      {"maximum is top-right", 0, 10, 0, 10, 0, 0, 10, 10, 1000, 0},
      {"zero spans put everything in the middle", 5, 0, 5, 0, 0, 0, 5, 5, 500, 250},
      {"reversed axes run the other way", 0, 10, 0, 10, 1, 1, 0, 0, 1000, 0},
  };
  for (const MappingCase& c : cases) {
    gPlotXMin = c.xMin;
    gPlotXSpan = c.xSpan;
    gPlotXMax = c.xMin + c.xSpan;
    gPlotYMin = c.yMin;
    gPlotYSpan = c.ySpan;
    gPlotYMax = c.yMin + c.ySpan;
    gPlotXReversed = c.xReversed;
    gPlotYReversed = c.yReversed;
    float px = -1, py = -1;
    sunflowerDataPosition(c.x, c.y, px, py);
    EXPECT_FLOAT_EQ(px, c.px) << c.name;
    EXPECT_FLOAT_EQ(py, c.py) << c.name;
  }
  // The flags are globals and the last case leaves them set, so they are cleared before another
  // test maps points.
  gPlotXReversed = gPlotYReversed = 0;
}

// firstShare is the fraction of the first petal that is drawn: 1 for a whole one, less only when a
// fractional petal is asked for.
struct PetalCase {
  const char* name;
  int32_t n;
  bool fractional;
  int16_t degree;
  int32_t petals;
  float firstShare;
};

// A degree is used while the count fits into 12 petals of its size. Up to 12 records make one
// petal each; 13 to 72 use 6 a petal, so 73 moves on to 50 a petal and 73 / 50 = 1.46 gives one
// petal. The last degree ends at 12 * 1200 = 14,400; one record more keeps degree 5 but gets no
// petals.
TEST(SunflowerBins, DegreesAndPetalsUnderTheDefaults) {
  const PetalCase cases[] = {
      {"12 records", 12, false, 1, 12, 1.0f},
      {"13 records", 13, false, 2, 2, 1.0f},
      {"13 records, fractional first petal", 13, true, 2, 3, 13.0f / 6.0f - 2.0f},
      {"15 records: 2.5 petals round down", 15, false, 2, 2, 1.0f},
      {"16 records: 2.67 petals round up", 16, false, 2, 3, 1.0f},
      {"73 records", 73, false, 3, 1, 1.0f},
      {"14,400 records", 14400, false, 5, 12, 1.0f},
      {"14,401 records: no petals", 14401, false, 5, 0, 1.0f},
  };
  for (const PetalCase& c : cases) {
    // With fractional petals the remainder becomes an extra, partial first petal: 13 / 6 = 2.17
    // gives two whole petals and one with a share of about 0.17, so three in all. Without them the
    // quotient is rounded, and an exact half such as 2.5 goes down to 2.
    const PetalPlan p = sunflowerPetals(c.n, 12, {6, 50, 300, 1200}, c.fractional);
    EXPECT_EQ(p.Degree, c.degree) << c.name;
    EXPECT_EQ(p.PetalCount, c.petals) << c.name;
    EXPECT_NEAR(p.FirstPetalShare, c.firstShare, 1e-5) << c.name;
  }
}

// Plot points 1..n at the given data-area positions (twips), record number 100 + j.
void placePoints(const std::vector<std::pair<float, float>>& at) {
  // Each axis runs from 0 to the area's size in twips, so a value maps to the same number of twips
  // and the given positions come back unscaled. Any reversal or zero span must therefore be set
  // after this call.
  gDataAreaWidth = 19 * kW;
  gDataAreaHeight = 10 * kH;
  gPlotXMin = 0;
  gPlotXSpan = gPlotXMax = gDataAreaWidth;
  gPlotYMin = 0;
  gPlotYSpan = gPlotYMax = gDataAreaHeight;
  gPlotXReversed = gPlotYReversed = 0;
  const int32_t n = int32_t(at.size());
  gPlotPointCount = n;
  gPlotXValues.ReDim(1, n);
  gPlotYValues.ReDim(1, n);
  gPlotRecordNumbers.ReDim(1, n);
  for (int32_t j = 1; j <= n; ++j) {
    gPlotXValues(j) = at[size_t(j - 1)].first;
    gPlotYValues(j) = gDataAreaHeight - at[size_t(j - 1)].second;  // values grow upwards
    // The offset of 100 keeps point numbers and record numbers apart, so a test notices when one
    // is stored in place of the other.
    gPlotRecordNumbers(j) = 100 + j;
  }
  gHexagonWidth = kW;
  gHexagonHeight = kH;
  gBinRows = 11;
  gBinColumns = 20;
}

// Points 1, 3 and 4 lie at or within 10 twips of the first B centre, points 2 and 5 at the first A
// corner. Interleaving them shows that a bin's chain keeps point order even when points of other
// bins come in between.
TEST(SunflowerBins, ChainsKeepTheRecordsOfEachBinInOrder) {
  gCube = CubeRecord{};
  SunflowerBlock settings;
  settings.PetalLowerLimit = 3;
  placePoints({{kW / 2, kH / 2}, {0, 0}, {kW / 2 + 10, kH / 2}, {kW / 2, kH / 2 - 10}, {1, 1}});
  m016FillHexagonBins(settings);
  const size_t b11 = gLatticeB.at(1, 1), a11 = gLatticeA.at(1, 1);
  EXPECT_EQ(gLatticeB.Counts[b11], 3);
  EXPECT_EQ(gLatticeA.Counts[a11], 2);
  EXPECT_EQ(gMaxBinCount, 3);
  EXPECT_EQ(gLatticeA.Points[a11][0], 2);  // kept while below the lower limit
  EXPECT_EQ(gLatticeA.Points[a11][1], 5);
  std::vector<int32_t> records;
  // First holds the chain's first entry, gBinEntryNext leads from each entry to the next, and 0
  // ends the chain. Entries therefore count from 1, and an empty bin has 0 in First.
  for (int32_t n = gLatticeB.First[b11]; n != 0; n = gBinEntryNext[size_t(n)]) records.push_back(gBinEntryRecords[size_t(n)]);
  EXPECT_EQ(records, (std::vector<int32_t>{101, 103, 104}));
}

struct FillCase {
  const char* name;
  int16_t xReversed, yReversed;
  bool zeroXSpan, zeroYSpan;
  int16_t lowerLimit;
};

// The block-wise fill against the one-point rule: every point in the bin that sunflowerBinOf
// gives its mapped position, the chains in point order, the first points kept. The points sit on
// centres, corners and the lines between them (where ties and strict comparisons decide), beyond
// the area, and at scattered places; their count leaves a partial block and a partial lane.
TEST(SunflowerBins, FillPutsEveryPointWhereTheOnePointRuleDoes) {
  gCube = CubeRecord{};
  const FillCase cases[] = {
      {"plain", 0, 0, false, false, 3},
      {"reversed axes", 1, 1, false, false, 3},
      {"one axis reversed, every point charted", 0, 1, false, false, 1},
      {"the other axis reversed", 1, 0, false, false, 2},
      {"zero horizontal span", 0, 0, true, false, 5},
      {"zero vertical span on a reversed axis", 0, 1, false, true, 3},
  };
  std::vector<std::pair<float, float>> at;
  // Steps of half a cell: k and m both even hit A corners, both odd hit B centres, and mixed ones
  // lie midway between two neighbours of the same lattice. The range runs a whole cell past the
  // area on all four sides. This gives 45 * 25 = 1125 points; the scattered ones fill up to 2051.
  for (int k = -2; k <= 42; ++k)
    for (int m = -2; m <= 22; ++m) at.emplace_back(float(k) * kW / 2, float(m) * kH / 2);
  uint32_t seed = 12345;
  // The unsigned product wraps, which is well defined. Dropping the low 8 bits leaves 24, which a
  // float holds exactly, so the result is at least 0 and stays below 1.
  const auto next = [&seed] { return float((seed = seed * 1103515245u + 12345u) >> 8) / float(1 << 24); };
  while (at.size() < 2 * 1024 + 3) at.emplace_back(next() * 19 * kW, next() * 10 * kH);
  for (const FillCase& c : cases) {
    // This comes first in each round because it clears the reversal flags and restores the spans
    // that the previous case may have changed.
    placePoints(at);
    gPlotXReversed = c.xReversed;
    gPlotYReversed = c.yReversed;
    if (c.zeroXSpan) gPlotXSpan = 0;
    if (c.zeroYSpan) gPlotYSpan = 0;
    SunflowerBlock settings;
    settings.PetalLowerLimit = c.lowerLimit;
    m016FillHexagonBins(settings);
    ASSERT_EQ(gBinEntryCount, gPlotPointCount) << c.name;
    // The reference result, keyed by lattice, row and column. Points are added in ascending order,
    // so each list is also the order the bin's chain must have.
    std::map<std::tuple<int, int, int>, std::vector<int32_t>> expected;
    for (int32_t j = 1; j <= gPlotPointCount; ++j) {
      float px = 0, py = 0;
      sunflowerDataPosition(gPlotXValues(j), gPlotYValues(j), px, py);
      const BinPlace b = sunflowerBinOf(px, py, kW, kH, gBinRows, gBinColumns);
      expected[{b.Lattice, b.Row, b.Column}].push_back(100 + j);
    }
    size_t bins = 0;
    for (int lattice : {1, 0}) {
      const SunflowerLattice& l = lattice == 1 ? gLatticeA : gLatticeB;
      for (int32_t r = 1; r <= l.Rows; ++r)
        for (int32_t col = 1; col <= l.Columns; ++col) {
          const size_t i = l.at(r, col);
          std::vector<int32_t> records;
          for (int32_t n = l.First[i]; n != 0; n = gBinEntryNext[size_t(n)]) records.push_back(gBinEntryRecords[size_t(n)]);
          const auto e = expected.find({lattice, r, col});
          // A bin missing from the map is one that the one-point rule left empty; its chain and
          // its count must then be empty too.
          const std::vector<int32_t> want = e == expected.end() ? std::vector<int32_t>{} : e->second;
          ASSERT_EQ(records, want) << c.name << ": lattice " << lattice << " bin " << r << "," << col;
          ASSERT_EQ(l.Counts[i], int32_t(want.size())) << c.name;
          for (int32_t k = 0; k < 4; ++k) {
            // A bin keeps its first lower limit - 1 points, even if it later grows past the limit:
            // two for a limit of 3, none for 1. Four slots are enough for the largest limit used
            // here, 5. Unused slots hold 0, and subtracting 100 turns a record number back into a
            // point number.
            const bool kept = c.lowerLimit != 1 && k + 1 < c.lowerLimit && k < int32_t(want.size());
            EXPECT_EQ(l.Points[i][size_t(k)], kept ? want[size_t(k)] - 100 : 0) << c.name;
          }
          if (!want.empty()) {
            ++bins;
            EXPECT_EQ(l.Last[i], want.back() - 100) << c.name;
          }
        }
    }
    // The loops visit only bins inside the lattices, so this count catches an expected bin that
    // lies outside them and was never compared.
    EXPECT_EQ(bins, expected.size()) << c.name;
  }
  gPlotXReversed = gPlotYReversed = 0;
}

// The table is used from index 1, since a toggle answers 0 for a miss. The sunflowers stand 1000
// twips apart with a hit radius of 100, the petal length, so no click can reach two of them.
TEST(SunflowerBins, SelectionTogglesInClickOrderAndIsBounded) {
  gSunflowers.assign(400, SunflowerEntry{});
  gSunflowerCount = 350;
  gPetalLength = 100;
  for (int32_t i = 1; i <= gSunflowerCount; ++i) gSunflowers[size_t(i)] = {float(1000 * i), 500, 1, 5, 0, 1, 1};
  m016ClearSelectedBins();
  // The second click on 9 takes it out again but still answers 9: the result names the sunflower
  // that was hit, not whether it is now selected.
  for (int32_t i : {5, 9, 12, 9}) EXPECT_EQ(m016ToggleBinAt(float(1000 * i), 500), i);
  EXPECT_EQ(gSelectedBins, (std::vector<int32_t>{5, 12}));
  EXPECT_EQ(m016ToggleBinAt(5000 + 100, 500), 5) << "a point on the circle hits";
  EXPECT_EQ(m016ToggleBinAt(5000 + 101, 500), 0);
  m016ClearSelectedBins();
  // All 301 clicks hit different sunflowers, so none of them deselects one, and the size that
  // remains is set by the limit alone.
  for (int32_t i = 1; i <= 301; ++i) m016ToggleBinAt(float(1000 * i), 500);
  EXPECT_EQ(gSelectedBins.size(), size_t(kMaxSelectedBins));
  m016ClearSelectedBins();
}

// The metafile is 10000 / 8000 = 1.25 times as wide as the screen plot. The scaled bin size is
// rounded to whole pixels, with halves going to the even number: 10 gives 12.5 and so 12, 14 gives
// 17.5 and so 18, 24 gives exactly 30. The width is then that number times 15 twips.
TEST(SunflowerBins, ClipboardHexagonScalesToWholePixels) {
  gTwipsPerPixel = 15;
  gOnScreenPlotWidth = 8000;
  gMetafileWidth = 10000;
  const std::pair<float, float> cases[] = {{10, 12}, {14, 18}, {24, 30}};
  for (const auto& [screen, clipboard] : cases) {
    gSunflowerBinSize = screen;
    m016ComputeHexagonSize(gMetafileWidth, 0);
    EXPECT_FLOAT_EQ(gHexagonWidth, clipboard * 15) << screen;
  }
}

// petalsReset tells whether the petal settings are expected to return to their defaults together;
// binOption is the bin size option expected afterwards.
struct HeaderCase {
  const char* name;
  void (*damage)(CubeHeaderRecord&);
  bool petalsReset;
  int16_t binOption;
};

// The bin size option is repaired by itself, to 5, and leaves the petal settings alone. One bad
// petal setting resets the whole group, since the values depend on each other: every count per
// petal must be at least twice the one before, so 30 after 20 fails where 400 passes.
TEST(SunflowerBins, DamagedHeaderValuesFallBackToDefaults) {
  const HeaderCase cases[] = {
      {"sound header", [](CubeHeaderRecord&) {}, false, 2},
      {"bin option 6", [](CubeHeaderRecord& h) { h.Sunflower.SunflowerBinSizeOption = 6; }, false, 5},
      {"bin option -1", [](CubeHeaderRecord& h) { h.Sunflower.SunflowerBinSizeOption = -1; }, false, 5},
      {"lower limit 0", [](CubeHeaderRecord& h) { h.Sunflower.PetalLowerLimit = 0; }, true, 2},
      {"lower limit 6", [](CubeHeaderRecord& h) { h.Sunflower.PetalLowerLimit = 6; }, true, 2},
      {"max petals 13", [](CubeHeaderRecord& h) { h.Sunflower.MaxPetals = 13; }, true, 2},
      {"max petals 5", [](CubeHeaderRecord& h) { h.Sunflower.MaxPetals = 5; }, true, 2},
      {"obs per petal 1", [](CubeHeaderRecord& h) { h.Sunflower.ObsPerPetal2 = 1; }, true, 2},
      {"not doubling", [](CubeHeaderRecord& h) { h.Sunflower.ObsPerPetal4 = 30; }, true, 2},
      // Doubled in 32 bits the largest count passed as negative, and the petals as sound.
      {"largest counts",
       [](CubeHeaderRecord& h) { h.Sunflower.ObsPerPetal4 = h.Sunflower.ObsPerPetal5 = 2147483647; }, true, 2},
  };
  for (const HeaderCase& c : cases) {
    CubeHeaderRecord h;
    setSunflowerHeaderDefaults(h);
    // These values are sound but differ from the defaults, so a reset shows in each field checked.
    // 10 and 20, like 400 and 800, sit exactly on the doubling rule, which must still pass.
    h.Sunflower.SunflowerBinSizeOption = 2;
    h.Sunflower.PetalLowerLimit = 4;
    h.Sunflower.MaxPetals = 8;
    h.Sunflower.ObsPerPetal2 = 10;
    h.Sunflower.ObsPerPetal3 = 20;
    h.Sunflower.ObsPerPetal4 = 400;
    h.Sunflower.ObsPerPetal5 = 800;
    c.damage(h);
    sanitizeSunflowerHeader(h);
    EXPECT_EQ(h.Sunflower.SunflowerBinSizeOption, c.binOption) << c.name;
    EXPECT_EQ(h.Sunflower.PetalLowerLimit, c.petalsReset ? 3 : 4) << c.name;
    EXPECT_EQ(h.Sunflower.MaxPetals, c.petalsReset ? 12 : 8) << c.name;
    EXPECT_EQ(h.Sunflower.ObsPerPetal5, c.petalsReset ? 1200 : 800) << c.name;
  }
}

class SingleSunflowerPlot : public testing::Test {
protected:
  void SetUp() override {
    gdi::installQtGdiServices();
    gTwipsPerPixel = 15.0f;
    picture = std::make_unique<PictureBox>(&host);
    picture->setBorderStyle(0);
    picture->Move(0, 0, 8000, 8000);
    picture->setBackColor(0xFFFFFF);
    makeCellCube(400, 3);
    CubeHeaderRecord& h = gCube.Header;
    setSunflowerHeaderDefaults(h);
    h.HeaderPlaces.SingleSunflowerHeaderInside = 0;
    h.ActiveSubset = 1;
    h.Sunflower.SunflowerBinSizeOption = 5;
    gCube.Header.Choices.BaseMeasure = 1;
    gCube.Header.Choices.FixedMeasure = 2;
    gCube.Header.Choices.BaseVertical = 0;
    gCube.Header.BrushSubset = 0;
    gCube.Separations.ReDim(1, 1);
    useSeparationDimension(1);
    // The drawing reads the space it may use from these globals and then shrinks them to whole
    // bins, so they are set afresh for every test.
    gPlotWidth = 8000;
    gPlotHeight = 8000;
    gForm084WidthAllowance = 0;
    gForm084HeightAllowance = 0;
    gForm084LayoutProcedure = nullptr;
    gForm084OutsideHeaderProcedure = nullptr;
    gEdgeBins = 0;
    gPlotJitterProcedure = nullptr;
  }
  // The picture is given this widget's address. Members are destroyed in reverse order, so
  // declaring the host first lets it outlive the picture.
  QWidget host;
  std::unique_ptr<PictureBox> picture;
};

TEST_F(SingleSunflowerPlot, ScreenDrawingSnapsToWholeBins) {
  ASSERT_TRUE(m016LockedInitForm084(*picture));
  const float t = gPlotTextHeight;
  // The data area holds whole bins: (C - 1) w by (R - 1) h.
  EXPECT_FLOAT_EQ(gDataAreaWidth, float(gBinColumns - 1) * kW);
  EXPECT_NEAR(gDataAreaHeight, float(gBinRows - 1) * kH, 0.01);
  EXPECT_FLOAT_EQ(gDataAreaLeft, 2 * (90 + t));
  EXPECT_FLOAT_EQ(gPlotWidth, gDataAreaWidth + 4 * (90 + t) - t / 2);
  EXPECT_FLOAT_EQ(gSunflowerLegendTop, gPlotFrameBottom + 90);
  // The text height depends on the font at hand, so fixed numbers are checked for one height only,
  // while the relations above hold for any. Here the width is 19 * 360 + 4 * 285 - 97.5 = 7882.5;
  // another column of 360 would not fit into 8000.
  if (t == 195) {  // the text height of the original's Arial 8 bold
    EXPECT_EQ(gBinRows, 11);
    EXPECT_EQ(gBinColumns, 20);
    EXPECT_FLOAT_EQ(gDataAreaLeft, 570);
    EXPECT_FLOAT_EQ(gDataAreaTop, 472.5);
    EXPECT_FLOAT_EQ(gPlotWidth, 7882.5);
    EXPECT_NEAR(gPlotHeight, 7577.88, 0.01);
  }
  // Every record of the subset is in some bin, and the table describes what was drawn.
  int64_t counted = 0;
  for (int32_t c : gLatticeA.Counts) counted += c;
  for (int32_t c : gLatticeB.Counts) counted += c;
  EXPECT_EQ(counted, gPlotPointCount);
  EXPECT_GT(gSunflowerCount + gSinglePointCount, 0);
  for (int32_t i = 1; i <= gSunflowerCount; ++i) {
    const SunflowerEntry& e = gSunflowers[size_t(i)];
    EXPECT_GE(e.X, gDataAreaLeft - 0.01f);
    EXPECT_LE(e.X, gDataAreaRight + 0.01f);
    // Bins with fewer records than the lower limit are drawn as single points and get no entry in
    // this table.
    EXPECT_GE(e.Count, gCube.Header.Sunflower.PetalLowerLimit);
  }
}

TEST_F(SingleSunflowerPlot, MetafileLeavesTheScreenGeometryForClicks) {
  ASSERT_TRUE(m016LockedInitForm084(*picture));
  gSelectedBins = {1};
  const float left = gDataAreaLeft, hexagon = gHexagonWidth;
  const int32_t sunflowers = gSunflowerCount, singles = gSinglePointCount;
  const float firstX = gSunflowers[1].X;
  std::vector<int32_t> firstRecords, lastRecords;
  sunflowerBinRecords(1, firstRecords);
  // The first and the last sunflower are compared, so that a mix-up at either end of the table
  // shows.
  sunflowerBinRecords(sunflowers, lastRecords);
  ASSERT_FALSE(firstRecords.empty());
  gOnScreenPlotWidth = gPlotWidth;
  gMetafileWidth = gPlotWidth * 1.25f;
  gMetafileHeight = gPlotHeight * 1.25f;
  ClassMetafile meta;
  meta.CreateMetafile(0, 0, int32_t(gMetafileWidth), int32_t(gMetafileHeight));
  const float screenWidth = gPlotWidth, screenHeight = gPlotHeight;
  // The drawing takes its size from the plot globals, so the caller swaps in the metafile's size
  // and puts the screen's back afterwards. The data area, hexagon, sunflower table and selection
  // checked below are not restored here: the drawing itself has to leave them as they were.
  gPlotWidth = gMetafileWidth;
  gPlotHeight = gMetafileHeight;
  EXPECT_TRUE(m016LockedInitForm084(meta));
  meta.DeleteMetafile();
  gPlotWidth = screenWidth;
  gPlotHeight = screenHeight;
  EXPECT_FLOAT_EQ(gDataAreaLeft, left);
  EXPECT_FLOAT_EQ(gHexagonWidth, hexagon);
  EXPECT_EQ(gSunflowerCount, sunflowers);
  EXPECT_EQ(gSinglePointCount, singles);
  EXPECT_FLOAT_EQ(gSunflowers[1].X, firstX);
  EXPECT_EQ(gSelectedBins, (std::vector<int32_t>{1}));
  // The records behind a clicked sunflower are the screen's, not the metafile drawing's.
  std::vector<int32_t> records;
  sunflowerBinRecords(1, records);
  EXPECT_EQ(records, firstRecords);
  records.clear();
  sunflowerBinRecords(sunflowers, records);
  EXPECT_EQ(records, lastRecords);
}

TEST_F(SingleSunflowerPlot, EmptySubsetSaysSoAndLeavesNothingToClick) {
  // Drawing a filled subset first leaves sunflowers and a selection behind, so the zeros below
  // show that the empty drawing cleared them.
  ASSERT_TRUE(m016LockedInitForm084(*picture));
  gSelectedBins = {1};
  // A rectangle that holds no record.
  gCube.Subsets(2).RegionXLow = 9000;
  gCube.Subsets(2).RegionXHigh = 9001;
  gCube.Header.ActiveSubset = 2;
  EXPECT_FALSE(m016LockedInitForm084(*picture));
  EXPECT_EQ(gSunflowerCount, 0);
  EXPECT_EQ(gSinglePointCount, 0);
  EXPECT_TRUE(gSelectedBins.empty());
  EXPECT_EQ(m016Form084ExportRefusal(), " This subset has NO records");
}

}  // namespace

namespace {

struct RangedCase {
  const char* text;
  int16_t low, high;
  std::optional<int16_t> expected;
  const char* message;
};

// The text is read as a number, rounded with halves going to the even number, and then checked
// against the range: 2.5 gives 2 and 3.5 gives 4. Text that is no number is refused with the same
// message as one out of range, and an accepted entry leaves the message empty.
TEST(SunflowerPetals, RangedBoxesRefuseWithTheirMessage) {
  const RangedCase cases[] = {
      {"0", 1, 5, std::nullopt, " Enter a number from 1 to 5"},
      {"6", 1, 5, std::nullopt, " Enter a number from 1 to 5"},
      {"abc", 1, 5, std::nullopt, " Enter a number from 1 to 5"},
      {" 4 ", 1, 5, int16_t(4), ""},
      {"2.5", 1, 5, int16_t(2), ""},
      {"3.5", 1, 5, int16_t(4), ""},
      {"5.0", 1, 5, int16_t(5), ""},
      {"13", 6, 12, std::nullopt, " Enter a number from 6 to 12"},
      {"12", 6, 12, int16_t(12), ""},
  };
  for (const RangedCase& c : cases) {
    std::string message;
    EXPECT_EQ(sunflowerRangedBox(c.text, c.low, c.high, message), c.expected) << c.text;
    EXPECT_EQ(message, c.message) << c.text;
  }
}

// Unlike the ranged boxes, these correct an entry instead of refusing it: text or too small a
// number becomes the given minimum, and too large a number becomes 150000.
TEST(SunflowerPetals, ObservationBoxesCorrectAndChain) {
  EXPECT_EQ(sunflowerObsBox("1", 2), 2);
  EXPECT_EQ(sunflowerObsBox("abc", 2), 2);
  EXPECT_EQ(sunflowerObsBox("200000", 2), 150000);
  EXPECT_EQ(sunflowerObsBox("10", 12), 12);
  // Each count is raised to at least twice the one before, from left to right, using values
  // already raised: 50 becomes 200, so 300 becomes 400, while 1200 is above 800 and stays.
  std::array<int32_t, 4> raised{100, 50, 300, 1200};
  sunflowerChainObs(raised);
  EXPECT_EQ(raised, (std::array<int32_t, 4>{100, 200, 400, 1200}));
  // The chain may pass the 150000 that limits a single box; doubling three times from there ends
  // at 1,200,000.
  std::array<int32_t, 4> capped{150000, 50, 300, 1200};
  sunflowerChainObs(capped);
  EXPECT_EQ(capped, (std::array<int32_t, 4>{150000, 300000, 600000, 1200000}));
}

}  // namespace
