#pragma once

#include <span>

// The Single Scatter Plot SV's windows join the program: the jitter routine of the plot arrays,
// operation 3 and W24's metafile row, the SV procedures its start calls by name, its redraw row
// and the marker hider of W24. Start-up calls it once.
void installScatterWindows();

struct WindowCatalogueRow;
// The rows of this folder's windows in the window catalogue, which installScatterWindows() adds.
std::span<const WindowCatalogueRow> scatterWindowRows();
