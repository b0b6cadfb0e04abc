// Writing and reading a whole cube (records x 20 measures x 10 dimensions) through the cube file
// code, against writing and reading its two bulk blocks raw, one block each. The full size of the
// goal, 5,000,000 records (about 600 MB), is the second argument; on a loaded machine run only
// the smaller one: --benchmark_filter='Cube.*/500000/'.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "cube/cube_building.h"
#include "cube/cube_file.h"
#include "cube/cube_state.h"
#include "import/import_arrays.h"

namespace {

constexpr int16_t kCubeMeasures = 20;
constexpr int16_t kCubeDimensions = 10;
constexpr int32_t kCubeValues = 10;  // distinct values of each dimension

// A cube of n records built through the builder from a small import, then grown in place to n
// records, so that memory holds only the cube itself.
struct CubeFixture {
  CubeRecord cube;
  std::filesystem::path folder;
  uint64_t bulkBytes = 0;

  explicit CubeFixture(int32_t n) {
    gImportRecordCount = kCubeValues;
    gImportDimensionCount = kCubeDimensions;
    gImportMeasureCount = kCubeMeasures;
    gImportMaxValueCount = kCubeValues;
    gImportDimensionNames.ReDim(1, kCubeDimensions);
    gImportDimensionDescriptions.ReDim(1, kCubeDimensions);
    gImportDimensionDataTypes.ReDim(1, kCubeDimensions);
    gImportValueCounts.ReDim(1, kCubeDimensions);
    gImportValueLabels.ReDim(1, kCubeValues, 1, kCubeDimensions);
    gImportRecordValueNumbers.ReDim(1, kCubeValues, 1, kCubeDimensions);
    for (int16_t d = 1; d <= kCubeDimensions; ++d) {
      gImportDimensionNames(d) = "D" + std::to_string(d);
      gImportDimensionDataTypes(d) = 2;
      gImportValueCounts(d) = kCubeValues;
      for (int32_t v = 1; v <= kCubeValues; ++v) {
        gImportValueLabels(v, d) = "value " + std::to_string(v);
        gImportRecordValueNumbers(v, d) = v;
      }
    }
    gImportMeasureNames.ReDim(1, kCubeMeasures);
    gImportMeasureDataTypes.ReDim(1, kCubeMeasures);
    gImportMeasureValues.ReDim(1, kCubeValues, 1, kCubeMeasures);
    gImportMeasureMinimums.ReDim(1, kCubeMeasures);
    gImportMeasureMaximums.ReDim(1, kCubeMeasures);
    gImportMeasureMinimumTexts.ReDim(1, kCubeMeasures);
    gImportMeasureMaximumTexts.ReDim(1, kCubeMeasures);
    for (int16_t m = 1; m <= kCubeMeasures; ++m) gImportMeasureNames(m) = "M" + std::to_string(m);
    m007BuildCCC(takeImportedTable());
    cube = std::move(gCube);
    gCube = CubeRecord{};

    cube.Header.RecordCount = n;
    cube.Subsets(1).RecordCount = n;
    cube.MeasureValues.ReDimForOverwrite(1, n, 1, kCubeMeasures);
    cube.RecordValueNumbers.ReDimForOverwrite(1, n, 1, kCubeDimensions);
    for (int16_t m = 1; m <= kCubeMeasures; ++m) {
      float* values = cube.MeasureValues.column(m);
      for (int32_t r = 0; r < n; ++r) values[r] = float(r % 1000) * 0.25f + float(m);
    }
    for (int16_t d = 1; d <= kCubeDimensions; ++d) {
      int32_t* numbers = cube.RecordValueNumbers.column(d);
      for (int32_t r = 0; r < n; ++r) numbers[r] = (r + d) % kCubeValues + 1;
    }
    bulkBytes = cube.MeasureValues.Count() * sizeof(float) + cube.RecordValueNumbers.Count() * sizeof(int32_t);
    std::string pattern = (std::filesystem::temp_directory_path() / "morvane-cube-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern;
  }
  ~CubeFixture() { std::filesystem::remove_all(folder); }
  std::string path(const char* name) const { return (folder / name).string(); }
};

CubeFixture& fixture(int32_t n) {
  static std::unique_ptr<CubeFixture> current;  // one size in memory at a time
  static int32_t currentSize = -1;
  if (currentSize != n) {
    current.reset();
    current = std::make_unique<CubeFixture>(n);
    currentSize = n;
  }
  return *current;
}

void writeAll(int fd, const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n <= 0) std::abort();
    p += n;
    size -= size_t(n);
  }
}
void readAll(int fd, void* data, size_t size) {
  auto* p = static_cast<uint8_t*>(data);
  while (size > 0) {
    const ssize_t n = ::read(fd, p, size);
    if (n <= 0) std::abort();
    p += n;
    size -= size_t(n);
  }
}

