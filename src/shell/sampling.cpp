#include "shell/sampling.h"

#include "cube/cube_state.h"
#include "shell/error_state.h"

int16_t gSampleChoice = 0;
int32_t gSampleSize = 0;
int16_t gSamplingDisabled = 0;

void m001SetSampleSize() {
  gCurrentProcName = "m001SetSampleSize";
  int16_t choice = gCube.Header.SampleChoice;
  if (choice < 0 || choice >= kSampleChoiceCount) choice = 0;
  gSampleSize = sampleSizeOfChoice(choice);
  gSampleChoice = choice;
}
