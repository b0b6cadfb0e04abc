#pragma once
// Every GDI call the metafile object makes goes through one of these wrappers: each makes the
// call, tests its result and on failure hands its own name to GDIReportFailure. A failure is
// neither shown nor logged; the wrapper returns the call's result unchanged and the caller goes
// on, so a metafile simply lacks what failed.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/gdi/core/gdi.h"

int32_t GDIGetDeviceCaps(gdi::HDC hdc, int32_t index);
int32_t GDIGetHorzRes(gdi::HDC hdc);   // pixels across
int32_t GDIGetVertRes(gdi::HDC hdc);   // pixels down
int32_t GDIGetHorzSize(gdi::HDC hdc);  // millimetres across
int32_t GDIGetVertSize(gdi::HDC hdc);  // millimetres down
gdi::HGDIOBJ GDICreateBrushIndirect(const gdi::LOGBRUSH& brush);
int32_t GDISetTextColor(gdi::HDC hdc, int32_t colour);  // the previous colour
int32_t GDISetBkMode(gdi::HDC hdc, int32_t mode);       // the previous mode
gdi::HGDIOBJ GDICreateFontIndirect(const gdi::LOGFONT& font);
// An extended pen: the style (with end cap and join) is combined with the geometric flag; a
// solid brush of the colour, no user style.
gdi::HGDIOBJ GDICreatePen(uint32_t style, int32_t width, int32_t colour);
void GDIDeleteObject(gdi::HGDIOBJ object);
void GDIGetTextExtentPoint32(gdi::HDC hdc, const std::string& text, gdi::SIZE& size);
void GDILineTo(gdi::HDC hdc, int32_t x, int32_t y);
void GDIRectangle(gdi::HDC hdc, int32_t left, int32_t top, int32_t right, int32_t bottom);
gdi::HGDIOBJ GDISelectObject(gdi::HDC hdc, gdi::HGDIOBJ object);  // the object replaced
void GDIRestoreDC(gdi::HDC hdc, int32_t level);
void GDIMoveToEx(gdi::HDC hdc, int32_t x, int32_t y);
void GDISetPixel(gdi::HDC hdc, int32_t x, int32_t y, int32_t colour);
void GDITextOut(gdi::HDC hdc, int32_t x, int32_t y, const std::string& text);
void GDIEllipse(gdi::HDC hdc, int32_t left, int32_t top, int32_t right, int32_t bottom);

// The failure hook: passes "ModuleGDI" and the wrapper's name to GDILogFailure.
void GDIReportFailure(const std::string& wrapperName);
// Does nothing: a failed GDI call is swallowed on purpose.
void GDILogFailure(const std::string& moduleName, const std::string& wrapperName);

// For tests only: sees every failure that reaches GDILogFailure.
void setGDIFailureObserver(std::function<void(const std::string& moduleName, const std::string& wrapperName)> observer);
