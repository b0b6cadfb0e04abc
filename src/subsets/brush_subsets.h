#pragma once
// Brush subsets: XY region subsets made from the Brushing SV's box. A new one is appended to the
// cube's subsets and becomes the selected and the brush subset; an existing one takes new bounds.
// Either is evaluated over all records (whatever sample is in force) before the cube is written,
// so its record count is that of the whole cube.

#include <cstdint>
#include <string>

struct SubsetRecord;

// gRegionSubsetCount := the subsets of Kind 3 (X, XY and XYZ regions).
void m018CountRegionSubsets();
// An XY region subset, the kind the Brush Subsets list shows.
bool isBrushSubsetRecord(const SubsetRecord& subset);

// Why no brush subset can be created now (" ..." for a message bar), "" when one can: the cube
// holds 32,767 subsets, or the last identifier handed out is 32,767.
std::string brushSubsetCreationRefusal();

// Appends an XY region subset over the two measures with the given bounds, evaluates and counts
// it over all records and writes the whole cube; it becomes the selected subset and the brush
// subset (stored with the cube). Returns its number. An evaluation that fails or is cancelled takes
// the subset back before the error rises; nothing is written then. The caller has checked
// brushSubsetCreationRefusal().
int16_t m018StoreNewBrushSubset(int16_t xMeasure, float xLow, float xHigh, int16_t yMeasure,
                                float yLow, float yHigh);

// Rewrites subset n with new measures and bounds, evaluates and counts it over all records and
// writes the whole cube. A failed evaluation restores the old record.
void m018StoreBrushSubsetBounds(int16_t subset, int16_t xMeasure, float xLow, float xHigh,
                                int16_t yMeasure, float yLow, float yHigh);

// The message-bar label of a brush subset: "XY-" and its identifier.
std::string brushSubsetLabel(int16_t subset);
