#include "platform/core/events.h"

#include <cstdio>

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
}  // namespace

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
