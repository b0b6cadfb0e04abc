// The metafile object checked on its own records, parsed back.
#include <unistd.h>
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "../support/memory_clipboard.h"
#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "drawing/module_gdi.h"
#include "emf_records.h"
#include "platform/gdi/core/device_context.h"
#include "platform/gdi/emf_player.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/runtime/errors.h"
#include "shell/screen_metrics.h"

namespace {

// The tests draw through ClassMetafile, then parse the bytes it produced. Object counts are
// compared with the value taken in SetUp, so objects that other code keeps alive do not disturb
// them.
class MetafileTest : public testing::Test {
protected:
  void SetUp() override {
    gdi::installQtGdiServices();
    gdi::setDisplayMetricsSource(&display96);
    gTwipsPerPixel = 15.0f;
    objectsBefore = gdi::liveObjectCount();
  }
  void TearDown() override {
    gdi::setDisplayMetricsSource(&gdi::screenDisplayMetrics);
    // An observer may hold references to a test's locals, so it must not outlive that test.
    setGDIFailureObserver({});
  }
  // Closes the metafile and returns its records.
  std::vector<EmfRecord> finish(ClassMetafile& m) {
    // The bits can be read only from a closed metafile, and they are copied out before the handle
    // is deleted. After finish() the object has no metafile left to draw on.
    m.CloseMetafile();
    std::vector<char> bytes;
    EXPECT_TRUE(gdi::GetEnhMetaFileBits(m.mhMeta, bytes));
    m.DeleteMetafile();
    auto records = emfRecords(bytes);
    EXPECT_FALSE(records.empty());
    return records;
  }
  size_t objectsBefore = 0;
};

// A plain "add a half and cut" would turn 2.5 into 3 and shift coordinates that fall midway
// between two pixels. The negative rows are font heights: 14 points * 20 twips / 15 = 18.67,
// rounded to -19.
TEST(Rounding, NearestIsHalfToEven) {
  struct Row {
    const char* name;
    float value;
    int32_t expected;
  } rows[] = {{"2.5 down to even", 2.5f, 2},   {"3.5 up to even", 3.5f, 4},   {"0.5 to zero", 0.5f, 0},
              {"1.5 to two", 1.5f, 2},         {"-2.5 to -2", -2.5f, -2},     {"-3.5 to -4", -3.5f, -4},
              {"1.06 to one", 1.06f, 1},       {"2.51 up", 2.51f, 3},         {"-11.2 (8.4 pt)", -11.2f, -11},
              {"-18.67 (14 pt)", -18.6667f, -19}};
  for (const Row& r : rows) EXPECT_EQ(m009Nearest(r.value), r.expected) << r.name;
}

TEST_F(MetafileTest, HeaderFrameDeviceAndMappingAgree) {
  ClassMetafile m;
  // A 6720-twip plot plus one pixel, as the export passes it.
  m.CreateMetafile(0, 0, 6735, 6735);
  // The global handle must name the open metafile, so that drawing code using the global reaches
  // the same context as the object's members.
  EXPECT_EQ(gMetafileDC, m.mHandleDC());
  const auto records = finish(m);
  ASSERT_EQ(records.front().type, uint32_t(U_EMR_HEADER));
  const auto h = records.front().at<U_EMRHEADER>(0);
  // 449 pixels at 1920 / 508 pixels a millimetre: 100 * 449 / 3.7795 = 11879.6.
  EXPECT_EQ(h.rclFrame.left, 0);
  EXPECT_EQ(h.rclFrame.right, 11880);
  EXPECT_EQ(h.rclFrame.bottom, 11880);
  // 1920 pixels over 508 mm is 20 inches at 96 pixels an inch, in step with the 15 twips a pixel
  // set in SetUp.
  EXPECT_EQ(h.szlDevice.cx, 1920);
  EXPECT_EQ(h.szlMillimeters.cx, 508);
  // The header's count includes the header itself and the closing EOF record.
  EXPECT_EQ(h.nRecords, records.size());
  EXPECT_EQ(records.back().type, uint32_t(U_EMR_EOF));

  const auto map = ofType(records, U_EMR_SETMAPMODE);
  ASSERT_EQ(map.size(), 1u);
  // A record starts with its type and its size, four bytes each, so the first parameter sits at
  // offset 8. Mode 7 is MM_ISOTROPIC, the same scale on both axes.
  EXPECT_EQ(map[0].u(8), 7u);
  const auto window = ofType(records, U_EMR_SETWINDOWEXTEX);
  ASSERT_EQ(window.size(), 1u);
  EXPECT_EQ(window[0].i(8), 6735);
  const auto viewport = ofType(records, U_EMR_SETVIEWPORTEXTEX);
  ASSERT_EQ(viewport.size(), 1u);
  // Equal window and viewport extents make one logical unit one device unit, so the pixel
  // coordinates in the records are not scaled again.
  EXPECT_EQ(viewport[0].i(8), 6735);
  const auto origin = ofType(records, U_EMR_SETVIEWPORTORGEX);
  ASSERT_EQ(origin.size(), 1u);
  EXPECT_EQ(origin[0].i(8), 0);
  EXPECT_EQ(origin[0].i(12), 0);
}

TEST_F(MetafileTest, PlayedBackFrameIs449PixelsSquare) {
  ClassMetafile m;
  // 6735 / 15 = 449. The frame stores this as 11880 hundredths of a millimetre, and playing it
  // back has to reach 449 again without gaining or losing a pixel.
  m.CreateMetafile(0, 0, 6720 + 15, 6720 + 15);
  m.CloseMetafile();
  std::vector<char> bytes;
  ASSERT_TRUE(gdi::GetEnhMetaFileBits(m.mhMeta, bytes));
  m.DeleteMetafile();
  const QImage picture = gdi::renderEnhancedMetafile(bytes);
  EXPECT_EQ(picture.width(), 449);
  EXPECT_EQ(picture.height(), 449);
}

TEST_F(MetafileTest, FirstSolidBoxUsesTheDefaultWhiteBrush) {
  ClassMetafile m;
  m.CreateMetafile(0, 0, 3000, 3000);
  m.DrawSolidBox(150, 150, 600, 600, 0);
  const auto records = finish(m);
  // No brush was made or selected before the rectangle: the context's stock white brush fills it.
  for (const auto& r : records) {
    if (r.type == U_EMR_RECTANGLE) break;
    EXPECT_NE(r.type, uint32_t(U_EMR_CREATEBRUSHINDIRECT));
  }
  ASSERT_EQ(ofType(records, U_EMR_RECTANGLE).size(), 1u);
}

// Boxes, circles, pixels and lines turn twips into pixels by different rules, and the inputs are
// picked so that a swapped rule changes the result.
TEST_F(MetafileTest, PixelConversionsOfEachMember) {
  ClassMetafile m;
  m.CreateMetafile(0, 0, 3000, 3000);
  m.DrawSolidBox(15.9f, 15.9f, 30, 30, 255);  // floor(1.06) = 1, floor(2) + 1 = 3
  m.DrawCircle(150, 300, 30, 255);           // r = 2: a 5-pixel box about (10, 20)
  m.SetPixel(22.5f, 37.5f, 65280);           // 1.5 -> 2, 2.5 -> 2
  m.SetPixel(52.5f, 7.5f, 65280);            // 3.5 -> 4, 0.5 -> 0
  m.DrawLine(29.9f, 22.6f, 300, 300, 0);     // whole twips first: 29 -> 1.93 -> 2; 22 -> 1.47 -> 1
  const auto records = finish(m);

  const auto rect = ofType(records, U_EMR_RECTANGLE);
  ASSERT_EQ(rect.size(), 1u);
  // The four corners follow one another at offsets 8, 12, 16 and 20: left, top, right, bottom.
  EXPECT_EQ(rect[0].i(8), 1);
  EXPECT_EQ(rect[0].i(12), 1);
  EXPECT_EQ(rect[0].i(16), 3);
  EXPECT_EQ(rect[0].i(20), 3);

  const auto ellipse = ofType(records, U_EMR_ELLIPSE);
  ASSERT_EQ(ellipse.size(), 1u);
  // The centre is 150 / 15 = 10 and 300 / 15 = 20. The box runs from centre - 2 to centre + 3, as
  // GDI leaves out the right and bottom edge: 8 to 13 and 18 to 23.
  EXPECT_EQ(ellipse[0].i(8), 8);
  EXPECT_EQ(ellipse[0].i(12), 18);
  EXPECT_EQ(ellipse[0].i(16), 13);
  EXPECT_EQ(ellipse[0].i(20), 23);
  EXPECT_EQ(ellipse[0].i(16) - ellipse[0].i(8), 5);

  const auto pixels = ofType(records, U_EMR_SETPIXELV);
  ASSERT_EQ(pixels.size(), 2u);
  EXPECT_EQ(pixels[0].i(8), 2);
  EXPECT_EQ(pixels[0].i(12), 2);
  EXPECT_EQ(pixels[1].i(8), 4);
  EXPECT_EQ(pixels[1].i(12), 0);
  // 65280 is 0x00FF00; a COLORREF keeps red in the lowest byte and green in the next.
  EXPECT_EQ(pixels[0].at<U_COLORREF>(16).Green, 255);

  const auto move = ofType(records, U_EMR_MOVETOEX);
  ASSERT_EQ(move.size(), 1u);
  // Rounding 29.9 / 15 = 1.99 would give 2 as well, but 22.6 / 15 = 1.507 would give 2 where the
  // whole-twip rule gives 1, so the y value tells the two apart.
  EXPECT_EQ(move[0].i(8), 2);
  EXPECT_EQ(move[0].i(12), 1);
  const auto line = ofType(records, U_EMR_LINETO);
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].i(8), 20);
}

