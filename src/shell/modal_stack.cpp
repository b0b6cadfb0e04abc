#include "shell/modal_stack.h"

#include "shell/error_state.h"

namespace {
// Pushes that found the stack full: their pops must not take a name that is still open off the
// stack. The program never nests that many modal windows; this only keeps the count honest.
int gDroppedPushes = 0;

void ensureRoom() {
  if (gModalFormNames.Count() == 0) gModalFormNames.ReDim(1, kMaxModalForms);
}
}  // namespace

void m005PushModalForm(const std::string& name) {
  ensureRoom();
  if (gModalFormCount >= kMaxModalForms) {
    ++gDroppedPushes;
    return;
  }
  ++gModalFormCount;
  gModalFormNames(gModalFormCount) = name;
}

void m005PopModalForm(const std::string& name) {
  (void)name;  // the name stays in its slot; only the count matters
  if (gDroppedPushes > 0) {
    --gDroppedPushes;
    return;
  }
  if (gModalFormCount > 0) --gModalFormCount;
}

void m005ClearModalForms() {
  ensureRoom();
  gModalFormCount = 0;
  gDroppedPushes = 0;
}
