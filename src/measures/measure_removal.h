#pragma once
// Removing a defined measure with everything that depends on it: the subsets that test it (and
// the boolean subsets built on them) and the slides that show it. The dependency lines and the
// subset lists are those of the dimension removal (subsets/dimension_dependencies.h); the
// slides are listed here.

#include <cstdint>
#include <string>

#include "cube/cube_header_record.h"
#include "platform/runtime/vb_array.h"

struct SlideRecord;

extern VbArray<int16_t> gDependentSlides;  // 1..gDependentSlideCount, positions in Slides
extern int16_t gDependentSlideCount;

// Subsets that test `measure` directly (atomic, region), in subset order; appended to the
// removal list too.
void m023GetDependentSubsets(int16_t& measure);
// Whether a header (a slide's copy) shows measure `m` in a plot's choices: such a slide goes with
// the measure.
bool m023HeaderShowsMeasure(const CubeHeaderRecord& header, int16_t m);
// Adds slide `slide` when its header copy shows the selected measure.
void m023GetDependentSlides(const CubeHeaderRecord& header, int16_t& slide, const std::string& description);
// The whole list for gFunctionsSelectedMeasure.
void m023BuildDependencyList();

// A measure number after measure `removed` of `oldCount` is gone: later ones move down by one;
// the removed last measure becomes the one before it.
void m023RenumberMeasureReference(int16_t& value, int16_t removed, int16_t oldCount);
// Every measure field of a header after the removal: single fields renumbered, list entries that
// named the removed measure dropped (an emptied list holds measure 1), so that nothing names a
// measure beyond the new count.
void m023RenumberHeaderMeasures(CubeHeaderRecord& header, int16_t removed, int16_t oldCount);
// Every measure field of a header after `by` measures were put in before measure `from` (another
// program's new measures taken in before this program's): that one and every later one move on.
void m023MoveHeaderMeasures(CubeHeaderRecord& header, int16_t from, int16_t by);
void m023RenumberSlideMeasures(SlideRecord& slide, int16_t removed, int16_t oldCount);

void m023RemoveDependentAtomicSubsets();
void m023RemoveDependentSlides();
// The dependants and the live references, in memory; the measure itself stays.
void m023RemoveMeasureDependents();
// Operation 25: the measure's elements and column out of the cube, then one whole write, after
// which the measure before the removed one is gFunctionsSelectedMeasure. A failed write rises to
// the caller; where the user kept the other program's cube, the removed measure stays the choice.
void m023LockedRemoveFMeasure();
