// The Quantile-Scatter Plot SV's windows on the bundled weather cube: the layout and the axes of
// both BaseVertical values, the octile lines and label thresholds of the marginal quantile plots,
// the histogram bars, the header block and SOLO label, legend clicks, the resize frame, W188
// drawn before W194 was ever sized, the metafile of W188 read back, W183's kinds and the golden
// picture of W194. A metafile stands in as the recording target: its text records say what the
// drawing wrote.
// Run with MORVANE_UPDATE_GOLDEN=1 to store the picture anew after an intended change.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../drawing/emf_records.h"
#include "../support/empty_subset.h"
#include "../support/legend_clicks.h"
#include "../support/image_compare.h"
#include "../support/weather_cube.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/open_cube.h"
#include "records/record_file.h"
#include "drawing/cell_geometry.h"
#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "drawing/metafile_export.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/format.h"
#include "plots/cell/plot_header.h"
#include "plots/quantile-arrays/quantile_array_layout.h"
#include "plots/quantile-scatter/marginal_panels.h"
#include "plots/quantile-scatter/quantile_scatter_plot.h"
#include "plots/quantile-scatter/ui/form183_sv_manager.h"
#include "plots/quantile-scatter/ui/form188_quantile_scatter_plot.h"
#include "plots/quantile-scatter/ui/form194_quantile_scatter_plot.h"
#include "plots/quantile-scatter/ui/quantile_scatter_windows.h"
#include "plots/quantile/histogram.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "plots/scatter/separation_legend.h"
#include "plots/scatter/ui/form021_base_measure.h"
#include "plots/scatter/ui/form022_fixed_measure.h"
#include "plots/scatter/ui/form023_virtual_scatter_plot_matrix.h"
#include "plots/scatter/ui/scatter_windows.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "shell/control_file.h"
#include "shell/locator.h"
#include "shell/ui/form014_error_notification.h"
#include "shell/number_formatting.h"
#include "shell/processing_codes.h"
#include "shell/screen_metrics.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/sv_starts.h"

namespace {

TEST(QuantileScatterLayout, TheDesignPictureGivesThePanelsAndDataAreas) {
  const PanelLayout L = qsLayoutFor(7320, 6720, 15);
  EXPECT_FLOAT_EQ(L.PanelWidth, 3487.5f);
  EXPECT_FLOAT_EQ(L.PanelHeight, 3187.5f);
  EXPECT_FLOAT_EQ(L.GridLeft + L.PanelWidth + L.PanelGap, 3727.5f);  // the NE panel
  EXPECT_FLOAT_EQ(L.WhiteWidth - 90 - 150 - 210, 2617.5f);
  EXPECT_FLOAT_EQ(L.WhiteHeight - 90 - 150 - 210, 2317.5f);
}

struct AxesRow {
  const char* name;
  int16_t baseVertical;
  int16_t across, up;      // 2 base, 3 fixed (the measures set in the test)
  int16_t acrossKind, upKind;
};
const AxesRow kAxesRows[] = {
    {"0: fixed across, base up", 0, 3, 2, 1, 0},
    {"1: base across, fixed up", 1, 2, 3, 0, 1},
};

TEST(QuantileScatterLayout, BaseVerticalChoosesTheAxesAndSoTheMarginalMeasures) {
  gCube.Header.Choices.BaseMeasure = 2;
  gCube.Header.Choices.FixedMeasure = 3;
  for (const AxesRow& row : kAxesRows) {
    const QSAxes a = qsAxes(row.baseVertical);
    EXPECT_EQ(a.XMeasure, row.across) << row.name;  // and the NW panel's
    EXPECT_EQ(a.YMeasure, row.up) << row.name;      // and the SE panel's
    EXPECT_EQ(a.XTitleKind, row.acrossKind) << row.name;
    EXPECT_EQ(a.YTitleKind, row.upKind) << row.name;
  }
}

struct OctileRow {
  const char* name;
  int32_t n;
  std::vector<float> lines;
};

TEST(QuantileScatterMarginals, OctileLinesByValueCount) {
  gUnivariateOctile1 = 1;
  gUnivariateLowerQuartile = 2;
  gUnivariateOctile3 = 3;
  gUnivariateOctile5 = 5;
  gUnivariateUpperQuartile = 6;
  gUnivariateOctile7 = 7;
  const OctileRow rows[] = {
      {"3 values: none", 3, {}},
      {"4 values: the quartiles", 4, {2, 6}},
      {"5 values: the quartiles", 5, {2, 6}},
      {"6 values: the odd octiles", 6, {1, 3, 5, 7}},
      {"7 values: the odd octiles", 7, {1, 3, 5, 7}},
      {"8 values: all six", 8, {1, 3, 5, 7, 2, 6}},
  };
  for (const OctileRow& row : rows) EXPECT_EQ(qsOctileLineValues(row.n), row.lines) << row.name;
}

TEST(QuantileScatterMarginals, HistogramBarsLeaveGapsAcrossAndTouchUpwards) {
  gHistogramDataLeft = 585;
  gHistogramDataBottom = 2782.5f;
  gHistogramDataWidth = 2617.5f;
  gHistogramDataHeight = 2317.5f;
  gBarWidthTwips = 120;
  gHistogramBinCount = 21;
  gHistogramCounts.ReDim(0, 21);
  for (int16_t i = 1; i <= 21; ++i) gHistogramCounts(i) = float(i);
  gHistogramCounts(2) = 0;  // an empty bar
  gHistogramMaxCount = 21;
  const int32_t odd = 0x0000FF, even = 0x00FF00;

  const std::vector<QSBar> across = qsNWHistogramBars(odd, even);
  ASSERT_EQ(across.size(), 20u);
  for (const QSBar& b : across) {
    EXPECT_FLOAT_EQ(b.X1, 585 + float(b.Number - 1) * 120) << b.Number;
    EXPECT_FLOAT_EQ(b.X2 - b.X1, 105) << b.Number;
    EXPECT_FLOAT_EQ(b.Y2, 2782.5f) << b.Number;
    EXPECT_EQ(b.Colour, b.Number % 2 == 1 ? odd : even) << b.Number;
  }
  EXPECT_EQ(across[1].Number, 3);  // after the gap, bar 3 keeps the odd colour
  EXPECT_EQ(across[1].Colour, odd);
  EXPECT_FLOAT_EQ(across.back().Y1, 2782.5f - 2317.5f);  // the tallest bar fills the height

  gHistogramBinCount = 19;
  const std::vector<QSBar> up = qsSEHistogramBars(odd, even);
  ASSERT_EQ(up.size(), 18u);
  for (size_t k = 2; k < up.size(); ++k) {
    EXPECT_FLOAT_EQ(up[k].Y1, up[k - 1].Y2) << "bars " << up[k - 1].Number << " and " << up[k].Number << " touch";
    EXPECT_FLOAT_EQ(up[k].X1, 585);
  }
}

class QuantileScatterWindows : public WeatherSVTest<QuantileScatterWindows> {
public:
  static constexpr const char* kWeatherFolderPrefix = "morvane-qs-";

protected:
  QuantileScatterWindows()
      : WeatherSVTest(SV::QuantileScatterPlot, &installQuantileScatterWindows, {18, 21, 22, 23, 41, 183, 188, 194}) {}
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(WeatherSVTest::SetUp());
    gCube.Header.Choices.BaseMeasure = 2;
    gCube.Header.Choices.FixedMeasure = 3;
    gCube.Header.Choices.RunningMeasure = 4;
    gCube.Header.Choices.BaseVertical = 0;
    gUnivariatePlotKind = 0;
    gQSLayout = PanelLayout{};
  }

