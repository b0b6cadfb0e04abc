#pragma once
// The texts the subset windows show: the rows of the subset list grid, the definition lines of
// the predicate and boolean windows, and the refusals of their checks.

#include <cstdint>
#include <string>

#include "cube/cube_record.h"

// Prefix and identifier without a quote: "S-12", "XY-7", "12" for an unknown region type.
std::string subsetIdText(const SubsetRecord& subset);

// The five cells of a row of the subset list grid for subset i.
struct SubsetListRow {
  std::string IdText;
  std::string Mark;         // "ACTIVE", "BRUSH" (also when the subset is both) or ""
  std::string Name;
  std::string RecordCount;  // "#,###,###,##0"
  std::string Description;
};
// Sets gPackedValueString to the subset's value string on the way (the description unpacks it).
SubsetListRow subsetListRow(int16_t i);

// The name in double quotes and the prefixed ID in parentheses, or for a subset without a name
// its prefixed ID in double quotes; subset 1 without a name is "Universal Subset".
std::string quotedSubsetLabel(int16_t subset);

// Refusal of Verify in the dimension predicate windows for n chosen values, "" when accepted.
std::string dimensionChoiceRefusal(int16_t op, int32_t n);
// Refusal of Verify in the measure predicate windows, "" when accepted.
std::string measureChoiceRefusal(int16_t op, int16_t hasA, int16_t hasB, float a, float b);
// Refusal of a confirmed bound that puts A above B.
std::string boundOrderRefusal();

// The definition lines of the predicate windows, built from the pending definition.
std::string dimensionPredicateText();
std::string measurePredicateText();
// The line of the boolean windows for the pending operands, "" when no pair is chosen.
std::string booleanDefinitionLine(bool pairChosen);
// " \"Size\"  RANGE IS  1.5  TO  30" (range word "  RANGE IS  " or "  RANGE  ").
std::string measureRangeText(int16_t measure, const std::string& rangeWord);
