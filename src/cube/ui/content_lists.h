#pragma once
// Puts a computed content list into a window's list control, with the column widths measured in
// the list's own font, so that every column fits its texts whatever font the list shows.

class ListGrid;
struct ContentList;

// Clears the list and fills it: columns, bold headers, widths, column colours, tinted rows.
// Selects nothing.
void showContentList(ListGrid& list, const ContentList& content);

// The dimension and measure lists of the open cube, for any window that shows them.
void m007DisplayDimenList(ListGrid& list);
void m007DisplayMeasList(ListGrid& list);
