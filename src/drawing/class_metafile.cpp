#include "drawing/class_metafile.h"

#include <algorithm>
#include <cmath>

#include "drawing/drawing_interface.h"
#include "drawing/module_gdi.h"
#include "platform/runtime/errors.h"
#include "shell/screen_metrics.h"

ClassMetafile::ClassMetafile() : m_twipsPerPixelX(gTwipsPerPixel), m_twipsPerPixelY(gTwipsPerPixel) {}

int32_t ClassMetafile::pixelX(float twips) const { return m009Nearest(twips / m_twipsPerPixelX); }
int32_t ClassMetafile::pixelY(float twips) const { return m009Nearest(twips / m_twipsPerPixelY); }

gdi::HGDIOBJ ClassMetafile::makePen(int32_t colour) {
  return GDICreatePen(static_cast<uint32_t>(m_penStyle | m_penCap | m_penJoin), m_penWidth, colour);
}

void ClassMetafile::PutText(float X1, float Y1, const std::string& TextString, int16_t VerticalFlag) {
  endPointRun();
  GDISetBkMode(m_hdc, gdi::TRANSPARENT);
  gLogFont.lfWeight = 700;
  gLogFont.lfItalic = 0;
  gLogFont.lfUnderline = 0;
  m009SetFaceName(gLogFont, "Arial");
  gLogFont.lfHeight = m009Nearest(14.0f * -20.0f / gTwipsPerPixel);
  gLogFont.lfEscapement = m009Escapement(VerticalFlag);
  const gdi::HGDIOBJ font = GDICreateFontIndirect(gLogFont);
  if (font == 0) return;
  const gdi::HGDIOBJ replaced = GDISelectObject(m_hdc, font);
  GDITextOut(m_hdc, m009Nearest(X1 / gTwipsPerPixel), m009Nearest(Y1 / gTwipsPerPixel), TextString);
  if (replaced) GDISelectObject(m_hdc, replaced);
  GDIDeleteObject(font);
}

void ClassMetafile::SetLineJoin(int32_t lJoin) {
  releasePointPen();
  m_penJoin = lJoin;
}

void ClassMetafile::SetLineCap(int32_t lCap) {
  releasePointPen();
  m_penCap = lCap;
}

void ClassMetafile::SetPixel(float pX1, float pY1, int32_t pColor) {
  const int32_t x = pixelX(pX1), y = pixelY(pY1);
  if (drawnInRun(x, y, 1, pColor, 0)) return;
  GDISetPixel(m_hdc, x, y, pColor);
}

bool ClassMetafile::drawnInRun(int32_t x, int32_t y, int kind, int32_t colour, int32_t radius) {
  if (m_hdc == 0) return false;  // nothing is recorded; the call fails as it always did
  if (!m_runOpen || kind != m_runKind || colour != m_runColour || radius != m_runRadius) {
    // A new run. The stamps of earlier runs are told apart by number, so the grid is cleared
    // only when the numbers wrap.
    if (++m_run == 0) {
      std::fill(m_unitRuns.begin(), m_unitRuns.end(), 0u);
      m_run = 1;
    }
    m_runOpen = true;
    m_runKind = kind;
    m_runColour = colour;
    m_runRadius = radius;
  }
  if (x < 0 || y < 0 || x >= m_unitsWide || y >= m_unitsHigh) return false;
  if (m_unitRuns.empty()) m_unitRuns.assign(size_t(m_unitsWide) * size_t(m_unitsHigh), 0u);
  uint32_t& stamp = m_unitRuns[size_t(y) * size_t(m_unitsWide) + size_t(x)];
  if (stamp == m_run) return true;
  stamp = m_run;
  return false;
}

