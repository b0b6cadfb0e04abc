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
#include "workspaces/current_sv.h"

namespace {
constexpr int kShownWidth = 6015;

std::unique_ptr<Panel3D> bar(QWidget* parent, const char* name, int top, int height) {
  auto p = std::make_unique<Panel3D>(parent);
  p->Name = name;
  p->Move(60, top, 5775, height);
  FontSpec f;
  f.Name = "Arial";
  f.Size = 9;
  f.Bold = true;
  p->setFont(f);
  p->setAlignment(height > 300 ? 0 : 1);
  p->setBevelOuter(1);
  p->setBorderWidth(0);
  return p;
}

std::unique_ptr<PushButton> button(QWidget* parent, const char* name, const char* caption,
                                   int left) {
  auto b = std::make_unique<PushButton>(parent);
  b->Name = name;
  b->setCaption(caption);
  b->Move(left, 1020, 1515, 375);
  return b;
}
}  // namespace

Form111::Form111()
    : Form(111, FormStyle{.Kind = FormKind::Sizable,
                          .MdiChild = false,
                          .ControlBox = false,
                          .MinButton = false,
                          .MaxButton = false,
                          .ShowInTaskbar = false}) {
  setCaption(" W111-M  Save a Copy of Read-Only Cube");
  Move(0, 0, 5892, 1464);
  StatusBar = bar(client(), "StatusBar", 60, 225);
  InfoBar = bar(client(), "InfoBar", 390, 510);
  InfoBar->setBackColor(0);
  InfoBar->setForeColor(0xFFFF);
  SaveButton = button(client(), "SaveButton", "&Save Copy", 60);
  NotSaveButton = button(client(), "NotSaveButton", "Do &Not Save", 1680);
  DummyButton = button(client(), "DummyButton", "", -2000);
  SaveButton->Click = [this] { SaveButton_Click(); };
  NotSaveButton->Click = [this] { NotSaveButton_Click(); };
}

Form111::~Form111() = default;

void Form111::Form_Load() {
  m005PushModalForm("Form111");
  m_widthOverhead = Width() - ScaleWidth() + 120;
  setSizeLimits(kShownWidth, Height(), 0, Height());
}

void Form111::Form_Activate() { NotSaveButton->SetFocus(); }

void Form111::Form_Resize() {
  if (gSuppressEvents == 1) return;
  try {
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
    gConfirmResult = 2;
    Unload();
    m007InitForm083();
    Form083& save = form<Form083>();
    save.Move((Screen::Width() - save.Width()) / 2, (Screen::Height() - save.Height()) / 2);
    save.ShowModal();
  } catch (const RuntimeError& e) {
    m005ReportError(errorActionText(" W111-M  Save a Copy of Read-Only Cube", "Save Button"),
                    nullptr, e);
  }
}

void Form111::NotSaveButton_Click() {
  gConfirmResult = gConfirmResult == 2 ? int16_t(3) : int16_t(1);
  Unload();
}

void m007FillForm111() {
  Form111& w = form<Form111>();
  w.StatusBar->setCaption(" " + gReadOnlyCubePath);
  std::string opening = "Before another cube can be selected, ";
  if (gClosingProgram == 1)
    opening = "Before Morvane can be closed, ";
  else if (gCurrentSVName == "CreateCube")
    opening = "Before a new cube can be created, ";
  w.InfoBar->setCaption(" " + opening + "changes made to this read-only cube must be saved or dismissed.");
  m001StyleButton1(*w.SaveButton);
  m001StyleButton1(*w.NotSaveButton);
}

void m007ShowForm111() {
  m007FillForm111();
  Form111& w = form<Form111>();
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
