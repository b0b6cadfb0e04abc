/*
 * Makes the header picture with its look fully set before handing it over; the caller owns it and
 * must show it.
 */
#include "shell/ui/array_header_picture.h"

#include "platform/picture/picture_box.h"

std::unique_ptr<PictureBox> newArrayHeaderPicture(QWidget* container, int top, int width, int height) {
  auto picture = std::make_unique<PictureBox>(container);
  picture->setBorderStyle(0);
  picture->Move(60, top, width, height);
  picture->setBackColor(0xFFFFFF);
  picture->setFillStyle(0);
  picture->setVisible(false);
  return picture;
}
