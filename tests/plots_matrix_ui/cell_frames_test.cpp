// The frames that mark the chosen cells of the two matrices, W38 and W82, on the weather cube: on
// every cell of the matrix, the red frame alone and the red and blue frames on one cell, the frames
// paint no pixel outside the matrix, where the scale labels stand right against its outer cells.
// Read from the pixels: the picture the drawing made against the window as the screen shows it,
// frames and all.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../support/weather_cube.h"
#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/matrix/scatter_matrix.h"
#include "plots/matrix/ui/form038_scatter_plot_matrix.h"
#include "plots/matrix/ui/matrix_windows.h"
#include "plots/sunflower/sunflower_matrix.h"
#include "plots/sunflower/ui/form082_sunflower_plot_matrix.h"
#include "plots/sunflower/ui/sunflower_sv_windows.h"
#include "shell/error_state.h"
#include "shell/screen_metrics.h"
#include "workspaces/current_sv.h"

namespace {

// A rectangle of whole pixels of the picture, right and bottom included.
struct PixelRect {
  int left, top, right, bottom;
  bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

PixelRect pixelsOf(float left, float top, float right, float bottom) {
  const float p = gTwipsPerPixel;
  return {int(left / p + 0.5f), int(top / p + 0.5f), int(right / p + 0.5f), int(bottom / p + 0.5f)};
}

// The pixels the frames paint over the picture that lie outside `matrix`, and how many of them
// fall on the dark pixels of a label.
struct Outside {
  int painted = 0;
  int onLabels = 0;
  PixelRect spread{1 << 20, 1 << 20, -1, -1};  // where they lie
};

Outside framePixelsOutside(PictureBox& picture, const PixelRect& matrix) {
  const QImage drawn = picture.image().convertToFormat(QImage::Format_RGB32);
  const QImage shown = picture.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int b = picture.borderPixels();
  Outside out;
  for (int y = 0; y < drawn.height() && y + b < shown.height(); ++y)
    for (int x = 0; x < drawn.width() && x + b < shown.width(); ++x) {
      if (matrix.holds(x, y) || shown.pixel(x + b, y + b) == drawn.pixel(x, y)) continue;
      ++out.painted;
      out.spread = {std::min(out.spread.left, x), std::min(out.spread.top, y), std::max(out.spread.right, x),
                    std::max(out.spread.bottom, y)};
      out.onLabels += qGray(drawn.pixel(x, y)) < 128 ? 1 : 0;
    }
  return out;
}

enum class Matrix : uint8_t { W38, W82 };

struct FrameRow {
  const char* name;
  Matrix matrix;
};

const FrameRow kFrameRows[] = {{"W38ScatterPlotMatrix", Matrix::W38}, {"W82SunflowerPlotMatrix", Matrix::W82}};

class CellFrames : public testing::TestWithParam<FrameRow> {
protected:
  static void SetUpTestSuite() { ASSERT_NO_FATAL_FAILURE(makeWeatherCube("morvane-frames-", folder, cube)); }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder); }
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(openWeatherCube(folder, cube)); }
  void TearDown() override { closeWindowsAndCube({36, 38, 39, 41, 72, 81, 82, 86, 95}); }

  // Each window drawn with four measures and a click handler that chooses the cell (row,
  // column) as the fixed plot, and with `both` as the running plot too.
  struct Shown {
    PictureBox* picture = nullptr;
    PixelRect matrix{};
    int16_t cells = 0;
    std::function<void(int16_t row, int16_t column, bool both)> choose;
  };

  static Shown showW38() {
    setCurrentSV(SV::ScatterPlotMatrix);
    installMatrixWindows();
    gCube.Header.ScatterMatrix.MatrixMeasureCount = 4;
    for (int16_t k = 1; k <= 4; ++k) gCube.Header.ScatterMatrix.MatrixMeasures(k) = k;
    Form038& w = form<Form038>();
    w.Move(6000, 120, 9720, 10335);
    m011ResizeForm038();
    m011InitForm038();
    Shown s;
    s.picture = w.Pic1.get();
    s.matrix = pixelsOf(gMatrixLeft, gMatrixTop, gMatrixRight, gMatrixBottom);
    s.cells = 4;
    s.choose = [&w](int16_t row, int16_t column, bool both) {
      const float x = (gMatrixCellLefts(column, row) + gMatrixCellRights(column, row)) / 2;
      const float y = (gMatrixCellTops(column, row) + gMatrixCellBottoms(column, row)) / 2;
      w.OptionF->setValue(true);
      w.Pic1_MouseDown(1, 0, x, y);
      if (!both) return;
      w.OptionR->setValue(true);
      w.Pic1_MouseDown(1, 0, x, y);
    };
    return s;
  }

  static Shown showW82() {
    setCurrentSV(SV::SunflowerPlotMatrix);
    installSunflowerSVWindows();
    gCube.Header.Sunflower.SunflowerMatrixMeasureCount = 4;
    for (int16_t k = 1; k <= 6; ++k) gCube.Header.Sunflower.SunflowerMatrixMeasures(k) = k <= 4 ? k : 0;
    Form082& w = form<Form082>();
    w.Move(60, 348, 9000, 9500);
    m020ResizeForm082();
    m020InitForm082();
    Shown s;
    s.picture = w.Pic1.get();
    s.matrix = pixelsOf(gSunflowerMatrixLeft, gSunflowerMatrixTop, gSunflowerMatrixRight, gSunflowerMatrixBottom);
    s.cells = gSunflowerMatrixDrawnCount;
    s.choose = [&w](int16_t row, int16_t column, bool both) {
      const float x = gSunflowerCellPlotLefts(row, column) + 100, y = gSunflowerCellPlotTops(row, column) + 100;
      w.Pic1_MouseDown(1, 0, x, y);
      if (both) w.Pic1_MouseDown(2, 0, x, y);
    };
    return s;
  }

  static inline std::string folder, cube;
};

TEST_P(CellFrames, PaintNothingOutsideTheMatrixWhereTheLabelsStand) {
  const FrameRow& row = GetParam();
  const Shown s = row.matrix == Matrix::W38 ? showW38() : showW82();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  ASSERT_EQ(s.cells, 4);
  for (int16_t r = 1; r <= s.cells; ++r)
    for (int16_t c = 1; c <= s.cells; ++c) {
      if (r == c) continue;
      for (const bool both : {false, true}) {
        s.choose(r, c, both);
        const Outside out = framePixelsOutside(*s.picture, s.matrix);
        EXPECT_EQ(out.painted, 0) << "cell " << r << "," << c << (both ? " red and blue" : " red") << ": "
                                  << out.onLabels << " of them on label pixels, within x " << out.spread.left << ".."
                                  << out.spread.right << ", y " << out.spread.top << ".." << out.spread.bottom;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Matrices, CellFrames, testing::ValuesIn(kFrameRows),
                         [](const testing::TestParamInfo<FrameRow>& i) { return std::string(i.param.name); });

}  // namespace
