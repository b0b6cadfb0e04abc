// The record data window W48 with its column choosers W46 and W47, offscreen.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../shell_ui/shell_ui_fixture.h"
#include "../subsets/subset_fixture.h"
#include "cube/cube_loading.h"
#include "cube/ui/form035_selected_record.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "platform/listgrid/list_grid.h"
#include "shell/control_file.h"
#include "shell/start_values.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "subsets/ui/form046_measures.h"
#include "subsets/ui/form047_dimensions.h"
#include "subsets/ui/form048_subset_record_data.h"
#include "subsets/ui/form059_extract_text_file.h"
#include "subsets/ui/subset_windows.h"
#include "workspaces/sv_procedures.h"

namespace {

// A cube of n records: dimension "Odd" ("yes"/"no"), measures "V" = record number, "W" = 2 V.
void installCountingCube(int32_t n) {
  ImportFixture f;
  f.records = n;
  f.dimensions = {{"Odd", 2, {}}};
  f.measures = {{"V", 0, {}}, {"W", 0, {}}};
  for (int32_t r = 1; r <= n; ++r) {
    f.dimensions[0].texts.push_back(r % 2 == 1 ? "yes" : "no");
    f.measures[0].values.push_back(float(r));
    f.measures[1].values.push_back(float(2 * r));
  }
  f.install();
  m007BuildCCC(takeImportedTable());
  // Every record counts: no sample is drawn.
  gCube.Header.SampleChoice = gSamplingDisabled = gRecordNoArraySample = 0;
}

class RecordDataWindows : public ShellWindowTest {
protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    m001OpenControlFile();
    clearSVProcedures();
    registerRecordDataSVProcedures();
    gCubeFilePath = folder + "/records.cub";
    setSelectedSubset(1);
    gRecordDataFirst = 1;
    gRecordDataLast = 10000;
    gRecordDataTypedFirst = gRecordDataTypedLast = 0;
    gRecordDataRow = 1;
  }
  void TearDown() override {
    gInitForm048Procedure = nullptr;
    clearSVProcedures();
    gCubeFilePath.clear();
    ShellWindowTest::TearDown();
  }
  static Form048& w48() { return form<Form048>(); }
  // Types a text into a position box and confirms it with Enter.
  static void enter(TextBox& box, const std::string& text) {
    box.setText(text);
    int key = 13;
    box.KeyDown(key, 0);
  }
};

struct RangeEntryCase {
  const char* name;
  bool firstBox;  // Text1, else Text2
  const char* text;
  int32_t first;  // the positions afterwards
  int32_t last;
};

// The six-record cube lists positions 2..4 before each entry.
constexpr RangeEntryCase kRangeEntryCases[] = {
    {"first zero becomes one", true, "0", 1, 4},
    {"first negative becomes one", true, "-5", 1, 4},
    {"first above the count becomes the count and raises the last", true, "99", 6, 6},
    {"first above the last raises the last", true, "5", 5, 5},
    {"first not a number keeps the old first", true, "abc", 2, 4},
    {"first rounds half to even", true, " 2.5 ", 2, 4},
    {"first inside the range", true, "3", 3, 4},
    {"last below the first becomes the first", false, "1", 2, 2},
    {"last above the count becomes the count", false, "99", 2, 6},
    {"last not a number keeps the old last", false, "abc", 2, 4},
    {"last rounds half to even", false, "3.5", 2, 4},
};

TEST_F(RecordDataWindows, RangeEntryBringsPositionsWithinTheList) {
  installSixRecordCube();
  for (const RangeEntryCase& c : kRangeEntryCases) {
    SCOPED_TRACE(c.name);
    gRecordDataTypedFirst = 2;
    gRecordDataTypedLast = 4;
    m012InitForm048();
    Form048& w = w48();
    ASSERT_EQ(w.List1->ListCount(), 3);
    TextBox& box = c.firstBox ? *w.Text1 : *w.Text2;
    TextBox& other = c.firstBox ? *w.Text2 : *w.Text1;
    box.setText(c.text);
    EXPECT_EQ(box.BackColor(), gPendingEditColour);
    EXPECT_FALSE(other.Enabled());
    int key = 13;
    box.KeyDown(key, 0);
    EXPECT_EQ(gRecordDataFirst, c.first);
    EXPECT_EQ(gRecordDataLast, c.last);
    EXPECT_EQ(gRecordDataShown, c.last - c.first + 1);
    EXPECT_EQ(w.Text1->Text(), std::to_string(c.first));
    EXPECT_EQ(w.Text2->Text(), std::to_string(c.last));
    EXPECT_EQ(box.BackColor(), 0xFFFFFF);
    EXPECT_TRUE(other.Enabled());
    ASSERT_EQ(w.List1->ListCount(), c.last - c.first + 1);
    EXPECT_EQ(w.List1->CellText(0, 0), std::to_string(c.first));
  }
}

