#include "cube/ui/form013_select_cube_file.h"

#include <QGuiApplication>
#include <vector>

#include "conversion/release_conversion.h"
#include "cube/cube_loading.h"
#include "cube/temp_cube.h"
#include "cube/ui/content_window_parts.h"
#include "cube/ui/cube_windows.h"
#include "cube/ui/form079_select_cube_sv_manager.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/file_errors.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/text.h"
#include "shell/control_file.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/settings_folders.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/folder_watch.h"
#include "shell/ui/form053_please_confirm_delete.h"
#include "shell/ui/frame_calls.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "shell/ui/pending_text.h"

namespace {

constexpr int16_t kCubeFilter = 1;

// The handlers' error path: the reporter shows the error and resets the program.
template <class Step>
void reporting(Form013& w, const char* action, Step step) {
  try {
    step();
  } catch (const RuntimeError& e) {
    m005ReportError(errorActionText(w.Caption(), action), nullptr, e);
  }
}

std::string withSeparator(const std::string& folder) { return folderWithSlash(Trim(folder)); }

}  // namespace

std::string m007ShownCubePath() {
  return gReadOnlyCubePath.empty() ? gCubeFilePath : gReadOnlyCubePath;
}

Form013::Form013()
    : Form(13, FormStyle{.Kind = FormKind::Sizable,
                         .MdiChild = true,
                         .ControlBox = false,
                         .MinButton = false,
                         .MaxButton = false}),
      m_folderWatch([this] {
        // Only while W13 shows its own listing: the folder may change under a modal window too.
        if (isLoaded() && Visible() && gSuppressEvents == 0) followFolder();
      }) {
  setCaption(" W13  Select Cube File");
  Move(0, 0, 4980, 3612);
  MessageBar = newBar(client(), "MessageBar", 60, 60, 4860);
  DrivesButton = newButton(client(), "DrivesButton", "Dri&ves", 60, 375, 975);
  BackButton = newButton(client(), "BackButton", "&Back", 1140, 375, 975);
  ResetButton = newButton(client(), "ResetButton", "&Reset", 2220, 375, 975);
  HelpButton = newButton(client(), "HelpButton", "?", 4545, 375, 375);
  StatusBar = newBar(client(), "StatusBar", 60, 855, 4860);
  List1 = std::make_unique<ListGrid>(client());
  List1->Name = "List1";
  List1->Move(60, 1200, 4860, 2340);
  DummyButton = newButton(client(), "DummyButton", "", -2000, 375, 975);
  Pic2 = makeLocatorMeasurePicture(client());
  ClearMessageBar();

  List1->Click = [this] { List1_Click(); };
  List1->MouseDown = [this](int, int, float, float) { ClearMessageBar(); };
  DrivesButton->Click = [this] { DrivesButton_Click(); };
  BackButton->Click = [this] { BackButton_Click(); };
  ResetButton->Click = [this] { ResetButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  // The user comes back from another program (a file manager, a shell) that may have moved the
  // folder's cubes: the list shows the folder as it is now.
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, client(), [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive && isLoaded() && Visible()) followFolder();
  });
}

Form013::~Form013() = default;

LocatorWindow Form013::locator() {
  return LocatorWindow{MessageBar.get(), StatusBar.get(), List1.get(), Pic2.get(),
                       DrivesButton.get(), BackButton.get(), ResetButton.get()};
}

void Form013::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form013::showMessage(const std::string& text, int32_t backColour, int32_t foreColour) {
  MessageBar->setCaption(text);
  MessageBar->setBackColor(backColour);
  MessageBar->setForeColor(foreColour);
}

void showSelectCubeMessage(const std::string& text, int32_t backColour, int32_t foreColour) {
  if (Form013* w = FormRegistry::findType<Form013>()) w->showMessage(text, backColour, foreColour);
}

void Form013::refillLocator() {
  // A copy: a vanished folder does not make the program forget the open cube.
  std::string shown = m007ShownCubePath();
  m004InitLocator02(locator(), shown);
  watchShownFolder();
}

void Form013::watchShownFolder() { m_folderWatch.followShownFolder(kCubeFilter); }

