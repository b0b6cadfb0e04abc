/*
 * Gives the primary screen's scale and size in twips, asking Qt anew at each call and caching
 * nothing. Where there is no screen, 1600 by 1000 pixels at 96 DPI stand in, which makes 24000 by
 * 15000 twips. fitRectangleToArea reads no screen itself and works only on the numbers and the
 * area it is handed.
 */
#include "platform/core/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {
// Without a screen (a computation test without QGuiApplication) the program's usual 96 DPI holds.
constexpr double kDefaultDpi = 96.0;

QScreen* primaryScreen() {
  return QGuiApplication::instance() ? QGuiApplication::primaryScreen() : nullptr;
}
}  // namespace

namespace Screen {
double TwipsPerPixelX() {
  QScreen* s = primaryScreen();
  return 1440.0 / (s ? s->logicalDotsPerInchX() : kDefaultDpi);
}

double TwipsPerPixelY() {
  QScreen* s = primaryScreen();
  return 1440.0 / (s ? s->logicalDotsPerInchY() : kDefaultDpi);
}

int Width() {
  QScreen* s = primaryScreen();
  return pixelsToTwipsX(s ? s->geometry().width() : 1600);
}

int Height() {
  QScreen* s = primaryScreen();
  return pixelsToTwipsY(s ? s->geometry().height() : 1000);
}

Area AvailableArea() {
  QScreen* s = primaryScreen();
  const QRect r = s ? s->availableGeometry() : QRect(0, 0, 1600, 1000);
  return {double(pixelsToTwipsX(r.x())), double(pixelsToTwipsY(r.y())), double(pixelsToTwipsX(r.width())),
          double(pixelsToTwipsY(r.height()))};
}

Area FrameInsideArea() {
  const Area screen = AvailableArea();
  return {0, 0, screen.width, screen.height};
}
}  // namespace Screen

void fitRectangleToArea(float& left, float& top, float& width, float& height, const Screen::Area& area) {
  auto finite = [](float& v) {
    if (!std::isfinite(v)) v = 0;
  };
  finite(left);
  finite(top);
  finite(width);
  finite(height);
  // Tested after the clean-up, so four non-finite values also count as an unused slot.
  if (left == 0 && top == 0 && width == 0 && height == 0) return;
  auto fit = [](float& start, float& length, double areaStart, double areaLength) {
    if (length > areaLength) length = static_cast<float>(areaLength);
    // A negative length takes no room. In an area from 0 to 24000, length 6000 leaves 18000, so a
    // start of 20000 moves back to 18000.
    const double room = areaLength - std::max(0.0f, length);
    start = static_cast<float>(std::clamp(double(start), areaStart, areaStart + std::max(0.0, room)));
  };
  fit(left, width, area.left, area.width);
  fit(top, height, area.top, area.height);
}
