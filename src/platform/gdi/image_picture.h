#pragma once
// The drawing a picture box does on its persistent image, in twips: Line, Line ... B, Circle,
// PSet, text measurement in its font, Cls, and the properties they read (FillColor, FillStyle,
// DrawWidth, ForeColor, font). It draws through an image device context, so a picture box and
// a metafile played back onto an image give the same pixels for the same GDI calls. A picture
// box owns one, bound to its image and its repaint request.

#include <QImage>
#include <functional>

#include "platform/gdi/core/drawing_target.h"
#include "platform/gdi/image_device_context.h"

class ImagePicture : public PictureTarget {
public:
  // image: the box's persistent image, kept by the caller; changed: asks for a repaint.
  // twipsPerPixel: the screen's, 15 at 96 DPI.
  ImagePicture(QImage* image, double twipsPerPixel, std::function<void()> changed = {});
  ~ImagePicture() override;

  void setImage(QImage* image) { m_dc.setImage(image); }
  QImage* image() const { return m_dc.image(); }

  void Cls() override;
  int32_t FillColor() const override { return m_fillColour; }
  void setFillColor(int32_t colour) override { m_fillColour = colour; }
  int16_t FillStyle() const override { return m_fillStyle; }
  void setFillStyle(int16_t style) override { m_fillStyle = style; }
  int16_t DrawWidth() const override { return m_drawWidth; }
  void setDrawWidth(int16_t width) override { m_drawWidth = width < 1 ? int16_t(1) : width; }

  void Line(float x1, float y1, float x2, float y2, int32_t colour) override;
  void LineBox(float x1, float y1, float x2, float y2, int32_t colour) override;
  void Circle(float x, float y, float radius, int32_t colour) override;
  void PSet(float x, float y, int32_t colour) override;
  float TextWidth(const std::string& text) override;
  float TextHeight(const std::string& text) override;

  std::string FontName() const override { return m_fontName; }
  void setFontName(const std::string& name) override { m_fontName = name; }
  float FontSize() const override { return m_fontSize; }
  void setFontSize(float points) override { m_fontSize = points; }
  bool FontBold() const override { return m_fontBold; }
  void setFontBold(bool bold) override { m_fontBold = bold; }
  int32_t ForeColor() const override { return m_foreColour; }
  void setForeColor(int32_t colour) override;

  gdi::HDC hDC() override { return m_dc.handle(); }

  int32_t BackColor() const { return m_backColour; }
  void setBackColor(int32_t colour) { m_backColour = colour; }
  float CurrentX() const { return m_currentX; }
  float CurrentY() const { return m_currentY; }
  void setCurrentX(float x) { m_currentX = x; }
  void setCurrentY(float y) { m_currentY = y; }

private:
  int32_t px(float twips) const;  // nearest pixel, halves to even
  // Selects a pen of the colour and draw width and the fill brush; restore() puts the
  // previous ones back and deletes them.
  void choose(int32_t colour, bool fill);
  void restore();
  gdi::SIZE measure(const std::string& text);

  gdi::ImageDeviceContext m_dc;
  double m_twipsPerPixel;
  int32_t m_fillColour = 0;
  int16_t m_fillStyle = 1;  // transparent, as a new picture box
  int16_t m_drawWidth = 1;
  int32_t m_foreColour = 0;
  int32_t m_backColour = 0xFFFFFF;
  std::string m_fontName = "MS Sans Serif";
  float m_fontSize = 8.25f;
  bool m_fontBold = false;
  float m_currentX = 0;
  float m_currentY = 0;
  gdi::HGDIOBJ m_pen = 0, m_brush = 0, m_oldPen = 0, m_oldBrush = 0;
};
