/*
 * Offers actions on the open cube (notes, deselect, delete) and shortcuts that send the file
 * window W13 to a folder. Most handlers run their work through reporting, which turns a
 * RuntimeError into an error report. Once a cube has been let go, the handlers clear the way by
 * moving the focus, disabling the cube buttons and putting a message in W13. The shortcuts share
 * goToFolder, which looks a folder up once, keeps it and then refills W13's locator.
 */
#include "cube/ui/form079_select_cube_sv_manager.h"

#include <utility>

#include "cube/cube_loading.h"
#include "cube/ui/cube_windows.h"
#include "cube/ui/form013_select_cube_file.h"
#include "cube/ui/form016_cube_notes.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/text.h"
#include "records/record_file.h"
#include "shell/control_file.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/settings_folders.h"
#include "shell/start_values.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form053_please_confirm_delete.h"
#include "shell/ui/form214_saved_locations.h"
#include "shell/ui/frame_calls.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "shell/ui/pending_text.h"

// Both folders are empty until their shortcut is first used; goToFolder then keeps them here with
// a closing slash. Being globals, they outlast the window.
std::string gMyCubesFolder;
std::string gMyDocumentsFolder;

namespace {

constexpr int32_t kLabelGrey = 0x808080;
constexpr int32_t kLabelPointedAt = 0x800000;  // dark blue under the pointer
constexpr int32_t kNotesIdleFace = 0xE0E0E0;

std::unique_ptr<Label> folderLabel(QWidget* parent, const char* name, const char* caption,
                                   int top) {
  auto l = std::make_unique<Label>(parent);
  l->Name = name;
  l->setCaption(caption);
  l->Move(375, top, 2400, 255);
  l->setBackColor(kLabelGrey);
  l->setForeColor(0xFFFFFF);
  l->setFont(boldFont());
  l->setUseMnemonic(false);
  return l;
}

// An error ends the step at the line that threw, so whatever the step would have done after it is
// skipped. Only RuntimeError is caught; other exceptions pass through.
template <class Step>
void reporting(Form079& w, const char* action, Step step) {
  try {
    step();
  } catch (const RuntimeError& e) {
    m005ReportError(errorActionText(w.TitleLabel->Caption(), action), nullptr, e);
  }
}

// Gives null while W13 is not loaded, so callers check the result before using it.
Form013* selectCubeFile() { return FormRegistry::findType<Form013>(); }

void clearSelectCubeMessage() {
  if (Form013* w = selectCubeFile()) w->ClearMessageBar();
}

void enableCubeButtons(Form079& w, bool open) {
  w.NotesButton->setEnabled(open);
  w.DeselectButton->setEnabled(open);
  // A read-only cube is open through a temporary copy, and DeleteButton_Click works on
  // gCubeFilePath, so Delete stays off for it.
  w.DeleteButton->setEnabled(open && gReadOnlyCubePath.empty());
}

}  // namespace

