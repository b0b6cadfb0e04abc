#pragma once

#include <span>

struct WindowCatalogueRow;

// The rows of this folder's windows in the window catalogue, with those of the window kit's
// windows (help, error notification, processing, confirmations, saved locations), which know no
// catalogue.
std::span<const WindowCatalogueRow> workspaceWindowRows();
// Start-up calls it once: adds the rows.
void installWorkspaceWindows();
