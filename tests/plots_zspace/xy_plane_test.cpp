// The X-Y plane's drawing: the status text and the header of a slice, the points of a slice,
// and the header-only redraw that keeps the list, the arrays and the points.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../drawing/emf_records.h"
#include "../drawing/recording_picture.h"
#include "../subsets/subset_fixture.h"
#include "brushing/separation_defaults.h"
#include "cube/measure_choices.h"
#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "plots/zspace/xy_plane_plot.h"
#include "plots/zspace/z_intervals.h"
#include "shell/colour_table.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"
#include "workspaces/current_sv.h"
#include "zspace_fixture.h"

namespace {

// Drives the X-Y plane's drawing over five records with Z 2, 3, 3, 7 and 9, cut into three
// equal-width slices of 7/3 each. Slice 3 is current at the start, so a drawing limited to the
// slice takes records 4 and 5.
class XYPlane : public testing::Test {
protected:
  void SetUp() override {
    gdi::installQtGdiServices();
    m001InitColourTable();
    gTwipsPerPixel = 15;
    installZCube({2, 3, 3, 7, 9}, 3, 0, 0);
    // The interval table comes first, then the slice texts, and both need the cube installed
    // above.
    m024BuildEqualWidthZIntervals();
    m036BuildSliceIntervals();
    setCurrentSV(SV::ZSpaceExploration);
    gCube.Header.HeaderPlaces.ZSpaceHeaderInside = 1;
    gCube.Header.ActiveSubset = 1;
    useSeparationDimension(0);
    useSeparatedValueCount(0);
    gCube.Header.SeparationShow.ShowSoloOption = 1;
    gCube.Header.BrushSubset = 0;
    useScaleMode(0);
    gXYPlaneScope = 0;
    useCurrentZSlice(3);
    gHeaderOnlyRedraw = 0;
    picture = std::make_unique<PictureBox>(&host);
    picture->setBorderStyle(0);
    picture->Move(0, 0, 6720, 6720);
    picture->setBackColor(0xFFFFFF);
    // The plot size is global state kept apart from the picture, so it is set to match the 6720 by
    // 6720 given to Move.
    gPlotWidth = 6720;
    gPlotHeight = 6720;
  }
  // The flag outlives a test. Clearing it here keeps a test that stops before its redraw from
  // turning the next test's first drawing into a header-only one.
  void TearDown() override { gHeaderOnlyRedraw = 0; }
  // Copies the 1-based record numbers of the plotted points and sorts them, so that comparisons do
  // not depend on drawing order.
  static std::vector<int32_t> points() {
    std::vector<int32_t> v;
    for (int32_t i = 1; i <= gPlotPointCount; ++i) v.push_back(gPlotRecordNumbers(i));
    std::sort(v.begin(), v.end());
    return v;
  }
  // Declared before the picture built on it, so it is destroyed after the picture.
  QWidget host;
  std::unique_ptr<PictureBox> picture;
};

TEST_F(XYPlane, SliceStatusShowsTheNominalBoundsAndTheHeaderTheTables) {
  // The status gives the cut itself, 2 + 2 x 7/3 = 6.67, while the header checked below gives the
  // slice's smallest value, 7.00.
  EXPECT_EQ(m024Form114StatusText(), " Slice 3     ( 6.67 , 9.00 )");
  ASSERT_TRUE(m024LockedInitForm114(*picture));
  EXPECT_EQ(points(), (std::vector<int32_t>{4, 5}));

  ClassMetafile m;
  m009CreateMetafile(m, 0, 0, 6720, 6720, "");
  ASSERT_TRUE(m024LockedInitForm114(m));
  m009CloseMetafile(m);
  std::vector<char> bytes;
  ASSERT_TRUE(gdi::GetEnhMetaFileBits(m.mhMeta, bytes));
  m009DeleteMetafile(m);
  std::vector<std::string> texts;
  for (const EmfRecord& r : ofType(emfRecords(bytes), U_EMR_EXTTEXTOUTW)) texts.push_back(textOf(r));
  EXPECT_NE(std::find(texts.begin(), texts.end(), " ( 7.00 , 9.00 )"), texts.end());

  gXYPlaneScope = 1;
  EXPECT_EQ(m024Form114StatusText(), " Entire Z Space");
}

TEST_F(XYPlane, EntireZSpaceDrawsEveryRecord) {
  gXYPlaneScope = 1;
  ASSERT_TRUE(m024LockedInitForm114(*picture));
  EXPECT_EQ(points(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(XYPlane, HeaderOnlyRedrawKeepsListArraysAndPoints) {
  gXYPlaneScope = 1;
  ASSERT_TRUE(m024LockedInitForm114(*picture));
  // A list the redraw would replace if it built one.
  gActiveRecordCount = 4;
  useCurrentZSlice(1);
  gHeaderOnlyRedraw = 1;
  RecordingPicture recording;
  ASSERT_TRUE(m024LockedInitForm114(recording));
  // The drawing uses up the flag, so the next one is a full drawing again.
  EXPECT_EQ(gHeaderOnlyRedraw, 0);
  EXPECT_EQ(gActiveRecordCount, 4);
  EXPECT_EQ(gPlotPointCount, 5);
  for (const std::string& call : recording.calls) {
    EXPECT_NE(call, "Cls");
    EXPECT_NE(call.rfind("Circle", 0), 0u) << call;
    EXPECT_NE(call.rfind("PSet", 0), 0u) << call;
  }
  EXPECT_FALSE(recording.calls.empty());  // the header was drawn
}

// A click after an export finds what the screen shows: the export's own points, laid out at the
// metafile's size, are not left in their place.
TEST_F(XYPlane, AnExportLeavesTheScreensPointsForClicks) {
  gXYPlaneScope = 1;
  ASSERT_TRUE(m024LockedInitForm114(*picture));
  const std::vector<int32_t> records = points();
  // Copies, because the export below draws through the same global arrays.
  const std::vector<float> xs(gPlotPointXs.begin(), gPlotPointXs.end());
  const std::vector<float> ys(gPlotPointYs.begin(), gPlotPointYs.end());
  ASSERT_EQ(xs.size(), 5u);
  ClassMetafile m;
  m009CreateMetafile(m, 0, 0, 14400, 9000, "");
  // A size and shape unlike the screen's, so points laid out for the metafile would differ from
  // the saved ones.
  gPlotWidth = 14400;
  gPlotHeight = 9000;
  EXPECT_TRUE(m024LockedInitForm114(m));
  m009CloseMetafile(m);
  m009DeleteMetafile(m);
  EXPECT_EQ(points(), records);
  EXPECT_EQ(std::vector<float>(gPlotPointXs.begin(), gPlotPointXs.end()), xs);
  EXPECT_EQ(std::vector<float>(gPlotPointYs.begin(), gPlotPointYs.end()), ys);
}

TEST_F(XYPlane, EmptySubsetClearsThePlotAndRefusesExport) {
  ASSERT_TRUE(m024LockedInitForm114(*picture));
  EXPECT_EQ(m024Form114ExportRefusal(), "");
  // X holds the record numbers 1 to 5, so a region from 9000 to 9001 selects none.
  gCube.Header.ActiveSubset = addSubset(xRegion(1, 9000, 9001));
  EXPECT_FALSE(m024LockedInitForm114(*picture));
  EXPECT_EQ(gPlotPointCount, 0);
  EXPECT_EQ(m024Form114ExportRefusal(), " This subset has NO records");
  ClassMetafile m;
  m009CreateMetafile(m, 0, 0, 6720, 6720, "");
  // EXPECT rather than ASSERT, so that a failure still reaches the close and delete below.
  EXPECT_FALSE(m024LockedInitForm114(m));
  m009CloseMetafile(m);
  m009DeleteMetafile(m);
}

}  // namespace
