#pragma once
// What a device context does, behind the handle-based calls of gdi.h. Two kinds exist: the
// metafile recorder (Qt-free, here) and the picture box's image (in the platform layer). The
// state every context shares (selected objects, colours, modes, mapping, saved levels) is kept
// here, so both kinds answer the same way; a kind draws and records.

#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/core/gdi.h"

namespace gdi {

struct DcState {
  HGDIOBJ Pen = 0;
  HGDIOBJ Brush = 0;
  HGDIOBJ Font = 0;
  COLORREF TextColour = 0;           // black
  COLORREF BackColour = 0xFFFFFF;    // white
  int32_t BackMode = OPAQUE;
  uint32_t TextAlign = TA_TOP | TA_LEFT;
  int32_t MapMode = MM_TEXT;
  POINT WindowOrg;
  SIZE WindowExt{1, 1};
  POINT ViewportOrg;
  SIZE ViewportExt{1, 1};
  POINT Position;  // current position, logical units
};

class DeviceContext {
public:
  DeviceContext();
  virtual ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  HDC handle() const { return m_handle; }
  const DcState& state() const { return m_state; }
  DcState& state() { return m_state; }
  std::vector<DcState>& savedStates() { return m_saved; }

  // Logical to device coordinates with the current mapping.
  POINT toDevice(POINT p) const;
  // A length in logical units along x, in device units (pen widths, font heights).
  double scaleX() const;
  double scaleY() const;

  virtual int32_t deviceCaps(int32_t index) const = 0;

  // Called after the shared state has changed, so a recorder can write the record. The
  // arguments are those of the call.
  virtual void selected(HGDIOBJ /*object*/) {}
  virtual void objectDeleted(HGDIOBJ /*object*/) {}
  virtual void textColourSet(COLORREF) {}
  virtual void backColourSet(COLORREF) {}
  virtual void backModeSet(int32_t) {}
  virtual void textAlignSet(uint32_t) {}
  virtual void mapModeSet(int32_t) {}
  virtual void windowExtSet(SIZE) {}
  virtual void viewportExtSet(SIZE) {}
  virtual void windowOrgSet(POINT) {}
  virtual void viewportOrgSet(POINT) {}
  virtual void saved() {}
  virtual void restored(int32_t /*level*/) {}
  virtual void movedTo(POINT) {}

  // Drawing, in logical units; the shared state has the selected objects.
  virtual bool lineTo(POINT from, POINT to) = 0;
  virtual bool rectangle(RECT box) = 0;
  virtual bool ellipse(RECT box) = 0;
  virtual bool polygon(const POINT* points, int32_t count) = 0;
  virtual bool polyline(const POINT* points, int32_t count) = 0;
  virtual bool setPixel(POINT p, COLORREF colour) = 0;
  // text: UTF-16 code units of ANSI characters; advances: the cell width of each, in pixels.
  virtual bool textOut(POINT p, const std::u16string& text, const std::vector<int32_t>& advances,
                       SIZE extent) = 0;

private:
  HDC m_handle;
  DcState m_state;
  std::vector<DcState> m_saved;
};

// The context behind a handle, nullptr when there is none.
DeviceContext* deviceContext(HDC dc);

// Text measurement from the font files, shared by every kind of context so that a text measures
// the same on a picture box and in a metafile. The platform installs the one that reads the
// installed fonts; without it a fixed-pitch stand-in answers (for tests of pure computation).
class TextMeasurer {
public:
  virtual ~TextMeasurer() = default;
  // Extent of the text in the font, in pixels: cx the sum of the advances, cy the cell height
  // (ascent + descent). advances gets one width per character.
  virtual SIZE measure(const LOGFONT& font, const std::u16string& text,
                       std::vector<int32_t>* advances) const = 0;
};
void setTextMeasurer(const TextMeasurer* measurer);
const TextMeasurer& textMeasurer();

// The display that metafiles take as their reference device: pixels and millimetres.
struct DisplayMetrics {
  int32_t HorzRes = 1920;   // pixels across
  int32_t VertRes = 1080;   // pixels down
  int32_t HorzSize = 508;   // millimetres across (96 pixels an inch)
  int32_t VertSize = 286;   // millimetres down
  int32_t LogPixelsX = 96;
  int32_t LogPixelsY = 96;
};
void setDisplayMetricsSource(std::function<DisplayMetrics()> source);
DisplayMetrics displayMetrics();

// The clipboard that takes metafiles. It receives the finished metafile's bytes; false when the
// clipboard could not be opened or written.
class ClipboardSink {
public:
  virtual ~ClipboardSink() = default;
  virtual bool open(int32_t window) = 0;
  virtual void empty() = 0;
  virtual bool putEnhancedMetafile(const std::vector<char>& bytes) = 0;
  virtual void close() = 0;
};
void setClipboardSink(ClipboardSink* sink);

// ANSI (Windows-1252) round trip of UTF-8 text, as UTF-16 code units: every character without a
// Windows-1252 byte becomes "?".
std::u16string ansiText(const std::string& utf8);

}  // namespace gdi
