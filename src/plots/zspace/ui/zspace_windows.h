#pragma once

#include <span>

// The Z-space's windows at start-up: their Processing operations, metafile rows and the SV
// procedures the SV tables name.

#include <string>
#include <vector>

// Builds the Z interval table when it is stale: the equal-width cut at once, the same-count cut
// under the Processing window (operation 52).
void m024BuildZIntervals();
void m024BuildSameCountZIntervals();
// What both Z-space SVs do before their windows: the record list, the Z measure's slice
// settings, the interval table and the slice texts.
void m024PrepareZSpace();

// Fills W126 Confirm Create for the subset of the current Z slice or of a quantile range.
void m024InitForm126();

// One row of a slice list: number, interval and count, and the three columns sized to the
// widest text of each (the header texts "Z Interval" and "Count" in bold among them).
struct ZSliceListRow {
  std::string number, interval, count;
};
class ListGrid;
void fillZSliceList(ListGrid& list, const std::vector<ZSliceListRow>& rows, const std::string& widestNumber);

void installZSpaceWindows();

struct WindowCatalogueRow;
// The rows of this folder's windows in the window catalogue, which installZSpaceWindows() adds.
std::span<const WindowCatalogueRow> zspaceWindowRows();
