/*
 * Records the calls made on a device context as an enhanced metafile, building the records with
 * libUEMF. create writes a provisional header, the drawing and state methods add records through
 * append and write, and finish adds the closing record and puts the completed header over the
 * provisional one, because sizes, counts and bounds are known only then. The bytes go to a file
 * when a name was given, otherwise to blocks in memory. Pens, brushes and fonts get their creation
 * record when first selected, and m_objects maps their handles to metafile indexes. finish comes
 * last: records written after it are in neither the header's counts nor the finished output.
 */
#include "platform/gdi/core/emf_device_context.h"

#include <uemf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace gdi {
namespace {

constexpr size_t kChunkSize = 4u << 20;  // memory records grow by blocks, never moved

// A COLORREF holds red in its low byte, then green, then blue: 0x0000FF gives red 255, green 0,
// blue 0.
U_COLORREF colourRef(COLORREF c) {
  return colorref3_set(static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>((c >> 8) & 0xFF),
                       static_cast<uint8_t>((c >> 16) & 0xFF));
}

U_POINTL pointl(POINT p) { return point32_set(p.x, p.y); }

// Bounds in a metafile include their right and bottom edges, so 0, 0, 0, 0 would still cover one
// pixel; an empty rectangle is therefore written as 0, 0, -1, -1.
U_RECTL rectl(int32_t l, int32_t t, int32_t r, int32_t b) {
  return rectl_set(point32_set(l, t), point32_set(r, b));
}

}  // namespace

// Returns nullptr when the file can't be opened or the handle table or header can't be made; the
// destructor of the half-built context then closes and frees what it already holds.
std::unique_ptr<EmfDeviceContext> EmfDeviceContext::create(const std::string& fileName, const RECT* frame,
                                                           const std::string& description,
                                                           const DisplayMetrics& device) {
  std::unique_ptr<EmfDeviceContext> dc(new EmfDeviceContext());
  dc->m_fileName = fileName;
  dc->m_device = device;
  if (!fileName.empty()) {
    dc->m_file = std::fopen(fileName.c_str(), "wb");
    if (!dc->m_file) return nullptr;
    // The buffer has to be set before the first write to the stream.
    std::setvbuf(dc->m_file, nullptr, _IOFBF, 1u << 20);
  }
  if (emf_htable_create(256, 256, &dc->m_handles) != 0) return nullptr;

  // Without a frame from the caller an empty one holds the place, and finish works it out from the
  // drawn bounds.
  const U_RECTL frameRect = frame ? rectl(frame->left, frame->top, frame->right, frame->bottom)
                                  : rectl(0, 0, -1, -1);
  dc->m_frameGiven = frame != nullptr;
  std::u16string text;
  if (!description.empty()) {
    // Application name and title, each ending in NUL, the whole ending in a second NUL.
    text = ansiText(description);
    // These terminators are part of the text, so size() below counts them. An empty description
    // gets none and is passed as a null pointer with length 0.
    text += u'\0';
    text += u'\0';
  }
  char* header = U_EMRHEADER_set(rectl(0, 0, -1, -1), frameRect, nullptr,
                                 static_cast<U_CBSTR>(text.size()),
                                 text.empty() ? nullptr : reinterpret_cast<uint16_t*>(text.data()),
                                 sizel_set(device.HorzRes, device.VertRes),
                                 sizel_set(device.HorzSize, device.VertSize), 0);
  if (!header) return nullptr;
  // The size is read and the copy taken before append, which frees the record. finish fills in
  // this copy and writes it over the first m_header.size() bytes, so its length must not change.
  const auto size = reinterpret_cast<U_EMR*>(header)->nSize;
  dc->m_header.assign(header, header + size);
  if (!dc->append(header)) return nullptr;
  return dc;
}

// The file is still open here only when finish did not run; what was written stays on disk with
// its provisional header.
EmfDeviceContext::~EmfDeviceContext() {
  if (m_file) std::fclose(m_file);
  if (m_handles) emf_htable_free(&m_handles);
}

