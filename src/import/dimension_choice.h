#pragma once
// Which variables go into the cube, and which of them become dimensions and measures. The rules
// per data type keep every chosen variable in the cube as something: a Numeric variable is a
// measure, a dimension or both; a Date variable is always both; a Character variable is always a
// dimension and never a measure.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_array.h"

extern int16_t gChosenVariableCount;      // variables selected in W5
extern VbArray<int16_t> gChosenVariables;  // 1..gVariableCount, entries 1..count in use, ascending

extern int16_t gChoiceCount;                 // rows of W7 = gChosenVariableCount
extern VbArray<std::string> gChoiceNames;    // 1..gChoiceCount
extern VbArray<int16_t> gChoiceTypes;        // 0 Numeric, 1 Date, 2 Character
extern VbArray<int16_t> gChoiceDimenFlags;   // 1 = becomes a dimension
extern VbArray<int16_t> gChoiceMeasFlags;    // 1 = becomes a measure
extern VbArray<int16_t> gChoiceVariableNumbers;  // the 1-based field position
extern int16_t gCurrentChoice;               // the row whose flags W7 shows

// Every variable chosen, in file order (what W5 starts with).
void chooseAllVariables();
// The choice rows of the chosen variables with the defaults of their types: Numeric measure
// only, Date both, Character dimension only; the first row is the current one.
void m006InitDimenMeasChoice();

// True when at least one choice row is a dimension. A cube needs one, and only a Numeric
// variable can be left without: W7 says so while none is, where it can still be mended.
bool anyChoiceIsDimension();
// W7's message while no row is a dimension.
extern const char* const kNoDimensionChosenMessage;

// A click on Dimen? or Meas? of row k: accepted ("" and the flag turned over) or refused with
// the text W7 shows (" Dimen cannot be NO for Date data" ...), the flags unchanged.
std::string toggleChoiceDimen(int16_t k);
std::string toggleChoiceMeas(int16_t k);
