#include "brushing/separation_defaults.h"

#include "brushing/colour_codes.h"
#include "brushing/default_palettes.h"
#include "brushing/separation_show.h"
#include "cube/cube_events.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "shell/error_state.h"

HeaderArray<int16_t, 6> gDataAreaColourCodes{{101, 101, 107, 107, 101, 101}};
HeaderArray<int16_t, 9> gSeparationPaletteCodes{{101, 403, 905, 601, 704, 201, 505, 608, 104}};

int16_t gSeparatedValueCount = 0;
int16_t gSelectedSeparationSlot = 0;
HeaderArray<int32_t, 9> gSeparationValues;
HeaderArray<int16_t, 9> gSeparationColourCodes;

void m018GetSeparationData(int16_t dimension) {
  gCurrentProcName = "m018GetSeparationData";
  if (gDimensionCount <= 0) {
    gSeparatedValueCount = 0;
    return;
  }
  const SeparationRecord& s = gCube.Separations.at(dimension);
  // At most 8 values are separated: slot 9 is the colour of Others.
  gSeparatedValueCount = s.ValueCount < 0 ? int16_t(0) : (s.ValueCount > 8 ? int16_t(8) : s.ValueCount);
  gSelectedSeparationSlot = s.SelectedSlot;
  // While Others are hidden, a selection of Others (or of nothing) becomes the first value.
  if (showOthersOption() != 0 && (gSelectedSeparationSlot > gSeparatedValueCount || gSelectedSeparationSlot == 0))
    gSelectedSeparationSlot = 1;
  if (gSelectedSeparationSlot < 1 || gSelectedSeparationSlot > gSeparatedValueCount + 1) gSelectedSeparationSlot = 1;
  gSeparationValues = s.ValueNumbers;
  for (int32_t i = 1; i <= 9; ++i) {
    const int16_t code = s.ColourCodes(i);
    gSeparationColourCodes(i) = colourCodeNamesCell(code) ? code : defaultSeparationColourCode(i);
  }
}

int16_t defaultSeparationColourCode(int32_t slot) {
  static constexpr int16_t kDefaults[9] = {101, 403, 905, 601, 704, 201, 505, 608, 104};
  return slot >= 1 && slot <= 9 ? kDefaults[slot - 1] : int16_t(101);
}

void m018PutSeparationData(int16_t dimension) {
  gCurrentProcName = "m018PutSeparationData";
  if (gDimensionCount <= 0) return;
  SeparationRecord& s = gCube.Separations.at(dimension);
  s.ValueCount = gSeparatedValueCount;
  s.SelectedSlot = gSelectedSeparationSlot;
  s.ValueNumbers = gSeparationValues;
  s.ColourCodes = gSeparationColourCodes;
  // A colour click on a cube of millions of records must not write all of them again.
  saveSeparations();
}

void m018ApplySeparationPalette() {
  gCurrentProcName = "m018ApplySeparationPalette";
  for (int32_t i = 1; i <= 9; ++i)
    if (gSeparationPalettes.CurrentCodes.inRange(i)) gSeparationColourCodes(i) = gSeparationPalettes.CurrentCodes(i);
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
  for (int32_t d = 1; d <= gDimensionCount; ++d) cube.Separations(d) = separation;
  if (gDimensionCount > 0)
    m018GetSeparationData(separationDimensionInUse());
  else
    gSeparatedValueCount = 0;
}

void separationDimensionSettings(const CubeRecord&) {
  if (gDimensionCount > 0)
    m018GetSeparationData(separationDimensionInUse());
  else
    gSeparatedValueCount = 0;
}

}  // namespace

void installSeparation() {
  CubeEventHooks row;
  row.newCubeDefaults = &separationNewCubeDefaults;
  row.dimensionSettings = &separationDimensionSettings;
  addCubeEventHooks(row);
}
