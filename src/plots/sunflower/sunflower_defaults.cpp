#include "plots/sunflower/sunflower_defaults.h"

#include "cube/cube_events.h"
#include "plots/sunflower/sunflower_bins.h"
#include "shell/error_state.h"

int16_t gPetalLowerLimit = 0;
int16_t gMaxPetals = 0;
int32_t gObsPerPetal2 = 0;
int32_t gObsPerPetal3 = 0;
int32_t gObsPerPetal4 = 0;
int32_t gObsPerPetal5 = 0;
int16_t gSunflowerLevel1BinColour = 0;
int16_t gSunflowerLevel2BinColour = 0;
int16_t gSunflowerLevel3BinColour = 0;
int16_t gSunflowerLevel4BinColour = 0;
int16_t gSunflowerLevel5BinColour = 0;
int16_t gSunflowerLevel1PetalColour = 0;
int16_t gSunflowerLevel2PetalColour = 0;
int16_t gSunflowerLevel3PetalColour = 0;
int16_t gSunflowerLevel4PetalColour = 0;
int16_t gSunflowerLevel5PetalColour = 0;
int16_t gSunflowerBoundaryColour = 0;

void m016SetSunflowerDefaults() {
  gCurrentProcName = "m016SetSunflowerDefaults";
  gPetalLowerLimit = 3;
  gMaxPetals = 12;
  gObsPerPetal2 = 6;
  gObsPerPetal3 = 50;
  gObsPerPetal4 = 300;
  gObsPerPetal5 = 1200;
  gSunflowerBoundaryColour = 101;
  gSunflowerLevel1BinColour = 803;
  gSunflowerLevel2BinColour = 804;
  gSunflowerLevel3BinColour = 703;
  gSunflowerLevel4BinColour = 101;
  gSunflowerLevel5BinColour = 506;
  gSunflowerLevel1PetalColour = 101;
  gSunflowerLevel2PetalColour = 101;
  gSunflowerLevel3PetalColour = 107;
  gSunflowerLevel4PetalColour = 708;
  gSunflowerLevel5PetalColour = 101;
}

void setSunflowerHeaderDefaults(CubeHeaderRecord& h) {
  h.SunflowerSymbolType = 0;
  h.SunflowerSymbolSize = 0;
  h.SunflowerMarginColour = 104;
  h.SunflowerEdgeColour = 104;
  h.SunflowerDataColour = 101;
  h.SunflowerBorderColour = 101;
  h.SunflowerBackColour = 107;
  h.SunflowerForeColour = 101;
  m016SetSunflowerDefaults();
  h.PetalLowerLimit = gPetalLowerLimit;
  h.MaxPetals = gMaxPetals;
  h.ObsPerPetal2 = gObsPerPetal2;
  h.ObsPerPetal3 = gObsPerPetal3;
  h.ObsPerPetal4 = gObsPerPetal4;
  h.ObsPerPetal5 = gObsPerPetal5;
  h.SunflowerShowBrushed = 1;
  h.ShowHexagonBoundaries = 0;
  h.FractionalFirstPetal = 0;
  h.SunflowerLevel1BinColour = gSunflowerLevel1BinColour;
  h.SunflowerLevel2BinColour = gSunflowerLevel2BinColour;
  h.SunflowerLevel3BinColour = gSunflowerLevel3BinColour;
  h.SunflowerLevel4BinColour = gSunflowerLevel4BinColour;
  h.SunflowerLevel5BinColour = gSunflowerLevel5BinColour;
  h.SunflowerLevel1PetalColour = gSunflowerLevel1PetalColour;
  h.SunflowerLevel2PetalColour = gSunflowerLevel2PetalColour;
  h.SunflowerLevel3PetalColour = gSunflowerLevel3PetalColour;
  h.SunflowerLevel4PetalColour = gSunflowerLevel4PetalColour;
  h.SunflowerLevel5PetalColour = gSunflowerLevel5PetalColour;
  h.SunflowerBoundaryColour = gSunflowerBoundaryColour;
  h.SunflowerBinSizeOption = 5;
}

namespace {

void sunflowerNewCubeDefaults(CubeRecord& cube) { setSunflowerHeaderDefaults(cube.Header); }

void sunflowerCopySettings(const CubeHeaderRecord& h) {
  gSunflowerBinSizeOption = h.SunflowerBinSizeOption;
  gFractionalFirstPetal = h.FractionalFirstPetal;
  gShowHexagonBoundaries = h.ShowHexagonBoundaries;
  gSunflowerShowBrushed = h.SunflowerShowBrushed;
  gPetalLowerLimit = h.PetalLowerLimit;
  gMaxPetals = h.MaxPetals;
  gObsPerPetal2 = h.ObsPerPetal2;
  gObsPerPetal3 = h.ObsPerPetal3;
  gObsPerPetal4 = h.ObsPerPetal4;
  gObsPerPetal5 = h.ObsPerPetal5;
  gSunflowerLevel1BinColour = h.SunflowerLevel1BinColour;
  gSunflowerLevel2BinColour = h.SunflowerLevel2BinColour;
  gSunflowerLevel3BinColour = h.SunflowerLevel3BinColour;
  gSunflowerLevel4BinColour = h.SunflowerLevel4BinColour;
  gSunflowerLevel5BinColour = h.SunflowerLevel5BinColour;
  gSunflowerLevel1PetalColour = h.SunflowerLevel1PetalColour;
  gSunflowerLevel2PetalColour = h.SunflowerLevel2PetalColour;
  gSunflowerLevel3PetalColour = h.SunflowerLevel3PetalColour;
  gSunflowerLevel4PetalColour = h.SunflowerLevel4PetalColour;
  gSunflowerLevel5PetalColour = h.SunflowerLevel5PetalColour;
  gSunflowerBoundaryColour = h.SunflowerBoundaryColour;
}

void sunflowerCubeRead(CubeRecord& cube) {
  sanitizeSunflowerHeader(cube.Header);
  sunflowerCopySettings(cube.Header);
}

}  // namespace

void sanitizeSunflowerHeader(CubeHeaderRecord& h) {
  if (h.SunflowerBinSizeOption < 0 || h.SunflowerBinSizeOption > 5) h.SunflowerBinSizeOption = 5;
  // Doubled in 64 bits: a damaged file's 2147483647 doubled in 32 bits would pass as negative.
  const bool petalsSound = h.PetalLowerLimit >= 1 && h.PetalLowerLimit <= 5 && h.MaxPetals >= 6 &&
                           h.MaxPetals <= 12 && h.ObsPerPetal2 >= 2 &&
                           h.ObsPerPetal3 >= int64_t{2} * h.ObsPerPetal2 &&
                           h.ObsPerPetal4 >= int64_t{2} * h.ObsPerPetal3 &&
                           h.ObsPerPetal5 >= int64_t{2} * h.ObsPerPetal4;
  if (!petalsSound) {
    h.PetalLowerLimit = 3;
    h.MaxPetals = 12;
    h.ObsPerPetal2 = 6;
    h.ObsPerPetal3 = 50;
    h.ObsPerPetal4 = 300;
    h.ObsPerPetal5 = 1200;
  }
}

void installSunflowerPlots() {
  CubeEventHooks row;
  row.newCubeDefaults = &sunflowerNewCubeDefaults;
  row.copySettings = &sunflowerCopySettings;
  row.cubeRead = &sunflowerCubeRead;
  addCubeEventHooks(row);
}
