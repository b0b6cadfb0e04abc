/*
 * Keeps a list of subsets open beside the plots, where the user picks a row and makes that subset
 * the active one or the brush. gSubsetWindowShown and gSubsetDefinitionShown record which windows
 * are wanted, apart from whether they are visible, so both can be hidden and later brought back. A
 * click in the list stores the selection and refills the window through m031InitForm159. The
 * Active, Brush and Clear handlers change the choice first, then rebuild the list, mark the row
 * and set the buttons, and redraw the plots after that.
 */
#include "subsets/ui/form159_active_subset_and_brush.h"

#include "cube/cube_state.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "shell/control_file.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/frame_calls.h"
#include "shell/ui/help_windows.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/form158_subset_definition.h"
#include "subsets/ui/subset_windows.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/redraw_current_sv.h"

int16_t gSubsetWindowShown = 0;
int16_t gSubsetDefinitionShown = 0;

namespace {
// Five buttons and the "?" in a row across the design width of 4716 twips: the "?" keeps its
// place 60 from the right edge and the buttons end 66 before it, so none covers another.
constexpr int kForm159ButtonWidth = 795;
// A gap of 45 follows each button. The fifth starts at 60 + 4 * 840 = 3420 and ends at 4215, and
// the "?" starts at 4281.
constexpr int kForm159ButtonStep = 840;

// The button belongs to the unique_ptr passed in. The raw pointer returned only lets the
// constructor attach Click in the same statement.
PushButton* makeButton(std::unique_ptr<PushButton>& b, QWidget* parent, const char* name,
                       const char* caption, int left, int top, int width) {
  b = std::make_unique<PushButton>(parent);
  b->Name = name;
  b->setCaption(caption);
  b->Move(left, top, width, 375);
  return b.get();
}

// Null when the registry holds no window 159, so callers must test the result. Visibility is not
// checked.
Form159* shownForm159() {
  return dynamic_cast<Form159*>(FormRegistry::find(159));
}
}  // namespace

Form159::Form159()
    : Form(159, FormStyle{.Kind = FormKind::Sizable, .ControlBox = false, .MinButton = false,
                          .MaxButton = false}) {
  setCaption(kForm159Caption);
  Move(9630, 9210, 4830, 2610);
  QWidget* c = client();
  makeButton(ActiveSubsetButton, c, "ActiveSubsetButton", "&Active", 60, 60, kForm159ButtonWidth)->Click = [this] {
    ActiveSubsetButton_Click();
  };
  makeButton(BrushSubsetButton, c, "BrushSubsetButton", "&Brush", 60 + kForm159ButtonStep, 60, kForm159ButtonWidth)->Click = [this] {
    BrushSubsetButton_Click();
  };
  makeButton(ClearButton, c, "ClearButton", "Cl&ear", 60 + 2 * kForm159ButtonStep, 60, kForm159ButtonWidth)->Click = [this] {
    ClearButton_Click();
  };
  makeButton(ShowButton, c, "ShowButton", "&Show", 60 + 3 * kForm159ButtonStep, 60, kForm159ButtonWidth)->Click = [this] {
    ShowButton_Click();
  };
  makeButton(CloseButton, c, "CloseButton", "&Close", 60 + 4 * kForm159ButtonStep, 60, kForm159ButtonWidth)->Click = [this] {
    CloseButton_Click();
  };
  makeButton(HelpButton, c, "HelpButton", "?", 4716 - 60 - 375, 60, 375)->Click = [this] {
    m001ShowHelpWindow(159, Caption());
  };
  List1 = std::make_unique<ListGrid>(c);
  List1->Name = "List1";
  List1->Move(60, 480, 4596, 1668);
  List1->Click = [this] { List1_Click(); };
  ShowButton->setBackColor(kButtonIdleColour);
}

Form159::~Form159() = default;

