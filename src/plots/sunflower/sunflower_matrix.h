#pragma once
// The Sunflower Plot Matrix: a square block of cells for one to six measures. Row r and column c
// belong to matrix measures r and c; an off-diagonal cell is the sunflower plot of the column's
// measure (horizontal) against the row's (vertical), a diagonal cell names its measure. Scale
// labels stand around the block, the header above it and one petal legend (of the highest
// degree of any cell) below it. Every cell bins its pair on one common lattice, whose cell plot
// areas are whole hexagons; the window snaps to that grid.
//
// Two frames mark two cells: red the base against the fixed measure, blue the base against the
// running measure; the base measure names the row when BaseVertical is 1, the column when 0.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/vb_array.h"
#include "subsets/plot_data_arrays.h"
#include "plots/sunflower/sunflower_settings.h"  // the matrix measures, sunflowerMatrixMeasures()

class DrawingTarget;

// W82's window: laid out by the window when a screen drawing has fixed the picture size.
extern std::function<void()> gForm082LayoutProcedure;
extern std::function<void(int16_t dimension)> gForm082OutsideHeaderProcedure;
extern float gForm082WidthAllowance, gForm082HeightAllowance;  // twips of the window that are not plot
constexpr float kForm082MinWidth = 7080, kForm082MinHeight = 7875;

// The layout of the last screen drawing; W82's clicks read it.
extern float gSunflowerScaleTextHeight;
extern float gSunflowerLeftScaleWidth, gSunflowerRightScaleWidth;
extern float gSunflowerMatrixLeft, gSunflowerMatrixTop, gSunflowerMatrixRight, gSunflowerMatrixBottom;
extern float gSunflowerMatrixWidth, gSunflowerMatrixHeight;
extern float gSunflowerCellGap, gSunflowerCellMargin;
extern float gSunflowerCellWidth, gSunflowerCellHeight;
extern float gSunflowerCellPlotWidth, gSunflowerCellPlotHeight;
extern VbArray2<float> gSunflowerCellPlotLefts, gSunflowerCellPlotTops, gSunflowerCellPlotRights,
    gSunflowerCellPlotBottoms;  // (row, column), 1..n
extern int16_t gSunflowerMatrixMaxDegree;
extern int16_t gSunflowerMatrixToMetafile;
extern int16_t gSunflowerMatrixDrawnCount;  // n of the matrix on the picture, 0 when none is shown
extern int16_t gRedBoxRow, gRedBoxColumn, gBlueBoxRow, gBlueBoxColumn;  // 0 = none
extern VbArray<std::string> gSunflowerScaleStartLabels, gSunflowerScaleEndLabels, gSunflowerScaleMidLabels;
extern VbArray<float> gSunflowerScaleStartWidths, gSunflowerScaleEndWidths, gSunflowerScaleMidWidths;

struct SunflowerMatrixLayout {
  float left = 0, top = 0, right = 0, bottom = 0, width = 0, height = 0;
  float cellWidth = 0, cellHeight = 0, plotWidth = 0, plotHeight = 0;
  VbArray2<float> lefts, tops, rights, bottoms;
  int16_t drawn = 0;
};
SunflowerMatrixLayout captureSunflowerMatrixLayout();
void restoreSunflowerMatrixLayout(const SunflowerMatrixLayout& layout);

void m020DrawForm082PlotFrame(DrawingTarget& target);
void m020ComputeScaleWidths(DrawingTarget& target);
// Fits the cells to whole hexagons for the room in gSunflowerMatrixWidth/Height and grows the bins
// until the window reaches its minimum size; builds the common lattice.
void m020ComputeCellSizes();
void m020DrawScales(DrawingTarget& target);
void m020DrawCellMatrix(DrawingTarget& target, const SunflowerBlock& settings);
void m020DrawDiagonalCells(DrawingTarget& target, int32_t colour);
void m020DrawMatrixPlot(DrawingTarget& target, const SunflowerBlock& settings);
void m020DrawCell(DrawingTarget& target, int16_t row, int16_t column, PlotMeasures measures,
                  const SunflowerBlock& settings);
// Processing operation 19 and the metafile exports of W82. Returns true when the matrix was drawn.
bool m020LockedInitForm082(DrawingTarget& target);

void m020FindRedBoxCell();
void m020FindBlueBoxCell();

// The cell (1..n each) of a press inside the block; false outside it. A press in the gap after a
// cell belongs to that cell; past the last cell, to row or column n.
bool m020MatrixCellAt(float x, float y, int16_t& row, int16_t& column);
// A left press on cell (row, column): base and fixed measure from its row and column measures,
// the red cell moved to it.
void m020ChooseRedCell(int16_t row, int16_t column);
// A right press on cell (row, column) relative to the red cell: the running measure, and the
// base measure turned when the press is in the red cell's column (base vertical) or row (base
// horizontal). False when nothing changed.
bool m020ChooseRunningCell(int16_t row, int16_t column);

// Why W82's matrix cannot be exported now, "" when it can.
std::string m020Form082ExportRefusal();

