#pragma once
// Between the palette libraries and the cube: the current palette of a kind loaded from the
// cube's colours, and stored back into them through the owners of their header blocks, then the
// header written.
//
// The data area and univariate palettes stand for the colours of a palette kind: "Sca" the
// scatter plots, "Den" the sunflower plots, "Uni" the univariate plots. An SV with a kind of its
// own uses it; in an SV without one the library takes the kind of the display window that
// opened it, so that a pick changes what that window shows.

#include <string>

// The kind of the display window that opened the data area or univariate library last.
extern std::string gPaletteOpenerKind;

// The palette kind of the current SV: "Sca", "Uni" or "Den"; the text is left as it is for an SV
// without one.
void m018GetPaletteKind(std::string& kind);
// The kind the open library works for: the SV's, else the opener's.
std::string paletteKindForLibrary();

// The current data area palette (and for "Uni" the univariate one) from the cube's colours of
// the library's kind; nothing changes without a kind.
void m018ApplyPaletteByKind();
// The sunflower palette from the eleven density colours, the separation palette from the
// separation dimension's nine colours.
void loadSunflowerPalette();
void loadSeparationPalette();

// The current palette of a kind becomes the cube's colours, and the header is written. Without a
// kind the data area and univariate stores change no colour but still write the header.
void m018SaveCurrentPalette();
void m018SaveUnivariatePalette();
void m018SaveSunflowerPalette();
void m018SaveBrushSymbolPalette();
