#pragma once
// The measure list of the measure-choice windows. The caller selects the rows of its current
// measures afterwards itself, with events suppressed (the row of measure m is m - 1).

class ListGrid;

// Empties the list and fills it with the open cube's measures; selects no row.
void m019InitListMeasForm(ListGrid& list);