Form079::Form079()
    : Form(79, FormStyle{.Kind = FormKind::Borderless,
                         .MdiChild = true,
                         .ControlBox = false,
                         .MinButton = false,
                         .MaxButton = false}) {
  setCaption(" W79  Select Cube SVm");
  Move(0, 0, 2868, 3492);
  TitleLabel = std::make_unique<Label>(client());
  TitleLabel->Name = "TitleLabel";
  TitleLabel->setCaption(" W79  Select Cube SVm");
  TitleLabel->Move(0, 0, 2868, 255);
  TitleLabel->setBackColor(kLabelGrey);
  TitleLabel->setForeColor(0xFFFFFF);
  TitleLabel->setFont(plainFont("Arial", 9));
  NotesButton = newButton(client(), "NotesButton", "&Notes", 75, 330, 975);
  DeselectButton = newButton(client(), "DeselectButton", "De&select", 75, 810, 975);
  DeleteButton = newButton(client(), "DeleteButton", "&Delete", 1140, 810, 975);
  HelpButton = newButton(client(), "HelpButton", "?", 2415, 330, 375);
  SavedLocationsButton = newButton(client(), "SavedLocationsButton", "", 75, 2115, 255, 255);
  SavedLocationsLabel = folderLabel(client(), "SavedLocationsLabel", " Saved Locations", 2115);
  MyCubesButton = newButton(client(), "MyCubesButton", "", 75, 2460, 255, 255);
  MyCubesLabel = folderLabel(client(), "MyCubesLabel", " \"My Cubes\" Folder", 2460);
  MyDocumentsButton = newButton(client(), "MyDocumentsButton", "", 75, 2805, 255, 255);
  MyDocumentsLabel = folderLabel(client(), "MyDocumentsLabel", " \"My Documents\" Folder", 2805);
  DesktopButton = newButton(client(), "DesktopButton", "", 75, 3150, 255, 255);
  DesktopLabel = folderLabel(client(), "DesktopLabel", " \"Desktop\" Folder", 3150);
  // Lies outside the visible area and takes the focus after an action, so that no button is left
  // holding it.
  DummyButton = newButton(client(), "DummyButton", "", -2000, 330, 975);

  NotesButton->Click = [this] { NotesButton_Click(); };
  DeselectButton->Click = [this] { DeselectButton_Click(); };
  DeleteButton->Click = [this] { DeleteButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  SavedLocationsButton->Click = [this] { SavedLocationsButton_Click(); };
  MyCubesButton->Click = [this] { MyCubesButton_Click(); };
  MyDocumentsButton->Click = [this] { MyDocumentsButton_Click(); };
  DesktopButton->Click = [this] { DesktopButton_Click(); };
  // The folder shortcuts light their label while the pointer is on their button.
  for (auto [button, label] : {std::pair{MyCubesButton.get(), MyCubesLabel.get()},
                               std::pair{MyDocumentsButton.get(), MyDocumentsLabel.get()},
                               std::pair{DesktopButton.get(), DesktopLabel.get()}}) {
    // Copies, not captures of the bindings: clang 14 cannot capture a structured binding.
    button->MouseEnter = [label = label] { label->setBackColor(kLabelPointedAt); };
    button->MouseLeave = [label = label] { label->setBackColor(kLabelGrey); };
  }
}

Form079::~Form079() = default;

// Styles the buttons and sets their enabled state from gOpenCubeFilePath, so a later call brings
// them in line with the cube then open.
void m007InitForm079() {
  Form079& w = form<Form079>();
  m001StyleButton6(*w.HelpButton);
  for (PushButton* b : {w.NotesButton.get(), w.DeselectButton.get(), w.DeleteButton.get(),
                        w.SavedLocationsButton.get(), w.MyCubesButton.get(),
                        w.MyDocumentsButton.get(), w.DesktopButton.get()})
    m001StyleButton5(*b);
  for (PushButton* b : {w.SavedLocationsButton.get(), w.MyCubesButton.get(),
                        w.MyDocumentsButton.get(), w.DesktopButton.get()})
    b->setShowFocusBorder(false);
  enableCubeButtons(w, !gOpenCubeFilePath.empty());
}

void Form079::NotesButton_Click() {
  clearSelectCubeMessage();
  reporting(*this, "Notes Button", [&] {
    // The button stays white while the notes window is open: ShowModal returns only after it
    // closes, and the idle grey follows.
    NotesButton->setBackColor(0xFFFFFF);
    m007InitForm016();
    Form016& notes = form<Form016>();
    // A stored width of 0 means no placement has been kept, and the window then stays where it is.
    if (gControl.WindowWidth(16) > 0)
      notes.Move(int(gControl.WindowLeft(16)), int(gControl.WindowTop(16)),
                 int(gControl.WindowWidth(16)), int(gControl.WindowHeight(16)));
    notes.ShowModal();
    NotesButton->setBackColor(kNotesIdleFace);
  });
}

void Form079::DeselectButton_Click() {
  reporting(*this, "Deselect Button", [&] {
    // The cube's windows let it go: a name or description typed for it is asked about first.
    if (!settleEveryPendingText()) return;
    m007CloseCube();
    // A failure in m007CloseCube is read from this flag as well as from exceptions; the buttons
    // and the message then stay as they were.
    if (gErrorOccurred == 1) return;
    // The focus moves away first, because the button just clicked is disabled on the next line.
    DummyButton->SetFocus();
    enableCubeButtons(*this, false);
    showSelectCubeMessage(" No Cube currently selected", gWarningBackColour, gWarningForeColour);
  });
}

void Form079::DeleteButton_Click() {
  clearSelectCubeMessage();
  reporting(*this, "Delete Button", [&] {
    // The path the user chose: a link to a cube is deleted, not the cube it leads to, which other
    // paths may still name.
    gConfirmDeleteText = gCubeFilePath;
    Form053& ask = form<Form053>();
    // Said before the path, where a long path cannot push it out of sight: a user who thinks of
    // the cube would otherwise take "delete" for the cube's end.
    const bool link = FileSystem::isLink(gConfirmDeleteText);
    ask.StatusBar->setCaption(link ? " Only the link goes, not the cube it leads to: " + gConfirmDeleteText
                                   : " " + gConfirmDeleteText);
    ask.DeleteButton->setCaption(link ? "&Delete This Link" : "&Delete This File");
    m001StyleButton1(*ask.DeleteButton);
    m001StyleButton1(*ask.NotDeleteButton);
    int width = int(gControl.WindowWidth(53));
    ask.Move(int(gControl.WindowLeft(53)), int(gControl.WindowTop(53)), width > 0 ? width : -1);
    // Reset before the question, so an answer left from an earlier one cannot count. Any result
    // other than 1 leaves the file alone.
    gConfirmResult = 0;
    ask.ShowModal();
    if (gConfirmResult != 1) return;
    // A copy, because gCubeFilePath is cleared below while the message still needs the path.
    const std::string deleted = gCubeFilePath;
    // Closed first, so that the program does not hold open the file it is about to delete.
    openCubeFile().close();
    if (!deleted.empty()) FileSystem::deleteFile(deleted);
    // The paths, the file number and the no-cube flag change together, before the windows are
    // refreshed, so that those calls find no trace of the deleted cube.
    gOpenCubeFilePath.clear();
    gCubeFilePath.clear();
    gCubeFileNumber = 0;
    gNoCubeOpen = 1;
    m007StartUpForm013();
    showSelectCubeMessage(" \"" + deleted + "\" deleted", gNoticeBackColour, gNoticeForeColour);
    m007RefreshCubeWindows();
    if (gErrorOccurred == 1) return;
    m006ShowCurrentCube();
    DummyButton->SetFocus();
    enableCubeButtons(*this, false);
  });
}

void Form079::HelpButton_Click() {
  m001CloseHelpWindow();
  m001ShowHelpWindow(79, " W79  Select Cube");
}

void Form079::SavedLocationsButton_Click() {
  Form013* files = selectCubeFile();
  // Passes W13's current folder, or an empty string when W13 is not loaded, together with the
  // function that shows a folder in W13.
  openSavedLocations(files ? shownFolder(*files->StatusBar) : std::string(), &showFolderInForm013);
}

// Looks the folder up through `fetch` only while `kept` is empty. A result of " /home/u/Cubes " is
// kept as "/home/u/Cubes/". An empty result is not extended with a slash, so the next click looks
// it up again.
void Form079::goToFolder(std::string& kept, std::string (*fetch)(), const char* action) {
  reporting(*this, action, [&] {
    if (kept.empty()) {
      kept = Trim(fetch());
      if (!kept.empty() && kept.back() != '/') kept += '/';
    }
    Form013* files = selectCubeFile();
    // Without W13 there is nothing to refill, but the folder found stays in `kept` for the next
    // click.
    if (!files) return;
    // The filter and the name stack are set before refillLocator, so that the refill works from
    // the new folder.
    gLocatorFileFilter = 1;
    m004BuildNameStack(kept);
    files->refillLocator();
    DummyButton->SetFocus();
  });
}

// Each shortcut passes its own global by reference, so the folders are kept apart from one
// another.
void Form079::MyCubesButton_Click() { goToFolder(gMyCubesFolder, &m029GetMyCubesFolder, "My Cubes Button"); }
void Form079::MyDocumentsButton_Click() {
  goToFolder(gMyDocumentsFolder, &m029GetUserPersonalFolder, "My Documents Button");
}
void Form079::DesktopButton_Click() { goToFolder(gDesktopFolder, &m029GetUserDesktop, "Desktop Button"); }