  static Form194& shownW194() {
    Form194& w = form<Form194>();
    // The design picture's width; the window's minimum height makes the picture taller.
    w.Move(3900, 120, int(7440 + gQSFormExtraWidth), int(7596 + 120 + gQSFormExtraHeight));
    m038AdjustForm194();
    return w;
  }

  static void separateTwoValues(int16_t solo, int16_t othersHidden) {
    SeparationRecord& sep = gCube.Separations(separationDimensionInUse());
    sep.ValueCount = 2;
    sep.ValueNumbers(1) = 1;
    sep.ValueNumbers(2) = 2;
    sep.SelectedSlot = 1;
    m018GetSeparationData(separationDimensionInUse());
    gCube.Header.SeparationShow.ShowSoloOption = solo;
    gCube.Header.SeparationShow.ShowOthersOption = othersHidden;
  }

  // What operation 48 writes into a metafile of the given size.
  static std::vector<EmfRecord> drawnRecords(float width = 7320, float height = 6720) {
    { int16_t active = gCube.Header.ActiveSubset; m013BuildRecordNoArrayDirect(active); }
    gQSLayout.PicWidth = width;
    gQSLayout.PicHeight = height;
    ClassMetafile m;
    m009CreateMetafile(m, 0, 0, int32_t(width), int32_t(height), "");
    m038LockedInitForm188(m);
    m009CloseMetafile(m);
    std::vector<char> bytes;
    EXPECT_TRUE(gdi::GetEnhMetaFileBits(m.mhMeta, bytes));
    m009DeleteMetafile(m);
    return ofType(emfRecords(bytes), U_EMR_EXTTEXTOUTW);
  }
  static std::vector<std::string> drawnTexts(float width = 7320, float height = 6720) {
    std::vector<std::string> texts;
    for (const EmfRecord& r : drawnRecords(width, height)) texts.push_back(textOf(r));
    return texts;
  }
  static long countOf(const std::vector<std::string>& texts, const std::string& text) {
    return std::count(texts.begin(), texts.end(), text);
  }
  static long countStarting(const std::vector<std::string>& texts, const std::string& head) {
    return std::count_if(texts.begin(), texts.end(), [&](const std::string& s) { return s.rfind(head, 0) == 0; });
  }
};

