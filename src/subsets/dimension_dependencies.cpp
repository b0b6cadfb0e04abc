/*
 * Collects, as lines of text, what still refers to gDimensionToRemove. m025BuildDependencyList
 * empties the text and removal lists, gathers the atomic subsets, then the booleans that depend on
 * them, and adds the separation and dimension array references last. The order matters:
 * m023GetDependentBooleanSubsets reads the atomic subsets found just before. The steps share
 * global arrays in which only the entries up to the matching count are valid.
 */
#include "subsets/dimension_dependencies.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/runtime/format.h"
#include "shell/error_state.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_operations.h"

int16_t gDimensionToRemove = 0;
VbArray<std::string> gDependencyTexts;
int16_t gDependencyCount = 0;
VbArray<int16_t> gDependentAtomicSubsets;
VbArray<std::string> gDependentAtomicNames;
int16_t gDependentAtomicCount = 0;
VbArray<int16_t> gRemovalSubsets;
int16_t gRemovalSubsetCount = 0;
VbArray<int16_t> gDependentBooleanFlags;

namespace {

// Puts `value` at position count + 1, growing the array by blocks of 100.
template <typename T>
void appendDependencyEntry(VbArray<T>& list, int16_t& count, T value) {
  const int32_t next = int32_t(count) + 1;
  // At count 100 with upper bound 100, next is 101 and the bound becomes 200. Emptying a list
  // resets just its count, so the array and its old entries stay and are overwritten from position
  // 1.
  if (!list.IsAllocated() || list.UBound() < next) list.ReDimPreserve(1, next + 99);
  list(next) = std::move(value);
  count = int16_t(next);
}

// "S-3": the kind's prefix and the identifier.
std::string dependencyDisplayName(int16_t subset) {
  const SubsetRecord& s = gCube.Subsets.at(subset);
  return m031GetSubsetPrefix(s) + vbFormat(s.Id, "###0");
}

}  // namespace

void m025GetDependentSubsets(int16_t& dimension) {
  gCurrentProcName = "m025GetDependentSubsets";
  gDependentAtomicCount = 0;
  int16_t names = 0;
  for (int16_t s = 1; s <= gCube.Header.SubsetCount; ++s) {
    const SubsetRecord& r = gCube.Subsets.at(s);
    // Class 2 atomics are passed over whatever their AtomicDimension holds, so an equal number
    // there does not count as a reference.
    if (r.Kind != 1 || r.AtomicClass == 2 || r.AtomicDimension != dimension) continue;
    // Both lists grow together, so position i in each stands for the same subset.
    appendDependencyEntry(gDependentAtomicNames, names, dependencyDisplayName(s));
    appendDependencyEntry(gDependentAtomicSubsets, gDependentAtomicCount, s);
  }
}

void m023GetDependentBooleanSubsets() {
  gCurrentProcName = "m023GetDependentBooleanSubsets";
  const int16_t count = gCube.Header.SubsetCount;
  gDependentBooleanFlags.ReDim(1, std::max<int32_t>(count, 1));
  for (int16_t i = 1; i <= gDependentAtomicCount; ++i) {
    m012BuildDependentSubsetArray(gDependentAtomicSubsets(i));
    // Flags by subset number, instead of a direct append, list a boolean once even when it reaches
    // several atomics: if atomics 2 and 3 both lead to subset 5, flag 5 is set twice and yields
    // one line.
    for (int16_t k = 1; k <= gDependentSubsetCount; ++k) gDependentBooleanFlags(gDependentSubsets(k)) = 1;
  }
  gCurrentProcName = "m023GetDependentBooleanSubsets";
  for (int16_t s = 1; s <= count; ++s) {
    if (gDependentBooleanFlags(s) == 0) continue;
    appendDependencyEntry(gDependencyTexts, gDependencyCount,
                          "Boolean Subset \"" + dependencyDisplayName(s) + "\"");
    appendDependencyEntry(gRemovalSubsets, gRemovalSubsetCount, s);
  }
}

void m025BuildDependencyList() {
  gCurrentProcName = "m025BuildDependencyList";
  gDependencyCount = 0;
  gRemovalSubsetCount = 0;
  const int16_t d = gDimensionToRemove;
  int16_t dimension = d;
  m025GetDependentSubsets(dimension);
  for (int16_t i = 1; i <= gDependentAtomicCount; ++i)
    appendDependencyEntry(gDependencyTexts, gDependencyCount,
                          "Atomic Subset \"" + gDependentAtomicNames(i) + "\"");
  if (gDependentAtomicCount > 0) m023GetDependentBooleanSubsets();
  gCurrentProcName = "m025BuildDependencyList";
  if (gCube.Header.QuantileArrays.UniArrayDimension == d)
    appendDependencyEntry(gDependencyTexts, gDependencyCount,
                          std::string("Referenced by Quantile Separation Array"));
  if (separationDimensionInUse() == d)
    appendDependencyEntry(gDependencyTexts, gDependencyCount, std::string("Referenced by Separation"));
  const CubeHeaderRecord& h = gCube.Header;
  const int32_t cells = std::clamp<int32_t>(h.DimensionArray.DimensionArrayCount, 0, 9);
  for (int32_t i = 1; i <= cells; ++i) {
    if (h.DimensionArray.DimensionArrayDimensions(i) != d) continue;
    appendDependencyEntry(gDependencyTexts, gDependencyCount,
                          std::string("Referenced by Dimension Array"));
    // One line is enough, however many cells name the dimension.
    break;
  }
}
