#pragma once
// The Z-space picture: an oblique box for the X-Y-Z space with its three axes, and the current
// Z slice as a coloured slab at its height along z. W117 and W173 draw it; the geometry is fixed
// in twips, so both windows show the same picture.

#include "drawing/drawing_interface.h"

// The slab of the current slice: the bottom corners raised by its offset (b) and by its offset
// and height (t). Drawn false when there is no slab (no current slice, no slices, a Z range of
// width 0).
struct ZSpaceSlab {
  bool Drawn = false;
  TwipsPoint Ab{}, Bb{}, Cb{}, At{}, Bt{}, Ct{}, Dt{};
};

// The slab for the interval table and the current slice as they are now.
ZSpaceSlab zSpaceSlab();

// Clears the picture and draws the box, the slab and the axes (picture boxes only).
void m036DrawZSpace(DrawingTarget& picture);
