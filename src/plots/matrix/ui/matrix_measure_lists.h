#pragma once
// What the measure lists of W36 and W73 share: one row per measure in measure order (row i is
// measure i + 1), its number and its name.

class ListGrid;

// Empties the list and fills it with the open cube's measures; selects no row.
void fillMatrixMeasureList(ListGrid& list);
