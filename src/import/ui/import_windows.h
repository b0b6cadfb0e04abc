#pragma once
// The Create Cube SV's windows join the program: the procedures its start calls by name.

// The Create Cube SV's procedures, by the names its tables give them.
void registerCreateCubeSVProcedures();

// Registers what the import's windows own (start-up calls it once).
void installImportWindows();
