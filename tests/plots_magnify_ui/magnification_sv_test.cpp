// The Magnification SV on a small cube built from a text file: Range, a drag and Magnify end to
// end (the reduced ranges read back from the cube file, the refills after the write), Cancel,
// Clear, a resize, a logarithmic measure and an empty subset on W100's buttons, W166's and W92's
// texts, and W92's Clear and Reverse.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../cube/cube_on_disk.h"
#include "../support/empty_subset.h"
#include "../support/image_compare.h"
#include "../support/text_cube.h"
#include "brushing/brush_box.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/ui/form035_selected_record.h"
#include "drawing/scatter_cell_inputs.h"
#include "import/default_import.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "platform/forms/screenshot.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/magnify/magnified_plot.h"
#include "plots/magnify/magnify_box.h"
#include "plots/magnify/ui/form092_base_measure.h"
#include "plots/magnify/ui/form100_magnification_svm.h"
#include "plots/magnify/ui/form101_scatter_plot.h"
#include "plots/magnify/ui/form166_defined_range.h"
#include "plots/magnify/ui/magnify_windows.h"
#include "records/record_file.h"
#include "shell/colour_table.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list_state.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/sv_starts.h"

namespace fs = std::filesystem;

namespace {

// 41 records: X 0..200 in steps of 5, Y 10..30 in a saw-tooth.
std::string magnifyCsv() {
  std::string text = "Name,X,Y\n";
  for (int i = 0; i <= 40; ++i)
    text += "r" + std::to_string(i) + "," + std::to_string(5 * i) + "," + std::to_string(10 + i % 21) + "\n";
  return text;
}

// What a drawing of W101 found when it ran: the scale mode, the base measure's reduced flag in
// the cube file, and W92's reduced-range text.
struct MagnifyDrawCall {
  int16_t scaleMode;
  int16_t storedReduced;
  std::string w92Reduced;
};

class MagnificationSV : public testing::Test {
protected:
  void SetUp() override {
    m_folder = makeTestFolder("morvane-magnify-");
    ASSERT_NO_FATAL_FAILURE(openCubeFromText(m_folder, "magnify.csv", magnifyCsv(), "Magnify.CUBE"));
    setCurrentSV(SV::Magnification);
    installMagnificationWindows();
    gCube.Header.Choices.BaseMeasure = 1;
    gCube.Header.Choices.FixedMeasure = 2;
    gCube.Header.Choices.BaseVertical = 0;
    useScaleMode(0);
  }
  void TearDown() override {
    closeWindowsAndCube({35, 41, 92, 93, 100, 101, 166});
    ModalDriver::clear();
    installMagnificationWindows();
    gMagnifiedPlot = MagnifiedPlot{};
    fs::remove_all(m_folder);
  }

  // The SV's start steps, in their order.
  static void startSV() {
    m019InitForm100();
    form<Form100>().Show();
    m019InitForm093();
    form<Form093>().Show();
    m019InitForm092();
    form<Form092>().Show();
    Form101& w = form<Form101>();
    w.Show();
    w.Move(3240, 120, 7080, 7875);
    m019InitForm101();
  }

  // Puts the last drawing on the frame of the worked example: data area (1000, 1000)-(5000,
  // 5000), X 0..200, Y 10..30, no axis reversed.
  static void exampleFrame(int16_t xReversed = 0, int16_t yReversed = 0) {
    gMagnifiedPlot.Area = {1000, 1000, 5000, 5000, 4000, 4000};
    gMagnifiedPlot.Axes = {0, 200, 10, 30, xReversed, yReversed};
    gMagnifiedPlot.Pixel = 15;
  }

