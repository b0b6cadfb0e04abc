/*
 * Shows the chosen variables as rows and lets the user switch the dimension and measure flags of
 * the current row before going on to W6. The flags live in the gChoice arrays, not in the
 * controls: a click on a box asks the toggle functions, and m006InitForm007 then redraws the list,
 * the boxes and the standing message from the arrays. gCurrentChoice counts from 1 and ties the
 * selected row to the boxes. Next needs at least one dimension; it closes this window and opens W6
 * modally.
 */
#include "import/ui/form007_dimensions_and_measures.h"

#include "import/dimension_choice.h"
#include "import/ui/form006_name_cube.h"
#include "import/ui/import_window_parts.h"
#include "import/variable_types.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

namespace {
// Only 1 reads as YES; any other value reads as NO.
const char* yesNo(int16_t flag) { return flag == 1 ? "YES" : "NO"; }
}  // namespace

Form007::Form007()
    : Form(7, FormStyle{.MdiChild = false, .ControlBox = false, .MinButton = false,
                        .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(kForm007Caption);
  setDesignedSize(3948, 4020);
  MessageBar = makeBar(client(), "MessageBar", 60, 60, 3825);
  NextButton = makeButton(client(), "NextButton", "&Next", 60, 375);
  CancelButton = makeButton(client(), "CancelButton", "C&ancel", 1140, 375);
  HelpButton = makeButton(client(), "HelpButton", "?", 3510, 375, 375, 375);
  StatusBar = makeBar(client(), "StatusBar", 60, 840, 3825);
  DimenCheck = std::make_unique<CheckBox>(client());
  DimenCheck->Name = "DimenCheck";
  DimenCheck->setCaption("Dimen?");
  DimenCheck->setAlignment(1);
  DimenCheck->setFont(arialFont(true));
  DimenCheck->Move(60, 1140, 975, 225);
  DimenLabel = std::make_unique<Label>(client());
  DimenLabel->Name = "DimenLabel";
  DimenLabel->setFont(arialFont(false));
  DimenLabel->Move(1080, 1140, 435, 225);
  MeasCheck = std::make_unique<CheckBox>(client());
  MeasCheck->Name = "MeasCheck";
  MeasCheck->setCaption("Meas?");
  MeasCheck->setAlignment(1);
  MeasCheck->setFont(arialFont(true));
  MeasCheck->Move(1920, 1140, 915, 225);
  MeasLabel = std::make_unique<Label>(client());
  MeasLabel->Name = "MeasLabel";
  MeasLabel->setFont(arialFont(false));
  MeasLabel->Move(2880, 1140, 435, 225);
  List1 = std::make_unique<ListGrid>(client());
  List1->Name = "List1";
  List1->Move(60, 1440, 3825, 2505);
  DummyButton = makeButton(client(), "DummyButton", "", -2000, 375);

  NextButton->Click = [this] { NextButton_Click(); };
  CancelButton->Click = [this] { CancelButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  DimenCheck->Click = [this] { DimenCheck_Click(); };
  MeasCheck->Click = [this] { MeasCheck_Click(); };
  List1->Click = [this] { List1_Click(); };
  // A press in the list brings back the standing message instead of just clearing the bar, so an
  // old refusal or OK goes while the reminder about a missing dimension stays.
  List1->MouseDown = [this](int, int, float, float) { showStandingMessage(); };
}

Form007::~Form007() = default;

void Form007::Form_Load() {
  setSizeLimits(4065, 3660);
  m005PushModalForm("Form007");
}

void Form007::Form_Activate() { DummyButton->SetFocus(); }

void Form007::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, 120, 1515, w, h)) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  StatusBar->setWidth(w);
  MessageBar->setWidth(w);
  // With w = 3825 the button lands at 3510 and ends at 3885, level with the list and the bars.
  HelpButton->setLeft(w + 60 - 375);
}

void Form007::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form007");
}

void Form007::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form007::List1_Click() {
  if (gSuppressEvents == 1) return;
  // ListIndex counts from 0 and is -1 without a selection, so adding 1 gives the choice number and
  // 0 means no row: index 2 becomes choice 3.
  const int row = List1->ListIndex() + 1;
  if (row == 0) return;
  DummyButton->SetFocus();
  gCurrentChoice = int16_t(row);
  m006ShowDimenMeasChoice();
}

// Next stays off while no variable is a dimension: the cube could not be built, and the road
// through W6 would end only in the build's refusal.
void Form007::showStandingMessage() {
  const bool anyDimension = anyChoiceIsDimension();
  NextButton->setEnabled(anyDimension);
  if (anyDimension)
    ClearMessageBar();
  else
    showWarning(*MessageBar, kNoDimensionChosenMessage);
}

// An accepted change that leaves no dimension is not " OK": the refill has put the reminder up,
// and it stays.
void Form007::showRuleAnswer(const std::string& refusal) {
  // The refill comes first because it sets the message bar itself and would wipe a refusal shown
  // earlier. It also sets both boxes back to the stored flags, which undoes the tick of a refused
  // click.
  m006InitForm007();
  if (!refusal.empty())
    showWarning(*MessageBar, refusal);
  else if (anyChoiceIsDimension())
    showNotice(*MessageBar, " OK");
}

