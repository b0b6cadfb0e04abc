/*
 * Builds the help window's page, lays it out again on each resize, and stores the window's place
 * in shared globals as it closes.
 */
#include "shell/ui/form000_help.h"

#include <QTextEdit>

#include "platform/controls/label.h"
#include "platform/controls/push_button.h"
#include "platform/richtext/help_page.h"
#include "platform/richtext/rich_text_box.h"
#include "shell/suppress_events.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

Form000::Form000()
    : Form(0, FormStyle{.Kind = FormKind::Sizable,
                        .MdiChild = false,
                        .TopMost = true,
                        .MinButton = false,
                        .MaxButton = false}) {
  setCaption(" Help");
  Move(0, 0, 4680, 7536);
  makeHelpPage(client(), {Border1, Border2, Pic1, TextX});
  // The negative left edge keeps this button outside the client area, out of the user's sight.
  DummyButton = newButton(client(), "", "Dummy", -2000, 0, 975);
}

Form000::~Form000() = default;

void Form000::Form_Load() { setSizeLimits(3600, 3600, 14400, 0); }

void Form000::Form_Resize() {
  if (gSuppressEvents == 1) return;
  layoutHelpPage(*Border1, *Border2, *Pic1, *TextX, ScaleWidth(), ScaleHeight());
}

void Form000::Form_QueryUnload(int&, int) {
  // Only a window on show records its place. One unloaded while hidden leaves the stored values as
  // they were, so its designed place does not overwrite them.
  if (Visible()) {
    gHelpWindowLeft = static_cast<float>(Left());
    gHelpWindowTop = static_cast<float>(Top());
    gHelpWindowWidth = static_cast<float>(Width());
    gHelpWindowHeight = static_cast<float>(Height());
  }
}
