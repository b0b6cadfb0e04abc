// The Scatter-Scatter Plot SV's windows on the bundled weather cube: W193's layout and roles, the
// scale-label choice, the status block, Solo and date panels, legend clicks, the resize frame,
// the empty subset, and the golden picture. A metafile stands in as the recording target: its
// text records say what the drawing wrote.
// Run with MORVANE_UPDATE_GOLDEN=1 to store the picture anew after an intended change.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../drawing/emf_records.h"
#include "../drawing/metafile_texts.h"
#include "../support/empty_subset.h"
#include "../support/image_compare.h"
#include "../support/legend_clicks.h"
#include "../support/weather_cube.h"
#include "brushing/separation_defaults.h"
#include "brushing/ui/form041_scatter_plot_display.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/open_cube.h"
#include "drawing/cell_geometry.h"
#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/format.h"
#include "plots/cell/plot_header.h"
#include "plots/matrix/matrix_diagram.h"
#include "plots/scatter-scatter/scatter_scatter_plot.h"
#include "plots/scatter-scatter/ui/form191_sv_manager.h"
#include "plots/scatter-scatter/ui/form193_scatter_scatter_plot.h"
#include "plots/scatter-scatter/ui/scatter_scatter_windows.h"
#include "plots/scatter/double_plot_state.h"
#include "plots/scatter/separation_legend.h"
#include "plots/scatter/ui/form029_virtual_scatter_plot_matrix.h"
#include "plots/scatter/ui/scatter_windows.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/sv_starts.h"

namespace {

struct LayoutRow {
  const char* name;
  float pictureWidth, pictureHeight;
  float panelWidth, panelHeight, dataWidth, dataHeight;
};
const LayoutRow kLayoutRows[] = {
    {"design size", 7320, 6720, 3487.5f, 3187.5f, 2617.5f, 2317.5f},
    {"larger", 9015, 8115, 4335, 3885, 3465, 3015},
};

TEST(ScatterScatterLayout, PanelsAndDataAreasFollowThePictureSize) {
  gTwipsPerPixel = 15;
  for (const LayoutRow& row : kLayoutRows) {
    gSSPictureWidth = row.pictureWidth;
    gSSPictureHeight = row.pictureHeight;
    m041ComputeLayout();
    EXPECT_FLOAT_EQ(gSSPanelWidth, row.panelWidth) << row.name;
    EXPECT_FLOAT_EQ(gSSPanelHeight, row.panelHeight) << row.name;
    EXPECT_FLOAT_EQ(gDataAreaWidth, row.dataWidth) << row.name;
    EXPECT_FLOAT_EQ(gDataAreaHeight, row.dataHeight) << row.name;
  }
}

struct RoleRow {
  const char* name;
  int16_t baseVertical;
  int panel;
  int16_t horizontal, vertical;
};
const RoleRow kRoleRows[] = {
    {"upper left, base across", 0, 0, 0, 2}, {"lower left, base across", 0, 1, 0, 1},
    {"lower right, base across", 0, 2, 2, 1}, {"upper left, base up", 1, 0, 1, 2},
    {"lower left, base up", 1, 1, 1, 0},     {"lower right, base up", 1, 2, 2, 0},
};

TEST(ScatterScatterLayout, BaseVerticalChoosesTheRolesOfEachPanel) {
  for (const RoleRow& row : kRoleRows) {
    const SSPanelRoles roles = ssPanelRoles(row.baseVertical, row.panel);
    EXPECT_EQ(roles.Horizontal, row.horizontal) << row.name;
    EXPECT_EQ(roles.Vertical, row.vertical) << row.name;
  }
  EXPECT_STREQ(ssRoleLabel(0), "Base");
  EXPECT_STREQ(ssRoleLabel(1), "Fixed");
  EXPECT_STREQ(ssRoleLabel(2), "Running");
}

struct ScaleRow {
  const char* name;
  float extent, lowWidth, highWidth, middleWidth;
  int labels;
};
// "0" is 100 twips wide in these rows: the middle label needs the three widths plus 400.
const ScaleRow kScaleRows[] = {
    {"above 4800 all five, even wide ones", 4801, 3000, 3000, 3000, 5},
    {"4800 with narrow labels gets the middle", 4800, 300, 300, 300, 3},
    {"4800 with the middle just fitting", 4800, 1500, 1500, 1400, 3},
    {"4800 with wide labels keeps the ends", 4800, 1500, 1500, 1401, 2},
};

TEST(ScatterScatterLayout, ScaleLabelsByExtentAndWidths) {
  for (const ScaleRow& row : kScaleRows)
    EXPECT_EQ(ssScaleLabelCount(row.extent, row.lowWidth, row.highWidth, row.middleWidth, 100), row.labels)
        << row.name;
}

class ScatterScatterWindows : public WeatherSVTest<ScatterScatterWindows> {
public:
  static constexpr const char* kWeatherFolderPrefix = "morvane-ss-";

protected:
  ScatterScatterWindows()
      : WeatherSVTest(SV::ScatterScatterPlot, &installScatterScatterWindows, {21, 22, 29, 41, 191, 192, 193}) {}
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(WeatherSVTest::SetUp());
    gCube.Header.Choices.BaseMeasure = 2;
    gCube.Header.Choices.FixedMeasure = 3;
    gCube.Header.Choices.RunningMeasure = 4;
    gCube.Header.Choices.BaseVertical = 0;
  }

