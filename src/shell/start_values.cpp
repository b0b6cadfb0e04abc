/*
 * Holds program-wide colours, marks and size tables, and strips enclosing quotes from a
 * command-line path. The colours and marks have values from the start, while the two tables are
 * sized and filled by their init functions, which must run before an element is read.
 */
#include "shell/start_values.h"

#include "platform/runtime/text.h"

int32_t gWarningBackColour = 0;
int32_t gWarningForeColour = 0xC0C0FF;
int32_t gNoticeBackColour = 0;
int32_t gNoticeForeColour = 0xFFFF;
int32_t gPendingEditColour = 0x80FFFF;
std::string gMissingMark = "=m";
std::string gInvalidMark = "=i";
int32_t gZSliceColour = 0x80FF80;
int16_t gClosingProgram = 0;

VbArray<int16_t> gBarWidths;
VbArray<int16_t> gSunflowerBinSizes;

// Repeats the initial values above, so a new default must be entered in both places.
void m001SetMessageColours() {
  gWarningBackColour = 0;
  gWarningForeColour = 0xC0C0FF;
  gNoticeBackColour = 0;
  gNoticeForeColour = 0xFFFF;
  gPendingEditColour = 0x80FFFF;
  gMissingMark = "=m";
  gInvalidMark = "=i";
}

void m001InitSixSteps() {
  gBarWidths.ReDim(0, 5);
  for (int16_t i = 0; i <= 5; ++i) gBarWidths(i) = int16_t(4 * (i + 1));
}

void m001InitTwelveSteps() {
  static constexpr int16_t kSizes[12] = {10, 12, 14, 16, 20, 24, 30, 36, 42, 48, 54, 60};
  gSunflowerBinSizes.ReDim(0, 11);
  for (int16_t i = 0; i <= 11; ++i) gSunflowerBinSizes(i) = kSizes[i];
}

std::string commandLinePath(const std::string& argumentText) {
  // The length test keeps a lone quote from counting as both ends.
  if (argumentText.size() >= 2 && argumentText.front() == '"' && argumentText.back() == '"')
    return argumentText.substr(1, argumentText.size() - 2);
  return argumentText;
}
