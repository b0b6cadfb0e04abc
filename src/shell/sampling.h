#pragma once
// The sampling in force for the open cube: the sample size the record-list builder draws. The
// choice itself is the cube's (subsets/subset_choices.h: sampleChoice()); the eleven choices
// (sizes, texts, which are offered) are in sampling_choices.h.

#include <cstdint>

#include "shell/sampling_choices.h"

extern int32_t gSampleSize;        // records a random sample draws, 0 = no sampling
extern int16_t gSamplingDisabled;  // 1 while the current SV does not sample

// gSampleSize from the stored choice (CubeHeaderRecord.SampleChoice of the open cube); a stored
// choice outside 0..10 counts as sampling off, so that the options window has a checked option.
void m001SetSampleSize(int16_t storedChoice);
