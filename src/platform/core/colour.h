#pragma once
// Colours in the program are Windows colour values: red + 256 * green + 65536 * blue.
// Only the platform layer turns them into QColor.

#include <QColor>
#include <cstdint>

// System colours are &H80000000 + index (the designs use &H8000000F for a button face and
// &H80000012 for its text).
namespace SystemColour {
constexpr int32_t Window = static_cast<int32_t>(0x80000005);
constexpr int32_t WindowText = static_cast<int32_t>(0x80000008);
constexpr int32_t ButtonFace = static_cast<int32_t>(0x8000000F);
constexpr int32_t ButtonShadow = static_cast<int32_t>(0x80000010);
constexpr int32_t ButtonText = static_cast<int32_t>(0x80000012);
constexpr int32_t ButtonHighlight = static_cast<int32_t>(0x80000014);
constexpr int32_t DarkShadow3D = static_cast<int32_t>(0x80000015);
constexpr int32_t Light3D = static_cast<int32_t>(0x80000016);
}  // namespace SystemColour

constexpr bool isSystemColour(int32_t winColour) {
  return (static_cast<uint32_t>(winColour) & 0x80000000u) != 0;
}

// A colour value as QColor. System colours are shown in the classic desktop's fixed colours, so
// that a window that asks for the button face looks alike whatever the desktop theme.
QColor toQColor(int32_t winColour);

inline int32_t fromQColor(const QColor& c) {
  return c.red() + 256 * c.green() + 65536 * c.blue();
}

constexpr int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
