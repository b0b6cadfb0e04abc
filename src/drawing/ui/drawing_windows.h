#pragma once

#include <span>

struct WindowCatalogueRow;

// The rows of this folder's windows in the window catalogue.
std::span<const WindowCatalogueRow> drawingWindowRows();
// Start-up calls it once: adds the rows.
void installDrawingWindows();
