// The active subset and brush window and the definition window, offscreen.

#include <gtest/gtest.h>

#include <filesystem>

#include "../shell_ui/shell_ui_fixture.h"
#include "../subsets/subset_fixture.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "records/record_file.h"
#include "shell/control_file.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/form158_subset_definition.h"
#include "subsets/ui/form159_active_subset_and_brush.h"
#include "subsets/ui/subset_windows.h"
#include "workspaces/ui/redraw_current_sv.h"

namespace {
// At namespace scope and not a fixture member, since the redraw handler below is a lambda that
// captures nothing.
int gRedraws = 0;

class SubsetWindows : public ShellWindowTest {
protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    m001OpenControlFile();
    installSixRecordCube();
    // The cube brings one subset of its own, so these three make up the four rows the first test
    // asserts. Each call returns the new subset's number, counted from 1.
    a = addSubset(dimensionPredicate(2, 0), {"F"});
    b = addSubset(measurePredicate(2, 2), {"3"});
    c = addSubset(booleanOf(a, 0, b, 1));
    path = folder + "/six.cub";
    // Saved once the subsets are in the cube, so the file holds them too; the header values set
    // below stay in memory until the window's button writes them.
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    openCubeFile() = RecordFile::open(path, RecordFile::Access::ReadWrite);
    gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
    // Subset 1 is both active and selected at the start, so selecting `a` is a real change and the
    // button has something to do.
    gCube.Header.ActiveSubset = 1;
    gCube.Header.BrushSubset = 0;
    setSelectedSubset(1);
    gSubsetWindowShown = 0;
    gSubsetDefinitionShown = 0;
    gRedraws = 0;
    // The current SV's plot stands in for a plot window: the test counts its redraws.
    setCurrentSV(SV::SingleScatterPlot);
    registerSVRedraw(SV::SingleScatterPlot, [] { ++gRedraws; });
    registerProcessingProcedure(opBuildRecordNoArray, &m013RunBuildRecordNoArrayOperation);
  }
  void TearDown() override {
    unregisterSVRedraw(SV::SingleScatterPlot);
    openCubeFile().close();
    ShellWindowTest::TearDown();
  }
  std::string path;
  int16_t a = 0, b = 0, c = 0;
};

TEST_F(SubsetWindows, ActiveFromW159RedrawsWritesHeaderAndRecounts) {
  m031ToggleForm159();
  Form159& w = form<Form159>();
  ASSERT_EQ(w.List1->ListCount(), 4);
  // List rows count from 0 and subsets from 1.
  w.List1->setListIndex(a - 1);  // the user's click
  EXPECT_EQ(selectedSubset(), a);
  EXPECT_TRUE(w.ActiveSubsetButton->Enabled());
  w.ActiveSubsetButton->click();
  EXPECT_EQ(activeSubset(), a);
  EXPECT_EQ(gRedraws, 1);
  CubeRecord disk;
  // Read through a second handle into a fresh record, so the values compared come from the file
  // and not from gCube.
  readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), disk);
  EXPECT_EQ(disk.Header.ActiveSubset, a);
  EXPECT_EQ(disk.Header.ActiveSubsetId, gCube.Subsets(a).Id);
  // The recount sees the new active subset's records.
  EXPECT_EQ(gActiveRecordCount, 3);
  EXPECT_EQ(w.List1->CellText(a - 1, 1), "ACTIVE");
  // The selected subset is now the active one, and both buttons are expected to be disabled for
  // it.
  EXPECT_FALSE(w.ActiveSubsetButton->Enabled());
  EXPECT_FALSE(w.BrushSubsetButton->Enabled());
}

TEST_F(SubsetWindows, DefinitionPictureRendersToPng) {
  setSelectedSubset(c);
  m031InitForm158();
  Form158& w = form<Form158>();
  EXPECT_EQ(w.Caption(), " W158-M  Subset \"S-" + std::to_string(gCube.Subsets(c).Id) +
                             "\" Definition");
  const QImage& image = w.Pic2->image();
  ASSERT_FALSE(image.isNull());
  EXPECT_TRUE(image.save(QString::fromStdString(folder + "/w158.png")));
  // The negated boolean box has its red frame somewhere on the picture.
  bool red = false;
  // Searches the whole picture for one pixel of the exact colour, so the test does not depend on
  // where the box is laid out.
  for (int y = 0; y < image.height() && !red; ++y)
    for (int x = 0; x < image.width() && !red; ++x) red = image.pixelColor(x, y) == QColor(192, 0, 0);
  EXPECT_TRUE(red);
}
}  // namespace
