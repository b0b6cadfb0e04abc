#pragma once
// How every control paints its caption, and the one place that knows when a caption does not fit.
//
// A caption wraps only where its control has room for more than one line; in a control one line
// high it stays on that line (started at the left when it is too wide, so its beginning can be
// read, and cut at the right with "…") instead of wrapping into halves of two lines that are both
// cut. A caption that does not fit is reported to the overflow observer, which the window checks
// use to find captions wider or taller than their controls.

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;
class QWidget;

// Draws `text` in `room` with the painter's font and pen. `flags` are Qt's alignment and text
// flags; Qt::TextWordWrap asks for wrapping where the room allows it. A null control draws
// without reporting (a caption's shadow). True when the caption fits.
bool drawCaption(QPainter& p, const QWidget* control, const QRect& room, int flags,
                 const QString& text);

// What a caption needs in pixels: its one line, or its wrapped lines when `flags` wrap and
// `room` holds more than one line.
QSize captionSize(const QFont& font, const QRect& room, int flags, const QString& text);

// Called for each caption painted that does not fit its room (the room and what the text needs,
// in pixels). Empty: nothing is reported.
using CaptionOverflowObserver =
    std::function<void(const QWidget* control, const QString& text, QSize room, QSize needed)>;
void setCaptionOverflowObserver(CaptionOverflowObserver observer);
// Reports a caption a control paints by other means (a style) that does not fit.
void reportCaptionOverflow(const QWidget* control, const QString& text, QSize room, QSize needed);
