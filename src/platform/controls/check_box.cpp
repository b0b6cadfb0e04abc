#include "platform/controls/check_box.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <typeinfo>

#include "platform/core/events.h"

namespace {
// The box and the gap before the caption as the original controls drew them (a 13-pixel box,
// 3 pixels to the text): the program's check boxes and option buttons were sized for that, and
// the desktop style's larger box and gap would push their captions past the right edge.
class ToggleMetricsStyle : public QProxyStyle {
public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
        return 13;
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing:
        return 3;
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
};

QStyle* toggleMetricsStyle() {
  static QPointer<ToggleMetricsStyle> style;
  if (!style) {
    style = new ToggleMetricsStyle;
    style->setParent(QCoreApplication::instance());
  }
  return style;
}

// The user's click goes to the control, which sets the value and fires Click once; Qt's own
// toggling is switched off so that code and user take the same path.
template <class Base>
class ToggleWidget : public Base {
public:
  ToggleWidget(QWidget* parent, CaptionedToggle* owner) : Base(parent), m_owner(owner) {
    this->setFocusPolicy(Qt::StrongFocus);
    this->setStyle(toggleMetricsStyle());
  }
  CaptionedToggle* owner() const { return m_owner; }

protected:
  void nextCheckState() override { m_owner->userClicked(); }
  // The whole control takes the click, not only the box and the caption's text.
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::Shortcut) {
      if (this->isEnabled() && this->isVisible()) {
        this->setFocus(Qt::ShortcutFocusReason);
        m_owner->userClicked();
      }
      return true;
    }
    return Base::event(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    Base::focusInEvent(e);
    fireEvent(m_owner->GotFocus);
  }
  void focusOutEvent(QFocusEvent* e) override {
    Base::focusOutEvent(e);
    fireEvent(m_owner->LostFocus);
  }

private:
  CaptionedToggle* m_owner;
};

using CheckWidget = ToggleWidget<QCheckBox>;
using OptionWidget = ToggleWidget<QRadioButton>;

// A kind of its own, so that exclusivity keeps 3-D options and plain options apart.
class Option3DWidget : public OptionWidget {
public:
  using OptionWidget::OptionWidget;
};
}  // namespace

CaptionedToggle::CaptionedToggle(QAbstractButton* button) : Control(button) {
  button->setAutoFillBackground(true);
  applyLook();
}

QAbstractButton* CaptionedToggle::button() const { return static_cast<QAbstractButton*>(widget()); }

void CaptionedToggle::setCaption(const std::string& caption) {
  m_caption = caption;
  if (QAbstractButton* b = button()) b->setText(QString::fromStdString(caption));
}
void CaptionedToggle::setBackColor(int32_t c) { m_backColor = c; applyLook(); }
void CaptionedToggle::setForeColor(int32_t c) { m_foreColor = c; applyLook(); }
void CaptionedToggle::setFont(const FontSpec& f) { m_font = f; applyLook(); }
void CaptionedToggle::setAlignment(int a) { m_alignment = a; applyLook(); }

void CaptionedToggle::applyLook() {
  QAbstractButton* b = button();
  if (!b) return;
  QPalette pal = b->palette();
  const QColor back = toQColor(m_backColor);
  const QColor fore = toQColor(m_foreColor);
  pal.setColor(QPalette::Window, back);
  pal.setColor(QPalette::Button, back);
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    pal.setColor(group, QPalette::WindowText, fore);
    pal.setColor(group, QPalette::ButtonText, fore);
  }
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  b->setPalette(pal);
  b->setFont(makeFont(m_font));
  b->setLayoutDirection(m_alignment == 1 ? Qt::RightToLeft : Qt::LeftToRight);
  b->update();
}

void CaptionedToggle::copyCaptionFrom(const CaptionedToggle& o) {
  m_backColor = o.m_backColor;
  m_foreColor = o.m_foreColor;
  m_font = o.m_font;
  m_alignment = o.m_alignment;
  applyLook();
  setCaption(o.m_caption);
  setEnabled(o.Enabled());
  setToolTipText(o.ToolTipText());
}

CheckBox::CheckBox(QWidget* container) : CaptionedToggle(new CheckWidget(container, this)) {
  button()->setCheckable(true);
  static_cast<QCheckBox*>(button())->setTristate(true);
}

void CheckBox::setValue(int value) {
  value = value == 1 ? 1 : value == 2 ? 2 : 0;
  if (value == m_value) return;
  m_value = value;
  if (auto* b = static_cast<QCheckBox*>(button()))
    b->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  fireEvent(Click);
}

// A click checks an unchecked box and clears a checked or greyed one.
void CheckBox::userClicked() { setValue(m_value == 0 ? 1 : 0); }

void CheckBox::copyPropertiesFrom(const CheckBox& o) { copyCaptionFrom(o); }

OptionButton::OptionButton(QWidget* container)
    : CaptionedToggle(new OptionWidget(container, this)) {
  button()->setCheckable(true);
  button()->setAutoExclusive(false);
}

OptionButton::OptionButton(QWidget* container, ThreeD)
    : CaptionedToggle(new Option3DWidget(container, this)) {
  button()->setCheckable(true);
  button()->setAutoExclusive(false);
}

void OptionButton::setChecked(bool value) {
  m_value = value;
  if (QAbstractButton* b = button()) b->setChecked(value);
}

void OptionButton::setValue(bool value) {
  if (value == m_value) return;
  if (value) {
    // Clear the others of the same kind in the same container first, silently.
    if (QWidget* parent = container()) {
      for (QObject* child : parent->children()) {
        auto* w = dynamic_cast<OptionWidget*>(child);
        if (!w || w == widget()) continue;
        auto* other = dynamic_cast<OptionButton*>(w->owner());
        if (other && typeid(*other) == typeid(*this) && other->m_value) other->setChecked(false);
      }
    }
  }
  setChecked(value);
  if (value) fireEvent(Click);
}

void OptionButton::userClicked() { setValue(true); }

void OptionButton::copyPropertiesFrom(const OptionButton& o) { copyCaptionFrom(o); }

Option3D::Option3D(QWidget* container) : OptionButton(container, ThreeD{}) {}