void ClassMetafile::CreateMetafile(int32_t XMin, int32_t YMin, int32_t XMax, int32_t YMax, bool EMF,
                                   const std::string& FileName) {
  mbMemory = FileName.empty();
  mbEMF = EMF;
  // Any context of the display answers the four measurements.
  const gdi::HDC display = gdi::GetDC(0);
  const double pixelsPerMmX = static_cast<double>(GDIGetHorzRes(display)) / GDIGetHorzSize(display);
  const double pixelsPerMmY = static_cast<double>(GDIGetVertRes(display)) / GDIGetVertSize(display);
  gdi::RECT frame;
  frame.left = m009Nearest(static_cast<float>(100.0 * (XMin / m_twipsPerPixelX) / pixelsPerMmX));
  frame.right = m009Nearest(static_cast<float>(100.0 * (XMax / m_twipsPerPixelX) / pixelsPerMmX));
  frame.top = m009Nearest(static_cast<float>(100.0 * (YMin / m_twipsPerPixelY) / pixelsPerMmY));
  frame.bottom = m009Nearest(static_cast<float>(100.0 * (YMax / m_twipsPerPixelY) / pixelsPerMmY));

  // Only enhanced metafiles are made, whatever EMF says: nothing asks for the old kind.
  const gdi::HDC hdc = gdi::CreateEnhMetaFile(display, mbMemory ? nullptr : FileName.c_str(), &frame, "");
  if (hdc == 0) {
    if (mbMemory) raiseError(1, "Cannot create memory metafile", "ClassMetafile.CreateMetafile");
    raiseError(1, "Cannot create metafile " + FileName, "ClassMetafile.CreateMetafile");
  }
  m_hdc = hdc;
  gMetafileDC = hdc;
  m_runOpen = false;
  m_unitRuns.clear();
  m_unitsWide = std::max(0, pixelX(float(std::abs(XMax - XMin)))) + 2;
  m_unitsHigh = std::max(0, pixelY(float(std::abs(YMax - YMin)))) + 2;

  // One logical unit per display pixel, the origin at the top-left corner (for XMin = YMin = 0).
  gdi::SetMapMode(hdc, gdi::MM_ISOTROPIC);
  gdi::SetWindowExtEx(hdc, std::abs(XMax - XMin), std::abs(YMax - YMin));
  gdi::SetViewportExtEx(hdc, XMax, YMax);
  gdi::POINT origin{std::abs(XMin), std::abs(YMin)};
  gdi::LPtoDP(hdc, &origin, 1);
  gdi::SetViewportOrgEx(hdc, origin.x, origin.y);
}

void ClassMetafile::CloseMetafile() {
  if (m_hdc == 0) return;
  releasePointPen();
  m_unitRuns = {};
  mhMeta = gdi::CloseEnhMetaFile(m_hdc);
  m_hdc = 0;
  // The pen, brush and font left selected are ours and nothing else uses them now.
  for (gdi::HGDIOBJ* h : {&m_pen, &m_brushHandle, &m_font}) {
    if (*h) gdi::DeleteObject(*h);
    *h = 0;
  }
}

void ClassMetafile::DeleteMetafile() {
  CloseMetafile();
  if (mhMeta != 0) gdi::DeleteEnhMetaFile(mhMeta);
  mhMeta = 0;
}

bool ClassMetafile::PutClipboard(int32_t hWnd) {
  if (gdi::OpenClipboard(hWnd) == 0) return false;
  gdi::EmptyClipboard();
  const bool placed = mhMeta != 0 && gdi::SetClipboardData(gdi::CF_ENHMETAFILE, mhMeta) != 0;
  gdi::CloseClipboard();
  // Only a metafile the clipboard took is the clipboard's; otherwise DeleteMetafile frees it.
  if (placed) mhMeta = 0;
  return placed;
}

void ClassMetafile::setFillStyle(int16_t style) {
  m_fillStyleProperty = style;
  SetFillStyle(style);
}

void ClassMetafile::setFillColor(int32_t colour) {
  m_fillColorProperty = colour;
  SetFillColor(colour);
}

void ClassMetafile::selectNewBrush() {
  endPointRun();
  const gdi::HGDIOBJ brush = GDICreateBrushIndirect(m_brush);
  const gdi::HGDIOBJ replaced = GDISelectObject(m_hdc, brush);
  if (replaced == 0) {
    // Not selected (no metafile open): the new brush must not outlive this call.
    if (brush) gdi::DeleteObject(brush);
    return;
  }
  GDIDeleteObject(replaced);
  m_brushHandle = brush;
}

void ClassMetafile::SetFillColor(int32_t pColor) {
  m_brush.lbColor = pColor;
  selectNewBrush();
}

void ClassMetafile::SetFillStyle(int16_t pStyle) {
  m_brush.lbStyle = static_cast<uint32_t>(pStyle);
  selectNewBrush();
}

