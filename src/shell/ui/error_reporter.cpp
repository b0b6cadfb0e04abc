#include "shell/ui/error_reporter.h"

#include <utility>
#include <vector>

#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "cube/open_cube.h"
#include "platform/core/events.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/text.h"
#include "shell/control_file.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/ui/form014_error_notification.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/frame_calls.h"
#include "shell/ui/window_parts.h"
#include "subsets/evaluation_memory.h"
#include "subsets/record_list.h"

std::string gCurrentSVText;

namespace {
void (*gErrorReporterRestart)() = nullptr;
void (*gCubeShowingRestart)(const std::string& notice) = nullptr;
int gReportedErrors = 0;

// Every window but the main one unloaded, last loaded first, as the windows were opened.
void unloadEveryWindow() {
  std::vector<Form*> loaded = FormRegistry::loaded();
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
    if ((*it)->Number() >= 0 && (*it)->isLoaded()) (*it)->forceUnload();
  }
  // Every window on the stack popped its name as it unloaded; whatever is left stands for no
  // window, so the stack starts empty again.
  m005ClearModalForms();
}

// The dialogs that stay open on the file's cube after a store's No (installed by their folder).
struct DialogsFollowingTheFile {
  bool (*keep)() = nullptr;
  void (*refill)() = nullptr;
} gDialogsFollowingTheFile;

// A dialog shown over the SV's windows (W145 Add Measure, W103 Cube Slides, W202 Add Dimension),
// not the Processing window of an operation.
bool aDialogIsShown() {
  for (Form* f : FormRegistry::loaded())
    if (f->Number() >= 0 && f->Number() != 51 && f->isLoaded() && f->isModal()) return true;
  return false;
}

// Every window but the main one and the dialogs shown unloaded, last loaded first; the dialogs'
// names stay on the stack.
void unloadEveryWindowBehindTheDialogs() {
  std::vector<Form*> loaded = FormRegistry::loaded();
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
    if ((*it)->Number() >= 0 && (*it)->isLoaded() && !(*it)->isModal()) (*it)->forceUnload();
  }
}

// The windows opened again when the windows are made again, by their number.
std::vector<std::pair<int, std::function<void()> (*)(Form&)>> gReopenedWindows;

// What the windows the user sees show beyond what the SV's start makes of the cube: the notices
// of what they did, and the windows opened on demand, with their places.
struct WindowsShown {
  std::vector<ShownNotice> notices;
  struct Reopened {
    std::function<void()> reopen;
    int window, left, top;
  };
  std::vector<Reopened> reopened;
  int active = -1;  // the window the user worked in (none: -1); a dialog shown keeps its own
};

WindowsShown whatTheWindowsShow() {
  WindowsShown shown;
  shown.notices = noticesShown();
  for (const auto& [number, keep] : gReopenedWindows)
    if (Form* w = FormRegistry::find(number); w && w->isLoaded() && w->Visible())
      shown.reopened.push_back({keep(*w), number, w->Left(), w->Top()});
  if (Form* w = FormRegistry::active(); w && w->Number() >= 0 && !w->isModal()) shown.active = w->Number();
  return shown;
}

// After the SV started again from the cube: the windows it left closed are opened where they
// stood, and every window says again what it said.
void showAgain(const WindowsShown& shown) {
  if (gNoCubeOpen == 1) return;
  for (const WindowsShown::Reopened& r : shown.reopened) {
    if (FormRegistry::isVisible(r.window)) continue;
    r.reopen();
    if (Form* w = FormRegistry::find(r.window)) w->Move(r.left, r.top);
  }
  showNoticesAgain(shown.notices);
  // Each window made again, and one opened again most of all, takes the focus as it is shown:
  // the window the user worked in gets it back, where a store without the other's change leaves it.
  if (shown.active < 0) return;
  if (Form* w = FormRegistry::find(shown.active); w && w->isLoaded() && w->Visible() && FormRegistry::active() != w)
    w->SetFocus();
}

// The notice of the last store that took in another program's change, and whether the windows
// are still to be made again for it: once every handler has ended (`afterEvents`), or once the
// operation in whose step the store ran has ended (`afterOperation`).
std::string gLatestStoreNotice;
bool gRemakeAfterEvents = false;
bool gRemakeAfterOperation = false;

