/*
 * Keeps one working copy of a separation record between the cube's stored settings and the code
 * that draws or edits them. m018GetSeparationData loads a dimension's record and repairs values
 * that cannot be used, the setters change the copy in memory, and m018PutSeparationData writes it
 * back and saves. The copy does not know its dimension, so a caller must store it under the one it
 * was loaded for. The cube event hooks reload it when a cube is new or its dimension settings are
 * read.
 */
#include "brushing/separation_defaults.h"

#include "brushing/colour_codes.h"
#include "brushing/default_palettes.h"
#include "brushing/separation_show.h"
#include "cube/cube_events.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "shell/error_state.h"

// separationNewCubeDefaults copies these by position into the scatter colours, so their order must
// match the assignments there.
HeaderArray<int16_t, 6> gDataAreaColourCodes{{101, 101, 107, 107, 101, 101}};
// Starts with the same codes as kDefaults in defaultSeparationColourCode, but can be changed,
// while those stay fixed as the fallback for unusable codes.
HeaderArray<int16_t, 9> gSeparationPaletteCodes{{101, 403, 905, 601, 704, 201, 505, 608, 104}};

namespace {
SeparationRecord separationWorking;  // see separationInUse()
}  // namespace

const SeparationRecord& separationInUse() { return separationWorking; }
void useSeparatedValueCount(int16_t count) { separationWorking.ValueCount = count; }
void useSelectedSeparationSlot(int16_t slot) { separationWorking.SelectedSlot = slot; }
void useSeparationValue(int32_t slot, int32_t valueNumber) { separationWorking.ValueNumbers(slot) = valueNumber; }
void useSeparationValues(const HeaderArray<int32_t, 9>& valueNumbers) { separationWorking.ValueNumbers = valueNumbers; }
void useSeparationColourCode(int32_t slot, int16_t code) { separationWorking.ColourCodes(slot) = code; }
void useSeparation(const SeparationRecord& record) { separationWorking = record; }

void m018GetSeparationData(int16_t dimension) {
  gCurrentProcName = "m018GetSeparationData";
  SeparationRecord& w = separationWorking;
  // Only the count is reset here: a count of 0 already means not separated, whatever the other
  // fields still hold.
  if (dimensionCount() <= 0) {
    w.ValueCount = 0;
    return;
  }
  const SeparationRecord& s = gCube.Separations.at(dimension);
  // At most 8 values are separated: slot 9 is the colour of Others.
  w.ValueCount = s.ValueCount < 0 ? int16_t(0) : (s.ValueCount > 8 ? int16_t(8) : s.ValueCount);
  // The slot is checked after the count has been cut, since its limit depends on the count in use.
  w.SelectedSlot = s.SelectedSlot;
  // While Others are hidden, a selection of Others (or of nothing) becomes the first value.
  if (showOthersOption() != 0 && (w.SelectedSlot > w.ValueCount || w.SelectedSlot == 0)) w.SelectedSlot = 1;
  // Slot count + 1 is kept as Others. With 3 values, slot 4 stays if Others are shown, while slot
  // 5 becomes 1.
  if (w.SelectedSlot < 1 || w.SelectedSlot > w.ValueCount + 1) w.SelectedSlot = 1;
  w.ValueNumbers = s.ValueNumbers;
  for (int32_t i = 1; i <= 9; ++i) {
    const int16_t code = s.ColourCodes(i);
    // The fallback goes by slot, so bad codes in two slots still give two different colours: slot
    // 2 gets 403 and slot 3 gets 905.
    w.ColourCodes(i) = colourCodeNamesCell(code) ? code : defaultSeparationColourCode(i);
  }
}

int16_t defaultSeparationColourCode(int32_t slot) {
  static constexpr int16_t kDefaults[9] = {101, 403, 905, 601, 704, 201, 505, 608, 104};
  return slot >= 1 && slot <= 9 ? kDefaults[slot - 1] : int16_t(101);
}

void m018PutSeparationData(int16_t dimension) {
  gCurrentProcName = "m018PutSeparationData";
  if (dimensionCount() <= 0) return;
  // The whole record is stored, so repairs made while loading reach the cube too, even if just one
  // colour was changed.
  gCube.Separations.at(dimension) = separationWorking;
  // A colour click on a cube of millions of records must not write all of them again.
  saveSeparations();
}

void m018ApplySeparationPalette() {
  gCurrentProcName = "m018ApplySeparationPalette";
  // A slot for which the palette has no code keeps its working colour.
  for (int32_t i = 1; i <= 9; ++i)
    if (gSeparationPalettes.CurrentCodes.inRange(i))
      separationWorking.ColourCodes(i) = gSeparationPalettes.CurrentCodes(i);
  m018PutSeparationData(separationDimensionInUse());
}

namespace {

// A new cube takes its colours from the current palettes.
void separationNewCubeDefaults(CubeRecord& cube) {
  CubeHeaderRecord& h = cube.Header;
  h.ScatterDisplay.ScatterDataColour = gDataAreaColourCodes(1);
  h.ScatterDisplay.ScatterBorderColour = gDataAreaColourCodes(2);
  h.ScatterDisplay.ScatterBackColour = gDataAreaColourCodes(3);
  h.ScatterDisplay.ScatterMarginColour = gDataAreaColourCodes(4);
  h.ScatterDisplay.ScatterForeColour = gDataAreaColourCodes(5);
  h.ScatterDisplay.ScatterEdgeColour = gDataAreaColourCodes(6);
  SeparationRecord separation;
  separation.ValueCount = 0;
  separation.SelectedSlot = 1;
  separation.ColourCodes = gSeparationPaletteCodes;
  for (int32_t d = 1; d <= dimensionCount(); ++d) cube.Separations(d) = separation;
  // The working copy may still hold the previous cube's settings, so it is reloaded once the new
  // records are in place.
  if (dimensionCount() > 0)
    m018GetSeparationData(separationDimensionInUse());
  else
    useSeparatedValueCount(0);
}

void separationDimensionSettings(const CubeRecord&) {
  if (dimensionCount() > 0)
    m018GetSeparationData(separationDimensionInUse());
  else
    useSeparatedValueCount(0);
}

}  // namespace

void installSeparation() {
  CubeEventHooks row;
  row.newCubeDefaults = &separationNewCubeDefaults;
  row.dimensionSettings = &separationDimensionSettings;
  addCubeEventHooks(row);
}
