/*
 * Draws a filled and outlined quadrilateral by turning its corners from twips into a closed ring
 * of pixels and handing that to the picture's device context.
 */
#include "plots/sunflower/sunflower_shapes.h"

#include "drawing/drawing_interface.h"
#include "shell/screen_metrics.h"

std::array<gdi::POINT, 5> quadrilateralPixels(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                              float y4, float tpp) {
  // With 15 twips to a pixel, x = 100 gives 6.67 and so pixel 7.
  auto px = [tpp](float x, float y) { return gdi::POINT{m009Nearest(x / tpp), m009Nearest(y / tpp)}; };
  return {px(x1, y1), px(x2, y2), px(x3, y3), px(x4, y4), px(x1, y1)};
}

void m016DrawQuadrilateral(DrawingTarget& target, int32_t outline, int32_t fill, float x1, float y1, float x2,
                           float y2, float x3, float y3, float x4, float y4) {
  // The cast below is valid only for a picture, so a metafile has to leave first.
  if (target.IsMetafile()) return;
  PictureTarget& p = static_cast<PictureTarget&>(target);
  p.setDrawWidth(1);
  p.setFillColor(fill);
  p.setForeColor(outline);
  const std::array<gdi::POINT, 5> points = quadrilateralPixels(x1, y1, x2, y2, x3, y3, x4, y4, gTwipsPerPixel);
  const gdi::HDC dc = p.hDC();
  // The device context draws with its own pen and brush: give it the outline and the fill.
  const gdi::HGDIOBJ pen = gdi::CreatePen(int32_t(gdi::PS_SOLID), 1, gdi::COLORREF(outline));
  const gdi::HGDIOBJ brush = gdi::CreateSolidBrush(gdi::COLORREF(fill));
  // The old pen and brush are kept to be selected again before the deletes, as GDI objects must
  // not be deleted while selected.
  const gdi::HGDIOBJ oldPen = gdi::SelectObject(dc, pen);
  const gdi::HGDIOBJ oldBrush = gdi::SelectObject(dc, brush);
  gdi::Polygon(dc, points.data(), 5);
  gdi::Polyline(dc, points.data(), 5);
  gdi::SelectObject(dc, oldPen);
  gdi::SelectObject(dc, oldBrush);
  gdi::DeleteObject(pen);
  gdi::DeleteObject(brush);
}
