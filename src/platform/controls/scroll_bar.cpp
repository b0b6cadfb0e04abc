#include "platform/controls/scroll_bar.h"

#include <QScrollBar>
#include <algorithm>

#include "platform/core/events.h"

namespace {
int toInteger(int v) { return std::clamp(v, -32768, 32767); }
}  // namespace

ScrollBar::ScrollBar(QWidget* container, Orientation orientation)
    : Control(new QScrollBar(orientation == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical,
                             container)) {
  QScrollBar* b = bar();
  b->setFocusPolicy(Qt::NoFocus);
  applyRange();
  // Arrows, track clicks and keys move the value at once; a drag reports Scroll on the way and
  // one Change when the thumb is let go.
  QObject::connect(b, &QScrollBar::valueChanged, b, [this](int v) {
    if (m_settingFromCode) return;
    userValue(v, bar() && bar()->isSliderDown());
  });
  QObject::connect(b, &QScrollBar::sliderPressed, b, [this] { m_dragStart = m_value; });
  QObject::connect(b, &QScrollBar::sliderReleased, b, [this] {
    if (!m_settingFromCode && m_value != m_dragStart) fireEvent(Change);
  });
}

QScrollBar* ScrollBar::bar() const { return static_cast<QScrollBar*>(widget()); }

void ScrollBar::applyRange() {
  QScrollBar* b = bar();
  if (!b) return;
  m_settingFromCode = true;
  b->setRange(std::min(m_min, m_max), std::max(m_min, m_max));
  b->setInvertedAppearance(m_min > m_max);
  b->setInvertedControls(m_min > m_max);
  b->setSingleStep(m_smallChange);
  b->setPageStep(m_largeChange);
  b->setValue(m_value);
  m_settingFromCode = false;
}

void ScrollBar::userValue(int v, bool dragging) {
  if (v == m_value) return;
  m_value = v;
  fireEvent(dragging ? Scroll : Change);
}

void ScrollBar::setValue(int v) {
  v = std::clamp(v, std::min(m_min, m_max), std::max(m_min, m_max));
  if (v == m_value) return;
  m_value = v;
  applyRange();
  fireEvent(Change);
}

// A range that no longer holds the value moves the value, and that is a change.
void ScrollBar::setMin(int v) {
  m_min = toInteger(v);
  const int old = m_value;
  m_value = std::clamp(m_value, std::min(m_min, m_max), std::max(m_min, m_max));
  applyRange();
  if (m_value != old) fireEvent(Change);
}

void ScrollBar::setMax(int v) {
  m_max = toInteger(v);
  const int old = m_value;
  m_value = std::clamp(m_value, std::min(m_min, m_max), std::max(m_min, m_max));
  applyRange();
  if (m_value != old) fireEvent(Change);
}

void ScrollBar::setSmallChange(int v) {
  m_smallChange = std::clamp(v, 1, 32767);
  applyRange();
}

void ScrollBar::setLargeChange(int v) {
  m_largeChange = std::clamp(v, 1, 32767);
  applyRange();
}

void ScrollBar::copyPropertiesFrom(const ScrollBar& o) {
  m_min = o.m_min;
  m_max = o.m_max;
  m_smallChange = o.m_smallChange;
  m_largeChange = o.m_largeChange;
  m_value = o.m_value;
  applyRange();
  setEnabled(o.Enabled());
}
