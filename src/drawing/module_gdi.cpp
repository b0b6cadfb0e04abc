/*
 * Forwards drawing calls to the gdi layer and turns their failure results into a notification.
 * Each wrapper compares the result with that call's own failure value, then hands a fixed wrapper
 * name to GDIReportFailure, which adds the module name and goes on to GDILogFailure. That reaches
 * one process-wide observer, if one is set. No wrapper retries or throws by itself, so drawing
 * continues after a failure.
 */
#include "drawing/module_gdi.h"

namespace {
// The static is built on first use, so it is ready even for calls made during start-up. Returning
// a reference lets the setter replace the stored function.
std::function<void(const std::string&, const std::string&)>& observer() {
  static std::function<void(const std::string&, const std::string&)> o;
  return o;
}
}  // namespace

// There is a single slot: a new observer replaces the previous one, and an empty function turns
// notification off.
void setGDIFailureObserver(std::function<void(const std::string&, const std::string&)> o) {
  observer() = std::move(o);
}

void GDILogFailure(const std::string& moduleName, const std::string& wrapperName) {
  // The test is needed because calling an empty std::function throws std::bad_function_call.
  if (observer()) observer()(moduleName, wrapperName);
}

void GDIReportFailure(const std::string& wrapperName) { GDILogFailure("ModuleGDI", wrapperName); }

int32_t GDIGetDeviceCaps(gdi::HDC hdc, int32_t index) {
  const int32_t value = gdi::GetDeviceCaps(hdc, index);
  // Zero counts as failure here, so an index whose genuine value is 0 is reported as well.
  if (value == 0) GDIReportFailure("GDIGetDeviceCaps");
  return value;
}

// These four share the check above, so their failures are reported as "GDIGetDeviceCaps", not
// under their own names.
int32_t GDIGetHorzRes(gdi::HDC hdc) { return GDIGetDeviceCaps(hdc, gdi::HORZRES); }
int32_t GDIGetVertRes(gdi::HDC hdc) { return GDIGetDeviceCaps(hdc, gdi::VERTRES); }
int32_t GDIGetHorzSize(gdi::HDC hdc) { return GDIGetDeviceCaps(hdc, gdi::HORZSIZE); }
int32_t GDIGetVertSize(gdi::HDC hdc) { return GDIGetDeviceCaps(hdc, gdi::VERTSIZE); }

gdi::HGDIOBJ GDICreateBrushIndirect(const gdi::LOGBRUSH& brush) {
  const gdi::HGDIOBJ h = gdi::CreateBrushIndirect(brush);
  if (h == 0) GDIReportFailure("GDICreateBrushIndirect");
  return h;
}

int32_t GDISetTextColor(gdi::HDC hdc, int32_t colour) {
  const int32_t previous = gdi::SetTextColor(hdc, colour);
  // Compared with CLR_INVALID and not 0, because 0 is black, a valid previous colour.
  if (previous == gdi::CLR_INVALID) GDIReportFailure("GDISetTextColor");
  return previous;
}

int32_t GDISetBkMode(gdi::HDC hdc, int32_t mode) {
  const int32_t previous = gdi::SetBkMode(hdc, mode);
  if (previous == 0) GDIReportFailure("GDISetBkMode");
  return previous;
}

gdi::HGDIOBJ GDICreateFontIndirect(const gdi::LOGFONT& font) {
  const gdi::HGDIOBJ h = gdi::CreateFontIndirect(font);
  if (h == 0) GDIReportFailure("GDICreateFontIndirect");
  return h;
}

gdi::HGDIOBJ GDICreatePen(uint32_t style, int32_t width, int32_t colour) {
  // The cast wraps a negative width to a huge one (-1 becomes 4294967295), so callers must pass a
  // non-negative width.
  const gdi::HGDIOBJ h = gdi::ExtCreatePen(style | gdi::PS_GEOMETRIC, static_cast<uint32_t>(width),
                                           gdi::LOGBRUSH{gdi::BS_SOLID, colour, 0});
  if (h == 0) GDIReportFailure("GDICreatePen");
  return h;
}

void GDIDeleteObject(gdi::HGDIOBJ object) {
  if (gdi::DeleteObject(object) == 0) GDIReportFailure("GDIDeleteObject");
}

void GDIGetTextExtentPoint32(gdi::HDC hdc, const std::string& text, gdi::SIZE& size) {
  // With no return value, the caller cannot tell from this call that size may be unusable.
  if (gdi::GetTextExtentPoint32(hdc, text, &size) == 0) GDIReportFailure("GDIGetTextExtentPoint32");
}

void GDILineTo(gdi::HDC hdc, int32_t x, int32_t y) {
  if (gdi::LineTo(hdc, x, y) == 0) GDIReportFailure("GDILineTo");
}

void GDIRectangle(gdi::HDC hdc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (gdi::Rectangle(hdc, left, top, right, bottom) == 0) GDIReportFailure("GDIRectangle");
}

gdi::HGDIOBJ GDISelectObject(gdi::HDC hdc, gdi::HGDIOBJ object) {
  const gdi::HGDIOBJ previous = gdi::SelectObject(hdc, object);
  if (previous == 0) GDIReportFailure("GDISelectObject");
  return previous;
}

void GDIRestoreDC(gdi::HDC hdc, int32_t level) {
  if (gdi::RestoreDC(hdc, level) == 0) GDIReportFailure("GDIRestoreDC");
}

void GDIMoveToEx(gdi::HDC hdc, int32_t x, int32_t y) {
  if (gdi::MoveToEx(hdc, x, y) == 0) GDIReportFailure("GDIMoveToEx");
}

void GDISetPixel(gdi::HDC hdc, int32_t x, int32_t y, int32_t colour) {
  // The failure value is -1; a result of 0 is simply black.
  if (gdi::SetPixel(hdc, x, y, colour) == -1) GDIReportFailure("GDISetPixel");
}

void GDITextOut(gdi::HDC hdc, int32_t x, int32_t y, const std::string& text) {
  if (gdi::TextOut(hdc, x, y, text) == 0) GDIReportFailure("GDITextOut");
}

void GDIEllipse(gdi::HDC hdc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (gdi::Ellipse(hdc, left, top, right, bottom) == 0) GDIReportFailure("GDIEllipse");
}
