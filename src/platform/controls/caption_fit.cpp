#include "platform/controls/caption_fit.h"

#include <QFontMetrics>
#include <QPainter>
#include <utility>

namespace {
CaptionOverflowObserver& overflowObserver() {
  static CaptionOverflowObserver observer;
  return observer;
}

bool roomForMoreThanOneLine(const QFontMetrics& fm, const QRect& room) {
  return room.height() >= fm.height() + fm.lineSpacing();
}

int oneLineFlags(int flags) { return flags & ~Qt::TextWordWrap; }

// A line too wide for its room starts at the left edge: its beginning is what identifies it.
int leftWhenTooWide(int flags) {
  return (flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
}
}  // namespace

QSize captionSize(const QFont& font, const QRect& room, int flags, const QString& text) {
  const QFontMetrics fm(font);
  const bool wrap = (flags & Qt::TextWordWrap) && roomForMoreThanOneLine(fm, room);
  const QRect bounds(0, 0, wrap ? std::max(1, room.width()) : 1 << 20, 1 << 20);
  return fm.boundingRect(bounds, wrap ? flags : oneLineFlags(flags), text).size();
}

bool drawCaption(QPainter& p, const QWidget* control, const QRect& room, int flags,
                 const QString& text) {
  if (text.isEmpty()) return true;
  const QFontMetrics fm(p.font());
  const bool wrap = (flags & Qt::TextWordWrap) && roomForMoreThanOneLine(fm, room);
  const QSize needed = captionSize(p.font(), room, flags, text);
  const bool tooWide = needed.width() > room.width();
  // Descenders may reach a pixel below a one-line control without the caption being cut.
  const bool tooTall = needed.height() > room.height() + (wrap ? 0 : fm.descent());
  int drawFlags = wrap ? flags : oneLineFlags(flags);
  // A line too wide is cut at the right with "…", which says that it goes on: a name clipped
  // at the edge of its control reads as another, shorter name.
  const QString shown = !wrap && tooWide ? fm.elidedText(text, Qt::ElideRight, room.width(),
                                                         drawFlags & Qt::TextShowMnemonic)
                                         : text;
  if (!wrap && tooWide) drawFlags = leftWhenTooWide(drawFlags);
  p.save();
  p.setClipRect(room, Qt::IntersectClip);
  p.drawText(room, drawFlags, shown);
  p.restore();
  if (control && (tooWide || tooTall)) reportCaptionOverflow(control, text, room.size(), needed);
  return !tooWide && !tooTall;
}

void setCaptionOverflowObserver(CaptionOverflowObserver observer) {
  overflowObserver() = std::move(observer);
}

void reportCaptionOverflow(const QWidget* control, const QString& text, QSize room, QSize needed) {
  if (overflowObserver()) overflowObserver()(control, text, room, needed);
}
