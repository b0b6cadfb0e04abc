#pragma once
// The subsets' choices of the open cube have one owner. The active subset, the brush subset and
// the sampling choice live in the header alone: the plots, lists and status texts read them here,
// and the windows change them only through the setters, which store the header at once as the
// subset windows always did (the caller redraws).
//
// The subset selected in the subset lists is kept apart from the header's on purpose: the working
// selection is taken from the stored one only when a cube is opened (the general copy step also
// runs after a measure is removed, where it would undo the user's choice), and is never stored.

#include <cstdint>
#include <vector>

#include "cube/cube_header_record.h"

// gCube.Header.ActiveSubset: 1..SubsetCount (the reader mends 0 or a number beyond the count to 1).
int16_t activeSubset();
// gCube.Header.BrushSubset: 0 = none (the reader mends a number beyond the count to 0).
int16_t brushSubset();

// The active subset's number alone; the identifier stored beside it is left as it is.
void setActiveSubset(int16_t subset);
// The active subset's number and, beside it, that subset's identifier.
void setActiveSubsetAndId(int16_t subset);
// The brush subset's number and its identifier (0 and 0: none).
void setBrushSubset(int16_t subset);
// The same in memory only, for a step that writes the whole cube next.
void placeBrushSubset(int16_t subset);

// The working selection of the subset lists, 0 before any.
int16_t selectedSubset();
void setSelectedSubset(int16_t subset);
// An opened cube's: the stored selection (gCube.Header.SelectedSubset), or the Universal Subset
// when it stores 0 or one it does not have.
void takeStoredSelectedSubset();

// The sampling option in force, 0..10 (0 = off): the stored one, read as 0 outside 0..10.
int16_t sampleChoice();
// W91's pick: stored at once, and the sample size follows.
void setSampleChoice(int16_t choice);

// ---- the subset numbers a header holds (active, brush, selected) after subsets leave the cube;
// each works on the open cube's header or a slide's, in memory. The Subset Array cells hold
// subset identifiers, which no removal changes. ----
// Subset `deleted` is gone: the numbers above it move down one.
void lowerHeaderSubsetsAbove(CubeHeaderRecord& header, int16_t deleted);
// Subsets were removed: each number 1..count follows `newNumber` (indexed by the old number, 0
// for a removed subset); a removed active or selected subset becomes the Universal Subset, a
// removed brush subset none.
void followSubsetRenumbering(CubeHeaderRecord& header, const std::vector<int16_t>& newNumber);
