#pragma once
// The Magnification SV's plot (W101): the active subset's records on the plane of the base and
// fixed measure, composed like the single scatter plot. Reduced ranges narrow the axes and leave
// out the records beyond them; the caller forces the scale mode to the cube's.

class DrawingTarget;

// Processing-window operation 24 on W101's picture. Returns true when a plot was drawn, and
// records it in gMagnifiedPlot. An empty subset clears the picture and says so there; an empty
// subset or a cancelled drawing leaves gMagnifiedPlot saying that no plot is shown.
bool m019LockedInitForm101(DrawingTarget& target);
