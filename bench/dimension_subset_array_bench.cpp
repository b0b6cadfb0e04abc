// The Dimension Array's drawing operation (43): nine dimensions of ten values, eight of each
// separated, over 2,000,000 records; and the Subset Array's (2): sixteen atomic subsets over the
// same records (MORVANE_BENCH_POINTS for another count, 10,000,000 for the larger goal). Both on
// a picture of the array window's usual size.
#include <benchmark/benchmark.h>


#include "bench_support.h"
#include "../tests/drawing/cell_fixture.h"
#include "cube/measure_choices.h"
#include "platform/picture/picture_box.h"
#include "plots/arrays/array_defaults.h"
#include "plots/arrays/dimension_array.h"
#include "plots/arrays/subset_array.h"
#include "shell/screen_metrics.h"
#include "subsets/subset_definitions.h"

namespace {

const int32_t kDimSubsetBenchRecords = benchPointCount(2000000);
constexpr int16_t kDimSubsetBenchDimensions = 9;
constexpr int32_t kDimSubsetBenchValues = 10;

// Nine dimensions: record r has value (r / d) mod 10 + 1 of dimension d, eight values separated.
void makeDimSubsetBenchCube() {
  const int32_t n = kDimSubsetBenchRecords;
  const int16_t D = kDimSubsetBenchDimensions;
  makeCellCube(n, 8);
  addBenchDimensions(n, D, kDimSubsetBenchValues, "V",
                     [](int32_t r, int16_t d) { return (r / d) % kDimSubsetBenchValues + 1; });
  gCube.Header.Choices.BaseMeasure = 1;
  gCube.Header.Choices.FixedMeasure = 2;
  gCube.Header.Choices.BaseVertical = 0;
  gCube.Header.SeparationShow.ShowSoloOption = 1;  // every point drawn, as a new cube shows them
}

struct DimArrayBenchSetUp : BenchPicture {
  DimArrayBenchSetUp() : BenchPicture(9720, 9960) {
    gTwipsPerPixel = 15.0f;
    makeDimSubsetBenchCube();
    setCurrentSV(SV::DimensionArray);
    CubeHeaderRecord& h = gCube.Header;
    h.HeaderPlaces.DimensionArrayHeaderInside = 1;
    h.DimensionArray.DimensionArrayCount = 9;
    for (int16_t i = 1; i <= 9; ++i) h.DimensionArray.DimensionArrayDimensions(i) = i;
    h.DimensionArray.DimensionArrayLayout = 2;
    h.DimensionArray.DimensionArrayRows = 3;
    h.DimensionArray.DimensionArrayColumns = 3;
    h.DimensionArray.DimensionArraySelectedCell = 1;
    gDimensionArrayGeometry.PictureWidth = 9720;
    gDimensionArrayGeometry.PictureHeight = 9960;
  }
};

void BM_DimensionArrayOperation(benchmark::State& state) {
  static DimArrayBenchSetUp s;
  timePictureDrawing(state, s.picture, &m034LockedInitForm171, "no array was drawn");
  state.counters["records"] = double(gActiveRecordCount);
}
BENCHMARK(BM_DimensionArrayOperation)->Unit(benchmark::kMillisecond);

// Sixteen subsets, each the records of one value of a dimension.
void addDimSubsetBenchSubsets() {
  CubeHeaderRecord& h = gCube.Header;
  constexpr int16_t kCount = 16;
  gCube.Subsets.ReDim(1, kCount + 1);
  gCube.SubsetNames.ReDim(1, kCount + 1);
  gCube.SubsetValueStrings.ReDim(1, kCount + 1);
  gCube.Subsets(1).Id = 1;
  for (int16_t k = 1; k <= kCount; ++k) {
    SubsetRecord& s = gCube.Subsets(k + 1);
    s.Id = int16_t(k + 1);
    s.Kind = 1;
    s.AtomicClass = 1;
    s.AtomicDimension = int16_t((k - 1) / 8 + 1);
    s.AtomicValueCount = 1;
    gSubsetValueCount = 1;
    gSubsetValues.ReDim(1, 1);
    gSubsetValues(1) = "V" + std::to_string((k - 1) % 8 + 1);
    m012PackSubsetValueString();
    gCube.SubsetValueStrings(k + 1) = gPackedValueString;
    h.SubsetArray.SubsetArraySubsets(k) = s.Id;
  }
  h.SubsetCount = kCount + 1;
  h.LastSubsetId = kCount + 1;
  h.SubsetArray.SubsetArrayCount = kCount;
  h.SubsetArray.SubsetArrayLayout = 1;
  h.SubsetArray.SubsetArrayRows = 4;
  h.SubsetArray.SubsetArrayColumns = 4;
  h.HeaderPlaces.SubsetArrayHeaderInside = 1;
}

struct SubsetArrayBenchSetUp : BenchPicture {
  SubsetArrayBenchSetUp() : BenchPicture(6720, 6720) {
    gTwipsPerPixel = 15.0f;
    makeDimSubsetBenchCube();
    setCurrentSV(SV::SubsetArray);
    addDimSubsetBenchSubsets();
    gSubsetArrayGeometry.PictureWidth = 6720;
    gSubsetArrayGeometry.PictureHeight = 6720;
  }
};

void BM_SubsetArrayOperation(benchmark::State& state) {
  static SubsetArrayBenchSetUp s;
  for (auto _ : state) {
    m040LockedInitForm190(s.picture);
    benchmark::DoNotOptimize(s.picture.image().constBits());
  }
  state.counters["records"] = double(recordCount());
}
BENCHMARK(BM_SubsetArrayOperation)->Unit(benchmark::kMillisecond);

}  // namespace