void ClassMetafile::SetDrawWidth(int16_t pMultiple) {
  releasePointPen();
  m_penWidth = m_basePenWidth * pMultiple;
  const gdi::HGDIOBJ pen = makePen(m_foreColour);
  const gdi::HGDIOBJ replaced = GDISelectObject(m_hdc, pen);
  if (replaced == 0) {
    if (pen) gdi::DeleteObject(pen);
    return;
  }
  GDIDeleteObject(replaced);
  m_pen = pen;
}

void ClassMetafile::selectNewFont() {
  endPointRun();
  const gdi::HGDIOBJ font = GDICreateFontIndirect(gLogFont);
  const gdi::HGDIOBJ replaced = GDISelectObject(m_hdc, font);
  if (replaced == 0) {
    if (font) gdi::DeleteObject(font);
    return;
  }
  GDIDeleteObject(replaced);
  m_font = font;
}

void ClassMetafile::SetFontBold(bool pIsBold) {
  m_fontBold = pIsBold;
  gLogFont.lfWeight = pIsBold ? 700 : 400;
  selectNewFont();
}

void ClassMetafile::SetFontItalic(bool pIsItalic) {
  m_fontItalic = pIsItalic;
  gLogFont.lfItalic = pIsItalic ? 1 : 0;
  selectNewFont();
}

void ClassMetafile::SetFontUnderline(bool pIsUnderline) {
  m_fontUnderline = pIsUnderline;
  gLogFont.lfUnderline = pIsUnderline ? 1 : 0;
  selectNewFont();
}

void ClassMetafile::SetFontName(const std::string& pName) {
  m_fontName = pName;
  m009SetFaceName(gLogFont, pName);
  selectNewFont();
}

void ClassMetafile::SetFontSize(float pSize) {
  m_fontSize = pSize;
  gLogFont.lfHeight = m009Nearest(pSize * -20.0f / m_twipsPerPixelY);
  selectNewFont();
}

void ClassMetafile::SetForeColor(int32_t pColor) {
  releasePointPen();
  m_foreColour = pColor;
  const gdi::HGDIOBJ pen = makePen(pColor);
  const gdi::HGDIOBJ replaced = GDISelectObject(m_hdc, pen);
  GDISetTextColor(m_hdc, pColor);
  if (replaced == 0) {
    if (pen) gdi::DeleteObject(pen);
    return;
  }
  GDIDeleteObject(replaced);
  m_pen = pen;
}

float ClassMetafile::GetTextHeight(const std::string& pText) {
  gdi::SIZE size;
  GDIGetTextExtentPoint32(m_hdc, pText, size);
  return static_cast<float>(size.cy) * m_twipsPerPixelY;
}

float ClassMetafile::GetTextWidth(const std::string& pText) {
  gdi::SIZE size;
  GDIGetTextExtentPoint32(m_hdc, pText, size);
  return static_cast<float>(size.cx) * m_twipsPerPixelX;
}

void ClassMetafile::DrawSolidBox(float pX1, float pY1, float pX2, float pY2, int32_t pColor) {
  endPointRun();
  const gdi::HGDIOBJ pen = makePen(pColor);
  const gdi::HGDIOBJ replaced = GDISelectObject(m_hdc, pen);
  // Floors are whole numbers already, so the saturating rounding only guards extreme values.
  GDIRectangle(m_hdc, m009Nearest(std::floor(pX1 / m_twipsPerPixelX)),
               m009Nearest(std::floor(pY1 / m_twipsPerPixelY)),
               m009Nearest(std::floor(pX2 / m_twipsPerPixelX)) + 1,
               m009Nearest(std::floor(pY2 / m_twipsPerPixelY)) + 1);
  if (replaced) GDISelectObject(m_hdc, replaced);
  GDIDeleteObject(pen);
}

void ClassMetafile::DrawEmptyBox(float pX1, float pY1, float pX2, float pY2, int32_t pColor) {
  endPointRun();
  // The whole-twip part first, then the nearest pixel.
  const int32_t x1 = pixelX(std::floor(pX1)), y1 = pixelY(std::floor(pY1));
  const int32_t x2 = pixelX(std::floor(pX2)), y2 = pixelY(std::floor(pY2));
  const gdi::HGDIOBJ pen = makePen(pColor);
  const gdi::HGDIOBJ replaced = GDISelectObject(m_hdc, pen);
  GDIMoveToEx(m_hdc, x1, y1);
  GDILineTo(m_hdc, x2, y1);
  GDILineTo(m_hdc, x2, y2);
  GDILineTo(m_hdc, x1, y2);
  GDILineTo(m_hdc, x1, y1);
  if (replaced) GDISelectObject(m_hdc, replaced);
  GDIDeleteObject(pen);
}