void Form159::Form_Load() {
  m_margins = sizeMargins(*this, 120, 600);
  // The limits are a client area of 4716 by 2208 plus the border, measured as outer minus inner
  // size. The height is the list's top 480, its designed 1668 and 60 below it.
  setSizeLimits(4716 + Width() - ScaleWidth(), 2208 + Height() - ScaleHeight());
}

void Form159::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (freeSize(*this, m_margins, w, h)) List1->Move(60, 480, w, h);
  // Keeps the right edge of the "?" in line with the list's: at the designed width of 4596 this
  // gives 4281, the place set in the constructor.
  if (w > 0) HelpButton->setLeft(w + 60 - 375);
}

// Reads the selected and the brush subset afresh, so it has to run after either of them changes.
// Clear is enabled only while a brush subset is set, 0 meaning none.
void m031EnableForm159Buttons() {
  Form159& w = form<Form159>();
  w.ActiveSubsetButton->setEnabled(canBecomeActiveSubset(selectedSubset()));
  w.BrushSubsetButton->setEnabled(canBecomeBrushSubset(selectedSubset()));
  w.ClearButton->setEnabled(brushSubset() != 0);
}

// Serves as first fill and as refresh: it runs before the window is shown, after a row is clicked
// and when another window has added a subset.
void m031InitForm159() {
  gCurrentProcName = "m031InitForm159";
  Form159& w = form<Form159>();
  for (PushButton* b : {w.ActiveSubsetButton.get(), w.BrushSubsetButton.get(),
                        w.ClearButton.get(), w.CloseButton.get()})
    m001StyleButton5(*b);
  // The back colour of Show tells whether W158 is on, so it is read before the styling and put
  // back afterwards.
  const int32_t showColour = w.ShowButton->BackColor();
  m001StyleButton5(*w.ShowButton);
  w.ShowButton->setBackColor(showColour);
  m001StyleButton6(*w.HelpButton);
  m031BuildSubsetList(*w.List1);
  // The mark goes on the rows just built, so this must follow the rebuilding of the list.
  markSubsetRow(*w.List1, selectedSubset());
  m031EnableForm159Buttons();
}

void Form159::ActiveSubsetButton_Click() {
  runHandler(this, "Active Button", [this] {
    // The button's enabled state dates from the last refresh, so the condition is tested again at
    // the click.
    if (!canBecomeActiveSubset(selectedSubset())) return;
    m031SetActiveSubset(selectedSubset());
    m031BuildSubsetList(*List1);
    markSubsetRow(*List1, selectedSubset());
    m031EnableForm159Buttons();
    // Here the current SV decides whether a redraw is needed, whereas Brush and Clear redraw
    // without asking.
    if (redrawsForNewActiveSubset(gCurrentSV)) m018RedrawCurrentSV();
    m031CountActiveSubsetValues();
    runActiveSubsetStep();
  });
}

void Form159::BrushSubsetButton_Click() {
  runHandler(this, "Brush Button", [this] {
    if (!canBecomeBrushSubset(selectedSubset())) return;
    m031SetBrushSubset(selectedSubset());
    m031BuildSubsetList(*List1);
    markSubsetRow(*List1, selectedSubset());
    m031EnableForm159Buttons();
    m018RedrawCurrentSV();
    // An optional hook, tested because it may be unset. It runs after the redraw, when the new
    // brush subset is already in place.
    if (gBrushChangedProcedure) gBrushChangedProcedure();
  });
}

void Form159::ClearButton_Click() {
  runHandler(this, "Clear Button", [this] {
    m031ClearBrushSubset();
    m031BuildSubsetList(*List1);
    markSubsetRow(*List1, selectedSubset());
    m031EnableForm159Buttons();
    m018RedrawCurrentSV();
    if (gBrushChangedProcedure) gBrushChangedProcedure();
  });
}

void Form159::ShowButton_Click() { m031ToggleForm158(*ShowButton); }

