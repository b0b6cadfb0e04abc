/*
 * Fills the global cube that the benchmarks measure. One route fills the import arrays with a tiny
 * table, hands them to the cube builder and then stretches the built cube to the wanted record
 * count. The other starts from the cell fixture and replaces the arrays that need another shape.
 * Both routes write the same globals, so a new cube takes the place of the one before.
 */
#include "bench_cube.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "../tests/drawing/cell_fixture.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_building.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "import/import_arrays.h"

// All arrays count from 1. Every dimension gets maxValues label rows, and its entry in
// gImportValueCounts tells how many of them are in use.
void sizeBenchImport(int32_t records, int16_t dimensions, int16_t measures, int32_t maxValues) {
  gImportRecordCount = records;
  gImportDimensionCount = dimensions;
  gImportMeasureCount = measures;
  gImportMaxValueCount = maxValues;
  gImportDimensionNames.ReDim(1, dimensions);
  gImportDimensionDescriptions.ReDim(1, dimensions);
  gImportDimensionDataTypes.ReDim(1, dimensions);
  gImportValueCounts.ReDim(1, dimensions);
  gImportValueLabels.ReDim(1, maxValues, 1, dimensions);
  gImportRecordValueNumbers.ReDim(1, records, 1, dimensions);
  gImportMeasureNames.ReDim(1, measures);
  gImportMeasureDataTypes.ReDim(1, measures);
  gImportMeasureValues.ReDim(1, records, 1, measures);
  gImportMeasureMinimums.ReDim(1, measures);
  gImportMeasureMaximums.ReDim(1, measures);
  gImportMeasureMinimumTexts.ReDim(1, measures);
  gImportMeasureMaximumTexts.ReDim(1, measures);
}

void buildGrownBenchCube(int32_t n, int16_t dimensions, int16_t measures, int32_t values) {
  // The import has one record per value, so its size depends on the value count and not on n.
  sizeBenchImport(values, dimensions, measures, values);
  for (int16_t d = 1; d <= dimensions; ++d) {
    gImportDimensionNames(d) = "D" + std::to_string(d);
    gImportDimensionDataTypes(d) = 2;
    gImportValueCounts(d) = values;
    for (int32_t v = 1; v <= values; ++v) {
      gImportValueLabels(v, d) = "value " + std::to_string(v);
      // Record v holds value v in every dimension, so each label occurs exactly once in the
      // import.
      gImportRecordValueNumbers(v, d) = v;
    }
  }
  for (int16_t m = 1; m <= measures; ++m) gImportMeasureNames(m) = "M" + std::to_string(m);
  m007BuildCCC(takeImportedTable());
  // The builder counted only the small import, so both counts are raised to match the arrays
  // resized below.
  gCube.Header.RecordCount = n;
  gCube.Subsets(1).RecordCount = n;
  // The old contents need not survive, because the loops below write every element of both arrays.
  gCube.MeasureValues.ReDimForOverwrite(1, n, 1, measures);
  gCube.RecordValueNumbers.ReDimForOverwrite(1, n, 1, dimensions);
  for (int16_t m = 1; m <= measures; ++m) {
    float* column = gCube.MeasureValues.column(m);
    for (int32_t r = 0; r < n; ++r) column[r] = float(r % 1000) * 0.25f + float(m);
  }
  for (int16_t d = 1; d <= dimensions; ++d) {
    int32_t* numbers = gCube.RecordValueNumbers.column(d);
    // Column pointers count from 0 but value numbers from 1. With 7 values and d = 1, r = 0 gives
    // 2 and r = 6 wraps to 1. The modulo needs at least one value.
    for (int32_t r = 0; r < n; ++r) numbers[r] = (r + d) % values + 1;
  }
}

std::filesystem::path makeBenchFolder(const char* prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
  // mkdtemp writes the chosen name over the six X's, so it needs a writable buffer, and pattern
  // then holds the real path.
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

void makeCurveMeasureCube(int32_t n, int16_t measures) {
  makeCellCube(n, 0);
  gMeasureCount = measures;
  gCube.Header.MeasureCount = measures;
  // Resizes one per-measure array and gives every measure the same setting, so that no array stays
  // shorter than the new measure count.
  auto grow = [measures](auto& a, auto value) {
    a.ReDim(1, measures);
    for (int16_t k = 1; k <= measures; ++k) a(k) = value;
  };
  grow(gCube.MeasureUnits, std::string(""));
  grow(gCube.MeasureJitter, int16_t(0));
  grow(gCube.MeasureDataTypes, int16_t(0));
  grow(gCube.MeasureScaleSpecs, std::string("0"));
  grow(gCube.MeasureFirstDates, std::string(""));
  grow(gCube.MeasureMinimums, 0.0f);
  grow(gCube.MeasureMaximums, 1000.0f);
  grow(gCube.MeasureReversed, int16_t(0));
  grow(gCube.MeasureRangeReduced, int16_t(0));
  grow(gCube.MeasureReducedMinimums, 0.0f);
  grow(gCube.MeasureReducedMaximums, 0.0f);
  gCube.MeasureNames.ReDim(1, measures);
  for (int16_t k = 1; k <= measures; ++k) gCube.MeasureNames(k) = "Measure " + std::to_string(k);
  gCube.MeasureValues.ReDim(1, n, 1, measures);
  for (int32_t r = 1; r <= n; ++r) {
    const float t = float(r) / float(n);
    for (int16_t k = 1; k <= measures; ++k) {
      // The multiplier changes with k, so measures scatter differently over the same records, and
      // repeatably from run to run.
      const float spread = float((r * (31 + 2 * k)) % 101) / 101.0f;
      // Even measures rise linearly and odd ones as a square. The weights add up to 1, which keeps
      // values within the 0 to 1000 set above. For n = 100 and r = 50, measure 1 gets about 276
      // and measure 2 about 448.
      gCube.MeasureValues(r, k) = 1000.0f * (0.7f * (k % 2 == 0 ? t : t * t) + 0.3f * spread);
    }
  }
}

void separateNoValue() {
  gCube.Separations.ReDim(1, 1);
  gCube.Separations(1).ValueCount = 0;
  gCube.Separations(1).SelectedSlot = 1;
  for (int16_t i = 1; i <= 9; ++i) gCube.Separations(1).ColourCodes(i) = defaultSeparationColourCode(i);
  useSeparationDimension(1);
  gCube.Header.Choices.SeparationDimension = 1;
}

void makeOneValueCellCube(int32_t n) {
  makeCellCube(n, 0);
  gCube.DimensionDataTypes.ReDim(1, 1);
  gCube.DimensionValueCounts.ReDim(1, 1);
  gCube.DimensionValueCounts(1) = 1;
  gCube.ValueLabels.ReDim(1, 1, 1, 1);
  gCube.ValueLabels(1, 1) = "All";
  gCube.RecordValueNumbers.ReDim(1, n, 1, 1);
  // Every record points at the single label, so value number 1 must exist in ValueLabels.
  for (int32_t r = 1; r <= n; ++r) gCube.RecordValueNumbers(r, 1) = 1;
  gCube.Separations.ReDim(1, 1);
  for (int16_t i = 1; i <= 9; ++i) gCube.Separations(1).ColourCodes(i) = defaultSeparationColourCode(i);
  useSeparationDimension(1);
  gCube.Header.Choices.SeparationDimension = 1;
}