TEST_F(QuantileScatterWindows, W194MatchesTheGoldenPictureAndPlacesItsButtons) {
  Form194& w = shownW194();
  m038InitForm194();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  EXPECT_NEAR(w.RefreshButton->Left(), 3727.5, 15);
  EXPECT_NEAR(w.HelpButton->Left(), 4222.5, 15);
  EXPECT_NEAR(w.RefreshButton->Top(), 90, 15);
  // The SE panel is drawn last and leaves its data area behind.
  EXPECT_FLOAT_EQ(gDataAreaLeft, 4222.5f);
  EXPECT_FLOAT_EQ(gDataAreaWidth, 2617.5f);
  EXPECT_TRUE(matchesGoldenPicture(w.Pic1->image(),
                                   MORVANE_SOURCE_DIR "/tests/plots_quantile_scatter_ui/golden/w194_weather.png"));
}

TEST_F(QuantileScatterWindows, TheDesignPictureGivesTheDataAreasAndGridOfThePanels) {
  drawnTexts();
  // The SE panel, drawn last.
  EXPECT_FLOAT_EQ(gDataAreaLeft, 4222.5f);
  EXPECT_FLOAT_EQ(gDataAreaTop, 3802.5f);
  EXPECT_FLOAT_EQ(gDataAreaRight, 6840);
  EXPECT_FLOAT_EQ(gDataAreaBottom, 6120);
  // The SW panel's frame, drawn again on its own: its data area and the scatter grid.
  m038ComputeLayout();
  ClassMetafile m;
  m009CreateMetafile(m, 0, 0, 7320, 6720, "");
  m038DrawPanelFrame(m, 90, 90 + gQSLayout.PanelHeight + 150, 0xFFFFFF, 0xC0C0C0);
  m009CloseMetafile(m);
  m009DeleteMetafile(m);
  EXPECT_FLOAT_EQ(gDataAreaLeft, 585);
  EXPECT_FLOAT_EQ(gDataAreaTop, 3802.5f);
  EXPECT_FLOAT_EQ(gDataAreaBottom, 6120);
  const float hStep = std::floor(gDataAreaHeight / 4) + 15, wStep = std::floor(gDataAreaWidth / 4) + 15;
  EXPECT_FLOAT_EQ(gDataAreaTop + hStep, 4396.5f);
  EXPECT_FLOAT_EQ(gDataAreaTop + 3 * hStep, 5584.5f);
  EXPECT_FLOAT_EQ(gDataAreaLeft + 15 + wStep, 1269);
  EXPECT_FLOAT_EQ(gDataAreaLeft + 15 + 3 * wStep, 2607);
}

TEST_F(QuantileScatterWindows, TheHeaderBlockAndTheSoloLabel) {
  separateTwoValues(0, 1);  // Solo on with Others hidden: Solo wins
  gCube.Subsets(activeSubset()).RecordCount = 1234567;
  const std::vector<EmfRecord> records = drawnRecords();
  std::vector<std::string> texts;
  for (const EmfRecord& r : records) texts.push_back(textOf(r));
  std::string subset;
  m030FormatSubsetLabel(activeSubset(), true, subset);
  EXPECT_EQ(countOf(texts, " Subset " + subset), 1);
  EXPECT_EQ(countOf(texts, " Subset has 1,234,567 Records"), 1);
  EXPECT_EQ(countOf(texts, " Dimension \"" + gCube.DimensionNames(separationDimensionInUse()) + "\""), 1);
  EXPECT_EQ(countOf(texts, " Base Meas \"" + gCube.MeasureNames(2) + "\""), 1);
  EXPECT_EQ(countOf(texts, " Fixed Meas \"" + gCube.MeasureNames(3) + "\""), 1);
  EXPECT_EQ(countOf(texts, " Running Meas \"" + gCube.MeasureNames(4) + "\""), 1);
  EXPECT_EQ(countOf(texts, "NO OTHERS"), 0);
  // The SOLO text stands 30 right of the box's left edge, level with its top (the metafile
  // counts in pixels of 15 twips).
  bool found = false;
  for (const EmfRecord& r : records)
    if (textOf(r) == "SOLO") {
      found = true;
      EXPECT_NEAR(r.i(36) * 15, 3727.5 + 30, 15);
      EXPECT_NEAR(r.i(40) * 15, 3067.5, 15);
    }
  EXPECT_TRUE(found);
  EXPECT_FLOAT_EQ(gQSLayout.LegendTop, 2310);  // rows from 585 to 2160, then 150

  separateTwoValues(1, 0);  // Solo off, Others shown: no label
  const std::vector<std::string> plain = drawnTexts();
  EXPECT_EQ(countOf(plain, "SOLO") + countOf(plain, "NO OTHERS"), 0);
}

