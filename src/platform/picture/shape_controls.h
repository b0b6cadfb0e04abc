#pragma once
// Shape and Line controls: outlines that lie above a picture box's drawing without touching its
// image. They take no mouse input (the picture beneath gets it), and they follow the drawing: in
// a draw mode other than copy pen they combine their colour with the picture's pixels beneath
// them, so an inverting selection box stays visible on any plot and disappears with Visible.
//
// Their container is normally a PictureBox's widget(); over any other container a non-copy draw
// mode combines with that container's background colour.

#include <cstdint>

#include "platform/core/colour.h"
#include "platform/core/control.h"

class QPainter;

class ShapeControl : public Control {
public:
  explicit ShapeControl(QWidget* container = nullptr);

  // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square. Squares and
  // circles take the shorter side and sit centred in the control's rectangle.
  int Shape() const { return m_shape; }
  void setShape(int shape);
  int32_t BorderColor() const { return m_borderColor; }
  void setBorderColor(int32_t colour);
  // Pixels. A solid or broken border is centred on the outline of the shape, so a wide one
  // reaches beyond the control's rectangle; an inside-solid border (6) stays within it.
  int BorderWidth() const { return m_borderWidth; }
  void setBorderWidth(int width);
  // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid. Broken
  // styles need BorderWidth 1; wider borders are solid.
  int BorderStyle() const { return m_borderStyle; }
  void setBorderStyle(int style);
  int32_t FillColor() const { return m_fillColor; }
  void setFillColor(int32_t colour);
  int FillStyle() const { return m_fillStyle; }  // 0 solid, 1 transparent, 2..7 hatches
  void setFillStyle(int style);
  int32_t BackColor() const { return m_backColor; }
  void setBackColor(int32_t colour);
  int BackStyle() const { return m_backStyle; }  // 0 transparent, 1 opaque (BackColor)
  void setBackStyle(int style);
  int DrawMode() const { return m_drawMode; }  // 13 copy pen, 6 invert, 7 xor pen, 1..16
  void setDrawMode(int mode);

  void paint(QPainter& painter, const QRect& exposed);

private:
  void resized() override;
  int margin() const;
  void relayoutBorder();  // pixels the border reaches beyond the rectangle
  void changed();
  int m_shape = 0;
  int32_t m_borderColor = SystemColour::WindowText;
  int m_borderWidth = 1;
  int m_borderStyle = 1;
  int32_t m_fillColor = 0;
  int m_fillStyle = 1;
  int32_t m_backColor = SystemColour::Window;
  int m_backStyle = 0;
  int m_drawMode = 13;
};

class LineControl : public Control {
public:
  explicit LineControl(QWidget* container = nullptr);

  // End points in twips of the container; both end pixels are drawn.
  float X1() const { return m_x1; }
  float Y1() const { return m_y1; }
  float X2() const { return m_x2; }
  float Y2() const { return m_y2; }
  void setX1(float twips);
  void setY1(float twips);
  void setX2(float twips);
  void setY2(float twips);
  void setPoints(float x1, float y1, float x2, float y2);

  int32_t BorderColor() const { return m_borderColor; }
  void setBorderColor(int32_t colour);
  int BorderWidth() const { return m_borderWidth; }
  void setBorderWidth(int width);
  int BorderStyle() const { return m_borderStyle; }  // as ShapeControl
  void setBorderStyle(int style);
  int DrawMode() const { return m_drawMode; }
  void setDrawMode(int mode);

  void paint(QPainter& painter, const QRect& exposed);

private:
  void resized() override { relayout(); }
  void relayout();
  QPoint m_origin;  // pixel position of the widget in its container
  float m_x1 = 0;
  float m_y1 = 0;
  float m_x2 = 0;
  float m_y2 = 0;
  int32_t m_borderColor = SystemColour::WindowText;
  int m_borderWidth = 1;
  int m_borderStyle = 1;
  int m_drawMode = 13;
};