  static Form193& shownW193() {
    Form193& w = form<Form193>();
    // The design picture's width; the window's minimum height makes the picture taller than
    // the design's.
    w.Move(3900, 120, int(7440 + gSSFormExtraWidth), int(7596 + 120 + gSSFormExtraHeight));
    m041ResizeForm193();
    return w;
  }

  // Two values of the separation dimension, the first on top.
  static void separateTwoValues(int16_t solo) {
    SeparationRecord& sep = gCube.Separations(separationDimensionInUse());
    sep.ValueCount = 2;
    sep.ValueNumbers(1) = 1;
    sep.ValueNumbers(2) = 2;
    sep.SelectedSlot = 1;
    m018GetSeparationData(separationDimensionInUse());
    gCube.Header.SeparationShow.ShowSoloOption = solo;
    gCube.Header.SeparationShow.ShowOthersOption = 0;
  }

  // What operation 55 writes, drawn into a metafile of W193's design picture.
  static std::vector<std::string> drawnTexts() {
    gSSPictureWidth = 7320;
    gSSPictureHeight = 6720;
    return textsDrawnInMetafile(7320, 6720, [](DrawingTarget& t) { m041LockedInitForm193(t); });
  }
  // Every text record whole (text and place), for comparing two drawings.
  static std::vector<std::vector<char>> drawnTextRecords() {
    gSSPictureWidth = 7320;
    gSSPictureHeight = 6720;
    ClassMetafile m;
    m009CreateMetafile(m, 0, 0, 7320, 6720, "");
    m041LockedInitForm193(m);
    m009CloseMetafile(m);
    std::vector<char> bytes;
    EXPECT_TRUE(gdi::GetEnhMetaFileBits(m.mhMeta, bytes));
    m009DeleteMetafile(m);
    std::vector<std::vector<char>> out;
    for (const EmfRecord& r : ofType(emfRecords(bytes), U_EMR_EXTTEXTOUTW)) out.push_back(r.bytes);
    return out;
  }
  static long countOf(const std::vector<std::string>& texts, const std::string& text) {
    return std::count(texts.begin(), texts.end(), text);
  }
  static long countEnding(const std::vector<std::string>& texts, const std::string& tail) {
    return std::count_if(texts.begin(), texts.end(), [&](const std::string& s) {
      return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    });
  }
};

