#pragma once
// The window side of opening a cube: operation 38 (the read) and the release conversion steps
// 37, 40, 50 and 56 under the Processing window.

#include <cstdint>

// Shows the Processing window with operation 38 (m007LockedReadCube), which reads the cube.
void m007StartReadCube();

// Shows the Processing window with a release conversion step (operations 37, 40, 50, 56).
void m007StartConversionStep(int16_t operation);

// Puts the window procedures into the cube loader's hooks (start-up calls it once).
void installCubeLoadingWindows();
