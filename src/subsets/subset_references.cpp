#include "subsets/subset_references.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "platform/runtime/text.h"

int16_t subsetNumberOfId(int16_t id) {
  for (int16_t i = 1; i <= gCube.Header.SubsetCount; ++i)
    if (gCube.Subsets(i).Id == id) return i;
  return 0;
}

namespace {
bool cellsShow(const CubeHeaderRecord& h, int16_t subset) {
  const int16_t cells = std::clamp<int16_t>(h.SubsetArrayCount, 0, 16);
  for (int16_t i = 1; i <= cells; ++i)
    if (subsetNumberOfId(h.SubsetArraySubsets(i)) == subset) return true;
  return false;
}
}  // namespace

std::vector<ReferencingSlide> slidesReferencingSubset(int16_t subset) {
  std::vector<ReferencingSlide> found;
  const int32_t count = std::min<int32_t>(gCube.Header.SlideCount, int32_t(gCube.Slides.Count()));
  for (int32_t i = 1; i <= count; ++i) {
    const SlideRecord& slide = gCube.Slides(i);
    const CubeHeaderRecord& h = slide.Header;
    const std::string svName = Trim(slide.Head.SVName);
    bool refers = subsetNumberOfId(h.ActiveSubsetId) == subset ||
                  (h.BrushSubsetId != 0 && subsetNumberOfId(h.BrushSubsetId) == subset);
    if (!refers && svName == "SubsetArray") refers = cellsShow(h, subset);
    if (refers) found.push_back({slide.Head.Id, svName});
  }
  return found;
}

bool subsetArrayShows(int16_t subset) { return cellsShow(gCube.Header, subset); }