TEST_F(ScatterScatterWindows, W193MatchesTheGoldenPictureAndPlacesItsButtons) {
  Form193& w = shownW193();
  EXPECT_FLOAT_EQ(gSSPictureWidth, 7320);
  EXPECT_FLOAT_EQ(gSSPictureHeight, 7596);  // held at the minimum window height
  m041InitForm193();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  // The lower right panel is drawn last and leaves its data area behind.
  EXPECT_FLOAT_EQ(gSSPanelHeight, 3622.5f);
  EXPECT_FLOAT_EQ(gSSPanelLeft, 3727.5f);
  EXPECT_FLOAT_EQ(gSSPanelTop, 90 + 3622.5f + 150);
  EXPECT_FLOAT_EQ(gDataAreaLeft, 3727.5f + 495);
  EXPECT_FLOAT_EQ(gDataAreaTop, gSSPanelTop + 375);
  EXPECT_FLOAT_EQ(gPlotMargin, 90);
  EXPECT_FLOAT_EQ(gPlotWidth, 3487.5f);
  EXPECT_NEAR(w.RefreshButton->Left(), 3727.5, 15);
  EXPECT_NEAR(w.HelpButton->Left(), 4222.5, 15);
  EXPECT_NEAR(w.RefreshButton->Top(), 90, 15);
  EXPECT_TRUE(matchesGoldenPicture(w.Pic1->image(),
                                   MORVANE_SOURCE_DIR "/tests/plots_scatter_scatter_ui/golden/w193_weather.png"));
}

TEST_F(ScatterScatterWindows, TheStatusBlockNamesSubsetMeasuresAndDimension) {
  separateTwoValues(1);
  const std::vector<std::string> texts = drawnTexts();
  std::string subset;
  m030FormatSubsetLabel(activeSubset(), true, subset);
  EXPECT_EQ(countOf(texts, " Subset " + subset), 1);
  EXPECT_EQ(countOf(texts, " Subset has " + vbFormat(gCube.Subsets(activeSubset()).RecordCount, "##,###,##0") + " Records"), 1);
  EXPECT_EQ(countOf(texts, " Dimension \"" + gCube.DimensionNames(separationDimensionInUse()) + "\""), 1);
  EXPECT_EQ(countOf(texts, "S"), 1);
  EXPECT_EQ(countOf(texts, " Base Meas \"" + gCube.MeasureNames(2) + "\""), 1);
  EXPECT_EQ(countOf(texts, " Fixed Meas \"" + gCube.MeasureNames(3) + "\""), 1);
  EXPECT_EQ(countOf(texts, " Running Meas \"" + gCube.MeasureNames(4) + "\""), 1);
  for (const char* role : {"Base", "Fixed", "Running"}) EXPECT_EQ(countOf(texts, role), 2) << role;
  // Solo off: the plotted count of every panel before its points, and no badge.
  EXPECT_EQ(countEnding(texts, " data points"), 3);
  EXPECT_EQ(countOf(texts, "SOLO"), 0);
  EXPECT_EQ(countOf(texts, "NO OTHERS"), 0);
  EXPECT_GT(gLegendHeight, 0);
}

// The measure titles of the panels: a name longer than its panel's side is cut at the right with
// "…", never drawn past the panel.
TEST_F(ScatterScatterWindows, LongMeasureTitlesAreCutWithAMark) {
  const std::string mark = "\u2026";
  for (int16_t m = 2; m <= 4; ++m)
    gCube.MeasureNames(m) = "Average monthly precipitation at the northern stations, measured at noon on every "
                            "second day of the rainy season, measure " + std::to_string(m);
  const std::vector<std::string> texts = drawnTexts();
  for (int16_t m = 2; m <= 4; ++m) {
    const std::string& name = gCube.MeasureNames(m);
    EXPECT_EQ(countOf(texts, name), 0) << name;
    const auto cut = std::count_if(texts.begin(), texts.end(), [&](const std::string& t) {
      return t.size() > mark.size() && t.ends_with(mark) && name.starts_with(t.substr(0, t.size() - mark.size()));
    });
    EXPECT_GT(cut, 0) << name;
  }
}