// A line in its own colour borrows the context for a moment. The fore-colour pen has to be
// selected again afterwards, or later drawing would use the line's pen.
TEST_F(MetafileTest, DrawingMembersLeaveTheForeColourPenSelected) {
  ClassMetafile m;
  m.CreateMetafile(0, 0, 3000, 3000);
  // 256 is 0x100, the square cap bit looked for in the pen style below.
  m.SetLineCap(256);
  m.SetForeColor(0x0000FF);
  m.SetDrawWidth(2);
  m.DrawLine(0, 0, 300, 300, 0x00FF00);
  const auto records = finish(m);

  // The pens: geometric | square cap | mitre join, solid brush of the colour.
  const auto pens = ofType(records, U_EMR_EXTCREATEPEN);
  ASSERT_EQ(pens.size(), 3u);  // fore colour, fore colour at width 2, the line's own
  // The pen description starts after the 8-byte record head and five 4-byte fields, the first of
  // them the pen's handle. Within it come the style, the width at 4, the brush style at 8 and the
  // colour at 12.
  const size_t elp = 8 + 20;
  EXPECT_EQ(pens[0].u(elp), 0x10000u | 0x100u | 0x2000u);
  EXPECT_EQ(pens[1].u(elp + 4), 2u);
  EXPECT_EQ(pens[2].at<U_COLORREF>(elp + 12).Green, 255);
  EXPECT_EQ(pens[2].u(elp + 8), uint32_t(U_BS_SOLID));

  // After the line: select back the width-2 fore-colour pen, delete the line's own pen.
  const uint32_t forePen = pens[1].u(8), linePen = pens[2].u(8);
  // Record 0 is the header, so 0 can stand for "no line found".
  size_t lineTo = 0;
  for (size_t k = 0; k < records.size(); ++k)
    if (records[k].type == U_EMR_LINETO) lineTo = k;
  ASSERT_GT(lineTo, 0u);
  // The order matters: GDI does not delete an object that is still selected, so the old pen goes
  // back in before the line's pen is deleted.
  ASSERT_EQ(records[lineTo + 1].type, uint32_t(U_EMR_SELECTOBJECT));
  EXPECT_EQ(records[lineTo + 1].u(8), forePen);
  ASSERT_EQ(records[lineTo + 2].type, uint32_t(U_EMR_DELETEOBJECT));
  EXPECT_EQ(records[lineTo + 2].u(8), linePen);
  EXPECT_EQ(m.DrawWidth(), 2);
  // Closing freed the pen, brush and font that stayed selected: nothing of ours is left.
  EXPECT_EQ(gdi::liveObjectCount(), objectsBefore);
}