void reportRate(benchmark::State& state, uint64_t bytes) {
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
  state.counters["MB/s"] = benchmark::Counter(double(bytes) / 1e6 * double(state.iterations()),
                                              benchmark::Counter::kIsRate);
}

void BM_CubeRawWrite(benchmark::State& state) {
  CubeFixture& f = fixture(int32_t(state.range(0)));
  const std::string path = f.path("raw.CUBE");
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    writeAll(fd, f.cube.MeasureValues.data(), f.cube.MeasureValues.Count() * sizeof(float));
    writeAll(fd, f.cube.RecordValueNumbers.data(), f.cube.RecordValueNumbers.Count() * sizeof(int32_t));
    ::fsync(fd);
    ::close(fd);
  }
  reportRate(state, f.bulkBytes);
}

void BM_CubeWholeWrite(benchmark::State& state) {
  CubeFixture& f = fixture(int32_t(state.range(0)));
  RecordFile file = RecordFile::open(f.path("whole.CUBE"), RecordFile::Access::ReadWrite);
  for (auto _ : state) writeWholeCube(file, f.cube);
  reportRate(state, file.size());
}

void BM_CubeRawRead(benchmark::State& state) {
  CubeFixture& f = fixture(int32_t(state.range(0)));
  const std::string path = f.path("raw.CUBE");
  {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    writeAll(fd, f.cube.MeasureValues.data(), f.cube.MeasureValues.Count() * sizeof(float));
    writeAll(fd, f.cube.RecordValueNumbers.data(), f.cube.RecordValueNumbers.Count() * sizeof(int32_t));
    ::close(fd);
  }
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    VbArray2<float> values;
    VbArray2<int32_t> numbers;
    values.ReDimForOverwrite(1, f.cube.Header.RecordCount, 1, kCubeMeasures);
    numbers.ReDimForOverwrite(1, f.cube.Header.RecordCount, 1, kCubeDimensions);
    readAll(fd, values.data(), values.Count() * sizeof(float));
    readAll(fd, numbers.data(), numbers.Count() * sizeof(int32_t));
    ::close(fd);
    benchmark::DoNotOptimize(values.data());
  }
  reportRate(state, f.bulkBytes);
}

void BM_CubeWholeRead(benchmark::State& state) {
  CubeFixture& f = fixture(int32_t(state.range(0)));
  RecordFile file = RecordFile::open(f.path("read.CUBE"), RecordFile::Access::ReadWrite);
  writeWholeCube(file, f.cube);
  for (auto _ : state) {
    CubeRecord back;
    readCubeFile(file, back);
    benchmark::DoNotOptimize(back.MeasureValues.data());
  }
  reportRate(state, file.size());
}

}  // namespace

BENCHMARK(BM_CubeRawWrite)->Arg(500'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CubeWholeWrite)->Arg(500'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CubeRawRead)->Arg(500'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CubeWholeRead)->Arg(500'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
