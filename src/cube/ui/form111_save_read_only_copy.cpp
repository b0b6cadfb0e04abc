/*
 * Asks whether the changes to a read-only cube are saved or dropped, and passes the answer on in
 * gConfirmResult. m007AskSaveReadOnlyCube clears that variable, shows the window modally and
 * returns what the buttons left there. Save Copy sets 2, closes W111 and opens W83; Cancel in W83
 * shows W111 again through m007ShowForm111, which does not clear the answer.
 */
#include "cube/ui/form111_save_read_only_copy.h"

#include "cube/cube_loading.h"
#include "cube/ui/form083_save_read_only_cube.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/core/screen.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/errors.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form053_please_confirm_delete.h"
#include "shell/ui/window_parts.h"
#include "workspaces/current_sv.h"

namespace {
// Outer width at which the window opens, and also the narrowest it can be made.
constexpr int kShownWidth = 6015;

}  // namespace

Form111::Form111()
    : Form(111, FormStyle{.Kind = FormKind::Sizable,
                          .MdiChild = false,
                          .ControlBox = false,
                          .MinButton = false,
                          .MaxButton = false,
                          .ShowInTaskbar = false}) {
  setCaption(" W111-M  Save a Copy of Read-Only Cube");
  setDesignedSize(5892, 1464);
  StatusBar = newBar(client(), "StatusBar", 60, 60, 5775);
  InfoBar = newBar(client(), "InfoBar", 60, 390, 5775, 510, {.alignment = 0});
  InfoBar->setBackColor(0);
  InfoBar->setForeColor(0xFFFF);
  SaveButton = newButton(client(), "SaveButton", "&Save Copy", 60, 1020, 1515);
  NotSaveButton = newButton(client(), "NotSaveButton", "Do &Not Save", 1680, 1020, 1515);
  DummyButton = newButton(client(), "DummyButton", "", -2000, 1020, 1515);
  SaveButton->Click = [this] { SaveButton_Click(); };
  NotSaveButton->Click = [this] { NotSaveButton_Click(); };
  asksWithNegativeAnswer(NotSaveButton.get());
}

Form111::~Form111() = default;

void Form111::Form_Load() {
  m005PushModalForm("Form111");
  m_widthOverhead = Width() - ScaleWidth() + 120;
  // The height is given as both lower and upper limit, so only the width can change.
  setSizeLimits(kShownWidth, Height(), 0, Height());
}

void Form111::Form_Activate() { NotSaveButton->SetFocus(); }

void Form111::Form_Resize() {
  if (gSuppressEvents == 1) return;
  try {
    // Subtracting this from the outer width leaves the inner width less 60 on each side: an inner
    // width of 5892 gives bars of 5772.
    m_widthOverhead = Width() - ScaleWidth() + 120;
    const int w = Width() - m_widthOverhead;
    StatusBar->setWidth(w);
    InfoBar->setWidth(w);
  } catch (...) {
  }
}

void Form111::Form_QueryUnload(int&, int) { m005PopModalForm("Form111"); }

void Form111::SaveButton_Click() {
  try {
    // Set before W83 opens, so that a cancel there followed by Do Not Save can be told from a
    // plain refusal.
    gConfirmResult = 2;
    // W111 has to be gone first, since Cancel in W83 loads and shows it again.
    Unload();
    m007InitForm083();
    Form083& save = form<Form083>();
    save.Move((Screen::Width() - save.Width()) / 2, (Screen::Height() - save.Height()) / 2);
    save.ShowModal();
  } catch (const RuntimeError& e) {
    // The window is already unloaded when W83 fails, so the caption is written out and no form is
    // passed.
    m005ReportError(errorActionText(" W111-M  Save a Copy of Read-Only Cube", "Save Button"),
                    nullptr, e);
  }
}

void Form111::NotSaveButton_Click() {
  // 3 means dismissed after a cancelled save, 1 dismissed straight away.
  gConfirmResult = gConfirmResult == 2 ? int16_t(3) : int16_t(1);
  Unload();
}

void m007FillForm111() {
  Form111& w = form<Form111>();
  w.StatusBar->setCaption(" " + gReadOnlyCubePath);
  std::string opening = "Before another cube can be selected, ";
  // Closing the program takes precedence, even when the Create Cube SV is current.
  if (gClosingProgram == 1)
    opening = "Before Morvane can be closed, ";
  else if (gCurrentSV == SV::CreateCube)
    opening = "Before a new cube can be created, ";
  w.InfoBar->setCaption(" " + opening + "changes made to this read-only cube must be saved or dismissed.");
  m001StyleButton1(*w.SaveButton);
  m001StyleButton1(*w.NotSaveButton);
}

void m007ShowForm111() {
  m007FillForm111();
  Form111& w = form<Form111>();
  // Set before the move, because the centring uses the current width.
  w.setWidth(kShownWidth);
  w.Move((Screen::Width() - w.Width()) / 2, (Screen::Height() - w.Height()) / 2);
  w.ShowModal();
}

int16_t m007AskSaveReadOnlyCube() {
  // An answer left from an earlier question (W53) must not read as a cancelled save.
  gConfirmResult = 0;
  m007ShowForm111();
  return gConfirmResult;
}
