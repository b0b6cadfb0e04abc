/*
 * Records drawing calls in an enhanced metafile, converting twips to display pixels.
 * CreateMetafile opens the recording, CloseMetafile turns it into a handle, and PutClipboard gives
 * that handle away or DeleteMetafile frees it. Pixels and circles are not recorded at once but
 * held, so that a repeat of the same look on the same pixel replaces the earlier one. They are
 * written in their held order before the pen settings change and before the recording closes.
 * Pens, brushes and fonts follow one rule: an object is deleted only after another has taken its
 * place in the context.
 */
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

// Uses bold Arial at 14 points whatever the font setters chose, and leaves those values in the
// shared gLogFont.
void ClassMetafile::PutText(float X1, float Y1, const std::string& TextString, int16_t VerticalFlag) {
  endPointRun();
  GDISetBkMode(m_hdc, gdi::TRANSPARENT);
  gLogFont.lfWeight = 700;
  gLogFont.lfItalic = 0;
  gLogFont.lfUnderline = 0;
  m009SetFaceName(gLogFont, "Arial");
  // A negative height asks GDI for the character height without internal leading. At 15 twips per
  // pixel, -280 / 15 rounds to -19.
  gLogFont.lfHeight = m009Nearest(14.0f * -20.0f / gTwipsPerPixel);
  gLogFont.lfEscapement = m009Escapement(VerticalFlag);
  const gdi::HGDIOBJ font = GDICreateFontIndirect(gLogFont);
  if (font == 0) return;
  const gdi::HGDIOBJ replaced = GDISelectObject(m_hdc, font);
  GDITextOut(m_hdc, m009Nearest(X1 / gTwipsPerPixel), m009Nearest(Y1 / gTwipsPerPixel), TextString);
  // The previous font goes back first, because a font still selected in a context must not be
  // deleted.
  if (replaced) GDISelectObject(m_hdc, replaced);
  GDIDeleteObject(font);
}

void ClassMetafile::SetLineJoin(int32_t lJoin) {
  // Points already held must be written with the pen as it was when they were drawn.
  releasePointPen();
  m_penJoin = lJoin;
}

void ClassMetafile::SetLineCap(int32_t lCap) {
  releasePointPen();
  m_penCap = lCap;
}

// Radius and brush are 0 in a pixel's look, so pixels of one colour share one look whatever brush
// is set.
void ClassMetafile::SetPixel(float pX1, float pY1, int32_t pColor) {
  const int32_t x = pixelX(pX1), y = pixelY(pY1);
  // Without a metafile nothing is recorded; the call fails as it always did.
  if (m_hdc == 0) GDISetPixel(m_hdc, x, y, pColor);
  else holdPoint(x, y, PointLook{1, pColor, 0, 0, 0});
}

// Mixes in all five values of the look, then folds the high bits into the low ones.
size_t ClassMetafile::PointLookHash::operator()(const PointLook& l) const {
  uint64_t h = uint64_t(uint32_t(l.kind)) * 0x9E3779B97F4A7C15ull;
  for (uint32_t v : {uint32_t(l.colour), uint32_t(l.radius), l.brushStyle, uint32_t(l.brushColour)})
    h = (h ^ v) * 0x100000001B3ull;
  return size_t(h ^ (h >> 29));
}

// Gives each distinct look a small number, which is its index in m_looks. A short ring of recently
// used looks is tried first to spare the hash lookup; UINT32_MAX marks an unused place in it.
uint32_t ClassMetafile::lookNumber(const PointLook& look) {
  for (uint32_t recent : m_recentLooks)
    if (recent != UINT32_MAX && m_looks[recent] == look) return recent;
  // The current size is offered as the number, so it matches the index at which push_back then
  // stores a new look.
  const auto [at, added] = m_lookNumbers.try_emplace(look, uint32_t(m_looks.size()));
  if (added) m_looks.push_back(look);
  m_recentLooks[m_nextRecentLook++ % m_recentLooks.size()] = at->second;
  return at->second;
}

