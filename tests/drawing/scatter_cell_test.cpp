// One complete scatter cell: its picture against a golden image, the same cell in a metafile
// against the picture box, the metafile's records read back, and what the cell leaves behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../support/image_compare.h"
#include "brushing/colour_codes.h"
#include "cell_fixture.h"
#include "drawing/cell_geometry.h"
#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "emf_records.h"
#include "platform/gdi/core/device_context.h"
#include "platform/gdi/emf_player.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "plots/cell/plot_header.h"
#include "plots/cell/scatter_cell.h"
#include "shell/screen_metrics.h"

namespace {

constexpr int kWidth = 420, kHeight = 360;  // pixels

// The cell under test: 3,000 points in three separation slots and Others, a brush rectangle,
// the header block above the cell.
void drawCell(DrawingTarget& t) {
  makeCellCube(3000, 3);
  gCube.Header.BrushSubset = 2;
  useSelectedSeparationSlot(2);
  gPlotWidth = kWidth * 15.0f;
  gPlotMargin = 90;
  m009SetFillStyle(t, 0);
  m030DrawPlotHeader(t, 1, 1);
  drawScatterCell(t, cellCubeInputs(), 90, 90 + 450 + 120, kWidth * 15.0f - 180, kHeight * 15.0f - 90 - 450 - 120 - 90);
}

class ScatterCell : public testing::Test {
protected:
  void SetUp() override {
    gdi::installQtGdiServices();
    gTwipsPerPixel = 15.0f;
    picture = std::make_unique<PictureBox>(&host);
    picture->setBorderStyle(0);
    picture->Move(0, 0, kWidth * 15, kHeight * 15);
    picture->setBackColor(0xFFFFFF);
    picture->setForeColor(0);
  }
  std::vector<char> metafileBytes() {
    ClassMetafile m;
    m009CreateMetafile(m, 0, 0, kWidth * 15, kHeight * 15, "");
    drawCell(m);
    m009CloseMetafile(m);
    std::vector<char> bytes;
    EXPECT_TRUE(gdi::GetEnhMetaFileBits(m.mhMeta, bytes));
    m009DeleteMetafile(m);
    return bytes;
  }
  QWidget host;
  std::unique_ptr<PictureBox> picture;
};

TEST_F(ScatterCell, MatchesTheGoldenPicture) {
  picture->Cls();
  drawCell(*picture);
  EXPECT_TRUE(matchesGoldenPicture(picture->image(),
                                   MORVANE_SOURCE_DIR "/tests/drawing/golden/scatter_cell.png"));
}

TEST_F(ScatterCell, MetafileShowsTheSamePicture) {
  picture->Cls();
  drawCell(*picture);
  const QImage screen = picture->image().convertToFormat(QImage::Format_RGB32);
  const QImage played = gdi::renderEnhancedMetafile(metafileBytes()).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(played.size(), screen.size());
  // Text may be placed a pixel apart; everything else lands on the same pixels.
  const int limit = kWidth * kHeight / 500;
  EXPECT_LE(differingPixels(screen, played), limit);
  EXPECT_LE(differingPixels(played, screen), limit);
}

TEST_F(ScatterCell, MetafileRecordsReadBack) {
  const auto records = emfRecords(metafileBytes());
  ASSERT_FALSE(records.empty());
  std::vector<std::string> texts;
  for (const EmfRecord& r : ofType(records, U_EMR_EXTTEXTOUTW)) texts.push_back(textOf(r));
  auto has = [&](const std::string& s) { return std::find(texts.begin(), texts.end(), s) != texts.end(); };
  EXPECT_TRUE(has("3,000 Data Points"));
  EXPECT_TRUE(has("Weight  kg"));
  EXPECT_TRUE(has("Height"));
  EXPECT_TRUE(has(" Subset Universal Subset"));
  EXPECT_TRUE(has(" Subset has 3,000 Records"));
  EXPECT_TRUE(has(" Brush is \"Adults\" (XY-12)"));
  EXPECT_TRUE(has(" Dimension \"Group\""));
  for (const char* label : {"200", "150", "100", "50.0", "0", "1.00K", "3.00K", "5.00K", "C"})
    EXPECT_TRUE(has(label)) << label;
  // Every point is a circle, written once where points of one layer share a metafile unit;
  // each brushed record adds two more.
  const size_t ellipses = ofType(records, U_EMR_ELLIPSE).size();
  int32_t brushed = 0;
  for (int32_t j = 1; j <= gActiveRecordCount; ++j) brushed += gBrushFlags(j) != 0;
  EXPECT_GT(brushed, 0);
  std::set<std::tuple<int, int32_t, int32_t>> units;
  for (int32_t j = 1; j <= gPlotPointCount; ++j)
    units.insert({gRecordSeparationSlots(gPlotRecordNumbers(j)), m009Nearest(gPlotPointXs(j) / 15),
                  m009Nearest(gPlotPointYs(j) / 15)});
  EXPECT_LT(units.size(), 3000u);  // the curve puts some points of a slot on one unit
  EXPECT_EQ(ellipses, units.size() + size_t(2 * brushed));
}

TEST_F(ScatterCell, LeavesPositionsForTheClickLookup) {
  picture->Cls();
  drawCell(*picture);
  EXPECT_GT(gDataAreaWidth, 0);
  for (int32_t j : {1, 1500, 3000}) {
    EXPECT_GE(gPlotPointXs(j), gDataAreaLeft) << j;
    EXPECT_LE(gPlotPointXs(j), gDataAreaRight) << j;
    EXPECT_GE(gPlotPointYs(j), gDataAreaTop) << j;
    EXPECT_LE(gPlotPointYs(j), gDataAreaBottom) << j;
  }
  // The minimum lies at the left edge, the maximum at the right.
  EXPECT_NEAR(gPlotPointXs(3000), gDataAreaRight, 0.5);
  for (int32_t j = 1; j <= gActiveRecordCount; ++j)
    if (gBrushFlags(j) != 0) {
      EXPECT_GT(gBrushedPointXs(j), 0) << j;
      break;
    }
}

TEST_F(ScatterCell, LayersDrawSelectedSlotOnTop) {
  // Two points on the same spot, slot 1 and slot 2: the selected slot's colour shows.
  makeCellCube(2, 2);
  gPlotXValues(1) = gPlotXValues(2) = 3000;
  gPlotYValues(1) = gPlotYValues(2) = 100;
  gRecordSeparationSlots(1) = 1;
  gRecordSeparationSlots(2) = 2;
  ScatterInputs in = cellCubeInputs();
  in.display.ScatterSymbolSize = 2;
  for (int16_t selected : {int16_t(1), int16_t(2)}) {
    useSelectedSeparationSlot(selected);
    picture->Cls();
    drawScatterCell(*picture, in, 0, 0, kWidth * 15.0f, kHeight * 15.0f);
    int16_t code = separationInUse().ColourCodes(selected);
    const int32_t colour = m018GetPaletteColour(code);
    const QRgb centre = picture->image().pixel(int(gPlotPointXs(1) / 15), int(gPlotPointYs(1) / 15));
    EXPECT_EQ(centre, qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF)) << selected;
  }
}

