// One complete scatter cell on a picture box: 2,000,000 points in eight separation slots and
// Others, with the brush layer over them (a rectangle brushing about a tenth of the records).
#include <benchmark/benchmark.h>

#include <QWidget>
#include <QtGlobal>

#include "../tests/drawing/cell_fixture.h"
#include "drawing/drawing_interface.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "plots/cell/plot_header.h"
#include "plots/cell/scatter_cell.h"
#include "shell/screen_metrics.h"

namespace {

// MORVANE_BENCH_POINTS overrides the count for a quick look.
const int kCellPoints = qEnvironmentVariableIsSet("MORVANE_BENCH_POINTS")
                            ? qEnvironmentVariableIntValue("MORVANE_BENCH_POINTS")
                            : 2000000;

void BM_ScatterCellOnPictureBox(benchmark::State& state) {
  gdi::installQtGdiServices();
  gTwipsPerPixel = 15.0f;
  makeCellCube(kCellPoints, 8);
  gCube.Header.BrushSubset = 2;
  ScatterInputs in = cellCubeInputs();
  in.display.ScatterSymbolSize = static_cast<int16_t>(state.range(0));
  QWidget host;
  PictureBox picture(&host);
  picture.setBorderStyle(0);
  picture.Move(0, 0, 1000 * 15, 800 * 15);
  // The first drawing of the process also loads the fonts and touches the plot arrays' fresh
  // memory for the first time; timed alone (a slow drawing runs one iteration) that would hide
  // the drawing itself.
  drawScatterCell(picture, in, 90, 90, 990 * 15, 790 * 15);
  for (auto _ : state) {
    picture.Cls();
    drawScatterCell(picture, in, 90, 90, 990 * 15, 790 * 15);
    benchmark::DoNotOptimize(picture.image().constBits());
  }
  state.SetItemsProcessed(state.iterations() * kCellPoints);
}
// Symbol sizes: 0 small circles (radius 2 pixels), 3 single pixels.
BENCHMARK(BM_ScatterCellOnPictureBox)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
