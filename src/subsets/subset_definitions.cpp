#include "subsets/subset_definitions.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_parsing.h"
#include "platform/runtime/text.h"
#include "shell/error_state.h"

std::string gPackedValueString;
int32_t gSubsetValueCount = 0;
VbArray<std::string> gSubsetValues;
int16_t gSelectedSubset = 0;

void m012PackSubsetValueString() {
  gCurrentProcName = "m012PackSubsetValueString";
  std::string lengths;
  std::string values;
  for (int32_t i = 1; i <= gSubsetValueCount; ++i) {
    const int32_t length = Len(gSubsetValues.at(i));
    if (length > kMaxSubsetValueLength) raiseError(ErrorNumber::Overflow, "Overflow");
    lengths += vbFormat(length, "0000");
    values += gSubsetValues.at(i);
  }
  gPackedValueString = lengths + values;
}

void m012UnPackSubsetValueString() {
  gCurrentProcName = "m012UnPackSubsetValueString";
  const int32_t n = gSubsetValueCount;
  if (n == 0) return;
  gSubsetValues.ReDim(1, n);
  int32_t start = 4 * n + 1;
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t length = int32_t(vbVal(Mid(gPackedValueString, 4 * (i - 1) + 1, 4)));
    gSubsetValues(i) = Mid(gPackedValueString, start, length);
    start += length;
  }
}

std::string m031GetSubsetPrefix(const SubsetRecord& subset) {
  switch (subset.Kind) {
    case 0:
    case 1:
    case 2:
      return "S-";
    case 3:
      if (subset.RegionType == 1) return "X-";
      if (subset.RegionType == 2) return "XY-";
      if (subset.RegionType == 3) return "XYZ-";
      return "";
    case 4:
      return "INDEX-";
    default:
      return "";
  }
}

std::string m031GetSubsetDisplayName(const SubsetRecord& subset) {
  if (subset.Id == 1) return "Universal Subset";
  return m031GetSubsetPrefix(subset) + vbFormat(subset.Id, "###0") + "\"";
}
