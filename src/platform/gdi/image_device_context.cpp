/*
 * Carries out GDI drawing calls on a QImage. Each call maps its logical points to device pixels,
 * looks up the selected pen, brush or font, paints, and then notifies the owner. Painting takes
 * one of two routes: thin solid pens with solid or no brushes write pixels directly through plot
 * and span, while wide or styled pens, hatches, big ellipses, polygons and text go through a
 * QPainter. A missing or null image makes a drawing call return false, whereas a shape with
 * nothing to paint counts as success.
 */
#include "platform/gdi/image_device_context.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/core/colour.h"
#include "platform/core/fonts.h"
#include "platform/picture/raster.h"

namespace gdi {

// Turns a LOGFONT into a QFont sized in pixels. Weight is reduced to two steps, bold from 600 up
// and normal below.
QFont fontFor(const LOGFONT& lf) {
  QFont font(substituteFamily(QString::fromStdString(faceName(lf))));
  font.setStyleStrategy(QFont::PreferDefault);
  font.setWeight(lf.lfWeight >= 600 ? QFont::Bold : QFont::Normal);
  font.setItalic(lf.lfItalic != 0);
  font.setUnderline(lf.lfUnderline != 0);
  font.setStrikeOut(lf.lfStrikeOut != 0);
  if (lf.lfHeight < 0) {
    font.setPixelSize(-lf.lfHeight);  // the character (em) height
  } else {
    // A positive height asks for the cell height (ascent + descent).
    const int cell = lf.lfHeight == 0 ? 16 : lf.lfHeight;
    // Qt sizes a font by its em, not its cell, so the font is first set to the cell height,
    // measured, and then scaled by the ratio. A cell of 16 that measures 19 gives 16 * 16 / 19 =
    // 13.47, so 13 pixels. The lower bound of 1 is there because Qt rejects a pixel size of 0.
    font.setPixelSize(cell);
    const int measured = QFontMetrics(font).height();
    if (measured > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(double(cell) * cell / measured))));
  }
  return font;
}

ImageDeviceContext::ImageDeviceContext(QImage* image, std::function<void()> changed)
    : m_image(image), m_changed(std::move(changed)) {}

// With an image attached, the size in pixels is the image's own and the millimetres follow from it
// and the display's resolution: 960 pixels at 96 per inch are 254 mm. Without one the display's
// figures are returned. An index not listed gives 0.
int32_t ImageDeviceContext::deviceCaps(int32_t index) const {
  const DisplayMetrics d = displayMetrics();
  switch (index) {
    case HORZRES: return m_image ? m_image->width() : d.HorzRes;
    case VERTRES: return m_image ? m_image->height() : d.VertRes;
    case HORZSIZE:
      return m_image ? static_cast<int32_t>(std::lround(m_image->width() * 25.4 / d.LogPixelsX)) : d.HorzSize;
    case VERTSIZE:
      return m_image ? static_cast<int32_t>(std::lround(m_image->height() * 25.4 / d.LogPixelsY)) : d.VertSize;
    case LOGPIXELSX: return d.LogPixelsX;
    case LOGPIXELSY: return d.LogPixelsY;
    default: return 0;
  }
}

// Reads the selected pen afresh for each call, so a pen selected in between takes effect at once.
// A handle without a record and a PS_NULL pen both come back as invisible.
ImageDeviceContext::Pen ImageDeviceContext::currentPen() const {
  Pen pen;
  const ObjectRecord* r = objectRecord(state().Pen);
  if (!r || (r->PenStyle & PS_STYLE_MASK) == PS_NULL) {
    pen.visible = false;
    return pen;
  }
  pen.colour = r->Brush.lbColor;
  pen.style = r->PenStyle;
  const bool geometric = (r->PenStyle & PS_GEOMETRIC) != 0;
  // A geometric pen's width is in logical units and is scaled, while a cosmetic one is already in
  // pixels. A geometric width of 4 at a scale of 0.5 gives 2; anything that rounds to 0 is raised
  // to 1. The absolute value covers a mirrored x axis.
  pen.width = std::max(1, static_cast<int>(std::lround(r->PenWidth * (geometric ? std::fabs(scaleX()) : 1.0))));
  return pen;
}

