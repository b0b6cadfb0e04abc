#pragma once
// What refers to a subset and so keeps it from being deleted: slides whose stored header names
// it, and the cells of the Subset Array SV.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/vb_array.h"

// The slides found by the last m022GetSlidesReferencingSubset, entries 1..gReferencingSlideCount.
extern int16_t gReferencingSlideCount;
extern VbArray<int16_t> gReferencingSlideIds;            // SlideHeadRecord.Id
extern VbArray<std::string> gReferencingSlideSVNames;    // trimmed SlideHeadRecord.SVName

// The subset number whose identifier is `id`, 0 for none.
int16_t subsetNumberOfId(int16_t id);
// Fills the referencing-slide globals with the slides, in slide order, whose stored active or
// brush subset is `subset`, or, for a slide of the Subset Array SV, one of whose stored cells is.
// Identifiers are looked up among the live subsets: one that names no subset matches nothing.
void m022GetSlidesReferencingSubset(int16_t subset);
// True when one of the current Subset Array cells shows `subset`.
bool subsetArrayShows(int16_t subset);

// Positions in CubeRecord.Slides of the slides whose stored active or brush subset identifier is
// `id`: the slides that go with the subset when it is deleted.
std::vector<int16_t> slidesNamingSubsetId(int16_t id);
// Removes the slides at `positions` (ascending), keeps the others in order, sets the slide
// counts and writes the whole cube. With no slide left the array keeps one unread element.
void removeSlidesAt(const std::vector<int16_t>& positions);