struct LabelRow {
  const char* name;
  float width, height;
  long zeroLabels;   // "0.0": NW when its data area is over 900 high, SE when over 900 wide
  long medianLabels;  // both panels when the data area is over 900 wide
};
// A picture 3885 twips wide gives data areas exactly 900 wide; 3915 one pixel more.
const LabelRow kLabelRows[] = {
    {"design picture", 7320, 6720, 2, 2},
    {"900 wide", 3885, 6720, 1, 0},
    {"915 wide", 3915, 6720, 2, 2},
    {"900 high", 7320, 3885, 1, 2},
};

TEST_F(QuantileScatterWindows, QuantilePlotLabelsOnlyWhereTheDataAreaIsOver900) {
  for (const LabelRow& row : kLabelRows) {
    gUnivariatePlotKind = 2;  // panels left empty: what remains is the scatter's and header's
    const std::vector<std::string> without = drawnTexts(row.width, row.height);
    gUnivariatePlotKind = 0;
    const std::vector<std::string> with = drawnTexts(row.width, row.height);
    EXPECT_EQ(countOf(with, "0.0") - countOf(without, "0.0"), row.zeroLabels) << row.name;
    EXPECT_EQ(countStarting(with, "Median = ") - countStarting(without, "Median = "), row.medianLabels) << row.name;
  }
}

struct QuantileScatterBarRow {
  const char* name;
  int16_t option;
  int16_t nwBars, seBars;
};
const QuantileScatterBarRow kBarRows[] = {{"8 pixels", 1, 21, 19}, {"24 pixels", 5, 7, 6}};

TEST_F(QuantileScatterWindows, HistogramBarsFollowTheBarWidth) {
  gUnivariatePlotKind = 1;
  for (const QuantileScatterBarRow& row : kBarRows) {
    gCube.Header.Quantile.BarWidthOption = row.option;
    gBarWidthPixels = m014BarWidthPixels(row.option);
    const std::vector<std::string> texts = drawnTexts();
    EXPECT_EQ(gHistogramBinCount, row.seBars) << row.name;  // the SE panel is counted last
    EXPECT_EQ(countStarting(texts, "Median = "), 2) << row.name;
    // The NW panel alone, in its frame of the same picture.
    ClassMetafile m;
    m009CreateMetafile(m, 0, 0, 7320, 6720, "");
    m038ComputeLayout();
    m038DrawPanelFrame(m, 90, 90, 0xFFFFFF, 0xC0C0C0);
    m038DrawNWPanel(m, gDataAreaLeft, gDataAreaTop);
    m009CloseMetafile(m);
    m009DeleteMetafile(m);
    EXPECT_EQ(gHistogramBinCount, row.nwBars) << row.name;
  }
}

// A marginal panel runs with the scatter axis it stands on: where the panel's measure is reversed
// (the scatter's axis running so), the NW panel's values grow to the left and the SE panel's
// downwards, its minimum and maximum labels, its points (the smallest drawn first) and its bars
// (bar 1 the lowest values) with them. Rows: the panel, the plot kind, whether its measure is
// reversed.
struct ReversedPanelRow {
  const char* name;
  bool nw;
  int16_t kind;  // 0 quantile plot, 1 histogram
  bool reversed;
};
const ReversedPanelRow kReversedPanelRows[] = {
    {"NW quantile plot", true, 0, false},         {"NW quantile plot, reversed", true, 0, true},
    {"SE quantile plot", false, 0, false},        {"SE quantile plot, reversed", false, 0, true},
    {"NW histogram", true, 1, false},             {"NW histogram, reversed", true, 1, true},
    {"SE histogram", false, 1, false},            {"SE histogram, reversed", false, 1, true},
};

