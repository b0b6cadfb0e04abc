#pragma once
// The default layout of every SV: a fixed rectangle, in twips, for each of its windows and for
// the dialogs opened from it, written into the window slots of gControl in memory. Nothing is
// shown or moved and the control file is not written: the caller writes the record, and a
// window takes its rectangle the next time its SV's layout is applied or it is opened.
//
// Some slots are written by more than one SV (W33, W150, and the stored-only 180 and 186 with
// different values): m003SetAllDefaultLayouts runs the SVs in dispatch order, so the later SV's
// values stand.

#include <cstdint>
#include <span>
#include <string_view>

#include "shell/sv_catalogue.h"

// One slot's default rectangle. kKeep marks a field the layout leaves as it is: the size of the
// SV Managers, of the dialogs placed by Left and Top only and of the fixed-size windows, which a
// size the user gave them survives a Dock.
struct DefaultSlotRect {
  int16_t slot;  // 1..214 for W1..W214, 401..456 role slots
  float left;    // twips
  float top;     // twips
  float width;   // twips, or kKeep
  float height;  // twips, or kKeep
};
constexpr float kKeep = -1;

struct DefaultLayout {
  SV sv;
  std::string_view procedureName;        // "m003DefaultLayoutCreateCubeSV", ...
  std::span<const DefaultSlotRect> rows;  // in the order the layout writes them
  int16_t closableMatrixWindow;  // the plot-matrix window whose hidden flag docking clears; 0 none
};

// The 26 SVs in dispatch order (Create Cube first, Scatter-Scatter Plot last).
std::span<const DefaultLayout> defaultLayouts();
// The layout of an SV, nullptr for SV::None.
const DefaultLayout* findDefaultLayout(SV sv);
// Writes one layout's rectangles into gControl's slots.
void writeDefaultLayout(const DefaultLayout& layout);

// All 26 default layouts in dispatch order, each followed by clearing the hidden flag of its
// closable plot-matrix window. Touches no window and does not write the file.
void m003SetAllDefaultLayouts();

void m003DefaultLayoutCreateCubeSV();
void m003DefaultLayoutSelectCubeSV();
void m003DefaultLayoutFunctionsSV();
void m003DefaultLayoutSubsetsSV();
void m003DefaultLayoutSubsetArraySV();
void m003DefaultLayoutSingleScatterPlotSV();
void m003DefaultLayoutDoubleScatterPlotSV();
void m003DefaultLayoutScatterPlotArraySV();
void m003DefaultLayoutScatterPlotMatrixSV();
void m003DefaultLayoutSeparationSV();
void m003DefaultLayoutPartitionDimensionsSV();
void m003DefaultLayoutPartitionMeasuresSV();
void m003DefaultLayoutBrushingSV();
void m003DefaultLayoutMagnificationSV();
void m003DefaultLayoutDimensionArraySV();
void m003DefaultLayoutSeparationArraySV();
void m003DefaultLayoutZSpaceExplorationSV();
void m003DefaultLayoutZSpaceSliceArraySV();
void m003DefaultLayoutSingleSunflowerPlotSV();
void m003DefaultLayoutDoubleSunflowerPlotSV();
void m003DefaultLayoutSunflowerPlotMatrixSV();
void m003DefaultLayoutSingleQuantilePlotSV();
void m003DefaultLayoutQuantileSeparationArraySV();
void m003DefaultLayoutQuantileMeasureArraySV();
void m003DefaultLayoutQuantileScatterPlotSV();
void m003DefaultLayoutScatterScatterPlotSV();
