#pragma once
// The separation legend below a plot: one entry per separated value (and "Others" when records
// outside the values are drawn), each a grey box with a dot in the value's colour and its label,
// laid out in centred rows across the plot's width. A click on an entry selects that value.
//
// The geometry is kept for the click handlers of the plot windows: entry lefts are picture x,
// entry tops are offsets from the legend's top (twips).

#include <cstdint>
#include <string>

#include "cube/header_array.h"

class DrawingTarget;

extern int16_t gLegendEntryCount;               // 0 = no legend
extern float gLegendHeight;                     // twips, 0 without a legend
extern float gLegendRowHeight;                  // twips, "ABC" in the measuring font
extern HeaderArray<float, 9> gLegendEntryLefts;   // picture x
extern HeaderArray<float, 9> gLegendEntryTops;    // from the legend's top
extern HeaderArray<float, 9> gLegendEntryWidths;  // text width + 240
extern HeaderArray<int32_t, 9> gLegendEntryColours;
extern HeaderArray<std::string, 9> gLegendEntryTexts;
// Dot radius and offsets of the entries (60; the dimension array's small cells use 45).
extern float gArrayLegendSpacing;

// A label longer than 40 characters: its first 37 and "...".
std::string m008LegendText(const std::string& label);

// Lays the legend out for the separation settings of `dimension` (loaded by the caller), texts
// measured in the target's current font; needs gPlotWidth and gPlotMargin.
void m008BuildLegend(DrawingTarget& target, int16_t dimension, float xOffset);
// Centres each row between the margins.
void m008CenterLegend(float xOffset);
// Draws every entry with row 1's top at legendTop (picture y).
void m008DrawLegend(DrawingTarget& target, float legendTop);
// The entry (1-based) whose box holds (x, y), edges included, the first in index order; 0 none.
int16_t m008LegendEntryAt(float x, float y, float legendTop);
// A click at (x, y) on an entry of the legend whose row 1 stands at legendTop puts that entry's
// value on top of every plot and stores the choice with the separation settings. Returns the
// entry, 0 when the click missed the legend; the caller redraws.
int16_t m008ChooseLegendEntryAt(float x, float y, float legendTop);
// The legend drawn last no longer stands (the picture was cleared): no entry answers a click.
void m008ForgetLegend();
