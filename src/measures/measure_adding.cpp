/*
 * Checks the name proposed for a new measure and appends the pending defined measure to the cube
 * held in gCube. The new column and its settings are first built up in memory from the pending
 * globals, and the write comes last. The per-measure arrays, the value matrix and
 * Header.MeasureCount have to agree at that point, so the function passed along with the write
 * undoes all three.
 */
#include "measures/measure_adding.h"

#include "cube/cube_record.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/taking_back.h"
#include "measures/defined_measure.h"
#include "platform/runtime/text.h"
#include "plots/zspace/slice_array_defaults.h"
#include "shell/processing_progress.h"

std::string gDefinedMeasureName;

std::string m023NewMeasureNameRefusal(const std::string& name) {
  if (name.empty()) return " You must enter new measure name";
  const std::string upper = UCase(name);
  // Both sides go through UCase, so with a measure named Speed the proposal SPEED is refused. With
  // no measures the loop does not run.
  for (int16_t m = 1; m <= measureCount(); ++m)
    if (UCase(gCube.MeasureNames(m)) == upper) return " This is the name of an existing measure";
  return "";
}

namespace {

// Every per-measure array but the values, sized to 1..count keeping what fits.
void addingResizeMeasureArrays(CubeRecord& c, int16_t count) {
  // Serves both directions: m + 1 adds an element at the end, m cuts it off again. An array
  // assigned at index k below has to be resized here first.
  c.MeasureMinimums.ReDimPreserve(1, count);
  c.MeasureMaximums.ReDimPreserve(1, count);
  c.MeasureReversed.ReDimPreserve(1, count);
  c.MeasureRangeReduced.ReDimPreserve(1, count);
  c.MeasureReducedMinimums.ReDimPreserve(1, count);
  c.MeasureReducedMaximums.ReDimPreserve(1, count);
  c.MeasureJitter.ReDimPreserve(1, count);
  c.MeasureNames.ReDimPreserve(1, count);
  c.MeasureDescriptions.ReDimPreserve(1, count);
  c.MeasureUnits.ReDimPreserve(1, count);
  c.MeasureScaleSpecs.ReDimPreserve(1, count);
  c.MeasureDataTypes.ReDimPreserve(1, count);
  c.SliceArrays.ReDimPreserve(1, count);
  c.MeasureFirstDates.ReDimPreserve(1, count);
  c.MeasureLastDates.ReDimPreserve(1, count);
}

}  // namespace

void m023LockedAddFMeasure() {
  m001SetProcessingTitle(" Add Measure to Cube");
  m001SetProcessingStep(" Add values . . .");
  SliceArrayRecord slice;
  m036DefaultSliceArrayRecord(slice);
  const int16_t m = measureCount();
  const int16_t k = int16_t(m + 1);
  const int32_t n = recordCount();
  CubeRecord& c = gCube;
  addingResizeMeasureArrays(c, k);
  c.MeasureNames(k) = gDefinedMeasureName;
  c.MeasureDataTypes(k) = 0;
  c.SliceArrays(k) = slice;
  c.MeasureMinimums(k) = gDefinedMeasureMinimum;
  c.MeasureMaximums(k) = gDefinedMeasureMaximum;
  c.MeasureFirstDates(k) = "";
  c.MeasureLastDates(k) = "";
  c.MeasureReversed(k) = 0;
  c.MeasureRangeReduced(k) = 0;
  c.MeasureReducedMinimums(k) = 0;
  c.MeasureReducedMaximums(k) = 0;
  c.MeasureJitter(k) = 0;
  c.MeasureDescriptions(k) = gDefinedMeasureDescription;
  c.MeasureUnits(k) = gDefinedMeasureUnit;
  c.MeasureScaleSpecs(k) = "0";
  // Records run fastest, so each measure is one block: the new column is appended whole and
  // the old ones stay where they are.
  const int32_t rows = n < 1 ? 1 : n;
  // A cube without records still gets one row, so the bounds stay valid; the copy loop then does
  // nothing.
  c.MeasureValues.ReDimPreserve(1, rows, 1, k);
  // Taken after the resize, because column k exists only from then on. Record 1 goes to column[0].
  float* column = &c.MeasureValues(1, k);
  for (int32_t i = 1; i <= n; ++i) column[i - 1] = gGeneratedValues(i);
  c.Header.MeasureCount = k;
  m001SetProcessingStep(" Write Cube . . .");
  takingBackOnFailure([] { saveWholeCube(); },
                      [&] {
                        // With m = 4, a failed write brings the count back to 4 and drops the
                        // fifth column and the fifth elements.
                        c.Header.MeasureCount = m;
                        c.MeasureValues.ReDimPreserve(1, rows, 1, m);
                        addingResizeMeasureArrays(c, m);
                      });
}