void EmfDeviceContext::write(const void* bytes, size_t size) {
  if (m_file) {
    // A failed write is only remembered here; append still returns true, and finish reports the
    // failure.
    if (std::fwrite(bytes, 1, size, m_file) != size) m_writeFailed = true;
  } else {
    const char* p = static_cast<const char*>(bytes);
    while (size > 0) {
      // A new block starts only when the last is full to its reserved capacity, so an insert never
      // reallocates and copies a large recording.
      if (m_chunks.empty() || m_chunks.back().size() == m_chunks.back().capacity()) {
        m_chunks.emplace_back();
        m_chunks.back().reserve(kChunkSize);
      }
      std::vector<char>& chunk = m_chunks.back();
      // A record may be split over two blocks: with 100 bytes free, a record of 300 puts 100 in
      // this block and 200 in the next. finish joins the blocks in order, so the split leaves no
      // trace.
      const size_t n = std::min(size, chunk.capacity() - chunk.size());
      chunk.insert(chunk.end(), p, p + n);
      p += n;
      size -= n;
    }
  }
}

// Takes ownership of a record allocated by libUEMF and frees it once written. A null record, the
// sign of a failed builder, gives false and leaves the counts alone.
bool EmfDeviceContext::append(char* record) {
  if (!record) return false;
  const uint32_t size = reinterpret_cast<U_EMR*>(record)->nSize;
  write(record, size);
  m_bytes += size;
  ++m_records;
  std::free(record);
  return true;
}

bool EmfDeviceContext::finish(std::vector<char>* memory) {
  U_EMREOF eof{};
  eof.emr.iType = U_EMR_EOF;
  // The closing record ends with its own size repeated, which the struct does not hold; it is
  // written separately and counted in nSize, so the record takes sizeof(U_EMREOF) + 4 bytes.
  eof.emr.nSize = sizeof(U_EMREOF) + sizeof(uint32_t);
  eof.cbPalEntries = 0;
  eof.offPalEntries = sizeof(U_EMREOF);
  const uint32_t sizeLast = eof.emr.nSize;
  write(&eof, sizeof eof);
  write(&sizeLast, sizeof sizeLast);
  m_bytes += eof.emr.nSize;
  ++m_records;

  auto* header = reinterpret_cast<U_EMRHEADER*>(m_header.data());
  header->rclBounds = m_anyDrawn ? rectl(m_bounds.left, m_bounds.top, m_bounds.right, m_bounds.bottom)
                                 : rectl(0, 0, -1, -1);
  if (!m_frameGiven && m_anyDrawn) {
    // The frame of what was drawn, in 0.01 mm of the reference device.
    auto mm100 = [](int32_t pixels, int32_t res, int32_t size) {
      return static_cast<int32_t>(std::lround(100.0 * pixels * size / std::max(1, res)));
    };
    // The bounds include their last pixel, so one is added to get the outer edge. With 1920 pixels
    // over 508 mm, a right bound of 191 gives 100 * 192 * 508 / 1920 = 5080, that is 50.8 mm.
    header->rclFrame = rectl(mm100(m_bounds.left, m_device.HorzRes, m_device.HorzSize),
                             mm100(m_bounds.top, m_device.VertRes, m_device.VertSize),
                             mm100(m_bounds.right + 1, m_device.HorzRes, m_device.HorzSize),
                             mm100(m_bounds.bottom + 1, m_device.VertRes, m_device.VertSize));
  }
  header->nBytes = static_cast<uint32_t>(m_bytes);
  header->nRecords = m_records;
  // Index 0 is reserved for the metafile itself and counts as a handle, hence the one above the
  // highest index used.
  header->nHandles = static_cast<uint16_t>(m_handles->peak + 1);
  header->nPalEntries = 0;
  header->szlMicrometers = sizel_set(m_device.HorzSize * 1000, m_device.VertSize * 1000);

  if (m_file) {
    bool ok = !m_writeFailed && std::fflush(m_file) == 0 && std::fseek(m_file, 0, SEEK_SET) == 0 &&
              std::fwrite(m_header.data(), 1, m_header.size(), m_file) == m_header.size();
    // fclose stands first so that the file is closed even when an earlier step failed; it can also
    // fail itself while writing out buffered data.
    ok = (std::fclose(m_file) == 0) && ok;
    m_file = nullptr;
    return ok;
  }
  if (memory) {
    memory->clear();
    memory->reserve(m_bytes);
    for (const auto& chunk : m_chunks) memory->insert(memory->end(), chunk.begin(), chunk.end());
    // The first block begins with the provisional header, since create appended it before anything
    // else, so the completed one fits exactly over it.
    std::memcpy(memory->data(), m_header.data(), m_header.size());
  }
  m_chunks.clear();
  return true;
}

