#pragma once
// Mouse and key input and pixel checks for control tests, without a display.

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cstdlib>

#include "platform/core/colour.h"

namespace controls_test {

inline void sendMouse(QWidget* w, QEvent::Type type, QPoint at = QPoint(-1, -1),
                      Qt::MouseButton button = Qt::LeftButton) {
  if (at.x() < 0) at = w->rect().center();
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

inline void clickWidget(QWidget* w, QPoint at = QPoint(-1, -1)) {
  sendMouse(w, QEvent::MouseButtonPress, at);
  sendMouse(w, QEvent::MouseButtonRelease, at);
}

inline void sendKey(QWidget* w, int key, const QString& text = {},
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(w, &release);
}

inline QImage grabImage(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Whether any pixel of the image (or of its rectangle) has the Windows colour value, each
// channel within `tolerance` (text is antialiased; its solid stems carry the full colour).
inline bool hasColour(const QImage& image, int32_t winColour, QRect area = QRect(), int tolerance = 0) {
  if (area.isNull()) area = image.rect();
  area = area.intersected(image.rect());
  const QColor want = toQColor(winColour);
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c(image.pixel(x, y));
      if (std::abs(c.red() - want.red()) <= tolerance && std::abs(c.green() - want.green()) <= tolerance &&
          std::abs(c.blue() - want.blue()) <= tolerance)
        return true;
    }
  return false;
}

inline int32_t pixelColour(const QImage& image, int x, int y) { return fromQColor(QColor(image.pixel(x, y))); }

}  // namespace controls_test
