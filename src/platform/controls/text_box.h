#pragma once
// A text box, single- or multi-line. Change fires for every change of the text, typed or set from
// code (handlers test gSuppressEvents). KeyDown and KeyPress see each key before the box does; a
// handler that sets the code to 0 swallows the key, one that changes KeyAscii types another
// character.

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/controls/control_paint.h"
#include "platform/core/control.h"

class QLineEdit;
class QPlainTextEdit;

class TextBox : public Control {
public:
  // Whether the box is multi-line is fixed when it is made, as in a window design.
  explicit TextBox(QWidget* container, bool multiLine = false);

  bool MultiLine() const { return m_multiLine; }

  std::string Text() const;
  // A one-line box puts its caret at the start of a text set from code, so that the text is read
  // from its beginning.
  void setText(const std::string& text);
  // What the box shows. A one-line box the user is not in shows its whole text, or, wider than
  // the box, its beginning cut at the right with "…" (a number in the exponent form keeps its
  // exponent: "6.0423…E+09"), and the whole text as its tip; the one the user is in shows the
  // whole text, scrolled to the caret. A multi-line box wraps: its whole text.
  std::string shownText() const;
  int32_t BackColor() const { return m_backColor; }
  void setBackColor(int32_t c);
  int32_t ForeColor() const { return m_foreColor; }
  void setForeColor(int32_t c);
  FontSpec Font() const { return m_font; }
  void setFont(const FontSpec& f);
  // Characters; 0 for no limit. Text set from code is cut to it too, so a box that shows a stored
  // text has none: its window checks the length when it stores the text, and says so.
  int MaxLength() const { return m_maxLength; }
  void setMaxLength(int n);
  // Of a multi-line box: 0 none, 1 horizontal, 2 vertical, 3 both. Without a horizontal bar the
  // lines wrap at the box's width.
  int ScrollBars() const { return m_scrollBars; }
  void setScrollBars(int s);
  // Read-only: the text can be selected and copied but not changed by the user.
  bool Locked() const { return m_locked; }
  void setLocked(bool on);
  // 0 left, 1 right, 2 centre.
  int Alignment() const { return m_alignment; }
  void setAlignment(int a);
  // 0 none, 1 the sunken border.
  int BorderStyle() const { return m_borderStyle; }
  void setBorderStyle(int s);

  // Selection in characters from 0.
  int SelStart() const;
  void setSelStart(int start);
  int SelLength() const;
  void setSelLength(int length);
  std::string SelText() const;
  // Replaces the selection (or inserts at the caret).
  void setSelText(const std::string& text);

  std::function<void()> Change;
  std::function<void(int& keyCode, int shift)> KeyDown;
  std::function<void(int& keyCode, int shift)> KeyUp;
  std::function<void(int& keyAscii)> KeyPress;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
  std::function<void()> Click;
  std::function<void()> DblClick;

  void copyPropertiesFrom(const TextBox& other);

private:
  void applyLook();
  void enforceMaxLength();
  QLineEdit* line() const;
  QPlainTextEdit* plain() const;
  bool m_multiLine;
  int32_t m_backColor = SystemColour::Window;
  int32_t m_foreColor = SystemColour::WindowText;
  FontSpec m_font;
  int m_maxLength = 0;
  int m_scrollBars = 0;
  bool m_locked = false;
  int m_alignment = 0;
  int m_borderStyle = 1;
  bool m_cutting = false;
  QString m_lastPlainText;  // of a multi-line box, to tell a real change from a cut key
};

// The text box whose widget this is, or nullptr: for checks over every field of a window.
TextBox* textBoxOfWidget(QWidget* widget);
