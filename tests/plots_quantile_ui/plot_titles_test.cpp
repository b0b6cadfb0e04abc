// The single quantile plot's titles: W68's stands centred on the line of the histogram's end labels
// (the least and the greatest value), and a measure name too long for the room between them is cut
// with "…" and never runs into them; W67's stays over the data, clear of the scale labels at its
// sides. A metafile stands in as the recording target: its text records say what was written where.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../drawing/emf_records.h"
#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "plots/quantile/histogram.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "quantile_window_setup.h"
#include "shell/number_formatting.h"

namespace {

struct DrawnText {
  std::string text;
  float left = 0;   // twips
  float width = 0;  // twips, measured in the font it was drawn in
};

std::string numberText(float v) {
  std::string text;
  m001FormatNumber(v, text);
  return text;
}

struct PlotTitleRow {
  const char* name;
  std::string measure;
  bool cut;  // the name does not fit between the end labels
};

class QuantilePlotTitles : public QuantileCubeTest, public testing::WithParamInterface<PlotTitleRow> {};

TEST_P(QuantilePlotTitles, W68StandsBetweenTheEndLabelsAndIsCutWithAMark) {
  const PlotTitleRow& row = GetParam();
  openCube(row.measure + ",Site\n121000000,a\n6042324000,b\n3000000000,c\n");
  ASSERT_NO_FATAL_FAILURE(startSV());
  const std::string least = numberText(gUnivariateMin), greatest = numberText(gUnivariateMax);

  ClassMetafile m;
  m009CreateMetafile(m, 0, 0, int32_t(gHistogramPicWidth), int32_t(gHistogramPicHeight), "");
  m014LockedInitForm068(m);
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  std::vector<DrawnText> texts;
  std::vector<char> bytes;
  m009CloseMetafile(m);
  ASSERT_TRUE(gdi::GetEnhMetaFileBits(m.mhMeta, bytes));
  for (const EmfRecord& r : ofType(emfRecords(bytes), U_EMR_EXTTEXTOUTW))
    texts.push_back({utf8TextOf(r), float(r.i(36)) * 15, 0});
  m009DeleteMetafile(m);

  // The widths, measured on a target in the plot's fonts: the title bold, the labels plain.
  ClassMetafile measure;
  m009CreateMetafile(measure, 0, 0, int32_t(gHistogramPicWidth), int32_t(gHistogramPicHeight), "");
  m014DrawForm068Frame(measure, quantileSettings());
  const DrawnText* title = nullptr;
  const DrawnText *low = nullptr, *high = nullptr;
  for (DrawnText& t : texts) {
    if (t.text == least) low = &t;
    else if (t.text == greatest) high = &t;
    else if (t.text.starts_with(row.measure.substr(0, 5))) title = &t;
    const bool bold = &t == title;
    m009SetFontBold(measure, bold);
    t.width = m009GetTextWidth(measure, t.text);
  }
  m009CloseMetafile(measure);
  m009DeleteMetafile(measure);
  ASSERT_NE(low, nullptr) << least;
  ASSERT_NE(high, nullptr) << greatest;
  ASSERT_NE(title, nullptr) << row.measure;

  const std::string mark = "\u2026";
  if (row.cut) {
    EXPECT_TRUE(title->text.ends_with(mark)) << title->text;
    EXPECT_TRUE(row.measure.starts_with(title->text.substr(0, title->text.size() - mark.size()))) << title->text;
  } else {
    EXPECT_EQ(title->text, row.measure);
  }
  EXPECT_LT(low->left + low->width, title->left) << title->text << " runs into " << low->text;
  EXPECT_LT(title->left + title->width, high->left) << title->text << " runs into " << high->text;
}

// W67 writes its title under the data: a long name is cut with "…" within the data's width.
TEST_P(QuantilePlotTitles, W67KeepsItsTitleOverTheData) {
  const PlotTitleRow& row = GetParam();
  openCube(row.measure + ",Site\n121000000,a\n6042324000,b\n3000000000,c\n");
  ASSERT_NO_FATAL_FAILURE(startSV());
  ClassMetafile m;
  m009CreateMetafile(m, 0, 0, int32_t(gUnivariatePicWidth), int32_t(gUnivariatePicHeight), "");
  m014LockedInitForm067(m);
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  std::string title;
  float left = 0;
  m009CloseMetafile(m);
  std::vector<char> bytes;
  ASSERT_TRUE(gdi::GetEnhMetaFileBits(m.mhMeta, bytes));
  for (const EmfRecord& r : ofType(emfRecords(bytes), U_EMR_EXTTEXTOUTW))
    if (utf8TextOf(r).starts_with(row.measure.substr(0, 4))) {
      title = utf8TextOf(r);
      left = float(r.i(36)) * 15;
    }
  m009DeleteMetafile(m);
  ClassMetafile measure;
  m009CreateMetafile(measure, 0, 0, int32_t(gUnivariatePicWidth), int32_t(gUnivariatePicHeight), "");
  m014DrawForm067Frame(measure, quantileSettings());
  m009SetFontBold(measure, true);
  const float width = m009GetTextWidth(measure, title);
  m009CloseMetafile(measure);
  m009DeleteMetafile(measure);
  ASSERT_FALSE(title.empty()) << row.measure;
  if (row.cut) EXPECT_TRUE(title.ends_with("\u2026")) << title;
  else EXPECT_EQ(title, row.measure);
  EXPECT_GE(left, gUnivariateDataLeft - 15) << title;
  EXPECT_LE(left + width, gUnivariateDataRight + 15) << title;
}

const PlotTitleRow kPlotTitleRows[] = {
    {"ShortNameWhole", "Rain", false},
    {"LongNameCut", "Precipitation at the northern stations of the upper valley in millimetres", true},
};

INSTANTIATE_TEST_SUITE_P(SingleQuantilePlot, QuantilePlotTitles, testing::ValuesIn(kPlotTitleRows),
                         [](const testing::TestParamInfo<PlotTitleRow>& info) { return std::string(info.param.name); });

}  // namespace
