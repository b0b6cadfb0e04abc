// Coordinates from extreme data (huge, infinite, NaN twips) reach the picture box when a cube holds
// such values: every conversion to pixels must saturate and every drawing method must clip, so
// that a point far off the picture writes nothing and nothing overflows into the image's memory.
#include <QApplication>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/screen.h"
#include "platform/gdi/core/device_context.h"
#include "platform/gdi/core/gdi.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/raster.h"

namespace {

constexpr float kFarInf = std::numeric_limits<float>::infinity();
const float kFarNaN = std::numeric_limits<float>::quiet_NaN();

// pixel is the result expected at 15 twips per pixel.
struct PixelCase {
  const char* name;
  double twips;
  int pixel;
};
// GoogleTest finds this overload by argument type and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }

// 150 / 15 = 10, and 22.5 / 15 = 1.5 rounds to 2. 1e12 / 15 is about 6.7e10, beyond a 32-bit int,
// so it stops at the limit. NaN has no sign to go by and is expected at the lower limit.
const PixelCase kPixelCases[] = {
    {"Ordinary", 150, 10},
    {"HalfToEven", 22.5, 2},
    {"Negative", -150, -10},
    {"BeyondInt", 1e12, picture::kPixelLimit},
    {"BelowInt", -1e12, -picture::kPixelLimit},
    {"Huge", 3e38, picture::kPixelLimit},
    {"PlusInfinity", HUGE_VAL, picture::kPixelLimit},
    {"MinusInfinity", -HUGE_VAL, -picture::kPixelLimit},
    {"NaN", std::nan(""), -picture::kPixelLimit},
};

class PixelConversion : public testing::TestWithParam<PixelCase> {};

TEST_P(PixelConversion, SaturatesInsteadOfOverflowing) {
  EXPECT_EQ(picture::toPixelCoord(GetParam().twips, 15.0), GetParam().pixel);
}

INSTANTIATE_TEST_SUITE_P(Values, PixelConversion, testing::ValuesIn(kPixelCases),
                         [](const testing::TestParamInfo<PixelCase>& info) { return std::string(info.param.name); });

TEST(PixelLength, SaturatesAndNeverGoesNegative) {
  EXPECT_EQ(picture::toPixelLength(45, 15.0), 3);
  // A length loses its sign, so -45 twips are 3 pixels just as 45 are. NaN becomes 0 here, not a
  // limit as for coordinates.
  EXPECT_EQ(picture::toPixelLength(-45, 15.0), 3);
  EXPECT_EQ(picture::toPixelLength(1e30, 15.0), picture::kPixelLimit);
  EXPECT_EQ(picture::toPixelLength(HUGE_VAL, 15.0), picture::kPixelLimit);
  EXPECT_EQ(picture::toPixelLength(std::nan(""), 15.0), 0);
}

// One drawing call at a far-off place; the picture must come out as it went in.
struct FarCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*draw)(PictureBox&, float, float);
};
void PrintTo(const FarCase& c, std::ostream* os) { *os << c.name; }

const PointCircle kPlotSymbol[] = {{45, 0x0000FF}};
const PointCircle kBrushSymbol[] = {{75, 0xFF0000}, {30, 0x00FFFF}};

