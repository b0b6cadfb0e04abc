#pragma once
// The Z-space block of the open cube's header has one owner: windows and renderers read it here
// and change it only through the setters below, which store the header and mark what must be
// drawn again (the caller redraws its windows).
//
// Two settings keep a working value beside the stored one on purpose, both read through
// zSliceCountInUse() and currentZSliceInUse() and kept with the record filters that cut by them
// (subsets/plot_view_inputs.h); only the Z-space sets them:
// - the slice count in use is the Z measure's own (its SliceArrayRecord, loaded by
//   m036GetSliceArrayData), while ZSliceCount holds the count last entered;
// - the current slice in use is the stored CurrentZSlice read with 0 as 1 and kept within the
//   loaded count; a slice array moves it from cell to cell while it draws.

#include <cstdint>

#include "cube/cube_header_record.h"

const ZSpaceBlock& zSpaceSettings();  // gCube.Header.ZSpace

// A new cube's block for `measureCount` measures: Based mode on measures 1, 2, 3 as far as there
// are measures (the local three alike), 4 slices with the third current, and the 3D plot of the
// small box with medium symbols and every shadow.
void m024SetZSpaceDefaults(ZSpaceBlock& settings, int16_t measureCount);

// The 3D plot shows the current slice only: any stored value but 0 (a damaged 7 as well).
bool threeDCurrentSliceOnly(const ZSpaceBlock& settings);
// The same for the open cube.
bool threeDCurrentSliceOnly();

// ---- the 3D scatter plot's display: each stores the header at once and marks W112 stale ----
void setThreeDCurrentSliceOnly(int16_t sliceOnly);  // 0 entire Z space, 1 current slice
// The scale mode the 3-D plot draws with for the chosen one: Subset, else Cube (it has no Plot
// ranges of its own); W184 shows this mode and the chosen one stays stored.
int16_t threeDScaleMode(int16_t chosen);
void setThreeDSymbolSize(int16_t size);            // 0 small, 1 medium, 2 large, 3 pixel
enum class ThreeDColourRole : uint8_t { Data, Border, Shadow };
void setThreeDColour(ThreeDColourRole role, int16_t colourCode);
enum class ThreeDFace : uint8_t { XZ, YZ, XY };
void setThreeDShadows(ThreeDFace face, int16_t shown);  // 1 = shadows on that face

// ---- the slices ----
// The current slice, in use and stored, with a header-only write.
void setCurrentZSlice(int16_t slice);
// A new slice count, 1..100, in use and stored with a header-only write, with the current slice
// brought within it.
void setZSliceCount(int16_t count);

// ---- the Z, X and Y measures ----
// Based on the cube's running, base and fixed measures (shared with the other scatter SVs) or
// Local (the Z space's own three). In Based mode a change sets the shared three through their
// owner (cube/measure_choices.h). Each change below stores the header.

// Z, X, Y in use from the mode, in memory.
void m024SetZMeasures();
// The same, stored: an SV start of the Z space.
void m024StoreZMeasures();
// Based (0) or Local (1): the mode and the measures it names.
void zSpaceChooseMode(int16_t mode);

enum class ZSpaceSwap : uint8_t { XY, ZX, ZY };
// Swaps two of the measures in use and sets them as the mode's own too; a swap that moves Z loads
// the new Z measure's slice settings.
void zSpaceInterchange(ZSpaceSwap swap);

// A measure list's choice: the measure in use and the mode's own member of that role (0 Z,
// 1 X, 2 Y), stored with a header-only write. A new Z measure loads its slice settings.
void zSpaceChooseMeasure(int role, int16_t measure);
// The measure in use of a role (0 Z, 1 X, 2 Y).
int16_t zSpaceMeasureInUse(int role);
// Filling the Z list takes the mode's own Z as the Z in use again (in memory).
void zSpaceTakeModeZMeasure();

struct MeasureRenumbering;

// The cube's measures renumbered (one removed, or others put in before some): the block's measure
// numbers follow (cube/measure_renumbering.h), in the open cube's header or in a slide's.
void renumberZSpaceMeasures(ZSpaceBlock& settings, const MeasureRenumbering& r);
