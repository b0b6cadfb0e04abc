#pragma once
// Named colours as Windows colour values (red + 256 * green + 65536 * blue), one set for the whole
// program, so that a window and a renderer that speak of "grey" mean the same colour.

#include <cstdint>

constexpr int32_t kBlack = 0x000000;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kGreen = 0x00FF00;
constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kYellow = 0x00FFFF;
constexpr int32_t kGrey = 0x808080;       // shadows, frames and dark grid lines
constexpr int32_t kSilver = 0xC0C0C0;     // the button face of the classic desktop
constexpr int32_t kLightGrey = 0xE0E0E0;  // light fills and grid lines
