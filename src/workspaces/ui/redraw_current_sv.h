#pragma once
// The redraw of the current SV: a setting that changes the look of the plot (a palette, a
// display option, the active or brush subset, the sampling choice, a measure) is stored by its
// window, which then calls m018RedrawCurrentSV to draw the current SV's plot window(s) again.
// Windows of other SVs do not exist, so only the current SV is touched.
//
// The table holds one row per SV that has a plot window, in a fixed order; each plot registers
// the procedure that re-initialises its window(s) when its subsystem starts. A row without a
// procedure, an SV without a plot window (Create Cube, Select Cube, Subsets) and SV::None
// redraw nothing.

#include <functional>
#include <span>

#include "shell/sv_catalogue.h"

struct RedrawRow {
  SV sv;
  const char* Procedures;  // what the row runs, for the reader of the table
};

// The 23 rows in their order.
std::span<const RedrawRow> redrawTable();

// Sets the procedure of an SV's row; false for an SV that has no row.
bool registerSVRedraw(SV sv, std::function<void()> procedure);
void unregisterSVRedraw(SV sv);
// True when the row of `sv` has a procedure.
bool svRedrawRegistered(SV sv);

// Runs the procedure of the current SV's row (gCurrentSV). Errors of the
// procedure rise to the caller's handler.
void m018RedrawCurrentSV();

// What a change of the active subset does beyond the windows that show the subset lists (W153,
// W159, W189): every SV that has a plot redraws it for the new subset, except the four whose own
// step rebuilds what they show (the Z-space SVs start again in place, the Q Separation Array takes
// its cells again from the new values, the Subset Array refills its list and draws again). After
// the per-value counts of the new subset, the current SV's step runs: the windows that list the
// values of the separating dimension with their counts in the active subset (W147, W49, W148)
// are filled again, so that no window goes on naming or counting the subset from before.
bool redrawsForNewActiveSubset(SV sv);
// Sets the step of an SV; a later registration replaces it.
void registerActiveSubsetStep(SV sv, std::function<void()> step);
void unregisterActiveSubsetStep(SV sv);
bool activeSubsetStepRegistered(SV sv);
// Runs the current SV's step; nothing for an SV without one. Errors rise to the caller.
void runActiveSubsetStep();

// After a brush change: W60 and W87 refilled where shown; unset, nothing happens.
extern void (*gBrushChangedProcedure)();
