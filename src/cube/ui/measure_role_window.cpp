/*
 * Shows a cube's measures in a list and changes the measure that holds one role, with the optional
 * controls picked by MeasureListLook. A list click, Next or Prev ends in chooseMeasure, which
 * stores the measure, brings the jitter check up to date and then asks for the redraws. Jitter and
 * Reverse change a flag in gCube, save it, and then call the installed follow-ups. Those
 * follow-ups are one set shared by all these windows. Code that moves the selection or sets the
 * check itself does so under SuppressEvents, because the handlers of both return while
 * gSuppressEvents is 1.
 */
#include "cube/ui/measure_role_window.h"

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/ui/measure_list_filler.h"
#include "platform/controls/check_box.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "plots/scatter/double_plot_state.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

namespace {
// Shared by all measure list windows. Each pointer is tested before its call, so a null one just
// skips that step.
MeasureListFollowUps gMeasureListFollowUps;

constexpr int32_t kMeasureKeyWhite = 0xFFFFFF;
constexpr int32_t kMeasureKeyBlack = 0x000000;

// The design of W21 and W22, which the first constructor keeps for its callers.
MeasureListLook jitterAndReverseLook(int jitterTop, int jitterWidth) {
  // Everything but the two jitter numbers keeps its default, so the role stays Base. A member of
  // another role built this way has to override both roleMeasure and storeRoleMeasure.
  MeasureListLook look;
  look.jitterTop = jitterTop;
  look.jitterWidth = jitterWidth;
  return look;
}

// After Next or Prev: a step past the visible rows (the wrap from the last measure to the first
// too) scrolls the list just far enough to show the new row.
void keepMeasureRowVisible(ListGrid& list, int row) {
  // With top 3 and 5 rows shown, rows 3 to 7 are visible: row 8 makes 4 the top row, row 2 makes 2
  // the top row, and row 5 leaves the list alone. When no visible rows are reported, only the
  // upward scroll can happen.
  const int top = list.TopIndex();
  const int shown = list.VisibleRows();
  if (row < top) list.setTopIndex(row);
  else if (shown > 0 && row >= top + shown) list.setTopIndex(row - shown + 1);
}
}  // namespace

MeasureRoleWindow::MeasureRoleWindow(int windowNumber, const char* caption, int jitterTop, int jitterWidth)
    : MeasureRoleWindow(windowNumber, caption, jitterAndReverseLook(jitterTop, jitterWidth)) {}

MeasureRoleWindow::MeasureRoleWindow(int windowNumber, const char* caption, const MeasureListLook& look)
    : Form(windowNumber, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                                   .MinButton = false, .MaxButton = false}),
      m_look(look) {
  build(caption);
}

// Runs from the constructor after m_look is set. Controls the look leaves out stay null, so later
// code must test ReverseButton, JitterCheck and PicX before using them.
void MeasureRoleWindow::build(const char* caption) {
  setCaption(caption);
  // The members with Reverse are wider; those with the jitter check start the list lower.
  const int listWidth = m_look.reverse ? 3300 : 2640;
  const int listTop = m_look.jitter ? 840 : 540;
  Move(0, 0, listWidth + 120, 2904);
  QWidget* c = client();
  PrevButton = newButton(c, "", "&Prev", 60, 60, 795);
  NextButton = newButton(c, "", "&Next", 960, 60, 795);
  if (m_look.reverse) ReverseButton = newButton(c, "", "&Reverse", 1860, 60, 975);
  // Help ends flush with the list: at a list width of 3300 its left is 2985 and its right edge
  // 3360, which is also 60 + 3300.
  HelpButton = newButton(c, "", "?", listWidth + 60 - 375, 60, 375);
  if (m_look.jitter) {
    JitterCheck = std::make_unique<CheckBox>(c);
    JitterCheck->setCaption("Jitter This Measure");
    JitterCheck->Move(60, m_look.jitterTop, m_look.jitterWidth, 225);
  }
  if (m_look.key != MeasureKey::None) {
    PicX = std::make_unique<PictureBox>(c);
    PicX->setBorderStyle(0);
    PicX->Move(1860, m_look.keyTop, 255, 255);
    PicX->setBackColor(m_look.keyColour);
  }
  List1 = std::make_unique<ListGrid>(c);
  // Both designs end at the same height, 840 + 1995 = 540 + 2295 = 2835.
  List1->Move(60, listTop, listWidth, m_look.jitter ? 1995 : 2295);
  // Placed left of the visible area. It exists to take the focus away from the jitter check after
  // a click.
  DummyButton = newButton(c, "", "Dummy", -2000, 60, 795);

  // The handlers capture this, which works because the window owns the controls that hold them.
  List1->Click = [this] { List1_Click(); };
  NextButton->Click = [this] { NextButton_Click(); };
  PrevButton->Click = [this] { PrevButton_Click(); };
  if (JitterCheck) JitterCheck->Click = [this] { JitterCheck_Click(); };
  if (ReverseButton) ReverseButton->Click = [this] { ReverseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  if (PicX) PicX->onMouseDown = [this](int b, int s, float x, float y) { PicX_MouseDown(b, s, x, y); };
}

// Defined here because the header only forward-declares the control classes, and unique_ptr needs
// the complete types to delete them.
MeasureRoleWindow::~MeasureRoleWindow() = default;

// Measures are numbered from 1, while list rows count from 0. The handlers ask again each time
// instead of keeping a copy, so a role changed elsewhere is picked up.
int16_t MeasureRoleWindow::roleMeasure() {
  switch (m_look.role) {
    case MeasureRole::Fixed: return measureChoices().FixedMeasure;
    case MeasureRole::Running: return measureChoices().RunningMeasure;
    case MeasureRole::Base: break;
  }
  return measureChoices().BaseMeasure;
}

void MeasureRoleWindow::storeRoleMeasure(int16_t measure) {
  switch (m_look.role) {
    case MeasureRole::Fixed: return setFixedMeasure(measure);
    case MeasureRole::Running: return setRunningMeasure(measure);
    case MeasureRole::Base: break;
  }
  setBaseMeasure(measure);
}

void MeasureRoleWindow::Form_Load() {
  // A band given in the look wins. Otherwise it is the list's top plus 75 twips below it: 840 + 75
  // = 915 with the jitter check, 540 + 75 = 615 without.
  const int band = m_look.bandHeight != 0 ? m_look.bandHeight : m_look.jitter ? 915 : 615;
  m_margins = sizeMargins(*this, 120, band);
  setSizeLimits(m_look.minWidth != 0 ? m_look.minWidth : m_look.reverse ? 3540 : 2880, m_look.minHeight);
}

void MeasureRoleWindow::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  // A false result means no usable size came back, so the controls stay where they are.
  if (!freeSize(*this, m_margins, w, h)) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  listResized(w);
  // With the default inset of 375 and a list width of 3300 this gives 2985, the same place build
  // chose.
  if (m_look.helpRightInset != 0) HelpButton->setLeft(w + 60 - m_look.helpRightInset);
}

