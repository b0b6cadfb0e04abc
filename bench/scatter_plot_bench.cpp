// The Single Scatter Plot's drawing operation on 2,000,000 records: the record list of the active
// subset, the plot arrays and the whole plot (header, cell, legend of eight separated values and
// Others) on a picture of the plot window's usual size; then the export of the same plot to an
// ".emf" file through the file export's own steps.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <QtGlobal>
#include <filesystem>

#include "../tests/drawing/cell_fixture.h"
#include "drawing/metafile_export.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/large_blocks.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "shell/locator.h"
#include "shell/screen_metrics.h"

namespace {

const int32_t kPlotRecords = qEnvironmentVariableIsSet("MORVANE_BENCH_POINTS")
                             ? qEnvironmentVariableIntValue("MORVANE_BENCH_POINTS")
                             : 2000000;
constexpr int16_t kGroups = 10;
constexpr int16_t kSeparated = 8;
constexpr float kPictureWidth = 6960;  // twips: the plot window's picture as the SV lays it out
constexpr float kPictureHeight = 6960;

// The cell fixture's cube with a dimension of ten values, eight of them separated.
void makeScatterCube() {
  makeCellCube(kPlotRecords, kSeparated);
  gCube.DimensionDataTypes.ReDim(1, 1);
  gCube.DimensionValueCounts.ReDim(1, 1);
  gCube.DimensionValueCounts(1) = kGroups;
  gCube.ValueLabels.ReDim(1, kGroups, 1, 1);
  for (int16_t v = 1; v <= kGroups; ++v) gCube.ValueLabels(v, 1) = "Group " + std::to_string(v);
  gCube.RecordValueNumbers.ReDim(1, kPlotRecords, 1, 1);
  for (int32_t r = 1; r <= kPlotRecords; ++r) gCube.RecordValueNumbers(r, 1) = r % kGroups + 1;
  gCube.Separations.ReDim(1, 1);
  SeparationRecord& s = gCube.Separations(1);
  s.ValueCount = kSeparated;
  s.SelectedSlot = 1;
  for (int16_t i = 1; i <= kSeparated; ++i) s.ValueNumbers(i) = i;
  for (int16_t i = 1; i <= 9; ++i) s.ColourCodes(i) = defaultSeparationColourCode(i);
  gSeparationDimension = 1;
  gCube.Header.SeparationDimension = 1;
  gCube.Header.SingleScatterHeaderInside = 1;
  gBaseMeasure = 1;
  gFixedMeasure = 2;
  gBaseVertical = 0;
  gPlotWidth = kPictureWidth;
  gPlotHeight = kPictureHeight;
}

struct ScatterSetUp {
  QWidget host;
  PictureBox picture{&host};
  ScatterSetUp() {
    gdi::installQtGdiServices();
    gTwipsPerPixel = 15.0f;
    makeScatterCube();
    picture.setBorderStyle(0);
    picture.Move(0, 0, kPictureWidth, kPictureHeight);
    // The first drawing loads the fonts and touches the arrays' fresh memory once.
    m008LockedInitForm024(picture);
  }
};

ScatterSetUp& setUp() {
  static ScatterSetUp s;
  return s;
}

void BM_ScatterPlotOperation(benchmark::State& state) {
  ScatterSetUp& s = setUp();
  const uint64_t before = largeBlockCounts().fromSystem;
  for (auto _ : state) {
    if (!m008LockedInitForm024(s.picture)) {
      state.SkipWithError("no plot was drawn");
      break;
    }
    benchmark::DoNotOptimize(s.picture.image().constBits());
  }
  state.counters["points"] = double(gPlotPointCount);
  // Large blocks asked of the system by the redraws after the first: none is the goal.
  state.counters["new_blocks"] = double(largeBlockCounts().fromSystem - before);
}
BENCHMARK(BM_ScatterPlotOperation)->Unit(benchmark::kMillisecond);

void BM_ScatterPlotToEmfFile(benchmark::State& state) {
  ScatterSetUp& s = setUp();
  m008LockedInitForm024(s.picture);
  MetafilePlot row;
  row.WindowNumber = 24;
  row.Draw = [](DrawingTarget& t) { m008LockedInitForm024(t); };
  row.PictureWidth = &gPlotWidth;
  row.PictureHeight = &gPlotHeight;
  registerMetafilePlot(row);
  const auto path = std::filesystem::temp_directory_path() / "morvane_bench_scatter.emf";
  gMetafileDrawWindowNumber = 24;
  gMetafileWidth = kPictureWidth;
  gMetafileHeight = kPictureHeight;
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
  unregisterMetafilePlot(24);
}
BENCHMARK(BM_ScatterPlotToEmfFile)->Unit(benchmark::kMillisecond);

}  // namespace
