// The Quantile Separation Array on cubes made by the tests: W174 drawn through operation 26, the
// values chosen in W148 made cells and stored in the cube file, the order buttons, and the
// stored layouts the grid cannot draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../plots_quantile_ui/quantile_window_setup.h"
#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "plots/quantile-arrays/array_order.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile-arrays/quantile_array_drawing.h"
#include "plots/quantile-arrays/quantile_array_layout.h"
#include "plots/quantile-arrays/ui/form148_values.h"
#include "plots/quantile-arrays/ui/form174_quantile_separation_array.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "plots/quantile-arrays/value_selection.h"
#include "platform/picture/picture_box.h"
#include "brushing/separation_counts.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"

namespace {

// One dimension of `groups` values G1.. in turn, measure 1 = 1..n.
std::string groupedValues(int groups, int n) {
  // Group numbers run round in turn, so when `groups` divides n each value gets n / groups
  // records: 8 groups and 80 rows give ten each. Record 9 is in G1 again, since (9 - 1) % 8 + 1 =
  // 1.
  std::string text = "Group,M1,M2\n";
  for (int i = 1; i <= n; ++i)
    text += "G" + std::to_string((i - 1) % groups + 1) + "," + std::to_string(i) + "," + std::to_string(3 * i % 17) +
            "\n";
  return text;
}

// Shared ground for the array tests. A test opens a cube, sets UniArrayDimension and calls
// m015GetUniArrayData before chooseRows, which then works on the array record in use.
class SeparationArrayTest : public QuantileCubeTest {
protected:
  void TearDown() override {
    // Not every test shows W174, so the registry may have no form to unload. The form goes before
    // the base class takes down the cube.
    if (Form* f = FormRegistry::find(174)) f->forceUnload();
    // These globals outlive a test. W174DrawsFiveCellsAndNamesTheOrder leaves both at 1, which
    // would otherwise carry over into the next test.
    gArrayOrderDown = 0;
    gUnivariatePlotKind = 0;
    QuantileCubeTest::TearDown();
  }

  // Shows and sizes the window without calling m015InitForm174. The caller does that, after
  // setting whatever the drawing depends on, such as gUnivariatePlotKind.
  Form174& showW174() {
    setCurrentSV(SV::QuantileSeparationArray);
    installForm174();
    Form174& w = form<Form174>();
    w.Move(5700, 120, 9195, 11025);
    w.Show();
    m015ResizeForm174();
    return w;
  }

