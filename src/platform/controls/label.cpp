/*
 * Paints a text label and, with auto-size on, fits the control to its caption. Each setter stores
 * its value and calls changed(), which measures the caption with the widget's own flags and text
 * rectangle, moves the control if the size differs and asks for a repaint. The widget reads the
 * label's fields as it paints, so it keeps no copy that could go stale.
 */
#include "platform/controls/label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "platform/controls/caption_fit.h"
#include "platform/controls/clickable_widget.h"
#include "platform/core/input_codes.h"
#include "platform/core/events.h"
#include "platform/core/screen.h"

class LabelWidget : public ClickableWidget<Label> {
public:
  LabelWidget(QWidget* parent, Label* owner) : ClickableWidget<Label>(parent, owner) {}

  // Wrapping is requested whatever m_wordWrap says, as that field only steers auto-sizing;
  // drawCaption() drops the flag where the room holds a single line.
  int textFlags() const {
    int flags = textAlignment(m_owner->m_alignment, Qt::AlignTop) | Qt::TextWordWrap;
    if (m_owner->m_useMnemonic) flags |= Qt::TextShowMnemonic;
    return flags;
  }
  // The border costs 2 pixels at each side and 1 above and below; borderX and borderY in changed()
  // add back the same 4 and 2, so change them together.
  QRect textRect() const { return m_owner->m_borderStyle == 1 ? rect().adjusted(2, 1, -2, -1) : rect(); }

protected:
  void paintEvent(QPaintEvent*) override {
    const Label& o = *m_owner;
    QPainter p(this);
    if (o.m_backStyle == 1) p.fillRect(rect(), toQColor(o.m_backColor));
    if (o.m_borderStyle == 1) {
      p.setPen(Qt::black);
      p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    p.setClipRect(rect());
    p.setFont(makeFont(o.m_font));
    p.setPen(isEnabled() ? toQColor(o.m_foreColor) : QColor(128, 128, 128));
    drawCaption(p, this, textRect(), textFlags(), QString::fromStdString(o.m_caption));
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    e->accept();
    const MouseArgs a = mouseArgs(e);
    fireEvent(m_owner->MouseMove, a.button, a.shift, a.x, a.y);
  }
  // Replaces Qt's default, which treats a double click as another press; the release that follows
  // therefore fires MouseUp but no second Click.
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    e->accept();
    fireEvent(m_owner->DblClick);
  }

};

Label::Label(QWidget* container) : Control(new LabelWidget(container, this)) {}

void Label::changed() {
  auto* w = static_cast<LabelWidget*>(widget());
  if (!w) return;
  if (m_autoSize && !m_growing) {
    const QFontMetrics fm(makeFont(m_font));
    const QString text = QString::fromStdString(m_caption);
    const int borderX = m_borderStyle == 1 ? 4 : 0;
    const int borderY = m_borderStyle == 1 ? 2 : 0;
    int width = Width();
    int height = 0;
    if (m_wordWrap) {
      // Wrapped text keeps the width and only the height follows; the minimum of 1 keeps the
      // rectangle valid when the border uses up a narrow label.
      const QRect need = fm.boundingRect(QRect(0, 0, std::max(1, w->textRect().width()), 100000),
                                         w->textFlags(), text);
      height = pixelsToTwipsY(need.height() + borderY);
    } else {
      const QRect need = fm.boundingRect(QRect(0, 0, 100000, 100000),
                                         w->textFlags() & ~Qt::TextWordWrap, text);
      width = pixelsToTwipsX(need.width() + borderX);
      height = pixelsToTwipsY(need.height() + borderY);
    }
    if (height != Height() || width != Width()) {
      // Marks the label's own Move(), so that a resized() arising from it does not measure again.
      m_growing = true;
      Move(Left(), Top(), width, height);
      m_growing = false;
    }
  }
  w->update();
}

void Label::resized() {
  if (!m_growing) changed();
}

void Label::setCaption(const std::string& caption) { m_caption = caption; changed(); }
void Label::setAlignment(int a) { m_alignment = a; changed(); }
void Label::setBackColor(int32_t c) { m_backColor = c; changed(); }
void Label::setForeColor(int32_t c) { m_foreColor = c; changed(); }
void Label::setBackStyle(int s) { m_backStyle = s; changed(); }
void Label::setFont(const FontSpec& f) { m_font = f; changed(); }
void Label::setWordWrap(bool on) { m_wordWrap = on; changed(); }
void Label::setAutoSize(bool on) { m_autoSize = on; changed(); }
void Label::setBorderStyle(int s) { m_borderStyle = s; changed(); }
void Label::setUseMnemonic(bool on) { m_useMnemonic = on; changed(); }

// Fields are set directly, not through the setters, so the label is measured once with all of them
// in place.
void Label::copyPropertiesFrom(const Label& o) {
  m_caption = o.m_caption;
  m_alignment = o.m_alignment;
  m_backColor = o.m_backColor;
  m_foreColor = o.m_foreColor;
  m_backStyle = o.m_backStyle;
  m_font = o.m_font;
  m_wordWrap = o.m_wordWrap;
  m_autoSize = o.m_autoSize;
  m_borderStyle = o.m_borderStyle;
  m_useMnemonic = o.m_useMnemonic;
  setEnabled(o.Enabled());
  setToolTipText(o.ToolTipText());
  changed();
}
