#pragma once
// The screen in twips, the unit of every coordinate in the program's own code. Pixels appear only
// inside the platform layer.

#include <cmath>

namespace Screen {
double TwipsPerPixelX();  // 1440 / logical DPI: 15 at 96 DPI
double TwipsPerPixelY();
int Width();   // twips
int Height();  // twips
}  // namespace Screen

// Twips to whole pixels: a coordinate rounds to the nearest pixel.
inline int twipsToPixelsX(double twips) { return static_cast<int>(std::lround(twips / Screen::TwipsPerPixelX())); }
inline int twipsToPixelsY(double twips) { return static_cast<int>(std::lround(twips / Screen::TwipsPerPixelY())); }
inline int pixelsToTwipsX(double pixels) { return static_cast<int>(std::lround(pixels * Screen::TwipsPerPixelX())); }
inline int pixelsToTwipsY(double pixels) { return static_cast<int>(std::lround(pixels * Screen::TwipsPerPixelY())); }