// Gives null both for a missing brush and for a hollow one, so callers need a single test for "no
// fill".
const ObjectRecord* ImageDeviceContext::currentBrush() const {
  const ObjectRecord* r = objectRecord(state().Brush);
  return r && r->Brush.lbStyle != BS_HOLLOW ? r : nullptr;
}

namespace {

// Round caps and joins are set explicitly as the default, because a fresh QPen starts with square
// caps and bevel joins. Styles other than dash and dot stay solid; PS_NULL does not get here, as
// callers check visibility first.
QPen qtPen(int width, COLORREF colour, uint32_t style) {
  QPen pen(toQColor(colour));
  pen.setWidth(width);
  switch (style & PS_ENDCAP_MASK) {
    case PS_ENDCAP_SQUARE: pen.setCapStyle(Qt::SquareCap); break;
    case PS_ENDCAP_FLAT: pen.setCapStyle(Qt::FlatCap); break;
    default: pen.setCapStyle(Qt::RoundCap); break;
  }
  switch (style & PS_JOIN_MASK) {
    case PS_JOIN_MITER: pen.setJoinStyle(Qt::MiterJoin); break;
    case PS_JOIN_BEVEL: pen.setJoinStyle(Qt::BevelJoin); break;
    default: pen.setJoinStyle(Qt::RoundJoin); break;
  }
  switch (style & PS_STYLE_MASK) {
    case PS_DASH: pen.setStyle(Qt::DashLine); break;
    case PS_DOT: pen.setStyle(Qt::DotLine); break;
    default: break;
  }
  return pen;
}

// Null becomes Qt::NoBrush, which matches what currentBrush returns for a hollow brush. Every
// style but BS_HATCHED is painted as a solid colour.
QBrush qtBrush(const ObjectRecord* brush) {
  if (!brush) return Qt::NoBrush;
  const QColor c = toQColor(brush->Brush.lbColor);
  if (brush->Brush.lbStyle != BS_HATCHED) return QBrush(c);
  switch (brush->Brush.lbHatch) {
    case HS_HORIZONTAL: return QBrush(c, Qt::HorPattern);
    case HS_VERTICAL: return QBrush(c, Qt::VerPattern);
    case HS_FDIAGONAL: return QBrush(c, Qt::FDiagPattern);
    case HS_BDIAGONAL: return QBrush(c, Qt::BDiagPattern);
    case HS_CROSS: return QBrush(c, Qt::CrossPattern);
    default: return QBrush(c, Qt::DiagCrossPattern);
  }
}

// Tells whether the raster helpers may write the image's 32-bit pixels themselves. The formats
// with RGBA byte order are left out and go through setPixelColor, which converts the colour to the
// image's format.
bool directPixels(const QImage& image) {
  return image.depth() == 32 && image.format() != QImage::Format_RGBA8888 &&
         image.format() != QImage::Format_RGBX8888 && image.format() != QImage::Format_RGBA8888_Premultiplied;
}

// The mapping can flip an axis, and callers may pass corners in any order. The code after this
// relies on left <= right and top <= bottom.
RECT normalised(RECT r) {
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  return r;
}

}  // namespace

// Pixels are written as the picture box writes its own: one helper for both.
void ImageDeviceContext::plot(int x, int y, COLORREF colour) {
  if (directPixels(*m_image)) {
    picture::plot(*m_image, x, y, picture::rgbPixel(colour), picture::kDrawModeCopyPen);
  } else if (x >= 0 && y >= 0 && x < m_image->width() && y < m_image->height()) {
    m_image->setPixelColor(x, y, toQColor(colour));
  }
}

// Fills a horizontal run with both ends included. An empty run, x1 > x2, is allowed and draws
// nothing; rectangle relies on that for boxes too narrow to have an interior.
void ImageDeviceContext::span(int x1, int x2, int y, COLORREF colour) {
  if (x1 > x2) return;
  if (directPixels(*m_image)) {
    picture::plotRun(*m_image, x1, x2, y, picture::rgbPixel(colour), picture::kDrawModeCopyPen);
    return;
  }
  if (y < 0 || y >= m_image->height()) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, m_image->width() - 1);
  for (int x = x1; x <= x2; ++x) m_image->setPixelColor(x, y, toQColor(colour));
}

