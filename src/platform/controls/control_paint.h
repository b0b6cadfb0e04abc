#pragma once
// What several controls paint alike: bevels and captions. Their colours, system colours included,
// go through toQColor.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>
#include <cstdint>

#include "platform/core/colour.h"

enum class Bevel { None = 0, Inset = 1, Raised = 2 };

// Draws `width` pixels of bevel just inside `r` and returns the rectangle left inside it.
QRect drawBevel(QPainter& p, const QRect& r, Bevel bevel, int width);

// The Qt alignment of a caption from a horizontal code (0 left, 1 right, 2 centre, the order of
// text boxes and labels) with the given vertical placement.
Qt::Alignment textAlignment(int vbAlignment, Qt::Alignment vertical);
