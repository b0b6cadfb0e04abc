// Values that each lie on a bar's edge, as a z-score of a measure of whole days does when a bar
// is two days wide: every histogram (W68, the cells of W174 and W181, both quantile-scatter
// panels) counts each value into the bar that starts at its edge, as exact arithmetic does,
// however its single was rounded on the way.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "quantile_drawers.h"
#include "cube/cube_state.h"
#include "drawing/cell_geometry.h"
#include "drawing/class_metafile.h"
#include "plots/quantile-scatter/marginal_panels.h"
#include "plots/quantile-scatter/quantile_scatter_plot.h"
#include "shell/error_state.h"

namespace {

enum class Histogram : uint8_t { W68, W174, W181, QuantileScatterNW, QuantileScatterSE };

struct EdgeRow {
  const char* name;
  Histogram histogram;
};

// Whole days k relative to their mean, as z-scores k / sd in single precision: the steps of one
// day are 1 / sd. The first k of the table is the least day, the bars are two days wide, so the
// records span 2 x bars days and the even k - first lie on the bars' lower edges. Which edges a
// rounding pushes a value off depends on sd and the bar count: two standard deviations.
const float kStandardDeviations[] = {6.7f, 7.05f};

float zScore(int32_t k, float sd) { return float(k) / sd; }

struct EdgeFixture {
  int32_t first = 0, bars = 0;
  std::vector<int32_t> days;  // k of each record, in file order
  std::string csv;
};

// Every day from the first to the last; the cell the arrays draw last (group C, measure M2)
// holds all of them but the two odd days of groups A and B, which come first.
EdgeFixture edgeFixture(int32_t bars, float sd) {
  EdgeFixture f;
  f.bars = bars;
  f.first = -(2 * bars / 3);
  f.csv = "Group,M1,M2\n";
  std::vector<int32_t> order = {f.first + 1, f.first + 3};
  for (int32_t k = f.first; k <= f.first + 2 * bars; ++k)
    if (k != f.first + 1 && k != f.first + 3) order.push_back(k);
  for (size_t i = 0; i < order.size(); ++i) {
    char z[32];
    std::snprintf(z, sizeof z, "%.9g", double(zScore(order[i], sd)));
    const char* group = i == 0 ? "A" : i == 1 ? "B" : "C";
    f.csv += std::string(group) + "," + z + "," + z + "\n";
  }
  f.days = order;
  return f;
}

class EdgeValueBars : public QuantileDrawersTest, public testing::WithParamInterface<EdgeRow> {
protected:
  // Draws the row's histogram and gives its bar count; its counts are left in gHistogramCounts.
  int32_t draw(Histogram h) {
    gCube.Header.Quantile.BarWidthOption = 0;  // 4 pixels: many bars, many edges
    gCube.Header.Quantile.QuantileLocalMeasure = 1;
    useQuantileMeasure(1);
    gUnivariatePlotKind = 1;
    switch (h) {
      case Histogram::W68:
        gUnivariatePlotKind = 0;
        startSV();
        return gHistogramBinCount;
      case Histogram::W174: drawW174(); return gHistogramBarCount;
      case Histogram::W181: drawW181(); return gHistogramBarCount;
      case Histogram::QuantileScatterSE: drawQuantileScatter(); return gHistogramBinCount;
      case Histogram::QuantileScatterNW: {
        drawQuantileScatter();
        // The NW panel alone, in its frame of the same picture.
        ClassMetafile m;
        m009CreateMetafile(m, 0, 0, 7320, 6720, "");
        m038ComputeLayout();
        m038DrawPanelFrame(m, 90, 90, 0xFFFFFF, 0xC0C0C0);
        m038DrawNWPanel(m, gDataAreaLeft, gDataAreaTop);
        m009CloseMetafile(m);
        m009DeleteMetafile(m);
        return gHistogramBinCount;
      }
    }
    return 0;
  }
  static void closeWindowsAndTheCube() { closeWindowsAndCube({18, 63, 65, 67, 68, 104, 126, 151, 174, 181}); }
};

TEST_P(EdgeValueBars, EachValueOnAnEdgeCountsInTheBarThatStartsThere) {
  const EdgeRow& row = GetParam();
  // The bar count follows from the window's or panel's size: a first drawing finds it.
  openCube(edgeFixture(10, kStandardDeviations[0]).csv, "First.CUBE");
  const int32_t bars = draw(row.histogram);
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  ASSERT_GE(bars, 20);
  closeWindowsAndTheCube();

  for (const float sd : kStandardDeviations) {
    SCOPED_TRACE("sd " + std::to_string(sd));
    const EdgeFixture f = edgeFixture(bars, sd);
    openCube(f.csv, "Edges.CUBE");
    for (size_t i = 0; i < f.days.size(); ++i)
      ASSERT_EQ(gCube.MeasureValues(int32_t(i + 1), 1), zScore(f.days[i], sd)) << "record " << i + 1;
    ASSERT_EQ(draw(row.histogram), bars);
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
    ASSERT_EQ(gHistogramCounted, 1);

    // The bars of exact arithmetic: day k in bar (k - first) / 2 + 1, the last day in the last
    // bar. W174's last cell, C, lacks the records of A and B.
    std::vector<float> want(size_t(bars) + 1, 0);
    for (size_t i = row.histogram == Histogram::W174 ? 2 : 0; i < f.days.size(); ++i)
      want[size_t(std::min((f.days[i] - f.first) / 2 + 1, bars))] += 1;
    std::vector<float> got(size_t(bars) + 1, 0);
    for (int32_t k = 1; k <= bars; ++k) got[size_t(k)] = gHistogramCounts(k);
    EXPECT_EQ(got, want);
    closeWindowsAndTheCube();
  }
}

const EdgeRow kEdgeRows[] = {
    {"W68", Histogram::W68},
    {"W174Cells", Histogram::W174},
    {"W181Cells", Histogram::W181},
    {"QuantileScatterNWPanel", Histogram::QuantileScatterNW},
    {"QuantileScatterSEPanel", Histogram::QuantileScatterSE},
};

INSTANTIATE_TEST_SUITE_P(Histograms, EdgeValueBars, testing::ValuesIn(kEdgeRows),
                         [](const testing::TestParamInfo<EdgeRow>& i) { return std::string(i.param.name); });

}  // namespace
