// The dimension partition on large cubes, the cube write excluded:
// - PartitionPartOperation: a fill, the part record counts and the current part's value list on
//   a dimension of 100,000 values (goal 50 ms).
// - PartitionAddDimension: 10 parts of a dimension of 1,000 values made a new dimension of
//   10,000,000 records (goal 1 s).
// - PartitionPlotPoints: the part of every active record and the points of the partition plot
//   over 10,000,000 records (the collection that the plot's drawing starts with).
// - PartitionPlotDraw/<records>: the drawing of the partition plot after its frame, on a
//   picture, one pixel a point: the parts of the active records, the points with their ranges
//   and the three passes (goals 1 s on 2,000,000 records, 5 s on 10,000,000 with 1,000 values).
// - PartsAddDimension: the 13 parts of a divider diagram made a new dimension of 10,000,000
//   records beside 4 dimensions (goal 1.5 s).
// - CurrentPartitionDraw: W109's drawing after its frame on 2,000,000 records: the points of the
//   active records and each drawn in the part of 12 sectors it falls in, new parts (goal 1 s).
// Run one at a time on a loaded machine: --benchmark_filter=PartitionAddDimension

#include <benchmark/benchmark.h>

#include <QWidget>

#include <cstdint>
#include <string>

#include "bench_cube.h"
#include "cube/cube_building.h"
#include "cube/cube_contents.h"
#include "cube/cube_state.h"
#include "drawing/cell_geometry.h"
#include "drawing/scatter_cell_inputs.h"
#include "import/import_arrays.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/diagrams/sectors.h"
#include "partitions/partition_defaults.h"
#include "partitions/partition_dimension.h"
#include "partitions/partition_operations.h"
#include "partitions/partition_plot.h"
#include "partitions/partition_state.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "shell/processing_codes.h"
#include "shell/screen_metrics.h"
#include "subsets/dimension_removal.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list_state.h"

