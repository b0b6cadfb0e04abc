/*
 * Gives read access to the sunflower block of the open cube and changes it through setters that
 * first write their fields and then save the header by one shared procedure. Colours are reached
 * by index through two tables of member pointers, one for the area roles and one for the glyph
 * items. Functions that take a block work on the one they are given. The bin size option and the
 * matrix measures are brought into range when read, and the stored values stay as they were.
 */
#include "plots/sunflower/sunflower_settings.h"

#include <algorithm>

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_renumbering.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_defaults.h"
#include "shell/error_state.h"

namespace {

SunflowerBlock& storedSunflowerBlock() { return gCube.Header.Sunflower; }

// Every sunflower setting is written by this one procedure, so that a refused write names it (W14)
// and not whatever ran before.
void m016StoreSunflowerSettings() {
  gCurrentProcName = "m016StoreSunflowerSettings";
  saveCubeHeader();
}

using ColourField = int16_t SunflowerBlock::*;

// The index is the role number, so a changed order would make a button show and set the colour of
// another role.
constexpr ColourField kSunflowerAreaFields[kSunflowerAreaRoles] = {
    &SunflowerBlock::SunflowerDataColour,   &SunflowerBlock::SunflowerBorderColour,
    &SunflowerBlock::SunflowerBackColour,   &SunflowerBlock::SunflowerMarginColour,
    &SunflowerBlock::SunflowerForeColour,   &SunflowerBlock::SunflowerEdgeColour};

// A degree's petal colour stands five entries after its fill: item 2 is the fill of degree 3 and
// item 7 its petals.
constexpr ColourField kSunflowerGlyphFields[kSunflowerGlyphItems] = {
    &SunflowerBlock::SunflowerLevel1BinColour,   &SunflowerBlock::SunflowerLevel2BinColour,
    &SunflowerBlock::SunflowerLevel3BinColour,   &SunflowerBlock::SunflowerLevel4BinColour,
    &SunflowerBlock::SunflowerLevel5BinColour,   &SunflowerBlock::SunflowerLevel1PetalColour,
    &SunflowerBlock::SunflowerLevel2PetalColour, &SunflowerBlock::SunflowerLevel3PetalColour,
    &SunflowerBlock::SunflowerLevel4PetalColour, &SunflowerBlock::SunflowerLevel5PetalColour,
    &SunflowerBlock::SunflowerBoundaryColour};

// T is deduced from the member pointer and from the value, so a value of another type does not
// compile instead of being converted unnoticed.
template <typename T>
void storeSunflowerField(T SunflowerBlock::*field, T value) {
  storedSunflowerBlock().*field = value;
  m016StoreSunflowerSettings();
}

// All codes are written before the single save, so a palette costs one write of the header and not
// one for each colour. N comes from both the table and the array, so their lengths must agree.
template <size_t N>
void storeSunflowerColours(const ColourField (&fields)[N], const std::array<int16_t, N>& codes) {
  for (size_t i = 0; i < N; ++i) storedSunflowerBlock().*fields[i] = codes[i];
  m016StoreSunflowerSettings();
}

}  // namespace

const SunflowerBlock& sunflowerSettings() { return storedSunflowerBlock(); }

void setSunflowerSymbolType(int16_t type) { storeSunflowerField(&SunflowerBlock::SunflowerSymbolType, type); }
void setSunflowerSymbolSize(int16_t size) { storeSunflowerField(&SunflowerBlock::SunflowerSymbolSize, size); }
void setSunflowerShowBrushed(int16_t show) { storeSunflowerField(&SunflowerBlock::SunflowerShowBrushed, show); }
void setShowHexagonBoundaries(int16_t show) { storeSunflowerField(&SunflowerBlock::ShowHexagonBoundaries, show); }
void setSunflowerBinSizeOption(int16_t option) {
  storeSunflowerField(&SunflowerBlock::SunflowerBinSizeOption, option);
}

int16_t sunflowerAreaColour(const SunflowerBlock& block, int role) {
  // A role out of range is clamped, so that reading still gives a colour: -1 reads the data colour
  // and 9 the edge colour.
  return block.*kSunflowerAreaFields[std::clamp(role, 0, kSunflowerAreaRoles - 1)];
}

void setSunflowerAreaColour(int role, int16_t code) {
  // Clamping, as the reader does, would overwrite the colour of a role that was not asked for, so
  // a bad role is dropped without a save.
  if (role < 0 || role >= kSunflowerAreaRoles) return;
  storeSunflowerField(kSunflowerAreaFields[role], code);
}

void setSunflowerAreaColours(const std::array<int16_t, kSunflowerAreaRoles>& codes) {
  storeSunflowerColours(kSunflowerAreaFields, codes);
}

