#pragma once

#include <span>

// The Create Cube SV's windows join the program: the procedures its start calls by name.

// The Create Cube SV's procedures, by the names its tables give them.
void registerCreateCubeSVProcedures();

// Registers what the import's windows own (start-up calls it once).
void installImportWindows();

struct WindowCatalogueRow;
// The rows of this folder's windows in the window catalogue, which installImportWindows() adds.
std::span<const WindowCatalogueRow> importWindowRows();
