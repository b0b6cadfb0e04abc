#pragma once
// The scatter cell laid over the plot frame (gPlotFrame*) of a plot drawn on a whole picture, for
// as long as the object lives, so that the cell's titles, scales and date labels can be drawn
// for it: the data area is the plot's own, shifted `xOffset` twips to the right, and both axes
// are linear, ticked at the quarters of the data area. The plot's data area comes back at the
// end, so that its point positions and click lookups are not disturbed.

class DrawingTarget;

class PlotFrameAsCell {
public:
  PlotFrameAsCell(DrawingTarget& target, float xOffset);
  ~PlotFrameAsCell();
  PlotFrameAsCell(const PlotFrameAsCell&) = delete;
  PlotFrameAsCell& operator=(const PlotFrameAsCell&) = delete;

private:
  float m_left, m_top, m_right, m_bottom, m_width, m_height;
};
