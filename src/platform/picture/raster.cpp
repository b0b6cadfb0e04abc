#include "platform/picture/raster.h"

#include <algorithm>

namespace picture {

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
