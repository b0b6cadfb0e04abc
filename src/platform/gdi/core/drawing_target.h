#pragma once
// A drawing target as the plot code sees it: a picture box of a plot window, or a metafile
// object recording the same plot. Renderers ask its kind and use the few members both kinds
// have (Cls, FillColor, FillStyle, DrawWidth); the picture-box members below are used only
// after the target was found to be a picture box. Coordinates are twips, colours Windows
// colour values.

#include <cstdint>
#include <string>

#include "platform/gdi/core/gdi.h"

class DrawingTarget {
public:
  virtual ~DrawingTarget() = default;

  // Whether the target is a metafile object (the only other kind is a picture box).
  virtual bool IsMetafile() const = 0;

  virtual void Cls() = 0;
  virtual int32_t FillColor() const = 0;
  virtual void setFillColor(int32_t colour) = 0;
  virtual int16_t FillStyle() const = 0;  // 0 solid, 1 transparent
  virtual void setFillStyle(int16_t style) = 0;
  virtual int16_t DrawWidth() const = 0;  // pixels
  virtual void setDrawWidth(int16_t width) = 0;
};

// What the drawing primitives need of a picture box. Its drawing follows the box's own rules:
// the draw width is the pen width in pixels; a box (Line with B) and a circle paint their
// interior with the fill colour when the fill style is 0; every method moves the current
// position (end of a line or box, the point, the centre of a circle).
class PictureTarget : public DrawingTarget {
public:
  bool IsMetafile() const final { return false; }

  virtual void Line(float x1, float y1, float x2, float y2, int32_t colour) = 0;
  virtual void LineBox(float x1, float y1, float x2, float y2, int32_t colour) = 0;  // Line ..., B
  virtual void Circle(float x, float y, float radius, int32_t colour) = 0;
  virtual void PSet(float x, float y, int32_t colour) = 0;
  virtual float TextWidth(const std::string& text) const = 0;   // twips, current font
  virtual float TextHeight(const std::string& text) const = 0;  // twips, current font

  virtual std::string FontName() const = 0;
  virtual void setFontName(const std::string& name) = 0;
  virtual float FontSize() const = 0;  // points
  virtual void setFontSize(float points) = 0;
  virtual bool FontBold() const = 0;
  virtual void setFontBold(bool bold) = 0;
  virtual int32_t ForeColor() const = 0;
  virtual void setForeColor(int32_t colour) = 0;

  // The box's device context: drawing through it lands in the box's persistent image, in
  // pixels; its text colour is the fore colour.
  virtual gdi::HDC hDC() = 0;
};
