// Points drawn in a batch must be the very pixels of drawing them circle by circle: the plots
// switch between the two by target, and the golden pictures were made circle by circle.
#include <QApplication>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/screen.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/raster.h"
#include "platform/runtime/colour_names.h"
#include "pixel_twips.h"

namespace {

struct StampCase {
  const char* name;
  std::vector<PointCircle> symbol;  // radii in pixels here, made twips below
  int16_t fillStyle;
  int drawStyle;
  int drawMode;
  int16_t drawWidth;
};

// A failing case names its row.
void PrintTo(const StampCase& c, std::ostream* os) { *os << c.name; }

// The symbols the plots draw (radii 0, 2, 3, 4 pixels; the brush symbol's outer and inner
// circles up to 5 pixels), in both fill styles, and the pen settings that must fall back.
const StampCase kCases[] = {
    {"Pixel", {{0, 0x0000FF}}, 1, 0, 13, 1},
    {"Radius2Transparent", {{2, 0x0000FF}}, 1, 0, 13, 1},
    {"Radius2Solid", {{2, 0x00FF00}}, 0, 0, 13, 1},
    {"Radius3Solid", {{3, 0x00FF00}}, 0, 0, 13, 1},
    {"Radius4Transparent", {{4, 0x123456}}, 1, 0, 13, 1},
    {"Radius1Solid", {{1, 0x123456}}, 0, 0, 13, 1},
    {"HalfPixelRadius", {{0.4, 0x654321}}, 0, 0, 13, 1},
    {"RadiusOneAndAHalf", {{1.5, 0x654321}}, 0, 0, 13, 1},
    {"BrushFiveOverFour", {{5, 0xFF0000}, {4, 0x00FFFF}}, 0, 0, 13, 1},
    {"BrushFiveOverTwo", {{5, 0xFF0000}, {2, 0x00FFFF}}, 0, 0, 13, 1},
    {"BrushThreeOverTwo", {{3, 0xFF0000}, {2, 0x00FFFF}}, 0, 0, 13, 1},
    {"BrushTwoAlone", {{2, 0xFF0000}}, 0, 0, 13, 1},
    {"TransparentPenFilled", {{3, 0xFF0000}}, 0, 5, 13, 1},
    {"InsideSolidPen", {{3, 0xFF0000}}, 0, 6, 13, 1},
    {"XorPen", {{2, 0xFF00FF}}, 0, 0, 7, 1},
    {"InvertTwoCircles", {{3, 0xFF00FF}, {1, 0x00FF00}}, 0, 0, 6, 1},
    {"HatchedFill", {{4, 0x0000FF}}, 6, 0, 13, 1},
    {"DottedPen", {{4, 0x0000FF}}, 1, 2, 13, 1},
    {"WidePen", {{3, 0x0000FF}}, 0, 0, 13, 3},
    {"WidePixel", {{0, 0x0000FF}}, 1, 0, 13, 2},
};

class PointStampTest : public testing::TestWithParam<StampCase> {
protected:
  std::unique_ptr<PictureBox> makeBox() {
    auto pic = std::make_unique<PictureBox>(&host);
    pic->setBorderStyle(0);
    pic->Move(0, 0, static_cast<int>(tx(60)), static_cast<int>(ty(40)));
    pic->setBackColor(kWhite);
    const StampCase& c = GetParam();
    pic->setFillStyle(c.fillStyle);
    pic->setFillColor(0x808080);
    pic->setDrawStyle(c.drawStyle);
    pic->setDrawMode(c.drawMode);
    pic->setDrawWidth(c.drawWidth);
    // A pattern under the points, so that raster operations have something to work on.
    for (int y = 0; y < 40; y += 3) pic->Line(0, ty(y), tx(60), ty(y), 0x336699);
    return pic;
  }
  QWidget host;
};

TEST_P(PointStampTest, BatchPaintsWhatCircleByCirclePaints) {
  const StampCase& c = GetParam();
  std::vector<PointCircle> symbol;
  for (const PointCircle& s : c.symbol) symbol.push_back({tx(s.radius), s.colour});
  // Overlapping points, points across every edge and corner, points wholly outside, and
  // positions between pixels that round both ways.
  std::vector<TwipsPoint> points;
  const double pixelPositions[][2] = {{10, 10},   {12, 11},  {13.5, 10.5}, {0, 0},    {59, 39}, {-2, 20},
                                      {61, 20},   {30, -3},  {30, 42},     {-20, -20}, {58, 1},  {1, 38},
                                      {20.49, 30.5}, {25.51, 20.5}, {40, 20}, {41, 21}};
  for (const auto& p : pixelPositions) points.push_back({tx(p[0]), ty(p[1])});

  auto expected = makeBox();
  for (const TwipsPoint& p : points)
    for (const PointCircle& s : symbol) {
      if (s.radius != 0) expected->Circle(p.x, p.y, s.radius, s.colour);
      else expected->PSet(p.x, p.y, s.colour);
    }
  auto batched = makeBox();
  batched->DrawPoints(points, symbol);

  ASSERT_NE(expected->image(), makeBox()->image()) << "the points drew nothing";
  ASSERT_EQ(expected->image().size(), batched->image().size());
  for (int y = 0; y < expected->image().height(); ++y)
    for (int x = 0; x < expected->image().width(); ++x)
      ASSERT_EQ(expected->image().pixel(x, y), batched->image().pixel(x, y)) << "pixel " << x << "," << y;
  EXPECT_EQ(batched->CurrentX(), points.back().x);
  EXPECT_EQ(batched->CurrentY(), points.back().y);
}

// What a box says of how its points make the picture must hold: where the last point on a
// pixel shows, those last points alone paint the same picture; where only the pixels landed on
// count, the first point on each pixel does too.
TEST_P(PointStampTest, PointsThatShareAPixelPaintAsTheBoxSays) {
  const StampCase& c = GetParam();
  std::vector<PointCircle> symbol;
  for (const PointCircle& s : c.symbol) symbol.push_back({tx(s.radius), s.colour});
  // Symbols overlapping at different places, points that share a pixel with points between
  // them (rounding to it from either side), points on the edges and off the picture.
  const double pixelPositions[][2] = {{10, 10},  {12, 11},     {10.3, 9.8}, {11, 10},    {9.7, 10.4}, {12.2, 11.3},
                                      {0, 0},    {0.4, -0.4},  {59, 39},    {58.6, 39.2}, {30.5, 20.5}, {31, 21},
                                      {30.4, 20.4}, {11.1, 9.9}, {-5, 20},  {-5.2, 20.1}, {45, 20},   {45.5, 20}};
  std::vector<TwipsPoint> points;
  for (const auto& p : pixelPositions) points.push_back({tx(p[0]), ty(p[1])});

  auto all = makeBox();
  const PointPainting painting = all->PointsPainted(symbol);
  const bool stamped = c.drawMode == 13 && c.drawWidth == 1 && (c.drawStyle == 0 || c.drawStyle == 6 || c.drawStyle == 5) &&
                       (c.fillStyle == 0 || c.fillStyle == 1);
  EXPECT_EQ(painting != PointPainting::EveryPoint, stamped) << "stamps under the copy pen with a plain pen and fill";
  if (painting == PointPainting::EveryPoint) return;
  all->DrawPoints(points, symbol);

  const PixelRounding x(all->PixelTwipsX()), y(all->PixelTwipsY());
  auto samePixel = [&](const TwipsPoint& a, const TwipsPoint& b) { return x(a.x) == x(b.x) && y(a.y) == y(b.y); };
  std::vector<TwipsPoint> lastOnTheirPixel, firstOnTheirPixel;
  for (size_t i = 0; i < points.size(); ++i) {
    bool later = false, earlier = false;
    for (size_t k = 0; k < points.size(); ++k) {
      if (k > i) later = later || samePixel(points[k], points[i]);
      if (k < i) earlier = earlier || samePixel(points[k], points[i]);
    }
    if (!later) lastOnTheirPixel.push_back(points[i]);
    if (!earlier) firstOnTheirPixel.push_back(points[i]);
  }
  ASSERT_LT(lastOnTheirPixel.size(), points.size() - 4) << "the case needs points that share a pixel";
  auto samePicture = [&](const std::vector<TwipsPoint>& some) {
    auto box = makeBox();
    box->DrawPoints(some, symbol);
    return box->image() == all->image();
  };
  EXPECT_TRUE(samePicture(lastOnTheirPixel));
  if (painting == PointPainting::PixelsLandedOn) {
    EXPECT_TRUE(samePicture(firstOnTheirPixel));
  }
}

INSTANTIATE_TEST_SUITE_P(Symbols, PointStampTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StampCase>& info) { return std::string(info.param.name); });

