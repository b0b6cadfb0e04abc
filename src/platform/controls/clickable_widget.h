#pragma once
// The widget of a control that is clicked like a button without being one (panels, frames,
// labels): MouseDown and MouseUp in twips, and a Click when the left button is pressed and
// released inside.

#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "platform/core/events.h"
#include "platform/core/input_codes.h"

// Press and release inside make a Click, as on a button; every handler may unload the window, so
// the widget is not touched after one ran unless it still exists.
template <class Owner>
class ClickableWidget : public QWidget {
public:
  // Tracking on: MouseMove reports the pointer without a button held, as the program expects.
  ClickableWidget(QWidget* parent, Owner* owner) : QWidget(parent), m_owner(owner) {
    setMouseTracking(true);
  }

protected:
  Owner* m_owner;

  void mousePressEvent(QMouseEvent* e) override {
    e->accept();
    if (e->button() == Qt::LeftButton) m_leftPressed = true;
    const MouseArgs a = mouseArgs(e);
    fireEvent(m_owner->MouseDown, a.button, a.shift, a.x, a.y);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    e->accept();
    const bool clicked = e->button() == Qt::LeftButton && m_leftPressed &&
                         rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton) m_leftPressed = false;
    const MouseArgs a = mouseArgs(e);
    QPointer<QWidget> guard(this);
    Owner* owner = m_owner;
    fireEvent(owner->MouseUp, a.button, a.shift, a.x, a.y);
    if (guard && clicked) fireEvent(owner->Click);
  }

private:
  bool m_leftPressed = false;
};
