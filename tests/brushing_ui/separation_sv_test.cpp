// The Separation SV on a small cube built from a text file: W147's choice and Plot under the
// Universal Subset and another one, W19's order, W76's buttons and colour grid, W32's choice and
// Clear, W66's legend and its drawing passes, and the step after a new active subset. Every
// stored change is read back from the cube file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../cube/cube_on_disk.h"
#include "../support/text_cube.h"
#include "brushing/colour_codes.h"
#include "brushing/separation_choice.h"
#include "brushing/separation_defaults.h"
#include "brushing/ui/brushing_windows.h"
#include "brushing/ui/form019_order_values.h"
#include "brushing/ui/form032_dimensions.h"
#include "brushing/ui/form066_scatter_plot.h"
#include "brushing/ui/form076_sv_manager.h"
#include "brushing/ui/form147_values.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/open_cube.h"
#include "display_option_clicks.h"
#include "drawing/cell_geometry.h"
#include "drawing/scatter_cell_inputs.h"
#include "import/default_import.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "platform/forms/screenshot.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/scatter/brushing_plot.h"
#include "plots/scatter/separation_legend.h"
#include "records/record_file.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/screen_metrics.h"
#include "shell/suppress_events.h"
#include "shell/ui/form051_processing.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/subset_windows.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/redraw_current_sv.h"

namespace fs = std::filesystem;

namespace {

// 48 records: G takes g0..g11 four records at a time (values 1..12), L runs A, B, C, D (values
// 1..4), X 0..235 in steps of 5, Y 10..16.
std::string separationCsv() {
  std::string text = "G,L,X,Y\n";
  for (int i = 0; i < 48; ++i)
    text += "g" + std::to_string(i / 4) + "," + std::string(1, char('A' + i % 4)) + "," +
            std::to_string(5 * i) + "," + std::to_string(10 + i % 7) + "\n";
  return text;
}

// A picture that notes the colours of each block of points it is asked to draw: the passes.
class PassPicture : public PictureBox {
public:
  using PictureBox::PictureBox;
  std::vector<std::vector<int32_t>> blocks;
  void DrawPoints(std::span<const TwipsPoint> points, std::span<const PointCircle> symbol) override {
    std::vector<int32_t> colours;
    for (const PointCircle& c : symbol) colours.push_back(c.colour);
    if (!points.empty()) blocks.push_back(colours);
    PictureBox::DrawPoints(points, symbol);
  }
};

class SeparationSV : public testing::Test {
protected:
  void SetUp() override {
    m_folder = makeTestFolder("morvane-separation-");
    ASSERT_NO_FATAL_FAILURE(openCubeFromText(m_folder, "sep.csv", separationCsv(), "Sep.CUBE"));
    ASSERT_EQ(dimensionCount(), 2);
    setCurrentSV(SV::Separation);
    installBrushingWindows();
    gCube.Header.Choices.BaseMeasure = 1;
    gCube.Header.Choices.FixedMeasure = 2;
    gCube.Header.Choices.BaseVertical = 0;
    useSeparationDimension(1);
    gCube.Header.Choices.SeparationDimension = 1;
    gCube.Header.SeparationShow.ShowOthersOption = 0;  // the Others shown, every group drawn
    gCube.Header.SeparationShow.ShowSoloOption = 1;
  }
  void TearDown() override {
    closeWindowsAndCube({19, 32, 35, 41, 66, 76, 97, 147});
    ModalDriver::clear();
    fs::remove_all(m_folder);
  }

  // The SV's start steps after its layout, in their order (W125 and W127 left out).
  static void startSV() {
    gSelectedValueButton = 1;
    int16_t active = activeSubset();
    m013BuildRecordNoArrayDirect(active);
    m001ShowProcessing(opBuildDimenActiveRecordCountArray);
    m018InitForm076();
    form<Form076>().Show();
    m018InitForm032();
    form<Form032>().Show();
    m018InitForm147();
    form<Form147>().Show();
    Form066& w = form<Form066>();
    w.Show();
    w.Move(6405, 120, 7080, 8175);
    m018InitForm066();
  }

  CubeRecord fileCube() const { return readCubeOnDisk(m_folder + "/Sep.CUBE"); }

