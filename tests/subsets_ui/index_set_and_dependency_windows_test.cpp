// W182-M Create Index Set with a fixed bin selection, and W149-M Dependencies opened from W9's
// Remove button, offscreen.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "../support/text_cube.h"
#include "../cube/cube_on_disk.h"
#include "../shell_ui/shell_ui_fixture.h"
#include "../subsets/dimension_fixture.h"
#include "../subsets/subset_fixture.h"
#include "cube/cube_file.h"
#include "cube/cube_contents.h"
#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "cube/ui/form009_dimensions.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/text.h"
#include "records/record_file.h"
#include "shell/control_file.h"
#include "shell/start_values.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/form052_pending_changes.h"
#include "subsets/index_set_creation.h"
#include "subsets/subset_choices.h"
#include "subsets/ui/form044_confirm_delete_subset.h"
#include "subsets/ui/form149_dependencies.h"
#include "subsets/ui/form152_subsets_svm.h"
#include "subsets/ui/form159_active_subset_and_brush.h"
#include "subsets/ui/form182_create_index_set.h"
#include "subsets/ui/subset_windows.h"
#include "workspaces/current_sv.h"
#include "workspaces/slides.h"

namespace {

// Drives the index-set and dependency windows through their buttons and checks what reaches the
// cube file. A test builds a cube in the global gCube, writes it to a file, loads that file as the
// program does, clicks, and reads the file again, so a change left in memory does not pass as
// stored. The plot's bin selection comes from callbacks over two globals, the selected bins and a
// redraw count, which the fixture installs and drops. Modal windows are scripted before the click
// that opens them, because that click returns only once they have closed.
std::vector<int32_t> gW182Bins;
int gW182Redraws = 0;

// Gives W182 a plot with two known bins: bin 3 holds record 4, bin 7 holds records 11 and 12.
// Another bin number adds no record.
void installW182Selection() {
  gSunflowerBinSelection.selectedBins = [] { return gW182Bins; };
  // Records are appended in chain order behind those already collected, so the bins' order decides
  // the entries' order: {7, 3} gives 11, 12, 4.
  gSunflowerBinSelection.appendBinRecords = [](int32_t bin, std::vector<int32_t>& records) {
    static const std::map<int32_t, std::vector<int32_t>> chains = {{3, {4}}, {7, {11, 12}}};
    const auto it = chains.find(bin);
    if (it != chains.end()) records.insert(records.end(), it->second.begin(), it->second.end());
  };
  // Empties the same vector that selectedBins returns, so a later Create would find no bins; the
  // count shows whether, and how often, the window asked for it.
  gSunflowerBinSelection.clearAndRedraw = [] {
    gW182Bins.clear();
    ++gW182Redraws;
  };
}

class IndexSetAndDependencyWindows : public ShellWindowTest {
protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    m001OpenControlFile();
    m001SetMessageColours();
    installSubsetWindows();
    installW182Selection();
    gW182Redraws = 0;
  }
  void TearDown() override {
    // The callbacks sit in a global that outlives the fixture, so they are reset here, like the
    // cube paths and the open-cube flag below; otherwise the next test would inherit them.
    gSunflowerBinSelection = {};
    ShellWindowTest::TearDown();
    openCubeFile().close();
    gCubeFilePath.clear();
    gCubeFolder.clear();
    gOpenCubeFilePath.clear();
    gNoCubeOpen = 1;
  }
  // Writes gCube and opens it as the program does.
  void openAsCube(const std::string& name) {
    // Kept in the fixture because onDisk() reads this same file after the clicks.
    path = folder + "/" + name;
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    // A fatal assertion inside a helper leaves only that helper; the wrapper makes openAsCube
    // return as well.
    ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, path));
  }
  // Reads the file afresh rather than looking at gCube, so the result holds just what the program
  // has written.
  CubeRecord onDisk() const { return readCubeOnDisk(path); }
  // Twelve records and an index set of five entries, identifiers given out up to 8.
  void openTwelveRecordCube() {
    // The cube ends up with two subsets, the Universal Subset at position 1 and the index set at
    // position 2, and entries 1 to 5 are taken. A set made next gets identifier 9, position 3 and
    // first entry 6.
    installTwelveRecordCube();
    addIndexSet({1, 2, 3, 4, 5});
    // Set before the file is written, so the cube loaded from it also carries on at 9.
    gCube.Header.LastSubsetId = 8;
    openAsCube("twelve.CUBE");
    setCurrentSV(SV::SingleSunflowerPlot);
    setSelectedSubset(1);
  }
  std::string path;
};

