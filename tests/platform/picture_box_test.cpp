/*
 * Draws into a PictureBox at positions converted to twips by tx() and ty(), then compares pixels
 * of its backing image with expected colours. The fixture supplies a borderless white box of 200 x
 * 150 pixels, so pixel numbers in the tests are also image coordinates. Later tests leave the
 * image and grab the widget, send it mouse events, count its repaints or draw through its device
 * context. The LongOperationRepaint test needs no box, because it works on time points alone. Qt
 * requires a QApplication to exist before the fixture's widget is constructed.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/colour.h"
#include "platform/core/screen.h"
#include "platform/forms/event_loop.h"
#include "platform/gdi/core/device_context.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/colour_names.h"
#include "pixel_twips.h"

namespace {

// host is declared before pic, so pic is destroyed first, while the parent widget it was given
// still exists.
class PictureBoxTest : public testing::Test {
protected:
  void SetUp() override {
    host.resize(400, 300);
    pic = std::make_unique<PictureBox>(&host);
    pic->setBorderStyle(0);
    pic->Move(0, 0, static_cast<int>(tx(200)), static_cast<int>(ty(150)));
    pic->setBackColor(kWhite);
    pic->setForeColor(kBlack);
  }
  // Reads the backing image rather than the screen, so drawing can be checked without showing the
  // widget. The position must lie inside the image, since QImage::pixel gives no defined result
  // outside it.
  int32_t at(int x, int y) const { return fromQColor(QColor(pic->image().pixel(x, y))); }

  QWidget host;
  std::unique_ptr<PictureBox> pic;
};

TEST_F(PictureBoxTest, ImageHasTheInnerSizeInPixels) {
  EXPECT_EQ(pic->image().size(), QSize(200, 150));
  EXPECT_EQ(pic->image().format(), QImage::Format_RGB32);
  EXPECT_FLOAT_EQ(pic->ScaleWidth(), tx(200));
  // The border takes 2 pixels on each side, so 200 x 150 shrinks to 196 x 146, and the scale
  // height follows the image.
  pic->setBorderStyle(1);
  EXPECT_EQ(pic->image().size(), QSize(196, 146));
  EXPECT_FLOAT_EQ(pic->ScaleHeight(), ty(146));
}

TEST_F(PictureBoxTest, ClsFillsBackColorAndResetsThePosition) {
  pic->Line(0, 0, tx(100), ty(100), kBlack, PictureBox::Box::BF);
  // A solid blue fill is set before Cls to show that clearing uses BackColor and not the fill
  // colour.
  pic->setFillStyle(0);
  pic->setFillColor(kBlue);
  pic->Cls();
  EXPECT_EQ(at(50, 50), kWhite);
  EXPECT_EQ(pic->CurrentX(), 0);
  EXPECT_EQ(pic->CurrentY(), 0);
  pic->setBackColor(rgb(10, 20, 30));  // a new back colour clears the picture too
  EXPECT_EQ(at(0, 0), rgb(10, 20, 30));
  EXPECT_EQ(at(199, 149), rgb(10, 20, 30));
}

TEST_F(PictureBoxTest, LineIncludesItsFirstPixelAndLeavesOutItsLast) {
  // midX and midY name a pixel on the stroke between the ends, such as (90, 30) for the diagonal
  // from (70, 10) to (110, 50).
  struct Row { const char* name; int x1, y1, x2, y2, midX, midY; };
  const Row rows[] = {
      {"horizontal", 10, 20, 40, 20, 25, 20},
      {"horizontal right to left", 40, 30, 10, 30, 25, 30},
      {"vertical", 50, 10, 50, 60, 50, 35},
      {"vertical upwards", 60, 60, 60, 10, 60, 35},
      {"diagonal", 70, 10, 110, 50, 90, 30},
      {"steep", 120, 10, 130, 60, 125, 35},
  };
  for (const Row& r : rows) {
    // Clearing for each row ensures that the white end pixel and the red ones are the result of
    // this row's line alone.
    pic->Cls();
    pic->Line(tx(r.x1), ty(r.y1), tx(r.x2), ty(r.y2), kRed);
    EXPECT_EQ(at(r.x1, r.y1), kRed) << r.name;
    EXPECT_EQ(at(r.x2, r.y2), kWhite) << r.name;
    EXPECT_EQ(at(r.midX, r.midY), kRed) << r.name;
    // The position moves to the end point although that pixel is not drawn, so a line continued
    // from there supplies it as its own first pixel.
    EXPECT_FLOAT_EQ(pic->CurrentX(), tx(r.x2)) << r.name;
    EXPECT_FLOAT_EQ(pic->CurrentY(), ty(r.y2)) << r.name;
  }
}

TEST_F(PictureBoxTest, ColourMinusOneIsForeColor) {
  pic->setForeColor(kBlue);
  // With no colour argument the line and the point take ForeColor, while an explicit colour
  // applies to that call and overrides it.
  pic->Line(tx(10), ty(10), tx(20), ty(10));
  pic->PSet(tx(30), ty(30));
  pic->PSet(tx(31), ty(30), kRed);
  EXPECT_EQ(at(10, 10), kBlue);
  EXPECT_EQ(at(30, 30), kBlue);
  EXPECT_EQ(at(31, 30), kRed);
  EXPECT_FLOAT_EQ(pic->CurrentX(), tx(31));
  EXPECT_EQ(pic->Point(tx(31), ty(30)), kRed);
  // A point 5 pixels left of the picture has no colour. The result is -1, which cannot be mistaken
  // for an RGB value.
  EXPECT_EQ(pic->Point(tx(-5), ty(30)), -1);
}

TEST_F(PictureBoxTest, BoxOutlineFillAndFilledBox) {
  // Fill style 1 leaves the inside of a B box as it was and 0 fills it with FillColor. A BF box
  // takes the line colour with either style, which is why both BF rows expect red.
  struct Row {
    const char* name;
    PictureBox::Box box;
    int fillStyle;
    int32_t inside;  // expected interior colour
  };
  const Row rows[] = {
      {"B transparent", PictureBox::Box::B, 1, kWhite},
      {"B solid fill colour", PictureBox::Box::B, 0, kBlue},
      {"BF takes the line colour", PictureBox::Box::BF, 0, kRed},
      {"BF ignores fill style", PictureBox::Box::BF, 1, kRed},
  };
  for (const Row& r : rows) {
    pic->Cls();
    pic->setFillStyle(r.fillStyle);
    pic->setFillColor(kBlue);
    pic->Line(tx(20), ty(20), tx(60), ty(50), kRed, r.box);
    EXPECT_EQ(at(40, 35), r.inside) << r.name;
    // Both corners belong to the box, and the edges between them.
    EXPECT_EQ(at(20, 20), kRed) << r.name;
    // Unlike a plain line, a box includes its second corner: it covers columns 20 to 60 and rows
    // 20 to 50, or 41 x 31 pixels.
    EXPECT_EQ(at(60, 50), kRed) << r.name;
    EXPECT_EQ(at(60, 20), kRed) << r.name;
    EXPECT_EQ(at(40, 50), kRed) << r.name;
    EXPECT_EQ(at(20, 35), kRed) << r.name;
    // One step diagonally inwards from the corner is already interior, so the outline is a single
    // pixel thick. The two checks after it look one pixel past the right and bottom edges.
    EXPECT_EQ(at(21, 21), r.box == PictureBox::Box::BF ? kRed : r.inside) << r.name;
    EXPECT_EQ(at(61, 50), kWhite) << r.name;
    EXPECT_EQ(at(60, 51), kWhite) << r.name;
  }
}

TEST_F(PictureBoxTest, CircleRadiusInPixelsBothBoundsIncluded) {
  pic->setFillStyle(0);
  pic->setFillColor(kBlue);
  // A radius of 2 pixels around 50 reaches from 48 to 52, which makes the width 2 * 2 + 1 = 5.
  pic->Circle(tx(50), ty(50), tx(2), kRed);  // 5 pixels across
  EXPECT_EQ(at(48, 50), kRed);
  EXPECT_EQ(at(52, 50), kRed);
  EXPECT_EQ(at(50, 48), kRed);
  EXPECT_EQ(at(50, 52), kRed);
  EXPECT_EQ(at(47, 50), kWhite);
  EXPECT_EQ(at(53, 50), kWhite);
  EXPECT_EQ(at(52, 52), kWhite);  // a corner of the bounding square
  EXPECT_EQ(at(50, 50), kBlue);
  EXPECT_FLOAT_EQ(pic->CurrentX(), tx(50));

  pic->setFillStyle(1);
  // The aspect of 0.5 halves the vertical radius: 20 pixels across but 10 down, so the ellipse
  // spans columns 80 to 120 and rows 40 to 60. Start and end angles that are both 0 give the whole
  // ellipse, not an empty arc.
  pic->Circle(tx(100), ty(50), tx(20), kRed, 0, 0, 0.5);  // an ellipse 41 x 21
  EXPECT_EQ(at(80, 50), kRed);
  EXPECT_EQ(at(120, 50), kRed);
  EXPECT_EQ(at(100, 40), kRed);
  EXPECT_EQ(at(100, 60), kRed);
  EXPECT_EQ(at(100, 38), kWhite);
  EXPECT_EQ(at(100, 50), kWhite);  // transparent fill leaves the inside
}

// Inverting is its own opposite, so a second identical pass restores the picture provided both
// passes touch the same pixels the same number of times. Blended edges, or coverage that depended
// on what is already in the image, would break this.
TEST_F(PictureBoxTest, InvertTwiceRestoresEveryDrawing) {
  pic->Line(0, 0, tx(100), ty(150), kRed, PictureBox::Box::BF);
  pic->Line(tx(10), ty(10), tx(190), ty(140), kBlue);
  pic->setCurrentX(tx(20));
  pic->setCurrentY(ty(20));
  pic->Print("Inverted");
  // A deep copy, so the drawing that follows cannot reach the reference image.
  const QImage before = pic->image().copy();

  struct Row { const char* name; int drawWidth; int fillStyle; };
  const Row rows[] = {{"thin, transparent fill", 1, 1}, {"thin, solid fill", 1, 0},
                      {"wide, transparent fill", 3, 1}, {"wide, solid fill", 4, 0}};
  pic->setDrawMode(6);
  for (const Row& r : rows) {
    pic->setDrawWidth(r.drawWidth);
    pic->setFillStyle(r.fillStyle);
    pic->setFillColor(kBlue);
    // The shapes overlap in places and partly leave the picture, so clipping and repeated coverage
    // also have to be identical in both passes.
    auto drawAll = [&] {
      pic->Line(tx(5), ty(5), tx(150), ty(120), kBlack);
      // Along a row and a column, one reaching past the picture on both sides.
      pic->Line(tx(190), ty(144), tx(8), ty(144), kBlack);
      pic->Line(tx(196), ty(-20), tx(196), ty(170), kBlack);
      pic->Line(tx(30), ty(30), tx(120), ty(100), kBlack, PictureBox::Box::B);
      pic->Line(tx(40), ty(110), tx(60), ty(140), kBlack, PictureBox::Box::BF);
      pic->Circle(tx(150), ty(60), tx(25), kBlack);
      pic->Circle(tx(150), ty(60), tx(35), kBlack, 0.5, 2.0);
      pic->PSet(tx(180), ty(10), kBlack);
    };
    drawAll();
    EXPECT_NE(pic->image(), before) << r.name;
    // Pixel (5, 5) lies in the red area, clear of the blue line and the text, and of these shapes
    // just the first line touches it. It is therefore inverted exactly once per pass.
    EXPECT_EQ(at(5, 5), 0xFFFFFF ^ kRed) << r.name;  // inverts red, whatever the colour
    drawAll();
    EXPECT_EQ(pic->image(), before) << r.name;
  }
}

TEST_F(PictureBoxTest, XorPenCombinesThePenColour) {
  pic->Line(0, 0, tx(50), ty(50), rgb(0xF0, 0x0F, 0x33), PictureBox::Box::BF);
  pic->setDrawMode(7);
  // Each channel is combined separately with the pixel below: F0 ^ FF = 0F, 0F ^ FF = F0 and 33 ^
  // 00 = 33.
  pic->PSet(tx(10), ty(10), rgb(0xFF, 0xFF, 0x00));
  EXPECT_EQ(at(10, 10), rgb(0x0F, 0xF0, 0x33));
}

TEST_F(PictureBoxTest, DrawStyleAndDrawWidth) {
  pic->setDrawStyle(2);  // dotted
  pic->Line(tx(10), ty(10), tx(70), ty(10), kBlack);
  int on = 0;
  // The line covers the 60 pixels from 10 to 69, as its last one is left out. Half of them are
  // drawn, and the pattern begins with a drawn pixel at the start of the line.
  for (int x = 10; x < 70; ++x) on += at(x, 10) == kBlack;
  EXPECT_EQ(on, 30);
  EXPECT_EQ(at(10, 10), kBlack);
  EXPECT_EQ(at(13, 10), kWhite);

  pic->setDrawStyle(5);  // transparent pen
  pic->Line(tx(10), ty(20), tx(70), ty(20), kBlack);
  EXPECT_EQ(at(30, 20), kWhite);

  // The style goes back to solid first, because the transparent pen would draw nothing at any
  // width. Width 5 then spreads 2 pixels to either side of row 40, so rows 38 and 42 are black and
  // row 44 stays white.
  pic->setDrawStyle(0);
  pic->setDrawWidth(5);
  pic->Line(tx(10), ty(40), tx(70), ty(40), kBlack);
  EXPECT_EQ(at(30, 38), kBlack);
  EXPECT_EQ(at(30, 42), kBlack);
  EXPECT_EQ(at(30, 44), kWhite);
  pic->PSet(tx(100), ty(100), kRed);
  EXPECT_EQ(at(102, 100), kRed);
  EXPECT_EQ(at(100, 98), kRed);
}

TEST_F(PictureBoxTest, PrintMovesDownOneLineAndBackToTheLeft) {
  pic->setFontName("Arial");
  pic->setFontSize(10);
  pic->setCurrentX(tx(30));
  pic->setCurrentY(ty(40));
  const float h = pic->TextHeight("Wg");
  pic->Print("Wg");
  // Print returns to x = 0, not to the column of 30 pixels where the text began.
  EXPECT_FLOAT_EQ(pic->CurrentX(), 0);
  EXPECT_FLOAT_EQ(pic->CurrentY(), ty(40) + h);
  // The text hangs below and to the right of the position.
  int ink = 0;
  // h is in twips, so dividing by ty(1) gives the number of pixel rows to search for ink.
  for (int y = 40; y < 40 + static_cast<int>(h / ty(1)); ++y)
    for (int x = 30; x < 60; ++x) ink += at(x, y) != kWhite;
  EXPECT_GT(ink, 10);
  for (int x = 0; x < 200; ++x) EXPECT_EQ(at(x, 39), kWhite) << x;
  for (int y = 0; y < 150; ++y) EXPECT_EQ(at(29, y), kWhite) << y;

  pic->setCurrentX(tx(10));
  // Without a newline the position advances by the width of the text and stays on the same line.
  pic->PrintNoNewline("ab");
  EXPECT_FLOAT_EQ(pic->CurrentX(), tx(10) + pic->TextWidth("ab"));
  EXPECT_FLOAT_EQ(pic->CurrentY(), ty(40) + h);
  // Starts on the line that holds "ab", at 40 pixels + h. The two lines of text move it down by 2
  // * h, which gives 40 pixels + 3 * h.
  pic->Print("one\ntwo");
  EXPECT_FLOAT_EQ(pic->CurrentY(), ty(40) + 3 * h);
  EXPECT_FLOAT_EQ(pic->TextHeight("one\ntwo"), 2 * h);
}

TEST_F(PictureBoxTest, TextIsMeasuredInLiberationFontsAtWholePixelHeights) {
  struct Row { const char* name; const char* face; const char* family; double size; bool bold; };
  const Row rows[] = {
      {"Arial 8.4 bold", "Arial", "Liberation Sans", 8.4, true},
      {"Arial 10", "Arial", "Liberation Sans", 10, false},
      {"Times New Roman 12", "Times New Roman", "Liberation Serif", 12, false},
      {"Courier New 9", "Courier New", "Liberation Mono", 9, false},
  };
  const std::string text = "Measure 0123";
  for (const Row& r : rows) {
    FontSpec spec;
    spec.Name = r.face;
    spec.Size = r.size;
    spec.Bold = r.bold;
    pic->setFont(spec);
    QFont f(r.family);
    // A point is 20 twips, so size * 20 / twips per pixel is the height in pixels. At 15 twips per
    // pixel, 10 points give 200 / 15 = 13.33 and so a font of 13 pixels.
    f.setPixelSize(static_cast<int>(std::nearbyint(r.size * 20 / Screen::TwipsPerPixelY())));
    f.setBold(r.bold);
    const QFontMetrics fm(f);
    // QFontInfo reports the font that was actually matched, not the one asked for, so this fails
    // when the Liberation fonts are not installed.
    EXPECT_EQ(QFontInfo(pic->qfont()).family(), r.family) << r.name;
    // Whole-pixel character widths added up, without kerning, as a device context measures.
    int width = 0;
    for (QChar c : QString::fromStdString(text)) width += fm.horizontalAdvance(c);
    EXPECT_FLOAT_EQ(pic->TextWidth(text), width * tx(1)) << r.name;
    EXPECT_FLOAT_EQ(pic->TextHeight(text), fm.height() * ty(1)) << r.name;
  }
}

TEST_F(PictureBoxTest, FractionalSizesAreKept) {
  const std::string text = "Fractional sizes";
  pic->setFontName("Arial");
  // At 15 twips per pixel, 7.8 points are 10.4 pixels and give a font of 10, while 7 points are
  // 9.33 and give 9. That difference is what makes the second width smaller.
  pic->setFontSize(7.8);
  EXPECT_FLOAT_EQ(pic->FontSize(), 7.8f);
  const float w78 = pic->TextWidth(text);
  pic->setFontSize(7);
  EXPECT_LT(pic->TextWidth(text), w78);  // 7.8 points is not cut to 7
  // 8.4 points is 11.2 pixels at 96 DPI: a whole 11-pixel font, as the original's fonts.
  pic->setFontSize(8.4);
  const int expected = static_cast<int>(std::nearbyint(8.4 * 20 / Screen::TwipsPerPixelY()));
  EXPECT_EQ(pic->qfont().pixelSize(), expected);
  pic->setFontBold(true);
  const float bold = pic->TextWidth(text);
  pic->setFontBold(false);
  EXPECT_GT(bold, pic->TextWidth(text));
}

TEST_F(PictureBoxTest, DrawingPersistsAcrossAResizeWhereItFits) {
  int resizes = 0;
  pic->onResize = [&] { ++resizes; };
  pic->PSet(tx(10), ty(10), kRed);
  pic->PSet(tx(190), ty(140), kBlue);
  pic->Move(0, 0, static_cast<int>(tx(300)), static_cast<int>(ty(250)));
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(pic->image().size(), QSize(300, 250));
  EXPECT_EQ(at(10, 10), kRed);
  EXPECT_EQ(at(190, 140), kBlue);
  EXPECT_EQ(at(250, 200), kWhite);  // the new part starts in BackColor
  // Shrinking to 100 x 100 drops the pixel at (190, 140) for good, and growing again fills that
  // area with BackColor. The one at (10, 10) fits throughout and survives.
  pic->Move(0, 0, static_cast<int>(tx(100)), static_cast<int>(ty(100)));
  pic->Move(0, 0, static_cast<int>(tx(300)), static_cast<int>(ty(250)));
  EXPECT_EQ(at(10, 10), kRed);
  EXPECT_EQ(at(190, 140), kWhite);  // cut off while the picture was small
}

TEST_F(PictureBoxTest, OutsidePainterDrawsOnTheSameImage) {
  {
    // The block ends the painter before the box draws again, because Qt allows one active painter
    // at a time on an image.
    QPainter p(&pic->image());
    p.fillRect(QRect(5, 5, 10, 10), Qt::red);
  }
  pic->imageChanged();
  pic->PSet(tx(7), ty(7), kBlue);
  EXPECT_EQ(at(6, 6), kRed);
  EXPECT_EQ(at(7, 7), kBlue);
}

TEST_F(PictureBoxTest, PaintIsRaisedOnlyWithoutAutoRedraw) {
  int paints = 0;
  pic->onPaint = [&] {
    ++paints;
    pic->PSet(tx(3), ty(3), kRed);  // drawing during Paint asks for no further paint
  };
  pic->setAutoRedraw(true);
  // grab() renders the widget at once, without showing it. With AutoRedraw on the handler is not
  // called, so its red pixel is missing from the result.
  const QImage kept = pic->widget()->grab().toImage();
  EXPECT_EQ(paints, 0);
  EXPECT_EQ(fromQColor(kept.pixelColor(3, 3)), kWhite);
  pic->setAutoRedraw(false);
  // The handler runs once, and what it draws appears in this same grab.
  const QImage painted = pic->widget()->grab().toImage();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(fromQColor(painted.pixelColor(3, 3)), kRed);
}

// A long operation draws a thousand steps and runs the event loop after each: the picture is not
// repainted at each one, and what was drawn last is painted once the operation has ended.
TEST_F(PictureBoxTest, ALongOperationRepaintsThePictureAtItsEnd) {
  struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
      // Returning false lets the event go on to the widget, so counting does not suppress the
      // painting.
      return false;
    }
  } count;
  host.show();
  // Handles the paints caused by showing the window before the filter is installed, so they are
  // not counted.
  QApplication::processEvents();
  pic->widget()->installEventFilter(&count);
  {
    // The operation lasts as long as this block. Its destructor ends it before the count is read
    // below.
    LongOperation operation;
    for (int step = 0; step < 1000; ++step) {
      pic->PSet(tx(step % 200), ty(10), kRed);
      QApplication::processEvents();
    }
    // Without the operation every step would have been painted; a very slow machine may reach
    // the repaint interval once or twice.
    EXPECT_LE(count.paints, 3);
  }
  const int during = count.paints;
  QApplication::processEvents();
  // The thousand changes are merged into a single paint.
  EXPECT_EQ(count.paints, during + 1);
  host.hide();
}

// When a picture changed by a long operation is next painted: not part-drawn within the first
// second of the operation, whenever it was painted before (a window shown as the operation
// begins is painted at once); after that every half second.
TEST(LongOperationRepaint, FirstPartDrawnPictureComesAfterASecondThenEveryHalfSecond) {
  using std::chrono::milliseconds;
  const std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
  // The due time in these rows is the later of the first second's end and half a second after the
  // last paint. A paint at 50 ms would allow 550 ms, so 1000 applies, while one at 1200 ms gives
  // 1700.
  const struct {
    const char* name;
    // A default time point, the clock's epoch, stands for a picture that was never painted.
    std::chrono::steady_clock::time_point lastPaint;
    milliseconds due;  // after `began`
  } rows[] = {
      {"never painted", {}, milliseconds(1000)},
      {"painted before the operation", began - milliseconds(300), milliseconds(1000)},
      {"painted as its window was shown", began + milliseconds(50), milliseconds(1000)},
      {"painted part-drawn after the first second", began + milliseconds(1200), milliseconds(1700)},
  };
  for (const auto& row : rows)
    EXPECT_EQ(longOperationRepaintDue(began, row.lastPaint) - began, milliseconds(row.due)) << row.name;
}

TEST_F(PictureBoxTest, MouseEventsInTwipsOfTheInnerArea) {
  // kind numbers the handlers: 0 down, 1 move, 2 up, 3 click, 4 double click. Clicks carry no
  // position, so their other fields are zero.
  struct Event { int kind; int button; int shift; float x; float y; };
  std::vector<Event> seen;
  pic->onMouseDown = [&](int b, int s, float x, float y) { seen.push_back({0, b, s, x, y}); };
  pic->onMouseMove = [&](int b, int s, float x, float y) { seen.push_back({1, b, s, x, y}); };
  pic->onMouseUp = [&](int b, int s, float x, float y) { seen.push_back({2, b, s, x, y}); };
  pic->onClick = [&] { seen.push_back({3, 0, 0, 0, 0}); };
  pic->onDblClick = [&] { seen.push_back({4, 0, 0, 0, 0}); };
  pic->setBorderStyle(1);  // coordinates start inside the 2-pixel border
  QWidget* w = pic->widget();
  auto send = [&](QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
                  Qt::KeyboardModifiers mods) {
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, mods);
    // sendEvent delivers synchronously, so the handlers have filled seen by the time it returns.
    QApplication::sendEvent(w, &e);
  };
  send(QEvent::MouseButtonPress, {12, 22}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  // A move has no button of its own, so the handler receives the one held down, here 1 for the
  // left. The position (14, 25) less the border of 2 becomes (12, 23).
  send(QEvent::MouseMove, {14, 25}, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  send(QEvent::MouseButtonRelease, {14, 25}, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
  // The second press of a double click raises the double click without another mouse down, and its
  // release raises mouse up without another click. Together the six events therefore make seven
  // entries.
  send(QEvent::MouseButtonDblClick, {14, 25}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  send(QEvent::MouseButtonRelease, {14, 25}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  send(QEvent::MouseButtonPress, {2, 2}, Qt::RightButton, Qt::RightButton, Qt::AltModifier);

  // Stops the test on a wrong count, since the loop below indexes expected by the size of seen.
  ASSERT_EQ(seen.size(), 7u);
  const Event expected[] = {{0, 1, 1, tx(10), ty(20)}, {1, 1, 0, tx(12), ty(23)},
                            {2, 1, 2, tx(12), ty(23)}, {3, 0, 0, 0, 0},
                            {4, 0, 0, 0, 0},           {2, 1, 0, tx(12), ty(23)},
                            {0, 2, 4, 0, 0}};
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].kind, expected[i].kind) << i;
    EXPECT_EQ(seen[i].button, expected[i].button) << i;
    EXPECT_EQ(seen[i].shift, expected[i].shift) << i;
    EXPECT_FLOAT_EQ(seen[i].x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(seen[i].y, expected[i].y) << i;
  }
}

TEST_F(PictureBoxTest, MousePointerShapes) {
  struct Row { int pointer; Qt::CursorShape shape; };
  const Row rows[] = {{2, Qt::CrossCursor},   {11, Qt::WaitCursor},    {15, Qt::SizeAllCursor},
                      {7, Qt::SizeVerCursor}, {9, Qt::SizeHorCursor},  {8, Qt::SizeFDiagCursor},
                      {6, Qt::SizeBDiagCursor}};
  for (const Row& r : rows) {
    pic->setMousePointer(r.pointer);
    EXPECT_EQ(pic->widget()->cursor().shape(), r.shape) << r.pointer;
  }
  // These values leave no cursor set on the widget, so Qt shows the one of its parent.
  for (int pointer : {0, 99}) {
    pic->setMousePointer(pointer);
    EXPECT_FALSE(pic->widget()->testAttribute(Qt::WA_SetCursor)) << pointer;
  }
}

TEST_F(PictureBoxTest, HoldsChildControlsAboveItsDrawing) {
  PictureBox inner(pic->widget());
  inner.setBorderStyle(0);
  inner.Move(static_cast<int>(tx(20)), static_cast<int>(ty(30)), static_cast<int>(tx(40)),
             static_cast<int>(ty(20)));
  inner.setBackColor(kRed);
  // Drawn over the whole parent after the child was placed, yet the child still covers its own 40
  // x 20 pixels, because its drawing lives in a separate image.
  pic->Line(0, 0, tx(200), ty(150), kBlue, PictureBox::Box::BF);
  EXPECT_EQ(inner.container(), pic->widget());
  EXPECT_EQ(PictureBox::fromWidget(inner.widget()), &inner);
  host.show();
  const QImage shot = pic->widget()->grab().toImage();
  EXPECT_EQ(fromQColor(shot.pixelColor(25, 35)), kRed);
  EXPECT_EQ(fromQColor(shot.pixelColor(70, 35)), kBlue);
  // Moved like a scrolled picture, it shows its own drawing at the new place.
  inner.Move(static_cast<int>(tx(100)), static_cast<int>(ty(30)));
  const QImage moved = pic->widget()->grab().toImage();
  EXPECT_EQ(fromQColor(moved.pixelColor(25, 35)), kBlue);
  EXPECT_EQ(fromQColor(moved.pixelColor(105, 35)), kRed);
}

TEST_F(PictureBoxTest, DeviceContextDrawsOnTheImageAfterAResize) {
  // The handle is taken before the resize on purpose, to show that it stays usable when the image
  // is replaced.
  const gdi::HDC hdc = pic->hDC();
  pic->Move(0, 0, static_cast<int>(tx(300)), static_cast<int>(ty(250)));
  ASSERT_EQ(pic->image().size(), QSize(300, 250));
  EXPECT_EQ(pic->hDC(), hdc);  // one context for the life of the box
  EXPECT_EQ(gdi::GetDeviceCaps(hdc, gdi::HORZRES), 300);
  const gdi::HGDIOBJ brush = gdi::CreateBrushIndirect({gdi::BS_SOLID, kRed, 0});
  const gdi::HGDIOBJ old = gdi::SelectObject(hdc, brush);
  // Beyond the old 200 x 150 image: the context draws on the reallocated one.
  gdi::Rectangle(hdc, 240, 190, 260, 210);
  // The earlier brush is selected again first, because a GDI object should not be deleted while a
  // device context still has it selected.
  gdi::SelectObject(hdc, old);
  gdi::DeleteObject(brush);
  EXPECT_EQ(at(250, 200), kRed);
  EXPECT_EQ(at(240, 190), kBlack);  // the outline in the selected (black) pen
  EXPECT_EQ(at(230, 200), kWhite);
}

TEST_F(PictureBoxTest, DeviceContextFollowsForeColorAndFont) {
  const gdi::DeviceContext* dc = gdi::deviceContext(pic->hDC());
  ASSERT_NE(dc, nullptr);
  struct Row { const char* name; int32_t fore; gdi::COLORREF text; };
  // Values with the top bit set name a system colour by index. The context must hold the resolved
  // RGB colour, not the index.
  const Row rows[] = {
      {"red", kRed, kRed},
      {"button text is black", static_cast<int32_t>(0x80000012), 0},
      {"highlight", static_cast<int32_t>(0x8000000D), rgb(0, 120, 215)},
  };
  for (const Row& r : rows) {
    pic->setForeColor(r.fore);
    EXPECT_EQ(dc->state().TextColour, r.text) << r.name;
  }
  pic->setFontName("Arial");
  pic->setFontSize(8.4f);
  pic->setFontBold(true);
  const gdi::HGDIOBJ bold = dc->state().Font;
  const gdi::ObjectRecord* record = gdi::objectRecord(bold);
  ASSERT_NE(record, nullptr);
  // A negative lfHeight asks for a character height, without internal leading, which is what the
  // pixel size of a Qt font means.
  EXPECT_EQ(record->Font.lfHeight, -pic->qfont().pixelSize());
  EXPECT_EQ(record->Font.lfWeight, 700);
  EXPECT_EQ(gdi::faceName(record->Font), "Arial");
  // A new font replaces the selected one, and the old one is deleted.
  pic->setFontBold(false);
  EXPECT_NE(dc->state().Font, bold);
  // A deleted handle no longer has a record, so null here proves that the old font was released
  // and not just deselected.
  EXPECT_EQ(gdi::objectRecord(bold), nullptr);
  EXPECT_EQ(gdi::objectRecord(dc->state().Font)->Font.lfWeight, 400);
}

}  // namespace