TEST_F(QuantileScatterWindows, AMarginalPanelRunsWithTheScatterAxisItStandsOn) {
  gCube.Header.Quantile.BarWidthOption = 1;
  gBarWidthPixels = m014BarWidthPixels(1);
  for (const ReversedPanelRow& row : kReversedPanelRows) {
    SCOPED_TRACE(row.name);
    gUnivariatePlotKind = row.kind;
    const QSAxes axes = qsAxes(gCube.Header.Choices.BaseVertical);
    const int16_t measure = row.nw ? axes.XMeasure : axes.YMeasure;
    for (int16_t m = 1; m <= gCube.Header.MeasureCount; ++m) gCube.MeasureReversed(m) = 0;
    gCube.MeasureReversed(measure) = row.reversed ? 1 : 0;
    { int16_t active = gCube.Header.ActiveSubset; m013BuildRecordNoArrayDirect(active); }
    // The panel alone, in its frame of the design picture.
    gQSLayout.PicWidth = 7320;
    gQSLayout.PicHeight = 6720;
    m038ComputeLayout();
    ClassMetafile m;
    m009CreateMetafile(m, 0, 0, 7320, 6720, "");
    if (row.nw) {
      m038DrawPanelFrame(m, gQSLayout.GridLeft, gQSLayout.GridTop, 0xFFFFFF, 0xC0C0C0);
      m038DrawNWPanel(m, gDataAreaLeft, gDataAreaTop);
    } else {
      m038DrawPanelFrame(m, gQSLayout.GridLeft + gQSLayout.PanelWidth + gQSLayout.PanelGap, gQSLayout.GridTop + gQSLayout.PanelHeight + gQSLayout.PanelGap, 0xFFFFFF,
                         0xC0C0C0);
      m038DrawSEPanel(m, gDataAreaLeft, gDataAreaTop);
    }
    m009CloseMetafile(m);
    std::vector<char> bytes;
    ASSERT_TRUE(gdi::GetEnhMetaFileBits(m.mhMeta, bytes));
    m009DeleteMetafile(m);
    const std::vector<EmfRecord> records = emfRecords(bytes);
    ASSERT_LT(gUnivariateMin, gUnivariateMax);
    std::string low, high;
    m001FormatNumber(gUnivariateMin, low);
    m001FormatNumber(gUnivariateMax, high);
    ASSERT_NE(low, high);
    // Where each label stands along the panel's value axis (pixels), from the start of its text:
    // across for the NW panel, up for the SE panel, whose labels read upwards from their start.
    float lowAt = -1, highAt = -1;
    for (const EmfRecord& r : ofType(records, U_EMR_EXTTEXTOUTW)) {
      const float along = row.nw ? float(r.i(36)) : -float(r.i(40));
      if (textOf(r) == low) lowAt = along;
      if (textOf(r) == high) highAt = along;
    }
    ASSERT_GE(lowAt + highAt, -1e9f);
    ASSERT_NE(lowAt, -1.0f) << "no label " << low;
    ASSERT_NE(highAt, -1.0f) << "no label " << high;
    EXPECT_EQ(lowAt > highAt, row.reversed) << low << " at " << lowAt << ", " << high << " at " << highAt;
    if (row.kind == 0) {
      // The points, the smallest value first.
      const std::vector<EmfRecord> points = ofType(records, U_EMR_ELLIPSE);
      ASSERT_GE(points.size(), 2u);
      const auto alongOf = [&](const EmfRecord& r) {
        return row.nw ? float(r.i(8) + r.i(16)) / 2 : -float(r.i(12) + r.i(20)) / 2;
      };
      EXPECT_EQ(alongOf(points.front()) > alongOf(points.back()), row.reversed)
          << "the smallest value's point at " << alongOf(points.front()) << ", the largest's at " << alongOf(points.back());
    } else {
      // The bars, in the order drawn (bar 1, the lowest values, first): the rectangles inside
      // the data area no thicker than a bar.
      const float px = 15;
      const float left = std::floor(gDataAreaLeft / px) - 1, right = std::floor(gDataAreaRight / px) + 2;
      const float top = std::floor(gDataAreaTop / px) - 1, bottom = std::floor(gDataAreaBottom / px) + 2;
      const float thickness = gBarWidthPixels + 2;
      std::vector<float> bars;
      for (const EmfRecord& r : ofType(records, U_EMR_RECTANGLE)) {
        const float x1 = float(r.i(8)), y1 = float(r.i(12)), x2 = float(r.i(16)), y2 = float(r.i(20));
        if (x1 < left || x2 > right || y1 < top || y2 > bottom) continue;
        if ((row.nw ? x2 - x1 : y2 - y1) > thickness) continue;
        bars.push_back(row.nw ? (x1 + x2) / 2 : -(y1 + y2) / 2);
      }
      ASSERT_GE(bars.size(), 2u);
      EXPECT_EQ(bars.front() > bars.back(), row.reversed)
          << "bar 1 at " << bars.front() << ", the last bar at " << bars.back();
    }
  }
  for (int16_t m = 1; m <= gCube.Header.MeasureCount; ++m) gCube.MeasureReversed(m) = 0;
}

TEST_F(QuantileScatterWindows, LegendClicksOnW194StoreTheSlot) {
  separateTwoValues(1, 0);
  Form194& w = shownW194();
  m038InitForm194();
  ASSERT_EQ(gForm194Legend.Count, 3);  // two values and Others
  EXPECT_FLOAT_EQ(gForm194Legend.Top, 2310);
  for (const LegendClick& c : kTwoValueLegendClicks) {
    const QSLegend& L = gForm194Legend;
    w.Pic1_MouseDown(c.button, 0, L.Lefts[c.entry - 1] + c.dx, L.Top + L.Tops[c.entry - 1] + c.dy);
    EXPECT_EQ(separationInUse().SelectedSlot, c.slot) << c.name;
    EXPECT_EQ(gCube.Separations(separationDimensionInUse()).SelectedSlot, c.slot) << c.name;
  }
}