TEST_F(IndexSetAndDependencyWindows, W182MakesTheClickedBinsTheBrushSubset) {
  openTwelveRecordCube();
  // Bin 7 comes before bin 3 on purpose: the entries checked below must follow the selection, not
  // the record numbers.
  gW182Bins = {7, 3};
  // W159 is filled before the subset exists, so its row count at the end shows that it was filled
  // again.
  m031InitForm159();
  m037InitForm182();
  Form182& w = form<Form182>();
  EXPECT_EQ(w.Caption(), " W182-M  Create Index Set");
  EXPECT_FALSE(w.SubsetButton->Enabled());
  EXPECT_EQ(w.MessageBar->BackColor(), 0x000000);
  EXPECT_EQ(w.MessageBar->ForeColor(), 0xFFFFFF);

  w.CreateButton->click();
  EXPECT_EQ(w.StatusBar->Caption(), " 3 Records in this Index Set");
  EXPECT_FALSE(w.CreateButton->Enabled());
  EXPECT_TRUE(w.SubsetButton->Enabled());

  // Taken between the two clicks, so the one slide expected further down can be put down to the
  // Subset click.
  const int16_t slidesBefore = gCube.Header.SlideCount;
  w.SubsetButton->click();
  EXPECT_EQ(gErrorOccurred, 0);
  const CubeRecord c = onDisk();
  const int16_t n = c.Header.SubsetCount;
  // The position n and the identifier differ: n is 3, the third subset, while the identifier is 8
  // + 1 = 9.
  EXPECT_EQ(c.Subsets(n).Id, 9);
  EXPECT_EQ(c.Subsets(n).Kind, 4);
  EXPECT_EQ(c.Subsets(n).RecordCount, 3);
  // The subset's own name stays empty; the text "INDEX-9" is found in the index set's record,
  // padded to twelve characters.
  EXPECT_EQ(c.SubsetNames(n), "");
  EXPECT_EQ(c.IndexSets(2).Name, "INDEX-9     ");
  // The first set fills entries 1 to 5, so this one starts at 6 and its three records take entries
  // 6 to 8.
  EXPECT_EQ(c.IndexSets(2).FirstEntry, 6);
  EXPECT_EQ(c.IndexSets(2).EntryCount, 3);
  EXPECT_EQ(c.IndexSetRecordNumbers(6), 11);
  EXPECT_EQ(c.IndexSetRecordNumbers(7), 12);
  EXPECT_EQ(c.IndexSetRecordNumbers(8), 4);
  // The header keeps the brush twice, as a position and as an identifier, and both must name the
  // new subset.
  EXPECT_EQ(c.Header.BrushSubset, n);
  EXPECT_EQ(c.Header.BrushSubsetId, 9);
  EXPECT_EQ(brushSubset(), n);
  // A slide of the sunflower plot keeps the view with the new brush.
  ASSERT_EQ(c.Header.SlideCount, slidesBefore + 1);
  const SlideRecord& slide = c.Slides(c.Header.SlideCount);
  EXPECT_EQ(Trim(slide.Head.Description), "Slide added when subset \"INDEX-9\" was created.");
  EXPECT_EQ(Trim(slide.Head.SVName), "SingleSunflowerPlot");
  // The slide refers to the brush by its identifier, 9, not by its position, 3.
  EXPECT_EQ(slide.Header.BrushSubsetId, 9);
  EXPECT_EQ(w.MessageBar->Caption(), " Subset \"INDEX-9\" added to Cube.");
  EXPECT_FALSE(w.SubsetButton->Enabled());
  EXPECT_FALSE(w.CreateButton->Enabled());
  // The bin selection is emptied and the plot drawn again; W159 lists the new subset.
  EXPECT_TRUE(gW182Bins.empty());
  EXPECT_EQ(gW182Redraws, 1);
  EXPECT_EQ(form<Form159>().List1->ListCount(), n);
}

