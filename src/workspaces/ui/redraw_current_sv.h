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

// What the subset windows (W159) run for the current SV beyond its redraw, installed by the windows
// of the SVs that need it; unset, nothing happens. After the recount of a new active subset: the
// step of the current SV (restart of the Z-space SVs, refill of the value windows). After a brush
// change: W60 and W87 refilled where shown.
extern void (*gActiveSubsetStepProcedure)();
extern void (*gBrushChangedProcedure)();
