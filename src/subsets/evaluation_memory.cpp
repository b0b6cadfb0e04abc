/*
 * Keeps a running count of operand buffers, runs an optional check before memory is taken, and
 * words the messages for memory running out. The counts are plain bookkeeping that holds no buffer
 * itself, so takers and releasers must report equal numbers. The text functions leave the counters
 * alone.
 */
#include "subsets/evaluation_memory.h"

#include <algorithm>
#include <utility>

#include "cube/cube_state.h"
#include "cube/open_cube.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "subsets/subset_definitions.h"

namespace {

OperandBuffers gOperandBuffers;

std::function<void(size_t)>& evaluationMemoryCheck() {
  static std::function<void(size_t)> check;
  return check;
}

}  // namespace

OperandBuffers operandBuffers() { return gOperandBuffers; }

// Starts again from the buffers still held, not from 0, because those already count towards the
// next peak.
void clearOperandBufferPeak() { gOperandBuffers.peak = gOperandBuffers.live; }

void noteOperandBuffersTaken(int32_t count) {
  gOperandBuffers.live += count;
  gOperandBuffers.peak = std::max(gOperandBuffers.peak, gOperandBuffers.live);
}

void noteOperandBuffersReleased(int32_t count) { gOperandBuffers.live -= count; }

void checkEvaluationMemory(size_t bytes) {
  if (evaluationMemoryCheck()) evaluationMemoryCheck()(bytes);
}

void setEvaluationMemoryCheckForTests(std::function<void(size_t bytes)> check) {
  evaluationMemoryCheck() = std::move(check);
}

std::string subsetTextForMessages(int16_t number, const SubsetRecord& subset) {
  std::string name;
  // Comparing the whole record keeps a subset that has since taken this number from lending its
  // name; number 0 skips the lookup.
  if (number >= 1 && gCube.SubsetNames.inRange(number) && gCube.Subsets.inRange(number) &&
      gCube.Subsets(number) == subset)
    name = Trim(gCube.SubsetNames(number));
  // The Universal Subset goes by that name in every list.
  const std::string id = subset.Id == 1 ? std::string("Universal Subset") : m031GetSubsetPrefix(subset) + vbFormat(subset.Id, "###0");
  return name.empty() ? "\"" + id + "\"" : "\"" + name + "\" (" + id + ")";
}

RuntimeError outOfMemoryError(const std::string& doing) {
  const std::string cube = gCubeFilePath.empty() ? std::string() : " of the cube \"" + gCubeFilePath + "\"";
  return outOfMemoryWhile(doing + cube, gCubeFilePath);
}
