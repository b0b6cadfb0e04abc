// W24 on the bundled weather cube, built from data/weather.csv by the program's own import and
// opened as a first start opens it, compared with a stored picture of it. Run with
// MORVANE_UPDATE_GOLDEN=1 to store the picture anew after an intended change, and look at it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "../support/text_cube.h"
#include "../support/image_compare.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "import/default_import.h"
#include "platform/picture/picture_box.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "scatter_window_setup.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list_state.h"

namespace {

using SampleCubePlot = ScatterCubeTest<>;

TEST_F(SampleCubePlot, W24MatchesTheGoldenPicture) {
  const std::string cube = folder + "/Weather Data.CUBE";
  std::string message;
  ASSERT_EQ(makeCubeFileWithDefaults(MORVANE_SOURCE_DIR "/data/weather.csv", cube, message), 0) << message;
  ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, cube));

  m001InitColourTable();  // the start of the program makes it
  Form024& w = showDrawnW24();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorNumber << gErrorDescription << " in " << gErrorSource << gCurrentProcName;
  EXPECT_EQ(gSingleScatterDrawnSubset, 1);
  EXPECT_EQ(gActiveRecordCount, 2440);
  EXPECT_GT(gPlotPointCount, 2000);  // the records with both measures

  EXPECT_TRUE(matchesGoldenPicture(w.Pic1->image(),
                                   MORVANE_SOURCE_DIR "/tests/plots_scatter_ui/golden/w24_weather.png"));
}

}  // namespace
