#pragma once
// The frame both partition plots are drawn in: a grey border, a white band, the yellow panel that
// carries titles and scales, and the white data area with its quarter grid. Laid out on the
// whole picture (gPlotWidth x gPlotHeight) with Arial 8 bold: margin 90 twips, and the text
// height t of "A" in that font setting the bands (c = 2 (90 + t) on the left and bottom, c - t/2
// on the right and top).

class DrawingTarget;

// Draws the frame and sets gPlotMargin, gPlotTextHeight, gPlotFrame* and gDataArea*.
void m043DrawPlotFrame(DrawingTarget& target);
