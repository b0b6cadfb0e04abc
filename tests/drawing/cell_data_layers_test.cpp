// The order in which a plot cell draws its data layers: Others first, then the separated values
// from the last to the first, the selected value last so that it stands on top.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "brushing/colour_codes.h"
#include "cell_fixture.h"
#include "drawing/cell_geometry.h"
#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "drawing/measure_scales.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "plots/cell/cell_data_layers.h"
#include "recording_picture.h"
#include "shell/processing_progress.h"
#include "shell/screen_metrics.h"

namespace {

// The slots of the drawn circles in drawing order, each run of one slot once.
std::vector<int> slotOrder(const RecordingPicture& p, const std::map<int32_t, int>& slotOfColour) {
  std::vector<int> order;
  for (const std::string& call : p.calls) {
    if (call.rfind("Circle ", 0) != 0) continue;
    const int32_t colour = std::stoi(call.substr(call.rfind(" c") + 2));
    const int slot = slotOfColour.at(colour);
    if (order.empty() || order.back() != slot) order.push_back(slot);
  }
  return order;
}

TEST(CellDataLayers, OthersThenTheValuesBackwardsThenTheSelectedOne) {
  gTwipsPerPixel = 15.0f;
  makeCellCube(40, 3);  // record r in slot r mod 4, 0 = Others
  std::map<int32_t, int> slotOfColour;
  for (int slot : {1, 2, 3}) {
    int16_t code = separationInUse().ColourCodes(slot);
    slotOfColour[m018GetPaletteColour(code)] = slot;
  }
  int16_t others = separationInUse().ColourCodes(9);
  slotOfColour[m018GetPaletteColour(others)] = 0;
  ASSERT_EQ(slotOfColour.size(), 4u) << "the four layers need four colours";

  struct Case {
    const char* name;
    int16_t selected;
    int16_t soloOption;
    std::vector<int> order;
  };
  const Case cases[] = {
      {"value 2 selected", 2, 1, {0, 3, 1, 2}},
      {"value 1 selected", 1, 1, {0, 3, 2, 1}},
      {"Others selected", 4, 1, {3, 2, 1, 0}},
      {"solo shows the selected value alone", 2, 0, {2}},
  };
  for (const Case& c : cases) {
    useSelectedSeparationSlot(c.selected);
    ScatterInputs in = cellCubeInputs();
    in.showSoloOption = c.soloOption;
    RecordingPicture p;
    m051DrawData(p, in, 0);
    EXPECT_EQ(slotOrder(p, slotOfColour), c.order) << c.name;
  }
}

// Records every circle with its exact position and colour.
class CircleRecorder : public RecordingPicture {
public:
  struct Drawn {
    float x, y;
    int32_t colour;
    bool operator==(const Drawn&) const = default;
  };
  std::vector<Drawn> circles;
  void Circle(float x, float y, float, int32_t c) override { circles.push_back({x, y, c}); }
};

// Each layer draws exactly the points of its slot, in their order, at their own positions: the
// points of a slot lie scattered through the plot arrays (records out of order, more of them
// than one block of points), and the layers after the first see the same blocks again.
TEST(CellDataLayers, EachLayerDrawsTheRecordsOfItsSlotAtTheirPositions) {
  gTwipsPerPixel = 15.0f;
  struct Case {
    const char* name;
    int16_t separated, selected, soloOption;
    std::vector<int> layers;  // the slots in drawing order, 0 = Others
  };
  const Case cases[] = {{"three values, the second selected", 3, 2, 1, {0, 3, 1, 2}},
                        {"one value, Others selected", 1, 2, 1, {1, 0}},
                        {"solo: the selected value alone", 3, 3, 0, {3}}};
  constexpr int32_t n = 1301;
  for (const Case& c : cases) {
    makeCellCube(n, c.separated);
    // Record numbers dealt out of order, so that a slot's points come in no pattern.
    for (int32_t j = 1; j <= n; ++j) gPlotRecordNumbers(j) = int32_t(int64_t(j) * 733 % n) + 1;
    for (int32_t r = 1; r <= n; ++r) gRecordSeparationSlots(r) = int16_t(r * 7 % 11 % (c.separated + 1));
    gDataAreaLeft = 300, gDataAreaTop = 300, gDataAreaWidth = 3000, gDataAreaHeight = 2000;
    gDataAreaRight = 3300, gDataAreaBottom = 2300;
    useSelectedSeparationSlot(c.selected);
    gSymbolRadius = 30;
    gLogAxesEnabled = 1;
    ScatterInputs in = cellCubeInputs();
    in.showSoloOption = c.soloOption;
    CircleRecorder picture;
    m051DrawDataLayers(picture, in, DataLayerOptions{});

    std::vector<CircleRecorder::Drawn> expected;
    for (int slot : c.layers) {
      int16_t code = separationInUse().ColourCodes(slot == 0 ? 9 : slot);
      const int32_t colour = m018GetPaletteColour(code);
      for (int32_t j = 1; j <= n; ++j) {
        if (gRecordSeparationSlots(gPlotRecordNumbers(j)) != slot) continue;
        float px = 0, py = 0;
        m049PlotPositionLog(0, gPlotXValues(j), gPlotXMin, gPlotXSpan, gPlotYValues(j), gPlotYMin, gPlotYSpan, px, py);
        expected.push_back({px, py, colour});
      }
    }
    ASSERT_EQ(picture.circles.size(), expected.size()) << c.name;
    for (size_t k = 0; k < expected.size(); ++k)
      ASSERT_EQ(picture.circles[k], expected[k]) << c.name << ", circle " << k;
  }
}

// The positions answer clicks on the screen's picture. A metafile drawing (another size, other
// positions) must neither overwrite them nor size arrays of its own for them, nor must the
// screen's drawing of a cell that answers no point click (an array's).
TEST(CellDataLayers, OnlyAScreenDrawingKeepsThePointPositions) {
  gTwipsPerPixel = 15.0f;
  makeCellCube(40, 3);
  gDataAreaLeft = 300, gDataAreaTop = 300, gDataAreaWidth = 3000, gDataAreaHeight = 2000;
  gDataAreaRight = 3300, gDataAreaBottom = 2300;
  RecordingPicture screen;
  m051DrawData(screen, cellCubeInputs(), 0);
  ASSERT_TRUE(gPlotPointXs.inRange(40));
  const std::vector<float> xs(gPlotPointXs.begin(), gPlotPointXs.end());
  const std::vector<float> ys(gPlotPointYs.begin(), gPlotPointYs.end());

  gDataAreaWidth = 9000, gDataAreaHeight = 6000, gDataAreaRight = 9300, gDataAreaBottom = 6300;
  for (bool screenArraysAside : {false, true}) {
    VbArray<float> asideX, asideY;
    if (screenArraysAside) asideX = std::exchange(gPlotPointXs, {}), asideY = std::exchange(gPlotPointYs, {});
    ClassMetafile m;
    m009CreateMetafile(m, 0, 0, 14400, 9000, "");
    m051DrawData(m, cellCubeInputs(), 0);
    m009CloseMetafile(m);
    m009DeleteMetafile(m);
    if (screenArraysAside) {
      EXPECT_FALSE(gPlotPointXs.IsAllocated());
      gPlotPointXs = std::move(asideX), gPlotPointYs = std::move(asideY);
    }
    EXPECT_EQ(std::vector<float>(gPlotPointXs.begin(), gPlotPointXs.end()), xs) << screenArraysAside;
    EXPECT_EQ(std::vector<float>(gPlotPointYs.begin(), gPlotPointYs.end()), ys) << screenArraysAside;
  }
  ScatterInputs arrayCell = cellCubeInputs();
  arrayCell.answersPointClicks = false;
  RecordingPicture arrayPicture;
  m051DrawData(arrayPicture, arrayCell, 0);
  EXPECT_FALSE(arrayPicture.calls.empty());
  EXPECT_EQ(std::vector<float>(gPlotPointXs.begin(), gPlotPointXs.end()), xs) << "an array's cell";
}

// The places of a screen drawing's points are zeroed before the layers draw. On a large plot that
// alone is long: the Processing window under which the plot draws runs the event loop between
// the pieces of it, so that the events are served meanwhile. Esc there stops the layers after it.
TEST(CellDataLayers, TheZeroingOfTheScreensPointPlacesServesTheEvents) {
  gTwipsPerPixel = 15.0f;
  constexpr int32_t kPoints = 600000;
  makeCellCube(kPoints, 0);
  gDataAreaLeft = 300, gDataAreaTop = 300, gDataAreaWidth = 3000, gDataAreaHeight = 2000;
  gDataAreaRight = 3300, gDataAreaBottom = 2300;
  gPlotPointXs.ReDim(1, kPoints);
  gPlotPointYs.ReDim(1, kPoints);
  std::fill(gPlotPointXs.begin(), gPlotPointXs.end(), 7.0f);
  std::fill(gPlotPointYs.begin(), gPlotPointYs.end(), 7.0f);
  std::vector<std::string> steps;
  setProcessingPanelSink({[&](int panel, const std::string& text) {
                            if (panel == 1) steps.push_back(text);
                          },
                          [&] {
                            steps.push_back("events");
                            gCancelRequested = 1;
                          }});
  RecordingPicture screen;
  m051DrawData(screen, cellCubeInputs(), 0);
  clearProcessingPanelSink();
  gCancelRequested = 0;
  const auto drawData = std::find(steps.begin(), steps.end(), " Draw Data");
  ASSERT_NE(drawData, steps.end());
  const auto nextStep = std::find_if(drawData + 1, steps.end(), [](const std::string& s) { return s != "events"; });
  EXPECT_GE(nextStep - drawData - 1, 4) << "the event loop ran between the pieces of both arrays";
  // The places of the points that Esc left undrawn are zero, not those of an earlier drawing.
  ASSERT_TRUE(gPlotPointXs.inRange(kPoints) && gPlotPointYs.inRange(kPoints));
  EXPECT_EQ(gPlotPointXs(kPoints), 0.0f);
  EXPECT_EQ(gPlotPointYs(kPoints), 0.0f);
}

// A picture box that counts the points it is handed and, unless it may say how its points make
// the picture, says every point counts (then it is handed every point).
class CountingPicture : public PictureBox {
public:
  CountingPicture(QWidget* host, bool stamps) : PictureBox(host), m_stamps(stamps) {
    setBorderStyle(0);
    Move(0, 0, 120 * 15, 80 * 15);
    setBackColor(0xFFFFFF);
  }
  PointPainting PointsPainted(std::span<const PointCircle> symbol) const override {
    return m_stamps ? PictureBox::PointsPainted(symbol) : PointPainting::EveryPoint;
  }
  void DrawPoints(std::span<const TwipsPoint> points, std::span<const PointCircle> symbol) override {
    handed += points.size();
    PictureBox::DrawPoints(points, symbol);
  }
  size_t handed = 0;

private:
  bool m_stamps;
};

// Of a layer's points that land on one pixel a picture box gets only the last (with a symbol of
// one colour: only one), and its picture is the one every point paints: every symbol and fill,
// a border of another colour, separated layers, the right half of a side-by-side plot, a data
// area off the pixel grid, points off the area, and Esc in a layer.
TEST(CellDataLayers, APictureGetsTheLastPointOnEachPixelAndShowsWhatEveryPointPaints) {
  gdi::installQtGdiServices();
  gTwipsPerPixel = 15.0f;
  QWidget host;
  struct Case {
    const char* name;
    int16_t symbolPixels, symbolType, separated;
    float xOffset, xMin;
    bool cancel;
    int16_t reversed = 0;  // 1: X, 2: Y, 3: both
    bool narrowed = false;  // both ranges narrower than a cloud of points: points off every side
    bool keep = false;      // the positions kept for clicks, as a single plot keeps them
    bool halves = false;    // whole-numbered values whose positions lie on the halves between pixels
  };
  const Case cases[] = {{"one pixel", 0, 0, 0, 0, 1000, false},
                        {"solid circles, a border of their own", 2, 0, 0, 0, 1000, false},
                        {"open circles of 3 pixels", 3, 1, 0, 0, 1000, false},
                        {"circles of 4 pixels in three layers", 4, 0, 3, 0, 1000, false},
                        {"the right half", 2, 0, 3, 812.4f, 1000, false},
                        {"points left of the area", 3, 0, 0, 0, 2200, false},
                        {"Esc in the first thousand", 2, 0, 0, 0, 1000, true},
                        {"reversed X", 2, 0, 0, 0, 1000, false, 1},
                        {"reversed Y, one pixel", 0, 0, 3, 0, 1000, false, 2},
                        {"both reversed, a narrowed range", 3, 0, 0, 0, 2200, false, 3},
                        {"points off every side, one pixel", 0, 0, 0, 0, 2200, false, 0, true},
                        {"points off every side, two layers", 2, 0, 1, 0, 2200, false, 2, true},
                        {"positions kept, one pixel", 0, 0, 0, 0, 1000, false, 0, false, true},
                        {"positions kept, three layers, reversed X", 2, 0, 3, 0, 1000, false, 1, false, true},
                        {"positions kept, points off every side", 3, 0, 0, 0, 2200, false, 2, true, true},
                        {"values on pixel halves", 0, 0, 0, 0, 1000, false, 0, false, false, true},
                        {"values on pixel halves, positions kept", 2, 0, 0, 0, 1000, false, 0, false, true, true}};
  for (const Case& c : cases) {
    auto draw = [&](CountingPicture& picture) {
      makeCellCube(6002, c.separated);  // not a whole number of blocks of points
      // The cube's points run along the curve; dealt out of order, points that share a pixel
      // have others painted over them in between.
      const VbArray<float> xs = gPlotXValues, ys = gPlotYValues;
      const VbArray<int32_t> records = gPlotRecordNumbers;
      for (int32_t j = 1; j <= 6002; ++j) {
        const int32_t from = int32_t(int64_t(j) * 3517 % 6002) + 1;
        // Narrowed, X and Y come from different points: a cloud over the whole area and beyond.
        const int32_t yFrom = c.narrowed ? int32_t(int64_t(j) * 2417 % 6002) + 1 : from;
        gPlotXValues(j) = xs(from), gPlotYValues(j) = ys(yFrom), gPlotRecordNumbers(j) = records(from);
      }
      gDataAreaLeft = 317.3f, gDataAreaTop = 211.9f, gDataAreaWidth = 600, gDataAreaHeight = 450;
      if (c.halves) {
        // X in hundreds, a pixel of 15 twips apart; Y in twenties, three pixels apart; both from
        // an area edge on a half: every position is a tie that rounds to the even pixel.
        gDataAreaLeft = 307.5f, gDataAreaTop = 202.5f;
        for (int32_t j = 1; j <= 6002; ++j) {
          gPlotXValues(j) = std::round(gPlotXValues(j) / 100) * 100;
          gPlotYValues(j) = std::round(gPlotYValues(j) / 20) * 20;
        }
      }
      gDataAreaRight = gDataAreaLeft + gDataAreaWidth, gDataAreaBottom = gDataAreaTop + gDataAreaHeight;
      gPlotXMin = c.xMin, gPlotXSpan = (c.narrowed ? 3800 : 5000) - c.xMin;
      if (c.narrowed) gPlotYMin = 50, gPlotYSpan = 100;
      gPlotXReversed = int16_t(c.reversed & 1), gPlotYReversed = int16_t(c.reversed >> 1);
      useSelectedSeparationSlot(2);
      ScatterInputs in = cellCubeInputs();
      gSymbolRadius = float(c.symbolPixels) * 15;  // the layers draw with the cell's radius
      in.display.ScatterSymbolType = c.symbolType;
      in.display.ScatterBorderColour = 403;
      picture.Cls();
      gCancelRequested = c.cancel ? 1 : 0;
      DataLayerOptions options;
      options.xOffset = c.xOffset;
      options.storePositions = c.keep;
      if (c.keep) {
        gPlotPointXs.ReDim(1, 6002);
        gPlotPointYs.ReDim(1, 6002);
        for (int32_t j = 1; j <= 6002; ++j) gPlotPointXs(j) = gPlotPointYs(j) = -12345;
      }
      m051DrawDataLayers(picture, in, options);
      gCancelRequested = 0;
    };
    CountingPicture every(&host, false), last(&host, true);
    draw(every);
    draw(last);
    EXPECT_FALSE(every.image() == CountingPicture(&host, false).image()) << c.name << ": nothing was drawn";
    EXPECT_TRUE(every.image() == last.image()) << c.name;
    // Points off the area are handed as they come.
    EXPECT_LT(last.handed * (c.narrowed ? 1 : 2), every.handed) << c.name;
    if (c.keep) {
      // Every point keeps its own position, drawn or covered, for a click to find it.
      const LinearPlotMapping mapping(c.xOffset, gPlotXMin, gPlotXSpan, gPlotYMin, gPlotYSpan);
      for (int32_t j = 1; j <= 6002; ++j) {
        float px = 0, py = 0;
        mapping.position(gPlotXValues(j), gPlotYValues(j), px, py);
        ASSERT_EQ(std::bit_cast<uint32_t>(gPlotPointXs(j)), std::bit_cast<uint32_t>(px)) << c.name << " point " << j;
        ASSERT_EQ(std::bit_cast<uint32_t>(gPlotPointYs(j)), std::bit_cast<uint32_t>(py)) << c.name << " point " << j;
      }
    }
  }
  gPlotXReversed = gPlotYReversed = 0;
}

}  // namespace
