#include "platform/controls/push_button.h"

#include <QAbstractButton>
#include <algorithm>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include "platform/controls/caption_fit.h"
#include "platform/controls/control_paint.h"
#include "platform/core/events.h"
#include "platform/forms/help_key.h"

// Painted and driven here rather than by QAbstractButton's own click logic: the program's
// handlers may unload the window from inside Click, so nothing of the widget is touched after a
// handler ran unless a guard says it still exists.
class PushButtonWidget : public QAbstractButton {
public:
  PushButtonWidget(QWidget* parent, PushButton* owner) : QAbstractButton(parent), m_owner(owner) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);  // MouseMove without a button held
  }
  bool mouseIn() const { return m_mouseIn; }
  PushButton* owner() const { return m_owner; }

protected:
  bool event(QEvent* e) override {
    // An access key clicks at once, as on the original platform (Qt would animate a delayed click).
    if (e->type() == QEvent::Shortcut) {
      if (isEnabled() && isVisible()) {
        setFocus(Qt::ShortcutFocusReason);
        m_owner->click();
      }
      return true;
    }
    return QAbstractButton::event(e);
  }

  void paintEvent(QPaintEvent*) override;

  void mousePressEvent(QMouseEvent* e) override {
    e->accept();
    if (e->button() == Qt::LeftButton) {
      m_leftPressed = true;
      setFocus(Qt::MouseFocusReason);
      setDown(true);
    }
    const MouseArgs a = mouseArgs(e);
    fireEvent(m_owner->MouseDown, a.button, a.shift, a.x, a.y);
  }

  void mouseMoveEvent(QMouseEvent* e) override {
    e->accept();
    if (m_leftPressed) setDown(rect().contains(e->position().toPoint()));
    const MouseArgs a = mouseArgs(e);
    fireEvent(m_owner->MouseMove, a.button, a.shift, a.x, a.y);
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    e->accept();
    bool clicked = false;
    if (e->button() == Qt::LeftButton && m_leftPressed) {
      m_leftPressed = false;
      clicked = rect().contains(e->position().toPoint());
      setDown(false);
    }
    const MouseArgs a = mouseArgs(e);
    QPointer<PushButtonWidget> guard(this);
    PushButton* owner = m_owner;
    fireEvent(owner->MouseUp, a.button, a.shift, a.x, a.y);
    if (guard && clicked) owner->click();
  }

  void keyPressEvent(QKeyEvent* e) override {
    if (e->isAutoRepeat() && (e->key() == Qt::Key_Space)) return;
    switch (e->key()) {
      case Qt::Key_Space: setDown(true); return;
      case Qt::Key_Return:
      case Qt::Key_Enter: m_owner->click(); return;
      default: e->ignore();
    }
  }

  void keyReleaseEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat() && isDown()) {
      setDown(false);
      m_owner->click();
      return;
    }
    e->ignore();
  }

  void focusInEvent(QFocusEvent* e) override {
    QAbstractButton::focusInEvent(e);
    fireEvent(m_owner->GotFocus);
  }
  void focusOutEvent(QFocusEvent* e) override {
    QAbstractButton::focusOutEvent(e);
    if (isDown() && !m_leftPressed) setDown(false);
    fireEvent(m_owner->LostFocus);
  }
  void enterEvent(QEnterEvent* e) override {
    m_mouseIn = true;
    update();
    QAbstractButton::enterEvent(e);
    fireEvent(m_owner->MouseEnter);
  }
  void leaveEvent(QEvent* e) override {
    m_mouseIn = false;
    update();
    QAbstractButton::leaveEvent(e);
    fireEvent(m_owner->MouseLeave);
  }

private:
  PushButton* m_owner;
  bool m_leftPressed = false;
  bool m_mouseIn = false;
};

namespace {
QPainterPath cornerPath(const QRectF& r, const int radii[4]) {
  QPainterPath path;
  const qreal tl = radii[0], tr = radii[1], br = radii[2], bl = radii[3];
  path.moveTo(r.left() + tl, r.top());
  path.lineTo(r.right() - tr, r.top());
  if (tr > 0) path.arcTo(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr, 90, -90);
  path.lineTo(r.right(), r.bottom() - br);
  if (br > 0) path.arcTo(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br, 0, -90);
  path.lineTo(r.left() + bl, r.bottom());
  if (bl > 0) path.arcTo(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl, 270, -90);
  path.lineTo(r.left(), r.top() + tl);
  if (tl > 0) path.arcTo(r.left(), r.top(), 2 * tl, 2 * tl, 180, -90);
  path.closeSubpath();
  return path;
}

QBrush gradientFace(const QRect& r, const QColor& face, int style) {
  const QColor light(255, 255, 255);
  QLinearGradient g;
  switch (style) {
    case 1: g = QLinearGradient(r.topLeft(), r.topRight()); break;
    case 2: g = QLinearGradient(r.topRight(), r.topLeft()); break;
    case 3: g = QLinearGradient(r.bottomLeft(), r.topLeft()); break;
    case 4:
      g = QLinearGradient(r.topLeft(), r.topRight());
      g.setColorAt(0, face);
      g.setColorAt(0.5, light);
      g.setColorAt(1, face);
      return g;
    default: g = QLinearGradient(r.topLeft(), r.bottomLeft()); break;
  }
  g.setColorAt(0, light);
  g.setColorAt(1, face);
  return g;
}
}  // namespace

