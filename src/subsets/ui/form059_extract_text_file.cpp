/*
 * Lets the user browse to a folder and name a new text file, then writes one subset's records
 * there and starts the Create Cube SV on the result. One button carries both steps: its caption,
 * "Verify" or "Extract", decides what a press does. The folder on show lives in the shared locator
 * state (gLocatorDepth, gLocatorPaths), not in the window, so the browsing handlers move that
 * state first and then bring the name box and button into line with it. m013InitForm059 has to run
 * before the window is used, since it sets the subset, the file filter and the starting level. The
 * extraction takes its target from gOutputFilePath and gNewFileFolder.
 */
#include "subsets/ui/form059_extract_text_file.h"

#include "import/ui/form001_select_text_file.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/text.h"
#include "shell/control_file.h"
#include "shell/control_record.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/modal_stack.h"
#include "shell/settings_folders.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/frame_calls.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/locator_grid.h"
#include "shell/ui/locator_window_steps.h"
#include "shell/ui/new_file_window.h"
#include "shell/ui/window_parts.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_extraction.h"
#include "subsets/ui/definition_window_parts.h"
#include "subsets/ui/form048_subset_record_data.h"
#include "subsets/ui/subset_windows.h"
#include "platform/core/input_codes.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/sv_lifecycle.h"

namespace {
constexpr const char* kActionWord = "Extract";
constexpr const char* kExtension = ".txt";
// Goes into gLocatorFileFilter at preparation and into the Back and open-folder steps, which must
// agree on the kind of file listed.
constexpr int16_t kTextDataFiles = 3;

// Trimmed so that a stored folder of blanks counts as empty, which Reset and m013InitForm059 test
// for.
std::string textFolder() { return Trim(gControl.TextFolder); }
}  // namespace

Form059::Form059() : Form(59, modalDefinitionStyle()) {
  setCaption(" W59-M  Extract Text File From Subset");
  Move(0, 0, 6000, 6600);
  QWidget* c = client();
  DrivesButton = makeButton(c, "DrivesButton", "&Drives", 60, 60);
  BackButton = makeButton(c, "BackButton", "&Back", 960, 60);
  ResetButton = makeButton(c, "ResetButton", "&Reset", 1860, 60);
  CancelButton = makeButton(c, "CancelButton", "&Cancel", 2760, 60);
  HelpButton = makeButton(c, "HelpButton", "?", 5400, 60, 375);
  // Placed at -3000, left of the visible area: handlers give it the focus to take it off the
  // control just used.
  DummyButton = makeButton(c, "DummyButton", "Dummy", -3000, 0);
  MessageBar = makeBar(c, "MessageBar", 495, 5760);
  SubsetBar = makeBar(c, "SubsetBar", 810, 5760);
  StatusBar = makeBar(c, "StatusBar", 1125, 5760);
  ExtractButton = makeButton(c, "ExtractButton", "Verify", 60, 1440, 960);
  Text1 = std::make_unique<TextBox>(c);
  Text1->Name = "Text1";
  Text1->Move(1080, 1455, 4740, 285);
  Text1->setFont(boldFont());
  StatusBar2 = makeBar(c, "StatusBar2", 1815, 5760);
  List1 = std::make_unique<ListGrid>(c);
  List1->Name = "List1";
  List1->setColumns(2);
  List1->setColumnHeaders(true);
  List1->Move(60, 2130, 5760, 3900);
  DrivesButton->Click = [this] { runHandler(this, "Drive Button", [this] { DrivesButton_Click(); }); };
  BackButton->Click = [this] { runHandler(this, "Back Button", [this] { BackButton_Click(); }); };
  ResetButton->Click = [this] { runHandler(this, "Reset Button", [this] { ResetButton_Click(); }); };
  List1->Click = [this] {
    // List1_Click itself deselects a row under SuppressEvents; this test keeps that from running
    // the handler again.
    if (gSuppressEvents == 1) return;
    runHandler(this, "Click List", [this] { List1_Click(); });
  };
  Text1->Change = [this] { Text1_Change(); };
  Text1->KeyDown = [this](int& k, int s) { Text1_KeyDown(k, s); };
  ExtractButton->Click = [this] { ExtractButton_Click(); };
  CancelButton->Click = [this] { CancelButton_Click(); };
  HelpButton->Click = [this] { m001ShowShellHelp(59, Caption()); };
}

Form059::~Form059() = default;

void Form059::Form_Load() {
  m_margins = sizeMargins(*this, 120, 2400);
  setSizeLimits(5100, 4965);
  // Form_QueryUnload pops the same name, so the two strings must stay equal.
  m005PushModalForm("Form059");
}

