#include "import/ui/import_window_parts.h"

#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "import/text_sample.h"
#include "platform/runtime/errors.h"
#include "shell/locator.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"

FontSpec arialFont(bool bold, double size) {
  FontSpec font;
  font.Name = "Arial";
  font.Size = size;
  font.Bold = bold;
  return font;
}

std::unique_ptr<Panel3D> makeBar(QWidget* container, const char* name, int left, int top,
                                 int width, int height) {
  auto bar = std::make_unique<Panel3D>(container);
  bar->Name = name;
  bar->Move(left, top, width, height);
  bar->setAlignment(1);
  bar->setFont(arialFont(true));
  bar->setBackColor(0);
  bar->setForeColor(0xFFFFFF);
  bar->setBevelOuter(1);
  bar->setBorderWidth(0);
  return bar;
}

std::unique_ptr<PushButton> makeButton(QWidget* container, const char* name,
                                       const std::string& caption, int left, int top, int width,
                                       int height) {
  auto button = std::make_unique<PushButton>(container);
  button->Name = name;
  button->setCaption(caption);
  button->Move(left, top, width, height);
  return button;
}

void m004InitLocator02(const LocatorControls& window, std::string& path) {
  const LocatorView view = m004ComputeLocatorView(path);
  SuppressEvents suppress;
  ListGrid& list = window.list;
  list.setRedraw(false);
  list.Clear();
  list.setColumns(2);
  list.setColHeaderText(0, view.driveList ? "Drive" : "Type");
  list.setColHeaderText(1, "Name");
  for (size_t i = 0; i < view.rows.size(); ++i) {
    const LocatorRow& row = view.rows[i];
    list.AddItem(row.kind + "\t" + row.name);
    if (int(i) < view.folderRows) list.setRowBackColor(int(i), 0x80FFFF);
  }
  list.FitColumns();
  list.setRedraw(true);
  if (view.selectedRow >= 0 && view.selectedRow < list.ListCount()) list.setListIndex(view.selectedRow);
  window.statusBar.setCaption(gLocatorStatusText);
  window.backButton.setEnabled(gLocatorDepth > 0);
  window.resetButton.setEnabled(view.resetEnabled);
  if (!view.missingFolderMessage.empty()) showWarning(window.messageBar, view.missingFolderMessage);
}

std::string shownFolder(const Panel3D& statusBar) {
  return std::string(trimBlanks(statusBar.Caption()));
}

#include "platform/forms/form.h"
#include "shell/control_file.h"

void storeControlPath(std::string& field, const std::string& text) {
  field = fixedLengthText(text, kControlPathLength);
}

int16_t locatorOpenFolder(const LocatorControls& window, std::string folder, int16_t filter,
                          std::string& homePath) {
  if (gLocatorDepth >= kLocatorMaxDepth)
    raiseError(ErrorNumber::SubscriptOutOfRange, "Subscript out of range", "m004ScanFolder");
  gLocatorFileCount = 0;
  gLocatorFileFilter = filter;
  int16_t status = 0;
  std::string message;
  m004ScanFolder(folder, status, message);
  if (status == 0) {
    ++gLocatorDepth;
    gLocatorPaths(gLocatorDepth) = folder;
    m004InitLocator02(window, homePath);
    return 0;
  }
  showWarning(window.messageBar, message + " ");
  if (gLocatorDepth != 0) {
    std::string current = gLocatorPaths(gLocatorDepth);
    int16_t ignored = 0;
    std::string ignoredMessage;
    m004ScanFolder(current, ignored, ignoredMessage);
  }
  return status;
}

void locatorBack(const LocatorControls& window, int16_t filter, std::string& homePath) {
  if (gLocatorDepth > 0) --gLocatorDepth;
  if (gLocatorDepth < 1) {
    gLocatorDepth = 0;
    m004InitLocator02(window, homePath);
    gLocatorFileCount = 0;
    return;
  }
  gLocatorFileFilter = filter;
  std::string folder = gLocatorPaths(gLocatorDepth);
  int16_t ignored = 0;
  std::string message;
  m004ScanFolder(folder, ignored, message);
  m004InitLocator02(window, homePath);
}

void locatorDrives(const LocatorControls& window, std::string& homePath) {
  gLocatorDepth = 0;
  m004InitLocator02(window, homePath);
  gLocatorFileCount = 0;
}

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
