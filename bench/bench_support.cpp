#include "bench_support.h"

#include <QtGlobal>
#include <filesystem>

#include "drawing/metafile_export.h"
#include "platform/gdi/qt_gdi_services.h"
#include "shell/locator.h"

int32_t benchPointCount(int32_t usual) {
  return qEnvironmentVariableIsSet("MORVANE_BENCH_POINTS") ? qEnvironmentVariableIntValue("MORVANE_BENCH_POINTS")
                                                           : usual;
}

BenchPicture::BenchPicture(float width, float height) {
  gdi::installQtGdiServices();
  picture.setBorderStyle(0);
  picture.Move(0, 0, int(width), int(height));
}

void timeMetafileExport(benchmark::State& state, int16_t window, std::function<void(DrawingTarget&)> draw,
                        float* width, float* height, const char* fileName) {
  MetafilePlot row;
  row.WindowNumber = window;
  row.Draw = std::move(draw);
  row.PictureWidth = width;
  row.PictureHeight = height;
  registerMetafilePlot(row);
  const auto path = std::filesystem::temp_directory_path() / fileName;
  gOutputFilePath = path.string();
  for (auto _ : state) {
    m009SaveMetafile();
    if (!gMetafileExportFailure.empty()) {
      state.SkipWithError(gMetafileExportFailure.c_str());
      break;
    }
  }
  std::error_code ignored;
  state.counters["bytes"] = double(std::filesystem::file_size(path, ignored));
  std::filesystem::remove(path, ignored);
  unregisterMetafilePlot(window);
}