void Form059::Form_Activate() { focusNameBoxOrDummy(*this); }

void Form059::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form059");
}

void Form059::Form_Resize() {
  if (gSuppressEvents == 1) return;
  // The frame is known only once the window is shown: the margins follow it.
  m_margins = sizeMargins(*this, 120, 2400);
  int w = 0, h = 0;
  if (!freeSize(*this, m_margins, w, h)) return;
  List1->Move(60, 2130, w, h);
  for (Panel3D* p : {MessageBar.get(), StatusBar.get(), StatusBar2.get(), SubsetBar.get()})
    p->setWidth(w);
  // The box starts at 1080, so its width is what remains: 4680 for a w of 5760. A w of 1080 or
  // less would give no positive width, and the box then keeps the one it has.
  if (w > 1080) Text1->setWidth(w - 1080);
  StatusBar->setCaption(gLocatorStatusText);
  HelpButton->setLeft(w + 60 - 375);  // ends at the right edge of the bars, inside the window
}

void Form059::ClearMessageBar() { clearMessageBar(*MessageBar); }

std::string Form059::folderShown() const {
  return gLocatorDepth > 0 ? gLocatorPaths(gLocatorDepth) : std::string();
}

LocatorWindow Form059::locator() {
  return LocatorWindow{MessageBar.get(), StatusBar.get(), List1.get(), nullptr,
                       DrivesButton.get(), BackButton.get(), ResetButton.get()};
}

void Form059::showLocator() {
  // A local copy: a change the locator step makes to this string does not itself reach
  // gControl.TextFolder.
  std::string home = textFolder();
  m004InitLocator02(locator(), home);
}

void Form059::refreshVerifyButton(const std::string& folder) {
  m002RefreshVerifyButton(*this, *ExtractButton, kActionWord, folder);
}

void Form059::driveListShown() {
  disableNamingOnDriveList(*this, *ExtractButton);
}

void Form059::DrivesButton_Click() {
  DummyButton->SetFocus();
  ClearMessageBar();
  std::string home = textFolder();
  locatorDrives(locator(), home);
  driveListShown();
}

void Form059::BackButton_Click() {
  DummyButton->SetFocus();
  ClearMessageBar();
  // Read before locatorBack moves the level. From depth 1 Back arrives at the drive list, where a
  // file cannot be named; from depth 3 it arrives in a folder, and naming is enabled again.
  const bool toDriveList = gLocatorDepth <= 1;
  std::string home = textFolder();
  locatorBack(locator(), kTextDataFiles, home);
  if (toDriveList) {
    driveListShown();
    return;
  }
  Text1->setEnabled(true);
  refreshVerifyButton(folderShown());
}

void Form059::ResetButton_Click() {
  ClearMessageBar();
  const std::string start = textFolder();
  if (start.empty()) {
    Text1->setEnabled(true);
    return;
  }
  // The stack comes first, because showLocator shows whatever level gLocatorDepth then stands at.
  m004BuildNameStack(start);
  showLocator();
  Text1->setEnabled(true);
  if (gLocatorDepth > 0) refreshVerifyButton(folderShown());
}

void Form059::List1_Click() {
  ClearMessageBar();
  const int row = List1->ListIndex();
  const LocatorClick click = locatorClickAt(row);
  if (click.kind == LocatorClick::None) return;
  if (click.kind == LocatorClick::File) {
    // Files are listed for information only.
    {
      SuppressEvents quiet;
      List1->setSelected(row, false);
    }
    DummyButton->SetFocus();
    return;
  }
  std::string home = textFolder();
  if (locatorOpenFolder(locator(), click.path, kTextDataFiles, home) == 0)
    DummyButton->SetFocus();
  // The drive list disables naming, so a folder opened from it has to enable the box again.
  Text1->setEnabled(true);
  if (gLocatorDepth > 0) refreshVerifyButton(folderShown());
}

void Form059::Text1_Change() {
  // Text set by the program under SuppressEvents, as when m013InitForm059 empties the box, is not
  // a typed name.
  if (gSuppressEvents == 1) return;
  m002FileNameTyped(*this, *ExtractButton);
}

void Form059::Text1_KeyDown(int& keyCode, int) {
  // The box's colour doubles as the flag for an unconfirmed edit: Return on a name that is not
  // pending does nothing here.
  if (keyCode != KeyCode::Return || Text1->BackColor() != gPendingEditColour) return;
  runHandler(this, "Enter Text", [this] {
    ClearMessageBar();
    verify();
  });
}

