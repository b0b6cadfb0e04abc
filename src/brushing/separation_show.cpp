/*
 * Reads and changes the Show Solo and Show Others options in the open cube's header, where 0 means
 * Yes and 1 means No. The setters save the header at once, while separationShowInForce combines
 * the stored options with the cases that force both to No.
 */
#include "brushing/separation_show.h"

#include "brushing/separation_defaults.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"

const SeparationShowBlock& separationShowSettings() { return gCube.Header.SeparationShow; }

int16_t showSoloOption() { return gCube.Header.SeparationShow.ShowSoloOption; }

int16_t showOthersOption() {
  const SeparationShowBlock& s = gCube.Header.SeparationShow;
  // Stored as Solo 0 and Others 0, the pair reads as Others 1; the stored value counts again once
  // Solo is No.
  return s.ShowSoloOption == 0 ? int16_t(1) : s.ShowOthersOption;
}

void setShowSoloOption(int16_t option) {
  gCube.Header.SeparationShow.ShowSoloOption = option;
  saveCubeHeader();
}

void setShowOthersOption(int16_t option) {
  gCube.Header.SeparationShow.ShowOthersOption = option;
  saveCubeHeader();
}

bool separationShowForced(bool cellsShowOneValue) {
  return cellsShowOneValue || dimensionCount() == 0 || separationInUse().ValueCount == 0;
}

SeparationShowBlock separationShowInForce(bool cellsShowOneValue) {
  SeparationShowBlock shown;
  shown.ShowOthersOption = 1;
  shown.ShowSoloOption = 1;
  if (separationShowForced(cellsShowOneValue)) return shown;
  shown.ShowOthersOption = showOthersOption();
  shown.ShowSoloOption = showSoloOption();
  return shown;
}