TEST_F(RecordDataWindows, ClickOnThirdRowShowsThatRecordInW35) {
  installCountingCube(150);
  // V > 20: the list holds records 21..150, so position 103 is record 123.
  setSelectedSubset(addSubset(measurePredicate(1, 3), {"20"}));
  gRecordDataTypedFirst = 101;
  gRecordDataTypedLast = 110;
  m012InitForm048();
  Form048& w = w48();
  EXPECT_EQ(w.MessageBar->Caption(), " Selected Subset has 130 Records");
  ASSERT_EQ(w.List1->ListCount(), 10);
  w.List1->setListIndex(2);  // the user's click
  EXPECT_EQ(gRecordDataRow, 3);
  EXPECT_EQ(gSelectedRecordNo, gActiveRecordNumbers(103));
  EXPECT_EQ(gSelectedRecordNo, 123);
  Form035* w35 = FormRegistry::findType<Form035>();
  ASSERT_NE(w35, nullptr);
  EXPECT_TRUE(w35->Visible());
  EXPECT_EQ(w35->MessageBar->Caption(), " Record Number 123");
  // A refill selects the clicked row again.
  m012InitForm048();
  EXPECT_EQ(w.List1->ListIndex(), 2);
}

TEST_F(RecordDataWindows, RefillKeepsTheTypedRangeForAnotherSubset) {
  installCountingCube(150);
  const int16_t over20 = addSubset(measurePredicate(1, 3), {"20"});
  m012InitForm048();
  Form048& w = w48();
  EXPECT_EQ(w.List1->ListCount(), 150);
  enter(*w.Text2, "20");
  enter(*w.Text1, "11");
  ASSERT_EQ(w.List1->ListCount(), 10);
  // Another subset lists the same positions of its own list, never the whole list.
  setSelectedSubset(over20);
  gInitForm048Procedure();
  ASSERT_EQ(w.List1->ListCount(), 10);
  EXPECT_EQ(w.List1->CellText(0, 0), "11");
  EXPECT_EQ(w.List1->CellText(0, 1), "31");
  EXPECT_EQ(gRecordDataFirst, 11);
  EXPECT_EQ(gRecordDataLast, 20);
}

struct RefillRangeCase {
  const char* name;
  const char* typedFirst;  // nullptr: that end is never typed
  const char* typedLast;
  int32_t smallFirst, smallLast;  // listed for the 30-record subset
  int32_t bigFirst, bigLast;      // listed for all 150 records afterwards
};

constexpr RefillRangeCase kRefillRangeCases[] = {
    {"nothing typed lists each whole list", nullptr, nullptr, 1, 30, 1, 150},
    {"a typed last is kept beyond a shorter list", nullptr, "100", 1, 30, 1, 100},
    {"a typed first runs to each list's end", "10", nullptr, 10, 30, 10, 150},
    {"a typed first beyond a shorter list lists its last record", "40", nullptr, 30, 30, 40, 150},
    {"both ends typed", "20", "120", 20, 30, 20, 120},
};

TEST_F(RecordDataWindows, RefillListsTheWholeListUnlessAnEndWasTyped) {
  installCountingCube(150);
  const int16_t over120 = addSubset(measurePredicate(1, 3), {"120"});
  for (const RefillRangeCase& c : kRefillRangeCases) {
    SCOPED_TRACE(c.name);
    gRecordDataTypedFirst = gRecordDataTypedLast = 0;
    setSelectedSubset(1);
    m012InitForm048();
    Form048& w = w48();
    if (c.typedLast) enter(*w.Text2, c.typedLast);
    if (c.typedFirst) enter(*w.Text1, c.typedFirst);
    setSelectedSubset(over120);
    gInitForm048Procedure();
    EXPECT_EQ(gRecordDataFirst, c.smallFirst);
    EXPECT_EQ(gRecordDataLast, c.smallLast);
    EXPECT_EQ(w.List1->ListCount(), c.smallLast - c.smallFirst + 1);
    EXPECT_EQ(w.Text2->Text(), std::to_string(c.smallLast));
    setSelectedSubset(1);
    gInitForm048Procedure();
    EXPECT_EQ(gRecordDataFirst, c.bigFirst);
    EXPECT_EQ(gRecordDataLast, c.bigLast);
    ASSERT_EQ(w.List1->ListCount(), c.bigLast - c.bigFirst + 1);
    EXPECT_EQ(w.List1->CellText(0, 0), std::to_string(c.bigFirst));
  }
}

