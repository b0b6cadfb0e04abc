/*
 * Shows the shared locator state in a file window's controls and moves that state between the
 * drive list and the folder levels. Opening, going back and returning to the drives change
 * gLocatorDepth, scan a folder where one is to be shown, and then refill the grid through
 * m004InitLocator02. A click takes the opposite way: locatorClickAt turns a grid row into a path
 * from the same shared lists, so grid and lists must describe the same level. Inside a folder the
 * sub-folders fill the first rows and the files follow.
 */
#include "shell/ui/locator_grid.h"

#include <algorithm>

#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/text.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/start_values.h"
#include "platform/runtime/errors.h"
#include "shell/suppress_events.h"
#include "shell/ui/window_parts.h"

void m004RefreshStatusTooltip(const LocatorWindow& window) {
  if (!window.StatusBar) return;
  const std::string text = window.StatusBar->Caption();
  const float wide = window.Pic2 ? window.Pic2->TextWidth(text)
                                 : float(window.List1->TextWidth(text, true));
  window.StatusBar->setToolTipText(wide > float(window.StatusBar->Width()) ? text : "");
}

void showBrokenLinks(Panel3D& bar, const BrokenLinksNotice& notice) {
  showNotice(bar, "");
  std::vector<CaptionPiece> pieces{{" \"", false}, {notice.link, true}, {"\"" + notice.said, false}};
  if (!notice.target.empty()) pieces.push_back({notice.target, true});
  pieces.push_back({notice.after, false});
  showNamesCaption(bar, pieces);
  // Where the bar names one link of several, the tip names the others below its own text whole.
  if (!notice.tip.empty()) bar.setToolTipText(notice.whole().substr(1) + "\n" + notice.tip);
}

void m004InitLocator02(const LocatorWindow& window, std::string& path) {
  gCurrentProcName = "m004InitLocator02";
  window.MessageBar->setCaption("");
  // The call may empty path when the remembered folder is gone, so the test of path further down
  // has to come after it.
  const LocatorView view = m004ComputeLocatorView(path);
  if (!view.missingFolderMessage.empty()) showWarning(*window.MessageBar, view.missingFolderMessage);
  else if (!view.brokenLinks.empty()) showBrokenLinks(*window.MessageBar, view.brokenLinks);
  window.StatusBar->setCaption(gLocatorStatusText);
  m004RefreshStatusTooltip(window);

  window.DrivesButton->setEnabled(gLocatorDepth > 0);
  window.BackButton->setEnabled(gLocatorDepth > 0);
  ListGrid& list = *window.List1;
  SuppressEvents quiet;  // clearing and filling must not look like a user's click
  list.setEnabled(true);
  list.setRedraw(false);
  list.Clear();
  list.setColumns(2);
  int widest = 0;
  for (const LocatorRow& row : view.rows) {
    list.AddItem(row.kind + "\t" + row.name);
    widest = std::max(widest, list.TextWidth(row.name) + 120);
  }
  if (view.driveList) {
    list.setColWidth(0, 360);
    list.setColWidth(1, std::max(widest, 1050));
    list.setColHeaderText(0, "");
    list.setColHeaderText(1, "Drive Type");
  } else {
    // The first column names a mount point in the drive list only; in a folder it holds the
    // words "folder" and "file".
    list.setColWidth(0, 600);
    // A widest name of 1500 gives 1500 + 120 = 1620 and widens the column; one of 1000 gives 1120
    // and the column stays at 1590.
    list.setColWidth(1, std::max(widest, 1590));
    list.setColHeaderText(0, "");
    list.setColHeaderText(1, "Folders and Files");
    for (int32_t r = 0; r < view.folderRows; ++r) list.setRowBackColor(r, kLocatorFolderRowColour);
  }
  if (view.driveList) {
    // Mount points are longer than a drive letter: the first column grows to the widest.
    int rootWidest = 360;
    for (const LocatorRow& row : view.rows)
      rootWidest = std::max(rootWidest, list.TextWidth(row.kind) + 120);
    list.setColWidth(0, rootWidest);
  }
  list.setRedraw(true);
  if (view.resetEnabled) {
    window.ResetButton->setEnabled(true);
  } else {
    window.ResetButton->setEnabled(false);
    if (!path.empty()) m004SelectFileRow(window, path);
  }
}

