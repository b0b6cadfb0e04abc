// The divider diagrams:
// - DiagramAssign/<kind>: every one of 10,000,000 points given its part, with 11 curved dividers
//   (1), 10 bands (2), 11 rings (3) or 12 sectors (4) (goal 1 s each, one core).
// - DiagramDrawData: 2,000,000 plotted points assigned and drawn in their parts' colours onto a
//   picture, one pixel each (goal 0.5 s).
// Run one at a time on a loaded machine: --benchmark_filter=DiagramAssign

#include <benchmark/benchmark.h>

#include <QWidget>
#include <QtGlobal>

#include <cstdint>
#include <vector>

#include "cube/cube_state.h"
#include "drawing/cell_geometry.h"
#include "drawing/scatter_cell_inputs.h"
#include "partitions/diagrams/concentric_rings.h"
#include "partitions/diagrams/curved_dividers.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/diagrams/parallel_bands.h"
#include "partitions/diagrams/sectors.h"
#include "partitions/partition_defaults.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "shell/processing_codes.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_data_arrays.h"

namespace {

// BM_DiagramDrawData takes this count only when the variable is set, and otherwise uses its own
// smaller default.
const int32_t kDiagramBenchPoints = qEnvironmentVariableIsSet("MORVANE_BENCH_POINTS")
                                        ? qEnvironmentVariableIntValue("MORVANE_BENCH_POINTS")
                                        : 10000000;

// A 14,000-twip square data area with each kind's largest diagram centred in it.
void setUpDiagramBench(int32_t records) {
  // Edges and sizes are separate globals and must agree: 500 + 14000 = 14500. A change to one
  // needs the others changed too.
  gTwipsPerPixel = 15;
  gDataAreaLeft = gDataAreaTop = 500;
  gDataAreaWidth = gDataAreaHeight = 14000;
  gDataAreaRight = gDataAreaBottom = 14500;
  gCube.Header.RecordCount = records;
  m043InitPartColors();
  m043InitRegionNames();
  // Defaults go in first, because the counts set after them are meant to replace the default ones.
  m046SetDefaults(gCube.Header);
  m048SetDefaults(gCube.Header);
  m045SetDefaults(gCube.Header);
  m047SetDefaults(gCube.Header);
  m046SetDividerCount(11);
  m048SetDividerCount(10);
  m045NewRingCount(11);
  m047NewSectorCount(12);
  m047BuildPartsList(12);
  // The middle of the data area, 500 + 14000 / 2 = 7500 on both axes, for all four kinds.
  for (int16_t k = 1; k <= 4; ++k) diagramSetCentre(k, 7500, 7500);
  // These come last so that they work from the final counts and centres. They are given no
  // picture, and both benchmarks run them before any point is assigned.
  m046DrawDividers();
  m048DrawBands();
  m045DrawRings();
  m047DrawSectors();
}

void BM_DiagramAssign(benchmark::State& state) {
  const int16_t kind = int16_t(state.range(0));
  const int32_t n = kDiagramBenchPoints;
  setUpDiagramBench(n);
  // The points are made before the timing starts, so the measured loop only reads them.
  std::vector<float> xs(static_cast<size_t>(n)), ys(static_cast<size_t>(n));
  uint32_t seed = 12345;
  for (int32_t i = 0; i < n; ++i) {
    seed = seed * 1664525u + 1013904223u;
    // The top 24 bits of the seed over 2^24 give a fraction from 0 to just under 1, which a float
    // holds exactly. The point thus falls inside the data area: a fraction of 0.5 gives 500 + 7000
    // = 7500.
    xs[size_t(i)] = 500.0f + float(seed >> 8) / float(1 << 24) * 14000.0f;
    seed = seed * 1664525u + 1013904223u;
    ys[size_t(i)] = 500.0f + float(seed >> 8) / float(1 << 24) * 14000.0f;
  }
  // The module numbers do not follow the kinds: 1 is m046, 2 is m048, 3 is m045 and 4 is m047.
  // This choice and the array choice below must stay in step, or the array sized would not be the
  // one belonging to the function called.
  void (*assign)(int32_t, float, float) = kind == 1   ? &m046AssignRecordPart
                                          : kind == 2 ? &m048AssignRecordPart
                                          : kind == 3 ? &m045AssignRecordPart
                                                      : &m047AssignRecordPart;
  VbArray<int16_t>& parts = kind == 1   ? gDiagram1RecordParts
                            : kind == 2 ? gDiagram2RecordParts
                            : kind == 3 ? gDiagram3RecordParts
                                        : gDiagram4RecordParts;
  // Sized before the loop because the assigning functions receive only a record number and a
  // position. Records count from 1 and the vectors from 0, so xs[0] belongs to record 1.
  parts.ReDim(1, n);
  for (auto _ : state) {
    // The counts are cleared in each pass so that they describe one assignment of the n points and
    // do not add up over iterations.
    diagramPartRecordCounts(kind).fill(0);
    for (int32_t i = 0; i < n; ++i) assign(i + 1, xs[size_t(i)], ys[size_t(i)]);
    benchmark::DoNotOptimize(parts(n));
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DiagramAssign)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

void BM_DiagramDrawData(benchmark::State& state) {
  const int32_t n = qEnvironmentVariableIsSet("MORVANE_BENCH_POINTS") ? kDiagramBenchPoints : 2000000;
  gdi::installQtGdiServices();
  setUpDiagramBench(n);
  // Kind 4 is the sectors, matching the m047DrawData calls below.
  setCurrentDiagram(4);
  gLogAxesEnabled = 0;
  gPlotXReversed = gPlotYReversed = 0;
  // A range of 0 to 1000 on both axes.
  gPlotXMin = gPlotYMin = 0;
  gPlotXSpan = gPlotYSpan = 1000;
  gSymbolRadius = 0;
  gCancelRequested = 0;
  gPlotPointCount = n;
  gPlotRecordNumbers.ReDim(1, n);
  gPlotXValues.ReDim(1, n);
  gPlotYValues.ReDim(1, n);
  for (int32_t j = 1; j <= n; ++j) {
    gPlotRecordNumbers(j) = j;
    gPlotXValues(j) = float((j * 7919) % 1000);
    gPlotYValues(j) = float((j * 104729) % 1000);
  }
  QWidget host;
  PictureBox picture(&host);
  picture.setBorderStyle(0);
  // At 15 twips to the pixel this is 1000 by 1000 pixels, enough to hold the data area, which ends
  // at 14500 twips.
  picture.Move(0, 0, 15000, 15000);
  // One untimed drawing first, so that one-off costs of the first use stay out of the result.
  m047DrawData(picture);
  for (auto _ : state) {
    // Each pass starts from an empty picture; the clearing is part of the measured time.
    picture.Cls();
    m047DrawData(picture);
    benchmark::DoNotOptimize(picture.image().constBits());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DiagramDrawData)->Unit(benchmark::kMillisecond);

}  // namespace
