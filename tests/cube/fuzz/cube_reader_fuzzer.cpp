// Feeds arbitrary bytes to the cube reader: it must refuse them with a DamagedRecordError (or read
// them), never crash, overrun or allocate beyond what the bytes can fill. A cube it reads goes on
// to be drawn, as opening it in the Single Scatter Plot would draw it: its first two measures'
// values, whatever they are (huge, infinite, NaN), through a scatter cell into an offscreen picture
// box and into a metafile, so that the drawing code meets what a hostile file can hold.
//
// Build and run for a bounded time (clang, libFuzzer):
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DMORVANE_FUZZ=ON
//   cmake --build build-fuzz --target cube_reader_fuzzer cube_fuzz_seeds
//   ./build-fuzz/tests/cube/fuzz/cube_fuzz_seeds corpus/
//   ./build-fuzz/tests/cube/fuzz/cube_reader_fuzzer -max_total_time=600 -rss_limit_mb=2048 corpus/
// The seeds (cube_fuzz_seeds) are small cubes made by the program's own import and writer: an
// ordinary one, one with values near the ends of the single's range, one with NaN and infinities.

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "../../drawing/cell_fixture.h"
#include "cube/cube_file.h"
#include "records/byte_stream.h"
#include "records/record_reader.h"
#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "plots/cell/scatter_cell.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/picture/picture_box.h"
#include "shell/screen_metrics.h"

namespace {

constexpr int kFuzzPictureWidth = 200;   // pixels
constexpr int kFuzzPictureHeight = 160;
constexpr int32_t kFuzzMaxRecords = 300;  // records drawn: enough for every shape of data

struct FuzzDrawing {
  std::unique_ptr<QApplication> app;
  std::unique_ptr<QWidget> host;
  std::unique_ptr<PictureBox> picture;
};

// Never destroyed: the device context registry it uses is a static that may go first at exit.
FuzzDrawing& fuzzDrawing() {
  static FuzzDrawing* d = new FuzzDrawing;
  return *d;
}

bool isFuzzDataValue(float v) { return v != kMissingValue && v != kInvalidValue; }

// The loaded cube's first two measures (or the first twice) as the plot's data, on top of the
// drawing tests' small cube that sets every other plot setting.
void drawWhatWasLoaded(const CubeRecord& cube) {
  const int32_t N = cube.Header.RecordCount;
  const int16_t M = cube.Header.MeasureCount;
  if (N <= 0 || M <= 0) return;
  const int32_t n = std::min(N, kFuzzMaxRecords);
  const int16_t xm = 1;
  const int16_t ym = M >= 2 ? 2 : 1;
  makeCellCube(n, 0);
  gCube.MeasureMinimums(1) = cube.MeasureMinimums(xm);
  gCube.MeasureMaximums(1) = cube.MeasureMaximums(xm);
  gCube.MeasureMinimums(2) = cube.MeasureMinimums(ym);
  gCube.MeasureMaximums(2) = cube.MeasureMaximums(ym);
  int32_t count = 0;
  for (int32_t r = 1; r <= n; ++r) {
    const float x = cube.MeasureValues(r, xm);
    const float y = cube.MeasureValues(r, ym);
    gCube.MeasureValues(r, 1) = x;
    gCube.MeasureValues(r, 2) = y;
    if (!isFuzzDataValue(x) || !isFuzzDataValue(y)) continue;
    ++count;
    gPlotRecordNumbers(count) = r;
    gPlotXValues(count) = x;
    gPlotYValues(count) = y;
  }
  gPlotPointCount = count;
  gPlotXMin = gCube.MeasureMinimums(1), gPlotXMax = gCube.MeasureMaximums(1);
  gPlotYMin = gCube.MeasureMinimums(2), gPlotYMax = gCube.MeasureMaximums(2);
  gPlotXSpan = drawableSpan(gPlotXMin, gPlotXMax);
  gPlotYSpan = drawableSpan(gPlotYMin, gPlotYMax);
  gPlottedXMin = gPlotXMin, gPlottedXMax = gPlotXMax, gPlottedYMin = gPlotYMin, gPlottedYMax = gPlotYMax;

  const float width = kFuzzPictureWidth * 15.0f;
  const float height = kFuzzPictureHeight * 15.0f;
  PictureBox& picture = *fuzzDrawing().picture;
  picture.Cls();
  drawScatterCell(picture, cellCubeInputs(), 0, 0, width, height);
  ClassMetafile m;
  m009CreateMetafile(m, 0, 0, int32_t(width), int32_t(height), "");
  drawScatterCell(m, cellCubeInputs(), 0, 0, width, height);
  m009CloseMetafile(m);
  m009DeleteMetafile(m);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  FuzzDrawing& d = fuzzDrawing();
  d.app = std::make_unique<QApplication>(*argc, *argv);
  gdi::installQtGdiServices();
  gTwipsPerPixel = 15.0f;
  d.host = std::make_unique<QWidget>();
  d.picture = std::make_unique<PictureBox>(d.host.get());
  d.picture->setBorderStyle(0);
  d.picture->Move(0, 0, kFuzzPictureWidth * 15, kFuzzPictureHeight * 15);
  d.picture->setBackColor(0xFFFFFF);
  return 0;
}

// The bytes as a file gives them: a reader over a source takes them block by block, and each
// length the file states decides how much of a block it asks for.
class FuzzSource : public ByteSource {
public:
  explicit FuzzSource(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
  void read(uint8_t* data, size_t n) override {
    if (n > m_bytes.size() - m_at) std::abort();  // a reader asked for more than the file holds
    std::copy_n(m_bytes.begin() + std::ptrdiff_t(m_at), n, data);
    m_at += n;
  }

private:
  std::span<const uint8_t> m_bytes;
  size_t m_at = 0;
};

// Reads the cube over a source in blocks of `block` bytes: it must refuse what the span reader
// refused, and read what it read to the same byte (the values may be NaN, which no comparison of
// records holds equal, so the two readings are held to the bytes they took and the counts).
void readThroughASource(std::span<const uint8_t> bytes, size_t block, bool refused, uint64_t left,
                        const CubeRecord& read) {
  FuzzSource source(bytes);
  RecordReader reader(source, bytes.size(), "fuzz.CUBE", block);
  CubeRecord cube;
  try {
    readCubeRecord(reader, cube);
  } catch (const RuntimeError&) {
    if (!refused) std::abort();
    return;
  }
  if (refused || reader.bytesLeft() != left || cube.Header.RecordCount != read.Header.RecordCount ||
      cube.Header.MeasureCount != read.Header.MeasureCount || cube.Header.DimensionCount != read.Header.DimensionCount)
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  RecordReader reader(bytes, "fuzz.CUBE");
  CubeRecord cube;
  bool refused = false;
  try {
    readCubeRecord(reader, cube);
  } catch (const RuntimeError&) {
    refused = true;
  }
  for (size_t block : {size_t(7), RecordReader::kDefaultBlockSize})
    readThroughASource(bytes, block, refused, reader.bytesLeft(), cube);
  if (refused) return 0;
  try {
    drawWhatWasLoaded(cube);
  } catch (const RuntimeError&) {
    // A refusal raised as an error is a clean refusal: the windows report it.
  }
  return 0;
}
