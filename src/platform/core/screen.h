#pragma once
// The screen in twips, the unit of every coordinate in the program's own code. Pixels appear only
// inside the platform layer.

#include <cmath>

namespace Screen {
double TwipsPerPixelX();  // 1440 / logical DPI: 15 at 96 DPI
double TwipsPerPixelY();
int Width();   // twips
int Height();  // twips

// The part of the primary screen windows may take (the screen less its panels and docks), twips.
struct Area {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};
Area AvailableArea();
// The windows of the main frame are placed inside it: their rectangles fit an area of the
// available area's size from the frame's corner.
Area FrameInsideArea();
}  // namespace Screen

// A window rectangle read from a file (twips) made to fit `area`: no wider or taller than the
// area, and moved inside it. A damaged or hostile file may hold any single there, and a window of
// millions of pixels blocks the start and eats the memory. Non-finite numbers become 0; a width
// or height not above 0 (not stored) stays as it is, and so does a rectangle of four zeros, which
// is how an unused slot is stored.
void fitRectangleToArea(float& left, float& top, float& width, float& height, const Screen::Area& area);

// Twips to whole pixels: a coordinate rounds to the nearest pixel.
inline int twipsToPixelsX(double twips) { return static_cast<int>(std::lround(twips / Screen::TwipsPerPixelX())); }
inline int twipsToPixelsY(double twips) { return static_cast<int>(std::lround(twips / Screen::TwipsPerPixelY())); }
inline int pixelsToTwipsX(double pixels) { return static_cast<int>(std::lround(pixels * Screen::TwipsPerPixelX())); }
inline int pixelsToTwipsY(double pixels) { return static_cast<int>(std::lround(pixels * Screen::TwipsPerPixelY())); }
