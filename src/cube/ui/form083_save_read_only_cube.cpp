/*
 * Lets the user browse to a folder and type a name for a new ".CUBE" file, then saves the cube
 * there. m007InitForm083 has to run before the window is shown, because it resets the locator
 * globals that the browsing handlers share. The first button carries the state: its caption is
 * "Verify" until a name passes the check, then "Create", and CreateButton_Click reads that caption
 * to choose between checking and saving. After each move to another folder, refreshVerifyButton
 * compares the shown folder and name with gNewFileFolder and gNewFileName to decide which caption
 * applies. Cancel leads back to W111.
 */
#include "cube/ui/form083_save_read_only_cube.h"

#include "cube/cube_loading.h"
#include "cube/temp_cube.h"
#include "cube/ui/content_window_parts.h"
#include "cube/ui/cube_windows.h"
#include "cube/ui/form111_save_read_only_copy.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/core/screen.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/file_errors.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/text.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/new_file_names.h"
#include "shell/ui/locator_window_steps.h"
#include "shell/ui/window_parts.h"
#include "shell/modal_stack.h"
#include "shell/settings_folders.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/frame_calls.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/new_file_window.h"

namespace {

constexpr int16_t kCubeFileFilter = 1;
// Face of the button in its "Verify" state; the "Create" state uses gPendingEditColour instead.
constexpr int32_t kVerifyIdleFace = 0xE0E0E0;

// Both sides of a folder comparison need the same form, so blanks are trimmed before the final
// separator is settled.
std::string folderWithSeparator(const std::string& folder) { return folderWithSlash(Trim(folder)); }

}  // namespace

