/*
 * Lets the user pick a folder and type a new file name, then draws the plot into that file.
 * m009InitForm037 must run before the window is shown: it restores the remembered folder and fills
 * the shared locator state, which the Drives, Back, Reset and list handlers then move through. A
 * typed name goes through verify(), and only a button showing "Create" leads on to create(). The
 * outcome travels back to the opener in gDialogResult and gMetafilePath, and the control record
 * keeps the folder for the next time.
 */
#include "drawing/ui/form037_create_metafile.h"

#include "drawing/metafile_export.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/message_box.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/text.h"
#include "shell/control_file.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/modal_stack.h"
#include "shell/processing_codes.h"
#include "shell/settings_folders.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/locator_grid.h"
#include "shell/ui/locator_window_steps.h"
#include "shell/ui/new_file_window.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

namespace {
constexpr int kMinWidth = 5520;   // twips
constexpr int kMinHeight = 4665;
// Serves both as the caption handed to the verify step and as the word CreateButton_Click compares
// with, so the two cannot drift apart.
constexpr const char* kMetafileActionWord = "Create";
constexpr const char* kMetafileExtension = ".emf";
// Every file of a folder is listed, whatever its extension.
constexpr int16_t kAllFiles = 2;
}  // namespace

Form037::Form037()
    : Form(37, FormStyle{.Kind = FormKind::Sizable,
                         .MdiChild = false,
                         .ControlBox = false,
                         .MinButton = false,
                         .MaxButton = false,
                         .ShowInTaskbar = false}) {
  setCaption(" W37-M  Create Metafile");
  setDesignedSize(5400, 4260);

  MessageBar = newBar(client(), "MessageBar", 60, 60, 5280, 225, {.font = std::nullopt});
  DrivesButton = newButton(client(), "DrivesButton", "&Drives", 60, 360, 975);
  BackButton = newButton(client(), "BackButton", "&Back", 1140, 360, 975);
  ResetButton = newButton(client(), "ResetButton", "&Reset", 2220, 360, 975);
  CancelButton = newButton(client(), "CancelButton", "C&ancel", 3300, 360, 975);
  HelpButton = newButton(client(), "HelpButton", "?", 4965, 360, 375);
  StatusBar = newBar(client(), "StatusBar", 60, 840, 5280, 225, {.font = std::nullopt});
  CreateButton = newButton(client(), "CreateButton", "Verify", 60, 1155, 975);

  Text1 = std::make_unique<TextBox>(client());
  Text1->Name = "Text1";
  Text1->Move(1140, 1230, 4200, 225);
  Text1->setBorderStyle(0);
  Text1->setBackColor(0xFFFFFF);
  Text1->setFont(boldFont("MS Sans Serif", 7.8));

  StatusBar2 = newBar(client(), "StatusBar2", 60, 1650, 5280, 225, {.font = std::nullopt});

  List1 = std::make_unique<ListGrid>(client());
  List1->Name = "List1";
  List1->Move(60, 2025, 5280, 2160);
  List1->setColumns(2);

  // Lies left of the client area, where it can take the focus from the visible controls without
  // being seen.
  DummyButton = newButton(client(), "DummyButton", "Dummy", -2000, 0, 975);

  DrivesButton->Click = [this] { guarded("Drive Button", &Form037::DrivesButton_Click); };
  BackButton->Click = [this] { guarded("Back Button", &Form037::BackButton_Click); };
  ResetButton->Click = [this] { guarded("Reset Button", &Form037::ResetButton_Click); };
  CancelButton->Click = [this] { guarded("Cancel Button", &Form037::CancelButton_Click); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  CreateButton->Click = [this] {
    // The action is named after what the button offered when it was clicked.
    runHandler(this, CreateButton->Caption() + " Button", [this] { CreateButton_Click(); });
  };
  List1->Click = [this] { guarded("Click List", &Form037::List1_Click); };
  Text1->Change = [this] { Text1_Change(); };
  Text1->KeyDown = [this](int& keyCode, int shift) {
    runHandler(this, "Enter Text", [&] { Text1_KeyDown(keyCode, shift); });
  };
}

Form037::~Form037() = default;

// Runs a handler without arguments under a fixed action name. CreateButton and Text1's KeyDown
// call runHandler themselves, the one for its changing name, the other for its arguments.
void Form037::guarded(const char* action, void (Form037::*handler)()) {
  runHandler(this, action, [&] { (this->*handler)(); });
}

void Form037::Form_Load() {
  setSizeLimits(kMinWidth, kMinHeight);
  m005PushModalForm("Form037");
}

void Form037::Form_Activate() { focusNameBoxOrDummy(*this); }

// Pops the name that Form_Load pushed; the two strings must stay the same.
void Form037::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form037");
}

