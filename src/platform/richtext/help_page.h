#pragma once
// The framed page both help windows show a topic on: a black rim, a grey rim, a white page and
// the rich text on it. The in-program help window and the help viewer program look alike, so
// they build and lay out the page here.

#include <memory>

#include "platform/controls/label.h"
#include "platform/richtext/rich_text_box.h"

class QWidget;

struct HelpPageControls {
  std::unique_ptr<Label>& Border1;      // black rim
  std::unique_ptr<Label>& Border2;      // grey rim
  std::unique_ptr<Label>& Pic1;         // the white page
  std::unique_ptr<RichTextBox>& TextX;  // the topic, read-only
};

// Creates the page in the window's client area at its design rectangle.
void makeHelpPage(QWidget* client, const HelpPageControls& page);

// Fits the page to the window's inner size (twips): a 120-twip margin, a black rim and a grey
// band 60 twips each, then the text; too small a window keeps the old layout.
void layoutHelpPage(Label& border1, Label& border2, Label& page, RichTextBox& text, int innerWidth,
                    int innerHeight);
