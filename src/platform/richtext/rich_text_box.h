#pragma once
// RichTextBox: read-only display of a rich-text (RTF) document, as the help windows show their
// topics. The text comes from a file (LoadFile) or from code (TextRTF, or Text for plain text).

#include <QTextEdit>
#include <cstdint>
#include <string>

#include "platform/core/control.h"
#include "platform/richtext/rtf_reader.h"

class QTextDocument;

class RichTextBox : public Control {
public:
  // The longest file LoadFile reads: many times the longest help topic.
  static constexpr size_t kMaxRichTextFileBytes = 16 * 1024 * 1024;

  explicit RichTextBox(QWidget* container = nullptr);

  // Shows a rich-text file. A file that does not start like RTF is shown as plain Windows-1252
  // text. Raises error 53 when the file does not exist and 75 when it cannot be read (a pipe or a
  // device, or longer than kMaxRichTextFileBytes); the box then keeps what it showed.
  void LoadFile(const std::string& path);
  std::string FileName() const { return m_fileName; }

  // The RTF last given (by LoadFile or setTextRTF); setting it replaces the whole display.
  std::string TextRTF() const { return m_rtf; }
  void setTextRTF(const std::string& rtfBytes);

  // The displayed text without formatting, paragraphs separated by "\n" (UTF-8).
  std::string Text() const { return m_plainText; }
  void setText(const std::string& utf8);

  int32_t BackColor() const { return m_backColour; }
  void setBackColor(int32_t colour);

  // 0 none, 1 horizontal, 2 vertical, 3 both; a bar appears only while the text needs it.
  int ScrollBars() const { return m_scrollBars; }
  void setScrollBars(int bars);

  QTextEdit* textEdit() const { return m_edit; }
  // The document as the reader understood it (empty after setText).
  const rtf::Document& document() const { return m_document; }

private:
  void show(const rtf::Document& doc);

  QTextEdit* m_edit;
  rtf::Document m_document;
  std::string m_rtf;
  std::string m_plainText;
  std::string m_fileName;
  int32_t m_backColour = 0xFFFFFF;
  int m_scrollBars = 2;
};

// Fills a QTextDocument from the reader's model: one block per paragraph, one fragment per run.
void buildTextDocument(const rtf::Document& source, QTextDocument& target);