// The pixel the plots work out for a point with a multiplication is the pixel the picture puts
// it on by its division: across the picture and its margins, on halves (even pixel) and a hair
// beside them, for the pixel widths of common screens.
TEST(PixelRounding, LandsOnThePixelThePictureRoundsTo) {
  uint32_t seed = 2026;
  auto next = [&seed] { return double((seed = seed * 1664525u + 1013904223u) >> 8) / double(1 << 24); };
  for (const double width : {15.0, 12.0, 7.5, 10.0, 9.6, 1440.0 / 109.0}) {
    const PixelRounding pixel(width);
    std::vector<float> positions;
    for (int k = -40; k < 4000; ++k) {
      const float half = float((k + 0.5) * width);
      positions.insert(positions.end(), {half, std::nextafter(half, 1e9f), std::nextafter(half, -1e9f), float(k * width)});
    }
    for (int k = 0; k < 200000; ++k) positions.push_back(float((next() * 1.1 - 0.05) * 60000.0));
    for (const float t : positions) ASSERT_EQ(pixel(t), picture::toPixelCoord(t, width)) << "width " << width << " at " << t;
    // A block of positions, two at a time (an odd count leaves one to the last).
    positions.push_back(float(width * 7.5));
    std::vector<double> pixels(positions.size());
    pixel(positions.data(), int32_t(positions.size()), pixels.data());
    for (size_t k = 0; k < positions.size(); ++k)
      ASSERT_EQ(pixels[k], double(pixel(positions[k]))) << "width " << width << " at " << positions[k];
  }
}

}  // namespace
