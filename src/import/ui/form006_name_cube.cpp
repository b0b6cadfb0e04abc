/*
 * Asks for the folder and file name of a new cube, then opens the build window. The locator
 * functions move through drives and folders and share gLocatorDepth, gLocatorFileFilter and
 * gCubeFolder with the handlers here; after a move the name box and the button are switched to
 * match. One button does two jobs by its caption: it verifies the name until it reads Create, then
 * closes this window and shows W56. m002InitForm006 belongs before the window is shown, as it
 * picks the start folder and clears the last name.
 */
#include "import/ui/form006_name_cube.h"

#include "cube/cube_loading.h"
#include "import/cube_construction.h"
#include "import/text_sample.h"
#include "import/ui/form056_build_cube.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/text.h"
#include "shell/control_file.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/modal_stack.h"
#include "shell/settings_folders.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/locator_window_steps.h"
#include "shell/ui/new_file_window.h"
#include "shell/ui/window_parts.h"

namespace {
// Handed to the locator when a folder is opened or Back is pressed, and put into
// gLocatorFileFilter by Reset and m002InitForm006, so that the list is filtered alike on all these
// ways.
constexpr int16_t kCubeFilterIndex = 1;
}  // namespace

Form006::Form006()
    : Form(6, FormStyle{.MdiChild = false, .ControlBox = false, .MinButton = false,
                        .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(kForm006Caption);
  setDesignedSize(5148, 4260);
  MessageBar = makeBar(client(), "MessageBar", 60, 60, 5025);
  DrivesButton = makeButton(client(), "DrivesButton", "&Drives", 60, 375);
  BackButton = makeButton(client(), "BackButton", "&Back", 1140, 375);
  ResetButton = makeButton(client(), "ResetButton", "&Reset", 2220, 375);
  CancelButton = makeButton(client(), "CancelButton", "C&ancel", 3300, 375);
  HelpButton = makeButton(client(), "HelpButton", "?", 4710, 375, 375, 375);
  StatusBar = makeBar(client(), "StatusBar", 60, 855, 5025);
  CreateButton = makeButton(client(), "CreateButton", "Verify", 60, 1140);
  Text1 = std::make_unique<TextBox>(client());
  Text1->Name = "Text1";
  Text1->setBorderStyle(0);
  FontSpec font;
  font.Size = 7.8;
  font.Bold = true;
  Text1->setFont(font);
  Text1->setBackColor(0xFFFFFF);
  Text1->Move(1140, 1245, 3945, 225);
  StatusBar2 = makeBar(client(), "StatusBar2", 60, 1650, 5025);
  List1 = std::make_unique<ListGrid>(client());
  List1->Name = "List1";
  List1->Move(60, 2025, 5025, 2160);
  DummyButton = makeButton(client(), "DummyButton", "", -2000, 375);

  DrivesButton->Click = [this] { DrivesButton_Click(); };
  BackButton->Click = [this] { BackButton_Click(); };
  ResetButton->Click = [this] { ResetButton_Click(); };
  CancelButton->Click = [this] { CancelButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  CreateButton->Click = [this] { CreateButton_Click(); };
  List1->Click = [this] { List1_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text1->KeyDown = [this](int& key, int shift) { Text1_KeyDown(key, shift); };
}

Form006::~Form006() = default;

LocatorWindow Form006::locator() {
  // The struct borrows the controls as raw pointers, so it must not outlive the form; each call
  // builds a fresh one.
  return LocatorWindow{MessageBar.get(), StatusBar.get(), List1.get(), nullptr, DrivesButton.get(),
                       BackButton.get(), ResetButton.get()};
}

void Form006::Form_Load() {
  setSizeLimits(5265, 4665);
  m005PushModalForm("Form006");
}

void Form006::Form_Activate() { focusNameBoxOrDummy(*this); }

void Form006::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0;
  if (!layOutLocatorWindow(*this, 2100, w)) return;
  StatusBar2->setWidth(w);
  // Text1 starts at 1140, which is 1080 to the right of the bars at 60, so the right edges stay
  // level: w = 5025 gives 3945, the width set in the constructor.
  Text1->setWidth(w - 1080);
}

void Form006::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form006");
}

void Form006::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form006::afterMove() {
  Text1->setEnabled(true);
  // The folder is taken from the status bar, so the locator call has to come before this one.
  if (gLocatorDepth > 0) m002RefreshVerifyButton(*this, *CreateButton, "Create", shownFolder(*StatusBar));
}

void Form006::openFolder(const std::string& folder) {
  locatorOpenFolder(locator(), folder, kCubeFilterIndex, gCubeFolder);
  afterMove();
}

void Form006::DrivesButton_Click() {
  runHandler(this, "Drive Button", [&] {
    DummyButton->SetFocus();
    ClearMessageBar();
    locatorDrives(locator(), gCubeFolder);
    // A list of drives is no folder to put a file in, so the name box and the button go off until
    // a folder is opened or Reset returns to one.
    Text1->setEnabled(false);
    CreateButton->setEnabled(false);
  });
}

void Form006::BackButton_Click() {
  runHandler(this, "Back Button", [&] {
    DummyButton->SetFocus();
    ClearMessageBar();
    locatorBack(locator(), kCubeFilterIndex, gCubeFolder);
    // A depth below 1 means Back has left the last folder. The window then takes the same state as
    // after Drives, and the early return matters because afterMove would switch the name box on
    // again.
    if (gLocatorDepth < 1) {
      CreateButton->setEnabled(false);
      Text1->setEnabled(false);
      return;
    }
    afterMove();
  });
}

void Form006::ResetButton_Click() {
  runHandler(this, "Reset Button", [&] {
    ClearMessageBar();
    if (gCubeFolder.empty()) {
      Text1->setEnabled(true);
      return;
    }
    gLocatorFileFilter = kCubeFilterIndex;
    // The name stack is built from the folder before m004InitLocator02 runs, the same order as in
    // m002InitForm006.
    m004BuildNameStack(gCubeFolder);
    m004InitLocator02(locator(), gCubeFolder);
    Text1->setEnabled(true);
    m002RefreshVerifyButton(*this, *CreateButton, "Create", gCubeFolder);
  });
}

void Form006::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    ClearMessageBar();
    const int row = List1->ListIndex();
    const LocatorClick click = locatorClickAt(row);
    if (click.kind == LocatorClick::Folder) {
      openFolder(click.path);
    } else if (click.kind == LocatorClick::File) {
      // Cube files are listed for orientation only.
      SuppressEvents suppress;
      // Deselecting the row could come back as a click; with events suppressed List1_Click returns
      // at once.
      List1->setSelected(row, false);
      DummyButton->SetFocus();
    }
  });
}

