// A constant measure (every record 7.25) on either axis of the scatter renderers: its points stand
// in the middle of that axis and its one value is the axis's scale label, as the quantile and
// histogram panels show such a measure. The windows are drawn into metafiles, whose text records
// say what the drawing wrote; the position rules every renderer maps its points with are held
// row by row besides.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../drawing/emf_records.h"
#include "../drawing/metafile_texts.h"
#include "../support/saved_metafile.h"
#include "../support/text_cube.h"
#include "platform/picture/picture_box.h"
#include "cube/cube_state.h"
#include "drawing/cell_geometry.h"
#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "drawing/measure_scales.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/matrix/scatter_matrix.h"
#include "plots/quantile-scatter/quantile_scatter_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/scatter-scatter/scatter_scatter_plot.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/zspace/three_d_plot.h"
#include "scatter_window_setup.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"

namespace {

constexpr const char* kConstantCsv =
    "Name,Rising,Still\na,1,7.25\nb,2,7.25\nc,3,7.25\nd,5,7.25\ne,8,7.25\nf,9,7.25\n";
constexpr const char* kValue = "7.25";

enum class Renderer : uint8_t { W24, QuantileScatterPanel, ScatterScatterPanels };

struct ConstantRow {
  const char* name;
  Renderer renderer;
  bool constantUp;      // the constant measure on the vertical axis, else across
  int valueLabels;      // texts "7.25" the drawing writes
};

// W24 is one cell: one label. The quantile-scatter plot: the scatter panel's label and its side
// panel's, in the middle of that panel's value axis. The scatter-scatter plot's
// panels show Base against Running, Fixed against Running and Base against Fixed, the constant
// measure as Base: two panels carry its axis.
const ConstantRow kConstantRows[] = {
    {"W24ConstantAcross", Renderer::W24, false, 1},
    {"W24ConstantUp", Renderer::W24, true, 1},
    {"QuantileScatterConstantAcross", Renderer::QuantileScatterPanel, false, 2},
    {"QuantileScatterConstantUp", Renderer::QuantileScatterPanel, true, 2},
    {"ScatterScatterConstantAcross", Renderer::ScatterScatterPanels, false, 2},
    {"ScatterScatterConstantUp", Renderer::ScatterScatterPanels, true, 2},
};

using ConstantMeasure = ScatterCubeTest<testing::TestWithParam<ConstantRow>>;

TEST_P(ConstantMeasure, StandsInTheMiddleWithItsValueAsTheScale) {
  const ConstantRow& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/constant.csv", kConstantCsv, folder + "/Constant.CUBE"));
  ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, folder + "/Constant.CUBE"));
  m001InitColourTable();
  gTwipsPerPixel = 15.0f;
  int16_t still = 0, rising = 0;
  for (int16_t m = 1; m <= gCube.Header.MeasureCount; ++m) (gCube.MeasureNames(m) == "Still" ? still : rising) = m;
  ASSERT_NE(still, 0);
  ASSERT_NE(rising, 0);
  gCube.Header.Choices.BaseMeasure = still;
  gCube.Header.Choices.FixedMeasure = rising;
  gCube.Header.Choices.RunningMeasure = rising;

  std::vector<std::string> texts;
  switch (row.renderer) {
    case Renderer::W24: {
      // W24 draws the base measure across unless the base is vertical.
      gCube.Header.Choices.BaseVertical = row.constantUp ? 1 : 0;
      Form024& w = showDrawnW24();
      ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
      ASSERT_EQ(row.constantUp ? gPlotYSpan : gPlotXSpan, 0.0f);
      ASSERT_EQ(gPlotPointCount, 6);
      const float middle = row.constantUp ? gDataAreaTop + gDataAreaHeight / 2 : gDataAreaLeft + gDataAreaWidth / 2;
      for (int32_t j = 1; j <= gPlotPointCount; ++j)
        EXPECT_NEAR(row.constantUp ? gPlotPointYs(j) : gPlotPointXs(j), middle, 0.5) << "point " << j;
      const std::vector<char> bytes =
          saveMetafileBytes(24, float(w.Pic1->ScaleWidth()), float(w.Pic1->ScaleHeight()), 6000, 6000);
      for (const EmfRecord& r : ofType(emfRecords(bytes), U_EMR_EXTTEXTOUTW)) texts.push_back(textOf(r));
      break;
    }
    case Renderer::QuantileScatterPanel: {
      // The scatter panel draws the base measure up unless the base is vertical.
      gCube.Header.Choices.BaseVertical = row.constantUp ? 0 : 1;
      gBarWidthPixels = m014BarWidthPixels(gCube.Header.Quantile.BarWidthOption);
      setCurrentSV(SV::QuantileScatterPlot);
      int16_t subset = gCube.Header.ActiveSubset;
      m013BuildRecordNoArrayDirect(subset);
      gQSLayout = PanelLayout{};
      gQSLayout.PicWidth = 7320;
      gQSLayout.PicHeight = 6720;
      texts = textsDrawnInMetafile(7320, 6720, [](DrawingTarget& t) { m038LockedInitForm188(t); });
      break;
    }
    case Renderer::ScatterScatterPanels: {
      gCube.Header.Choices.BaseVertical = row.constantUp ? 1 : 0;
      setCurrentSV(SV::ScatterScatterPlot);
      gSSPictureWidth = 7320;
      gSSPictureHeight = 6720;
      texts = textsDrawnInMetafile(7320, 6720, [](DrawingTarget& t) { m041LockedInitForm193(t); });
      break;
    }
  }
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(kValue)), row.valueLabels);
}

