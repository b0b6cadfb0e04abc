#pragma once
// The eleven sampling choices: 0 turns sampling off, 1..10 draw a random sample of a fixed size.
// A choice is kept per cube; these functions turn it into a size and a text.

#include <cstdint>
#include <string>

constexpr int16_t kSampleChoiceCount = 11;  // choices 0..10

// Records a sample of the choice draws; 0 for choice 0 and for a choice outside 0..10.
int32_t sampleSizeOfChoice(int16_t choice);
// " Sampling Turned Off", " 100 Records" ... " 2,000,000 Records"; "" outside 0..10.
std::string sampleChoiceText(int16_t choice);
// Whether a sampling option is offered for a cube of recordCount records: a sample must be
// smaller than the cube. Choice 0 is always offered.
bool sampleChoiceOffered(int16_t choice, int32_t recordCount);
