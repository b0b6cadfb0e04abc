#pragma once
// Every window of the program by its number. The SV tables name windows by number; this
// catalogue turns a number into the loaded form, so that a workspace can start and close its
// windows from data alone. A window that is not built yet has no row: the workspace code skips
// it. Each window joins with one row in window_catalogue.cpp.

#include <span>

class Form;

struct WindowCatalogueRow {
  int windowNumber;
  Form& (*load)();  // the loaded instance, loading it on first use
};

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
