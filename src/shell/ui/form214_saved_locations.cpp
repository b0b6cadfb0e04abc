/*
 * Shows the saved folders in a modal window whose buttons add the opener's folder, remove a row or
 * go to one. openSavedLocations() fills the form through m002InitForm214(), places it and only
 * then shows it. Add and Remove get a whole new list back and pass it to showFolders(), which
 * keeps m_shownFolders in step with the grid, so a row index means the same folder in both. When
 * code selects a row it does so under SuppressEvents, which keeps List1_Click() out, so the
 * handlers switch the buttons themselves.
 */
#include "shell/ui/form214_saved_locations.h"

#include <algorithm>
#include <utility>

#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/errors.h"
#include "shell/control_file.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/saved_locations.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

namespace {
void storeSlot214(const Form& w) {
  gControl.WindowLeft(214) = float(w.Left());
  gControl.WindowTop(214) = float(w.Top());
  gControl.WindowWidth(214) = float(w.Width());
  gControl.WindowHeight(214) = float(w.Height());
  writeControlRecord();
}

// Add and Remove change a file in the settings folder; a folder that cannot be written is the
// user's to know about, not a reason to reset the program.
constexpr const char* kNotWrittenMessage = "The saved locations could not be written.";
}  // namespace

Form214::Form214()
    : Form(214, FormStyle{.MdiChild = false, .ControlBox = false, .MinButton = false,
                          .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(kForm214Caption);
  setDesignedSize(4080, 4092);
  CloseButton = newButton(client(), "CloseButton", "&Close", 60, 60, 975);
  RemoveButton = newButton(client(), "RemoveButton", "&Remove", 1140, 60, 975);
  HelpButton = newButton(client(), "HelpButton", "?", 3645, 60, 375);
  MessageBar = newBar(client(), "MessageBar", 60, 540, 3960, 225, {.blank = true});
  GoButton = newButton(client(), "GoButton", "&Go", 60, 870, 975);
  AddButton = newButton(client(), "AddButton", "&Add", 1140, 870, 975);
  StatusBar = newBar(client(), "StatusBar", 60, 1365, 3960, 225, {.blank = true});
  List1 = std::make_unique<ListGrid>(client());
  List1->Name = "List1";
  List1->Move(60, 1710, 3960, 2310);
  // Lies left of the visible area and takes the focus on activation and after Add or Remove, so
  // that no visible button holds it.
  DummyButton = newButton(client(), "DummyButton", "", -2000, 60, 975);
  CloseButton->Click = [this] { CloseButton_Click(); };
  RemoveButton->Click = [this] { RemoveButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  GoButton->Click = [this] { GoButton_Click(); };
  AddButton->Click = [this] { AddButton_Click(); };
  List1->Click = [this] { List1_Click(); };
  List1->MouseDown = [this](int, int, float, float) { ClearMessageBar(); };
}

Form214::~Form214() = default;

void Form214::Form_Load() {
  setSizeLimits(4200, 4500);
  m005PushModalForm("Form214");
}

void Form214::Form_Activate() { DummyButton->SetFocus(); }

void Form214::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, 120, 1785, w, h)) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  MessageBar->setWidth(w);
  StatusBar->setWidth(w);
  // Keeps the right edge of this 375-wide button level with the list's: a width of 3960 gives 3960
  // + 60 - 375 = 3645, the left set in the constructor.
  HelpButton->setLeft(w + 60 - 375);
}

void Form214::Form_QueryUnload(int&, int) {
  // If this window asked for the viewer and still waits modally, the call leaves the viewer
  // running; the handler for the end of the modal showing then ends it.
  m001CloseShellHelp();
  m005PopModalForm("Form214");
}

void Form214::ClearMessageBar() {
  MessageBar->setCaption("");
  MessageBar->setBackColor(0);
  MessageBar->setForeColor(0xFFFFFF);
}

void Form214::setOpener(std::string folder, SavedLocationTarget goTarget) {
  m_openerFolder = std::move(folder);
  m_goTarget = std::move(goTarget);
}

void Form214::showFolders(std::vector<std::string> folders, int16_t count) {
  // The list is moved into the member first, and PopulateList1() must read it there, because the
  // parameter no longer holds it.
  m_shownFolders = std::move(folders);
  PopulateList1(m_shownFolders, count);
}

void Form214::PopulateList1(const std::vector<std::string>& savedLocs, int16_t locs) {
  SuppressEvents suppress;
  List1->Clear();
  List1->setColumns(3);
  // The headers carry 120 of padding here and every column gets 120 more below. If "Folder"
  // measures 500, a widest name of 550 gives max(620, 550) + 120 = 740, and one of 700 gives 820.
  int widths[3] = {0, List1->TextWidth("Folder") + 120, List1->TextWidth("Full Path") + 120};
  // Stops at the shorter of count and list, as the list may hold a spare entry past count.
  for (int16_t i = 0; i < locs && size_t(i) < savedLocs.size(); ++i) {
    const std::string& path = savedLocs[size_t(i)];
    const std::string number = std::to_string(i + 1);
    const std::string name = GetActualFolder(path);
    widths[0] = std::max(widths[0], List1->TextWidth(number));
    widths[1] = std::max(widths[1], List1->TextWidth(name));
    widths[2] = std::max(widths[2], List1->TextWidth(path));
    List1->AddItem(number + "\t" + name + "\t" + path);
  }
  const char* headers[3] = {"", "Folder", "Full Path"};
  for (int c = 0; c < 3; ++c) {
    List1->setColHeaderText(c, headers[c]);
    List1->setColWidth(c, widths[c] + 120);
  }
  List1->setColumnHeaders(true);
}

