#pragma once
// The push button of every window. Its face is painted here, not by the desktop style, because
// the look carries meaning: a disabled button drawn white on black marks the current choice in a
// group of choice buttons, and the light cyan face shows the press. The appearance properties
// keep the names the look presets set.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/input_codes.h"
#include "platform/core/control.h"
#include "platform/core/colour.h"

// A caption as the user reads it, without its access-key mark: "C&ancel" reads "Cancel", and
// "&&" an ampersand.
std::string captionAsRead(const std::string& caption);

class PushButton : public Control {
public:
  explicit PushButton(QWidget* container);

  // "&" marks the access key (underlined; Alt+key clicks), "&&" shows an ampersand.
  std::string Caption() const { return m_caption; }
  void setCaption(const std::string& caption);

  int32_t BackColor() const { return m_backColor; }  // the face
  void setBackColor(int32_t c) { m_backColor = c; repaint(); }
  int32_t ForeColor() const { return m_foreColor; }
  void setForeColor(int32_t c) { m_foreColor = c; repaint(); }

  // Fonts of the states: normal, disabled, pressed and hovered.
  FontSpec Font() const { return m_font; }
  void setFont(const FontSpec& f) { m_font = f; repaint(); }
  // A state font never set follows Font.
  FontSpec DisabledFont() const { return m_disabledFont.value_or(m_font); }
  void setDisabledFont(const FontSpec& f) { m_disabledFont = f; repaint(); }
  FontSpec DownFont() const { return m_downFont.value_or(m_font); }
  void setDownFont(const FontSpec& f) { m_downFont = f; repaint(); }
  FontSpec MouseInFont() const { return m_mouseInFont.value_or(m_font); }
  void setMouseInFont(const FontSpec& f) { m_mouseInFont = f; repaint(); }

  int32_t DisabledFontColor() const { return m_disabledFontColor; }
  void setDisabledFontColor(int32_t c) { m_disabledFontColor = c; repaint(); }
  int32_t DisabledBackColor() const { return m_disabledBackColor; }
  void setDisabledBackColor(int32_t c) { m_disabledBackColor = c; repaint(); }
  int32_t DisabledBorderColor() const { return m_disabledBorderColor; }
  void setDisabledBorderColor(int32_t c) { m_disabledBorderColor = c; repaint(); }
  // The face while the button is held down.
  int32_t DownBackColor() const { return m_downBackColor; }
  void setDownBackColor(int32_t c) { m_downBackColor = c; repaint(); }

  // A dotted rectangle inside the face while the button has the focus.
  bool ShowFocusBorder() const { return m_showFocusBorder; }
  void setShowFocusBorder(bool on) { m_showFocusBorder = on; repaint(); }
  // Whether hovering switches to MouseInFont and the hover gradient.
  bool EnableMouseInProperties() const { return m_enableMouseIn; }
  void setEnableMouseInProperties(bool on) { m_enableMouseIn = on; repaint(); }
  // 0 flat (a one-pixel border), 1 three-dimensional (raised bevel, sunken while pressed).
  int Appearance() const { return m_appearance; }
  void setAppearance(int a) { m_appearance = a; repaint(); }
  // 0 none; otherwise a one-pixel shadow below and right of the caption.
  int AppearanceEffects() const { return m_appearanceEffects; }
  void setAppearanceEffects(int e) { m_appearanceEffects = e; repaint(); }
  // Corner radii in pixels, "topLeft;topRight;bottomRight;bottomLeft"; "0;0;0;0" is square.
  std::string CornerStyle() const { return m_cornerStyle; }
  void setCornerStyle(const std::string& style);
  // A gradient face while the pointer is over an enabled button.
  bool MouseInGradient() const { return m_mouseInGradient; }
  void setMouseInGradient(bool on) { m_mouseInGradient = on; repaint(); }
  // 1 left to right, 2 right to left, 3 bottom to top, 4 from the centre outwards horizontally,
  // anything else (7 among them) top to bottom: white fading into the face colour.
  int MouseInGradientStyle() const { return m_mouseInGradientStyle; }
  void setMouseInGradientStyle(int s) { m_mouseInGradientStyle = s; repaint(); }
  // Kept for the presets; the program turns every button sound off.
  int ClickSound() const { return m_clickSound; }
  void setClickSound(int s) { m_clickSound = s; }
  int MouseInSound() const { return m_mouseInSound; }
  void setMouseInSound(int s) { m_mouseInSound = s; }
  // 0 left, 1 centre, 2 right.
  int CaptionHAlignment() const { return m_captionHAlignment; }
  void setCaptionHAlignment(int a) { m_captionHAlignment = a; repaint(); }

  // The button's own Click, also from the keyboard (Space, access key) and from code.
  void click();

  std::function<void()> Click;
  std::function<void(int button, int shift, float x, float y)> MouseDown;
  std::function<void(int button, int shift, float x, float y)> MouseUp;
  std::function<void(int button, int shift, float x, float y)> MouseMove;
  std::function<void()> MouseEnter;  // the pointer came onto the button
  std::function<void()> MouseLeave;  // and left it again
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;

  // What a new element of a control array takes over from the first one.
  void copyPropertiesFrom(const PushButton& other);

private:
  void repaint();
  std::string m_caption;
  int32_t m_backColor = rgb(224, 224, 224);
  int32_t m_foreColor = 0;
  FontSpec m_font;
  std::optional<FontSpec> m_disabledFont;
  std::optional<FontSpec> m_downFont;
  std::optional<FontSpec> m_mouseInFont;
  int32_t m_disabledFontColor = rgb(160, 160, 160);
  int32_t m_disabledBackColor = rgb(224, 224, 224);
  int32_t m_disabledBorderColor = rgb(160, 160, 160);
  int32_t m_downBackColor = rgb(192, 192, 192);
  bool m_showFocusBorder = true;
  bool m_enableMouseIn = false;
  int m_appearance = 1;
  int m_appearanceEffects = 0;
  std::string m_cornerStyle = "0;0;0;0";
  int m_corners[4] = {0, 0, 0, 0};
  bool m_mouseInGradient = false;
  int m_mouseInGradientStyle = 0;
  int m_clickSound = 0;
  int m_mouseInSound = 0;
  int m_captionHAlignment = 1;

  friend class PushButtonWidget;
};