void Form006::Text1_Change() {
  if (gSuppressEvents == 1) return;
  m002FileNameTyped(*this, *CreateButton);
}

void Form006::Text1_KeyDown(int& keyCode, int) {
  // 13 is the Enter key. It acts only while the box has the pending colour, and it only verifies:
  // opening W56 takes a press of the button.
  if (keyCode != 13 || Text1->BackColor() != gPendingEditColour) return;
  runHandler(this, "Enter Text", [&] {
    ClearMessageBar();
    m002VerifyFileName(*this, *CreateButton, ".CUBE", "Create", kVerifyButtonColour);
  });
}

void Form006::CreateButton_Click() {
  // The caption is copied first because verifying can change it, while the choice below and the
  // error text need the one the user pressed.
  const std::string caption = CreateButton->Caption();
  runHandler(this, caption + " Button", [&] {
    if (caption != "Create") {
      m002VerifyFileName(*this, *CreateButton, ".CUBE", "Create", kVerifyButtonColour);
      return;
    }
    gDialogResult = 0;
    storeToSlot(*this, 6);
    Unload();
    // W56's Start button reads these flags: gBuildPaused at 1 would make it resume,
    // gBuildEndRequested at 1 would skip reading the text file and go on towards creating the
    // cube, and gBuildStarted at 1 would make it return at once. A build finished with End leaves
    // gBuildEndRequested at 1, so the next build needs this reset.
    gBuildPaused = 0;
    gBuildEndRequested = 0;
    m006InitForm056();
    Form056& w56 = form<Form056>();
    placeFromSlot(w56, 56, false);
    gBuildStarted = 0;
    w56.ShowModal();
  });
}

void Form006::CancelButton_Click() {
  gDialogResult = 1;
  storeToSlot(*this, 6, true, false);
  Unload();
}

void Form006::HelpButton_Click() { m001ShowShellHelp(6, Caption()); }

void m002InitForm006() {
  Form006& w = form<Form006>();
  for (PushButton* b : {w.DrivesButton.get(), w.BackButton.get(), w.ResetButton.get(),
                        w.CancelButton.get(), w.CreateButton.get()})
    m001StyleButton5(*b);
  m001StyleButton6(*w.HelpButton);
  w.CreateButton->setEnabled(false);
  w.CreateButton->setCaption("Verify");
  w.DrivesButton->setEnabled(true);
  w.BackButton->setEnabled(true);
  w.ClearMessageBar();
  w.StatusBar2->setCaption("");
  gLocatorFileFilter = kCubeFilterIndex;
  gNewFileFolder.clear();
  gNewFileName.clear();
  gCubeFilePath = std::string(trimBlanks(gControl.CubeFilePath));
  gCubeFolder = std::string(trimBlanks(gControl.CubeFolder));
  // A cube file that still exists decides the folder, even over the one stored in
  // gControl.CubeFolder; the file name split off into last is not used.
  if (!gCubeFilePath.empty() && FileSystem::fileExists(gCubeFilePath)) {
    std::string last;
    m004SplitPath(gCubeFilePath, last, gCubeFolder);
  }
  // Each candidate is tested for existence, so gCubeFolder ends up as an existing folder or empty.
  // When it is empty no name stack is built, and the file count and depth are set to 0 by hand
  // instead.
  if (gCubeFolder.empty() || !FileSystem::folderExists(gCubeFolder)) {
    gCubeFolder = folderWithSlash(std::string(trimBlanks(m029GetMyCubesFolder())));
    if (!FileSystem::folderExists(gCubeFolder)) {
      gCubeFolder = folderWithSlash(std::string(trimBlanks(m029GetUserPersonalFolder())));
      if (!FileSystem::folderExists(gCubeFolder)) gCubeFolder.clear();
    }
  }
  if (!gCubeFolder.empty()) {
    m004BuildNameStack(gCubeFolder);
  } else {
    w.CreateButton->setEnabled(false);
    gLocatorFileCount = 0;
    gLocatorDepth = 0;
  }
  m004InitLocator02(w.locator(), gCubeFolder);
  // Starts before setText, so that clearing the box does not reach Text1_Change and count as
  // typing.
  SuppressEvents suppress;
  w.Text1->setText("");
  w.Text1->setBackColor(0xFFFFFF);
  w.Text1->setEnabled(gLocatorDepth > 0);
}
