#pragma once
// The sampling choice of the open cube: which choices exist, how many records each draws, and
// the working copies the record-list builder reads.

#include <cstdint>
#include <string>

extern int32_t gSampleSize;        // records drawn for the current choice, 0 when off
extern int16_t gSamplingDisabled;  // 1 while the current SV does not sample

constexpr int16_t kLastSampleChoice = 10;  // choices 0 (off) .. 10

// Caption of an option of the sampling window ("Sampling Turned Off", "1,000 Records", ...).
std::string sampleChoiceCaption(int16_t choice);
// Records drawn for a choice; 0 for choice 0 and for a choice outside 0..10.
int32_t sampleChoiceSize(int16_t choice);
// A choice is offered only when it draws fewer records than the cube has; "off" always is.
bool sampleChoiceEnabled(int16_t choice, int32_t recordCount);

// gSampleSize from CubeHeaderRecord.SampleChoice of the open cube.
void m001SetSampleSize();