TEST_F(ScatterScatterWindows, SoloCountsTheDrawnPointsAndShowsTheBadge) {
  separateTwoValues(0);
  const std::vector<std::string> texts = drawnTexts();
  EXPECT_EQ(countOf(texts, "SOLO"), 1);
  EXPECT_EQ(countEnding(texts, " data points"), 3);
  // The last panel's count is the points it drew of the selected value.
  EXPECT_GE(countOf(texts, vbFormat(gPlottedPointCount, "#,###,###,##0") + " data points"), 1);
  EXPECT_LT(gPlottedPointCount, gPlotPointCount);

  separateTwoValues(1);
  gCube.Header.SeparationShow.ShowOthersOption = 1;
  EXPECT_EQ(countOf(drawnTexts(), "NO OTHERS"), 1);
}

TEST_F(ScatterScatterWindows, NoSeparationLeavesBarThreeBlackWithItsSAndNoLegend) {
  useSeparationDimension(0);
  useSeparatedValueCount(0);
  const std::vector<std::string> texts = drawnTexts();
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& s) { return s.rfind(" Dimension", 0) == 0; }),
            0);
  EXPECT_EQ(countOf(texts, "S"), 1);
  EXPECT_EQ(gLegendHeight, 0);
  Form193& w = shownW193();
  m041InitForm193();
  const int16_t before = separationInUse().SelectedSlot;
  w.Pic1_MouseDown(1, 0, 5000, 3000);
  EXPECT_EQ(separationInUse().SelectedSlot, before);
}

TEST_F(ScatterScatterWindows, ADateMeasureAcrossGetsDatesAndKeepsItsCount) {
  int16_t date = 0;
  for (int16_t m = 1; m <= measureCount() && date == 0; ++m)
    if (gCube.MeasureDataTypes(m) == 1) date = m;
  ASSERT_NE(date, 0) << "the sample has a date measure";
  gCube.Header.Choices.BaseMeasure = date;  // across the left column
  gCube.Header.SeparationShow.ShowSoloOption = 1;
  const std::vector<std::string> texts = drawnTexts();
  const long dates = std::count_if(texts.begin(), texts.end(), [](const std::string& s) {
    return s.size() == 10 && s[4] == '-' && s[7] == '-';
  });
  EXPECT_EQ(dates, 6);  // three across each of the two left panels
  EXPECT_EQ(countEnding(texts, " data points"), 3);  // the left column's up their right bands
}

TEST_F(ScatterScatterWindows, ALegendClickStoresTheSlotAndRedraws) {
  separateTwoValues(1);
  Form193& w = shownW193();
  m041InitForm193();
  ASSERT_EQ(gLegendEntryCount, 3);  // two values and Others
  const float xL = 90 + gSSPanelWidth + 150;
  for (int16_t i = 1; i <= gLegendEntryCount; ++i) EXPECT_GE(gLegendEntryLefts(i), xL) << i;
  EXPECT_FLOAT_EQ(gSSLegendTop, 585 + 7 * 225 + 150);
  for (const LegendClick& c : kTwoValueLegendClicks) {
    w.Pic1_MouseDown(c.button, 0, gLegendEntryLefts(c.entry) + c.dx, gSSLegendTop + gLegendEntryTops(c.entry) + c.dy);
    EXPECT_EQ(separationInUse().SelectedSlot, c.slot) << c.name;
    EXPECT_EQ(gCube.Separations(separationDimensionInUse()).SelectedSlot, c.slot) << c.name;
  }
}

