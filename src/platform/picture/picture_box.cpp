#include "platform/picture/picture_box.h"

#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/events.h"
#include "platform/core/screen.h"
#include "platform/forms/event_loop.h"
#include "platform/gdi/image_device_context.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/point_stamp.h"
#include "platform/picture/raster.h"

using picture::kDrawModeCopyPen;

// The widget of a picture box: paints the image and hands mouse input to its owner.
class PictureWidget : public QWidget {
public:
  PictureWidget(PictureBox* owner, QWidget* parent) : QWidget(parent), m_owner(owner) {
    setMouseTracking(true);
    // The image and the border cover every pixel: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  PictureBox* owner() const { return m_owner; }
  void detach() { m_owner = nullptr; }

protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    if (m_owner) m_owner->paintWidget(painter, event->rect());
  }
  void resizeEvent(QResizeEvent*) override {
    if (m_owner) m_owner->syncImageSize();
  }
  void mousePressEvent(QMouseEvent* e) override { forward(0, e); }
  void mouseMoveEvent(QMouseEvent* e) override { forward(1, e); }
  void mouseReleaseEvent(QMouseEvent* e) override { forward(2, e); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { forward(3, e); }

private:
  void forward(int kind, QMouseEvent* e) {
    if (!m_owner) return;
    m_owner->mouseEvent(kind, static_cast<int>(e->button()), static_cast<int>(e->buttons()),
                        static_cast<int>(e->modifiers()), e->position().toPoint());
  }
  PictureBox* m_owner;
};

namespace {
// Runs of the broken line styles in pixels (on, off, on, off ...), as the one-pixel pens of the
// original platform draw them.
constexpr int kDash[] = {18, 6};
constexpr int kDot[] = {3, 3};
constexpr int kDashDot[] = {9, 6, 3, 6};
constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};

struct Pattern {
  const int* runs = nullptr;
  int count = 0;
};

Pattern patternFor(int drawStyle) {
  switch (drawStyle) {
    case 1: return {kDash, 2};
    case 2: return {kDot, 2};
    case 3: return {kDashDot, 4};
    case 4: return {kDashDotDot, 6};
    default: return {};
  }
}

Qt::PenStyle penStyleFor(int drawStyle) {
  switch (drawStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

int buttonCode(int qtButtons) {
  int b = 0;
  if (qtButtons & Qt::LeftButton) b |= 1;
  if (qtButtons & Qt::RightButton) b |= 2;
  if (qtButtons & Qt::MiddleButton) b |= 4;
  return b;
}

int shiftCode(int qtModifiers) {
  int s = 0;
  if (qtModifiers & Qt::ShiftModifier) s |= 1;
  if (qtModifiers & Qt::ControlModifier) s |= 2;
  if (qtModifiers & Qt::AltModifier) s |= 4;
  return s;
}

QStringList splitLines(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.remove('\r');
  return s.split('\n');
}
}  // namespace

PictureBox::PictureBox(QWidget* container) : Control(new PictureWidget(this, container)) {
  m_dc = std::make_unique<gdi::ImageDeviceContext>(&m_image, [this] { imageChanged(); });
  setForeColor(m_foreColor);
  setFont(m_font);
  syncImageSize();
  // Visible by default, as every control: shown with its container.
  if (container) widget()->show();
}

PictureBox::~PictureBox() {
  if (auto* w = static_cast<PictureWidget*>(widget())) w->detach();
  // The font can only go once no context has it selected.
  m_dc.reset();
  if (m_dcFont) gdi::DeleteObject(m_dcFont);
}

gdi::HDC PictureBox::hDC() { return m_dc->handle(); }

void PictureBox::setForeColor(int32_t colour) {
  m_foreColor = colour;
  // A device context knows no system colours: it gets the colour they stand for.
  gdi::SetTextColor(m_dc->handle(), picture::fromPixel(picture::toPixel(colour)));
}

PictureBox* PictureBox::fromWidget(const QWidget* widget) {
  const auto* w = dynamic_cast<const PictureWidget*>(widget);
  return w ? w->owner() : nullptr;
}

double PictureBox::tppX() const { return Screen::TwipsPerPixelX(); }
double PictureBox::tppY() const { return Screen::TwipsPerPixelY(); }
int PictureBox::px(float twipsX) const { return picture::toPixelCoord(twipsX, tppX()); }
int PictureBox::py(float twipsY) const { return picture::toPixelCoord(twipsY, tppY()); }
QRgb PictureBox::pen(int32_t colour) const {
  return picture::toPixel(colour == -1 ? m_foreColor : colour);
}

int PictureBox::borderPixels() const { return m_borderStyle == 0 ? 0 : 2; }

float PictureBox::ScaleWidth() const {
  const QWidget* w = widget();
  return w ? static_cast<float>(std::max(0, w->width() - 2 * borderPixels()) * tppX()) : 0.0f;
}

float PictureBox::ScaleHeight() const {
  const QWidget* w = widget();
  return w ? static_cast<float>(std::max(0, w->height() - 2 * borderPixels()) * tppY()) : 0.0f;
}

void PictureBox::resized() { syncImageSize(); }

// Keeps the image at the inner size. A new image starts in BackColor and takes over the old
// drawing where it fits, so that a window that grows keeps its plot until it redraws.
void PictureBox::syncImageSize() {
  QWidget* w = widget();
  if (!w) return;
  const QSize size(std::max(0, w->width() - 2 * borderPixels()),
                   std::max(0, w->height() - 2 * borderPixels()));
  if (size == m_image.size() && !m_image.isNull()) return;
  const bool hadImage = !m_image.isNull();
  QImage next(size, QImage::Format_RGB32);
  if (!next.isNull()) {
    next.fill(picture::toPixel(m_backColor));
    const double dpm = 1440.0 / tppX() / 0.0254;
    next.setDotsPerMeterX(static_cast<int>(std::lround(dpm)));
    next.setDotsPerMeterY(static_cast<int>(std::lround(1440.0 / tppY() / 0.0254)));
    if (hadImage) {
      const int rows = std::min(size.height(), m_image.height());
      const int bytes = std::min(size.width(), m_image.width()) * 4;
      for (int y = 0; y < rows; ++y) std::memcpy(next.scanLine(y), m_image.constScanLine(y), bytes);
    }
  }
  m_image = std::move(next);
  imageChanged();
  if (hadImage) fireEvent(onResize);
}

void PictureBox::imageChanged() {
  if (m_inPaint || m_repaintPending) return;
  QWidget* w = widget();
  if (!w) return;
  m_repaintPending = true;
  if (!LongOperation::running()) {
    w->update();
    return;
  }
  // A long drawing runs the event loop every 1000 points; repainting the whole picture (and the
  // shapes over it) each time cost more than drawing the points.
  const auto now = std::chrono::steady_clock::now();
  const auto due = longOperationRepaintDue(LongOperation::began(), m_lastPaint);
  if (now >= due) {
    w->update();
    return;
  }
  const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(due - now);
  QTimer::singleShot(wait + std::chrono::milliseconds(1), w, [this, w] {
    if (m_repaintPending) w->update();
  });
  LongOperation::updateAtEnd(w);
}

void PictureBox::Refresh() {
  QWidget* w = widget();
  if (w && w->isVisible()) w->repaint();
}

void PictureBox::paintWidget(QPainter& painter, const QRect& exposed) {
  m_repaintPending = false;
  m_lastPaint = std::chrono::steady_clock::now();
  if (!m_autoRedraw && onPaint) {
    m_inPaint = true;
    fireEvent(onPaint);
    m_inPaint = false;
  }
  const int b = borderPixels();
  painter.drawImage(exposed.topLeft(), m_image, exposed.translated(-b, -b));
  if (b == 0) return;
  // A sunken 3-D border of two pixels.
  const QWidget* w = widget();
  const int r = w->width() - 1;
  const int bt = w->height() - 1;
  auto edge = [&](QRgb topLeft, QRgb bottomRight, int inset) {
    painter.setPen(QColor::fromRgb(topLeft));
    painter.drawLine(inset, inset, r - inset, inset);
    painter.drawLine(inset, inset, inset, bt - inset);
    painter.setPen(QColor::fromRgb(bottomRight));
    painter.drawLine(inset, bt - inset, r - inset, bt - inset);
    painter.drawLine(r - inset, inset, r - inset, bt - inset);
  };
  edge(picture::toPixel(SystemColour::ButtonShadow),
       picture::toPixel(SystemColour::ButtonHighlight), 0);
  edge(picture::toPixel(SystemColour::DarkShadow3D),
       picture::toPixel(SystemColour::Light3D), 1);
}

void PictureBox::mouseEvent(int kind, int button, int buttons, int modifiers, const QPoint& pos) {
  const int b = borderPixels();
  const float x = static_cast<float>((pos.x() - b) * tppX());
  const float y = static_cast<float>((pos.y() - b) * tppY());
  const int shift = shiftCode(modifiers);
  QPointer<QWidget> alive(widget());
  switch (kind) {
    case 0:
      fireEvent(onMouseDown, buttonCode(button), shift, x, y);
      break;
    case 1:
      fireEvent(onMouseMove, buttonCode(buttons), shift, x, y);
      break;
    case 2: {
      fireEvent(onMouseUp, buttonCode(button), shift, x, y);
      if (!alive) return;
      const bool suppressed = m_suppressClick;
      m_suppressClick = false;
      if (!suppressed && alive->rect().contains(pos)) fireEvent(onClick);
      break;
    }
    case 3:
      // The second press of a double click: the original raises DblClick instead of MouseDown,
      // and its release raises MouseUp without a second Click.
      m_suppressClick = true;
      fireEvent(onDblClick);
      break;
    default:
      break;
  }
}

void PictureBox::setMousePointer(int pointer) {
  m_mousePointer = pointer;
  QWidget* w = widget();
  if (!w) return;
  Qt::CursorShape shape;
  switch (pointer) {
    case 1: shape = Qt::ArrowCursor; break;
    case 2: shape = Qt::CrossCursor; break;
    case 3: shape = Qt::IBeamCursor; break;
    case 5:
    case 15: shape = Qt::SizeAllCursor; break;
    case 6: shape = Qt::SizeBDiagCursor; break;
    case 7: shape = Qt::SizeVerCursor; break;
    case 8: shape = Qt::SizeFDiagCursor; break;
    case 9: shape = Qt::SizeHorCursor; break;
    case 10: shape = Qt::UpArrowCursor; break;
    case 11: shape = Qt::WaitCursor; break;
    case 12: shape = Qt::ForbiddenCursor; break;
    case 13: shape = Qt::BusyCursor; break;
    case 14: shape = Qt::WhatsThisCursor; break;
    default:
      w->unsetCursor();
      return;
  }
  w->setCursor(QCursor(shape));
}

void PictureBox::setBorderStyle(int style) {
  m_borderStyle = style == 0 ? 0 : 1;
  syncImageSize();
  if (widget()) widget()->update();
}

void PictureBox::setBackColor(int32_t colour) {
  m_backColor = colour;
  Cls();
}

// Fonts --------------------------------------------------------------------------------------

void PictureBox::setFont(const FontSpec& font) {
  m_font = font;
  m_qfont = makeFont(m_font);
  // A whole pixel height, as the original's fonts: points * 20 twips, in pixels, rounded.
  const int pixels = static_cast<int>(std::nearbyint(m_font.Size * 20.0 / tppY()));
  m_qfont.setPixelSize(std::max(1, pixels));
  // The device context keeps a font of its own selected, as a window's context does: text
  // drawn through it selects another font and puts this one back afterwards.
  const gdi::HGDIOBJ object = gdi::CreateFontIndirect(logFont());
  if (object == 0) return;
  gdi::SelectObject(m_dc->handle(), object);
  if (m_dcFont) gdi::DeleteObject(m_dcFont);
  m_dcFont = object;
}

gdi::LOGFONT PictureBox::logFont() const {
  gdi::LOGFONT lf;
  lf.lfHeight = -m_qfont.pixelSize();
  lf.lfWeight = m_font.Bold ? 700 : 400;
  lf.lfItalic = m_font.Italic ? 1 : 0;
  lf.lfUnderline = m_font.Underline ? 1 : 0;
  lf.lfStrikeOut = m_font.Strikethrough ? 1 : 0;
  const QByteArray face = m_font.Name.toLatin1().left(sizeof lf.lfFaceName - 1);
  std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
  std::memcpy(lf.lfFaceName, face.constData(), static_cast<size_t>(face.size()));
  return lf;
}

void PictureBox::setFontName(const std::string& name) {
  FontSpec f = m_font;
  f.Name = QString::fromStdString(name);
  setFont(f);
}

void PictureBox::setFontSize(float points) {
  FontSpec f = m_font;
  f.Size = points;
  setFont(f);
}

void PictureBox::setFontBold(bool bold) {
  FontSpec f = m_font;
  f.Bold = bold;
  setFont(f);
}

void PictureBox::setFontItalic(bool italic) {
  FontSpec f = m_font;
  f.Italic = italic;
  setFont(f);
}

void PictureBox::setFontUnderline(bool underline) {
  FontSpec f = m_font;
  f.Underline = underline;
  setFont(f);
}

// The measurer of the installed font files, the one metafile text is measured with.
float PictureBox::lineWidth(const QString& line) const {
  static const gdi::QtTextMeasurer measurer;
  return static_cast<float>(measurer.measure(logFont(), gdi::ansiText(line.toStdString()), nullptr).cx * tppX());
}

float PictureBox::TextWidth(const std::string& text) const {
  float widest = 0;
  for (const QString& line : splitLines(text)) widest = std::max(widest, lineWidth(line));
  return widest;
}

float PictureBox::TextHeight(const std::string& text) const {
  const QFontMetrics fm(m_qfont);
  return static_cast<float>(fm.height() * splitLines(text).size() * tppY());
}

void PictureBox::Print(const std::string& text) { drawText(text, true); }
void PictureBox::PrintNoNewline(const std::string& text) { drawText(text, false); }

void PictureBox::drawText(const std::string& text, bool newLine) {
  const QStringList lines = splitLines(text);
  const QFontMetrics fm(m_qfont);
  if (!m_image.isNull()) {
    QPainter p(&m_image);
    p.setFont(m_qfont);
    p.setPen(QColor::fromRgb(pen(-1)));
    int x = px(m_currentX);
    int y = py(m_currentY);
    for (const QString& line : lines) {
      p.drawText(QPoint(x, y + fm.ascent()), line);
      y += fm.height();
      x = 0;
    }
  }
  const float lineHeight = static_cast<float>(fm.height() * tppY());
  const auto count = static_cast<float>(lines.size());
  if (newLine) {
    m_currentX = 0;
    m_currentY += lineHeight * count;
  } else {
    const float lastWidth = lineWidth(lines.back());
    m_currentX = lines.size() > 1 ? lastWidth : m_currentX + lastWidth;
    m_currentY += lineHeight * (count - 1);
  }
  imageChanged();
}

// Drawing ------------------------------------------------------------------------------------

void PictureBox::Cls() {
  if (!m_image.isNull()) m_image.fill(picture::toPixel(m_backColor));
  m_currentX = 0;
  m_currentY = 0;
  imageChanged();
}

void PictureBox::PSet(float x, float y, int32_t colour) {
  m_currentX = x;
  m_currentY = y;
  const QRgb c = pen(colour);
  const int ix = px(x);
  const int iy = py(y);
  if (m_drawWidth <= 1) {
    // The hot path of point plots: one pixel written in place, no painter.
    picture::plot(m_image, ix, iy, c, m_drawMode);
  } else {
    // A wide point is a dot as wide as the pen.
    const int r = m_drawWidth / 2;
    for (int dy = -r; dy <= r; ++dy) {
      const double t = static_cast<double>(dy) / (r + 0.5);
      const int half = static_cast<int>(std::floor((r + 0.5) * std::sqrt(1.0 - t * t)));
      picture::plotRun(m_image, ix - half, ix + half, iy + dy, c, m_drawMode);
    }
  }
  imageChanged();
}

const picture::PointStamp& PictureBox::stampFor(std::span<const picture::StampLayer> layers) {
  for (const auto& kept : m_stamps)
    if (std::equal(layers.begin(), layers.end(), kept.layers.begin(), kept.layers.end())) return *kept.stamp;
  // A plot whose points change colour from one to the next asks for a handful of symbols in
  // turn; working each out again for every run of one colour cost more than painting the run.
  if (m_stamps.size() >= 8) m_stamps.erase(m_stamps.begin());
  m_stamps.push_back({std::vector<picture::StampLayer>(layers.begin(), layers.end()),
                      std::make_unique<picture::PointStamp>(layers)});
  return *m_stamps.back().stamp;
}

namespace {
constexpr size_t kMaxStampLayers = 8;
constexpr int kMaxStampRadius = 1024;
}  // namespace

bool PictureBox::stampsPoints(std::span<const PointCircle> symbol) const {
  // A wide pen makes PSet a dot and Circle a painter's ellipse, broken pens and hatches go
  // through the painter too: those take the default path.
  const bool simplePen = m_drawWidth <= 1 && (m_drawStyle == 0 || m_drawStyle == 6 || m_drawStyle == 5);
  const bool simpleFill = m_fillStyle == 0 || m_fillStyle == 1;
  // Circles painted one over the other make one stamp only where each pixel's last circle
  // alone decides it, which is the copy pen.
  const bool layered = symbol.size() > 1 && m_drawMode != kDrawModeCopyPen;
  if (m_image.isNull() || !simplePen || !simpleFill || layered || symbol.size() > kMaxStampLayers) return false;
  // A stamp is a grid of its own size: a symbol larger than any picture is drawn circle by
  // circle instead.
  for (const PointCircle& c : symbol)
    if (picture::toPixelLength(c.radius, tppX()) > kMaxStampRadius ||
        picture::toPixelLength(c.radius, tppY()) > kMaxStampRadius)
      return false;
  return true;
}

PointPainting PictureBox::PointsPainted(std::span<const PointCircle> symbol) const {
  // Under any other draw mode a pixel painted twice depends on both paints.
  if (symbol.empty() || m_drawMode != kDrawModeCopyPen || !stampsPoints(symbol)) return PointPainting::EveryPoint;
  // The colours the stamp writes: each circle's outline (a one-pixel point whatever the pen),
  // and the fill inside the circles when it is solid.
  const QRgb first = pen(symbol.front().colour);
  bool oneColour = true;
  bool circles = false;
  for (const PointCircle& c : symbol) {
    circles = circles || c.radius != 0;
    if ((c.radius == 0 || m_drawStyle != 5) && pen(c.colour) != first) oneColour = false;
  }
  if (circles && m_drawStyle == 5) oneColour = false;  // a fill without its outline: leave it to the order
  if (circles && m_fillStyle == 0 && pen(m_fillColor) != first) oneColour = false;
  return oneColour ? PointPainting::PixelsLandedOn : PointPainting::LastOnAPixel;
}

void PictureBox::DrawPoints(std::span<const TwipsPoint> points, std::span<const PointCircle> symbol) {
  if (points.empty() || symbol.empty()) return;
  if (!stampsPoints(symbol)) {
    PictureTarget::DrawPoints(points, symbol);
    return;
  }
  // Circle's own rounding of the radius, and its outline and interior rules.
  picture::StampLayer layers[kMaxStampLayers];
  const size_t count = symbol.size();
  for (size_t i = 0; i < count; ++i) {
    const PointCircle& c = symbol[i];
    picture::StampLayer& l = layers[i];
    l.outlineColour = pen(c.colour);
    if (c.radius == 0) continue;  // PSet: one pixel, whatever the pen style
    l.rx = picture::toPixelLength(c.radius, tppX());
    l.ry = picture::toPixelLength(c.radius, tppY());
    l.outline = m_drawStyle != 5;
    l.fill = m_fillStyle == 0;
    l.fillColour = pen(m_fillColor);
  }
  const picture::PointStamp& stamp = stampFor(std::span<const picture::StampLayer>(layers, count));
  const double tx = tppX();
  const double ty = tppY();
  stamp.paintEach(m_image, static_cast<qsizetype>(points.size()), m_drawMode, [&](qsizetype i) {
    return QPoint(picture::toPixelCoord(points[i].x, tx), picture::toPixelCoord(points[i].y, ty));
  });
  m_currentX = points.back().x;
  m_currentY = points.back().y;
  imageChanged();
}

int32_t PictureBox::Point(float x, float y) const {
  const int ix = px(x);
  const int iy = py(y);
  if (ix < 0 || iy < 0 || ix >= m_image.width() || iy >= m_image.height()) return -1;
  return picture::fromPixel(m_image.pixel(ix, iy));
}

void PictureBox::LineTo(float x2, float y2, int32_t colour, Box box) {
  Line(m_currentX, m_currentY, x2, y2, colour, box);
}

void PictureBox::Line(float x1, float y1, float x2, float y2, int32_t colour, Box box) {
  m_currentX = x2;
  m_currentY = y2;
  if (m_image.isNull()) return;
  const QRgb c = pen(colour);
  const int ix1 = px(x1);
  const int iy1 = py(y1);
  const int ix2 = px(x2);
  const int iy2 = py(y2);
  if (box != Box::None) {
    drawBox(ix1, iy1, ix2, iy2, c, box);
  } else if (m_drawStyle == 5) {
    // a transparent pen draws nothing
  } else if (m_drawWidth <= 1) {
    drawLinePixels(ix1, iy1, ix2, iy2, c, false);
  } else {
    const int w = m_drawWidth;
    const QRect bounds = QRect(QPoint(std::min(ix1, ix2), std::min(iy1, iy2)),
                               QPoint(std::max(ix1, ix2), std::max(iy1, iy2)))
                             .adjusted(-w, -w, w, w);
    paintGeneral(bounds, [&](QPainter& p) {
      p.setPen(QPen(QColor::fromRgb(c), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawLine(ix1, iy1, ix2, iy2);
    });
  }
  imageChanged();
}

// Bresenham's line from (x1, y1) towards (x2, y2); the last pixel only when asked. Broken styles
// run their pattern along the pixels.
void PictureBox::drawLinePixels(int x1, int y1, int x2, int y2, QRgb colour, bool includeLast) {
  const Pattern pattern = patternFor(m_drawStyle);
  // Solid lines along a row or a column (grids, frames) are runs of the same pixels the walk
  // below visits, written a row or a column at a time.
  if (!pattern.count && (x1 == x2) != (y1 == y2)) {
    if (y1 == y2) {
      const int last = includeLast ? x2 : x2 + (x1 < x2 ? -1 : 1);
      picture::plotRun(m_image, x1, last, y1, colour, m_drawMode);
      return;
    }
    if (x1 < 0 || x1 >= m_image.width()) return;
    int top = std::min(y1, includeLast ? y2 : y2 + (y1 < y2 ? -1 : 1));
    int bottom = std::max(y1, includeLast ? y2 : y2 + (y1 < y2 ? -1 : 1));
    top = std::max(top, 0);
    bottom = std::min(bottom, m_image.height() - 1);
    if (top > bottom) return;
    uchar* bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    for (int y = top; y <= bottom; ++y) {
      QRgb& pixel = reinterpret_cast<QRgb*>(bits + stride * y)[x1];
      pixel = m_drawMode == picture::kDrawModeCopyPen ? colour : picture::rasterOp(m_drawMode, colour, pixel);
    }
    return;
  }
  int run = 0;
  int left = pattern.count ? pattern.runs[0] : 0;
  picture::linePixels(x1, y1, x2, y2, includeLast, [&](int x, int y) {
    if (!pattern.count || run % 2 == 0) picture::plot(m_image, x, y, colour, m_drawMode);
    if (pattern.count && --left == 0) {
      run = (run + 1) % pattern.count;
      left = pattern.runs[run];
    }
  });
}

void PictureBox::fillRectPixels(int l, int t, int r, int b, QRgb colour) {
  // Only the rows on the image: a far-off corner would otherwise cost a loop over nothing.
  t = std::max(t, 0);
  b = std::min(b, m_image.height() - 1);
  for (int y = t; y <= b; ++y) picture::plotRun(m_image, l, r, y, colour, m_drawMode);
}

// A box with both corners included. Its interior and its outline never overlap, so an inverting
// box inverts every pixel once.
void PictureBox::drawBox(int x1, int y1, int x2, int y2, QRgb colour, Box box) {
  const int l = std::min(x1, x2);
  const int r = std::max(x1, x2);
  const int t = std::min(y1, y2);
  const int b = std::max(y1, y2);
  if (box == Box::BF) {
    fillRectPixels(l, t, r, b, colour);
    return;
  }
  const bool outline = m_drawStyle != 5;
  const int w = m_drawWidth;
  // Pixels the outline covers on each side of the corner points.
  int outer = 0;
  int inner = 0;
  if (outline) {
    if (m_drawStyle == 6) {
      inner = w - 1;
    } else {
      outer = (w - 1) / 2;
      inner = w / 2;
    }
  }
  const QRect interior(QPoint(l + inner + (outline ? 1 : 0), t + inner + (outline ? 1 : 0)),
                       QPoint(r - inner - (outline ? 1 : 0), b - inner - (outline ? 1 : 0)));
  if (m_fillStyle == 0) {
    if (interior.isValid())
      fillRectPixels(interior.left(), interior.top(), interior.right(), interior.bottom(),
                     pen(m_fillColor));
  } else if (m_fillStyle >= 2 && interior.isValid()) {
    const QRgb fill = pen(m_fillColor);
    paintGeneral(interior, [&](QPainter& p) {
      p.fillRect(interior, QBrush(QColor::fromRgb(fill), picture::hatchFor(m_fillStyle)));
    });
  }
  if (!outline) return;
  if (w <= 1) {
    if (l == r || t == b) {
      fillRectPixels(l, t, r, b, colour);
      return;
    }
    // Four sides, each without its last pixel: every outline pixel exactly once.
    drawLinePixels(l, t, r, t, colour, false);
    drawLinePixels(r, t, r, b, colour, false);
    drawLinePixels(r, b, l, b, colour, false);
    drawLinePixels(l, b, l, t, colour, false);
    return;
  }
  const int ol = l - outer;
  const int ot = t - outer;
  const int orr = r + outer;
  const int ob = b + outer;
  const int thick = outer + inner + 1;
  if (orr - ol + 1 <= 2 * thick || ob - ot + 1 <= 2 * thick) {
    fillRectPixels(ol, ot, orr, ob, colour);
    return;
  }
  fillRectPixels(ol, ot, orr, ot + thick - 1, colour);
  fillRectPixels(ol, ob - thick + 1, orr, ob, colour);
  fillRectPixels(ol, ot + thick, ol + thick - 1, ob - thick, colour);
  fillRectPixels(orr - thick + 1, ot + thick, orr, ob - thick, colour);
}

// An ellipse about an integer centre with integer half-axes, both bounding pixels included (a
// radius of 2 pixels is 5 pixels across). Row by row: the half width h(dy) of the ellipse grown
// by half a pixel; the outline takes the pixels that the next row outwards does not reach, so it
// is one pixel thick and closed, and the interior is what lies within it. Interior (FillColor in
// a solid FillStyle) and outline never overlap.
void PictureBox::drawEllipsePixels(int cx, int cy, int rx, int ry, QRgb outline) {
  const bool drawOutline = m_drawStyle != 5;
  const bool fill = m_fillStyle == 0;
  const QRgb fillColour = pen(m_fillColor);
  auto half = [&](int dy) -> int {
    if (dy > ry) return -1;
    const double t = static_cast<double>(dy) / (ry + 0.5);
    return static_cast<int>(std::floor((rx + 0.5) * std::sqrt(1.0 - t * t)));
  };
  for (int dy = 0; dy <= ry; ++dy) {
    const int h = half(dy);
    const int s = std::min(h, half(dy + 1) + 1);
    for (int side = 0; side < (dy == 0 ? 1 : 2); ++side) {
      const int y = side == 0 ? cy + dy : cy - dy;
      if (!drawOutline) {
        if (fill) picture::plotRun(m_image, cx - h, cx + h, y, fillColour, m_drawMode);
        continue;
      }
      if (fill && s > 0) picture::plotRun(m_image, cx - s + 1, cx + s - 1, y, fillColour, m_drawMode);
      if (s == 0) {
        picture::plotRun(m_image, cx - h, cx + h, y, outline, m_drawMode);
      } else {
        picture::plotRun(m_image, cx - h, cx - s, y, outline, m_drawMode);
        picture::plotRun(m_image, cx + s, cx + h, y, outline, m_drawMode);
      }
    }
  }
}

void PictureBox::Circle(float x, float y, float radius, int32_t colour, double start, double end,
                        double aspect) {
  m_currentX = x;
  m_currentY = y;
  if (m_image.isNull()) return;
  const QRgb c = pen(colour);
  const int cx = px(x);
  const int cy = py(y);
  // The radius runs along the wider axis: across for aspect <= 1, up and down above 1.
  if (aspect <= 0) aspect = 1.0;
  double rxTwips = radius;
  double ryTwips = radius;
  if (aspect < 1.0) ryTwips = radius * aspect;
  if (aspect > 1.0) rxTwips = radius / aspect;
  const int rx = picture::toPixelLength(rxTwips, tppX());
  const int ry = picture::toPixelLength(ryTwips, tppY());
  const bool whole = start == 0 && end == 0;
  const bool simplePen = m_drawWidth <= 1 && (m_drawStyle == 0 || m_drawStyle == 6 || m_drawStyle == 5);
  if (whole && simplePen && (m_fillStyle == 0 || m_fillStyle == 1)) {
    drawEllipsePixels(cx, cy, rx, ry, c);
    imageChanged();
    return;
  }
  // Arcs, pies, wide or broken pens and hatches: through the painter.
  const int w = m_drawWidth;
  const QRect rect(cx - rx, cy - ry, 2 * rx, 2 * ry);
  const QRgb fill = pen(m_fillColor);
  const bool pie = start < 0 || end < 0;
  paintGeneral(rect.adjusted(-w - 1, -w - 1, w + 1, w + 1), [&](QPainter& p) {
    QPen qpen(QColor::fromRgb(c), w, w > 1 ? Qt::SolidLine : penStyleFor(m_drawStyle));
    if (m_drawStyle == 5) qpen = Qt::NoPen;
    p.setPen(qpen);
    if (m_fillStyle != 1 && (whole || pie))
      p.setBrush(QBrush(QColor::fromRgb(fill), picture::hatchFor(m_fillStyle)));
    if (whole) {
      p.drawEllipse(rect);
      return;
    }
    constexpr double kPi = 3.14159265358979323846;
    const double a0 = std::abs(start);
    double a1 = std::abs(end);
    if (a1 <= a0) a1 += 2 * kPi;
    const int startAngle = static_cast<int>(std::lround(a0 * 180.0 / kPi * 16));
    const int span = static_cast<int>(std::lround((a1 - a0) * 180.0 / kPi * 16));
    if (pie)
      p.drawPie(rect, startAngle, span);
    else
      p.drawArc(rect, startAngle, span);
  });
  imageChanged();
}

void PictureBox::paintGeneral(const QRect& bounds, const std::function<void(QPainter&)>& paint) {
  if (m_drawMode == kDrawModeCopyPen) {
    QPainter p(&m_image);
    p.setRenderHint(QPainter::Antialiasing, false);
    paint(p);
    return;
  }
  const QRect area = bounds.intersected(m_image.rect());
  if (area.isEmpty()) return;
  QImage layer(area.size(), QImage::Format_ARGB32);
  layer.fill(Qt::transparent);
  {
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(-area.topLeft());
    paint(p);
  }
  for (int j = 0; j < layer.height(); ++j) {
    const QRgb* src = reinterpret_cast<const QRgb*>(layer.constScanLine(j));
    QRgb* dst = reinterpret_cast<QRgb*>(m_image.scanLine(area.top() + j)) + area.left();
    for (int i = 0; i < layer.width(); ++i)
      if (qAlpha(src[i]) != 0) dst[i] = picture::rasterOp(m_drawMode, src[i], dst[i]);
  }
}
