/*
 * Draws the legend, the list of palettes and the strip of current colours for a palette kind on a
 * PaletteCanvas. All three take the slot count from paletteKindState, and the list and strip share
 * one column grid through slotLeft, drawSwatches and drawColumnLines. Colours are read from the
 * kind's state as they stand, so the state must be filled before drawing. The m018 functions at
 * the end only fix the kind.
 */
#include "brushing/palette_drawers.h"

#include <algorithm>
#include <span>

namespace {

// The grid of the list and strip: the space left of 360 holds the row number, and each slot is 255
// wide from there.
constexpr float kSwatchLeft = 360;
constexpr float kSwatch = 255;
constexpr float kLegendLine = 195;
constexpr float kLegendBandHeight = 180;
constexpr float kLegendBandEnd = 3630;
constexpr int32_t kLegendBandColour = 0xE0E0E0;

struct LegendLine {
  float x;
  const char* text;
};

// Each legend: its lines in order, a line's Y counting from 0 within its column, and the
// number of lines of the first column, which places the band.
struct LegendOfKind {
  // The spans point at the constexpr arrays below, which live for the whole run, so a LegendOfKind
  // can be returned and copied freely.
  std::span<const LegendLine> first;
  std::span<const LegendLine> second;
};

constexpr LegendLine kBrushLegendFirst[] = {
    {195, "1. Data color"}, {195, "2. Inside color"}, {195, "3. Border color"}};
constexpr LegendLine kDataAreaLegendFirst[] = {
    {195, "1. Data color"},           {195, "2. data Border color"},
    {195, "3. data area Back color"}, {195, "4. data area Margin color"},
    {195, "5. data area Fore color"}, {195, "6. data area Edge color"}};
constexpr LegendLine kUnivariateLegendFirst[] = {
    {195, "1. Data Color"},   {195, "2. Border Color"}, {195, "3. Back Color"},
    {195, "4. Margin Color"}, {195, "5. Fore Color"}};
constexpr LegendLine kUnivariateLegendSecond[] = {
    {2010, "6. Edge Color"}, {2010, "7. Odd Bars"}, {2010, "8. Even Bars"}, {2010, "9. Median Color"}};
constexpr LegendLine kSeparationLegendFirst[] = {
    {195, "1. to 8. are Separation colors"}, {195, "9. is OTHERS color"}};
constexpr LegendLine kSunflowerLegendFirst[] = {
    {195, "1. Deg 1 Back"}, {195, "2. Deg 2 Back"}, {195, "3. Deg 3 Back"},
    {195, "4. Deg 4 Back"}, {195, "5. Deg 5 Back"}, {195, "6. Deg 1 Petal"}};
// The two-digit lines start further left so that their texts end where the others do.
constexpr LegendLine kSunflowerLegendSecond[] = {{2100, "7. Deg 2 Petal"}, {2100, "8. Deg 3 Petal"},
                                                 {2100, "9. Deg 4 Petal"}, {2010, "10. Deg 5 Petal"},
                                                 {2010, "11. Bin Edge"}};

LegendOfKind legendOf(PaletteKind kind) {
  switch (kind) {
    case PaletteKind::BrushSymbol: return {kBrushLegendFirst, {}};
    case PaletteKind::DataArea: return {kDataAreaLegendFirst, {}};
    case PaletteKind::Univariate: return {kUnivariateLegendFirst, kUnivariateLegendSecond};
    case PaletteKind::Separation: return {kSeparationLegendFirst, {}};
    // Sunflower leaves the switch for the final return, which gives the function a result on every
    // path.
    case PaletteKind::Sunflower: break;
  }
  return {kSunflowerLegendFirst, kSunflowerLegendSecond};
}

// Slot 1 starts at 360 and slot 2 at 615; the right side of slot s is slotLeft(s + 1), so
// neighbours share an edge.
float slotLeft(int32_t s) { return kSwatchLeft + kSwatch * float(s - 1); }

// The column lines k = 0..S of a row or the strip.
void drawColumnLines(PaletteCanvas& canvas, int32_t slots, float top, float bottom) {
  // One line more than there are slots, to close the last column: 3 slots give lines at 360, 615,
  // 870 and 1125.
  for (int32_t k = 0; k <= slots; ++k) {
    const float x = kSwatchLeft + kSwatch * float(k);
    canvas.Line(x, top, x, bottom, 0);
  }
}

// Takes its colours from `colours` if that is given, else from row `row` of `library`, so one of
// the two pointers must be non-null. `row` is ignored with `colours`.
void drawSwatches(PaletteCanvas& canvas, int32_t slots, float top, float bottom,
                  const VbArray<int32_t>* colours, const VbArray2<int32_t>* library, int32_t row) {
  for (int32_t s = 1; s <= slots; ++s) {
    const int32_t colour = colours ? (*colours)(s) : (*library)(row, s);
    canvas.setFillColor(colour);
    canvas.Box(slotLeft(s), top, slotLeft(s + 1), bottom, colour);
  }
}

}  // namespace

float paletteRowLineEnd(PaletteKind kind) {
  // The brush rows reach one line width past their last column, as they always have.
  if (kind == PaletteKind::BrushSymbol) return 1140;
  return paletteStripEnd(kind);
}

float paletteStripEnd(PaletteKind kind) {
  return kSwatchLeft + kSwatch * float(paletteKindState(kind).Slots());
}

float paletteLegendHeight(PaletteKind kind, float textHeight) {
  const LegendOfKind legend = legendOf(kind);
  // The columns stand side by side, so the longer one decides the height. The univariate legend
  // has 5 and 4 lines: 5 * 195 = 975, plus 180 for the band, or the text height if that is
  // greater.
  const size_t lines = std::max(legend.first.size(), legend.second.size());
  return kLegendLine * float(lines) + std::max(kLegendBandHeight, textHeight);
}

