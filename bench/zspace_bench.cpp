// The Z-space: both cuts of the Z interval table on 10,000,000 records (the same-count cut with
// its heap sort carrying the record numbers), and on 2,000,000 records the X-Y plane's drawing
// operation, its header-only slice redraw, and the 3D scatter plot with shadows on three faces.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <QtGlobal>

#include "bench_cube.h"
#include "../tests/drawing/cell_fixture.h"
#include "brushing/separation_defaults.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "plots/zspace/three_d_plot.h"
#include "plots/zspace/xy_plane_plot.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/zspace_state.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_view_inputs.h"
#include "workspaces/current_sv.h"

namespace {

// Times the two ways of cutting the Z measure into intervals, then the plots that use such a cut.
// Each cut benchmark builds its own large cube, while the plots share a set-up that builds a
// smaller cube once, on first use. All of them work on the same global cube and slice state, so
// the order of registration matters: the cuts run first, and the plot set-up then puts its own
// cube in place. The plot benchmarks draw once untimed before their loops, so that only redraws
// are measured.
const int32_t kZCutRecords = qEnvironmentVariableIsSet("MORVANE_BENCH_ZCUT")
                                 ? qEnvironmentVariableIntValue("MORVANE_BENCH_ZCUT")
                                 : 10000000;
const int32_t kZPlotRecords = qEnvironmentVariableIsSet("MORVANE_BENCH_POINTS")
                                  ? qEnvironmentVariableIntValue("MORVANE_BENCH_POINTS")
                                  : 2000000;

// The cell fixture's cube: Weight across, Height up and Height cut into ten Z slices.
void makeZSpaceCube(int32_t n) {
  makeOneValueCellCube(n);
  gCube.Header.ZSpace.ZMeasure = 2;
  gCube.Header.ZSpace.ZSpaceXMeasure = 1;
  gCube.Header.ZSpace.ZSpaceYMeasure = 2;
  // The header-only benchmark steps through slices 1 to 10 and relies on this count.
  useZSliceCount(10);
  useCurrentZSlice(4);
}

void BM_ZEqualWidthCut(benchmark::State& state) {
  makeZSpaceCube(kZCutRecords);
  useZSliceMode(0);
  for (auto _ : state) m024BuildEqualWidthZIntervals();
  state.counters["values"] = double(gZValueCount);
}
// With a fixed iteration count the function is not rerun to find one, so the costly cube is not
// built again for trial runs.
BENCHMARK(BM_ZEqualWidthCut)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ZSameCountCut(benchmark::State& state) {
  makeZSpaceCube(kZCutRecords);
  useZSliceMode(1);
  // Both calls belong to the same-count cut and are timed together, the range being set after the
  // intervals are built.
  for (auto _ : state) {
    m024LockedBuildSameCountZIntervals();
    m024SetSameCountZRange();
  }
  state.counters["values"] = double(gZValueCount);
}
BENCHMARK(BM_ZSameCountCut)->Unit(benchmark::kMillisecond)->Iterations(3);

struct ZSpacePlotSetUp {
  QWidget host;
  PictureBox picture{&host};
  ZSpacePlotSetUp() {
    gdi::installQtGdiServices();
    gTwipsPerPixel = 15.0f;
    // The cube comes first because the intervals are cut from its values; the slice intervals
    // follow the Z intervals.
    makeZSpaceCube(kZPlotRecords);
    setCurrentSV(SV::ZSpaceExploration);
    gCube.Header.HeaderPlaces.ZSpaceHeaderInside = 1;
    useZSliceMode(0);
    m024BuildEqualWidthZIntervals();
    m036BuildSliceIntervals();
    picture.setBorderStyle(0);
    picture.Move(0, 0, 6990, 8100);
  }
};

ZSpacePlotSetUp& zSpaceSetUp() {
  static ZSpacePlotSetUp s;
  return s;
}

void BM_XYPlaneOperation(benchmark::State& state) {
  ZSpacePlotSetUp& s = zSpaceSetUp();
  gXYPlaneScope = int16_t(state.range(0));
  gPlotWidth = 6720;
  gPlotHeight = 6720;
  m024LockedInitForm114(s.picture);
  for (auto _ : state) {
    if (!m024LockedInitForm114(s.picture)) {
      state.SkipWithError("no plot was drawn");
      break;
    }
  }
  state.counters["points"] = double(gPlotPointCount);
}
BENCHMARK(BM_XYPlaneOperation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_XYPlaneHeaderOnlyRedraw(benchmark::State& state) {
  ZSpacePlotSetUp& s = zSpaceSetUp();
  gXYPlaneScope = 1;
  gPlotWidth = 6720;
  gPlotHeight = 6720;
  m024LockedInitForm114(s.picture);
  for (auto _ : state) {
    // Moves on one slice and wraps round: 4 gives 4 % 10 + 1 = 5, and 10 gives 0 + 1 = 1. Each
    // redraw thus has a new slice to show.
    useCurrentZSlice(int16_t(currentZSliceInUse() % 10 + 1));
    // Raised before every drawing, so that each pass asks for the header-only redraw whatever the
    // last call left in the flag.
    gHeaderOnlyRedraw = 1;
    m024LockedInitForm114(s.picture);
  }
  // The flag is global; left raised, it would carry over to drawings made by later benchmarks.
  gHeaderOnlyRedraw = 0;
}
BENCHMARK(BM_XYPlaneHeaderOnlyRedraw)->Unit(benchmark::kMillisecond);

void BM_ThreeDPlotWithShadows(benchmark::State& state) {
  ZSpacePlotSetUp& s = zSpaceSetUp();
  ThreeDInputs in;
  // A copy, so the box, symbol, colour and shadow choices below leave the cube's own settings as
  // they were.
  in.settings = gCube.Header.ZSpace;
  in.settings.ThreeDBoxSize = 1;
  in.settings.ThreeDSymbolSize = int16_t(state.range(0));
  in.settings.ThreeDDataColour = 608;
  in.settings.ThreeDBorderColour = 101;
  in.settings.ThreeDShadowColour = 104;
  in.settings.ThreeDShadowsXZ = in.settings.ThreeDShadowsYZ = in.settings.ThreeDShadowsXY = 1;
  in.settings.ThreeDCurrentSliceOnly = 0;
  in.currentSlice = currentZSliceInUse();
  // The same size in twips as the set-up gives the picture; the two have to be changed together.
  gThreeDPictureWidth = 6990;
  gThreeDPictureHeight = 8100;
  m024LockedDrawThreeDScatterPlot(s.picture, in);
  for (auto _ : state) {
    m024LockedDrawThreeDScatterPlot(s.picture, in);
    benchmark::DoNotOptimize(s.picture.image().constBits());
  }
  state.counters["points"] = double(gThreeDPointCount);
}
BENCHMARK(BM_ThreeDPlotWithShadows)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
