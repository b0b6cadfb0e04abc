#include "platform/controls/text_box.h"

#include <limits>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextOption>
#include <type_traits>

#include "platform/core/input_codes.h"
#include "platform/core/events.h"

namespace {
class TextBoxEvents {
public:
  explicit TextBoxEvents(TextBox* owner) : m_owner(owner) {}

  // Runs KeyDown and KeyPress. Returns false when a handler swallowed the key or unloaded the
  // window; `replacement` is set when KeyPress asked for another character.
  template <class W>
  bool filterKey(W* widget, QKeyEvent* e, QString& replacement) {
    QPointer<W> guard(widget);
    TextBox* owner = m_owner;
    int code = vbKeyCode(e->key());
    if (code != 0) {
      fireEvent(owner->KeyDown, code, vbShift(e->modifiers()));
      if (!guard) return false;
      if (code == 0) return false;
    }
    int ascii = vbKeyAscii(e);
    if (ascii != 0) {
      const int typed = ascii;
      fireEvent(owner->KeyPress, ascii);
      if (!guard) return false;
      if (ascii == 0) return false;
      if (ascii != typed) replacement = QString(QChar(static_cast<char16_t>(ascii)));
    }
    return true;
  }

  void keyUp(QKeyEvent* e) {
    int code = vbKeyCode(e->key());
    if (code != 0) fireEvent(m_owner->KeyUp, code, vbShift(e->modifiers()));
  }

  TextBox* m_owner;
};

template <class Base>
class TextWidget : public Base, private TextBoxEvents {
public:
  TextWidget(QWidget* parent, TextBox* owner) : Base(parent), TextBoxEvents(owner) {}
  TextBox* owner() const { return m_owner; }

