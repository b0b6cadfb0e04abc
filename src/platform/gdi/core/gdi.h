#pragma once
// The GDI calls the program makes, in their Windows shape: handles, records and return values as
// the callers test them (0 for failure, -1 = CLR_INVALID for colours). Objects (pens, brushes,
// fonts) live in one table independent of any device context, as on Windows, so a font made
// once can be selected into a picture box's context or a metafile's. No Qt here: the metafile
// and the plot code that draws into it stay free of the window system.

#include <cstdint>
#include <string>
#include <vector>

namespace gdi {

using HDC = int32_t;           // device context, 0 = none
using HGDIOBJ = uint32_t;      // pen, brush or font, 0 = none
using HENHMETAFILE = int32_t;  // finished enhanced metafile, 0 = none
using COLORREF = int32_t;      // red + 256 * green + 65536 * blue

constexpr COLORREF CLR_INVALID = -1;

// Object kinds.
enum class ObjectType : uint8_t { None, Pen, Brush, Font };

// Pen styles, end caps and joins of ExtCreatePen (bit-or'ed into one style word).
constexpr uint32_t PS_SOLID = 0;
constexpr uint32_t PS_DASH = 1;
constexpr uint32_t PS_DOT = 2;
constexpr uint32_t PS_NULL = 5;
constexpr uint32_t PS_STYLE_MASK = 0x0000000F;
constexpr uint32_t PS_ENDCAP_ROUND = 0x00000000;
constexpr uint32_t PS_ENDCAP_SQUARE = 0x00000100;
constexpr uint32_t PS_ENDCAP_FLAT = 0x00000200;
constexpr uint32_t PS_ENDCAP_MASK = 0x00000F00;
constexpr uint32_t PS_JOIN_ROUND = 0x00000000;
constexpr uint32_t PS_JOIN_BEVEL = 0x00001000;
constexpr uint32_t PS_JOIN_MITER = 0x00002000;
constexpr uint32_t PS_JOIN_MASK = 0x0000F000;
constexpr uint32_t PS_COSMETIC = 0x00000000;
constexpr uint32_t PS_GEOMETRIC = 0x00010000;

// Brush styles and hatches.
constexpr uint32_t BS_SOLID = 0;
constexpr uint32_t BS_HOLLOW = 1;
constexpr uint32_t BS_HATCHED = 2;
constexpr int32_t HS_HORIZONTAL = 0;
constexpr int32_t HS_VERTICAL = 1;
constexpr int32_t HS_FDIAGONAL = 2;
constexpr int32_t HS_BDIAGONAL = 3;
constexpr int32_t HS_CROSS = 4;
constexpr int32_t HS_DIAGCROSS = 5;

// Background modes.
constexpr int32_t TRANSPARENT = 1;
constexpr int32_t OPAQUE = 2;

// Text alignment (the default, 0, is TA_TOP | TA_LEFT | TA_NOUPDATECP).
constexpr uint32_t TA_NOUPDATECP = 0;
constexpr uint32_t TA_UPDATECP = 1;
constexpr uint32_t TA_LEFT = 0;
constexpr uint32_t TA_RIGHT = 2;
constexpr uint32_t TA_CENTER = 6;
constexpr uint32_t TA_TOP = 0;
constexpr uint32_t TA_BOTTOM = 8;
constexpr uint32_t TA_BASELINE = 24;

// Mapping modes.
constexpr int32_t MM_TEXT = 1;
constexpr int32_t MM_ISOTROPIC = 7;
constexpr int32_t MM_ANISOTROPIC = 8;

// GetDeviceCaps indexes the program asks for.
constexpr int32_t HORZSIZE = 4;  // millimetres across
constexpr int32_t VERTSIZE = 6;  // millimetres down
constexpr int32_t HORZRES = 8;   // pixels across
constexpr int32_t VERTRES = 10;  // pixels down
constexpr int32_t LOGPIXELSX = 88;
constexpr int32_t LOGPIXELSY = 90;

// Stock objects, selected in a new device context.
constexpr int32_t WHITE_BRUSH = 0;
constexpr int32_t BLACK_BRUSH = 4;
constexpr int32_t NULL_BRUSH = 5;
constexpr int32_t WHITE_PEN = 6;
constexpr int32_t BLACK_PEN = 7;
constexpr int32_t NULL_PEN = 8;
constexpr int32_t SYSTEM_FONT = 13;
constexpr int32_t DEVICE_DEFAULT_FONT = 14;

// Clipboard format of an enhanced metafile.
constexpr uint32_t CF_ENHMETAFILE = 14;

struct POINT {
  int32_t x = 0;
  int32_t y = 0;
};

struct SIZE {
  int32_t cx = 0;
  int32_t cy = 0;
};

struct RECT {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

struct LOGBRUSH {
  uint32_t lbStyle = BS_SOLID;  // BS_SOLID, BS_HOLLOW, BS_HATCHED
  COLORREF lbColor = 0;
  int32_t lbHatch = 0;  // HS_* for hatched brushes
};

// A font description as Windows has it. The face name is ANSI text in a 32-byte field; only the
// bytes before the first NUL name the face.
struct LOGFONT {
  int32_t lfHeight = 0;  // pixels; negative = character height, positive = cell height
  int32_t lfWidth = 0;   // 0 = the face's own proportions
  int32_t lfEscapement = 0;   // tenths of a degree, anticlockwise
  int32_t lfOrientation = 0;  // tenths of a degree
  int32_t lfWeight = 0;       // 400 normal, 700 bold, 0 default
  uint8_t lfItalic = 0;
  uint8_t lfUnderline = 0;
  uint8_t lfStrikeOut = 0;
  uint8_t lfCharSet = 0;  // 0 = ANSI
  uint8_t lfOutPrecision = 0;
  uint8_t lfClipPrecision = 0;
  uint8_t lfQuality = 0;
  uint8_t lfPitchAndFamily = 0;
  char lfFaceName[32] = {};
};

// The face name of a LOGFONT: its bytes up to the first NUL (or all 32), as UTF-8.
std::string faceName(const LOGFONT& font);

// What an object handle names.
struct ObjectRecord {
  ObjectType Type = ObjectType::None;
  bool Stock = false;
  uint32_t PenStyle = 0;  // PS_* bits of a pen
  uint32_t PenWidth = 0;  // pixels
  LOGBRUSH Brush;         // a brush, or the colour and brush style of a pen
  LOGFONT Font;
};

// The display's device context (window 0 = the whole screen): it answers GetDeviceCaps with the
// screen's metrics and draws nothing.
HDC GetDC(int32_t window);
int32_t ReleaseDC(int32_t window, HDC dc);

// Objects.
HGDIOBJ GetStockObject(int32_t index);
HGDIOBJ ExtCreatePen(uint32_t style, uint32_t width, const LOGBRUSH& brush);
HGDIOBJ CreatePen(int32_t style, int32_t width, COLORREF colour);
HGDIOBJ CreateBrushIndirect(const LOGBRUSH& brush);
HGDIOBJ CreateSolidBrush(COLORREF colour);
HGDIOBJ CreateFontIndirect(const LOGFONT& font);
int32_t DeleteObject(HGDIOBJ object);  // nonzero on success; stock objects are left alone
// The record of a live object, nullptr for a stale or unknown handle.
const ObjectRecord* objectRecord(HGDIOBJ object);
// Number of live objects that are not stock objects (to find leaks in tests).
size_t liveObjectCount();

// Device contexts. Every call on an unknown context (0 or closed) fails as on Windows.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);  // the object replaced, 0 on failure
int32_t GetDeviceCaps(HDC dc, int32_t index);
int32_t SaveDC(HDC dc);                     // the saved level, 0 on failure
int32_t RestoreDC(HDC dc, int32_t level);   // negative = relative to the current level
COLORREF SetTextColor(HDC dc, COLORREF colour);  // the previous colour, CLR_INVALID on failure
COLORREF SetBkColor(HDC dc, COLORREF colour);
int32_t SetBkMode(HDC dc, int32_t mode);      // the previous mode, 0 on failure
uint32_t SetTextAlign(HDC dc, uint32_t align);  // the previous alignment, 0xFFFFFFFF on failure
int32_t SetMapMode(HDC dc, int32_t mode);     // the previous mode, 0 on failure
int32_t SetWindowExtEx(HDC dc, int32_t x, int32_t y, SIZE* previous = nullptr);
int32_t SetViewportExtEx(HDC dc, int32_t x, int32_t y, SIZE* previous = nullptr);
int32_t SetWindowOrgEx(HDC dc, int32_t x, int32_t y, POINT* previous = nullptr);
int32_t SetViewportOrgEx(HDC dc, int32_t x, int32_t y, POINT* previous = nullptr);
int32_t LPtoDP(HDC dc, POINT* points, int32_t count);
int32_t MoveToEx(HDC dc, int32_t x, int32_t y, POINT* previous = nullptr);
int32_t LineTo(HDC dc, int32_t x, int32_t y);
int32_t Rectangle(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
int32_t Ellipse(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
int32_t Polygon(HDC dc, const POINT* points, int32_t count);
int32_t Polyline(HDC dc, const POINT* points, int32_t count);
COLORREF SetPixel(HDC dc, int32_t x, int32_t y, COLORREF colour);  // the colour set, -1 on failure
// Text is UTF-8 as the program holds it; it is written as ANSI (Windows-1252) characters, one
// without a byte becoming "?", as the ANSI calls did.
int32_t TextOut(HDC dc, int32_t x, int32_t y, const std::string& text);
int32_t GetTextExtentPoint32(HDC dc, const std::string& text, SIZE* size);

// Enhanced metafiles. A file name of nullptr or "" records in memory. The reference context 0
// means the display. The frame is in 0.01 mm; nullptr lets the frame follow what is drawn.
HDC CreateEnhMetaFile(HDC reference, const char* fileName, const RECT* frame, const char* description);
HENHMETAFILE CloseEnhMetaFile(HDC dc);
int32_t DeleteEnhMetaFile(HENHMETAFILE metafile);  // a metafile on disk keeps its file
// The bytes of a finished metafile (read from its file when it was recorded into one).
bool GetEnhMetaFileBits(HENHMETAFILE metafile, std::vector<char>& bytes);
size_t liveMetafileCount();

// Clipboard. The clipboard owns a metafile given to it: SetClipboardData frees the handle.
int32_t OpenClipboard(int32_t window);
int32_t EmptyClipboard();
int32_t SetClipboardData(uint32_t format, HENHMETAFILE metafile);  // nonzero on success
int32_t CloseClipboard();

}  // namespace gdi
