#pragma once
// Twips of a pixel coordinate, so that the picture tests can write their cases in pixels.
#include "platform/core/screen.h"

inline float tx(double pixels) { return static_cast<float>(pixels * Screen::TwipsPerPixelX()); }
inline float ty(double pixels) { return static_cast<float>(pixels * Screen::TwipsPerPixelY()); }
inline int itx(int pixels) { return static_cast<int>(tx(pixels)); }
inline int ity(int pixels) { return static_cast<int>(ty(pixels)); }
