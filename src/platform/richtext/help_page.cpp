/*
 * Builds a help page from three opaque labels laid one inside the other, with a rich text box on
 * the innermost, and fits them to a new window size.
 */
#include "platform/richtext/help_page.h"

#include <QTextEdit>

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

void makeHelpPage(QWidget* client, const HelpPageControls& page) {
  page.Border1 = block(client, 0x000000, 120, 120, 4440, 7275);
  page.Border2 = block(client, 0xC0C0C0, 180, 180, 4320, 7155);
  page.Pic1 = block(client, 0xFFFFFF, 240, 240, 4200, 7035);
  // A child of the white page, so its position counts from that page's corner.
  page.TextX = std::make_unique<RichTextBox>(page.Pic1->widget());
  page.TextX->Move(0, 0, 4200, 7035);
  // The topic is read and scrolled, never edited: the text never takes the focus, so no caret.
  page.TextX->textEdit()->setFocusPolicy(Qt::NoFocus);
}

void layoutHelpPage(Label& border1, Label& border2, Label& page, RichTextBox& text, int innerWidth,
                    int innerHeight) {
  const int w = innerWidth - 240;
  const int h = innerHeight - 240;
  // Keeps the innermost width and height, w - 240 and h - 240, above zero.
  if (w <= 240 || h <= 240) return;
  // An inner width of 4680 gives 4440, 4320 and 4200, the widths set in makeHelpPage.
  border1.Move(120, 120, w, h);
  border2.Move(180, 180, w - 120, h - 120);
  page.Move(240, 240, w - 240, h - 240);
  text.Move(0, 0, w - 240, h - 240);
}
