// The Z-space slice array: its drawing operation with 36 slices on 2,000,000 records (equal
// width and same count; MORVANE_BENCH_SLICE_POINTS sets the record count), and what a new slice
// count redoes before the windows are filled: the record list, the interval table, the slice
// texts and the drawing.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <QtGlobal>

#include "bench_cube.h"
#include "../tests/drawing/cell_fixture.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "plots/zspace/slice_array.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/zspace_state.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "workspaces/current_sv.h"

namespace {

// Times the slice array's drawing alone, and then the drawing together with the work a changed
// slice count brings. Both use one picture and one cube, made on first use, but that set-up leaves
// the slices uncut: cut() has to run before anything is drawn. The first benchmark cuts once
// outside its loop, the second on every pass inside it.
const int32_t kSliceArrayRecords = qEnvironmentVariableIsSet("MORVANE_BENCH_SLICE_POINTS")
                                       ? qEnvironmentVariableIntValue("MORVANE_BENCH_SLICE_POINTS")
                                       : 2000000;

struct SliceArraySetUp {
  QWidget host;
  PictureBox picture{&host};
  SliceArraySetUp() {
    gdi::installQtGdiServices();
    gTwipsPerPixel = 15.0f;
    const int32_t n = kSliceArrayRecords;
    makeOneValueCellCube(n);
    gCube.Header.ActiveSubset = 1;
    gCube.Header.HeaderPlaces.ZSliceArrayHeaderInside = 1;
    setCurrentSV(SV::ZSpaceSliceArray);
    gCube.Header.ZSpace.ZMeasure = 2;
    gSliceArrayXMeasure = 1;
    gSliceArrayYMeasure = 2;
    picture.setBorderStyle(0);
    picture.Move(0, 0, 8955, 9600);
    // Read back after the border is removed and the picture sized, so that the layout gets the
    // area really available for drawing.
    gSliceArrayGeometry.PictureWidth = picture.ScaleWidth();
    gSliceArrayGeometry.PictureHeight = picture.ScaleHeight();
  }
  // Order matters here: slice count and mode are set first, then the record list is built, the Z
  // intervals, and from them the slice intervals. A sameCount of 0 chooses equal widths, any other
  // value the same-count cut.
  void cut(int16_t slices, int16_t sameCount) {
    useZSliceCount(slices);
    useZSliceMode(sameCount);
    // Back to slice 1, which exists for any count; a slice kept from a cut of 36 could lie past
    // the end of one of 20.
    useCurrentZSlice(1);
    zSetSliceCount(slices);
    int16_t subset = 1;
    m013BuildRecordNoArrayDirect(subset);
    if (sameCount == 0) m024BuildEqualWidthZIntervals();
    else {
      m024LockedBuildSameCountZIntervals();
      m024SetSameCountZRange();
    }
    m036BuildSliceIntervals();
    useSliceArrayLayout(1, sliceArrayInUse().Rows, sliceArrayInUse().Columns);
  }
};

SliceArraySetUp& sliceArraySetUp() {
  static SliceArraySetUp s;
  return s;
}

void BM_SliceArrayOperation(benchmark::State& state) {
  SliceArraySetUp& s = sliceArraySetUp();
  s.cut(36, int16_t(state.range(0)));
  for (auto _ : state) {
    if (!m036LockedInitForm064(s.picture)) {
      state.SkipWithError("no array was drawn");
      break;
    }
  }
  state.counters["cells"] = double(sliceArrayInUse().CellCount);
}
BENCHMARK(BM_SliceArrayOperation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SliceArrayNewSliceCount(benchmark::State& state) {
  SliceArraySetUp& s = sliceArraySetUp();
  int16_t slices = 20;
  for (auto _ : state) {
    // Alternates so that each pass really changes the count: starting from 20, the three passes
    // cut 36, 20 and 36 slices.
    slices = slices == 20 ? int16_t(36) : int16_t(20);
    s.cut(slices, 0);
    m036LockedInitForm064(s.picture);
  }
}
BENCHMARK(BM_SliceArrayNewSliceCount)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
