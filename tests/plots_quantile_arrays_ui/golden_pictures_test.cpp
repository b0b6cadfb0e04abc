// W174 and W181 drawn from the sample data set, held against stored pictures.
#include <gtest/gtest.h>

#include <vector>

#include "../plots_quantile_ui/quantile_window_setup.h"
#include "../support/image_compare.h"
#include "brushing/separation_counts.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/picture/picture_box.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile-arrays/quantile_array_layout.h"
#include "plots/quantile-arrays/ui/form174_quantile_separation_array.h"
#include "plots/quantile-arrays/ui/form181_quantile_measure_array.h"
#include "plots/quantile-arrays/value_selection.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"

namespace {

// Each test opens the weather cube, picks its measure or cells in the cube header, installs and
// shows one window at a fixed size, resizes it, initialises it and compares the image of Pic1 with
// a stored PNG. The window size is part of the expected result, so changing a Move call means new
// pictures. Forms and the plot kind are global, so the teardown puts them back before the next
// test runs.
class QuantileArrayPictures : public QuantileCubeTest {
protected:
  void TearDown() override {
    // A test opens just one of the two windows; find gives null for the other, which is skipped.
    for (int n : {174, 181})
      if (Form* f = FormRegistry::find(n)) f->forceUnload();
    gUnivariatePlotKind = 0;
    QuantileCubeTest::TearDown();
  }
};

TEST_F(QuantileArrayPictures, W174SeparatesMaxTempByStation) {
  openCubeFrom(MORVANE_SOURCE_DIR "/data/weather.csv", "Weather Data.CUBE");
  gCube.Header.QuantileArrays.UniArrayDimension = 1;
  gCube.Header.Quantile.QuantileLocalMeasure = 0;
  gCube.Header.Choices.BaseMeasure = 2;
  useQuantileMeasure(2);
  m015GetUniArrayData(gCube.Header.QuantileArrays.UniArrayDimension);
  int16_t subset = gCube.Header.ActiveSubset;
  // The record list of the active subset has to exist first, because the next call counts the
  // records of each dimension value from it.
  m013BuildRecordNoArrayDirect(subset);
  m018LockedBuildDimenActiveRecordCountArray(gActiveRecordNumbers.data(), gActiveRecordCount);
  const int32_t stations = gCube.DimensionValueCounts(1);
  // Every station is ticked, with the length taken from the cube rather than written as a number.
  m017LimitForm148Selection(std::vector<bool>(size_t(stations), true));
  m017ApplyValueSelectionCells(6720, 6720);
  setCurrentSV(SV::QuantileSeparationArray);
  installForm174();
  Form174& w = form<Form174>();
  w.Move(5700, 120, 9195, 11025);
  w.Show();
  m015ResizeForm174();
  m015InitForm174();
  // Stopping here reports a drawing error with its procedure instead of a puzzling picture
  // mismatch.
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  EXPECT_TRUE(matchesGoldenPicture(w.Pic1->image(),
                                   MORVANE_SOURCE_DIR "/tests/plots_quantile_arrays_ui/golden/w174_weather.png"));
}

TEST_F(QuantileArrayPictures, W181HistogramsOfThreeMeasures) {
  openCubeFrom(MORVANE_SOURCE_DIR "/data/weather.csv", "Weather Data.CUBE");
  gUnivariatePlotKind = 1;
  gCube.Header.Quantile.QuantileLocalMeasure = 0;
  setCurrentSV(SV::QuantileMeasureArray);
  installForm181();
  Form181& w = form<Form181>();
  w.Move(5700, 120, 9195, 11025 + 285);  // the row of the role legend above the picture
  w.Show();
  m015ResizeForm181();
  m015InitForm181();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  EXPECT_TRUE(matchesGoldenPicture(w.Pic1->image(),
                                   MORVANE_SOURCE_DIR "/tests/plots_quantile_arrays_ui/golden/w181_weather.png"));
}

}  // namespace
