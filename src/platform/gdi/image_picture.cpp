/*
 * Turns drawing calls in twips into GDI calls in pixels on an image device context. Line, box and
 * circle each select a temporary pen and brush, draw, and put the old ones back. These and PSet
 * then move the current point, which Cls resets to 0, 0.
 */
#include "platform/gdi/image_picture.h"

#include <cmath>
#include <cstring>

// A twips-per-pixel value of zero or less falls back to 15, as px divides by it.
ImagePicture::ImagePicture(QImage* image, double twipsPerPixel, std::function<void()> changed)
    : m_dc(image, std::move(changed)), m_twipsPerPixel(twipsPerPixel > 0 ? twipsPerPixel : 15.0) {
  gdi::SetTextColor(m_dc.handle(), m_foreColour);
}

ImagePicture::~ImagePicture() = default;

// At 15 twips per pixel, 22.5 twips is 1.5 and gives 2, while 37.5 is 2.5 and also gives 2.
int32_t ImagePicture::px(float twips) const {
  return static_cast<int32_t>(std::nearbyint(static_cast<float>(twips / m_twipsPerPixel)));
}

void ImagePicture::setForeColor(int32_t colour) {
  m_foreColour = colour;
  gdi::SetTextColor(m_dc.handle(), colour);
}

void ImagePicture::Cls() {
  if (QImage* image = m_dc.image()) {
    const int32_t c = m_backColour;
    image->fill(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
  }
  m_currentX = m_currentY = 0;
}

// The old handles sit in one set of members, so calls cannot nest: each choose needs its restore
// before the next.
void ImagePicture::choose(int32_t colour, bool fill) {
  m_pen = gdi::CreatePen(gdi::PS_SOLID, m_drawWidth, colour);
  m_oldPen = gdi::SelectObject(m_dc.handle(), m_pen);
  const bool solid = fill && m_fillStyle == 0;
  m_brush = gdi::CreateBrushIndirect({solid ? gdi::BS_SOLID : gdi::BS_HOLLOW, m_fillColour, 0});
  m_oldBrush = gdi::SelectObject(m_dc.handle(), m_brush);
}

// The old objects are selected first, because GDI does not delete an object still in use.
void ImagePicture::restore() {
  gdi::SelectObject(m_dc.handle(), m_oldPen);
  gdi::SelectObject(m_dc.handle(), m_oldBrush);
  gdi::DeleteObject(m_pen);
  gdi::DeleteObject(m_brush);
}

void ImagePicture::Line(float x1, float y1, float x2, float y2, int32_t colour) {
  choose(colour, false);
  gdi::MoveToEx(m_dc.handle(), px(x1), px(y1));
  gdi::LineTo(m_dc.handle(), px(x2), px(y2));
  restore();
  m_currentX = x2;
  m_currentY = y2;
}

void ImagePicture::LineBox(float x1, float y1, float x2, float y2, int32_t colour) {
  choose(colour, true);
  // The box covers both corners' pixels.
  const int32_t l = std::min(px(x1), px(x2)), r = std::max(px(x1), px(x2));
  const int32_t t = std::min(px(y1), px(y2)), b = std::max(px(y1), px(y2));
  // Rectangle excludes its right and bottom edge, hence the + 1: corners at pixels 0 and 2 pass 3
  // and cover 0 to 2.
  gdi::Rectangle(m_dc.handle(), l, t, r + 1, b + 1);
  restore();
  m_currentX = x2;
  m_currentY = y2;
}

void ImagePicture::Circle(float x, float y, float radius, int32_t colour) {
  choose(colour, true);
  const int32_t cx = px(x), cy = px(y), r = px(radius);
  // The box is 2r + 1 pixels wide, so the centre pixel has r pixels on either side.
  gdi::Ellipse(m_dc.handle(), cx - r, cy - r, cx + r + 1, cy + r + 1);
  restore();
  m_currentX = x;
  m_currentY = y;
}

void ImagePicture::PSet(float x, float y, int32_t colour) {
  gdi::SetPixel(m_dc.handle(), px(x), px(y), colour);
  m_currentX = x;
  m_currentY = y;
}

gdi::SIZE ImagePicture::measure(const std::string& text) {
  gdi::LOGFONT lf;
  // A point is 20 twips, and the minus sign asks for the em height: 8.25 points at 15 twips per
  // pixel gives -11.
  lf.lfHeight = static_cast<int32_t>(std::nearbyint(static_cast<float>(m_fontSize * -20.0f / m_twipsPerPixel)));
  lf.lfWeight = m_fontBold ? 700 : 400;
  std::strncpy(lf.lfFaceName, m_fontName.c_str(), sizeof lf.lfFaceName - 1);
  return gdi::textMeasurer().measure(lf, gdi::ansiText(text), nullptr);
}

float ImagePicture::TextWidth(const std::string& text) {
  return static_cast<float>(measure(text).cx * m_twipsPerPixel);
}

float ImagePicture::TextHeight(const std::string& text) {
  return static_cast<float>(measure(text).cy * m_twipsPerPixel);
}
