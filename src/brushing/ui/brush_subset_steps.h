#pragma once
// The Brushing SV's steps that span its windows: creating and updating a brush subset from W90's
// box, taking a W60 row as the subset to update, and the fills of W124, W98 and W99.

#include <string>

// W90 Apply in mode 1: a new XY region subset from the box, made the brush and the selected
// subset, W60's last row selected. At 32,767 subsets (or identifiers) W60 says so; no subset.
void m018CreateBrushSubset();
// W90 Apply in mode 2: the brush subset takes the box's bounds and measures.
void m018UpdateBrushSubset();
// Takes W60 row gBrushListRow as the subset to update: its measures become the plotted ones, it
// becomes the brush subset, W90 is redrawn and its box shown.
void m018ClickForm060List();
// SV start: mode 1 when the cube has no region subset, else 0.
void m018SetBrushSubsetMode();
// gBrushLogScale from the base and fixed measures' scales; W124's notice follows it.
void m018InitForm124();
void m018InitForm098();
void m018InitForm099();
// The lists of W98 and W99 take clicks (when the cube has more than one measure).
void unlockBrushingMeasureLists();
// The SV's close: the lists of W98, W99 and W159 take clicks again.
void m018UnlockBrushingLists();

// Whether a measure has a logarithmic scale (its scale entry is not "0").
bool measureHasLogScale(int16_t measure);