void remakeAfterEvents() {
  if (gRemakeAfterEvents) return;
  gRemakeAfterEvents = true;
  runAfterEvents([] {
    if (!gRemakeAfterEvents) return;
    gRemakeAfterEvents = false;
    // Asked outside any handler (a step a test or the start-up runs), the work comes at the end of
    // the next event, which may be the load of the Processing window of the step's next store:
    // the windows, that window among them, are made once its operation has ended.
    if (LongOperation::running() || processingWindowShowing()) {
      gRemakeAfterOperation = true;
      return;
    }
    // The cube closed meanwhile (a failure reset the program): nothing of it is shown.
    if (gNoCubeOpen == 1 || !gCubeShowingRestart) return;
    showEscapeNotices(false);
    const WindowsShown shown = whatTheWindowsShow();
    unloadEveryWindow();
    gCubeShowingRestart(gLatestStoreNotice);
    showAgain(shown);
  });
}

// The windows behind the dialog whose handler stored are made again from the cube now, before
// that handler goes on: what it then shows of its change (the measure it added chosen in the
// windows behind, the slide in its own list) stands, as after a store without another program's
// change, and the dialog stays open over the windows that show the cube.
void remakeBehindTheDialogs() {
  gRemakeAfterEvents = false;
  if (gNoCubeOpen == 1 || !gCubeShowingRestart) return;
  const WindowsShown shown = whatTheWindowsShow();
  unloadEveryWindowBehindTheDialogs();
  gCubeShowingRestart(gLatestStoreNotice);
  showAgain(shown);
}

int gSVStartsUnderWay = 0;

void remakeWhereTheStoreRan() {
  // A store of an SV's start (one that shows a slide, under W103): the start fills the windows
  // from the cube as it goes, and a start within it would fill them under its feet.
  if (aDialogIsShown() && gSVStartsUnderWay == 0) {
    remakeBehindTheDialogs();
  } else {
    remakeAfterEvents();
  }
}

// A store found the cube changed by another program and made the file's cube the one in memory:
// no failure of the program, so the cube stays open and nothing is reported in W14; the windows,
// which show what the handler was doing, are made again from the cube, in the SV the user is in.
void showCubeAsTheFileHoldsIt(Form* window, const CubeTakenFromFile& taken) {
  ++gReportedErrors;
  // The windows made here show every store before this one as well.
  gRemakeAfterEvents = false;
  gRemakeAfterOperation = false;
  // Dialogs that can show the file's cube stay open over the windows made again from it, as after
  // a store that took the other's change in, and are filled from it once the SV has started.
  if (gNoCubeOpen == 0 && gCubeShowingRestart && aDialogIsShown() && gDialogsFollowingTheFile.keep &&
      gDialogsFollowingTheFile.keep()) {
    showEscapeNotices(false);
    const WindowsShown shown = whatTheWindowsShow();
    unloadEveryWindowBehindTheDialogs();
    gErrorOccurred = 0;
    gCubeShowingRestart(taken.Description);
    showAgain(shown);
    if (gDialogsFollowingTheFile.refill) gDialogsFollowingTheFile.refill();
    gErrorOccurred = 1;
    return;
  }
  if (window && window->isLoaded()) window->forceUnload();
  showEscapeNotices(false);
  unloadEveryWindow();
  gErrorOccurred = 0;
  if (gCubeShowingRestart) gCubeShowingRestart(taken.Description);
  else if (gErrorReporterRestart) gErrorReporterRestart();
  // The step that stored did not finish: whoever waits for it stops.
  gErrorOccurred = 1;
}

void blankTextPathsInControlRecord() {
  gControl.TextFilePath = controlPathField("");
  gControl.TextFolder = controlPathField("");
  writeControlRecord();
}
}  // namespace

void remakeWindowsShowingCube(const std::string& notice) {
  gLatestStoreNotice = notice;
  // A store that is a step of an operation (the write of an added measure): the windows, whose
  // start runs operations of its own, are made once the operation has ended.
  if (LongOperation::running()) {
    gRemakeAfterOperation = true;
    return;
  }
  remakeWhereTheStoreRan();
}

