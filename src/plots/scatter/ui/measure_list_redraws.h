#pragma once
// What a choice or a Jitter or Reverse change in a measure list redraws in the scatter-type SVs:
// the follow-ups that installScatterWindows gives the measure lists (MeasureListFollowUps).

class MeasureRoleWindow;

// After a choice of measure in `list`: the matrix and plots of the current SV that show it.
void redrawAfterScatterMeasureChoice(MeasureRoleWindow& list, bool viaList);
// After a Jitter or Reverse change in `list`: W21 and W22 (and W192 for its own jitter) filled
// again, then the plot of the current SV.
void refillScatterFlagLists(MeasureRoleWindow& list);
void redrawScatterPlotAfterFlagChange(MeasureRoleWindow& list);

// After a choice of measure: the redraws of the current SV for W21 (or W22).
void m008RedrawAfterMeasureChoice(bool fromFixedList);
// The plot of the current SV after a jitter or Reverse change in W21, W22 or W192.
void m008RedrawPlotAfterFlagChange();
