#pragma once
// What refers to a subset and so keeps it from being deleted: slides whose stored header names
// it, and the cells of the Subset Array SV.

#include <cstdint>
#include <string>
#include <vector>

struct ReferencingSlide {
  int16_t Id = 0;
  std::string SVName;  // trimmed
};

// The subset number whose identifier is `id`, 0 for none.
int16_t subsetNumberOfId(int16_t id);
// The slides, in slide order, whose stored active or brush subset is `subset`, or, for a slide of
// the Subset Array SV, one of whose stored cells is.
std::vector<ReferencingSlide> slidesReferencingSubset(int16_t subset);
// True when one of the current Subset Array cells shows `subset`.
bool subsetArrayShows(int16_t subset);
