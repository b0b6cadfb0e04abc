/*
 * Holds the timing loops and the test data that the plot benchmarks have in common. Drawing is
 * timed straight onto a picture, while the export is timed through the program's registered plot
 * row and global output path. Both loops stop at the first failure and report it through the
 * benchmark state.
 */
#include "bench_support.h"

#include <QtGlobal>
#include <filesystem>

#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/metafile_export.h"
#include "platform/gdi/qt_gdi_services.h"
#include "shell/locator.h"

int32_t benchPointCount(int32_t usual) {
  // A variable that is set but holds no number gives 0, since the usual count applies only when it
  // is unset.
  return qEnvironmentVariableIsSet("MORVANE_BENCH_POINTS") ? qEnvironmentVariableIntValue("MORVANE_BENCH_POINTS")
                                                           : usual;
}

BenchPicture::BenchPicture(float width, float height) {
  gdi::installQtGdiServices();
  picture.setBorderStyle(0);
  picture.Move(0, 0, int(width), int(height));
}

void timePictureDrawing(benchmark::State& state, PictureBox& picture, bool (*draw)(DrawingTarget&),
                        const char* failure) {
  for (auto _ : state) {
    if (!draw(picture)) {
      state.SkipWithError(failure);
      // SkipWithError does not leave the loop by itself, so the break is needed.
      break;
    }
    // Makes the pixels count as used. constBits reads them without the deep copy that bits could
    // make of a shared image.
    benchmark::DoNotOptimize(picture.image().constBits());
  }
}

void timeMetafileExport(benchmark::State& state, int16_t window, std::function<void(DrawingTarget&)> draw,
                        float* width, float* height, const char* fileName) {
  MetafilePlot row;
  row.WindowNumber = window;
  row.Draw = std::move(draw);
  // The row takes the pointers, not the sizes, so both floats must outlive the registration.
  row.PictureWidth = width;
  row.PictureHeight = height;
  registerMetafilePlot(row);
  const auto path = std::filesystem::temp_directory_path() / fileName;
  gOutputFilePath = path.string();
  for (auto _ : state) {
    m009SaveMetafile();
    // The export reports failure through this text. Breaking out, rather than returning, still
    // reaches the cleanup below.
    if (!gMetafileExportFailure.empty()) {
      state.SkipWithError(gMetafileExportFailure.c_str());
      break;
    }
  }
  // With an error code, file_size and remove do not throw when the export left no file. The size
  // must be read before the removal.
  std::error_code ignored;
  state.counters["bytes"] = double(std::filesystem::file_size(path, ignored));
  std::filesystem::remove(path, ignored);
  unregisterMetafilePlot(window);
}

void addBenchDimensions(int32_t records, int16_t dimensions, int16_t values, const std::string& labelPrefix,
                        int32_t (*valueOf)(int32_t record, int16_t dimension)) {
  gDimensionCount = dimensions;
  gCube.Header.DimensionCount = dimensions;
  gCube.DimensionNames.ReDim(1, dimensions);
  gCube.DimensionDataTypes.ReDim(1, dimensions);
  gCube.DimensionValueCounts.ReDim(1, dimensions);
  gCube.ValueLabels.ReDim(1, values, 1, dimensions);
  gCube.RecordValueNumbers.ReDim(1, records, 1, dimensions);
  gCube.Separations.ReDim(1, dimensions);
  for (int16_t d = 1; d <= dimensions; ++d) {
    gCube.DimensionNames(d) = "Dimension " + std::to_string(d);
    gCube.DimensionValueCounts(d) = values;
    for (int16_t v = 1; v <= values; ++v) gCube.ValueLabels(v, d) = labelPrefix + std::to_string(v);
    int32_t* column = gCube.RecordValueNumbers.column(d);
    // valueOf receives records from 1, while the column pointer starts at 0. Its result indexes
    // ValueLabels, so it must lie between 1 and values.
    for (int32_t r = 1; r <= records; ++r) column[r - 1] = valueOf(r, d);
    SeparationRecord& s = gCube.Separations(d);
    s.ValueCount = 8;
    s.SelectedSlot = 1;
    // The separated values are always numbers 1 to 8, so each dimension needs at least eight
    // values for all of them to have labels.
    for (int16_t i = 1; i <= 8; ++i) s.ValueNumbers(i) = i;
    for (int16_t i = 1; i <= 9; ++i) s.ColourCodes(i) = defaultSeparationColourCode(i);
  }
  useSeparationDimension(1);
  gCube.Header.Choices.SeparationDimension = 1;
}
