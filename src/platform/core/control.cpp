/*
 * Keeps a control's rectangle in twips and passes it to its Qt widget in pixels. The constructor
 * reads the rectangle from the widget; later changes go through Move, which ends in the resized
 * hook. Once the widget is gone, the twips remain readable and the widget calls do nothing.
 */
#include "platform/core/control.h"

#include "platform/core/screen.h"

Control::Control(QWidget* widget) : m_widget(widget) {
  if (m_widget) {
    const QRect r = m_widget->geometry();
    m_left = pixelsToTwipsX(r.x());
    m_top = pixelsToTwipsY(r.y());
    m_width = pixelsToTwipsX(r.width());
    m_height = pixelsToTwipsY(r.height());
  }
}

Control::~Control() {
  // The widget belongs to the control; a container that was destroyed first took it along.
  delete m_widget.data();
}

void Control::Move(int left, int top, int width, int height) {
  m_left = left;
  m_top = top;
  if (width >= 0) m_width = width;
  if (height >= 0) m_height = height;
  if (m_widget) {
    const int x = twipsToPixelsX(m_left);
    const int y = twipsToPixelsY(m_top);
    // The size is the difference of the converted edges, so controls that touch in twips also
    // touch in pixels, however the conversion rounds.
    m_widget->setGeometry(x, y, twipsToPixelsX(m_left + m_width) - x,
                          twipsToPixelsY(m_top + m_height) - y);
  }
  resized();
}

// isHidden ignores the ancestors: a control not itself hidden counts as visible even while its
// window is not shown.
bool Control::Visible() const { return m_widget && !m_widget->isHidden(); }

void Control::setVisible(bool visible) {
  if (m_widget) m_widget->setVisible(visible);
}

bool Control::Enabled() const { return m_widget && m_widget->isEnabled(); }

void Control::setEnabled(bool enabled) {
  if (m_widget) m_widget->setEnabled(enabled);
}

std::string Control::ToolTipText() const {
  return m_widget ? m_widget->toolTip().toStdString() : std::string();
}

void Control::setToolTipText(const std::string& text) {
  if (m_widget) m_widget->setToolTip(QString::fromStdString(text));
}

void Control::SetFocus() {
  if (m_widget) m_widget->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const { return m_widget && m_widget->hasFocus(); }

void Control::ZOrder(int position) {
  if (!m_widget) return;
  if (position == 0)
    m_widget->raise();
  else
    m_widget->lower();
}

QWidget* Control::container() const { return m_widget ? m_widget->parentWidget() : nullptr; }

void Control::setContainer(QWidget* c) {
  if (!m_widget) return;
  // Read first, because setParent hides the widget and resets its position; Move and setVisible
  // then restore both.
  const bool shown = !m_widget->isHidden();
  m_widget->setParent(c);
  Move(m_left, m_top, m_width, m_height);
  m_widget->setVisible(shown);
}
