#pragma once
// A cube of one Z measure (and X, Y beside it) built through the cube builder, with every record
// in the record list, for the Z-space tests.

#include <cstdint>
#include <vector>

#include "../cube/cube_test_support.h"
#include "cube/cube_state.h"
#include "plots/zspace/zspace_state.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/record_list_state.h"

// Measures X (1), Y (2) and Z (3); Z holds `zs`, X and Y the record numbers.
inline void installZCube(const std::vector<float>& zs, int16_t slices, int16_t sameCount,
                         int16_t reversed) {
  ImportFixture f;
  f.records = int32_t(zs.size());
  std::vector<float> ordinal;
  for (size_t i = 0; i < zs.size(); ++i) ordinal.push_back(float(i + 1));
  f.measures = {{"X", 0, ordinal}, {"Y", 0, ordinal}, {"Z", 0, zs}};
  f.install();
  m007BuildCCC(takeImportedTable());
  gCube.MeasureReversed(3) = reversed;
  gCube.Header.ZSpace.ZMeasure = 3;
  gCube.Header.ZSpace.ZSpaceXMeasure = 1;
  gCube.Header.ZSpace.ZSpaceYMeasure = 2;
  useZSliceCount(slices);
  useZSliceMode(sameCount);
  gActiveRecordCount = int32_t(zs.size());
  gActiveRecordNumbers.ReDim(1, std::max<int32_t>(gActiveRecordCount, 1));
  for (int32_t i = 1; i <= gActiveRecordCount; ++i) gActiveRecordNumbers(i) = i;
}
