#pragma once
// The three pictures of a palette library window: the legend (what each slot of the kind
// colours, over a grey band with the slot numbers), the strip of the current palette, and the
// list of the default palette (row 0) and the library palettes. A swatch is 255 x 255; slot s
// of a row spans X 360 + 255 x (s - 1) to 360 + 255 x s, and the legend numbers stand over
// the same columns.

#include <cstdint>
#include <string>

#include "brushing/palette_library.h"

// What the drawers ask of a picture. Coordinates in the picture's own units (twips for the
// legend and the list; the strip's picture scales them so that the strip fills it).
class PaletteCanvas {
public:
  virtual ~PaletteCanvas() = default;
  virtual void Cls() = 0;
  virtual void setFillColor(int32_t colour) = 0;
  // A box outlined in `colour`, its interior in the fill colour.
  virtual void Box(float x1, float y1, float x2, float y2, int32_t colour) = 0;
  virtual void Line(float x1, float y1, float x2, float y2, int32_t colour) = 0;
  // Text with its top-left corner at (x, y), in the picture's font and text colour.
  virtual void PrintAt(float x, float y, const std::string& text) = 0;
  virtual float TextWidth(const std::string& text) const = 0;
};

// The legend is not cleared first, so drawing it again prints the same texts over themselves.
void drawPaletteLegend(PaletteKind kind, PaletteCanvas& canvas);
// The list: row 0 the default palette, then library palettes 1..LibraryCount.
void drawPaletteList(PaletteKind kind, PaletteCanvas& canvas);
// The strip of the current palette, with the number it would get if added while
// gSelectedPalette is below 0.
void drawPaletteStrip(PaletteKind kind, PaletteCanvas& canvas);

// The height the legend's texts and slot numbers take, twips, when a line of the legend's font
// is `textHeight` high: the picture that shows it is at least this high inside.
float paletteLegendHeight(PaletteKind kind, float textHeight);
// Where a kind's list rows end (the horizontal row lines) and its strip's last column line.
float paletteRowLineEnd(PaletteKind kind);
float paletteStripEnd(PaletteKind kind);

// The fifteen drawers under the names their windows know.
void m018DrawBrushLegend(PaletteCanvas& canvas);
void m018DrawDataAreaLegend(PaletteCanvas& canvas);
void m018DrawUnivariateLegend(PaletteCanvas& canvas);
void m018DrawSeparationLegend(PaletteCanvas& canvas);
void m018DrawSunflowerLegend(PaletteCanvas& canvas);
void m018DrawBrushSwatches(PaletteCanvas& canvas);
void m018DrawDataAreaSwatches(PaletteCanvas& canvas);
void m018DrawUnivariateSwatches(PaletteCanvas& canvas);
void m018DrawSeparationSwatches(PaletteCanvas& canvas);
void m018DrawSunflowerSwatches(PaletteCanvas& canvas);
void m018RedrawBrushSwatches(PaletteCanvas& canvas);
void m018RedrawDataAreaSwatches(PaletteCanvas& canvas);
void m018RedrawUnivariateSwatches(PaletteCanvas& canvas);
void m018RedrawSeparationSwatches(PaletteCanvas& canvas);
void m018RedrawSunflowerSwatches(PaletteCanvas& canvas);