TEST_F(ScatterCell, BrushLayerDrawsTheInputsBrushColours) {
  // One brushed point: the centre of its symbol is filled with the data colour of the inputs,
  // whatever the header holds.
  makeCellCube(2, 0);
  gCube.Header.BrushSubset = 2;
  gBrushFlags(1) = 1;
  gBrushFlags(2) = 0;
  gCube.Header.Brush.BrushDataColour = 305;
  ScatterInputs in = cellCubeInputs();
  in.brush.BrushDataColour = 501;
  picture->Cls();
  drawScatterCell(*picture, in, 0, 0, kWidth * 15.0f, kHeight * 15.0f);
  int16_t code = 501;
  const int32_t colour = m018GetPaletteColour(code);
  const QRgb centre = picture->image().pixel(int(gBrushedPointXs(1) / 15), int(gBrushedPointYs(1) / 15));
  EXPECT_EQ(centre, qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
}

TEST_F(ScatterCell, SoloDrawsOnlyTheSelectedSlotAndCountsIt) {
  makeCellCube(300, 3);
  ScatterInputs in = cellCubeInputs();
  in.showSoloOption = 0;
  useSelectedSeparationSlot(2);
  ClassMetafile m;
  m009CreateMetafile(m, 0, 0, kWidth * 15, kHeight * 15, "");
  drawScatterCell(m, in, 0, 0, kWidth * 15.0f, kHeight * 15.0f);
  m009CloseMetafile(m);
  std::vector<char> bytes;
  ASSERT_TRUE(gdi::GetEnhMetaFileBits(m.mhMeta, bytes));
  m009DeleteMetafile(m);
  EXPECT_EQ(gPlottedPointCount, 75);
  const auto records = emfRecords(bytes);
  EXPECT_EQ(ofType(records, U_EMR_ELLIPSE).size(), 75u);
  bool count = false, total = false;
  for (const EmfRecord& r : ofType(records, U_EMR_EXTTEXTOUTW)) {
    count |= textOf(r) == "75 data points";
    total |= textOf(r) == "300 Data Points";
  }
  EXPECT_TRUE(count);
  EXPECT_FALSE(total);
}

// The cell of the cube's measures drawn over a whole metafile of the picture's size, as bytes;
// empty when the metafile cannot be read back.
std::vector<char> wholeCellMetafile() {
  ClassMetafile m;
  m009CreateMetafile(m, 0, 0, kWidth * 15, kHeight * 15, "");
  drawScatterCell(m, cellCubeInputs(), 0, 0, kWidth * 15.0f, kHeight * 15.0f);
  m009CloseMetafile(m);
  std::vector<char> bytes;
  if (!gdi::GetEnhMetaFileBits(m.mhMeta, bytes)) bytes.clear();
  m009DeleteMetafile(m);
  return bytes;
}

std::vector<std::string> textsOf(const std::vector<char>& bytes) {
  std::vector<std::string> texts;
  for (const EmfRecord& r : ofType(emfRecords(bytes), U_EMR_EXTTEXTOUTW)) texts.push_back(utf8TextOf(r));
  return texts;
}

// The cell draws what its inputs say, whatever the cube stores: here the stored settings hide the
// units and ask for Solo, the inputs show the units and every group.
TEST_F(ScatterCell, DrawsItsInputsNotTheStoredSettings) {
  makeCellCube(300, 3);
  gCube.Header.ScatterDisplay.ShowUnits = 0;
  gCube.Header.SeparationShow.ShowSoloOption = 0;
  const std::vector<char> bytes = wholeCellMetafile();
  ASSERT_FALSE(bytes.empty());
  const std::vector<std::string> texts = textsOf(bytes);
  auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
  EXPECT_TRUE(has("Weight  kg"));
  EXPECT_TRUE(has("300 Data Points"));
  EXPECT_FALSE(has("Solo"));
  EXPECT_EQ(ofType(emfRecords(bytes), U_EMR_ELLIPSE).size(), 300u);
}

// A measure title wider than its side of the cell is cut at the right with "…", on both axes; a
// title that fits is drawn whole.
TEST_F(ScatterCell, LongTitlesAreCutWithAMark) {
  const std::string longName = "Average monthly precipitation at the northern stations of the upper valley, "
                               "measured at noon on every second day of the rainy season";
  struct Row {
    const char* name;
    int16_t measure;
    std::string measureName;
    std::string title;  // the name and its units
    bool cut;
  };
  const Row rows[] = {
      {"across, long", 1, longName, longName + "  kg", true},
      {"up, long", 2, longName, longName, true},
      {"across, short", 1, "Weight", "Weight  kg", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    makeCellCube(300, 3);
    gCube.MeasureNames(row.measure) = row.measureName;
    const std::vector<std::string> texts = textsOf(wholeCellMetafile());
    ASSERT_FALSE(texts.empty());
    const std::string mark = "\u2026";
    const bool whole = std::find(texts.begin(), texts.end(), row.title) != texts.end();
    const bool cut = std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
      return t.size() > mark.size() && t.ends_with(mark) && row.title.starts_with(t.substr(0, t.size() - mark.size()));
    });
    EXPECT_EQ(whole, !row.cut);
    EXPECT_EQ(cut, row.cut);
  }
}


