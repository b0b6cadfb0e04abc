// The Magnification SV: operation 24 on 10,000,000 records with a reduced range on both measures
// (goal: 2 s on one core), a drag step of the box with the ranges W166 shows (goal: 1 ms, no
// drawing, no file write), and Magnify's store of the reduced ranges, the per-measure arrays
// rewritten in place, on 10,000,000 records x 20 measures (goal: 50 ms). The record count of the
// drawing can be lowered with MORVANE_BENCH_MAGNIFY_POINTS on a loaded machine.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QWidget>
#include <QtGlobal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "../tests/drawing/cell_fixture.h"
#include "cube/cube_file.h"
#include "cube/measure_choices.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "plots/magnify/magnified_plot.h"
#include "plots/magnify/magnify_box.h"
#include "shell/number_formatting.h"
#include "shell/screen_metrics.h"
#include "workspaces/current_sv.h"

namespace {

const int32_t kMagnifyBenchRecords = qEnvironmentVariableIsSet("MORVANE_BENCH_MAGNIFY_POINTS")
                                         ? qEnvironmentVariableIntValue("MORVANE_BENCH_MAGNIFY_POINTS")
                                         : 10000000;
constexpr float kMagnifyBenchPicture = 6720;  // twips: W101's picture at its design size

struct MagnifyPlotSetUp {
  QWidget host;
  PictureBox picture{&host};
  MagnifyPlotSetUp() {
    gdi::installQtGdiServices();
    gTwipsPerPixel = 15.0f;
    makeCellCube(kMagnifyBenchRecords, 0);
    gCube.Header.ActiveSubset = 1;
    // One dimension, none of its values separated.
    gCube.DimensionDataTypes.ReDim(1, 1);
    gCube.DimensionValueCounts.ReDim(1, 1);
    gCube.DimensionValueCounts(1) = 1;
    gCube.ValueLabels.ReDim(1, 1, 1, 1);
    gCube.ValueLabels(1, 1) = "All";
    gCube.RecordValueNumbers.ReDim(1, kMagnifyBenchRecords, 1, 1);
    for (int32_t r = 1; r <= kMagnifyBenchRecords; ++r) gCube.RecordValueNumbers(r, 1) = 1;
    gCube.Separations.ReDim(1, 1);
    useSeparationDimension(1);
    gCube.Header.Choices.SeparationDimension = 1;
    setCurrentSV(SV::Magnification);
    // Both measures reduced to the middle of their ranges: the builders leave the rest out.
    gCube.MeasureRangeReduced(1) = 1;
    gCube.MeasureReducedMinimums(1) = 1800;
    gCube.MeasureReducedMaximums(1) = 4200;
    gCube.MeasureRangeReduced(2) = 1;
    gCube.MeasureReducedMinimums(2) = 40;
    gCube.MeasureReducedMaximums(2) = 160;
    gCube.Header.Choices.BaseMeasure = 1;
    gCube.Header.Choices.FixedMeasure = 2;
    gCube.Header.Choices.BaseVertical = 0;
    useScaleMode(0);
    gPlotWidth = kMagnifyBenchPicture;
    gPlotHeight = kMagnifyBenchPicture;
    picture.setBorderStyle(0);
    picture.Move(0, 0, int(kMagnifyBenchPicture), int(kMagnifyBenchPicture));
    m019LockedInitForm101(picture);
  }
};

MagnifyPlotSetUp& magnifyPlotSetUp() {
  static MagnifyPlotSetUp s;
  return s;
}

void BM_MagnifiedPlotOperation(benchmark::State& state) {
  MagnifyPlotSetUp& s = magnifyPlotSetUp();
  for (auto _ : state) {
    if (!m019LockedInitForm101(s.picture)) {
      state.SkipWithError("no plot was drawn");
      break;
    }
    benchmark::DoNotOptimize(s.picture.image().constBits());
  }
  state.counters["points"] = double(gPlotPointCount);
}
BENCHMARK(BM_MagnifiedPlotOperation)->Unit(benchmark::kMillisecond);

// One step of a drag: the box follows the pointer, and the four bounds W166 shows are computed
// and formatted.
void BM_MagnifyDragStep(benchmark::State& state) {
  gMagnifiedPlot.Shown = true;
  gMagnifiedPlot.Area = {1000, 1000, 5000, 5000, 4000, 4000};
  gMagnifiedPlot.Axes = {0, 200, 10, 30, 0, 0};
  gMagnifiedPlot.Pixel = 15;
  gMagnifyBox = magnifyRangeBox(gMagnifiedPlot.Area);
  gBoxGrabOffsetX = 60;
  gBoxGrabOffsetY = 600;
  float x = 1460;
  std::string text;
  for (auto _ : state) {
    x = x > 2000 ? 1000 : x + 15;
    dragSelectionBox(gMagnifyBox, gMagnifiedPlot.Area, gMagnifiedPlot.Pixel, x, 2000);
    m019ComputeDefinedRange(true);
    for (float v : {gDefinedRangeXMin, gDefinedRangeXMax, gDefinedRangeYMin, gDefinedRangeYMax}) {
      m001FormatNumber2(v, text);
      benchmark::DoNotOptimize(text.data());
    }
  }
}
BENCHMARK(BM_MagnifyDragStep)->Unit(benchmark::kMicrosecond);

constexpr int16_t kMagnifyStoreMeasures = 20;

// A cube of n records x 20 measures written once; Magnify stores two measures' reduced ranges.
struct MagnifyStoreFixture {
  CubeRecord cube;
  std::filesystem::path folder;
  RecordFile file;

