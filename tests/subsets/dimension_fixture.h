#pragma once
// The four-dimension cube of the dimension removal tests: Shape (5 values), Region (40), Colour
// (7) and Grade (3), of which only Shape was there when the cube was built.

#include <string>

#include "../cube/cube_test_support.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "plots/arrays/array_defaults.h"

constexpr int32_t kRemovalRecords = 40;

// Shape (5 values), Region (40), Colour (7), Grade (3, numeric, one record missing and one
// invalid); one measure.
inline void installFourDimensionCube() {
  ImportFixture f;
  f.records = kRemovalRecords;
  ImportFixture::Dimension shape{"Shape", 2, {}}, region{"Region", 2, {}}, colour{"Colour", 2, {}},
      grade{"Grade", 0, {}};
  ImportFixture::Measure weight{"Weight", 0, {}};
  for (int32_t i = 0; i < kRemovalRecords; ++i) {
    shape.texts.push_back("s" + std::to_string(i % 5));
    region.texts.push_back("r" + std::to_string(i));
    colour.texts.push_back("c" + std::to_string((i * 3) % 7));
    grade.texts.push_back(i == 0 ? "" : i == 1 ? "?" : std::to_string(10 + i % 3));
    weight.values.push_back(float(i));
  }
  f.dimensions = {shape, region, colour, grade};
  f.measures = {weight};
  buildCube(f);
  gCube.Header.OriginalDimensionCount = 1;
  gCube.DimensionDescriptions(3) = "hue";
  gCube.DimensionDescriptions(4) = "mark";
  // Separation settings that tell the dimensions apart once they have moved.
  for (int16_t d = 1; d <= 4; ++d) {
    gCube.Separations(d).ValueCount = d;
    gCube.Separations(d).ValueNumbers(1) = d;
    gCube.SepArrays(d).CellCount = int16_t(10 + d);
    gCube.UniArrays(d).CellCount = int16_t(20 + d);
    gCube.DimensionReserved(d) = int16_t(100 + d);
  }
  for (int32_t v = 1; v <= gCube.Header.MaxValueCount; ++v)
    for (int16_t d = 1; d <= 4; ++d) gCube.DimenActiveRecordCounts(v, d) = 1000 * d + v;
  gCube.Header.DimensionArray.DimensionArrayCount = 3;
  gCube.Header.DimensionArray.DimensionArrayDimensions.fill(0);
  gCube.Header.DimensionArray.DimensionArrayDimensions(1) = 1;
  gCube.Header.DimensionArray.DimensionArrayDimensions(2) = 3;
  gCube.Header.DimensionArray.DimensionArrayDimensions(3) = 4;
  gCube.Header.Choices.SeparationDimension = 1;
  useSeparationDimension(1);
  gCube.Header.QuantileArrays.UniArrayDimension = 1;
}

