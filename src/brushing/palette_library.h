#pragma once
// The palette libraries at work: where the current palette of a kind stands in its library, the
// library changes (add, delete) that keep the kind's state, gPalettes and the palettes file
// together, and the list geometry that the five library windows share. The windows themselves
// and the stores into the cube's colours are in brushing/ui.

#include <cstdint>
#include <string>

#include "brushing/palettes_record.h"

// The five palette kinds, each with its library window.
enum class PaletteKind : int8_t { BrushSymbol, Separation, DataArea, Sunflower, Univariate };

PaletteKindState& paletteKindState(PaletteKind kind);

// Where the current palette stands, for whichever library window is open (only one is, they
// are modal): n >= 1 library palette n (the marked row), 0 the default palette, -1 neither.
extern int16_t gSelectedPalette;
// gSelectedPalette as it was when the undo palette was saved; only -1 is ever saved.
extern int16_t gUndoSelectedPalette;
// The list geometry, twips, shared by the windows; gPaletteListTop carries over from one window
// to the next, so a reopened list starts at the fraction it was left at.
extern float gPaletteListHeight;         // (LibraryCount + 1) x 255: the drawn rows
extern float gPaletteListPictureHeight;  // gPaletteListHeight + 60: the list picture's height
extern float gPaletteListAreaHeight;     // the visible part of the list
extern float gPaletteListTop;            // the list picture's top in the visible part, 0 or less

constexpr float kPaletteRowHeight = 255;    // twips, one palette of the list
constexpr int32_t kPaletteScrollMax = 32767;

// The number of the first library palette equal to the current one (codes only, slot by slot),
// else 0 when it equals the default palette, else -1.
int16_t findPalette(PaletteKind kind);
// The current palette (codes and colours) becomes library palette n, or the default at 0.
void takePalette(PaletteKind kind, int16_t n);
// Slot `slot` of the current palette takes a code and its colour (a code that names no cell
// shows in the colour of the kind's default code for the slot).
void setCurrentPaletteCode(PaletteKind kind, int32_t slot, int16_t code);
// Keeps the current palette and gSelectedPalette for Undo.
void keepUndoPalette(PaletteKind kind);
// The undo palette becomes current again; gSelectedPalette goes back to the value kept with it.
void restoreUndoPalette(PaletteKind kind);

// Adds the current palette as the last library palette; at capacity it replaces the last one.
// Deletes library palette `index` (1..LibraryCount), moving the later ones up one row. Both
// change the kind's library and gPalettes and write the palettes file; when the write fails,
// both are put back as they were, so memory and file agree, and the error rises.
void addCurrentPalette(PaletteKind kind);
void deleteLibraryPalette(PaletteKind kind, int16_t index);

// The message bar's text for a value of gSelectedPalette.
std::string paletteLibraryMessage(int16_t selected);

// The list geometry for the current library of a kind, in 16-bit twips as the picture takes it.
void setPaletteListGeometry(PaletteKind kind);
// The list's top for a scroll value 0..32767: 0 shows the first row, 32767 the bottom.
float paletteListTopForValue(int32_t value);
// The scroll value that keeps the list's offset in proportion once the visible area changed.
int32_t paletteScrollValueForTop();

// The named members of the families, as their callers know them.
void m018FindBrushPalette(int16_t& result);
void m018FindSeparationPalette(int16_t& result);
void m018FindDataAreaPalette(int16_t& result);
void m018FindSunflowerPalette(int16_t& result);
void m018FindUnivariatePalette(int16_t& result);
void m018DeleteBrushSymbolPalette(const int16_t& index);
void m018DeleteSeparationPalette(const int16_t& index);
void m018DeleteDataAreaPalette(const int16_t& index);
void m018DeleteSunflowerPalette(const int16_t& index);
void m018DeleteUnivariatePalette(const int16_t& index);

// The brush symbol's current palette from the cube's brush colours (Data, Inside, Border).
void m018SetBrushColours();
