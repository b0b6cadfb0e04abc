#pragma once
// Plays the user's part in modal windows under test, so that no test ever blocks.
//
// A test scripts, per window number, what the user does once the modal form would start
// waiting (after its Load, Resize and Activate): type into its controls, click a button. The
// action runs in place of the form's event loop; when the form is still shown after it, the
// test is wrong and the driver reports a failure and unloads the form instead of waiting.
// Message boxes take scripted answers in order; each shown box is recorded for inspection.
//
// Under test (environment MORVANE_TEST=1, which CTest sets for window tests, or
// setUnderTest(true)) a modal form without a script and a question box without an answer are
// failures; an OK-only message box is simply answered OK. Outside a test nothing is scripted
// and every modal window waits for the user as usual.
//
//   ModalDriver::script(51, [](Form& f) { /* W51 runs its work in Activate */ });
//   ModalDriver::script<Form052>(52, [](Form052& f) { f.NoButton->click(); });
//   ModalDriver::answerMsgBox(vbYes);

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Form;
class QWidget;

namespace ModalDriver {
using FormAction = std::function<void(Form&)>;

// The next modal showing of window `windowNumber` runs `action` (queued per window).
void script(int windowNumber, FormAction action);
// Every modal showing of the window runs `action`, after the queued ones are used up.
void scriptAlways(int windowNumber, FormAction action);

template <class F>
void script(int windowNumber, std::function<void(F&)> action) {
  script(windowNumber, [action = std::move(action)](Form& f) { action(dynamic_cast<F&>(f)); });
}

// The next message box returns `answer` (vbOK, vbYes, vbNo, ...).
void answerMsgBox(int answer);
// The next message box that no queued answer answers is shown as the user sees it (modal, on the
// offscreen screen under test), and `action` plays the user's part in it (a key, a click on one
// of its buttons); the answer is the button the box was left by. A box still shown after the
// action is a failure, and answers as its Esc does.
using BoxAction = std::function<void(QWidget& box)>;
void playMsgBox(BoxAction action);

struct ShownMessage {
  std::string Prompt;
  std::string Title;
  int Buttons = 0;
  int Answer = 0;
};
// The message boxes shown since the last clear(), oldest first.
const std::vector<ShownMessage>& messages();

// Forgets scripts, answers and recorded messages.
void clear();

bool underTest();
void setUnderTest(bool on);

// Reports a script error (a modal form left open, an unanswered question). The default handler
// under test prints the message and aborts, so that the fault cannot pass unnoticed; a test
// main or fixture may install one that records a test failure instead.
using FailureHandler = std::function<void(const std::string& message)>;
void setFailureHandler(FailureHandler handler);
void fail(const std::string& message);

// For the platform layer: runs the script of a form that starts a modal wait. Returns false
// when there is none.
bool runScript(Form& form);
// For MsgBox: the scripted answer, if one is queued; else the action to play, if one is queued.
std::optional<int> takeMsgBoxAnswer();
std::optional<BoxAction> takeMsgBoxAction();
void recordMessage(ShownMessage message);
}  // namespace ModalDriver
