#pragma once
// A label: text painted on its own or on the container's background. The text wraps at the
// label's width and starts at its top, as the program's layouts expect.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/controls/control_paint.h"
#include "platform/core/control.h"

class Label : public Control {
public:
  explicit Label(QWidget* container);

  std::string Caption() const { return m_caption; }
  void setCaption(const std::string& caption);
  // 0 left, 1 right, 2 centre.
  int Alignment() const { return m_alignment; }
  void setAlignment(int a);
  int32_t BackColor() const { return m_backColor; }
  void setBackColor(int32_t c);
  int32_t ForeColor() const { return m_foreColor; }
  void setForeColor(int32_t c);
  // 0 transparent (the container shows through), 1 opaque.
  int BackStyle() const { return m_backStyle; }
  void setBackStyle(int s);
  FontSpec Font() const { return m_font; }
  void setFont(const FontSpec& f);
  // The text always wraps at the label's width. With AutoSize the label takes the size of its
  // text: one line as wide as the text, or, with WordWrap, its width kept and its height grown
  // or shrunk to the wrapped lines.
  bool AutoSize() const { return m_autoSize; }
  void setAutoSize(bool on);
  bool WordWrap() const { return m_wordWrap; }
  void setWordWrap(bool on);
  // 0 none, 1 a single black line.
  int BorderStyle() const { return m_borderStyle; }
  void setBorderStyle(int s);
  // Off by default: labels show data (file paths, names) in which "&" is an ordinary character.
  bool UseMnemonic() const { return m_useMnemonic; }
  void setUseMnemonic(bool on);

  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(int button, int shift, float x, float y)> MouseDown;
  std::function<void(int button, int shift, float x, float y)> MouseUp;
  std::function<void(int button, int shift, float x, float y)> MouseMove;

  void copyPropertiesFrom(const Label& other);

protected:
  void resized() override;

private:
  void changed();
  std::string m_caption;
  int m_alignment = 0;
  int32_t m_backColor = SystemColour::ButtonFace;
  int32_t m_foreColor = SystemColour::ButtonText;
  int m_backStyle = 1;
  FontSpec m_font;
  bool m_autoSize = false;
  bool m_wordWrap = false;
  int m_borderStyle = 0;
  bool m_useMnemonic = false;
  bool m_growing = false;
  friend class LabelWidget;
};