  // As W148 lists them: the record counts of the active subset taken first.
  void chooseRows(const std::vector<int>& rows, int listed) {
    int16_t subset = gCube.Header.ActiveSubset;
    m013BuildRecordNoArrayDirect(subset);
    m018LockedBuildDimenActiveRecordCountArray(gActiveRecordNumbers.data(), gActiveRecordCount);
    std::vector<bool> selected(size_t(listed), false);
    // `rows` counts from 1 and the flags from 0, so each row must lie in 1..listed; a row of 0
    // would index far outside the vector.
    for (int r : rows) selected[size_t(r - 1)] = true;
    m017LimitForm148Selection(selected);
    m017ApplyValueSelectionCells(6720, 6720);
  }
};

TEST_F(SeparationArrayTest, PlotOfTwoValuesIsStoredInTheCubeFile) {
  openCube(groupedValues(8, 80));
  gCube.Header.QuantileArrays.UniArrayDimension = 1;
  m015GetUniArrayData(gCube.Header.QuantileArrays.UniArrayDimension);
  chooseRows({3, 7}, 8);
  // Reopening makes the checks below read what reached the file, not what was left in memory.
  reopenCube();
  const UniArrayRecord& u = gCube.UniArrays(1);
  EXPECT_EQ(u.CellCount, 2);
  EXPECT_EQ(u.CellValues(1), 3);
  EXPECT_EQ(u.CellValues(2), 7);
  EXPECT_EQ(u.CellRecordCounts(1), 10);
  EXPECT_EQ(u.CellRecordCounts(2), 10);
  // Equality here: two cells get a grid of exactly two places, with none left empty.
  EXPECT_EQ(int(u.Rows) * u.Columns, 2);
}

// One selection and the cells it should give. selectedRows counts from 1 and must ascend, because
// the test takes element 36 as the first row over the limit.
struct SelectionCase {
  const char* name;
  std::vector<int> selectedRows;
  int cells;
  int firstValue, lastValue;
};

class ValueSelection : public SeparationArrayTest, public testing::WithParamInterface<SelectionCase> {};

TEST_P(ValueSelection, RowsBecomeCells) {
  const SelectionCase& c = GetParam();
  openCube(groupedValues(40, 80));
  gCube.Header.QuantileArrays.UniArrayDimension = 1;
  m015GetUniArrayData(gCube.Header.QuantileArrays.UniArrayDimension);
  std::vector<bool> selected(40, false);
  for (int r : c.selectedRows) selected[size_t(r - 1)] = true;
  // The result is the zero-based list index of the first row dropped, or -1 when at most 36 rows
  // are selected. With rows 3 to 40 the 37th selected row is 39, so 38 is expected.
  const int32_t dropFrom = m017LimitForm148Selection(selected);
  EXPECT_EQ(dropFrom, c.selectedRows.size() > 36 ? c.selectedRows[36] - 1 : -1);
  m017ApplyValueSelectionCells(6720, 6720);
  EXPECT_EQ(uniArrayInUse().CellCount, c.cells);
  EXPECT_EQ(uniArrayInUse().CellValues(1), c.firstValue);
  EXPECT_EQ(uniArrayInUse().CellValues(c.cells), c.lastValue);
  // The grid may have more places than cells, but never too few to hold them.
  EXPECT_GE(int(uniArrayInUse().Rows) * uniArrayInUse().Columns, c.cells);
}

std::vector<int> rowsFrom(int first, int last) {
  std::vector<int> rows;
  for (int r = first; r <= last; ++r) rows.push_back(r);
  return rows;
}

// Rows 3 to 40 are 38 values, two over the limit, so the last cell holds value 38 and rows 39 and
// 40 fall away. An empty selection still gives one cell, with value 1.
INSTANTIATE_TEST_SUITE_P(Cases, ValueSelection,
                         testing::Values(SelectionCase{"FortyRowsGiveTheFirst36", rowsFrom(1, 40), 36, 1, 36},
                                         SelectionCase{"ThirtyEightFromTheThird", rowsFrom(3, 40), 36, 3, 38},
                                         SelectionCase{"NoneCountsTheFirstRow", {}, 1, 1, 1},
                                         SelectionCase{"TwoValues", {3, 7}, 2, 3, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeparationArrayTest, W174DrawsFiveCellsAndNamesTheOrder) {
  openCube(groupedValues(8, 160));
  gCube.Header.QuantileArrays.UniArrayDimension = 1;
  m015GetUniArrayData(gCube.Header.QuantileArrays.UniArrayDimension);
  chooseRows({1, 2, 3, 4, 5}, 8);
  Form174& w = showW174();
  // Set before the drawing call, which puts the kind into the caption: 1 gives HISTOGRAM.
  gUnivariatePlotKind = 1;
  m015InitForm174();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  EXPECT_EQ(w.Caption(), " W174  Quantile Separation Array: HISTOGRAM");
  EXPECT_EQ(w.StatusBar->Caption(), " The order is across successive rows of cells");
  EXPECT_EQ(gBoxPlotCellCount, 5);
  EXPECT_EQ(gBoxPlotNames(5), "G5");
  w.DirX[1]->setValue(true);
  // The handler is called directly after the button is set; index 1 is the order down the columns.
  w.DirX_Click(1);
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  EXPECT_EQ(gArrayOrderDown, 1);
  EXPECT_EQ(w.StatusBar->Caption(), " The order is down successive columns of cells");
  EXPECT_GE(gArrayCellWidth, kArrayMinimumCell);
  EXPECT_GE(gArrayCellHeight, kArrayMinimumCell);
}

TEST_F(SeparationArrayTest, StoredLayoutTheGridCannotDrawIsRepaired) {
  openCube(groupedValues(8, 80));
  gCube.Header.QuantileArrays.UniArrayDimension = 1;
  UniArrayRecord& u = gCube.UniArrays(1);
  // The record is spoiled in memory before m015GetUniArrayData reads it, since that call makes the
  // repair: 50 cells come down to 36, and the 0 by 0 grid becomes 6 by 6.
  u.LayoutChoice = 9;
  u.Rows = 0;
  u.Columns = 0;
  u.CellCount = 50;
  m015GetUniArrayData(gCube.Header.QuantileArrays.UniArrayDimension);
  EXPECT_EQ(uniArrayInUse().CellCount, 36);
  EXPECT_EQ(uniArrayInUse().Rows, 6);
  EXPECT_EQ(uniArrayInUse().Columns, 6);
  Form174& w = showW174();
  // The dimension has only 8 values while the repaired layout has 36 cells, and drawing it must
  // still raise no error.
  m015InitForm174();
  EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  (void)w;
}

// Cells A, B, C, D are values 1..4 of a dimension listed A, B, C, D.
class ArrayOrderTest : public SeparationArrayTest {
protected:
  void SetUp() override {
    SeparationArrayTest::SetUp();
    // A has two records and the others one each, so the record counts show whether they move along
    // with their cells.
    openCube("Group,M1\nA,1\nB,2\nC,3\nD,4\nA,5\n");
    gCube.Header.QuantileArrays.UniArrayDimension = 1;
    m015GetUniArrayData(gCube.Header.QuantileArrays.UniArrayDimension);
    chooseRows({1, 2, 3, 4}, 4);
    // Must follow chooseRows: the order taken here is the opening order that a reset returns to.
    m017TakeSeparationOrder();
  }
  std::vector<int32_t> cells() const {
    std::vector<int32_t> v;
    for (int16_t k = 1; k <= uniArrayInUse().CellCount; ++k) v.push_back(uniArrayInUse().CellValues(k));
    return v;
  }
  // Reads the order from the file. Reopening replaces the cube in memory, so check in-memory state
  // before calling this.
  std::vector<int32_t> storedCells() {
    reopenCube();
    std::vector<int32_t> v;
    const UniArrayRecord& u = gCube.UniArrays(1);
    for (int16_t k = 1; k <= u.CellCount; ++k) v.push_back(u.CellValues(k));
    return v;
  }
};

TEST_F(ArrayOrderTest, CThenAGivesCABDAndApplyStoresIt) {
  EXPECT_EQ(m017PlaceSeparationOrderEntry(3), 1);
  // Entries keep their opening numbers: after C moves to the front, entry 1 is still A, not the
  // cell now standing first. A takes position 2, and B and D follow in their old order.
  EXPECT_EQ(m017PlaceSeparationOrderEntry(1), 2);
  EXPECT_EQ(cells(), (std::vector<int32_t>{3, 1, 2, 4}));
  EXPECT_EQ(uniArrayInUse().CellRecordCounts(1), 1);
  EXPECT_EQ(uniArrayInUse().CellRecordCounts(2), 2);
  EXPECT_EQ(gOrderNextPosition, 3);
  EXPECT_EQ(m017PlaceSeparationOrderEntry(3), 0);  // placed already
  m017ApplySeparationOrder();
  EXPECT_EQ(storedCells(), (std::vector<int32_t>{3, 1, 2, 4}));
}

TEST_F(ArrayOrderTest, ResetStoresTheOpeningOrder) {
  m017PlaceSeparationOrderEntry(4);
  m017ApplySeparationOrder();
  // No second apply follows, so the reset itself has to write the opening order to the file.
  m017ResetSeparationOrder();
  EXPECT_EQ(gOrderNextPosition, 1);
  EXPECT_EQ(storedCells(), (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(ArrayOrderTest, CloseWithoutApplyGivesBackTheOrderInForce) {
  m017PlaceSeparationOrderEntry(4);
  // The placed entry has already changed the record in use. Without this step the store below
  // would write D first.
  m017RestoreSeparationOrder();
  EXPECT_EQ(cells(), (std::vector<int32_t>{1, 2, 3, 4}));
  m015PutUniArrayData(gCube.Header.QuantileArrays.UniArrayDimension);  // a later layout choice stores the record
  EXPECT_EQ(storedCells(), (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(SeparationArrayTest, W148ShowsTheStoredCellsAndPlotsTheChosenRows) {
  openCube(groupedValues(8, 80));
  gCube.Header.QuantileArrays.UniArrayDimension = 1;
  m015GetUniArrayData(gCube.Header.QuantileArrays.UniArrayDimension);
  chooseRows({3, 7}, 8);
  installForm148();
  m017InitForm148();
  Form148& w = form<Form148>();
  ASSERT_EQ(w.List1->ListCount(), 8);
  // List indexes count from 0, so rows 3 and 7 are indexes 2 and 6.
  EXPECT_TRUE(w.List1->Selected(2));
  EXPECT_TRUE(w.List1->Selected(6));
  EXPECT_FALSE(w.List1->Selected(0));
  EXPECT_FALSE(w.PlotButton->Enabled());
  w.List1->setSelected(4, true);
  // The Plot button starts disabled and is expected to be enabled once the changed selection has
  // been through this call.
  m017LimitForm148Selection();
  EXPECT_TRUE(w.PlotButton->Enabled());
  m017ApplyValueSelection();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  reopenCube();
  EXPECT_EQ(gCube.UniArrays(1).CellCount, 3);
  // Index 4 is value 5, which falls between the stored 3 and 7: cells follow list order, not the
  // order of choosing.
  EXPECT_EQ(gCube.UniArrays(1).CellValues(2), 5);
  // The fixture's TearDown unloads only W174, so this test unloads W148 itself.
  w.forceUnload();
}

}  // namespace
