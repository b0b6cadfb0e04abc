// The SV list of the main window: its rows and colours, selection without a switch, and a click
// that switches SV and keeps the choice in the control file.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPoint>
#include <QWidget>
#include <QUrl>

#include "platform/controls/panel3d.h"
#include "platform/core/screen.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "platform/system/launch.h"
#include "shell/processing_codes.h"
#include "shell/suppress_events.h"
#include "shell/ui/form051_processing.h"
#include "shell/sv_catalogue.h"
#include "shell/ui/frame_calls.h"
#include "main_window_test_support.h"

namespace {

TEST_F(MainWindowTest, CaptionIsTheProgramsOwn) {
  MDIForm1& w = startMainWindow();
  EXPECT_EQ(w.Caption(), "  M O R V A N E          Build 3.3.66");
}

TEST_F(MainWindowTest, ListShowsTheCatalogueInBands) {
  MDIForm1& w = startMainWindow();
  const ListGrid& list = *w.List1;
  ASSERT_EQ(list.ListCount(), 26);
  EXPECT_EQ(list.ColWidth(0), 1860);
  EXPECT_EQ(list.RowHeight(), 210);
  EXPECT_EQ(list.Height(), 26 * 210 + 15);
  for (int16_t row = 1; row <= 26; ++row) {
    SCOPED_TRACE(gSVKeys(row));
    EXPECT_EQ(list.List(row - 1), gSVDisplayNames(row));
    EXPECT_EQ(list.RowBackColor(row - 1), svListBandColour(row));
  }
  EXPECT_EQ(list.List(0), "Create Cube");
  EXPECT_EQ(list.List(25), "Sunflower Plot Matrix");
  EXPECT_EQ(list.RowBackColor(4), 0xFFFFC0);   // Subset Array
  EXPECT_EQ(list.RowBackColor(14), 0xFFC0C0);  // Partition Dimensions
}

TEST_F(MainWindowTest, FillingSelectsTheCurrentSVWithoutSwitching) {
  setCurrentSV(SV::Brushing);
  const std::string storedBefore = gControl.CurrentSVName;
  MDIForm1& w = startMainWindow();
  EXPECT_EQ(w.List1->ListIndex(), 16);
  EXPECT_EQ(gCurrentSV, SV::Brushing);
  EXPECT_EQ(gControl.CurrentSVName, storedBefore);
  EXPECT_EQ(gSuppressEvents, 0);
}

TEST_F(MainWindowTest, SelectingAnUnknownKeyMarksTheFirstRow) {
  MDIForm1& w = startMainWindow();
  setCurrentSV(SV::None);
  m001SelectSVInList();
  EXPECT_EQ(w.List1->ListIndex(), 0);
  EXPECT_EQ(gCurrentSV, SV::None);
}

TEST_F(MainWindowTest, ClickStoresTheKeyPaddedAndWritesIt) {
  MDIForm1& w = startMainWindow();
  w.List1->setListIndex(10);  // fires Click as the user's click does
  EXPECT_EQ(gCurrentSV, SV::SingleScatterPlot);
  const std::string padded = "SingleScatterPlot" + std::string(40 - 17, ' ');
  EXPECT_EQ(gControl.CurrentSVName, padded);
  EXPECT_EQ(recordOnDisk().CurrentSVName, padded);
  EXPECT_TRUE(w.List1->Enabled());
}

// The SVs that draw records offer sampling; the ones that list or build data do not.
TEST_F(MainWindowTest, SwitchSetsTheSamplingPanelPerSV) {
  struct Case {
    int16_t row;
    bool sampling;
    bool subsetButton;
  };
  const Case cases[] = {{2, false, false}, {11, true, true}, {5, false, true}, {24, false, true},
                        {4, false, false}, {22, true, true}};
  MDIForm1& w = startMainWindow();
  gCube.Header.SampleChoice = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(gSVKeys(c.row));
    int16_t row = c.row;
    m001SwitchSV(row);
    EXPECT_EQ(w.SampleButton->Enabled(), c.sampling);
    EXPECT_EQ(gSamplingDisabled, c.sampling ? 0 : 1);
    EXPECT_EQ(w.SampleButton->Caption(),
              c.sampling ? " Sampling Turned Off" : " Sampling is disabled in this SV");
    EXPECT_EQ(w.SubsetButton->Enabled(), c.subsetButton);
  }
}

