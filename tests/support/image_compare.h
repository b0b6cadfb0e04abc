#pragma once
// Comparing a drawn picture with a stored one. Fonts may render a little differently from one
// system to the next, so a pixel counts as different only when no pixel of its colour lies
// within one pixel of the same place in the other picture.
#include <QImage>

// Pixels of `a` with no pixel of the same colour in `b` within one pixel.
inline int differingPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb c = a.pixel(x, y);
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy)
        for (int dx = -1; dx <= 1 && !found; ++dx) {
          const int u = x + dx, v = y + dy;
          found = u >= 0 && v >= 0 && u < b.width() && v < b.height() && b.pixel(u, v) == c;
        }
      if (!found) ++count;
    }
  return count;
}
