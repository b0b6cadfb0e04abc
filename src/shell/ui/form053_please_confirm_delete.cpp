/*
 * Puts a yes-or-no question in a modal window and hands the answer back through the global
 * gConfirmResult. Both answer handlers set the result, store the window's place and then unload,
 * in that order. Form_Load() and Form_QueryUnload() push and pop the same name on the modal stack,
 * so the two strings must stay equal.
 */
#include "shell/ui/form053_please_confirm_delete.h"

#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/errors.h"
#include "shell/control_file.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/suppress_events.h"
#include "shell/ui/error_reporter.h"

int16_t gConfirmResult = 0;
std::string gConfirmDeleteText;

namespace {
void storeWindowSlot53(int left, int top, int width) {
  gControl.WindowLeft(53) = float(left);
  gControl.WindowTop(53) = float(top);
  gControl.WindowWidth(53) = float(width);
  writeControlRecord();
}
}  // namespace

Form053::Form053()
    : Form(53, FormStyle{.Kind = FormKind::Sizable,
                         .MdiChild = false,
                         .ControlBox = false,
                         .MinButton = false,
                         .MaxButton = false,
                         .ShowInTaskbar = false}) {
  setCaption(kForm053Caption);
  setDesignedSize(5892, 1032);
  StatusBar = std::make_unique<Panel3D>(client());
  StatusBar->Move(60, 60, 5775, 225);
  FontSpec font;
  font.Name = "Arial";
  StatusBar->setFont(font);
  StatusBar->setAlignment(1);
  StatusBar->setBevelOuter(1);
  StatusBar->setBorderWidth(0);
  DeleteButton = std::make_unique<PushButton>(client());
  DeleteButton->Move(60, 600, 1515, 375);
  DeleteButton->setCaption("&Delete This File");
  NotDeleteButton = std::make_unique<PushButton>(client());
  NotDeleteButton->Move(1680, 600, 1515, 375);
  NotDeleteButton->setCaption("Do &Not Delete");
  DummyButton = std::make_unique<PushButton>(client());
  // Its right edge is at -2000 + 975 = -1025, so it lies wholly left of the visible area.
  DummyButton->Move(-2000, 600, 975, 375);
  DeleteButton->Click = [this] { DeleteButton_Click(); };
  NotDeleteButton->Click = [this] { NotDeleteButton_Click(); };
  asksWithNegativeAnswer(NotDeleteButton.get());
}

Form053::~Form053() = default;

void Form053::Form_Load() {
  m_widthAllowance = Width() - ScaleWidth() + 120;
  // The lowest and highest height are equal, so the user can change the width alone.
  setSizeLimits(6015, Height(), 0, Height());
  m005PushModalForm("Form053");
}

// Focus starts on the refusal, so a stray press of the space bar does not delete.
void Form053::Form_Activate() { NotDeleteButton->SetFocus(); }

void Form053::Form_Resize() {
  if (gSuppressEvents == 1) return;
  // The frame is known only once the window is shown: the allowance follows it.
  m_widthAllowance = Width() - ScaleWidth() + 120;
  // Comes to ScaleWidth() - 120, a margin of 60 on either side: an inner width of 5892 gives a bar
  // of 5772.
  const int width = Width() - m_widthAllowance;
  if (width > 0) StatusBar->setWidth(width);
}

void Form053::Form_QueryUnload(int&, int) {
  m005PopModalForm("Form053");
}

void Form053::storePlacement() { storeWindowSlot53(Left(), Top(), Width()); }

void Form053::DeleteButton_Click() {
  runHandler(this, "Delete Button", helpWindowToUnload(), [&] {
    gConfirmResult = 1;
    // Reads the live window's position, so it must come before Unload().
    storePlacement();
    Unload();
  });
}

void Form053::NotDeleteButton_Click() {
  gConfirmResult = 2;
  storePlacement();
  Unload();
}
