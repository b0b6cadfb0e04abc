#include "shell/sampling.h"

#include "cube/cube_state.h"
#include "platform/runtime/format.h"
#include "shell/error_state.h"

int32_t gSampleSize = 0;
int16_t gSamplingDisabled = 0;

namespace {
constexpr int32_t kSampleSizes[kLastSampleChoice + 1] = {
    0, 100, 1000, 5000, 10000, 25000, 50000, 100000, 500000, 1000000, 2000000};
}

std::string sampleChoiceCaption(int16_t choice) {
  if (choice == 0) return "Sampling Turned Off";
  return vbFormat(sampleChoiceSize(choice), "#,###,##0") + " Records";
}

int32_t sampleChoiceSize(int16_t choice) {
  if (choice < 0 || choice > kLastSampleChoice) return 0;
  return kSampleSizes[choice];
}

bool sampleChoiceEnabled(int16_t choice, int32_t recordCount) {
  return choice == 0 || sampleChoiceSize(choice) < recordCount;
}

void m001SetSampleSize() {
  gCurrentProcName = "m001SetSampleSize";
  gSampleSize = sampleChoiceSize(gCube.Header.SampleChoice);
}
