#pragma once

#include <span>

// The windows of the Separation Array SV join the program: their SV procedures, the redraw and
// marker hider of the SV, operation 41 and W162's metafile row. Start-up calls it once.
void installArraysWindows();

struct WindowCatalogueRow;
// The rows of this folder's windows in the window catalogue, which installArraysWindows() adds.
std::span<const WindowCatalogueRow> arraysWindowRows();
