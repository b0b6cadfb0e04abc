/*
 * Shows what depends on the dimension gDimensionToRemove and lets it be removed when the list is
 * empty. m025ShowForm149 places the window, has m025InitForm149 build the list and set the
 * buttons, and then shows it modally. The answer travels back in gDialogResult, which leave() sets
 * before unloading. During a removal the window also serves as the progress display, through a
 * processing sink that points into it.
 */
#include "subsets/ui/form149_dependencies.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/processing_progress.h"
#include "shell/start_values.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "subsets/dimension_dependencies.h"
#include "subsets/dimension_removal.h"
#include "subsets/ui/definition_window_parts.h"

namespace {
constexpr const char* kForm149Notice =
    "You cannot remove this dimension until the dependencies listed below have been removed.";
}  // namespace

Form149::Form149() : Form(149, modalDefinitionStyle(FormKind::FixedBorder)) {
  setCaption(kForm149Caption);
  setDesignedSize(3480, 5280);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 3255);
  RemoveButton = newButton(c, "RemoveButton", "&Remove", 60, 375, 975);
  CloseButton = newButton(c, "CloseButton", "&Close", 1140, 375, 975);
  HelpButton = newButton(c, "HelpButton", "?", 2940, 375, 375);
  StatusBar = newBar(c, "StatusBar", 60, 855, 3255);
  BarLook notice;
  notice.font = boldFont("Arial", 8.25);
  NoticePanel = newBar(c, "NoticePanel", 60, 1140, 3255, 675, notice);
  NoticePanel->setBackColor(0xE0E0E0);
  NoticePanel->setForeColor(0x0000C0);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 1875, 3255, 2910);
  RemoveButton->Click = [this] { RemoveButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  asksWithNegativeAnswer(CloseButton.get());
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form149::~Form149() = default;

// Pushed and popped under one name, here and in Form_QueryUnload.
void Form149::Form_Load() { m005PushModalForm("Form149"); }

void Form149::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form149");
}

void Form149::leave(int16_t result) {
  // Set before Unload, so the result is in place when the modal call returns to its caller.
  gDialogResult = result;
  storeToSlot(*this, 149, false);
  Unload();
}

void Form149::RemoveButton_Click() {
  runHandler(this, "Remove Button", [&] {
    // The removal's steps and the progress of its cube write show in this window's bars; the
    // buttons wait meanwhile, since the write lets events through.
    RemoveButton->setEnabled(false);
    CloseButton->setEnabled(false);
    // The sink's lambda holds this window's pointer, so it must be cleared before the window
    // unloads. That is why it is cleared both on the exception path and ahead of leave(0).
    setProcessingPanelSink({[this](int panel, const std::string& caption) {
                              if (panel == 1) MessageBar->setCaption(caption);
                              if (panel == 2) StatusBar->setCaption(caption);
                            },
                            [] { DoEvents(); }, kWindowProgressInterval});
    try {
      m025RemoveDimension();
    } catch (...) {
      clearProcessingPanelSink();
      throw;
    }
    clearProcessingPanelSink();
    // Reached when m025RemoveDimension returns normally; an exception skips it, so 0 is not
    // reported for a removal that threw.
    leave(0);
  });
}

void Form149::CloseButton_Click() {
  runHandler(this, "Close Button", [&] { leave(1); });
}

void Form149::HelpButton_Click() {
  runHandler(this, "Help Button", [&] { m001ShowShellHelp(149, Caption()); });
}

void m025InitForm149() {
  gCurrentProcName = "m025InitForm149";
  Form149& w = form<Form149>();
  m001StyleButton5(*w.CloseButton);
  m001StyleButton5(*w.RemoveButton);
  m001StyleButton6(*w.HelpButton);
  clearMessageBar(*w.MessageBar);
  // A number outside the cube's dimension names gives an empty name instead of an index error; the
  // bar then reads Remove "".
  const int16_t named = gDimensionToRemove;
  const std::string name =
      gCube.DimensionNames.inRange(named) ? gCube.DimensionNames(named) : std::string();
  w.StatusBar->setCaption(" Remove \"" + name + "\"");

  m025BuildDependencyList();
  // Named again after the call, since such procedures put their own name here and a later error
  // would be laid to the wrong one.
  gCurrentProcName = "m025InitForm149";
  if (gDependencyCount > 0) {
    w.RemoveButton->setEnabled(false);
    w.MessageBar->setCaption(" There are " + vbFormat(gDependencyCount, "#0") + " dependencies");
    w.NoticePanel->setCaption(kForm149Notice);
  } else {
    w.RemoveButton->setEnabled(true);
    w.MessageBar->setCaption(" There are NO dependencies");
    w.NoticePanel->setCaption("");
  }

  ListGrid& list = *w.List1;
  list.setRedraw(false);
  list.Clear();
  list.setColumns(2);
  // The count is also the highest row number, so with 12 dependencies the text "12" sets the width
  // of the number column.
  const std::string widest = vbFormat(gDependencyCount, "##0");
  int w0 = list.TextWidth(widest) + 60;
  // Starts from the heading's width, so the column fits it even with no rows; longer texts widen
  // it in the loop.
  int w1 = list.TextWidth("Dependency", true) + 120;
  for (int16_t i = 1; i <= gDependencyCount; ++i) {
    w1 = std::max(w1, list.TextWidth(gDependencyTexts(i)) + 120);
    list.AddItem(vbFormat(i, "##0") + "\t" + gDependencyTexts(i));
  }
  list.setColWidth(0, w0);
  list.setColWidth(1, w1);
  list.setColHeaderText(0, "");
  list.setColHeaderText(1, "Dependency");
  list.setColumnHeaders(true);
  list.setRedraw(true);
}

void m025ShowForm149() {
  Form149& w = form<Form149>();
  placeFromSlot(w, 149, false);
  m025InitForm149();
  // Preset to "not removed" after the filling and before the window opens, so closing it without a
  // button does not count as a removal.
  gDialogResult = 1;
  w.ShowModal();
}
