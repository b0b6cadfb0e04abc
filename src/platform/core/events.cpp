#include "platform/core/events.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

#include "platform/runtime/errors.h"

namespace {
UnhandledErrorHook& hook() {
  static UnhandledErrorHook h;
  return h;
}
OutOfMemoryDescriber& outOfMemoryDescriber() {
  static OutOfMemoryDescriber d;
  return d;
}
std::vector<std::function<void()>>& workAfterEvents() {
  static std::vector<std::function<void()>> work;
  return work;
}
}  // namespace

int& eventHandlerDepth() {
  static int depth = 0;
  return depth;
}

namespace {
// The marks of the handlers running now, outermost first, and the last mark given.
std::vector<uint64_t>& runningMarks() {
  static std::vector<uint64_t> marks;
  return marks;
}
uint64_t gLastHandlerMark = 0;
}  // namespace

void enterHandler() {
  ++eventHandlerDepth();
  runningMarks().push_back(++gLastHandlerMark);
}

void leaveHandler() {
  --eventHandlerDepth();
  if (!runningMarks().empty()) runningMarks().pop_back();
}

uint64_t runningHandlerMark() { return runningMarks().empty() ? 0 : runningMarks().back(); }

bool handlerStillRunning(uint64_t mark) {
  return mark != 0 && std::find(runningMarks().begin(), runningMarks().end(), mark) != runningMarks().end();
}

namespace {
// Without an event loop (no windows) the work waits for the next handler's end.
void runWorkAtTheNextTurn() {
  if (QCoreApplication* app = QCoreApplication::instance()) QTimer::singleShot(0, app, [] { runWorkAfterEvents(); });
}
}  // namespace

void runWorkAfterEvents() {
  // A handler left by an exception that no handler takes (a step abandoned): not while it rises.
  if (std::uncaught_exceptions() > 0) {
    if (!workAfterEvents().empty()) runWorkAtTheNextTurn();
    return;
  }
  while (eventHandlerDepth() == 0 && !workAfterEvents().empty()) {
    const std::function<void()> work = std::move(workAfterEvents().front());
    workAfterEvents().erase(workAfterEvents().begin());
    fireEvent(work);
  }
}

void runAfterEvents(std::function<void()> work) {
  workAfterEvents().push_back(std::move(work));
  if (eventHandlerDepth() > 0) return;
  // Asked outside any handler (a step run from start-up or a test): at the next turn of the loop.
  runWorkAtTheNextTurn();
}

void setUnhandledErrorHook(UnhandledErrorHook h) { hook() = std::move(h); }

void reportUnhandledError(const RuntimeError& error) {
  if (hook()) {
    hook()(error);
    return;
  }
  std::fprintf(stderr, "Unhandled error %d: %s (%s)\n", error.Number, error.Description.c_str(),
               error.Source.c_str());
}

void setOutOfMemoryDescriber(OutOfMemoryDescriber describer) { outOfMemoryDescriber() = std::move(describer); }

void reportUnhandledOutOfMemory() {
  reportUnhandledError(outOfMemoryDescriber() ? outOfMemoryDescriber()() : outOfMemoryWhile("handling an event"));
}

void reportUnhandledException(const char* what) {
  reportUnhandledError(RuntimeError(ErrorNumber::InvalidProcedureCall, what ? what : "unknown error"));
}
