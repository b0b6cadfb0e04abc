/*
 * Lists what depends on the selected measure, then either removes it all or leaves the cube's
 * measures alone. m023InitForm120 builds the list and fills the grid; Remove deletes the
 * dependents, runs the removal as a Processing operation, rebuilds W105 and unloads.
 * gFunctionsSelectedMeasure says which measure is meant throughout, and gErrorOccurred brings a
 * failure back from the operation.
 */
#include "measures/ui/form120_dependencies.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "measures/defined_measure.h"
#include "measures/measure_removal.h"
#include "measures/ui/form105_measures.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/processing_codes.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "subsets/dimension_dependencies.h"
#include "subsets/subset_choices.h"
#include "subsets/ui/subset_windows.h"

Form120::Form120()
    : Form(120, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = false, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm120Caption);
  Move(3000, 2000);
  setDesignedSize(5280, 4380);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 5160, 225, BarLook{.blank = true});
  RemoveButton = newButton(c, "", "&Remove", 60, 375, 975);
  CloseButton = newButton(c, "", "&Close", 1140, 375, 975);
  HelpButton = newButton(c, "", "?", 4845, 375, 375);
  // A left edge of -2000 with a width of 795 puts this button outside the window, out of sight.
  DummyButton = newButton(c, "", "Dummy", -2000, 375, 795);
  StatusBar = newBar(c, "StatusBar", 60, 840, 5160, 225);
  NoticePanel = std::make_unique<Label>(c);
  NoticePanel->setFont(boldFont("Arial", 9));
  NoticePanel->Move(60, 1125, 5160, 480);
  NoticePanel->setCaption(
      "If you Remove this measure, then all of the dependencies listed below will be deleted from the Cube.");
  NoticePanel->setWordWrap(true);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 1665, 5160, 2640);
  RemoveButton->Click = [this] { RemoveButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  asksWithNegativeAnswer(CloseButton.get());
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form120::~Form120() = default;

// The name pushed here must be the one Form_QueryUnload pops, or the modal stack no longer matches
// the open windows.
void Form120::Form_Load() { m005PushModalForm("Form120"); }

void Form120::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form120");
}

void Form120::CloseButton_Click() {
  storeToSlot(*this, 120, false);
  Unload();
  // Nothing stored: what another program stored while the window was open is taken in now, not
  // at the next store or SV move, the measure chosen staying the choice where the file holds it.
  const std::string chosen = gCube.MeasureNames.inRange(gFunctionsSelectedMeasure) ? gCube.MeasureNames(gFunctionsSelectedMeasure) : "";
  // Name and number are both taken before the file is read, since reading can renumber the
  // measures.
  const int16_t number = gFunctionsSelectedMeasure;
  if (!takeInWhatTheFileHolds()) return;
  // The old number is the fallback, and 1 replaces it when it exceeds the new count: number 7 with
  // 5 measures left gives 1. The loop then overrides this wherever the kept name is found, so a
  // measure that moved from 7 to 3 is selected as 3.
  gFunctionsSelectedMeasure = number <= measureCount() ? number : int16_t(1);
  for (int16_t m = 1; m <= measureCount(); ++m)
    if (gCube.MeasureNames(m) == chosen) gFunctionsSelectedMeasure = m;
}

void Form120::HelpButton_Click() { m001ShowShellHelp(120, Caption()); }

void Form120::RemoveButton_Click() {
  // Cleared first, so that a 1 found after the operation belongs to this removal and not to an
  // earlier error.
  gErrorOccurred = 0;
  // The Id is compared afterwards, not the position, because a removal can leave a different
  // subset at the same index.
  const int16_t activeId = gCube.Subsets(activeSubset()).Id;
  m023RemoveMeasureDependents();
  // Copied before the operation: afterwards the same index may belong to another measure, or to
  // none.
  const std::string name = gCube.MeasureNames(gFunctionsSelectedMeasure);
  m001ShowProcessing(opRemoveFMeasure, true);
  // A failure was reported and the workspace reset: nothing is said to be removed.
  if (gErrorOccurred == 1) return;
  // An active subset that tested the measure went with it and the Universal Subset is active:
  // the per-value counts stored for the active subset are counted again, as after any choice.
  if (gCube.Subsets(activeSubset()).Id != activeId) m031CountActiveSubsetValues();
  // W105 is rebuilt before its status bar is set, so that the rebuild cannot overwrite the
  // message.
  m023InitForm105();
  form<Form105>().StatusBar->setCaption(" \"" + name + "\" has been removed");
  storeToSlot(*this, 120, false);
  Unload();
}

// The selected measure must exist when this is called, as its name is read by index for the status
// bar.
void m023InitForm120() {
  gCurrentProcName = "m023InitForm120";
  Form120& w = form<Form120>();
  m001StyleButton5(*w.CloseButton);
  m001StyleButton5(*w.RemoveButton);
  m001StyleButton6(*w.HelpButton);
  clearMessageBar(*w.MessageBar);
  w.StatusBar->setCaption(" Remove \"" + gCube.MeasureNames(gFunctionsSelectedMeasure) + "\"");
  // This has to precede the message and the grid, which both read gDependencyCount.
  m023BuildDependencyList();
  w.RemoveButton->setEnabled(true);
  if (gDependencyCount == 0) w.MessageBar->setCaption(" There are NO dependencies");
  else w.MessageBar->setCaption(" There are " + vbFormat(gDependencyCount, "#0") + " dependencies");
  ListGrid& list = *w.List1;
  // Lives until the function returns, so events stay suppressed while the grid is refilled.
  SuppressEvents quiet;
  list.Clear();
  list.setColumns(2);
  list.setColumnHeaders(true);
  list.setColHeaderText(0, "");
  list.setColHeaderText(1, "Dependency");
  // The text column starts at the heading's width and grows to the widest entry, with 120 added to
  // each. A heading of 1000 and texts of 800 and 2400 give 2520.
  int widest = list.TextWidth("Dependency", true) + 120;
  for (int16_t i = 1; i <= gDependencyCount; ++i) {
    widest = std::max(widest, list.TextWidth(gDependencyTexts(i)) + 120);
    list.AddItem(vbFormat(i, "##0") + "\t" + gDependencyTexts(i));
  }
  // The count is the highest row number and so the one needing the most room: 12 dependencies size
  // the column for "12".
  list.setColWidth(0, list.TextWidth(vbFormat(gDependencyCount, "##0")) + 60);
  list.setColWidth(1, widest);
}

void installForm120() {
  registerProcessingProcedure(opRemoveFMeasure, [] { m023LockedRemoveFMeasure(); });
}
