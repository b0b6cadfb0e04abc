#pragma once
// Every window of the program by its number. The SV tables name windows by number; this
// catalogue turns a number into the loaded form, so that a workspace can start and close its
// windows from data alone. The catalogue knows no window: each window folder adds the rows of
// its own windows from its install routine (`addWindows(scatterWindowRows())`), which start-up
// calls once. A window that is not built yet has no row: the workspace code skips it.

#include <span>

#include "platform/forms/form_registry.h"

class Form;

struct WindowCatalogueRow {
  int windowNumber;
  Form& (*load)();  // the loaded instance, loading it on first use
};

// The load entry of a row: `WindowCatalogueRow{24, &loadWindowForm<Form024>}`.
template <class F>
Form& loadWindowForm() {
  return form<F>();
}

// Adds a folder's rows; a row for a number already present takes its place, so an install
// routine may run again.
void addWindows(std::span<const WindowCatalogueRow> rows);
// Empties the catalogue (tests that install it again).
void clearWindowCatalogue();

// The rows added so far, sorted by window number.
std::span<const WindowCatalogueRow> windowCatalogue();
// True when the window exists in this build.
bool windowIsBuilt(int windowNumber);
// The loaded instance of the window (loaded on first use), nullptr when it is not built.
Form* loadWindow(int windowNumber);

// Windows beyond the catalogue, asked for a number the catalogue lacks. Window tests stand in
// windows of SVs that are not built yet this way; {} removes them.
struct ExtraWindows {
  bool (*has)(int windowNumber) = nullptr;
  Form& (*load)(int windowNumber) = nullptr;
};
void setExtraWindows(ExtraWindows extra);