void PushButtonWidget::paintEvent(QPaintEvent*) {
  const PushButton& b = *m_owner;
  const bool enabled = isEnabled();
  const bool down = enabled && isDown();
  const bool hover = enabled && !down && m_mouseIn;

  QColor face = toQColor(b.m_backColor);
  QColor text = toQColor(b.m_foreColor);
  QColor border(64, 64, 64);
  FontSpec font = b.Font();
  if (!enabled) {
    face = toQColor(b.m_disabledBackColor);
    text = toQColor(b.m_disabledFontColor);
    border = toQColor(b.m_disabledBorderColor);
    font = b.DisabledFont();
  } else if (down) {
    face = toQColor(b.m_downBackColor);
    font = b.DownFont();
  } else if (hover && b.m_enableMouseIn) {
    font = b.MouseInFont();
  }

  QPainter p(this);
  const QRect r = rect();
  const bool rounded = b.m_corners[0] || b.m_corners[1] || b.m_corners[2] || b.m_corners[3];
  const QBrush brush = hover && b.m_mouseInGradient ? gradientFace(r, face, b.m_mouseInGradientStyle)
                                                    : QBrush(face);
  QRect inside = r;
  if (rounded) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(border, 1));
    p.setBrush(brush);
    p.drawPath(cornerPath(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), b.m_corners));
    p.setRenderHint(QPainter::Antialiasing, false);
    inside = r.adjusted(1, 1, -1, -1);
  } else {
    p.fillRect(r, brush);
    if (b.m_appearance == 1 && enabled) {
      // The classic raised button: black outer shadow, then the white/grey bevel.
      p.setPen(down ? QColor(64, 64, 64) : QColor(0, 0, 0));
      p.drawRect(r.adjusted(0, 0, -1, -1));
      if (!down) {
        p.setPen(QColor(255, 255, 255));
        p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
        inside = drawBevel(p, r.adjusted(1, 1, -1, -1), Bevel::Raised, 1);
      } else {
        inside = drawBevel(p, r.adjusted(1, 1, -1, -1), Bevel::Inset, 1);
      }
    } else {
      p.setPen(border);
      p.drawRect(r.adjusted(0, 0, -1, -1));
      inside = r.adjusted(1, 1, -1, -1);
    }
  }

  QRect textRect = inside.adjusted(3, 1, -3, -1);
  if (down && b.m_appearance == 1) textRect.translate(1, 1);
  const int hAlign = b.m_captionHAlignment == 0   ? Qt::AlignLeft
                     : b.m_captionHAlignment == 2 ? Qt::AlignRight
                                                  : Qt::AlignHCenter;
  const int flags = hAlign | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;
  const QString caption = QString::fromStdString(b.m_caption);
  p.setFont(makeFont(font));
  if (b.m_appearanceEffects != 0) {
    p.setPen(enabled ? QColor(160, 160, 160) : QColor(64, 64, 64));
    drawCaption(p, nullptr, textRect.translated(1, 1), flags, caption);
  }
  p.setPen(text);
  drawCaption(p, this, textRect, flags, caption);

  if (hasFocus() && b.m_showFocusBorder && enabled) {
    QPen dots(text, 1, Qt::DotLine);
    p.setPen(dots);
    p.setBrush(Qt::NoBrush);
    p.drawRect(inside.adjusted(2, 2, -3, -3));
  }
}

PushButton::PushButton(QWidget* container) : Control(new PushButtonWidget(container, this)) {}

void PushButton::setCaption(const std::string& caption) {
  m_caption = caption;
  // QAbstractButton turns the "&" of its text into the access key's shortcut.
  if (auto* w = static_cast<PushButtonWidget*>(widget())) w->setText(QString::fromStdString(caption));
  repaint();
}

void PushButton::setCornerStyle(const std::string& style) {
  m_cornerStyle = style;
  const QStringList parts = QString::fromStdString(style).split(';');
  for (int i = 0; i < 4; ++i) m_corners[i] = i < parts.size() ? std::max(0, parts[i].trimmed().toInt()) : 0;
  repaint();
}

std::string captionAsRead(const std::string& caption) {
  std::string read;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    read += caption[i];
  }
  return read;
}

void PushButton::click() { fireEvent(Click); }

PushButton* pushButtonOfWidget(QWidget* widget) {
  auto* face = dynamic_cast<PushButtonWidget*>(widget);
  return face ? face->owner() : nullptr;
}

void PushButton::repaint() {
  if (QWidget* w = widget()) w->update();
}

void PushButton::copyPropertiesFrom(const PushButton& o) {
  m_backColor = o.m_backColor;
  m_foreColor = o.m_foreColor;
  m_font = o.m_font;
  m_disabledFont = o.m_disabledFont;
  m_downFont = o.m_downFont;
  m_mouseInFont = o.m_mouseInFont;
  m_disabledFontColor = o.m_disabledFontColor;
  m_disabledBackColor = o.m_disabledBackColor;
  m_disabledBorderColor = o.m_disabledBorderColor;
  m_downBackColor = o.m_downBackColor;
  m_showFocusBorder = o.m_showFocusBorder;
  m_enableMouseIn = o.m_enableMouseIn;
  m_appearance = o.m_appearance;
  m_appearanceEffects = o.m_appearanceEffects;
  m_mouseInGradient = o.m_mouseInGradient;
  m_mouseInGradientStyle = o.m_mouseInGradientStyle;
  m_clickSound = o.m_clickSound;
  m_mouseInSound = o.m_mouseInSound;
  m_captionHAlignment = o.m_captionHAlignment;
  setCornerStyle(o.m_cornerStyle);
  setCaption(o.m_caption);
  setEnabled(o.Enabled());
  setToolTipText(o.ToolTipText());
}
