// Dock and Dock All put the current SV's windows back at their defaults; W119 lists the SV's
// windows and brings a closed one back.
#include "sv_fixture.h"

#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "workspaces/default_layouts.h"
#include "workspaces/ui/form119_sv_window_list.h"

namespace sv_test {
namespace {

// The user closes W23 with its close box: it hides and its flag is set.
void closeMatrixByUser() {
  FormRegistry::find(23)->Hide();
  gControl.WindowHidden(23) = 1;
}

TEST_F(SVWindowsTest, DockAllThenDockRestoreTheDefaults) {
  switchTo(SV::SingleScatterPlot);
  FormRegistry::find(24)->Move(50, 60, 2000, 2100);
  FormRegistry::find(21)->Hide();
  closeMatrixByUser();
  gControl.WindowLeft(24) = 50;  // as a close would have stored it
  gControl.WindowLeft(90) = 1;   // a slot of another SV

  main().DockAllButton_Click();
  const Form& plot = *FormRegistry::find(24);
  EXPECT_EQ(plot.Left(), 4170);
  EXPECT_EQ(plot.Top(), 1215);
  EXPECT_EQ(plot.Width(), 10755);
  EXPECT_EQ(plot.Height(), 8820);
  EXPECT_NE(gControl.WindowLeft(90), 1);
  EXPECT_EQ(gControl.WindowHidden(23), 0);
  EXPECT_TRUE(FormRegistry::isVisible(23));  // side windows come back with a cube open
  EXPECT_TRUE(FormRegistry::isVisible(21));
  EXPECT_EQ(callLog().back(), "m008InitForm024 (W24 shown)");
  const ControlRecord disk = recordOnDisk();
  EXPECT_EQ(disk.WindowLeft(24), 4170);
  EXPECT_EQ(disk.WindowHidden(23), 0);

  FormRegistry::find(24)->Move(70, 80, 3000, 3100);
  main().DockButton_Click();
  EXPECT_EQ(FormRegistry::find(24)->Left(), 4170);
  EXPECT_EQ(FormRegistry::find(24)->Width(), 10755);
}

TEST_F(SVWindowsTest, DockWithoutACubeMovesButShowsNothing) {
  switchTo(SV::SingleScatterPlot);
  closeMatrixByUser();
  FormRegistry::find(24)->Move(50, 60, 2000, 2100);
  gNoCubeOpen = 1;
  callLog().clear();
  m003DockCurrentSV();
  EXPECT_EQ(FormRegistry::find(24)->Left(), 4170);
  EXPECT_EQ(gControl.WindowHidden(23), 0);
  EXPECT_FALSE(FormRegistry::isVisible(23));
  EXPECT_TRUE(callLog().empty());
}

TEST_F(SVWindowsTest, DockOfAnUnknownKeyOnlyWritesTheRecord) {
  setCurrentSV(SV::None);
  gControl.WindowLeft(24) = 5;
  m003DockCurrentSV();
  EXPECT_EQ(gControl.WindowLeft(24), 5);
  EXPECT_EQ(recordOnDisk().WindowLeft(24), 5);
}

TEST_F(SVWindowsTest, WindowListShadesAClosedWindowAndBringsItBack) {
  switchTo(SV::SingleScatterPlot);
  closeMatrixByUser();
  main().WindowsButton->MouseDown(1, 0, 0, 0);
  ASSERT_TRUE(FormRegistry::isVisible(119));
  Form119& list = *FormRegistry::findType<Form119>();
  ASSERT_EQ(list.List1->List(0), "W70\tSV Manager");
  int row23 = -1;
  for (int r = 0; r < list.List1->ListCount(); ++r)
    if (list.List1->List(r).rfind("W23\t", 0) == 0) row23 = r;
  ASSERT_GE(row23, 0);
  EXPECT_EQ(list.List1->RowBackColor(row23), 0xC0C0C0);

  list.List1->setListIndex(row23);
  EXPECT_TRUE(FormRegistry::isVisible(23));
  EXPECT_EQ(gControl.WindowHidden(23), 0);
  EXPECT_EQ(recordOnDisk().WindowHidden(23), 0);
  EXPECT_EQ(list.List1->RowBackColor(row23), ListGrid::kNoColour);
  EXPECT_TRUE(FormRegistry::isVisible(119));  // stays open after a click

  switchTo(SV::Separation);
  EXPECT_FALSE(FormRegistry::isLoaded(119));
}

}  // namespace
}  // namespace sv_test
