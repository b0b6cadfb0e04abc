// A panel of the scatter-scatter and quantile-scatter plots writes its count of data points in its
// top band, where a date measure across writes its date labels. With a date across the count
// moves out of their way, so that every such panel still says how many points it shows. The plots
// are drawn into metafiles, whose text records say what was written where.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../drawing/emf_records.h"
#include "../support/text_cube.h"
#include "cube/cube_state.h"
#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "plots/quantile-scatter/quantile_scatter_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/scatter-scatter/scatter_scatter_plot.h"
#include "scatter_window_setup.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"

namespace {

struct CountText {
  std::string text;
  float x = 0, y = 0;  // twips: the text's reference point
};

enum class CountPlot : uint8_t { ScatterScatter, QuantileScatter };

struct CountRow {
  const char* name;
  CountPlot plot;
  int16_t baseVertical;
  int16_t base, fixed, running;  // measure 1 is the date
  int scatterPanels;
};

const CountRow kCountRows[] = {
    {"ScatterScatterDatesAsBaseAcross", CountPlot::ScatterScatter, 0, 1, 2, 3, 3},
    {"ScatterScatterDatesAsRunning", CountPlot::ScatterScatter, 0, 2, 3, 1, 3},
    {"QuantileScatterDatesAcross", CountPlot::QuantileScatter, 1, 1, 2, 3, 1},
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
  m001InitColourTable();
  gTwipsPerPixel = 15.0f;
  gCube.Header.Choices.BaseMeasure = row.base;
  gCube.Header.Choices.FixedMeasure = row.fixed;
  gCube.Header.Choices.RunningMeasure = row.running;
  gCube.Header.Choices.BaseVertical = row.baseVertical;

  ClassMetafile m;
  m009CreateMetafile(m, 0, 0, 7320, 6720, "");
  if (row.plot == CountPlot::ScatterScatter) {
    setCurrentSV(SV::ScatterScatterPlot);
    gSSPictureWidth = 7320;
    gSSPictureHeight = 6720;
    m041LockedInitForm193(m);
  } else {
    gBarWidthPixels = m014BarWidthPixels(gCube.Header.Quantile.BarWidthOption);
    setCurrentSV(SV::QuantileScatterPlot);
    int16_t subset = gCube.Header.ActiveSubset;
    m013BuildRecordNoArrayDirect(subset);
    gQSLayout = PanelLayout{};
    gQSLayout.PicWidth = 7320;
    gQSLayout.PicHeight = 6720;
    m038LockedInitForm188(m);
  }
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  m009CloseMetafile(m);
  std::vector<char> bytes;
  ASSERT_TRUE(gdi::GetEnhMetaFileBits(m.mhMeta, bytes));
  m009DeleteMetafile(m);
  std::vector<CountText> texts;
  for (const EmfRecord& r : ofType(emfRecords(bytes), U_EMR_EXTTEXTOUTW))
    texts.push_back({utf8TextOf(r), float(r.i(36)) * 15, float(r.i(40)) * 15});

  ClassMetafile measure;
  m009CreateMetafile(measure, 0, 0, 7320, 6720, "");
  panelPlotFont(measure, false);
  const auto width = [&](const std::string& s) { return m009GetTextWidth(measure, s); };
  // The date labels, "yyyy-mm-dd".
  std::vector<const CountText*> dates;
  for (const CountText& t : texts)
    if (t.text.size() == 10 && t.text.starts_with("2024-")) dates.push_back(&t);
  ASSERT_GE(dates.size(), 3U) << "the date labels";
  int counts = 0;
  for (const CountText& count : texts) {
    if (!count.text.ends_with("data points")) continue;
    ++counts;
    for (const CountText* date : dates) {
      const bool sameLine = count.y == date->y;
      const bool apart = count.x + width(count.text) <= date->x || date->x + width(date->text) <= count.x;
      EXPECT_TRUE(!sameLine || apart) << count.text << " under " << date->text;
    }
  }
  EXPECT_EQ(counts, row.scatterPanels) << "a count for every scatter panel";
  m009CloseMetafile(measure);
  m009DeleteMetafile(measure);
}

INSTANTIATE_TEST_SUITE_P(Plots, PanelCount, testing::ValuesIn(kCountRows),
                         [](const testing::TestParamInfo<CountRow>& i) { return std::string(i.param.name); });

}  // namespace