void MeasureRoleWindow::listResized(int) {}

void MeasureRoleWindow::setJitterCheck() {
  if (!JitterCheck) return;
  // Keeps JitterCheck_Click from taking this change for the user's and saving the flag again. A
  // measure outside the flag array shows as unchecked.
  SuppressEvents quiet;
  const int16_t m = roleMeasure();
  JitterCheck->setValue(gCube.MeasureJitter.inRange(m) && gCube.MeasureJitter(m) != 0 ? 1 : 0);
}

void MeasureRoleWindow::drawKeyCross(int32_t colour) {
  if (!PicX) return;
  // The two diagonals start and end slightly outside or at the edge of the 255-twip picture, so
  // the cross fills it.
  PicX->setDrawWidth(3);
  PicX->Line(-15, -15, 255, 255, colour);
  PicX->Line(-15, 225, 225, -15, colour);
}

void MeasureRoleWindow::eraseKey() {
  if (PicX) PicX->Cls();
}

namespace {
// The W29 click pair that a clickable key stands for: the fixed measure's key 1, the running's 2.
int16_t clickPairOfRole(MeasureRole role) { return role == MeasureRole::Running ? int16_t(2) : int16_t(1); }
}  // namespace

// Brings the key in line with the current state. A clickable key is crossed only while
// gMatrixClickPair holds its role's number, so a running list shows the cross at 2 and is erased
// at 1.
void MeasureRoleWindow::setKey() {
  switch (m_look.key) {
    case MeasureKey::None:
    case MeasureKey::Plain:
      break;
    case MeasureKey::Crossed:
      drawKeyCross(kMeasureKeyBlack);
      break;
    case MeasureKey::Clickable:
      if (gMatrixClickPair == clickPairOfRole(m_look.role)) drawKeyCross(kMeasureKeyWhite);
      else eraseKey();
      break;
  }
}

void MeasureRoleWindow::fill() {
  m001StyleButton5(*PrevButton);
  m001StyleButton5(*NextButton);
  if (ReverseButton) m001StyleButton5(*ReverseButton);
  m001StyleButton6(*HelpButton);
  setJitterCheck();
  setKey();
  // With one or two measures the step buttons are off; with two, the other measure is still chosen
  // by clicking the list.
  PrevButton->setEnabled(measureCount() > 2);
  NextButton->setEnabled(measureCount() > 2);
  // Undoes the disabling that an earlier fill did for a single measure, in case the cube has more
  // now.
  List1->setEnabled(true);
  m019InitListMeasForm(*List1);
  const int row = roleMeasure() - 1;
  {
    SuppressEvents quiet;
    List1->setListIndex(row);
  }
  // Four rows stay above the selected one where possible: row 7 gives top row 3, while row 2 gives
  // 0 instead of -2.
  List1->setTopIndex(row - 4 < 0 ? 0 : row - 4);
  // One measure: the list takes no clicks.
  if (measureCount() == 1) List1->setEnabled(false);
}

