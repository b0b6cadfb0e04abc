#pragma once
// The Z-space's windows at start-up: their Processing operations, metafile rows and the SV
// procedures the SV tables name.

// Builds the Z interval table when it is stale: the equal-width cut at once, the same-count cut
// under the Processing window (operation 52).
void m024BuildZIntervals();
void m024BuildSameCountZIntervals();
// What both Z-space SVs do before their windows: the record list, the Z measure's slice
// settings, the interval table and the slice texts.
void m024PrepareZSpace();

void installZSpaceWindows();
