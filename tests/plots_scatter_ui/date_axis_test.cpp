// A weekly series of dates built by the program's own import and drawn in W24, on the screen and
// into a metafile: the date labels at the ends of an axis over all records are the first and the
// last record's dates, across and up. Over 43 years the leap days and month lengths must not
// pull the end label away from the last date.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../drawing/emf_records.h"
#include "../support/saved_metafile.h"
#include "cube/cube_state.h"
#include "import/default_import.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/dates.h"
#include "scatter_window_setup.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "subsets/plot_data_arrays.h"
#include "../support/text_cube.h"

namespace {

// Week,Level: one record a week from 29 March 1958 to 29 December 2001 (2,284 records).
std::string weeklySeries() {
  std::ostringstream csv;
  csv << "Week,Level\n";
  int k = 0;
  for (double day = serialOfDate(1958, 3, 29); day <= serialOfDate(2001, 12, 29); day += 7, ++k) {
    const CivilDate d = dateOfSerial(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    csv << text << "," << 310 + (k % 50) << "\n";
  }
  return csv.str();
}

struct DateAxisRow {
  const char* name;
  int16_t baseVertical;  // the base measure (the dates) across (0) or up (1)
};

const DateAxisRow kDateAxisRows[] = {{"DatesAcross", 0}, {"DatesUp", 1}};

using DateAxis = ScatterCubeTest<testing::TestWithParam<DateAxisRow>>;

TEST_P(DateAxis, EndLabelsAreTheFirstAndLastRecordsDates) {
  const DateAxisRow& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/weekly.csv", weeklySeries(), folder + "/Weekly.CUBE"));
  ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, folder + "/Weekly.CUBE"));
  m001InitColourTable();
  ASSERT_EQ(gCube.Header.RecordCount, 2284);
  int16_t dates = 0;
  for (int16_t m = 1; m <= gCube.Header.MeasureCount; ++m)
    if (gCube.MeasureDataTypes(m) == 1) dates = m;
  ASSERT_NE(dates, 0) << "the week is no date measure";
  EXPECT_EQ(gCube.MeasureFirstDates(dates), "19580329");
  EXPECT_EQ(gCube.MeasureLastDates(dates), "20011229");
  gCube.Header.Choices.BaseMeasure = dates;
  gCube.Header.Choices.FixedMeasure = int16_t(dates == 1 ? 2 : 1);
  gCube.Header.Choices.BaseVertical = row.baseVertical;

  Form024& w = showDrawnW24();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  // The axis runs over all records: from the first date's value to the last one's.
  const float low = row.baseVertical == 1 ? gPlotYMin : gPlotXMin;
  const float high = row.baseVertical == 1 ? gPlotYMax : gPlotXMax;
  EXPECT_EQ(low, gCube.MeasureMinimums(dates));
  EXPECT_EQ(high, gCube.MeasureMaximums(dates));

  const std::vector<char> bytes =
      saveMetafileBytes(24, float(w.Pic1->ScaleWidth()), float(w.Pic1->ScaleHeight()), 6000, 6000);
  ASSERT_FALSE(bytes.empty());
  std::vector<std::string> texts;
  for (const EmfRecord& r : ofType(emfRecords(bytes), U_EMR_EXTTEXTOUTW)) texts.push_back(textOf(r));
  auto drawn = [&](const std::string& t) { return std::count(texts.begin(), texts.end(), t); };
  EXPECT_EQ(drawn("1958-03-29"), 1);
  EXPECT_EQ(drawn("2001-12-29"), 1);
  // What days of 365 from the first date made of the last value.
  EXPECT_EQ(drawn("2001-12-17"), 0);
}

INSTANTIATE_TEST_SUITE_P(Axes, DateAxis, testing::ValuesIn(kDateAxisRows),
                         [](const testing::TestParamInfo<DateAxisRow>& i) { return std::string(i.param.name); });

}  // namespace
