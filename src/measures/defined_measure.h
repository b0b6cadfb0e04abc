#pragma once
// The pending defined measure: one single-precision value per record, computed from a verified
// definition or from a transformation of one measure, waiting to be added to the cube. Also the
// counting of its invalid values by reason, and the three transformations.

#include <cstdint>
#include <string>
#include <vector>

#include "measures/expression.h"
#include "platform/runtime/vb_array.h"

extern VbArray<float> gGeneratedValues;  // 1..N; +3.4E38 invalid (a transformation keeps -3.4E38)
extern int32_t gGeneratedValueCount;     // N while values are pending, 0 when none
extern float gGeneratedMinimum, gGeneratedMaximum;  // over the valid values; +/-3.4E38 when none
extern int32_t gInvalidValueCount;
extern VbArray<InvalidReason> gInvalidReasons;  // 1..gInvalidValueCount, in record order
extern float gDefinedMeasureMinimum, gDefinedMeasureMaximum;
extern std::string gDefinedMeasureUnit, gDefinedMeasureDescription;
// The measure the Functions SV shows in W107 and transforms; 1 after a cube is opened.
extern int16_t gFunctionsSelectedMeasure;

// Operation 29's progress: after every 1000 valid values, the record reached and the invalid
// count so far. The window installs it (it writes W106's message bar and lets events run);
// without one nothing is shown.
using GenerationProgress = void (*)(int32_t record, int32_t invalidCount);
extern GenerationProgress gGenerationProgress;

// " 1,234 data values generated - 5 were invalid"
std::string generationProgressText(int32_t record, int32_t invalidCount);
// " 3 data values:  1 are invalid"
std::string generationResultText(int32_t records, int32_t invalidCount);

// Operation 29 over every record of the open cube with the last accepted definition. False
// when Esc stopped it: then nothing is pending (gGeneratedValueCount stays 0).
bool m023LockedGenerateData();
// The pending state emptied: no values, no reasons.
void m023ClearGeneratedValues();
// The pending minimum, maximum, unit and description handed on to the adding.
void m023CompleteDefinedMeasure();

// One row of W62: a reason and how many records have it, rows in upper-case text order.
struct InvalidReasonRow {
  std::string reason;
  int32_t count = 0;
};
std::vector<InvalidReasonRow> m023CountInvalidReasons();

// The transformations of measure `measure` into the pending values (gGeneratedValueCount is
// set by the caller once it has shown the result).
void m023GenerateLogData(int16_t measure);
void m023GeneratePercentData(int16_t measure);
// Operation 34. False when the measure has no valid value: the values stay copies of it.
bool m023LockedGenerateZScoreData(int16_t measure);

// Adds the cube-event row: an opened cube starts with measure 1 selected and nothing pending.
void installDefinedMeasures();
