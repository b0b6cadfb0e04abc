#pragma once

#include <span>

// The Functions SV's procedures, Processing operations and redraw, registered once at start-up.
void installMeasuresWindows();

struct WindowCatalogueRow;
// The rows of this folder's windows in the window catalogue, which installMeasuresWindows() adds.
std::span<const WindowCatalogueRow> measuresWindowRows();
