#pragma once
// The Subsets SV's own start and close: its manager panel W152, the subset list W153 and the
// record windows of other subsystems (W48, W47, W46, W35) through their seams.

void m003StartSubsetsSV();
void m003CloseSubsetsSV();

// Fill and show the record windows of the Subsets SV; unset, the window is left out.
extern void (*gStartForm047Procedure)();
extern void (*gStartForm046Procedure)();
extern void (*gStartForm035Procedure)();
// Their close: store the rectangles and unload.
extern void (*gCloseSubsetsRecordWindowsProcedure)();
