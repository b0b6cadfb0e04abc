/*
 * Draws the shaded edge that makes a control look raised or sunken, and turns a numeric alignment
 * code into Qt's flags.
 */
#include "platform/controls/control_paint.h"

QRect drawBevel(QPainter& p, const QRect& r, Bevel bevel, int width) {
  if (bevel == Bevel::None || width <= 0) return r;
  const QColor light(255, 255, 255);
  const QColor dark(128, 128, 128);
  const QColor& topLeft = bevel == Bevel::Raised ? light : dark;
  const QColor& bottomRight = bevel == Bevel::Raised ? dark : light;
  QRect q = r;
  // Each pass draws a one-pixel ring and shrinks q by a pixel on every side: width 2 on a 10 by 10
  // rectangle returns 6 by 6.
  for (int i = 0; i < width && q.width() > 1 && q.height() > 1; ++i) {
    p.setPen(topLeft);
    p.drawLine(q.left(), q.top(), q.right() - 1, q.top());
    p.drawLine(q.left(), q.top(), q.left(), q.bottom() - 1);
    p.setPen(bottomRight);
    p.drawLine(q.left(), q.bottom(), q.right(), q.bottom());
    p.drawLine(q.right(), q.top(), q.right(), q.bottom());
    q.adjust(1, 1, -1, -1);
  }
  return q;
}

Qt::Alignment textAlignment(int vbAlignment, Qt::Alignment vertical) {
  switch (vbAlignment) {
    case 1: return Qt::AlignRight | vertical;
    case 2: return Qt::AlignHCenter | vertical;
    default: return Qt::AlignLeft | vertical;
  }
}
