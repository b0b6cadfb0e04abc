// W119 SV Window List: the Windows button as a switch, the list's rows, size and shading, and a
// click that shows a hidden window again.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QRect>
#include <QScrollBar>

#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "shell/sv_catalogue.h"
#include "workspaces/ui/form119_sv_window_list.h"
#include "../platform/forms_test_forms.h"
#include "workspaces/ui/sv_window_list.h"
#include "../frame/main_window_test_support.h"

namespace {

TEST_F(MainWindowTest, WindowsButtonShowsAndHidesTheList) {
  MDIForm1& main = startMainWindow();
  main.Show();
  main.WindowsButton->MouseDown(1, 0, 0, 0);
  ASSERT_TRUE(FormRegistry::isVisible(119));
  Form119& list = *FormRegistry::findType<Form119>();
  // At the corner of the child windows' area, clear of the SV list on the left: a click meant for
  // an SV lands in the SV list.
  const QRect svList(main.List1->widget()->mapToGlobal(QPoint(0, 0)), main.List1->widget()->size());
  const QRect shown(list.window()->mapToGlobal(QPoint(0, 0)), list.window()->size());
  EXPECT_FALSE(shown.intersects(svList)) << "the SV list at " << svList.x() << "," << svList.y() << " "
                                         << svList.width() << "x" << svList.height() << ", W119 at "
                                         << shown.x() << "," << shown.y();
  EXPECT_EQ(list.Left(), main.mdiAreaScreenLeft() - 45);
  EXPECT_EQ(list.Top(), main.mdiAreaScreenTop());
  EXPECT_EQ(list.List1->ListCount(), 8);  // the Select Cube SV
  EXPECT_EQ(list.List1->List(0), "W79\tSV Manager");

  main.WindowsButton->MouseDown(1, 0, 0, 0);
  EXPECT_FALSE(FormRegistry::isLoaded(119));
}

TEST_F(MainWindowTest, SwitchingSVClosesTheList) {
  MDIForm1& main = startMainWindow();
  main.Show();
  main.WindowsButton->MouseDown(1, 0, 0, 0);
  ASSERT_TRUE(FormRegistry::isVisible(119));
  main.List1->setListIndex(3);
  EXPECT_FALSE(FormRegistry::isLoaded(119));
}

TEST_F(MainWindowTest, OneRowListKeepsItsMinimumWidth) {
  setCurrentSV(SV::PartitionMeasures);
  m001ShowSVWindowList();
  Form119& w = form<Form119>();
  ASSERT_EQ(w.List1->ListCount(), 1);
  EXPECT_EQ(w.List1->List(0), "W201\tSV Manager");
  EXPECT_EQ(w.List1->ColHeaderText(1), "Name");
  EXPECT_EQ(w.List1->Width(), 1995);
  EXPECT_EQ(w.Width(), 1995 + 180);
  EXPECT_EQ(w.HelpButton->Left(), w.Width() - 435);
  EXPECT_EQ(w.Height(), w.List1->Height() + 585);
  EXPECT_FALSE(w.Visible());
}

// The list holds exactly its rows: 210 twips a row and 15, the window 585 taller; every row is
// in view and no scroll bar covers one.
TEST_F(MainWindowTest, ListAndWindowHeightsFollowTheRowCount) {
  struct Row {
    SV sv;
    int rows;
    int listHeight;
    int windowHeight;
  };
  const Row rows[] = {{SV::None, 0, 15, 600},
                      {SV::PartitionMeasures, 1, 225, 810},
                      {SV::SingleScatterPlot, 5, 1065, 1650},
                      {SV::SelectCube, 8, 1695, 2280}};
  MDIForm1& main = startMainWindow();
  main.Show();
  for (const Row& row : rows) {
    SCOPED_TRACE(svKeyText(row.sv));
    setCurrentSV(row.sv);
    m001ShowSVWindowList();
    Form119& w = form<Form119>();
    w.Show();
    ASSERT_EQ(w.List1->ListCount(), row.rows);
    EXPECT_EQ(w.List1->Height(), row.listHeight);
    EXPECT_EQ(w.Height(), row.windowHeight);
    EXPECT_EQ(w.List1->TopIndex(), 0);
    EXPECT_GE(w.List1->VisibleRows(), row.rows);
    EXPECT_FALSE(w.List1->view()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(w.List1->view()->verticalScrollBar()->isVisible());
    // The widest name fits its column.
    for (int r = 0; r < row.rows; ++r)
      EXPECT_LE(w.List1->TextWidth(w.List1->CellText(r, 1)) + 45, w.List1->ColWidth(1));
    EXPECT_LE(w.List1->ColWidth(0) + w.List1->ColWidth(1), w.List1->Width());
    w.Unload();
  }
}

TEST_F(MainWindowTest, HiddenWindowRowIsGreyUntilChosen) {
  using W23 = TestForm<23>;
  setCurrentSV(SV::SingleScatterPlot);
  form<W23>().Hide();
  gControl.WindowHidden(23) = 1;
  m001ShowSVWindowList();
  Form119& w = form<Form119>();
  ASSERT_EQ(w.List1->List(3), "W23\tVirtual Scatter Plot Matrix");
  EXPECT_EQ(w.List1->RowBackColor(3), 0xC0C0C0);
  EXPECT_EQ(w.List1->RowBackColor(0), ListGrid::kNoColour);

  w.Show();
  w.List1->setListIndex(3);
  EXPECT_EQ(gControl.WindowHidden(23), 0);
  EXPECT_EQ(recordOnDisk().WindowHidden(23), 0);
  EXPECT_EQ(w.List1->RowBackColor(3), ListGrid::kNoColour);
  EXPECT_TRUE(form<W23>().Visible());
}

TEST_F(MainWindowTest, RowOfAWindowThatIsNotOpenDoesNothing) {
  setCurrentSV(SV::SelectCube);
  m001ShowSVWindowList();
  Form119& w = form<Form119>();
  w.List1->setListIndex(5);  // W11, a row without a window
  EXPECT_TRUE(w.isLoaded());
  EXPECT_FALSE(FormRegistry::isLoaded(11));
}

}  // namespace
