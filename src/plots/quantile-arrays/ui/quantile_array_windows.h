#pragma once

#include <span>

struct WindowCatalogueRow;

// The rows of this folder's windows in the window catalogue.
std::span<const WindowCatalogueRow> quantileArrayWindowRows();
// Start-up calls it once: the rows, and the SV procedures of the Quantile Array SVs' windows.
void installQuantileArrayWindows();
