#pragma once

#include <span>

// The windows of the Scatter Plot Matrix and Scatter Plot Array SVs built so far: W36, W39, W73,
// W130 and W172. Start-up calls installMatrixWindows() once.

void installMatrixWindows();

struct WindowCatalogueRow;
// The rows of this folder's windows in the window catalogue, which installMatrixWindows() adds.
std::span<const WindowCatalogueRow> matrixWindowRows();
