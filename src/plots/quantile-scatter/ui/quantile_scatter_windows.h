#pragma once

#include <span>

// The Quantile-Scatter Plot SV's windows: W183, W194 and W188 with operations 57 and 48, W188's
// metafile row and the SV's procedures.
void installQuantileScatterWindows();

struct WindowCatalogueRow;
// The rows of this folder's windows in the window catalogue, which installQuantileScatterWindows() adds.
std::span<const WindowCatalogueRow> quantileScatterWindowRows();
