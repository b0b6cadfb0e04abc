#include "platform/controls/panel3d.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <chrono>

#include "platform/controls/caption_fit.h"
#include "platform/controls/clickable_widget.h"
#include "platform/core/input_codes.h"
#include "platform/core/events.h"
#include "platform/forms/event_loop.h"

namespace {
Bevel bevelOf(int code) {
  return code == 1 ? Bevel::Inset : code == 2 ? Bevel::Raised : Bevel::None;
}

Qt::Alignment panelAlignment(int a) {
  Qt::Alignment h = Qt::AlignHCenter;
  if (a >= 0 && a <= 2) h = Qt::AlignLeft;
  if (a >= 3 && a <= 5) h = Qt::AlignRight;
  const int row = (a >= 0 && a <= 8) ? a % 3 : 1;
  const Qt::Alignment v = row == 0 ? Qt::AlignTop : row == 2 ? Qt::AlignBottom : Qt::AlignVCenter;
  return h | v;
}
}  // namespace

class Panel3DWidget : public ClickableWidget<Panel3D> {
public:
  using ClickableWidget::ClickableWidget;
  Panel3D* owner() const { return m_owner; }

  // A long operation writes its progress into panels every 1000 records and runs the event loop
  // each time; laying the text out and painting it so often cost more than the records. While
  // one runs, a panel that keeps changing is painted at most every kPaintInterval, the last
  // change always.
  void requestPaint() {
    if (!LongOperation::running()) {
      update();
      return;
    }
    if (m_paintPending) return;
    const auto since = std::chrono::steady_clock::now() - m_lastPaint;
    if (since >= kPaintInterval) {
      update();
      return;
    }
    m_paintPending = true;
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(kPaintInterval - since);
    QTimer::singleShot(wait + std::chrono::milliseconds(1), this, [this] {
      m_paintPending = false;
      update();
    });
  }

protected:
  static constexpr std::chrono::milliseconds kPaintInterval{100};
  std::chrono::steady_clock::time_point m_lastPaint{};
  bool m_paintPending = false;

  void paintEvent(QPaintEvent*) override {
    m_lastPaint = std::chrono::steady_clock::now();
    const Panel3D& o = *m_owner;
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, toQColor(o.m_backColor));
    if (o.m_outline) {
      p.setPen(Qt::black);
      p.drawRect(r.adjusted(0, 0, -1, -1));
      r.adjust(1, 1, -1, -1);
    }
    r = drawBevel(p, r, bevelOf(o.m_bevelOuter), o.m_bevelWidth);
    if (o.m_bevelInner != 0) {
      r.adjust(o.m_borderWidth, o.m_borderWidth, -o.m_borderWidth, -o.m_borderWidth);
      r = drawBevel(p, r, bevelOf(o.m_bevelInner), o.m_bevelWidth);
    }
    const QString caption = QString::fromStdString(o.m_caption);
    bool fits = true;
    if (!caption.isEmpty()) {
      p.setFont(makeFont(o.m_font));
      p.setPen(toQColor(o.m_foreColor));
      fits = drawCaption(p, this, o.captionRoom(), panelAlignment(o.m_alignment) | Qt::TextWordWrap, caption);
    }
    offerWholeCaption(fits ? QString() : caption);
  }

  // A bar's text that is cut (a long path) can still be read whole by pointing at it; a tip the
  // program set itself is left alone.
  void offerWholeCaption(const QString& whole) {
    if (toolTip() != m_offeredTip) {
      m_offeredTip.clear();
      return;
    }
    if (whole == m_offeredTip) return;
    setToolTip(whole);
    m_offeredTip = whole;
  }
  QString m_offeredTip;  // the tip set here, empty when none
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    e->accept();
    fireEvent(m_owner->DblClick);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    e->accept();
    const MouseArgs a = mouseArgs(e);
    fireEvent(m_owner->MouseMove, a.button, a.shift, a.x, a.y);
  }
  void enterEvent(QEnterEvent*) override { fireEvent(m_owner->MouseEnter); }
  void leaveEvent(QEvent*) override { fireEvent(m_owner->MouseLeave); }
};

Panel3D::Panel3D(QWidget* container) : Control(new Panel3DWidget(container, this)) {}

Panel3D* panel3DOfWidget(QWidget* widget) {
  auto* face = dynamic_cast<Panel3DWidget*>(widget);
  return face ? face->owner() : nullptr;
}

void Panel3D::repaint() {
  if (QWidget* w = widget()) static_cast<Panel3DWidget*>(w)->requestPaint();
}