void Form037::Form_Resize() {
  if (gSuppressEvents) return;
  // The frame is known only once the window is shown: the margins follow it.
  int w = 0;
  if (!layOutLocatorWindow(*this, 2100, w)) return;
  StatusBar2->setWidth(w);
  // The box starts at 1140 and the bars at 60, so taking off 1080 gives them one right edge: a
  // width of 5280 makes the box 4200 wide. At 1080 or less nothing would be left, so the box keeps
  // its old width.
  if (w > 1080) Text1->setWidth(w - 1080);
  tipLongLocatorFolder(*this, w);
}

void Form037::ClearMessageBar() { clearMessageBar(*MessageBar); }

// Depth 0 is the drive list, which has no folder, so the result is empty there.
std::string Form037::folderShown() const { return gLocatorDepth > 0 ? gLocatorPaths(gLocatorDepth) : std::string(); }

// The pointers are borrowed; the window keeps ownership, and the bundle is built anew for each
// call.
LocatorWindow Form037::locator() {
  return LocatorWindow{MessageBar.get(), StatusBar.get(), List1.get(), nullptr,
                       DrivesButton.get(), BackButton.get(), ResetButton.get()};
}

void Form037::showLocator(std::string& homePath) {
  ClearMessageBar();
  m004InitLocator02(locator(), homePath);
}

void Form037::refreshVerifyButton(const std::string& folder) {
  m002RefreshVerifyButton(*this, *CreateButton, kMetafileActionWord, folder);
}

void Form037::driveListShown() {
  disableNamingOnDriveList(*this, *CreateButton);
}

void Form037::DrivesButton_Click() {
  ClearMessageBar();
  DummyButton->SetFocus();
  locatorDrives(locator(), gMetafileFolder);
  driveListShown();
}

void Form037::BackButton_Click() {
  ClearMessageBar();
  DummyButton->SetFocus();
  // Read before the step, because the depth being left decides: from 1 or 0 the step ends at the
  // drive list, where no file can be named, while from 3 it ends in a parent folder, where naming
  // goes on.
  const bool toDriveList = gLocatorDepth <= 1;
  locatorBack(locator(), kAllFiles, gMetafileFolder);
  if (toDriveList) {
    driveListShown();
    return;
  }
  Text1->setEnabled(true);
  if (gLocatorDepth > 0) refreshVerifyButton(folderShown());
}

void Form037::ResetButton_Click() {
  ClearMessageBar();
  if (gMetafileFolder.empty()) {
    Text1->setEnabled(true);
    return;
  }
  // The name stack has to be rebuilt first, since showLocator draws the folder of the current
  // depth. The depth is tested only after that, because the remembered folder may turn out to have
  // vanished.
  m004BuildNameStack(gMetafileFolder);
  showLocator(gMetafileFolder);
  Text1->setEnabled(gLocatorDepth > 0);
  if (gLocatorDepth > 0) refreshVerifyButton(folderShown());
}

void Form037::List1_Click() {
  if (gSuppressEvents) return;
  ClearMessageBar();
  const int row = List1->ListIndex();
  const LocatorClick click = locatorClickAt(row);
  if (click.kind == LocatorClick::None) return;
  if (click.kind == LocatorClick::File) {
    // A file row: files cannot be chosen here, the click is undone.
    {
      // List1_Click returns at once while events are suppressed, so putting the row back does not
      // run it a second time.
      SuppressEvents quiet;
      List1->setListIndex(row);
      List1->setSelected(row, false);
    }
    DummyButton->SetFocus();
    return;
  }
  if (locatorOpenFolder(locator(), click.path, kAllFiles, gMetafileFolder,
                        ScanMessagePad::Before) == 0)
    DummyButton->SetFocus();
  Text1->setEnabled(true);
  if (gLocatorDepth > 0) refreshVerifyButton(folderShown());
}

void Form037::Text1_Change() {
  if (gSuppressEvents) return;
  m002FileNameTyped(*this, *CreateButton);
}

void Form037::Text1_KeyDown(int& keyCode, int) {
  // Enter (13) only verifies, and only while the box wears the pending-edit colour. It does not go
  // on to create(), which is reached through CreateButton_Click.
  if (keyCode != 13 || Text1->BackColor() != gPendingEditColour) return;
  verify();
}

// The button's caption is the state of the window: whatever resets it to "Verify" also closes the
// way to create().
void Form037::CreateButton_Click() {
  if (CreateButton->Caption() == kMetafileActionWord)
    create();
  else
    verify();
}

void Form037::verify() {
  ClearMessageBar();
  m002VerifyFileName(*this, *CreateButton, kMetafileExtension, kMetafileActionWord, kRestoredActionColour);
}

// Returns to the state before verification but keeps the typed text. The pending-edit colour lets
// Enter verify again, and the "Verify" caption makes the next click check the name instead of
// writing.
void Form037::backToVerify(const std::string& message) {
  gNewFileFolder.clear();
  gNewFileName.clear();
  StatusBar2->setCaption("");
  Text1->setBackColor(gPendingEditColour);
  CreateButton->setCaption("Verify");
  CreateButton->setBackColor(kVerifyButtonColour);
  showWarning(*MessageBar, message);
  Text1->SetFocus();
}

