#pragma once
// The parts that the single-plot windows (W24, W25, W38, W90, W101, W114) are built from: the white
// picture the plot is drawn on, framed by its 3-D base panel, the hidden circle markers that
// show a chosen point over the plot, and the hidden frames that mark a chosen cell of a matrix.

#include <cstdint>
#include <memory>

class Form;
class Panel3D;
class PictureBox;
class PushButton;
class QWidget;
class ShapeControl;

// The base panel at (60, `top`), `width` x `height` twips, and the picture inside it with a
// 60-twip margin: white, black ink, solid fill, no border.
void newPlotPicture(QWidget* container, int top, int width, int height,
                    std::unique_ptr<Panel3D>& basePanel, std::unique_ptr<PictureBox>& picture);
// Refresh and ? side by side, 375 twips square and 120 apart, at (`left`, `top`) of the picture:
// for a plot whose drawing leaves them a place of its own.
void placePlotButtons(PushButton& refresh, PushButton& help, float left, float top);
// A hidden circle of 300 x 300 twips in `colour`, its line `width` pixels wide.
std::unique_ptr<ShapeControl> newPointMarker(QWidget* picture, int32_t colour, int width);
// A hidden rectangle of 300 x 300 twips in `colour`, its line 3 pixels wide: the frame that marks
// a chosen cell of a matrix or an array.
std::unique_ptr<ShapeControl> newCellFrame(QWidget* picture, int32_t colour);

// What a sizable single-plot window's outer size exceeds its base panel by, the panel standing at
// (60, `panelTop`) below the buttons; taken when the window is loaded.
struct PlotPanelMargins {
  int Top = 0;
  int Width = 0;
  int Height = 0;
};
PlotPanelMargins plotPanelMargins(const Form& window, int panelTop);

struct PlotPanelSize {
  int Width = 0;
  int Height = 0;
};
// Fits the base panel and its picture (the panel less 120 twips each way) to the window's new
// size and keeps the help button at the right edge. Returns the panel's size, or {0, 0}, moving
// nothing, when the panel would be too small to hold a plot.
PlotPanelSize fitPlotPanel(const Form& window, const PlotPanelMargins& margins,
                           Panel3D& basePanel, PictureBox& picture, PushButton& help);
// The base panel's size in twips that the last layout of a plot window (W24, W38, W101, W114, the
// partition plots) gave it.
extern float gBasePanelWidth, gBasePanelHeight;

// The header strip of a plot whose header may stand outside the picture: `Picture` at
// (60, `Top`), `Height` twips high, across the panel's width. While the header stands outside,
// the base panel stands below the strip, 120 twips apart.
struct PlotHeaderStrip {
  PictureBox& Picture;
  int Top = 0;
  int Height = 0;
  bool Outside = false;
};
// As above, with the header strip fitted and cleared too.
PlotPanelSize fitPlotPanel(const Form& window, const PlotPanelMargins& margins,
                           Panel3D& basePanel, PictureBox& picture, PushButton& help,
                           const PlotHeaderStrip& strip);

// True when `panel` already is `width` x `height` twips: a resize that leaves the base panel so
// leaves the picture in it, and what was drawn there, as it was.
bool panelKeepsSize(const Panel3D& panel, float width, float height);

// A resized picture shows no plot: it is cleared, and Refresh is enabled and takes the focus.
void clearPlotForRefresh(const Form& window, PictureBox& picture, PushButton& refresh);
