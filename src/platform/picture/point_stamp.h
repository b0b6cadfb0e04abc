#pragma once
// A data-point symbol as pixels, worked out once and then written at many positions: the exact
// pixels the picture box's Circle (and PSet, for a one-pixel point) paints about a centre, for
// one or more circles drawn one over the other. Writing it is a handful of row runs per point,
// straight into the image's scan lines, where painting circle by circle would work out every
// row's width again for every point.

#include <QImage>
#include <QPoint>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/picture/raster.h"

namespace picture {

// One circle of a symbol: half axes in pixels (0 and 0 is a single pixel), the one-pixel
// outline in its colour unless left out, the interior in the fill colour when filled.
struct StampLayer {
  int rx = 0;
  int ry = 0;
  bool outline = true;
  QRgb outlineColour = 0;
  bool fill = false;
  QRgb fillColour = 0;
  bool operator==(const StampLayer&) const = default;
};

class PointStamp {
public:
  // The layers in drawing order: a later one covers an earlier one where they meet.
  explicit PointStamp(std::span<const StampLayer> layers);

  // The symbol centred on pixel (cx, cy) with raster operation `mode`, clipped to the image.
  // Every pixel of the symbol is written once, so a raster operation sees it once (a stamp of
  // several layers gives the layers' own result only with the copy pen).
  void paint(QImage& image, int cx, int cy, int mode) const;
  // The symbol at `count` centres in order, centre(i) giving the i-th as a QPoint in pixels.
  template <class Centre>
  void paintEach(QImage& image, qsizetype count, int mode, Centre centre) const;

  struct Run {
    int dy;  // row, relative to the centre
    int x0;  // first and last pixel, relative to the centre
    int x1;
    QRgb colour;
  };
  const std::vector<Run>& runs() const { return m_runs; }

private:
  // In 64 bits: a centre from extreme data plus the symbol's extent must not wrap round into the
  // image and take the unclipped path.
  bool inside(const QImage& image, int cx, int cy) const {
    const int64_t x = cx;
    const int64_t y = cy;
    return x + m_left >= 0 && x + m_right < image.width() && y + m_top >= 0 && y + m_bottom < image.height();
  }
  void paintClipped(QImage& image, int cx, int cy, int mode) const;

  std::vector<Run> m_runs;
  int m_left = 0;  // extent of the runs about the centre
  int m_right = 0;
  int m_top = 0;
  int m_bottom = 0;
};

template <class Centre>
void PointStamp::paintEach(QImage& image, qsizetype count, int mode, Centre centre) const {
  if (image.isNull() || m_runs.empty()) return;
  // Once for all points: bits() may copy a shared image.
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  const bool copyPen = mode == kDrawModeCopyPen;
  for (qsizetype i = 0; i < count; ++i) {
    const QPoint c = centre(i);
    if (!copyPen || !inside(image, c.x(), c.y())) {
      paintClipped(image, c.x(), c.y(), mode);
      continue;
    }
    // Wholly inside: plain stores, no clipping.
    for (const Run& r : m_runs) {
      QRgb* line = reinterpret_cast<QRgb*>(bits + (c.y() + r.dy) * stride) + c.x();
      for (int x = r.x0; x <= r.x1; ++x) line[x] = r.colour;
    }
  }
}

}  // namespace picture