// Queues a point, keeping at most one point of each look per pixel. A run is a stretch of points
// of one look; each pixel's head records its latest point, as index + 1 with 0 for none, and the
// run that put it there.
void ClassMetafile::holdPoint(int32_t x, int32_t y, const PointLook& look) {
  const uint32_t number = lookNumber(look);
  if (number != m_runLook) {
    // A new run. Units keep the run numbers of earlier ones, so the grid is cleared only when
    // the numbers wrap.
    if (++m_run == 0) {
      std::fill(m_unitHeads.begin(), m_unitHeads.end(), UnitHead{});
      m_run = 1;
    }
    m_runLook = number;
  }
  const uint32_t index = uint32_t(m_heldPoints.size());
  // Points outside the grid have no head, so they are held without any check for repeats.
  if (x < 0 || y < 0 || x >= m_unitsWide || y >= m_unitsHigh) {
    m_heldPoints.push_back(HeldPoint{x, y, number, 0});
    return;
  }
  // Allocated at the first point that falls inside, so a picture without points needs no grid.
  if (m_unitHeads.empty()) m_unitHeads.assign(size_t(m_unitsWide) * size_t(m_unitsHigh), UnitHead{});
  UnitHead& head = m_unitHeads[size_t(y) * size_t(m_unitsWide) + size_t(x)];
  // The pixel already has its point from this run, so a repeat adds nothing to the queue.
  if (head.point != 0 && head.run == m_run) return;
  // Of the looks held on the unit, the one of this point (if any) is covered by it: taken out
  // of the unit's chain, marked and left for dropCoveredPoints.
  uint32_t earlier = head.point;
  // link refers to the place holding the current index, so taking a point out means overwriting
  // that place. If a pixel holds 7 (red) and then 4 (blue), a new red point marks 7 as covered and
  // is chained to 4.
  for (uint32_t* link = &earlier; *link != 0;) {
    HeldPoint& p = m_heldPoints[*link - 1];
    if (p.look == number) {
      p.look = kHeldPointCovered;
      ++m_coveredPoints;
      *link = p.earlierOnUnit;
      break;
    }
    link = &p.earlierOnUnit;
  }
  // Only after the loop, because push_back may move the vector that link points into.
  m_heldPoints.push_back(HeldPoint{x, y, number, earlier});
  head = UnitHead{index + 1, m_run};
  // The covered points go once they are the most of those held: memory stays with the picture.
  if (m_coveredPoints > 4096 && m_coveredPoints * 2 > m_heldPoints.size()) dropCoveredPoints();
}

// Called with more than 4096 covered points that are over half of those held: 4097 of 8000
// qualify, 4097 of 9000 don't. Survivors keep their order, since that is the order of drawing, but
// they get new indexes, so every chain has to be rebuilt.
void ClassMetafile::dropCoveredPoints() {
  size_t kept = 0;
  // Compacting in place works because the write position never passes the one being read.
  for (const HeldPoint& p : m_heldPoints)
    if (p.look != kHeldPointCovered) m_heldPoints[kept++] = p;
  m_heldPoints.resize(kept);
  m_coveredPoints = 0;
  // The chains again, by the new places; a unit's last point stays its last (it is never
  // covered), so its run stays too.
  auto headOf = [this](const HeldPoint& p) -> UnitHead* {
    if (p.x < 0 || p.y < 0 || p.x >= m_unitsWide || p.y >= m_unitsHigh) return nullptr;
    return &m_unitHeads[size_t(p.y) * size_t(m_unitsWide) + size_t(p.x)];
  };
  // Heads are emptied before any chain is rebuilt, or a new link could carry an old index.
  for (const HeldPoint& p : m_heldPoints)
    if (UnitHead* h = headOf(p)) h->point = 0;
  for (size_t i = 0; i < kept; ++i)
    if (UnitHead* h = headOf(m_heldPoints[i])) {
      // Going from first to last leaves the latest point of each pixel as its head.
      m_heldPoints[i].earlierOnUnit = h->point;
      h->point = uint32_t(i + 1);
    }
}

// Writes the queue in order and empties it. Pen and brush are changed only when the next point
// needs another one, which keeps the record short.
void ClassMetafile::writeHeldPoints() {
  if (m_heldPoints.empty()) return;
  for (const HeldPoint& p : m_heldPoints) {
    // Resets just the heads that were used instead of the whole grid. They must not outlive the
    // queue, as they hold indexes into it.
    if (p.x >= 0 && p.y >= 0 && p.x < m_unitsWide && p.y < m_unitsHigh)
      m_unitHeads[size_t(p.y) * size_t(m_unitsWide) + size_t(p.x)] = UnitHead{};
    if (p.look == kHeldPointCovered) continue;
    const PointLook& look = m_looks[p.look];
    if (look.kind == 1) {
      GDISetPixel(m_hdc, p.x, p.y, look.colour);
      continue;
    }
    if (look.brushStyle != m_selectedBrush.lbStyle || look.brushColour != m_selectedBrush.lbColor)
      selectBrush(gdi::LOGBRUSH{look.brushStyle, look.brushColour, 0});
    usePointPen(look.colour);
    const int32_t r = look.radius;
    // GDI leaves out the right and bottom edges, hence the + 1: radius 2 at x = 10 passes 8 and 13
    // and covers pixels 8 to 12.
    GDIEllipse(m_hdc, p.x - r, p.y - r, p.x + r + 1, p.y + r + 1);
  }
  m_heldPoints.clear();
  m_coveredPoints = 0;
  // Forces the next point to start a new run even if its look is the same as the last one written.
  m_runLook = UINT32_MAX;
  // What is drawn next fills with the brush set last.
  if (m_brushSet && (m_brush.lbStyle != m_selectedBrush.lbStyle || m_brush.lbColor != m_selectedBrush.lbColor))
    selectBrush(m_brush);
}

