// The Brushing SV's hot paths: its plot (operation 27) on 2,000,000 records, creating a brush
// subset on 10,000,000 records (evaluation and count; no cube file is open, so nothing is
// written), and one step of a box drag: the edge moved, the bounds reported in the defined-brush
// panels and the inverting box repainted over the picture, which is not drawn again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <QtGlobal>
#include <memory>

#include "../tests/drawing/cell_fixture.h"
#include "brushing/brush_box.h"
#include "cube/measure_choices.h"
#include "drawing/cell_geometry.h"
#include "platform/controls/panel3d.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/scatter/brushing_plot.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "shell/number_formatting.h"
#include "shell/screen_metrics.h"
#include "subsets/brush_subsets.h"
#include "subsets/plot_data_arrays.h"

namespace {

// Read once while the program loads, so changing the variable later has no effect.
// qEnvironmentVariableIntValue gives 0 for text that is not a whole number. The subset benchmark
// keeps its own fixed count and ignores the variable.
const int32_t kBrushingPlotRecords = qEnvironmentVariableIsSet("MORVANE_BENCH_POINTS")
                                         ? qEnvironmentVariableIntValue("MORVANE_BENCH_POINTS")
                                         : 2000000;
constexpr int32_t kBrushSubsetRecords = 10000000;
constexpr float kBrushingPicture = 6720;  // twips: W90's picture at its design size

// The benchmarks here share gCube, and BM_CreateBrushSubset puts a cube of another size in it, so
// each one calls this before it measures instead of relying on what the last one left.
void brushingCube(int32_t records) {
  makeCellCube(records, 0);
  gCube.Header.ActiveSubset = 1;
  gCube.Separations.ReDim(1, 1);  // nothing separated: the plot in one colour
  useSeparationDimension(1);
  gCube.Header.Choices.SeparationDimension = 1;
  gCube.Header.Choices.BaseMeasure = 1;
  gCube.Header.Choices.FixedMeasure = 2;
  gCube.Header.Choices.BaseVertical = 0;
  gPlotWidth = kBrushingPicture;
  gPlotHeight = kBrushingPicture;
}

// Held as a function-local static: built on the first call, not at program load when no
// QApplication could exist yet, and kept while the library calls the benchmark again to settle its
// iteration count. The host is declared before the picture because the picture takes it as parent.
struct BrushingPlotSetUp {
  QWidget host;
  PictureBox picture{&host};
  BrushingPlotSetUp() {
    gdi::installQtGdiServices();
    gTwipsPerPixel = 15.0f;
    brushingCube(kBrushingPlotRecords);
    picture.setBorderStyle(0);
    picture.Move(0, 0, int(kBrushingPicture), int(kBrushingPicture));
    m018LockedInitForm090(picture);  // fonts loaded and fresh memory touched once
  }
};

void BM_BrushingPlotOperation(benchmark::State& state) {
  static BrushingPlotSetUp s;
  // The static set-up builds its cube only on the first call; a later call needs this rebuild to
  // get the right record count back.
  brushingCube(kBrushingPlotRecords);
  for (auto _ : state) {
    m018LockedInitForm090(s.picture);
    benchmark::DoNotOptimize(s.picture.image().constBits());
  }
  state.counters["points"] = double(gPlotPointCount);
}
BENCHMARK(BM_BrushingPlotOperation)->Unit(benchmark::kMillisecond);

void BM_CreateBrushSubset(benchmark::State& state) {
  brushingCube(kBrushSubsetRecords);
  // Noted before the loop so that each iteration can be undone to the same starting point.
  const int16_t subsets = gCube.Header.SubsetCount;
  const int16_t lastId = gCube.Header.LastSubsetId;
  for (auto _ : state) {
    m018StoreNewBrushSubset(1, 1500, 3500, 2, 40, 160);
    // The undoing below is left out of the measured time. The new subset's record count has to be
    // read first, as SubsetCount is its index until it is put back.
    state.PauseTiming();
    benchmark::DoNotOptimize(gCube.Subsets(gCube.Header.SubsetCount).RecordCount);
    gCube.Header.SubsetCount = subsets;
    gCube.Header.LastSubsetId = lastId;
    // The three arrays run parallel by subset number and are cut to the same upper bound. Without
    // this they would grow by one entry per iteration, and later iterations would copy more than
    // the first.
    gCube.Subsets.ReDimPreserve(1, subsets);
    gCube.SubsetNames.ReDimPreserve(1, subsets);
    gCube.SubsetValueStrings.ReDimPreserve(1, subsets);
    state.ResumeTiming();
  }
  state.counters["records"] = double(kBrushSubsetRecords);
}
// A fixed count spares the trial calls the library makes to choose one, each of which would build
// the ten million records again.
BENCHMARK(BM_CreateBrushSubset)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BrushBoxDragStep(benchmark::State& state) {
  static BrushingPlotSetUp s;
  brushingCube(kBrushingPlotRecords);
  // Drawn once, outside the timing; the area and axes are copied from the plot's globals only
  // after it.
  m018LockedInitForm090(s.picture);
  // QWidget sizes are in pixels: 6720 twips / 15 = 448. The host must be shown, as Qt sends no
  // paint events to a hidden widget.
  s.host.resize(int(kBrushingPicture / 15), int(kBrushingPicture / 15));
  s.host.show();
  ShapeControl brush(s.picture.widget());
  brush.setBorderWidth(3);
  brush.setDrawMode(6);
  Panel3D bars[4] = {Panel3D(&s.host), Panel3D(&s.host), Panel3D(&s.host), Panel3D(&s.host)};
  const BoxDataArea area{gDataAreaLeft, gDataAreaTop, gDataAreaRight, gDataAreaBottom,
                         gDataAreaWidth, gDataAreaHeight};
  const BoxAxes axes{gPlotXMin, gPlotXMax, gPlotYMin, gPlotYMax, 0, 0};
  SelectionBox box = defaultBrushBox(area);
  float x = box.Right;
  for (auto _ : state) {
    gBoxDragMode = 2;
    // The edge moves 45 twips (3 pixels) a step, so the box changes each time. Once past
    // area.Right - 300 it jumps back to 300 right of the box's left edge: with area.Right at 6000,
    // 5700 still steps to 5745, and the next step wraps.
    x = x > area.Right - 300 ? box.Left + 300 : x + 45;
    dragSelectionBoxEdge(box, area, 15, x, box.Top);
    brush.Move(int(box.Left), int(box.Top), int(box.Width), int(box.Height));
    BoxBounds b;
    selectionBoxToBounds(box, area, axes, b);
    const float values[4] = {b.XLow, b.XHigh, b.YLow, b.YHigh};
    for (int i = 0; i < 4; ++i) {
      std::string text;
      m001FormatNumber2(values[i], text);
      bars[i].setCaption(" MIN = " + text);
    }
    // Qt queues repaints; handling them here puts the painting of box and panels inside the
    // measured step.
    QApplication::processEvents();
  }
}
BENCHMARK(BM_BrushBoxDragStep)->Unit(benchmark::kMillisecond);

}  // namespace