TEST_F(ScatterScatterWindows, AResizeShowsTheEmptyFrameUntilRefresh) {
  Form193& w = shownW193();
  m041InitForm193();
  w.Move(w.Left(), w.Top(), w.Width() + 1500, w.Height() + 1500);
  m041ResizeForm193();
  EXPECT_FLOAT_EQ(gSSPictureWidth, 7320 + 1500);
  const QImage frame = w.Pic1->image();
  auto pixel = [](const QImage& image, float x, float y) {
    return image.pixelColor(int(x / 15), int(y / 15)).rgb() & 0xFFFFFF;
  };
  const float lowerRightX = 90 + gSSPanelWidth + 150 + 30;
  const float lowerRightY = 90 + gSSPanelHeight + 150 + 30;
  EXPECT_EQ(pixel(frame, 120, 120), 0xE0E0E0u);
  EXPECT_EQ(pixel(frame, lowerRightX, lowerRightY), 0xFFFFFFu);
  EXPECT_TRUE(w.RefreshButton->Enabled());
  EXPECT_EQ(gLegendHeight, 0);
  w.RefreshButton_Click();
  EXPECT_EQ(pixel(w.Pic1->image(), lowerRightX, lowerRightY), 0xE0E0E0u);
  EXPECT_FLOAT_EQ(gSSPanelLeft, 90 + gSSPanelWidth + 150);
}

