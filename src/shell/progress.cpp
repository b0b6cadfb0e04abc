#include "shell/progress.h"

#include "platform/runtime/format.h"

int16_t gCancelRequested = 0;
ProcessingTextHook gProcessingStatus1Hook = nullptr;
ProcessingTextHook gProcessingStatus2Hook = nullptr;

void showProcessingStatus1(const std::string& text) {
  if (gProcessingStatus1Hook) gProcessingStatus1Hook(text);
}

void showProcessingProgress(int32_t done, int32_t total) {
  if (!gProcessingStatus2Hook) return;
  gProcessingStatus2Hook(" " + vbFormat(done, "##,###,##0") + " out of " +
                         vbFormat(total, "##,###,##0"));
}