// The store must come first: setJitterCheck reads the flag through roleMeasure, and the redraws
// are meant to see the new measure. viaList is only passed on to the redraw.
void MeasureRoleWindow::chooseMeasure(int16_t measure, bool viaList) {
  storeRoleMeasure(measure);
  setJitterCheck();
  redrawAfterChoice(viaList);
}

void MeasureRoleWindow::redrawAfterChoice(bool viaList) {
  if (auto redraw = gMeasureListFollowUps.afterChoice) redraw(*this, viaList);
}

void MeasureRoleWindow::List1_Click() {
  if (gSuppressEvents == 1) return;
  const int index = List1->ListIndex();
  // No selection, or a click on the measure that already has the role, saves and redraws nothing.
  // Row 2 stands for measure 3.
  if (index < 0 || index + 1 == roleMeasure()) return;
  runHandler(this, "Click List", [&] { chooseMeasure(int16_t(index + 1), true); });
}

void MeasureRoleWindow::NextButton_Click() {
  runHandler(this, "Next Button", [&] {
    const int16_t old = roleMeasure();
    // Wraps at the end: of 5 measures, 3 leads to 4 and 5 leads to 1.
    const int16_t next = old + 1 > measureCount() ? int16_t(1) : int16_t(old + 1);
    {
      // Without this the new selection could reach List1_Click, which would choose the measure a
      // first time as a list click, before the call below.
      SuppressEvents quiet;
      List1->setListIndex(next - 1);
    }
    keepMeasureRowVisible(*List1, next - 1);
    chooseMeasure(next, false);
    // Comes after the redraws, so that the button has the focus again for the next step.
    NextButton->SetFocus();
  });
}

void MeasureRoleWindow::PrevButton_Click() {
  runHandler(this, "Prev Button", [&] {
    const int16_t old = roleMeasure();
    // Wraps at the start: of 5 measures, 1 leads to 5.
    const int16_t prev = old - 1 <= 0 ? measureCount() : int16_t(old - 1);
    {
      SuppressEvents quiet;
      List1->setListIndex(prev - 1);
    }
    keepMeasureRowVisible(*List1, prev - 1);
    chooseMeasure(prev, false);
    PrevButton->SetFocus();
  });
}

void MeasureRoleWindow::JitterCheck_Click() {
  if (gSuppressEvents == 1 || !JitterCheck) return;
  runHandler(this, "Jitter Check Box", [&] {
    // Only a value of 1 counts as checked; any other check box state is stored as 0.
    gCube.MeasureJitter.at(roleMeasure()) = int16_t(JitterCheck->Value() == 1 ? 1 : 0);
    saveMeasureFlags();
    if (auto refill = gMeasureListFollowUps.refillFlagLists) refill(*this);
    // The focus leaves the check box after the lists are refilled and before the plots are
    // redrawn.
    DummyButton->SetFocus();
    if (auto redraw = gMeasureListFollowUps.redrawAfterFlagChange) redraw(*this);
  });
}

void MeasureRoleWindow::ReverseButton_Click() {
  if (!ReverseButton) return;
  runHandler(this, "Reverse Button", [&] {
    // A reference into the cube's array, so the flip below is what saveMeasureFlags finds. Any
    // non-zero flag turns to 0.
    int16_t& flag = gCube.MeasureReversed.at(roleMeasure());
    flag = flag == 0 ? int16_t(1) : int16_t(0);
    saveMeasureFlags();
    if (auto refill = gMeasureListFollowUps.refillFlagLists) refill(*this);
    if (auto redraw = gMeasureListFollowUps.redrawAfterFlagChange) redraw(*this);
  });
}

// Moves the white cross to this key. A click in the fixed list sets pair 1 and erases the key of
// window 28; a click in the running list sets pair 2 and erases that of window 27.
void MeasureRoleWindow::PicX_MouseDown(int, int, float, float) {
  if (m_look.key != MeasureKey::Clickable) return;
  drawKeyCross(kMeasureKeyWhite);
  gMatrixClickPair = clickPairOfRole(m_look.role);
  // The other clickable key of the pair loses its cross.
  const int other = m_look.role == MeasureRole::Running ? 27 : 28;
  // The cast gives null when the window found is of another kind, and then there is no cross to
  // remove.
  if (auto* w = dynamic_cast<MeasureRoleWindow*>(FormRegistry::find(other))) w->eraseKey();
}

void MeasureRoleWindow::HelpButton_Click() { m001ShowHelpWindow(int16_t(Number()), Caption()); }

// Replaces the whole set, so a pointer left null also removes the one installed before.
void installMeasureListFollowUps(MeasureListFollowUps followUps) { gMeasureListFollowUps = followUps; }

bool measureListFollowUpsInstalled() {
  const MeasureListFollowUps& f = gMeasureListFollowUps;
  return f.afterChoice && f.refillFlagLists && f.redrawAfterFlagChange;
}
