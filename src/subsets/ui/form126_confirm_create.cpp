#include "subsets/ui/form126_confirm_create.h"

#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "shell/modal_stack.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form053_please_confirm_delete.h"
#include "subsets/ui/definition_window_parts.h"

Form126::Form126() : Form(126, modalDefinitionStyle(FormKind::FixedBorder)) {
  setCaption(" W126-M  Confirm Create");
  setDesignedSize(3480, 855);
  QWidget* c = client();
  StatusBar = makeBar(c, "StatusBar", 60, 3360);
  CreateButton = makeButton(c, "CreateButton", "&Create Subset", 60, 420, 1500);
  NoCreateButton = makeButton(c, "NoCreateButton", "Do &Not Create", 1680, 420, 1500);
  CreateButton->Click = [this] {
    runHandler(this, "Create Button", [this] {
      gConfirmResult = 1;
      Unload();
    });
  };
  asksWithNegativeAnswer(NoCreateButton.get());
  NoCreateButton->Click = [this] {
    runHandler(this, "No Create Button", [this] {
      gConfirmResult = 2;
      Unload();
    });
  };
}

Form126::~Form126() = default;

void Form126::Form_Load() {
  // Only a press of Create Subset says yes: an answer left from an earlier question, or a window
  // closed some other way, creates nothing.
  gConfirmResult = 2;
  m005PushModalForm("Form126");
}
// Enter answers "do not create": nothing is created by accident.
void Form126::Form_Activate() { NoCreateButton->SetFocus(); }
void Form126::Form_QueryUnload(int&, int) { m005PopModalForm("Form126"); }
