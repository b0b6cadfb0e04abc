#pragma once
// The parts of a window built round one stretching multi-select list (the measure lists of the
// matrix, the array and the sunflower matrix): the list and the message bar below it take the
// window's free size, and a choice is held to the most rows the plot can take.

#include <cstdint>

#include "platform/runtime/vb_array.h"
#include "shell/ui/window_parts.h"

class Form;
class ListGrid;
class Panel3D;
class PushButton;

// Fits the list to the window's free size, the message bar to its free width and keeps the help
// button at the right edge. Does nothing while code sets control values, or when the window is
// too small for the list.
void fitListAndMessageBar(const Form& window, const SizeMargins& margins, ListGrid& list, Panel3D& messageBar,
                          PushButton& help);

struct ListRowsChosen {
  int Count = 0;         // rows marked in the flags
  bool Dropped = false;  // rows chosen past the most lost their selection
};
// Marks in `flags` (1-based: row 0 is flag 1) the selected rows of `list`, at most `most` of
// them; the row chosen past the most and every selected row below it lose their selection, so
// that the list shows what counts. `flags` is sized by the caller and cleared beforehand.
ListRowsChosen flagChosenRows(ListGrid& list, VbArray<int16_t>& flags, int most);
