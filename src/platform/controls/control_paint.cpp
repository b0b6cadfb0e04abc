#include "platform/controls/control_paint.h"

#include "platform/core/colour.h"

QColor controlColour(int32_t value) {
  if ((static_cast<uint32_t>(value) & 0x80000000u) == 0) return toQColor(value & 0xFFFFFF);
  switch (value & 0xFF) {
    case 0x00: return QColor(200, 200, 200);   // scroll bar
    case 0x01: return QColor(0, 0, 0);         // desktop
    case 0x02: return QColor(153, 180, 209);   // active caption
    case 0x05: return QColor(255, 255, 255);   // window
    case 0x06: return QColor(100, 100, 100);   // window frame
    case 0x07: return QColor(0, 0, 0);         // menu text
    case 0x08: return QColor(0, 0, 0);         // window text
    case 0x09: return QColor(0, 0, 0);         // caption text
    case 0x0D: return QColor(0, 120, 215);     // highlight
    case 0x0E: return QColor(255, 255, 255);   // highlight text
    case 0x0F: return QColor(240, 240, 240);   // button face
    case 0x10: return QColor(160, 160, 160);   // button shadow
    case 0x11: return QColor(109, 109, 109);   // grey text
    case 0x12: return QColor(0, 0, 0);         // button text
    case 0x14: return QColor(255, 255, 255);   // button highlight
    case 0x15: return QColor(105, 105, 105);   // 3-D dark shadow
    case 0x16: return QColor(227, 227, 227);   // 3-D light
    case 0x17: return QColor(0, 0, 0);         // tooltip text
    case 0x18: return QColor(255, 255, 225);   // tooltip back
    default: return QColor(240, 240, 240);
  }
}

QRect drawBevel(QPainter& p, const QRect& r, Bevel bevel, int width) {
  if (bevel == Bevel::None || width <= 0) return r;
  const QColor light(255, 255, 255);
  const QColor dark(128, 128, 128);
  const QColor& topLeft = bevel == Bevel::Raised ? light : dark;
  const QColor& bottomRight = bevel == Bevel::Raised ? dark : light;
  QRect q = r;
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