void ClassMetafile::DrawCircle(float pX, float pY, float pRadius, int32_t pBorderColor) {
  const int32_t cx = pixelX(pX), cy = pixelY(pY), r = pixelY(pRadius);
  if (m_pointPen == 0 || pBorderColor != m_pointPenColour) {
    releasePointPen();
    const gdi::HGDIOBJ pen = makePen(pBorderColor);
    const gdi::HGDIOBJ replaced = GDISelectObject(m_hdc, pen);
    if (replaced == 0) {
      // Not selected (no metafile open): the pen must not outlive this call.
      if (pen) gdi::DeleteObject(pen);
    } else {
      m_pointPen = pen;
      m_pointPenReplaced = replaced;
      m_pointPenColour = pBorderColor;
    }
  }
  // After the pen: changing it ends the run.
  if (drawnInRun(cx, cy, 2, pBorderColor, r)) return;
  GDIEllipse(m_hdc, cx - r, cy - r, cx + r + 1, cy + r + 1);
}

void ClassMetafile::releasePointPen() {
  endPointRun();
  if (m_pointPen == 0) return;
  if (m_pointPenReplaced) GDISelectObject(m_hdc, m_pointPenReplaced);
  GDIDeleteObject(m_pointPen);
  m_pointPen = 0;
  m_pointPenReplaced = 0;
}

void ClassMetafile::DrawLine(float pX1, float pY1, float pX2, float pY2, int32_t pColor, bool bBar) {
  if (bBar) {
    DrawEmptyBox(pX1, pY1, pX2, pY2, pColor);
    return;
  }
  endPointRun();
  const int32_t x1 = pixelX(std::floor(pX1)), y1 = pixelY(std::floor(pY1));
  const int32_t x2 = pixelX(std::floor(pX2)), y2 = pixelY(std::floor(pY2));
  const gdi::HGDIOBJ pen = makePen(pColor);
  const gdi::HGDIOBJ replaced = GDISelectObject(m_hdc, pen);
  GDIMoveToEx(m_hdc, x1, y1);
  GDILineTo(m_hdc, x2, y2);
  if (replaced) GDISelectObject(m_hdc, replaced);
  GDIDeleteObject(pen);
}

void ClassMetafile::drawText(float x, float y, const std::string& text, int16_t direction) {
  endPointRun();
  GDISetBkMode(m_hdc, gdi::TRANSPARENT);
  gLogFont.lfWeight = m_fontBold ? 700 : 400;
  gLogFont.lfItalic = m_fontItalic ? 1 : 0;
  gLogFont.lfUnderline = m_fontUnderline ? 1 : 0;
  m009SetFaceName(gLogFont, m_fontName);
  gLogFont.lfHeight = m009Nearest(m_fontSize * -20.0f / m_twipsPerPixelY);
  gLogFont.lfEscapement = m009Escapement(direction);
  const gdi::HGDIOBJ font = GDICreateFontIndirect(gLogFont);
  const gdi::HGDIOBJ replaced = GDISelectObject(m_hdc, font);
  GDITextOut(m_hdc, pixelX(x), pixelY(y), text);
  // The font of the last font setter is selected again, so measuring stays in that font.
  if (replaced) GDISelectObject(m_hdc, replaced);
  if (font) GDIDeleteObject(font);
}

void ClassMetafile::DrawTextHorizontal(float pX, float pY, const std::string& pText) { drawText(pX, pY, pText, 0); }
void ClassMetafile::DrawTextVertical(float pX, float pY, const std::string& pText) { drawText(pX, pY, pText, 1); }
void ClassMetafile::DrawTextDownwards(float pX, float pY, const std::string& pText) { drawText(pX, pY, pText, 2); }
void ClassMetafile::PrintText(const std::string& pText) { DrawTextHorizontal(m_currentX, m_currentY, pText); }