  // Each drawing of W101 from now on is recorded before it runs.
  void recordDrawings() {
    m_calls.clear();
    registerProcessingProcedure(opInitForm101, [this] {
      m_calls.push_back({scaleModeInUse(), fileCube().MeasureRangeReduced(1),
                         form<Form092>().ReducedRange->Caption()});
      Form101& w = form<Form101>();
      gPlotWidth = w.Pic1->ScaleWidth();
      gPlotHeight = w.Pic1->ScaleHeight();
      m019LockedInitForm101(*w.Pic1);
      m019FollowMagnifiedPlot();
    });
  }

  CubeRecord fileCube() const { return readCubeOnDisk(m_folder + "/Magnify.CUBE"); }

  struct Buttons {
    bool range, magnify, cancel, clear, box;
  };
  static Buttons buttons() {
    Form100& w = form<Form100>();
    return {w.RangeButton->Enabled(), w.MagnifyButton->Enabled(), w.CancelButton->Enabled(),
            w.ClearButton->Enabled(), magnifyBoxShown()};
  }
  static void expectButtons(const Buttons& want, const char* step) {
    SCOPED_TRACE(step);
    const Buttons got = buttons();
    EXPECT_EQ(got.range, want.range);
    EXPECT_EQ(got.magnify, want.magnify);
    EXPECT_EQ(got.cancel, want.cancel);
    EXPECT_EQ(got.clear, want.clear);
    EXPECT_EQ(got.box, want.box);
  }

