#pragma once
// The metafile drawing target: records a plot as an enhanced metafile, in memory (for the
// clipboard) or in a file. It offers the picture box's drawing in twips and turns each call into
// GDI calls on the metafile's device context, in display pixels (twips / twips per pixel).
// Life: new -> CreateMetafile (recording) -> drawing -> CloseMetafile (mhMeta holds the
// metafile) -> PutClipboard (the clipboard owns it, mhMeta 0) or kept -> DeleteMetafile.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gdi/core/drawing_target.h"
#include "platform/gdi/core/gdi.h"

class ClassMetafile : public DrawingTarget {
public:
  ClassMetafile();
  // Destroying the object neither closes nor deletes its metafile.
  ~ClassMetafile() override = default;

  bool IsMetafile() const override { return true; }

  bool mbEMF = true;       // an enhanced metafile: the only kind made
  int32_t mhMeta = 0;      // the finished metafile; 0 before CloseMetafile and after PutClipboard
  bool mbMemory = false;   // recorded in memory (empty file name)

  // 1. Text in the fixed font Arial 14 points bold; direction 0, 1, 2 or 3 (escapement 0, 900,
  // 2700, 450).
  void PutText(float X1, float Y1, const std::string& TextString, int16_t VerticalFlag);
  // 2. The join of pens made later (the current pen stays).
  void SetLineJoin(int32_t lJoin);
  // 3. One pixel at the nearest pixel of (x, y).
  void SetPixel(float pX1, float pY1, int32_t pColor);
  // 4. Opens the metafile's device context; raises error 1 when none is obtained.
  void CreateMetafile(int32_t XMin, int32_t YMin, int32_t XMax, int32_t YMax, bool EMF = true,
                      const std::string& FileName = "");
  // 5. Closes the device context and keeps the metafile in mhMeta.
  void CloseMetafile();
  // 6. CloseMetafile, then frees the metafile mhMeta names (a file stays on disk).
  void DeleteMetafile();
  // 7. Places the metafile on the clipboard; the clipboard owns it then and mhMeta is 0. True
  // when it was placed; false (nothing done, mhMeta kept) when the clipboard could not be
  // opened or would not take it.
  bool PutClipboard(int32_t hWnd);
  // 8. Nothing: a metafile has no background to clear.
  void Cls() override {}
  // 9, 10. The value last written here (not one set through SetFillStyle).
  int16_t FillStyle() const override { return m_fillStyleProperty; }
  void setFillStyle(int16_t style) override;
  // 11, 12. The current pen width.
  int16_t DrawWidth() const override { return static_cast<int16_t>(m_penWidth); }
  void setDrawWidth(int16_t width) override { SetDrawWidth(width); }
  // 13, 14. As FillStyle.
  int32_t FillColor() const override { return m_fillColorProperty; }
  void setFillColor(int32_t colour) override;
  // 15, 16. The device context of the open metafile.
  int32_t mHandleDC() const { return m_hdc; }
  void setmHandleDC(int32_t hdc) { m_hdc = hdc; }
  // 17. Brush colour; a new brush is selected, the one it replaces deleted.
  void SetFillColor(int32_t pColor);
  // 18. Brush style 0 solid, 1 hollow; then as SetFillColor.
  void SetFillStyle(int16_t pStyle);
  // 19, 20. The text position of PrintText (twips).
  void SetCurrentX(float pX) { m_currentX = pX; }
  void SetCurrentY(float pY) { m_currentY = pY; }
  // 21. Pen width := base width x multiple; a pen of the fore colour is selected.
  void SetDrawWidth(int16_t pMultiple);
  // 22 to 25, 27. Each writes its field of gLogFont and selects a font made from the whole
  // record, deleting the font it replaces.
  void SetFontBold(bool pIsBold);
  void SetFontItalic(bool pIsItalic);
  void SetFontUnderline(bool pIsUnderline);
  void SetFontName(const std::string& pName);
  float GetFontSize() const { return m_fontSize; }  // 26
  void SetFontSize(float pSize);
  // 28. Pen and text colour.
  void SetForeColor(int32_t pColor);
  // 29.
  int32_t GetDevContextHandle() const { return m_hdc; }
  // 30, 31. Extent in the selected font, pixels times twips per pixel.
  float GetTextHeight(const std::string& pText);
  float GetTextWidth(const std::string& pText);
  // 32 to 35. Each draws with a pen of its own colour and leaves the fore-colour pen selected.
  void DrawSolidBox(float pX1, float pY1, float pX2, float pY2, int32_t pColor);
  void DrawEmptyBox(float pX1, float pY1, float pX2, float pY2, int32_t pColor);
  void DrawCircle(float pX, float pY, float pRadius, int32_t pBorderColor);
  void DrawLine(float pX1, float pY1, float pX2, float pY2, int32_t pColor, bool bBar = false);
  // 36 to 38. Text in the kept font: horizontal, reading upwards, reading downwards.
  void DrawTextHorizontal(float pX, float pY, const std::string& pText);
  void DrawTextVertical(float pX, float pY, const std::string& pText);
  void DrawTextDownwards(float pX, float pY, const std::string& pText);
  // 39. DrawTextHorizontal at the kept text position, which does not move.
  void PrintText(const std::string& pText);
  // 40. The end cap of pens made later.
  void SetLineCap(int32_t lCap);

