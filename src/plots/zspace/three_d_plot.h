#pragma once
// The 3D scatter plot: the records of the list as points in a fixed oblique view of the box
// spanned by the Z-space X, Y and Z measures, with their shadows on three faces, drawn into
// W112's picture (Processing operation 49) or into a metafile.

#include <array>
#include <cstdint>

#include "cube/cube_header_record.h"
#include "platform/gdi/core/gdi.h"

class DrawingTarget;

// The corners of the box in twips from the top left of the target, y downward.
struct ThreeDBox {
  float E = 0;  // box edge
  float A = 0;  // drawing area width
  float Ox = 0, Oy = 0;    // origin: X, Y and Z at their minimum
  float Zty = 0;           // top of the Z axis above O (x as O)
  float Xex = 0, Xey = 0;  // end of the X axis
  float Xty = 0;           // top above Xe
  float Yex = 0, Yey = 0;  // end of the Y axis
  float Yty = 0;           // top above Ye
  float Bx = 0, Bby = 0;   // back corner: bottom, and its top Bty
  float Bty = 0;
};
// Box size 0: edge 5400, area 9330; any other: edge 4005, area 6970.
ThreeDBox threeDBox(int16_t boxSize);

// A point and its shadows on the XZ face (Y at its maximum), the YZ face (X at its maximum) and
// the XY face (Z at its minimum); twips.
struct ThreeDProjection {
  float x, y;
  float xzX, xzY;
  float yzX, yzY;
  float xyX, xyY;
};
// tx, ty, tz: the point's place along each axis, 0 at the minimum and 1 at the maximum.
ThreeDProjection projectThreeDPoint(const ThreeDBox& box, float tx, float ty, float tz);
// A value's place along an axis; 0.5, the middle, for an axis whose minimum equals its maximum.
float threeDAxisPlace(float value, float minimum, float maximum);

// The arrow head's tip and two base corners in pixels: 120 twips long, 120 twips wide, pointing
// along `angle` (radians, 0 up, clockwise).
std::array<gdi::POINT, 3> arrowHeadPixels(float x, float y, float angle, float twipsPerPixel);
// Draws the head filled in `colour` on the picture's device context.
void m024DrawArrowHead(DrawingTarget& picture, float x, float y, float angle, int32_t colour);

// What the 3D plot draws besides the record list and the Z interval table: the Z-space settings
// (measures, box, symbols, colours, shadows, slice-only flag) and the slice whose bounds a
// slice-only view keeps (1..100).
struct ThreeDInputs {
  ZSpaceBlock settings;
  int16_t currentSlice = 1;
};
// The inputs of the open cube: its Z-space block and the current slice in use.
ThreeDInputs threeDInputs();

// The drawing; the target is W112's picture (its size in gThreeDPictureWidth and
// gThreeDPictureHeight) or a metafile object (gMetafileBaseWidth and gMetafileAspectRatio).
void m024LockedDrawThreeDScatterPlot(DrawingTarget& target, const ThreeDInputs& in);
extern float gThreeDPictureWidth;   // twips, W112's picture as the window set it last
extern float gThreeDPictureHeight;
// The points the last drawing selected.
extern int32_t gThreeDPointCount;
