// The Quantile Measure Array and the Q Separation Array's manager on cubes made by the tests:
// W181 drawn through operation 33 with its role frames, a Local click stored in the header, the
// counts of constant cells, the W113 choice of measures, the defaults of a new cube, and W17's
// list of layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../plots_quantile_ui/quantile_window_setup.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/matrix/plot_array_state.h"
#include "plots/quantile-arrays/array_order.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile-arrays/ui/form033_order_the_array.h"
#include "plots/quantile-arrays/quantile_array_drawing.h"
#include "plots/quantile-arrays/quantile_array_layout.h"
#include "plots/quantile-arrays/ui/form017_sv_manager.h"
#include "plots/quantile-arrays/ui/form174_quantile_separation_array.h"
#include "plots/quantile-arrays/ui/form113_select_measures.h"
#include "plots/quantile-arrays/ui/form181_quantile_measure_array.h"
#include "plots/quantile-arrays/value_selection.h"
#include "../support/list_clicks.h"
#include "../support/saved_metafile.h"
#include "../drawing/emf_records.h"
#include "../support/test_bytes.h"

namespace {

// Group, then measures M1..Mm; the last measure is constant.
std::string measures(int m, int n) {
  // For n records, measures(3, 40) ends with "G5,40,80,7": 40 % 6 + 1 = 5, then 40 * 1, 40 * 2 and
  // the constant 7. Six or more records give all six groups.
  std::string text = "Group";
  for (int j = 1; j <= m; ++j) text += ",M" + std::to_string(j);
  text += "\n";
  for (int i = 1; i <= n; ++i) {
    text += "G" + std::to_string(i % 6 + 1);
    // The loop stops one short of m, leaving the last column to the constant. The largest product
    // in the cubes of these tests is 80, so the remainder by 97 changes nothing yet; it keeps
    // values below 97 in larger cubes.
    for (int j = 1; j < m; ++j) text += "," + std::to_string(i * j % 97);
    text += ",7\n";
  }
  return text;
}

class MeasureArrayTest : public QuantileCubeTest {
protected:
  void TearDown() override {
    for (int n : {17, 174, 181})
      if (Form* f = FormRegistry::find(n)) f->forceUnload();
    // The based-mode test does not set this flag itself, so a test in Local mode must not leave it
    // at 1.
    gCube.Header.Quantile.QuantileLocalMeasure = 0;
    QuantileCubeTest::TearDown();
  }
  // The cube must be open and its header choices and plot kind set before this call, since the
  // window is laid out and drawn from them here. Errors are checked with EXPECT because a gtest
  // ASSERT cannot be used in a function that returns a value. The reference is good until the
  // teardown unloads the window.
  Form181& drawW181() {
    setCurrentSV(SV::QuantileMeasureArray);
    installForm181();
    Form181& w = form<Form181>();
    w.Move(5700, 120, 9195, 11025);
    w.Show();
    m015ResizeForm181();
    m015InitForm181();
    EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
    return w;
  }
};

TEST_F(MeasureArrayTest, NewCubeDefaults) {
  openCube(measures(5, 20));
  // Five measures give three cells in a 2 by 2 grid, with one place left empty; the second cube
  // has only two measures, so both are taken and one row is enough.
  EXPECT_EQ(gCube.Header.QuantileArrays.QuantileArrayMeasureCount, 3);
  EXPECT_EQ(gCube.Header.QuantileArrays.QuantileArrayRows, 2);
  EXPECT_EQ(gCube.Header.QuantileArrays.QuantileArrayColumns, 2);
  openCube(measures(2, 20), "Two.CUBE");
  EXPECT_EQ(gCube.Header.QuantileArrays.QuantileArrayMeasureCount, 2);
  EXPECT_EQ(gCube.Header.QuantileArrays.QuantileArrayRows, 1);
  EXPECT_EQ(gCube.Header.QuantileArrays.QuantileArrayColumns, 2);
}

TEST_F(MeasureArrayTest, BasedModeFramesTheRolesAndCountsConstantCells) {
  openCube(measures(3, 40));
  gCube.Header.Choices.BaseMeasure = 1;
  gCube.Header.Choices.FixedMeasure = 2;
  gCube.Header.Choices.RunningMeasure = 3;
  gUnivariatePlotKind = 0;
  Form181& w = drawW181();
  EXPECT_EQ(w.Caption(), " W181  Quantile Measure Array: QUANTILE");
  // The counts of cells 1 and 3 are read below, so a wrong number of cells has to end the test
  // here.
  ASSERT_EQ(gMeasureCellCount, 3);
  EXPECT_TRUE(w.GreenCellBox->Visible());
  EXPECT_TRUE(w.RedCellBox->Visible());
  EXPECT_TRUE(w.BlueCellBox->Visible());
  EXPECT_EQ(w.Meas2Panel->Caption(), " Fixed Measure");
  EXPECT_EQ(gMeasureCellRecordCounts(1), 40);
  EXPECT_EQ(gMeasureCellRecordCounts(3), 40);  // all values equal: no plot, but the count
}

// The role legend of W181 in each mode and with the header inside and outside: at the opening
// size every control shows whole, inside the window (or its panel) and clear of the legend.
struct W181LegendCase {
  const char* name;
  int16_t local;
  int16_t headerInside;
};

class W181LegendRow : public MeasureArrayTest, public testing::WithParamInterface<W181LegendCase> {};

TEST_P(W181LegendRow, EveryControlShowsInsideTheWindowAndClearOfTheLegend) {
  const W181LegendCase& c = GetParam();
  openCube(measures(3, 40));
  gCube.Header.Quantile.QuantileLocalMeasure = c.local;
  gCube.Header.HeaderPlaces.QMeasureArrayHeaderInside = c.headerInside;
  Form181& w = drawW181();
  QWidget* client = w.client();
  // Controls inside a panel have coordinates relative to that panel. Mapping each one to the
  // client area puts them on a common footing for comparison with the legend.
  const auto rectOf = [&](const Control& k) { return QRect(k.widget()->mapTo(client, QPoint(0, 0)), k.widget()->size()); };
  const std::pair<const char*, const Control*> controls[] = {
      {"StatusBar", w.StatusBar.get()},   {"Refresh", w.RefreshButton.get()}, {"Metafile", w.MetafileButton.get()},
      {"Help", w.HelpButton.get()},       {"Across/Down", w.SSPanel1.get()},  {"Across", w.DirX[0].get()},
      {"Down", w.DirX[1].get()},          {"B", w.OptionB.get()},             {"F", w.OptionF.get()},
      {"R", w.OptionR.get()},             {"Header", w.Pic2.get()},           {"BasePanel", w.BasePanel.get()}};
  std::vector<const Panel3D*> legend;
  // isVisibleTo asks whether the widget would show if the client area did, so the answer does not
  // depend on the window being on the screen.
  for (const Panel3D* p : {w.Meas1Panel.get(), w.Meas2Panel.get(), w.Meas3Panel.get()})
    if (p->widget()->isVisibleTo(client)) legend.push_back(p);
  ASSERT_EQ(legend.size(), c.local ? 1u : 3u);
  for (const Panel3D* p : legend) EXPECT_TRUE(client->rect().contains(rectOf(*p))) << p->Caption();
  int shown = 0;
  for (const auto& [name, k] : controls) {
    if (!k->widget()->isVisibleTo(client)) continue;
    ++shown;
    QWidget* parent = k->widget()->parentWidget();
    // geometry() is relative to the direct parent, so this finds a control cut by its own panel;
    // the next check finds one that fits its panel but runs out of the window.
    EXPECT_TRUE(parent->rect().contains(k->widget()->geometry())) << name << " is cut by its container";
    EXPECT_TRUE(client->rect().contains(rectOf(*k))) << name << " is cut by the window";
    // The legend panels are not in the controls list, so none is compared with itself. Captions
    // start with a space, which is why the message ends without one.
    for (const Panel3D* p : legend)
      EXPECT_FALSE(rectOf(*k).intersects(rectOf(*p))) << name << " lies under" << p->Caption();
  }
  // Without this count the loop would pass if controls were simply hidden. Based mode with the
  // header outside expects 11 + 1 = 12, the whole list; Local mode expects three fewer, and a
  // header inside the picture one fewer.
  EXPECT_EQ(shown, (c.local ? 8 : 11) + (c.headerInside ? 0 : 1));
}

const W181LegendCase kW181LegendCases[] = {
    {"BasedHeaderInside", 0, 1}, {"BasedHeaderOutside", 0, 0}, {"LocalHeaderInside", 1, 1}, {"LocalHeaderOutside", 1, 0}};

// The case names become part of the test names, so they may hold only letters, digits and
// underscores, and each must be different.
INSTANTIATE_TEST_SUITE_P(Cases, W181LegendRow, testing::ValuesIn(kW181LegendCases),
                         [](const testing::TestParamInfo<W181LegendCase>& i) { return std::string(i.param.name); });

TEST_F(MeasureArrayTest, LocalClickStoresTheQuantileMeasure) {
  openCube(measures(3, 40));
  gCube.Header.Quantile.QuantileLocalMeasure = 1;
  // Starting from measure 1 means that the 2 found at the end can only come from the click on cell
  // 2.
  useQuantileMeasure(1);
  Form181& w = drawW181();
  EXPECT_TRUE(w.VioletCellBox->Visible());
  EXPECT_EQ(w.Meas1Panel->Caption(), " Quantile Measure");
  int16_t cell = 2;
  const QuantileCellFrame f = m015SelectForm181Cell(cell);
  EXPECT_EQ(f.shape, QuantileRoleShape::Violet);
  // The frame stands 15 twips to the left of the cell's own edge.
  EXPECT_FLOAT_EQ(f.left, gMeasureCellX1(2) - 15);
  // The header is read again after reopening, so the check is on what the click stored and not on
  // what was left in memory.
  reopenCube();
  EXPECT_EQ(gCube.Header.Quantile.QuantileMeasure, 2);
}

TEST_F(MeasureArrayTest, W113ChoiceIsStoredInTheHeader) {
  openCube(measures(5, 20));
  // Places count from 0 and measures from 1, so the ticks at places 1, 3 and 4 mean measures 2, 4
  // and 5, which fill array slots 1 to 3 in that order.
  std::vector<bool> selected = {false, true, false, true, true};
  EXPECT_EQ(m015LimitMeasureSelection(selected), -1);
  m015ApplyMeasureSelection(6720, 6720);
  reopenCube();
  EXPECT_EQ(gCube.Header.QuantileArrays.QuantileArrayMeasureCount, 3);
  EXPECT_EQ(gCube.Header.QuantileArrays.QuantileArrayMeasures(1), 2);
  EXPECT_EQ(gCube.Header.QuantileArrays.QuantileArrayMeasures(3), 5);
  EXPECT_EQ(gCube.Header.QuantileArrays.Setting744, 1);
}

TEST_F(MeasureArrayTest, W113ClicksChooseMeasuresOneByOneAndTheCountFollows) {
  openCube(measures(5, 20));
  m015InitForm113();
  Form113& w = form<Form113>();
  // List rows count from 0: these are measures 1 to 3, the default choice for a cube of five.
  ASSERT_EQ(selectedListRows(*w.List1), (std::vector<int>{0, 1, 2}));
  // The clicks build on one another: each entry gives the row clicked, then the rows selected and
  // the message expected afterwards. Clicking a selected row lets it go, and the last entry would
  // empty the list, so row 0 is selected instead and the count stays at 1.
  playListClicks(*w.List1, *w.MessageBar,
                 {{"a fourth measure", 4, {0, 1, 2, 4}, " 4 Measures Selected"},
                  {"one let go", 0, {1, 2, 4}, " 3 Measures Selected"},
                  {"two more let go", 1, {2, 4}, " 2 Measures Selected"},
                  {"then a third", 2, {4}, " 1 Measures Selected"},
                  {"the last let go: measure 1 stands in", 4, {0}, " 1 Measures Selected"}});
  EXPECT_EQ(gCube.Header.QuantileArrays.QuantileArrayMeasureCount, 3) << "the array changes at Plot only";
}

TEST_F(MeasureArrayTest, W17ListsTheLayoutsAndIgnoresTheOneInForce) {
  openCube(measures(2, 60));
  gCube.Header.QuantileArrays.UniArrayDimension = 1;
  m015GetUniArrayData(gCube.Header.QuantileArrays.UniArrayDimension);
  installForm017();
  m015InitForm017();
  Form017& m = form<Form017>();
  EXPECT_EQ(m.StatusBar->Caption(), " Array choices for 1 cells . . .");
  ASSERT_EQ(m.List1->ListCount(), 1);
  EXPECT_EQ(m.List1->List(0), "1 Rows      1 Cols");
  // This is a copy, so the array in use stays as it was until useUniArray is called with the
  // finished record.
  UniArrayRecord six = uniArrayInUse();
  for (int k = 1; k <= 6; ++k) six.CellValues(k) = k;
  six.CellCount = 6;
  // The layout, rows and columns are worked out for six cells before the record is put in use, so
  // that the grid and the cell count agree.
  m028GridForCellCount(6, six.LayoutChoice, six.Rows, six.Columns);
  useUniArray(six);
  m015PutUniArrayData(gCube.Header.QuantileArrays.UniArrayDimension);
  // The list was filled for one cell, so the window is initialised again to offer the layouts for
  // six.
  m015InitForm017();
  EXPECT_EQ(m.StatusBar->Caption(), " Array choices for 6 cells . . .");
  // The bytes are taken after the six-cell array has been stored, so any difference found later
  // comes from the click alone.
  const std::vector<uint8_t> before = fileBytes(cube);
  // LayoutChoice counts from 1 and list rows from 0; the row picked is the layout already in
  // force, and clicking it must write nothing to the cube.
  m.List1->setListIndex(uniArrayInUse().LayoutChoice - 1);
  m.List1_Click();
  EXPECT_EQ(fileBytes(cube), before);
  EXPECT_EQ(gErrorOccurred, 0);
}

TEST_F(MeasureArrayTest, W169ListsTheLayoutsOfTheMeasureArray) {
  openCube(measures(5, 20));
  installForm017();
  m015InitForm169();
  Form169& m = form<Form169>();
  EXPECT_EQ(m.Label1->Caption(), " W169  Q Measure Array SVm");
  EXPECT_EQ(m.StatusBar->Caption(), " Array choices for 3 cells . . .");
  EXPECT_EQ(m.List1->ListIndex(), quantileMeasureArrayWorking().QuantileArrayLayout - 1);
  // The fixture's teardown does not unload W169, so the test does it.
  m.forceUnload();
}

TEST_F(MeasureArrayTest, W132ListsTheCellsAndApplyStoresTheNewOrder) {
  openCube(measures(4, 20));
  std::vector<bool> all(4, true);
  m015LimitMeasureSelection(all);
  m015ApplyMeasureSelection(6720, 6720);
  // W181 is not drawn in this test, so the record counts that the list shows in its third column
  // are filled in by hand.
  for (int16_t k = 1; k <= 4; ++k) gMeasureCellRecordCounts(k) = 20;
  m017InitForm132();
  Form132& w = form<Form132>();
  ASSERT_EQ(w.List1->ListCount(), 4);
  EXPECT_EQ(w.List1->List(2), "3\tM3\t20");
  // The call returns the position given to the entry: cell 3 goes first and cell 1 second, which
  // leaves position 3 as the next free one.
  EXPECT_EQ(m017PlaceMeasureOrderEntry(3), 1);
  EXPECT_EQ(m017PlaceMeasureOrderEntry(1), 2);
  EXPECT_EQ(gOrderNextPosition, 3);
  // Only two of the four cells were placed. The others, 2 and 4, follow in their old order, which
  // gives 3, 1, 2, 4.
  m017ApplyMeasureOrder();
  reopenCube();
  const std::vector<int16_t> stored = {gCube.Header.QuantileArrays.QuantileArrayMeasures(1), gCube.Header.QuantileArrays.QuantileArrayMeasures(2),
                                       gCube.Header.QuantileArrays.QuantileArrayMeasures(3), gCube.Header.QuantileArrays.QuantileArrayMeasures(4)};
  EXPECT_EQ(stored, (std::vector<int16_t>{3, 1, 2, 4}));
  w.forceUnload();
}

}  // namespace

