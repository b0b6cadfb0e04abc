// The Double Scatter Plot's drawing operation on 10,000,000 records with eight separated values
// and a brush subset: one record list, two plots' arrays and hit lists, header and legend, on a
// picture of the plot window's usual size; a click's search through the right plot's hit list
// (a miss, so the whole list); and the same plot on 2,000,000 records exported to an ".emf" file
// through the file export's own steps.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <QtGlobal>
#include <filesystem>
#include <memory>

#include "../tests/drawing/cell_fixture.h"
#include "drawing/metafile_export.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "plots/scatter/double_scatter_plot.h"
#include "shell/locator.h"
#include "shell/screen_metrics.h"

namespace {

const int32_t kDoublePlotRecords = qEnvironmentVariableIsSet("MORVANE_BENCH_POINTS")
                                   ? qEnvironmentVariableIntValue("MORVANE_BENCH_POINTS")
                                   : 10000000;
const int32_t kDoubleExportRecords = std::min<int32_t>(kDoublePlotRecords, 2000000);
constexpr int16_t kDoubleGroups = 10;
constexpr int16_t kDoubleSeparated = 8;
constexpr float kDoublePictureWidth = 11400;  // twips: W25's picture as the SV lays it out
constexpr float kDoublePictureHeight = 6720;

// The cell fixture's cube with a dimension of ten values, eight of them separated, and its
// region subset as the brush.
void makeDoubleScatterCube(int32_t records) {
  makeCellCube(records, kDoubleSeparated);
  gCube.DimensionDataTypes.ReDim(1, 1);
  gCube.DimensionValueCounts.ReDim(1, 1);
  gCube.DimensionValueCounts(1) = kDoubleGroups;
  gCube.ValueLabels.ReDim(1, kDoubleGroups, 1, 1);
  for (int16_t v = 1; v <= kDoubleGroups; ++v) gCube.ValueLabels(v, 1) = "Group " + std::to_string(v);
  gCube.RecordValueNumbers.ReDim(1, records, 1, 1);
  for (int32_t r = 1; r <= records; ++r) gCube.RecordValueNumbers(r, 1) = r % kDoubleGroups + 1;
  gCube.Separations.ReDim(1, 1);
  SeparationRecord& s = gCube.Separations(1);
  s.ValueCount = kDoubleSeparated;
  s.SelectedSlot = 1;
  for (int16_t i = 1; i <= kDoubleSeparated; ++i) s.ValueNumbers(i) = i;
  for (int16_t i = 1; i <= 9; ++i) s.ColourCodes(i) = defaultSeparationColourCode(i);
  gSeparationDimension = 1;
  gCube.Header.SeparationDimension = 1;
  gCube.Header.DoubleScatterHeaderInside = 1;
  gCube.Header.BrushSubset = 2;
  gBrushSubset = 2;
  setCurrentSV("DoubleScatterPlot");
  gFreeMode = 0;
  gBaseMeasure = 1;
  gFixedMeasure = 2;
  gRunningMeasure = 1;
  gBaseVertical = 0;
  gPlotWidth = kDoublePictureWidth;
  gPlotHeight = kDoublePictureHeight;
}

struct DoubleScatterSetUp {
  QWidget host;
  PictureBox picture{&host};
  int32_t records = 0;
  DoubleScatterSetUp() {
    gdi::installQtGdiServices();
    gTwipsPerPixel = 15.0f;
    picture.setBorderStyle(0);
    picture.Move(0, 0, kDoublePictureWidth, kDoublePictureHeight);
  }
  // The cube of `n` records, drawn once: the fonts load and the arrays reach their size.
  void use(int32_t n) {
    if (records == n) return;
    makeDoubleScatterCube(n);
    records = n;
    m010LockedInitForm025(picture);
  }
};

DoubleScatterSetUp& doubleSetUp() {
  static DoubleScatterSetUp s;
  return s;
}

void BM_DoubleScatterPlotOperation(benchmark::State& state) {
  DoubleScatterSetUp& s = doubleSetUp();
  s.use(kDoublePlotRecords);
  for (auto _ : state) {
    m010LockedInitForm025(s.picture);
    if (gRightPlotHits.Count == 0) {
      state.SkipWithError("no plot was drawn");
      break;
    }
    benchmark::DoNotOptimize(s.picture.image().constBits());
  }
  state.counters["points"] = double(gLeftPlotHits.Count + gRightPlotHits.Count);
}
BENCHMARK(BM_DoubleScatterPlotOperation)->Unit(benchmark::kMillisecond);

void BM_DoubleScatterClickSearch(benchmark::State& state) {
  DoubleScatterSetUp& s = doubleSetUp();
  s.use(kDoublePlotRecords);
  for (auto _ : state) benchmark::DoNotOptimize(m010FindHitIndex(gRightPlotHits, gRightPlotOffset + 1, 1));
  state.counters["points"] = double(gRightPlotHits.Count);
}
BENCHMARK(BM_DoubleScatterClickSearch)->Unit(benchmark::kMillisecond);

void BM_DoubleScatterPlotToEmfFile(benchmark::State& state) {
  DoubleScatterSetUp& s = doubleSetUp();
  s.use(kDoubleExportRecords);
  MetafilePlot row;
  row.WindowNumber = 25;
  row.Draw = [](DrawingTarget& t) { m010LockedInitForm025(t); };
  row.PictureWidth = &gPlotWidth;
  row.PictureHeight = &gPlotHeight;
  registerMetafilePlot(row);
  const auto path = std::filesystem::temp_directory_path() / "morvane_bench_double_scatter.emf";
  gMetafileDrawWindowNumber = 25;
  gMetafileWidth = kDoublePictureWidth;
  gMetafileHeight = kDoublePictureHeight;
  gOutputFilePath = path.string();
  for (auto _ : state) {
    m009SaveMetafile();
    if (!gMetafileExportFailure.empty()) {
      state.SkipWithError(gMetafileExportFailure.c_str());
      break;
    }
  }
  std::error_code ignored;
  state.counters["bytes"] = double(std::filesystem::file_size(path, ignored));
  std::filesystem::remove(path, ignored);
  unregisterMetafilePlot(25);
}
BENCHMARK(BM_DoubleScatterPlotToEmfFile)->Unit(benchmark::kMillisecond);

}  // namespace
