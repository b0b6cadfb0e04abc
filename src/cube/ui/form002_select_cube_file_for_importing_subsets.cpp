/*
 * Lets the user walk through folders and pick a second cube file whose subsets are to be imported.
 * m048InitForm002 settles where to start from gOtherCubeFolder and gOtherCubePath and fills the
 * grid; a click on the list then either opens a folder or loads a cube and shows its subsets in
 * W55. The locator functions work on this window's controls and on the shared gLocator globals, so
 * the file filter and the name stack must be set before the grid is filled.
 */
#include "cube/ui/form002_select_cube_file_for_importing_subsets.h"

#include <algorithm>

#include "cube/cube_loading.h"
#include "cube/ui/content_window_parts.h"
#include "cube/ui/form055_select_subsets_for_import.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/text.h"
#include "shell/control_file.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/locator_grid.h"
#include "shell/ui/locator_window_steps.h"
#include "shell/ui/window_parts.h"
#include "subsets/subset_import.h"

namespace {
constexpr int16_t kCubeFilesOnly = 1;

// The bundle holds raw pointers to controls that the window owns, so it is built afresh for each
// call and must not outlive `w`.
LocatorWindow locatorOf(Form002& w) {
  return LocatorWindow{w.MessageBar.get(), w.StatusBar.get(), w.List1.get(), nullptr,
                       w.DrivesButton.get(), w.BackButton.get(), w.ResetButton.get()};
}

// The grid is filled with a copy of the chosen cube's path: a vanished folder empties the copy
// only, so the cube stays remembered for the next opening of the window.
std::string otherCubePathCopy() { return gOtherCubePath; }
}  // namespace

Form002::Form002()
    : Form(2, FormStyle{.Kind = FormKind::Sizable,
                        .MdiChild = false,
                        .ControlBox = false,
                        .MinButton = false,
                        .MaxButton = false,
                        .ShowInTaskbar = false}) {
  setCaption(kForm002Caption);
  setDesignedSize(4980, 3612);
  QWidget* c = client();
  MessageBar = makeMessageBar(c, 60, 60, 4860, 225);
  DrivesButton = makeButton(c, "&Drives", 60, 375, 975, 375);
  BackButton = makeButton(c, "&Back", 1095, 375, 975, 375);
  ResetButton = makeButton(c, "&Reset", 2130, 375, 975, 375);
  CloseButton = makeButton(c, "&Close", 3165, 375, 975, 375);
  HelpButton = makeButton(c, "?", 4545, 375, 375, 375);
  StatusBar = makeMessageBar(c, 60, 840, 4860, 255);
  StatusBar->setFont(boldFont());
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 1215, 4860, 2295);
  // Lies wholly left of the client area (from -2000 to -1025), so handlers can move the focus off
  // the visible buttons without showing where it went.
  DummyButton = makeButton(c, "", -2000, 375, 975, 375);

  List1->Click = [this] { List1_Click(); };
  List1->MouseDown = [this](int, int, float, float) { ClearMessageBar(); };
  BackButton->Click = [this] { BackButton_Click(); };
  ResetButton->Click = [this] { ResetButton_Click(); };
  DrivesButton->Click = [this] { DrivesButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form002::~Form002() = default;

void Form002::Form_Load() {
  setSizeLimits(5100, 4020);
}

void Form002::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0;
  // The layout hands back `w`, which the folder tip needs, so a layout that returns false ends the
  // resize here.
  if (!layOutLocatorWindow(*this, 1275, w)) return;
  tipLongLocatorFolder(*this, w);
}

void Form002::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form002::scanAndShow(std::string folder) {
  std::string path = otherCubePathCopy();
  // Zero means the folder was opened; on another result the focus stays where it is.
  if (locatorOpenFolder(locatorOf(*this), folder, kCubeFilesOnly, path) == 0)
    DummyButton->SetFocus();
}

