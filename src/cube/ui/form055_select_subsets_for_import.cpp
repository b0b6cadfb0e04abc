/*
 * Shows the subsets of gOtherCube in a list and lets the user pick one and rename it in memory.
 * m048InitForm055 sets up the entry and the list from gOtherSubsetRow; a click on the list moves
 * that row, and Enter in the entry writes the name into gOtherCube and rebuilds the list. Rows in
 * gOtherSubsetRow count from 1, list indexes from 0. The entry's back colour carries state:
 * gPendingEditColour means typed but not yet stored. Changes made by the code itself run under
 * SuppressEvents, so that the handlers ignore them.
 */
#include "cube/ui/form055_select_subsets_for_import.h"

#include <algorithm>

#include "cube/cube_contents.h"
#include "cube/cube_texts.h"
#include "cube/ui/content_lists.h"
#include "cube/ui/content_window_parts.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/core/input_codes.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/colour_names.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"
#include "shell/control_file.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "subsets/subset_import.h"

namespace {
}  // namespace

Form055::Form055()
    : Form(55, FormStyle{.Kind = FormKind::Sizable,
                         .MdiChild = false,
                         .ControlBox = false,
                         .MinButton = false,
                         .MaxButton = false,
                         .ShowInTaskbar = false}) {
  setCaption(kForm055Caption);
  setDesignedSize(6192, 4392);
  QWidget* c = client();
  MessageBar = makeMessageBar(c, 60, 60, 6075, 225);
  CloseButton = makeButton(c, "&Close", 60, 375, 975, 375);
  HelpButton = makeButton(c, "?", 5760, 375, 375, 375);
  StatusBar = makeMessageBar(c, 60, 840, 6075, 225);
  StatusBar2 = makeMessageBar(c, 60, 1110, 6075, 225);
  Label1 = makeBoldLabel(c, "Name", 60, 1440, 615, 225);
  Text1 = makeEntry(c, 720, 1440, 5415, 225, 0);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 1770, 6075, 2535);
  DummyButton = makeButton(c, "", -2000, 375, 975, 375);

  List1->Click = [this] { List1_Click(); };
  List1->MouseDown = [this](int, int, float, float) { clearMessageBar(*MessageBar); };
  Text1->Change = [this] { Text1_Change(); };
  Text1->KeyDown = [this](int& k, int s) { Text1_KeyDown(k, s); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form055::~Form055() = default;

void Form055::Form_Load() {
  setSizeLimits(6315, 4800);
}

void Form055::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, 120, 2010, w, h)) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  MessageBar->setWidth(w);
  StatusBar->setWidth(w);
  StatusBar2->setWidth(w);
  // Keeps the button's right edge on the list's right edge: the list starts at 60 and the button
  // is 375 wide. With w = 6075 this gives 5760, the place set in the constructor.
  HelpButton->setLeft(w + 60 - 375);
}

void Form055::List1_Click() {
  if (gSuppressEvents == 1) return;
  const int index = List1->ListIndex();
  if (index < 0) return;
  runHandler(this, "Click List", helpWindowToUnload(), [&] {
    gOtherSubsetRow = int16_t(index + 1);
    Text1->setBackColor(kWhite);
    // Without this, the setText calls below could run Text1_Change, which would mark a name that
    // was merely loaded as a pending edit.
    SuppressEvents quiet;
    // Row 1 cannot be renamed here: the entry is emptied and disabled. The return leaves only the
    // lambda.
    if (gOtherSubsetRow == 1) {
      Text1->setEnabled(false);
      Text1->setText("");
      return;
    }
    Text1->setEnabled(true);
    Text1->setText(gOtherCube.SubsetNames(gOtherSubsetRow));
    Text1->SetFocus();
  });
}

void Form055::Text1_Change() {
  if (gSuppressEvents == 1) return;
  clearMessageBar(*MessageBar);
  Text1->setBackColor(gPendingEditColour);
}

void Form055::Text1_KeyDown(int& keyCode, int) {
  // Enter counts only while the entry is marked pending, so a second Enter after a stored name
  // does nothing.
  if (keyCode != KeyCode::Return || Text1->BackColor() != gPendingEditColour) return;
  runHandler(this, "Enter Text", helpWindowToUnload(), [&] {
    const StoredText checked = storedText(Text1->Text(), kSubsetNameText);
    if (!checked.refusal.empty()) {
      // The entry keeps its text and its pending colour, so the user can correct the name and
      // press Enter again.
      showWarning(*MessageBar, checked.refusal);
      return;
    }
    const std::string& name = checked.text;
    {
      SuppressEvents quiet;
      Text1->setText(name);
    }
    Text1->setBackColor(kWhite);
    gOtherCube.SubsetNames(gOtherSubsetRow) = name;
    // The top row is read before the rebuild and put back after it, so the list does not jump
    // under the user.
    const int top = List1->TopIndex();
    m048BuildSubsetList();
    SuppressEvents quiet;
    List1->setListIndex(gOtherSubsetRow - 1);
    List1->setTopIndex(top);
  });
}

void Form055::CloseButton_Click() {
  gDialogResult = 1;
  gControl.WindowLeft(55) = float(Left());
  gControl.WindowTop(55) = float(Top());
  gControl.WindowWidth(55) = float(Width());
  gControl.WindowHeight(55) = float(Height());
  writeControlRecord();
  Unload();
}

void Form055::HelpButton_Click() { m001ShowShellHelp(55, Caption()); }

// Fills the list only. The selected row and the top row are left to the caller, which sets them
// afterwards.
void m048BuildSubsetList() {
  gCurrentProcName = "m048BuildSubsetList";
  showContentList(*form<Form055>().List1, otherSubsetContentList());
}

void m048InitForm055() {
  gCurrentProcName = "m048InitForm055";
  Form055& w = form<Form055>();
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  clearMessageBar(*w.MessageBar);
  const int16_t S = gOtherCube.Header.SubsetCount;
  // Brings a row left from another cube into range: with 3 subsets, row 7 becomes 3 and row 0
  // becomes 1. The inner max keeps the upper bound at 1 when there are no subsets, since
  // std::clamp needs a range that is not reversed.
  gOtherSubsetRow = std::clamp<int16_t>(gOtherSubsetRow, 1, std::max<int16_t>(S, 1));
  {
    SuppressEvents quiet;
    const bool universal = gOtherSubsetRow == 1 || S < 1;
    w.Text1->setText(universal ? std::string() : gOtherCube.SubsetNames(gOtherSubsetRow));
    w.Text1->setEnabled(!universal);
  }
  m048BuildSubsetList();
  SuppressEvents quiet;
  if (S >= 1) {
    w.List1->setListIndex(gOtherSubsetRow - 1);
    // Leaves up to three rows visible above the chosen one: row 10 has index 9 and gets top index
    // 6, while row 2 gets 0.
    w.List1->setTopIndex(std::max(0, gOtherSubsetRow - 4));
  }
}
