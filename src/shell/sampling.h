#pragma once
// The sampling in force for the open cube: the working copies the record-list builder reads.
// The eleven choices themselves (sizes, texts, which are offered) are in sampling_choices.h.

#include <cstdint>

#include "shell/sampling_choices.h"

extern int16_t gSampleChoice;      // sampling option in force, 0..10 (0 = off)
extern int32_t gSampleSize;        // records a random sample draws, 0 = no sampling
extern int16_t gSamplingDisabled;  // 1 while the current SV does not sample

// gSampleSize and gSampleChoice from the stored choice (CubeHeaderRecord.SampleChoice of the
// open cube); a stored choice outside 0..10 counts as sampling off, so that the options window
// has a checked option.
void m001SetSampleSize(int16_t storedChoice);
