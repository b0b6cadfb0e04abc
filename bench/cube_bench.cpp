// Writing and reading a whole cube (records x 20 measures x 10 dimensions) through the cube file
// code. Writing is set against writing its two bulk blocks raw; reading against a raw read of the
// same file into one buffer, in the same run (the ratio x_raw), on a warm and a cold page cache.
// The full size of the goal, 5,000,000 records (about 600 MB), is the larger argument; on a loaded
// machine run only the smaller one: --benchmark_filter='Cube.*/500000'.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "bench_cube.h"
#include "cube/cube_building.h"
#include "cube/cube_file.h"
#include "cube/cube_state.h"
#include "import/import_arrays.h"
#include "platform/runtime/large_blocks.h"
#include "records/record_reader.h"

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
    buildGrownBenchCube(n, kCubeDimensions, kCubeMeasures, kCubeValues);
    cube = std::move(gCube);
    gCube = CubeRecord{};
    bulkBytes = cube.MeasureValues.Count() * sizeof(float) + cube.RecordValueNumbers.Count() * sizeof(int32_t);
    folder = makeBenchFolder("morvane-cube-bench-");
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

// A whole write as the program makes one (a click that adds a subset, a brush box): the record
// into a new file beside the cube, with progress reported and the idle step served, renamed over
// it. Each write goes to a cube of its own, and the files written stay until the run ends: the new
// file's page cache then takes memory as a user's write does, not the pages that the file
// written just before let go (which BM_CubeWholeWrite recycles, as it rewrites one file).
void BM_CubeFreshWrite(benchmark::State& state) {
  CubeFixture& f = fixture(int32_t(state.range(0)));
  std::vector<std::string> written;
  SaveOptions options;
  uint64_t reported = 0;
  options.progress = [&](uint64_t bytes) { reported = bytes; };
  options.idle = [] {};
  uint64_t size = 0;
  for (auto _ : state) {
    written.push_back(f.path(("fresh-" + std::to_string(written.size()) + ".CUBE").c_str()));
    RecordFile file = RecordFile::open(written.back(), RecordFile::Access::ReadWrite);
    writeWholeCube(file, f.cube, options);
    size = file.size();
  }
  benchmark::DoNotOptimize(reported);
  for (const std::string& path : written) std::filesystem::remove(path);
  reportRate(state, size);
}

// The page cache of one file: kept (warm) or dropped before a read (cold). Dropping one file's
// pages needs no privilege, unlike dropping the whole cache, and leaves the rest of the machine
// alone; the file is flushed first, as only clean pages can be dropped.
void dropFromPageCache(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) std::abort();
  ::fdatasync(fd);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

long minorFaults() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// The thread's own time, kernel time included: on a shared machine the wall time of a read that
// waits for the memory bus swings with the neighbours' work, this much less.
double threadMilliseconds() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double medianOf(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t h = v.size() / 2;
  return v.size() % 2 == 1 ? v[h] : (v[h - 1] + v[h]) / 2;
}

// The yardsticks: the file's bytes into one buffer that lives through the run (its pages were
// touched once before), by `read` or by copying from a mapping of the file.
struct CubeRawBuffer {
  std::unique_ptr<uint8_t[]> bytes;
  size_t size = 0;
  explicit CubeRawBuffer(size_t n) : bytes(new uint8_t[n]), size(n) { std::memset(bytes.get(), 1, n); }
};

void rawReadInto(const std::string& path, CubeRawBuffer& buffer) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  readAll(fd, buffer.bytes.get(), buffer.size);
  ::close(fd);
}

void rawMappedCopyInto(const std::string& path, CubeRawBuffer& buffer) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  void* map = ::mmap(nullptr, buffer.size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  if (map == MAP_FAILED) std::abort();
  std::memcpy(buffer.bytes.get(), map, buffer.size);
  ::munmap(map, buffer.size);
  ::close(fd);
}

// The cube file read through a mapping instead of `read`: the reader then copies every block
// from the mapped pages.
void mappedCubeRead(const std::string& path, uint64_t size, CubeRecord& cube) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  if (map == MAP_FAILED) std::abort();
  {
    RecordReader r(std::span<const uint8_t>(static_cast<const uint8_t*>(map), size), path);
    readCubeRecord(r, cube);
  }
  ::munmap(map, size);
  ::close(fd);
}

