/*
 * Supplies the sunflower settings of a new cube and repairs those of a cube read from a file.
 * installSunflowerPlots registers two hooks, one for each event, and both work directly on the
 * cube header's sunflower block. The petal defaults sit in a function of their own because the
 * repair needs them without touching the colours.
 */
#include "plots/sunflower/sunflower_defaults.h"

#include <algorithm>

#include "cube/cube_events.h"
#include "shell/error_state.h"

// These values must pass the test in sanitizeSunflowerHeader, or the repair would not settle: 50
// is at least 2 * 6, 300 at least 2 * 50 and 1200 at least 2 * 300.
void setDefaultPetalParameters(SunflowerBlock& s) {
  s.PetalLowerLimit = 3;
  s.MaxPetals = 12;
  s.ObsPerPetal2 = 6;
  s.ObsPerPetal3 = 50;
  s.ObsPerPetal4 = 300;
  s.ObsPerPetal5 = 1200;
}

void m016SetSunflowerDefaults(SunflowerBlock& s) {
  gCurrentProcName = "m016SetSunflowerDefaults";
  setDefaultPetalParameters(s);
  s.SunflowerBoundaryColour = 101;
  s.SunflowerLevel1BinColour = 803;
  s.SunflowerLevel2BinColour = 804;
  s.SunflowerLevel3BinColour = 703;
  s.SunflowerLevel4BinColour = 101;
  s.SunflowerLevel5BinColour = 506;
  s.SunflowerLevel1PetalColour = 101;
  s.SunflowerLevel2PetalColour = 101;
  s.SunflowerLevel3PetalColour = 107;
  s.SunflowerLevel4PetalColour = 708;
  s.SunflowerLevel5PetalColour = 101;
}

void setSunflowerHeaderDefaults(CubeHeaderRecord& h) {
  SunflowerBlock& s = h.Sunflower;
  s.SunflowerSymbolType = 0;
  s.SunflowerSymbolSize = 0;
  s.SunflowerMarginColour = 104;
  s.SunflowerEdgeColour = 104;
  s.SunflowerDataColour = 101;
  s.SunflowerBorderColour = 101;
  s.SunflowerBackColour = 107;
  s.SunflowerForeColour = 101;
  m016SetSunflowerDefaults(s);
  s.SunflowerShowBrushed = 1;
  s.ShowHexagonBoundaries = 0;
  s.FractionalFirstPetal = 0;
  s.SunflowerBinSizeOption = 5;
}

namespace {

// A new cube's Sunflower Plot Matrix shows its first three measures, or all of fewer.
void sunflowerNewCubeDefaults(CubeRecord& cube) {
  setSunflowerHeaderDefaults(cube.Header);
  SunflowerBlock& s = cube.Header.Sunflower;
  // Reads the header's MeasureCount, which must be set before this hook runs. With two measures
  // the list becomes 1, 2 and the other entries stay 0.
  s.SunflowerMatrixMeasureCount = std::min<int16_t>(3, cube.Header.MeasureCount);
  s.SunflowerMatrixMeasures.fill(0);
  for (int16_t i = 1; i <= s.SunflowerMatrixMeasureCount; ++i) s.SunflowerMatrixMeasures(i) = i;
}

void sunflowerCubeRead(CubeRecord& cube) { sanitizeSunflowerHeader(cube.Header); }

}  // namespace

void sanitizeSunflowerHeader(CubeHeaderRecord& h) {
  SunflowerBlock& s = h.Sunflower;
  if (s.SunflowerBinSizeOption < 0 || s.SunflowerBinSizeOption > 5) s.SunflowerBinSizeOption = 5;
  // Doubled in 64 bits: a damaged file's 2147483647 doubled in 32 bits would pass as negative.
  const bool petalsSound = s.PetalLowerLimit >= 1 && s.PetalLowerLimit <= 5 && s.MaxPetals >= 6 &&
                           s.MaxPetals <= 12 && s.ObsPerPetal2 >= 2 &&
                           s.ObsPerPetal3 >= int64_t{2} * s.ObsPerPetal2 &&
                           s.ObsPerPetal4 >= int64_t{2} * s.ObsPerPetal3 &&
                           s.ObsPerPetal5 >= int64_t{2} * s.ObsPerPetal4;
  // One bad value replaces the whole set of six, since the limits depend on each other and a
  // single repaired value could break the doubling against its neighbours.
  if (!petalsSound) setDefaultPetalParameters(s);
}

void installSunflowerPlots() {
  CubeEventHooks row;
  row.newCubeDefaults = &sunflowerNewCubeDefaults;
  row.cubeRead = &sunflowerCubeRead;
  addCubeEventHooks(row);
}
