#include "partitions/ui/form202_add_dimension.h"

#include "cube/cube_contents.h"
#include "cube/cube_state.h"
#include "cube/cube_texts.h"
#include "cube/ui/content_lists.h"
#include "partitions/partition_dimension.h"
#include "partitions/partition_operations.h"
#include "partitions/partition_state.h"
#include "partitions/ui/partition_plots.h"
#include "partitions/ui/partition_window_parts.h"
#include "partitions/ui/partition_windows.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/core/input_codes.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/colour_names.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/processing_progress.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/pending_text.h"
#include "shell/ui/window_parts.h"
#include "workspaces/current_sv.h"

void (*gAddMeasurePartitionDimension)() = nullptr;

namespace {

std::string upperDimensionName(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

std::string trimmedDimensionName(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

Form202::Form202()
    : Form(202, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = false, .MinButton = false,
                          .MaxButton = false}) {
  holdPendingTexts({&Text1});
  setCaption(" W202-M  Add Dimension");
  setDesignedSize(3060, 4125);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 2940);
  AddButton = newButton(c, "AddButton", "&Add", 60, 345, 855);
  CloseButton = newButton(c, "CloseButton", "&Close", 975, 345, 855);
  HelpButton = newButton(c, "HelpButton", "?", 2625, 345, 375);
  DummyButton = newButton(c, "DummyButton", "Dummy", -2000, 0, 795);
  StatusBar = newBar(c, "StatusBar", 60, 780, 2940);
  // Not cut: the name is checked as W9 checks a dimension's name when it is confirmed.
  Text1 = newPlainEntry(c, "Text1", 60, 1065, 2940);
  Label1 = std::make_unique<Label>(c);
  Label1->Move(60, 1425, 2940, 225);
  Label1->setCaption("Existing Dimensions");
  Label1->setFont(boldFont("Arial", 8.25));
  List1 = newNamedList(c, "List1", 60, 1680, 2940, 2340);
  Text1->Change = [this] { Text1_Change(); };
  Text1->KeyDown = [this](int& k, int s) { Text1_KeyDown(k, s); };
  AddButton->Click = [this] { AddButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { m001ShowHelpWindow(202, Caption()); };
}

Form202::~Form202() = default;

void Form202::Form_Load() { m005PushModalForm("Form202"); }

// The name entry takes the keys at once, unless a dimension was just added and it is closed.
void Form202::Form_Activate() {
  DummyButton->SetFocus();
  if (Text1->Enabled()) Text1->SetFocus();
}

void Form202::Form_QueryUnload(int&, int) { m005PopModalForm("Form202"); }

void Form202::Text1_Change() {
  if (gSuppressEvents == 1) return;
  clearMessageBar(*MessageBar);
  if (!trimmedDimensionName(Text1->Text()).empty()) {
    Text1->setBackColor(gPendingEditColour);
  } else {
    Text1->setBackColor(kWhite);
    if (!Text1->Text().empty()) {
      SuppressEvents quiet;
      Text1->setText("");
    }
  }
  AddButton->setEnabled(false);
  StatusBar->setCaption(" Enter Name of New Dimension");
}

// Enter confirms a name typed since the last confirmation; a second Enter finds the entry white
// and does nothing.
void Form202::Text1_KeyDown(int& keyCode, int) {
  if (keyCode != KeyCode::Return || Text1->BackColor() != gPendingEditColour) return;
  runHandler(this, "Enter Text", [&] {
    clearMessageBar(*MessageBar);
    const StoredText checked = storedText(Text1->Text(), kNameText);
    if (!checked.refusal.empty()) {
      showWarning(*MessageBar, checked.refusal);
      gNewDimensionName.clear();
      AddButton->setEnabled(false);
      return;
    }
    const std::string& name = checked.text;
    if (name.empty()) {
      // Only tabs: a text of blanks, which the box takes as no name at all.
      Text1->setBackColor(kWhite);
      SuppressEvents quiet;
      Text1->setText("");
      return;
    }
    const std::string upper = upperDimensionName(name);
    for (int16_t d = 1; d <= dimensionCount(); ++d)
      if (upperDimensionName(trimmedDimensionName(gCube.DimensionNames(d))) == upper) {
        showWarning(*MessageBar, " This name is already being used");
        gNewDimensionName.clear();
        AddButton->setEnabled(false);
        return;
      }
    Text1->setBackColor(kWhite);
    gNewDimensionName = name;
    AddButton->setEnabled(true);
    AddButton->SetFocus();
    StatusBar->setCaption(" Add New Dimension");
  });
}

void Form202::AddButton_Click() {
  runHandler(this, "Add Dimension", [&] {
    if (gCurrentSV == SV::PartitionDimensions)
      m044AddNewDimension();
    else if (gCurrentSV == SV::PartitionMeasures && gAddMeasurePartitionDimension)
      gAddMeasurePartitionDimension();
  });
}

bool Form202::confirmPendingText() {
  if (!PendingTextBoxes::confirmPendingText()) return false;
  if (AddButton->Enabled()) AddButton_Click();
  return true;
}

void Form202::CloseButton_Click() {
  // A name typed and not confirmed is asked about first (Esc and the close box press Close).
  if (!settlePendingText(*this) || !isLoaded()) return;
  storeToSlot(*this, 202);
  Unload();
}

void m044InitForm202() {
  gCurrentProcName = "m044InitForm202";
  Form202& w = form<Form202>();
  m001StyleButton5(*w.CloseButton);
  m001StyleButton5(*w.AddButton);
  m001StyleButton6(*w.HelpButton);
  clearMessageBar(*w.MessageBar);
  w.AddButton->setEnabled(false);
  w.StatusBar->setCaption(" Enter Name of New Dimension");
  {
    SuppressEvents quiet;
    w.Text1->setText("");
  }
  w.Text1->setEnabled(true);
  w.Text1->setBackColor(kWhite);
  w.List1->setLocked(true);
  m007DisplayDimenList(*w.List1);
}

void m044ShowForm202() {
  m001CloseHelpWindow2();
  m044InitForm202();
  Form202& w = form<Form202>();
  placeFromSlot(w, 202);
  w.ShowModal();
}

void m044AddNewDimension() {
  gCurrentProcName = "m044AddNewDimension";
  Form202& w = form<Form202>();
  clearMessageBar(*w.MessageBar);
  w.AddButton->setEnabled(false);
  // The write of the cube shows its progress in the window's bars.
  setProcessingPanelSink({[&w](int panel, const std::string& caption) {
                            if (panel == 1) w.MessageBar->setCaption(caption);
                            if (panel == 2) w.StatusBar->setCaption(caption);
                          },
                          [] { DoEvents(); }, kWindowProgressInterval});
  // The write lets events through to show its progress; the buttons wait meanwhile.
  w.CloseButton->setEnabled(false);
  try {
    m044CountPartRecords();
    m044BuildRecordParts();
    const WorkingPartition& partition = workingPartition();
    m044AddPartitionDimension(partition.PartitionPartCount, partition.PartitionPartNames, gRecordParts,
                              gPartitionPartRecordCounts, gNewDimensionName);
    gRecordParts.Erase();
    w.StatusBar->setCaption("");
    {
      SuppressEvents quiet;
      w.Text1->setText("");
    }
    w.Text1->setEnabled(false);
    startEmptyPartition(dimensionCount());
    // The empty partition is stored before the lists show it, as the partition windows store theirs.
    m044PutPartitionData();
    m044DisplayDimenValueList();
    m044BuildSelectedPartValueList();
    m044InitForm197();
    m044InitForm198();
    m044InitForm199();
  } catch (...) {
    clearProcessingPanelSink();
    w.CloseButton->setEnabled(true);
    throw;
  }
  clearProcessingPanelSink();
  w.CloseButton->setEnabled(true);
  // W200 drew the parts that are now the new dimension's values: it shows the new, empty
  // partition at once rather than the old part colours until its Refresh. Drawn once the write's
  // progress no longer goes to this window's bars.
  m044InitForm200();
  m044InitForm196();
  m044InitForm202();
  w.Text1->setEnabled(false);
  w.StatusBar->setCaption("");
  {
    SuppressEvents quiet;
    w.List1->setLocked(false);
    if (w.List1->ListCount() >= dimensionCount()) w.List1->setListIndex(dimensionCount() - 1);
    w.List1->setLocked(true);
  }
  w.AddButton->setEnabled(false);
  showNotice(*w.MessageBar, " New Dimension Added");
}
