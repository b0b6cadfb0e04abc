#pragma once
// The drawing primitives every renderer uses. Each takes the target first and asks its kind:
// a metafile object gets the member of the same meaning, a picture box its own drawing methods
// and properties. Coordinates are twips from the top-left of the drawing area, colours Windows
// colour values. Text is anchored at the top-left corner of its first character cell in its own
// direction (0 horizontal, 1 reading upwards, 2 reading downwards) on both kinds.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/core/drawing_target.h"
#include "platform/gdi/core/gdi.h"

// The one font description of the program, written field by field by the text routines and
// the metafile's font setters; a font is always made from the whole record.
extern gdi::LOGFONT gLogFont;
// The device context of the metafile created last; kept after it is closed.
extern int32_t gMetafileDC;

void m009CreateMetafile(DrawingTarget& target, int32_t XMin, int32_t YMin, int32_t XMax, int32_t YMax,
                        const std::string& FileName);
void m009CloseMetafile(DrawingTarget& target);
// True when the metafile was placed on the clipboard.
bool m009PutClipboard(DrawingTarget& target, int32_t hWnd);
void m009DeleteMetafile(DrawingTarget& target);

void m009DrawPoint(DrawingTarget& target, float x, float y, float radius, int32_t pixelColour,
                   int32_t circleColour);
void m009DrawEmptyBox(DrawingTarget& target, float x1, float y1, float x2, float y2, int32_t colour);
void m009DrawLine(DrawingTarget& target, float x1, float y1, float x2, float y2, int32_t colour, bool box);
void m009DrawSolidBox(DrawingTarget& target, float x1, float y1, float x2, float y2, int32_t colour);
float m009GetTextHeight(DrawingTarget& target, const std::string& text);
float m009GetTextWidth(DrawingTarget& target, const std::string& text);
void m009DrawText(DrawingTarget& target, float x, float y, const std::string& text, int16_t direction);
void m009DrawRotatedText(DrawingTarget& target, float x, float y, const std::string& text, int16_t direction);
// The lines of `text` in the target's font within `width` twips: broken at the blank before the
// word that would reach the width, a word wider than the width alone broken between its
// characters (whole UTF-8 characters). Blanks at a break are dropped.
std::vector<std::string> m009WrapText(DrawingTarget& target, const std::string& text, float width);

void m009SetFillColor(DrawingTarget& target, int32_t colour);
void m009SetFillStyle(DrawingTarget& target, int16_t style);
void m009SetFontBold(DrawingTarget& target, bool bold);
void m009SetFontName(DrawingTarget& target, const std::string& name);
void m009SetFontSize(DrawingTarget& target, float size);
void m009SetDrawWidth(DrawingTarget& target, int16_t width);
void m009SetForeColor(DrawingTarget& target, int32_t colour);
void m009GetDevContextHandle(DrawingTarget& target, int32_t& hdc);
// Arial at `size` points, bold unless `bold` is false: the font of the plots' own texts.
void setPlotFont(DrawingTarget& target, float size, bool bold = true);

// Data points whose colour changes from point to point, in drawing order: each is a circle of
// `radius` (a pixel for 0) in its colour, outline and interior alike. A picture box gets them in
// batches, one batch per run of one colour, which paints the same pixels as a circle per point;
// a metafile is handed each point, with a brush only where the colour changes, and writes the
// last of those that look alike on one unit.
class ColouredPoints {
public:
  ColouredPoints(DrawingTarget& target, float radius) : m_target(target), m_radius(radius) {}
  ~ColouredPoints() { flush(); }
  ColouredPoints(const ColouredPoints&) = delete;
  ColouredPoints& operator=(const ColouredPoints&) = delete;
  void add(float x, float y, int32_t colour);
  // Paints what is waiting (before the event loop runs, so the picture shows the points so far).
  void flush();

private:
  DrawingTarget& m_target;
  float m_radius;
  int32_t m_colour = -1;  // the fill colour set last; -1 none yet
  std::optional<PointBatch> m_batch;
};

// Helpers shared by both kinds of target.
// The nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int32_t m009Nearest(float value);
// The face-name field of a LOGFONT: the trimmed name, one NUL, blanks to the end of the field.
void m009SetFaceName(gdi::LOGFONT& font, const std::string& name);
// Escapement of a text direction in tenths of a degree: 0, 900, 2700, and 450 for direction 3.
int32_t m009Escapement(int16_t direction);
