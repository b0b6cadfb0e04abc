#pragma once
// The Scatter Plot Array block of the open cube's header has one owner: windows and the array
// drawing read it here, and change it only through the setters, which store the header at once
// (saveCubeHeader); the caller redraws. Loading the block brings it into range in memory only.
//
// One value is kept apart from the stored one on purpose: the working selected based cell. A
// Running Plot click stores its cell as the selected cell, while the cell the windows mark as the
// fixed plot keeps its value until the block is next loaded.

#include <cstdint>

#include "cube/cube_header_record.h"

const PlotArrayBlock& plotArraySettings();  // gCube.Header.PlotArray
// The block as the windows see it: the stored block with the working selected based cell.
PlotArrayBlock plotArrayWorkingCopy();
int16_t plotArrayWorkingSelectedCell();
// `array` into the header (its selected cell the working one too), which is stored.
void setPlotArray(const PlotArrayBlock& array);
// The same without writing the file.
void holdPlotArray(const PlotArrayBlock& array);
// The based cell the array marks as the fixed plot: the first cell of `fixedMeasure`, else cell 1.
int16_t plotArrayCellOfFixedMeasure(const PlotArrayBlock& array, int16_t fixedMeasure);
// A Running Plot click's cell as the stored selected cell, stored; the working one stays.
void storePlotArraySelectedCell(int16_t cell);
// The current free plot, stored.
void setCurrentFreePlot(int16_t plot);

// The default grid shape for a cell count, its layout choice being the shape's place among those
// m040BuildArrayChoices offers; a count outside 1..36 leaves the outputs unchanged.
void m028GridForCellCount(int16_t cellCount, int16_t& layoutChoice, int16_t& rows, int16_t& columns);
// The based cells of a new array: the first three measures (fewer in a cube of `measureCount`
// measures) and their grid. The count is passed, since a conversion sets the defaults of a cube
// that is not yet the open one.
void m028DefaultBasedArray(PlotArrayBlock& array, int16_t measureCount);
// The free plots of a new array: measure 1 against 2 and against 3 (fewer in a smaller cube).
void m028DefaultLayout(PlotArrayBlock& array, int16_t measureCount);
// The default based array (selected cell 1) stored as count, measures, rows and selected cell
// into `header`, without writing the file; the working selected cell becomes 1.
void m028StoreDefaultBasedArray(CubeHeaderRecord& header);
// Defaults of a newly built cube into `header` (memory only).
void m028ResetArrayState(CubeHeaderRecord& header);

// `array` checked: counts 0..36, measures 1..measureCount, the selected based cell and the
// current free plot 1..count, and a grid that cannot hold its count takes the default shape.
PlotArrayBlock checkedPlotArray(const PlotArrayBlock& array, int16_t measureCount);
// The cube's block checked (checkedPlotArray) in memory, and the working selected cell from it.
void m028LoadArrayState();

// The plot arrays' row of the cube events: a new cube's Scatter Plot Array defaults, and the
// block of an opened cube loaded.
void installPlotArrays();

struct MeasureRenumbering;

// The cube's measures renumbered (one removed, or others put in before some): the block's measure
// numbers follow (cube/measure_renumbering.h), in the open cube's header or in a slide's.
void renumberPlotArrayMeasures(PlotArrayBlock& array, const MeasureRenumbering& r);