TEST_F(IndexSetAndDependencyWindows, W182RefusesAnEmptySetAndAFullCube) {
  struct Row {
    const char* name;
    std::vector<int32_t> bins;
    int16_t lastId;
    bool subsetOffered;
    const char* status;
    const char* message;  // after a Subset click, "" for none
  };
  // 32767 is the largest int16_t, so no identifier can follow it. In that row the set is still
  // collected and Subset offered; the refusal comes with the Subset click.
  const Row rows[] = {
      {"no record collected", {}, 8, false, " No Records: no bins were selected", ""},
      {"identifiers used up", {7}, 32767, true, " 2 Records in this Index Set",
       " No more subset IDs: all 32,767 given out"},
  };
  for (const Row& row : rows) {
    openTwelveRecordCube();
    // Changed in memory after the file was written; the checks below look at the file's counts,
    // two subsets and one index set, which must stay as they were.
    gCube.Header.LastSubsetId = row.lastId;
    gW182Bins = row.bins;
    m037InitForm182();
    Form182& w = form<Form182>();
    w.CreateButton->click();
    EXPECT_EQ(w.StatusBar->Caption(), row.status) << row.name;
    EXPECT_EQ(w.SubsetButton->Enabled(), row.subsetOffered) << row.name;
    if (row.subsetOffered) {
      w.SubsetButton->click();
      EXPECT_EQ(w.MessageBar->Caption(), row.message) << row.name;
      EXPECT_FALSE(w.SubsetButton->Enabled()) << row.name;
    }
    const CubeRecord c = onDisk();
    EXPECT_EQ(c.Header.SubsetCount, 2) << row.name;
    EXPECT_EQ(c.Header.IndexSetCount, 1) << row.name;
    EXPECT_EQ(gW182Redraws, 0) << row.name;
    EXPECT_EQ(gW182Bins, row.bins) << row.name;  // the selection stays for another try
    // The window and the file are closed so that the next row starts with a fresh window and can
    // write the same path again.
    w.Unload();
    openCubeFile().close();
  }
}

// With the slide identifiers used up the subset is still made; only the slide is left out, and
// the status bar says so.
TEST_F(IndexSetAndDependencyWindows, W182MakesTheSubsetWhenNoSlideCanBeAdded) {
  openTwelveRecordCube();
  // Just the slide identifiers are used up; subset identifiers still go on from 8, which is why
  // the message names INDEX-9.
  gCube.Header.LastSlideId = 32767;
  gW182Bins = {3};
  m037InitForm182();
  Form182& w = form<Form182>();
  w.CreateButton->click();
  w.SubsetButton->click();
  EXPECT_EQ(gErrorOccurred, 0);
  const CubeRecord c = onDisk();
  EXPECT_EQ(c.Header.SubsetCount, 3);
  EXPECT_EQ(c.Header.SlideCount, 0);
  EXPECT_EQ(w.MessageBar->Caption(), " Subset \"INDEX-9\" added to Cube.");
  EXPECT_EQ(w.StatusBar->Caption(), " No slide added: the cube's slides are full");
  EXPECT_TRUE(gW182Bins.empty());
}

TEST_F(IndexSetAndDependencyWindows, W182OpensAtItsSlotAndCloseStoresItsPlace) {
  openTwelveRecordCube();
  gControl.WindowLeft(182) = 1200;
  gControl.WindowTop(182) = 900;
  // The script runs while m037ShowForm182 shows the window. It sees the stored place first, then
  // moves the window, so the values checked afterwards can come only from Close.
  ModalDriver::script<Form182>(182, [](Form182& f) {
    EXPECT_EQ(f.Left(), 1200);
    f.Move(1500, 1000, f.Width(), f.Height());
    f.CloseButton->click();
  });
  m037ShowForm182();
  EXPECT_EQ(gControl.WindowLeft(182), 1500);
  EXPECT_EQ(gControl.WindowTop(182), 1000);
  EXPECT_EQ(onDisk().Header.SubsetCount, 2);  // closed without Subset: nothing made
}

// An index-set subset goes through W152's Delete and W44 like any other: its run leaves the
// record numbers, and the later set keeps its own records.
TEST_F(IndexSetAndDependencyWindows, IndexSetSubsetIsDeletedThroughW44) {
  installTwelveRecordCube();
  addIndexSet({1, 2, 3});
  // The three sets are subsets 2, 3 and 4 and hold entries 1-3, 4-7 and 8-12; the middle one is
  // "INDEX-3".
  const int16_t middle = addIndexSet({4, 5, 6, 7});
  addIndexSet({8, 9, 10, 11, 12});
  openAsCube("sets.CUBE");
  // Active and brush are kept off the middle subset, because W152 offers no Delete for a subset in
  // either role.
  gCube.Header.ActiveSubset = 1;
  gCube.Header.BrushSubset = 0;
  setSelectedSubset(middle);
  form<Form152>();
  m031EnableSubsetButtons();
  ASSERT_TRUE(form<Form152>().DeleteButton->Enabled());
  ModalDriver::script<Form044>(44, [](Form044& w) {
    EXPECT_EQ(w.MessageBar->Caption(), " Delete Subset \"INDEX-3\": Using Single Sunflower Plot");
    EXPECT_TRUE(w.DeleteButton->Enabled());
    w.DeleteButton->click();
  });
  form<Form152>().DeleteButton->click();
  EXPECT_EQ(gErrorOccurred, 0);
  const CubeRecord c = onDisk();
  EXPECT_EQ(c.Header.SubsetCount, 3);
  ASSERT_EQ(c.Header.IndexSetCount, 2);
  // 12 entries less the 4 deleted leave 8, and the last set's first entry moves down from 8 to 4.
  EXPECT_EQ(c.Header.IndexSetEntryCount, 8);
  EXPECT_EQ(c.IndexSets(2).FirstEntry, 4);
  EXPECT_EQ(Trim(c.IndexSets(2).Name), "INDEX-4");
  // Entries 4 to 8 must now hold records 8 to 12: k = 0 reads entry 4 for record 8, k = 4 reads
  // entry 8 for record 12.
  for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(c.IndexSetRecordNumbers(4 + k), 8 + k);
}

