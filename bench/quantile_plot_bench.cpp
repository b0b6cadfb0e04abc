// The Single Quantile Plot on 10,000,000 records with 1% missing values: operation 5 (record list,
// collection, sort, octiles, the whole plot on a picture of W67's usual size) and operation 6
// (the histogram), W104's value list of about 1,000,000 distinct values, and W67 with 2,000,000
// points exported to an ".emf" file through the file export's own steps.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "cube/cube_state.h"
#include "drawing/metafile_export.h"
#include "bench_support.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_text.h"
#include "plots/quantile/histogram.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "plots/quantile/univariate_range.h"
#include "shell/colour_table.h"
#include "shell/locator.h"
#include "shell/screen_metrics.h"
#include "subsets/record_list_state.h"
#include "workspaces/current_sv.h"

namespace {

const int32_t kQuantileRecords = benchPointCount(10000000);
constexpr float kQuantilePicture = 5520;  // twips: W67's and W68's pictures as the SV lays them out

// One measure: every hundredth record missing, values spread over about a million distinct ones.
void makeQuantileCube(int32_t n) {
  m001InitColourTable();
  gCube = CubeRecord{};
  gCube.Header.RecordCount = n;
  gCube.Header.MeasureCount = 1;
  gCube.Header.DimensionCount = 0;
  gCube.Header.MeasureCount = 1;
  gCube.Header.ActiveSubset = 1;
  gCube.MeasureNames.ReDim(1, 1);
  gCube.MeasureNames(1) = "Weight";
  gCube.MeasureUnits.ReDim(1, 1);
  gCube.MeasureUnits(1) = "kg";
  gCube.MeasureRangeReduced.ReDim(1, 1);
  gCube.MeasureReducedMinimums.ReDim(1, 1);
  gCube.MeasureReducedMaximums.ReDim(1, 1);
  gCube.MeasureValues.ReDim(1, n, 1, 1);
  uint32_t seed = 12345;
  for (int32_t r = 1; r <= n; ++r) {
    seed = seed * 1664525u + 1013904223u;
    gCube.MeasureValues(r, 1) = r % 100 == 0 ? -3.4e38f : float(seed >> 12 & 0xFFFFF) / 10.0f;
  }
  gCube.Subsets.ReDim(1, 1);
  gCube.SubsetNames.ReDim(1, 1);
  gCube.Subsets(1).Id = 1;
  gCube.Subsets(1).RecordCount = n;
  gCube.Header.SubsetCount = 1;
  useQuantileMeasure(1);
  setCurrentSV(SV::SingleQuantilePlot);
}

struct QuantileSetUp : BenchPicture {
  explicit QuantileSetUp(int32_t n) : BenchPicture(kQuantilePicture, kQuantilePicture) {
    gTwipsPerPixel = 15.0f;
    makeQuantileCube(n);
    gUnivariatePicWidth = gUnivariatePicHeight = kQuantilePicture;
    gHistogramPicWidth = gHistogramPicHeight = kQuantilePicture;
    m014LockedInitForm067(picture);
  }
};

QuantileSetUp& quantileSetUp() {
  static QuantileSetUp s(kQuantileRecords);
  return s;
}

void BM_QuantilePlotOperation(benchmark::State& state) {
  QuantileSetUp& s = quantileSetUp();
  for (auto _ : state) {
    m014LockedInitForm067(s.picture);
    benchmark::DoNotOptimize(s.picture.image().constBits());
  }
  state.counters["values"] = double(gUnivariateValueCount);
}
BENCHMARK(BM_QuantilePlotOperation)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HistogramOperation(benchmark::State& state) {
  QuantileSetUp& s = quantileSetUp();
  gForm068WidthExtra = 240;
  float width = kQuantilePicture + 360;
  m014AdjustForm068Width(width);
  for (auto _ : state) {
    m014LockedInitForm068(s.picture);
    benchmark::DoNotOptimize(s.picture.image().constBits());
  }
  state.counters["bars"] = double(gHistogramBinCount);
  state.counters["values"] = double(gHistogramValueCount);
}
BENCHMARK(BM_HistogramOperation)->Unit(benchmark::kMillisecond)->Iterations(3);

// W104's fill: the distinct values and the rows of its list.
void BM_RangeValueList(benchmark::State& state) {
  QuantileSetUp& s = quantileSetUp();
  m014LockedInitForm067(s.picture);
  ListGrid list(&s.host);
  list.setColumns(3);
  for (auto _ : state) {
    m014BuildRangeValues();
    list.Clear();
    for (int32_t k = 1; k <= gRangeValueCount; ++k) list.AddItem(m014RangeRowText(k));
  }
  state.counters["distinct"] = double(gRangeValueCount);
}
BENCHMARK(BM_RangeValueList)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_QuantilePlotToEmfFile(benchmark::State& state) {
  QuantileSetUp& s = quantileSetUp();
  // 2,000,000 points: the record list cut to its first fifth.
  gActiveRecordCount = std::min(gActiveRecordCount, int32_t(2020000));
  gMetafileDrawWindowNumber = 67;
  gMetafileWidth = kQuantilePicture;
  gMetafileHeight = kQuantilePicture;
  timeMetafileExport(state, 67, [](DrawingTarget& t) { m014LockedInitForm067(t); },
                     &gUnivariatePicWidth, &gUnivariatePicHeight, "morvane_bench_quantile.emf");
  state.counters["points"] = double(gUnivariateValueCount);
  (void)s;
}
BENCHMARK(BM_QuantilePlotToEmfFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
