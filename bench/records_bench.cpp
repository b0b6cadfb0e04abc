// Writing and reading a record of about 100 MB of f32 and i32 arrays through the record writer
// and reader, against a raw write and read of the same bytes in one block.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "records/record_file.h"

namespace {

// The arrays take 2,000,000 x 10 x 4 = 80 MB and 2,000,000 x 3 x 4 = 24 MB, so one record comes to
// about 104 MB.
constexpr int32_t kListRecords = 2'000'000;
constexpr int32_t kListMeasures = 10;    // 80 MB of singles
constexpr int32_t kListDimensions = 3;   // 24 MB of longs

// write and read must name the same fields in the same order, because the reader takes them from
// the bytes in sequence.
struct BenchRecord {
  VbArray2<float> MeasureValues;
  VbArray2<int32_t> RecordValueNumbers;
  std::string Notes = "benchmark record";

  void write(RecordWriter& w) const {
    w.writeI32(0x218DF4F5);
    w.writeI16(3);
    w.writeString(Notes);
    w.writeArray(RecordValueNumbers);
    w.writeArray(MeasureValues);
  }
  void read(RecordReader& r) {
    // The first two values are read to move past them; their results are dropped.
    r.readI32("Magic");
    r.readI16("Version");
    Notes = r.readString("Notes");
    r.readArray(RecordValueNumbers, "RecordValueNumbers");
    r.readArray(MeasureValues, "MeasureValues");
  }
};

// The record, its bytes and a scratch folder, made once for all benchmarks of this file.
struct Fixture {
  BenchRecord record;
  std::vector<uint8_t> bytes;
  std::filesystem::path folder;

  // Encodes the filled record once into bytes. The raw benchmarks use that block directly, and its
  // size is the byte count per iteration in all four rates, which keeps them comparable.
  Fixture() {
    record.MeasureValues.ReDim(1, kListRecords, 1, kListMeasures);
    record.RecordValueNumbers.ReDim(1, kListRecords, 1, kListDimensions);
    // Record 1001 of measure 2, for example, gets 1 * 0.5 + 2 = 2.5.
    for (int32_t m = 1; m <= kListMeasures; ++m)
      for (int32_t r = 1; r <= kListRecords; ++r) record.MeasureValues(r, m) = float(r % 1000) * 0.5f + float(m);
    // r % 97 runs from 0 to 96, so the three columns hold values from 1 to 99.
    for (int32_t d = 1; d <= kListDimensions; ++d)
      for (int32_t r = 1; r <= kListRecords; ++r) record.RecordValueNumbers(r, d) = r % 97 + d;
    RecordWriter w;
    record.write(w);
    bytes = w.takeBytes();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and pattern
    // holds the real folder name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "morvane-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern;
  }
  ~Fixture() { std::filesystem::remove_all(folder); }
  std::string path(const char* name) const { return (folder / name).string(); }
};

// Built on the first call, before that benchmark's timed loop, and removed with its folder at
// normal exit.
Fixture& fixture() {
  static Fixture f;
  return f;
}

// Opens without truncating, so repeated iterations overwrite the same file from offset 0. No sync
// is requested, so the time covers handing the bytes to the system.
void rawWrite(const std::string& path, const std::vector<uint8_t>& bytes) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);
  size_t done = 0;
  while (done < bytes.size()) {
    // write may accept fewer bytes than asked, so the loop continues from done.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) std::abort();
    done += size_t(n);
  }
  ::close(fd);
}

std::vector<uint8_t> rawRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  const auto size = size_t(::lseek(fd, 0, SEEK_END));
  // The vector is zero-filled before reading, and that cost is part of the raw read time.
  std::vector<uint8_t> bytes(size);
  size_t done = 0;
  while (done < bytes.size()) {
    // pread takes its own offset, so the seek to the end above doesn't matter. A result of 0
    // aborts, as the loop would otherwise never finish.
    const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, off_t(done));
    if (n <= 0) std::abort();
    done += size_t(n);
  }
  ::close(fd);
  return bytes;
}

void BM_RecordsRawWrite(benchmark::State& state) {
  Fixture& f = fixture();
  const std::string path = f.path("raw.rec");
  for (auto _ : state) rawWrite(path, f.bytes);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.bytes.size()));
}

void BM_RecordsWriterWrite(benchmark::State& state) {
  Fixture& f = fixture();
  const std::string path = f.path("writer.rec");
  // Opened once outside the timing, whereas rawWrite reopens its file in each iteration. The
  // encoding of the record is timed.
  RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
  for (auto _ : state) file.writeRecord([&](RecordWriter& w) { f.record.write(w); });
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.bytes.size()));
}

void BM_RecordsRawRead(benchmark::State& state) {
  Fixture& f = fixture();
  const std::string path = f.path("raw-read.rec");
  rawWrite(path, f.bytes);
  for (auto _ : state) benchmark::DoNotOptimize(rawRead(path));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.bytes.size()));
}

void BM_RecordsReaderRead(benchmark::State& state) {
  Fixture& f = fixture();
  const std::string path = f.path("reader.rec");
  rawWrite(path, f.bytes);
  for (auto _ : state) {
    RecordFile file = RecordFile::open(path, RecordFile::Access::ReadOnly);
    // A fresh record per iteration keeps the allocation of its arrays in the timing, as rawRead
    // does with its vector.
    BenchRecord back;
    file.read([&](RecordReader& r) { back.read(r); });
    benchmark::DoNotOptimize(back.MeasureValues.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.bytes.size()));
}

}  // namespace

BENCHMARK(BM_RecordsRawWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsWriterWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsRawRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsReaderRead)->Unit(benchmark::kMillisecond);