// W9's Remove for Region (dimension 2), as the user meets it: with S-3 on it and S-4 = S-3 AND
// S-2 the window lists both and offers no Remove; without them Remove takes it out.
TEST_F(IndexSetAndDependencyWindows, W149ListsDependenciesOrRemovesFromW9) {
  struct Row {
    const char* name;
    bool withDependants;
    std::vector<std::string> rows;
    const char* message;
    const char* notice;
  };
  const Row rows[] = {
      {"with dependants", true, {"1\tAtomic Subset \"S-3\"", "2\tBoolean Subset \"S-4\""},
       " There are 2 dependencies",
       "You cannot remove this dimension until the dependencies listed below have been removed."},
      {"without", false, {}, " There are NO dependencies", ""},
  };
  for (const Row& row : rows) {
    installFourDimensionCube();
    // S-2 lies on dimension 4, so it does not block the removal of dimension 2, but its dimension
    // number has to move down to 3 afterwards.
    const int16_t s2 = addSubset(dimensionPredicate(4, 0), {"11"});
    if (row.withDependants) {
      const int16_t s3 = addSubset(dimensionPredicate(2, 0), {"r1"});
      // S-4 does not name Region itself; it depends on it through S-3, so the list must follow
      // boolean operands.
      addSubset(booleanOf(s3, 0, s2));
    }
    openAsCube("four.CUBE");
    gSelectedDimension = 2;
    m007InitForm009();
    Form009& w9 = form<Form009>();
    ASSERT_TRUE(w9.RemoveButton->Enabled()) << row.name;
    ModalDriver::script<Form149>(149, [&](Form149& w) {
      EXPECT_EQ(w.Caption(), " W149-M  Dependencies") << row.name;
      EXPECT_EQ(w.StatusBar->Caption(), " Remove \"Region\"") << row.name;
      EXPECT_EQ(w.MessageBar->Caption(), row.message) << row.name;
      EXPECT_EQ(w.NoticePanel->Caption(), row.notice) << row.name;
      std::vector<std::string> listed;
      for (int i = 0; i < w.List1->ListCount(); ++i) listed.push_back(w.List1->List(i));
      EXPECT_EQ(listed, row.rows) << row.name;
      EXPECT_EQ(w.List1->ColHeaderText(1), "Dependency") << row.name;
      EXPECT_EQ(w.RemoveButton->Enabled(), !row.withDependants) << row.name;
      if (row.withDependants)
        w.CloseButton->click();
      else
        w.RemoveButton->click();
    });
    w9.RemoveButton->click();
    EXPECT_EQ(gErrorOccurred, 0) << row.name;
    const CubeRecord c = onDisk();
    if (row.withDependants) {
      // The result is 1 when W149 was closed without removing and 0 when the dimension was
      // removed.
      EXPECT_EQ(gDialogResult, 1) << row.name;
      EXPECT_EQ(c.Header.DimensionCount, 4) << row.name;
      EXPECT_EQ(w9.MessageBar->Caption(), "") << row.name;
    } else {
      EXPECT_EQ(gDialogResult, 0) << row.name;
      ASSERT_EQ(c.Header.DimensionCount, 3) << row.name;
      EXPECT_EQ(c.DimensionValueCounts(1), 5) << row.name;
      EXPECT_EQ(c.DimensionValueCounts(2), 7) << row.name;
      EXPECT_EQ(c.DimensionValueCounts(3), 3) << row.name;
      // The largest of the remaining counts 5, 7 and 3.
      EXPECT_EQ(c.Header.MaxValueCount, 7) << row.name;
      EXPECT_EQ(c.Subsets(s2).AtomicDimension, 3) << row.name;
      EXPECT_EQ(c.DimensionNames(3), "Grade") << row.name;
      EXPECT_EQ(w9.MessageBar->Caption(), " Dimension Removed") << row.name;
      EXPECT_EQ(w9.List1->ListCount(), 3) << row.name;
    }
    // W9 and the other windows are unloaded and the file closed, so that the next row builds its
    // cube and windows anew; w9 must not be used past this point.
    FormRegistry::unloadAll();
    openCubeFile().close();
  }
}

}  // namespace
