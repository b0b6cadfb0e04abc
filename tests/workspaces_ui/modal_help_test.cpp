// Modal windows. While one runs, the in-program help window cannot be reached, so every modal
// window shows its own topic in the separate viewer, and the viewer ends when that window
// closes, by unloading or by hiding; and every modal window stays above the windows it blocks. The table below is every window of the
// catalogue that is shown modally, so a new one is covered the day it is added.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <algorithm>

#include "platform/core/events.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/help_key.h"
#include "platform/forms/modal_driver.h"
#include "platform/system/launch.h"
#include "shell/colour_table.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/ui/form051_processing.h"
#include "shell/shell_file.h"
#include "shell/ui/help_windows.h"
#include "workspaces/ui/window_catalogue.h"
#include "../shell/control_test_support.h"

namespace {

// The top-level windows that are never shown modally: the help window itself and the SV window
// list, which stays beside the main window.
constexpr int kModelessTopLevelWindows[] = {0, 119};

bool shownModally(const Form& w) {
  if (w.style().MdiChild) return false;  // an MDI child cannot be modal
  for (int n : kModelessTopLevelWindows)
    if (n == w.Number()) return false;
  return true;
}

// The windows of the catalogue that are shown modally, each loaded once to ask and unloaded again.
std::vector<int> modalWindowNumbers() {
  std::vector<int> numbers;
  for (const WindowCatalogueRow& row : windowCatalogue()) {
    Form& probe = row.load();
    const bool modal = shownModally(probe);
    probe.forceUnload();
    FormRegistry::collectGarbage();
    if (modal) numbers.push_back(row.windowNumber);
  }
  return numbers;
}

// How the user leaves the window once its help is up.
enum class Leave { Unload, Hide };

struct ViewerStart {
  int16_t topic = 0;  // the request in the shell file when the viewer starts
  std::string caption;
};

class ModalHelpTest : public control_test::TemporaryAccount {
protected:
  void SetUp() override {
    TemporaryAccount::SetUp();
    const std::string run = home + "/run";
    std::filesystem::create_directories(run);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    m_savedRuntime = runtime ? runtime : "";
    m_hadRuntime = runtime != nullptr;
    ::setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
    m001OpenControlFile();
    ASSERT_EQ(gErrorOccurred, 0);
    m001InitColourTable();  // the display windows draw the colour grid
    m001OpenShellFile();
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
    installHelpKey();
    // No viewer process: the start is recorded with the request the viewer would read.
    Launch::setStartHandlerForTests([this](const std::string& program, const std::vector<std::string>&) {
      EXPECT_EQ(program, helpViewerProgram());
      const ShellFileRecord r = request();
      starts.push_back({r.TopicNumber, r.Caption});
      return true;
    });
  }
  void TearDown() override {
    Launch::setStartHandlerForTests({});
    setHelpKeyHandler({});
    setModalEndHandler({});
    setUnhandledErrorHook(nullptr);
    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
    ModalDriver::clear();
    m001CloseShellFile();
    if (m_hadRuntime)
      ::setenv("XDG_RUNTIME_DIR", m_savedRuntime.c_str(), 1);
    else
      ::unsetenv("XDG_RUNTIME_DIR");
    TemporaryAccount::TearDown();
  }

