// A constant measure (every record 7.25) on either axis of the scatter renderers: its points stand
// in the middle of that axis and its one value is the axis's scale label, as the quantile and
// histogram panels show such a measure. The windows are drawn into metafiles, whose text records
// say what the drawing wrote; the position rules every renderer maps its points with are held
// row by row besides.
#include <gtest/gtest.h>

#include <QWidget>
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
#include "plots/matrix-plot/scatter_matrix_drawing.h"
#include "plots/matrix/scatter_matrix.h"
#include "plots/quantile-scatter/quantile_scatter_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/scatter-scatter/scatter_scatter_plot.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_matrix.h"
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

// The cube of the rising and the constant measure, loaded; answers their numbers.
void loadConstantCube(const std::string& folder, int16_t& still, int16_t& rising) {
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/constant.csv", kConstantCsv, folder + "/Constant.CUBE"));
  ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, folder + "/Constant.CUBE"));
  m001InitColourTable();
  gTwipsPerPixel = 15.0f;
  for (int16_t m = 1; m <= gCube.Header.MeasureCount; ++m) (gCube.MeasureNames(m) == "Still" ? still : rising) = m;
  ASSERT_NE(still, 0);
  ASSERT_NE(rising, 0);
}

TEST_P(ConstantMeasure, StandsInTheMiddleWithItsValueAsTheScale) {
  const ConstantRow& row = GetParam();
  int16_t still = 0, rising = 0;
  ASSERT_NO_FATAL_FAILURE(loadConstantCube(folder, still, rising));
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

// The plot matrices write each position's scale beside its row (end, middle, start) and along its
// column (start and end): a constant measure's position carries its value once on each, in the
// middle, where its points stand. The matrix of Still and Rising is drawn on a picture, which
// leaves the cells' places, and into a metafile of the same size, whose text records say where
// each label went.
struct MatrixPlace {
  float left, top, right, bottom, cellWidth, cellHeight;  // twips: the block of cells, one cell
};

struct MatrixRow {
  const char* name;
  void (*chooseMeasures)(int16_t still, int16_t rising);
  bool (*draw)(DrawingTarget& target);
  MatrixPlace (*place)();
};

const MatrixRow kMatrixRows[] = {
    {"ScatterPlotMatrix",
     [](int16_t still, int16_t rising) {
       gCube.Header.ScatterMatrix.MatrixMeasureCount = 2;
       gCube.Header.ScatterMatrix.MatrixMeasures(1) = still;
       gCube.Header.ScatterMatrix.MatrixMeasures(2) = rising;
       setCurrentSV(SV::ScatterPlotMatrix);
     },
     [](DrawingTarget& t) { return m011LockedInitForm038(t); },
     [] {
       return MatrixPlace{gMatrixLeft, gMatrixTop, gMatrixRight, gMatrixBottom, gMatrixCellWidth, gMatrixCellHeight};
     }},
    {"SunflowerPlotMatrix",
     [](int16_t still, int16_t rising) {
       gCube.Header.Sunflower.SunflowerMatrixMeasureCount = 2;
       gCube.Header.Sunflower.SunflowerMatrixMeasures(1) = still;
       gCube.Header.Sunflower.SunflowerMatrixMeasures(2) = rising;
       setCurrentSV(SV::SunflowerPlotMatrix);
     },
     [](DrawingTarget& t) { return m020LockedInitForm082(t); },
     [] {
       return MatrixPlace{gSunflowerMatrixLeft,  gSunflowerMatrixTop,  gSunflowerMatrixRight,
                          gSunflowerMatrixBottom, gSunflowerCellWidth, gSunflowerCellHeight};
     }},
};

using MatrixConstantMeasure = ScatterCubeTest<testing::TestWithParam<MatrixRow>>;

TEST_P(MatrixConstantMeasure, WritesItsValueOnlyInTheMiddleOfItsRowAndColumn) {
  const MatrixRow& row = GetParam();
  int16_t still = 0, rising = 0;
  ASSERT_NO_FATAL_FAILURE(loadConstantCube(folder, still, rising));
  row.chooseMeasures(still, rising);

  constexpr float kWidth = 7200, kHeight = 7200;
  QWidget host;
  PictureBox picture(&host);
  picture.Move(0, 0, int(kWidth), int(kHeight));
  gPlotWidth = kWidth;
  gPlotHeight = kHeight;
  ASSERT_TRUE(row.draw(picture)) << gErrorDescription << " in " << gCurrentProcName;
  const MatrixPlace place = row.place();
  const std::vector<EmfRecord> texts =
      textRecordsDrawnInMetafile(gPlotWidth, gPlotHeight, [&](DrawingTarget& t) { EXPECT_TRUE(row.draw(t)); });
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;

  // Still is the first position: its row's labels stand right of the block, its column's below.
  bool beside = false, below = false;
  for (const EmfRecord& r : texts) {
    if (utf8TextOf(r) != kValue) continue;
    const float left = float(r.i(36)) * 15, top = float(r.i(40)) * 15, right = float(r.i(16)) * 15;
    // A metafile places a text to the pixel (15 twips).
    if (left >= place.right - 15) {
      beside = true;
      EXPECT_NEAR(top, place.top + place.cellHeight / 2, place.cellHeight / 4) << "a row label off the middle";
    } else if (top >= place.bottom - 15) {
      below = true;
      EXPECT_NEAR((left + right) / 2, place.left + place.cellWidth / 2, place.cellWidth / 4)
          << "a column label off the middle";
    } else {
      ADD_FAILURE() << "the value written at (" << left << ", " << top << ")";
    }
  }
  EXPECT_TRUE(beside) << "no row label";
  EXPECT_TRUE(below) << "no column label";
}

INSTANTIATE_TEST_SUITE_P(Matrices, MatrixConstantMeasure, testing::ValuesIn(kMatrixRows),
                         [](const testing::TestParamInfo<MatrixRow>& i) { return std::string(i.param.name); });

}  // namespace
