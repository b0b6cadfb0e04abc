#pragma once
// What several controls paint alike: colours that may be Windows system colours (the designs
// use &H8000000F for a button face and &H80000012 for its text), bevels and captions.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>
#include <cstdint>

// A control colour: an ordinary colour value, or a system colour (&H80000000 + index) shown in
// the classic desktop's fixed colours, so the look does not depend on the desktop theme.
QColor controlColour(int32_t value);

namespace SystemColour {
constexpr int32_t ButtonFace = static_cast<int32_t>(0x8000000F);
constexpr int32_t ButtonText = static_cast<int32_t>(0x80000012);
constexpr int32_t Window = static_cast<int32_t>(0x80000005);
constexpr int32_t WindowText = static_cast<int32_t>(0x80000008);
}  // namespace SystemColour

enum class Bevel { None = 0, Inset = 1, Raised = 2 };

// Draws `width` pixels of bevel just inside `r` and returns the rectangle left inside it.
QRect drawBevel(QPainter& p, const QRect& r, Bevel bevel, int width);

// The Qt alignment of a caption from a horizontal code (0 left, 1 right, 2 centre, the order of
// text boxes and labels) with the given vertical placement.
Qt::Alignment textAlignment(int vbAlignment, Qt::Alignment vertical);