  static ShellFileRecord request() {
    std::ifstream in(gShellFilePath, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    return decodeShellFileRecord(bytes, gShellFilePath);
  }

  std::vector<ViewerStart> starts;

private:
  std::string m_savedRuntime;
  bool m_hadRuntime = false;
};

// Each modal window, with the user's F1 (its "?" button where it has one) while it waits, then
// closed by unloading and, shown again, by hiding.
TEST_F(ModalHelpTest, EveryModalWindowStaysAboveAndShowsItsOwnTopicInTheViewerUntilItCloses) {
  std::ostringstream faults;
  // What a window without a cube raises is beside the point here; it must not stop the row.
  setUnhandledErrorHook([](const RuntimeError&) {});
  // The Processing window waits in its operation rather than in an event loop, and ends itself
  // when the operation is done: the user's F1 comes while the operation runs.
  const ProcessingProcedure* kept = processingProcedure(opBuildRecordNoArray);
  const ProcessingProcedure keptProcedure = kept ? *kept : ProcessingProcedure{};
  std::vector<int> checked;
  for (const int n : modalWindowNumbers()) {
    const bool endsItself = n == 51;
    for (Leave leave : {Leave::Unload, Leave::Hide}) {
      if (endsItself && leave == Leave::Hide) continue;
      starts.clear();
      bool helped = false;
      auto userPart = [&, n, leave](Form& f) {
        helped = true;
        pressHelpKey(f);
        if (starts.size() != 1 || starts[0].topic != n)
          faults << "W" << n << ": the viewer was "
                 << (starts.empty() ? std::string("not started")
                                    : "started for topic " + std::to_string(starts[0].topic))
                 << "\n";
        else if (starts[0].caption.rfind(f.Caption(), 0) != 0)
          faults << "W" << n << ": the viewer's caption is \"" << starts[0].caption << "\"\n";
        // A dialog or tool window is its owner's transient, kept above the windows it blocks.
        const Qt::WindowType type = f.window()->windowType();
        if (type != Qt::Dialog && type != Qt::Tool) faults << "W" << n << ": may fall behind the windows it blocks\n";
        if (FormRegistry::isVisible(0)) faults << "W" << n << ": its topic went to the help window\n";
        if (request().TopicNumber != n) faults << "W" << n << ": the viewer ended while the window waits\n";
        if (endsItself) return;
        if (leave == Leave::Unload)
          f.forceUnload();
        else
          f.Hide();
      };
      Form* w = loadWindow(n);
      ASSERT_NE(w, nullptr);
      if (endsItself) {
        registerProcessingProcedure(opBuildRecordNoArray, [&] { userPart(form<Form051>()); });
        gProcessingOperation = opBuildRecordNoArray;
      } else {
        ModalDriver::script(n, userPart);
      }
      w->ShowModal();
      if (!helped) {
        faults << "W" << n << ": never waited for the user\n";
        ModalDriver::clear();
      } else if (request().TopicNumber != -1) {
        faults << "W" << n << ": the viewer stays after the window was "
               << (leave == Leave::Unload ? "unloaded" : "hidden") << "\n";
      }
      if (Form* left = FormRegistry::find(n)) left->forceUnload();
      FormRegistry::collectGarbage();
      m001CloseShellHelp();
      m001CloseHelpWindow();  // a window that got it wrong leaves W0 up: the next row starts clean
    }
    checked.push_back(n);
  }
  if (keptProcedure)
    registerProcessingProcedure(opBuildRecordNoArray, keptProcedure);
  else
    unregisterProcessingProcedure(opBuildRecordNoArray);
  gProcessingOperation = 0;
  EXPECT_EQ(faults.str(), "");
  // The windows the issue named, among them one without a "?" button, are in the table.
  for (int named : {126, 146, 202, 116})
    EXPECT_NE(std::find(checked.begin(), checked.end(), named), checked.end()) << "W" << named;
}

// A plain modal dialog with no help handling of its own, outside the catalogue's numbers.
template <int N>
class PlainDialog : public Form {
public:
  PlainDialog() : Form(N, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = false}) {
    setCaption(" W" + std::to_string(N) + "-M  Plain");
  }
};
using OuterDialog = PlainDialog<11>;
using InnerDialog = PlainDialog<20>;

// The viewer belongs to the window that asked for it: a dialog opened over that window and
// closed again leaves it, and a help request of the inner dialog ends with the inner one.
TEST_F(ModalHelpTest, TheViewerEndsWithTheModalWindowThatAskedForIt) {
  struct Row {
    const char* name;
    bool innerAsksToo;    // F1 in the inner dialog as well
    int16_t afterInner;   // the request once the inner dialog is closed
  };
  constexpr Row kRows[] = {
      {"outer help outlives an inner dialog", false, 11},
      {"inner help ends with the inner dialog", true, -1},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    int16_t seenAfterInner = 0;
    ModalDriver::script(11, [&](Form& outer) {
      pressHelpKey(outer);
      ModalDriver::script(20, [&](Form& inner) {
        if (row.innerAsksToo) pressHelpKey(inner);
        inner.forceUnload();
      });
      form<InnerDialog>().ShowModal();
      seenAfterInner = request().TopicNumber;
      outer.Hide();
    });
    form<OuterDialog>().ShowModal();
    EXPECT_EQ(seenAfterInner, row.afterInner);
    EXPECT_EQ(request().TopicNumber, -1);
    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
  }
}

// The viewer the user asked for over one window stays while any other modal window is opened
// over it and closed again, whatever that window does as it closes (each calls the viewer's end
// as it goes): W37 closed over W88 left W88's help without its viewer.
TEST_F(ModalHelpTest, EveryModalWindowClosedOverAnotherLeavesThatWindowsViewer) {
  std::ostringstream faults;
  setUnhandledErrorHook([](const RuntimeError&) {});
  std::vector<int> checked;
  for (const int n : modalWindowNumbers()) {
    if (n == 51) continue;  // the Processing window waits in its operation
    for (Leave leave : {Leave::Unload, Leave::Hide}) {
      int16_t afterInner = 0;
      ModalDriver::script(11, [&](Form& outer) {
        pressHelpKey(outer);
        ModalDriver::script(n, [leave](Form& inner) {
          if (leave == Leave::Unload)
            inner.Unload();
          else
            inner.Hide();
        });
        if (Form* inner = loadWindow(n)) inner->ShowModal();
        if (Form* left = FormRegistry::find(n)) left->forceUnload();
        afterInner = request().TopicNumber;
        outer.Hide();
      });
      form<OuterDialog>().ShowModal();
      if (afterInner != 11)
        faults << "W" << n << " " << (leave == Leave::Unload ? "unloaded" : "hidden")
               << " over the window that asked ended its viewer\n";
      if (request().TopicNumber != -1) faults << "W" << n << ": the viewer outlived the window that asked\n";
      FormRegistry::unloadAll();
      FormRegistry::collectGarbage();
      ModalDriver::clear();
      m001CloseShellHelp();
    }
    checked.push_back(n);
  }
  EXPECT_EQ(faults.str(), "");
  for (int named : {37, 88, 83, 111, 126})
    EXPECT_NE(std::find(checked.begin(), checked.end(), named), checked.end()) << "W" << named;
}

// A window that asked for help and then leaves while its own handler goes on to show the next
// window of its chain (W111's Save shows W83): the viewer ends as the window leaves, not when the
// chain it started is done.
TEST_F(ModalHelpTest, TheViewerEndsAsItsWindowLeavesEvenWhereItsHandlerGoesOn) {
  struct Row {
    const char* name;
    void (*leave)(Form&);
  };
  const Row kRows[] = {
      {"unloads", [](Form& f) { f.Unload(); }},
      {"hides", [](Form& f) { f.Hide(); }},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    int16_t whileNext = 0;
    ModalDriver::script(11, [&](Form& asking) {
      pressHelpKey(asking);
      row.leave(asking);
      ModalDriver::script(20, [&](Form& next) {
        whileNext = request().TopicNumber;
        next.Unload();
      });
      form<InnerDialog>().ShowModal();
    });
    form<OuterDialog>().ShowModal();
    EXPECT_EQ(whileNext, -1);
    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
  }
}

}  // namespace
