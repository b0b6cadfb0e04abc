#pragma once
// Dock puts the current SV's windows back at their default rectangles: it clears the hidden flag
// of the SV's closable plot-matrix window, writes the SV's default layout into the control
// record, places the windows there and, with a cube open, shows the side windows and redraws
// the plots. Dock All writes every SV's defaults first (m003SetAllDefaultLayouts).

void m003DockCurrentSV();
