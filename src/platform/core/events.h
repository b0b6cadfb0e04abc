#pragma once
// Every event handler of every window runs through fireEvent: nothing a handler raises may escape
// into Qt's event loop. A handler is expected to report its own errors; what still escapes goes to
// the hook that the shell installs (the central error reporter), or to stderr before it has one.

#include <cstdint>
#include <exception>
#include <functional>
#include <new>
#include <utility>

#include "platform/runtime/errors.h"

using UnhandledErrorHook = std::function<void(const RuntimeError&)>;
void setUnhandledErrorHook(UnhandledErrorHook hook);
void reportUnhandledError(const RuntimeError& error);
void reportUnhandledException(const char* what);

// Memory that ran out in a handler is reported as error 7 saying what was being done: the shell
// knows that (the window, the cube, the subset) and installs the words; without it the error
// says only that an event was being handled.
using OutOfMemoryDescriber = std::function<RuntimeError()>;
void setOutOfMemoryDescriber(OutOfMemoryDescriber describer);
void reportUnhandledOutOfMemory();

// Work that must not run while an event handler runs (it would take the windows away from under
// the handler): it runs when the outermost handler has returned, after any modal window that
// handler showed, or at the event loop's next turn where no handler runs now. Work asked for
// twice runs twice; each runs as a handler of its own.
void runAfterEvents(std::function<void()> work);
// The handlers running now, outermost first; the work waiting runs when this falls to 0.
int& eventHandlerDepth();
void runWorkAfterEvents();

// Each run of a handler is marked as it starts, the mark never given again: the mark of the
// innermost handler running now (0 where none runs), and whether the run of a mark has not yet
// returned. Handlers nest: a modal window's handlers run within the handler that showed it, so
// the depth alone cannot tell one click in that window from the next.
uint64_t runningHandlerMark();
bool handlerStillRunning(uint64_t mark);
// Called by fireEvent around each handler.
void enterHandler();
void leaveHandler();

template <class F, class... Args>
void fireEvent(const F& handler, Args&&... args) {
  if (!handler) return;
  struct Depth {
    Depth() { enterHandler(); }
    ~Depth() {
      leaveHandler();
      if (eventHandlerDepth() == 0) runWorkAfterEvents();
    }
  } depth;
  try {
    handler(std::forward<Args>(args)...);
  } catch (const RuntimeError& e) {
    reportUnhandledError(e);
  } catch (const std::bad_alloc&) {
    reportUnhandledOutOfMemory();
  } catch (const std::exception& e) {
    reportUnhandledException(e.what());
  }
}