QRect Panel3D::captionRoom() const {
  const QWidget* w = widget();
  if (!w) return {};
  QRect r = w->rect();
  const auto inset = [&](int bevel) {
    if (bevelOf(bevel) != Bevel::None && m_bevelWidth > 0)
      r.adjust(m_bevelWidth, m_bevelWidth, -m_bevelWidth, -m_bevelWidth);
  };
  if (m_outline) r.adjust(1, 1, -1, -1);
  inset(m_bevelOuter);
  if (m_bevelInner != 0) {
    r.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    inset(m_bevelInner);
  }
  return r.adjusted(1, 0, -1, 0);
}
void Panel3D::setCaption(const std::string& caption) { m_caption = caption; repaint(); }
void Panel3D::setAlignment(int a) { m_alignment = a; repaint(); }
void Panel3D::setFont(const FontSpec& f) { m_font = f; repaint(); }
void Panel3D::setBackColor(int32_t c) { m_backColor = c; repaint(); }
void Panel3D::setForeColor(int32_t c) { m_foreColor = c; repaint(); }
void Panel3D::setBevelOuter(int b) { m_bevelOuter = b; repaint(); }
void Panel3D::setBevelInner(int b) { m_bevelInner = b; repaint(); }
void Panel3D::setBevelWidth(int w) { m_bevelWidth = std::max(0, w); repaint(); }
void Panel3D::setBorderWidth(int w) { m_borderWidth = std::max(0, w); repaint(); }
void Panel3D::setOutline(bool on) { m_outline = on; repaint(); }

void Panel3D::copyPropertiesFrom(const Panel3D& o) {
  m_caption = o.m_caption;
  m_alignment = o.m_alignment;
  m_font = o.m_font;
  m_backColor = o.m_backColor;
  m_foreColor = o.m_foreColor;
  m_bevelOuter = o.m_bevelOuter;
  m_bevelInner = o.m_bevelInner;
  m_bevelWidth = o.m_bevelWidth;
  m_borderWidth = o.m_borderWidth;
  m_outline = o.m_outline;
  setEnabled(o.Enabled());
  setToolTipText(o.ToolTipText());
  repaint();
}

class Frame3DWidget : public ClickableWidget<Frame3D> {
public:
  using ClickableWidget::ClickableWidget;

protected:
  void paintEvent(QPaintEvent*) override {
    const Frame3D& o = *m_owner;
    QPainter p(this);
    const QColor back = toQColor(o.m_backColor);
    p.fillRect(rect(), back);
    const QFont font = makeFont(o.m_font);
    const QFontMetrics fm(font);
    const QString caption = QString::fromStdString(o.m_caption);
    // The line runs through the middle of the caption's first line.
    const int lineY = caption.isEmpty() ? 0 : fm.height() / 2;
    const QRect box(0, lineY, width() - 1, height() - lineY - 1);
    const QColor dark(128, 128, 128), light(255, 255, 255);
    const QColor& first = o.m_shadowStyle == 1 ? light : dark;
    const QColor& second = o.m_shadowStyle == 1 ? dark : light;
    p.setPen(first);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(second);
    p.drawRect(box.adjusted(1, 1, 0, 0));
    if (caption.isEmpty()) return;
    QString shown = caption;
    int textWidth = fm.horizontalAdvance(caption) + 4;
    if (textWidth > width() - 12) {
      reportCaptionOverflow(this, caption, QSize(width() - 12, fm.height()),
                            QSize(textWidth, fm.height()));
      // Too wide for the frame: its beginning and "…", at the left, as every cut caption.
      shown = fm.elidedText(caption, Qt::ElideRight, width() - 16, Qt::TextShowMnemonic);
      textWidth = fm.horizontalAdvance(shown) + 4;
    }
    int x = 6;
    if (shown == caption && o.m_alignment == 1) x = width() - 6 - textWidth;
    if (shown == caption && o.m_alignment == 2) x = (width() - textWidth) / 2;
    const QRect textRect(x, 0, textWidth, fm.height());
    p.fillRect(textRect, back);
    p.setFont(font);
    p.setPen(toQColor(o.m_foreColor));
    p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, shown);
  }
};

Frame3D::Frame3D(QWidget* container) : Control(new Frame3DWidget(container, this)) {}

void Frame3D::repaint() {
  if (QWidget* w = widget()) w->update();
}
void Frame3D::setCaption(const std::string& caption) { m_caption = caption; repaint(); }
void Frame3D::setAlignment(int a) { m_alignment = a; repaint(); }
void Frame3D::setFont(const FontSpec& f) { m_font = f; repaint(); }
void Frame3D::setBackColor(int32_t c) { m_backColor = c; repaint(); }
void Frame3D::setForeColor(int32_t c) { m_foreColor = c; repaint(); }
void Frame3D::setShadowStyle(int s) { m_shadowStyle = s; repaint(); }
