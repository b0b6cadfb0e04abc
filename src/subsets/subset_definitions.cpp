#include "subsets/subset_definitions.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_parsing.h"
#include "platform/runtime/text.h"
#include "shell/error_state.h"

std::string gPackedValueString;
int32_t gSubsetValueCount = 0;
VbArray<std::string> gSubsetValues;

void m012PackSubsetValueString() {
  const ProcedureOnTheWay named("m012PackSubsetValueString");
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
  // Each field is taken from where the one before it ended: counting the characters from the
  // start of the string for every field made a list of a few hundred values cost more to unpack
  // than judging a million records.
  std::string_view lengths = gPackedValueString;
  std::string_view values = lengths.substr(Mid(lengths, 1, 4 * n).size());
  for (int32_t i = 1; i <= n; ++i) {
    const std::string field = Mid(lengths, 1, 4);
    lengths.remove_prefix(field.size());
    std::string value = Mid(values, 1, int32_t(vbVal(field)));
    values.remove_prefix(value.size());
    gSubsetValues(i) = std::move(value);
  }
}

std::string m031GetSubsetPrefix(const SubsetRecord& subset) { return subsetIdPrefix(subset); }

std::string m031GetSubsetDisplayName(const SubsetRecord& subset) {
  if (subset.Id == 1) return "Universal Subset";
  return m031GetSubsetPrefix(subset) + vbFormat(subset.Id, "###0") + "\"";
}