void Form013::followFolder() {
  // The drive list, or a folder another locator window lists in the shared state: nothing to read.
  const std::string folder = shownFolder(*StatusBar);
  if (gLocatorDepth == 0 || folder.empty() || folderWithSlash(folder) != folderWithSlash(gLocatorCurrentFolder)) return;
  std::vector<std::string> shown;
  for (int row = 0; row < List1->ListCount(); ++row) shown.push_back(List1->List(row));
  reporting(*this, "Activate", [&] {
    std::string scanned = gLocatorPaths(gLocatorDepth);
    // A folder gone meanwhile: the list says so, as on any refill, and shows the drives.
    if (!FileSystem::folderExists(scanned)) return refillLocator();
    int16_t status = 0;
    std::string refusal;
    m004ScanFolder(scanned, status, refusal);
    std::string path = m007ShownCubePath();
    const LocatorView view = m004ComputeLocatorView(path);
    std::vector<std::string> now;
    for (const LocatorRow& row : view.rows) now.push_back(row.kind + "\t" + row.name);
    if (now != shown) refillLocator();
    if (status != 0) showWarning(*MessageBar, refusal);
  });
}

void Form013::Form_Activate() {
  if (gSuppressEvents == 1) return;
  followFolder();
}

void Form013::Form_Load() {
  m_margins = sizeMargins(*this, 120, 1275);
  setSizeLimits(5100, 4020);
}

void Form013::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  freeSize(*this, m_margins, w, h);  // too small: the moves below fail, ignored
  ignoringErrors([&] { List1->Move(List1->Left(), List1->Top(), w, h); });
  ignoringErrors([&] { MessageBar->setWidth(w); });
  ignoringErrors([&] { StatusBar->setWidth(w); });
  ignoringErrors([&] {
    StatusBar->setCaption(gLocatorStatusText);
    LocatorWindow grid = locator();
    m004RefreshStatusTooltip(grid);
  });
  ignoringErrors([&] { HelpButton->setLeft(w + 60 - 375); });
}

void Form013::storeShownFolder() {
  gControl.CubeFolder = controlPathField(Trim(StatusBar->Caption()));
  writeControlRecord();
}

void Form013::List1_Click() {
  if (gSuppressEvents == 1) return;
  ClearMessageBar();
  const int32_t row = List1->ListIndex() + 1;
  if (row == 0) return;
  reporting(*this, "Click List", [&] {
    const LocatorClick click = locatorClickAt(row - 1);
    if (click.kind == LocatorClick::Folder) clickFolder(click.path);
    else if (click.kind == LocatorClick::File) clickFile(click.path);
  });
}

void Form013::clickFile(std::string file) {
  if (file == gCubeFilePath || (!gReadOnlyCubePath.empty() && file == gReadOnlyCubePath)) return;
  // Another cube takes every window: a text typed for this one is asked about first, and one kept
  // and refused keeps this cube, with the reason in its window.
  if (!settleEveryPendingText()) return;
  const std::string previousFolder = gCubeFolder;
  const std::string previousPath = gCubeFilePath;
  m007ProcessTempCube();
  gCurrentProcName = "Form013";
  gCubeFolder = Trim(StatusBar->Caption());
  gCubeFilePath = file;
  ClearMessageBar();
  int16_t status = 0;
  std::string message;
  m007LoadCube(status, message);
  if (gErrorOccurred == 1) {
    m005ResetAfterError();
    gErrorOccurred = 0;
    return;
  }
  if (status >= 1) {
    showMessage(message, gWarningBackColour, gWarningForeColour);
    if (gCubeFileNumber > 0) {
      gCubeFolder = previousFolder;
      gCubeFilePath = previousPath;
    } else {
      // The read-only check let go of the previous cube (its copy is gone): nothing is current,
      // and the windows that showed that cube say so.
      gCubeFilePath.clear();
      m007InitForm079();
      m007RefreshCubeWindows();
      m006ShowCurrentCube();
    }
    return;
  }
  const bool readOnly = status < 0;
  gControl.CubeFolder =
      controlPathField(readOnly ? gReadOnlyCubeFolder : gCubeFolder);
  gControl.CubeFilePath = controlPathField(gCubeFilePath);
  writeControlRecord();
  gNoCubeOpen = 0;
  m006ShowCurrentCube();
  m007InitForm079();
  ResetButton->setEnabled(false);
  if (gConfirmResult > 1) m007StartUpForm013();
  m007RefreshCubeWindows();
  gConfirmResult = 0;
  // A read-only cube's message says why it is one: the cube or its folder may not be written.
  const std::string readOnlyTail = readOnly ? "." + message : "";
  if (gCubeWasRestored == 1)
    showMessage(restoredCubeNotice() + readOnlyTail, readOnly ? gWarningBackColour : gNoticeBackColour,
                readOnly ? gWarningForeColour : gNoticeForeColour);
  else if (!gCubeJournalLeftAlone.empty())
    showMessage(leftJournalNotice(gCubeJournalLeftAlone) + readOnlyTail, gWarningBackColour, gWarningForeColour);
  else if (!gCubeJournalOfReplacedFile.empty())
    showMessage(replacedJournalNotice(gCubeJournalOfReplacedFile) + readOnlyTail, gWarningBackColour,
                gWarningForeColour);
  else if (readOnly)
    showMessage(message, gWarningBackColour, gWarningForeColour);
  else if (gCubeWasConverted == 1)
    showMessage(convertedReleaseNotice(), gNoticeBackColour, gNoticeForeColour);
}