int16_t sunflowerGlyphColour(const SunflowerBlock& block, int item) {
  return block.*kSunflowerGlyphFields[std::clamp(item, 0, kSunflowerGlyphItems - 1)];
}

void setSunflowerGlyphColour(int item, int16_t code) {
  if (item < 0 || item >= kSunflowerGlyphItems) return;
  storeSunflowerField(kSunflowerGlyphFields[item], code);
}

void setSunflowerGlyphColours(const std::array<int16_t, kSunflowerGlyphItems>& codes) {
  storeSunflowerColours(kSunflowerGlyphFields, codes);
}

void setPetalLowerLimit(int16_t limit) { storeSunflowerField(&SunflowerBlock::PetalLowerLimit, limit); }
void setMaxPetals(int16_t petals) { storeSunflowerField(&SunflowerBlock::MaxPetals, petals); }
void setFractionalFirstPetal(int16_t fractional) {
  storeSunflowerField(&SunflowerBlock::FractionalFirstPetal, fractional);
}

void setObsPerPetal(const std::array<int32_t, 4>& obs) {
  SunflowerBlock& s = storedSunflowerBlock();
  // Index i belongs to degree i + 2; the four counts are set together and saved once.
  s.ObsPerPetal2 = obs[0];
  s.ObsPerPetal3 = obs[1];
  s.ObsPerPetal4 = obs[2];
  s.ObsPerPetal5 = obs[3];
  m016StoreSunflowerSettings();
}

void setDefaultPetals() {
  setDefaultPetalParameters(storedSunflowerBlock());
  m016StoreSunflowerSettings();
}

int16_t sunflowerBinSizeOptionInUse(const SunflowerBlock& block) {
  const int16_t option = block.SunflowerBinSizeOption;
  // The replacement holds for this reading only: a stored 7 gives 5 here and remains 7 in the
  // block.
  return option >= 0 && option <= 5 ? option : int16_t(5);
}

float sunflowerBinSizePixels(const SunflowerBlock& block) {
  return float(kSunflowerBinSizes[size_t(sunflowerBinSizeOptionInUse(block))]);
}

void sanitizeSunflowerMatrixMeasures(int16_t& count, std::array<int16_t, kMaxSunflowerMatrixMeasures + 1>& measures,
                                     int16_t measureCount) {
  // A missing count also sets the first measure, so the loop below keeps slot 1 and clears the
  // other five.
  if (count < 1) {
    count = 1;
    measures[1] = 1;
  }
  count = std::min(count, kMaxSunflowerMatrixMeasures);
  // With a count of 3 and 4 measures in the cube, 2, 9, 0 becomes 2, 1, 1 and slots 4 to 6 become
  // 0. Slot 0 is not used and not touched.
  for (int16_t i = 1; i <= kMaxSunflowerMatrixMeasures; ++i) {
    if (i > count) measures[size_t(i)] = 0;
    else if (measures[size_t(i)] < 1 || measures[size_t(i)] > measureCount) measures[size_t(i)] = 1;
  }
}

SunflowerMatrixMeasureList sunflowerMatrixMeasures(const SunflowerBlock& block, int16_t measureCount) {
  SunflowerMatrixMeasureList list;
  list.Count = block.SunflowerMatrixMeasureCount;
  // The six slots are copied first, so that the correction changes the list and leaves the block
  // alone.
  for (int16_t i = 1; i <= kMaxSunflowerMatrixMeasures; ++i)
    list.Measures[size_t(i)] = block.SunflowerMatrixMeasures(i);
  sanitizeSunflowerMatrixMeasures(list.Count, list.Measures, std::max<int16_t>(measureCount, 1));
  return list;
}

void setSunflowerMatrixMeasures(const SunflowerMatrixMeasureList& list) {
  SunflowerBlock& s = storedSunflowerBlock();
  // The list is stored as given, without a range check; only the slots past the count are forced
  // to 0. A count of 2 with 4, 1, 3 stores 4, 1, 0, 0, 0, 0.
  s.SunflowerMatrixMeasureCount = list.Count;
  for (int16_t i = 1; i <= kMaxSunflowerMatrixMeasures; ++i)
    s.SunflowerMatrixMeasures(i) = i <= list.Count ? list.Measures[size_t(i)] : int16_t(0);
  m016StoreSunflowerSettings();
}

void renumberSunflowerMatrixMeasures(SunflowerBlock& settings, const MeasureRenumbering& r) {
  // Nothing is saved here, as the block need not be that of the open cube; storing it is left to
  // the caller.
  r.followList(settings.SunflowerMatrixMeasures, settings.SunflowerMatrixMeasureCount);
}

int16_t sunflowerScaleMode(int16_t chosen) { return chosen == 2 ? int16_t(1) : chosen; }
