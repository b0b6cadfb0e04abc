// Renders a picture with every kind of drawing and shape to a PNG, to be looked at.
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/core/colour.h"
#include "platform/core/screen.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "pixel_twips.h"

namespace {

// The checks cover only the saving and the size of the PNG; how the figures look is left to the
// eye. Fill style, draw width and colours stay in force until set again, so moving a call changes
// the figures after it.
TEST(PictureGallery, RendersEveryDrawingToPng) {
  QWidget host;
  host.resize(420, 300);
  PictureBox pic(&host);
  pic.setBorderStyle(1);
  pic.Move(itx(10), ity(10), itx(400), ity(280));
  pic.setBackColor(0xFFFFFF);
  pic.setForeColor(0);
  FontSpec font;
  font.Name = "Arial";
  font.Size = 8.4;
  font.Bold = true;
  pic.setFont(font);

  // Lines in every style, then wide.
  for (int style = 0; style <= 4; ++style) {
    pic.setDrawStyle(style);
    // Styles 0 to 4 land at y 10, 18, 26, 34 and 42, clear of the wide line that starts at y 60.
    pic.Line(tx(10), ty(10 + 8 * style), tx(150), ty(10 + 8 * style), rgb(0, 0, 160));
  }
  pic.setDrawStyle(0);
  pic.setDrawWidth(3);
  pic.Line(tx(10), ty(60), tx(150), ty(90), rgb(200, 0, 0));
  pic.setDrawWidth(1);

  // Boxes: outline, filled by FillColor, filled by the line colour, hatched.
  pic.setFillStyle(1);
  pic.Line(tx(170), ty(10), tx(210), ty(40), 0, PictureBox::Box::B);
  pic.setFillStyle(0);
  pic.setFillColor(rgb(255, 255, 0));
  pic.Line(tx(220), ty(10), tx(260), ty(40), 0, PictureBox::Box::B);
  // BF fills with the line colour, so the yellow FillColor still in force must not show in this
  // box.
  pic.Line(tx(270), ty(10), tx(310), ty(40), rgb(0, 128, 0), PictureBox::Box::BF);
  pic.setFillStyle(7);
  pic.setFillColor(rgb(0, 0, 255));
  pic.Line(tx(320), ty(10), tx(380), ty(40), 0, PictureBox::Box::B);

  // Circles: data-point symbols, an ellipse, an arc, a pie, a hatched circle.
  pic.setFillStyle(0);
  pic.setFillColor(rgb(255, 0, 0));
  // Radii 0 to 4 sit at x 20, 34, 48, 62 and 76; the step of 14 keeps even the largest, about 8
  // pixels across, apart from its neighbour.
  for (int r = 0; r <= 4; ++r) pic.Circle(tx(20 + 14 * r), ty(110), tx(r), 0);
  pic.setFillStyle(1);
  for (int r = 0; r <= 4; ++r) pic.Circle(tx(20 + 14 * r), ty(125), tx(r), rgb(0, 0, 200));
  pic.PSet(tx(95), ty(110), rgb(255, 0, 255));
  pic.Circle(tx(150), ty(120), tx(40), rgb(0, 100, 0), 0, 0, 0.5);
  pic.Circle(tx(230), ty(120), tx(25), rgb(128, 0, 128), 0.3, 2.8);
  pic.setFillStyle(0);
  pic.setFillColor(rgb(255, 200, 0));
  // Negative angles also draw the radii, closing the arc into a pie that can be filled; the
  // positive angles above give a bare arc.
  pic.Circle(tx(290), ty(120), tx(25), 0, -0.5, -1.8);
  pic.setFillStyle(6);
  pic.setFillColor(rgb(0, 128, 128));
  pic.Circle(tx(350), ty(120), tx(25), 0);

  // Text at the current position, one line after the other.
  pic.setCurrentX(tx(10));
  pic.setCurrentY(ty(160));
  pic.Print("Arial 8.4 bold: Morvane scatter plot");
  pic.setFontBold(false);
  pic.setFontName("Times New Roman");
  pic.setFontSize(12);
  pic.setForeColor(rgb(0, 0, 128));
  pic.PrintNoNewline("Times 12 ");
  pic.setFontName("Courier New");
  pic.setFontSize(9);
  // PrintNoNewline left the current position at the end of its text, so this goes on from there in
  // the new font.
  pic.Print("then Courier 9 on the same line");
  pic.setForeColor(0);

  // A dark band under the shapes, to show their inversion.
  pic.setFillStyle(0);
  pic.setFillColor(rgb(60, 60, 60));
  pic.Line(tx(10), ty(215), tx(385), ty(270), 0, PictureBox::Box::B);

  ShapeControl selection(pic.widget());
  selection.setBorderWidth(3);
  selection.setDrawMode(6);
  selection.Move(itx(20), ity(200), itx(100), ity(60));
  ShapeControl marker(pic.widget());
  marker.setShape(3);
  marker.setBorderWidth(5);
  marker.setBorderColor(0);
  marker.Move(itx(150), ity(210), itx(20), ity(20));
  ShapeControl inner(pic.widget());
  inner.setShape(3);
  inner.setBorderWidth(3);
  inner.setBorderColor(rgb(255, 255, 0));
  // Same rectangle as the marker but a border of 3 against 5, so a black rim of one pixel should
  // remain on either side of the yellow ring.
  inner.Move(itx(150), ity(210), itx(20), ity(20));
  ShapeControl rounded(pic.widget());
  rounded.setShape(4);
  rounded.setBorderWidth(2);
  rounded.setBorderColor(rgb(0, 0, 255));
  rounded.setFillStyle(4);
  rounded.setFillColor(rgb(0, 0, 255));
  rounded.Move(itx(190), ity(200), itx(80), ity(50));
  ShapeControl dotted(pic.widget());
  dotted.setBorderStyle(3);
  dotted.setDrawMode(6);
  dotted.Move(itx(290), ity(200), itx(80), ity(60));
  LineControl ray(pic.widget());
  ray.setDrawMode(6);
  ray.setBorderStyle(3);
  ray.setPoints(tx(10), ty(275), tx(390), ty(190));
  LineControl red(pic.widget());
  red.setBorderColor(rgb(255, 0, 0));
  red.setBorderWidth(2);
  // The end is in plain twips: at 15 twips a pixel, 40000 is about pixel 2667, far outside the
  // picture.
  red.setPoints(tx(290), ty(275), 40000, 40000);

  host.show();
  // Grab the widget, not the picture's image: the shape controls lie over the drawing and are not
  // part of that image.
  const QImage shot = pic.widget()->grab().toImage();
  const QString path = QDir(QDir::tempPath()).filePath("morvane_picture_gallery.png");
  ASSERT_TRUE(shot.save(path)) << path.toStdString();
  std::printf("gallery: %s\n", path.toStdString().c_str());
  EXPECT_EQ(shot.size(), QSize(400, 280));
}

}  // namespace