  // What the in-place writes left in the file is what a whole write of the cube gives.
  void expectFileAsWholeWrite() const {
    const std::string path = m_folder + "/Sep.CUBE";
    auto bytesOf = [&] {
      std::ifstream in(path, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The settings lie where the record places them: the in-place path is the one taken.
    EXPECT_TRUE(rewriteCubeParts(openCubeFile(), gCube, {CubePart::Separations}, gCubeMeasureValuesOffsetOnDisk));
    const std::string inPlace = bytesOf();
    saveWholeCube();
    EXPECT_EQ(inPlace == bytesOf(), true);
  }

  static void selectRows(std::initializer_list<int> rows) {
    ListGrid& list = *form<Form147>().List1;
    for (int r = 0; r < list.ListCount(); ++r) list.setSelected(r, false);
    for (int r : rows) list.setSelected(r - 1, true);
  }

  static std::vector<int32_t> separated() {
    std::vector<int32_t> v;
    for (int16_t k = 1; k <= separationInUse().ValueCount; ++k) v.push_back(separationInUse().ValueNumbers(k));
    return v;
  }

  // A region subset over X made active as W159's Active button makes it.
  static void activateXRange(float low, float high) {
    CubeHeaderRecord& h = gCube.Header;
    const int16_t n = int16_t(h.SubsetCount + 1);
    gCube.Subsets.ReDimPreserve(1, n);
    gCube.SubsetNames.ReDimPreserve(1, n);
    gCube.SubsetValueStrings.ReDimPreserve(1, n);
    SubsetRecord s;
    s.Id = int16_t(h.LastSubsetId + 1);
    s.Kind = 3;
    s.RegionType = 2;
    s.RegionXMeasure = 1;
    s.RegionYMeasure = 2;
    s.RegionXLow = low;
    s.RegionXHigh = high;
    s.RegionYLow = 0;
    s.RegionYHigh = 100;
    gCube.Subsets(n) = s;
    h.SubsetCount = n;
    h.LastSubsetId = s.Id;
    m031SetActiveSubset(n);
    ASSERT_EQ(activeSubset(), n) << "brush " << brushSubset();
    int16_t active = activeSubset();
    m013BuildRecordNoArrayDirect(active);
    ASSERT_EQ(gActiveRecordCount, int32_t(high - low) / 5 + 1);
    m001ShowProcessing(opBuildDimenActiveRecordCountArray, true);
    ASSERT_EQ(gCube.DimenActiveRecordCounts(1, 1), low == 0 ? 4 : 0);
    ASSERT_TRUE(activeSubsetStepRegistered(SV::Separation));
    runActiveSubsetStep();
  }

  std::string m_folder;
};

TEST_F(SeparationSV, ValuesListsWholeCubeCountsAndPlotsTheChosenRows) {
  startSV();
  Form147& w = form<Form147>();
  ASSERT_EQ(w.List1->ListCount(), 12);
  EXPECT_EQ(w.List1->CellText(1, 1), "g1");
  EXPECT_EQ(w.List1->CellText(1, 2), "4");
  EXPECT_FALSE(w.PlotButton->Enabled());
  const int16_t slot2Colour = separationInUse().ColourCodes(2);
  selectRows({2, 5, 7});
  EXPECT_TRUE(w.PlotButton->Enabled());
  w.PlotButton_Click();
  EXPECT_EQ(separated(), (std::vector<int32_t>{2, 5, 7}));
  EXPECT_EQ(separationInUse().SelectedSlot, 1);
  EXPECT_FALSE(w.PlotButton->Enabled());
  const CubeRecord c = fileCube();
  const SeparationRecord& s = c.Separations(1);
  EXPECT_EQ(s.ValueCount, 3);
  EXPECT_EQ(s.ValueNumbers(3), 7);
  EXPECT_EQ(s.SelectedSlot, 1);
  EXPECT_EQ(s.ColourCodes(2), slot2Colour);
  // W76 follows: three values and Others, the first button chosen.
  Form076& m = form<Form076>();
  EXPECT_EQ(m.ButtonX[0]->Caption(), "g1");
  EXPECT_EQ(m.ButtonX[2]->Caption(), "g6");
  EXPECT_EQ(m.ButtonX[8]->Caption(), "Others");
  EXPECT_FALSE(m.ButtonX[0]->Enabled());
  // A ninth selected row is deselected again, and all selected after the eighth with it.
  selectRows({1, 2, 3, 4, 5, 6, 7, 8, 10, 11});
  EXPECT_FALSE(w.List1->Selected(9));
  EXPECT_FALSE(w.List1->Selected(10));
  EXPECT_TRUE(w.List1->Selected(7));
}

// Every option of W41 draws W66 again with the new setting.
TEST_F(SeparationSV, DisplayOptionsRedrawThePlot) {
  gCube.Separations(1).ValueCount = 2;
  gCube.Separations(1).ValueNumbers(1) = 2;
  gCube.Separations(1).ValueNumbers(2) = 7;
  startSV();
  expectEveryDisplayOptionRedraws(*form<Form066>().Pic1);
}

TEST_F(SeparationSV, AnotherSubsetListsOnlyItsValuesAndDropsTheOthers) {
  gCube.Separations(1).ValueCount = 2;
  gCube.Separations(1).ValueNumbers(1) = 2;
  gCube.Separations(1).ValueNumbers(2) = 7;
  startSV();
  // Records 20..47: values 6..12.
  activateXRange(100, 235);
  Form147& w = form<Form147>();
  ASSERT_EQ(w.List1->ListCount(), 7);
  EXPECT_EQ(w.List1->CellText(0, 1), "g5");
  EXPECT_EQ(separated(), (std::vector<int32_t>{7}));
  // Rows map back to their values.
  selectRows({1, 3});
  w.PlotButton_Click();
  EXPECT_EQ(separated(), (std::vector<int32_t>{6, 8}));
  // A subset without any of them leaves the first listed value: records 0..11 hold values 1..3.
  activateXRange(0, 55);
  EXPECT_EQ(separated(), (std::vector<int32_t>{1}));
}

TEST_F(SeparationSV, OrderValuesMovesPicksToTheFrontWithTheirColours) {
  useSeparationDimension(2);
  gCube.Header.Choices.SeparationDimension = 2;
  SeparationRecord& s = gCube.Separations(2);
  s.ValueCount = 4;
  s.SelectedSlot = 3;
  for (int32_t k = 1; k <= 4; ++k) {
    s.ValueNumbers(k) = k;
    s.ColourCodes(k) = int16_t(100 * k + 1);
  }
  startSV();
  m018InitForm019();
  Form019& w = form<Form019>();
  ASSERT_EQ(w.List1->ListCount(), 4);
  EXPECT_EQ(w.List1->CellText(2, 1), "C");
  EXPECT_FALSE(w.ApplyButton->Enabled());
  w.List1->setListIndex(2);  // C
  w.List1->setListIndex(0);  // A
  w.List1->setListIndex(2);  // C again: nothing
  EXPECT_EQ(gOrderPickedCount, 2);
  EXPECT_TRUE(w.ApplyButton->Enabled());
  EXPECT_EQ(w.List1->CellForeColor(2, 1), kOrderPickedColour);
  EXPECT_EQ(w.List1->CellForeColor(0, 0), kOrderPickedColour);
  EXPECT_NE(w.List1->CellForeColor(1, 1), kOrderPickedColour);
  EXPECT_EQ(w.List2->CellText(1, 1), "A");
  EXPECT_NE(w.List2->CellForeColor(1, 1), kOrderUnplacedColour);
  EXPECT_EQ(w.List2->CellForeColor(2, 1), kOrderUnplacedColour);
  EXPECT_EQ(w.List2->CellForeColor(3, 0), kOrderUnplacedColour);
  w.ApplyButton_Click();
  const CubeRecord onDisk = fileCube();
  const SeparationRecord& stored = onDisk.Separations(2);
  const int32_t order[] = {3, 1, 2, 4};
  for (int32_t k = 1; k <= 4; ++k) {
    EXPECT_EQ(stored.ValueNumbers(k), order[k - 1]) << k;
    EXPECT_EQ(stored.ColourCodes(k), int16_t(100 * order[k - 1] + 1)) << k;
  }
  // C was drawn on top, and stays so at its new place.
  EXPECT_EQ(stored.SelectedSlot, 1);
  EXPECT_EQ(separationInUse().SelectedSlot, 1);
  EXPECT_EQ(form<Form076>().ButtonX[0]->Caption(), "C");
  EXPECT_TRUE(w.ResetButton->Enabled());
  EXPECT_FALSE(w.ApplyButton->Enabled());
  EXPECT_EQ(gOrderPickedCount, 0);
  expectFileAsWholeWrite();
}

// After Order, W76's chosen button is the one of the value the user chose, wherever it moved,
// and the next colour click recolours that value.
TEST_F(SeparationSV, OrderKeepsTheChosenButtonWithItsValue) {
  struct Case {
    const char* name;
    int16_t chosenButton;  // 1..9 before the order
    int16_t afterOrder;    // the button chosen after the order 3, 1, 2, 4
    int16_t recoloured;    // the value number the next colour click recolours, 0 = Others
  };
  const Case cases[] = {
      {"the third value moves to 1", 3, 1, 3},
      {"the first value moves to 2", 1, 2, 1},
      {"the fourth stays at 4", 4, 4, 4},
      {"Others stays Others", 9, 9, 0},
  };
  useSeparationDimension(1);
  gCube.Header.Choices.SeparationDimension = 1;
  startSV();
  Form076& manager = form<Form076>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeparationRecord& s = gCube.Separations(1);
    s.ValueCount = 4;
    s.SelectedSlot = 1;
    for (int32_t k = 1; k <= 9; ++k) {
      s.ValueNumbers(k) = k <= 4 ? k : 0;
      s.ColourCodes(k) = int16_t(100 * k + 1);
    }
    m018GetSeparationData(1);
    m018InitForm076();
    m018ShowColourBox(int16_t(c.chosenButton - 1));
    ASSERT_EQ(gSelectedValueButton, c.chosenButton);
    m018InitForm019();
    Form019& order = form<Form019>();
    order.List1->setListIndex(2);  // g2
    order.List1->setListIndex(0);  // g0
    order.ApplyButton_Click();
    EXPECT_EQ(gSelectedValueButton, c.afterOrder);
    EXPECT_FALSE(manager.ButtonX[size_t(c.afterOrder - 1)]->Enabled());
    // Code 1008, the grid's last cell.
    manager.Pic2_MouseDown(1, 0, float(manager.Pic2->ScaleWidth() - 15),
                           float(manager.Pic2->ScaleHeight() - 15));
    const CubeRecord onDisk = fileCube();
    const SeparationRecord& stored = onDisk.Separations(1);
    for (int32_t k = 1; k <= 4; ++k) {
      const bool recoloured = stored.ValueNumbers(k) == c.recoloured;
      EXPECT_EQ(stored.ColourCodes(k) == 1008, recoloured) << "value " << stored.ValueNumbers(k);
    }
    EXPECT_EQ(stored.ColourCodes(9) == 1008, c.recoloured == 0);
    order.Unload();
  }
}

TEST_F(SeparationSV, ManagerButtonsAndColourGrid) {
  struct Case {
    const char* name;
    int16_t dimension;
    std::vector<int32_t> values;
    const char* button9;
    bool colourBox;
  };
  const Case cases[] = {
      {"every value separated: no Others", 2, {1, 2, 3, 4}, "9", true},
      {"some values separated", 1, {3, 4}, "Others", true},
      {"a value outside the dimension is left out", 1, {3, 40}, "Others", true},
      {"none separated", 1, {}, "9", false},
  };
  startSV();
  Form076& w = form<Form076>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    useSeparationDimension(c.dimension);
    SeparationRecord& s = gCube.Separations(c.dimension);
    s.ValueCount = int16_t(c.values.size());
    for (size_t k = 0; k < c.values.size(); ++k) s.ValueNumbers(int32_t(k + 1)) = c.values[k];
    gSelectedValueButton = 1;
    m018InitForm076();
    EXPECT_EQ(w.ButtonX[8]->Caption(), c.button9);
    EXPECT_EQ(w.SBox->Visible(), c.colourBox);
    if (c.values.size() == 2 && c.values[1] == 40) {
      EXPECT_EQ(w.ButtonX[1]->Caption(), "2");
    }
    if (c.values.empty())
      for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(w.ButtonX[size_t(i)]->Caption(), std::to_string(i + 1));
        EXPECT_TRUE(w.ButtonX[size_t(i)]->Enabled()) << i;
      }
  }
  // With nothing separated a colour is stored, and W66 is not drawn for it.
  useSeparationDimension(1);
  m018ShowColourBox(2);
  EXPECT_FALSE(w.ButtonX[2]->Enabled());
  ASSERT_TRUE(w.SBox->Visible());
  gPlotPointCount = -7;  // any drawing would set it
  w.Pic2_MouseDown(1, 0, float(w.Pic2->ScaleWidth() - 15), float(w.Pic2->ScaleHeight() - 15));
  EXPECT_EQ(separationInUse().ColourCodes(3), 1008);
  EXPECT_EQ(fileCube().Separations(1).ColourCodes(3), 1008);
  EXPECT_EQ(gPlotPointCount, -7);
  EXPECT_EQ(w.SBox->Left(), 2940);
  EXPECT_EQ(w.SBox->Top(), 3780);
  // Code 403 puts the box on row 4, column 3.
  w.Pic2_MouseDown(1, 0, 3 * 420 - 200, 4 * 420 - 200);
  EXPECT_EQ(separationInUse().ColourCodes(3), 403);
  EXPECT_EQ(w.SBox->Left(), 840);
  EXPECT_EQ(w.SBox->Top(), 1260);
  // No chosen button (a dimension without values was picked): the grid ignores the click.
  gSelectedValueButton = 0;
  const int16_t before[9] = {separationInUse().ColourCodes(1), separationInUse().ColourCodes(2),
                             separationInUse().ColourCodes(3), separationInUse().ColourCodes(4),
                             separationInUse().ColourCodes(5), separationInUse().ColourCodes(6),
                             separationInUse().ColourCodes(7), separationInUse().ColourCodes(8),
                             separationInUse().ColourCodes(9)};
  w.Pic2_MouseDown(1, 0, 10, 10);
  for (int32_t i = 1; i <= 9; ++i) EXPECT_EQ(separationInUse().ColourCodes(i), before[i - 1]) << i;
  EXPECT_FALSE(FormRegistry::isVisible(14));
  // With values separated the grid redraws W66 in the new colour.
  gSelectedValueButton = 1;
  gCube.Separations(1).ValueCount = 2;
  m018InitForm076();
  gPlotPointCount = -7;
  w.Pic2_MouseDown(1, 0, 10, 10);
  EXPECT_EQ(separationInUse().ColourCodes(1), 101);
  EXPECT_GT(gPlotPointCount, 0);
  expectFileAsWholeWrite();
  w.Move(120, 120, w.Width(), w.Height());
  EXPECT_TRUE(saveScreenshot(w, QDir::temp().filePath("morvane_w76.png").toStdString()));
}

