// The Double Sunflower Plot's drawing operation on 10,000,000 records (one record list, two plots
// binned on one lattice, legends and the left plot's kept points) on a picture of W89's usual
// size (goal 3.5 s on one core), and the Sunflower Plot Matrix of six measures (30 cells) on
// 2,000,000 records, every cell binned on the common lattice with the plot and bin arrays reused
// (goal 4 s).
#include <benchmark/benchmark.h>

#include <QWidget>
#include <QtGlobal>

#include "../tests/drawing/cell_fixture.h"
#include "cube/measure_choices.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "plots/sunflower/double_sunflower_plot.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_defaults.h"
#include "plots/sunflower/sunflower_matrix.h"
#include "shell/screen_metrics.h"

namespace {

// Times two whole drawing operations, the double plot and the matrix, on one hidden picture and
// one global cube. The set-up object is created once and shared; before each benchmark its use()
// sizes the picture and rebuilds the cube only when the record count differs. The timed loops then
// set the plot size globals and draw, and a drawing that reports failure ends the benchmark with
// an error. Building the cube stays outside the timed loops.
const int32_t kDoubleSunflowerRecords = qEnvironmentVariableIsSet("MORVANE_BENCH_POINTS")
                                            ? qEnvironmentVariableIntValue("MORVANE_BENCH_POINTS")
                                            : 10000000;
// Never more than the double plot's count: MORVANE_BENCH_POINTS=500000 gives both benchmarks
// 500,000 records, while the default 10,000,000 is cut to 2,000,000 here.
const int32_t kSunflowerMatrixRecords = std::min<int32_t>(kDoubleSunflowerRecords, 2000000);
constexpr float kForm089PictureWidth = 12195;  // twips: W89's picture at its minimum size and more
constexpr float kForm089PictureHeight = 7578;
constexpr float kForm082PictureWidth = 9000;
constexpr float kForm082PictureHeight = 9000;

// The cell fixture's cube widened to six measures (measures past 2 follow measure 1, shifted).
void makeSunflowerBenchCube(int32_t records) {
  makeCellCube(records, 3);
  constexpr int16_t measures = 6;
  gMeasureCount = measures;
  gCube.Header.MeasureCount = measures;
  // Enlarges a per-measure array to six entries, keeping those of measures 1 and 2 and giving 3 to
  // 6 the same value.
  auto widen = [](auto& a, auto value) {
    a.ReDimPreserve(1, measures);
    for (int16_t m = 3; m <= measures; ++m) a(m) = value;
  };
  widen(gCube.MeasureNames, std::string("Extra"));
  widen(gCube.MeasureUnits, std::string(""));
  widen(gCube.MeasureJitter, int16_t(0));
  widen(gCube.MeasureDataTypes, int16_t(0));
  widen(gCube.MeasureScaleSpecs, std::string("0"));
  widen(gCube.MeasureFirstDates, std::string(""));
  // These limits are constants, not taken from the values filled in below, so a change to the
  // shift there has to be matched here.
  widen(gCube.MeasureMinimums, 1000.0f);
  widen(gCube.MeasureMaximums, 5010.0f);
  widen(gCube.MeasureReversed, int16_t(0));
  widen(gCube.MeasureRangeReduced, int16_t(0));
  widen(gCube.MeasureReducedMinimums, 0.0f);
  widen(gCube.MeasureReducedMaximums, 0.0f);
  // The old values are moved out first because measures 1 and 2 are copied back from them, and the
  // added ones derived from them, after the array is sized anew.
  VbArray2<float> values = std::move(gCube.MeasureValues);
  gCube.MeasureValues.ReDim(1, records, 1, measures);
  // The shift is the last digit of r * m: record 7 adds 21 % 10 = 1 for measure 3 and 42 % 10 = 2
  // for measure 6.
  for (int32_t r = 1; r <= records; ++r)
    for (int16_t m = 1; m <= measures; ++m)
      gCube.MeasureValues(r, m) = m <= 2 ? values(r, m) : values(r, 1) + float((r * m) % 10);
  // Comes before the explicit choices below, so that those stand whatever defaults it writes.
  setSunflowerHeaderDefaults(gCube.Header);
  gCube.Separations.ReDim(1, 1);
  useSeparationDimension(1);
  gCube.Header.ActiveSubset = 1;
  gCube.Header.Sunflower.SunflowerMatrixMeasureCount = 6;
  for (int16_t i = 1; i <= 6; ++i) gCube.Header.Sunflower.SunflowerMatrixMeasures(i) = i;
  gCube.Header.Sunflower.SunflowerBinSizeOption = 5;
  gCube.Header.Choices.FreeMode = 0;
  gCube.Header.Choices.BaseMeasure = 1;
  gCube.Header.Choices.FixedMeasure = 2;
  gCube.Header.Choices.RunningMeasure = 3;
  gCube.Header.Choices.BaseVertical = 0;
}

struct SunflowerSetUp {
  // Declared before the picture, which takes its address: members are destroyed in reverse order,
  // so the picture goes first.
  QWidget host;
  PictureBox picture{&host};
  int32_t records = 0;
  SunflowerSetUp() {
    gdi::installQtGdiServices();
    gTwipsPerPixel = 15.0f;
    picture.setBorderStyle(0);
    picture.setFillStyle(0);
  }
  void use(int32_t n, float width, float height) {
    // Moved before the early return, since the two benchmarks may share a record count but still
    // need different picture sizes.
    picture.Move(0, 0, int(width), int(height));
    if (records == n) return;
    makeSunflowerBenchCube(n);
    records = n;
  }
};

SunflowerSetUp& sunflowerSetUp() {
  static SunflowerSetUp s;
  return s;
}

void BM_DoubleSunflowerPlotOperation(benchmark::State& state) {
  SunflowerSetUp& s = sunflowerSetUp();
  s.use(kDoubleSunflowerRecords, kForm089PictureWidth, kForm089PictureHeight);
  for (auto _ : state) {
    // Set on each pass, so that every drawing starts from the same size whatever the last one left
    // in these globals.
    gPlotWidth = kForm089PictureWidth;
    gPlotHeight = kForm089PictureHeight;
    if (!m020LockedInitForm089(s.picture)) {
      state.SkipWithError("no plot was drawn");
      break;
    }
    benchmark::DoNotOptimize(s.picture.image().constBits());
  }
  state.counters["sunflowers"] = double(gSunflowerCount);
}
BENCHMARK(BM_DoubleSunflowerPlotOperation)->Unit(benchmark::kMillisecond);

void BM_SunflowerPlotMatrixOperation(benchmark::State& state) {
  SunflowerSetUp& s = sunflowerSetUp();
  s.use(kSunflowerMatrixRecords, kForm082PictureWidth, kForm082PictureHeight);
  for (auto _ : state) {
    gPlotWidth = kForm082PictureWidth;
    gPlotHeight = kForm082PictureHeight;
    if (!m020LockedInitForm082(s.picture)) {
      state.SkipWithError("no matrix was drawn");
      break;
    }
    benchmark::DoNotOptimize(s.picture.image().constBits());
  }
  state.counters["degree"] = double(gSunflowerMatrixMaxDegree);
}
BENCHMARK(BM_SunflowerPlotMatrixOperation)->Unit(benchmark::kMillisecond);

}  // namespace
