#include "platform/core/colour.h"

#include <iterator>

namespace {

// The classic desktop scheme, by system colour index.
constexpr QRgb kSystemColours[] = {
    qRgb(200, 200, 200),  //  0 scroll bar
    qRgb(0, 0, 0),        //  1 desktop
    qRgb(153, 180, 209),  //  2 active caption
    qRgb(191, 205, 219),  //  3 inactive caption
    qRgb(240, 240, 240),  //  4 menu bar
    qRgb(255, 255, 255),  //  5 window background
    qRgb(100, 100, 100),  //  6 window frame
    qRgb(0, 0, 0),        //  7 menu text
    qRgb(0, 0, 0),        //  8 window text
    qRgb(0, 0, 0),        //  9 caption text
    qRgb(180, 180, 180),  // 10 active border
    qRgb(244, 247, 252),  // 11 inactive border
    qRgb(171, 171, 171),  // 12 application workspace
    qRgb(0, 120, 215),    // 13 highlight
    qRgb(255, 255, 255),  // 14 highlight text
    qRgb(240, 240, 240),  // 15 button face
    qRgb(160, 160, 160),  // 16 button shadow
    qRgb(109, 109, 109),  // 17 grey text
    qRgb(0, 0, 0),        // 18 button text
    qRgb(0, 0, 0),        // 19 inactive caption text
    qRgb(255, 255, 255),  // 20 button highlight
    qRgb(105, 105, 105),  // 21 3-D dark shadow
    qRgb(227, 227, 227),  // 22 3-D light
    qRgb(0, 0, 0),        // 23 tool tip text
    qRgb(255, 255, 225),  // 24 tool tip background
};

// An index the scheme does not name shows as a button face rather than as black.
constexpr QRgb kUnknownSystemColour = qRgb(240, 240, 240);

}  // namespace

QColor toQColor(int32_t winColour) {
  if (!isSystemColour(winColour))
    return QColor(winColour & 0xFF, (winColour >> 8) & 0xFF, (winColour >> 16) & 0xFF);
  const uint32_t index = static_cast<uint32_t>(winColour) & 0xFF;
  if (index >= std::size(kSystemColours)) return QColor(kUnknownSystemColour);
  return QColor(kSystemColours[index]);
}
