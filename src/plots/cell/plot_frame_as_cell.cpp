/*
 * Lends the shared cell geometry to a plot drawn on a whole picture: the constructor saves the
 * data area and sets up the frame, and the destructor puts the data area back.
 */
#include "plots/cell/plot_frame_as_cell.h"

#include "drawing/cell_geometry.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/cell/cell_grid_scales.h"
#include "plots/cell/scatter_cell.h"

PlotFrameAsCell::PlotFrameAsCell(DrawingTarget& target, float xOffset)
    : m_left(gDataAreaLeft), m_top(gDataAreaTop), m_right(gDataAreaRight), m_bottom(gDataAreaBottom),
      m_width(gDataAreaWidth), m_height(gDataAreaHeight) {
  setCellFrame(gPlotFrameLeft + xOffset, gPlotFrameTop, gPlotFrameWidth, gPlotFrameHeight);
  m051ComputeCellSizes(target);
  gDataAreaLeft = m_left + xOffset;
  gDataAreaRight = m_right + xOffset;
  gDataAreaTop = m_top;
  gDataAreaBottom = m_bottom;
  gDataAreaWidth = m_width;
  gDataAreaHeight = m_height;
  gAxisKindsText = "StdVerStdHor";
  gLogXLeftRoom = gLogXRightRoom = gLogYTopRoom = gLogYBottomRoom = 0;
  for (int k = 1; k <= 5; ++k) {
    // Left edge 1000 and width 4000 put the five ticks at 1000, 2000, 3000, 4000 and 5000.
    gLinearXTickXs(k) = gDataAreaLeft + float(k - 1) * m_width / 4;
    gLinearYTickYs(k) = gDataAreaTop + float(k - 1) * m_height / 4;
  }
}

// Only the six data area values are restored; the cell frame, axis kinds, log rooms and ticks keep
// what the constructor set.
PlotFrameAsCell::~PlotFrameAsCell() {
  gDataAreaLeft = m_left;
  gDataAreaTop = m_top;
  gDataAreaRight = m_right;
  gDataAreaBottom = m_bottom;
  gDataAreaWidth = m_width;
  gDataAreaHeight = m_height;
}
