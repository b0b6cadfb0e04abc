// Cells and panels whose records all hold one value, drawn after ones of many values, by every
// drawer that draws a histogram or a quantile plot per cell or panel (W174, W181, the
// quantile-scatter panels) and by the single quantile plot: each shows its own records, its
// count, its one value and "Median =" that value, and never what the cell drawn before it left.
// A metafile stands in as the recording target: its text records say what the drawing wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../drawing/emf_records.h"
#include "quantile_drawers.h"
#include "brushing/separation_counts.h"
#include "cube/cube_state.h"
#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile-arrays/quantile_array_drawing.h"
#include "plots/quantile-arrays/quantile_array_layout.h"
#include "plots/quantile-arrays/ui/form174_quantile_separation_array.h"
#include "plots/quantile-arrays/ui/form181_quantile_measure_array.h"
#include "plots/quantile-arrays/value_selection.h"
#include "plots/quantile-scatter/quantile_scatter_plot.h"
#include "plots/quantile/histogram.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "plots/sunflower/sunflower_matrix.h"
#include "plots/sunflower/sunflower_settings.h"
#include "shell/number_formatting.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"

namespace {

// Group A holds the value 4 of M1 three times, B six values, C the one value 7.5; M2 is 4 in
// every record. So W174's cells of M1 are A, B, C in that order, the one-value cell C coming right
// after a cell with a range; W181's cells are M1 and then M2, and the quantile-scatter plot's SE
// panel (M2) comes after its NW panel (M1).
constexpr const char* kGroups = "Group,M1,M2\nA,4,4\nA,4,4\nA,4,4\nB,1,4\nB,2,4\nB,3,4\nB,5,4\nB,8,4\nB,13,4\nC,7.5,4\n";

std::string number(float v) {
  std::string text;
  m001FormatNumber(v, text);
  return text;
}

std::string median(float v) { return "Median = " + number(v); }

enum class Drawer : uint8_t { W174, W181, QuantileScatter, W67 };

struct OneValueRow {
  const char* name;
  Drawer drawer;
  int16_t kind;                        // 0 quantile, 1 histogram, 2 quantile-normal
  std::vector<std::string> required;   // each as often as listed
  int32_t lastCount;                   // values of the one-value cell or panel drawn last
  float lastValue;
};

const OneValueRow kOneValueRows[] = {
    {"W174Histogram", Drawer::W174, 1, {"3 Recs", "6 Recs", "1 Recs", median(4), median(7.5f), number(7.5f)}, 1, 7.5f},
    {"W174Quantile", Drawer::W174, 0, {"3 Recs", "6 Recs", "1 Recs", median(4), median(7.5f)}, 1, 7.5f},
    {"W174QuantileNormal", Drawer::W174, 2, {"3 Recs", "6 Recs", "1 Recs"}, 1, 7.5f},
    {"W181Histogram", Drawer::W181, 1, {"10 Recs", "10 Recs", median(4), number(4)}, 10, 4},
    {"W181Quantile", Drawer::W181, 0, {"10 Recs", "10 Recs", median(4)}, 10, 4},
    {"W181QuantileNormal", Drawer::W181, 2, {"10 Recs", "10 Recs"}, 10, 4},
    {"QuantileScatterHistograms", Drawer::QuantileScatter, 1, {median(4), number(4), "10"}, 10, 4},
    {"QuantileScatterQuantilePlots", Drawer::QuantileScatter, 0, {median(4)}, 10, 4},
    {"W67AfterAnotherMeasure", Drawer::W67, 0, {median(4)}, 10, 4},
};

class OneValueCells : public QuantileDrawersTest, public testing::WithParamInterface<OneValueRow> {};


TEST_P(OneValueCells, ShowTheirOwnRecordsNeverTheCellBefore) {
  const OneValueRow& row = GetParam();
  openCube(kGroups);
  gCube.Header.Quantile.QuantileLocalMeasure = 1;
  useQuantileMeasure(1);
  gUnivariatePlotKind = row.kind;
  std::vector<std::string> texts;
  switch (row.drawer) {
    case Drawer::W174: texts = drawW174(); break;
    case Drawer::W181: texts = drawW181(); break;
    case Drawer::QuantileScatter: texts = drawQuantileScatter(); break;
    case Drawer::W67: texts = drawW67(); break;
  }
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;

  std::vector<std::string> wanted = row.required;
  std::sort(wanted.begin(), wanted.end());
  for (auto it = wanted.begin(); it != wanted.end();) {
    const auto last = std::upper_bound(it, wanted.end(), *it);
    EXPECT_GE(std::count(texts.begin(), texts.end(), *it), last - it) << "\"" << *it << "\"";
    it = last;
  }
  // The median of a single value is the value, never 0.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), median(0)), 0);

  // What the last cell or panel was drawn from: its own values.
  if (row.kind == 1) {
    EXPECT_EQ(gHistogramValueCount, row.lastCount);
    EXPECT_EQ(gHistogramCounted, 1);
    EXPECT_FLOAT_EQ(gHistogramMaxCount, float(row.lastCount));
    float counted = 0;
    for (int32_t k = 1; k <= gHistogramCounts.UBound(); ++k) counted += gHistogramCounts(k);  // the cells' own bars
    EXPECT_FLOAT_EQ(counted, float(row.lastCount));
  } else {
    EXPECT_EQ(gUnivariateValueCount, row.lastCount);
  }
  EXPECT_FLOAT_EQ(gUnivariateRange, 0);
  EXPECT_FLOAT_EQ(gUnivariateMin, row.lastValue);
  EXPECT_FLOAT_EQ(gUnivariateMedian, row.lastValue);

  // The box-and-whisker rows of W174's cells: the one-value cells keep their own quartiles.
  if (row.drawer == Drawer::W174 && row.kind != 1) {
    const float values[] = {0, 4, 0, 7.5f};
    for (const int16_t k : {int16_t(1), int16_t(3)}) {
      SCOPED_TRACE("cell " + std::to_string(k));
      ASSERT_EQ(gBoxPlotHasStatistics(k), 1);
      EXPECT_FLOAT_EQ(gBoxPlotLowerQuartile(k), values[k]);
      EXPECT_FLOAT_EQ(gBoxPlotMedian(k), values[k]);
      EXPECT_FLOAT_EQ(gBoxPlotUpperQuartile(k), values[k]);
      EXPECT_FLOAT_EQ(gBoxPlotMin(k), values[k]);
      EXPECT_FLOAT_EQ(gBoxPlotMax(k), values[k]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Drawers, OneValueCells, testing::ValuesIn(kOneValueRows),
                         [](const testing::TestParamInfo<OneValueRow>& i) { return std::string(i.param.name); });


// A measure of one value on the value axis of every panel or cell that draws one: its value is
// written once, in the middle of that axis, where its bar or its points stand, and never at both
// ends of an axis without a span. M2 is 7.25 in every record; M1 has a range.
constexpr const char* kConstant = "Group,M1,M2\nA,1,7.25\nA,2,7.25\nB,3,7.25\nB,5,7.25\nC,8,7.25\nC,9,7.25\n";

enum class ScaleDrawer : uint8_t { QuantileScatter, W174, W181, SunflowerMatrix };

struct OneValueScaleRow {
  const char* name;
  ScaleDrawer drawer;
  int16_t kind;  // 0 quantile, 1 histogram
  int labels;    // texts "7.25": one for each axis of M2 (the quantile-scatter plot's scatter panel has one)
};

const OneValueScaleRow kOneValueScaleRows[] = {
    {"QuantileScatterHistogramPanel", ScaleDrawer::QuantileScatter, 1, 2},
    {"QuantileScatterQuantilePanel", ScaleDrawer::QuantileScatter, 0, 2},
    {"W174QuantileCells", ScaleDrawer::W174, 0, 3},
    {"W181QuantileCell", ScaleDrawer::W181, 0, 1},
    {"W174HistogramCells", ScaleDrawer::W174, 1, 3},
    {"W181HistogramCell", ScaleDrawer::W181, 1, 1},
    {"SunflowerMatrixRowAndColumn", ScaleDrawer::SunflowerMatrix, 0, 2},
};

class OneValueScale : public QuantileDrawersTest, public testing::WithParamInterface<OneValueScaleRow> {};

TEST_P(OneValueScale, ShowsTheValueOnceInTheMiddle) {
  const OneValueScaleRow& row = GetParam();
  openCube(kConstant);
  gCube.Header.Quantile.QuantileLocalMeasure = row.drawer == ScaleDrawer::W174 ? 2 : 1;
  useQuantileMeasure(gCube.Header.Quantile.QuantileLocalMeasure);
  gUnivariatePlotKind = row.kind;
  std::vector<std::string> texts;
  switch (row.drawer) {
    case ScaleDrawer::QuantileScatter: texts = drawQuantileScatter(); break;
    case ScaleDrawer::W174: texts = drawW174(); break;
    case ScaleDrawer::W181: texts = drawW181(); break;
    case ScaleDrawer::SunflowerMatrix: {
      SunflowerMatrixMeasureList list;
      list.Count = 2;
      list.Measures = {0, 1, 2, 0, 0, 0, 0};
      setSunflowerMatrixMeasures(list);
      texts = textsDrawnInMetafile(6000, 6000, [](DrawingTarget& t) {
        m020ComputeScaleWidths(t);
        gSunflowerMatrixLeft = 1200, gSunflowerMatrixRight = 4560, gSunflowerMatrixTop = 600;
        gSunflowerMatrixBottom = 3960, gSunflowerCellWidth = gSunflowerCellHeight = 1620, gSunflowerCellGap = 120;
        m020DrawScales(t);
      });
      break;
    }
  }
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  EXPECT_EQ(std::count(texts.begin(), texts.end(), number(7.25f)), row.labels);
}

INSTANTIATE_TEST_SUITE_P(Drawers, OneValueScale, testing::ValuesIn(kOneValueScaleRows),
                         [](const testing::TestParamInfo<OneValueScaleRow>& i) { return std::string(i.param.name); });

}  // namespace