void Form007::DimenCheck_Click() {
  // m006ShowDimenMeasChoice sets the box from code with events suppressed; without this check such
  // a change could toggle the flag again.
  if (gSuppressEvents == 1) return;
  DummyButton->SetFocus();
  // The flag to toggle is found through gCurrentChoice and the box's own value is not read. An
  // empty answer means the change was accepted, any other text is the refusal to show.
  showRuleAnswer(toggleChoiceDimen(gCurrentChoice));
}

void Form007::MeasCheck_Click() {
  if (gSuppressEvents == 1) return;
  DummyButton->SetFocus();
  showRuleAnswer(toggleChoiceMeas(gCurrentChoice));
}

void Form007::NextButton_Click() {
  gErrorOccurred = 0;
  // The flags are asked again here, so going on does not rest on the button having been disabled
  // in time.
  if (!anyChoiceIsDimension()) {
    showWarning(*MessageBar, kNoDimensionChosenMessage);
    return;
  }
  try {
    gDialogResult = 0;
    storeToSlot(*this, 7);
    Unload();
    m002InitForm006();
    Form006& w6 = form<Form006>();
    placeFromSlot(w6, 6);
    w6.ShowModal();
  } catch (const RuntimeError& e) {
    // The form may be unloaded by now, so it is looked up by number and not passed as this.
    m005ReportError(errorActionText(kForm007Caption, "Create Button"), FormRegistry::find(7), e);
  }
}

void Form007::CancelButton_Click() {
  gErrorOccurred = 0;
  try {
    gDialogResult = 1;
    storeToSlot(*this, 7);
    Unload();
  } catch (const RuntimeError& e) {
    m005ReportError(errorActionText(kForm007Caption, "Cancel Button"), FormRegistry::find(7), e);
  }
}

void Form007::HelpButton_Click() { m001ShowShellHelp(7, Caption()); }

void m006ShowDimenMeasChoice() {
  Form007* w = FormRegistry::findType<Form007>();
  // Without an open W7 there is nothing to update, and a choice number outside 1 to gChoiceCount
  // has no flags to show.
  if (!w || gCurrentChoice < 1 || gCurrentChoice > gChoiceCount) return;
  SuppressEvents suppress;
  w->DimenCheck->setValue(gChoiceDimenFlags(gCurrentChoice));
  w->DimenLabel->setCaption(yesNo(gChoiceDimenFlags(gCurrentChoice)));
  w->MeasCheck->setValue(gChoiceMeasFlags(gCurrentChoice));
  w->MeasLabel->setCaption(yesNo(gChoiceMeasFlags(gCurrentChoice)));
}

void m006InitForm007() {
  Form007& w = form<Form007>();
  m001StyleButton5(*w.NextButton);
  m001StyleButton5(*w.CancelButton);
  m001StyleButton6(*w.HelpButton);
  // A file of numbers alone opens here without a dimension; the build would refuse it only at
  // the last step, so the user hears it while a Numeric variable can still be made one.
  w.showStandingMessage();
  // A row kept from an earlier, longer choice list would point past the rows.
  if (gCurrentChoice < 1 || gCurrentChoice > gChoiceCount) gCurrentChoice = 1;
  // With no choice rows gCurrentChoice is 1 but gChoiceCount is 0, so this call returns without
  // touching the boxes, and no row is selected at the end.
  m006ShowDimenMeasChoice();
  ListGrid& list = *w.List1;
  SuppressEvents suppress;
  // Redrawing is off while the rows are replaced and has to be turned on again below.
  list.setRedraw(false);
  list.Clear();
  list.setColumns(5);
  // Tabs part the five columns, in the order of the headers set below. Choice 2 with a dimension
  // flag of 1 and a measure flag of 0 starts with 2 and ends in YES and NO.
  for (int16_t k = 1; k <= gChoiceCount; ++k)
    list.AddItem(vbFormat(k, "##0") + "\t" + gChoiceNames(k) + "\t" + dataTypeName(gChoiceTypes(k)) +
                 "\t" + yesNo(gChoiceDimenFlags(k)) + "\t" + yesNo(gChoiceMeasFlags(k)));
  list.setColHeaderText(0, "");
  list.setColHeaderText(1, "Name");
  list.setColHeaderText(2, "Data Type");
  list.setColHeaderText(3, "Dimen?");
  list.setColHeaderText(4, "Meas?");
  list.setColumnHeaders(true);
  list.FitColumns(0);
  // A header field makes a name of up to 156 characters: only such a name is cut.
  list.setNameColumns({1});
  list.setRedraw(true);
  // Turns the choice number back into the list's row, which counts from 0. Events are still
  // suppressed here, so List1_Click does not run and move the focus.
  if (gChoiceCount > 0) list.setListIndex(gCurrentChoice - 1);
}
