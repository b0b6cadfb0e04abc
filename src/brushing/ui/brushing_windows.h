#pragma once
// The window side of brushing and separation: the operations they run under the Processing
// window.

// Registers operation 21 (records per value over the record list) and the palette library
// windows' procedures. Start-up calls it once.
void installBrushingWindows();