void Form059::ExtractButton_Click() {
  // Copied before anything runs, because verify() can change the caption: the step chosen and the
  // handler's name both follow the caption as it was when pressed.
  const std::string caption = ExtractButton->Caption();
  runHandler(this, caption + " Button", [this, caption] {
    if (caption == "Verify") {
      verify();
    } else if (caption == kActionWord) {
      extract();
    }
  });
}

void Form059::verify() {
  m002VerifyFileName(*this, *ExtractButton, kExtension, kActionWord, kRestoredActionColour);
}

void Form059::extract() {
  // The name was free when it was verified; if something took it since, check again.
  if (FileSystem::fileExists(gOutputFilePath) || FileSystem::folderExists(gOutputFilePath)) {
    // This press writes nothing. The button returns to its Verify state before the new check, so
    // even if the name passes, the user has to press Extract again.
    ExtractButton->setCaption("Verify");
    ExtractButton->setBackColor(kVerifyButtonColour);
    verify();
    return;
  }
  m013ExtractTextFile(m_subset);
}

void Form059::CancelButton_Click() {
  gDialogResult = 1;
  // The slot is stored while the window still exists; m013ExtractTextFile keeps the same order.
  storeToSlot(*this, 59);
  Unload();
}

void m013InitForm059(int16_t subset) {
  gCurrentProcName = "m013InitForm059";
  Form059& w = form<Form059>();
  for (PushButton* b : {w.DrivesButton.get(), w.BackButton.get(), w.ResetButton.get(),
                        w.CancelButton.get(), w.ExtractButton.get()})
    m001StyleButton5(*b);
  m001StyleButton6(*w.HelpButton);
  w.ExtractButton->setEnabled(false);
  w.ExtractButton->setCaption("Verify");
  w.ClearMessageBar();
  w.StatusBar2->setCaption("");
  w.setSubset(subset);
  w.SubsetBar->setCaption(recordDataSubsetText(subset));
  gLocatorFileFilter = kTextDataFiles;
  // Cleared so that a folder and name left from an earlier use of the window are not taken for
  // this one.
  gNewFileFolder.clear();
  gNewFileName.clear();
  std::string start = textFolder();
  // The start is the stored text folder if it still exists, otherwise the personal folder. If
  // neither can be used the depth is 0, which shows the drive list and leaves the name box
  // disabled.
  if (start.empty() || !FileSystem::folderExists(start)) start = m029GetUserPersonalFolder();
  if (!start.empty() && FileSystem::folderExists(start)) {
    m004BuildNameStack(start);
  } else {
    gLocatorDepth = 0;
  }
  w.showLocator();
  {
    SuppressEvents quiet;
    w.Text1->setText("");
  }
  w.Text1->setEnabled(gLocatorDepth != 0);
}

void m013ExtractTextFile(int16_t subset) {
  gCurrentProcName = "m013ExtractTextFile";
  // A copy, so the file written and the path kept in the control record stay the same even if a
  // step below changes gOutputFilePath.
  const std::string path = gOutputFilePath;
  // The record list holds whichever subset was evaluated last (W153's Active counts the active
  // subset's): the file is of the subset W59 names.
  m013BuildRecordNoArray(subset);
  // The lines come from the record list just built, and the file from those lines: these calls
  // cannot be reordered.
  m013BuildExtractLines();
  m013WriteTextFile(path);
  gControl.TextFilePath = controlPathField(path);
  gControl.TextFolder = controlPathField(gNewFileFolder);
  // The fields are set in memory in either case; without an open control file they are not written
  // out here.
  if (controlFileIsOpen()) writeControlRecord();
  // W59 is modal, so it is stored and unloaded before the SV is changed beneath it.
  if (auto* w = FormRegistry::findType<Form059>()) {
    storeToSlot(*w, 59);
    w->Unload();
  }
  // The new file is offered at once for a cube: the Create Cube SV starts on it (W1 opens on the
  // control record's text file). The SV is not stored as the one to start with next time.
  m003CloseCurrentSV();
  setCurrentSV(SV::CreateCube);
  m001SelectSVInList();
  m003StartCurrentSV();
  // A failed start shows W14 and resets the error state; the return then skips the success notice,
  // although the text file has already been written.
  if (gErrorOccurred == 1) {
    m005ShowForm014();
    m005ResetAfterError();
    return;
  }
  if (Form001* w1 = FormRegistry::findType<Form001>()) showNotice(*w1->MessageBar, " Text file extracted from Subset");
}