  // Of a one-line box: what it shows. While the user is in it (or has text selected), the whole
  // text, scrolled to the caret. Otherwise a value wider than the box is cut at the right with
  // "…": its beginning, which says what the value is, stays in view, and the mark says that more
  // follows (a box scrolled to its end shows "042324E+09" for "6.042324E+09", which reads as
  // another number).
  QString shownText() const {
    if constexpr (std::is_same_v<Base, QLineEdit>) {
      if (this->hasFocus() || this->hasSelectedText()) return this->displayText();
      return cutText();
    } else {
      return this->toPlainText();
    }
  }

protected:
  void paintEvent(QPaintEvent* e) override {
    if constexpr (std::is_same_v<Base, QLineEdit>) {
      const QString whole = this->displayText();
      const QString cut = cutText();
      offerWholeText(cut != whole ? whole : QString());
      if (shownText() != whole) return paintCut(cut);
    }
    Base::paintEvent(e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    QString replacement;
    QPointer<TextWidget> guard(this);
    if (!filterKey(this, e, replacement)) {
      if (guard) e->accept();
      return;
    }
    if (replacement.isEmpty()) {
      Base::keyPressEvent(e);
    } else {
      QKeyEvent typed(QEvent::KeyPress, 0, e->modifiers(), replacement);
      Base::keyPressEvent(&typed);
    }
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    QPointer<TextWidget> guard(this);
    keyUp(e);
    if (guard) Base::keyReleaseEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    Base::focusInEvent(e);
    fireEvent(m_owner->GotFocus);
  }
  void focusOutEvent(QFocusEvent* e) override {
    Base::focusOutEvent(e);
    fireEvent(m_owner->LostFocus);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    QPointer<TextWidget> guard(this);
    Base::mouseReleaseEvent(e);
    if (guard && e->button() == Qt::LeftButton) fireEvent(m_owner->Click);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    QPointer<TextWidget> guard(this);
    Base::mouseDoubleClickEvent(e);
    if (guard) fireEvent(m_owner->DblClick);
  }

public:
  // The room the line edit gives its text: the style's contents, less the text margins and the
  // line edit's own margins of two pixels at the sides and one above and below.
  QRect textRoom() const {
    QStyleOptionFrame panel;
    initPanel(panel);
    QRect r = this->style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    r = r.marginsRemoved(this->textMargins());
    return r.adjusted(2, 1, -2, -1);
  }

private:
  // The whole text, or its beginning and "…" where it is wider than the box. A number in the
  // exponent form loses the last digits of its mantissa and keeps its exponent ("6.0423…E+09"):
  // without the exponent its beginning would not say how large it is.
  QString cutText() const {
    const QString whole = this->displayText();
    const int room = textRoom().width();
    const QFontMetrics fm(this->font());
    // The line edit keeps a pixel before and the caret's width after its text.
    if (fm.horizontalAdvance(whole) + 2 <= room) return whole;
    static const QRegularExpression exponentForm("^([-+]?[0-9]+\\.?[0-9]*)([Ee][-+]?[0-9]+)$");
    const QRegularExpressionMatch number = exponentForm.match(whole);
    if (number.hasMatch()) {
      const QString exponent = number.captured(2);
      const QString mantissa =
          fm.elidedText(number.captured(1), Qt::ElideRight, room - 2 - fm.horizontalAdvance(exponent));
      // At least a digit before the mark, or the exponent would be read as the value.
      const qsizetype firstDigit = mantissa.startsWith('-') || mantissa.startsWith('+') ? 1 : 0;
      if (mantissa.size() > firstDigit + 1 && mantissa.at(firstDigit).isDigit())
        return mantissa + exponent;
    }
    return fm.elidedText(whole, Qt::ElideRight, room);
  }
  // A cut value can still be read whole by pointing at it; a tip the program set itself is left
  // alone.
  void offerWholeText(const QString& whole) {
    if (this->toolTip() != m_offeredTip) {
      m_offeredTip.clear();
      return;
    }
    if (whole == m_offeredTip) return;
    this->setToolTip(whole);
    m_offeredTip = whole;
  }
  QString m_offeredTip;  // the tip set here, empty when none
  void initPanel(QStyleOptionFrame& panel) const { this->initStyleOption(&panel); }
  // The frame and background as the line edit paints them, then the cut text in place of the
  // whole one, at the start of the line.
  void paintCut(const QString& shown) {
    QPainter p(this);
    QStyleOptionFrame panel;
    initPanel(panel);
    this->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    p.setPen(panel.palette.color(QPalette::Text));
    p.setFont(this->font());
    p.drawText(textRoom(), Qt::AlignLeft | Qt::AlignVCenter, shown);
  }
};

using LineWidget = TextWidget<QLineEdit>;
using PlainWidget = TextWidget<QPlainTextEdit>;

QWidget* makeWidget(QWidget* container, TextBox* owner, bool multiLine) {
  if (!multiLine) return new LineWidget(container, owner);
  auto* w = new PlainWidget(container, owner);
  w->setTabChangesFocus(true);
  return w;
}

// A box without MaxLength takes any text whole: QLineEdit's own limit (32,767) would cut a long
// paste without a word, where the program checks what it stores and says what it cannot keep.
constexpr int kNoLengthLimit = std::numeric_limits<int>::max();

// A multi-line box hands out its lines joined by CR LF, as the program stores texts.
QString toCrLf(QString s) { return s.replace('\n', "\r\n"); }
QString fromCrLf(QString s) { return s.replace("\r\n", "\n").replace('\r', '\n'); }
}  // namespace

TextBox::TextBox(QWidget* container, bool multiLine)
    : Control(makeWidget(container, this, multiLine)), m_multiLine(multiLine) {
  if (QLineEdit* l = line()) {
    l->setMaxLength(kNoLengthLimit);
    QObject::connect(l, &QLineEdit::textChanged, l, [this](const QString&) { fireEvent(Change); });
  } else if (QPlainTextEdit* p = plain()) {
    // Only a change of the characters is a Change; format changes of the document are not.
    QObject::connect(p->document(), &QTextDocument::contentsChange, p,
                     [this](int, int removed, int added) {
                       if (removed == 0 && added == 0) return;
                       if (m_cutting) return;
                       enforceMaxLength();
                       // A key typed at the maximum length is cut again: no change.
                       QPlainTextEdit* box = plain();
                       if (!box || box->toPlainText() == m_lastPlainText) return;
                       m_lastPlainText = box->toPlainText();
                       fireEvent(Change);
                     });
  }
  applyLook();
  setScrollBars(0);
}

QLineEdit* TextBox::line() const { return m_multiLine ? nullptr : static_cast<QLineEdit*>(widget()); }
QPlainTextEdit* TextBox::plain() const {
  return m_multiLine ? static_cast<QPlainTextEdit*>(widget()) : nullptr;
}

TextBox* textBoxOfWidget(QWidget* widget) {
  if (auto* l = dynamic_cast<LineWidget*>(widget)) return l->owner();
  if (auto* p = dynamic_cast<PlainWidget*>(widget)) return p->owner();
  return nullptr;
}

std::string TextBox::shownText() const {
  if (QLineEdit* l = line()) return static_cast<const LineWidget*>(l)->shownText().toStdString();
  return Text();
}

std::string TextBox::Text() const {
  if (QLineEdit* l = line()) return l->text().toStdString();
  if (QPlainTextEdit* p = plain()) return toCrLf(p->toPlainText()).toStdString();
  return {};
}

void TextBox::setText(const std::string& text) {
  QString t = QString::fromStdString(text);
  if (QLineEdit* l = line()) {
    // QLineEdit cuts to its own maximum and reports a change only when the text differs. A text
    // put in from code is read from its beginning: the caret goes to the start, so that a value
    // wider than the box shows its first characters rather than its last. The same text again
    // leaves the caret where the user has it.
    if (t.left(l->maxLength()) == l->text()) return;
    l->setText(t);
    l->setCursorPosition(0);
  } else if (QPlainTextEdit* p = plain()) {
    t = fromCrLf(t);
    if (m_maxLength > 0) t.truncate(m_maxLength);
    if (t == p->toPlainText()) return;
    // One Change for the whole replacement: the clear and the insert are one edit.
    m_cutting = true;
    p->setPlainText(QString());
    m_cutting = false;
    if (t.isEmpty()) {
      m_lastPlainText.clear();
      fireEvent(Change);
    } else {
      QTextCursor c(p->document());
      c.insertText(t);
    }
  }
}

void TextBox::enforceMaxLength() {
  QPlainTextEdit* p = plain();
  if (!p || m_maxLength <= 0) return;
  const int length = p->document()->characterCount() - 1;
  if (length <= m_maxLength) return;
  m_cutting = true;
  QTextCursor c(p->document());
  c.setPosition(m_maxLength);
  c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  c.removeSelectedText();
  m_cutting = false;
}

void TextBox::setBackColor(int32_t c) { m_backColor = c; applyLook(); }
void TextBox::setForeColor(int32_t c) { m_foreColor = c; applyLook(); }
void TextBox::setFont(const FontSpec& f) { m_font = f; applyLook(); }
void TextBox::setAlignment(int a) { m_alignment = a; applyLook(); }
void TextBox::setBorderStyle(int s) { m_borderStyle = s; applyLook(); }

void TextBox::setMaxLength(int n) {
  m_maxLength = std::max(0, n);
  if (QLineEdit* l = line()) l->setMaxLength(m_maxLength > 0 ? m_maxLength : kNoLengthLimit);
  enforceMaxLength();
}

void TextBox::setScrollBars(int s) {
  m_scrollBars = s;
  QPlainTextEdit* p = plain();
  if (!p) return;
  const bool h = s == 1 || s == 3;
  const bool v = s == 2 || s == 3;
  p->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  p->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  p->setLineWrapMode(h ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TextBox::setLocked(bool on) {
  m_locked = on;
  if (QLineEdit* l = line()) l->setReadOnly(on);
  if (QPlainTextEdit* p = plain()) p->setReadOnly(on);
}

void TextBox::applyLook() {
  QWidget* w = widget();
  if (!w) return;
  QPalette pal = w->palette();
  const QColor back = toQColor(m_backColor);
  const QColor fore = toQColor(m_foreColor);
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(group, QPalette::Base, back);
    if (group != QPalette::Disabled) pal.setColor(group, QPalette::Text, fore);
  }
  w->setPalette(pal);
  w->setFont(makeFont(m_font));
  const Qt::Alignment h = textAlignment(m_alignment, Qt::Alignment()) & Qt::AlignHorizontal_Mask;
  if (QLineEdit* l = line()) {
    l->setAlignment(h | Qt::AlignVCenter);
    l->setFrame(m_borderStyle != 0);
  }
  if (QPlainTextEdit* p = plain()) {
    QTextOption option = p->document()->defaultTextOption();
    option.setAlignment(h);
    p->document()->setDefaultTextOption(option);
    p->setFrameShape(m_borderStyle != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
  }
}

int TextBox::SelStart() const {
  if (QLineEdit* l = line()) return l->hasSelectedText() ? l->selectionStart() : l->cursorPosition();
  if (QPlainTextEdit* p = plain()) return p->textCursor().selectionStart();
  return 0;
}

void TextBox::setSelStart(int start) {
  if (QLineEdit* l = line()) {
    l->setCursorPosition(std::clamp(start, 0, static_cast<int>(l->text().size())));
  } else if (QPlainTextEdit* p = plain()) {
    QTextCursor c = p->textCursor();
    c.setPosition(std::clamp(start, 0, p->document()->characterCount() - 1));
    p->setTextCursor(c);
  }
}

int TextBox::SelLength() const {
  if (QLineEdit* l = line()) return l->hasSelectedText() ? l->selectionLength() : 0;
  if (QPlainTextEdit* p = plain()) {
    const QTextCursor c = p->textCursor();
    return c.selectionEnd() - c.selectionStart();
  }
  return 0;
}

void TextBox::setSelLength(int length) {
  const int start = SelStart();
  if (QLineEdit* l = line()) {
    const int n = std::clamp(length, 0, static_cast<int>(l->text().size()) - start);
    if (n > 0)
      l->setSelection(start, n);
    else
      l->setCursorPosition(start);
  } else if (QPlainTextEdit* p = plain()) {
    QTextCursor c = p->textCursor();
    c.setPosition(start);
    c.setPosition(std::clamp(start + std::max(0, length), 0, p->document()->characterCount() - 1),
                  QTextCursor::KeepAnchor);
    p->setTextCursor(c);
  }
}

std::string TextBox::SelText() const {
  if (QLineEdit* l = line()) return l->selectedText().toStdString();
  if (QPlainTextEdit* p = plain()) {
    QString s = p->textCursor().selectedText();
    s.replace(QChar::ParagraphSeparator, '\n');
    return toCrLf(s).toStdString();
  }
  return {};
}

void TextBox::setSelText(const std::string& text) {
  if (QLineEdit* l = line()) {
    l->insert(QString::fromStdString(text));
  } else if (QPlainTextEdit* p = plain()) {
    p->textCursor().insertText(fromCrLf(QString::fromStdString(text)));
  }
}

void TextBox::copyPropertiesFrom(const TextBox& o) {
  m_backColor = o.m_backColor;
  m_foreColor = o.m_foreColor;
  m_font = o.m_font;
  m_alignment = o.m_alignment;
  m_borderStyle = o.m_borderStyle;
  applyLook();
  setMaxLength(o.m_maxLength);
  setScrollBars(o.m_scrollBars);
  setLocked(o.m_locked);
  setEnabled(o.Enabled());
  setToolTipText(o.ToolTipText());
}
