/*
 * Sets the sample size in force, treating a stored choice outside the table as choice 0.
 */
#include "shell/sampling.h"

#include "shell/error_state.h"

int32_t gSampleSize = 0;
int16_t gSamplingDisabled = 0;

void m001SetSampleSize(int16_t storedChoice) {
  gCurrentProcName = "m001SetSampleSize";
  int16_t choice = storedChoice;
  if (choice < 0 || choice >= kSampleChoiceCount) choice = 0;
  gSampleSize = sampleSizeOfChoice(choice);
}
