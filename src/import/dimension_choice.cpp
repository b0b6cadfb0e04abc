/*
 * Builds parallel rows of choices from the chosen variables, then turns their dimension and
 * measure flags over within the limits of each data type. The chosen list has to be filled first,
 * since the rows take their count, names and types through it. Both steps work on shared globals,
 * so building the rows again discards earlier toggles.
 */
#include "import/dimension_choice.h"

#include <algorithm>

#include "import/variable_types.h"

int16_t gChosenVariableCount = 0;
VbArray<int16_t> gChosenVariables;
int16_t gChoiceCount = 0;
VbArray<std::string> gChoiceNames;
VbArray<int16_t> gChoiceTypes;
VbArray<int16_t> gChoiceDimenFlags;
VbArray<int16_t> gChoiceMeasFlags;
VbArray<int16_t> gChoiceVariableNumbers;
int16_t gCurrentChoice = 1;

void chooseAllVariables() {
  gChosenVariableCount = gVariableCount;
  // With no variables the array still gets one entry; the count of 0 marks it as unused.
  gChosenVariables.ReDim(1, std::max<int16_t>(gVariableCount, 1));
  for (int16_t i = 1; i <= gVariableCount; ++i) gChosenVariables(i) = i;
}

void m006InitDimenMeasChoice() {
  gChoiceCount = gChosenVariableCount;
  // New rows with their defaults: a row picked in the last list would point at another
  // variable here, and Dimen? or Meas? would act on it unseen.
  gCurrentChoice = 1;
  const int16_t n = std::max<int16_t>(gChoiceCount, 1);
  gChoiceNames.ReDim(1, n);
  gChoiceTypes.ReDim(1, n);
  gChoiceDimenFlags.ReDim(1, n);
  gChoiceMeasFlags.ReDim(1, n);
  gChoiceVariableNumbers.ReDim(1, n);
  for (int16_t k = 1; k <= gChoiceCount; ++k) {
    // Row and variable numbers part once a variable is left out: with 2 and 5 chosen, row 2
    // describes variable 5.
    const int16_t v = gChosenVariables(k);
    const int16_t type = gVariableTypes(v);
    gChoiceNames(k) = gVariableNames(v);
    gChoiceTypes(k) = type;
    gChoiceVariableNumbers(k) = v;
    gChoiceDimenFlags(k) = type == kNumericType ? 0 : 1;
    gChoiceMeasFlags(k) = type == kCharacterType ? 0 : 1;
  }
}

const char* const kNoDimensionChosenMessage = " At least one must be a dimension (Dimen? YES)";

bool anyChoiceIsDimension() {
  for (int16_t k = 1; k <= gChoiceCount; ++k)
    if (gChoiceDimenFlags(k) == 1) return true;
  return false;
}

std::string toggleChoiceDimen(int16_t k) {
  const int16_t d = gChoiceDimenFlags(k);
  switch (gChoiceTypes(k)) {
    case kNumericType:
      // From 1/0 this step would give 0/0, a variable in the cube as nothing; from 1/1 it gives
      // 0/1.
      if (d == 1 && gChoiceMeasFlags(k) == 0) return " Can be NO only if Meas = YES  (for Numeric data)";
      break;
    case kDateType:
      if (d == 1) return " Dimen cannot be NO for Date data";
      break;
    default:
      if (d == 1) return " Dimen cannot be NO for Character data";
      break;
  }
  gChoiceDimenFlags(k) = int16_t(1 - d);
  return {};
}

std::string toggleChoiceMeas(int16_t k) {
  const int16_t m = gChoiceMeasFlags(k);
  switch (gChoiceTypes(k)) {
    case kNumericType:
      if (m == 1 && gChoiceDimenFlags(k) == 0) return " Can be NO only if Dimen = YES  (for Numeric data)";
      break;
    case kDateType:
      if (m == 1) return " Meas cannot be NO for Date data";
      break;
    default:
      // Character rows start at 0, so the test is turned round: here the step to 1 is refused.
      if (m == 0) return " Meas cannot be YES for Character data";
      break;
  }
  gChoiceMeasFlags(k) = int16_t(1 - m);
  return {};
}