void Form159::CloseButton_Click() {
  gSubsetWindowShown = 0;
  setSubsetButtonColour(kButtonIdleColour);
  // The placement goes into the control record so that m031ToggleForm159 can put the window back
  // in the same place when it next opens.
  gControl.ActiveSubsetWindowLeft = float(Left());
  gControl.ActiveSubsetWindowTop = float(Top());
  gControl.ActiveSubsetWindowWidth = float(Width());
  gControl.ActiveSubsetWindowHeight = float(Height());
  writeControlRecord();
  Hide();
  if (gSubsetDefinitionShown == 1) {
    ShowButton->setBackColor(kButtonIdleColour);
    m031HideForm158();
  }
}

void Form159::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [this] {
    // ListIndex counts from 0 and is -1 without a selection, while subsets count from 1. Row 0
    // gives subset 1, and no selection gives 0, which is ignored.
    const int n = List1->ListIndex() + 1;
    if (n == 0) return;
    // The selection is stored first because m031InitForm159 reads it to mark the row and set the
    // buttons.
    setSelectedSubset(int16_t(n));
    m031InitForm159();
    m031InitForm158();
  });
}

void m031ToggleForm159() {
  if (gSubsetWindowShown == 1) {
    // The flag can be 1 while no window is registered, so the flags and the button colour are
    // reset in either case and only the window's own steps depend on w.
    Form159* w = shownForm159();
    gSubsetWindowShown = 0;
    setSubsetButtonColour(kButtonIdleColour);
    if (w) {
      gControl.ActiveSubsetWindowLeft = float(w->Left());
      gControl.ActiveSubsetWindowTop = float(w->Top());
      gControl.ActiveSubsetWindowWidth = float(w->Width());
      gControl.ActiveSubsetWindowHeight = float(w->Height());
      writeControlRecord();
    }
    if (gSubsetDefinitionShown == 1) {
      if (w) w->ShowButton->setBackColor(kButtonIdleColour);
      m031HideForm158();
      gSubsetDefinitionShown = 0;
    }
    if (w) w->Hide();
    return;
  }
  gSubsetWindowShown = 1;
  setSubsetButtonColour(kButtonBusyColour);
  Form159& w = form<Form159>();
  // A stored width of 0 counts as no saved placement, and the window then keeps the place it has.
  if (gControl.ActiveSubsetWindowWidth > 0)
    w.Move(int(gControl.ActiveSubsetWindowLeft), int(gControl.ActiveSubsetWindowTop),
           int(gControl.ActiveSubsetWindowWidth), int(gControl.ActiveSubsetWindowHeight));
  m031InitForm159();
  w.Show();
}

void m031ShowSubsetWindowsAfterSVStart() {
  // The flag outlives m031HideSubsetWindows, so a window hidden for one SV returns here for the
  // next, and one the user closed stays closed.
  if (gSubsetWindowShown != 1) return;
  Form159& w = form<Form159>();
  m031InitForm159();
  w.Show();
  w.ZOrder(0);
  if (gSubsetDefinitionShown == 1) {
    w.ShowButton->setBackColor(kButtonBusyColour);
    m031ShowForm158();
  }
}

void m031HideSubsetWindows() {
  if (Form* w = FormRegistry::find(159)) w->Hide();
  if (Form* d = FormRegistry::find(158)) d->Hide();
}

// The flag alone decides the direction. The button is passed in so that whichever window was
// clicked gets the matching colour.
void m031ToggleForm158(PushButton& showButton) {
  if (gSubsetDefinitionShown == 1) {
    gSubsetDefinitionShown = 0;
    showButton.setBackColor(kButtonIdleColour);
    m031HideForm158();
    return;
  }
  gSubsetDefinitionShown = 1;
  showButton.setBackColor(kButtonBusyColour);
  m031ShowForm158();
}

void m031UnlockForm159List() {
  if (Form159* w = FormRegistry::findType<Form159>()) w->List1->setLocked(false);
}
