// The slide operations on a large cube: Add, a confirmed description, Delete and the commit of a
// shown slide each write the whole cube once, and should cost no more than that write itself
// (BM_SlidesWholeWrite, the same cube). BM_SlidesApply is the part of showing a slide that works
// on the cube (applying the slide's header and records and reloading the working copies); the
// SV restart and the drawing around it are measured with the plots. The goal's size is
// 10,000,000 records x 8 measures (about 400 MB on disk); on a loaded machine run the smaller
// one: --benchmark_filter='Slides.*/1000000/'.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_cube.h"
#include "cube/cube_building.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/open_cube.h"
#include "cube/slide_buffer.h"
#include "import/import_arrays.h"
#include "records/record_file.h"
#include "workspaces/current_sv.h"
#include "workspaces/slides.h"

namespace {

constexpr int16_t kSlidesBenchMeasures = 8;
constexpr int16_t kSlidesBenchDimensions = 2;
constexpr int32_t kSlidesBenchValues = 10;
constexpr SlideRect kSlidesBenchRect{600, 450, 7200, 5400};

// gCube of n records, built from a small import and grown in place, open as the cube file.
class SlidesBenchCube {
public:
  explicit SlidesBenchCube(int32_t n) {
    buildGrownBenchCube(n, kSlidesBenchDimensions, kSlidesBenchMeasures, kSlidesBenchValues);
    folder = makeBenchFolder("morvane-slides-bench-");
    const std::string path = (folder / "slides.CUBE").string();
    openCubeFile() = RecordFile::open(path, RecordFile::Access::ReadWrite);
    gCubeFileNumber = 1;
    gNoCubeOpen = 0;
    saveWholeCube();
    m007CopyCubeSettings();
    setCurrentSV(SV::SingleScatterPlot);
    gCurrentSlide = 0;
  }
  ~SlidesBenchCube() {
    openCubeFile().close();
    gCubeFileNumber = 0;
    gNoCubeOpen = 1;
    gCube = CubeRecord{};
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
};

SlidesBenchCube& slidesBenchCube(int32_t n) {
  static std::unique_ptr<SlidesBenchCube> current;  // one size in memory at a time
  static int32_t currentSize = -1;
  if (currentSize != n) {
    current.reset();
    current = std::make_unique<SlidesBenchCube>(n);
    currentSize = n;
  }
  return *current;
}

void BM_SlidesWholeWrite(benchmark::State& state) {
  slidesBenchCube(int32_t(state.range(0)));
  for (auto _ : state) saveWholeCube();
}

// Add then Delete: two whole writes per iteration.
void BM_SlidesAddDelete(benchmark::State& state) {
  slidesBenchCube(int32_t(state.range(0)));
  for (auto _ : state) {
    m022AddSlide(kSlidesBenchRect, "Enter Description");
    m022DeleteCurrentSlide();
  }
  state.counters["writes"] = 2;
}

void BM_SlidesDescription(benchmark::State& state) {
  slidesBenchCube(int32_t(state.range(0)));
  if (slideCount() == 0) m022AddSlide(kSlidesBenchRect, "Enter Description");
  gCurrentSlide = slideCount();
  for (auto _ : state) {
    gSlideBuffer.Head.Description = "Described";
    m022StoreCurrentSlide();
  }
}

void BM_SlidesCommit(benchmark::State& state) {
  slidesBenchCube(int32_t(state.range(0)));
  if (slideCount() == 0) m022AddSlide(kSlidesBenchRect, "Enter Description");
  gCurrentSlide = slideCount();
  for (auto _ : state) m022RestoreStateAfterSlides();
}

void BM_SlidesApply(benchmark::State& state) {
  slidesBenchCube(int32_t(state.range(0)));
  if (slideCount() == 0) m022AddSlide(kSlidesBenchRect, "Enter Description");
  for (auto _ : state) {
    gCurrentSlide = slideCount();
    m022ApplySlide();
  }
}

}  // namespace

BENCHMARK(BM_SlidesWholeWrite)
    ->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SlidesAddDelete)
    ->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SlidesDescription)
    ->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SlidesCommit)
    ->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SlidesApply)
    ->Arg(1'000'000)->Arg(2'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