TEST_F(SeparationSV, DimensionsChooseAndClear) {
  struct Case {
    const char* name;
    int16_t button;
    int16_t valuesOfDimension2;
    int16_t after;
  };
  const Case cases[] = {
      {"button 5, three values", 5, 3, 3},
      {"Others, no values", 9, 0, 0},
      {"none chosen becomes 1", 0, 2, 1},
  };
  startSV();
  Form032& w = form<Form032>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      w.List1->setListIndex(0);  // back to dimension 1 (a click from code, as the user's)
    }
    SeparationRecord& s = gCube.Separations(2);
    s.ValueCount = c.valuesOfDimension2;
    for (int32_t k = 1; k <= 4; ++k) s.ValueNumbers(k) = k;
    gSelectedValueButton = c.button;
    w.List1->setListIndex(1);
    EXPECT_EQ(separationDimensionInUse(), 2);
    EXPECT_EQ(fileCube().Header.Choices.SeparationDimension, 2);
    EXPECT_EQ(gSelectedValueButton, c.after);
    if (c.button == 9) {
      EXPECT_TRUE(form<Form076>().ButtonX[8]->Enabled());
    }
  }
  // A click on the current dimension writes nothing.
  const auto stamp = fs::last_write_time(m_folder + "/Sep.CUBE");
  const auto size = fs::file_size(m_folder + "/Sep.CUBE");
  gCube.Header.Choices.SeparationDimension = 1;  // would show in the file if written
  w.List1->setListIndex(-1);
  w.List1->setListIndex(1);
  EXPECT_EQ(fs::last_write_time(m_folder + "/Sep.CUBE"), stamp);
  EXPECT_EQ(fs::file_size(m_folder + "/Sep.CUBE"), size);
  EXPECT_EQ(fileCube().Header.Choices.SeparationDimension, 2);
  gCube.Header.Choices.SeparationDimension = 2;
  // Clear stores no values and W66 draws without separation.
  gCube.Separations(2).ValueCount = 2;
  m018GetSeparationData(2);
  m018InitForm066();
  ASSERT_NE(gLegendHeight, 0);
  w.ClearButton_Click();
  EXPECT_EQ(fileCube().Separations(2).ValueCount, 0);
  EXPECT_EQ(separationInUse().ValueCount, 0);
  EXPECT_EQ(gLegendHeight, 0);
  EXPECT_EQ(form<Form147>().List1->SelCount(), 0);
  EXPECT_FALSE(form<Form076>().SBox->Visible());
  expectFileAsWholeWrite();
}

