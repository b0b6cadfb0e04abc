#pragma once
// What the plot benchmarks share: their record count, the picture they draw on, and the timing
// of the ".emf" file export through the export's own steps.

#include <benchmark/benchmark.h>

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/picture/picture_box.h"

class DrawingTarget;

// MORVANE_BENCH_POINTS when it is set, `usual` otherwise.
int32_t benchPointCount(int32_t usual);

// A borderless picture of `width` x `height` twips on a window of its own, with the Qt drawing
// services installed.
struct BenchPicture {
  QWidget host;
  PictureBox picture{&host};
  BenchPicture(float width, float height);
};

// Draws on `picture` with `draw` once a round; a drawing that draws nothing ends the run with
// `failure`.
void timePictureDrawing(benchmark::State& state, PictureBox& picture, bool (*draw)(DrawingTarget&),
                        const char* failure = "no plot was drawn");

// Registers window `window`'s plot (drawn by `draw` at the size in `*width` x `*height`), writes
// it to `fileName` in the temporary folder once a round until the state stops, sets the
// counter "bytes" to the file's size, and removes the file and the registration. The caller sets
// the export's source window and size first.
void timeMetafileExport(benchmark::State& state, int16_t window, std::function<void(DrawingTarget&)> draw,
                        float* width, float* height, const char* fileName);

// `dimensions` dimensions of `values` values each on the cube's `records` records: "Dimension d",
// its values labelled `labelPrefix` and the value's number, record r (from 1) of value
// valueOf(r, d). Eight values of each are separated, the first on top; dimension 1 is the
// separation dimension.
void addBenchDimensions(int32_t records, int16_t dimensions, int16_t values, const std::string& labelPrefix,
                        int32_t (*valueOf)(int32_t record, int16_t dimension));