// A pen per point would swell a plot of many points, so the point pen is kept between circles of
// one colour, even across a line. It is given up when the colour changes or the fore-colour pen
// itself has to change.
TEST_F(MetafileTest, DataPointsOfOneColourShareOnePen) {
  ClassMetafile m;
  m.CreateMetafile(0, 0, 3000, 3000);
  m.SetForeColor(0x0000FF);
  for (int k = 0; k < 3; ++k) m.DrawCircle(300 + 150 * k, 300, 30, 0x00FF00);
  m.DrawLine(0, 0, 300, 300, 0x000000);  // its own pen, the points' pen selected again after it
  for (int k = 0; k < 2; ++k) m.DrawCircle(300 + 150 * k, 600, 30, 0x00FF00);
  m.DrawCircle(300, 900, 30, 0xFF0000);
  m.SetDrawWidth(2);  // the fore-colour pen comes back before the current pen changes
  const auto records = finish(m);

  // The six circles lie on different units, so none of them is dropped as a duplicate.
  EXPECT_EQ(ofType(records, U_EMR_ELLIPSE).size(), 6u);
  // fore colour, green points, the line, red points, fore colour at width 2
  const auto pens = ofType(records, U_EMR_EXTCREATEPEN);
  ASSERT_EQ(pens.size(), 5u);
  // Head, the five fields before the pen description, then the colour 12 bytes into it.
  const size_t colour = 8 + 20 + 12;
  EXPECT_EQ(pens[1].at<U_COLORREF>(colour).Green, 255);
  // 0xFF0000 is blue here, since the red byte of a COLORREF is the lowest.
  EXPECT_EQ(pens[3].at<U_COLORREF>(colour).Blue, 255);
  // The width-2 pen replaces the first fore-colour pen, not a point pen.
  const uint32_t forePen = pens[0].u(8), redPen = pens[3].u(8);
  size_t lastEllipse = 0;
  for (size_t k = 0; k < records.size(); ++k)
    if (records[k].type == U_EMR_ELLIPSE) lastEllipse = k;
  // Changing the width first ends the shared use of the point pen: the fore-colour pen is
  // selected, then the red pen is deleted. Were the red pen still selected, it would be taken for
  // the pen to replace.
  ASSERT_EQ(records[lastEllipse + 1].type, uint32_t(U_EMR_SELECTOBJECT));
  EXPECT_EQ(records[lastEllipse + 1].u(8), forePen);
  ASSERT_EQ(records[lastEllipse + 2].type, uint32_t(U_EMR_DELETEOBJECT));
  EXPECT_EQ(records[lastEllipse + 2].u(8), redPen);
  EXPECT_EQ(gdi::liveObjectCount(), objectsBefore);
}