void Form214::AddButton_Click() {
  try {
    SavedLocationAddition addition = addSavedLocation(m_openerFolder);
    // Counted before the next line moves the list away.
    const int16_t count = int16_t(addition.list.size());
    showFolders(std::move(addition.list), count);
    if (count > 0) {
      SuppressEvents suppress;
      List1->setListIndex(List1->ListCount() - 1);
    }
    RemoveButton->setEnabled(count > 0);
    // Add can offer only m_openerFolder, which stays the same while the window is open, so the
    // button waits until a removal reports addEnabledAgain.
    AddButton->setEnabled(false);
    MessageBar->setCaption(addition.message);
  } catch (const RuntimeError&) {
    showWarning(*MessageBar, kNotWrittenMessage);
  }
  DummyButton->SetFocus();
}

void Form214::RemoveButton_Click() {
  int row = -1;
  // Searches from the bottom, so the lowest row counts should several be selected;
  // GoButton_Click() searches from the top.
  for (int i = List1->ListCount() - 1; i >= 0; --i)
    if (List1->Selected(i)) {
      row = i;
      break;
    }
  // Only a folder the list shows selected is taken out, never one the user cannot see chosen.
  if (row < 0) {
    RemoveButton->setEnabled(false);
    GoButton->setEnabled(false);
    return;
  }
  try {
    SavedLocationRemoval removal = removeSavedLocation(row, m_openerFolder);
    const int16_t left = int16_t(removal.list.size());
    showFolders(std::move(removal.list), left);
    if (removal.selectRow >= 0 && left > 0) {
      SuppressEvents suppress;
      List1->setListIndex(removal.selectRow);
    } else {
      // The first row went, or the last folder: nothing is selected, so Remove and Go wait for
      // the user's next choice.
      RemoveButton->setEnabled(false);
      GoButton->setEnabled(false);
    }
    // A false value leaves Add as it was instead of disabling it.
    if (removal.addEnabledAgain) AddButton->setEnabled(true);
    MessageBar->setCaption(removal.message);
  } catch (const RuntimeError&) {
    showWarning(*MessageBar, kNotWrittenMessage);
  }
  DummyButton->SetFocus();
}

void Form214::GoButton_Click() {
  runHandler(this, "Go Button", [&] {
    // Stays empty when no row is selected, and is handed to m_goTarget even then.
    std::string folder;
    for (int i = 0; i < List1->ListCount(); ++i)
      if (List1->Selected(i)) {
        if (size_t(i) < m_shownFolders.size()) folder = m_shownFolders[size_t(i)];
        break;
      }
    if (m_goTarget) m_goTarget(folder);
    writeControlRecord();
    DummyButton->SetFocus();
    // Must precede Unload(), since it reads the window's own rectangle.
    storeSlot214(*this);
    Unload();
  });
}

void Form214::CloseButton_Click() {
  storeSlot214(*this);
  Unload();
}

void Form214::HelpButton_Click() { m001ShowShellHelp(214, Caption()); }

void Form214::List1_Click() {
  if (gSuppressEvents == 1) return;
  const bool chosen = List1->SelCount() > 0;
  RemoveButton->setEnabled(chosen);
  GoButton->setEnabled(chosen);
}

void m002InitForm214(const std::string& currentFolder, SavedLocationTarget goTarget) {
  Form214& w = form<Form214>();
  for (PushButton* b : {w.GoButton.get(), w.AddButton.get(), w.RemoveButton.get(), w.CloseButton.get()})
    m001StyleButton5(*b);
  m001StyleButton6(*w.HelpButton);
  w.MessageBar->setCaption("");
  w.StatusBar->setCaption("");
  SavedLocationsOpening opening = savedLocationsOpening(currentFolder);
  w.setOpener(currentFolder, std::move(goTarget));
  w.GoButton->setEnabled(false);
  w.AddButton->setEnabled(opening.addEnabled);
  w.MessageBar->setCaption(opening.message);
  w.StatusBar->setCaption(opening.statusText);
  w.List1->setEnabled(true);
  // Only the list is moved from; opening.count is a separate number and can still be tested below.
  w.showFolders(std::move(opening.list), opening.count);
  if (opening.count <= 0) {
    w.RemoveButton->setEnabled(false);
  } else {
    w.RemoveButton->setEnabled(true);
    SuppressEvents suppress;
    w.List1->setListIndex(0);
  }
}

void openSavedLocations(const std::string& shownFolder, SavedLocationTarget goTarget) {
  // W0 could not be used while this modal window runs, so it is closed first; its rectangle is
  // kept if it was visible.
  m001CloseHelpWindow2();
  m002InitForm214(shownFolder.empty() ? std::string(kDriveListLocation) : shownFolder,
                  std::move(goTarget));
  Form214& w = form<Form214>();
  placeFromSlot(w, 214);
  // Comes last because it holds the caller until the modal showing ends.
  w.ShowModal();
}
