#pragma once
// The window list of the current SV, shown in the popup W119, and bringing one of its windows
// to the front.

#include <cstdint>

#include "cube/measure_choices.h"  // freeMode()

// gSVWindowCount, gSVWindowNumbers and gSVWindowCaptions for gCurrentSV and the free mode.
void m001BuildSVWindowList();
// Builds the list and fills and sizes W119 without showing it (loads W119 hidden).
void m001ShowSVWindowList();
// Brings the window of W119's row `row` (1-based) in front of the others; the plot-matrix
// windows that their close box only hides are shown again. A window that is not open, or that
// the program does not have, is left alone.
void m001BringWindowToFront(int16_t& row);

// Outer size of W119 for a list of `rows` rows whose columns need `columnsWidth` twips.
struct SVWindowListSize {
  int listWidth;   // twips, at least 1995
  int listHeight;  // twips, the rows (210 each) and 15
  int windowWidth;
  int windowHeight;
  int helpButtonLeft;
};
SVWindowListSize svWindowListSize(int rows, int columnsWidth);
