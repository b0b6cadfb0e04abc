#pragma once
// The redraw of the current SV: a setting that changes the look of the plot (a palette, a
// display option, the active or brush subset, the sampling choice, a measure) is stored by its
// window, which then calls m018RedrawCurrentSV to draw the current SV's plot window(s) again.
// Windows of other SVs do not exist, so only the current SV is touched.
//
// The table holds one row per SV that has a plot window, in a fixed order; each plot registers
// the procedure that re-initialises its window(s) when its subsystem starts. A row without a
// procedure, an SV without a plot window ("CreateCube", "SelectCube", "Subsets") and any other
// key redraw nothing.

#include <functional>
#include <span>
#include <string>
#include <string_view>

struct RedrawRow {
  const char* SVKey;
  const char* Procedures;  // what the row runs, for the reader of the table
};

// The 23 rows in their order.
std::span<const RedrawRow> redrawTable();

// Sets the procedure of an SV's row; false for a key that has no row.
bool registerSVRedraw(std::string_view svKey, std::function<void()> procedure);
void unregisterSVRedraw(std::string_view svKey);
// True when the row of `svKey` has a procedure.
bool svRedrawRegistered(std::string_view svKey);

// Runs the procedure of the current SV's row (gCurrentSV). Errors of the
// procedure rise to the caller's handler.
void m018RedrawCurrentSV();
