// Switching SVs: windows placed from their slots and stored back on close, the refusals with
// the W61 and W12 notices, SVs not built yet, and a damaged SV key.
#include "sv_fixture.h"

#include <functional>

#include "drawing/scatter_cell_inputs.h"
#include "partitions/partition_plot.h"
#include "platform/controls/panel3d.h"
#include "plots/quantile/univariate_data.h"
#include "plots/scatter/double_scatter_plot.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/zspace/z_intervals.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/plot_view_inputs.h"
#include "platform/listgrid/list_grid.h"
#include "workspaces/ui/form012_no_dimensions_notice.h"
#include "workspaces/ui/form061_no_cube_notice.h"
#include "workspaces/ui/window_catalogue.h"

namespace sv_test {
namespace {

struct Rect {
  int left, top, width, height;
};
Rect rectOf(int n) {
  const Form& w = *FormRegistry::find(n);
  return {w.Left(), w.Top(), w.Width(), w.Height()};
}
void expectRect(int n, Rect r) {
  SCOPED_TRACE("W" + std::to_string(n));
  ASSERT_TRUE(FormRegistry::isLoaded(n));
  const Rect got = rectOf(n);
  EXPECT_EQ(got.left, r.left);
  EXPECT_EQ(got.top, r.top);
  EXPECT_EQ(got.width, r.width);
  EXPECT_EQ(got.height, r.height);
}

TEST_F(SVWindowsTest, StartPlacesShowsAndDrawsInOrder) {
  switchTo(SV::SingleScatterPlot);
  EXPECT_EQ(gCurrentSV, SV::SingleScatterPlot);
  EXPECT_EQ(gCurrentSVText, "Single Scatter Plot SV");
  EXPECT_EQ(gCube.Header.LastSVName, fixedLengthText("SingleScatterPlot", 50));
  for (int n : {70, 21, 22, 23, 24}) EXPECT_TRUE(FormRegistry::isVisible(n)) << n;
  // W35 is placed (created hidden) but shown only when a record is picked.
  ASSERT_TRUE(FormRegistry::isLoaded(35));
  EXPECT_FALSE(FormRegistry::isVisible(35));
  expectRect(24, {int(gControl.WindowLeft(24)), int(gControl.WindowTop(24)),
                  int(gControl.WindowWidth(24)), int(gControl.WindowHeight(24))});
  const std::vector<std::string> expected = {"m008InitForm023", "m017InitForm070",
                                             "m008InitForm022", "m008InitForm021",
                                             "m008InitForm024 (W24 shown)"};
  EXPECT_EQ(callLog(), expected);
  EXPECT_TRUE(main().SampleButton->Enabled());
  EXPECT_EQ(gSamplingDisabled, 0);
}

TEST_F(SVWindowsTest, MovedWindowComesBackAfterSwitchAndRestart) {
  switchTo(SV::SingleScatterPlot);
  FormRegistry::find(24)->Move(1005, 2010, 7200, 8010);
  FormRegistry::find(70)->Move(300, 450, 9999, 9999);  // the manager keeps its own size
  gControl.WindowHidden(23) = 1;  // closed by the user earlier: survives the SV's close
  switchTo(SV::Separation);
  EXPECT_FALSE(FormRegistry::isLoaded(24));
  EXPECT_FALSE(FormRegistry::isLoaded(23));
  EXPECT_EQ(gUnloadAllowed, 0);
  const ControlRecord disk = recordOnDisk();
  EXPECT_EQ(disk.WindowLeft(24), 1005);
  EXPECT_EQ(disk.WindowTop(24), 2010);
  EXPECT_EQ(disk.WindowWidth(24), 7200);
  EXPECT_EQ(disk.WindowHeight(24), 8010);
  EXPECT_EQ(disk.WindowLeft(70), 300);
  EXPECT_EQ(disk.WindowHidden(23), 1);

  switchTo(SV::SingleScatterPlot);
  expectRect(24, {1005, 2010, 7200, 8010});
  EXPECT_EQ(FormRegistry::find(70)->Left(), 300);
  EXPECT_EQ(FormRegistry::find(70)->Top(), 450);
  // Its init procedure ran, but a window the user closed stays hidden.
  EXPECT_TRUE(FormRegistry::isLoaded(23));
  EXPECT_FALSE(FormRegistry::isVisible(23));

  // A restart of the program reads the same record back.
  m003CloseCurrentSV();
  closeControlFile();
  gControl = ControlRecord{};
  m001OpenControlFile();
  m003StartCurrentSV();
  expectRect(24, {1005, 2010, 7200, 8010});
}

// The arrays of the plot's size that an SV's drawings leave behind go with the SV: the next SV
// builds its own, and arrays left over would add up over a session.
TEST_F(SVWindowsTest, AnSVLeftHandsBackItsPlotSizedArrays) {
  switchTo(SV::SingleScatterPlot);
  const int32_t n = 1000;
  struct Row {
    const char* name;
    bool (*held)();
  };
  gPlotRecordNumbers.ReDim(1, n);
  gPlotPointXs.ReDim(1, n);
  gJitteredYValues.ReDim(1, n);
  gUnivariateValues.ReDim(1, n);
  gRightPlotHits.PointX.ReDim(1, n);
  gBinEntryRecords.resize(size_t(n));
  gBinEntryNext.resize(size_t(n));
  gZSortedRecords.ReDim(1, n);
  gActiveRecordParts.ReDim(1, n);
  const Row rows[] = {
      {"plot record numbers", [] { return gPlotRecordNumbers.IsAllocated(); }},
      {"point positions", [] { return gPlotPointXs.IsAllocated(); }},
      {"jittered values", [] { return gJitteredYValues.IsAllocated(); }},
      {"univariate values", [] { return gUnivariateValues.IsAllocated(); }},
      {"double plot hits", [] { return gRightPlotHits.PointX.IsAllocated(); }},
      {"partition parts", [] { return gActiveRecordParts.IsAllocated(); }},
      {"Z-sorted records", [] { return gZSortedRecords.IsAllocated(); }},
      {"sunflower chains", [] { return gBinEntryRecords.capacity() + gBinEntryNext.capacity() != 0; }},
  };
  switchTo(SV::Separation);
  for (const Row& row : rows) EXPECT_FALSE(row.held()) << row.name;
}

TEST_F(SVWindowsTest, HiddenOptionalWindowKeepsItsEarlierSlot) {
  switchTo(SV::SingleScatterPlot);
  gControl.WindowLeft(21) = 777;
  FormRegistry::find(21)->Hide();
  FormRegistry::find(21)->Move(10, 10, 3000, 3000);
  m003CloseCurrentSV();
  EXPECT_EQ(gControl.WindowLeft(21), 777);
  EXPECT_FALSE(FormRegistry::isLoaded(21));
}

TEST_F(SVWindowsTest, KeepLayoutLeavesWindowsWhereTheyAreOnce) {
  switchTo(SV::SingleScatterPlot);
  FormRegistry::find(24)->Move(111, 222, 7333, 8444);
  gKeepSVLayout = 1;
  m003StartSingleScatterPlotSV();
  EXPECT_EQ(gKeepSVLayout, 0);
  expectRect(24, {111, 222, 7333, 8444});
  m003StartSingleScatterPlotSV();
  EXPECT_EQ(FormRegistry::find(24)->Left(), int(gControl.WindowLeft(24)));
}

TEST_F(SVWindowsTest, NoCubeShowsOnlyTheNoCubeNotice) {
  gNoCubeOpen = 1;
  gCurrentSVText = "Select Cube SV";
  gCube.Header.LastSVName = "unchanged";
  const ControlRecord before = gControl;
  switchTo(SV::SingleScatterPlot);
  ASSERT_TRUE(FormRegistry::isVisible(61));
  Form061& notice = *FormRegistry::findType<Form061>();
  EXPECT_EQ(notice.Left(), 240);
  EXPECT_EQ(notice.Top(), 240);
  EXPECT_EQ(notice.Caption(), " W61  Notice");
  EXPECT_EQ(notice.Message->Caption(),
            "There is no Cube selected. Go to Select Cube SV to select one, or go to Create "
            "Cube SV to create one.");
  for (int n : {70, 21, 22, 23, 24, 35}) EXPECT_FALSE(FormRegistry::isLoaded(n)) << n;
  EXPECT_TRUE(callLog().empty());
  EXPECT_EQ(gCurrentSVText, "Select Cube SV");
  EXPECT_EQ(gCube.Header.LastSVName, "unchanged");

  m003CloseCurrentSV();  // closes only the notice; nothing is stored
  EXPECT_FALSE(FormRegistry::isLoaded(61));
  for (int slot : {24, 70, 23}) EXPECT_EQ(gControl.WindowLeft(slot), before.WindowLeft(slot));
}

TEST_F(SVWindowsTest, NoDimensionsRefusesAfterPlacingOrBefore) {
  gCube.Header.DimensionCount = 0;
  gKeepSVLayout = 1;
  switchTo(SV::PartitionDimensions);
  ASSERT_TRUE(FormRegistry::isVisible(12));
  EXPECT_EQ(FormRegistry::findType<Form012>()->Message->Caption(),
            "There is no Dimension specified for this Cube. This SV is meaningless.");
  EXPECT_EQ(gKeepSVLayout, 1);  // refused before the layout step

  switchTo(SV::Separation);  // passes the cube check, so the flag is spent
  EXPECT_EQ(gKeepSVLayout, 0);
  EXPECT_FALSE(FormRegistry::isLoaded(76));
  switchTo(SV::Separation);
  ASSERT_TRUE(FormRegistry::isLoaded(76));  // placed, not shown
  EXPECT_FALSE(FormRegistry::isVisible(76));
  EXPECT_EQ(FormRegistry::find(76)->Left(), int(gControl.WindowLeft(76)));
  ASSERT_TRUE(FormRegistry::isVisible(12));
  EXPECT_EQ(FormRegistry::find(12)->Left(), 240);
  EXPECT_NE(gCube.Header.LastSVName, fixedLengthText("Separation", 50));

  FormRegistry::find(76)->Move(5, 5);
  const float storedLeft = gControl.WindowLeft(76);
  switchTo(SV::SingleScatterPlot);
  EXPECT_FALSE(FormRegistry::isLoaded(12));
  EXPECT_EQ(gControl.WindowLeft(76), storedLeft);  // only the notice was closed
}

// A start skips a window that the catalogue cannot load, so a layout row naming one would leave
// a hole in the SV unnoticed: every window of every layout must be loadable.
TEST_F(SVWindowsTest, EveryLayoutWindowCanBeLoaded) {
  for (const SVLayoutTable& layout : svLayoutTables())
    for (const SVWindowSlot& entry : layout.windows)
      EXPECT_TRUE(windowIsBuilt(entry.window)) << svKeyText(layout.sv) << ": W" << entry.window;
}

// The dispatch finds each SV's own start and close, and none for SV::None, which a damaged key
// becomes.
TEST(SVDispatch, EverySVHasItsOwnRow) {
  ASSERT_EQ(svDispatchTable().size(), size_t(kSVCatalogueCount));
  for (int16_t row = 1; row <= kSVCatalogueCount; ++row) {
    const SV sv = static_cast<SV>(row);
    const SVDispatchRow* found = findSVDispatchRow(sv);
    ASSERT_NE(found, nullptr) << svKeyText(sv);
    EXPECT_EQ(found->sv, sv) << svKeyText(sv);
  }
  EXPECT_EQ(findSVDispatchRow(SV::None), nullptr);
}

// The last SVs to be built start with their windows shown, no message left, the cube line kept.
TEST_F(SVWindowsTest, TheSunflowerSVsStartWithTheirWindows) {
  gCubeFilePath = "/cubes/a.CUBE";
  m006ShowCurrentCube();
  struct SunflowerStart {
    SV sv;
    std::vector<int> windows;
  };
  const SunflowerStart starts[] = {{SV::SunflowerPlotMatrix, {95, 81, 82}}, {SV::DoubleSunflowerPlot, {94, 89}}};
  for (const SunflowerStart& start : starts) {
    SCOPED_TRACE(svKeyText(start.sv));
    switchTo(start.sv);
    EXPECT_EQ(gCurrentSV, start.sv);
    EXPECT_EQ(mainMessageText(), "");
    for (int n : start.windows) EXPECT_TRUE(FormRegistry::isVisible(n)) << n;
    EXPECT_EQ(mainStatusText(), " Current Cube: \"/cubes/a.CUBE\"");
  }
  gCubeFilePath.clear();
}

TEST_F(SVWindowsTest, DamagedKeyStartsSelectCubeAndSelectsItsRow) {
  for (const char* key : {"", "singleScatterPlot", "SingleScatterPlot ", "Garbage\x01"}) {
    SCOPED_TRACE(key);
    main().List1->setListIndex(-1);
    setCurrentSV(svOfKey(key));
    m003StartCurrentSV();
    EXPECT_EQ(gCurrentSV, SV::SelectCube);
    EXPECT_EQ(main().List1->ListIndex(), 1);
    EXPECT_FALSE(main().SampleButton->Enabled());
    EXPECT_EQ(main().SampleButton->Caption(), " Sampling is disabled in this SV");
  }
}

}  // namespace
}  // namespace sv_test
