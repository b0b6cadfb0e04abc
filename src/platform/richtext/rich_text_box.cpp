/*
 * Turns RTF or plain text into a formatted document shown in a read-only QTextEdit. LoadFile
 * checks and reads a file, setTextRTF takes bytes already in memory, and both end in show, which
 * records the plain text and has buildTextDocument refill the edit's own document. setText goes
 * round the parser and hands its text to the widget directly. The raw RTF, the parsed document and
 * the plain text are kept side by side, so each way in has to update all three.
 */
#include "platform/richtext/rich_text_box.h"

#include <QFile>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/core/colour.h"
#include "platform/core/fonts.h"
#include "platform/core/screen.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/filesystem.h"

namespace {
// The face used when a run names a font that the table lacks (and the usual face of help topics).
const char* const kFallbackFace = "Arial";
// RTF's default tab spacing, half an inch.
constexpr double kDefaultTabTwips = 720;

Qt::Alignment toQt(rtf::Alignment a) {
  switch (a) {
    case rtf::Alignment::Centre: return Qt::AlignHCenter;
    case rtf::Alignment::Right: return Qt::AlignRight;
    case rtf::Alignment::Justify: return Qt::AlignJustify;
    case rtf::Alignment::Left: break;
  }
  return Qt::AlignLeft;
}

// Vertical spacing goes through this horizontal scale too.
double twipsToPx(int twips) { return twips / Screen::TwipsPerPixelX(); }

// Windows-1252 text of a non-RTF file as one plain document.
rtf::Document plainDocument(const std::string& cp1252) {
  rtf::Document doc;
  // Reading the bytes as RTF text inside one group decodes them without any control meaning.
  std::string escaped = "{\\rtf1 ";
  // Characters with a meaning in RTF stay text: the line a{b ended by CR LF becomes a\{b\par, with
  // one paragraph break because the CR is dropped.
  for (const char c : cp1252) {
    if (c == '\\' || c == '{' || c == '}') escaped += '\\';
    if (c == '\n') escaped += "\\par ";
    else if (c != '\r') escaped += c;
  }
  escaped += '}';
  return rtf::parse(escaped);
}
}  // namespace

void buildTextDocument(const rtf::Document& source, QTextDocument& target) {
  target.clear();
  QTextOption option = target.defaultTextOption();
  option.setTabStopDistance(twipsToPx(static_cast<int>(kDefaultTabTwips)));
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  target.setDefaultTextOption(option);

  QTextCursor cursor(&target);
  bool first = true;
  for (const rtf::Paragraph& para : source.Paragraphs) {
    QTextBlockFormat block;
    block.setAlignment(toQt(para.Format.Align));
    block.setLeftMargin(twipsToPx(para.Format.LeftIndent));
    block.setRightMargin(twipsToPx(para.Format.RightIndent));
    block.setTextIndent(twipsToPx(para.Format.FirstIndent));
    block.setTopMargin(twipsToPx(para.Format.SpaceBefore));
    block.setBottomMargin(twipsToPx(para.Format.SpaceAfter));
    // A cleared document still holds one empty block, which the first paragraph takes over;
    // inserting there would leave a blank line on top.
    if (first) cursor.setBlockFormat(block);
    else cursor.insertBlock(block);
    first = false;
    for (const rtf::Run& run : para.Runs) {
      QTextCharFormat fmt;
      std::string face = source.fontName(run.Format.Font);
      if (face.empty()) face = kFallbackFace;
      fmt.setFontFamilies({substituteFamily(QString::fromStdString(face))});
      // Sizes come in half points: 21 gives 10.5 points.
      fmt.setFontPointSize(run.Format.SizeHalfPoints / 2.0);
      fmt.setFontWeight(run.Format.Bold ? QFont::Bold : QFont::Normal);
      fmt.setFontItalic(run.Format.Italic);
      fmt.setFontUnderline(run.Format.Underline);
      const int32_t colour = source.colour(run.Format.Colour);
      fmt.setForeground(colour == rtf::kAutoColour ? QColor(Qt::black) : toQColor(colour));
      QString text = QString::fromStdString(run.Text);
      // A newline passed to insertText would begin a new block; the line separator breaks the line
      // inside the same paragraph.
      text.replace(QChar('\n'), QChar::LineSeparator);
      cursor.insertText(text, fmt);
    }
  }
}

RichTextBox::RichTextBox(QWidget* container) : Control(new QTextEdit(container)) {
  m_edit = static_cast<QTextEdit*>(widget());
  m_edit->setReadOnly(true);
  m_edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  m_edit->setLineWrapMode(QTextEdit::WidgetWidth);
  m_edit->setFrameShape(QFrame::StyledPanel);
  // Brings the new widget in line with the members' initial values.
  setBackColor(m_backColour);
  setScrollBars(m_scrollBars);
}

void RichTextBox::LoadFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.exists()) raiseError(ErrorNumber::FileNotFound, "File not found", "RichTextBox.LoadFile");
  // Only a regular file is opened (a pipe would hold the open until a writer came), and no more
  // of it is read than a document may hold: a device that never ends costs no more than that.
  if (FileSystem::pathKind(path) != FileSystem::PathKind::File || !file.open(QIODevice::ReadOnly))
    raiseError(ErrorNumber::PathFileAccess, "Path/File access error", "RichTextBox.LoadFile");
  // One byte more than allowed is asked for, so that a file that is too long can be told from one
  // of exactly the limit.
  const QByteArray bytes = file.read(qint64(kMaxRichTextFileBytes) + 1);
  if (size_t(bytes.size()) > kMaxRichTextFileBytes)
    raiseError(ErrorNumber::PathFileAccess, "Path/File access error", "RichTextBox.LoadFile");
  const std::string content(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (rtf::looksLikeRtf(content)) {
    setTextRTF(content);
  } else {
    m_rtf.clear();
    m_document = plainDocument(content);
    show(m_document);
  }
  // Reached only when the checks above have passed, so a refused file leaves the old name and text
  // in place.
  m_fileName = path;
}

void RichTextBox::setTextRTF(const std::string& rtfBytes) {
  // Bytes that are not RTF are kept here as well, unlike in LoadFile, which clears m_rtf for a
  // plain file.
  m_rtf = rtfBytes;
  m_document = rtf::looksLikeRtf(rtfBytes) ? rtf::parse(rtfBytes) : plainDocument(rtfBytes);
  show(m_document);
}

void RichTextBox::setText(const std::string& utf8) {
  m_rtf.clear();
  m_document = rtf::Document{};
  m_plainText = utf8;
  m_edit->setPlainText(QString::fromStdString(utf8));
}

void RichTextBox::show(const rtf::Document& doc) {
  m_plainText = doc.plainText();
  buildTextDocument(doc, *m_edit->document());
  // Puts the top of the new text in view, wherever the reader had scrolled to before.
  m_edit->moveCursor(QTextCursor::Start);
  m_edit->ensureCursorVisible();
}

void RichTextBox::setBackColor(int32_t colour) {
  m_backColour = colour;
  QPalette pal = m_edit->palette();
  pal.setColor(QPalette::Base, toQColor(colour));
  m_edit->setPalette(pal);
  m_edit->viewport()->setAutoFillBackground(true);
}

void RichTextBox::setScrollBars(int bars) {
  m_scrollBars = bars;
  // Value 1 allows the horizontal bar, 2 the vertical, 3 both and 0 neither; an allowed bar
  // appears only when the text needs it.
  m_edit->setHorizontalScrollBarPolicy((bars & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  m_edit->setVerticalScrollBarPolicy((bars & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}
