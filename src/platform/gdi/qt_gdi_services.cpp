/*
 * Measures text, describes the screen and puts metafiles on the clipboard through Qt, on behalf of
 * the device contexts. Installation registers two static objects and one function. After that a
 * text request goes through a small cache of font metrics, while the screen is read afresh at each
 * call. A metafile's bytes go to the clipboard unchanged, beside a picture rendered from them.
 */
#include "platform/gdi/qt_gdi_services.h"

#include <QBuffer>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/gdi/emf_player.h"
#include "platform/gdi/image_device_context.h"

namespace gdi {
namespace {

// Fonts are asked for again and again with the same few records: keep their metrics.
struct FontKey {
  std::string face;
  int32_t height, weight;
  uint8_t italic, underline;
  bool operator<(const FontKey& o) const {
    return std::tie(face, height, weight, italic, underline) <
           std::tie(o.face, o.height, o.weight, o.italic, o.underline);
  }
};

const QFontMetrics& metricsFor(const LOGFONT& lf) {
  static std::map<FontKey, QFontMetrics> cache;
  // Only these five values make the key, so fonts that differ in another LOGFONT member share one
  // entry.
  const FontKey key{faceName(lf), lf.lfHeight, lf.lfWeight, lf.lfItalic, lf.lfUnderline};
  auto it = cache.find(key);
  if (it == cache.end()) {
    // Reached on a miss only, so the map never holds more than 257 entries. Clearing ends the
    // references returned earlier; measure() uses its own within a single call.
    if (cache.size() > 256) cache.clear();
    it = cache.emplace(key, QFontMetrics(fontFor(lf))).first;
  }
  return it->second;
}

}  // namespace

SIZE QtTextMeasurer::measure(const LOGFONT& font, const std::u16string& text, std::vector<int32_t>* advances) const {
  const QFontMetrics& m = metricsFor(font);
  int32_t width = 0;
  if (advances) advances->clear();
  // Character by character, without kerning, as GDI's extents add up character widths.
  for (char16_t c : text) {
    // There is one advance per UTF-16 unit, so a surrogate pair yields two entries.
    const int32_t w = m.horizontalAdvance(QChar(c));
    width += w;
    if (advances) advances->push_back(w);
  }
  return {width, m.height()};
}

DisplayMetrics screenDisplayMetrics() {
  DisplayMetrics d;
  QScreen* screen = QGuiApplication::instance() ? QGuiApplication::primaryScreen() : nullptr;
  // Without an application or a screen the defaults of DisplayMetrics stand.
  if (!screen) return d;
  d.HorzRes = screen->geometry().width();
  d.VertRes = screen->geometry().height();
  d.LogPixelsX = static_cast<int32_t>(std::lround(screen->logicalDotsPerInchX()));
  d.LogPixelsY = static_cast<int32_t>(std::lround(screen->logicalDotsPerInchY()));
  // 1920 pixels at 96 logical DPI give 1920 * 25.4 / 96 = 508 mm.
  d.HorzSize = static_cast<int32_t>(std::lround(d.HorzRes * 25.4 / screen->logicalDotsPerInchX()));
  d.VertSize = static_cast<int32_t>(std::lround(d.VertRes * 25.4 / screen->logicalDotsPerInchY()));
  return d;
}

bool QtClipboardSink::open(int32_t) {
  return QGuiApplication::instance() && QGuiApplication::clipboard();
}

void QtClipboardSink::empty() { QGuiApplication::clipboard()->clear(); }

bool QtClipboardSink::putEnhancedMetafile(const std::vector<char>& bytes) {
  const QByteArray emf(bytes.data(), static_cast<qsizetype>(bytes.size()));
  // The PNG is the EMF played back onto an image by our own player, so both show one drawing.
  const QImage picture = renderEnhancedMetafile(bytes);
  auto* mime = new QMimeData;
  mime->setData("image/emf", emf);
  mime->setData("image/x-emf", emf);
  if (!picture.isNull()) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    mime->setData("image/png", png);
  }
  QClipboard* clipboard = QGuiApplication::clipboard();
  // The clipboard takes ownership of mime, so it is not deleted here.
  clipboard->setMimeData(mime);
  // Success is read back from the clipboard, not assumed.
  const QMimeData* placed = clipboard->mimeData();
  return placed && placed->hasFormat("image/emf");
}

void QtClipboardSink::close() {}

void installQtGdiServices() {
  // Static, because the setters receive addresses that are used after this function returns.
  static QtTextMeasurer measurer;
  static QtClipboardSink clipboard;
  setTextMeasurer(&measurer);
  setDisplayMetricsSource(&screenDisplayMetrics);
  setClipboardSink(&clipboard);
}

}  // namespace gdi
