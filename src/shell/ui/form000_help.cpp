#include "shell/ui/form000_help.h"

#include <QTextEdit>

#include "platform/controls/label.h"
#include "platform/controls/push_button.h"
#include "platform/richtext/rich_text_box.h"
#include "shell/suppress_events.h"
#include "shell/ui/help_windows.h"

namespace {
std::unique_ptr<Label> block(QWidget* container, int32_t colour, int left, int top, int width,
                             int height) {
  auto l = std::make_unique<Label>(container);
  l->setBackColor(colour);
  l->setBackStyle(1);
  l->Move(left, top, width, height);
  return l;
}
}  // namespace

void layoutHelpPage(Label& border1, Label& border2, Label& page, RichTextBox& text, int innerWidth,
                    int innerHeight) {
  const int w = innerWidth - 240;
  const int h = innerHeight - 240;
  if (w <= 240 || h <= 240) return;
  border1.Move(120, 120, w, h);
  border2.Move(180, 180, w - 120, h - 120);
  page.Move(240, 240, w - 240, h - 240);
  text.Move(0, 0, w - 240, h - 240);
}

Form000::Form000()
    : Form(0, FormStyle{.Kind = FormKind::Sizable,
                        .MdiChild = false,
                        .TopMost = true,
                        .MinButton = false,
                        .MaxButton = false}) {
  setCaption(" Help");
  Move(0, 0, 4680, 7536);
  Border1 = block(client(), 0x000000, 120, 120, 4440, 7275);
  Border2 = block(client(), 0xC0C0C0, 180, 180, 4320, 7155);
  Pic1 = block(client(), 0xFFFFFF, 240, 240, 4200, 7035);
  TextX = std::make_unique<RichTextBox>(Pic1->widget());
  TextX->Move(0, 0, 4200, 7035);
  // The topic is read and scrolled, never edited: no caret.
  TextX->textEdit()->setFocusPolicy(Qt::NoFocus);
  DummyButton = std::make_unique<PushButton>(client());
  DummyButton->Move(-2000, 0, 975, 375);
  DummyButton->setCaption("Dummy");
}

Form000::~Form000() = default;

void Form000::Form_Load() { setSizeLimits(3600, 3600, 14400, 0); }

void Form000::Form_Resize() {
  if (gSuppressEvents == 1) return;
  layoutHelpPage(*Border1, *Border2, *Pic1, *TextX, ScaleWidth(), ScaleHeight());
}

void Form000::Form_QueryUnload(int&, int) {
  if (Visible()) {
    gHelpWindowLeft = static_cast<float>(Left());
    gHelpWindowTop = static_cast<float>(Top());
    gHelpWindowWidth = static_cast<float>(Width());
    gHelpWindowHeight = static_cast<float>(Height());
  }
}
