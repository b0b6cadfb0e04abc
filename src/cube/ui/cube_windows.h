#pragma once
// The refill of the cube windows after the open cube changed, and the main window's line that
// names the current cube.

// W9, W10, W8 (those loaded), then W58; W58 comes to the front.
void m007RefreshCubeWindows();
