// The palette libraries: the list of a full sunflower library (100 palettes of 11 swatches) drawn
// on a picture box, the palettes file written whole after a library change, and the header write
// that stores a picked palette in the open cube of 2,000,000 records.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <filesystem>
#include <string>

#include "../tests/drawing/cell_fixture.h"
#include "brushing/colour_codes.h"
#include "brushing/default_palettes.h"
#include "brushing/palette_drawers.h"
#include "brushing/palettes_file.h"
#include "cube/cube_file.h"
#include "cube/cube_saving.h"
#include "cube/open_cube.h"
#include "platform/picture/picture_box.h"
#include "records/record_file.h"
#include "shell/colour_table.h"

namespace {

// The library list as the window draws it, on a plain picture box.
class BenchPaletteCanvas : public PaletteCanvas {
public:
  explicit BenchPaletteCanvas(PictureBox& box) : m_box(box) {}
  void Cls() override { m_box.Cls(); }
  void setFillColor(int32_t colour) override {
    m_box.setFillStyle(0);
    m_box.setFillColor(colour);
  }
  void Box(float x1, float y1, float x2, float y2, int32_t colour) override {
    m_box.Line(x1, y1, x2, y2, colour, PictureBox::Box::B);
  }
  void Line(float x1, float y1, float x2, float y2, int32_t colour) override { m_box.Line(x1, y1, x2, y2, colour); }
  void PrintAt(float x, float y, const std::string& text) override {
    m_box.setCurrentX(x);
    m_box.setCurrentY(y);
    m_box.Print(text);
  }
  float TextWidth(const std::string& text) const override { return m_box.TextWidth(text); }

private:
  PictureBox& m_box;
};

void fillSunflowerLibrary() {
  m001InitColourTable();
  m001SetDefaultPalettes();
  PaletteKindState& state = gSunflowerPalettes;
  state.LibraryCount = int16_t(state.Capacity());
  for (int32_t p = 1; p <= state.LibraryCount; ++p)
    for (int32_t s = 1; s <= state.Slots(); ++s) {
      state.LibraryCodes(p, s) = int16_t(100 * (1 + (p + s) % 10) + 1 + s % 8);
      state.LibraryColours(p, s) = m018GetPaletteColour(state.LibraryCodes(p, s));
    }
}

void BM_PaletteListOf100Palettes(benchmark::State& state) {
  fillSunflowerLibrary();
  QWidget host;
  PictureBox picture(&host);
  picture.setBorderStyle(0);
  picture.Move(0, 0, 3195, int((gSunflowerPalettes.LibraryCount + 1) * 255 + 60));
  BenchPaletteCanvas canvas(picture);
  for (auto _ : state) {
    m018DrawSunflowerSwatches(canvas);
    benchmark::DoNotOptimize(picture.image().constBits());
  }
  gSunflowerPalettes.LibraryCount = 0;
}
BENCHMARK(BM_PaletteListOf100Palettes)->Unit(benchmark::kMillisecond);

std::string gBenchPalettesPath;
std::string benchPalettesPath() { return gBenchPalettesPath; }

void BM_PalettesFileWrite(benchmark::State& state) {
  gBenchPalettesPath = (std::filesystem::temp_directory_path() / "morvane_bench_palettes.QDX").string();
  std::filesystem::remove(gBenchPalettesPath);
  m018OpenPalettesFile(&benchPalettesPath);
  for (auto _ : state) writePalettesFile();
  closePalettesFile();
  std::filesystem::remove(gBenchPalettesPath);
}
BENCHMARK(BM_PalettesFileWrite)->Unit(benchmark::kMillisecond);

// A pick stores the palette with a header write; the records behind the header stay untouched.
void BM_PaletteStoreInA2MillionRecordCube(benchmark::State& state) {
  makeCellCube(2000000, 8);
  const auto path = std::filesystem::temp_directory_path() / "morvane_bench_palette_cube.QDM";
  openCubeFile() = RecordFile::open(path.string(), RecordFile::Access::ReadWrite);
  gCubeFileNumber = 1;
  saveWholeCube();
  int16_t code = 101;
  for (auto _ : state) {
    gCube.Header.ScatterDisplay.ScatterDataColour = code;
    code = code == 101 ? int16_t(403) : int16_t(101);
    saveCubeHeader();
  }
  openCubeFile().close();
  gCubeFileNumber = 0;
  std::filesystem::remove(path);
}
BENCHMARK(BM_PaletteStoreInA2MillionRecordCube)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
