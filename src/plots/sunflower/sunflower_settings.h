#pragma once
// The sunflower block of the open cube's header has one owner: windows read it here and change it
// only through the setters. Every setter stores the header at once, as each sunflower window has
// always done; the caller redraws (the windows call the redraw of the current SV). The drawings
// take the block as a value (`const SunflowerBlock&`), so a test builds a block instead of setting
// globals.

#include <array>
#include <cstdint>

#include "cube/cube_header_record.h"

const SunflowerBlock& sunflowerSettings();  // gCube.Header.Sunflower

void setSunflowerSymbolType(int16_t type);  // 0 solid circle, 1 open circle
void setSunflowerSymbolSize(int16_t size);  // 0 small, 1 medium, 2 large
// The scale mode the sunflower plots draw with for the chosen one: they have no range of their
// own, so Plot reads Subset; W80 shows this mode and the chosen one stays stored.
int16_t sunflowerScaleMode(int16_t chosen);
void setSunflowerShowBrushed(int16_t show);              // the one switch of the three sunflower SVs
void setShowHexagonBoundaries(int16_t show);
void setSunflowerBinSizeOption(int16_t option);          // 0..5, the managers' bin-size buttons

// The six data area roles, in the order of the display window's buttons and of the "Den"
// palettes: 0 Data, 1 Border, 2 Back, 3 Margin, 4 Fore, 5 Edge.
constexpr int kSunflowerAreaRoles = 6;
int16_t sunflowerAreaColour(const SunflowerBlock& block, int role);
void setSunflowerAreaColour(int role, int16_t code);
void setSunflowerAreaColours(const std::array<int16_t, kSunflowerAreaRoles>& codes);  // a palette applied

// The eleven glyph colours, in the order of the Flowers window's items and of the sunflower
// palettes: 0..4 the bin fills of degrees 1..5, 5..9 their petals, 10 the bin edge.
constexpr int kSunflowerGlyphItems = 11;
int16_t sunflowerGlyphColour(const SunflowerBlock& block, int item);
void setSunflowerGlyphColour(int item, int16_t code);
void setSunflowerGlyphColours(const std::array<int16_t, kSunflowerGlyphItems>& codes);  // a palette applied

// The petal parameters (the Petals window's boxes), each stored as it is taken.
void setPetalLowerLimit(int16_t limit);                    // 1..5
void setMaxPetals(int16_t petals);                         // 6..12
void setObsPerPetal(const std::array<int32_t, 4>& obs);    // records per petal at degrees 2..5
void setFractionalFirstPetal(int16_t fractional);
// The start values of the lower limit, the maximum petals and the records per petal.
void setDefaultPetals();

// The bin-size option a drawing uses: the stored one, or 5 (the largest button, which the managers
// mark) for a value outside 0..5 that only a damaged file or slide holds.
int16_t sunflowerBinSizeOptionInUse(const SunflowerBlock& block);
// Pixels: the hexagon width of that option.
float sunflowerBinSizePixels(const SunflowerBlock& block);

// The Sunflower Plot Matrix's measures as a drawing uses them: 1..6 measures, each 1..measureCount
// (see sanitizeSunflowerMatrixMeasures).
constexpr int16_t kMaxSunflowerMatrixMeasures = 6;
struct SunflowerMatrixMeasureList {
  int16_t Count = 1;
  std::array<int16_t, kMaxSunflowerMatrixMeasures + 1> Measures{0, 1, 0, 0, 0, 0, 0};  // 1-based
};
// Count and measures as a drawing can use them: a count of 0 is one matrix of measure 1, a count
// above 6 is 6, a measure outside 1..measureCount is measure 1.
void sanitizeSunflowerMatrixMeasures(int16_t& count, std::array<int16_t, kMaxSunflowerMatrixMeasures + 1>& measures,
                                     int16_t measureCount);
SunflowerMatrixMeasureList sunflowerMatrixMeasures(const SunflowerBlock& block, int16_t measureCount);
// W81's Plot: the chosen measures 1..count (count 1..6), the rest of the six cleared.
void setSunflowerMatrixMeasures(const SunflowerMatrixMeasureList& list);

struct MeasureRenumbering;

// The cube's measures renumbered (one removed, or others put in before some): the block's measure
// numbers follow (cube/measure_renumbering.h), in the open cube's header or in a slide's.
void renumberSunflowerMatrixMeasures(SunflowerBlock& settings, const MeasureRenumbering& r);