TEST(QuantileScatterLegend, AnEdgeSharedByTwoEntriesSelectsTheFirst) {
  QSLegend legend;
  legend.Count = 3;
  legend.Top = 2310;
  legend.RowHeight = 195;
  const float lefts[3] = {3727.5f, 4500, 3727.5f}, tops[3] = {0, 0, 195}, widths[3] = {772.5f, 600, 800};
  for (int k = 0; k < 3; ++k) {
    legend.Lefts[k] = lefts[k];
    legend.Tops[k] = tops[k];
    legend.Widths[k] = widths[k];
  }
  struct Row {
    const char* name;
    float x, y;
    int16_t entry;
  };
  const Row rows[] = {
      {"inside the first", 3800, 2400, 1},       {"edge of the first and second", 4500, 2400, 1},
      {"inside the second", 4600, 2400, 2},      {"edge of the first and third", 3800, 2505, 1},
      {"inside the third", 3800, 2600, 3},       {"right of every entry", 5200, 2400, 0},
      {"above the legend", 3800, 2300, 0},
  };
  qsRestoreLegend(legend);
  for (const Row& row : rows) EXPECT_EQ(m008LegendEntryAt(row.x, row.y, legend.Top), row.entry) << row.name;
  qsRestoreLegend(QSLegend{});
  EXPECT_EQ(m008LegendEntryAt(3800, 2400, legend.Top), 0) << "no legend";
}

TEST_F(QuantileScatterWindows, AResizeShowsTheEmptyFrameUntilRefresh) {
  Form194& w = shownW194();
  m038InitForm194();
  w.Move(w.Left(), w.Top(), w.Width() + 1500, w.Height() + 1500);
  m038AdjustForm194();
  EXPECT_FLOAT_EQ(gQSLayout.PicWidth, 7320 + 1500);
  auto pixel = [](const QImage& image, float x, float y) {
    return image.pixelColor(int(x / 15), int(y / 15)).rgb() & 0xFFFFFF;
  };
  const float seX = 90 + gQSLayout.PanelWidth + 150 + 30;
  const float seY = 90 + gQSLayout.PanelHeight + 150 + 30;
  EXPECT_EQ(pixel(w.Pic1->image(), 120, 120), 0xE0E0E0u);
  EXPECT_EQ(pixel(w.Pic1->image(), seX, seY), 0xFFFFFFu);
  EXPECT_TRUE(w.RefreshButton->Enabled());
  EXPECT_EQ(gForm194Legend.Count, 0);
  w.RefreshButton_Click();
  EXPECT_EQ(pixel(w.Pic1->image(), seX, seY), 0xE0E0E0u);
  EXPECT_FLOAT_EQ(gQSLayout.PanelWidth, (7320 + 1500 - 195 - 150) / 2.0f);
}

TEST_F(QuantileScatterWindows, W188DrawnBeforeW194IsLaidOutOnItsOwnPicture) {
  ASSERT_EQ(FormRegistry::find(194), nullptr);
  separateTwoValues(1, 0);
  int16_t keep = 0;
  m038InitForm188(keep);
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  EXPECT_FLOAT_EQ(gQSLayout.PanelWidth, 3487.5f);
  EXPECT_EQ(gForm188Legend.Count, 3);
  // W194's buttons move only with a W194 drawing.
  Form194& w = shownW194();
  const int refreshLeft = w.RefreshButton->Left(), helpLeft = w.HelpButton->Left();
  w.Move(w.Left(), w.Top(), w.Width() + 1500, w.Height());
  m038AdjustForm194();
  const int movedLeft = w.RefreshButton->Left();
  EXPECT_NE(movedLeft, refreshLeft);
  m038InitForm188(keep);
  EXPECT_EQ(w.RefreshButton->Left(), movedLeft);
  EXPECT_NE(w.HelpButton->Left(), helpLeft);
  // W188's legend click tests W188's own legend, and keeps its picture before the redraw.
  const QSLegend& L = gForm188Legend;
  form<Form188>().Pic1_MouseDown(1, 0, L.Lefts[1] + 10, L.Top + L.Tops[1] + 10);
  EXPECT_EQ(separationInUse().SelectedSlot, 2);
  EXPECT_EQ(gQSKeepPicture, 1);
  EXPECT_EQ(gProcessingOperation, opInitForm188);
  // And W194's click tests W194's legend, laid out on its wider picture, though W188 drew last.
  m038InitForm194();
  m038InitForm188(keep);
  const QSLegend& W = gForm194Legend;
  ASSERT_EQ(W.Count, 3);
  ASSERT_GT(W.Lefts[2], gForm188Legend.Lefts[2] + 700);
  w.Pic1_MouseDown(1, 0, W.Lefts[2] + 10, W.Top + W.Tops[2] + 10);
  EXPECT_EQ(separationInUse().SelectedSlot, 3);
  EXPECT_EQ(gProcessingOperation, opInitForm194);
}

