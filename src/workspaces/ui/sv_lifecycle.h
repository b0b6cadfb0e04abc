#pragma once
// Starting and closing the SVs (analysis workspaces). Switching SVs is always the pair
// m003CloseCurrentSV and m003StartCurrentSV, with the new SV stored in gCurrentSV between
// the two. The dispatch table picks the SV's own start and close procedures (sv_starts.h,
// sv_layouts.h) by SV; Dock (sv_docking.h) finds its rows the same way.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "shell/sampling.h"
#include "shell/ui/error_reporter.h"  // gCurrentSVText, which the SV starts set
#include "workspaces/current_sv.h"
#include "workspaces/ui/sv_docking.h"
#include "workspaces/ui/sv_layouts.h"
#include "workspaces/ui/sv_starts.h"

extern int16_t gKeepSVLayout;       // 1: the next SV start keeps the windows where they are
extern int16_t gArrayWindowStarting;  // 1 while an array SV's start shows its array window
extern int16_t gUnloadAllowed;      // 1 while an SV close unloads a virtual matrix window

// How a start treats sampling and the subset windows W159 and W158.
enum class SVStartGroup {
  NoSamplingNoSubsets,  // sampling off; the subset windows hidden and their button disabled
  NoSampling,           // sampling off; the subset windows aside during the start, then back
  Sampling,             // the subset windows aside during the start, then back
};

// One row of the SV dispatch: the procedures of one SV.
struct SVDispatchRow {
  SV sv;
  SVStartGroup group;
  void (*start)();
  void (*close)();
};
// The 26 rows in dispatch order.
std::span<const SVDispatchRow> svDispatchTable();
// The row of an SV, nullptr for SV::None.
const SVDispatchRow* findSVDispatchRow(SV sv);

// Starts the SV of gCurrentSV: sampling and subset-window steps, then the SV's own start,
// then the sampling display. A key that names no SV (a damaged control file, cube header or
// slide) starts the Select Cube SV and selects its row. Errors rise to the caller.
void m003StartCurrentSV();
// Closes the help window and W119, runs the SV's close procedure (which stores its windows'
// rectangles and unloads them), stores W159's rectangle when it is shown, and writes the
// control record. Errors rise to the caller.
void m003CloseCurrentSV();
