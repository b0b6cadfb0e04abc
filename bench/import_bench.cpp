// The whole import road on a generated CSV of 1,000,000 records x 12 fields (4 character
// dimensions of up to 10,000 distinct values, 1 date, 7 numbers): sample, variable types,
// reading and converting every record, building the cube record and writing the cube file.
// Import_WholeFileReading times the one read of the whole file that decides the guesses, alone.
// Reports the text file's MB/s and records/s. The file (about 75 MB) is written once into the
// temporary folder and removed at exit. Import_QuotedFields reads the same records with every
// customer name in double quotes around a comma ("Customer, 123"), with "Remove Quotes": the
// path of lines that need the quote rule.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "import/default_import.h"
#include "import/file_reading.h"
#include "import/text_sample.h"
#include "import/variable_types.h"

namespace {

struct GeneratedCsv {
  std::filesystem::path path;
  uint64_t bytes = 0;
  int32_t records = 0;

  explicit GeneratedCsv(int32_t n, bool quoted = false) : records(n) {
    path = std::filesystem::temp_directory_path() /
           ("morvane-import-bench-" + std::to_string(n) + (quoted ? "-quoted" : "") + ".csv");
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, 9999);
    std::uniform_int_distribution<int> small(0, 99);
    std::uniform_int_distribution<int> day(0, 27);
    std::normal_distribution<double> value(50, 20);
    std::fputs("Customer,Product,Region,Channel,Date,Amount,Quantity,Price,Discount,Cost,Margin,Score\r\n", f);
    char line[512];
    for (int32_t r = 0; r < n; ++r) {
      const int len = std::snprintf(line, sizeof line,
          quoted ? "\"Customer, %d\",Product %d,Region %d,Channel %d,2023-%02d-%02d,%.2f,%d,%.2f,%.3f,%.2f,%.2f,%.1f\r\n"
                 : "Customer %d,Product %d,Region %d,Channel %d,2023-%02d-%02d,%.2f,%d,%.2f,%.3f,%.2f,%.2f,%.1f\r\n",
          pick(rng), pick(rng) % 2000, small(rng), small(rng) % 8, 1 + day(rng) % 12, 1 + day(rng),
          value(rng) * 10, small(rng), value(rng), value(rng) / 1000, value(rng) * 7, value(rng) - 50,
          value(rng));
      std::fwrite(line, 1, size_t(len), f);
    }
    std::fclose(f);
    bytes = std::filesystem::file_size(path);
  }
  ~GeneratedCsv() { std::filesystem::remove(path); }
};

void importRoad(benchmark::State& state, const GeneratedCsv& csv, bool removeQuotes) {
  const std::string cube = csv.path.string() + ".CUBE";
  for (auto _ : state) {
    std::string message;
    if (makeCubeFileWithDefaults(csv.path.string(), cube, message, {}, removeQuotes) != 0) {
      state.SkipWithError(message.c_str());
      break;
    }
  }
  std::filesystem::remove(cube);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(csv.bytes));
  state.counters["records/s"] = benchmark::Counter(double(state.iterations()) * csv.records,
                                                   benchmark::Counter::kIsRate);
}

// The plain file of range(0) records, written once for every benchmark that reads it.
const GeneratedCsv& plainCsv(int32_t records) {
  static std::map<int32_t, std::unique_ptr<GeneratedCsv>> files;
  std::unique_ptr<GeneratedCsv>& csv = files[records];
  if (!csv) csv = std::make_unique<GeneratedCsv>(records);
  return *csv;
}

void Import_WholeRoad(benchmark::State& state) {
  importRoad(state, plainCsv(int32_t(state.range(0))), false);
}
BENCHMARK(Import_WholeRoad)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The one read of the whole file that decides every guess (each column's type, number marks and
// date order), alone: a part of Import_WholeRoad, whose cost comes on top of the build's.
void Import_WholeFileReading(benchmark::State& state) {
  const GeneratedCsv& csv = plainCsv(int32_t(state.range(0)));
  for (auto _ : state) {
    const FileReading reading = readWholeFile(csv.path.string(), 0, false, LineOneChoice::Judged, 12);
    if (reading.columns.size() != 12 || reading.columns[5].type != kNumericType) {
      state.SkipWithError("the file was not read as written");
      break;
    }
    benchmark::DoNotOptimize(reading.lines);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(csv.bytes));
  state.counters["records/s"] = benchmark::Counter(double(state.iterations()) * csv.records,
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(Import_WholeFileReading)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

void Import_QuotedFields(benchmark::State& state) {
  static GeneratedCsv csv(int32_t(state.range(0)), true);
  importRoad(state, csv, true);
}
BENCHMARK(Import_QuotedFields)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The type guess of a file whose columns hold no value in the sample: "Late" begins on line
// 2,001, so the guess reads on about 2,000 lines; with range(1) 1 a column "Empty" holds no value
// anywhere, so the guess reads the whole file (the worst case: the file's size in lines).
void Import_TypeGuessOfLateColumns(benchmark::State& state) {
  const int32_t n = int32_t(state.range(0));
  const bool empty = state.range(1) == 1;
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("morvane-import-bench-late-" + std::to_string(n) + ".csv");
  {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs(empty ? "Customer,Late,Empty\r\n" : "Customer,Late\r\n", f);
    for (int32_t r = 1; r <= n; ++r)
      std::fprintf(f, empty ? "Customer %d,%s,\r\n" : "Customer %d,%s\r\n", r % 10000,
                   r < 2000 ? "" : std::to_string(r % 977).c_str());
    std::fclose(f);
  }
  const uint64_t bytes = std::filesystem::file_size(path);
  for (auto _ : state) {
    int16_t status = 0;
    std::string message;
    gTextFilePath = path.string();
    m002ReadTextRecords(gTextFilePath, status, message);
    m002ParseSample();
    m002BuildVariableNameArray();
    m002BuildVariableTypeArray();
    if (gVariableTypes(2) != kNumericType) {
      state.SkipWithError("the late column was not typed Numeric");
      break;
    }
  }
  std::filesystem::remove(path);
  state.counters["file MB"] = double(bytes) / 1e6;
}
BENCHMARK(Import_TypeGuessOfLateColumns)->Args({1000000, 0})->Args({1000000, 1})->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
