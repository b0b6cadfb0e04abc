#include "brushing/separation_defaults.h"

#include "cube/cube_state.h"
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
  gSeparatedValueCount = s.ValueCount;
  gSelectedSeparationSlot = s.SelectedSlot;
  gSeparationValues = s.ValueNumbers;
  gSeparationColourCodes = s.ColourCodes;
}
