// The windows below the frame reach the main window only through the kit's frame calls: until
// the frame installs them a call changes nothing, and once installed each reaches its part of
// the main window.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cube/cube_loading.h"
#include "drawing/drawing_interface.h"
#include "drawing/metafile_export.h"
#include "frame/main_window.h"
#include "frame/mdiform1_main_window.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/runtime/filesystem.h"
#include "shell/locator.h"
#include "shell/processing_codes.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/frame_calls.h"
#include "main_window_test_support.h"

namespace {

struct FrameCallCase {
  const char* name;
  void (*call)();                  // the kit's call, as a window below makes it
  bool (*reachedMain)(MDIForm1&);  // the part of the main window it changes
};

const FrameCallCase kFrameCallCases[] = {
    {"LockPanel", [] { showLockPanel(true); }, [](MDIForm1& w) { return w.LockPanel->Visible(); }},
    {"EscapeNotices", [] { showEscapeNotices(true); },
     [](MDIForm1& w) { return w.EscapeNotice->Visible() && w.EscapeNotice2->Visible(); }},
    {"CubeLine",
     [] {
       gCubeFilePath = "/data/Sales.CUBE";
       m006ShowCurrentCube();
     },
     [](MDIForm1& w) { return w.StatusBar->Caption() == " Current Cube: \"/data/Sales.CUBE\""; }},
    {"SampleButtonEnabled", [] { setSampleButtonEnabled(false); },
     [](MDIForm1& w) { return !w.SampleButton->Enabled(); }},
    {"SampleButtonCaption", [] { setSampleButtonCaption(" Sampling is disabled in this SV"); },
     [](MDIForm1& w) { return w.SampleButton->Caption() == " Sampling is disabled in this SV"; }},
    {"SubsetButtonEnabled", [] { setSubsetButtonEnabled(false); },
     [](MDIForm1& w) { return !w.SubsetButton->Enabled(); }},
    {"SubsetButtonColour", [] { setSubsetButtonColour(0x123456); },
     [](MDIForm1& w) { return w.SubsetButton->BackColor() == 0x123456; }},
    {"MainMessage", [] { showMainMessage("The file did not open"); },
     [](MDIForm1& w) { return w.MessageBar->Visible() && mainMessageText() == "The file did not open"; }},
};

class FrameCallsTest : public MainWindowTest {
protected:
  void TearDown() override {
    gCubeFilePath.clear();
    installFrameCalls();  // as the test environment left them
    MainWindowTest::TearDown();
  }
};

TEST_F(FrameCallsTest, NothingBeforeTheFrameInstallsThemAndTheMainWindowAfter) {
  for (const FrameCallCase& c : kFrameCallCases) {
    SCOPED_TRACE(c.name);
    setFrameCalls(FrameCalls{});
    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
    MDIForm1& before = startMainWindow();
    before.Show();
    c.call();
    EXPECT_FALSE(c.reachedMain(before));

    installFrameCalls();
    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
    MDIForm1& after = startMainWindow();
    after.Show();
    c.call();
    EXPECT_TRUE(c.reachedMain(after));
  }
}

// The error reporter's reset takes the Esc notices of a cancelled operation off the main window.
TEST_F(FrameCallsTest, ErrorResetHidesTheEscapeNotices) {
  MDIForm1& w = startMainWindow();
  w.Show();
  showEscapeNotices(true);
  ASSERT_TRUE(w.EscapeNotice->Visible());
  m005ResetAfterError();
  EXPECT_FALSE(w.EscapeNotice->Visible());
  EXPECT_FALSE(w.EscapeNotice2->Visible());
}

// A metafile export shows "Press Escape" / "To Abort" while it draws, whichever road it takes and
// however it ends, and leaves no notice behind.
TEST_F(FrameCallsTest, MetafileExportShowsTheEscapeNoticesWhileItRuns) {
  struct Road {
    const char* name;
    int16_t code;
    bool escape;  // Esc arrives half-way through the drawing
  } roads[] = {{"to a file", opSaveMetafile, false},
               {"to a file, cancelled by Esc", opSaveMetafile, true},
               {"to the clipboard", opForm024MetafileToClipboard, false}};
  MDIForm1& w = startMainWindow();
  w.Show();
  // The export row of a window that has none of its own; the real owner of the clipboard code
  // gets it back afterwards.
  constexpr int16_t kWindow = 213;
  const ProcessingProcedure* owner = processingProcedure(opForm024MetafileToClipboard);
  const ProcessingProcedure keptClipboard = owner ? *owner : ProcessingProcedure{};
  float width = 1440, height = 1440;
  bool escape = false, shownWhileDrawing = false;
  MetafilePlot row;
  row.WindowNumber = kWindow;
  row.ClipboardCode = opForm024MetafileToClipboard;
  row.ClipboardProcedure = "m019Form024MetafileToClipboard";
  row.PictureWidth = &width;
  row.PictureHeight = &height;
  row.Draw = [&](DrawingTarget& t) {
    shownWhileDrawing = w.EscapeNotice2->Visible() && w.EscapeNotice->Visible() &&
                        w.EscapeNotice2->Caption() == "Press Escape" &&
                        w.EscapeNotice->Caption() == "To Abort";
    m009DrawLine(t, 90, 90, width - 90, height - 90, 0, false);
    if (escape) gCancelRequested = 1;
  };
  registerMetafilePlot(row);
  gMetafileWidth = gMetafileHeight = 1440;
  gMetafileDrawWindowNumber = kWindow;
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    escape = road.escape;
    shownWhileDrawing = false;
    gOutputFilePath = control_test::documentsFolder + "/plot.emf";
    m001ShowProcessing(road.code, false);
    EXPECT_EQ(gErrorOccurred, 0);
    EXPECT_TRUE(shownWhileDrawing);
    EXPECT_FALSE(w.EscapeNotice2->Visible());
    EXPECT_FALSE(w.EscapeNotice->Visible());
    if (road.code == opSaveMetafile) {
      EXPECT_EQ(FileSystem::fileExists(gOutputFilePath), !road.escape);
    }
    if (FileSystem::fileExists(gOutputFilePath)) FileSystem::deleteFile(gOutputFilePath);
  }
  gCancelRequested = 0;
  unregisterMetafilePlot(kWindow);
  if (keptClipboard) registerProcessingProcedure(opForm024MetafileToClipboard, keptClipboard);
}

}  // namespace