// W194's Metafile button, placed beside Help in the NE panel, offers W188's drawing for export at
// W194's picture size.
TEST_F(QuantileScatterWindows, W194sMetafileButtonExportsTheFixedCopy) {
  Form194& w = shownW194();
  m038InitForm194();
  EXPECT_EQ(w.MetafileButton->Left(), w.HelpButton->Left() + 375 + 120);
  EXPECT_EQ(w.MetafileButton->Top(), w.HelpButton->Top());
  EXPECT_LE(w.MetafileButton->Left() + w.MetafileButton->Width(), w.Pic1->ScaleWidth());
  int16_t offered = 0;
  ModalDriver::script(88, [&](Form& dialog) {
    offered = gMetafileWindowNumber;
    dialog.Unload();
  });
  w.MetafileButton->click();
  EXPECT_EQ(offered, 188);
  EXPECT_EQ(gMetafileDrawWindowNumber, 188);
  EXPECT_FLOAT_EQ(gOnScreenPlotWidth, float(w.Pic1->ScaleWidth()));
  EXPECT_FALSE(FormRegistry::isLoaded(88));
}

TEST_F(QuantileScatterWindows, TheMetafileOfW188IsReadBack) {
  { int16_t active = gCube.Header.ActiveSubset; m013BuildRecordNoArrayDirect(active); }
  gMetafileWidth = 0;
  gMetafileHeight = 0;
  EXPECT_FALSE(m019MetafileExportRefusal(188).empty()) << "a metafile of no size is refused";
  gMetafileWidth = 9000;
  gMetafileHeight = 8000;
  EXPECT_EQ(m019MetafileExportRefusal(188), "");
  gOutputFilePath = folder + "/w188.emf";
  gMetafileDrawWindowNumber = 188;
  m009SaveMetafile();
  ASSERT_EQ(gMetafileExportFailure, "");
  std::ifstream in(gOutputFilePath, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<EmfRecord> records = emfRecords(bytes);
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.front().type, uint32_t(U_EMR_HEADER));
  EXPECT_EQ(records.back().type, uint32_t(U_EMR_EOF));
  std::vector<std::string> texts;
  for (const EmfRecord& r : ofType(records, U_EMR_EXTTEXTOUTW)) texts.push_back(textOf(r));
  EXPECT_EQ(countOf(texts, " Base Meas \"" + gCube.MeasureNames(2) + "\""), 1);
  EXPECT_EQ(countStarting(texts, "Median = "), 2);
  // Laid out on the metafile's own size.
  EXPECT_FLOAT_EQ(gQSLayout.PanelWidth, (9000 - 195 - 150) / 2.0f);
}

// As every other plot: the picture cleared, no panel left standing, and the notice at its top
// left.
TEST_F(QuantileScatterWindows, AnEmptySubsetClearsThePlotAndSaysSo) {
  Form194& w = shownW194();
  m038InitForm194();
  appendEmptySubsetAsActive();
  m038InitForm194();
  EXPECT_EQ(gActiveRecordCount, 0);
  const QImage picture = w.Pic1->image();
  int dark = 0;
  for (int py = 6; py < 24; ++py)
    for (int px = 6; px < 150; ++px) dark += qGray(picture.pixel(px, py)) < 96 ? 1 : 0;
  EXPECT_GT(dark, 20) << "no notice";
  for (int py = 40; py < picture.height(); py += 3)
    for (int px = 0; px < picture.width(); px += 3)
      ASSERT_EQ(picture.pixel(px, py) & 0xFFFFFF, 0xFFFFFFu) << "a panel left at " << px << "," << py;
  EXPECT_EQ(gForm194Legend.Count, 0);
}

TEST_F(QuantileScatterWindows, TheSVStartsWithItsWindowsAndADrawnPlot) {
  installScatterWindows();
  installQuantileScatterWindows();
  gNoCubeOpen = 0;
  m003StartQuantileScatterPlotSV();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  for (int n : {21, 22, 23, 183, 194}) EXPECT_TRUE(FormRegistry::isVisible(n)) << "W" << n;
  EXPECT_EQ(gProcessingOperation, opInitForm194);
  EXPECT_FLOAT_EQ(gQSLayout.PanelLeft, 90 + gQSLayout.PanelWidth + 150);  // the SE panel drawn last
}

