/*
 * Finds the slides and Subset Array cells that refer to a subset, and removes slides from the
 * cube. Slides and cells hold subset identifiers, which are turned into current subset numbers
 * before they are compared with a number. Slide loops run to the smaller of the header's slide
 * count and the array size, since the two can differ.
 */
#include "subsets/subset_references.h"

#include <algorithm>

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/slide_buffer.h"
#include "shell/sv_catalogue.h"
#include "platform/runtime/text.h"

int16_t subsetNumberOfId(int16_t id) {
  for (int16_t i = 1; i <= gCube.Header.SubsetCount; ++i)
    if (gCube.Subsets(i).Id == id) return i;
  return 0;
}

namespace {
bool cellsShow(const CubeHeaderRecord& h, int16_t subset) {
  // The stored count is held to 0..16 before it is used as an index into the cells.
  const int16_t cells = std::clamp<int16_t>(h.SubsetArray.SubsetArrayCount, 0, 16);
  for (int16_t i = 1; i <= cells; ++i)
    if (subsetNumberOfId(h.SubsetArray.SubsetArraySubsets(i)) == subset) return true;
  return false;
}
}  // namespace

int16_t gReferencingSlideCount = 0;
VbArray<int16_t> gReferencingSlideIds;
VbArray<std::string> gReferencingSlideSVNames;

void m022GetSlidesReferencingSubset(int16_t subset) {
  // Reset before the early return, so the count is right even when the arrays still hold an
  // earlier result.
  gReferencingSlideCount = 0;
  const int32_t count = std::min<int32_t>(gCube.Header.SlideCount, int32_t(gCube.Slides.Count()));
  if (count <= 0) return;
  gReferencingSlideIds.ReDim(1, count);
  gReferencingSlideSVNames.ReDim(1, count);
  for (int32_t i = 1; i <= count; ++i) {
    const SlideRecord& slide = gCube.Slides(i);
    const CubeHeaderRecord& h = slide.Header;
    const std::string svName = Trim(slide.Head.SVName);
    // A brush identifier of 0 means no brush subset and is not looked up.
    bool refers = subsetNumberOfId(h.ActiveSubsetId) == subset ||
                  (h.BrushSubsetId != 0 && subsetNumberOfId(h.BrushSubsetId) == subset);
    // Cells count only for a slide of the Subset Array itself; another slide may carry stored
    // cells it does not show.
    if (!refers && svOfKey(svName) == SV::SubsetArray) refers = cellsShow(h, subset);
    if (!refers) continue;
    gReferencingSlideCount = int16_t(gReferencingSlideCount + 1);
    gReferencingSlideIds(gReferencingSlideCount) = slide.Head.Id;
    gReferencingSlideSVNames(gReferencingSlideCount) = svName;
  }
}

bool subsetArrayShows(int16_t subset) { return cellsShow(gCube.Header, subset); }

std::vector<int16_t> slidesNamingSubsetId(int16_t id) {
  std::vector<int16_t> positions;
  const int32_t count = std::min<int32_t>(gCube.Header.SlideCount, int32_t(gCube.Slides.Count()));
  for (int32_t i = 1; i <= count; ++i) {
    const CubeHeaderRecord& h = gCube.Slides(i).Header;
    // Compares identifiers directly, without a lookup among the live subsets, so it also works
    // once the subset is gone.
    if (h.ActiveSubsetId == id || (h.BrushSubsetId != 0 && h.BrushSubsetId == id))
      positions.push_back(int16_t(i));
  }
  return positions;
}

void removeSlidesAt(const std::vector<int16_t>& positions) {
  const int32_t count = std::min<int32_t>(gCube.Header.SlideCount, int32_t(gCube.Slides.Count()));
  // The kept slides are moved out first because ReDim does not preserve the old elements.
  std::vector<SlideRecord> kept;
  kept.reserve(size_t(std::max<int32_t>(count, 0)));
  for (int32_t i = 1; i <= count; ++i)
    if (std::find(positions.begin(), positions.end(), int16_t(i)) == positions.end())
      kept.push_back(std::move(gCube.Slides(i)));
  const int16_t left = int16_t(kept.size());
  // With none left the list goes as a cube without slides has it: no removed slide stays in the
  // file.
  if (left > 0)
    gCube.Slides.ReDim(1, left);
  else
    gCube.Slides.Erase();
  for (int16_t i = 1; i <= left; ++i) gCube.Slides(i) = std::move(kept[size_t(i - 1)]);
  gCube.Header.SlideCount = left;
  // Positions have shifted, so the old current slide number no longer holds; it is reset before
  // the cube is written.
  gCurrentSlide = 0;
  saveWholeCube();
}
