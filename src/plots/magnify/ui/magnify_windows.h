#pragma once

#include <span>

// The Magnification SV's windows: operation 24, the procedures its tables name, its redraw and
// its marker hider. Start-up calls it once.
void installMagnificationWindows();

struct WindowCatalogueRow;
// The rows of this folder's windows in the window catalogue, which installMagnificationWindows() adds.
std::span<const WindowCatalogueRow> magnificationWindowRows();
