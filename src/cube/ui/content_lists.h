#pragma once
// Puts a computed content list into a window's list control, with the column widths measured in
// the list's own font, so that every column fits its texts whatever font the list shows.

#include <cstdint>

class ListGrid;
struct ContentList;
struct CubeRecord;

// Clears the list and fills it: columns, bold headers, widths, column colours, tinted rows.
// Selects nothing.
void showContentList(ListGrid& list, const ContentList& content);

// The dimension and measure lists of the open cube, for any window that shows them.
void m007DisplayDimenList(ListGrid& list);
void m007DisplayMeasList(ListGrid& list);

// Behind a store's question about another program's change (gCube the file's cube for the call):
// the dimension or measure list filled again from gCube, its top row kept, element `chosen` of
// `held` (this program's cube) marked where gCube holds it (elementWhereFileHolds).
void relistDimensionsMarking(ListGrid& list, const CubeRecord& held, int16_t chosen);
void relistMeasuresMarking(ListGrid& list, const CubeRecord& held, int16_t chosen);
