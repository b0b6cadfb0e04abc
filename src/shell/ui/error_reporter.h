#pragma once
// The central error reporter. A failing event handler builds its action text
// (errorActionText(caption, "Apply Button")) and calls m005ReportError with the failure and the
// window to unload first; the reporter records the failure, shows W14 Error Notification and
// returns the program to a clean state: every window unloaded, the cube closed, and the frame's
// restart run (the Select Cube SV started; see setRestartAfterErrorHook). The procedures that flag their own failures leave them in the error globals, and
// their callers call m005ShowForm014 and m005ResetAfterError themselves.

#include <functional>
#include <string>
#include <utility>

#include "platform/runtime/errors.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"

// The current SV's text for the error notification ("Select Cube SV"), set by each SV start.
extern std::string gCurrentSVText;

class Form;

// `window` may be nullptr or an unloaded form (nothing to unload then).
void m005ReportError(const std::string& actionText, Form* window, const RuntimeError& error);
// How many failures m005ReportError has reported in this run: a caller that runs a whole step
// (the start of the cube's SV at program start) tells by it whether the step's failure has been
// reported and the program reset already.
int m005ReportedErrorCount();
// Fills W14 from the error globals and shows it modally unless it is visible already.
void m005ShowForm014();
void m005InitForm014();
void m005ResetAfterError();
// What m005ResetAfterError does last, once the windows are unloaded and the cube is closed: the
// frame starts the SV the program begins with. The reporter is part of the window kit and knows
// no SV, so start-up installs it (installErrorRestart); without it the reset leaves only the main
// window.
void setRestartAfterErrorHook(void (*restart)());
// What m005ReportError does for a store that made the file's cube the one in memory
// (CubeTakenFromFile: another program changed the cube), once the windows are unloaded: the frame
// starts the current SV again with the cube kept open (Select Cube, where the store closed a cube
// gone from its place), and shows `notice`. Unset, the restart after an error runs.
void setRestartShowingCubeHook(void (*restart)(const std::string& notice));
// The same for a store whose handler goes on (this program's change stored on top of another
// program's, or the other's change of names or view taken in): the windows are unloaded and the
// current SV is started again from the cube, with `notice` on the main window, so that no window
// of any SV shows what the file held before. Where a dialog is shown (the store was made by its
// handler: W145's Add, W103's, W202's), at once, before the handler goes on to show its change,
// and the dialogs stay; a store that is a step of an operation waits for the operation's end
// (remakeWindowsAskedDuringOperation). Else once every handler has ended, since the windows that
// would go are those whose handlers run. Asked twice before then, it runs once.
void remakeWindowsShowingCube(const std::string& notice);
// What another program stored in the cube's file since this program last read or wrote it, taken
// in by a step that stores nothing (a dialog left without its store, a window opened over the
// SV): the windows are made again from the cube, with the notice on the main window, as after a
// store that took the change in; `now` makes them at once (only the main window's handler runs,
// before it opens a window over them), else once every handler has ended. False where the file
// was as left.
bool takeInWhatTheFileHolds(bool now = false);
// Called when an operation of the Processing window has ended: the windows asked for by a store
// within it are made now.
void remakeWindowsAskedDuringOperation();
// A window that its SV's start leaves closed and the user opens (W150 Defined Brush, which W60's
// Create shows): where it is shown when the windows are made again after a store whose handler
// goes on (remakeWindowsShowingCube), `keep` is handed the window before it goes and gives back
// what fills and shows it again, once the SV has started, as a plain store leaves it open; it
// then stands where it stood. Each window folder adds its own.
void reopenWhenWindowsAreMadeAgain(int window, std::function<void()> (*keep)(Form& shown));
// Dialogs that stay open after a store's question was answered No (the cube then the file's): the
// windows behind them are made again from the cube, as after a store that took the other's change
// in, where `keep` answers that one is shown that can show the file's cube (it finds again what it
// worked on there first), and `refill` fills it from the cube once the SV has started again.
void keepDialogsOnTheFile(bool (*keep)(), void (*refill)());
// Held while an SV starts: the windows asked for by a store of the start are made once every
// handler has ended, never within the start.
struct SVStartUnderWay {
  SVStartUnderWay();
  ~SVStartUnderWay();
  SVStartUnderWay(const SVStartUnderWay&) = delete;
  SVStartUnderWay& operator=(const SVStartUnderWay&) = delete;
};

// Raised by a step that has already reported its failure (or that the user cancelled), so that
// the handler that started it stops without a second report.
struct OperationAbandoned {};

// The window a non-modal window's failing handler unloads before the report: the in-program
// help window W0, or none when it is not loaded.
Form* helpWindowToUnload();

// Runs one event handler of `window`: a failure is reported as "caption: action", `unload` (the
// window itself, or helpWindowToUnload() for a non-modal window) is unloaded and the program
// reset. Every handler whose failure must name its action runs through here.
template <class Window, class Body>
void runHandler(Window* window, const std::string& action, Form* unload, Body&& body) {
  gErrorOccurred = 0;
  try {
    std::forward<Body>(body)();
  } catch (const OperationAbandoned&) {
  } catch (const RuntimeError& e) {
    m005ReportError(errorActionText(window ? window->Caption() : std::string(), action), unload, e);
  }
}

// The same for a handler whose window (a form, or nullptr for none) is itself unloaded:
//
//   ClipboardButton->Click = [this] { runHandler(this, "Clipboard Button", [&] { ... }); };
template <class Window, class Body>
void runHandler(Window* window, const std::string& action, Body&& body) {
  runHandler(window, action, window, std::forward<Body>(body));
}

// Routes every error that escapes an event handler to m005ReportError, named after the active
// window. Installed once at start-up.
void m005InstallUnhandledErrorHook();
