#pragma once

#include <span>

// The window side of brushing and separation: the operations they run under the Processing
// window, the palette library windows and the Brushing SV.

// Registers operation 21 (records per value over the record list), the palette library windows'
// procedures and the Brushing SV's. Start-up calls it once.
void installBrushingWindows();
// The Brushing SV's part of it: operation 27 and the procedures its tables name.
void installBrushingSVWindows();

struct WindowCatalogueRow;
// The rows of this folder's windows in the window catalogue, which installBrushingWindows() adds.
std::span<const WindowCatalogueRow> brushingWindowRows();
