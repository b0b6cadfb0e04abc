// Data points drawn through the drawing primitives: filled circles of radius 2 pixels and
// single pixels, on a picture box's image and into a metafile file.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QWidget>
#include <QtGlobal>
#include <filesystem>

#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "shell/screen_metrics.h"

namespace {

// MORVANE_BENCH_POINTS overrides the count for a quick look.
const int kPoints = qEnvironmentVariableIsSet("MORVANE_BENCH_POINTS")
                        ? qEnvironmentVariableIntValue("MORVANE_BENCH_POINTS")
                        : 1000000;

// The radius alternates with k: odd k gives 30 twips, which is 2 pixels at the 15 twips per pixel
// both callers set, and even k gives 0. Nothing random enters, so the two benchmarks draw from the
// same sequence and their times can be compared.
void drawPoints(DrawingTarget& t, int count) {
  m009SetFillStyle(t, 0);
  m009SetFillColor(t, 0xFF0000);
  for (int k = 0; k < count; ++k) {
    const float x = 15.0f * static_cast<float>((k * 7919) % 790 + 5);
    const float y = 15.0f * static_cast<float>((k * 104729) % 590 + 5);
    m009DrawPoint(t, x, y, (k & 1) ? 30.0f : 0.0f, 0x0000FF, 0);
  }
}

void BM_PointsOnPictureBox(benchmark::State& state) {
  // Each benchmark installs the services and sets the scale itself, because a filter may run one
  // without the other.
  gdi::installQtGdiServices();
  gTwipsPerPixel = 15.0f;
  QWidget host;
  PictureBox picture(&host);
  picture.setBorderStyle(0);
  picture.Move(0, 0, 800 * 15, 600 * 15);
  for (auto _ : state) {
    // Clearing is part of the measured time, once per pass.
    picture.Cls();
    drawPoints(picture, kPoints);
    benchmark::DoNotOptimize(picture.image().constBits());
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_PointsOnPictureBox)->Unit(benchmark::kMillisecond);

void BM_PointsIntoMetafileFile(benchmark::State& state) {
  gdi::installQtGdiServices();
  gTwipsPerPixel = 15.0f;
  const auto path = std::filesystem::temp_directory_path() / "morvane_bench_points.emf";
  for (auto _ : state) {
    ClassMetafile metafile;
    // At 15 twips per pixel, 12015 by 9015 is 801 by 601 pixels, one more each way than the
    // picture box.
    m009CreateMetafile(metafile, 0, 0, 12015, 9015, path.string());
    drawPoints(metafile, kPoints);
    m009CloseMetafile(metafile);
    // The file on disk must outlast this call, since its size is read after the loop.
    m009DeleteMetafile(metafile);
  }
  // Must come before the removal, as file_size throws on a missing path.
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_PointsIntoMetafileFile)->Unit(benchmark::kMillisecond);

}  // namespace
