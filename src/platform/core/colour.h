#pragma once
// Colours in the program are Windows colour values: red + 256 * green + 65536 * blue.
// Only the platform layer turns them into QColor.

#include <QColor>
#include <cstdint>

inline QColor toQColor(int32_t winColour) {
  return QColor(winColour & 0xFF, (winColour >> 8) & 0xFF, (winColour >> 16) & 0xFF);
}

inline int32_t fromQColor(const QColor& c) {
  return c.red() + 256 * c.green() + 65536 * c.blue();
}

constexpr int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
