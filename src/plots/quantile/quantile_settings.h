#pragma once
// The working copies of the univariate plots' settings in the cube header (measure choice, bar
// width, symbol, the nine colours) and the switches of the Single Quantile Plot SV that are not
// stored. Loaded when a cube opens; a stored value outside its range is read as the nearest sound
// one, since the plots index their arrays with them.

#include <cstdint>
#include <string>

struct CubeHeaderRecord;

extern int16_t gQuantileMeasure;       // the measure the univariate plots show
extern int16_t gQuantileLocalMeasure;  // 0 Based (the base measure), 1 Local
extern int16_t gBarWidthOption;        // 0..5, index into gBarWidths
extern float gBarWidthPixels;          // gBarWidths(gBarWidthOption)
extern float gBarWidthTwips;           // one histogram bar, twips
extern int16_t gShowIntervals;         // -1: the selected histogram bar is marked on W67 too
extern int16_t gSelectedBar;           // 1-based, clamped to the bar count when shown
extern int16_t gQuantilePlotNeedsRedraw;  // 1 after W67's picture was cleared by a resize

extern int16_t gUnivariateSymbolType;  // 0 solid circle, 1 open circle
extern int16_t gUnivariateSymbolSize;  // 0 small, 1 medium, 2 large
extern int16_t gUnivariateDataColour, gUnivariateBorderColour, gUnivariateBackColour;
extern int16_t gUnivariateMarginColour, gUnivariateForeColour, gUnivariateEdgeColour;
extern int16_t gUnivariateOddBarColour, gUnivariateEvenBarColour, gUnivariateMedianColour;
extern std::string gUnivariateColourRole;  // the role W18's colour grid sets; "First" at start

// The width in pixels of a bar-width choice (the start-up table, or its rule before start-up).
float m014BarWidthPixels(int16_t option);
// A stored measure number as a usable one: 1..gMeasureCount (0 and negatives give 1).
int16_t clampedQuantileMeasure(int16_t stored);
// The colour codes and symbol from the header (the palette library stores into the header).
void m014LoadUnivariateDisplay(const CubeHeaderRecord& header);
// Every working copy from the header of the cube just opened.
void m014CopyQuantileSettings(const CubeHeaderRecord& header);
// Based: the base measure; Local: the header's local measure, clamped.
void m014SetQuantileMeasure();

// The quantile plots' row of the cube events; start-up values of the unsaved switches.
void installQuantilePlots();
