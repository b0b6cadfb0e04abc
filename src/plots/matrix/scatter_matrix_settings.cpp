/*
 * Reads, checks and replaces the matrix measure list in the open cube's header. Both setters copy
 * through putMatrixList and differ only in whether saveCubeHeader follows. checkedScatterMatrix
 * leaves its argument alone and returns a new list, which a caller can then hand to a setter.
 */
#include "plots/matrix/scatter_matrix_settings.h"

#include <algorithm>

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_renumbering.h"

namespace {
// The count and the entries up to it; the entries after it keep what the file holds there, so
// that a cube's bytes change only where its matrix did.
void putMatrixList(const ScatterMatrixBlock& matrix) {
  ScatterMatrixBlock& stored = gCube.Header.ScatterMatrix;
  stored.MatrixMeasureCount = matrix.MatrixMeasureCount;
  for (int16_t k = 1; k <= matrix.MatrixMeasureCount && k <= 12; ++k) stored.MatrixMeasures(k) = matrix.MatrixMeasures(k);
}
}  // namespace

const ScatterMatrixBlock& scatterMatrixSettings() { return gCube.Header.ScatterMatrix; }

void setScatterMatrixMeasures(const ScatterMatrixBlock& matrix) {
  putMatrixList(matrix);
  saveCubeHeader();
}

void holdScatterMatrixMeasures(const ScatterMatrixBlock& matrix) { putMatrixList(matrix); }

ScatterMatrixBlock checkedScatterMatrix(const ScatterMatrixBlock& matrix, int16_t measureCount) {
  constexpr int16_t kCells = 12;
  ScatterMatrixBlock checked;
  int16_t kept = 0;
  const int16_t count = std::clamp<int16_t>(matrix.MatrixMeasureCount, 0, kCells);
  for (int16_t k = 1; k <= count; ++k) {
    const int16_t m = matrix.MatrixMeasures(k);
    if (m < 1 || m > measureCount) continue;
    // Kept measures close up over dropped ones: 5, 2, 0, 3 in a cube of 4 measures becomes 2, 3
    // with count 2. Order and repeated measures are preserved.
    checked.MatrixMeasures(++kept) = m;
  }
  if (kept == 0) {
    // A cube of two measures gets 1, 2 here.
    kept = std::min<int16_t>(3, measureCount);
    for (int16_t k = 1; k <= kept; ++k) checked.MatrixMeasures(k) = k;
  }
  checked.MatrixMeasureCount = kept;
  return checked;
}

void renumberScatterMatrixMeasures(ScatterMatrixBlock& matrix, const MeasureRenumbering& r) {
  r.followList(matrix.MatrixMeasures, matrix.MatrixMeasureCount);
}
