/*
 * Builds the renaming window and keeps its controls fitted to its size, forwarding control events
 * to the form's own methods. Loading works out the space around the lists and puts the window on
 * the modal stack; resizing works that space out again and stretches the bars, the entry and the
 * lists. Unloading closes the help and takes the window off the stack under the same name.
 */
#include "partitions/ui/form116_name_regions.h"

#include "partitions/ui/partition_window_parts.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "shell/modal_stack.h"
#include "shell/suppress_events.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

namespace {
constexpr int kW116ListTop = 1920;
}

Form116::Form116()
    : Form(116, FormStyle{.Kind = FormKind::Sizable, .MdiChild = false, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  // What is handed over is the address of the Text1 member, which is still null here; the box
  // itself is created further down.
  holdPendingTexts({&Text1});
  setCaption(kForm116Caption);
  Move(0, 0, 3015, 5280);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 2235);
  AddButton = newButton(c, "AddButton", "&Add", 60, 345, 855);
  CloseButton = newButton(c, "CloseButton", "&Close", 975, 345, 855);
  HelpButton = newButton(c, "HelpButton", "?", 1920, 345, 375);
  DummyButton = newButton(c, "DummyButton", "Dummy", -2000, 0, 795);
  StatusBar = newBar(c, "StatusBar", 60, 1020, 2235);
  Text1 = newPlainEntry(c, "Text1", 60, 1425, 2235);
  Text1->setBorderStyle(0);
  List2 = newNamedList(c, "List2", 60, kW116ListTop, 285, 1620);
  List1 = newNamedList(c, "List1", 375, kW116ListTop, 1920, 1620);
  Pic1 = std::make_unique<PictureBox>(c);
  Pic1->Move(-3000, 0, 1500, 300);
  Pic1->setVisible(false);

  List1->Click = [this] { List1_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text1->KeyDown = [this](int& k, int s) { Text1_KeyDown(k, s); };
  AddButton->Click = [this] { AddButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form116::~Form116() = default;

void Form116::Form_Load() {
  // 2040 is the list top of 1920 plus 120 left free below the lists.
  m_borderHeight = Height() - ScaleHeight() + 2040;
  m_borderWidth = Width() - ScaleWidth() + 120;
  setSizeLimits(2475, 4230);
  m005PushModalForm("Form116");
}

void Form116::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form116");
}

void Form116::Form_Resize() {
  if (gSuppressEvents == 1) return;
  // The frame is known only once the window is shown: the margins follow it.
  m_borderHeight = Height() - ScaleHeight() + 2040;
  m_borderWidth = Width() - ScaleWidth() + 120;
  try {
    const int width = Width() - m_borderWidth;
    const int height = Height() - m_borderHeight;
    // Below these sizes the old layout stays: at width 400 List1 still gets 85, while a width
    // under 315 would make it negative.
    if (width < 400 || height < 60) return;
    // List1 starts 315 to the right of the bars (375 against 60), so taking 315 off keeps the
    // right edges level: a width of 2235 gives the list 1920.
    List1->Move(List1->Left(), kW116ListTop, width - 315, height);
    List2->setHeight(height);
    MessageBar->setWidth(width);
    StatusBar->setWidth(width);
    Text1->setWidth(width);
    HelpButton->setLeft(width + 60 - 375);
  } catch (...) {
  }
}

void Form116::HelpButton_Click() { m001ShowHelpWindow(116, Caption()); }

void Form116::ClearMessageBar() { clearMessageBar(*MessageBar); }
