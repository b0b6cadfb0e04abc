#pragma once
// The scatter plot matrix block of the open cube's header has one owner: windows and the matrix
// drawing read it here, and change it only through the setters. A new matrix choice is stored in
// the cube at once (at Plot); the drawing's own check of a stale or damaged list changes the
// header in memory only, as the file keeps what it holds until the next store.

#include <cstdint>

#include "cube/cube_header_record.h"

const ScatterMatrixBlock& scatterMatrixSettings();  // gCube.Header.ScatterMatrix

// The matrix measures chosen at Plot (the count and the entries up to it) into the header, which
// is stored (saveCubeHeader). The caller redraws the matrix windows.
void setScatterMatrixMeasures(const ScatterMatrixBlock& matrix);

// A checked list in place of the header's, without writing the file.
void holdScatterMatrixMeasures(const ScatterMatrixBlock& matrix);

// The list brought into range: measures outside 1..measureCount are dropped, an empty list
// becomes the first three measures (fewer in a smaller cube), entries after the count are 0.
ScatterMatrixBlock checkedScatterMatrix(const ScatterMatrixBlock& matrix, int16_t measureCount);

struct MeasureRenumbering;

// The cube's measures renumbered (one removed, or others put in before some): the block's measure
// numbers follow (cube/measure_renumbering.h), in the open cube's header or in a slide's.
void renumberScatterMatrixMeasures(ScatterMatrixBlock& matrix, const MeasureRenumbering& r);
