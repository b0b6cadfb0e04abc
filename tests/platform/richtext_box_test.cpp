/*
 * Checks the rich text box from the outside: what it is given as RTF, plain text or a file must
 * come back through Text() and show in the QTextEdit it wraps. One small RTF topic serves both the
 * formatting test, which inspects the Qt document, and the file test, which writes it to a
 * temporary folder first. The last test covers colour, scroll bars and plain text.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "platform/core/colour.h"
#include "platform/richtext/rich_text_box.h"
#include "platform/runtime/errors.h"

namespace {
// Sizes in \fs are half points, so 28 gives 14 points and 20 gives 10. \li720 is in twips, half an
// inch, and \'e9 is the Windows-1252 byte for an accented e.
const char* const kTopic =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}{\\colortbl ;\\red255\\green0\\blue0;}"
    "\\pard\\qc\\b\\fs28 Title\\b0\\fs20\\par"
    "\\pard\\li720 Body \\cf1 red\\cf0\\tab \\i\\f1 caf\\'e9\\i0\\par}";

// The character format at the first occurrence of a text.
QTextCharFormat formatAt(QTextDocument* doc, const QString& text) {
  const QTextCursor found = doc->find(text);
  QTextCursor c(doc);
  // charFormat describes the character before the cursor, so the cursor must stand one past the
  // start of the match. At the start itself it could report the run before.
  c.setPosition(found.selectionStart() + 1);
  return c.charFormat();
}
}  // namespace

TEST(RichTextBox, ShowsFormattedText) {
  RichTextBox box;
  box.setTextRTF(kTopic);
  EXPECT_EQ(box.Text(), "Title\nBody red\tcaf\xC3\xA9");
  QTextDocument* doc = box.textEdit()->document();
  // The \par that ends the body closes the second paragraph and must not leave an empty third one.
  ASSERT_EQ(doc->blockCount(), 2);
  EXPECT_TRUE(doc->firstBlock().blockFormat().alignment() & Qt::AlignHCenter);
  EXPECT_GT(doc->lastBlock().blockFormat().leftMargin(), 0.0);

  // The family is the one put on the run, so Arial in the source is expected as Liberation Sans
  // and Times New Roman as Liberation Serif.
  struct Case { const char* name; QString text; bool bold; bool italic; double points; QColor colour; QString family; };
  const Case cases[] = {
      {"title", "Title", true, false, 14.0, Qt::black, "Liberation Sans"},
      {"body", "Body", false, false, 10.0, Qt::black, "Liberation Sans"},
      {"red", "red", false, false, 10.0, QColor(255, 0, 0), "Liberation Sans"},
      {"italic serif", QString::fromUtf8("caf\xC3\xA9"), false, true, 10.0, Qt::black, "Liberation Serif"},
  };
  for (const Case& c : cases) {
    const QTextCharFormat f = formatAt(doc, c.text);
    EXPECT_EQ(f.fontWeight() >= QFont::Bold, c.bold) << c.name;
    EXPECT_EQ(f.fontItalic(), c.italic) << c.name;
    EXPECT_DOUBLE_EQ(f.fontPointSize(), c.points) << c.name;
    EXPECT_EQ(f.foreground().color(), c.colour) << c.name;
    EXPECT_EQ(f.fontFamilies().toStringList().value(0), c.family) << c.name;
  }
  EXPECT_TRUE(box.textEdit()->isReadOnly());
}

TEST(RichTextBox, LoadsFilesAndReportsMissingOnes) {
  QTemporaryDir dir;
  const QString rtfPath = dir.filePath("topic.rtf");
  const QString txtPath = dir.filePath("notes.txt");
  {
    // The inner scope destroys both QFile objects, which flushes and closes them before LoadFile
    // reads the files.
    QFile f(rtfPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kTopic);
    QFile t(txtPath);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    // A Windows line end and a single Windows-1252 byte: Text() must give a bare newline and
    // UTF-8. The braces must survive as ordinary characters.
    t.write("plain {text}\r\nna\xEFve");
  }
  RichTextBox box;
  box.LoadFile(rtfPath.toStdString());
  EXPECT_EQ(box.Text(), "Title\nBody red\tcaf\xC3\xA9");
  EXPECT_EQ(box.TextRTF(), kTopic);

  box.LoadFile(txtPath.toStdString());
  EXPECT_EQ(box.Text(), "plain {text}\nna\xC3\xAFve");

  try {
    box.LoadFile(dir.filePath("missing.rtf").toStdString());
    // Reached only when LoadFile returns normally; without it a missing error would pass
    // unnoticed.
    ADD_FAILURE() << "no error for a missing file";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number, ErrorNumber::FileNotFound);
  }
  EXPECT_EQ(box.Text(), "plain {text}\nna\xC3\xAFve");  // what was shown stays
}

TEST(RichTextBox, BackColourAndScrollBars) {
  RichTextBox box;
  box.setBackColor(rgb(255, 255, 192));
  EXPECT_EQ(box.BackColor(), rgb(255, 255, 192));
  // Base is the palette role a text edit paints behind its text, so this checks the colour shown
  // and not just the stored value.
  EXPECT_EQ(box.textEdit()->palette().color(QPalette::Base), QColor(255, 255, 192));
  box.setScrollBars(0);
  EXPECT_EQ(box.textEdit()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  box.setScrollBars(3);
  EXPECT_EQ(box.textEdit()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  EXPECT_EQ(box.textEdit()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  box.setText("just text");
  EXPECT_EQ(box.Text(), "just text");
  EXPECT_EQ(box.textEdit()->toPlainText(), "just text");
}
