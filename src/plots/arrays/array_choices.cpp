/*
 * Looks up the grid shapes for 1 to 36 cells in one constant table. m040BuildArrayChoices copies a
 * row of it into the global lists, while arrayChoiceShape and arrayChoiceOf read the constant
 * table directly and so do not depend on an earlier build. For an offered shape those two undo
 * each other, because no row lists a shape twice.
 */
#include "plots/arrays/array_choices.h"

#include <span>

#include "shell/error_state.h"

int16_t gArrayChoiceCount = 0;
HeaderArray<std::string, 6> gArrayChoiceCaptions;
HeaderArray<int16_t, 6> gArrayChoiceRows;
HeaderArray<int16_t, 6> gArrayChoiceCols;

namespace {

struct Shape {
  int16_t rows, columns;
};

// Slots of `shapes` past `count` are zero-filled, so `count` has to bound every read.
struct Offer {
  int16_t upTo;  // for the counts up to this one (and above the previous row's)
  int16_t count;
  Shape shapes[6];
};

// Every shape holds the cells; the lists run from few rows to many.
constexpr Offer kOffers[] = {
    {1, 1, {{1, 1}}},
    {2, 2, {{1, 2}, {2, 1}}},
    {3, 3, {{1, 3}, {2, 2}, {3, 1}}},
    {4, 4, {{1, 4}, {2, 2}, {3, 2}, {4, 1}}},
    {5, 5, {{1, 5}, {2, 3}, {3, 2}, {4, 2}, {5, 1}}},
    {6, 6, {{1, 6}, {2, 3}, {3, 2}, {4, 2}, {5, 2}, {6, 1}}},
    {8, 5, {{2, 4}, {3, 3}, {4, 2}, {5, 2}, {6, 2}}},
    {9, 5, {{2, 5}, {3, 3}, {4, 3}, {5, 2}, {6, 2}}},
    {10, 5, {{2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 2}}},
    {12, 5, {{2, 6}, {3, 4}, {4, 3}, {5, 3}, {6, 2}}},
    {15, 4, {{3, 5}, {4, 4}, {5, 3}, {6, 3}}},
    {16, 4, {{3, 6}, {4, 4}, {5, 4}, {6, 3}}},
    {18, 4, {{3, 6}, {4, 5}, {5, 4}, {6, 3}}},
    {20, 4, {{3, 7}, {4, 5}, {5, 4}, {6, 4}}},
    {21, 4, {{3, 7}, {4, 6}, {5, 5}, {6, 4}}},
    {24, 3, {{4, 6}, {5, 5}, {6, 4}}},
    {25, 3, {{4, 7}, {5, 5}, {7, 4}}},
    {28, 4, {{4, 7}, {5, 6}, {6, 5}, {7, 4}}},
    {30, 2, {{5, 6}, {6, 5}}},
    {35, 3, {{5, 7}, {6, 6}, {7, 5}}},
    {36, 1, {{6, 6}}},
};

const Offer* offerFor(int16_t cellCount) {
  if (cellCount < 1 || cellCount > 36) return nullptr;
  // The first row that reaches the count wins, so the rows must stay in ascending order: 7 cells
  // pass the row for 6 and take the one for 8.
  for (const Offer& o : kOffers)
    if (cellCount <= o.upTo) return &o;
  return nullptr;
}

}  // namespace

void m040BuildArrayChoices(int16_t cellCount) {
  gCurrentProcName = "m040BuildArrayChoices";
  const Offer* offer = offerFor(cellCount);
  if (!offer) return;
  gArrayChoiceCount = offer->count;
  // Entries past the new count keep their old contents: after a build for 6 cells and then one for
  // 2, positions 3 to 6 still describe six-cell shapes.
  for (int16_t k = 1; k <= offer->count; ++k) {
    const Shape& s = offer->shapes[k - 1];
    gArrayChoiceRows(k) = s.rows;
    gArrayChoiceCols(k) = s.columns;
    gArrayChoiceCaptions(k) = std::to_string(s.rows) + " Rows      " + std::to_string(s.columns) + " Cols";
  }
}

bool arrayChoiceShape(int16_t cellCount, int16_t choice, int16_t& rows, int16_t& columns) {
  const Offer* offer = offerFor(cellCount);
  // On false, `rows` and `columns` are left as the caller had them.
  if (!offer || choice < 1 || choice > offer->count) return false;
  rows = offer->shapes[choice - 1].rows;
  columns = offer->shapes[choice - 1].columns;
  return true;
}

// Rows and columns are not interchangeable: for 5 cells, 2 x 3 is position 2 and 3 x 2 is position
// 3.
int16_t arrayChoiceOf(int16_t cellCount, int16_t rows, int16_t columns) {
  const Offer* offer = offerFor(cellCount);
  if (!offer) return 0;
  for (int16_t k = 1; k <= offer->count; ++k)
    if (offer->shapes[k - 1].rows == rows && offer->shapes[k - 1].columns == columns) return k;
  return 0;
}
