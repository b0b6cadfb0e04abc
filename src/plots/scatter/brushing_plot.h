#pragma once
// The Brushing SV's plot (W90): the active subset's records on the plane of the base and fixed
// measure, composed like the single scatter plot, with the brush subset's records marked.

class DrawingTarget;

// Processing-window operation 27 on W90's picture. The record list of the active subset is built
// again; an empty one clears the picture and says so there, and leaves nothing that a click or a
// box could take for a plot.
void m018LockedInitForm090(DrawingTarget& target);
