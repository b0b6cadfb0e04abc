/*
 * Turns subset records, the cube's names and the pending definition held in globals into the
 * strings the subset windows display. The refusal functions answer an empty string when a choice
 * passes, so one result serves as both verdict and message. The predicate and boolean lines are
 * rebuilt from the globals at each call and share one helper for the NOT wrapping. Building a list
 * row also writes a global that its description depends on.
 */
#include "subsets/subset_catalogue.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_text.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_operations.h"
#include "subsets/subset_storage.h"
#include "platform/runtime/text.h"

namespace {

// Only a flag of exactly 1 negates. The text brings its own leading blank, so " Measure ..."
// becomes " NOT ( Measure ... )".
std::string negated(const std::string& text, int16_t notFlag) {
  return notFlag == 1 ? " NOT (" + text + " )" : text;
}
}  // namespace

std::string subsetIdText(const SubsetRecord& subset) {
  return m031GetSubsetPrefix(subset) + vbFormat(subset.Id, "###0");
}

SubsetListRow subsetListRow(int16_t i) {
  const SubsetRecord& s = gCube.Subsets.at(i);
  SubsetListRow row;
  row.IdText = subsetIdText(s);
  if (i == activeSubset()) row.Mark = "ACTIVE";
  if (i == brushSubset()) row.Mark = "BRUSH";
  row.Name = gCube.SubsetNames.at(i);
  row.RecordCount = vbFormat(s.RecordCount, "#,###,###,##0");
  // Must be set before the description is built, which would otherwise unpack the string left by
  // another subset.
  gPackedValueString = gCube.SubsetValueStrings.at(i);
  m012BuildSubsetDesc(gCube, s, row.Description);
  return row;
}

std::string quotedSubsetLabel(int16_t subset) {
  const SubsetRecord& s = gCube.Subsets.at(subset);
  const std::string& name = gCube.SubsetNames.at(subset);
  if (!name.empty()) return doubleQuoted(name) + " (" + subsetIdText(s) + ")";
  if (subset == 1) return doubleQuoted("Universal Subset");
  return doubleQuoted(subsetIdText(s));
}

std::string dimensionChoiceRefusal(int16_t op, int32_t n) {
  switch (op) {
    case 0:
      return n >= 1 ? "" : " You must select at least ONE value";
    case 1:
      return n == 2 ? "" : " You must select exactly TWO values";
    default:
      return n == 1 ? "" : " You must select exactly ONE value";
  }
}

std::string measureChoiceRefusal(int16_t op, int16_t hasA, int16_t hasB, float a, float b) {
  const int n = (hasA == 1 ? 1 : 0) + (hasB == 1 ? 1 : 0);
  if (op == 1) {
    std::string message;
    if (n != 2) message = " You must enter TWO numeric values";
    // Tested even when a bound is missing, and then replaces the count message: A entered as 5
    // with b at 0 ends here. Equal bounds pass.
    if (b < a) message = " The 2nd value cannot be LESS than the 1st value";
    return message;
  }
  // Under LESS and GREATER only A counts: B is dropped when the operator leaves BETWEEN.
  return hasA == 1 ? "" : " You must enter ONE numeric value";
}

std::string boundOrderRefusal() { return " " + doubleQuoted("A") + " cannot be greater than " + doubleQuoted("B"); }

std::string dimensionPredicateText() {
  static const char* const kWords[] = {" IS IN", " IS BETWEEN", " IS LESS THAN", " IS GREATER THAN"};
  // Keeps the index inside kWords: -1 reads as " IS IN", 7 as " IS GREATER THAN".
  const int16_t op = std::clamp<int16_t>(gPredicateOperator, 0, 3);
  std::string text = " Dimension " + doubleQuoted(gCube.DimensionNames.at(gPredicateDimension)) + kWords[op];
  const int32_t n = gSubsetValueCount;
  auto value = [](int32_t i) { return doubleQuoted(gSubsetValues.at(i)); };
  if (n >= 1) {
    if (op == 0) {
      text += " " + value(1);
      // Values count from 1. With 12 chosen, the first ten are listed and "Etc." follows; with
      // exactly ten, all appear without it.
      for (int32_t i = 2; i <= std::min<int32_t>(n, 10); ++i) text += ", " + value(i);
      if (n > 10) text += ",  Etc.";
    } else if (op == 1 && n >= 2) {
      text += " " + value(1) + " AND " + value(2);
    } else {
      // Also reached by BETWEEN while just one value is chosen; LESS and GREATER show the first
      // value however many are chosen.
      text += " " + value(1);
    }
  }
  return negated(text, gPredicateNot);
}

std::string measurePredicateText() {
  static const char* const kWords[] = {" IN", " BETWEEN", " LESS THAN", " GREATER THAN"};
  const int16_t op = std::clamp<int16_t>(gPredicateOperator, 0, 3);
  std::string text = " Measure " + doubleQuoted(gCube.MeasureNames.at(gPredicateMeasure)) + kWords[op] + " ";
  // A bound not yet entered leaves a gap, so BETWEEN with only B at 7 ends in " BETWEEN  AND 7".
  if (gPredicateHasA == 1) text += singleToText(gPredicateBoundA);
  if (op == 1) {
    text += " AND ";
    if (gPredicateHasB == 1) text += singleToText(gPredicateBoundB);
  }
  return negated(text, gPredicateNot);
}

std::string booleanDefinitionLine(bool pairChosen) {
  // Returns before the operand numbers are looked up, since they need not name subsets yet.
  if (!pairChosen) return "";
  auto operand = [](int16_t n) {
    if (gBooleanShowNames == 1) {
      const std::string& name = gCube.SubsetNames.at(n);
      return name.empty() ? std::string(". . .") : name;
    }
    return subsetIdText(gCube.Subsets.at(n));
  };
  const std::string word = gBooleanOperator == 0 ? "AND" : "OR";
  const std::string line = " " + doubleQuoted(operand(gNewBooleanLeft)) + " " + word + " " +
                           doubleQuoted(operand(gNewBooleanRight));
  return negated(line, gBooleanNot);
}

std::string measureRangeText(int16_t measure, const std::string& rangeWord) {
  return " " + doubleQuoted(gCube.MeasureNames.at(measure)) + rangeWord +
         singleToText(gCube.MeasureMinimums.at(measure)) + "  TO  " +
         singleToText(gCube.MeasureMaximums.at(measure));
}
