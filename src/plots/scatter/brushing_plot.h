#pragma once
// The plots of the Brushing SV (W90) and the Separation SV (W66): the active subset's records on
// the plane of the base and fixed measure, composed like the single scatter plot, in the
// separation colours, W90's with the brush subset's records marked.

class DrawingTarget;

// Processing-window operation 27 on W90's picture. The record list of the active subset is built
// again; an empty one clears the picture and says so there, and leaves nothing that a click or a
// box could take for a plot.
void m018LockedInitForm090(DrawingTarget& target);
// Operation 28 on W66's picture or a metafile, the same steps: a subset without records says so
// on the picture rather than leaving the last plot to answer clicks.
void m018LockedInitForm066(DrawingTarget& target);