void drawPaletteLegend(PaletteKind kind, PaletteCanvas& canvas) {
  const LegendOfKind legend = legendOf(kind);
  float y = 0;
  for (const LegendLine& line : legend.first) {
    canvas.PrintAt(line.x, y, line.text);
    y += kLegendLine;
  }
  // The band goes under the first column, while the second starts again at 0. The first column
  // must therefore have at least as many lines as the second, or the band would cover text.
  const float bandTop = y;
  float y2 = 0;
  for (const LegendLine& line : legend.second) {
    canvas.PrintAt(line.x, y2, line.text);
    y2 += kLegendLine;
  }
  canvas.setFillColor(kLegendBandColour);
  canvas.Box(0, bandTop, kLegendBandEnd, bandTop + kLegendBandHeight, kLegendBandColour);
  // Half a digit's width, so that each number is centred on its x; slots 10 and 11 use the same
  // offset and extend further right.
  const float offset = canvas.TextWidth("4") / 2;
  const int32_t slots = paletteKindState(kind).Slots();
  // Printed after the band, which would otherwise paint over the numbers.
  for (int32_t i = 1; i <= slots; ++i)
    canvas.PrintAt(495 + kSwatch * float(i - 1) - offset, bandTop, std::to_string(i));
}

void drawPaletteList(PaletteKind kind, PaletteCanvas& canvas) {
  const PaletteKindState& state = paletteKindState(kind);
  const int32_t slots = state.Slots();
  const float lineEnd = paletteRowLineEnd(kind);
  canvas.Cls();
  // Rows beyond the library's capacity have nothing to show, whatever the count says.
  const int32_t rows = std::min<int32_t>(state.LibraryCount, state.Capacity());
  // Row 0 is the default palette and rows 1 onwards are the library, so an empty library still
  // shows one row.
  for (int32_t r = 0; r <= rows; ++r) {
    const float top = kPaletteRowHeight * float(r);
    const float bottom = top + kPaletteRowHeight;
    if (r == 0) drawSwatches(canvas, slots, top, bottom, &state.DefaultColours, nullptr, 0);
    else drawSwatches(canvas, slots, top, bottom, nullptr, &state.LibraryColours, r);
    // Lines and number come after the swatches, which would cover them. The top line repeats the
    // bottom line of the row above because this row's swatches have just been painted along it.
    canvas.Line(0, top, lineEnd, top, 0);
    canvas.PrintAt(30, top, std::to_string(r));
    drawColumnLines(canvas, slots, top, bottom);
    canvas.Line(0, bottom, lineEnd, bottom, 0);
  }
}

void drawPaletteStrip(PaletteKind kind, PaletteCanvas& canvas) {
  const PaletteKindState& state = paletteKindState(kind);
  const int32_t slots = state.Slots();
  canvas.Cls();
  // The strip starts above the picture's edge, so that no outline shows at its top.
  drawSwatches(canvas, slots, -15, kSwatch, &state.CurrentColours, nullptr, 0);
  // With no palette selected, the strip is labelled with the number after the last library
  // palette: 5 when the library holds 4.
  if (gSelectedPalette < 0) canvas.PrintAt(30, 0, std::to_string(state.LibraryCount + 1));
  // Drawn last, over the swatches, and from the same -15 so that the lines cover their full
  // height.
  drawColumnLines(canvas, slots, -15, kSwatch);
}

// The five legend functions draw text and the numbered band and do not clear the canvas first.
void m018DrawBrushLegend(PaletteCanvas& c) { drawPaletteLegend(PaletteKind::BrushSymbol, c); }
void m018DrawDataAreaLegend(PaletteCanvas& c) { drawPaletteLegend(PaletteKind::DataArea, c); }
void m018DrawUnivariateLegend(PaletteCanvas& c) { drawPaletteLegend(PaletteKind::Univariate, c); }
void m018DrawSeparationLegend(PaletteCanvas& c) { drawPaletteLegend(PaletteKind::Separation, c); }
void m018DrawSunflowerLegend(PaletteCanvas& c) { drawPaletteLegend(PaletteKind::Sunflower, c); }
// These draw the whole list, default row and library, and clear the canvas first.
void m018DrawBrushSwatches(PaletteCanvas& c) { drawPaletteList(PaletteKind::BrushSymbol, c); }
void m018DrawDataAreaSwatches(PaletteCanvas& c) { drawPaletteList(PaletteKind::DataArea, c); }
void m018DrawUnivariateSwatches(PaletteCanvas& c) { drawPaletteList(PaletteKind::Univariate, c); }
void m018DrawSeparationSwatches(PaletteCanvas& c) { drawPaletteList(PaletteKind::Separation, c); }
void m018DrawSunflowerSwatches(PaletteCanvas& c) { drawPaletteList(PaletteKind::Sunflower, c); }
// Despite the similar names, these draw the strip of CurrentColours and not the list, so they
// belong on a different canvas from the group above.
void m018RedrawBrushSwatches(PaletteCanvas& c) { drawPaletteStrip(PaletteKind::BrushSymbol, c); }
void m018RedrawDataAreaSwatches(PaletteCanvas& c) { drawPaletteStrip(PaletteKind::DataArea, c); }
void m018RedrawUnivariateSwatches(PaletteCanvas& c) { drawPaletteStrip(PaletteKind::Univariate, c); }
void m018RedrawSeparationSwatches(PaletteCanvas& c) { drawPaletteStrip(PaletteKind::Separation, c); }
void m018RedrawSunflowerSwatches(PaletteCanvas& c) { drawPaletteStrip(PaletteKind::Sunflower, c); }
