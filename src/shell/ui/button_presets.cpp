/*
 * Gives a push button its fonts, colours and effects from one of eight rows of values. Each public
 * function passes its row to one shared routine, which writes what the presets have in common and
 * then the row's font, alignment and disabled colours. Nothing is kept between calls, so a button
 * can be styled again at any time.
 */
#include "shell/ui/button_presets.h"

#include "platform/controls/push_button.h"
#include "platform/runtime/colour_names.h"

namespace {

struct Preset {
  const char* fontName;
  double fontSize;
  int captionAlignment;  // -1: keep the design's
  int32_t disabledFontColour;
  int32_t disabledBackColour;  // also the disabled border
};

void apply(PushButton& b, const Preset& p) {
  b.setShowFocusBorder(true);
  b.setEnableMouseInProperties(true);
  b.setAppearance(0);
  b.setAppearanceEffects(0);
  b.setCornerStyle("0;0;0;0");
  b.setDownBackColor(rgb(192, 255, 255));
  b.setMouseInGradient(true);
  b.setMouseInGradientStyle(7);
  b.setClickSound(0);
  b.setMouseInSound(0);
  // Starting from the button's own font keeps the FontSpec members that are not set here.
  FontSpec font = b.Font();
  font.Name = p.fontName;
  font.Bold = true;
  font.Size = p.fontSize;
  b.setFont(font);
  // Since 0 is a real alignment, the test is >= 0: preset 3 sets 0, while preset 1 passes -1 and
  // skips the call.
  if (p.captionAlignment >= 0) b.setCaptionHAlignment(p.captionAlignment);
  b.setDisabledFont(font);
  b.setDisabledFontColor(p.disabledFontColour);
  b.setDisabledBackColor(p.disabledBackColour);
  b.setDisabledBorderColor(p.disabledBackColour);
  b.setDownFont(font);
  b.setMouseInFont(font);
}
}  // namespace

void m001StyleButton1(PushButton& b) { apply(b, {"Arial", 9, -1, kWhite, kBlack}); }
// The PowerButton's alignment values: 1 centres the number, 0 puts the value text at the left.
void m001StyleButton2(PushButton& b) { apply(b, {"Arial", 9, 1, kWhite, kBlack}); }
void m001StyleButton3(PushButton& b) { apply(b, {"Arial", 9, 0, kWhite, kBlack}); }
void m001StyleButton4(PushButton& b) { apply(b, {"MS Sans Serif", 8, -1, kSilver, kGrey}); }
void m001StyleButton5(PushButton& b) { apply(b, {"Arial", 9, -1, kSilver, kGrey}); }
void m001StyleButton6(PushButton& b) { apply(b, {"Times New Roman", 14, -1, kWhite, kGrey}); }
void m001StyleButton7(PushButton& b) { apply(b, {"Courier New", 16, -1, kWhite, kGrey}); }
void m001StyleButton8(PushButton& b) { apply(b, {"Courier New", 14, -1, kWhite, kBlack}); }