INSTANTIATE_TEST_SUITE_P(Renderers, ConstantMeasure, testing::ValuesIn(kConstantRows),
                         [](const testing::TestParamInfo<ConstantRow>& i) { return std::string(i.param.name); });

// The position rules of the renderers on an axis without a span: the cells, panels and their
// brushes (the general and the block mapping), the matrix cells, the 3-D plot and the sunflower
// bins.
struct FlatAxisRow {
  const char* name;
  bool flatX, flatY;
  int16_t reversed;
};

const FlatAxisRow kFlatAxisRows[] = {
    {"flat across", true, false, 0}, {"flat up", false, true, 0},
    {"flat across, reversed", true, false, 1}, {"flat up, reversed", false, true, 1}, {"both flat", true, true, 0},
};

TEST(FlatAxis, EveryPositionRulePutsTheValueInTheMiddle) {
  gDataAreaLeft = 600, gDataAreaRight = 4600, gDataAreaWidth = 4000;
  gDataAreaTop = 300, gDataAreaBottom = 2300, gDataAreaHeight = 2000;
  gLogAxesEnabled = 0;
  gMatrixDataWidth = 4000, gMatrixDataHeight = 2000;
  for (const FlatAxisRow& r : kFlatAxisRows) {
    SCOPED_TRACE(r.name);
    gPlotXReversed = gPlotYReversed = r.reversed;
    gPlotXMin = r.flatX ? 7.25f : 0.0f, gPlotXSpan = r.flatX ? 0.0f : 10.0f, gPlotXMax = gPlotXMin + gPlotXSpan;
    gPlotYMin = r.flatY ? 7.25f : 0.0f, gPlotYSpan = r.flatY ? 0.0f : 10.0f, gPlotYMax = gPlotYMin + gPlotYSpan;
    const float midX = 2600, midY = 1300;
    float px = 0, py = 0;
    m049PlotPositionLog(0, 7.25f, gPlotXMin, gPlotXSpan, 7.25f, gPlotYMin, gPlotYSpan, px, py);
    if (r.flatX) {
      EXPECT_FLOAT_EQ(px, midX) << "general mapping";
    }
    if (r.flatY) {
      EXPECT_FLOAT_EQ(py, midY) << "general mapping";
    }
    LinearPlotMapping(0, gPlotXMin, gPlotXSpan, gPlotYMin, gPlotYSpan).position(7.25f, 7.25f, px, py);
    if (r.flatX) {
      EXPECT_FLOAT_EQ(px, midX) << "block mapping";
    }
    if (r.flatY) {
      EXPECT_FLOAT_EQ(py, midY) << "block mapping";
    }
    gPlotXValues.ReDim(1, 1);
    gPlotYValues.ReDim(1, 1);
    gPlotXValues(1) = gPlotYValues(1) = 7.25f;
    m008ComputeCellPointPosition(1, 600, 2300, 4600, 300, px, py);
    if (r.flatX) {
      EXPECT_FLOAT_EQ(px, midX) << "matrix cell";
    }
    if (r.flatY) {
      EXPECT_FLOAT_EQ(py, midY) << "matrix cell";
    }
    // The 3-D plot places a value along each axis from 0 to 1.
    EXPECT_EQ(threeDAxisPlace(7.25f, 7.25f, 7.25f), 0.5f) << "3-D plot";
    // The sunflower bins count from the data area's top left corner.
    sunflowerDataPosition(7.25f, 7.25f, px, py);
    if (r.flatX) {
      EXPECT_FLOAT_EQ(px, midX - gDataAreaLeft) << "sunflower";
    }
    if (r.flatY) {
      EXPECT_FLOAT_EQ(py, midY - gDataAreaTop) << "sunflower";
    }
  }
}

}  // namespace