// Points that look alike (one pen, brush and radius) on one metafile unit are written once, the
// last of them, whatever points of other looks come between; anything else drawn between them
// (or the device context handed out) keeps both.
TEST_F(MetafileTest, PointsThatLookAlikeOnOneUnitAreWrittenOnce) {
  struct Row {
    const char* name;
    void (*between)(ClassMetafile&);  // after the first point of a pair
    // A 2 can arise in two ways. After another point the pair shrinks to one and the other point
    // adds one; after a line, brush, text or handle request both points of the pair stay.
    size_t ellipses;                   // the pair on one unit and what came between
  } rows[] = {
      {"nothing", [](ClassMetafile&) {}, 1},
      {"a point elsewhere", [](ClassMetafile& m) { m.DrawCircle(900, 900, 30, 0x00FF00); }, 2},
      {"a line", [](ClassMetafile& m) { m.DrawLine(0, 0, 30, 30, 0); }, 2},
      {"a brush", [](ClassMetafile& m) { m.SetFillColor(0x00FF00); }, 2},
      {"a text", [](ClassMetafile& m) { m.DrawTextHorizontal(0, 0, "x"); }, 2},
      {"a point of another colour", [](ClassMetafile& m) { m.DrawCircle(900, 900, 30, 0xFF); }, 2},
      {"a point of another size", [](ClassMetafile& m) { m.DrawCircle(900, 900, 45, 0x00FF00); }, 2},
      {"a point of another colour on the unit", [](ClassMetafile& m) { m.DrawCircle(300, 300, 30, 0xFF); }, 2},
      {"the device context handed out",
       [](ClassMetafile& m) {
         // Whoever holds the handle can draw without the object knowing, so a point from before
         // the request may no longer be dropped in favour of a later one.
         int32_t hdc = 0;
         m009GetDevContextHandle(m, hdc);
       },
       2},
  };
  for (const Row& r : rows) {
    ClassMetafile m;
    m.CreateMetafile(0, 0, 3000, 3000);
    // The font is set before the pair, so its records do not count as something drawn between the
    // two points.
    m.SetFontName("Arial");
    m.DrawCircle(300, 300, 30, 0x00FF00);
    r.between(m);
    // 305 / 15 = 20.33 and 297 / 15 = 19.8 both round to 20, the unit of the first point.
    m.DrawCircle(305, 297, 30, 0x00FF00);  // the same unit: pixel (20, 20)
    EXPECT_EQ(ofType(finish(m), U_EMR_ELLIPSE).size(), r.ellipses) << r.name;
  }
  // Pixels the same way; a point outside the picture is always written.
  ClassMetafile m;
  m.CreateMetafile(0, 0, 3000, 3000);
  // 300, 301 and 302 twips all round to pixel 20, so one record is left; the pixel of another
  // colour below adds the second.
  for (int k = 0; k < 3; ++k) m.SetPixel(300 + k, 300, 0xFF);
  m.SetPixel(300, 300, 0xFF00);
  // -600 / 15 = -40 lies outside the picture, so both circles are written although they are the
  // same.
  for (int k = 0; k < 2; ++k) m.DrawCircle(-600, 300, 30, 0xFF);
  const auto records = finish(m);
  EXPECT_EQ(ofType(records, U_EMR_SETPIXELV).size(), 2u);
  EXPECT_EQ(ofType(records, U_EMR_ELLIPSE).size(), 2u);
}

