#pragma once
// Check box, option button and the 3-D option button. Setting Value from code fires Click as a
// user's click does (handlers test gSuppressEvents); Click fires only when the value changes.
// Option buttons of one kind in one container are exclusive: one set true clears the others,
// and only the one set fires Click.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/controls/control_paint.h"
#include "platform/core/control.h"

class QAbstractButton;

// What the three kinds share: a caption beside a box, colours, font.
class CaptionedToggle : public Control {
public:
  // "&" marks the access key.
  std::string Caption() const { return m_caption; }
  void setCaption(const std::string& caption);
  int32_t BackColor() const { return m_backColor; }
  void setBackColor(int32_t c);
  int32_t ForeColor() const { return m_foreColor; }
  void setForeColor(int32_t c);
  FontSpec Font() const { return m_font; }
  void setFont(const FontSpec& f);
  // 0 the caption right of the box, 1 left of it.
  int Alignment() const { return m_alignment; }
  void setAlignment(int a);

  std::function<void()> Click;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;

  // Called by the widget when the user clicks it or presses its access key.
  virtual void userClicked() = 0;

protected:
  explicit CaptionedToggle(QAbstractButton* button);
  void copyCaptionFrom(const CaptionedToggle& other);
  QAbstractButton* button() const;

private:
  void applyLook();
  std::string m_caption;
  int32_t m_backColor = SystemColour::ButtonFace;
  int32_t m_foreColor = SystemColour::ButtonText;
  FontSpec m_font;
  int m_alignment = 0;
};

class CheckBox : public CaptionedToggle {
public:
  explicit CheckBox(QWidget* container);
  // 0 unchecked, 1 checked, 2 greyed.
  int Value() const { return m_value; }
  void setValue(int value);
  void userClicked() override;
  void copyPropertiesFrom(const CheckBox& other);

private:
  int m_value = 0;
};

class OptionButton : public CaptionedToggle {
public:
  explicit OptionButton(QWidget* container);
  bool Value() const { return m_value; }
  void setValue(bool value);
  void userClicked() override;
  void copyPropertiesFrom(const OptionButton& other);

protected:
  struct ThreeD {};
  OptionButton(QWidget* container, ThreeD);

private:
  void setChecked(bool value);
  bool m_value = false;
};

// The 3-D option button: looks and acts as an option button, exclusive only with its own kind.
class Option3D : public OptionButton {
public:
  explicit Option3D(QWidget* container);
};
