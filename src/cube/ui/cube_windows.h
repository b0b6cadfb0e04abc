#pragma once
// The refill of the cube windows after the open cube changed, and the main window's line that
// names the current cube.

// W9, W10, W8 (through their registered fillers, when loaded), then W58; W58 comes to the front.
void m007RefreshCubeWindows();
// The window that fills W9, W10 or W8 registers its filler here; a window without one is skipped.
void registerCubeWindowFiller(int windowNumber, void (*filler)());
