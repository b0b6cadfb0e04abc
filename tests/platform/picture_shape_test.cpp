/*
 * Checks shape and line controls laid over a picture by reading single pixels. The fixture paints
 * columns 0 to 99 black and leaves the rest white, so one control can be tried on both grounds.
 * Each test puts its controls on the picture's widget, then compares what the screen shows,
 * controls included, with the expected colour. The picture's own image is read separately, to
 * prove that a control leaves it alone.
 */
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/colour.h"
#include "platform/core/screen.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "platform/runtime/colour_names.h"
#include "pixel_twips.h"

namespace {

// A white picture whose left half is black: an inverting outline shows white on the left and
// black on the right.
class ShapeTest : public testing::Test {
protected:
  void SetUp() override {
    host.resize(300, 200);
    pic = std::make_unique<PictureBox>(&host);
    pic->setBorderStyle(0);
    pic->Move(0, 0, itx(200), ity(120));
    pic->setBackColor(kWhite);
    // The end pixel of a filled box is painted too, so ending at 99 puts the black/white edge
    // between columns 99 and 100, where the tests expect it.
    pic->Line(0, 0, static_cast<float>(itx(99)), static_cast<float>(ity(119)), kBlack,
              PictureBox::Box::BF);
    host.show();
  }
  int32_t screen(int x, int y) {
    // Every call grabs afresh, so a change to a control or the drawing shows at once. The grab
    // stays in shot for tests that read many pixels from one picture.
    shot = pic->widget()->grab().toImage();
    return fromQColor(shot.pixelColor(x, y));
  }
  int32_t drawn(int x, int y) const { return fromQColor(QColor(pic->image().pixel(x, y))); }

