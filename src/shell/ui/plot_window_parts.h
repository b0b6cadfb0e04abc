#pragma once
// The parts that the single-plot windows (W24, W25, W38, W90, W101, W114) are built from: the white
// picture the plot is drawn on, framed by its 3-D base panel, and the hidden circle markers that
// show a chosen point over the plot.

#include <cstdint>
#include <memory>

class Panel3D;
class PictureBox;
class QWidget;
class ShapeControl;

// The base panel at (60, `top`), `width` x `height` twips, and the picture inside it with a
// 60-twip margin: white, black ink, solid fill, no border.
void newPlotPicture(QWidget* container, int top, int width, int height,
                    std::unique_ptr<Panel3D>& basePanel, std::unique_ptr<PictureBox>& picture);
// A hidden circle of 300 x 300 twips in `colour`, its line `width` pixels wide.
std::unique_ptr<ShapeControl> newPointMarker(QWidget* picture, int32_t colour, int width);