void Form013::clickFolder(std::string target) {
  std::string shown = m007ShownCubePath();
  if (locatorOpenFolder(locator(), target, kCubeFilter, shown, ScanMessagePad::Before) == 0)
    storeShownFolder();
  watchShownFolder();
  if (gLocatorDepth > 0) DummyButton->SetFocus();
}

void Form013::BackButton_Click() {
  DummyButton->SetFocus();
  ClearMessageBar();
  reporting(*this, "Back Button", [&] {
    const bool toDriveList = gLocatorDepth <= 1;
    std::string shown = m007ShownCubePath();
    locatorBack(locator(), kCubeFilter, shown);
    watchShownFolder();
    if (toDriveList) {
      gControl.CubeFolder = controlPathField("");
      writeControlRecord();
      return;
    }
    storeShownFolder();
  });
}

void Form013::ResetButton_Click() {
  ClearMessageBar();
  reporting(*this, "Reset Button", [&] {
    if (gCubeFilePath.empty()) return;
    gLocatorFileFilter = kCubeFilter;
    m004BuildNameStack(m007ShownCubePath());
    refillLocator();
  });
}

void Form013::DrivesButton_Click() {
  DummyButton->SetFocus();
  ClearMessageBar();
  reporting(*this, "Drive Button", [&] {
    std::string shown = m007ShownCubePath();
    locatorDrives(locator(), shown);
    watchShownFolder();
  });
}

void Form013::HelpButton_Click() {
  m001CloseHelpWindow();
  m001ShowHelpWindow(13, Caption());
}

void showFolderInForm013(const std::string& folder) {
  gLocatorFileFilter = kCubeFilter;
  m004BuildNameStack(folder);
  if (Form013* w = FormRegistry::findType<Form013>()) w->refillLocator();
  // The stored folder is where W13 starts while no cube is chosen; gCubeFolder stays the folder
  // of the chosen cube.
  gControl.CubeFolder = controlPathField(folder);
  writeControlRecord();
}

void m007StartUpForm013() {
  gCurrentProcName = "m007StartUpForm013";
  Form013& w = form<Form013>();
  w.DrivesButton->setEnabled(true);
  w.BackButton->setEnabled(true);
  m001StyleButton5(*w.DrivesButton);
  m001StyleButton5(*w.BackButton);
  m001StyleButton5(*w.ResetButton);
  m001StyleButton6(*w.HelpButton);
  gLocatorFileFilter = kCubeFilter;
  gCubeFilePath = Trim(gControl.CubeFilePath);
  gCubeFolder = Trim(gControl.CubeFolder);
  // The open cube stays the chosen one while another program has moved or renamed its file: the
  // windows go on showing it, and the next store asks where it goes. Only a stored path whose cube
  // is not open is let go when its file is gone.
  if (!gCubeFilePath.empty() && gNoCubeOpen == 1 && !FileSystem::fileExists(gCubeFilePath)) {
    std::string name;
    m004SplitPath(gCubeFilePath, name, gCubeFolder);
    gCubeFilePath.clear();
  }
  gControl.CubeFilePath = controlPathField(gCubeFilePath);
  if (gCubeFolder.empty() || (gCubeFilePath.empty() && !FileSystem::folderExists(gCubeFolder))) {
    gCubeFolder = withSeparator(m029GetMyCubesFolder());
    if (!FileSystem::folderExists(gCubeFolder)) {
      gCubeFolder = withSeparator(m029GetUserPersonalFolder());
      if (!FileSystem::folderExists(gCubeFolder)) gCubeFolder.clear();
    }
  }
  gControl.CubeFolder = controlPathField(gCubeFolder);
  writeControlRecord();
  if (gCubeFolder.empty()) {
    gLocatorFileCount = 0;
    gLocatorDepth = 0;
  } else if (gCubeFilePath.empty()) {
    m004BuildNameStack(gCubeFolder);
  } else {
    m004BuildNameStack(m007ShownCubePath());
  }
  w.refillLocator();
}
