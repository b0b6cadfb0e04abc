#pragma once

#include <span>

// The window side of opening and writing a cube: operation 38 (the read), the release conversion
// steps 37, 40, 50 and 56 and the whole write under the Processing window.

#include <cstdint>
#include <string>

#include "cube/cube_saving.h"

// Shows the Processing window with operation 38 (m007LockedReadCube), which reads the cube.
void m007StartReadCube();

// How saveWholeCube runs its write: under the Processing window (operation opWriteWholeCube), seen,
// or at once as a step of an operation that shows its progress already.
void startWholeCubeWrite();

// The question of a store of a change that finds no file at the cube's path `path`, saying what
// became of the file as far as it can be told (`where`): yes makes a new cube there. Enter
// answers No.
bool askStoreMovedAwayCube(const std::string& path, const CubeWhereabouts& where);

// Shows the Processing window with a release conversion step (operations 37, 40, 50, 56).
void m007StartConversionStep(int16_t operation);

// The Select Cube SV's procedures, by the names its tables give them, and the read-only check
// that every SV switch runs.
void registerSelectCubeSVProcedures();

// Puts the window procedures into the cube loader's hooks and registers the Select Cube SV's
// procedures (start-up calls it once).
void installCubeLoadingWindows();

struct WindowCatalogueRow;
// The rows of this folder's windows in the window catalogue, which installCubeLoadingWindows() adds.
std::span<const WindowCatalogueRow> cubeWindowRows();
