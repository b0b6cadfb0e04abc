#pragma once
// A device context that draws into a QImage with GDI's geometry: a rectangle or ellipse box
// excludes its right and bottom edge, a line leaves out its last pixel, pen widths are pixels,
// polygons fill with the selected brush (alternate rule) and text hangs from the top-left of
// its first character cell in its own direction. The image belongs to the owner (a picture
// box's persistent image); each drawing call paints and then calls `changed`, so the owner can
// schedule a repaint. Thin solid lines, boxes, small ellipses and pixels are written straight
// into the pixels: a plot of millions of points must not pay for a QPainter per point.

#include <QImage>
#include <functional>

#include "platform/gdi/core/device_context.h"

class QFont;

namespace gdi {

class ImageDeviceContext : public DeviceContext {
public:
  explicit ImageDeviceContext(QImage* image, std::function<void()> changed = {});

  // The owner replaced or resized its image.
  void setImage(QImage* image) { m_image = image; }
  QImage* image() const { return m_image; }

  int32_t deviceCaps(int32_t index) const override;

  bool lineTo(POINT from, POINT to) override;
  bool rectangle(RECT box) override;
  bool ellipse(RECT box) override;
  bool polygon(const POINT* points, int32_t count) override;
  bool polyline(const POINT* points, int32_t count) override;
  bool setPixel(POINT p, COLORREF colour) override;
  bool textOut(POINT p, const std::u16string& text, const std::vector<int32_t>& advances,
               SIZE extent) override;

private:
  struct Pen {
    bool visible = true;
    int width = 1;  // device pixels
    COLORREF colour = 0;
    uint32_t style = 0;
  };
  Pen currentPen() const;
  const ObjectRecord* currentBrush() const;
  bool thinSolid(const Pen& pen) const { return pen.visible && pen.width <= 1 && (pen.style & PS_STYLE_MASK) == PS_SOLID; }
  void plot(int x, int y, COLORREF colour);
  void span(int x1, int x2, int y, COLORREF colour);
  void thinLine(POINT a, POINT b, COLORREF colour);  // device pixels, last pixel left out
  void notify() {
    if (m_changed) m_changed();
  }

  QImage* m_image;
  std::function<void()> m_changed;
};

// The font a LOGFONT asks for, from the installed font files (Windows names mapped onto the
// Liberation fonts), sized in pixels.
QFont fontFor(const LOGFONT& font);

}  // namespace gdi