// An empty file name records in memory. An error is raised when the metafile can't be created,
// before m_hdc is changed.
void ClassMetafile::CreateMetafile(int32_t XMin, int32_t YMin, int32_t XMax, int32_t YMax, bool EMF,
                                   const std::string& FileName) {
  mbMemory = FileName.empty();
  mbEMF = EMF;
  // Any context of the display answers the four measurements.
  const gdi::HDC display = gdi::GetDC(0);
  const double pixelsPerMmX = static_cast<double>(GDIGetHorzRes(display)) / GDIGetHorzSize(display);
  const double pixelsPerMmY = static_cast<double>(GDIGetVertRes(display)) / GDIGetVertSize(display);
  gdi::RECT frame;
  // The frame is in hundredths of a millimetre: at 15 twips per pixel and 4 pixels per millimetre,
  // 6000 twips are 400 pixels, or 100 mm, so 10000.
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
  // Describes the brush a new context starts with, so circles drawn before any fill setter get
  // that look.
  m_brushSet = false;
  m_selectedBrush = gdi::LOGBRUSH{kDefaultBrushStyle, 0, 0};
  m_runLook = UINT32_MAX;
  // Dropped because the size may differ; holdPoint allocates the grid again when needed.
  m_unitHeads.clear();
  // The 2 spare units take points that round onto or just past the far edge: 6000 twips at 15 per
  // pixel give 402 units, 0 to 401.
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

// Does nothing when no metafile is open. The held points have to be written first, while the
// context still exists.
void ClassMetafile::CloseMetafile() {
  if (m_hdc == 0) return;
  releasePointPen();
  m_unitHeads = {};
  m_heldPoints = {};
  // Looks, their numbers and the recent ring are cleared together, since a number means nothing
  // without its entry in m_looks.
  m_looks.clear();
  m_lookNumbers.clear();
  m_recentLooks.fill(UINT32_MAX);
  mhMeta = gdi::CloseEnhMetaFile(m_hdc);
  m_hdc = 0;
  // The pen, brush and font left selected are ours and nothing else uses them now.
  for (gdi::HGDIOBJ* h : {&m_pen, &m_brushHandle, &m_font}) {
    if (*h) gdi::DeleteObject(*h);
    *h = 0;
  }
}

// Also closes a recording still open. Clearing the handle makes a second call harmless.
void ClassMetafile::DeleteMetafile() {
  CloseMetafile();
  if (mhMeta != 0) gdi::DeleteEnhMetaFile(mhMeta);
  mhMeta = 0;
}

// Needs CloseMetafile first, which is what sets mhMeta. Once the clipboard has been opened its old
// content is gone, even when the result is false.
bool ClassMetafile::PutClipboard(int32_t hWnd) {
  if (gdi::OpenClipboard(hWnd) == 0) return false;
  gdi::EmptyClipboard();
  const bool placed = mhMeta != 0 && gdi::SetClipboardData(gdi::CF_ENHMETAFILE, mhMeta) != 0;
  gdi::CloseClipboard();
  // Only a metafile the clipboard took is the clipboard's; otherwise DeleteMetafile frees it.
  if (placed) mhMeta = 0;
  return placed;
}

// Keeps the value as the property too; calling SetFillStyle directly changes the brush but not the
// property.
void ClassMetafile::setFillStyle(int16_t style) {
  m_fillStyleProperty = style;
  SetFillStyle(style);
}

void ClassMetafile::setFillColor(int32_t colour) {
  m_fillColorProperty = colour;
  SetFillColor(colour);
}

// m_selectedBrush must match what the context holds, because writeHeldPoints compares with it to
// decide whether to switch.
void ClassMetafile::selectBrush(const gdi::LOGBRUSH& brush) {
  const gdi::HGDIOBJ made = GDICreateBrushIndirect(brush);
  const gdi::HGDIOBJ replaced = GDISelectObject(m_hdc, made);
  if (replaced == 0) {
    // Not selected (no metafile open): the new brush must not outlive this call.
    if (made) gdi::DeleteObject(made);
    return;
  }
  GDIDeleteObject(replaced);
  m_brushHandle = made;
  m_selectedBrush = brush;
}

void ClassMetafile::selectNewBrush() {
  // From now on DrawCircle takes its fill from m_brush, even while that brush is not yet selected.
  if (m_hdc != 0) m_brushSet = true;
  // Between held points the brush is part of how the next ones look; it is selected when they
  // are written.
  if (!m_heldPoints.empty()) return;
  selectBrush(m_brush);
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
  // The pen width is not part of a held point's look, and usePointPen compares only the colour.
  // Held points must therefore be written and the point pen dropped before the width changes.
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

// Each font setter changes its own field of gLogFont and then comes here to make and select a font
// from the whole structure.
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
  // 20 twips make a point, so 8 points at 15 twips per pixel give -160 / 15, rounded to -11.
  gLogFont.lfHeight = m009Nearest(pSize * -20.0f / m_twipsPerPixelY);
  selectNewFont();
}

void ClassMetafile::SetForeColor(int32_t pColor) {
  releasePointPen();
  m_foreColour = pColor;
  const gdi::HGDIOBJ pen = makePen(pColor);
  const gdi::HGDIOBJ replaced = GDISelectObject(m_hdc, pen);
  // The text colour is set even when the pen could not be selected.
  GDISetTextColor(m_hdc, pColor);
  if (replaced == 0) {
    if (pen) gdi::DeleteObject(pen);
    return;
  }
  GDIDeleteObject(replaced);
  m_pen = pen;
}

// Measures in the font the last font setter selected and converts back to twips: 13 pixels at 15
// twips give 195.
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

// pColor draws only the outline; the inside gets the selected brush. Edges are rounded down, so 44
// twips at 15 per pixel fall on pixel 2, where DrawEmptyBox would choose 3. The + 1 makes up for
// the right and bottom edges GDI leaves out.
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
  // Returns to the starting corner, so the outline is closed and the inside stays untouched.
  GDIMoveToEx(m_hdc, x1, y1);
  GDILineTo(m_hdc, x2, y1);
  GDILineTo(m_hdc, x2, y2);
  GDILineTo(m_hdc, x1, y2);
  GDILineTo(m_hdc, x1, y1);
  if (replaced) GDISelectObject(m_hdc, replaced);
  GDIDeleteObject(pen);
}

