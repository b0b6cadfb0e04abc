/*
 * Holds which subsets are active, brushed and selected, and the sample choice. Active, brush and
 * sample choices live in the cube header and are saved by their setters, while the selection is a
 * working copy that its setter never writes back. The last two functions correct a header's subset
 * numbers after deletion or renumbering and leave saving to the caller.
 */
#include "subsets/subset_choices.h"

#include "cube/cube_events.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "shell/sampling.h"

namespace {
int16_t gWorkingSelectedSubset = 0;

// Number 0 stands for no subset and gets ID 0 without a lookup.
int16_t idOfSubset(int16_t subset) { return subset == 0 ? int16_t(0) : gCube.Subsets.at(subset).Id; }
}  // namespace

int16_t activeSubset() { return gCube.Header.ActiveSubset; }

int16_t brushSubset() { return gCube.Header.BrushSubset; }

void setActiveSubset(int16_t subset) {
  gCube.Header.ActiveSubset = subset;
  // Runs after the header changes, so hooks that ask for the active subset get the new one.
  runShownChangedHooks();
  saveCubeHeader();
}

void setActiveSubsetAndId(int16_t subset) {
  CubeHeaderRecord& h = gCube.Header;
  h.ActiveSubset = subset;
  h.ActiveSubsetId = idOfSubset(subset);
  runShownChangedHooks();
  saveCubeHeader();
}

// Changes the header in memory only; the caller saves it.
void placeBrushSubset(int16_t subset) {
  CubeHeaderRecord& h = gCube.Header;
  h.BrushSubset = subset;
  h.BrushSubsetId = idOfSubset(subset);
}

void setBrushSubset(int16_t subset) {
  placeBrushSubset(subset);
  saveCubeHeader();
}

int16_t selectedSubset() { return gWorkingSelectedSubset; }

void setSelectedSubset(int16_t subset) { gWorkingSelectedSubset = subset; }

void takeStoredSelectedSubset() {
  const CubeHeaderRecord& h = gCube.Header;
  gWorkingSelectedSubset =
      h.SelectedSubset < 1 || h.SelectedSubset > h.SubsetCount ? int16_t(1) : h.SelectedSubset;
}

int16_t sampleChoice() {
  const int16_t stored = gCube.Header.SampleChoice;
  return stored < 0 || stored >= kSampleChoiceCount ? int16_t(0) : stored;
}

void setSampleChoice(int16_t choice) {
  gCube.Header.SampleChoice = choice;
  saveCubeHeader();
  m001SetSampleSize(choice);
}

void lowerHeaderSubsetsAbove(CubeHeaderRecord& h, int16_t deleted) {
  // With 3 deleted, 5 becomes 4 while 2 and 3 stay, so a choice of the deleted subset itself is
  // not settled here.
  for (int16_t* n : {&h.ActiveSubset, &h.BrushSubset, &h.SelectedSubset})
    if (*n > deleted) *n = int16_t(*n - 1);
}

void followSubsetRenumbering(CubeHeaderRecord& h, const std::vector<int16_t>& newNumber) {
  const int32_t count = int32_t(newNumber.size()) - 1;
  auto followOr = [&](int16_t& n, int16_t fallback) {
    // Indexed by old number, with 0 for a subset that is gone: {0, 1, 0, 2} turns 3 into 2 and
    // sends 2 to the fallback. Numbers outside the table stay unchanged.
    if (n >= 1 && n <= count) n = newNumber[size_t(n)] != 0 ? newNumber[size_t(n)] : fallback;
  };
  followOr(h.ActiveSubset, 1);
  followOr(h.BrushSubset, 0);
  followOr(h.SelectedSubset, 1);
}
