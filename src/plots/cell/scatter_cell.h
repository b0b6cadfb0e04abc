#pragma once
// The scatter cell: one scatter plot of two measures drawn completely into a rectangle of a
// drawing target (a picture box or a metafile), everything scaled to the rectangle's size: frame
// boxes in the scatter display colours, the Solo or No Others tag, axis titles, the exact date
// labels of date measures, grid and scale labels (linear or logarithmic per axis), the data points
// in their separation layers with the brushed records over them, and the count of data points.
//
// It is the building block of the single, double and magnified scatter plots and of every cell of
// the plot arrays. What it draws comes as one value, ScatterInputs (scatter_inputs.h): the two
// measures, the scale mode, the display options, Show Solo / Show Others and the brush symbol.
// Before a cell is drawn the caller builds the plot data arrays for the inputs' measures
// (m013BuildDataArrays: points, slots, axis ranges, with gPlotXReversed and gPlotYReversed),
// loads the separation working copies (m018GetSeparationData), and the brush flags when a brush
// subset is chosen. After the call the cell geometry (cell_geometry.h), gPlotPointXs/Ys
// and gBrushedPointXs/Ys describe the cell just drawn, for the click lookup.

#include <cstdint>
#include <string>

#include "plots/cell/cell_grid_scales.h"
#include "plots/cell/scatter_inputs.h"

class DrawingTarget;

// One call: sets the cell rectangle (twips on the target) and draws the whole cell. The target's
// fill style is made solid first, as the frame boxes need it.
void drawScatterCell(DrawingTarget& target, const ScatterInputs& in, float left, float top, float width,
                     float height);

// The renderer itself, for callers that set gCellFrame* themselves.
void m051DrawPlotFrame(DrawingTarget& target, const ScatterInputs& in);
void m051DrawSoloTag(DrawingTarget& target, const ScatterInputs& in);
// The axis titles, centred on their sides; a title that would run into the range label of a log
// axis (`rangeLabels`, written later by the grid at the low end of that side) moves away from it,
// and is cut with "…" where the rest of the side cannot hold it.
void m051DrawTitles(DrawingTarget& target, const ScatterInputs& in, const RangeLabelLengths& rangeLabels = {});
void m051PrintExactHorDateScale(DrawingTarget& target, const ScatterInputs& in);
void m051PrintExactVerDateScale(DrawingTarget& target, const ScatterInputs& in);
void m051DrawSoloCount(DrawingTarget& target, const std::string& text);

// The title of an array cell, in the current font and colour, on the cell's title band from
// `left` to `right` (twips): a title longer than the band is cut with "…" inside it.
void drawArrayCellTitle(DrawingTarget& target, float left, float top, float right, std::string title);

// The axis title of a measure: its name, "  " and its unit when units are shown, "  ((J))" when
// it is jittered and the jitter mark is shown.
std::string scatterMeasureTitle(const ScatterDisplayBlock& display, int16_t measure);
// The three date texts (yyyy-mm-dd) of a date measure's axis: its minimum, middle and maximum.
void scatterDateLabels(int16_t measure, float axisMin, float axisMax, std::string out[3]);

// How the separation array draws the points of its cells (it sets this when it starts); unset,
// its cells draw through the data layers as every other view.
extern void (*gSeparationArrayDataProcedure)(DrawingTarget& target, const ScatterInputs& in);
