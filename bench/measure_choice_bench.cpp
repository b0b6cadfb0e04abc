// The measure choice windows: a jitter or Reverse change stored in the cube file (the per-measure
// arrays rewritten in place, against the whole write it replaces), and the diagram of a virtual
// scatter plot matrix of 500 measures. Goals: the flag stored in at most 50 ms on 10,000,000
// records x 20 measures (about 1.2 GB, the second argument; on a loaded machine run only the
// first: --benchmark_filter='MeasureFlag.*/1000000'), the diagram in at most 20 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "cube/cube_file.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/picture/picture_box.h"
#include "plots/matrix/matrix_diagram.h"

namespace {

constexpr int16_t kFlagBenchMeasures = 20;
constexpr int16_t kFlagBenchDimensions = 10;

// A cube of n records written once: the measure values and the dimension value numbers are the
// bulk the in-place rewrite must not pay for.
struct FlagCubeFixture {
  CubeRecord cube;
  std::filesystem::path folder;
  RecordFile file;

  explicit FlagCubeFixture(int32_t n) {
    cube.Header.RecordCount = n;
    cube.Header.MeasureCount = kFlagBenchMeasures;
    cube.Header.DimensionCount = kFlagBenchDimensions;
    cube.MeasureValues.ReDimForOverwrite(1, n, 1, kFlagBenchMeasures);
    std::memset(cube.MeasureValues.data(), 0, cube.MeasureValues.Count() * sizeof(float));
    cube.RecordValueNumbers.ReDimForOverwrite(1, n, 1, kFlagBenchDimensions);
    std::memset(cube.RecordValueNumbers.data(), 0, cube.RecordValueNumbers.Count() * sizeof(int32_t));
    for (auto* flags : {&cube.MeasureReversed, &cube.MeasureRangeReduced, &cube.MeasureJitter})
      flags->ReDim(1, kFlagBenchMeasures);
    for (auto* range : {&cube.MeasureMinimums, &cube.MeasureMaximums, &cube.MeasureReducedMinimums,
                        &cube.MeasureReducedMaximums})
      range->ReDim(1, kFlagBenchMeasures);
    std::string pattern = (std::filesystem::temp_directory_path() / "morvane-flag-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern;
    file = RecordFile::open((folder / "flags.CUBE").string(), RecordFile::Access::ReadWrite);
    writeWholeCube(file, cube);
  }
  ~FlagCubeFixture() {
    file.close();
    std::filesystem::remove_all(folder);
  }
};

FlagCubeFixture& flagFixture(int32_t n) {
  static std::unique_ptr<FlagCubeFixture> current;  // one size in memory at a time
  static int32_t currentSize = -1;
  if (currentSize != n) {
    current.reset();
    current = std::make_unique<FlagCubeFixture>(n);
    currentSize = n;
  }
  return *current;
}

void BM_MeasureFlagInPlace(benchmark::State& state) {
  FlagCubeFixture& f = flagFixture(int32_t(state.range(0)));
  const uint64_t measureValuesAt = cubeMeasureValuesOffset(f.cube);
  for (auto _ : state) {
    int16_t& flag = f.cube.MeasureJitter(7);
    flag = flag == 0 ? int16_t(1) : int16_t(0);
    if (!rewriteCubeParts(f.file, f.cube, {CubePart::MeasureRanges}, measureValuesAt)) state.SkipWithError("the file is not laid out as the cube");
  }
}

void BM_MeasureFlagWholeWrite(benchmark::State& state) {
  FlagCubeFixture& f = flagFixture(int32_t(state.range(0)));
  for (auto _ : state) {
    int16_t& flag = f.cube.MeasureJitter(7);
    flag = flag == 0 ? int16_t(1) : int16_t(0);
    writeWholeCube(f.file, f.cube);
  }
}

void BM_MatrixDiagram500(benchmark::State& state) {
  const int16_t measures = int16_t(state.range(0));
  gCube.Header.MeasureCount = measures;
  gCube.Header.Choices.BaseMeasure = 250;
  gCube.Header.Choices.FixedMeasure = 251;
  gCube.Header.Choices.RunningMeasure = 252;
  m008SetMatrixDiagramSize(measures);
  PictureBox pic;
  pic.Move(0, 0, int(gMatrixDiagramSize), int(gMatrixDiagramSize));
  pic.setBackColor(0xFFFFFF);
  for (auto _ : state) {
    m008SetMatrixDiagramSize(measures);
    m008DrawMatrixDiagram(pic, 1, 1, 1, 1);
  }
}

}  // namespace

BENCHMARK(BM_MeasureFlagInPlace)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasureFlagWholeWrite)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixDiagram500)->Arg(500)->Unit(benchmark::kMillisecond);
