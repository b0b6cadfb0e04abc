#pragma once
// The locator grid of the file windows: fills a window's list, status bar, message bar and
// Drives/Back/Reset buttons from the shared locator state (shell/locator.h). Every file window
// hands in its controls by name, so one filler serves them all.

#include <cstdint>
#include <string>

class ListGrid;
class Panel3D;
class PictureBox;
class PushButton;

struct LocatorWindow {
  Panel3D* MessageBar = nullptr;
  Panel3D* StatusBar = nullptr;
  ListGrid* List1 = nullptr;
  PictureBox* Pic2 = nullptr;  // measures the status text (the status bar's font); may be null
  PushButton* DrivesButton = nullptr;
  PushButton* BackButton = nullptr;
  PushButton* ResetButton = nullptr;
};

// Fills the window's grid from the locator state. `path` is the window's remembered file or
// folder; it is emptied when the shown folder no longer exists (the grid falls back to the drive
// list and the message bar says so).
void m004InitLocator02(LocatorWindow& window, std::string& path);
// Selects the row of `path` in the grid (with events suppressed) and disables Reset; a path
// that is not listed changes nothing.
void m004SelectFileRow(LocatorWindow& window, const std::string& path);
// Sets the status bar's tooltip to its text when the text is wider than the bar.
void m004RefreshStatusTooltip(LocatorWindow& window);

// The back colour of the sub-folder rows.
constexpr int32_t kLocatorFolderRowColour = 0xC0FFFF;
