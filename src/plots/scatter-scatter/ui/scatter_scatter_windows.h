#pragma once

#include <span>

// The Scatter-Scatter Plot SV's windows: W191 and W193 with operation 55 and the SV's redraw.
void installScatterScatterWindows();

struct WindowCatalogueRow;
// The rows of this folder's windows in the window catalogue, which installScatterScatterWindows() adds.
std::span<const WindowCatalogueRow> scatterScatterWindowRows();