void ImageDeviceContext::thinLine(POINT a, POINT b, COLORREF colour) {
  picture::linePixels(a.x, a.y, b.x, b.y, false, [&](int x, int y) { plot(x, y, colour); });
}

// An invisible pen draws nothing but still returns true. In the other branch the painter's block
// closes before notify, so painting on the image has ended when the owner is told.
bool ImageDeviceContext::lineTo(POINT from, POINT to) {
  if (!m_image || m_image->isNull()) return false;
  const Pen pen = currentPen();
  if (!pen.visible) return true;
  const POINT a = toDevice(from), b = toDevice(to);
  if (thinSolid(pen)) {
    thinLine(a, b, pen.colour);
  } else {
    QPainter p(m_image);
    p.setPen(qtPen(pen.width, pen.colour, pen.style));
    p.drawLine(QPoint(a.x, a.y), QPoint(b.x, b.y));
  }
  notify();
  return true;
}

bool ImageDeviceContext::rectangle(RECT box) {
  if (!m_image || m_image->isNull()) return false;
  const POINT tl = toDevice({box.left, box.top}), br = toDevice({box.right, box.bottom});
  const RECT r = normalised({tl.x, tl.y, br.x, br.y});
  // A box that maps to less than one pixel either way draws nothing and does not notify.
  if (r.right - r.left < 1 || r.bottom - r.top < 1) return true;
  const Pen pen = currentPen();
  const ObjectRecord* brush = currentBrush();
  const bool solidBrush = brush && brush->Brush.lbStyle == BS_SOLID;
  // One wide or styled pen or one hatched brush sends the whole box through QPainter, fill first
  // so that the border ends up on top.
  if ((pen.visible && !thinSolid(pen)) || (brush && !solidBrush)) {
    QPainter p(m_image);
    if (brush) p.fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), qtBrush(brush));
    if (pen.visible) {
      p.setPen(qtPen(pen.width, pen.colour, pen.style));
      p.setBrush(Qt::NoBrush);
      // Qt's outline of a rectangle reaches one pixel past its width and height, so both are
      // reduced by 1. A box from 0 to 4 is drawn with width 3 and its border covers pixels 0 to 3.
      p.drawRect(QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
    }
  } else {
    if (solidBrush) {
      // Without a pen GDI fills one pixel less to the right and below.
      const int inset = pen.visible ? 1 : 0;
      for (int y = r.top + inset; y <= r.bottom - 2; ++y) span(r.left + inset, r.right - 2, y, brush->Brush.lbColor);
    }
    // The far edges lie at right - 1 and bottom - 1, because the box excludes its right and
    // bottom. For a box from 0 to 4 the border is at 0 and 3 and the fill above covers 1 and 2.
    if (pen.visible) {
      span(r.left, r.right - 1, r.top, pen.colour);
      span(r.left, r.right - 1, r.bottom - 1, pen.colour);
      for (int y = r.top; y < r.bottom; ++y) {
        plot(r.left, y, pen.colour);
        plot(r.right - 1, y, pen.colour);
      }
    }
  }
  notify();
  return true;
}

