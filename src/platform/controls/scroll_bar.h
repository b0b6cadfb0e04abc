#pragma once
// Horizontal and vertical scroll bars with whole-number values (Min and Max within -32768..32767;
// Min may exceed Max for a bar that runs the other way). Change fires when Value changes, set
// from code or by the user (after the thumb is let go); Scroll fires while the thumb is dragged.

#include <functional>

#include "platform/core/control.h"

class QScrollBar;

class ScrollBar : public Control {
public:
  enum class Orientation { Horizontal, Vertical };
  ScrollBar(QWidget* container, Orientation orientation);

  int Min() const { return m_min; }
  void setMin(int v);
  int Max() const { return m_max; }
  void setMax(int v);
  int SmallChange() const { return m_smallChange; }
  void setSmallChange(int v);
  int LargeChange() const { return m_largeChange; }
  void setLargeChange(int v);
  int Value() const { return m_value; }
  // A value outside Min..Max is taken to the nearer end: the program computes values from sizes
  // that can fall a little outside, and a scroll bar should never stop it.
  void setValue(int v);

  std::function<void()> Change;
  std::function<void()> Scroll;

  void copyPropertiesFrom(const ScrollBar& other);

private:
  void applyRange();
  void userValue(int v, bool dragging);
  QScrollBar* bar() const;
  int m_min = 0;
  int m_max = 32767;
  int m_smallChange = 1;
  int m_largeChange = 1;
  int m_value = 0;
  int m_dragStart = 0;
  bool m_settingFromCode = false;
};

class HScrollBar : public ScrollBar {
public:
  explicit HScrollBar(QWidget* container) : ScrollBar(container, Orientation::Horizontal) {}
};

class VScrollBar : public ScrollBar {
public:
  explicit VScrollBar(QWidget* container) : ScrollBar(container, Orientation::Vertical) {}
};
