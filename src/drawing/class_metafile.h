#pragma once
// The metafile drawing target: records a plot as an enhanced metafile, in memory (for the
// clipboard) or in a file. It offers the picture box's drawing in twips and turns each call into
// GDI calls on the metafile's device context, in display pixels (twips / twips per pixel).
// Life: new -> CreateMetafile (recording) -> drawing -> CloseMetafile (mhMeta holds the
// metafile) -> PutClipboard (the clipboard owns it, mhMeta 0) or kept -> DeleteMetafile.

#include <cstdint>
#include <string>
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

  // Data points are recorded in runs: points in a row with one pen, one brush and one radius
  // (or pixels of one colour). Within a run every point looks the same, so a point that falls
  // on a metafile unit already drawn in the run adds nothing to the picture and is not written
  // again: the file grows with the picture, not with the records. Any other call ends the run;
  // so must code that draws on the device context directly (m009GetDevContextHandle does).
  void endPointRun() { m_runOpen = false; }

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
  void releasePointPen();

  // True when the point at (x, y) was drawn already in the run of `kind` (1 pixel, 2 circle),
  // `colour` and `radius`; otherwise notes it and answers false. A new run begins when the kind,
  // colour or radius differs from the open run's.
  bool drawnInRun(int32_t x, int32_t y, int kind, int32_t colour, int32_t radius);
  std::vector<uint32_t> m_unitRuns;  // per metafile unit of the picture: the last run drawn on it
  int32_t m_unitsWide = 0;           // the picture in metafile units; points outside are
  int32_t m_unitsHigh = 0;           // always written
  uint32_t m_run = 0;                // the number of the open run (0: none yet)
  bool m_runOpen = false;
  int m_runKind = 0;
  int32_t m_runColour = 0;
  int32_t m_runRadius = 0;
};
