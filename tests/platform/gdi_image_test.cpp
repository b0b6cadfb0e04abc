// The image device context keeps GDI's geometry; the clipboard takes a metafile with its PNG.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/gdi/core/gdi.h"
#include "platform/gdi/emf_player.h"
#include "platform/gdi/image_device_context.h"
#include "platform/gdi/qt_gdi_services.h"

namespace {

// The rows of an image as text: '#' for black, '.' for white, 'o' for other colours.
std::vector<std::string> rows(const QImage& image, int width, int height) {
  // qRgb gives a fully opaque value and a Format_RGB32 image reads back opaque, so both
  // comparisons are exact. An image with an alpha channel would show translucent black as 'o'.
  std::vector<std::string> out;
  for (int y = 0; y < height; ++y) {
    std::string s;
    for (int x = 0; x < width; ++x) {
      const QRgb c = image.pixel(x, y);
      s += c == qRgb(0, 0, 0) ? '#' : c == qRgb(255, 255, 255) ? '.' : 'o';
    }
    out.push_back(s);
  }
  return out;
}

// One drawing and the picture it must leave. The lambdas capture nothing, so they convert to a
// plain function pointer, and expected must hold five strings of six characters to match the image
// of the test below.
struct Shape {
  const char* name;
  void (*draw)(gdi::HDC);
  std::vector<std::string> expected;
};

TEST(GdiImageContext, BoxesExcludeRightAndBottomLinesTheirLastPixel) {
  const Shape shapes[] = {
      {"rectangle 1,1 to 5,4 with a red brush",
       [](gdi::HDC dc) {
         // The colour is 0x00BBGGRR, so 0x0000FF is red, unlike qRgb's order. The old brush goes
         // back in before the delete, because a selected brush cannot be deleted.
         const auto brush = gdi::CreateSolidBrush(0x0000FF);
         const auto old = gdi::SelectObject(dc, brush);
         gdi::Rectangle(dc, 1, 1, 5, 4);
         gdi::SelectObject(dc, old);
         gdi::DeleteObject(brush);
       },
       {"......", ".####.", ".#oo#.", ".####.", "......"}},
      {"ellipse in a 5-pixel box, white brush",
       [](gdi::HDC dc) { gdi::Ellipse(dc, 0, 0, 5, 5); },
       {".###..", "#...#.", "#...#.", "#...#.", ".###.."}},
      {"line from 0,0 to 4,0 leaves out 4,0",
       [](gdi::HDC dc) {
         // The line covers x 0 to 3 of row 0, four pixels, since the end point is left out.
         gdi::MoveToEx(dc, 0, 0);
         gdi::LineTo(dc, 4, 0);
       },
       {"####..", "......", "......", "......", "......"}},
      {"pixel",
       [](gdi::HDC dc) { gdi::SetPixel(dc, 2, 3, 0); },
       {"......", "......", "......", "..#...", "......"}},
  };
  for (const Shape& shape : shapes) {
    // Each shape gets a fresh white image, one pixel larger than most boxes need, so that a line
    // drawn on the excluded right or bottom edge would show up.
    QImage image(6, 5, QImage::Format_RGB32);
    image.fill(Qt::white);
    gdi::ImageDeviceContext dc(&image);
    shape.draw(dc.handle());
    EXPECT_EQ(rows(image, 6, 5), shape.expected) << shape.name;
  }
}

TEST(GdiImageContext, PolygonFillsWithTheSelectedBrushAndChangedIsCalled) {
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  int changes = 0;
  gdi::ImageDeviceContext dc(&image, [&] { ++changes; });
  const auto brush = gdi::CreateBrushIndirect({gdi::BS_SOLID, 0x00FF00, 0});
  const auto old = gdi::SelectObject(dc.handle(), brush);
  // The slanted edge runs along x + y = 19. Pixel 5,5 (sum 10) lies inside and takes the brush,
  // 2,10 lies on the left edge and takes the default black pen, and 16,16 (sum 32) lies outside.
  const gdi::POINT triangle[] = {{2, 2}, {17, 2}, {2, 17}};
  EXPECT_EQ(gdi::Polygon(dc.handle(), triangle, 3), 1);
  EXPECT_EQ(image.pixel(5, 5), qRgb(0, 255, 0));
  EXPECT_EQ(image.pixel(2, 10), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(16, 16), qRgb(255, 255, 255));
  // Filling and outlining one polygon count as one change, and creating or selecting the brush
  // counts as none.
  EXPECT_EQ(changes, 1);
  // The selected brush cannot be deleted; after deselecting it can.
  EXPECT_EQ(gdi::DeleteObject(brush), 0);
  gdi::SelectObject(dc.handle(), old);
  EXPECT_EQ(gdi::DeleteObject(brush), 1);
  EXPECT_EQ(gdi::DeleteObject(brush), 0);  // a stale handle names nothing
}

TEST(GdiImageContext, StateCallsAnswerThePreviousValues) {
  QImage image(4, 4, QImage::Format_RGB32);
  gdi::ImageDeviceContext dc(&image);
  const gdi::HDC h = dc.handle();
  EXPECT_EQ(gdi::SetBkMode(h, gdi::TRANSPARENT), gdi::OPAQUE);
  EXPECT_EQ(gdi::SetBkMode(h, 7), 0);
  // The 0 here is the default black text colour being handed back, not a failure; a refused colour
  // answers CLR_INVALID instead.
  EXPECT_EQ(gdi::SetTextColor(h, 255), 0);
  EXPECT_EQ(gdi::SetTextColor(h, -5), gdi::CLR_INVALID);
  EXPECT_EQ(gdi::SaveDC(h), 1);
  gdi::SetTextColor(h, 0x00FF00);
  // A level of -1 means the latest saved state. The 255 answered below shows that the restore
  // undid 0x00FF00, and also that the refused -5 had changed nothing.
  EXPECT_EQ(gdi::RestoreDC(h, -1), 1);
  EXPECT_EQ(gdi::SetTextColor(h, 0), 255);
  EXPECT_EQ(gdi::LineTo(0, 1, 1), 0);  // no context
  EXPECT_EQ(gdi::SetPixel(0, 1, 1, 0), -1);
}

TEST(GdiClipboard, MetafileGoesOnTheClipboardWithItsPng) {
  gdi::installQtGdiServices();
  const gdi::HDC dc = gdi::CreateEnhMetaFile(0, nullptr, nullptr, nullptr);
  ASSERT_NE(dc, 0);
  gdi::Rectangle(dc, 0, 0, 40, 30);
  const gdi::HENHMETAFILE emf = gdi::CloseEnhMetaFile(dc);
  ASSERT_NE(emf, 0);
  ASSERT_EQ(gdi::OpenClipboard(0), 1);
  gdi::EmptyClipboard();
  EXPECT_EQ(gdi::SetClipboardData(gdi::CF_ENHMETAFILE, emf), 1);
  gdi::CloseClipboard();
  std::vector<char> bytes;
  EXPECT_FALSE(gdi::GetEnhMetaFileBits(emf, bytes));  // the clipboard owns it now

  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  ASSERT_TRUE(mime->hasFormat("image/emf"));
  EXPECT_EQ(mime->data("image/emf"), mime->data("image/x-emf"));
  const QByteArray emfBytes = mime->data("image/emf");
  // The signature field of an enhanced metafile header starts at byte 40.
  EXPECT_EQ(emfBytes.mid(40, 4), QByteArray(" EMF"));
  QImage png;
  ASSERT_TRUE(png.loadFromData(mime->data("image/png"), "PNG"));
  // The rectangle from 0,0 to 40,30 covers columns 0 to 39 and rows 0 to 29, hence exactly 40 by
  // 30 pixels with the black outline in the corner.
  EXPECT_EQ(png.size(), QSize(40, 30));
  EXPECT_EQ(png.pixel(0, 0), qRgb(0, 0, 0));
}

}  // namespace
