// A panel of the scatter-scatter and quantile-scatter plots writes its count of data points in its
// top band, where a date measure across writes its date labels. With a date across the count
// moves out of their way, so that every such panel still says how many points it shows. The plots
// are drawn into metafiles, whose text records say what was written where.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/text_cube.h"
#include "drawing/class_metafile.h"
#include "panel_plot_texts.h"
#include "scatter_window_setup.h"

namespace {

struct CountRow {
  const char* name;
  PanelPlot plot;
  int16_t baseVertical;
  int16_t base, fixed, running;  // measure 1 is the date
  int scatterPanels;
};

const CountRow kCountRows[] = {
    {"ScatterScatterDatesAsBaseAcross", PanelPlot::ScatterScatter, 0, 1, 2, 3, 3},
    {"ScatterScatterDatesAsRunning", PanelPlot::ScatterScatter, 0, 2, 3, 1, 3},
    {"QuantileScatterDatesAcross", PanelPlot::QuantileScatter, 1, 1, 2, 3, 1},
};

// Day (a date), Level and Rate: 60 records a day apart.
std::string dailyCsv() {
  std::string text = "Name,Day,Level,Rate\n";
  for (int r = 0; r < 60; ++r) {
    char line[80];
    std::snprintf(line, sizeof line, "n%d,2024-%02d-%02d,%d,%d\n", r, r / 28 + 1, r % 28 + 1, 300 + (r * 37) % 101,
                  r % 13);
    text += line;
  }
  return text;
}

using PanelCount = ScatterCubeTest<testing::TestWithParam<CountRow>>;

TEST_P(PanelCount, ADateAcrossLeavesTheCountInSight) {
  const CountRow& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/daily.csv", dailyCsv(), folder + "/Daily.CUBE"));
  ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, folder + "/Daily.CUBE"));
  ASSERT_EQ(gCube.MeasureDataTypes(1), 1) << "the day is a date measure";

  const std::vector<PlacedText> texts =
      panelPlotTexts(row.plot, {row.base, row.fixed, row.running, row.baseVertical});

  PanelPlotTextWidths width;
  // The date labels, "yyyy-mm-dd".
  std::vector<const PlacedText*> dates;
  for (const PlacedText& t : texts)
    if (t.text.size() == 10 && t.text.starts_with("2024-")) dates.push_back(&t);
  ASSERT_GE(dates.size(), 3U) << "the date labels";
  int counts = 0;
  for (const PlacedText& count : texts) {
    if (!count.text.ends_with("data points")) continue;
    ++counts;
    for (const PlacedText* date : dates) {
      const bool sameLine = count.y == date->y;
      const bool apart = count.x + width(count.text) <= date->x || date->x + width(date->text) <= count.x;
      EXPECT_TRUE(!sameLine || apart) << count.text << " under " << date->text;
    }
  }
  EXPECT_EQ(counts, row.scatterPanels) << "a count for every scatter panel";
}

INSTANTIATE_TEST_SUITE_P(Plots, PanelCount, testing::ValuesIn(kCountRows),
                         [](const testing::TestParamInfo<CountRow>& i) { return std::string(i.param.name); });

}  // namespace
