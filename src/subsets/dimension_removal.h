#pragma once
// Removing a dimension that nothing refers to (see dimension_dependencies.h) from the open cube:
// every per-dimension array loses its entry, the numbers of the dimensions above it move down
// by one wherever the cube keeps them, and the cube is written whole.

#include <cstdint>

#include "cube/cube_header_record.h"

// The removal as the windows ask for it: prepares the dependencies window for gDimensionToRemove,
// shows it modally and leaves gDialogResult 0 when the dimension was removed, 1 when not. The
// subset windows set it at start-up; unset, nothing is removed.
extern void (*gShowDimensionDependencies)();

// A dimension number kept outside the per-dimension arrays, after dimension `removed` went: one
// above it moves down by one, one equal to it names none (0).
int16_t dimensionNumberAfterRemoval(int16_t number, int16_t removed);

// Removes gDimensionToRemove from gCube and the working copies, then writes the whole cube.
// The separation and quantile-separation dimensions keep the dimensions they named (under their
// new numbers; one that named none or the removed one takes the selected dimension, kept within
// the new count), and the working settings of the separation dimension are loaded again.
void m025RemoveDimension();
// The same without the write: what the benchmark times.
void removeDimensionInMemory(int16_t d);
