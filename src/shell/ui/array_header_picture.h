#pragma once
// The picture an array window draws its header on while the header stands outside the grid's
// picture.

#include <memory>

class PictureBox;
class QWidget;

// At (60, `top`), `width` x `height` twips: white, solid fill, no border, and hidden until a
// drawing puts the header on it.
std::unique_ptr<PictureBox> newArrayHeaderPicture(QWidget* container, int top, int width, int height);