const FarCase kFarCases[] = {
    {"PointStamp", [](PictureBox& p, float x, float y) {
       // Swapping x and y puts the points off different sides of the picture when the two have
       // opposite signs.
       const TwipsPoint pts[] = {{x, y}, {y, x}, {x, x}};
       p.DrawPoints(pts, kPlotSymbol);
     }},
    {"TwoLayerStamp", [](PictureBox& p, float x, float y) {
       const TwipsPoint pts[] = {{x, y}, {y, x}};
       p.DrawPoints(pts, kBrushSymbol);
     }},
    {"XorStamp", [](PictureBox& p, float x, float y) {
       p.setDrawMode(7);
       const TwipsPoint pts[] = {{x, y}, {y, x}};
       p.DrawPoints(pts, kPlotSymbol);
     }},
    {"Pixel", [](PictureBox& p, float x, float y) { p.PSet(x, y, 0x0000FF); }},
    {"WidePixel", [](PictureBox& p, float x, float y) {
       p.setDrawWidth(3);
       p.PSet(x, y, 0x0000FF);
     }},
    {"Circle", [](PictureBox& p, float x, float y) { p.Circle(x, y, 60, 0x0000FF); }},
    {"HugeCircleFarAway", [](PictureBox& p, float x, float y) { p.Circle(x, y, std::abs(x) / 4, 0x0000FF); }},
    {"Arc", [](PictureBox& p, float x, float y) { p.Circle(x, y, 60, 0x0000FF, 0.5, 2.0); }},
    {"LineAlongTheFarSide", [](PictureBox& p, float x, float y) { p.Line(x, y, x, -y, 0x0000FF); }},
    {"WideLine", [](PictureBox& p, float x, float y) {
       p.setDrawWidth(3);
       p.Line(x, y, x, -y, 0x0000FF);
     }},
    {"FilledBox", [](PictureBox& p, float x, float y) { p.Line(x, y, x * 2, y * 2, 0x0000FF, PictureBox::Box::BF); }},
    {"DeviceContextLine", [](PictureBox& p, float x, float y) {
       const gdi::HDC dc = p.hDC();
       // Converting a float outside the int32_t range is undefined, so the value is first held
       // within 2e9 either way. For NaN, fmin returns its other operand, which places the line at
       // 2e9.
       gdi::MoveToEx(dc, int32_t(std::fmax(-2e9f, std::fmin(2e9f, x))), 0);
       gdi::LineTo(dc, int32_t(std::fmax(-2e9f, std::fmin(2e9f, x))), int32_t(std::fmax(-2e9f, std::fmin(2e9f, y))));
     }},
};

struct FarPlace {
  const char* name;
  float x;
  float y;
};
// 3.3e10 / 15 = 2.2e9 lies just past the largest 32-bit int, 2147483647, while the last place
// stays just below it. Errors at that boundary would not show with the huge values alone.
const FarPlace kFarPlaces[] = {
    {"Huge", 3e38f, -3e38f},
    {"Infinite", kFarInf, -kFarInf},
    {"NaN", kFarNaN, kFarNaN},
    {"JustBeyondInt", 3.3e10f, -3.3e10f},
    {"NearIntMax", float(2147483000.0 * 15), float(-2147483000.0 * 15)},
};

class FarOffDrawing : public testing::TestWithParam<std::tuple<FarCase, FarPlace>> {
protected:
  // Makes a box of 40 x 30 pixels at 15 twips each. The solid grey fill makes a wrongly clipped
  // interior visible as well as an outline. The box must not outlive host, its parent.
  std::unique_ptr<PictureBox> makeBox() {
    auto pic = std::make_unique<PictureBox>(&host);
    pic->setBorderStyle(0);
    pic->Move(0, 0, 40 * 15, 30 * 15);
    pic->setBackColor(0xFFFFFF);
    pic->setFillStyle(0);
    pic->setFillColor(0x808080);
    pic->Cls();
    return pic;
  }
  QWidget host;
};

TEST_P(FarOffDrawing, WritesNothingOnThePicture) {
  const auto& [call, place] = GetParam();
  auto pic = makeBox();
  const QImage before = pic->image().copy();
  call.draw(*pic, place.x, place.y);
  EXPECT_EQ(pic->image(), before);
}

// Combines each of the 12 calls with each of the 5 places, 60 tests in all, named like
// Circle_Huge.
INSTANTIATE_TEST_SUITE_P(Calls, FarOffDrawing, testing::Combine(testing::ValuesIn(kFarCases), testing::ValuesIn(kFarPlaces)),
                         [](const testing::TestParamInfo<std::tuple<FarCase, FarPlace>>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// The counterpart to the tests above: discarding every line that has a far end point would pass
// those but fail here. Clipping has to keep the visible part, from column 0 to the last column,
// 39.
TEST(FarOffDrawing, LineToAFarPointStillCrossesThePicture) {
  QWidget host;
  PictureBox pic(&host);
  pic.setBorderStyle(0);
  pic.Move(0, 0, 40 * 15, 30 * 15);
  pic.setBackColor(0xFFFFFF);
  pic.Cls();
  // From the middle of the left edge towards a point no single can hold: a horizontal stroke.
  pic.Line(0, 15 * 15, kFarInf, 15 * 15, 0x0000FF);
  EXPECT_EQ(picture::fromPixel(pic.image().pixel(39, 15)), 0x0000FF);
  EXPECT_EQ(picture::fromPixel(pic.image().pixel(0, 15)), 0x0000FF);
}

}  // namespace