  std::string m_folder;
  std::vector<MagnifyDrawCall> m_calls;
};

// The SV's own start steps find every procedure they name.
TEST_F(MagnificationSV, TheSVStartsThroughItsTables) {
  m003StartMagnificationSV();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  for (int n : {100, 92, 93, 101}) EXPECT_TRUE(FormRegistry::isVisible(n)) << "W" << n;
  EXPECT_FALSE(FormRegistry::isVisible(166));
  EXPECT_TRUE(gMagnifiedPlot.Shown);
  expectButtons({true, false, false, false, false}, "started");
}

// The measure lists of the Magnification SV keep their list, status and range panels to the
// window's width and Help at its right edge, with their own smallest size.
TEST_F(MagnificationSV, MeasureListsFollowTheWidth) {
  startSV();
  Form092& w = form<Form092>();
  EXPECT_EQ(w.MinWidth(), 2880);
  EXPECT_EQ(w.MinHeight(), 3855);
  w.Move(w.Left(), w.Top(), w.Width() + 900, w.Height() + 600);
  const int width = w.List1->Width();
  EXPECT_GT(width, 2640);
  EXPECT_EQ(w.List1->Left(), 60);
  EXPECT_EQ(w.List1->Top(), 1380);
  for (Panel3D* bar : {w.StatusBar.get(), w.FullRange.get(), w.ReducedRange.get()}) {
    EXPECT_EQ(bar->Width(), width);
    EXPECT_EQ(bar->Left(), 60);
  }
  EXPECT_EQ(w.StatusBar->Top(), 60);
  EXPECT_EQ(w.FullRange->Top(), 810);
  EXPECT_EQ(w.ReducedRange->Top(), 1095);
  EXPECT_EQ(w.HelpButton->Left(), width + 60 - 375);
}

TEST_F(MagnificationSV, RangeDragAndMagnifyReduceBothMeasures) {
  startSV();
  ASSERT_TRUE(gMagnifiedPlot.Shown);
  expectButtons({true, false, false, false, false}, "started");
  exampleFrame();
  Form100& w100 = form<Form100>();
  w100.RangeButton_Click();
  expectButtons({false, true, true, false, true}, "after Range");
  EXPECT_FLOAT_EQ(gMagnifyBox.Left, 1400);
  EXPECT_FLOAT_EQ(gMagnifyBox.Top, 1400);
  EXPECT_FLOAT_EQ(gMagnifyBox.Width, 3200);
  EXPECT_FLOAT_EQ(gMagnifyBox.Height, 3200);
  Form101& w101 = form<Form101>();
  EXPECT_EQ(w101.Box->Left(), 1400);
  EXPECT_EQ(w101.Box->Width(), 3200);
  ASSERT_TRUE(FormRegistry::isVisible(166));
  Form166& w166 = form<Form166>();
  EXPECT_EQ(w166.BaseLabel->Caption(), "Base Measure (Horizontal)");
  EXPECT_EQ(w166.BaseMeasBar->Caption(), " \"X\"");
  EXPECT_EQ(w166.BaseMinBar->Caption(), " MIN = 20.0");
  EXPECT_EQ(w166.BaseMaxBar->Caption(), " MAX = 179");
  EXPECT_EQ(w166.FixedLabel->Caption(), "Fixed Measure (Vertical)");
  EXPECT_EQ(w166.FixedMinBar->Caption(), " MIN = 12.1");
  EXPECT_EQ(w166.FixedMaxBar->Caption(), " MAX = 28.0");
  EXPECT_TRUE(saveScreenshot(w166, QDir::temp().filePath("morvane_w166.png").toStdString()));

  // A drag of the whole box: W166 follows, the plot is not drawn again.
  recordDrawings();
  w101.Pic1_MouseDown(1, 0, 1460, 2000);
  ASSERT_EQ(gBoxDragMode, 9);
  w101.Pic1_MouseMove(1, 0, 1560, 2000);
  EXPECT_EQ(w166.BaseMinBar->Caption(), " MIN = 25.0");
  w101.Pic1_MouseUp(1, 0, 1460, 2000);
  EXPECT_EQ(gBoxDragMode, 0);
  EXPECT_FLOAT_EQ(gMagnifyBox.Left, 1400);
  EXPECT_EQ(w166.BaseMinBar->Caption(), " MIN = 20.0");
  EXPECT_TRUE(m_calls.empty()) << "a drag never redraws";

  useScaleMode(2);
  w100.MagnifyButton_Click();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  const CubeRecord stored = fileCube();
  EXPECT_EQ(stored.MeasureRangeReduced(1), 1);
  EXPECT_FLOAT_EQ(stored.MeasureReducedMinimums(1), 20);
  EXPECT_NEAR(stored.MeasureReducedMaximums(1), 179.25f, 1e-3);
  EXPECT_EQ(stored.MeasureRangeReduced(2), 1);
  EXPECT_NEAR(stored.MeasureReducedMinimums(2), 12.075f, 1e-3);
  EXPECT_NEAR(stored.MeasureReducedMaximums(2), 28, 1e-3);
  // The file was written and W92 refilled before the plot was drawn, in the cube's scale mode.
  ASSERT_EQ(m_calls.size(), 1u);
  EXPECT_EQ(m_calls[0].scaleMode, 0);
  EXPECT_EQ(m_calls[0].storedReduced, 1);
  EXPECT_EQ(m_calls[0].w92Reduced, " Reduced:   20.0 ==> 179");
  EXPECT_EQ(scaleModeInUse(), 2) << "the user's scale mode is back";
  expectButtons({true, false, false, true, false}, "after Magnify");
  EXPECT_TRUE(FormRegistry::isVisible(166)) << "W166 stays open";
  Form092& w92 = form<Form092>();
  EXPECT_EQ(w92.FullRange->Caption(), " Full Range   0 ==> 200");
  EXPECT_TRUE(w92.ClearButton->Enabled());
  // The plot runs over the reduced ranges and leaves out the records beyond them.
  EXPECT_FLOAT_EQ(gPlotXMin, 20);
  EXPECT_NEAR(gPlotXMax, 179.25f, 1e-3);
  int32_t inside = 0;
  for (int i = 0; i <= 40; ++i) {
    const float x = float(5 * i), y = float(10 + i % 21);
    inside += x >= 20 && x <= 179.25f && y >= 12.075f && y <= 28;
  }
  EXPECT_EQ(gPlotPointCount, inside);
  useScaleMode(0);
}

struct SpanRow {
  const char* name;
  float left, width;
  int16_t xReduced;
};

TEST_F(MagnificationSV, ABoxSpanningTheWidthLeavesTheHorizontalMeasure) {
  const SpanRow rows[] = {{"x 1015 to 5015", 1015, 4000, 0}, {"x 1030 to 5030", 1030, 4000, 1}};
  for (const SpanRow& r : rows) {
    SCOPED_TRACE(r.name);
    m019ClearReducedRange(1);
    m019ClearReducedRange(2);
    startSV();
    exampleFrame();
    form<Form100>().RangeButton_Click();
    gMagnifyBox = {r.left, 1400, r.width, 3200, r.left + r.width, 4600};
    form<Form100>().MagnifyButton_Click();
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
    const CubeRecord stored = fileCube();
    EXPECT_EQ(stored.MeasureRangeReduced(1), r.xReduced);
    EXPECT_EQ(stored.MeasureRangeReduced(2), 1);
    EXPECT_GE(stored.MeasureReducedMinimums(2), 10);
  }
}

TEST_F(MagnificationSV, ReversedAxesTakeTheOtherEdges) {
  startSV();
  exampleFrame(1, 1);
  form<Form100>().RangeButton_Click();
  Form166& w166 = form<Form166>();
  EXPECT_EQ(w166.BaseMinBar->Caption(), " MIN = 20.0");
  EXPECT_EQ(w166.BaseMaxBar->Caption(), " MAX = 180");
  EXPECT_EQ(w166.FixedMinBar->Caption(), " MIN = 12.0");
  EXPECT_EQ(w166.FixedMaxBar->Caption(), " MAX = 28.0");
}

TEST_F(MagnificationSV, BaseVerticalSwapsCaptionsAndPairs) {
  gCube.Header.Choices.BaseVertical = 1;
  startSV();
  exampleFrame();
  // X is the fixed measure now: its range is 0..200 in this frame, Y (the base) 10..30.
  form<Form100>().RangeButton_Click();
  Form166& w166 = form<Form166>();
  EXPECT_EQ(w166.BaseLabel->Caption(), "Base Measure (Vertical)");
  EXPECT_EQ(w166.FixedLabel->Caption(), "Fixed Measure (Horizontal)");
  EXPECT_EQ(w166.BaseMinBar->Caption(), " MIN = 12.1");
  EXPECT_EQ(w166.FixedMinBar->Caption(), " MIN = 20.0");
  form<Form100>().CancelButton_Click();
  // Without a box: the current ranges of the base (X, 0..200) and the fixed measure (Y).
  m019InitForm166();
  Form166& refilled = form<Form166>();
  EXPECT_EQ(refilled.BaseMinBar->Caption(), " MIN = 0");
  EXPECT_EQ(refilled.BaseMaxBar->Caption(), " MAX = 200");
  EXPECT_EQ(refilled.FixedMaxBar->Caption(), " MAX = 30.0");
  gCube.Header.Choices.BaseVertical = 0;
}

TEST_F(MagnificationSV, ButtonsThroughCancelClearResizeAndRefresh) {
  startSV();
  Form100& w100 = form<Form100>();
  w100.RangeButton_Click();
  w100.CancelButton_Click();
  expectButtons({true, false, false, false, false}, "after Cancel");
  EXPECT_FALSE(FormRegistry::isVisible(166));

  w100.RangeButton_Click();
  w100.MagnifyButton_Click();
  w100.RangeButton_Click();
  ASSERT_TRUE(FormRegistry::isVisible(166));
  form<Form166>().Move(4000, 2000);
  w100.ClearButton_Click();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  expectButtons({false, true, true, false, true}, "after Clear: the box is left as it was");
  EXPECT_FALSE(FormRegistry::isVisible(166));
  EXPECT_EQ(gControl.WindowLeft(166), 4000);
  const CubeRecord stored = fileCube();
  EXPECT_EQ(stored.MeasureRangeReduced(1), 0);
  EXPECT_EQ(stored.MeasureRangeReduced(2), 0);
  EXPECT_EQ(stored.MeasureReducedMaximums(2), 0);

  // A resize: the box goes and nothing can start one until the plot is drawn again.
  Form101& w101 = form<Form101>();
  w101.Move(3240, 120, 7500, 8000);
  expectButtons({false, false, false, false, false}, "after a resize");
  w101.Pic1_MouseDown(1, 0, 2000, 2000);
  EXPECT_EQ(gBoxDragMode, 0);
  w101.RefreshButton_Click();
  expectButtons({true, false, false, false, false}, "after Refresh");
}

TEST_F(MagnificationSV, ALogarithmicMeasureRefusesRange) {
  gCube.MeasureScaleSpecs(2) = "L";
  startSV();
  Form100& w100 = form<Form100>();
  EXPECT_TRUE(w100.LogLabel->Visible());
  EXPECT_EQ(w100.LogLabel->Caption(), "Measure uses Logarithmic scale.   Magnification cannot be used.");
  expectButtons({false, false, false, false, false}, "log scale");
  EXPECT_TRUE(saveScreenshot(w100, QDir::temp().filePath("morvane_w100.png").toStdString()));
  w100.RangeButton_Click();
  EXPECT_FALSE(magnifyBoxShown());
}

TEST_F(MagnificationSV, AnEmptySubsetClearsThePlotAndTakesTheBox) {
  startSV();
  Form100& w100 = form<Form100>();
  w100.RangeButton_Click();
  Form101& w101 = form<Form101>();
  // A point of the plot, and the same place once the subset is empty.
  const QPoint point(int(gPlotPointXs(1) / 15), int(gPlotPointYs(1) / 15));
  ASSERT_NE(w101.Pic1->image().pixel(point) & 0xFFFFFF, 0xFFFFFFu) << "the point is drawn";
  makeActiveSubsetEmpty();
  m019InitForm101();
  EXPECT_FALSE(gMagnifiedPlot.Shown);
  EXPECT_EQ(w101.Pic1->image().pixel(point) & 0xFFFFFF, 0xFFFFFFu) << "the old plot is gone";
  expectButtons({false, false, false, false, false}, "empty subset");
  w101.Pic1_MouseDown(1, 0, 2000, 2000);
  EXPECT_FALSE(FormRegistry::isVisible(35));
}

TEST_F(MagnificationSV, ClicksWithoutABoxWorkAsOnTheSinglePlot) {
  startSV();
  Form101& w101 = form<Form101>();
  ASSERT_GT(gPlotPointCount, 0);
  w101.Pic1_MouseDown(1, 0, gPlotPointXs(1), gPlotPointYs(1));
  EXPECT_TRUE(FormRegistry::isVisible(35));
  EXPECT_TRUE(w101.Marker->Visible());
  // With the box shown a press on a point does not look it up.
  FormRegistry::find(35)->forceUnload();
  FormRegistry::collectGarbage();
  w101.Marker->setVisible(false);
  form<Form100>().RangeButton_Click();
  w101.Pic1_MouseDown(1, 0, 100, 100);
  EXPECT_FALSE(FormRegistry::isVisible(35));
  EXPECT_FALSE(w101.Marker->Visible());
}

TEST_F(MagnificationSV, MeasureWindowsShowClearAndReverse) {
  gCube.MeasureRangeReduced(1) = 1;
  gCube.MeasureReducedMinimums(1) = 20;
  gCube.MeasureReducedMaximums(1) = 179.25f;
  gCube.MeasureRangeReduced(2) = 1;
  gCube.MeasureReducedMinimums(2) = 12;
  gCube.MeasureReducedMaximums(2) = 28;
  startSV();
  Form092& w92 = form<Form092>();
  Form093& w93 = form<Form093>();
  EXPECT_EQ(w92.FullRange->Caption(), " Full Range   0 ==> 200");
  EXPECT_EQ(w92.ReducedRange->Caption(), " Reduced:   20.0 ==> 179");
  EXPECT_TRUE(w92.ClearButton->Enabled());
  EXPECT_TRUE(saveScreenshot(w92, QDir::temp().filePath("morvane_w92.png").toStdString()));

  // Reverse twice: the direction and the reduced range are as they were.
  w92.MagnifyReverseButton_Click();
  EXPECT_EQ(fileCube().MeasureReversed(1), 1);
  EXPECT_EQ(gPlotXReversed, 1);
  w92.MagnifyReverseButton_Click();
  EXPECT_EQ(fileCube().MeasureReversed(1), 0);
  EXPECT_EQ(fileCube().MeasureRangeReduced(1), 1);

  // W92's Clear takes the base measure's range off and keeps the fixed one.
  w92.ClearButton_Click();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  EXPECT_EQ(w92.ReducedRange->Caption(), " Reduced:   0 ==> 200");
  EXPECT_FALSE(w92.ClearButton->Enabled());
  EXPECT_EQ(fileCube().MeasureRangeReduced(1), 0);
  EXPECT_EQ(fileCube().MeasureRangeReduced(2), 1);
  EXPECT_TRUE(w93.ClearButton->Enabled());
  EXPECT_TRUE(form<Form100>().ClearButton->Enabled()) << "W100 keeps its state until prepared again";

  // A click on the fixed list picks measure 1 there: stored in the header, the plot follows.
  w93.List1->setListIndex(0);
  w93.List1_Click();
  EXPECT_EQ(measureChoices().FixedMeasure, 1);
  EXPECT_EQ(fileCube().Header.Choices.FixedMeasure, 1);
  EXPECT_EQ(gMagnifiedPlot.FixedMeasure, 1);
  EXPECT_TRUE(form<Form100>().RangeButton->Enabled());
}

TEST_F(MagnificationSV, ReducedRangesSurviveReopeningTheCube) {
  startSV();
  form<Form100>().RangeButton_Click();
  form<Form100>().MagnifyButton_Click();
  const float low = gCube.MeasureReducedMinimums(1);
  std::string message;
  int16_t status = -1;
  m007CloseCube();
  gCubeFilePath = m_folder + "/Magnify.CUBE";
  gCubeFolder = m_folder + "/";
  gErrorOccurred = 0;
  m007LoadCube(status, message);
  ASSERT_EQ(status, 0) << message;
  EXPECT_EQ(gCube.MeasureRangeReduced(1), 1);
  EXPECT_FLOAT_EQ(gCube.MeasureReducedMinimums(1), low);
}

TEST_F(MagnificationSV, PlotWithTheBox) {
  startSV();
  form<Form100>().RangeButton_Click();
  Form101& w = form<Form101>();
  EXPECT_TRUE(matchesGoldenPicture(grabWidget(w.Pic1->widget()),
                                   MORVANE_SOURCE_DIR "/tests/plots_magnify_ui/golden/w101_box.png"));
  EXPECT_TRUE(saveScreenshot(w, QDir::temp().filePath("morvane_w101.png").toStdString()));
}

// W166 with a box whose edges stand a hair off the data's values (X in steps of 5, Y whole
// numbers): each bar's number, read back, keeps the records that its bound keeps.
TEST_F(MagnificationSV, DefinedRangeBoundsKeepTheRecordsTheBoxKeeps) {
  struct Row {
    const char* name;
    SelectionBox box;
  };
  const Row rows[] = {
      {"left edge just past X 20", {1400.5f, 1400, 3200, 3200, 4600.5f, 4600}},
      {"bottom edge just above Y 12", {1400, 1400, 3200, 3214, 4600, 4614}},
      {"right edge just short of X 180", {1400, 1400, 3214, 3200, 4614, 4600}},
      {"top edge just under Y 28", {1400, 1401, 3200, 3199, 4600, 4600}},
  };
  startSV();
  exampleFrame();
  form<Form100>().RangeButton_Click();
  Form166& w166 = form<Form166>();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    gMagnifyBox = row.box;
    m019InitForm166();
    auto number = [](Panel3D& bar) { return std::stof(bar.Caption().substr(bar.Caption().find('=') + 1)); };
    const float shown[4] = {number(*w166.BaseMinBar), number(*w166.BaseMaxBar), number(*w166.FixedMinBar),
                            number(*w166.FixedMaxBar)};
    const float exact[4] = {gDefinedRangeXMin, gDefinedRangeXMax, gDefinedRangeYMin, gDefinedRangeYMax};
    for (int i = 0; i <= 40; ++i) {
      const float x = float(5 * i), y = float(10 + i % 21);
      EXPECT_EQ(shown[0] <= x && x <= shown[1], exact[0] <= x && x <= exact[1])
          << "X " << x << " in " << w166.BaseMinBar->Caption() << w166.BaseMaxBar->Caption();
      EXPECT_EQ(shown[2] <= y && y <= shown[3], exact[2] <= y && y <= exact[3])
          << "Y " << y << " in " << w166.FixedMinBar->Caption() << w166.FixedMaxBar->Caption();
    }
  }
}

