// The Single Quantile Plot SV's windows on cubes made by the tests: W67 and W68 drawn and
// compared with stored pictures, W63's choices stored in the cube file, W65's stepping, the bar
// markers, and W104's list, pads, typed bounds, Magnify, Clear and Subset read back from the file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QMdiSubWindow>
#include <cmath>
#include <string>

#include "../support/image_compare.h"
#include "../support/memory_clipboard.h"
#include "../support/window_system_input.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/metafile_export.h"
#include "platform/gdi/core/device_context.h"
#include "platform/gdi/qt_gdi_services.h"
#include "shell/locator.h"
#include "records/record_file.h"
#include "platform/controls/panel3d.h"
#include "platform/forms/mdi_frame.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/quantile/histogram.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "plots/quantile/univariate_range.h"
#include "plots/quantile/ui/form104_univariate_range.h"
#include "quantile_window_setup.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/form126_confirm_create.h"

namespace {

// Four measures, values of measure 1 are 1..n.
std::string fourMeasures(int n) {
  std::string text = "Group,M1,M2,M3,M4\n";
  for (int i = 1; i <= n; ++i)
    text += std::string(i % 2 ? "A" : "B") + "," + std::to_string(i) + "," + std::to_string(2 * i) + "," +
            std::to_string(100 - i) + "," + std::to_string(i % 5) + "\n";
  return text;
}

// The header as the cube file holds it now.
CubeHeaderRecord storedHeader(const std::string& path) {
  RecordFile file;
  CubeHeaderRecord header;
  int16_t status = 0;
  std::string message;
  m007OpenCubeFile(path, file, header, status, message);
  EXPECT_NE(status, 1) << message;
  return header;
}

TEST_F(QuantileCubeTest, SampleCubeMatchesTheGoldenPictures) {
  openCubeFrom(MORVANE_SOURCE_DIR "/data/weather.csv", "Weather Data.CUBE");
  gCube.Header.Choices.BaseMeasure = 2;
  startSV();
  ASSERT_EQ(gCube.MeasureNames(2), "Max Temp C");
  EXPECT_EQ(gActiveRecordCount, 2440);
  EXPECT_GT(gUnivariateValueCount, 2000);
  EXPECT_EQ(gHistogramCounted, 1);
  EXPECT_TRUE(matchesGoldenPicture(form<Form067>().Pic1->image(),
                                   MORVANE_SOURCE_DIR "/tests/plots_quantile_ui/golden/w67_weather.png"));
  EXPECT_TRUE(matchesGoldenPicture(form<Form068>().Pic1->image(),
                                   MORVANE_SOURCE_DIR "/tests/plots_quantile_ui/golden/w68_weather.png"));
}

TEST_F(QuantileCubeTest, W68IsFittedToWholeBars) {
  openCube(fourMeasures(40));
  startSV();
  Form068& h = form<Form068>();
  EXPECT_FLOAT_EQ(gHistogramDataWidth, gHistogramBinCount * gBarWidthTwips);
  EXPECT_FLOAT_EQ(gHistogramPicWidth, gHistogramDataWidth + 930);
  EXPECT_GE(h.Width(), 5880);
  EXPECT_EQ(std::string(form<Form067>().MessageBar->Caption()), " 40 data points");
}

TEST_F(QuantileCubeTest, BarWidthIsStoredAndRefitsTheHistogram) {
  openCube(fourMeasures(40));
  startSV();
  const int16_t bars24 = gHistogramBinCount;
  Form063& m = form<Form063>();
  m.BarWidthX[0]->click();
  EXPECT_EQ(quantileSettings().BarWidthOption, 0);
  EXPECT_FALSE(m.BarWidthX[0]->Enabled());
  EXPECT_TRUE(m.BarWidthX[5]->Enabled());
  EXPECT_EQ(gHistogramBinCount, bars24 * 6);
  EXPECT_EQ(storedHeader(cube).Quantile.BarWidthOption, 0);
}

TEST_F(QuantileCubeTest, IntervalsMarkTheClickedBarOnBothPlots) {
  openCube(fourMeasures(40));
  startSV();
  Form063& m = form<Form063>();
  m.IntervalsButton->click();
  ASSERT_EQ(gShowIntervals, -1);
  Form068& h = form<Form068>();
  Form067& q = form<Form067>();
  h.Pic1_MouseDown(1, 0, gHistogramDataRight, gHistogramDataTop + 10);
  EXPECT_EQ(gSelectedBar, gHistogramBinCount);
  EXPECT_TRUE(h.BarMarker->Visible());
  EXPECT_TRUE(q.BarMarker->Visible());
  EXPECT_EQ(q.BarMarker->Top(), int(gUnivariateDataTop));
  EXPECT_EQ(h.MessageBar->Caption().rfind(" Number of points = ", 0), 0u);
  m.IntervalsButton->click();
  EXPECT_FALSE(h.BarMarker->Visible());
  EXPECT_EQ(h.MessageBar->Caption(), "");
}

// Both plots to metafiles: the histogram's clipboard export is refitted to whole bars of its own
// width, and the histogram on the screen keeps its bars and markers afterwards.
TEST_F(QuantileCubeTest, MetafileExportsKeepTheScreenHistogram) {
  openCube(fourMeasures(40));
  startSV();
  Form068& h = form<Form068>();
  const int16_t bars = gHistogramBinCount;
  const float dataLeft = gHistogramDataLeft;
  MemoryClipboard clipboard;
  gdi::setClipboardSink(&clipboard);
  m019SetMetafileSource(68, h.Pic1->ScaleWidth(), h.Pic1->ScaleHeight());
  gMetafileBaseWidth = 2 * h.Pic1->ScaleWidth();
  m019ComputeMetafileSize();
  m019MetafileToClipboard(68);
  gdi::installQtGdiServices();
  EXPECT_EQ(gMetafileExportFailure, "");
  EXPECT_GT(clipboard.placed.size(), 1000u);
  // Whole bars of 48 pixels, the 24-pixel bars of the screen at twice the picture's width.
  EXPECT_FLOAT_EQ(std::fmod(gMetafileWidth - 930, 720), 0);
  EXPECT_GE(gMetafileWidth, h.Pic1->ScaleWidth());
  EXPECT_LE(gMetafileWidth, 2 * h.Pic1->ScaleWidth());
  EXPECT_EQ(gHistogramBinCount, bars);
  EXPECT_FLOAT_EQ(gHistogramDataLeft, dataLeft);
  EXPECT_EQ(gHistogramCounted, 1);
  for (int window : {67, 68}) {
    const std::string path = folder + "/plot" + std::to_string(window) + ".emf";
    Form& w = *FormRegistry::find(window);
    PictureBox& pic = window == 67 ? *form<Form067>().Pic1 : *form<Form068>().Pic1;
    m019SetMetafileSource(int16_t(window), pic.ScaleWidth(), pic.ScaleHeight());
    m019ComputeMetafileSize();
    gOutputFilePath = path;
    m009SaveMetafile();
    EXPECT_EQ(gMetafileExportFailure, "") << w.Caption();
    EXPECT_GT(std::filesystem::file_size(path), 1000u) << w.Caption();
  }
}

// A subset of no records leaves no histogram: a bar click shows no marker and no stale count.
TEST_F(QuantileCubeTest, NoMarkersWithoutAHistogram) {
  openCube("Group,M1\nA,5\nB,5\nA,5\n");
  startSV();
  EXPECT_EQ(form<Form068>().MessageBar->Caption(), " No range of data: histogram cannot be drawn");
  form<Form063>().IntervalsButton->click();
  form<Form068>().Pic1_MouseDown(1, 0, 500, 1000);
  EXPECT_FALSE(form<Form068>().BarMarker->Visible());
  EXPECT_FALSE(form<Form067>().BarMarker->Visible());
}

TEST_F(QuantileCubeTest, BasedAndLocalKeepTheirMeasures) {
  openCube(fourMeasures(12));
  gCube.Header.Choices.BaseMeasure = 3;
  gCube.Header.Choices.BaseMeasure = 3;
  gCube.Header.Quantile.QuantileMeasure = 4;
  startSV();
  EXPECT_EQ(quantileMeasureInUse(), 3);
  form<Form063>().LocalButton->click();
  EXPECT_EQ(quantileSettings().QuantileLocalMeasure, 1);
  EXPECT_EQ(quantileMeasureInUse(), 4);
  EXPECT_EQ(storedHeader(cube).Quantile.QuantileMeasure, 4);
  EXPECT_EQ(storedHeader(cube).Quantile.QuantileLocalMeasure, 1);
  form<Form063>().BasedButton->click();
  EXPECT_EQ(quantileMeasureInUse(), 3);
  EXPECT_EQ(storedHeader(cube).Quantile.QuantileMeasure, 4);
}

TEST_F(QuantileCubeTest, NextAndPrevWrapRound) {
  openCube(fourMeasures(12));
  gCube.Header.Choices.BaseMeasure = 4;
  startSV();
  Form065& list = form<Form065>();
  list.NextButton_Click();
  EXPECT_EQ(measureChoices().BaseMeasure, 1);
  EXPECT_EQ(quantileMeasureInUse(), 1);
  EXPECT_EQ(storedHeader(cube).Choices.BaseMeasure, 1);
  list.PrevButton_Click();
  EXPECT_EQ(quantileMeasureInUse(), 4);
  EXPECT_EQ(gUnivariateValueCount, 12);
  EXPECT_FLOAT_EQ(gUnivariateMax, 4);  // measure 4 holds i mod 5
}

TEST_F(QuantileCubeTest, TwoMeasuresLeaveNoStepping) {
  openCube("Group,M1,M2\nA,1,2\nB,3,4\nA,5,6\n");
  startSV();
  EXPECT_FALSE(form<Form065>().NextButton->Enabled());
  EXPECT_FALSE(form<Form065>().PrevButton->Enabled());
  EXPECT_EQ(form<Form065>().Caption(), " W65  Q = Base Measure");
}

// W104 on the values 1, 3, 3, 3, 5.
class RangeWindow : public QuantileCubeTest {
protected:
  void open(const std::string& text) {
    openCube(text);
    startSV();
    m014InitForm104();
  }
};

// W67's message bar gives the count of the values drawn all the while W104 is open, through its
// Magnify, Subset and Clear, and after it closes; with the plot to be drawn again first (after a
// resize) as well.
TEST_F(RangeWindow, W67KeepsItsCountThroughTheRangeWindow) {
  openCube(fourMeasures(10));
  startSV();
  Form067& q = form<Form067>();
  for (const bool resized : {false, true}) {
    if (resized) {
      q.Move(q.Left(), q.Top(), q.Width() + 300, q.Height());
      ASSERT_EQ(gQuantilePlotNeedsRedraw, 1);
      EXPECT_EQ(q.MessageBar->Caption(), "") << "a resized plot is empty until drawn again";
    }
    const std::string redraw = resized ? " after a resize" : "";
    bool shown = false;
    ModalDriver::script<Form104>(104, [&](Form104& w) {
      shown = true;
      EXPECT_EQ(q.MessageBar->Caption(), " 10 data points") << "W104 opened" << redraw;
      w.chooseRow(2, 0);
      w.chooseRow(7, 1);
      w.MagnifyButton->click();
      EXPECT_EQ(q.MessageBar->Caption(), " 6 data points") << "Magnify" << redraw;
      ModalDriver::script<Form126>(126, [](Form126& f) { f.CreateButton->click(); });
      w.SubsetButton->click();
      EXPECT_EQ(q.MessageBar->Caption(), " 6 data points") << "Subset" << redraw;
      w.ClearButton->click();
      EXPECT_EQ(q.MessageBar->Caption(), " 10 data points") << "Clear" << redraw;
      w.CloseButton->click();
    });
    form<Form063>().RangeButton_Click();
    ASSERT_TRUE(shown);
    EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
    EXPECT_EQ(q.MessageBar->Caption(), " 10 data points") << "W104 closed" << redraw;
  }
}

// The SV's two plots as the program shows them: MDI children of the main frame. A window system
// that re-lays out a child's frame at the same outer size (a taller or shorter title bar, as when
// a modal window comes and goes) hands the plot a Resize that leaves its panel as it is: the plot,
// the bar marker and the message line stay as drawn, and W104 opened after it finds the count.
struct KeptPlotParts {
  Form& window;
  Panel3D& bar;
  PictureBox& picture;
  ShapeControl& marker;
  PushButton& refresh;
};
struct KeptPlotRow {
  const char* name;
  KeptPlotParts (*parts)();
};
class PlotInMdiFrame : public QuantileCubeTest, public testing::WithParamInterface<KeptPlotRow> {
protected:
  class Frame : public MdiFrame {};
  void SetUp() override {
    QuantileCubeTest::SetUp();
    frame = &form<Frame>();
    frame->Move(0, 0, 24000, 15000);
    frame->Show();
  }
  void TearDown() override {
    QuantileCubeTest::TearDown();
    frame->forceUnload();
    FormRegistry::collectGarbage();
  }
  Frame* frame = nullptr;
};

TEST_P(PlotInMdiFrame, AFrameReLaidOutAtTheSameSizeKeepsThePlotAndItsLine) {
  openCube(fourMeasures(10));
  startSV();
  gShowIntervals = -1;
  m014ShowBarMarkers();
  const KeptPlotParts p = GetParam().parts();
  auto* sub = qobject_cast<QMdiSubWindow*>(p.window.window());
  ASSERT_NE(sub, nullptr) << "the plot is not an MDI child";
  const std::string line = p.bar.Caption();
  ASSERT_NE(line, "");
  ASSERT_TRUE(p.marker.Visible());
  const QImage drawn = p.picture.image().copy();
  const QRect outer = sub->geometry();
  // Another look for the frame, then the application's own again.
  std::unique_ptr<QStyle> other(QStyleFactory::create(QApplication::style()->name() == "windows" ? "fusion" : "windows"));
  ASSERT_NE(other, nullptr);
  for (QStyle* look : {other.get(), static_cast<QStyle*>(nullptr)}) {
    SCOPED_TRACE(look ? "the frame in another look" : "the frame in the application's look");
    const int scaleHeight = p.window.ScaleHeight();
    sub->setStyle(look);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(sub->geometry(), outer);
    ASSERT_NE(p.window.ScaleHeight(), scaleHeight) << "the client kept its size: no Resize was handed on";
    EXPECT_EQ(p.bar.Caption(), line);
    EXPECT_TRUE(p.marker.Visible());
    EXPECT_TRUE(p.picture.image() == drawn) << "the plot was cleared";
  }
  ModalDriver::script<Form104>(104, [](Form104& w) { w.CloseButton->click(); });
  form<Form063>().RangeButton_Click();
  EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  EXPECT_EQ(form<Form067>().MessageBar->Caption(), " 10 data points");
  // A real resize clears the plot with its line; drawing it again brings the line back.
  p.window.Move(p.window.Left(), p.window.Top(), p.window.Width() + 600, p.window.Height() + 300);
  EXPECT_EQ(p.bar.Caption(), "") << "a resized plot is empty until drawn again";
  p.refresh.click();
  EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  EXPECT_EQ(p.bar.Caption(), line);
  EXPECT_TRUE(p.marker.Visible());
}

INSTANTIATE_TEST_SUITE_P(
    QuantileSV, PlotInMdiFrame,
    testing::Values(KeptPlotRow{"QuantilePlot",
                                [] {
                                  Form067& w = form<Form067>();
                                  return KeptPlotParts{w, *w.MessageBar, *w.Pic1, *w.BarMarker, *w.RefreshButton};
                                }},
                    KeptPlotRow{"Histogram",
                                [] {
                                  Form068& w = form<Form068>();
                                  return KeptPlotParts{w, *w.MessageBar, *w.Pic1, *w.BarMarker, *w.RefreshButton};
                                }}),
    [](const testing::TestParamInfo<KeptPlotRow>& info) { return std::string(info.param.name); });

// Leaving W104 by its frame is leaving by its Close: no range was applied, so the dots and bound
// lines it put on W67 go with it.
TEST_F(RangeWindow, TheFrameTakesTheBoundMarksAwayAsCloseDoes) {
  openCube(fourMeasures(10));
  startSV();
  for (const bool altF4 : {false, true}) {
    SCOPED_TRACE(altF4 ? "Alt+F4" : "the close box");
    ModalDriver::script<Form104>(104, [&](Form104& w) {
      w.chooseRow(2, 0);
      w.chooseRow(7, 1);
      const Form067& q = form<Form067>();
      ASSERT_TRUE(q.MaxDot->Visible() && q.MinDot->Visible() && q.MaxLine->Visible() && q.MinLine->Visible());
      if (altF4)
        pressAltF4(w.window());
      else
        pressCloseBoxOf(w.window());
    });
    form<Form063>().RangeButton_Click();
    EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
    EXPECT_FALSE(FormRegistry::isLoaded(104));
    const Form067& q = form<Form067>();
    EXPECT_FALSE(q.MaxDot->Visible());
    EXPECT_FALSE(q.MinDot->Visible());
    EXPECT_FALSE(q.MaxLine->Visible());
    EXPECT_FALSE(q.MinLine->Visible());
  }
}

TEST_F(RangeWindow, ListsDistinctValuesLargestFirst) {
  open("Group,M1\nA,1\nA,3\nB,3\nA,3\nB,5\n");
  Form104& w = form<Form104>();
  ASSERT_EQ(w.List1->ListCount(), 3);
  EXPECT_EQ(w.List1->List(0), "1\t5\t");
  EXPECT_EQ(w.List1->List(1), "2\t3\t3");
  EXPECT_EQ(w.List1->List(2), "3\t1\t");
  EXPECT_EQ(gRangeMaxRow, 0);
  EXPECT_EQ(gRangeMinRow, 2);
  EXPECT_TRUE(form<Form067>().MaxLine->Visible());
  EXPECT_EQ(w.MessageBar->Caption(), " Clicking list sets a MAXimum");
}

TEST_F(RangeWindow, LeftPadRoundsHalvesToEven) {
  open(fourMeasures(9));
  EXPECT_EQ(m014LeftPadIndex(637.5f), 4);
  openCube(fourMeasures(11), "R11.CUBE");
  startSV();
  m014InitForm104();
  EXPECT_EQ(m014LeftPadIndex(637.5f), 6);
  // Dragged to its right end with the minimum at the last row: two rows above it.
  EXPECT_EQ(m014LeftPadIndex(1275), 9);
}

// Typed maxima: (text) -> maximum row; the values are 10 .. 1, the minimum at the last row.
struct TypedRow {
  const char* name;
  const char* text;
  int maxRow;
};
const TypedRow kTypedRows[] = {
    {"AboveTheLargest", "99", 0}, {"ListedValueTakesTheNextSmaller", "7", 4}, {"BetweenValues", "7.5", 3},
    {"BelowTheBand", "0.5", 7},   {"NotANumber", "abc", 0},
};

class TypedMaximum : public RangeWindow, public testing::WithParamInterface<TypedRow> {};

TEST_P(TypedMaximum, ChoosesItsRow) {
  open(fourMeasures(10));
  Form104& w = form<Form104>();
  w.Text1->setText(GetParam().text);
  int enter = 13;
  w.Text1->KeyDown(enter, 0);
  EXPECT_EQ(gRangeMaxRow, GetParam().maxRow);
  EXPECT_EQ(w.Text1->BackColor(), 0xFFFFFF);
}

INSTANTIATE_TEST_SUITE_P(Table, TypedMaximum, testing::ValuesIn(kTypedRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RangeWindow, MagnifyAndClearAreStoredInTheCube) {
  open(fourMeasures(10));
  Form104& w = form<Form104>();
  w.chooseRow(2, 0);  // maximum 8
  w.chooseRow(7, 1);  // minimum 3
  w.MagnifyButton->click();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  reopenCube();
  EXPECT_EQ(gCube.MeasureRangeReduced(1), 1);
  EXPECT_FLOAT_EQ(gCube.MeasureReducedMinimums(1), 3);
  EXPECT_FLOAT_EQ(gCube.MeasureReducedMaximums(1), 8);
  startSV();
  EXPECT_EQ(gUnivariateValueCount, 6);
  m014InitForm104();
  ASSERT_TRUE(form<Form104>().ClearButton->Enabled());
  form<Form104>().ClearButton->click();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  EXPECT_EQ(gUnivariateValueCount, 10);
  reopenCube();
  EXPECT_EQ(gCube.MeasureRangeReduced(1), 0);
}

// A pad used before the other bound moved by the list: its limit is stale, and Magnify refuses
// the inverted range instead of storing it.
TEST_F(RangeWindow, MagnifyRefusesAnInvertedRange) {
  open(fourMeasures(10));
  Form104& w = form<Form104>();
  gRangeMaxRow = 6;
  gRangeMinRow = 3;
  w.MagnifyButton->setEnabled(true);
  w.MagnifyButton->click();
  EXPECT_EQ(w.MessageBar->Caption(), " Set a maximum above the minimum");
  EXPECT_EQ(gCube.MeasureRangeReduced(1), 0);
}

TEST_F(RangeWindow, SubsetAddsARangeSubsetAndKeepsTheActiveList) {
  open(fourMeasures(10));
  Form104& w = form<Form104>();
  w.chooseRow(2, 0);
  w.chooseRow(7, 1);
  w.MagnifyButton->click();
  const int16_t lastId = gCube.Header.LastSubsetId;
  const int16_t count = gCube.Header.SubsetCount;
  ModalDriver::script<Form126>(126, [](Form126& f) { f.CreateButton->click(); });
  w.SubsetButton->click();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  const std::string label = "X-" + std::to_string(lastId + 1);
  EXPECT_EQ(w.MessageBar->Caption(), " Subset \"" + label + "\" added to Cube.");
  EXPECT_EQ(gActiveRecordCount, 10);  // the active subset's list, not the new subset's
  reopenCube();
  ASSERT_EQ(gCube.Header.SubsetCount, count + 1);
  const SubsetRecord& s = gCube.Subsets(count + 1);
  EXPECT_EQ(s.Kind, 3);
  EXPECT_EQ(s.RegionType, 1);
  EXPECT_EQ(s.RegionXMeasure, 1);
  EXPECT_FLOAT_EQ(s.RegionXLow, 3);
  EXPECT_FLOAT_EQ(s.RegionXHigh, 8);
  EXPECT_EQ(s.RecordCount, 6);
}

// An evaluation that fails takes the new range subset back whole: no subset the file never held,
// and the selection where it was rather than past the end of the list.
TEST_F(RangeWindow, AFailedRangeSubsetLeavesTheSubsetsAndTheSelectionAsTheyWere) {
  open(fourMeasures(10));
  Form104& w = form<Form104>();
  w.chooseRow(2, 0);
  w.chooseRow(7, 1);
  w.MagnifyButton->click();
  const int16_t lastId = gCube.Header.LastSubsetId;
  const int16_t count = gCube.Header.SubsetCount;
  const int16_t selected = selectedSubset();
  void (*evaluate)(int16_t) = gEvaluateSubsetProcedure;
  gEvaluateSubsetProcedure = [](int16_t) { throw 1; };
  EXPECT_ANY_THROW(m014AppendRangeSubset());
  gEvaluateSubsetProcedure = evaluate;
  EXPECT_EQ(gCube.Header.SubsetCount, count);
  EXPECT_EQ(gCube.Header.LastSubsetId, lastId);
  EXPECT_EQ(selectedSubset(), selected);
}

}  // namespace