// Text direction is carried by the font, not the text record, so every draw makes a font with its
// own escapement. The setters also make one each, which fixes the indexes used below.
TEST_F(MetafileTest, TextFontsCarryEscapementFaceAndAnchor) {
  ClassMetafile m;
  m.CreateMetafile(0, 0, 6000, 6000);
  m.SetFontName("Arial");
  m.SetFontSize(8.4f);
  m.SetFontBold(true);
  m.DrawTextHorizontal(150, 300, "Weight");
  m.DrawTextVertical(307.5f, 3000, "Height");  // 20.5 -> 20
  m.DrawTextDownwards(5000, 322.5f, "Down");    // 21.5 -> 22
  m.PutText(150, 150, "Tilted", 3);
  const auto records = finish(m);

  const auto fonts = ofType(records, U_EMR_EXTCREATEFONTINDIRECTW);
  // Three setters, three texts and PutText.
  ASSERT_EQ(fonts.size(), 7u);
  const EmfRecord& horizontal = fonts[3];
  EXPECT_EQ(faceOf(horizontal), "Arial");
  // The font description starts at offset 12, after the handle: height at 12, escapement at 20,
  // weight at 28. A negative height asks for the character height, without the internal leading.
  EXPECT_EQ(horizontal.i(12), -11);   // 8.4 * -20 / 15 = -11.2
  EXPECT_EQ(horizontal.i(20), 0);     // escapement
  EXPECT_EQ(horizontal.i(28), 700);   // weight
  // Escapement counts tenths of a degree anticlockwise: 900 reads upwards, 2700 downwards, and
  // PutText's 3 leads to 450, a 45-degree slope.
  EXPECT_EQ(fonts[4].i(20), 900);
  EXPECT_EQ(fonts[5].i(20), 2700);
  EXPECT_EQ(fonts[6].i(20), 450);
  EXPECT_EQ(fonts[6].i(12), -19);     // Arial 14 points
  EXPECT_EQ(faceOf(fonts[6]), "Arial");

  const auto texts = ofType(records, U_EMR_EXTTEXTOUTW);
  ASSERT_EQ(texts.size(), 4u);
  const size_t reference = 8 + 16 + 12;  // rclBounds, graphics mode, scales
  EXPECT_EQ(texts[0].i(reference), 10);
  EXPECT_EQ(texts[0].i(reference + 4), 20);
  EXPECT_EQ(texts[1].i(reference), 20);
  EXPECT_EQ(texts[1].i(reference + 4), 200);
  // 5000 / 15 = 333.33 becomes 333.
  EXPECT_EQ(texts[2].i(reference), 333);
  EXPECT_EQ(texts[2].i(reference + 4), 22);
  EXPECT_EQ(texts[0].u(reference + 8), 6u);  // characters

  // Text leaves the background transparent and no text alignment is ever set.
  const auto modes = ofType(records, U_EMR_SETBKMODE);
  ASSERT_FALSE(modes.empty());
  EXPECT_EQ(modes.back().u(8), 1u);
  // Without an alignment record the default applies, so the reference point is the top left of the
  // text; setting one would move the texts away from the anchors checked above.
  EXPECT_TRUE(ofType(records, U_EMR_SETTEXTALIGN).empty());
}

