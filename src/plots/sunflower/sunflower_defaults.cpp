#include "plots/sunflower/sunflower_defaults.h"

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
