#pragma once
// TEMPORARY: stands in for shell/ui/button_presets.h until the button looks are merged in; the
// include of this file is switched to that header then, and this file goes. The bodies give the
// buttons the presets' fonts so that the windows already look close to their final form.

#include "platform/controls/push_button.h"

namespace button_presets_pending {
inline void apply(PushButton& b, const char* font, double size, int32_t disabledFore,
                  int32_t disabledBack) {
  b.setShowFocusBorder(true);
  b.setEnableMouseInProperties(true);
  b.setAppearance(0);
  b.setAppearanceEffects(0);
  b.setCornerStyle("0;0;0;0");
  b.setDownBackColor(rgb(192, 255, 255));
  b.setMouseInGradient(true);
  b.setMouseInGradientStyle(7);
  FontSpec f;
  f.Name = font;
  f.Size = size;
  f.Bold = true;
  b.setFont(f);
  b.setDisabledFont(f);
  b.setDisabledFontColor(disabledFore);
  b.setDisabledBackColor(disabledBack);
  b.setDisabledBorderColor(disabledBack);
  b.setDownFont(f);
  b.setMouseInFont(f);
}
}  // namespace button_presets_pending

inline void m001StyleButton1(PushButton& b) {
  button_presets_pending::apply(b, "Arial", 9, rgb(255, 255, 255), 0);
}
inline void m001StyleButton2(PushButton& b) {
  button_presets_pending::apply(b, "Arial", 9, rgb(255, 255, 255), 0);
}
inline void m001StyleButton3(PushButton& b) {
  button_presets_pending::apply(b, "Arial", 9, rgb(255, 255, 255), 0);
}
inline void m001StyleButton4(PushButton& b) {
  button_presets_pending::apply(b, "MS Sans Serif", 8, rgb(192, 192, 192), rgb(128, 128, 128));
}
inline void m001StyleButton5(PushButton& b) {
  button_presets_pending::apply(b, "Arial", 9, rgb(192, 192, 192), rgb(128, 128, 128));
}
inline void m001StyleButton6(PushButton& b) {
  button_presets_pending::apply(b, "Times New Roman", 14, rgb(255, 255, 255), rgb(128, 128, 128));
}
inline void m001StyleButton7(PushButton& b) {
  button_presets_pending::apply(b, "Courier New", 16, rgb(255, 255, 255), rgb(128, 128, 128));
}
inline void m001StyleButton8(PushButton& b) {
  button_presets_pending::apply(b, "Courier New", 14, rgb(255, 255, 255), 0);
}