  // Declared before pic so that it is destroyed after it: the box goes while its host widget still
  // exists.
  QWidget host;
  std::unique_ptr<PictureBox> pic;
  QImage shot;
};

TEST_F(ShapeTest, InvertingRectangleInvertsWhatIsBeneathIt) {
  ShapeControl box(pic->widget());
  box.setShape(0);
  box.setBorderWidth(3);
  box.setDrawMode(6);
  box.Move(itx(60), ity(20), itx(80), ity(60));  // pixels 60..139 across the black/white edge
  // A solid border of 3 pixels is centred on the outline: one pixel outside, two inside.
  struct Row { const char* name; int x, y; int32_t expected; };
  // An inverted pixel is white on the left half and black on the right. The left border covers
  // columns 59 to 61 and the right one 138 to 140; the rows inside show that the default fill
  // paints nothing.
  const Row rows[] = {
      {"left edge, outer pixel over black", 59, 50, kWhite},
      {"left edge, inner pixel over black", 61, 50, kWhite},
      {"inside the border over black", 62, 50, kBlack},
      {"top edge over black", 80, 19, kWhite},
      {"top edge over white", 120, 21, kBlack},
      {"right edge, outer pixel over white", 140, 50, kBlack},
      {"inside over white", 120, 50, kWhite},
      {"outside", 150, 50, kWhite},
      {"beyond the border", 58, 50, kBlack},
  };
  for (const Row& r : rows) EXPECT_EQ(screen(r.x, r.y), r.expected) << r.name;
  // The shape never touches the picture's own image, and hiding it shows the drawing again.
  EXPECT_EQ(drawn(60, 50), kBlack);
  box.setVisible(false);
  EXPECT_EQ(screen(60, 50), kBlack);
  EXPECT_EQ(screen(139, 50), kWhite);
}

TEST_F(ShapeTest, InsideSolidBorderStaysWithinTheRectangle) {
  ShapeControl box(pic->widget());
  box.setBorderStyle(6);
  box.setBorderWidth(3);
  box.setBorderColor(kRed);
  box.Move(itx(120), ity(20), itx(40), ity(40));
  // An ordinary solid border of 3 would cover 119 to 121. This style keeps to 120 to 122, and on
  // the right ends at 159, the last column of 120 + 40.
  EXPECT_EQ(screen(119, 30), kWhite);
  EXPECT_EQ(screen(120, 30), kRed);
  EXPECT_EQ(screen(122, 30), kRed);
  EXPECT_EQ(screen(123, 30), kWhite);
  EXPECT_EQ(screen(159, 30), kRed);
  EXPECT_EQ(screen(160, 30), kWhite);
}

TEST_F(ShapeTest, ShapeFollowsNewDrawingBeneathIt) {
  ShapeControl box(pic->widget());
  box.setBorderWidth(3);
  box.setDrawMode(6);
  box.Move(itx(120), ity(20), itx(40), ity(40));
  EXPECT_EQ(screen(120, 30), kBlack);
  pic->Line(static_cast<float>(itx(110)), static_cast<float>(ity(10)), static_cast<float>(itx(170)),
            static_cast<float>(ity(70)), kRed, PictureBox::Box::BF);
  // No call on the box comes in between, so it must pick up the new ground by itself. Red is
  // 0x0000FF, and its inverse 0xFFFF00 is cyan.
  EXPECT_EQ(screen(120, 30), 0xFFFFFF ^ kRed);
}

TEST_F(ShapeTest, CircleShapeInCopyMode) {
  ShapeControl marker(pic->widget());
  marker.setShape(3);
  marker.setBorderColor(kYellow);
  marker.setBorderWidth(3);
  marker.Move(itx(130), ity(20), itx(20), ity(30));  // a 20-pixel circle centred in 20 x 30
  // The spare height of 10 is split evenly, so the circle spans rows 25 to 44, with its centre
  // near (140, 35).
  EXPECT_EQ(screen(140, 25), kYellow);   // top of the circle
  EXPECT_EQ(screen(130, 35), kYellow);   // left
  EXPECT_EQ(screen(140, 35), kWhite);    // centre: transparent fill
  EXPECT_EQ(screen(131, 26), kWhite);    // outside the circle, inside the rectangle
  marker.setFillStyle(0);
  marker.setFillColor(kBlue);
  EXPECT_EQ(screen(140, 35), kBlue);
}

TEST_F(ShapeTest, ShapesLetTheMouseThroughToThePicture) {
  ShapeControl box(pic->widget());
  box.Move(itx(10), ity(10), itx(50), ity(50));
  LineControl line(pic->widget());
  line.setPoints(0, 0, static_cast<float>(itx(100)), static_cast<float>(ity(100)));
  // Both points lie within the box and on the line's diagonal. childAt passes over widgets that
  // are transparent to the mouse, so null means that the picture itself gets the event.
  EXPECT_EQ(pic->widget()->childAt(30, 30), nullptr);
  EXPECT_EQ(pic->widget()->childAt(12, 12), nullptr);
}

TEST_F(ShapeTest, InvertingDottedLineControl) {
  LineControl line(pic->widget());
  line.setDrawMode(6);
  line.setBorderColor(kRed);  // ignored by invert
  line.setPoints(static_cast<float>(itx(20)), static_cast<float>(ity(60)),
                 static_cast<float>(itx(180)), static_cast<float>(ity(60)));
  EXPECT_EQ(screen(20, 60), kWhite);
  EXPECT_EQ(screen(180, 60), kBlack);  // both end pixels belong to a line control
  EXPECT_EQ(screen(120, 61), kWhite);
  line.setBorderStyle(3);  // dotted
  int inverted = 0;
  // Called only to refresh shot after the style change; the loop then reads its 60 pixels from
  // that one grab.
  screen(0, 0);
  for (int x = 110; x < 170; ++x) inverted += fromQColor(shot.pixelColor(x, 60)) == kBlack;
  // A solid line would invert all 60 pixels and a missing one none; the wide bounds leave the
  // exact dot pattern open.
  EXPECT_GT(inverted, 15);
  EXPECT_LT(inverted, 45);
}

TEST_F(ShapeTest, FarReachingLineIsClippedByThePicture) {
  LineControl ray(pic->widget());
  ray.setBorderColor(kRed);
  ray.setBorderWidth(2);
  ray.setPoints(static_cast<float>(itx(150)), static_cast<float>(ity(60)), 40000.0f, 40000.0f);
  // The line falls at nearly 45 degrees, so 20 columns on from (150, 60) it is about 20 rows down.
  EXPECT_EQ(screen(170, 80), kRed);
}

}  // namespace
