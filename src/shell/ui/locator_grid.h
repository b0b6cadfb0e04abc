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
struct BrokenLinksNotice;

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
void m004InitLocator02(const LocatorWindow& window, std::string& path);
// The links a folder's list leaves out, in the bar's notice colours: the names shortened in
// their middles as far as the bar's width asks, each link named whole in the tip.
void showBrokenLinks(Panel3D& bar, const BrokenLinksNotice& notice);
// Selects the row of `path` in the grid (with events suppressed) and disables Reset; a path
// that is not listed changes nothing.
void m004SelectFileRow(const LocatorWindow& window, const std::string& path);
// Sets the status bar's tooltip to its text when the text is wider than the bar.
void m004RefreshStatusTooltip(const LocatorWindow& window);

// The shown folder: the status bar's caption trimmed (" My Computer" gives "My Computer").
std::string shownFolder(const Panel3D& statusBar);

// The steps every locator window shares. Each refills the grid through m004InitLocator02 with
// `path`, the window's remembered file or folder.
// Opens a folder (a sub-folder or a drive root) one level down; a failed scan names its cause in
// the message bar and lists the current level again. Status 0 when the folder opened. Below the
// deepest level the stack holds, the step raises error 9 before it scans anything.
// The scan's message begins with a blank; windows pad it with one more, after it or before it.
enum class ScanMessagePad { After, Before };
int16_t locatorOpenFolder(const LocatorWindow& window, std::string folder, int16_t filter,
                          std::string& path, ScanMessagePad pad = ScanMessagePad::After);
// One level up (the drive list below level 1).
void locatorBack(const LocatorWindow& window, int16_t filter, std::string& path);
// The drive list.
void locatorDrives(const LocatorWindow& window, std::string& path);
// What a click on grid row `row` (0-based) means.
struct LocatorClick {
  enum Kind { None, Folder, File } kind = None;
  std::string path;  // the folder to open (a drive's root included) or the file chosen
};
LocatorClick locatorClickAt(int row);

// The back colour of the sub-folder rows.
constexpr int32_t kLocatorFolderRowColour = 0xC0FFFF;