namespace {
// A measure name wider than its cell is cut at the right with "…" inside the cell's title band,
// on the screen and in the metafile, and W205 is told the rectangle of what is drawn; a name that
// fits is drawn whole.
TEST_F(MeasureArrayTest, LongMeasureNamesAreCutWithAMarkInsideTheirCells) {
  openCube(measures(3, 40));
  const std::string longName = "Average monthly precipitation at the northern stations of the upper valley";
  // The name is changed after the cube is opened and before W181 is drawn, so the drawing picks it
  // up.
  gCube.MeasureNames(1) = longName;
  gUnivariatePlotKind = 0;
  drawW181();
  ASSERT_GE(gBoxPlotCellCount, 2);
  struct Row {
    const char* name;
    std::string measureName;
    bool cut;
  };
  const Row rows[] = {{"long name", longName, true}, {"short name", gCube.MeasureNames(2), false}};
  const std::vector<char> bytes = saveMetafileBytes(181, 9000, 9000, 9000, 9000);
  std::vector<std::string> texts;
  // Text records of the metafile hold the strings as they were drawn, so a shortened name can be
  // told from a whole one.
  for (const EmfRecord& r : ofType(emfRecords(bytes), U_EMR_EXTTEXTOUTW)) texts.push_back(utf8TextOf(r));
  ASSERT_FALSE(texts.empty()) << gMetafileExportFailure;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Cells count from 1, so 0 means that no cell carries the name. The search uses the full name,
    // so gBoxPlotNames must keep it uncut even where the drawn title is shortened.
    int16_t cell = 0;
    for (int16_t k = 1; k <= gBoxPlotCellCount; ++k)
      if (gBoxPlotNames(k) == row.measureName) cell = k;
    ASSERT_NE(cell, 0);
    // The title's text ends inside its cell (the rectangle holds the text width and 75 twips).
    EXPECT_LE(gArrayNameLeft(cell) + 30 + gArrayNameWidth(cell) - 75, gArrayNameLeft(cell) + gArrayCellWidth);
    const bool whole = std::find(texts.begin(), texts.end(), row.measureName) != texts.end();
    // The mark takes three bytes in UTF-8. They are removed before the rest is compared with the
    // start of the name, and the size test makes sure that at least one byte of the name was
    // drawn: "Aver…" counts as cut, the mark alone does not.
    const bool cut = std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
      return t.size() > 3 && t.ends_with("\u2026") && row.measureName.starts_with(t.substr(0, t.size() - 3));
    });
    // All texts of the metafile are searched, so the long name may not appear in full anywhere in
    // it, and the short one may not appear shortened.
    EXPECT_EQ(whole, !row.cut);
    EXPECT_EQ(cut, row.cut);
  }
}
}  // namespace
