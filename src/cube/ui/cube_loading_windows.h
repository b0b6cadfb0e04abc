#pragma once
// The window side of opening a cube: operation 38 under the Processing window.

// Shows the Processing window with operation 38 (m007LockedReadCube), which reads the cube.
void m007StartReadCube();

// Puts the window procedures into the cube loader's hooks (start-up calls it once).
void installCubeLoadingWindows();