// The previous content of bytes is replaced once the file is open, and kept when it can't be
// opened. After a read error the result is false and bytes holds what was read until then.
bool EmfDeviceContext::readFile(const std::string& path, std::vector<char>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bytes.clear();
  char buffer[1 << 16];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

int32_t EmfDeviceContext::deviceCaps(int32_t index) const {
  switch (index) {
    case HORZRES: return m_device.HorzRes;
    case VERTRES: return m_device.VertRes;
    case HORZSIZE: return m_device.HorzSize;
    case VERTSIZE: return m_device.VertSize;
    case LOGPIXELSX: return m_device.LogPixelsX;
    case LOGPIXELSY: return m_device.LogPixelsY;
    default: return 0;
  }
}

// 0 means that the object is not in the metafile yet, which works because index 0 is never given
// to an object.
uint32_t EmfDeviceContext::emfIndex(HGDIOBJ object) {
  for (const auto& [h, ih] : m_objects)
    if (h == object) return ih;
  return 0;
}

void EmfDeviceContext::selected(HGDIOBJ object) {
  // Stock objects exist in every player, so they are selected by their own value, without a
  // creation record or an entry in m_objects.
  if (object & U_STOCK_OBJECT) {
    append(U_EMRSELECTOBJECT_set(object));
    return;
  }
  uint32_t ih = emfIndex(object);
  if (ih == 0) {
    // An object enters the metafile the first time it is selected into it, as on Windows.
    const ObjectRecord* r = objectRecord(object);
    if (!r) return;
    char* record = nullptr;
    if (r->Type == ObjectType::Pen) {
      PU_EXTLOGPEN elp = extlogpen_set(r->PenStyle, r->PenWidth, U_BS_SOLID, colourRef(r->Brush.lbColor),
                                       0, 0, nullptr);
      // Takes a free slot in m_handles and stores its index in ih, which the select record below
      // needs. The creation record must come before that select record, because a player runs them
      // in order.
      record = extcreatepen_set(&ih, m_handles, nullptr, 0, nullptr, elp);
      std::free(elp);
    } else if (r->Type == ObjectType::Brush) {
      record = createbrushindirect_set(
          &ih, m_handles, logbrush_set(r->Brush.lbStyle, colourRef(r->Brush.lbColor), r->Brush.lbHatch));
    } else {
      const LOGFONT& f = r->Font;
      // The face name keeps the Windows name the program asked for, in UTF-16.
      uint16_t face[U_LF_FACESIZE] = {};
      const std::u16string name = ansiText(faceName(f));
      // Stops one short of the array, so the zero-filled last unit always ends a long name.
      for (size_t i = 0; i < name.size() && i + 1 < U_LF_FACESIZE; ++i) face[i] = name[i];
      U_LOGFONT lf = logfont_set(f.lfHeight, f.lfWidth, f.lfEscapement, f.lfOrientation, f.lfWeight,
                                 f.lfItalic, f.lfUnderline, f.lfStrikeOut, f.lfCharSet, f.lfOutPrecision,
                                 f.lfClipPrecision, f.lfQuality, f.lfPitchAndFamily, face);
      record = extcreatefontindirectw_set(&ih, m_handles, reinterpret_cast<const char*>(&lf), nullptr);
    }
    if (!append(record)) return;
    m_objects.emplace_back(object, ih);
  }
  append(U_EMRSELECTOBJECT_set(ih));
}

// An object that was never selected here has no entry and writes nothing. For the others the entry
// goes together with the slot, or a later selection of the same handle value would name a deleted
// object.
void EmfDeviceContext::objectDeleted(HGDIOBJ object) {
  for (auto it = m_objects.begin(); it != m_objects.end(); ++it) {
    if (it->first != object) continue;
    uint32_t ih = it->second;
    append(deleteobject_set(&ih, m_handles));
    // Recently made objects sit at the end, so deletion stays cheap for plots of many pens.
    *it = m_objects.back();
    m_objects.pop_back();
    return;
  }
}

// The shared state has already changed when these run, so they only add the record. Their order
// among the drawing records matters: a player applies each to what follows it.
void EmfDeviceContext::textColourSet(COLORREF c) { append(U_EMRSETTEXTCOLOR_set(colourRef(c))); }
void EmfDeviceContext::backColourSet(COLORREF c) { append(U_EMRSETBKCOLOR_set(colourRef(c))); }
void EmfDeviceContext::backModeSet(int32_t mode) { append(U_EMRSETBKMODE_set(static_cast<uint32_t>(mode))); }
void EmfDeviceContext::textAlignSet(uint32_t align) { append(U_EMRSETTEXTALIGN_set(align)); }
void EmfDeviceContext::mapModeSet(int32_t mode) { append(U_EMRSETMAPMODE_set(static_cast<uint32_t>(mode))); }
void EmfDeviceContext::windowExtSet(SIZE e) { append(U_EMRSETWINDOWEXTEX_set(sizel_set(e.cx, e.cy))); }
void EmfDeviceContext::viewportExtSet(SIZE e) { append(U_EMRSETVIEWPORTEXTEX_set(sizel_set(e.cx, e.cy))); }
void EmfDeviceContext::windowOrgSet(POINT p) { append(U_EMRSETWINDOWORGEX_set(pointl(p))); }
void EmfDeviceContext::viewportOrgSet(POINT p) { append(U_EMRSETVIEWPORTORGEX_set(pointl(p))); }
void EmfDeviceContext::saved() { append(U_EMRSAVEDC_set()); }
void EmfDeviceContext::restored(int32_t level) { append(U_EMRRESTOREDC_set(level)); }
void EmfDeviceContext::movedTo(POINT p) { append(U_EMRMOVETOEX_set(pointl(p))); }

// Grows the bounds of the whole picture, in device units. The first point replaces the initial
// bounds, so that they don't pull the origin into a picture drawn far from it. widen is added
// after the mapping, on every side.
void EmfDeviceContext::include(const POINT* points, int32_t count, int32_t widen) {
  for (int32_t i = 0; i < count; ++i) {
    const POINT d = toDevice(points[i]);
    if (!m_anyDrawn) {
      m_bounds = {d.x, d.y, d.x, d.y};
      m_anyDrawn = true;
    }
    m_bounds.left = std::min(m_bounds.left, d.x - widen);
    m_bounds.top = std::min(m_bounds.top, d.y - widen);
    m_bounds.right = std::max(m_bounds.right, d.x + widen);
    m_bounds.bottom = std::max(m_bounds.bottom, d.y + widen);
  }
}

// Bounds of a single record, without the pen's width and without touching m_bounds.
RECT EmfDeviceContext::boundsOf(const POINT* points, int32_t count) const {
  RECT r{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (int32_t i = 0; i < count; ++i) {
    const POINT d = toDevice(points[i]);
    r.left = std::min(r.left, d.x);
    r.top = std::min(r.top, d.y);
    r.right = std::max(r.right, d.x);
    r.bottom = std::max(r.bottom, d.y);
  }
  return r;
}

namespace {
// Half the pen lies on each side of the line; the half is rounded down, so a width of 5 widens by
// 2 and a width of 1 by 0.
int32_t penWiden(const DcState& s) {
  const ObjectRecord* pen = objectRecord(s.Pen);
  return pen ? static_cast<int32_t>(pen->PenWidth / 2) : 0;
}
}  // namespace

bool EmfDeviceContext::lineTo(POINT from, POINT to) {
  const POINT pts[2] = {from, to};
  include(pts, 2, penWiden(state()));
  // The record holds only the end point. A player starts from its current position, left by the
  // last move or line, so from serves the bounds alone.
  return append(U_EMRLINETO_set(pointl(to)));
}

bool EmfDeviceContext::rectangle(RECT b) {
  // Windows leaves out the right and bottom edges of a box: mapped one to one, a box from 10 to 20
  // covers pixels 10 to 19. The bounds take that last pixel, while the record keeps the box as
  // given.
  const POINT pts[2] = {{b.left, b.top}, {b.right - 1, b.bottom - 1}};
  include(pts, 2, penWiden(state()));
  return append(U_EMRRECTANGLE_set(rectl(b.left, b.top, b.right, b.bottom)));
}

bool EmfDeviceContext::ellipse(RECT b) {
  const POINT pts[2] = {{b.left, b.top}, {b.right - 1, b.bottom - 1}};
  include(pts, 2, penWiden(state()));
  return append(U_EMRELLIPSE_set(rectl(b.left, b.top, b.right, b.bottom)));
}

bool EmfDeviceContext::polygon(const POINT* points, int32_t count) {
  include(points, count, penWiden(state()));
  const RECT r = boundsOf(points, count);
  // The points are handed to libUEMF by a cast instead of a copy, here and in polyline, which
  // needs both point types to have the same layout.
  static_assert(sizeof(POINT) == sizeof(U_POINTL));
  return append(U_EMRPOLYGON_set(rectl(r.left, r.top, r.right, r.bottom), static_cast<uint32_t>(count),
                                 reinterpret_cast<const U_POINTL*>(points)));
}

bool EmfDeviceContext::polyline(const POINT* points, int32_t count) {
  include(points, count, penWiden(state()));
  const RECT r = boundsOf(points, count);
  return append(U_EMRPOLYLINE_set(rectl(r.left, r.top, r.right, r.bottom), static_cast<uint32_t>(count),
                                  reinterpret_cast<const U_POINTL*>(points)));
}

bool EmfDeviceContext::setPixel(POINT p, COLORREF colour) {
  include(&p, 1, 0);
  return append(U_EMRSETPIXELV_set(pointl(p), colourRef(colour)));
}

bool EmfDeviceContext::textOut(POINT p, const std::u16string& text, const std::vector<int32_t>& advances,
                               SIZE extent) {
  const ObjectRecord* font = objectRecord(state().Font);
  // The escapement counts tenths of a degree, so 900 becomes a quarter turn.
  const double angle = font ? font->Font.lfEscapement * M_PI / 1800.0 : 0.0;
  // The text cell, turned about its reference point (top left) by the escapement.
  const double c = std::cos(angle), s = std::sin(angle);
  // y grows downwards, so a positive angle turns the cell anticlockwise: at 900, a text 100 wide
  // has its corner(100, 0) at p.x, p.y - 100.
  auto corner = [&](double dx, double dy) {
    return POINT{p.x + static_cast<int32_t>(std::lround(dx * c + dy * s)),
                 p.y + static_cast<int32_t>(std::lround(-dx * s + dy * c))};
  };
  const POINT cell[4] = {corner(0, 0), corner(extent.cx, 0), corner(0, extent.cy),
                         corner(extent.cx, extent.cy)};
  // Empty text still gets a record but does not enlarge the picture.
  if (!text.empty()) include(cell, 4, 0);
  const RECT r = boundsOf(cell, 4);

  std::vector<uint32_t> dx(advances.begin(), advances.end());
  // The record needs one advance per character: missing ones become 0 and surplus ones are
  // dropped.
  dx.resize(text.size(), 0);
  std::u16string copy = text;
  char* emrtext = emrtext_set(pointl(p), static_cast<U_NUM_STR>(copy.size()), 2, copy.data(), 0,
                              rectl(0, 0, -1, -1), dx.data());
  if (!emrtext) return false;
  // Scales as a display context writes them: 0.01 mm per pixel.
  const float xScale = static_cast<float>(100.0 * m_device.HorzSize / std::max(1, m_device.HorzRes));
  const float yScale = static_cast<float>(100.0 * m_device.VertSize / std::max(1, m_device.VertRes));
  char* record = U_EMREXTTEXTOUTW_set(rectl(r.left, r.top, r.right, r.bottom), U_GM_COMPATIBLE, xScale,
                                      yScale, reinterpret_cast<PU_EMRTEXT>(emrtext));
  // The text block was copied into the record, so it is freed here, while append frees the record.
  std::free(emrtext);
  return append(record);
}

}  // namespace gdi