TEST_F(MainWindowTest, NoticesAndStatusBar) {
  MDIForm1& w = startMainWindow();
  EXPECT_FALSE(w.LockPanel->Visible());
  EXPECT_EQ(w.LockPanel->Caption(), "BUSY");
  w.Show();
  showLockPanel(true);
  showEscapeNotices(true);
  EXPECT_TRUE(w.LockPanel->Visible());
  EXPECT_TRUE(w.EscapeNotice->Visible());
  EXPECT_EQ(w.EscapeNotice2->Caption(), "Press Escape");
  EXPECT_EQ(w.EscapeNotice->Caption(), "To Abort");
  showLockPanel(false);
  showEscapeNotices(false);
  EXPECT_FALSE(w.LockPanel->Visible());
  EXPECT_FALSE(w.EscapeNotice2->Visible());
  setMainStatusText(" Cube: Sales.CUBE");
  EXPECT_EQ(mainStatusText(), " Cube: Sales.CUBE");
}

}  // namespace

namespace {
// A choice in the SV list clears the message an earlier SV left and starts the new one.
TEST_F(MainWindowTest, ChoosingAnSVClearsTheMessageBar) {
  MDIForm1& w = startMainWindow();
  w.Show();
  gCubeFilePath = "/cubes/a.CUBE";
  m006ShowCurrentCube();
  showMainMessage(" an earlier SV's message");
  w.List1->setListIndex(svCatalogueRow(SV::Subsets) - 1);
  EXPECT_EQ(gCurrentSV, SV::Subsets);
  EXPECT_EQ(mainMessageText(), "");
  EXPECT_FALSE(w.MessageBar->Visible());
  EXPECT_TRUE(w.List1->Enabled());
  gCubeFilePath.clear();
}

// Without a browser the page cannot open: the user is told so and given the address to copy.
TEST_F(MainWindowTest, WebPagesWithoutABrowserGiveTheAddress) {
  MDIForm1& w = startMainWindow();
  Launch::setOpenHandlerForTests([](const QUrl&) { return false; });
  w.UserForumButton->click();
  w.CurrSV->Click();
  Launch::setOpenHandlerForTests({});
  ASSERT_EQ(ModalDriver::messages().size(), 2u);
  EXPECT_EQ(ModalDriver::messages()[0].Prompt, webPageNotOpenedText(kMakerSupportPage));
  EXPECT_NE(ModalDriver::messages()[0].Prompt.find(kMakerSupportPage), std::string::npos);
  EXPECT_NE(ModalDriver::messages()[1].Prompt.find(kMakerWebPage), std::string::npos);
}
}  // namespace

namespace {
// The Processing window seen over the main window (a store waiting for another program's write
// says so in it) stands inside the main window's client area, wherever the main window is: never
// over its caption, and within its right edge. Rows: the main window's rectangle, in twips.
TEST_F(MainWindowTest, TheProcessingWindowStandsInsideTheMainWindowsClientArea) {
  const struct {
    const char* name;
    int left, top, width, height;
  } rows[] = {
      {"lower on the screen", 1500, 2400, 15000, 6000},
      {"narrower than the window's place", 600, 900, 9000, 6000},
  };
  MDIForm1& w = startMainWindow();
  w.Show();
  const ProcessingProcedure* before = processingProcedure(opInitForm024);
  const ProcessingProcedure kept = before ? *before : ProcessingProcedure{};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    w.Move(row.left, row.top, row.width, row.height);
    QCoreApplication::processEvents();
    int left = 0, top = 0, width = 0;
    registerProcessingProcedure(opInitForm024, [&] {
      const Form* p = FormRegistry::find(51);
      left = p->Left();
      top = p->Top();
      width = p->Width();
    });
    m001ShowProcessing(opInitForm024, true);
    ASSERT_GT(width, 0);
    // The client area on the screen, in twips: below the caption a window manager draws.
    const QPoint client = w.window()->mapToGlobal(QPoint(0, 0));
    const int clientLeft = pixelsToTwipsX(client.x()), clientTop = pixelsToTwipsY(client.y());
    EXPECT_GE(top, clientTop) << "over the main window's caption";
    EXPECT_EQ(top, clientTop + static_cast<int>(gProcessingWindowTop));
    EXPECT_GE(left, clientLeft);
    EXPECT_LE(left + width, clientLeft + w.ScaleWidth()) << "past the main window's right edge";
  }
  if (kept) registerProcessingProcedure(opInitForm024, kept);
  else unregisterProcessingProcedure(opInitForm024);
}
}  // namespace
