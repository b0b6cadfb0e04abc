#pragma once
// The quantile block of the open cube's header (the measure the univariate plots show, their
// symbol, bar width and nine colours, and the box plots' switches) has one owner: windows read it
// here and change it only through the setters, which store the header at once, as every window
// that changes one of them always did; the caller redraws. Beside it, the working values of the
// Single Quantile Plot SV that the cube does not store.

#include <cstdint>
#include <string>

#include "cube/cube_header_record.h"

// The block as the plots use it: a measure kind, symbol type, symbol size or bar width stored
// outside its range reads as the nearest sound one, since the plots index their tables with them;
// the header keeps what the file holds.
QuantileBlock quantileSettings();
// 0 Based (the base measure), 1 Local; the measure in use follows.
void setQuantileLocalMeasure(int16_t local);
// The local quantile measure, stored and in use.
void setQuantileMeasure(int16_t measure);
// 0..5; the bar width in pixels the histograms draw with follows.
void setBarWidthOption(int16_t option);
void setUnivariateSymbolType(int16_t type);  // 0 solid circle, 1 open circle
void setUnivariateSymbolSize(int16_t size);  // 0 small, 1 medium, 2 large
// One colour role of the block (&QuantileBlock::UnivariateDataColour ...) to a colour code.
void setUnivariateColour(int16_t QuantileBlock::*role, int16_t code);
// The nine colour codes of `colours` at once (a palette applied), the rest of the block kept.
void setUnivariateColours(const QuantileBlock& colours);
void setShowAdjacentValues(bool on);
void setShowOutsideData(bool on);

// The measure the univariate plots show now, beside the stored QuantileMeasure on purpose: the
// base measure while Based, else the local one made usable (1..measureCount()); a cell chosen in
// the Quantile Measure Array sets it with the stored local measure, and while the Q Separation
// Array shows Based it draws the base measure with the local one waiting in the header.
int16_t quantileMeasureInUse();
void useQuantileMeasure(int16_t measure);  // not stored
extern float gBarWidthPixels;          // the bar width the histograms draw with, pixels
extern float gBarWidthTwips;           // one histogram bar, twips
extern int16_t gShowIntervals;         // -1: the selected histogram bar is marked on W67 too
extern int16_t gSelectedBar;           // 1-based, clamped to the bar count when shown
extern int16_t gQuantilePlotNeedsRedraw;  // 1 after W67's picture was cleared by a resize
extern std::string gUnivariateColourRole;  // the role W18's colour grid sets; "First" at start

// The colour (Windows long) of one of the block's colour codes; a code outside the grid is read
// as the nearest one.
int32_t univariateColour(int16_t code);
// The width in pixels of a bar-width choice (the start-up table, or its rule before start-up).
float m014BarWidthPixels(int16_t option);
// A stored measure number as a usable one: 1..measureCount() (0 and negatives give 1).
int16_t clampedQuantileMeasure(int16_t stored);
// The working values that follow the header of the cube just opened.
void m014CopyQuantileSettings(const CubeHeaderRecord& header);
// Based: the base measure; Local: the header's local measure, clamped.
void m014SetQuantileMeasure();

// The quantile plots' row of the cube events; start-up values of the unsaved switches.
void installQuantilePlots();

struct MeasureRenumbering;

// The cube's measures renumbered (one removed, or others put in before some): the block's measure
// numbers follow (cube/measure_renumbering.h), in the open cube's header or in a slide's.
void renumberQuantileMeasure(QuantileBlock& settings, const MeasureRenumbering& r);