// Vertical text needs a turned font for its own draw. Measuring has to go on with the font from
// the setters, or labels placed by their width would shift after a vertical title.
TEST_F(MetafileTest, TextWidthStaysInTheSettersFontAfterVerticalText) {
  ClassMetafile m;
  m.CreateMetafile(0, 0, 6000, 6000);
  m.SetFontName("Arial");
  m.SetFontSize(8.4f);
  m.SetFontBold(true);
  const float before = m.GetTextWidth("Scale 1000");
  m.SetFontSize(20);
  m.SetFontSize(8.4f);
  m.DrawTextVertical(300, 3000, "A much longer vertical title");
  // Exact comparison works because a width is a whole number of pixels times 15.
  EXPECT_EQ(m.GetTextWidth("Scale 1000"), before);
  EXPECT_GT(before, 0);
  // The same font measured on its own: pixels times twips per pixel.
  gdi::LOGFONT lf = gLogFont;
  // The copied global may still describe the last font drawn with, so the direction, height and
  // weight of the setters are written over it: 8.4 points gives -11, bold is 700.
  lf.lfEscapement = 0;
  lf.lfHeight = -11;
  lf.lfWeight = 700;
  EXPECT_EQ(before, 15.0f * static_cast<float>(gdi::textMeasurer().measure(lf, u"Scale 1000", nullptr).cx));
  finish(m);
}

// Two pairs of setters differ only in the case of their first letter. All four make a brush, but
// FillColor() and FillStyle() give back what the lower-case ones were given.
TEST_F(MetafileTest, FillPropertiesReadBackWhatWasWrittenToThem) {
  ClassMetafile m;
  m.CreateMetafile(0, 0, 3000, 3000);
  m.setFillColor(4210752);
  m.SetFillColor(255);
  EXPECT_EQ(m.FillColor(), 4210752);
  m.setFillStyle(1);
  m.SetFillStyle(0);
  EXPECT_EQ(m.FillStyle(), 1);
  const auto records = finish(m);
  const auto brushes = ofType(records, U_EMR_CREATEBRUSHINDIRECT);
  ASSERT_EQ(brushes.size(), 4u);
  // Index 1 is SetFillColor(255): its brush is red although FillColor() still reports 4210752.
  EXPECT_EQ(brushes[1].at<U_COLORREF>(16).Red, 255);  // lbStyle at 12, colour at 16
  EXPECT_EQ(brushes[2].u(12), 1u);                    // hollow
  EXPECT_EQ(brushes[3].u(12), 0u);
}

// A successful PutClipboard hands the metafile over. The handle becomes 0, so the later delete has
// nothing to free and cannot pull the picture from under the clipboard.
TEST_F(MetafileTest, ClipboardTakesOwnershipAndDeleteFreesNothing) {
  MemoryClipboard clipboard;
  gdi::setClipboardSink(&clipboard);
  const size_t before = gdi::liveMetafileCount();
  ClassMetafile m;
  m009CreateMetafile(m, 0, 0, 3000, 3000, "");
  m009DrawLine(m, 0, 0, 1500, 1500, 0, false);
  m009CloseMetafile(m);
  // Closing turns the drawing into one live metafile, which the object owns until the clipboard
  // takes it.
  EXPECT_EQ(gdi::liveMetafileCount(), before + 1);
  EXPECT_TRUE(m009PutClipboard(m, 0));
  EXPECT_EQ(m.mhMeta, 0);
  EXPECT_FALSE(emfRecords(clipboard.placed).empty());
  m009DeleteMetafile(m);
  EXPECT_EQ(gdi::liveMetafileCount(), before);
  EXPECT_FALSE(clipboard.placed.empty());  // the clipboard's copy stays
  // The sink still points at the local clipboard and has to be replaced before that is destroyed.
  gdi::installQtGdiServices();
}