void ClassMetafile::DrawCircle(float pX, float pY, float pRadius, int32_t pBorderColor) {
  // The radius uses the vertical scale for both directions, which keeps the shape round in pixels.
  const int32_t cx = pixelX(pX), cy = pixelY(pY), r = pixelY(pRadius);
  if (m_hdc != 0) {
    const gdi::LOGBRUSH fill = m_brushSet ? m_brush : m_selectedBrush;
    holdPoint(cx, cy, PointLook{2, pBorderColor, r, fill.lbStyle, fill.lbColor});
    return;
  }
  // Without a metafile nothing is recorded; the calls fail as they always did.
  usePointPen(pBorderColor);
  GDIEllipse(m_hdc, cx - r, cy - r, cx + r + 1, cy + r + 1);
}

// Keeps one pen selected over successive circles of a colour. It calls dropPointPen and not
// releasePointPen, because writeHeldPoints calls it in the middle of its loop.
void ClassMetafile::usePointPen(int32_t colour) {
  if (m_pointPen != 0 && colour == m_pointPenColour) return;
  dropPointPen();
  const gdi::HGDIOBJ pen = makePen(colour);
  const gdi::HGDIOBJ replaced = GDISelectObject(m_hdc, pen);
  if (replaced == 0) {
    // Not selected (no metafile open): the pen must not outlive this call.
    if (pen) gdi::DeleteObject(pen);
    return;
  }
  m_pointPen = pen;
  // Remembered so that dropPointPen can put it back before deleting the point pen.
  m_pointPenReplaced = replaced;
  m_pointPenColour = colour;
}

void ClassMetafile::releasePointPen() {
  // Writing comes first, as it may select a point pen that the next call then has to drop.
  writeHeldPoints();
  dropPointPen();
}

void ClassMetafile::dropPointPen() {
  if (m_pointPen == 0) return;
  if (m_pointPenReplaced) GDISelectObject(m_hdc, m_pointPenReplaced);
  GDIDeleteObject(m_pointPen);
  m_pointPen = 0;
  m_pointPenReplaced = 0;
}

// With bBar the two points are opposite corners of an outlined box instead of the ends of a line.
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
  // Every field used is set again, because gLogFont is shared and PutText may have left other
  // values in it.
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
// The current position is not moved, so a second call prints in the same place.
void ClassMetafile::PrintText(const std::string& pText) { DrawTextHorizontal(m_currentX, m_currentY, pText); }
