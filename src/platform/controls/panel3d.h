#pragma once
// The 3-D panel and the 3-D frame: captioned containers with bevels. A panel is also the
// program's message bar and status panel, and some panels react to the mouse like buttons.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/controls/control_paint.h"
#include "platform/core/control.h"

class Panel3D : public Control {
public:
  explicit Panel3D(QWidget* container);

  // Child controls are placed in this widget, in twips from the panel's top-left corner.
  QWidget* inner() const { return widget(); }

  std::string Caption() const { return m_caption; }
  void setCaption(const std::string& caption);
  // 0 left-top, 1 left-middle, 2 left-bottom, 3 right-top, 4 right-middle, 5 right-bottom,
  // 6 centre-top, 7 centre-middle (the default), 8 centre-bottom.
  int Alignment() const { return m_alignment; }
  void setAlignment(int a);
  FontSpec Font() const { return m_font; }
  void setFont(const FontSpec& f);
  int32_t BackColor() const { return m_backColor; }
  void setBackColor(int32_t c);
  int32_t ForeColor() const { return m_foreColor; }
  void setForeColor(int32_t c);
  // 0 none, 1 inset, 2 raised.
  int BevelOuter() const { return m_bevelOuter; }
  void setBevelOuter(int b);
  int BevelInner() const { return m_bevelInner; }
  void setBevelInner(int b);
  int BevelWidth() const { return m_bevelWidth; }  // pixels per bevel
  void setBevelWidth(int w);
  int BorderWidth() const { return m_borderWidth; }  // pixels between the outer and inner bevel
  void setBorderWidth(int w);
  bool Outline() const { return m_outline; }  // a black line around everything
  void setOutline(bool on);

  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(int button, int shift, float x, float y)> MouseDown;
  std::function<void(int button, int shift, float x, float y)> MouseUp;
  std::function<void(int button, int shift, float x, float y)> MouseMove;
  std::function<void()> MouseEnter;
  std::function<void()> MouseLeave;

  void copyPropertiesFrom(const Panel3D& other);

  // Pixels of the panel, inside its outline and bevels, that its caption is drawn in.
  QRect captionRoom() const;

private:
  void repaint();
  std::string m_caption;
  int m_alignment = 7;
  FontSpec m_font;
  int32_t m_backColor = SystemColour::ButtonFace;
  int32_t m_foreColor = 0;
  int m_bevelOuter = 2;
  int m_bevelInner = 0;
  int m_bevelWidth = 1;
  int m_borderWidth = 3;
  bool m_outline = false;
  friend class Panel3DWidget;
};

// The panel a widget shows, or null for any other widget.
Panel3D* panel3DOfWidget(QWidget* widget);

class Frame3D : public Control {
public:
  explicit Frame3D(QWidget* container);

  QWidget* inner() const { return widget(); }

  std::string Caption() const { return m_caption; }
  void setCaption(const std::string& caption);
  // Of the caption on the top edge: 0 left, 1 right, 2 centre.
  int Alignment() const { return m_alignment; }
  void setAlignment(int a);
  FontSpec Font() const { return m_font; }
  void setFont(const FontSpec& f);
  int32_t BackColor() const { return m_backColor; }
  void setBackColor(int32_t c);
  int32_t ForeColor() const { return m_foreColor; }
  void setForeColor(int32_t c);
  // 0 an etched (inset) line, 1 a raised line.
  int ShadowStyle() const { return m_shadowStyle; }
  void setShadowStyle(int s);

  std::function<void()> Click;
  std::function<void(int button, int shift, float x, float y)> MouseDown;
  std::function<void(int button, int shift, float x, float y)> MouseUp;

private:
  void repaint();
  std::string m_caption;
  int m_alignment = 0;
  FontSpec m_font;
  int32_t m_backColor = SystemColour::ButtonFace;
  int32_t m_foreColor = 0;
  int m_shadowStyle = 0;
  friend class Frame3DWidget;
};
