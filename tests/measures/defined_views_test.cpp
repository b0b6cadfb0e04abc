// W107 and W108's plots: a fixed data area whatever the window, and nothing drawn for fewer than
// two values or values that are all equal.
#include <gtest/gtest.h>

#include <vector>

#include "../drawing/recording_picture.h"
#include "cube/cube_record.h"
#include "cube/cube_state.h"
#include "measures/defined_measure.h"
#include "measures/defined_views.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/univariate_data.h"
#include "shell/colour_table.h"
#include "shell/screen_metrics.h"
#include "workspaces/current_sv.h"

namespace {

void pendingValues(const std::vector<float>& values) {
  m001InitColourTable();
  gTwipsPerPixel = 15.0f;
  setCurrentSV(SV::Functions);
  gCube.Header.RecordCount = int32_t(values.size());
  gGeneratedValues.ReDim(1, recordCount());
  for (int32_t r = 1; r <= recordCount(); ++r) gGeneratedValues(r) = values[size_t(r - 1)];
  gGeneratedValueCount = recordCount();
}

TEST(DefinedViews, DataAreaIsFixed) {
  pendingValues({1, 2, 3});
  RecordingPicture picture;
  gUnivariatePicWidth = 9999;  // whatever an earlier plot left
  EXPECT_TRUE(m023DrawDefinedMeasurePlot(picture));
  EXPECT_EQ(gUnivariateDataLeft, 465.0f);
  EXPECT_EQ(gUnivariateDataTop, 465.0f);
  EXPECT_EQ(gUnivariateDataRight, 4185.0f);
  EXPECT_EQ(gUnivariateDataBottom, 4215.0f);
  EXPECT_EQ(gUnivariateValueCount, 3);
}

TEST(DefinedViews, NothingToPlotForOneValueOrEqualValues) {
  const std::vector<std::vector<float>> cases = {
      {5, kInvalidValue, kMissingValue}, {7, 7, 7}, {kInvalidValue, kInvalidValue}};
  for (const std::vector<float>& values : cases) {
    pendingValues(values);
    RecordingPicture picture;
    EXPECT_FALSE(m023DrawDefinedMeasurePlot(picture)) << values.size();
  }
}

}  // namespace
