/*
 * Lays out four clickable thumbnails above two lists and refits the window when it is resized. A
 * click on a thumbnail passes its kind, 1 to 4, to Pic_Click, and kindPicture turns such a number
 * back into the picture. drawFrameAround moves one shared frame around a given picture, so marking
 * a picture takes the mark off the one before.
 */
#include "partitions/ui/form204_divider_diagrams.h"

#include "partitions/ui/partition_window_parts.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "shell/suppress_events.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

namespace {

constexpr int kW204PictureTop = 375;
constexpr int kW204ListTop = 1695;

std::unique_ptr<PictureBox> newDiagramThumbnail(QWidget* c, int left) {
  auto picture = std::make_unique<PictureBox>(c);
  picture->setBorderStyle(0);
  picture->Move(left, kW204PictureTop, 435, 435);
  picture->setBackColor(0xC0FFFF);
  picture->setAutoRedraw(true);
  return picture;
}

std::unique_ptr<ListGrid> newW204List(QWidget* c, const char* name, int left, int width) {
  return newNamedList(c, name, left, kW204ListTop, width, 1620);
}

}  // namespace

Form204::Form204()
    : Form(204, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm204Caption);
  Move(0, 0, 3015, 5100);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 2235);
  Pic002 = newDiagramThumbnail(c, 60);
  Pic004 = newDiagramThumbnail(c, 600);
  Pic005 = newDiagramThumbnail(c, 1140);
  Pic006 = newDiagramThumbnail(c, 1680);
  HelpButton = newButton(c, "HelpButton", "?", 1920, 930, 375);
  StatusBar = newBar(c, "StatusBar", 60, 1395, 2235);
  List2 = newW204List(c, "List2", 60, 285);
  List1 = newW204List(c, "List1", 375, 1920);
  Pic1 = std::make_unique<PictureBox>(c);
  Pic1->Move(-3000, 0, 1500, 300);
  Pic1->setVisible(false);
  KindFrame = std::make_unique<ShapeControl>(c);
  KindFrame->setBorderWidth(3);
  KindFrame->setVisible(false);

  // Kinds count the pictures from left to right and do not follow the digits in their names: kind
  // 2 is Pic004. kindPicture has to keep the same pairing.
  Pic002->onClick = [this] { Pic_Click(1); };
  Pic004->onClick = [this] { Pic_Click(2); };
  Pic005->onClick = [this] { Pic_Click(3); };
  Pic006->onClick = [this] { Pic_Click(4); };
  List1->Click = [this] { List1_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form204::~Form204() = default;

PictureBox* Form204::kindPicture(int kind) const {
  switch (kind) {
    case 1: return Pic002.get();
    case 2: return Pic004.get();
    case 3: return Pic005.get();
    case 4: return Pic006.get();
    // Any other kind gives null, so callers have to test the result; the form keeps ownership of
    // the pictures.
    default: return nullptr;
  }
}

void Form204::drawFrameAround(const PictureBox& picture, float pixel, int32_t colour) {
  const int p = int(pixel);
  KindFrame->setBorderColor(colour);
  // The frame reaches p beyond the picture on each side: with p 15, the thumbnail at 60, 375 and
  // 435 square gets a frame at 45, 360 and 465 square.
  KindFrame->Move(picture.Left() - p, picture.Top() - p, picture.Width() + 2 * p, picture.Height() + 2 * p);
  KindFrame->setVisible(true);
}

void Form204::Form_Load() {
  // 1815 is the list top of 1695 plus 120 left free below the lists.
  m_borderHeight = Height() - ScaleHeight() + 1815;
  m_borderWidth = Width() - ScaleWidth() + 120;
  setSizeLimits(2475, 3420);
}

void Form204::Form_Resize() {
  if (gSuppressEvents == 1) return;
  try {
    const int width = Width() - m_borderWidth;
    const int height = Height() - m_borderHeight;
    if (width < 400 || height < 60) return;
    List1->Move(List1->Left(), kW204ListTop, width - 315, height);
    List2->setHeight(height);
    MessageBar->setWidth(width);
    StatusBar->setWidth(width);
    // Keeps the button's right edge level with the bars: a width of 2235 puts it at 1920, and both
    // end at 2295.
    HelpButton->setLeft(width + 60 - 375);
  } catch (...) {
  }
}

void Form204::HelpButton_Click() { m001ShowHelpWindow(204, Caption()); }