bool takeInWhatTheFileHolds(bool now) {
  const std::string notice = followCubeFile();
  if (notice.empty()) return false;
  if (!now || LongOperation::running()) {
    remakeWindowsShowingCube(notice);
    return true;
  }
  gLatestStoreNotice = notice;
  gRemakeAfterEvents = false;
  if (gNoCubeOpen == 1 || !gCubeShowingRestart) return true;
  // A run of its own, as a handler's: the notice goes with the next change stored, also by a click
  // in the window opened next, within the handler that asked.
  struct OwnRun {
    OwnRun() { enterHandler(); }
    ~OwnRun() { leaveHandler(); }
  } run;
  showEscapeNotices(false);
  const WindowsShown shown = whatTheWindowsShow();
  unloadEveryWindow();
  gCubeShowingRestart(notice);
  showAgain(shown);
  return true;
}

void remakeWindowsAskedDuringOperation() {
  if (!gRemakeAfterOperation || LongOperation::running()) return;
  gRemakeAfterOperation = false;
  remakeWhereTheStoreRan();
}

void keepDialogsOnTheFile(bool (*keep)(), void (*refill)()) { gDialogsFollowingTheFile = {keep, refill}; }

void reopenWhenWindowsAreMadeAgain(int window, std::function<void()> (*keep)(Form& shown)) {
  std::erase_if(gReopenedWindows, [window](const auto& row) { return row.first == window; });
  gReopenedWindows.emplace_back(window, keep);
}

SVStartUnderWay::SVStartUnderWay() { ++gSVStartsUnderWay; }

SVStartUnderWay::~SVStartUnderWay() { --gSVStartsUnderWay; }

Form* helpWindowToUnload() { return FormRegistry::find(0); }

int m005ReportedErrorCount() { return gReportedErrors; }

void m005ReportError(const std::string& actionText, Form* window, const RuntimeError& error) {
  if (const auto* taken = dynamic_cast<const CubeTakenFromFile*>(&error)) return showCubeAsTheFileHoldsIt(window, *taken);
  ++gReportedErrors;
  gErrorOccurred = 1;
  gErrorAction = actionText;
  gErrorDescription = error.Description;
  gErrorNumber = error.Number;
  gErrorSource = error.Source;
  if (window && window->isLoaded()) window->forceUnload();
  m005ShowForm014();
  m005ResetAfterError();
}

void m005ShowForm014() {
  m005InitForm014();
  Form014& w = form<Form014>();
  if (w.Visible()) return;  // its lines now show the new failure
  w.Move(3000, 3000);
  w.ShowModal();
}

void m005ResetAfterError() {
  gRemakeAfterEvents = false;
  gRemakeAfterOperation = false;
  showEscapeNotices(false);
  m007CloseCube();
  blankTextPathsInControlRecord();
  // Last loaded first, as the windows were opened; the main window stays.
  unloadEveryWindow();
  if (gErrorReporterRestart) gErrorReporterRestart();
}

void setRestartAfterErrorHook(void (*restart)()) { gErrorReporterRestart = restart; }

void setRestartShowingCubeHook(void (*restart)(const std::string& notice)) { gCubeShowingRestart = restart; }

void m005InstallUnhandledErrorHook() {
  setUnhandledErrorHook([](const RuntimeError& error) {
    Form* active = FormRegistry::active();
    const std::string caption = active ? active->Caption() : " MDIForm";
    m005ReportError(errorActionText(caption, "Event"), helpWindowToUnload(), error);
  });
  // Memory that ran out in a handler: the window whose event it was, and the subset whose records
  // the list held, of the open cube.
  setOutOfMemoryDescriber([] {
    Form* active = FormRegistry::active();
    std::string doing = "handling an event of the window \"" + Trim(active ? active->Caption() : " MDIForm") + "\"";
    const std::string subset = recordListSubsetText();
    if (!subset.empty()) doing += " on the subset " + subset;
    return outOfMemoryError(doing);
  });
}
