// The 3D scatter plot: the box and the projection of a point and its shadows, the arrow heads,
// what the metafile holds, and Esc in the symbol loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../drawing/emf_records.h"
#include "../drawing/recording_picture.h"
#include "cube/measure_choices.h"
#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "drawing/metafile_export.h"
#include "platform/gdi/qt_gdi_services.h"
#include "plots/zspace/three_d_plot.h"
#include "plots/zspace/z_intervals.h"
#include "shell/colour_table.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/screen_metrics.h"
#include "zspace_fixture.h"

namespace {

TEST(ThreeDGeometry, SmallBoxCorners) {
  const ThreeDBox b = threeDBox(1);
  EXPECT_NEAR(b.Ox, 3988.83, 0.01);
  EXPECT_NEAR(b.Oy, 7993.83, 0.01);
  EXPECT_NEAR(b.Zty, 3988.83, 0.01);
  EXPECT_NEAR(b.Xex, 6850, 0.01);
  EXPECT_NEAR(b.Xey, 5162.29, 0.01);
  EXPECT_NEAR(b.Xty, 1157.30, 0.01);
  EXPECT_NEAR(b.Yey, 6956.54, 0.01);
  EXPECT_NEAR(b.Yty, 2951.53, 0.01);
  EXPECT_NEAR(b.Bx, 2951.53, 0.01);
  EXPECT_NEAR(b.Bby, 4125, 0.01);
  const ThreeDBox large = threeDBox(0);
  EXPECT_NEAR(large.Ox, 5336.4, 0.01);
  EXPECT_NEAR(large.Oy, 10736.4, 0.01);
  EXPECT_NEAR(large.Xey, 6918.6, 0.01);
  EXPECT_NEAR(large.Yey, 9337.8, 0.01);
}

struct ProjectionCase {
  const char* name;
  float tx, ty, tz;
  float x, y, xzX, xzY, yzX, yzY, xyX, xyY;
};

class ThreeDProjectionTable : public testing::TestWithParam<ProjectionCase> {};

TEST_P(ThreeDProjectionTable, PointAndShadows) {
  const ProjectionCase& c = GetParam();
  const ThreeDProjection p = projectThreeDPoint(threeDBox(1), c.tx, c.ty, c.tz);
  EXPECT_NEAR(p.x, c.x, 0.01);
  EXPECT_NEAR(p.y, c.y, 0.01);
  EXPECT_NEAR(p.xzX, c.xzX, 0.01);
  EXPECT_NEAR(p.xzY, c.xzY, 0.01);
  EXPECT_NEAR(p.yzX, c.yzX, 0.01);
  EXPECT_NEAR(p.yzY, c.yzY, 0.01);
  EXPECT_NEAR(p.xyX, c.xyX, 0.01);
  EXPECT_NEAR(p.xyY, c.xyY, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    SmallBox, ThreeDProjectionTable,
    testing::Values(
        ProjectionCase{"Inside", 0.5f, 0.25f, 1, 4437.39f, 2370.69f, 1535.77f, 1592.72f, 5882.79f,
                       925.29f, 4437.39f, 6375.69f},
        // The origin: its XY shadow is the point itself.
        ProjectionCase{"Origin", 0, 0, 0, 3988.83f, 7993.83f, 120.0f, 6956.54f, 6850.0f, 5132.66f,
                       3988.83f, 7993.83f}),
    [](const testing::TestParamInfo<ProjectionCase>& i) { return std::string(i.param.name); });

TEST(ThreeDGeometry, PointAtTheXMaximumLiesBelowTheBoxEdge) {
  const ThreeDBox b = threeDBox(1);
  const ThreeDProjection p = projectThreeDPoint(b, 1, 0, 0);
  EXPECT_GT(p.y, b.Xey);
  EXPECT_LT(p.x, b.Xex);
}

TEST(ThreeDGeometry, AxisWithoutSpreadPlacesInTheMiddle) {
  EXPECT_EQ(threeDAxisPlace(5, 5, 5), 0.5f);
  EXPECT_EQ(threeDAxisPlace(7.5f, 5, 10), 0.5f);
}

TEST(ThreeDGeometry, ArrowHeadPixelsAtTwelveTwipsPerPixel) {
  const ThreeDBox b = threeDBox(1);
  auto pts = [](const std::array<gdi::POINT, 3>& a) {
    std::vector<std::pair<int, int>> v;
    for (const gdi::POINT& p : a) v.push_back({p.x, p.y});
    return v;
  };
  using V = std::vector<std::pair<int, int>>;
  EXPECT_EQ(pts(arrowHeadPixels(b.Xex, b.Xey, 0.779f, 12)), (V{{571, 430}, {560, 434}, {567, 441}}));
  EXPECT_EQ(pts(arrowHeadPixels(b.Yex, b.Yey, 5.01f, 12)), (V{{10, 580}, {18, 587}, {21, 578}}));
}

class ThreeDDrawing : public testing::Test {
protected:
  void SetUp() override {
    gdi::installQtGdiServices();
    m001InitColourTable();
    gTwipsPerPixel = 15;
    useScaleMode(0);
    gThreeDPictureWidth = 6990;
    gThreeDPictureHeight = 8100;
  }
  void TearDown() override {
    clearProcessingPanelSink();
    gCancelRequested = 0;
  }
  // The small box, medium symbols, the default colours and every shadow, over the fixture's
  // measures (Z 3, X 1, Y 2).
  static ThreeDInputs inputs(int16_t sliceOnly = 0, int16_t slice = 1) {
    ThreeDInputs in;
    ZSpaceBlock& z = in.settings;
    z.ZMeasure = 3;
    z.ZSpaceXMeasure = 1;
    z.ZSpaceYMeasure = 2;
    z.ThreeDBoxSize = 1;
    z.ThreeDSymbolSize = 1;
    z.ThreeDDataColour = 608;
    z.ThreeDBorderColour = 101;
    z.ThreeDShadowColour = 104;
    z.ThreeDShadowsXZ = z.ThreeDShadowsYZ = z.ThreeDShadowsXY = 1;
    z.ThreeDCurrentSliceOnly = sliceOnly;
    in.currentSlice = slice;
    return in;
  }
  // The records of the plot drawn into a metafile of the picture's size; none where it fails.
  static std::vector<EmfRecord> metafileRecords(const ThreeDInputs& in) {
    gMetafileBaseWidth = 6990;
    gMetafileAspectRatio = 6990.0f / 8100.0f;
    ClassMetafile m;
    m009CreateMetafile(m, 0, 0, 6990, 8100, "");
    m024LockedDrawThreeDScatterPlot(m, in);
    m009CloseMetafile(m);
    std::vector<char> bytes;
    const bool made = gdi::GetEnhMetaFileBits(m.mhMeta, bytes);
    m009DeleteMetafile(m);
    return made ? emfRecords(bytes) : std::vector<EmfRecord>{};
  }
  static int count(const std::vector<std::string>& calls, const std::string& prefix) {
    return int(std::count_if(calls.begin(), calls.end(),
                             [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
  }
};

TEST_F(ThreeDDrawing, EscEndsTheSymbolLoopsButTheBoxIsFinished) {
  std::vector<float> zs(2500);
  for (size_t i = 0; i < zs.size(); ++i) zs[i] = float(i % 97);
  installZCube(zs, 4, 0, 0);
  ProcessingPanelSink sink;
  sink.doEvents = [] { gCancelRequested = 1; };  // Esc pressed at the first chance
  setProcessingPanelSink(sink);
  RecordingPicture picture;
  m024LockedDrawThreeDScatterPlot(picture, inputs());
  EXPECT_EQ(gThreeDPointCount, 2500);
  // The XZ loop stops at its 1000th shadow and no other symbol loop runs.
  EXPECT_EQ(count(picture.calls, "Circle"), 1000);
  // Back edges (3), top face (4), axes (2), verticals (3); the caption boxes beside them.
  EXPECT_EQ(count(picture.calls, "Line"), 12);
  EXPECT_EQ(count(picture.calls, "Box"), 3);
}

TEST_F(ThreeDDrawing, CurrentSliceOnlyDrawsTheSlicesRecordsWithTheirShadows) {
  installZCube({1, 2, 3, 4, 5, 6}, 3, 0, 0);
  m024BuildEqualWidthZIntervals();  // slice 2: Z from 2.67 to 4.33
  RecordingPicture picture;
  m024LockedDrawThreeDScatterPlot(picture, inputs(1, 2));
  EXPECT_EQ(gThreeDPointCount, 2);
  EXPECT_EQ(count(picture.calls, "Circle"), 2 * 4);  // three faces of shadows and the points
}

TEST_F(ThreeDDrawing, MetafileHoldsPageFrameAndNineBlackLinesWithoutArrows) {
  installZCube({kMissingValue}, 1, 0, 0);  // nothing selected: box, axes and captions only
  const std::vector<EmfRecord> records = metafileRecords(inputs());
  ASSERT_FALSE(records.empty());

  // Each line is drawn with a pen of its own colour: count the lines by that pen.
  uint32_t pen = 0xFFFFFFFF;
  int black = 0, grey = 0;
  std::vector<uint32_t> brushes;
  for (const EmfRecord& r : records) {
    if (r.type == U_EMR_EXTCREATEPEN) pen = r.u(40);
    if (r.type == U_EMR_CREATEBRUSHINDIRECT) brushes.push_back(r.u(16));
    if (r.type == U_EMR_LINETO) {
      black += pen == 0;
      grey += pen == 0xC0C0C0;
    }
  }
  EXPECT_EQ(black, 9);
  EXPECT_EQ(grey, 3);
  EXPECT_TRUE(ofType(records, U_EMR_POLYGON).empty());
  EXPECT_TRUE(ofType(records, U_EMR_POLYGON16).empty());
  // The white page in a light grey frame comes first, before the three caption boxes.
  const std::vector<EmfRecord> boxes = ofType(records, U_EMR_RECTANGLE);
  ASSERT_EQ(boxes.size(), 4u);
  ASSERT_FALSE(brushes.empty());
  EXPECT_EQ(brushes.front(), 0xFFFFFFu);
  std::vector<std::string> texts;
  for (const EmfRecord& r : ofType(records, U_EMR_EXTTEXTOUTW)) texts.push_back(textOf(r));
  EXPECT_EQ(texts, (std::vector<std::string>{" Z Meas \"Z\" ", " Y Meas \"Y\" ", " X Meas \"X\" "}));
}

// Names as long as the import makes: each caption ends its name with "…" and its box stays on
// the page, the Z caption's centred one as well as the two at the bottom.
TEST_F(ThreeDDrawing, LongMeasureNamesEndWithAnEllipsisInsideThePicture) {
  installZCube({kMissingValue}, 1, 0, 0);
  for (int16_t m = 1; m <= 3; ++m) gCube.MeasureNames(m) = std::string(150, char('a' + m)) + " . . .";
  const std::vector<EmfRecord> records = metafileRecords(inputs());
  std::vector<std::string> texts;
  for (const EmfRecord& r : ofType(records, U_EMR_EXTTEXTOUTW)) texts.push_back(utf8TextOf(r));
  ASSERT_EQ(texts.size(), 3u);
  const char* const axes[] = {" Z Meas \"", " Y Meas \"", " X Meas \""};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(texts[i].rfind(axes[i], 0), 0u) << texts[i];
    EXPECT_TRUE(texts[i].ends_with("\u2026\" ")) << texts[i];
  }
  // The page's rectangle first, then the three caption boxes: left, top, right, bottom.
  const std::vector<EmfRecord> boxes = ofType(records, U_EMR_RECTANGLE);
  ASSERT_EQ(boxes.size(), 4u);
  const int32_t pageLeft = boxes[0].i(8), pageRight = boxes[0].i(16);
  for (size_t i = 1; i < boxes.size(); ++i) {
    EXPECT_GE(boxes[i].i(8), pageLeft) << "caption " << i;
    EXPECT_LE(boxes[i].i(16), pageRight) << "caption " << i;
  }
  // The two captions below the box leave its lower corner and the axes from it in sight: the
  // Y caption ends left of where the Y axis comes down to its top, the X caption begins right of
  // where the X axis leaves its bottom, so that neither covers the corner or a point beside it.
  const ThreeDBox b = threeDBox(1);
  const float perTwip = float(pageRight - pageLeft) / 6990.0f;  // the page's units
  const auto twips = [&](int32_t v) { return float(v - pageLeft) / perTwip; };
  const EmfRecord& y = boxes[2];
  const float yTop = twips(y.i(12));
  const float yAxisAtTop = b.Yex + (yTop - b.Yey) / (b.Oy - b.Yey) * (b.Ox - b.Yex);
  EXPECT_LT(twips(y.i(16)), yAxisAtTop) << "the Y caption reaches over the Y axis";
  EXPECT_LT(twips(y.i(16)), b.Ox);
  const EmfRecord& x = boxes[3];
  const float xBottom = twips(x.i(20));
  const float xAxisAtBottom = xBottom >= b.Oy ? b.Ox : b.Ox + (b.Oy - xBottom) / (b.Oy - b.Xey) * (b.Xex - b.Ox);
  EXPECT_GT(twips(x.i(8)), xAxisAtBottom) << "the X caption reaches over the X axis";
  EXPECT_GT(twips(x.i(8)), b.Ox);
}

}  // namespace
