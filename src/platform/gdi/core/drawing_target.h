#pragma once
// A drawing target as the plot code sees it: a picture box of a plot window, or a metafile
// object recording the same plot. Renderers ask its kind and use the few members both kinds
// have (Cls, FillColor, FillStyle, DrawWidth); the picture-box members below are used only
// after the target was found to be a picture box. Coordinates are twips, colours Windows
// colour values.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "platform/gdi/core/gdi.h"

class DrawingTarget {
public:
  virtual ~DrawingTarget() = default;

  // Whether the target is a metafile object (the only other kind is a picture box).
  virtual bool IsMetafile() const = 0;

  virtual void Cls() = 0;
  virtual int32_t FillColor() const = 0;
  virtual void setFillColor(int32_t colour) = 0;
  virtual int16_t FillStyle() const = 0;  // 0 solid, 1 transparent
  virtual void setFillStyle(int16_t style) = 0;
  virtual int16_t DrawWidth() const = 0;  // pixels
  virtual void setDrawWidth(int16_t width) = 0;
};

// A data point's position in twips.
struct TwipsPoint {
  float x;
  float y;
};

// See PictureTarget::PointsPainted.
enum class PointPainting {
  EveryPoint,     // each point drawn circle by circle: every point counts
  LastOnAPixel,   // of the points on one pixel the last shows
  PixelsLandedOn  // one colour: the pixels that points land on decide the picture
};

// One circle of a data-point symbol: its radius in twips (0 is a single pixel, as PSet) and its
// outline colour.
struct PointCircle {
  float radius;
  int32_t colour;
};

// What the drawing primitives need of a picture box. Its drawing follows the box's own rules:
// the draw width is the pen width in pixels; a box (Line with B) and a circle paint their
// interior with the fill colour when the fill style is 0; every method moves the current
// position (end of a line or box, the point, the centre of a circle).
class PictureTarget : public DrawingTarget {
public:
  bool IsMetafile() const final { return false; }

  virtual void Line(float x1, float y1, float x2, float y2, int32_t colour) = 0;
  virtual void LineBox(float x1, float y1, float x2, float y2, int32_t colour) = 0;  // Line ..., B
  virtual void Circle(float x, float y, float radius, int32_t colour) = 0;
  virtual void PSet(float x, float y, int32_t colour) = 0;
  // Many data points with one symbol: at every point in order, the symbol's circles one over
  // the other, each as Circle(x, y, radius, colour) (PSet where the radius is 0) with the
  // current fill colour, fill style and draw width. A picture box works the symbol's pixels out
  // once and writes them at every point; this default draws circle by circle.
  virtual void DrawPoints(std::span<const TwipsPoint> points, std::span<const PointCircle> symbol) {
    for (const TwipsPoint& p : points)
      for (const PointCircle& c : symbol) {
        if (c.radius != 0) Circle(p.x, p.y, c.radius, c.colour);
        else PSet(p.x, p.y, c.colour);
      }
  }
  // What decides the picture that DrawPoints paints from points of `symbol`. A picture box
  // that paints every point as the same block of pixels about the pixel the point lands on
  // (the pixel nearest to its position over PixelTwipsX/Y, halves to the even pixel), each pixel
  // written over what lay beneath, shows of the points that land on one pixel only the last;
  // when that block has one colour, only which pixels the points land on counts. A caller with
  // millions of points may then hand over far fewer.
  virtual PointPainting PointsPainted(std::span<const PointCircle> /*symbol*/) const { return PointPainting::EveryPoint; }
  virtual double PixelTwipsX() const { return 15; }
  virtual double PixelTwipsY() const { return 15; }
  virtual float TextWidth(const std::string& text) const = 0;   // twips, current font
  virtual float TextHeight(const std::string& text) const = 0;  // twips, current font

  virtual std::string FontName() const = 0;
  virtual void setFontName(const std::string& name) = 0;
  virtual float FontSize() const = 0;  // points
  virtual void setFontSize(float points) = 0;
  virtual bool FontBold() const = 0;
  virtual void setFontBold(bool bold) = 0;
  virtual int32_t ForeColor() const = 0;
  virtual void setForeColor(int32_t colour) = 0;

  // The box's device context: drawing through it lands in the box's persistent image, in
  // pixels; its text colour is the fore colour.
  virtual gdi::HDC hDC() = 0;
};

