#pragma once
// Pixel-level helpers shared by the picture box and the shape controls: Windows colour values
// (system colours included) as image pixels, the sixteen binary raster operations of a draw mode,
// and twips-to-pixel rounding.

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>

#include "platform/core/colour.h"

namespace picture {

// Draw modes the program sets on pictures, shapes and lines.
constexpr int kDrawModeInvert = 6;   // the destination inverted, pen colour ignored
constexpr int kDrawModeXorPen = 7;
constexpr int kDrawModeCopyPen = 13;

// An RGB colour value (red in the low byte, then green, then blue; no system colours) as an
// opaque image pixel: what a device context's colours are.
inline QRgb rgbPixel(uint32_t colour) {
  return qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
              static_cast<int>((colour >> 16) & 0xFF));
}

// A Windows colour value as an opaque image pixel; system colours as toQColor shows them.
inline QRgb toPixel(int32_t winColour) { return toQColor(winColour).rgb(); }

// The pixel back to a Windows colour value.
inline int32_t fromPixel(QRgb p) { return qRed(p) + 256 * qGreen(p) + 65536 * qBlue(p); }

// The result of binary raster operation `mode` (1 black ... 13 copy pen ... 16 white) for a pen
// pixel over a destination pixel. Unknown modes copy the pen.
inline QRgb rasterOp(int mode, QRgb pen, QRgb dst) {
  const uint32_t p = pen & 0xFFFFFFu;
  const uint32_t d = dst & 0xFFFFFFu;
  uint32_t r;
  switch (mode) {
    case 1: r = 0; break;
    case 2: r = ~(d | p); break;
    case 3: r = d & ~p; break;
    case 4: r = ~p; break;
    case 5: r = p & ~d; break;
    case 6: r = ~d; break;
    case 7: r = d ^ p; break;
    case 8: r = ~(d & p); break;
    case 9: r = d & p; break;
    case 10: r = ~(d ^ p); break;
    case 11: r = d; break;
    case 12: r = d | ~p; break;
    case 14: r = p | ~d; break;
    case 15: r = d | p; break;
    case 16: r = 0xFFFFFFu; break;
    default: r = p; break;
  }
  return 0xFF000000u | (r & 0xFFFFFFu);
}

// Fill styles 2..7: horizontal, vertical, upward diagonal, downward diagonal, cross, diagonal cross.
inline Qt::BrushStyle hatchFor(int fillStyle) {
  switch (fillStyle) {
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;
    case 5: return Qt::FDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
  }
}

// The farthest a pixel coordinate or length goes from the origin. Far beyond any image, yet small
// enough that a centre plus a symbol's extent, a line's length or a rectangle's width cannot
// overflow an int, and a line drawn to it stays a short loop.
constexpr int kPixelLimit = 1 << 20;

// Twips to a pixel coordinate: the nearest pixel, halves to even as every conversion of a real
// number to a whole number in the program. A value from extreme data (huge, infinite or NaN)
// saturates at kPixelLimit instead of overflowing the conversion; NaN lands off the image.
inline int toPixelCoord(double twips, double twipsPerPixel) {
  const double p = std::nearbyint(twips / twipsPerPixel);
  if (!(p > -kPixelLimit)) return -kPixelLimit;
  if (p > kPixelLimit) return kPixelLimit;
  return static_cast<int>(p);
}

// A length in twips (a radius, a pen width) as whole pixels, never negative, saturated as above.
inline int toPixelLength(double twips, double twipsPerPixel) {
  const double p = std::nearbyint(std::abs(twips) / twipsPerPixel);
  if (!(p < kPixelLimit)) return std::isnan(p) ? 0 : kPixelLimit;
  return static_cast<int>(p);
}

// Sets one pixel with a raster operation; pixels outside the image are ignored.
inline void plot(QImage& image, int x, int y, QRgb pen, int mode) {
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
  QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
  line[x] = mode == kDrawModeCopyPen ? pen : rasterOp(mode, pen, line[x]);
}

// The pixels of Bresenham's line from (x1, y1) towards (x2, y2), in order, each given to
// visit(x, y); the last one only when asked (GDI and the picture box leave it out).
template <class Visit>
void linePixels(int x1, int y1, int x2, int y2, bool includeLast, Visit visit) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  const int count = std::max(dx, -dy) + (includeLast ? 1 : 0);
  int x = x1;
  int y = y1;
  for (int i = 0; i < count; ++i) {
    visit(x, y);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// A horizontal run of pixels [x1, x2] in row y with a raster operation, clipped to the image.
void plotRun(QImage& image, int x1, int x2, int y, QRgb pen, int mode);

// Every opaque pixel of `layer` (ARGB32, the shape drawn in its own colours) combined with the
// destination by the raster operation; the destination pixel of layer pixel (i, j) is
// `destination(i, j)`. Transparent pixels stay transparent. Used where the destination cannot be
// drawn on directly (a shape over a picture) or where QPainter has no such mode.
template <class Destination>
void applyRasterOp(QImage& layer, int mode, Destination destination) {
  for (int j = 0; j < layer.height(); ++j) {
    QRgb* line = reinterpret_cast<QRgb*>(layer.scanLine(j));
    for (int i = 0; i < layer.width(); ++i) {
      if (qAlpha(line[i]) == 0) continue;
      line[i] = rasterOp(mode, line[i], destination(i, j));
    }
  }
}

}  // namespace picture
