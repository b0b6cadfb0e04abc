/*
 * Stands in for the user while modal windows and message boxes run under test. Tests queue actions
 * and answers in one shared State; runScript and the two take functions use them up, oldest first.
 * MsgBox asks for a plain answer before a box action, and records the outcome for messages() to
 * show.
 */
#include "platform/forms/modal_driver.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>

#include "platform/forms/form.h"

namespace ModalDriver {
namespace {
struct State {
  std::map<int, std::deque<FormAction>> once;
  std::map<int, FormAction> always;
  std::deque<int> answers;
  std::deque<BoxAction> boxActions;
  std::vector<ShownMessage> shown;
  FailureHandler failure;
  int underTest = -1;  // -1: from the environment
};

State& state() {
  static State s;
  return s;
}
}  // namespace

void script(int windowNumber, FormAction action) {
  state().once[windowNumber].push_back(std::move(action));
}

void scriptAlways(int windowNumber, FormAction action) {
  state().always[windowNumber] = std::move(action);
}

void answerMsgBox(int answer) { state().answers.push_back(answer); }

void playMsgBox(BoxAction action) { state().boxActions.push_back(std::move(action)); }

// The live list, not a copy: clear() empties it, and a later recordMessage may move its elements.
const std::vector<ShownMessage>& messages() { return state().shown; }

// The failure handler and the test switch survive this.
void clear() {
  State& s = state();
  s.once.clear();
  s.always.clear();
  s.answers.clear();
  s.boxActions.clear();
  s.shown.clear();
}

bool underTest() {
  State& s = state();
  // The environment is read once at most; a setUnderTest call made earlier keeps it from being
  // read.
  if (s.underTest < 0) {
    const char* env = std::getenv("MORVANE_TEST");
    s.underTest = env && env[0] == '1' ? 1 : 0;
  }
  return s.underTest == 1;
}

void setUnderTest(bool on) { state().underTest = on ? 1 : 0; }

void setFailureHandler(FailureHandler handler) { state().failure = std::move(handler); }

// With a handler set this returns, and MsgBox goes on with its default answer; without one the
// process aborts.
void fail(const std::string& message) {
  if (state().failure) {
    state().failure(message);
    return;
  }
  std::fprintf(stderr, "Modal driver: %s\n", message.c_str());
  std::fflush(stderr);
  std::abort();
}

bool runScript(Form& form) {
  State& s = state();
  FormAction action;
  auto queued = s.once.find(form.Number());
  // A used-up queue stays in the map, hence the check for empty. With two script(24) actions and
  // one scriptAlways(24), the third run takes the standing one.
  if (queued != s.once.end() && !queued->second.empty()) {
    action = std::move(queued->second.front());
    queued->second.pop_front();
  } else if (auto always = s.always.find(form.Number()); always != s.always.end()) {
    // Copied, so it serves again and stays intact if the action calls clear().
    action = always->second;
  }
  if (!action) return false;
  action(form);
  return true;
}

std::optional<int> takeMsgBoxAnswer() {
  State& s = state();
  if (s.answers.empty()) return std::nullopt;
  const int answer = s.answers.front();
  s.answers.pop_front();
  return answer;
}

std::optional<BoxAction> takeMsgBoxAction() {
  State& s = state();
  if (s.boxActions.empty()) return std::nullopt;
  BoxAction action = std::move(s.boxActions.front());
  s.boxActions.pop_front();
  return action;
}

void recordMessage(ShownMessage message) { state().shown.push_back(std::move(message)); }
}  // namespace ModalDriver
