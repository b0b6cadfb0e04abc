#include "platform/picture/point_stamp.h"

#include <algorithm>
#include <cmath>

#include "platform/picture/raster.h"

namespace picture {

namespace {
// The rows of the ellipse the picture box's Circle paints about (0, 0) with half axes rx, ry
// (both bounding pixels included), each run given to put(dy, x0, x1, isFill). The half width
// h(dy) is that of the ellipse grown by half a pixel; the outline takes the pixels the next row
// outwards does not reach, so it is one pixel thick and closed, and the interior is the rest.
template <class Put>
void ellipseRuns(const StampLayer& layer, Put put) {
  const int rx = layer.rx;
  const int ry = layer.ry;
  auto half = [&](int dy) -> int {
    if (dy > ry) return -1;
    const double t = static_cast<double>(dy) / (ry + 0.5);
    return static_cast<int>(std::floor((rx + 0.5) * std::sqrt(1.0 - t * t)));
  };
  for (int dy = 0; dy <= ry; ++dy) {
    const int h = half(dy);
    const int s = std::min(h, half(dy + 1) + 1);
    for (int side = 0; side < (dy == 0 ? 1 : 2); ++side) {
      const int y = side == 0 ? dy : -dy;
      if (!layer.outline) {
        if (layer.fill) put(y, -h, h, true);
        continue;
      }
      if (layer.fill && s > 0) put(y, -s + 1, s - 1, true);
      if (s == 0) {
        put(y, -h, h, false);
      } else {
        put(y, -h, -s, false);
        put(y, s, h, false);
      }
    }
  }
}
}  // namespace

PointStamp::PointStamp(std::span<const StampLayer> layers) {
  int rx = 0;
  int ry = 0;
  for (const StampLayer& l : layers) {
    rx = std::max(rx, l.rx);
    ry = std::max(ry, l.ry);
  }
  // The layers are painted into a small grid first, so that a later layer covers an earlier
  // one; every image pixel is opaque, so 0 marks a pixel the symbol leaves alone.
  const int w = 2 * rx + 1;
  const int h = 2 * ry + 1;
  std::vector<QRgb> grid(static_cast<size_t>(w) * h, 0);
  for (const StampLayer& l : layers) {
    ellipseRuns(l, [&](int dy, int x0, int x1, bool isFill) {
      const QRgb c = (isFill ? l.fillColour : l.outlineColour) | 0xFF000000u;
      QRgb* row = grid.data() + static_cast<size_t>(dy + ry) * w + rx;
      std::fill(row + x0, row + x1 + 1, c);
    });
  }
  bool any = false;
  for (int j = 0; j < h; ++j) {
    const QRgb* row = grid.data() + static_cast<size_t>(j) * w;
    for (int i = 0; i < w;) {
      if (row[i] == 0) {
        ++i;
        continue;
      }
      int k = i;
      while (k + 1 < w && row[k + 1] == row[i]) ++k;
      m_runs.push_back({j - ry, i - rx, k - rx, row[i]});
      m_left = any ? std::min(m_left, i - rx) : i - rx;
      m_right = any ? std::max(m_right, k - rx) : k - rx;
      m_top = any ? std::min(m_top, j - ry) : j - ry;
      m_bottom = any ? std::max(m_bottom, j - ry) : j - ry;
      any = true;
      i = k + 1;
    }
  }
}

void PointStamp::paint(QImage& image, int cx, int cy, int mode) const {
  paintEach(image, 1, mode, [&](qsizetype) { return QPoint(cx, cy); });
}

void PointStamp::paintClipped(QImage& image, int cx, int cy, int mode) const {
  for (const Run& r : m_runs) plotRun(image, cx + r.x0, cx + r.x1, cy + r.dy, r.colour, mode);
}

}  // namespace picture
