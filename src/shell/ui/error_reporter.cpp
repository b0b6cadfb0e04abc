#include "shell/ui/error_reporter.h"

#include "cube/cube_loading.h"
#include "platform/core/events.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/text.h"
#include "shell/control_file.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/ui/form014_error_notification.h"
#include "shell/ui/frame_calls.h"
#include "subsets/evaluation_memory.h"
#include "subsets/record_list.h"

std::string gCurrentSVText;

namespace {
void (*gErrorReporterRestart)() = nullptr;
int gReportedErrors = 0;

void blankTextPathsInControlRecord() {
  gControl.TextFilePath = controlPathField("");
  gControl.TextFolder = controlPathField("");
  writeControlRecord();
}
}  // namespace

Form* helpWindowToUnload() { return FormRegistry::find(0); }

int m005ReportedErrorCount() { return gReportedErrors; }

void m005ReportError(const std::string& actionText, Form* window, const RuntimeError& error) {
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
  showEscapeNotices(false);
  m007CloseCube();
  blankTextPathsInControlRecord();
  // Last loaded first, as the windows were opened; the main window stays.
  std::vector<Form*> loaded = FormRegistry::loaded();
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
    if ((*it)->Number() >= 0 && (*it)->isLoaded()) (*it)->forceUnload();
  }
  // Every window on the stack popped its name as it unloaded; whatever is left stands for no
  // window, so the stack starts empty again.
  m005ClearModalForms();
  if (gErrorReporterRestart) gErrorReporterRestart();
}

void setRestartAfterErrorHook(void (*restart)()) { gErrorReporterRestart = restart; }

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
