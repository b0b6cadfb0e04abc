// Cubes with extreme measure values, built by the program's own import and opened as a user opens
// them, drawn in W24: values near the ends of the single's range (whose span no single holds) and
// NaN or infinite values written into the file. The plot must be drawn, not crash the program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "../support/text_cube.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "import/default_import.h"
#include "platform/picture/picture_box.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "records/record_file.h"
#include "scatter_window_setup.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list_state.h"

namespace {

struct ExtremeCase {
  const char* name;
  const char* csv;
  // Applied to the built cube before it is written: values no import writes.
  void (*damage)(CubeRecord&);
  int32_t points;  // drawn in W24
};
void PrintTo(const ExtremeCase& c, std::ostream* os) { *os << c.name; }

const float kExtremeNaN = std::numeric_limits<float>::quiet_NaN();
const float kExtremeInf = std::numeric_limits<float>::infinity();

const ExtremeCase kExtremeCases[] = {
    {"ValuesNearTheEndsOfTheSingle", "Name,B,C\na,2e38,1\nb,-2e38,2\nc,0,3\n", nullptr, 3},
    {"NaNAndInfiniteValues", "Name,B,C\na,1,1\nb,2,2\nc,3,3\n",
     [](CubeRecord& c) {
       c.MeasureValues(1, 1) = kExtremeNaN;
       c.MeasureValues(2, 2) = kExtremeInf;
     },
     1},
    {"NaNRange", "Name,B,C\na,1,1\nb,2,2\nc,3,3\n",
     [](CubeRecord& c) {
       c.MeasureMinimums(1) = kExtremeNaN;
       c.MeasureMaximums(2) = -kExtremeInf;
     },
     3},
};

using ExtremeValuesPlot = ScatterCubeTest<testing::TestWithParam<ExtremeCase>>;

TEST_P(ExtremeValuesPlot, W24DrawsTheCube) {
  const ExtremeCase& c = GetParam();
  const std::string csv = folder + "/extreme.csv";
  std::ofstream(csv) << c.csv;
  const std::string cube = folder + "/Extreme.CUBE";
  std::string message;
  ASSERT_EQ(makeCubeFileWithDefaults(csv, cube, message), 0) << message;
  if (c.damage) {
    ASSERT_EQ(buildCubeWithDefaults(csv, message), 0) << message;
    c.damage(gCube);
    saveFileAtomic(cube, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  }
  ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, cube));

  m001InitColourTable();
  Form024& w = showDrawnW24();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorNumber << gErrorDescription << " in " << gErrorSource;
  EXPECT_EQ(gPlotPointCount, c.points);
  EXPECT_TRUE(std::isfinite(gPlotXSpan));
  EXPECT_TRUE(std::isfinite(gPlotYSpan));
  for (int32_t i = 1; i <= gPlotPointCount; ++i) {
    EXPECT_TRUE(std::isfinite(gPlotXValues(i))) << "point " << i;
    EXPECT_TRUE(std::isfinite(gPlotYValues(i))) << "point " << i;
  }
  // The frame and its scales were drawn: the picture is not blank.
  const QImage image = w.Pic1->image();
  int coloured = 0;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) coloured += image.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(coloured, 100);
}

INSTANTIATE_TEST_SUITE_P(Cubes, ExtremeValuesPlot, testing::ValuesIn(kExtremeCases),
                         [](const testing::TestParamInfo<ExtremeCase>& info) { return std::string(info.param.name); });

}  // namespace