bool ImageDeviceContext::ellipse(RECT box) {
  if (!m_image || m_image->isNull()) return false;
  const POINT tl = toDevice({box.left, box.top}), br = toDevice({box.right, box.bottom});
  const RECT r = normalised({tl.x, tl.y, br.x, br.y});
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (w < 1 || h < 1) return true;
  const Pen pen = currentPen();
  const ObjectRecord* brush = currentBrush();
  const bool solidBrush = brush && brush->Brush.lbStyle == BS_SOLID;
  // The pixel route is kept for ellipses of at most 512 pixels a side with a thin solid or no pen
  // and a solid or no brush.
  if ((pen.visible && !thinSolid(pen)) || (brush && !solidBrush) || w > 512 || h > 512) {
    QPainter p(m_image);
    p.setPen(pen.visible ? qtPen(pen.width, pen.colour, pen.style) : QPen(Qt::NoPen));
    p.setBrush(qtBrush(brush));
    p.drawEllipse(QRect(r.left, r.top, w - 1, h - 1));
  } else {
    // The pixels inside the ellipse inscribed in the box, row by row; the outline is every
    // inside pixel with a 4-neighbour outside, the rest is interior.
    const double cx = r.left + (w - 1) / 2.0, cy = r.top + (h - 1) / 2.0;
    const double a = w / 2.0, b = h / 2.0;
    // Half the ellipse's width at row y, from the ellipse equation, or -1 when the row misses it.
    // In a 5 by 5 box, row 0 has dy = -0.8 and q = 0.36, so the half width is 2.5 * 0.6 = 1.5.
    auto halfSpan = [&](int y) -> double {
      const double dy = (y - cy) / b;
      const double q = 1.0 - dy * dy;
      return q < 0 ? -1.0 : a * std::sqrt(q);
    };
    // Gives the first and last inside pixel of a row, or false when the row has none. With centre
    // 2 and half width 1.5, row 0 of that 5 by 5 box covers 1 to 3. The 1e-9 keeps a bound that
    // falls exactly on a pixel from being lost to rounding.
    auto rowSpan = [&](int y, int& x1, int& x2) {
      const double hs = halfSpan(y);
      if (hs < 0 || y < r.top || y >= r.bottom) return false;
      x1 = static_cast<int>(std::ceil(cx - hs - 1e-9));
      x2 = static_cast<int>(std::floor(cx + hs + 1e-9));
      x1 = std::max(x1, static_cast<int>(r.left));
      x2 = std::min(x2, static_cast<int>(r.right - 1));
      if (x1 > x2) {
        // A very flat row still shows its middle pixel.
        x1 = x2 = static_cast<int>(std::lround(cx));
      }
      return true;
    };
    for (int y = r.top; y < r.bottom; ++y) {
      int x1, x2;
      if (!rowSpan(y, x1, x2)) continue;
      int ax1 = 0, ax2 = -1, bx1 = 0, bx2 = -1;
      const bool above = rowSpan(y - 1, ax1, ax2);
      const bool below = rowSpan(y + 1, bx1, bx2);
      // Interior of this row: pixels whose neighbours above and below are inside too.
      int i1 = x1 + 1, i2 = x2 - 1;
      // The interior is narrowed to the columns that the rows above and below also cover. Row 1 of
      // the 5 by 5 box covers 0 to 4 and the row above 1 to 3, so 1 to 3 is filled and 0 and 4 are
      // outline. Without a row above or below, the range is made empty and the whole row becomes
      // outline.
      if (above) {
        i1 = std::max(i1, ax1);
        i2 = std::min(i2, ax2);
      } else {
        i2 = i1 - 1;
      }
      if (below) {
        i1 = std::max(i1, bx1);
        i2 = std::min(i2, bx2);
      } else {
        i2 = i1 - 1;
      }
      // Without a pen there is no outline to set apart, so the brush fills the full row; with no
      // brush either, nothing is written.
      if (!pen.visible) {
        if (solidBrush) span(x1, x2, y, brush->Brush.lbColor);
        continue;
      }
      if (i1 > i2) {
        span(x1, x2, y, pen.colour);
      } else {
        span(x1, i1 - 1, y, pen.colour);
        if (solidBrush) span(i1, i2, y, brush->Brush.lbColor);
        span(i2 + 1, x2, y, pen.colour);
      }
    }
  }
  notify();
  return true;
}