TEST_F(MetafileTest, ClipboardThatCannotOpenIsNotSuccessAndDeleteFrees) {
  MemoryClipboard clipboard;
  clipboard.opens = false;
  gdi::setClipboardSink(&clipboard);
  const size_t before = gdi::liveMetafileCount();
  ClassMetafile m;
  m.CreateMetafile(0, 0, 3000, 3000);
  m.CloseMetafile();
  EXPECT_FALSE(m.PutClipboard(0));
  // A refused clipboard takes nothing, so the handle must stay with the object; zeroing it here
  // would leak the metafile.
  EXPECT_NE(m.mhMeta, 0);
  m.DeleteMetafile();
  EXPECT_EQ(gdi::liveMetafileCount(), before);
  gdi::installQtGdiServices();
}

// Without a context the GDI calls fail, but a member must neither throw nor keep the objects it
// made. The observer is how such a failure becomes known.
TEST_F(MetafileTest, DrawingWithoutAnOpenMetafileFailsSilentlyThroughTheHook) {
  std::vector<std::string> failures;
  setGDIFailureObserver([&](const std::string& module, const std::string& name) {
    EXPECT_EQ(module, "ModuleGDI");
    failures.push_back(name);
  });
  ClassMetafile m;
  EXPECT_NO_THROW({
    m.SetForeColor(255);
    m.DrawCircle(100, 100, 30, 0);
    m.SetPixel(10, 10, 0);
    m.DrawTextHorizontal(0, 0, "x");
    m.SetFillColor(255);
  });
  // The names need to occur at least once; their order, and how often each is reported, are left
  // open.
  for (const char* name : {"GDISelectObject", "GDIEllipse", "GDISetPixel", "GDISetBkMode", "GDITextOut",
                           "GDISetTextColor"})
    EXPECT_NE(std::find(failures.begin(), failures.end(), name), failures.end()) << name;
  // The object still exists here, so its pens, brushes and fonts must be gone already, not merely
  // wait for its destructor.
  EXPECT_EQ(gdi::liveObjectCount(), objectsBefore);
}

TEST_F(MetafileTest, FileThatCannotBeCreatedRaisesErrorOne) {
  ClassMetafile m;
  // Caught by hand because both the number and the text of the error are checked; reaching FAIL
  // means that nothing was thrown.
  try {
    m.CreateMetafile(0, 0, 3000, 3000, true, "/nonexistent-folder/plot.emf");
    FAIL() << "no error raised";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number, 1);
    EXPECT_EQ(e.Description, "Cannot create metafile /nonexistent-folder/plot.emf");
  }
  // After the failed creation the object must not look open.
  EXPECT_EQ(m.mHandleDC(), 0);
}

TEST_F(MetafileTest, FileMetafileIsCompleteOnDisk) {
  const auto path = std::filesystem::temp_directory_path() / ("morvane_gdi_test-" + std::to_string(::getpid()) + ".emf");
  ClassMetafile m;
  m.CreateMetafile(0, 0, 3000, 3000, true, path.string());
  EXPECT_FALSE(m.mbMemory);
  // The colour k differs from circle to circle, so no two look alike and all 1000 must be written.
  // The centres stay within 189 by 99 pixels, inside the 200-pixel picture.
  for (int k = 0; k < 1000; ++k) m.DrawCircle(15.0f * (k % 190), 15.0f * (k / 10), 30, k);
  // There is no separate close call: deleting has to finish the file first, so the disk is read
  // only after it.
  m.DeleteMetafile();
  std::ifstream in(path, std::ios::binary);
  // The extra brackets keep this from being parsed as a function declaration.
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_TRUE(std::filesystem::exists(path));  // the file stays after DeleteMetafile
  const auto records = emfRecords(bytes);
  ASSERT_FALSE(records.empty());
  const auto h = records.front().at<U_EMRHEADER>(0);
  EXPECT_EQ(h.nBytes, bytes.size());
  EXPECT_EQ(h.nRecords, records.size());
  EXPECT_EQ(ofType(records, U_EMR_ELLIPSE).size(), 1000u);
  // Index 0 of the handle table is reserved, so 2 means room for at least one object; deleted pens
  // free their slots, so the count need not grow with the circles.
  EXPECT_GE(h.nHandles, 2);
  std::filesystem::remove(path);
}

}  // namespace
