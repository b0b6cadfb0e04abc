// The Separation Array's drawing operation: 36 cells of a dimension of 1,000 values, 8 of them
// separated, over 2,000,000 records (MORVANE_BENCH_POINTS for another count), on a picture of
// the array window's usual size.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <QtGlobal>

#include "../tests/drawing/cell_fixture.h"
#include "cube/measure_choices.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "plots/arrays/array_defaults.h"
#include "plots/arrays/separation_array.h"
#include "shell/screen_metrics.h"

namespace {

// Read once at program start. A variable that is set but isn't a whole number gives 0 records, not
// the default.
const int32_t kSepArrayBenchRecords = qEnvironmentVariableIsSet("MORVANE_BENCH_POINTS")
                                          ? qEnvironmentVariableIntValue("MORVANE_BENCH_POINTS")
                                          : 2000000;
constexpr int32_t kSepArrayBenchValues = 1000;
constexpr float kSepArrayBenchWidth = 8955;  // twips: W162's picture as the SV lays it out
constexpr float kSepArrayBenchHeight = 9405;

// makeCellCube comes first, since the lines after it replace parts of its cube: one dimension, its
// labels, the record values and the separation.
void makeSepArrayBenchCube() {
  makeCellCube(kSepArrayBenchRecords, 8);
  gCube.DimensionDataTypes.ReDim(1, 1);
  gCube.DimensionValueCounts.ReDim(1, 1);
  gCube.DimensionValueCounts(1) = kSepArrayBenchValues;
  gCube.ValueLabels.ReDim(1, kSepArrayBenchValues, 1, 1);
  for (int32_t v = 1; v <= kSepArrayBenchValues; ++v) gCube.ValueLabels(v, 1) = "Value " + std::to_string(v);
  gCube.RecordValueNumbers.ReDim(1, kSepArrayBenchRecords, 1, 1);
  // Record 1 gets value 2 and record 1000 gets value 1; with 2,000,000 records each value has
  // 2,000.
  for (int32_t r = 1; r <= kSepArrayBenchRecords; ++r)
    gCube.RecordValueNumbers(r, 1) = r % kSepArrayBenchValues + 1;
  gCube.Separations.ReDim(1, 1);
  SeparationRecord& s = gCube.Separations(1);
  s.ValueCount = 8;
  s.SelectedSlot = 1;
  // Separates values 4, 8, ... 32. All lie within the cell values 1 to 36 set below, so eight of
  // the cells show a separated value.
  for (int16_t i = 1; i <= 8; ++i) s.ValueNumbers(i) = 4 * i;
  // One colour code more than there are separated values.
  for (int16_t i = 1; i <= 9; ++i) s.ColourCodes(i) = defaultSeparationColourCode(i);
  useSeparationDimension(1);
  gCube.Header.Choices.SeparationDimension = 1;
  gCube.Header.HeaderPlaces.SeparationArrayHeaderInside = 1;
  gCube.Header.Choices.BaseMeasure = 1;
  gCube.Header.Choices.FixedMeasure = 2;
  gCube.Header.Choices.BaseVertical = 0;
  SepArrayRecord cells;
  // CellCount must agree with the 6 x 6 grid.
  cells.CellCount = 36;
  cells.LayoutChoice = 1;
  cells.Rows = 6;
  cells.Columns = 6;
  for (int16_t c = 1; c <= 36; ++c) cells.CellValues(c) = c;
  useSepArray(cells);
  // The same constants size the picture box, so layout and picture agree: at 15 twips per pixel,
  // 597 x 627 pixels.
  gSepArrayGeometry.PictureWidth = kSepArrayBenchWidth;
  gSepArrayGeometry.PictureHeight = kSepArrayBenchHeight;
}

struct SepArrayBenchSetUp {
  // Declared before picture, which takes its address; members are built in this order and
  // destroyed in reverse.
  QWidget host;
  PictureBox picture{&host};
  SepArrayBenchSetUp() {
    gdi::installQtGdiServices();
    gTwipsPerPixel = 15.0f;
    makeSepArrayBenchCube();
    picture.setBorderStyle(0);
    picture.Move(0, 0, int(kSepArrayBenchWidth), int(kSepArrayBenchHeight));
    // An untimed first drawing, so that one-time costs stay out of the measured loop.
    m033LockedInitForm162(picture);
  }
};

// The local static is built when the benchmark first runs, not at program start, because a QWidget
// needs the application object. Later calls with other iteration counts reuse the cube and
// picture.
void BM_SeparationArrayOperation(benchmark::State& state) {
  static SepArrayBenchSetUp s;
  for (auto _ : state) {
    // A false result ends the run with an error, so an empty drawing isn't reported as a fast one.
    if (!m033LockedInitForm162(s.picture)) {
      state.SkipWithError("no array was drawn");
      break;
    }
    benchmark::DoNotOptimize(s.picture.image().constBits());
  }
  state.counters["records"] = double(gActiveRecordCount);
}
BENCHMARK(BM_SeparationArrayOperation)->Unit(benchmark::kMillisecond);

}  // namespace
