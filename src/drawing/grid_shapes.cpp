/*
 * Looks up the grid shapes offered for a cell count in one fixed table and picks a default among
 * them from a picture's width over height. The list builder copies a table row into the global
 * lists, while the other lookups read the table directly. A choice is the 1-based position in a
 * row's list, so the table's order and the numbers the threshold rules return must change
 * together.
 */
#include "drawing/grid_shapes.h"

#include <array>
#include <utility>

#include "platform/runtime/format.h"
#include "shell/control_file.h"
#include "shell/error_state.h"

int16_t gArrayChoiceCount = 0;
HeaderArray<std::string, 6> gArrayChoiceCaptions;
HeaderArray<int16_t, 6> gArrayChoiceRows;
HeaderArray<int16_t, 6> gArrayChoiceCols;

namespace {
using Shape = std::pair<int16_t, int16_t>;  // rows, columns

// Serves the counts from first to last, both included. Only the first `count` shapes are filled;
// the rest are 0 by 0 and are not choices.
struct ShapeRow {
  int16_t first, last;  // cell counts the row serves
  int16_t count;
  std::array<Shape, 6> shapes;
};

// The ranges run from 1 to 36 without gap or overlap. Each shape holds at least `last` cells and
// rows increase along a list: 7 and 8 cells share five shapes, from 2 by 4 to 6 by 2.
constexpr std::array<ShapeRow, 21> kShapes = {{
    {1, 1, 1, {{{1, 1}}}},
    {2, 2, 2, {{{1, 2}, {2, 1}}}},
    {3, 3, 3, {{{1, 3}, {2, 2}, {3, 1}}}},
    {4, 4, 4, {{{1, 4}, {2, 2}, {3, 2}, {4, 1}}}},
    {5, 5, 5, {{{1, 5}, {2, 3}, {3, 2}, {4, 2}, {5, 1}}}},
    {6, 6, 6, {{{1, 6}, {2, 3}, {3, 2}, {4, 2}, {5, 2}, {6, 1}}}},
    {7, 8, 5, {{{2, 4}, {3, 3}, {4, 2}, {5, 2}, {6, 2}}}},
    {9, 9, 5, {{{2, 5}, {3, 3}, {4, 3}, {5, 2}, {6, 2}}}},
    {10, 10, 5, {{{2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 2}}}},
    {11, 12, 5, {{{2, 6}, {3, 4}, {4, 3}, {5, 3}, {6, 2}}}},
    {13, 15, 4, {{{3, 5}, {4, 4}, {5, 3}, {6, 3}}}},
    {16, 16, 4, {{{3, 6}, {4, 4}, {5, 4}, {6, 3}}}},
    {17, 18, 4, {{{3, 6}, {4, 5}, {5, 4}, {6, 3}}}},
    {19, 20, 4, {{{3, 7}, {4, 5}, {5, 4}, {6, 4}}}},
    {21, 21, 4, {{{3, 7}, {4, 6}, {5, 5}, {6, 4}}}},
    {22, 24, 3, {{{4, 6}, {5, 5}, {6, 4}}}},
    {25, 25, 3, {{{4, 7}, {5, 5}, {7, 4}}}},
    {26, 28, 4, {{{4, 7}, {5, 6}, {6, 5}, {7, 4}}}},
    {29, 30, 2, {{{5, 6}, {6, 5}}}},
    {31, 35, 3, {{{5, 7}, {6, 6}, {7, 5}}}},
    {36, 36, 1, {{{6, 6}}}},
}};

const ShapeRow* shapesFor(int16_t n) {
  for (const ShapeRow& row : kShapes)
    if (n >= row.first && n <= row.last) return &row;
  return nullptr;
}

// Each threshold is the Single nearest to its decimal, compared as the rule writes it.
constexpr float t(double v) { return static_cast<float>(v); }

// A wider picture gets an earlier choice, one with fewer rows. For 10 cells a ratio of 1.0 misses
// 1.279 but reaches 0.819, giving choice 2, 3 rows by 4 columns. A ratio equal to a threshold
// takes the wider shape under >= and <, the taller one under >.
int16_t choiceFor(int16_t n, float r, int16_t current) {
  switch (n) {
    case 1: return 1;
    case 2: return r < t(0.944) ? 2 : 1;
    case 3: return r < t(1.409) ? 2 : 1;
    case 4: return r < t(1.673) ? 2 : 1;
    case 5: case 6: return r < t(0.95) ? 3 : 2;
    case 7: case 8: return r >= t(1.122) ? 1 : (r > t(0.638) ? 2 : 3);
    case 9: return r < t(1.333) ? 2 : 1;
    case 10: return r >= t(1.279) ? 1 : (r >= t(0.819) ? 2 : (r > t(0.62) ? 3 : 4));
    case 11: case 12: return r >= t(1.547) ? 1 : (r > t(0.878) ? 2 : 3);
    case 13: case 14: case 15: return r >= t(1.024) ? 1 : (r > t(0.68) ? 2 : 3);
    case 16: return r >= t(1.421) ? 1 : (r > t(0.657) ? 2 : 3);
    case 17: case 18: return r >= t(1.319) ? 1 : (r >= t(0.908) ? 2 : (r > t(0.663) ? 3 : 4));
    case 19: case 20: return r >= t(1.563) ? 1 : (r >= t(0.939) ? 2 : 3);
    case 21: return r >= t(1.393) ? 1 : (r >= t(1.032) ? 2 : (r > t(0.768) ? 3 : 4));
    case 22: case 23: case 24: return r >= t(1.072) ? 1 : (r >= t(0.777) ? 2 : 3);
    case 25: return r >= t(1.305) ? 1 : (r >= t(0.736) ? 2 : 3);
    case 26: case 27: case 28: return r >= t(1.247) ? 1 : (r >= t(0.945) ? 2 : (r > t(0.754) ? 3 : 4));
    case 29: case 30: return r < t(0.951) ? 2 : 1;
    case 31: case 32: case 33: case 34: case 35: return r >= t(1.121) ? 1 : (r >= t(0.803) ? 2 : 3);
    case 36: return 1;
    default: return current;
  }
}
}  // namespace