TEST_F(SeparationSV, LegendOthersEntryChoosesTheOthersButton) {
  startSV();
  selectRows({2, 5, 7});
  form<Form147>().PlotButton_Click();
  ASSERT_EQ(gLegendEntryCount, 4);
  const float top = gCellFrameBottom + gPlotMargin;
  Form066& w = form<Form066>();
  w.Pic1_MouseDown(1, 0, gLegendEntryLefts(4) + 30, top + gLegendEntryTops(4) + gLegendRowHeight / 2);
  EXPECT_EQ(separationInUse().SelectedSlot, 4);
  EXPECT_EQ(fileCube().Separations(1).SelectedSlot, 4);
  EXPECT_EQ(gSelectedValueButton, 9);
  EXPECT_FALSE(form<Form076>().ButtonX[8]->Enabled());
  EXPECT_TRUE(form<Form076>().ButtonX[0]->Enabled());
  expectFileAsWholeWrite();
}

// A resize blanks W66 until Refresh: no point or legend entry answers a press on the blank
// picture, and the plot takes the new picture's size. While events are suppressed a resize
// leaves the plot as it is.
TEST_F(SeparationSV, AResizedPlotAnswersNothingUntilRefresh) {
  startSV();
  selectRows({2, 5, 7});
  form<Form147>().PlotButton_Click();
  ASSERT_GT(gPlotPointCount, 0);
  ASSERT_EQ(gLegendEntryCount, 4);
  Form066& w = form<Form066>();
  const int32_t points = gPlotPointCount;
  {
    SuppressEvents quiet;
    w.Move(w.Left(), w.Top(), w.Width() + 300, w.Height() + 300);
  }
  EXPECT_EQ(gPlotPointCount, points);
  EXPECT_EQ(gLegendEntryCount, 4);
  const float top = gCellFrameBottom + gPlotMargin;
  const float entryX = gLegendEntryLefts(4) + 30, entryY = top + gLegendEntryTops(4) + gLegendRowHeight / 2;
  const int16_t slot = separationInUse().SelectedSlot;
  ASSERT_NE(slot, 4);
  w.Move(w.Left(), w.Top(), w.Width() + 1200, w.Height() + 600);
  EXPECT_EQ(gPlotPointCount, 0);
  EXPECT_EQ(gLegendEntryCount, 0);
  EXPECT_FLOAT_EQ(gPlotWidth, float(w.Pic1->ScaleWidth()));
  EXPECT_TRUE(w.RefreshButton->Enabled());
  w.Pic1_MouseDown(1, 0, entryX, entryY);
  EXPECT_EQ(separationInUse().SelectedSlot, slot);
  w.RefreshButton_Click();
  EXPECT_EQ(gPlotPointCount, points);
  EXPECT_EQ(gLegendEntryCount, 4);
}

