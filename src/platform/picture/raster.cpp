#include "platform/picture/raster.h"

#include <algorithm>

namespace picture {

QRgb toPixel(int32_t winColour) {
  const uint32_t v = static_cast<uint32_t>(winColour);
  if ((v & 0x80000000u) == 0) return rgbPixel(v);
  // The system colours of the Windows desktop scheme, by index.
  switch (v & 0xFF) {
    case 0: return qRgb(200, 200, 200);   // scroll bar
    case 1: return qRgb(0, 0, 0);         // desktop
    case 2: return qRgb(153, 180, 209);   // active caption
    case 3: return qRgb(191, 205, 219);   // inactive caption
    case 4: return qRgb(240, 240, 240);   // menu bar
    case 5: return qRgb(255, 255, 255);   // window background
    case 6: return qRgb(100, 100, 100);   // window frame
    case 7: return qRgb(0, 0, 0);         // menu text
    case 8: return qRgb(0, 0, 0);         // window text
    case 9: return qRgb(0, 0, 0);         // caption text
    case 10: return qRgb(180, 180, 180);  // active border
    case 11: return qRgb(244, 247, 252);  // inactive border
    case 12: return qRgb(171, 171, 171);  // application workspace
    case 13: return qRgb(0, 120, 215);    // highlight
    case 14: return qRgb(255, 255, 255);  // highlight text
    case 15: return qRgb(240, 240, 240);  // button face
    case 16: return qRgb(160, 160, 160);  // button shadow
    case 17: return qRgb(109, 109, 109);  // grey text
    case 18: return qRgb(0, 0, 0);        // button text
    case 19: return qRgb(0, 0, 0);        // inactive caption text
    case 20: return qRgb(255, 255, 255);  // button highlight
    case 21: return qRgb(105, 105, 105);  // 3-D dark shadow
    case 22: return qRgb(227, 227, 227);  // 3-D light
    case 23: return qRgb(0, 0, 0);        // tool tip text
    case 24: return qRgb(255, 255, 225);  // tool tip background
    default: return qRgb(240, 240, 240);
  }
}

void plotRun(QImage& image, int x1, int x2, int y, QRgb pen, int mode) {
  if (y < 0 || y >= image.height()) return;
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::max(x1, 0);
  x2 = std::min(x2, image.width() - 1);
  if (x1 > x2) return;
  QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
  if (mode == kDrawModeCopyPen) {
    std::fill(line + x1, line + x2 + 1, pen);
    return;
  }
  for (int x = x1; x <= x2; ++x) line[x] = rasterOp(mode, pen, line[x]);
}

}  // namespace picture
