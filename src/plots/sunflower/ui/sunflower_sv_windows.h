#pragma once

#include <span>

// The Double Sunflower Plot and Sunflower Plot Matrix SVs' windows join the program: their
// Processing operations, metafile rows, SV procedures and redraws (once, at start-up).
void installSunflowerSVWindows();

struct WindowCatalogueRow;
// The rows of this folder's windows in the window catalogue, which installSunflowerSVWindows() adds.
std::span<const WindowCatalogueRow> sunflowerWindowRows();