void Form002::List1_Click() {
  if (gSuppressEvents == 1) return;
  gErrorOccurred = 0;
  try {
    ClearMessageBar();
    const LocatorClick click = locatorClickAt(List1->ListIndex());
    if (click.kind == LocatorClick::Folder) {
      scanAndShow(click.path);
      return;
    }
    if (click.kind != LocatorClick::File) return;
    const std::string& path = click.path;
    // The open cube is not a source of subsets for itself, by whatever path or link it is chosen.
    if (path == gCubeFilePath ||
        (!gOpenCubeFilePath.empty() && FileSystem::fileBehindLinks(path) == gOpenCubeFilePath))
      return;
    // m048LoadCube takes no path as an argument, so the choice must be in these globals before the
    // call. Nothing here takes it back when the load is refused, so Reset can still return to that
    // file.
    gOtherCubeFolder = shownFolder(*StatusBar);
    gOtherCubePath = path;
    int16_t status = 0;
    std::string message;
    m048LoadCube(status, message);
    // A status of 1 or more is a refusal: its message is shown as a warning and W55 is not opened.
    if (status >= 1) {
      showWarning(*MessageBar, message);
      return;
    }
    showNotice(*MessageBar, message);
    // A row chosen in an earlier cube means nothing in this one, so the choice starts again at the
    // first subset before W55 is filled.
    gOtherSubsetRow = 1;
    m048InitForm055();
    Form055& list = form<Form055>();
    placeFromSlot(list, 55);
    list.ShowModal();
  } catch (const RuntimeError& e) {
    // A RuntimeError ends here as a report naming the window and the action; other exception types
    // are not caught.
    m005ReportError(errorActionText(Caption(), "Click List"), FormRegistry::find(0), e);
  }
}

void Form002::BackButton_Click() {
  try {
    DummyButton->SetFocus();
    ClearMessageBar();
    std::string path = otherCubePathCopy();
    locatorBack(locatorOf(*this), kCubeFilesOnly, path);
  } catch (const RuntimeError& e) {
    m005ReportError(errorActionText(Caption(), "Back Button"), FormRegistry::find(0), e);
  }
}

void Form002::ResetButton_Click() {
  try {
    // Reset goes back to the remembered cube file; without one the grid stays as it is.
    if (gOtherCubePath.empty()) return;
    gLocatorFileFilter = kCubeFilesOnly;
    m004BuildNameStack(gOtherCubePath);
    m048FillForm002();
  } catch (const RuntimeError& e) {
    m005ReportError(errorActionText(Caption(), "Reset Button"), FormRegistry::find(0), e);
  }
}

void Form002::DrivesButton_Click() {
  try {
    DummyButton->SetFocus();
    ClearMessageBar();
    std::string path = otherCubePathCopy();
    locatorDrives(locatorOf(*this), path);
  } catch (const RuntimeError& e) {
    m005ReportError(errorActionText(Caption(), "Drive Button"), FormRegistry::find(0), e);
  }
}

// Position and size go into slot 2 of the control record and are written out before Unload, while
// the window can still be asked for them.
void Form002::CloseButton_Click() {
  gDialogResult = 1;
  gControl.WindowLeft(2) = float(Left());
  gControl.WindowTop(2) = float(Top());
  gControl.WindowWidth(2) = float(Width());
  gControl.WindowHeight(2) = float(Height());
  writeControlRecord();
  Unload();
}

void Form002::HelpButton_Click() { m001ShowShellHelp(2, Caption()); }

// Sets neither the file filter nor the name stack: Reset and m048InitForm002 both do that before
// they call it.
void m048FillForm002() {
  std::string path = otherCubePathCopy();
  m004InitLocator02(locatorOf(form<Form002>()), path);
}

void m048InitForm002() {
  gCurrentProcName = "m048InitForm002";
  Form002& w = form<Form002>();
  m001StyleButton5(*w.DrivesButton);
  m001StyleButton5(*w.BackButton);
  m001StyleButton5(*w.ResetButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  gLocatorFileFilter = kCubeFilesOnly;
  // A remembered cube file that is gone is forgotten, but its folder is kept as the place to
  // start.
  if (!gOtherCubePath.empty() && !FileSystem::fileExists(gOtherCubePath)) {
    std::string last;
    m004SplitPath(gOtherCubePath, last, gOtherCubeFolder);
    gOtherCubePath.clear();
  }
  // The folder is looked up on disk only when no cube is remembered, since a remembered file has
  // just been found to exist. An unset or vanished folder gives way to gCubeFolder, and to an
  // empty string when that is gone too.
  if (gOtherCubeFolder.empty() ||
      (gOtherCubePath.empty() && !FileSystem::folderExists(gOtherCubeFolder)))
    gOtherCubeFolder = FileSystem::folderExists(gCubeFolder) ? gCubeFolder : std::string();
  if (gOtherCubeFolder.empty()) {
    // With no folder to start from there is no path to build a name stack from, so the locator
    // state is emptied directly.
    gLocatorDepth = 0;
    gLocatorFileCount = 0;
  } else {
    m004BuildNameStack(gOtherCubePath.empty() ? gOtherCubeFolder : gOtherCubePath);
  }
  m048FillForm002();
}