// The range label of a log axis ("min >> max", dark red, at the low end of the axis's side) and
// the axis title on that side are never written over each other: a title that would reach the
// label moves away from it, and is cut with "…" only where the rest of the side cannot hold it.
TEST_F(ScatterCell, AxisTitlesKeepClearOfTheLogRangeLabels) {
  const std::string longName = "Average monthly precipitation at the northern stations of the upper valley, "
                               "measured at noon on every second day of the rainy season";
  const std::string middleName = "Precipitation at the northern stations";
  struct Row {
    const char* name;
    int16_t measure;  // 1 across, 2 up
    std::string measureName;
    bool cut;
  };
  const Row rows[] = {
      {"up, long", 2, longName, true},
      {"up, half the side", 2, middleName, false},
      {"across, long", 1, longName, true},
      {"across, half the side", 1, middleName + " and valleys", false},
  };
  auto boundsOf = [](const EmfRecord& r) { return std::array<int32_t, 4>{r.i(8), r.i(12), r.i(16), r.i(20)}; };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    makeCellCube(300, 3);
    gCube.MeasureNames(row.measure) = row.measureName;
    gCube.MeasureUnits(row.measure) = "";
    gCube.MeasureScaleSpecs(row.measure) = "3,1,4";
    const std::vector<EmfRecord> texts = ofType(emfRecords(wholeCellMetafile()), U_EMR_EXTTEXTOUTW);
    const EmfRecord* range = nullptr;
    const EmfRecord* title = nullptr;
    for (const EmfRecord& r : texts) {
      const std::string text = utf8TextOf(r);
      if (text.find(" >> ") != std::string::npos) range = &r;
      if (text.size() > 3 && row.measureName.starts_with(text.substr(0, 3)) &&
          (text == row.measureName || text.ends_with("\u2026")))
        title = &r;
    }
    ASSERT_TRUE(range);
    ASSERT_TRUE(title);
    EXPECT_EQ(utf8TextOf(*title) != row.measureName, row.cut) << utf8TextOf(*title);
    const auto a = boundsOf(*range), b = boundsOf(*title);
    const bool apart = a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1];
    EXPECT_TRUE(apart) << "range label " << a[0] << "," << a[1] << "-" << a[2] << "," << a[3] << "; title " << b[0]
                       << "," << b[1] << "-" << b[2] << "," << b[3];
  }
}

}  // namespace
