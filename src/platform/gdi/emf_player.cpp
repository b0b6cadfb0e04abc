/*
 * Walks the records of an enhanced metafile held in memory and repeats the drawing ones as GDI
 * calls on a device context bound to a QImage. The render function sizes a white image from the
 * header and passes it to the play function, which checks the header again because it can also be
 * called alone. Objects made by create records go into a local table under the metafile's own
 * index, where later select and delete records find them. Table and device context last for one
 * playback, so what remains afterwards is the pixels.
 */
#include "platform/gdi/emf_player.h"

#include <uemf.h>
#include <uemf_safe.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/gdi/image_device_context.h"

namespace gdi {
namespace {

// Copies the value out byte by byte instead of casting the pointer, because the byte buffer
// promises no alignment for T. It does no bounds check: the caller must know that offset +
// sizeof(T) lies inside the record.
template <class T>
T read(const char* record, size_t offset) {
  T value;
  std::memcpy(&value, record + offset, sizeof value);
  return value;
}

// Packs the three channels with red in the lowest byte, the COLORREF layout. Red 1, green 2, blue
// 3 gives 1 + 512 + 196608 = 197121.
COLORREF colour(const char* record, size_t offset) {
  const auto c = read<U_COLORREF>(record, offset);
  return c.Red + 256 * c.Green + 65536 * c.Blue;
}

// The emr header: type and size; the body follows at 8.
constexpr size_t kBody = 8;

struct Header {
  U_RECTL frame;
  U_SIZEL device;
  U_SIZEL millimetres;
};

// Accepts the bytes when the first record has the header type and carries the enhanced metafile
// signature. On false, h is left unset, so callers must return before using it.
bool readHeader(const std::vector<char>& bytes, Header& h) {
  if (bytes.size() < sizeof(U_EMRHEADER) - sizeof(U_SIZEL)) return false;
  const auto* emr = reinterpret_cast<const U_EMR*>(bytes.data());
  if (emr->iType != U_EMR_HEADER) return false;
  const auto header = read<U_EMRHEADER>(bytes.data(), 0);
  if (header.dSignature != U_ENHMETA_SIGNATURE) return false;
  h.frame = header.rclFrame;
  h.device = header.szlDevice;
  h.millimetres = header.szlMillimeters;
  return true;
}

// Encodes each 16-bit unit by its size: one byte below 0x80, two below 0x800, three otherwise. For
// 0xE9 the top bits give 0xC0 | 3 = 0xC3 and the low six give 0x80 | 0x29 = 0xA9.
std::string utf8Of(const char16_t* text, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    const char16_t c = text[i];
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace

bool playEnhancedMetafile(const std::vector<char>& bytes, QImage& image) {
  Header header;
  if (!readHeader(bytes, header)) return false;
  ImageDeviceContext dc(&image);
  const HDC hdc = dc.handle();
  std::vector<HGDIOBJ> table;  // EMF object index -> our object
  // Resolves an index from a record. With the stock bit set, the rest of the number names a stock
  // object; otherwise it is a slot in the table, and an index beyond the table gives 0.
  auto object = [&](uint32_t index) -> HGDIOBJ {
    if (index & U_STOCK_OBJECT) return GetStockObject(static_cast<int32_t>(index & ~U_STOCK_OBJECT));
    return index < table.size() ? table[index] : 0;
  };
  // Takes ownership of h and files it under the metafile's index, growing the table with zeros as
  // needed. An index of 0x10000 or more is refused and its object deleted at once, which keeps a
  // single record from demanding a huge table.
  auto keep = [&](uint32_t index, HGDIOBJ h) {
    if (index >= 0x10000) {
      DeleteObject(h);
      return;
    }
    if (index >= table.size()) table.resize(index + 1, 0);
    if (table[index]) DeleteObject(table[index]);
    table[index] = h;
  };

  bool sound = true;
  size_t offset = 0;
  // The walk starts at offset 0, so the header record passes through as well and falls to the
  // default case. Each round needs the 8 bytes of type and size before it may read them.
  while (offset + kBody <= bytes.size()) {
    const char* r = bytes.data() + offset;
    const auto type = read<uint32_t>(r, 0);
    const auto size = read<uint32_t>(r, 4);
    // These checks come before the body is read. A size of 0 would leave the offset where it is
    // and loop forever, and one past the end of the buffer would read foreign memory. What was
    // drawn before the broken record stays on the image.
    if (size < kBody || size % 4 != 0 || offset + size > bytes.size() || !U_emf_record_safe(r)) {
      sound = false;
      break;
    }
    switch (type) {
      // The continue belongs to the while loop, not the switch: with offset at the end its
      // condition fails, so anything after this record is ignored and sound stays true.
      case U_EMR_EOF: offset = bytes.size(); continue;
      case U_EMR_SETMAPMODE: SetMapMode(hdc, read<int32_t>(r, kBody)); break;
      case U_EMR_SETWINDOWEXTEX: SetWindowExtEx(hdc, read<int32_t>(r, kBody), read<int32_t>(r, kBody + 4)); break;
      case U_EMR_SETVIEWPORTEXTEX: SetViewportExtEx(hdc, read<int32_t>(r, kBody), read<int32_t>(r, kBody + 4)); break;
      case U_EMR_SETWINDOWORGEX: SetWindowOrgEx(hdc, read<int32_t>(r, kBody), read<int32_t>(r, kBody + 4)); break;
      case U_EMR_SETVIEWPORTORGEX: SetViewportOrgEx(hdc, read<int32_t>(r, kBody), read<int32_t>(r, kBody + 4)); break;
      case U_EMR_SETBKMODE: SetBkMode(hdc, read<int32_t>(r, kBody)); break;
      case U_EMR_SETBKCOLOR: SetBkColor(hdc, colour(r, kBody)); break;
      case U_EMR_SETTEXTCOLOR: SetTextColor(hdc, colour(r, kBody)); break;
      case U_EMR_SETTEXTALIGN: SetTextAlign(hdc, read<uint32_t>(r, kBody)); break;
      case U_EMR_SAVEDC: SaveDC(hdc); break;
      case U_EMR_RESTOREDC: RestoreDC(hdc, read<int32_t>(r, kBody)); break;
      case U_EMR_MOVETOEX: MoveToEx(hdc, read<int32_t>(r, kBody), read<int32_t>(r, kBody + 4)); break;
      case U_EMR_LINETO: LineTo(hdc, read<int32_t>(r, kBody), read<int32_t>(r, kBody + 4)); break;
      case U_EMR_RECTANGLE:
      case U_EMR_ELLIPSE: {
        const auto box = read<U_RECTL>(r, kBody);
        if (type == U_EMR_RECTANGLE) Rectangle(hdc, box.left, box.top, box.right, box.bottom);
        else Ellipse(hdc, box.left, box.top, box.right, box.bottom);
        break;
      }
      case U_EMR_POLYGON:
      case U_EMR_POLYLINE:
      case U_EMR_POLYGON16:
      case U_EMR_POLYLINE16: {
        // The body begins with a 16-byte bounding rectangle, then the count, so the points start
        // at kBody + 20. The 16-bit records pack a point into 4 bytes, the others into 8: point 3
        // sits 12 or 24 bytes further on.
        const auto count = read<uint32_t>(r, kBody + 16);
        const bool small = type == U_EMR_POLYGON16 || type == U_EMR_POLYLINE16;
        std::vector<POINT> points(count);
        for (uint32_t i = 0; i < count; ++i) {
          const size_t at = kBody + 20 + i * (small ? 4 : 8);
          points[i] = small ? POINT{read<int16_t>(r, at), read<int16_t>(r, at + 2)}
                            : POINT{read<int32_t>(r, at), read<int32_t>(r, at + 4)};
        }
        const auto n = static_cast<int32_t>(count);
        if (type == U_EMR_POLYGON || type == U_EMR_POLYGON16) Polygon(hdc, points.data(), n);
        else Polyline(hdc, points.data(), n);
        break;
      }
      case U_EMR_SETPIXELV:
        SetPixel(hdc, read<int32_t>(r, kBody), read<int32_t>(r, kBody + 4), colour(r, kBody + 8));
        break;
      case U_EMR_CREATEPEN: {
        // The record's width is a point of which x alone counts. The colour follows the 4-byte
        // style and that 8-byte point, hence the 12.
        const auto pen = read<U_LOGPEN>(r, kBody + 4);
        keep(read<uint32_t>(r, kBody),
             CreatePen(static_cast<int32_t>(pen.lopnStyle), pen.lopnWidth.x, colour(r, kBody + 4 + 12)));
        break;
      }
      case U_EMR_EXTCREATEPEN: {
        const size_t elp = kBody + 20;  // after ihPen, offBmi, cbBmi, offBits, cbBits
        keep(read<uint32_t>(r, kBody), ExtCreatePen(read<uint32_t>(r, elp), read<uint32_t>(r, elp + 4),
                                                    LOGBRUSH{BS_SOLID, colour(r, elp + 12), 0}));
        break;
      }
      case U_EMR_CREATEBRUSHINDIRECT: {
        const size_t lb = kBody + 4;
        keep(read<uint32_t>(r, kBody),
             CreateBrushIndirect(LOGBRUSH{read<uint32_t>(r, lb), colour(r, lb + 4), read<int32_t>(r, lb + 8)}));
        break;
      }
      case U_EMR_EXTCREATEFONTINDIRECTW: {
        const auto lf = read<U_LOGFONT>(r, kBody + 4);
        LOGFONT font;
        font.lfHeight = lf.lfHeight;
        font.lfWidth = lf.lfWidth;
        font.lfEscapement = lf.lfEscapement;
        font.lfOrientation = lf.lfOrientation;
        font.lfWeight = lf.lfWeight;
        font.lfItalic = lf.lfItalic;
        font.lfUnderline = lf.lfUnderline;
        font.lfStrikeOut = lf.lfStrikeOut;
        font.lfCharSet = lf.lfCharSet;
        // The face name is narrowed to one byte per character, with '?' for anything from 0x100
        // up. The loop stops one short of the array, so a long name is cut and the last byte is
        // not written.
        for (size_t i = 0; i + 1 < sizeof font.lfFaceName && lf.lfFaceName[i]; ++i)
          font.lfFaceName[i] = lf.lfFaceName[i] < 0x100 ? static_cast<char>(lf.lfFaceName[i]) : '?';
        keep(read<uint32_t>(r, kBody), CreateFontIndirect(font));
        break;
      }
      case U_EMR_SELECTOBJECT: SelectObject(hdc, object(read<uint32_t>(r, kBody))); break;
      case U_EMR_DELETEOBJECT: {
        const auto index = read<uint32_t>(r, kBody);
        // The slot is cleared once the deletion succeeds. If it fails, the handle stays in the
        // table and the loop at the end tries again.
        if (index < table.size() && table[index]) {
          if (DeleteObject(table[index])) table[index] = 0;
        }
        break;
      }
      case U_EMR_EXTTEXTOUTW: {
        const size_t text = kBody + 16 + 4 + 8;  // rclBounds, iGraphicsMode, exScale, eyScale
        const auto reference = read<U_POINTL>(r, text);
        const auto chars = read<uint32_t>(r, text + 8);
        const auto at = read<uint32_t>(r, text + 12);
        // The text offset counts from the start of the record. The sum is done in 64 bits so that
        // a huge character count cannot wrap round and pass the test; a text that does not fit is
        // skipped and playback goes on.
        if (at + 2ull * chars <= size) {
          std::u16string s(chars, u'\0');
          std::memcpy(s.data(), r + at, 2ull * chars);
          TextOut(hdc, reference.x, reference.y, utf8Of(s.data(), s.size()));
        }
        break;
      }
      default: break;
    }
    offset += size;
  }

  // Our objects go back to the table's stock before they are deleted.
  SelectObject(hdc, GetStockObject(BLACK_PEN));
  SelectObject(hdc, GetStockObject(WHITE_BRUSH));
  SelectObject(hdc, GetStockObject(SYSTEM_FONT));
  for (HGDIOBJ h : table)
    if (h) DeleteObject(h);
  return sound;
}

QImage renderEnhancedMetafile(const std::vector<char>& bytes) {
  Header h;
  if (!readHeader(bytes, h)) return {};
  // Frame (0.01 mm) to pixels of the reference device.
  const double pxPerMmX = h.millimetres.cx > 0 ? double(h.device.cx) / h.millimetres.cx : 96 / 25.4;
  const double pxPerMmY = h.millimetres.cy > 0 ? double(h.device.cy) / h.millimetres.cy : 96 / 25.4;
  // With 96 pixels per 25.4 mm, a frame 2540 units wide is 25.4 mm and gives 96 pixels.
  const int width = static_cast<int>(std::lround((h.frame.right - h.frame.left) / 100.0 * pxPerMmX));
  const int height = static_cast<int>(std::lround((h.frame.bottom - h.frame.top) / 100.0 * pxPerMmY));
  // An empty or inverted frame gives a null image, and so does a side above 20000 pixels, before
  // any memory is asked for.
  if (width <= 0 || height <= 0 || width > 20000 || height > 20000) return {};
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  // The result is not looked at: a metafile that breaks off midway still yields the picture drawn
  // up to that point.
  playEnhancedMetafile(bytes, image);
  return image;
}

}  // namespace gdi
