/*
 * Lays out and paints the background of a partition plot from the picture size and the height of
 * one text line. The boxes are painted from the outside in, each covering the middle of the one
 * before, so their order matters, and the quarter lines come last. The frame and data area values
 * stay in shared state for the drawing that follows.
 */
#include "partitions/partition_plot_frame.h"

#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/scatter_cell_inputs.h"
#include "shell/error_state.h"

namespace {
constexpr int32_t kPartitionFrameGrey = 0xE0E0E0;
constexpr int32_t kPartitionFrameWhite = 0xFFFFFF;
constexpr int32_t kPartitionPanelYellow = 0x80FFFF;
constexpr int32_t kPartitionFrameBlack = 0;
}  // namespace

void m043DrawPlotFrame(DrawingTarget& target) {
  gCurrentProcName = "m043DrawPlotFrame";
  setPlotFont(target, 8);
  gPlotMargin = 90;
  const float t = m009GetTextHeight(target, "A");
  gPlotTextHeight = t;
  const float W = gPlotWidth, H = gPlotHeight, m = gPlotMargin;
  // With m = 90 and t = 160, c is 500 and d is 420, so a picture 6000 wide gets a data area from
  // 500 to 5580, 5080 wide.
  const float c = 2 * (m + t);
  const float d = c - t / 2;
  gDataAreaLeft = c;
  gDataAreaTop = d;
  gDataAreaWidth = W - c - d;
  gDataAreaHeight = H - c - d;
  gDataAreaRight = gDataAreaLeft + gDataAreaWidth;
  gDataAreaBottom = gDataAreaTop + gDataAreaHeight;
  // The point mapping of these plots is linear on both axes.
  gLogAxesEnabled = 0;

  m009SetFillStyle(target, 0);
  m009SetFillColor(target, kPartitionFrameGrey);
  gPlotFrameLeft = m;
  gPlotFrameTop = m;
  gPlotFrameRight = W - m;
  gPlotFrameBottom = H - m;
  gPlotFrameWidth = gPlotFrameRight - gPlotFrameLeft;
  gPlotFrameHeight = gPlotFrameBottom - gPlotFrameTop;
  m009DrawSolidBox(target, gPlotFrameLeft, gPlotFrameTop, gPlotFrameRight, gPlotFrameBottom, kPartitionFrameGrey);
  m009SetFillColor(target, kPartitionFrameWhite);
  m009DrawSolidBox(target, m + t, m + t, W - m - t, H - m - t, kPartitionFrameWhite);
  m009SetFillColor(target, kPartitionPanelYellow);
  // The insets differ by side but leave a yellow strip m wide around the data area: on the left c
  // - (m + 2t) = m, on the top d - (m + 1.5t) = m.
  m009DrawSolidBox(target, m + 2 * t, m + 1.5f * t, W - m - 1.5f * t, H - m - 2 * t, kPartitionFrameBlack);
  m009SetFillColor(target, kPartitionFrameWhite);
  m009DrawSolidBox(target, gDataAreaLeft, gDataAreaTop, gDataAreaRight, gDataAreaBottom, kPartitionFrameBlack);
  for (int k = 1; k <= 3; ++k) {
    const float y = gDataAreaTop + float(k) * gDataAreaHeight / 4;
    const float x = gDataAreaLeft + float(k) * gDataAreaWidth / 4;
    m009DrawLine(target, gDataAreaLeft, y, gDataAreaRight, y, kPartitionFrameGrey, false);
    m009DrawLine(target, x, gDataAreaTop, x, gDataAreaBottom, kPartitionFrameGrey, false);
  }
}
