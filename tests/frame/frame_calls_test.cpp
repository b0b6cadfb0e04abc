// The windows below the frame reach the main window only through the kit's frame calls: until
// the frame installs them a call changes nothing, and once installed each reaches its part of
// the main window.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cube/cube_loading.h"
#include "frame/main_window.h"
#include "frame/mdiform1_main_window.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/frame_calls.h"
#include "main_window_test_support.h"

namespace {

struct FrameCallCase {
  const char* name;
  std::function<void()> call;                 // the kit's call, as a window below makes it
  std::function<bool(MDIForm1&)> reachedMain;  // the part of the main window it changes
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

}  // namespace
