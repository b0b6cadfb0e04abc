// The axis titles of the scatter-scatter and quantile-scatter plots share their line with a red
// role tag ("Base", "Fixed", "Running") at its start: a measure name too long for the room is cut
// with "…" before the tag, across and up, and so is the info line that names the measure. The plots
// are drawn into metafiles, whose text records say what was written where.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/text_cube.h"
#include "drawing/class_metafile.h"
#include "panel_plot_texts.h"
#include "scatter_window_setup.h"

namespace {

constexpr const char* kLongName = "Precipitation at the northern stations of the upper valley in millimetres";

struct TitleRow {
  const char* name;
  PanelPlot plot;
  int16_t baseVertical;
};

const TitleRow kTitleRows[] = {
    {"ScatterScatterBaseAcross", PanelPlot::ScatterScatter, 0},
    {"ScatterScatterBaseUp", PanelPlot::ScatterScatter, 1},
    {"QuantileScatterBaseAcross", PanelPlot::QuantileScatter, 1},
    {"QuantileScatterBaseUp", PanelPlot::QuantileScatter, 0},
};

using AxisTitles = ScatterCubeTest<testing::TestWithParam<TitleRow>>;

TEST_P(AxisTitles, ALongNameIsCutWithAMarkBeforeWhatStandsBesideIt) {
  const TitleRow& row = GetParam();
  const std::string csv = std::string("Name,Short,") + kLongName + "\na,1,3\nb,2,8\nc,3,1\nd,5,4\ne,8,9\nf,9,2\n";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/titles.csv", csv, folder + "/Titles.CUBE"));
  ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, folder + "/Titles.CUBE"));

  const std::vector<PlacedText> texts = panelPlotTexts(row.plot, {2, 1, 1, row.baseVertical});

  PanelPlotTextWidths width;
  // Every long name is cut with a mark; an axis title beside a role tag on its line (across) or
  // its column (up) stays clear of it.
  int titles = 0;
  for (const PlacedText& title : texts) {
    if (!title.text.starts_with("Precip")) continue;
    EXPECT_TRUE(title.text.ends_with("\u2026")) << title.text;
    for (const PlacedText& tag : texts) {
      if (tag.text != "Base" && tag.text != "Fixed" && tag.text != "Running") continue;
      if (tag.y == title.y && tag.x < title.x) {  // across: the tag at the line's start
        ++titles;
        EXPECT_LE(tag.x + width(tag.text), title.x) << title.text << " runs over " << tag.text;
      } else if (tag.x == title.x && tag.y > title.y) {  // up: the tag at the column's foot
        ++titles;
        EXPECT_LE(title.y, tag.y - width(tag.text)) << title.text << " runs over " << tag.text;
      }
    }
  }
  EXPECT_GE(titles, 1) << "a title beside its tag";
  // The info line that names the base measure ends with the mark within its bar.
  int infoLines = 0;
  for (const PlacedText& line : texts)
    if (line.text.starts_with(" Base Meas")) {
      ++infoLines;
      EXPECT_TRUE(line.text.ends_with("\u2026")) << line.text;
    }
  EXPECT_EQ(infoLines, 1);
}

INSTANTIATE_TEST_SUITE_P(Plots, AxisTitles, testing::ValuesIn(kTitleRows),
                         [](const testing::TestParamInfo<TitleRow>& i) { return std::string(i.param.name); });

}  // namespace