TEST_F(SeparationSV, OperationDrawsOthersThenTheValuesWithTheSelectedOnTop) {
  startSV();
  selectRows({2, 5, 7});
  form<Form147>().PlotButton_Click();
  std::map<int32_t, int> slotOfColour;
  for (int slot : {1, 2, 3, 9}) slotOfColour[paletteColourOr(separationInUse().ColourCodes(slot), 101)] = slot;
  ASSERT_EQ(slotOfColour.size(), 4u);
  struct Case {
    const char* name;
    int16_t selected;
    std::vector<int> passes;
  };
  const Case cases[] = {
      {"slot 1 on top", 1, {9, 3, 2, 1}},
      {"slot 2 on top", 2, {9, 3, 1, 2}},
  };
  QWidget host;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    useSelectedSeparationSlot(c.selected);
    m018PutSeparationData(1);
    PassPicture picture(&host);
    picture.setBorderStyle(0);
    picture.Move(0, 0, 6720, 6720);
    gPlotWidth = 6720;
    gPlotHeight = 6720;
    m018LockedInitForm066(picture);
    std::vector<int> passes;
    for (const auto& block : picture.blocks)
      for (int32_t colour : block)
        if (auto it = slotOfColour.find(colour); it != slotOfColour.end()) {
          if (passes.empty() || passes.back() != it->second) passes.push_back(it->second);
          break;
        }
    EXPECT_EQ(passes, c.passes);
    EXPECT_EQ(gPlotPointCount, 48);
  }
}

}  // namespace