void m040BuildArrayChoices(int16_t cellCount) {
  gCurrentProcName = "m040BuildArrayChoices";
  const ShapeRow* row = shapesFor(cellCount);
  if (!row) return;
  // Entries beyond the new count keep what an earlier list put there, so readers must stop at
  // gArrayChoiceCount.
  for (int16_t k = 1; k <= row->count; ++k) {
    const Shape& s = row->shapes[size_t(k - 1)];
    gArrayChoiceRows(k) = s.first;
    gArrayChoiceCols(k) = s.second;
    gArrayChoiceCaptions(k) = vbFormat(s.first, "#0") + " Rows      " + vbFormat(s.second, "#0") + " Cols";
  }
  gArrayChoiceCount = row->count;
}

bool arrayChoiceShape(int16_t cellCount, int16_t choice, int16_t& rows, int16_t& columns) {
  const ShapeRow* row = shapesFor(cellCount);
  if (!row || choice < 1 || choice > row->count) return false;
  rows = row->shapes[size_t(choice - 1)].first;
  columns = row->shapes[size_t(choice - 1)].second;
  return true;
}

// Tests room and side length, not whether the shape is offered: 2 by 3 holds 5 cells, 2 by 2 does
// not.
bool arrayShapeHoldsCells(int16_t rows, int16_t columns, int16_t cellCount) {
  constexpr int16_t kLargestGridSide = 7;
  return rows >= 1 && columns >= 1 && rows <= kLargestGridSide && columns <= kLargestGridSide &&
         rows * columns >= cellCount;
}

int16_t arrayChoiceOf(int16_t cellCount, int16_t rows, int16_t columns) {
  const ShapeRow* row = shapesFor(cellCount);
  if (!row) return 0;
  // Stopping at count keeps the 0 by 0 filler from matching.
  for (int16_t k = 1; k <= row->count; ++k)
    if (row->shapes[size_t(k - 1)] == Shape{rows, columns}) return k;
  return 0;
}

void m040ChooseArrayLayout(int16_t cellCount, int16_t& choice, float width, float height) {
  gCurrentProcName = "m040ChooseArrayLayout";
  const float r = height == 0 ? 1.0f : width / height;
  // The old choice goes in as the fallback, so a count outside 1 to 36 hands it back unchanged.
  choice = choiceFor(cellCount, r, choice);
}

void m040ChooseArrayLayoutFromStoredWindow(int16_t cellCount, int16_t& choice) {
  m040ChooseArrayLayout(cellCount, choice, gControl.WindowWidth(64), gControl.WindowHeight(64));
}