void Form037::create() {
  // The name was free when it was verified; another program may have taken it since.
  if (FileSystem::fileExists(gOutputFilePath)) {
    // The second button, No, is the default, so a hasty Enter does not replace the file.
    const int answer = MsgBox(" The file \"" + gOutputFilePath +
                                  "\" has appeared since the name was verified. Replace it?",
                              vbYesNo + vbQuestion + vbDefaultButton2, Caption());
    if (answer != vbYes) {
      backToVerify(" This file already exists");
      return;
    }
  }
  // Starts out as a failure text and is read back after the operation. Only an empty string counts
  // as success, so an operation that ends early without clearing it is still reported as failed.
  gMetafileExportFailure = " The metafile was not made";
  m001ShowProcessing(opSaveMetafile, false);
  // A failed operation has been reported and the program reset, this window with it.
  if (gErrorOccurred == 1 || !isLoaded()) return;
  if (!gMetafileExportFailure.empty()) {
    backToVerify(gMetafileExportFailure);
    return;
  }
  // Reached only after success, so a failed export leaves the remembered folder and file as they
  // were.
  gMetafileFolder = gNewFileFolder;
  gMetafilePath = gOutputFilePath;
  gControl.MetafileFolder = controlPathField(gMetafileFolder);
  gControl.MetafilePath = controlPathField(gMetafilePath);
  if (controlFileIsOpen()) writeControlRecord();
  // Any value but 0 tells FileButton_Click of W88 that a file was made. It is set before Unload,
  // which ends the modal call that W88 waits in.
  gDialogResult = 2;
  Unload();
}

void Form037::CancelButton_Click() {
  gDialogResult = 0;
  // Cancelling still remembers the folder last shown, in the control record only; gMetafileFolder
  // is read from there at the next opening.
  gControl.MetafileFolder = controlPathField(folderShown());
  if (controlFileIsOpen()) writeControlRecord();
  Unload();
}

void Form037::HelpButton_Click() { m001ShowShellHelp(37, Caption()); }

void m009InitForm037() {
  gCurrentProcName = "m009InitForm037";
  Form037& w = form<Form037>();
  m001StyleButton1(*w.CancelButton);
  m001StyleButton5(*w.DrivesButton);
  m001StyleButton5(*w.BackButton);
  m001StyleButton5(*w.ResetButton);
  m001StyleButton5(*w.CreateButton);
  m001StyleButton6(*w.HelpButton);
  // With the button disabled and showing "Verify", create() cannot be reached while the new folder
  // and name are still empty.
  w.CreateButton->setEnabled(false);
  w.CreateButton->setCaption("Verify");
  w.DrivesButton->setEnabled(true);
  w.BackButton->setEnabled(true);
  w.ClearMessageBar();
  w.StatusBar2->setCaption("");
  gLocatorFileFilter = kAllFiles;
  gNewFileFolder.clear();
  gNewFileName.clear();

  gMetafilePath = Trim(gControl.MetafilePath);
  gMetafileFolder = folderWithSlash(Trim(gControl.MetafileFolder));
  // A remembered file that is gone is forgotten in the global and in the control record alike, so
  // the two agree when the record is written below.
  if (!gMetafilePath.empty() && !FileSystem::fileExists(gMetafilePath)) {
    gMetafilePath.clear();
    gControl.MetafilePath = controlPathField("");
  }
  // A missing folder is replaced by the user's documents folder if that exists, and otherwise by
  // an empty string.
  if (gMetafileFolder.empty() || !FileSystem::folderExists(gMetafileFolder)) {
    std::string documents;
    try {
      documents = folderWithSlash(Trim(m029GetUserPersonalFolder()));
    } catch (const RuntimeError&) {
      // No documents folder: the locator starts at the drive list.
    }
    gMetafileFolder = !documents.empty() && FileSystem::folderExists(documents) ? documents : std::string();
    gControl.MetafileFolder = controlPathField(gMetafileFolder);
  }
  if (controlFileIsOpen()) writeControlRecord();

  if (!gMetafileFolder.empty()) {
    m004BuildNameStack(gMetafileFolder);
  } else {
    // The locator state is global and may still describe an earlier use. No name stack is built on
    // this path, so the depth and the file count are reset by hand before showLocator reads them.
    gLocatorFileCount = 0;
    gLocatorDepth = 0;
  }
  w.showLocator(gMetafileFolder);
  {
    // Keeps Text1_Change from taking the emptied box for something the user typed.
    SuppressEvents quiet;
    w.Text1->setText("");
    w.Text1->setBackColor(0xFFFFFF);
  }
  w.Text1->setEnabled(gLocatorDepth != 0);
}
