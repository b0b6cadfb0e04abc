// The Separation SV's hot paths: its plot W66 (operation 28) on 2,000,000 records with eight
// values of a dimension separated; operation 21, the records per value of every dimension, on
// 10,000,000 records of 8 dimensions (no file open, so nothing is written) and again with the
// counts rewritten in place in an open cube file; and what a colour click in W76 stores on that
// cube before W66 is drawn again (the separation settings rewritten in place).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_support.h"
#include "../tests/drawing/cell_fixture.h"
#include "brushing/separation_counts.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_file.h"
#include "cube/measure_choices.h"
#include "cube/open_cube.h"
#include "platform/picture/picture_box.h"
#include "plots/scatter/brushing_plot.h"
#include "records/record_file.h"
#include "shell/screen_metrics.h"

namespace {

const int32_t kSeparationPlotRecords = benchPointCount(2000000);
constexpr int32_t kSeparationCountRecords = 10000000;
constexpr int16_t kSeparationBenchDimensions = 8;
constexpr int16_t kSeparationBenchValues = 10;
constexpr float kSeparationBenchPicture = 6720;  // twips: W66's picture at its design size

// The cell fixture's cube with `dimensions` dimensions of ten values each, eight values of the
// first separated.
void makeSeparationBenchCube(int32_t records, int16_t dimensions) {
  makeCellCube(records, 8);
  setCurrentSV(SV::Separation);
  gCube.Header.MaxValueCount = kSeparationBenchValues;
  addBenchDimensions(records, dimensions, kSeparationBenchValues, "Value ",
                     [](int32_t r, int16_t d) { return int32_t((r - 1) / (d + 1)) % kSeparationBenchValues + 1; });
  gCube.DimenRecordCounts.ReDim(1, kSeparationBenchValues, 1, dimensions);
  gCube.DimenActiveRecordCounts.ReDim(1, kSeparationBenchValues, 1, dimensions);
  gCube.Header.ActiveSubset = 1;
  gCube.Header.Choices.BaseMeasure = 1;
  gCube.Header.Choices.FixedMeasure = 2;
  gCube.Header.Choices.BaseVertical = 0;
  gPlotWidth = kSeparationBenchPicture;
  gPlotHeight = kSeparationBenchPicture;
}

void BM_SeparationPlotOperation(benchmark::State& state) {
  static BenchPicture bench(kSeparationBenchPicture, kSeparationBenchPicture);
  PictureBox& picture = bench.picture;
  gTwipsPerPixel = 15.0f;
  makeSeparationBenchCube(kSeparationPlotRecords, 1);
  m018LockedInitForm066(picture);  // fonts loaded and fresh memory touched once
  for (auto _ : state) {
    m018LockedInitForm066(picture);
    benchmark::DoNotOptimize(picture.image().constBits());
  }
  state.counters["points"] = double(gPlotPointCount);
}
BENCHMARK(BM_SeparationPlotOperation)->Unit(benchmark::kMillisecond);

// The 10,000,000-record cube, and its file once a benchmark asks for it.
struct SeparationCountCube {
  std::filesystem::path path = std::filesystem::temp_directory_path() / "morvane_bench_separation.cube";
  bool written = false;
  void make() {
    if (recordCount() != kSeparationCountRecords || dimensionCount() != kSeparationBenchDimensions)
      makeSeparationBenchCube(kSeparationCountRecords, kSeparationBenchDimensions);
  }
  void open() {
    make();
    if (!written) {
      saveFileAtomic(path.string(), [](RecordWriter& w) { writeCubeRecord(w, gCube); });
      written = true;
    }
    if (!openCubeFile().isOpen()) {
      openCubeFile() = RecordFile::open(path.string(), RecordFile::Access::ReadWrite);
      gCubeFileNumber = 1;
      gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
    }
  }
  void close() {
    if (openCubeFile().isOpen()) openCubeFile().close();
    gCubeFileNumber = 0;
  }
  ~SeparationCountCube() {
    close();
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
};

SeparationCountCube& separationCountCube() {
  static SeparationCountCube c;
  return c;
}

void BM_CountDimensionValues(benchmark::State& state) {
  SeparationCountCube& c = separationCountCube();
  c.make();
  c.close();
  for (auto _ : state) {
    m018LockedBuildDimenActiveRecordCountArray(gActiveRecordNumbers.data(), gActiveRecordCount);
    benchmark::DoNotOptimize(gCube.DimenActiveRecordCounts.data());
  }
  state.counters["records"] = double(gActiveRecordCount);
  state.counters["dimensions"] = double(dimensionCount());
}
BENCHMARK(BM_CountDimensionValues)->Unit(benchmark::kMillisecond);

void BM_CountDimensionValuesIntoTheFile(benchmark::State& state) {
  SeparationCountCube& c = separationCountCube();
  c.open();
  for (auto _ : state) {
    m018LockedBuildDimenActiveRecordCountArray(gActiveRecordNumbers.data(), gActiveRecordCount);
    benchmark::DoNotOptimize(gCube.DimenActiveRecordCounts.data());
  }
  state.counters["file_bytes"] = double(openCubeFile().size());
  c.close();
}
BENCHMARK(BM_CountDimensionValuesIntoTheFile)->Unit(benchmark::kMillisecond);

// A W76 grid click: the value's colour code into the working copy and the cube file. W66's
// redraw that follows is operation 28, measured above.
void BM_SeparationColourClick(benchmark::State& state) {
  SeparationCountCube& c = separationCountCube();
  c.open();
  m018GetSeparationData(separationDimensionInUse());
  int16_t code = 101;
  for (auto _ : state) {
    code = code == 101 ? 403 : 101;
    useSeparationColourCode(1, code);
    m018PutSeparationData(separationDimensionInUse());
  }
  state.counters["file_bytes"] = double(openCubeFile().size());
  c.close();
}
BENCHMARK(BM_SeparationColourClick)->Unit(benchmark::kMillisecond);

}  // namespace
