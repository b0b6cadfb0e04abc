#pragma once
// The filled shapes of the sunflower bins that other plots draw too.

#include <array>
#include <cstdint>

#include "platform/gdi/core/gdi.h"

class DrawingTarget;

// The four corners (twips) and the first again, as whole pixels of the device context.
std::array<gdi::POINT, 5> quadrilateralPixels(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                              float y4, float twipsPerPixel);

// A quadrilateral filled with `fill` and outlined in `outline`, one pixel wide, through the
// picture's device context; the target's fill style must be solid. A metafile draws nothing.
void m016DrawQuadrilateral(DrawingTarget& target, int32_t outline, int32_t fill, float x1, float y1, float x2,
                           float y2, float x3, float y3, float x4, float y4);
