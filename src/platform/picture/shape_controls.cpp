/*
 * Shows shapes and straight lines as child widgets that let the mouse through, so the picture
 * beneath keeps its own pixels. A setter stores its value and asks for a repaint; one that changes
 * the space the drawing needs also lays the widget out again. The repaint reaches the control's
 * paint through a callback stored in its widget. There the geometry is worked out in widget
 * coordinates and passed as a drawing function to paintOverlay, which renders it on a temporary
 * layer and merges that with what lies beneath if the draw mode asks for it.
 */
#include "platform/picture/shape_controls.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "platform/core/screen.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/raster.h"

namespace {

// The widget of a shape or line: transparent to the mouse, painted by its control.
class OverlayWidget : public QWidget {
public:
  explicit OverlayWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
  }
  // Set by the owning control's constructor to a lambda holding a bare pointer to that control, so
  // it must not run once the control is gone.
  std::function<void(QPainter&, const QRect&)> painter;

protected:
  void paintEvent(QPaintEvent* event) override {
    if (!painter) return;
    QPainter p(this);
    painter(p, event->rect());
  }
};

OverlayWidget* overlay(QWidget* w) { return static_cast<OverlayWidget*>(w); }

// Dash and gap lengths in turn, in pen widths: style 4 is 9 on, 6 off, 3 on, 6 off. An empty list
// means an unbroken line.
QVector<qreal> dashesFor(int borderStyle) {
  switch (borderStyle) {
    case 2: return {18, 6};
    case 3: return {3, 3};
    case 4: return {9, 6, 3, 6};
    case 5: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

// Paints what `draw` draws (in widget coordinates, in the control's own colours) on the exposed
// part of `w`. A draw mode other than copy pen combines each drawn pixel with the picture pixel
// beneath it, taken from the container's persistent image.
void paintOverlay(QWidget* w, QPainter& painter, const QRect& exposed, int drawMode,
                  const std::function<void(QPainter&)>& draw) {
  if (exposed.isEmpty()) return;
  QImage layer(exposed.size(), QImage::Format_ARGB32);
  // Undrawn pixels keep alpha 0, which applyRasterOp skips.
  layer.fill(Qt::transparent);
  {
    // The inner block ends this painter before the layer's pixels are read and written directly.
    QPainter p(&layer);
    // rasterOp returns opaque pixels, so a half-covered edge pixel would count as fully drawn.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(-exposed.topLeft());
    draw(p);
  }
  if (drawMode != picture::kDrawModeCopyPen) {
    const PictureBox* pic = PictureBox::fromWidget(w->parentWidget());
    if (pic) {
      const QImage& image = pic->image();
      // The image pixel under layer pixel (0, 0). The widget's position counts from the
      // container's edge, the image from inside its border: position (30, 20), exposed corner (5,
      // 0) and a border of 2 give (33, 18).
      const QPoint origin = w->pos() + exposed.topLeft() -
                            QPoint(pic->borderPixels(), pic->borderPixels());
      const QRgb outside = picture::toPixel(pic->BackColor());
      picture::applyRasterOp(layer, drawMode, [&](int i, int j) {
        const int x = origin.x() + i;
        const int y = origin.y() + j;
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return outside;
        return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
      });
    } else {
      const QRgb back = w->parentWidget()
                            ? w->parentWidget()->palette().color(QPalette::Window).rgb()
                            : qRgb(255, 255, 255);
      picture::applyRasterOp(layer, drawMode, [&](int, int) { return back; });
    }
  }
  painter.drawImage(exposed.topLeft(), layer);
}

int validMode(int mode) { return (mode >= 1 && mode <= 16) ? mode : picture::kDrawModeCopyPen; }

}  // namespace

// ShapeControl -------------------------------------------------------------------------------

ShapeControl::ShapeControl(QWidget* container) : Control(new OverlayWidget(container)) {
  overlay(widget())->painter = [this](QPainter& p, const QRect& r) { paint(p, r); };
  // A widget without a parent would open as a window of its own, so it is not shown here.
  if (container) widget()->show();
}

void ShapeControl::changed() {
  if (widget()) widget()->update();
}

// Integer division: widths 1 and 2 give 0, 3 gives 1, 5 gives 2. With width 4 the margin is 1 and
// the other 3 pixels lie inside.
int ShapeControl::margin() const {
  return m_borderStyle == 0 || m_borderStyle == 6 ? 0 : (m_borderWidth - 1) / 2;
}

// The widget covers the rectangle and the part of a centred border that lies outside it.
void ShapeControl::resized() {
  QWidget* w = widget();
  if (!w) return;
  const int m = margin();
  // Grows whatever geometry it finds, so it must start from the plain rectangle; running twice in
  // a row would add the margin twice.
  if (m > 0) w->setGeometry(w->geometry().adjusted(-m, -m, m, m));
}

void ShapeControl::relayoutBorder() {
  // Calling resized directly would add the new margin to the old one: going from width 3 to 5
  // would leave 3 pixels instead of 2.
  Move(Left(), Top(), Width(), Height());
  changed();
}

void ShapeControl::setShape(int shape) {
  m_shape = std::clamp(shape, 0, 5);
  changed();
}
void ShapeControl::setBorderColor(int32_t colour) {
  m_borderColor = colour;
  changed();
}
void ShapeControl::setBorderWidth(int width) {
  m_borderWidth = std::max(1, width);
  relayoutBorder();
}
void ShapeControl::setBorderStyle(int style) {
  m_borderStyle = std::clamp(style, 0, 6);
  relayoutBorder();
}
void ShapeControl::setFillColor(int32_t colour) {
  m_fillColor = colour;
  changed();
}
void ShapeControl::setFillStyle(int style) {
  m_fillStyle = std::clamp(style, 0, 7);
  changed();
}
void ShapeControl::setBackColor(int32_t colour) {
  m_backColor = colour;
  changed();
}
void ShapeControl::setBackStyle(int style) {
  m_backStyle = style == 0 ? 0 : 1;
  changed();
}
void ShapeControl::setDrawMode(int mode) {
  m_drawMode = validMode(mode);
  changed();
}

void ShapeControl::paint(QPainter& painter, const QRect& exposed) {
  QWidget* w = widget();
  const int m = margin();
  QRect r = w->rect().adjusted(m, m, -m, -m);
  if (m_shape == 1 || m_shape == 3 || m_shape == 5) {
    const int side = std::min(r.width(), r.height());
    // A rectangle of 100 by 60 gives a side of 60 starting 20 pixels in from the left.
    r = QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
  }
  if (r.isEmpty()) return;
  const bool round = m_shape == 2 || m_shape == 3;
  const bool rounded = m_shape == 4 || m_shape == 5;
  const qreal corner = std::min(r.width(), r.height()) / 6.0;
  auto addShape = [&](QPainterPath& path, const QRectF& rect) {
    if (round)
      path.addEllipse(rect);
    else if (rounded)
      path.addRoundedRect(rect, corner, corner);
    else
      path.addRect(rect);
  };
  const int bw = m_borderWidth;
  const QRectF outer = QRectF(r).adjusted(-m, -m, m, m);  // the border's outer edge
  // Width 5 has margin 2: the outer edge lies 2 pixels outside r and the inner one 3 pixels
  // inside.
  const QRectF inner = outer.adjusted(bw, bw, -bw, -bw);

  paintOverlay(w, painter, exposed, m_drawMode, [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    // Back, fill and border overwrite one another in the layer, so the draw mode is applied once,
    // to the topmost colour of each pixel.
    if (m_backStyle == 1) {
      QPainterPath back;
      addShape(back, QRectF(r));
      p.fillPath(back, QColor::fromRgb(picture::toPixel(m_backColor)));
    }
    if (m_fillStyle != 1) {
      QPainterPath fill;
      // Stops at the border's inner edge, so the gaps of a broken border are left unfilled.
      addShape(fill, m_borderStyle == 0 ? QRectF(r) : inner);
      p.fillPath(fill, QBrush(QColor::fromRgb(picture::toPixel(m_fillColor)), picture::hatchFor(m_fillStyle)));
    }
    if (m_borderStyle == 0) return;
    const QColor border = QColor::fromRgb(picture::toPixel(m_borderColor));
    const QVector<qreal> dashes = dashesFor(m_borderStyle);
    if (bw == 1 && !dashes.isEmpty()) {
      QPen pen(border, 1);
      pen.setDashPattern(dashes);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      // A one-pixel pen draws the far edges one pixel beyond the rectangle's size, hence the
      // smaller rectangle.
      const QRect edge = r.adjusted(0, 0, -1, -1);
      if (round)
        p.drawEllipse(edge);
      else if (rounded)
        p.drawRoundedRect(edge, corner, corner);
      else
        p.drawRect(edge);
      return;
    }
    // The border as a ring between the outer outline and the one inset by the border width, so
    // that no pixel is drawn twice (an inverting border inverts each pixel once).
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    addShape(ring, outer);
    // The area inside both outlines counts twice and stays empty. A border too wide for the shape
    // leaves no hole: a 10-pixel square with width 10 has an inner side of 18 - 20 = -2 and is
    // filled whole.
    if (inner.width() > 0 && inner.height() > 0) addShape(ring, inner);
    p.fillPath(ring, border);
  });
}

// LineControl --------------------------------------------------------------------------------

LineControl::LineControl(QWidget* container) : Control(new OverlayWidget(container)) {
  overlay(widget())->painter = [this](QPainter& p, const QRect& r) { paint(p, r); };
  relayout();
  if (container) widget()->show();
}

void LineControl::setX1(float twips) { setPoints(twips, m_y1, m_x2, m_y2); }
void LineControl::setY1(float twips) { setPoints(m_x1, twips, m_x2, m_y2); }
void LineControl::setX2(float twips) { setPoints(m_x1, m_y1, twips, m_y2); }
void LineControl::setY2(float twips) { setPoints(m_x1, m_y1, m_x2, twips); }

void LineControl::setPoints(float x1, float y1, float x2, float y2) {
  m_x1 = x1;
  m_y1 = y1;
  m_x2 = x2;
  m_y2 = y2;
  relayout();
}

void LineControl::setBorderColor(int32_t colour) {
  m_borderColor = colour;
  if (widget()) widget()->update();
}
void LineControl::setBorderWidth(int width) {
  m_borderWidth = std::max(1, width);
  relayout();
}
void LineControl::setBorderStyle(int style) {
  m_borderStyle = std::clamp(style, 0, 6);
  if (widget()) widget()->update();
}
void LineControl::setDrawMode(int mode) {
  m_drawMode = validMode(mode);
  if (widget()) widget()->update();
}

// The widget covers the segment's bounding box grown by the pen; only its exposed part, which
// the container clips, is ever painted, so a far-reaching ray costs no more than its visible part.
void LineControl::relayout() {
  QWidget* w = widget();
  if (!w) return;
  const double tx = Screen::TwipsPerPixelX();
  const double ty = Screen::TwipsPerPixelY();
  const QPoint a(picture::toPixelCoord(m_x1, tx), picture::toPixelCoord(m_y1, ty));
  const QPoint b(picture::toPixelCoord(m_x2, tx), picture::toPixelCoord(m_y2, ty));
  // Room for the pen's thickness and caps, since a level line's own box is only one pixel high.
  // From pixel (10, 20) to (50, 20) with width 1, grow is 2 and the box runs from (8, 18) to (52,
  // 22).
  const int grow = m_borderWidth + 1;
  const QRect box = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                          QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                        .adjusted(-grow, -grow, grow, grow);
  m_origin = box.topLeft();
  w->setGeometry(box);
  // Swapping one diagonal for the other leaves the box unchanged, so the repaint is asked for
  // explicitly.
  w->update();
}

void LineControl::paint(QPainter& painter, const QRect& exposed) {
  if (m_borderStyle == 0) return;
  const double tx = Screen::TwipsPerPixelX();
  const double ty = Screen::TwipsPerPixelY();
  const QPoint a = QPoint(picture::toPixelCoord(m_x1, tx), picture::toPixelCoord(m_y1, ty)) - m_origin;
  const QPoint b = QPoint(picture::toPixelCoord(m_x2, tx), picture::toPixelCoord(m_y2, ty)) - m_origin;
  paintOverlay(widget(), painter, exposed, m_drawMode, [&](QPainter& p) {
    // A flat cap would leave out the end pixel of a thin line; the square one keeps it.
    QPen pen(QColor::fromRgb(picture::toPixel(m_borderColor)), m_borderWidth, Qt::SolidLine,
             m_borderWidth > 1 ? Qt::RoundCap : Qt::SquareCap);
    const QVector<qreal> dashes = dashesFor(m_borderStyle);
    if (m_borderWidth == 1 && !dashes.isEmpty()) pen.setDashPattern(dashes);
    p.setPen(pen);
    p.drawLine(a, b);
  });
}
