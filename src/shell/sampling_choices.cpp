/*
 * Looks up the size and the text of a sampling choice in one table.
 */
#include "shell/sampling_choices.h"

#include <array>

namespace {
struct SampleChoiceRow {
  int32_t size;
  const char* text;
};
// The row number is the choice itself, so moving a row would change what the choices already kept
// with cubes mean.
constexpr std::array<SampleChoiceRow, kSampleChoiceCount> kChoices = {{
    {0, " Sampling Turned Off"},
    {100, " 100 Records"},
    {1000, " 1,000 Records"},
    {5000, " 5,000 Records"},
    {10000, " 10,000 Records"},
    {25000, " 25,000 Records"},
    {50000, " 50,000 Records"},
    {100000, " 100,000 Records"},
    {500000, " 500,000 Records"},
    {1000000, " 1,000,000 Records"},
    {2000000, " 2,000,000 Records"},
}};

bool valid(int16_t choice) { return choice >= 0 && choice < kSampleChoiceCount; }
}  // namespace

int32_t sampleSizeOfChoice(int16_t choice) { return valid(choice) ? kChoices[size_t(choice)].size : 0; }

std::string sampleChoiceText(int16_t choice) {
  return valid(choice) ? kChoices[size_t(choice)].text : "";
}

bool sampleChoiceOffered(int16_t choice, int32_t recordCount) {
  if (choice == 0) return true;
  // The sample must be strictly smaller: for 1,000 records choice 1 (100) is offered and choice 2
  // (1,000) is not.
  return valid(choice) && kChoices[size_t(choice)].size < recordCount;
}
