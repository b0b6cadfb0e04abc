#pragma once
// Working copies of the Scatter Plot Array settings of the cube header, and the defaults of a
// new cube.

#include <cstdint>

#include "cube/cube_header_record.h"
#include "cube/header_array.h"

extern int16_t gPlotArrayLayout;          // based mode: layout choice, rows, columns
extern int16_t gPlotArrayRows;
extern int16_t gPlotArrayColumns;
extern int16_t gPlotArrayMeasureCount;    // based cells
extern HeaderArray<int16_t, 36> gPlotArrayMeasures;
extern int16_t gPlotArraySelectedCell;
extern int16_t gFreeArrayLayout;          // free mode: layout choice, rows, columns
extern int16_t gFreeArrayRows;
extern int16_t gFreeArrayColumns;
extern int16_t gFreePlotCount;
extern HeaderArray<int16_t, 36> gFreePlotXMeasures;
extern HeaderArray<int16_t, 36> gFreePlotYMeasures;
extern int16_t gCurrentFreePlot;

// The default grid shape for a cell count, its layout choice being the shape's place among those
// m040BuildArrayChoices offers; a count outside 1..36 leaves the outputs unchanged.
void m028GridForCellCount(int16_t cellCount, int16_t& layoutChoice, int16_t& rows, int16_t& columns);
void m028DefaultBasedArray();
void m028DefaultLayout();
// The default based array (working copies, selected cell 1) stored as count, measures, rows and
// selected cell into `header`, without writing the file.
void m028StoreDefaultBasedArray(CubeHeaderRecord& header);
// Defaults of a newly built cube, into the working copies and `header` (memory only).
void m028ResetArrayState(CubeHeaderRecord& header);

// The working copies from `header`, checked: counts 0..36, measures 1..M, the selected based cell
// and the current free plot 1..count, and a grid that cannot hold its count takes the default shape.
void plotArrayStateFromHeader(const CubeHeaderRecord& header);
// The working copies, based and free, into `header`, without writing the file.
void plotArrayStateToHeader(CubeHeaderRecord& header);
// The working copies from the cube's header (plotArrayStateFromHeader).
void m028LoadArrayState();

// The plot arrays' row of the cube events: a new cube's Scatter Plot Array defaults.
void installPlotArrays();