// The pixel a position lands on along one axis of a picture whose pixel is `twipsPerPixel` wide:
// the position over that width, to the nearest whole pixel, halves to the even one. For the
// positions of millions of points: a multiplication stands in for the division; it gives the
// same pixel unless the quotient lies within a hair of a half, and there the division decides.
class PixelRounding {
public:
  explicit PixelRounding(double twipsPerPixel) : m_width(twipsPerPixel), m_inverse(1.0 / twipsPerPixel) {}
  // For positions whose quotient lies well inside the range of int (a picture and its margins).
  int operator()(float twips) const { return static_cast<int>(pixel(twips)); }

  // operator() for count positions, two at a time, each pixel a whole number in a double: no
  // range is asked of the positions (one far off the picture, or not a number, gives a pixel far
  // off, or not a number). Whole-numbered values often put positions on halves: where any is
  // next to a half, a second pass divides every pair and keeps the quotients next to halves.
  void operator()(const float* twips, int32_t count, double* pixels) const {
    typedef float TwoFloats __attribute__((vector_size(8)));
    typedef double TwoDoubles __attribute__((vector_size(16)));
    typedef int64_t TwoMasks __attribute__((vector_size(16)));
    const auto pass = [&](bool divide) {
      TwoMasks halves = {0, 0};
      int32_t i = 0;
      for (; i + 2 <= count; i += 2) {
        TwoFloats two;
        std::memcpy(&two, twips + i, sizeof two);
        const TwoDoubles t = __builtin_convertvector(two, TwoDoubles);
        const TwoDoubles q = t * m_inverse;
        TwoDoubles r = nearest(q);
        const TwoDoubles off = q - r;
        const TwoMasks nextToHalf = (off > kSettled) | (off < -kSettled);
        if (divide) r = nextToHalf ? nearest(t / m_width) : r;
        halves |= nextToHalf;
        std::memcpy(pixels + i, &r, sizeof r);
      }
      for (; i < count; ++i) pixels[i] = pixel(twips[i]);
      return (halves[0] | halves[1]) != 0;
    };
    if (pass(false)) pass(true);
  }

private:
  // The multiplication settles the pixel where the product lies at most this far from the
  // nearest whole number; farther, next to a half, the division decides.
  static constexpr double kSettled = 0.499999;

  double pixel(float twips) const {
    const double q = double(twips) * m_inverse;
    const double r = nearest(q);
    const double off = q - r;
    if (off > kSettled || off < -kSettled) return nearest(double(twips) / m_width);
    return r;
  }

  // Adding 1.5 * 2^52 and taking it off again leaves q rounded as the processor rounds, to the
  // nearest, halves to even (as nearbyint, which is a call on this processor's baseline). Alike
  // on each lane of a vector of doubles.
  template <typename Double>
  static Double nearest(Double q) {
    constexpr double kRound = 6755399441055744.0;
    return (q + kRound) - kRound;
  }

  double m_width;
  double m_inverse;
};

// Collects the points of one symbol and hands them to DrawPoints a block at a time, so that a
// loop over records draws its points without an allocation or a call per point. What is left
// is drawn by flush() or when the batch goes.
class PointBatch {
public:
  // Up to four circles; the symbol is copied.
  PointBatch(PictureTarget& target, std::span<const PointCircle> symbol) : m_target(target) {
    m_circles = symbol.size() < m_symbol.size() ? symbol.size() : m_symbol.size();
    for (size_t i = 0; i < m_circles; ++i) m_symbol[i] = symbol[i];
  }
  PointBatch(const PointBatch&) = delete;
  PointBatch& operator=(const PointBatch&) = delete;
  ~PointBatch() { flush(); }

  void add(float x, float y) {
    m_points[m_count++] = {x, y};
    if (m_count == m_points.size()) flush();
  }
  void flush() {
    if (m_count == 0) return;
    m_target.DrawPoints(std::span<const TwipsPoint>(m_points.data(), m_count),
                        std::span<const PointCircle>(m_symbol.data(), m_circles));
    m_count = 0;
  }

private:
  PictureTarget& m_target;
  std::array<PointCircle, 4> m_symbol{};
  size_t m_circles = 0;
  std::array<TwipsPoint, 4096> m_points;
  size_t m_count = 0;
};
