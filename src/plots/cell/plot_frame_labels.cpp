/*
 * Draws cell titles, scales and date labels for a whole-picture plot by holding a PlotFrameAsCell
 * around the matching m051 call; centred text uses the plot's own data area and adds the shift
 * itself.
 */
#include "plots/cell/plot_frame_labels.h"

#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/cell/cell_grid_scales.h"
#include "plots/cell/plot_frame_as_cell.h"
#include "plots/cell/scatter_cell.h"
#include "shell/error_state.h"

void m008DrawTitles(DrawingTarget& target, const ScatterInputs& in, float xOffset) {
  // Lives until the function returns, so the data area is restored only after the titles are
  // drawn.
  PlotFrameAsCell cell(target, xOffset);
  m051DrawTitles(target, in);
}

void m008DrawScales(DrawingTarget& target, const ScatterInputs& in, float xOffset) {
  PlotFrameAsCell cell(target, xOffset);
  m051DrawScales(target, in);
}

void m008PrintExactVerDateScale(DrawingTarget& target, const ScatterInputs& in, float xOffset) {
  PlotFrameAsCell cell(target, xOffset);
  m051PrintExactVerDateScale(target, in);
}

void m008DrawCentredText(DrawingTarget& target, float y, float xOffset, const std::string& text,
                         int32_t colour) {
  const float w = m009GetTextWidth(target, text);
  m009SetForeColor(target, colour);
  // A 1000 wide text over a 4000 wide area starts 1500 from its shifted left edge.
  m009DrawText(target, gDataAreaLeft + xOffset + (gDataAreaWidth - w) / 2, y, text, 0);
  m009SetForeColor(target, 0);
}