// W92's and W93's "Reduced:" lines after Magnify of a box whose edges stand a hair off the
// data's values: each number, read back, keeps the records that the reduced range keeps, and is
// the number W166 shows for the box the range came from.
TEST_F(MagnificationSV, ReducedLinesKeepTheRecordsTheReducedRangeKeeps) {
  struct Row {
    const char* name;
    SelectionBox box;
  };
  const Row rows[] = {
      {"left edge just past X 20", {1400.5f, 1400, 3200, 3200, 4600.5f, 4600}},
      {"bottom edge just above Y 12", {1400, 1400, 3200, 3214, 4600, 4614}},
      {"right edge just short of X 180", {1400, 1400, 3214, 3200, 4614, 4600}},
      {"right edge just past X 179", {1400, 1400, 3189, 3200, 4589, 4600}},
      {"top edge just under Y 28", {1400, 1401, 3200, 3199, 4600, 4600}},
  };
  const auto number = [](const std::string& text) { return std::stof(text); };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m019ClearReducedRange(1);
    m019ClearReducedRange(2);
    startSV();
    exampleFrame();
    form<Form100>().RangeButton_Click();
    gMagnifyBox = row.box;
    m019InitForm166();
    form<Form100>().MagnifyButton_Click();
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
    const Form166& w166 = form<Form166>();
    const auto after = [](const Panel3D& bar) { return bar.Caption().substr(bar.Caption().find('=') + 2); };
    for (int16_t m : {int16_t(1), int16_t(2)}) {
      const Panel3D& line = m == 1 ? *form<Form092>().ReducedRange : *form<Form093>().ReducedRange;
      const std::string text = line.Caption();
      const size_t arrow = text.find(" ==> ");
      ASSERT_NE(arrow, std::string::npos) << text;
      const std::string low = text.substr(std::string(" Reduced:   ").size(), arrow - std::string(" Reduced:   ").size());
      const std::string high = text.substr(arrow + 5);
      EXPECT_EQ(low, after(m == 1 ? *w166.BaseMinBar : *w166.FixedMinBar)) << text;
      EXPECT_EQ(high, after(m == 1 ? *w166.BaseMaxBar : *w166.FixedMaxBar)) << text;
      const float exactLow = gCube.MeasureReducedMinimums(m), exactHigh = gCube.MeasureReducedMaximums(m);
      for (int i = 0; i <= 40; ++i) {
        const float v = m == 1 ? float(5 * i) : float(10 + i % 21);
        EXPECT_EQ(number(low) <= v && v <= number(high), exactLow <= v && v <= exactHigh)
            << (m == 1 ? "X " : "Y ") << v << " in" << text;
      }
    }
    form<Form100>().ClearButton_Click();
  }
}

}  // namespace