  // Data points (circles and pixels, with the brush changes between them) are held back while
  // nothing else is drawn, and written when anything else comes: of the points that look alike
  // (kind, colour, radius, brush) and fall on one metafile unit only the last is written, in its
  // place in the drawing order. The last one paints every pixel the earlier ones painted, in the
  // same colours and after whatever came between, so the picture stays that of every point drawn
  // in turn, the last on top as on the screen, while the file grows with the picture, not with
  // the records. Any other call ends the held points; so must code that draws on the device
  // context directly (m009GetDevContextHandle does).
  void endPointRun() { writeHeldPoints(); }

private:
  gdi::HGDIOBJ makePen(int32_t colour);
  void selectNewBrush();
  void selectNewFont();
  void drawText(float x, float y, const std::string& text, int16_t direction);
  int32_t pixelX(float twips) const;  // nearest, halves to even
  int32_t pixelY(float twips) const;

  int32_t m_hdc = 0;
  float m_twipsPerPixelX;
  float m_twipsPerPixelY;
  int16_t m_basePenWidth = 1;
  gdi::LOGBRUSH m_brush{gdi::BS_SOLID, 0, 0};
  std::string m_fontName;
  float m_fontSize = 0;
  bool m_fontBold = false;
  bool m_fontItalic = false;
  bool m_fontUnderline = false;
  float m_currentX = 0;
  float m_currentY = 0;
  int16_t m_fillStyleProperty = 0;
  int32_t m_fillColorProperty = 0;
  int32_t m_foreColour = 0;
  int32_t m_penStyle = 0;
  int32_t m_penCap = 256;   // square ends
  int32_t m_penJoin = 8192; // mitred corners
  int32_t m_penWidth = 1;   // pixels
  // The objects of ours that stay selected, freed when the metafile is closed.
  gdi::HGDIOBJ m_pen = 0;
  gdi::HGDIOBJ m_brushHandle = 0;
  gdi::HGDIOBJ m_font = 0;
  // The pen of the data points, kept selected from one circle to the next while their colour
  // stays: a plot of a million points would otherwise record a pen of its own for every point.
  // The pen it replaced is selected again before anything changes the current pen.
  gdi::HGDIOBJ m_pointPen = 0;
  gdi::HGDIOBJ m_pointPenReplaced = 0;
  int32_t m_pointPenColour = 0;
  // Writes the held points, then selects again the pen the point pen replaced.
  void releasePointPen();
  void dropPointPen();

  // How a held point looks: everything but its place.
  struct PointLook {
    int32_t kind;    // 1 pixel, 2 circle
    int32_t colour;  // the pixel's colour or the circle's pen
    int32_t radius;  // pixels; 0 for a pixel
    uint32_t brushStyle;  // the circle's fill; kDefaultBrushStyle: the device context's own brush
    int32_t brushColour;
    bool operator==(const PointLook&) const = default;
  };
  struct PointLookHash {
    size_t operator()(const PointLook& l) const;
  };
  // A held point; look kHeldPointCovered when a later one of the same look on its unit replaced it.
  struct HeldPoint {
    int32_t x;  // metafile units
    int32_t y;
    uint32_t look;
    uint32_t earlierOnUnit;  // the held point of another look before it on its unit, + 1; 0 none
  };
  // Per metafile unit of the picture: the last point held on it.
  struct UnitHead {
    uint32_t point = 0;  // index into m_heldPoints + 1; 0 none
    uint32_t run = 0;    // the run it was held in
  };
  static constexpr uint32_t kHeldPointCovered = UINT32_MAX;

  // Holds a point of the look at (x, y); an earlier one held there with that look is dropped.
  void holdPoint(int32_t x, int32_t y, const PointLook& look);
  uint32_t lookNumber(const PointLook& look);
  void dropCoveredPoints();
  // Writes the held points in their order, then selects the brush last set.
  void writeHeldPoints();
  // The point pen of `colour` selected (kept from one circle to the next while the colour stays).
  void usePointPen(int32_t colour);
  void selectBrush(const gdi::LOGBRUSH& brush);

  // Marks the device context's own brush, which it holds until a brush of ours is selected.
  static constexpr uint32_t kDefaultBrushStyle = UINT32_MAX;
  bool m_brushSet = false;  // a fill was set since the metafile was opened: m_brush is the fill
  gdi::LOGBRUSH m_selectedBrush{kDefaultBrushStyle, 0, 0};  // the brush the device context holds
  std::vector<PointLook> m_looks;                        // the looks of this metafile, by number
  std::unordered_map<PointLook, uint32_t, PointLookHash> m_lookNumbers;
  // The looks found last: points come in runs of one look, or take turns among a few (the
  // circles of a brush symbol).
  std::array<uint32_t, 4> m_recentLooks{UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX};
  size_t m_nextRecentLook = 0;
  std::vector<HeldPoint> m_heldPoints;
  size_t m_coveredPoints = 0;        // held points replaced by a later one
  // Points held in a row with one look make a run: a point on a unit where a point of its own
  // run lies already adds nothing (only that look was drawn between them) and is not held.
  uint32_t m_run = 0;
  uint32_t m_runLook = UINT32_MAX;   // the look of the open run; UINT32_MAX: none open
  std::vector<UnitHead> m_unitHeads; // the picture's units, row by row; points outside are
  int32_t m_unitsWide = 0;           // held without a unit, each one written
  int32_t m_unitsHigh = 0;
};
