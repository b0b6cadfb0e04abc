#include "plots/cell/plot_frame_labels.h"

#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/cell/cell_grid_scales.h"
#include "plots/cell/scatter_cell.h"
#include "shell/error_state.h"

namespace {

// Lays the cell over the plot frame for one labelling call and puts the plot's own layout back
// afterwards, so that the point positions and the click lookups of the plot are not disturbed.
class PlotFrameAsCell {
public:
  PlotFrameAsCell(DrawingTarget& target, float xOffset)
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
      gLinearXTickXs(k) = gDataAreaLeft + float(k - 1) * m_width / 4;
      gLinearYTickYs(k) = gDataAreaTop + float(k - 1) * m_height / 4;
    }
  }
  ~PlotFrameAsCell() {
    gDataAreaLeft = m_left;
    gDataAreaTop = m_top;
    gDataAreaRight = m_right;
    gDataAreaBottom = m_bottom;
    gDataAreaWidth = m_width;
    gDataAreaHeight = m_height;
  }
  PlotFrameAsCell(const PlotFrameAsCell&) = delete;
  PlotFrameAsCell& operator=(const PlotFrameAsCell&) = delete;

private:
  float m_left, m_top, m_right, m_bottom, m_width, m_height;
};

}  // namespace

void m008DrawTitles(DrawingTarget& target, float xOffset) {
  PlotFrameAsCell cell(target, xOffset);
  m051DrawTitles(target);
}

void m008DrawScales(DrawingTarget& target, float xOffset) {
  PlotFrameAsCell cell(target, xOffset);
  m051DrawScales(target);
}

void m008PrintExactVerDateScale(DrawingTarget& target, float xOffset) {
  PlotFrameAsCell cell(target, xOffset);
  m051PrintExactVerDateScale(target);
}

void m008DrawCentredText(DrawingTarget& target, float y, float xOffset, const std::string& text,
                         int32_t colour) {
  const float w = m009GetTextWidth(target, text);
  m009SetForeColor(target, colour);
  m009DrawText(target, gDataAreaLeft + xOffset + (gDataAreaWidth - w) / 2, y, text, 0);
  m009SetForeColor(target, 0);
}