TEST_F(ScatterScatterWindows, AnEmptySubsetShowsTheEmptyFrameAndSaysSo) {
  Form193& w = shownW193();
  m041InitForm193();
  appendEmptySubsetAsActive();
  const std::vector<std::string> texts = drawnTexts();
  EXPECT_EQ(gActiveRecordCount, 0);
  EXPECT_EQ(texts, std::vector<std::string>{kSSEmptySubsetText});
  m041InitForm193();
  const float lowerRightX = 90 + gSSPanelWidth + 150 + 30;
  const float lowerRightY = 90 + gSSPanelHeight + 150 + 30;
  EXPECT_EQ(w.Pic1->image().pixelColor(int(lowerRightX / 15), int(lowerRightY / 15)).rgb() & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(gLegendHeight, 0);
}

TEST_F(ScatterScatterWindows, EscStopsThePanelAndLeavesLaterOnesEmptyButTheStatusBlock) {
  // Esc arrives while the first panel builds its arrays (the jitter runs at their end).
  auto* const jitter = gPlotJitterProcedure;
  gPlotJitterProcedure = [] { gCancelRequested = 1; };
  const std::vector<std::string> texts = drawnTexts();
  gPlotJitterProcedure = jitter;
  EXPECT_EQ(countEnding(texts, " data points"), 0);
  EXPECT_EQ(countOf(texts, "Base"), 0);
  EXPECT_EQ(countOf(texts, " Running Meas \"" + gCube.MeasureNames(4) + "\""), 1);
}

TEST_F(ScatterScatterWindows, TheSVStartsWithItsWindowsAndADrawnPlot) {
  installScatterWindows();
  installScatterScatterWindows();
  gNoCubeOpen = 0;
  gSSPanelLeft = 0;
  m003StartScatterScatterPlotSV();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  for (int n : {21, 22, 29, 191, 192, 193}) EXPECT_TRUE(FormRegistry::isVisible(n)) << "W" << n;
  EXPECT_FLOAT_EQ(gSSPanelLeft, 90 + gSSPanelWidth + 150);  // the lower right panel drawn last
  EXPECT_EQ(gProcessingOperation, opInitForm193);
}

// Free mode is stored in the cube by the double plot SVs and holds only there: left in Free
// mode, it leaves W29 of this SV drawing the base, fixed and running cells and choosing them.
TEST_F(ScatterScatterWindows, W29KeepsToTheBaseMeasuresWhateverModeADoublePlotLeft) {
  installScatterWindows();
  gCube.Header.Choices.BaseVertical = 0;
  gCube.Header.Choices.FreeMode = 1;
  gCube.Header.Choices.FreeMode = 1;
  gCube.Header.DoublePlotMeasures.DoubleScatterLeftXMeasure = 5;
  gCube.Header.DoublePlotMeasures.DoubleScatterLeftYMeasure = 6;
  gCube.Header.DoublePlotMeasures.DoubleScatterRightXMeasure = 5;
  gCube.Header.DoublePlotMeasures.DoubleScatterRightYMeasure = 6;
  Form029& w = form<Form029>();
  // The colour in the middle of a cell (row: the vertical measure, column: the horizontal one).
  auto cell = [&](int row, int column) {
    const float cs = gMatrixDiagramCellSize;
    return w.Pic1->Point((float(column) - 0.5f) * cs, (float(row) - 0.5f) * cs);
  };
  struct Case {
    SV sv;
    int32_t baseFixed, baseRunning, freePair;  // cells (3, 2), (4, 2) and (6, 5)
  } const cases[] = {{SV::ScatterScatterPlot, 0x0000FF, 0xFF0000, 0xFFFFFF},
                     {SV::DoubleScatterPlot, 0xFFFFFF, 0xFFFFFF, 0xFF00FF}};
  for (const Case& c : cases) {
    SCOPED_TRACE(svKeyText(c.sv));
    setCurrentSV(c.sv);
    m010InitForm029();
    EXPECT_EQ(cell(3, 2), c.baseFixed);
    EXPECT_EQ(cell(4, 2), c.baseRunning);
    EXPECT_EQ(cell(6, 5), c.freePair);
  }
  // A click in row 5, column 1 makes measure 1 the base and measure 5 the fixed measure.
  setCurrentSV(SV::ScatterScatterPlot);
  m010InitForm029();
  gMatrixClickPair = 1;
  const float cs = gMatrixDiagramCellSize;
  w.Pic1_MouseDown(1, 0, 0.5f * cs, 4.5f * cs);
  EXPECT_EQ(measureChoices().BaseMeasure, 1);
  EXPECT_EQ(measureChoices().FixedMeasure, 5);
  EXPECT_EQ(gCube.Header.Choices.BaseMeasure, 1);
  EXPECT_EQ(gCube.Header.Choices.FixedMeasure, 5);
  EXPECT_EQ(cell(5, 1), 0x0000FF);
  EXPECT_EQ(gCube.Header.Choices.FreeMode, 1) << "the double plots keep their mode";
}

TEST_F(ScatterScatterWindows, ScaleLabelsDoNotDependOnThePlotDrawnBefore) {
  // The margin another plot left behind must not move the last horizontal label.
  gPlotMargin = 0;
  const auto afterNoPlot = drawnTextRecords();
  gPlotMargin = 2000;
  const auto afterWideMargin = drawnTextRecords();
  ASSERT_FALSE(afterNoPlot.empty());
  EXPECT_EQ(afterNoPlot, afterWideMargin);
}

TEST_F(ScatterScatterWindows, W191OpensTheDisplayWhereItWasLastPlacedForThisSV) {
  m041InitForm191();
  Form191& w = form<Form191>();
  EXPECT_EQ(w.Caption(), kForm191Caption);
  EXPECT_EQ(w.DisplayButton->Left(), 60);
  EXPECT_EQ(w.HelpButton->Left(), 2430);
  // W41 keeps its place for this SV in role slot 425.
  EXPECT_EQ(scatterDisplaySlot(), 425) << currentSVKey();
  int32_t colourWhileOpen = 0;
  bool opened = false;
  ModalDriver::script(41, [&](Form& display) {
    opened = true;
    colourWhileOpen = w.DisplayButton->BackColor();
    display.Unload();
  });
  w.DisplayButton_Click();
  EXPECT_TRUE(opened);
  EXPECT_EQ(colourWhileOpen, 0xFFFFFF);
  EXPECT_EQ(w.DisplayButton->BackColor(), 0xE0E0E0);
}

}  // namespace