namespace {

// One dimension of `values` values over `records` records, and one measure; built from a table of
// `values` records, then grown.
void buildPartitionBenchCube(int32_t records, int32_t values) {
  sizeBenchImport(values, 1, 1, values);
  gImportDimensionNames(1) = "D1";
  gImportDimensionDataTypes(1) = 2;
  gImportValueCounts(1) = values;
  for (int32_t v = 1; v <= values; ++v) {
    gImportValueLabels(v, 1) = "value " + std::to_string((v * 7919) % values);
    gImportRecordValueNumbers(v, 1) = v;
    gImportMeasureValues(v, 1) = float(v);
  }
  gImportMeasureNames(1) = "M1";
  gImportMeasureMaximums(1) = float(values);
  m007BuildCCC(takeImportedTable());
  CubeRecord& c = gCube;
  gCube.Header.RecordCount = records;
  c.Header.RecordCount = records;
  c.RecordValueNumbers.ReDimForOverwrite(1, records, 1, 1);
  c.MeasureValues.ReDimForOverwrite(1, records, 1, 1);
  int32_t* column = c.RecordValueNumbers.column(1);
  float* measure = c.MeasureValues.column(1);
  for (int32_t v = 1; v <= values; ++v) c.DimenRecordCounts(v, 1) = 0;
  for (int32_t r = 0; r < records; ++r) {
    column[r] = r % 97 == 0 ? 0 : r % values + 1;
    if (column[r] > 0) c.DimenRecordCounts(column[r], 1) += 1;
    measure[r] = float(r % 1000);
  }
}

// Parts 1..10 over the values in turn; value 1 and every 13th left unassigned.
void partitionBenchParts(int32_t values) {
  startEmptyPartition(1);
  for (int i = 1; i <= 10; ++i) addPartitionPart("Part " + std::to_string(i));
  for (int32_t v = 1; v <= values; ++v)
    editWorkingPartition().PartitionValueParts(v) = v % 13 == 1 ? int16_t(0) : int16_t(v % 10 + 1);
  m044SortDimensionValues();
}

void PartitionPartOperation(benchmark::State& state) {
  constexpr int32_t values = 100000;
  buildPartitionBenchCube(values, values);
  partitionBenchParts(values);
  const VbArray<int16_t> before = workingPartition().PartitionValueParts;
  for (auto _ : state) {
    fillCurrentPartWithUnassigned();
    m044CountPartRecords();
    m044BuildSelectedPartValueList();
    benchmark::DoNotOptimize(gSelectedPartValueCount);
    state.PauseTiming();
    editWorkingPartition().PartitionValueParts = before;
    state.ResumeTiming();
  }
  state.counters["values"] = double(values);
}

void PartitionAddDimension(benchmark::State& state) {
  constexpr int32_t records = 10000000;
  constexpr int32_t values = 1000;
  buildPartitionBenchCube(records, values);
  for (auto _ : state) {
    state.PauseTiming();
    partitionBenchParts(values);
    state.ResumeTiming();
    m044CountPartRecords();
    m044BuildRecordParts();
    addPartitionDimensionInMemory(workingPartition().PartitionPartCount,
                                  workingPartition().PartitionPartNames, gRecordParts,
                                  gPartitionPartRecordCounts, "Parts");
    benchmark::DoNotOptimize(gCube.RecordValueNumbers.data());
    state.PauseTiming();
    removeDimensionInMemory(2);
    state.ResumeTiming();
  }
  state.counters["records"] = double(records);
}

void PartitionPlotPoints(benchmark::State& state) {
  constexpr int32_t records = 10000000;
  constexpr int32_t values = 1000;
  buildPartitionBenchCube(records, values);
  partitionBenchParts(values);
  gActiveRecordCount = records;
  gActiveRecordNumbers.ReDimForOverwrite(1, records);
  for (int32_t r = 1; r <= records; ++r) gActiveRecordNumbers(r) = r;
  for (auto _ : state) {
    m044BuildActiveRecordParts(workingPartition());
    m044BuildXXXDataArrays({1, 1}, {});
    int64_t drawn = 0;
    partitionPointsInDrawingOrder(workingPartition().PartitionSelectedPart, [&](int32_t point, int32_t colour) { drawn += point ^ colour; });
    benchmark::DoNotOptimize(drawn);
  }
  state.counters["records"] = double(records);
}

void PartitionPlotDraw(benchmark::State& state) {
  const auto records = int32_t(state.range(0));
  constexpr int32_t values = 1000;
  gdi::installQtGdiServices();
  buildPartitionBenchCube(records, values);
  partitionBenchParts(values);
  editWorkingPartition().PartitionSelectedPart = 3;
  gActiveRecordCount = records;
  gActiveRecordNumbers.ReDimForOverwrite(1, records);
  for (int32_t r = 1; r <= records; ++r) gActiveRecordNumbers(r) = r;
  gPlotXReversed = gPlotYReversed = 0;
  gTwipsPerPixel = 15;
  gSymbolRadius = 0;
  gLogAxesEnabled = 0;
  QWidget host;
  PictureBox picture(&host);
  picture.setBorderStyle(0);
  picture.Move(0, 0, 15000, 15000);
  gDataAreaLeft = gDataAreaTop = 600;
  gDataAreaWidth = gDataAreaHeight = 13800;
  gDataAreaRight = gDataAreaBottom = 14400;
  for (auto _ : state) {
    m044BuildActiveRecordParts(workingPartition());
    m044BuildDataArrays({1, 1});
    m044DrawData(picture, workingPartition().PartitionSelectedPart);
    benchmark::DoNotOptimize(picture.image().constBits());
  }
  state.counters["records"] = double(records);
}

void PartsAddDimension(benchmark::State& state) {
  constexpr int32_t records = 10000000;
  constexpr int16_t parts = 12;  // and "Unassigned"
  buildPartitionBenchCube(records, 1000);
  VbArray<std::string> names(1, parts);
  VbArray<int32_t> counts(1, parts);
  VbArray<int16_t> recordParts(1, records);
  for (int16_t p = 1; p <= parts; ++p) names(p) = "Region " + std::to_string(p);
  for (int32_t r = 1; r <= records; ++r) {
    const auto p = int16_t(r % 17 == 0 ? 0 : r % parts + 1);
    recordParts(r) = p;
    if (p > 0) ++counts(p);
  }
  for (int d = 2; d <= 4; ++d) addPartsDimensionInMemory(parts, names, recordParts, counts, "D" + std::to_string(d), "Unassigned");
  for (auto _ : state) {
    addPartsDimensionInMemory(parts, names, recordParts, counts, "Regions", "Unassigned");
    benchmark::DoNotOptimize(gCube.RecordValueNumbers.data());
    state.PauseTiming();
    removeDimensionInMemory(5);
    state.ResumeTiming();
  }
  state.counters["records"] = double(records);
}

void CurrentPartitionDraw(benchmark::State& state) {
  constexpr int32_t records = 2000000;
  gdi::installQtGdiServices();
  buildPartitionBenchCube(records, 1000);
  // A second measure, so that the points spread over the plane.
  CubeRecord& c = gCube;
  c.MeasureValues.ReDimPreserve(1, records, 1, 2);
  float* across = c.MeasureValues.column(1);
  float* up = c.MeasureValues.column(2);
  for (int32_t r = 0; r < records; ++r) {
    across[r] = float((int64_t(r) * 7919) % 1000);
    up[r] = float((int64_t(r) * 104729) % 1000);
  }
  gCube.Header.MeasureCount = 2;
  c.Header.MeasureCount = 2;
  gActiveRecordCount = records;
  gActiveRecordNumbers.ReDimForOverwrite(1, records);
  for (int32_t r = 1; r <= records; ++r) gActiveRecordNumbers(r) = r;
  gPlotXReversed = gPlotYReversed = 0;
  gPlotXMin = gPlotYMin = 0;
  gPlotXSpan = gPlotYSpan = 1000;
  gTwipsPerPixel = 15;
  gSymbolRadius = 0;
  gLogAxesEnabled = 0;
  gCancelRequested = 0;
  gDataAreaLeft = gDataAreaTop = 600;
  gDataAreaWidth = gDataAreaHeight = 13800;
  gDataAreaRight = gDataAreaBottom = 14400;
  m043InitPartColors();
  m043InitRegionNames();
  m047SetDefaults(c.Header);
  m047NewSectorCount(12);
  m047BuildPartsList(12);
  setCurrentDiagram(4);
  diagramEdits().Diagram4NewParts = 1;
  diagramEdits().Diagram4ShowParts = 1;
  QWidget host;
  PictureBox picture(&host);
  picture.setBorderStyle(0);
  picture.Move(0, 0, 15000, 15000);
  for (auto _ : state) {
    // The points as W109 collects them: every active record with both measures.
    gPlotPointCount = 0;
    gPlotRecordNumbers.ReDimForOverwrite(1, records);
    gPlotXValues.ReDimForOverwrite(1, records);
    gPlotYValues.ReDimForOverwrite(1, records);
    for (int32_t j = 1; j <= records; ++j) {
      const int32_t r = gActiveRecordNumbers(j);
      const int32_t k = ++gPlotPointCount;
      gPlotRecordNumbers(k) = r;
      gPlotXValues(k) = across[r - 1];
      gPlotYValues(k) = up[r - 1];
    }
    m047DrawData(picture);
    benchmark::DoNotOptimize(picture.image().constBits());
  }
  state.counters["records"] = double(records);
}

}  // namespace

BENCHMARK(CurrentPartitionDraw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PartitionPlotDraw)->Arg(2000000)->Arg(10000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PartsAddDimension)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PartitionPartOperation)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(PartitionAddDimension)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PartitionPlotPoints)->Unit(benchmark::kMillisecond)->Iterations(3);