Form083::Form083()
    : Form(83, FormStyle{.Kind = FormKind::Sizable,
                         .MdiChild = false,
                         .ControlBox = false,
                         .MinButton = false,
                         .MaxButton = false,
                         .ShowInTaskbar = false}) {
  setCaption(" W83-M  Save Read-Only Cube");
  setDesignedSize(5148, 4260);
  MessageBar = newBar(client(), "MessageBar", 60, 60, 5025);
  DrivesButton = newButton(client(), "DrivesButton", "&Drives", 60, 375, 975);
  BackButton = newButton(client(), "BackButton", "&Back", 1140, 375, 975);
  ResetButton = newButton(client(), "ResetButton", "&Reset", 2220, 375, 975);
  CancelButton = newButton(client(), "CancelButton", "C&ancel", 3300, 375, 975);
  HelpButton = newButton(client(), "HelpButton", "?", 4710, 375, 375);
  StatusBar = newBar(client(), "StatusBar", 60, 855, 5025);
  CreateButton = newButton(client(), "CreateButton", "Verify", 60, 1170, 975);
  Text1 = std::make_unique<TextBox>(client());
  Text1->Name = "Text1";
  Text1->Move(1140, 1215, 3945, 285);
  Text1->setFont(boldFont("MS Sans Serif", 7.8));
  Text1->setBackColor(0xFFFFFF);
  Text1->setForeColor(0);
  StatusBar2 = newBar(client(), "StatusBar2", 60, 1650, 5025);
  List1 = std::make_unique<ListGrid>(client());
  List1->Name = "List1";
  List1->Move(60, 2025, 5025, 2160);
  // Sits left of the visible area: handlers give it the focus so that no visible control keeps it.
  DummyButton = newButton(client(), "DummyButton", "", -2000, 375, 975);
  Pic2 = makeLocatorMeasurePicture(client());
  ClearMessageBar();

  CreateButton->Click = [this] { CreateButton_Click(); };
  CancelButton->Click = [this] { CancelButton_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text1->KeyDown = [this](int& key, int shift) { Text1_KeyDown(key, shift); };
  List1->Click = [this] { List1_Click(); };
  BackButton->Click = [this] { BackButton_Click(); };
  ResetButton->Click = [this] { ResetButton_Click(); };
  DrivesButton->Click = [this] { DrivesButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form083::~Form083() = default;

// The form keeps ownership of these controls. The bundle holds raw pointers, so it must not be
// kept beyond the life of the window.
LocatorWindow Form083::locator() {
  return LocatorWindow{MessageBar.get(), StatusBar.get(), List1.get(), Pic2.get(),
                       DrivesButton.get(), BackButton.get(), ResetButton.get()};
}

// The grid works on a copy of the start folder, so that a vanished folder does not empty
// gCubeFolder.
std::string Form083::startFolder() { return gCubeFolder; }

void Form083::refillLocator() {
  std::string start = startFolder();
  m004InitLocator02(locator(), start);
}

void Form083::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form083::reportError(const std::string& action, const RuntimeError& e) {
  m005ReportError(errorActionText(Caption(), action), this, e);
}

void Form083::Form_Load() {
  // Paired with m005PopModalForm in Form_QueryUnload; both must use the same name.
  m005PushModalForm("Form083");
  setSizeLimits(5265, 4665);
}

void Form083::Form_Activate() { focusNameBoxOrDummy(*this); }

void Form083::Form_Resize() {
  if (gSuppressEvents == 1) return;
  try {
    int w = 0, h = 0;
    // 120 is the margin of 60 on both sides; 2100 is the list's top at 2025 plus 75 left free
    // below it.
    freeSize(*this, 120, 2100, w, h);  // too small: the moves below fail, ignored
    List1->Move(List1->Left(), List1->Top(), w, h);
    MessageBar->setWidth(w);
    StatusBar->setWidth(w);
    StatusBar2->setWidth(w);
    // The box starts at 1140, which is 1080 right of the bars, so this keeps the right edges in
    // line: 5025 - 1080 gives the 3945 it was built with.
    Text1->setWidth(w - 1080);
    // Keeps the 375 wide button flush with the right edge of the bars: 5025 + 60 - 375 = 4710.
    HelpButton->setLeft(w + 60 - 375);
  } catch (...) {
  }
}

void Form083::Form_QueryUnload(int&, int) {
  // Without a shell file (it failed to open) there is no viewer to close.
  if (gShellFileNumber > 0) m001CloseShellHelp();
  m005PopModalForm("Form083");
}

void Form083::setVerify(bool enabled) {
  // The caption must go back together with the colour, since CreateButton_Click would save if it
  // still read "Create".
  CreateButton->setCaption("Verify");
  CreateButton->setBackColor(kVerifyIdleFace);
  CreateButton->setEnabled(enabled);
}

// The name in the shown folder, checked as a new ".CUBE" file.
void Form083::verifyFileName() {
  std::string message;
  if (verifyNewFileName(StatusBar->Caption(), Text1->Text(), ".CUBE", message)) {
    StatusBar2->setCaption(saveAsText(gOutputFilePath));
    // Leaving the pending colour also switches off Enter in Text1_KeyDown, which only checks a
    // name while that colour is shown.
    Text1->setBackColor(0xFFFFFF);
    CreateButton->setCaption("Create");
    CreateButton->setBackColor(gPendingEditColour);
    CreateButton->SetFocus();
  } else {
    // The caption and the colour of the box stay as they are, so the user can correct the name and
    // check again.
    showWarning(*MessageBar, message);
    Text1->SetFocus();
  }
}

// After the shown folder changed: "Create" only for the folder the name was verified in.
void Form083::refreshVerifyButton() {
  const bool named = !Trim(Text1->Text()).empty();
  // Example: "Sales" is verified in folder A. Moving to folder B fails the folder test and gives
  // "Verify"; moving back to A matches again and brings "Create" back without another check.
  if (named && !gNewFileFolder.empty() && folderWithSeparator(Trim(StatusBar->Caption())) == gNewFileFolder &&
      Trim(Text1->Text()) == gNewFileName) {
    CreateButton->setCaption("Create");
    CreateButton->setBackColor(gPendingEditColour);
    CreateButton->setEnabled(true);
    StatusBar2->setCaption(saveAsText(gOutputFilePath));
    return;
  }
  // A name not verified here can still be checked, so the button is on; with an empty box it is
  // off and the second bar asks for a name.
  setVerify(named);
  StatusBar2->setCaption(named ? "" : " Enter a file name");
}

void Form083::CreateButton_Click() {
  // Read before any work, because verifyFileName can change the caption; a report then names the
  // button as it was when clicked.
  const std::string action = CreateButton->Caption() + " Button";
  try {
    if (CreateButton->Caption() == "Verify") {
      ClearMessageBar();
      verifyFileName();
      return;
    }
    // Unload comes last, so a RuntimeError while saving or showing the cube is reported with the
    // window still open and the name kept.
    saveReadOnlyCubeAsNewFile();
    m006ShowCurrentCube();
    Unload();
  } catch (const RuntimeError& e) {
    reportError(action, e);
  }
}

void Form083::CancelButton_Click() {
  // Unloading first takes W83 off the modal stack before W111 puts itself on it. gConfirmResult is
  // not touched, so W111 still finds the 2 set by its Save button.
  Unload();
  m007ShowForm111();
}

void Form083::Text1_Change() {
  if (gSuppressEvents == 1) return;
  m002FileNameTyped(*this, *CreateButton);
  CreateButton->setBackColor(kVerifyIdleFace);  // also while the button is off
}

void Form083::Text1_KeyDown(int& keyCode, int) {
  // 13 is the Enter key. It runs the check only, never the save.
  if (keyCode != 13 || Text1->BackColor() != gPendingEditColour) return;
  try {
    ClearMessageBar();
    verifyFileName();
  } catch (const RuntimeError& e) {
    reportError("Enter Text", e);
  }
}

void Form083::List1_Click() {
  if (gSuppressEvents == 1) return;
  ClearMessageBar();
  // Rows count from 1 here, so a ListIndex of -1 (nothing selected) becomes 0 and is ignored;
  // locatorClickAt takes the index from 0 again.
  const int32_t row = List1->ListIndex() + 1;
  if (row == 0) return;
  try {
    const LocatorClick click = locatorClickAt(row - 1);
    if (click.kind != LocatorClick::Folder) {
      // Existing cube files are shown, but a new file cannot take their name.
      SuppressEvents quiet;
      // Suppressed, so that a Click raised by the deselection does not run this handler again.
      List1->setSelected(row - 1, false);
      DummyButton->SetFocus();
      return;
    }
    std::string start = startFolder();
    if (locatorOpenFolder(locator(), click.path, kCubeFileFilter, start, ScanMessagePad::Before) == 0)
      DummyButton->SetFocus();
    Text1->setEnabled(true);
    // Depth 0 is the drive list, where there is no folder to compare with the verified one.
    if (gLocatorDepth > 0) refreshVerifyButton();
  } catch (const RuntimeError& e) {
    reportError("Click List", e);
  }
}

void Form083::BackButton_Click() {
  DummyButton->SetFocus();
  ClearMessageBar();
  try {
    // Must be read before locatorBack moves the locator. From depth 1 the step back ends in the
    // drive list, from depth 2 it ends in a folder.
    const bool toDriveList = gLocatorDepth <= 1;
    std::string start = startFolder();
    locatorBack(locator(), kCubeFileFilter, start);
    if (toDriveList) {
      // A drive list is no place for a file, so neither typing nor verifying is possible until a
      // folder is opened.
      CreateButton->setEnabled(false);
      Text1->setEnabled(false);
      return;
    }
    Text1->setEnabled(true);
    refreshVerifyButton();
  } catch (const RuntimeError& e) {
    reportError("Back Button", e);
  }
}

void Form083::ResetButton_Click() {
  ClearMessageBar();
  try {
    if (!gCubeFolder.empty()) {
      // The filter and the name stack are set before the refill, in the same order as in
      // m007InitForm083.
      gLocatorFileFilter = kCubeFileFilter;
      m004BuildNameStack(gCubeFolder);
      refillLocator();
    }
    Text1->setEnabled(true);
    if (!gCubeFolder.empty()) refreshVerifyButton();
  } catch (const RuntimeError& e) {
    reportError("Reset Button", e);
  }
}

void Form083::DrivesButton_Click() {
  DummyButton->SetFocus();
  ClearMessageBar();
  try {
    std::string start = startFolder();
    locatorDrives(locator(), start);
    // Same state as after Back from the top folder; List1_Click enables the box again once a
    // folder is opened.
    Text1->setEnabled(false);
    CreateButton->setEnabled(false);
  } catch (const RuntimeError& e) {
    reportError("Drive Button", e);
  }
}

void Form083::HelpButton_Click() { m001ShowShellHelp(83, Caption()); }

void m007InitForm083() {
  gCurrentProcName = "m007InitForm083";
  Form083& w = form<Form083>();
  for (PushButton* b : {w.DrivesButton.get(), w.BackButton.get(), w.ResetButton.get(),
                        w.CancelButton.get(), w.CreateButton.get()})
    m001StyleButton5(*b);
  m001StyleButton6(*w.HelpButton);
  w.CreateButton->setCaption("Verify");
  w.CreateButton->setEnabled(false);
  w.DrivesButton->setEnabled(true);
  w.BackButton->setEnabled(true);
  w.MessageBar->setCaption("");
  w.StatusBar2->setCaption("");
  gLocatorFileFilter = kCubeFileFilter;
  // With no verified folder, refreshVerifyButton cannot offer "Create" for a name checked in an
  // earlier showing of the window.
  gNewFileFolder.clear();
  gNewFileName.clear();
  gCubeFolder = folderWithSeparator(m029GetMyCubesFolder());
  if (!FileSystem::folderExists(gCubeFolder)) {
    gCubeFolder = folderWithSeparator(m029GetUserPersonalFolder());
    // An empty folder is the signal for the drive list, tested below and in ResetButton_Click.
    if (!FileSystem::folderExists(gCubeFolder)) gCubeFolder.clear();
  }
  m004BuildNameStack(gCubeFolder);
  w.refillLocator();
  if (gCubeFolder.empty()) {
    w.CreateButton->setEnabled(false);
    // Counts left from earlier browsing are cleared before the second refill, so that it starts
    // from depth 0.
    gLocatorFileCount = 0;
    gLocatorDepth = 0;
    w.refillLocator();
  }
  {
    // Without this, clearing the box would run Text1_Change as if the user had typed.
    SuppressEvents quiet;
    w.Text1->setText("");
  }
  w.Text1->setEnabled(gLocatorDepth != 0);
}