TEST_F(RecordDataWindows, RowsShowPositionRecordAndFormattedMeasures) {
  installCountingCube(1200);
  // V > 3: position p holds record p + 3.
  setSelectedSubset(addSubset(measurePredicate(1, 3), {"3"}));
  gRecordDataMeasureCount = 2;
  gRecordDataMeasures.ReDim(1, 2);
  gRecordDataMeasures(1) = 1;
  gRecordDataMeasures(2) = 2;
  m012InitForm048();
  Form048& w = w48();
  ListGrid& list = *w.List1;
  ASSERT_EQ(list.ListCount(), 1197);
  ASSERT_EQ(list.Columns(), 5);
  EXPECT_EQ(list.ColHeaderText(0), "");
  EXPECT_EQ(list.ColHeaderText(1), "Record");
  EXPECT_EQ(list.ColHeaderText(2), "Odd");
  EXPECT_EQ(list.ColHeaderText(3), "V");
  struct Row {
    int index;
    const char* cells[5];
  };
  const Row rows[] = {
      {1, {"2", "5", "yes", "5.00", "10.0"}},
      {996, {"997", "1000", "no", "1.00K", "2.00K"}},
      {1196, {"1,197", "1200", "no", "1.20K", "2.40K"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.index);
    for (int c = 0; c < 5; ++c) EXPECT_EQ(list.CellText(r.index, c), r.cells[c]);
  }
  // The position column is as wide as its widest text; a click still finds the record.
  EXPECT_GE(list.ColWidth(0), list.TextWidth("1,197"));
  EXPECT_LT(list.ColWidth(0), list.TextWidth("1,197") + 120);
  list.setListIndex(996);
  EXPECT_EQ(gSelectedRecordNo, 1000);
}

// The list keeps the listed record numbers, not the row texts, and a record list rebuilt later
// (every SV builds its own) leaves the rows already listed as they were.
TEST_F(RecordDataWindows, ListedRowsKeepNoTextsAndOutliveALaterRecordList) {
  installCountingCube(1200);
  setSelectedSubset(addSubset(measurePredicate(1, 3), {"3"}));
  m012InitForm048();
  ListGrid& list = *w48().List1;
  ASSERT_EQ(list.ListCount(), 1197);
  EXPECT_EQ(list.StoredTextBytes(), 0u);
  int16_t all = 1;
  m013BuildRecordNoArrayDirect(all);
  ASSERT_EQ(gActiveRecordNumbers(2), 2);
  EXPECT_EQ(list.CellText(1, 0), "2");
  EXPECT_EQ(list.CellText(1, 1), "5");
  list.setListIndex(1);
  EXPECT_EQ(gSelectedRecordNo, 5);
}

TEST_F(RecordDataWindows, RowsMarkMissingAndInvalidValues) {
  installSixRecordCube();  // the built cube starts with the columns Size and W
  m012InitForm048();
  ListGrid& list = *w48().List1;
  ASSERT_EQ(list.ListCount(), 6);
  ASSERT_EQ(list.Columns(), 4);
  EXPECT_EQ(list.ColHeaderText(2), "Size");
  EXPECT_EQ(list.ColHeaderText(3), "W");
  EXPECT_EQ(list.CellText(0, 2), "10");
  EXPECT_EQ(list.CellText(0, 3), "1.50");
  EXPECT_EQ(list.CellText(1, 3), gMissingMark);   // W of record 2 is missing
  EXPECT_EQ(list.CellText(3, 2), gMissingMark);   // Size of record 4 is empty
  EXPECT_EQ(list.CellText(4, 3), gInvalidMark);   // W of record 5 is invalid
  EXPECT_EQ(list.CellText(5, 2), gInvalidMark);   // Size of record 6 is "?"
  EXPECT_EQ(gMissingMark, "=m");
  EXPECT_EQ(gInvalidMark, "=i");
}

TEST_F(RecordDataWindows, SubsetWithoutRecordsShowsZeroAndDisablesBoth) {
  installSixRecordCube();
  setSelectedSubset(addSubset(measurePredicate(2, 2), {"0"}));  // V < 0: none
  gRecordDataTypedFirst = 2;
  gRecordDataTypedLast = 5;
  m012InitForm048();
  Form048& w = w48();
  EXPECT_EQ(w.MessageBar->Caption(), " Selected Subset has 0 Records");
  EXPECT_EQ(w.Text1->Text(), "0");
  EXPECT_EQ(w.Text2->Text(), "0");
  EXPECT_FALSE(w.Text1->Enabled());
  EXPECT_FALSE(w.Text2->Enabled());
  EXPECT_EQ(w.List1->ListCount(), 0);
  EXPECT_EQ(gRecordDataTotal, 0);
  // The chosen positions wait for the next subset with records.
  EXPECT_EQ(gRecordDataTypedFirst, 2);
  EXPECT_EQ(gRecordDataTypedLast, 5);
  setSelectedSubset(1);
  m012InitForm048();
  EXPECT_TRUE(w.Text1->Enabled());
  EXPECT_EQ(w.List1->ListCount(), 4);
}

TEST_F(RecordDataWindows, ColumnChoosersRebuildTheColumnLists) {
  installSixRecordCube();  // m007BuildCCC: measure 1 and dimension 1 chosen
  ASSERT_TRUE(runSVProcedure(SVProc::m012InitForm048));
  ASSERT_TRUE(runSVProcedure(SVProc::m031InitForm046));
  ASSERT_TRUE(runSVProcedure(SVProc::m031InitForm047));
  Form046& w46 = form<Form046>();
  Form047& w47 = form<Form047>();
  ASSERT_EQ(w46.List1->ListCount(), 2);
  EXPECT_TRUE(w46.List1->Selected(0));
  EXPECT_FALSE(w46.ApplyButton->Enabled());
  EXPECT_TRUE(w47.List1->Selected(0));

  // Apply with no row selected: no measure columns in W48.
  w46.List1->setSelected(0, false);
  w46.List1_Click();
  EXPECT_TRUE(w46.ApplyButton->Enabled());
  w46.ApplyButton->click();
  EXPECT_EQ(gRecordDataMeasureCount, 0);
  ListGrid& list = *w48().List1;
  EXPECT_EQ(list.Columns(), 3);  // position, record number and Size
  EXPECT_EQ(list.ColHeaderText(2), "Size");

  // The dimension columns follow the rows in list order, whatever order they were picked in.
  w47.List1->setSelected(1, true);
  w47.ApplyButton->click();
  ASSERT_EQ(gRecordDataDimensionCount, 2);
  EXPECT_EQ(gRecordDataDimensions(1), 1);
  EXPECT_EQ(gRecordDataDimensions(2), 2);
  EXPECT_EQ(list.Columns(), 4);
  EXPECT_EQ(list.ColHeaderText(3), "Sex");
  EXPECT_EQ(list.CellText(1, 3), "F");
}

TEST_F(RecordDataWindows, ExtractOpensW59ForTheListedSubset) {
  installSixRecordCube();
  setSelectedSubset(addSubset(dimensionPredicate(2, 0), {"F"}));
  m012InitForm048();
  Form048& w = w48();
  std::string subsetBar;
  int32_t buttonWhileOpen = 0;
  ModalDriver::script<Form059>(59, [&](Form059& extract) {
    subsetBar = extract.SubsetBar->Caption();
    buttonWhileOpen = w.ExtractButton->BackColor();
    extract.CancelButton->click();
  });
  w.ExtractButton->click();
  EXPECT_EQ(subsetBar, w.StatusBar->Caption());
  EXPECT_NE(subsetBar.find("S-"), std::string::npos);
  EXPECT_EQ(buttonWhileOpen, 0xFFFFFF);
  EXPECT_EQ(w.ExtractButton->BackColor(), 0xE0E0E0);
  EXPECT_EQ(FormRegistry::findType<Form059>(), nullptr);
}

TEST_F(RecordDataWindows, SubsetWindowsRefillW48OnlyWhileItIsOpen) {
  installSixRecordCube();
  ASSERT_NE(gInitForm048Procedure, nullptr);
  gInitForm048Procedure();
  EXPECT_EQ(FormRegistry::findType<Form048>(), nullptr);
  m012InitForm048();
  setSelectedSubset(addSubset(dimensionPredicate(2, 0), {"F"}));
  gInitForm048Procedure();
  EXPECT_EQ(w48().List1->ListCount(), 3);
}

// The columns fit from the few texts that bound their cells, not from every row: each column
// must come out no narrower than a measurement of every row's text, and, in a font whose digits
// share one width, exactly as wide. The cases put the widest text where the smallest or largest
// value does not give it.
struct ColumnFitCase {
  const char* name;
  std::vector<std::string> labels;  // the dimension's text per record, repeated ("" empty, "?" invalid)
  std::vector<float> values;        // measure X per record
  int32_t keepAbove;                // lists the records above this number (0: all)
};

std::vector<float> seededMagnitudes(int count) {
  std::vector<float> values;
  uint32_t seed = 77;
  for (int i = 0; i < count; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const float mantissa = 1.0f + float(seed >> 12 & 0xFFFF) / 65536.0f * 9.0f;
    const float v = mantissa * std::pow(10.0f, float(int(seed >> 28) * 3 % 46 - 22));
    values.push_back(seed & 1 ? -v : v);
  }
  return values;
}

const ColumnFitCase kColumnFitCases[] = {
    {"ThousandthsWiderThanHundreds", {"a", "b"}, {999, 0.123f, 500, 1}, 0},
    {"RoundingCarriesADigit", {"a"}, {9.996f, 1.5f, 99.96f, 999.6f, 12}, 0},
    {"SuffixCarriesADigit", {"a"}, {999600, 1200, 45678, 2.5e9f}, 0},
    {"TinyExponentsGrowDownward", {"a"}, {0.0009f, 1e-20f, 5e-4f, 3e-38f}, 0},
    {"NegativesAndHugeValues", {"a"}, {-2500, 3e30f, -1e-30f, 7, -0.5f}, 0},
    {"NaNAndInfinities", {"a"}, {std::nanf(""), INFINITY, -INFINITY, 1}, 0},
    {"MarksAmongValues", {"", "?", "Wide label"}, {kMissingValue, kInvalidValue, 0, -0.0f, 3}, 0},
    {"LabelsBeyondAscii", {"Größe", "Éclair", "x"}, {1, 2, 3}, 0},
    {"WidestLabelAndValueOutsideTheSubset", {"WWWWWWWWWW", "ii", "mm"}, {0.123f, 5, 6, 7, 8, 9}, 1},
    {"SeededMagnitudes", {"i", "W", "", "?"}, seededMagnitudes(3000), 0},
    {"ManyRecordsShowFewDigitsEach", {"a"}, std::vector<float>(12000, 1), 9990},
};

class RecordColumnFit : public RecordDataWindows, public testing::WithParamInterface<ColumnFitCase> {};

TEST_P(RecordColumnFit, NoColumnNarrowerThanItsWidestCell) {
  const ColumnFitCase& c = GetParam();
  const int32_t n = int32_t(c.values.size());
  ImportFixture f;
  f.records = n;
  f.dimensions = {{"Label", 2, {}}};
  f.measures = {{"X", 0, {}}, {"N", 0, {}}};
  for (int32_t r = 1; r <= n; ++r) {
    f.dimensions[0].texts.push_back(c.labels[size_t(r - 1) % c.labels.size()]);
    f.measures[0].values.push_back(1);
    f.measures[1].values.push_back(float(r));
  }
  f.install();
  m007BuildCCC(takeImportedTable());
  gCube.Header.SampleChoice = gSamplingDisabled = gRecordNoArraySample = 0;
  for (int32_t r = 1; r <= n; ++r) gCube.MeasureValues(r, 1) = c.values[size_t(r - 1)];
  if (c.keepAbove > 0) setSelectedSubset(addSubset(measurePredicate(2, 3), {std::to_string(c.keepAbove)}));
  gRecordDataLast = n;
  gRecordDataDimensionCount = 1;
  gRecordDataDimensions.ReDim(1, 1);
  gRecordDataDimensions(1) = 1;
  gRecordDataMeasureCount = 2;
  gRecordDataMeasures.ReDim(1, 2);
  gRecordDataMeasures(1) = 1;
  gRecordDataMeasures(2) = 2;
  m012InitForm048();
  ListGrid& list = *w48().List1;
  ASSERT_EQ(list.ListCount(), n - c.keepAbove);
  ASSERT_EQ(list.Columns(), 5);
  std::vector<int> fitted;
  for (int col = 0; col < 5; ++col) fitted.push_back(list.ColWidth(col));
  // The measurement of every row, with the window's own margins.
  list.FitColumns(1);
  list.setColWidth(0, list.ColWidth(0) - 60);
  bool digitsShareAWidth = true;
  for (char d = '1'; d <= '9'; ++d)
    digitsShareAWidth = digitsShareAWidth && list.TextWidth(std::string(10, d)) == list.TextWidth("0000000000");
  for (int col = 0; col < 5; ++col) {
    SCOPED_TRACE(list.ColHeaderText(col));
    EXPECT_GE(fitted[size_t(col)], list.ColWidth(col));
    if (digitsShareAWidth) {
      EXPECT_EQ(fitted[size_t(col)], list.ColWidth(col));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RecordColumnFit, testing::ValuesIn(kColumnFitCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
