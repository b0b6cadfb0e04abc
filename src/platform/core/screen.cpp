#include "platform/core/screen.h"

#include <QGuiApplication>
#include <QScreen>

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
}  // namespace Screen