  explicit MagnifyStoreFixture(int32_t n) {
    cube.Header.RecordCount = n;
    cube.Header.MeasureCount = kMagnifyStoreMeasures;
    cube.Header.DimensionCount = 1;
    cube.MeasureValues.ReDimForOverwrite(1, n, 1, kMagnifyStoreMeasures);
    std::memset(cube.MeasureValues.data(), 0, cube.MeasureValues.Count() * sizeof(float));
    cube.RecordValueNumbers.ReDimForOverwrite(1, n, 1, 1);
    std::memset(cube.RecordValueNumbers.data(), 0, cube.RecordValueNumbers.Count() * sizeof(int32_t));
    for (auto* flags : {&cube.MeasureReversed, &cube.MeasureRangeReduced, &cube.MeasureJitter})
      flags->ReDim(1, kMagnifyStoreMeasures);
    for (auto* range : {&cube.MeasureMinimums, &cube.MeasureMaximums, &cube.MeasureReducedMinimums,
                        &cube.MeasureReducedMaximums})
      range->ReDim(1, kMagnifyStoreMeasures);
    std::string pattern = (std::filesystem::temp_directory_path() / "morvane-magnify-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern;
    file = RecordFile::open((folder / "magnify.CUBE").string(), RecordFile::Access::ReadWrite);
    writeWholeCube(file, cube);
  }
  ~MagnifyStoreFixture() {
    file.close();
    std::filesystem::remove_all(folder);
  }
};

void BM_MagnifyStoreInPlace(benchmark::State& state) {
  MagnifyStoreFixture f(int32_t(state.range(0)));
  float low = 0;
  const uint64_t measureValuesAt = cubeMeasureValuesOffset(f.cube);
  for (auto _ : state) {
    low = low > 100 ? 0 : low + 1;
    for (int16_t m : {int16_t(3), int16_t(7)}) {
      f.cube.MeasureRangeReduced(m) = 1;
      f.cube.MeasureReducedMinimums(m) = low;
      f.cube.MeasureReducedMaximums(m) = low + 50;
    }
    if (!rewriteCubeParts(f.file, f.cube, {CubePart::MeasureRanges}, measureValuesAt)) state.SkipWithError("the file is not laid out as the cube");
  }
}
BENCHMARK(BM_MagnifyStoreInPlace)->Arg(10000000)->Unit(benchmark::kMillisecond);

}  // namespace
