// The quantile arrays on large cubes: operation 26 (36 cells of one dimension's values over
// 10,000,000 records), operation 33 (9 measures over 2,000,000 records), operation 59 (the box
// plots with adjacent values and outside data) after each array, and 10,000,000 normal scores.
// MORVANE_BENCH_POINTS sets another record count for all of them.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <QtGlobal>

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "plots/matrix/plot_array_state.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "plots/quantile-arrays/box_whisker_plots.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile-arrays/quantile_array_drawing.h"
#include "plots/quantile-arrays/quantile_array_layout.h"
#include "plots/quantile/normal_table.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "shell/colour_table.h"
#include "shell/screen_metrics.h"
#include "subsets/record_list_state.h"
#include "workspaces/current_sv.h"

namespace {

// MORVANE_BENCH_POINTS wins whenever it is set, even over a different default. It has to hold a
// whole number, since Qt reads text it cannot parse as 0.
int32_t quantileArrayBenchRecords(int32_t byDefault) {
  return qEnvironmentVariableIsSet("MORVANE_BENCH_POINTS") ? qEnvironmentVariableIntValue("MORVANE_BENCH_POINTS")
                                                           : byDefault;
}

// n records, m measures of spread values (every 200th missing), one dimension of `values`
// values in turn; the Q Separation Array's record of that dimension shows its first 36.
void makeQuantileArrayCube(int32_t n, int16_t m, int32_t values) {
  m001InitColourTable();
  // Start from an empty cube so that no field set by an earlier benchmark carries over. Anything a
  // caller adds to gCube has to come after this function.
  gCube = CubeRecord{};
  gCube.Header.RecordCount = n;
  gCube.Header.MeasureCount = m;
  gCube.Header.DimensionCount = 1;
  gCube.Header.MeasureCount = m;
  gCube.Header.DimensionCount = 1;
  gCube.Header.ActiveSubset = 1;
  gCube.MeasureNames.ReDim(1, m);
  gCube.MeasureUnits.ReDim(1, m);
  gCube.MeasureMinimums.ReDim(1, m);
  gCube.MeasureMaximums.ReDim(1, m);
  gCube.MeasureRangeReduced.ReDim(1, m);
  gCube.MeasureReducedMinimums.ReDim(1, m);
  gCube.MeasureReducedMaximums.ReDim(1, m);
  gCube.MeasureValues.ReDimForOverwrite(1, n, 1, m);
  // A fixed seed gives the same values on every run, which keeps timings comparable.
  uint32_t seed = 2024;
  for (int16_t j = 1; j <= m; ++j) {
    gCube.MeasureNames(j) = "Measure " + std::to_string(j);
    // u stays below 1, so 1000 * j bounds every value of measure j.
    gCube.MeasureMaximums(j) = 1000.0f * float(j);
    // The column is walked through a raw pointer with r from 0, so column[r] belongs to record r +
    // 1.
    float* column = &gCube.MeasureValues(1, j);
    for (int32_t r = 0; r < n; ++r) {
      seed = seed * 1664525u + 1013904223u;
      // A skewed spread, so that the upper fence leaves values outside.
      const float u = float(seed >> 8 & 0xFFFF) / 65536.0f;
      // The cube of u crowds values towards 0: u = 0.5 gives 125 for measure 1 and 250 for measure
      // 2. Records 1, 201, 401 and so on get the missing value instead.
      column[r] = r % 200 == 0 ? -3.4e38f : u * u * u * 1000.0f * float(j);
    }
  }
  gCube.DimensionNames.ReDim(1, 1);
  gCube.DimensionNames(1) = "Group";
  gCube.DimensionValueCounts.ReDim(1, 1);
  gCube.DimensionValueCounts(1) = values;
  gCube.ValueLabels.ReDim(1, values, 1, 1);
  for (int32_t v = 1; v <= values; ++v) gCube.ValueLabels(v, 1) = "Value " + std::to_string(v);
  gCube.RecordValueNumbers.ReDimForOverwrite(1, n, 1, 1);
  // With 40 values, record 40 gets value 40 and record 41 gets value 1 again. As 200 is a multiple
  // of 40, the missing measure values then all fall in value 1.
  for (int32_t r = 1; r <= n; ++r) gCube.RecordValueNumbers(r, 1) = (r - 1) % values + 1;
  gCube.Subsets.ReDim(1, 1);
  gCube.SubsetNames.ReDim(1, 1);
  gCube.Subsets(1).Id = 1;
  gCube.Subsets(1).RecordCount = n;
  gCube.Header.SubsetCount = 1;
  gCube.UniArrays.ReDim(1, 1);
  UniArrayRecord& u = gCube.UniArrays(1);
  u.CellCount = 36;
  m028GridForCellCount(36, u.LayoutChoice, u.Rows, u.Columns);
  // Cell k shows value k, so the dimension needs at least 36 values. The callers pass 40, which
  // leaves the records of values 37 to 40 out of the cells.
  for (int16_t k = 1; k <= 36; ++k) u.CellValues(k) = k;
  gCube.Header.QuantileArrays.UniArrayDimension = 1;
  gCube.Header.QuantileArrays.UniArrayDimension = 1;
  gCube.Header.HeaderPlaces.QSeparationArrayHeaderInside = 0;  // the header block is not what is measured
  gCube.Header.HeaderPlaces.QMeasureArrayHeaderInside = 0;
  gCube.Header.Quantile.ShowAdjacentValues = 1;
  gCube.Header.Quantile.ShowOutsideData = 1;
  gCube.Header.Choices.BaseMeasure = 1;
  useQuantileMeasure(1);
  // Set after useQuantileMeasure, so 0 stands whatever that call stored here.
  gCube.Header.Quantile.QuantileLocalMeasure = 0;
  // This global lies outside gCube, so resetting the cube does not clear it.
  gUnivariatePlotKind = 0;
}

// The array picture at the size 36 cells grow it to, and W205's picture.
struct QuantileArrayBenchPictures {
  // Declared before the two boxes, which take its address. Members are destroyed in reverse order,
  // so the host outlives both.
  QWidget host;
  PictureBox array{&host};
  PictureBox boxes{&host};
  QuantileArrayBenchPictures() {
    gdi::installQtGdiServices();
    gTwipsPerPixel = 15.0f;
    array.setBorderStyle(0);
    array.setFillStyle(0);
    // At 15 twips per pixel this is 523 by 561 pixels.
    array.Move(0, 0, 7845, 8415);
    boxes.setBorderStyle(0);
    boxes.setFillStyle(0);
    // The sizer captures this, so it resizes the boxes of the instance built last; a new instance
    // takes it over.
    gForm205PictureSizer = [this](float w, float h) { boxes.Move(0, 0, int(w), int(h)); };
  }
  // Puts the shared width and height back to the picture's own scale size, so each drawing starts
  // from the same numbers whatever the last one left.
  void sizeArray() {
    gArrayPicWidth = float(array.ScaleWidth());
    gArrayPicHeight = float(array.ScaleHeight());
  }
};

void BM_QuantileSeparationArrayOperation(benchmark::State& state) {
  QuantileArrayBenchPictures p;
  makeQuantileArrayCube(quantileArrayBenchRecords(10000000), 1, 40);
  setCurrentSV(SV::QuantileSeparationArray);
  for (auto _ : state) {
    p.sizeArray();
    m015LockedInitForm174(p.array);
    benchmark::DoNotOptimize(p.array.image().constBits());
  }
  // Read after the loop, so the counters report what the last iteration left in the globals.
  state.counters["cells"] = double(gBoxPlotCellCount);
  state.counters["records"] = double(gActiveRecordCount);
}
// With a fixed count the function runs its costly setup once; otherwise the library would call it
// again with growing counts and rebuild the cube each time.
BENCHMARK(BM_QuantileSeparationArrayOperation)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_QuantileSeparationBoxPlots(benchmark::State& state) {
  QuantileArrayBenchPictures p;
  makeQuantileArrayCube(quantileArrayBenchRecords(10000000), 1, 40);
  setCurrentSV(SV::QuantileSeparationArray);
  p.sizeArray();
  // The array is drawn once, untimed, because the box plots are those of its cells. The loop then
  // measures the box plots alone.
  m015LockedInitForm174(p.array);
  for (auto _ : state) {
    m037LockedInitForm205(p.boxes);
    benchmark::DoNotOptimize(p.boxes.image().constBits());
  }
  state.counters["rows"] = double(gBoxPlotCellCount);
}
BENCHMARK(BM_QuantileSeparationBoxPlots)->Unit(benchmark::kMillisecond)->Iterations(3);

// Operation 33 with `measures` cells; the Q Measure Array block of the header lists them.
void setMeasureArrayCells(int16_t measures) {
  gCube.Header.QuantileArrays.QuantileArrayMeasureCount = measures;
  // Cell k shows measure k, so the cube needs at least as many measures as there are cells. Both
  // callers pass the same number to each.
  for (int16_t k = 1; k <= measures; ++k) gCube.Header.QuantileArrays.QuantileArrayMeasures(k) = k;
  m028GridForCellCount(measures, gCube.Header.QuantileArrays.QuantileArrayLayout, gCube.Header.QuantileArrays.QuantileArrayRows,
                       gCube.Header.QuantileArrays.QuantileArrayColumns);
}

void BM_QuantileMeasureArrayOperation(benchmark::State& state) {
  QuantileArrayBenchPictures p;
  makeQuantileArrayCube(quantileArrayBenchRecords(2000000), 9, 40);
  // Has to follow makeQuantileArrayCube, which replaces the whole header.
  setMeasureArrayCells(9);
  setCurrentSV(SV::QuantileMeasureArray);
  for (auto _ : state) {
    p.sizeArray();
    m015LockedInitForm181(p.array);
    benchmark::DoNotOptimize(p.array.image().constBits());
  }
  state.counters["cells"] = double(gBoxPlotCellCount);
}
BENCHMARK(BM_QuantileMeasureArrayOperation)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_QuantileMeasureBoxPlots(benchmark::State& state) {
  QuantileArrayBenchPictures p;
  // 10,000,000 records of 36 floats take 1.44 GB, the largest cube here by default.
  makeQuantileArrayCube(quantileArrayBenchRecords(10000000), 36, 40);
  setMeasureArrayCells(36);
  setCurrentSV(SV::QuantileMeasureArray);
  p.sizeArray();
  m015LockedInitForm181(p.array);
  for (auto _ : state) {
    m037LockedInitForm205(p.boxes);
    benchmark::DoNotOptimize(p.boxes.image().constBits());
  }
  state.counters["rows"] = double(gBoxPlotCellCount);
  gCube = CubeRecord{};  // 1.4 GB of values not kept for the benchmarks after this one
}
BENCHMARK(BM_QuantileMeasureBoxPlots)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_NormalScores(benchmark::State& state) {
  m037InitNormalTable();
  const int32_t n = quantileArrayBenchRecords(10000000);
  // No cube is needed: the scores work on this global array, whose values stay as ReDim leaves
  // them.
  gUnivariateValues.ReDim(1, n);
  gUnivariateValueCount = n;
  // Runs once on the array and count just set, outside the timing, so that the loop measures only
  // the scores.
  m014ComputeQuantileData();
  for (auto _ : state) {
    m037ComputeNormalScores();
    benchmark::DoNotOptimize(gNormalScores.data());
  }
  state.counters["scores"] = double(n);
}
BENCHMARK(BM_NormalScores)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
