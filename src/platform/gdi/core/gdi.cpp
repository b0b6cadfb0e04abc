/*
 * Keeps process-wide tables of pens, brushes, fonts, device contexts and finished metafiles, and
 * serves a call on a handle by a lookup there and a virtual call on the context found. Setters
 * store the new value in the context's DcState first and then call its hook; drawing calls leave
 * the work to lineTo, polygon, textOut and the like. Text passes through ansiText and the
 * installed measurer before a context sees it. A metafile context lives from CreateEnhMetaFile to
 * CloseEnhMetaFile, which moves the result into the metafile table, where SetClipboardData can
 * fetch it. The tables take no lock, so callers must keep to one thread.
 */
#include "platform/gdi/core/gdi.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

#include "platform/gdi/core/device_context.h"
#include "platform/gdi/core/emf_device_context.h"

namespace gdi {
namespace {

// Stock objects carry the handle an EMF uses for them: the stock bit and their index.
constexpr HGDIOBJ kStockBit = 0x80000000u;
// A handle is a slot number in the low 20 bits and a generation above it, so that a handle
// kept after its object was deleted does not name the next object made in that slot.
constexpr uint32_t kSlotBits = 20;
constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;

// slots and generations share an index and grow together in addObject; freeSlots lists the indexes
// whose record DeleteObject has cleared. live is raised by the one and lowered by the other, so it
// stays equal to the slots in use.
struct ObjectTable {
  std::vector<ObjectRecord> slots;
  std::vector<uint32_t> generations;
  std::vector<uint32_t> freeSlots;
  size_t live = 0;
};

// A function-local static is built on first use, so the table is ready even if a static object
// elsewhere makes a pen before main runs. The other accessors of shared state here work the same
// way.
ObjectTable& objects() {
  static ObjectTable table;
  return table;
}

// The map is built on the first call and only read afterwards, so the pointers returned stay
// valid. An index that is not listed gives nullptr, which is how GetStockObject refuses it.
const ObjectRecord* stockRecord(HGDIOBJ handle) {
  static const std::map<uint32_t, ObjectRecord> stock = [] {
    std::map<uint32_t, ObjectRecord> m;
    auto pen = [](COLORREF c, uint32_t style) {
      ObjectRecord r;
      r.Type = ObjectType::Pen;
      r.Stock = true;
      r.PenStyle = style;
      r.PenWidth = 1;
      r.Brush = {BS_SOLID, c, 0};
      return r;
    };
    auto brush = [](uint32_t style, COLORREF c) {
      ObjectRecord r;
      r.Type = ObjectType::Brush;
      r.Stock = true;
      r.Brush = {style, c, 0};
      return r;
    };
    auto font = [](const char* face, int32_t height, int32_t weight) {
      ObjectRecord r;
      r.Type = ObjectType::Font;
      r.Stock = true;
      r.Font.lfHeight = height;
      r.Font.lfWeight = weight;
      // strncpy does not terminate a name that fills its limit, so the last byte is left out and
      // stays zero from the record's initialisation.
      std::strncpy(r.Font.lfFaceName, face, sizeof r.Font.lfFaceName - 1);
      return r;
    };
    m[WHITE_BRUSH] = brush(BS_SOLID, 0xFFFFFF);
    m[BLACK_BRUSH] = brush(BS_SOLID, 0);
    m[NULL_BRUSH] = brush(BS_HOLLOW, 0);
    m[WHITE_PEN] = pen(0xFFFFFF, PS_SOLID);
    m[BLACK_PEN] = pen(0, PS_SOLID);
    m[NULL_PEN] = pen(0, PS_NULL);
    m[SYSTEM_FONT] = font("System", 16, 700);
    m[DEVICE_DEFAULT_FONT] = font("System", 16, 700);
    return m;
  }();
  // The map is keyed by the bare index: 0x80000007 looks up 7, BLACK_PEN.
  auto it = stock.find(handle & ~kStockBit);
  return it == stock.end() ? nullptr : &it->second;
}

// Copies the record into the slot freed last, or into a new one at the end, and returns its
// handle. The slot is stored plus one, because slot 0 at generation 0 would otherwise give 0, the
// value for no object. Slot 4 at generation 2 gives 0x200005.
HGDIOBJ addObject(const ObjectRecord& record) {
  ObjectTable& t = objects();
  uint32_t slot;
  if (!t.freeSlots.empty()) {
    slot = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    // The highest slot plus one must still fit in the low 20 bits, so the table stops at 0xFFFFF
    // slots and further objects fail with 0.
    if (t.slots.size() >= kSlotMask) return 0;
    slot = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
    t.generations.push_back(0);
  }
  t.slots[slot] = record;
  ++t.live;
  // Eleven bits of the generation fill bits 20 to 30 and leave bit 31 clear, since a set top bit
  // would make the handle read as a stock object. The table keeps the full counter, so liveRecord
  // has to apply the same mask.
  const uint32_t generation = t.generations[slot] & 0x7FF;
  return (generation << kSlotBits) | (slot + 1);
}

// Undoes the packing of addObject. Once the object 0x200005 is deleted, slot 4 is at generation 3
// and the old handle gives nullptr. The pointer returned leads into a vector that addObject may
// reallocate, so do not keep it while other objects are made.
ObjectRecord* liveRecord(HGDIOBJ handle) {
  if (handle == 0 || (handle & kStockBit)) return nullptr;
  ObjectTable& t = objects();
  // Low bits of zero wrap round to 0xFFFFFFFF here and are refused by the size test that follows.
  const uint32_t slot = (handle & kSlotMask) - 1;
  if (slot >= t.slots.size()) return nullptr;
  if ((t.generations[slot] & 0x7FF) != (handle >> kSlotBits)) return nullptr;
  ObjectRecord& r = t.slots[slot];
  return r.Type == ObjectType::None ? nullptr : &r;
}

// Holds the contexts without owning them: the DeviceContext constructor enters itself and the
// destructor removes itself.
std::map<HDC, DeviceContext*>& contexts() {
  static std::map<HDC, DeviceContext*> map;
  return map;
}

// Incremented before use, so the first context is 0x101 and the number of a closed context does
// not pass to the next one.
HDC& lastContextHandle() {
  static HDC last = 0x100;
  return last;
}

// Finished metafiles: their bytes in memory, or the file they were recorded into.
struct Metafile {
  // Filled only when path is empty; GetEnhMetaFileBits uses the empty path to tell a metafile in
  // memory from one on disk.
  std::vector<char> bytes;
  std::string path;
};
std::map<HENHMETAFILE, Metafile>& metafiles() {
  static std::map<HENHMETAFILE, Metafile> map;
  return map;
}
HENHMETAFILE& lastMetafileHandle() {
  static HENHMETAFILE last = 0;
  return last;
}

const TextMeasurer*& installedMeasurer() {
  static const TextMeasurer* measurer = nullptr;
  return measurer;
}

// Without the platform's fonts: every character a cell of 0.5 x 1.15 of the height.
class FixedPitchMeasurer : public TextMeasurer {
public:
  SIZE measure(const LOGFONT& font, const std::u16string& text,
               std::vector<int32_t>* advances) const override {
    // A positive height is a cell height and is cut to 87 percent, rounded. A height of 16 gives
    // (1392 + 50) / 100 = 14, hence cells of 7 and a line height of lround(16.1) = 16.
    const int32_t em = font.lfHeight < 0 ? -font.lfHeight : (font.lfHeight * 87 + 50) / 100;
    // The lower limit keeps characters from having no width when em is 0 or 1.
    const int32_t cell = std::max(1, em / 2);
    if (advances) advances->assign(text.size(), cell);
    return {cell * static_cast<int32_t>(text.size()), static_cast<int32_t>(std::lround(em * 1.15))};
  }
};

std::function<DisplayMetrics()>& displaySource() {
  static std::function<DisplayMetrics()> source;
  return source;
}

ClipboardSink*& clipboardSink() {
  static ClipboardSink* sink = nullptr;
  return sink;
}
// True from a successful OpenClipboard to CloseClipboard; the calls between test it before they
// touch the sink.
bool& clipboardOpen() {
  static bool open = false;
  return open;
}

}  // namespace

std::string faceName(const LOGFONT& font) {
  // The search is bounded by the field, as a name that fills it has no NUL to stop at.
  const char* end = static_cast<const char*>(std::memchr(font.lfFaceName, 0, sizeof font.lfFaceName));
  const size_t n = end ? static_cast<size_t>(end - font.lfFaceName) : sizeof font.lfFaceName;
  // The face name is ANSI: bytes above 127 are Latin-1 characters in the names we meet.
  std::string utf8;
  for (size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(font.lfFaceName[i]);
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else {
      // A Latin-1 character above 127 takes two UTF-8 bytes: 0xE9 becomes 0xC3 0xA9.
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

// ---- Device contexts ----------------------------------------------------------------------

DeviceContext::DeviceContext() : m_handle(++lastContextHandle()) {
  // The handles are composed directly from the stock bit and index, so a new context has a pen,
  // brush and font that resolve at once and take no slot in the object table.
  m_state.Pen = kStockBit | BLACK_PEN;
  m_state.Brush = kStockBit | WHITE_BRUSH;
  m_state.Font = kStockBit | SYSTEM_FONT;
  contexts()[m_handle] = this;
}

// Removing the entry is what ends the HDC: deviceContext finds nothing for it from then on.
DeviceContext::~DeviceContext() { contexts().erase(m_handle); }

// Pixels per logical unit across. An extent of 0 cannot be divided by and gives 1. Isotropic
// mapping takes the smaller magnitude of the two axes to keep proportions, and copysign restores
// this axis's direction. A window of 1000 x 1000 on a viewport of 400 x -300 gives 0.3 here and
// -0.3 in scaleY.
double DeviceContext::scaleX() const {
  const DcState& s = m_state;
  if (s.MapMode == MM_TEXT || s.WindowExt.cx == 0) return 1.0;
  const double sx = static_cast<double>(s.ViewportExt.cx) / s.WindowExt.cx;
  if (s.MapMode == MM_ISOTROPIC && s.WindowExt.cy != 0) {
    const double sy = static_cast<double>(s.ViewportExt.cy) / s.WindowExt.cy;
    return std::copysign(std::min(std::fabs(sx), std::fabs(sy)), sx);
  }
  return sx;
}

// Mirrors scaleX with the axes exchanged. Change both together, since isotropic mapping needs them
// to arrive at the same magnitude.
double DeviceContext::scaleY() const {
  const DcState& s = m_state;
  if (s.MapMode == MM_TEXT || s.WindowExt.cy == 0) return 1.0;
  const double sy = static_cast<double>(s.ViewportExt.cy) / s.WindowExt.cy;
  if (s.MapMode == MM_ISOTROPIC && s.WindowExt.cx != 0) {
    const double sx = static_cast<double>(s.ViewportExt.cx) / s.WindowExt.cx;
    return std::copysign(std::min(std::fabs(sx), std::fabs(sy)), sy);
  }
  return sy;
}

namespace {
// The farthest a device coordinate goes from the origin: far beyond any image, and small enough
// that a drawing routine's sums and line loops stay safe with whatever logical coordinates a
// metafile or extreme data hold.
constexpr double kDeviceCoordinateLimit = 1 << 20;

// Rounds the scaled offset to a whole pixel before adding the viewport origin: an offset of 26 at
// scale 0.3 with origin 10 gives 8 + 10 = 18. The limits are applied while the value is still a
// double, because casting one outside the int32_t range is undefined.
int32_t deviceCoordinate(double logicalOffset, double scale, int32_t viewportOrg) {
  const double d = std::nearbyint(logicalOffset * scale) + viewportOrg;
  // Written as a negation so that a NaN, which fails every ordered comparison, would end here and
  // not reach the cast.
  if (!(d > -kDeviceCoordinateLimit)) return static_cast<int32_t>(-kDeviceCoordinateLimit);
  if (d > kDeviceCoordinateLimit) return static_cast<int32_t>(kDeviceCoordinateLimit);
  return static_cast<int32_t>(d);
}
}  // namespace

// The window origin is subtracted before scaling and the viewport origin added after it, so the
// first is in logical units and the second in pixels. With window origin 100, scale 0.5 and
// viewport origin 20, a logical x of 300 becomes 120.
POINT DeviceContext::toDevice(POINT p) const {
  const DcState& s = m_state;
  // In doubles: the differences of two extreme logical coordinates overflow an int32.
  const double dx = double(p.x) - s.WindowOrg.x;
  const double dy = double(p.y) - s.WindowOrg.y;
  if (s.MapMode == MM_TEXT) return {deviceCoordinate(dx, 1.0, s.ViewportOrg.x), deviceCoordinate(dy, 1.0, s.ViewportOrg.y)};
  return {deviceCoordinate(dx, scaleX(), s.ViewportOrg.x), deviceCoordinate(dy, scaleY(), s.ViewportOrg.y)};
}

DeviceContext* deviceContext(HDC dc) {
  auto it = contexts().find(dc);
  return it == contexts().end() ? nullptr : it->second;
}

// The pointer is borrowed, so the measurer must live as long as it is installed. nullptr brings
// back the fixed-pitch fallback.
void setTextMeasurer(const TextMeasurer* measurer) { installedMeasurer() = measurer; }

const TextMeasurer& textMeasurer() {
  static const FixedPitchMeasurer fallback;
  if (const TextMeasurer* installed = installedMeasurer()) return *installed;
  return fallback;
}

void setDisplayMetricsSource(std::function<DisplayMetrics()> source) {
  displaySource() = std::move(source);
}

// The source is asked on each call and nothing is cached here; with no source set, the defaults of
// DisplayMetrics apply.
DisplayMetrics displayMetrics() { return displaySource() ? displaySource()() : DisplayMetrics{}; }

// The sink is borrowed and looked up again by each clipboard call, so it must stay installed from
// OpenClipboard to CloseClipboard.
void setClipboardSink(ClipboardSink* sink) { clipboardSink() = sink; }

// Decodes UTF-8 one character at a time and keeps those that Windows-1252 has. The result holds
// Unicode values, not code page bytes: E2 82 AC decodes to 0x20AC and stays 0x20AC. Each unit
// written uses up at least one input byte, so the reserved size suffices.
std::u16string ansiText(const std::string& utf8) {
  // Windows-1252 bytes 0x80..0x9F; 0 marks the five bytes that have no character.
  static const char16_t high[32] = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  std::u16string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    uint32_t cp;
    size_t n;
    if (c < 0x80) {
      cp = c;
      n = 1;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      n = 2;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      n = 3;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      n = 4;
    } else {
      // A stray continuation byte, or a lead byte of none of the forms above, costs one question
      // mark and one byte.
      out += u'?';
      ++i;
      continue;
    }
    // The length is tested before the loop reads on, so a sequence cut off at the end does not
    // lead past the string.
    bool valid = i + n <= utf8.size();
    for (size_t k = 1; valid && k < n; ++k) {
      const auto cc = static_cast<unsigned char>(utf8[i + k]);
      if ((cc & 0xC0) != 0x80) valid = false;
      else cp = (cp << 6) | (cc & 0x3F);
    }
    if (!valid) {
      // Only the lead byte is skipped, so that an intact character right after a broken one is
      // still read. A text ending in the cut-off pair E2 82 gives two question marks.
      out += u'?';
      ++i;
      continue;
    }
    i += n;
    // These ranges have the same numbers in Unicode and Windows-1252; anything else must be in the
    // table. The comparison uses the full 32-bit value, so a code point above 0xFFFF cannot match
    // by losing its upper bits.
    bool representable = (cp < 0x80) || (cp >= 0xA0 && cp <= 0xFF);
    if (!representable)
      for (char16_t h : high)
        if (h != 0 && h == cp) representable = true;
    out += representable ? static_cast<char16_t>(cp) : u'?';
  }
  return out;
}

namespace {
// Serves as a reference for measurements. It keeps drawing state like other contexts, but the
// false from its drawing methods makes LineTo, Rectangle and TextOut report 0.
class DisplayDeviceContext : public DeviceContext {
public:
  int32_t deviceCaps(int32_t index) const override {
    const DisplayMetrics d = displayMetrics();
    switch (index) {
      case HORZRES: return d.HorzRes;
      case VERTRES: return d.VertRes;
      case HORZSIZE: return d.HorzSize;
      case VERTSIZE: return d.VertSize;
      case LOGPIXELSX: return d.LogPixelsX;
      case LOGPIXELSY: return d.LogPixelsY;
      default: return 0;
    }
  }
  bool lineTo(POINT, POINT) override { return false; }
  bool rectangle(RECT) override { return false; }
  bool ellipse(RECT) override { return false; }
  bool polygon(const POINT*, int32_t) override { return false; }
  bool polyline(const POINT*, int32_t) override { return false; }
  bool setPixel(POINT, COLORREF) override { return false; }
  bool textOut(POINT, const std::u16string&, const std::vector<int32_t>&, SIZE) override { return false; }
};
}  // namespace

HDC GetDC(int32_t) {
  // One context is shared by all calls, so state set through this handle persists. Its constructor
  // builds the context map, which is therefore destroyed after it at exit, and the destructor can
  // still erase its entry.
  static DisplayDeviceContext display;
  return display.handle();
}

// Nothing is freed, as the display context is static; the result only tells whether the handle
// names a context.
int32_t ReleaseDC(int32_t, HDC dc) { return deviceContext(dc) ? 1 : 0; }

// ---- Objects --------------------------------------------------------------------------------

HGDIOBJ GetStockObject(int32_t index) {
  const HGDIOBJ h = kStockBit | static_cast<uint32_t>(index);
  return stockRecord(h) ? h : 0;
}

HGDIOBJ ExtCreatePen(uint32_t style, uint32_t width, const LOGBRUSH& brush) {
  if (brush.lbStyle != BS_SOLID) return 0;  // the only brush a pen of ours is made with
  ObjectRecord r;
  r.Type = ObjectType::Pen;
  r.PenStyle = style;
  r.PenWidth = width;
  r.Brush = brush;
  return addObject(r);
}

HGDIOBJ CreatePen(int32_t style, int32_t width, COLORREF colour) {
  // The width is raised to at least 1 before the cast, because a negative one would turn into a
  // huge unsigned number.
  return ExtCreatePen(static_cast<uint32_t>(style), static_cast<uint32_t>(std::max(width, 1)),
                      LOGBRUSH{BS_SOLID, colour, 0});
}

HGDIOBJ CreateBrushIndirect(const LOGBRUSH& brush) {
  if (brush.lbStyle > BS_HATCHED) return 0;
  // The hatch is tested only for hatched brushes; with the other styles its value is kept
  // unchecked.
  if (brush.lbStyle == BS_HATCHED && (brush.lbHatch < HS_HORIZONTAL || brush.lbHatch > HS_DIAGCROSS))
    return 0;
  ObjectRecord r;
  r.Type = ObjectType::Brush;
  r.Brush = brush;
  return addObject(r);
}

HGDIOBJ CreateSolidBrush(COLORREF colour) { return CreateBrushIndirect({BS_SOLID, colour, 0}); }

HGDIOBJ CreateFontIndirect(const LOGFONT& font) {
  ObjectRecord r;
  r.Type = ObjectType::Font;
  r.Font = font;
  return addObject(r);
}

const ObjectRecord* objectRecord(HGDIOBJ object) {
  if (object & kStockBit) return stockRecord(object);
  return liveRecord(object);
}

int32_t DeleteObject(HGDIOBJ object) {
  if (object & kStockBit) return stockRecord(object) ? 1 : 0;
  ObjectRecord* r = liveRecord(object);
  if (!r) return 0;
  // An object still selected into a context cannot go: the context would draw with nothing.
  for (auto& [h, dc] : contexts()) {
    // Only the current selection counts, in the display's context as well as in metafiles still
    // being recorded.
    const DcState& s = dc->state();
    if (s.Pen == object || s.Brush == object || s.Font == object) return 0;
  }
  // The contexts are told after the checks have passed for all of them, so a refusal leaves none
  // half informed, and before the record is cleared, so the handle still resolves inside the hook.
  for (auto& [h, dc] : contexts()) dc->objectDeleted(object);
  ObjectTable& t = objects();
  const uint32_t slot = (object & kSlotMask) - 1;
  *r = ObjectRecord{};
  // The cleared type refuses the old handle while the slot lies free; the raised generation
  // refuses it after the slot is reused.
  ++t.generations[slot];
  t.freeSlots.push_back(slot);
  --t.live;
  return 1;
}

size_t liveObjectCount() { return objects().live; }

// ---- Context calls --------------------------------------------------------------------------

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  DeviceContext* c = deviceContext(dc);
  const ObjectRecord* r = objectRecord(object);
  if (!c || !r) return 0;
  DcState& s = c->state();
  // The record's type picks the selection to replace. Font can be the remaining case because
  // objectRecord does not return a record of type None.
  HGDIOBJ* slot = r->Type == ObjectType::Pen     ? &s.Pen
                  : r->Type == ObjectType::Brush ? &s.Brush
                                                 : &s.Font;
  const HGDIOBJ previous = *slot;
  *slot = object;
  c->selected(object);
  return previous;
}

int32_t GetDeviceCaps(HDC dc, int32_t index) {
  DeviceContext* c = deviceContext(dc);
  return c ? c->deviceCaps(index) : 0;
}

int32_t SaveDC(HDC dc) {
  DeviceContext* c = deviceContext(dc);
  if (!c) return 0;
  // The level returned is the depth after this push, so the first save gives 1.
  c->savedStates().push_back(c->state());
  c->saved();
  return static_cast<int32_t>(c->savedStates().size());
}

int32_t RestoreDC(HDC dc, int32_t level) {
  DeviceContext* c = deviceContext(dc);
  if (!c) return 0;
  auto& saved = c->savedStates();
  const int32_t depth = static_cast<int32_t>(saved.size());
  // With three saved levels, -1 gives 3 - 1 + 1 = 3, the latest, and -3 gives 1. Level 0 and
  // anything beyond the depth fail the next test.
  const int32_t target = level < 0 ? depth + level + 1 : level;  // the level to return to
  if (target < 1 || target > depth) return 0;
  c->state() = saved[static_cast<size_t>(target - 1)];
  // The level restored is dropped along with those above it, so it can be returned to only once.
  saved.resize(static_cast<size_t>(target - 1));
  // The hook receives the level as the caller wrote it, possibly negative, and runs when the saved
  // states have already shrunk.
  c->restored(level);
  return 1;
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
  DeviceContext* c = deviceContext(dc);
  // COLORREF is signed, so both ends are tested; this also keeps CLR_INVALID from being stored as
  // a colour.
  if (!c || colour < 0 || colour > 0xFFFFFF) return CLR_INVALID;
  const COLORREF previous = c->state().TextColour;
  c->state().TextColour = colour;
  c->textColourSet(colour);
  return previous;
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
  DeviceContext* c = deviceContext(dc);
  if (!c || colour < 0 || colour > 0xFFFFFF) return CLR_INVALID;
  const COLORREF previous = c->state().BackColour;
  c->state().BackColour = colour;
  c->backColourSet(colour);
  return previous;
}

int32_t SetBkMode(HDC dc, int32_t mode) {
  DeviceContext* c = deviceContext(dc);
  if (!c || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  const int32_t previous = c->state().BackMode;
  c->state().BackMode = mode;
  c->backModeSet(mode);
  return previous;
}

uint32_t SetTextAlign(HDC dc, uint32_t align) {
  DeviceContext* c = deviceContext(dc);
  if (!c) return 0xFFFFFFFFu;
  const uint32_t previous = c->state().TextAlign;
  c->state().TextAlign = align;
  c->textAlignSet(align);
  return previous;
}

int32_t SetMapMode(HDC dc, int32_t mode) {
  DeviceContext* c = deviceContext(dc);
  if (!c || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  const int32_t previous = c->state().MapMode;
  c->state().MapMode = mode;
  c->mapModeSet(mode);
  return previous;
}

int32_t SetWindowExtEx(HDC dc, int32_t x, int32_t y, SIZE* previous) {
  DeviceContext* c = deviceContext(dc);
  // The window extent is the divisor in scaleX and scaleY, so 0 is refused. A negative extent is
  // accepted and reverses the axis.
  if (!c || x == 0 || y == 0) return 0;
  if (previous) *previous = c->state().WindowExt;
  c->state().WindowExt = {x, y};
  c->windowExtSet({x, y});
  return 1;
}

int32_t SetViewportExtEx(HDC dc, int32_t x, int32_t y, SIZE* previous) {
  DeviceContext* c = deviceContext(dc);
  // A viewport extent of 0 would make the scale 0 and collapse the drawing onto the viewport
  // origin.
  if (!c || x == 0 || y == 0) return 0;
  if (previous) *previous = c->state().ViewportExt;
  c->state().ViewportExt = {x, y};
  c->viewportExtSet({x, y});
  return 1;
}

int32_t SetWindowOrgEx(HDC dc, int32_t x, int32_t y, POINT* previous) {
  DeviceContext* c = deviceContext(dc);
  if (!c) return 0;
  if (previous) *previous = c->state().WindowOrg;
  c->state().WindowOrg = {x, y};
  c->windowOrgSet({x, y});
  return 1;
}

int32_t SetViewportOrgEx(HDC dc, int32_t x, int32_t y, POINT* previous) {
  DeviceContext* c = deviceContext(dc);
  if (!c) return 0;
  if (previous) *previous = c->state().ViewportOrg;
  c->state().ViewportOrg = {x, y};
  c->viewportOrgSet({x, y});
  return 1;
}

int32_t LPtoDP(HDC dc, POINT* points, int32_t count) {
  DeviceContext* c = deviceContext(dc);
  if (!c || !points || count < 0) return 0;
  for (int32_t i = 0; i < count; ++i) points[i] = c->toDevice(points[i]);
  return 1;
}

int32_t MoveToEx(HDC dc, int32_t x, int32_t y, POINT* previous) {
  DeviceContext* c = deviceContext(dc);
  if (!c) return 0;
  if (previous) *previous = c->state().Position;
  c->state().Position = {x, y};
  c->movedTo({x, y});
  return 1;
}

int32_t LineTo(HDC dc, int32_t x, int32_t y) {
  DeviceContext* c = deviceContext(dc);
  if (!c) return 0;
  // The start is taken out before the position is overwritten and is passed on, since the state
  // already holds the end point when lineTo runs. The position advances even if the context draws
  // nothing.
  const POINT from = c->state().Position;
  c->state().Position = {x, y};
  return c->lineTo(from, {x, y}) ? 1 : 0;
}

int32_t Rectangle(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  DeviceContext* c = deviceContext(dc);
  return c && c->rectangle({left, top, right, bottom}) ? 1 : 0;
}

int32_t Ellipse(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  DeviceContext* c = deviceContext(dc);
  return c && c->ellipse({left, top, right, bottom}) ? 1 : 0;
}

int32_t Polygon(HDC dc, const POINT* points, int32_t count) {
  DeviceContext* c = deviceContext(dc);
  if (!c || !points || count < 2) return 0;
  return c->polygon(points, count) ? 1 : 0;
}

int32_t Polyline(HDC dc, const POINT* points, int32_t count) {
  DeviceContext* c = deviceContext(dc);
  // Unlike LineTo, this neither uses nor moves the current position.
  if (!c || !points || count < 2) return 0;
  return c->polyline(points, count) ? 1 : 0;
}

COLORREF SetPixel(HDC dc, int32_t x, int32_t y, COLORREF colour) {
  DeviceContext* c = deviceContext(dc);
  if (!c || colour < 0 || colour > 0xFFFFFF) return -1;
  // Returns the colour asked for, not one read back from the context.
  return c->setPixel({x, y}, colour) ? colour : -1;
}

int32_t TextOut(HDC dc, int32_t x, int32_t y, const std::string& text) {
  DeviceContext* c = deviceContext(dc);
  if (!c) return 0;
  const ObjectRecord* font = objectRecord(c->state().Font);
  if (!font) return 0;
  // The text is measured in its converted form, so extent and advances belong to the very
  // characters that textOut receives, question marks included.
  const std::u16string ansi = ansiText(text);
  std::vector<int32_t> advances;
  const SIZE extent = textMeasurer().measure(font->Font, ansi, &advances);
  return c->textOut({x, y}, ansi, advances, extent) ? 1 : 0;
}

int32_t GetTextExtentPoint32(HDC dc, const std::string& text, SIZE* size) {
  DeviceContext* c = deviceContext(dc);
  if (!c || !size) return 0;
  const ObjectRecord* font = objectRecord(c->state().Font);
  if (!font) return 0;
  *size = textMeasurer().measure(font->Font, ansiText(text), nullptr);
  return 1;
}

// ---- Metafiles ------------------------------------------------------------------------------

HDC CreateEnhMetaFile(HDC reference, const char* fileName, const RECT* frame, const char* description) {
  // The display supplies the metrics first, and a reference context then replaces the resolution
  // and size. A nonzero reference that names no context is a failure and does not fall back to the
  // display.
  DisplayMetrics device = displayMetrics();
  if (DeviceContext* ref = deviceContext(reference)) {
    device.HorzRes = ref->deviceCaps(HORZRES);
    device.VertRes = ref->deviceCaps(VERTRES);
    device.HorzSize = ref->deviceCaps(HORZSIZE);
    device.VertSize = ref->deviceCaps(VERTSIZE);
  } else if (reference != 0) {
    return 0;
  }
  auto dc = EmfDeviceContext::create(fileName ? fileName : "", frame, description ? description : "", device);
  // Ownership leaves the unique_ptr here and the HDC is all the caller has, so CloseEnhMetaFile
  // must be called to free the context.
  return dc ? dc.release()->handle() : 0;
}

HENHMETAFILE CloseEnhMetaFile(HDC dc) {
  // The cast gives nullptr for the display's context too, which keeps that static object from
  // being deleted below.
  auto* emf = dynamic_cast<EmfDeviceContext*>(deviceContext(dc));
  if (!emf) return 0;
  // Takes back the ownership released by CreateEnhMetaFile. The context is destroyed on every way
  // out, so the HDC is spent even when finish fails.
  std::unique_ptr<EmfDeviceContext> owned(emf);
  Metafile m;
  m.path = emf->fileName();
  if (!emf->finish(m.path.empty() ? &m.bytes : nullptr)) return 0;
  const HENHMETAFILE h = ++lastMetafileHandle();
  metafiles()[h] = std::move(m);
  return h;
}

int32_t DeleteEnhMetaFile(HENHMETAFILE metafile) { return metafiles().erase(metafile) ? 1 : 0; }

bool GetEnhMetaFileBits(HENHMETAFILE metafile, std::vector<char>& bytes) {
  auto it = metafiles().find(metafile);
  if (it == metafiles().end()) return false;
  if (it->second.path.empty()) {
    bytes = it->second.bytes;
    return true;
  }
  return EmfDeviceContext::readFile(it->second.path, bytes);
}

size_t liveMetafileCount() { return metafiles().size(); }

int32_t OpenClipboard(int32_t window) {
  ClipboardSink* sink = clipboardSink();
  // One opener at a time: a second open fails until CloseClipboard. The flag is set only after the
  // sink agrees, so a failed open needs no close.
  if (!sink || clipboardOpen()) return 0;
  if (!sink->open(window)) return 0;
  clipboardOpen() = true;
  return 1;
}

int32_t EmptyClipboard() {
  if (!clipboardOpen()) return 0;
  clipboardSink()->empty();
  return 1;
}

int32_t SetClipboardData(uint32_t format, HENHMETAFILE metafile) {
  if (!clipboardOpen() || format != CF_ENHMETAFILE) return 0;
  std::vector<char> bytes;
  // A failure here or in the sink returns before the metafile is deleted, so the caller still owns
  // the handle then.
  if (!GetEnhMetaFileBits(metafile, bytes)) return 0;
  if (!clipboardSink()->putEnhancedMetafile(bytes)) return 0;
  // The clipboard has its own copy now and owns the metafile: the handle is spent.
  DeleteEnhMetaFile(metafile);
  return 1;
}

int32_t CloseClipboard() {
  if (!clipboardOpen()) return 0;
  clipboardSink()->close();
  clipboardOpen() = false;
  return 1;
}

}  // namespace gdi
