#pragma once
// The Separation SV's choice of values, their order and their colours, apart from its windows:
// which W76 button the colour grid paints, which W147 rows count as chosen, and the order that
// W19 builds. None of it is stored; the settings themselves are the working copy of
// separation_defaults.h.

#include <cstdint>
#include <string>
#include <vector>

#include "cube/header_array.h"
#include "platform/runtime/vb_array.h"

struct CubeRecord;

// The W76 value button (1..9, 9 = Others) whose colour the colour grid sets; 0 = none chosen
// (a dimension without separated values was picked in W32), and a grid click is then ignored.
extern int16_t gSelectedValueButton;
// W147: 1 for each listed row counted as chosen (1 To rows listed).
extern VbArray<int16_t> gSelectedValueFlags;

// W19's order: the slots as they stood when W19 was filled (row r of the old list is slot r),
// the order being built, and which old rows have been picked. Each value keeps its colour code
// beside it whatever moves.
extern int16_t gOrderValueCount;
extern HeaderArray<int32_t, 8> gOrderOldValueNumbers;
extern HeaderArray<int16_t, 8> gOrderOldColourCodes;
extern HeaderArray<int32_t, 8> gOrderNewValueNumbers;
extern HeaderArray<int16_t, 8> gOrderNewColourCodes;
extern HeaderArray<int16_t, 8> gOrderPickedFlags;
extern int16_t gOrderPickedCount;

// Whether `value` is a value number of `dimension` (1..its value count): a damaged cube may
// store others, which the windows leave out rather than fail on.
bool separationValueListed(const CubeRecord& cube, int16_t dimension, int32_t value);
// The label of a value of a dimension, "" for a value number outside the dimension.
std::string separationValueLabel(const CubeRecord& cube, int16_t dimension, int32_t value);

// The top-left corner, in twips of the grid, of the cell of a colour code.
void colourGridCellOf(int16_t code, float& left, float& top);

// How one of W76's nine value buttons looks after its fill.
struct ValueButtonLook {
  int preset = 2;          // 2 numbered, centred; 3 a value or "Others", left-aligned
  std::string caption;     // the value's label, "Others", or the slot number
  int16_t colourCode = 0;  // its panel's colour
  // Every button but the chosen one is enabled, free slots too: a button left disabled by an
  // earlier choice would look chosen as well.
  bool enabled = true;
};
struct ValueButtonsFill {
  ValueButtonLook buttons[9];
  int16_t count = 0;        // separated values shown (at most 8)
  bool showColourBox = false;
  int16_t markedButton = 0; // 1..9, the chosen button shown disabled; 0 none
};
// W76's buttons for the working separation settings of `dimension`. Values a damaged cube
// stores outside the dimension are left out of the buttons (their slots show numbered).
ValueButtonsFill separationButtonsFill(const CubeRecord& cube, int16_t dimension);

// W19: copies the working settings into the old and the new order, nothing picked.
void m018StartValueOrder();
// W19's pick of old row r (1-based). False when nothing changes: a row outside the order, a
// row already picked, or a value no longer in the new order.
bool m018PickOrderRow(int16_t row);
// W19 Apply: the new order, with its colours, into slots 1..count; Others and the slot drawn
// on top stay.
void m018ApplyValueOrder();

// W147's list click on the selection flags of its rows (index 0 = row 1): the first eight
// selected rows are chosen; the ninth selected row and every row after it are deselected in
// `selected`; none selected chooses row 1. Sets gSelectedValueFlags (1 To rows).
void m018ChooseValueRows(std::vector<bool>& selected);
// W147 Plot: the chosen rows, in row order, become the separated values (a row's value number
// from `valueOfRow`, rows naming no value of the dimension left out); button 1 and slot 1
// become current. The colour codes stay with their slots.
void m018TakeChosenValues(int32_t (*valueOfRow)(int32_t row, int16_t activeSubset),
                          int16_t activeSubset, const CubeRecord& cube, int16_t dimension);

// W32 after a new dimension's settings are loaded: a chosen button of 0 becomes 1; one above
// the new count becomes the count (0 when nothing is separated). Returns the button that must
// be enabled again (the old one, 1..9), 0 for none.
int16_t m018FitValueButtonToCount();
