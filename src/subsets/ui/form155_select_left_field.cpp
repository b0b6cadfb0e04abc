/*
 * Lets the user pick the field of an atomic predicate and passes the choice on through globals.
 * gPredicateFieldKind decides which list is shown: the option buttons set it and call
 * m031InitForm155 to refill the window. A list click stores the field number, then prepares and
 * opens W156 for a dimension or W157 for a measure. Close returns to W154, while Done closes W154
 * too.
 */
#include "subsets/ui/form155_select_left_field.h"

#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/definition_window_parts.h"
#include "subsets/ui/form154_subset_type.h"
#include "subsets/ui/form156_define_dimension_predicate.h"
#include "subsets/ui/form157_define_measure_predicate.h"
#include "subsets/ui/subset_windows.h"

Form155::Form155() : Form(155, modalDefinitionStyle()) {
  setCaption(" W155-M  Select Left Field");
  Move(0, 0, 4500, 4800);
  QWidget* c = client();
  DoneButton = makeButton(c, "DoneButton", "&Done", 60, 60);
  CloseButton = makeButton(c, "CloseButton", "&Close", 960, 60);
  HelpButton = makeButton(c, "HelpButton", "?", 3900, 60, 375);
  MessageBar = makeBar(c, "MessageBar", 495, 4260);
  StatusBar = makeBar(c, "StatusBar", 810, 4260);
  FTypeX[0] = makeOption(c, "Dimension", 0, 60, 1125, 1455, 0xFF0000);
  FTypeX[1] = makeOption(c, "Measure", 1, 1620, 1125, 1455, 0xFF0000);
  List1 = std::make_unique<ListGrid>(c);
  List1->Name = "List1";
  List1->Move(60, 1455, 4260, 2800);
  // The index is captured by value because the handlers run long after the loop variable is gone.
  for (int i = 0; i < 2; ++i) FTypeX[i]->Click = [this, i] { FTypeX_Click(i); };
  List1->Click = [this] { List1_Click(); };
  DoneButton->Click = [this] { DoneButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { m001ShowShellHelp(155, Caption()); };
}

Form155::~Form155() = default;

void Form155::Form_Load() {
  m005PushModalForm("Form155");
  setSizeLimits(4500, 3600);
}

void Form155::Form_Resize() {
  if (gSuppressEvents == 1) return;
  const int w = ScaleWidth() - 120;
  // 1515 is the list's top at 1455 plus 60 below it; the 120 above is 60 on each side. A
  // ScaleWidth of 4380 gives a list 4260 wide.
  const int h = ScaleHeight() - 1515;
  if (w <= 0 || h <= 0) return;
  MessageBar->setWidth(w);
  StatusBar->setWidth(w);
  List1->Move(60, 1455, w, h);
  HelpButton->setLeft(ScaleWidth() - 435);
}

void Form155::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form155");
}

void m031InitForm155() {
  gCurrentProcName = "m031InitForm155";
  Form155& w = form<Form155>();
  m001StyleButton5(*w.CloseButton);
  m001StyleButton5(*w.DoneButton);
  m001StyleButton6(*w.HelpButton);
  clearMessageBar(*w.MessageBar);
  w.StatusBar->setCaption("");
  w.FTypeX[0]->setEnabled(dimensionCount() != 0);
  {
    // Setting the option could raise its Click, and FTypeX_Click calls this function again;
    // suppression breaks that circle.
    SuppressEvents quiet;
    w.FTypeX[gPredicateFieldKind == 1 ? 1 : 0]->setValue(true);
  }
  if (gPredicateFieldKind == 1) {
    w.StatusBar->setCaption(" Select a Measure");
    m007DisplayMeasList(*w.List1);
  } else {
    w.StatusBar->setCaption(" Select a Dimension");
    // With no dimensions the list is emptied, so measure rows from before can't be clicked as
    // dimensions.
    if (dimensionCount() != 0) {
      m007DisplayDimenList(*w.List1);
    } else {
      w.List1->Clear();
    }
  }
}

void Form155::FTypeX_Click(int index) {
  if (gSuppressEvents == 1) return;
  gPredicateFieldKind = int16_t(index);
  m031InitForm155();
}

void Form155::List1_Click() {
  if (gSuppressEvents == 1) return;
  const int row = List1->ListIndex();
  // No row is selected at -1, and row + 1 would then store field number 0.
  if (row < 0) return;
  runHandler(this, "Click List", [this, row] {
    clearMessageBar(*MessageBar);
    m001CloseShellHelp();
    if (gPredicateFieldKind == 0) {
      gPredicateDimension = int16_t(row + 1);
      m031InitForm156();
      Form156& w = form<Form156>();
      placeFromSlot(w, 156);
      w.ShowModal();
    } else {
      // Stored before m031InitForm157, which reads it for the range text. Fields count from 1, so
      // row 0 becomes measure 1.
      gPredicateMeasure = int16_t(row + 1);
      m031InitForm157();
      Form157& w = form<Form157>();
      placeFromSlot(w, 157);
      w.ShowModal();
    }
  });
}

void Form155::DoneButton_Click() {
  storeToSlot(*this, 155);
  Unload();
  // W154 is still waiting in its own ShowModal call for this window; once both are unloaded, its
  // isLoaded() check skips the button. The lookup allows for W154 not being open.
  if (auto* w154 = FormRegistry::findType<Form154>()) {
    storeToSlot(*w154, 154, false);
    w154->Unload();
  }
}

void Form155::CloseButton_Click() {
  storeToSlot(*this, 155);
  Unload();
}
