#pragma once
// Pieces the windows of the Create Cube road share: their message-bar colours, controls made
// from a twips table, and the grid of the two file locators (W1 text files, W6 cube files).

#include <memory>
#include <string>

#include "platform/core/fonts.h"
#include "shell/ui/window_parts.h"

class ListGrid;
class Panel3D;
class PushButton;
class QWidget;


FontSpec arialFont(bool bold, double size = 9);

std::unique_ptr<Panel3D> makeBar(QWidget* container, const char* name, int left, int top,
                                 int width, int height = 225);
std::unique_ptr<PushButton> makeButton(QWidget* container, const char* name,
                                       const std::string& caption, int left, int top,
                                       int width = 975, int height = 375);

// The controls a locator window fills.
struct LocatorControls {
  ListGrid& list;
  Panel3D& statusBar;
  Panel3D& messageBar;
  PushButton& backButton;
  PushButton& resetButton;
};
// Draws the listing of the locator state into the window: the drive list at depth 0, else the
// sub-folders and files of the shown folder; the row of `path` selected when it is shown, Reset
// enabled when another folder is shown. A shown folder that no longer exists is named in the
// message bar and empties `path`.
void m004InitLocator02(const LocatorControls& window, std::string& path);
// The shown folder: the status bar's caption trimmed (" My Computer" gives "My Computer").
std::string shownFolder(const Panel3D& statusBar);

class Form;
// Control-record fields are fixed-length: stores `text` padded.
void storeControlPath(std::string& field, const std::string& text);

// The steps both locators share. Each redraws through m004InitLocator02 with `homePath` (the
// path whose folder Reset returns to).
// Opens a folder (a sub-folder or a drive root) one level down; a failed scan names its cause
// in the message bar and lists the current level again. Status 0 when the folder opened.
int16_t locatorOpenFolder(const LocatorControls& window, std::string folder, int16_t filter,
                          std::string& homePath);
// One level up (the drive list below level 1).
void locatorBack(const LocatorControls& window, int16_t filter, std::string& homePath);
// The drive list.
void locatorDrives(const LocatorControls& window, std::string& homePath);
// What a click on grid row `row` (0-based) means.
struct LocatorClick {
  enum Kind { None, Folder, File } kind = None;
  std::string path;  // the folder to open (a drive's root included) or the file chosen
};
LocatorClick locatorClickAt(int row);