// Reading the whole cube as the loader does (the previous cube is let go only once the next one
// is read), each iteration paired with the raw read of the same file into one buffer, so that
// the ratio of the two medians comes from one run. Argument 1: 0 warm page cache, 1 cold; argument
// 2: 0 `read`, 1 a mapping. Large blocks asked of the system are counted for the first read, the
// second (while the first cube is still held) and every later one.
void BM_CubeReadAgainstRaw(benchmark::State& state) {
  CubeFixture& f = fixture(int32_t(state.range(0)));
  const bool cold = state.range(1) != 0;
  const bool mapped = state.range(2) != 0;
  const std::string path = f.path("read.CUBE");
  if (!std::filesystem::exists(path)) {
    RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
    writeWholeCube(file, f.cube);
  }
  const RecordFile file = RecordFile::open(path, RecordFile::Access::ReadOnly);
  const uint64_t size = file.size();
  CubeRawBuffer raw(size);
  const auto readCube = [&](CubeRecord& cube) {
    if (mapped) mappedCubeRead(path, size, cube);
    else readCubeFile(file, cube);
  };

  releaseSpareLargeBlocks();  // what the earlier runs let go does not count for this one
  CubeRecord held;
  const uint64_t atStart = largeBlockCounts().fromSystem;
  if (cold) dropFromPageCache(path);
  readCube(held);
  const uint64_t afterFirst = largeBlockCounts().fromSystem;
  std::vector<double> rawTimes;
  std::vector<double> cubeTimes;
  std::vector<double> rawCpuTimes;
  std::vector<double> cubeCpuTimes;
  uint64_t second = 0;
  uint64_t later = 0;
  long laterFaults = 0;
  for (auto _ : state) {
    if (cold) dropFromPageCache(path);
    auto start = std::chrono::steady_clock::now();
    double cpuStart = threadMilliseconds();
    if (mapped) rawMappedCopyInto(path, raw);
    else rawReadInto(path, raw);
    rawTimes.push_back(millisecondsSince(start));
    rawCpuTimes.push_back(threadMilliseconds() - cpuStart);
    if (cold) dropFromPageCache(path);
    const uint64_t before = largeBlockCounts().fromSystem;
    const long faultsBefore = minorFaults();
    start = std::chrono::steady_clock::now();
    cpuStart = threadMilliseconds();
    {
      CubeRecord next;
      readCube(next);
      held = std::move(next);
    }
    const double ms = millisecondsSince(start);
    if (cubeTimes.size() >= 1) cubeCpuTimes.push_back(threadMilliseconds() - cpuStart);
    cubeTimes.push_back(ms);
    state.SetIterationTime(ms / 1000);
    (cubeTimes.size() == 1 ? second : later) += largeBlockCounts().fromSystem - before;
    if (cubeTimes.size() > 1) laterFaults += minorFaults() - faultsBefore;
    benchmark::DoNotOptimize(held.MeasureValues.data());
  }
  const double rawMedian = medianOf(rawTimes);
  const double cubeMedian = medianOf(cubeTimes);
  state.counters["raw_ms"] = rawMedian;
  state.counters["cube_ms"] = cubeMedian;
  state.counters["x_raw"] = rawMedian > 0 ? cubeMedian / rawMedian : 0;
  // The same on the thread's own time, leaving out the second read's fresh memory.
  rawCpuTimes.erase(rawCpuTimes.begin());
  const double rawCpu = medianOf(rawCpuTimes);
  state.counters["x_raw_cpu"] = rawCpu > 0 ? medianOf(cubeCpuTimes) / rawCpu : 0;
  state.counters["blocks_1st"] = double(afterFirst - atStart);
  state.counters["blocks_2nd"] = double(second);
  state.counters["blocks_later"] = double(later);
  state.counters["faults_later"] = double(laterFaults);
  reportRate(state, size);
}

}  // namespace

BENCHMARK(BM_CubeRawWrite)->Arg(500'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CubeWholeWrite)->Arg(500'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CubeFreshWrite)->Arg(500'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
// Ten paired reads, warm and cold, by `read` and through a mapping.
BENCHMARK(BM_CubeReadAgainstRaw)
    ->ArgsProduct({{500'000, 5'000'000}, {0, 1}, {0, 1}})
    ->ArgNames({"records", "cold", "mapped"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