TEST_F(QuantileScatterWindows, W23AndTheJitterBoxesRedrawW194) {
  installScatterWindows();
  installQuantileScatterWindows();
  shownW194();
  m008InitForm021();
  m008InitForm022();
  m008InitForm023();
  struct Row {
    const char* name;
    std::function<void()> act;
  };
  const Row rows[] = {
      {"W23 cell click", [] { form<Form023>().Pic1_MouseDown(1, 0, 400, 400); }},
      {"W21 Jitter box", [] { CheckBox& c = *form<Form021>().JitterCheck; c.setValue(c.Value() == 1 ? 0 : 1); }},
      {"W22 Jitter box", [] { CheckBox& c = *form<Form022>().JitterCheck; c.setValue(c.Value() == 1 ? 0 : 1); }},
  };
  for (const Row& row : rows) {
    gProcessingOperation = 0;
    gQSLayout.PanelLeft = 0;
    row.act();
    ASSERT_EQ(gErrorOccurred, 0) << row.name << ": " << gErrorDescription << " in " << gCurrentProcName;
    EXPECT_EQ(gProcessingOperation, opInitForm194) << row.name;
    EXPECT_FLOAT_EQ(gQSLayout.PanelLeft, 90 + gQSLayout.PanelWidth + 150) << row.name << ": the SE panel drawn last";
  }
}

TEST_F(QuantileScatterWindows, W183MarksTheKindAndTheBarWidth) {
  struct Row {
    const char* name;
    int16_t kind;
    bool quantileEnabled, histogramEnabled;
    int enabledWidths;
  };
  gCube.Header.Quantile.BarWidthOption = 5;
  const Row rows[] = {
      {"quantile plots", 0, false, true, 0},
      {"histograms: the stored width marked", 1, true, false, 5},
      {"quantile-normal left by an array manager", 2, true, true, 6},
  };
  for (const Row& row : rows) {
    gUnivariatePlotKind = row.kind;
    m038InitForm183();
    Form183& w = form<Form183>();
    EXPECT_EQ(w.QuantileButton->Enabled(), row.quantileEnabled) << row.name;
    EXPECT_EQ(w.HistogramButton->Enabled(), row.histogramEnabled) << row.name;
    const int enabled = int(std::count_if(w.BarWidthX.begin(), w.BarWidthX.end(), [](const auto& b) { return b->Enabled(); }));
    EXPECT_EQ(enabled, row.enabledWidths) << row.name;
  }

  // Kind 2 draws the marginal panels empty.
  gUnivariatePlotKind = 2;
  EXPECT_EQ(countStarting(drawnTexts(), "Median = "), 0);

  // Choosing Histogram marks the stored width and redraws W194 with histograms.
  shownW194();
  gUnivariatePlotKind = 0;
  m038InitForm183();
  form<Form183>().HistogramButton_Click();
  EXPECT_EQ(gUnivariatePlotKind, 1);
  EXPECT_FLOAT_EQ(gBarWidthPixels, 24);
  EXPECT_EQ(gProcessingOperation, opInitForm194);
  EXPECT_EQ(gHistogramBinCount, 7);  // 24-pixel bars up the SE panel of W194's taller picture
}

TEST_F(QuantileScatterWindows, W183OpensTheDisplaysAtTheirSlotsForThisSV) {
  m038InitForm183();
  Form183& w = form<Form183>();
  EXPECT_EQ(w.Caption(), " W63  SV Manager");
  struct Row {
    const char* name;
    int window;
    int slot;
    PushButton* button;
    std::function<void()> click;
  };
  const Row rows[] = {
      {"Q Display opens W18", 18, 405, w.QDisplayButton.get(), [&] { w.QDisplayButton_Click(); }},
      {"S Display opens W41", 41, 409, w.SDisplayButton.get(), [&] { w.SDisplayButton_Click(); }},
  };
  for (const Row& row : rows) {
    gControl.WindowLeft(row.slot) = 1234;
    gControl.WindowTop(row.slot) = 2345;
    bool opened = false;
    int32_t colourWhileOpen = 0;
    int left = 0, top = 0;
    ModalDriver::script(row.window, [&](Form& display) {
      opened = true;
      colourWhileOpen = row.button->BackColor();
      left = display.Left();
      top = display.Top();
      display.Unload();
    });
    row.click();
    EXPECT_TRUE(opened) << row.name;
    EXPECT_EQ(colourWhileOpen, 0xFFFFFF) << row.name;
    EXPECT_EQ(row.button->BackColor(), 0xE0E0E0) << row.name;
    EXPECT_EQ(left, 1234) << row.name;
    EXPECT_EQ(top, 2345) << row.name;
  }
}

TEST_F(QuantileScatterWindows, AFailedBarWidthChoiceIsReportedWithW183sAction) {
  gUnivariatePlotKind = 1;
  m038InitForm183();
  // The cube file can no longer be written: storing the bar width fails.
  openCubeFile() = RecordFile::open(gCubeFilePath, RecordFile::Access::ReadOnly);
  std::string action;
  ModalDriver::script<Form014>(14, [&](Form014& w) {
    action = w.StatusBar2->Caption();
    w.CloseButton->click();
  });
  form<Form183>().BarWidthX_Click(2);
  EXPECT_EQ(action, " Window W63  SV Manager" + std::string(20, ' ') + "ACTION: Select Interval Size");
  EXPECT_NE(gErrorNumber, 0);
}

}  // namespace