// Always uses QPainter, which closes the figure from the last point to the first. The odd-even
// rule leaves doubly enclosed areas unfilled, like GDI's alternate mode. The painter is ended
// explicitly so that notify comes after painting.
bool ImageDeviceContext::polygon(const POINT* points, int32_t count) {
  if (!m_image || m_image->isNull()) return false;
  QPolygon poly;
  poly.reserve(count);
  for (int32_t i = 0; i < count; ++i) {
    const POINT d = toDevice(points[i]);
    poly << QPoint(d.x, d.y);
  }
  const Pen pen = currentPen();
  QPainter p(m_image);
  p.setPen(pen.visible ? qtPen(pen.width, pen.colour, pen.style) : QPen(Qt::NoPen));
  p.setBrush(qtBrush(currentBrush()));
  p.drawPolygon(poly, Qt::OddEvenFill);
  p.end();
  notify();
  return true;
}

bool ImageDeviceContext::polyline(const POINT* points, int32_t count) {
  if (!m_image || m_image->isNull()) return false;
  const Pen pen = currentPen();
  if (!pen.visible) return true;
  if (thinSolid(pen)) {
    // Each segment leaves out its last pixel, and the next one begins there, so joints are written
    // once and the final point stays unpainted. Fewer than two points draw nothing.
    for (int32_t i = 1; i < count; ++i) thinLine(toDevice(points[i - 1]), toDevice(points[i]), pen.colour);
  } else {
    // A wide or styled line goes to Qt as one polyline, not as separate segments, so that the
    // pen's joins apply at the corners and a dash pattern runs on.
    QPolygon poly;
    for (int32_t i = 0; i < count; ++i) {
      const POINT d = toDevice(points[i]);
      poly << QPoint(d.x, d.y);
    }
    QPainter p(m_image);
    p.setPen(qtPen(pen.width, pen.colour, pen.style));
    p.drawPolyline(poly);
  }
  notify();
  return true;
}

bool ImageDeviceContext::setPixel(POINT p, COLORREF colour) {
  if (!m_image || m_image->isNull()) return false;
  const POINT d = toDevice(p);
  plot(d.x, d.y, colour);
  notify();
  return true;
}

bool ImageDeviceContext::textOut(POINT p, const std::u16string& text, const std::vector<int32_t>& advances,
                                 SIZE extent) {
  if (!m_image || m_image->isNull()) return false;
  const ObjectRecord* fontRecord = objectRecord(state().Font);
  if (!fontRecord) return false;
  const QFont font = fontFor(fontRecord->Font);
  const QFontMetrics metrics(font);
  const POINT d = toDevice(p);
  const uint32_t align = state().TextAlign;
  // The reference point within the text's own cell, by the alignment.
  double x0 = 0, top = 0;
  // The alignment values share bits: TA_CENTER contains TA_RIGHT and TA_BASELINE contains
  // TA_BOTTOM. The larger value must be compared in full and first, or centred text would be taken
  // for right-aligned.
  if ((align & TA_CENTER) == TA_CENTER) x0 = -extent.cx / 2.0;
  else if (align & TA_RIGHT) x0 = -extent.cx;
  if ((align & TA_BASELINE) == TA_BASELINE) top = -metrics.ascent();
  else if (align & TA_BOTTOM) top = -extent.cy;

  QPainter painter(m_image);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  // The origin moves to the reference point before the rotation, so the text and its background
  // turn together about that point. Escapement is in tenths of a degree: 900 becomes -90, since
  // Qt's positive angles run clockwise on screen.
  painter.translate(d.x, d.y);
  painter.rotate(-fontRecord->Font.lfEscapement / 10.0);  // escapement turns anticlockwise
  if (state().BackMode == OPAQUE)
    painter.fillRect(QRectF(x0, top, extent.cx, extent.cy), toQColor(state().BackColour));
  painter.setFont(font);
  painter.setPen(toQColor(state().TextColour));
  // Each character at its own advance, so the picture matches the measured extent.
  double x = x0;
  for (size_t i = 0; i < text.size(); ++i) {
    // drawText expects the baseline, so the ascent is added to the top of the cell. With
    // TA_BASELINE top is minus the ascent, and the baseline falls exactly on the reference point.
    painter.drawText(QPointF(x, top + metrics.ascent()), QString(QChar(text[i])));
    x += i < advances.size() ? advances[i] : 0;
  }
  painter.end();
  notify();
  return true;
}

}  // namespace gdi