void m004SelectFileRow(const LocatorWindow& window, const std::string& path) {
  const std::string wanted = UCase(path);
  for (int32_t i = 1; i <= gLocatorFileCount; ++i) {
    if (UCase(gLocatorFileNames(i)) != wanted) continue;
    {
      SuppressEvents quiet;
      // i counts files from 1, while grid rows count from 0 and begin with the sub-folders: with 3
      // sub-folders, file 1 is row 1 + 3 - 1 = 3.
      const int row = int(i + gLocatorSortedCount - 1);
      if (row < window.List1->ListCount()) {
        window.List1->setListIndex(row);
        window.List1->setSelected(row, true);
      }
    }
    window.ResetButton->setEnabled(false);
    return;
  }
}

std::string shownFolder(const Panel3D& statusBar) {
  return Trim(statusBar.Caption());
}

int16_t locatorOpenFolder(const LocatorWindow& window, std::string folder, int16_t filter,
                          std::string& path, ScanMessagePad pad) {
  if (gLocatorDepth >= kLocatorMaxDepth)
    raiseError(ErrorNumber::SubscriptOutOfRange, "Subscript out of range", "m004ScanFolder");
  gLocatorFileCount = 0;
  gLocatorFileFilter = filter;
  int16_t status = 0;
  std::string message;
  m004ScanFolder(folder, status, message);
  // The level is added only after a scan that succeeded, so a refused folder leaves depth and
  // stack as they were.
  if (status == 0) {
    ++gLocatorDepth;
    gLocatorPaths(gLocatorDepth) = folder;
    m004InitLocator02(window, path);
    return 0;
  }
  showWarning(*window.MessageBar, pad == ScanMessagePad::After ? message + " " : " " + message);
  // The grid still shows the current level, so that level is scanned again for locatorClickAt to
  // match the rows. The outcome is dropped, which keeps the first failure's message and status;
  // the drive list needs no scan.
  if (gLocatorDepth != 0) {
    std::string current = gLocatorPaths(gLocatorDepth);
    int16_t ignored = 0;
    std::string ignoredMessage;
    m004ScanFolder(current, ignored, ignoredMessage);
  }
  return status;
}

void locatorBack(const LocatorWindow& window, int16_t filter, std::string& path) {
  if (gLocatorDepth > 0) --gLocatorDepth;
  if (gLocatorDepth < 1) {
    gLocatorDepth = 0;
    m004InitLocator02(window, path);
    gLocatorFileCount = 0;
    return;
  }
  gLocatorFileFilter = filter;
  std::string folder = gLocatorPaths(gLocatorDepth);
  int16_t ignored = 0;
  std::string message;
  // A failure here is not returned: the refill itself notices a folder that no longer exists and
  // falls back to the drive list.
  m004ScanFolder(folder, ignored, message);
  m004InitLocator02(window, path);
}

void locatorDrives(const LocatorWindow& window, std::string& path) {
  // Paths left on the stack are out of reach at depth 0, and the next folder opened overwrites
  // level 1.
  gLocatorDepth = 0;
  m004InitLocator02(window, path);
  gLocatorFileCount = 0;
}

// With 2 sub-folders and 3 files, row0 1 is row 2, the second sub-folder; row0 2 is row 3, file 3
// - 2 = 1; row0 5 is row 6, and 6 - 2 = 4 exceeds 3, so the click stays None.
LocatorClick locatorClickAt(int row0) {
  LocatorClick click;
  if (row0 < 0) return click;
  const int32_t row = row0 + 1;
  if (gLocatorDepth == 0) {
    if (row > gLocatorDriveCount) return click;
    click.kind = LocatorClick::Folder;
    click.path = gLocatorDriveRoots(int16_t(row));
  } else if (row <= gLocatorSortedCount) {
    click.kind = LocatorClick::Folder;
    click.path = gLocatorFolderPaths(gLocatorSortedFolderIndexes(row));
  } else if (row - gLocatorSortedCount <= gLocatorFileCount) {
    click.kind = LocatorClick::File;
    click.path = gLocatorFileNames(row - gLocatorSortedCount);
  }
  return click;
}
