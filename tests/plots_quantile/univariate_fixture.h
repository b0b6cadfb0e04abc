/*
 * Builds the global state the quantile code reads. makeUnivariateCube replaces gCube with a fresh
 * record, fills the measure arrays and the active record list, then puts measure 1 in use and
 * selects the single quantile plot. A test that needs other cube settings or another SV must
 * therefore set them after the call. oneTo supplies ascending values for it.
 */
#pragma once
// A one-measure cube in memory whose records hold the given values, every record active. No file
// is open, so settings the code stores stay in memory.
#include <cstdint>
#include <string>
#include <vector>

#include "cube/cube_state.h"
#include "plots/quantile/quantile_settings.h"
#include "shell/colour_table.h"
#include "shell/screen_metrics.h"
#include "subsets/record_list_state.h"
#include "workspaces/current_sv.h"

inline void makeUnivariateCube(const std::vector<float>& values, const std::string& name = "Weight",
                               const std::string& units = "kg") {
  m001InitColourTable();
  gTwipsPerPixel = 15.0f;
  gCube = CubeRecord{};
  const int32_t n = int32_t(values.size());
  gCube.Header.RecordCount = n;
  gCube.Header.MeasureCount = 1;
  gCube.Header.DimensionCount = 0;
  gCube.Header.MeasureCount = 1;
  gCube.MeasureNames.ReDim(1, 1);
  gCube.MeasureNames(1) = name;
  gCube.MeasureUnits.ReDim(1, 1);
  gCube.MeasureUnits(1) = units;
  gCube.MeasureRangeReduced.ReDim(1, 1);
  gCube.MeasureReducedMinimums.ReDim(1, 1);
  gCube.MeasureReducedMaximums.ReDim(1, 1);
  gCube.MeasureMinimums.ReDim(1, 1);
  gCube.MeasureMaximums.ReDim(1, 1);
  gCube.MeasureScaleSpecs.ReDim(1, 1);
  gCube.MeasureScaleSpecs(1) = "0";
  // An empty vector still gets arrays of one element, while the record count and the active count
  // stay 0.
  gCube.MeasureValues.ReDim(1, n < 1 ? 1 : n, 1, 1);
  gActiveRecordNumbers.ReDim(1, n < 1 ? 1 : n);
  for (int32_t r = 1; r <= n; ++r) {
    gCube.MeasureValues(r, 1) = values[size_t(r - 1)];
    gActiveRecordNumbers(r) = r;
  }
  gActiveRecordCount = n;
  useQuantileMeasure(1);
  setCurrentSV(SV::SingleQuantilePlot);
}

inline std::vector<float> oneTo(int n) {
  std::vector<float> v;
  for (int i = 1; i <= n; ++i) v.push_back(float(i));
  return v;
}
