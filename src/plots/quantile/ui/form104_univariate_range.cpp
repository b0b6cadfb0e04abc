/*
 * Lets the user narrow the quantile measure to the values between a maximum and a minimum, set by
 * a click in the list, a drag on a pad or a typed number. Every way ends in the shared rows
 * gRangeMaxRow and gRangeMinRow, which count from 0, while gRangeValues counts from 1 and runs
 * from the largest value down. Each bound shown also moves its line on window 67.
 * m014InitForm104() builds the values and must run before a row means anything. Magnify and Clear
 * then change the measure, save its flags and draw the plots again.
 */
#include "plots/quantile/ui/form104_univariate_range.h"

#include <algorithm>

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/core/screen.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_parsing.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "plots/quantile/univariate_range.h"
#include "plots/quantile/ui/form063_sv_manager.h"
#include "plots/quantile/ui/form065_quantile_measure.h"
#include "plots/quantile/ui/form067_quantile_plot.h"
#include "plots/quantile/ui/form068_histogram.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/form126_confirm_create.h"
#include "subsets/ui/form159_active_subset_and_brush.h"
#include "shell/ui/form053_please_confirm_delete.h"

namespace {
// Each pad has the colour of its bound, and the bound's heading takes it too when the mode is set
// from a pad or at the start.
constexpr int32_t kW104MaxColour = 0x0000C0;
constexpr int32_t kW104MinColour = 0xC00000;

std::string rangeValueText(float v) { return singleToText(v); }

std::unique_ptr<Panel3D> w104Panel(QWidget* c, const std::string& caption, int l, int t, int w) {
  auto p = std::make_unique<Panel3D>(c);
  p->setCaption(caption);
  p->Move(l, t, w, 225);
  return p;
}

std::unique_ptr<PictureBox> w104Pad(QWidget* c, int left, int32_t colour) {
  auto p = std::make_unique<PictureBox>(c);
  p->Move(left, 1680, 1275, 225);
  p->setBackColor(colour);
  p->setFillStyle(0);
  return p;
}

std::unique_ptr<TextBox> w104Text(QWidget* c, int left) {
  auto t = std::make_unique<TextBox>(c);
  t->setBorderStyle(0);
  t->setFont(boldFont("MS Sans Serif", 7.8));
  t->Move(left, 2010, 855, 225);
  return t;
}

void setPanel(Panel3D& p, int32_t back, int32_t fore) {
  p.setBackColor(back);
  p.setForeColor(fore);
}

// For values the program writes itself. With events suppressed the Change handler returns at once,
// so the box is not painted as a pending edit.
void setText(TextBox& box, float value) {
  SuppressEvents quiet;
  box.setText(rangeValueText(value));
}

// The confirmation window for a range subset: white on black in this SV.
void fillConfirmCreateForRange(Form126& w) {
  m001StyleButton1(*w.CreateButton);
  m001StyleButton1(*w.NoCreateButton);
  w.StatusBar->setCaption(" Create Range Subset . . .");
  w.StatusBar->setBackColor(0);
  w.StatusBar->setForeColor(0xFFFFFF);
}
}  // namespace

Form104::Form104()
    : Form(104, FormStyle{.Kind = FormKind::Sizable, .MdiChild = false, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  holdPendingTexts({&Text1, &Text2});
  setCaption(kForm104Caption);
  Move(2610, 3420, 2910, 7020);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 2655, 225, BarLook{.blank = true});
  ClearButton = newButton(c, "", "&Clear", 60, 360, 975);
  CloseButton = newButton(c, "", "Cl&ose", 1140, 360, 975);
  HelpButton = newButton(c, "", "?", 2340, 360, 375);
  SubsetButton = newButton(c, "", "&Subset", 60, 840, 975);
  MagnifyButton = newButton(c, "", "&Magnify", 1140, 840, 975);
  MaxPanel = w104Panel(c, "Set Maximum", 60, 1350, 1275);
  MinPanel = w104Panel(c, "Set Minimum", 1440, 1350, 1275);
  LeftPad = w104Pad(c, 60, kW104MaxColour);
  RightPad = w104Pad(c, 1440, kW104MinColour);
  SSPanel1 = w104Panel(c, "Max", 60, 2010, 420);
  Text1 = w104Text(c, 480);
  SSPanel2 = w104Panel(c, "Min", 1440, 2010, 420);
  Text2 = w104Text(c, 1860);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 2370, 2655, 4155);
  List1->setColumns(3);
  List1->setMultiSelect(true);
  DummyButton = newButton(c, "", "Dummy", -2000, 360, 795);

  List1->Click = [this] { List1_Click(); };
  MaxPanel->MouseDown = [this](int, int, float, float) { MaxPanel_MouseDown(); };
  MinPanel->MouseDown = [this](int, int, float, float) { MinPanel_MouseDown(); };
  // Only the heading of the bound that is not being set lights up under the mouse, because only
  // that one does something when pressed. The active heading keeps its colour.
  MaxPanel->MouseEnter = [this] {
    if (gRangeListSetsMinimum == 1) setPanel(*MaxPanel, 0, 0xFFFFFF);
  };
  MaxPanel->MouseLeave = [this] {
    if (gRangeListSetsMinimum == 1) setPanel(*MaxPanel, 0x808080, 0xC0C0C0);
  };
  MinPanel->MouseEnter = [this] {
    if (gRangeListSetsMinimum == 0) setPanel(*MinPanel, 0, 0xFFFFFF);
  };
  MinPanel->MouseLeave = [this] {
    if (gRangeListSetsMinimum == 0) setPanel(*MinPanel, 0x808080, 0xC0C0C0);
  };
  for (bool left : {true, false}) {
    PictureBox& pad = left ? *LeftPad : *RightPad;
    // The side is captured by value, since the loop variable is gone when the handler runs. Left
    // always stands for the maximum and right for the minimum.
    pad.onMouseDown = [this, left](int b, int, float x, float) { Pad_MouseDown(left, b, x); };
    pad.onMouseMove = [this, left](int, int, float x, float) { Pad_MouseMove(left, x); };
    pad.onMouseUp = [this, left](int, int, float x, float) { Pad_MouseUp(left, x); };
  }
  for (bool maximum : {true, false}) {
    TextBox& box = maximum ? *Text1 : *Text2;
    // The captured reference is to the text box itself, which the form owns, so it stays valid
    // after the loop; the flag has to be copied.
    box.Change = [&box, maximum] {
      if (gSuppressEvents == 1) return;
      // The bound the list holds, as the box shows it: typed back to it, nothing is pending.
      const int32_t row = (maximum ? gRangeMaxRow : gRangeMinRow) + 1;
      // The row plus one is the index into gRangeValues: with 5 values, row 4 reads element 5. A
      // row outside the values leaves nothing to compare with, so any change then counts as
      // pending.
      if (row >= 1 && row <= gRangeValueCount) showEditState(box, rangeValueText(gRangeValues(row)));
      else box.setBackColor(gPendingEditColour);
    };
    box.KeyDown = [this, maximum](int& key, int) { Text_KeyDown(maximum, key); };
  }
  MagnifyButton->Click = [this] { MagnifyButton_Click(); };
  ClearButton->Click = [this] { ClearButton_Click(); };
  SubsetButton->Click = [this] { SubsetButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form104::~Form104() = default;

void Form104::Form_Load() {
  m_margins = sizeMargins(*this, 120, 2445);
  setSizeLimits(Width(), 7020, Width(), 0);
  // Paired with the pop in Form_QueryUnload(); the name must be the same in both places.
  m005PushModalForm("Form104");
}

void Form104::Form_Resize() {
  if (gSuppressEvents == 1) return;
  // The frame is known only once the window is shown: the margins follow it.
  m_margins = sizeMargins(*this, 120, 2445);
  int w = 0, h = 0;
  if (!freeSize(*this, m_margins, w, h)) return;
  List1->Move(60, 2370, w, h);
  MessageBar->Move(60, 60, w, 225);
  HelpButton->setLeft(w + 60 - 375);
}

void Form104::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form104");
}

// Reads the bound from its row, so the caller must have set gRangeMaxRow or gRangeMinRow to a
// valid row first. The box, the line on window 67 and the Magnify button then follow from that one
// value.
void Form104::showBound(bool maximum) {
  const float v = gRangeValues((maximum ? gRangeMaxRow : gRangeMinRow) + 1);
  setText(maximum ? *Text1 : *Text2, v);
  if (maximum) m014ShowMaxLine(v);
  else m014ShowMinLine(v);
  MagnifyButton->setEnabled(true);
}

// Moves one bound to row r, or refuses the row when it lies on the wrong side of the other bound.
// Larger values stand higher, so the maximum's row must stay above the minimum's. With bounds at
// rows 0 and 9 in mode 0, row 3 becomes the maximum; with bounds at 0 and 5, row 7 is refused.
// Mode 1 is the mirror image for the minimum.
void Form104::chooseRow(int r, int16_t mode) {
  SuppressEvents quiet;
  if (mode == 0) {
    if (r == gRangeMaxRow || r == gRangeMinRow) {
      // A click in a multiple-selection list can switch a row off, and both bounds must stay
      // highlighted, so the row is selected again. No bound moves, even when the row belongs to
      // the other one.
      List1->setSelected(r, true);
      showBound(true);
    } else if (r < gRangeMinRow) {
      // The old bound's row may lie outside the list as it now stands, so it is checked before its
      // highlight is taken away.
      if (gRangeMaxRow >= 0 && gRangeMaxRow < List1->ListCount()) List1->setSelected(gRangeMaxRow, false);
      List1->setSelected(r, true);
      gRangeMaxRow = r;
      showBound(true);
    } else {
      // A refused row loses the highlight the click gave it, and the focus goes to a button placed
      // outside the visible area, away from the list.
      List1->setSelected(r, false);
      DummyButton->SetFocus();
    }
  } else {
    if (r == gRangeMinRow || r == gRangeMaxRow) {
      List1->setSelected(r, true);
      showBound(false);
    } else if (r > gRangeMaxRow) {
      if (gRangeMinRow >= 0 && gRangeMinRow < List1->ListCount()) List1->setSelected(gRangeMinRow, false);
      List1->setSelected(r, true);
      gRangeMinRow = r;
      showBound(false);
    } else {
      List1->setSelected(r, false);
      DummyButton->SetFocus();
    }
  }
}

void Form104::List1_Click() {
  // Selections made by the program under SuppressEvents must not come back here as if the user had
  // clicked.
  if (gSuppressEvents == 1) return;
  const int r = List1->ListIndex();
  if (r < 0 || r >= gRangeValueCount) return;
  chooseRow(r, gRangeListSetsMinimum);
}

// Switches list, headings and text boxes to one bound together, so only the box of the active
// bound accepts typing. With fromPanel the heading gets the brighter shade, the same value as that
// bound's dot on window 67.
void Form104::setMode(int16_t mode, bool fromPanel) {
  gRangeListSetsMinimum = mode;
  if (mode == 0) {
    setPanel(*MaxPanel, fromPanel ? 0xFF : kW104MaxColour, 0xFFFFFF);
    setPanel(*MinPanel, 0x808080, 0xC0C0C0);
  } else {
    setPanel(*MaxPanel, 0x808080, 0xC0C0C0);
    setPanel(*MinPanel, fromPanel ? 0xFF0000 : kW104MinColour, 0xFFFFFF);
  }
  // The message and the box that takes a typed bound follow the mode, from a pad as well.
  MessageBar->setCaption(mode == 0 ? " Clicking list sets a MAXimum" : " Clicking list sets a MINimum");
  Text1->setEnabled(mode == 0);
  Text2->setEnabled(mode == 1);
}

void Form104::MaxPanel_MouseDown() {
  if (gRangeListSetsMinimum == 1) setMode(0, true);
}

void Form104::MinPanel_MouseDown() {
  if (gRangeListSetsMinimum == 0) setMode(1, true);
}

void Form104::padIndex(bool left, float x, int32_t& index) {
  // The result is an index into gRangeValues, so it counts from 1, and it is kept in the pad's
  // global as well as handed back through the reference.
  index = left ? m014LeftPadIndex(x) : m014RightPadIndex(x);
  (left ? gLeftPadIndex : gRightPadIndex) = index;
  PictureBox& pad = left ? *LeftPad : *RightPad;
  pad.setBackColor(left ? kW104MaxColour : kW104MinColour);
  pad.Cls();
  pad.setFillColor(0);
  // Fills the pad from the mouse position to its right end, so the part left in colour shows how
  // far the drag has come. Only the drawing is clamped: a drag may leave the pad, and the index
  // function gets x as it is.
  pad.LineBox(std::clamp(x, 0.0f, kRangePadWidth), 0, 1290, 255, 0);
}

void Form104::Pad_MouseDown(bool left, int button, float x) {
  if (button != 1 || !m014RangePadsUsable()) return;
  setMode(left ? 0 : 1, false);
  (left ? gLeftPadDragging : gRightPadDragging) = 1;
  Pad_MouseMove(left, x);
}

void Form104::Pad_MouseMove(bool left, float x) {
  if ((left ? gLeftPadDragging : gRightPadDragging) != 1) return;
  int32_t i = 0;
  padIndex(left, x, i);
  // Index i counts from 1 and list rows from 0, so this brings the value under the mouse to the
  // top of the list.
  List1->setTopIndex(i - 1);
  const float v = gRangeValues(i);
  // Only a preview: the text and the line follow the mouse, but the bound's row and the highlight
  // change when the button is released.
  setText(left ? *Text1 : *Text2, v);
  if (left) m014ShowMaxLine(v);
  else m014ShowMinLine(v);
  MagnifyButton->setEnabled(true);
}

void Form104::Pad_MouseUp(bool left, float x) {
  int16_t& dragging = left ? gLeftPadDragging : gRightPadDragging;
  // A release without a drag begun on this pad must not move the bound.
  if (dragging != 1) return;
  dragging = 0;
  int32_t i = 0;
  padIndex(left, x, i);
  int32_t& row = left ? gRangeMaxRow : gRangeMinRow;
  {
    SuppressEvents quiet;
    // Must come before the row is overwritten, as it still needs the old row to remove its
    // highlight.
    if (row >= 0 && row < List1->ListCount()) List1->setSelected(row, false);
  }
  row = i - 1;
  List1->setTopIndex(i - 1);
  showBound(left);
  SuppressEvents quiet;
  List1->setSelected(i - 1, true);
}

void Form104::Text_KeyDown(bool maximum, int keyCode) {
  TextBox& box = maximum ? *Text1 : *Text2;
  // Enter counts only while the box has the pending colour, which serves as the flag for an edit
  // not yet taken over. With no values there is no bound to set.
  if (keyCode != 13 || box.BackColor() != gPendingEditColour || gRangeValueCount < 1) return;
  const std::string s = Trim(box.Text());
  // Puts back the bound the list still holds and removes the pending colour, for text that is no
  // number or fits no row.
  const auto restore = [&] {
    box.setBackColor(0xFFFFFF);
    setText(box, gRangeValues((maximum ? gRangeMaxRow : gRangeMinRow) + 1));
  };
  if (!isNumeric(s)) {
    restore();
    return;
  }
  const float v = CSng(s);
  const int32_t row = maximum ? m014TypedMaximumRow(v) : m014TypedMinimumRow(v);
  // A negative row means that no listed value fits the typed bound; the old bound returns and the
  // message says why.
  if (row < 0) {
    restore();
    showWarning(*MessageBar, " No value lies between the bounds");
    return;
  }
  box.setBackColor(0xFFFFFF);
  {
    // Moving the list's index can raise a click, which would choose the row by the current mode.
    // It is kept quiet so that the call below does it once, for the bound of this box.
    SuppressEvents quiet;
    List1->setListIndex(row);
  }
  chooseRow(row, maximum ? 0 : 1);
}

void Form104::MagnifyButton_Click() {
  runHandler(this, "Magnify Button", [&] {
    const std::string refusal = m014MagnifyRefusal();
    // An empty text means that nothing stands in the way of magnifying.
    if (!refusal.empty()) {
      showWarning(*MessageBar, refusal);
      return;
    }
    m014MagnifyQuantileMeasure();
    // Saved after the measure has changed and before the windows are filled again.
    // m014InitForm104() comes last, as it draws its lines over the plot that m014InitForm067() has
    // just made.
    saveMeasureFlags();
    m017InitForm063();
    m014InitForm065();
    m014InitForm067();
    m014InitForm068();
    m014InitForm104();
    MagnifyButton->setEnabled(false);
    ClearButton->setEnabled(true);
    SubsetButton->setEnabled(true);
  });
}

void Form104::ClearButton_Click() {
  runHandler(this, "Clear Button", [&] {
    // Switched off before the work starts; m014InitForm104() then sets it by whether the measure
    // is still reduced.
    ClearButton->setEnabled(false);
    m014ClearQuantileMeasureRange();
    saveMeasureFlags();
    m014InitForm065();
    m014InitForm067();
    m014InitForm068();
    m014InitForm104();
  });
}

void Form104::SubsetButton_Click() {
  runHandler(this, "Subset Button", [&] {
    Form126& confirm = form<Form126>();
    fillConfirmCreateForRange(confirm);
    confirm.Move((Screen::Width() - confirm.Width()) / 2, (Screen::Height() - confirm.Height()) / 2);
    confirm.ShowModal();
    // Leaves before anything is added, so the cube and the Subset button stay as they were.
    if (gConfirmResult == 2) return;
    // Off after one use, so the same range is not added twice in a row; it comes back with the
    // next Magnify or when the window is filled for a reduced measure.
    SubsetButton->setEnabled(false);
    m014AppendRangeSubset();
    // Follows the append, so that the new subset is part of what is saved.
    saveWholeCube();
    m031InitForm159();
    showNotice(*MessageBar, " Subset \"" + subsetAddedAndStoredLabel() + "\" added to Cube.");
  });
}

void Form104::CloseButton_Click() {
  // A bound typed and not kept is asked about, as in every window: yes sets it as Enter does.
  if (!settlePendingText(*this)) return;
  // The lines and dots belong to window 67 and would stay on its plot after this window has
  // closed.
  if (Form067* q = FormRegistry::findType<Form067>()) {
    q->MaxDot->setVisible(false);
    q->MinDot->setVisible(false);
    q->MaxLine->setVisible(false);
    q->MinLine->setVisible(false);
  }
  List1->Clear();
  // The window's place is stored while the window still exists, for m014OpenForm104() to use next
  // time.
  storeToSlot(*this, 104);
  Unload();
}

void Form104::HelpButton_Click() { m001ShowShellHelp(104, Caption()); }

void m014ShowMaxLine(float value) {
  Form067* q = FormRegistry::findType<Form067>();
  if (!q) return;
  const float y = m014RangeLineY(value);
  // The maximum's line runs past the left edge of the data by one gap, and the dot is centred on
  // that end: with x1 = 500 and y = 1000 it goes to 425, 925 and measures 150.
  const float x1 = gUnivariateDataLeft - gUnivariateGap;
  q->MaxLine->setPoints(x1, y, gUnivariateDataRight, y);
  q->MaxLine->setVisible(true);
  q->MaxDot->Move(int(x1 - 75), int(y - 75), 150, 150);
  q->MaxDot->setVisible(true);
}

void m014ShowMinLine(float value) {
  Form067* q = FormRegistry::findType<Form067>();
  if (!q) return;
  const float y = m014RangeLineY(value);
  // Runs past the right edge instead of the left, so the two dots stay apart even when both bounds
  // have the same value.
  const float x2 = gUnivariateDataRight + gUnivariateGap;
  q->MinLine->setPoints(gUnivariateDataLeft, y, x2, y);
  q->MinLine->setVisible(true);
  q->MinDot->Move(int(x2 - 75), int(y - 75), 150, 150);
  q->MinDot->setVisible(true);
}

void m014InitForm104() {
  gCurrentProcName = "m014InitForm104";
  Form104& w = form<Form104>();
  clearMessageBar(*w.MessageBar);
  m001StyleButton6(*w.HelpButton);
  for (PushButton* b : {w.ClearButton.get(), w.CloseButton.get(), w.SubsetButton.get(), w.MagnifyButton.get()})
    m001StyleButton5(*b);
  // Clear and Subset make sense only for a measure whose range has already been narrowed.
  const bool reduced = gCube.MeasureRangeReduced.at(quantileMeasureInUse()) != 0;
  w.ClearButton->setEnabled(reduced);
  w.SubsetButton->setEnabled(reduced);
  w.MagnifyButton->setEnabled(false);
  // Must come before the count is read and the rows are made, as both depend on the values built
  // here.
  m014BuildRangeValues();
  const int32_t n = gRangeValueCount;
  {
    SuppressEvents quiet;
    w.List1->Clear();
    w.List1->setColHeaderText(1, "Value");
    w.List1->setColHeaderText(2, "Count");
    int valueWidth = 900, countWidth = 700;
    for (int32_t k = 1; k <= n; ++k) {
      const std::string row = m014RangeRowText(k);
      w.List1->AddItem(row);
      // A row holds three fields parted by tabs, and the widths grow with the longest text at 90
      // twips a character. A value of 10 characters asks for 10 * 90 + 120 = 1020 and widens the
      // column from 900; one of 4 asks for 480 and changes nothing.
      const size_t tab1 = row.find('\t'), tab2 = row.rfind('\t');
      valueWidth = std::max(valueWidth, int(tab2 - tab1 - 1) * 90 + 120);
      countWidth = std::max(countWidth, int(row.size() - tab2 - 1) * 90 + 120);
    }
    // Sized for the largest row number: 1234 rows give "1,234", so 5 * 90 + 60 = 510, while
    // anything up to two digits stays at the least width of 300.
    w.List1->setColWidth(0, std::max(300, int(vbFormat(n, "#,###,##0").size()) * 90 + 60));
    w.List1->setColWidth(1, valueWidth);
    w.List1->setColWidth(2, countWidth);
  }
  w.LeftPad->setBackColor(kW104MaxColour);
  w.LeftPad->Cls();
  w.RightPad->setBackColor(kW104MinColour);
  w.RightPad->Cls();
  w.setMode(0, false);
  w.LeftPad->setEnabled(m014RangePadsUsable());
  w.RightPad->setEnabled(m014RangePadsUsable());
  // With no values there is no first or last row to show, so boxes, highlights and lines are left
  // alone.
  if (n < 1) return;
  // The window opens on the full range: the first value is the maximum and the last the minimum.
  // With a single value both bounds fall on the same row.
  setText(*w.Text1, gRangeValues(1));
  {
    SuppressEvents quiet;
    w.List1->setSelected(0, true);
  }
  m014ShowMaxLine(gRangeValues(1));
  setText(*w.Text2, gRangeValues(n));
  {
    SuppressEvents quiet;
    w.List1->setSelected(n - 1, true);
  }
  m014ShowMinLine(gRangeValues(n));
}

void m014OpenForm104() {
  if (gUnivariateValueCount < 1) {
    // The message goes to window 67, since this window is not opened at all.
    if (Form067* q = FormRegistry::findType<Form067>())
      showWarning(*q->MessageBar, " No data values: the range cannot be set");
    return;
  }
  m014InitForm104();
  Form104& w = form<Form104>();
  placeFromSlot(w, 104);
  // Comes after the stored place is applied, so whatever width that brought, the window opens at
  // the width its constructor gave it.
  w.setWidth(2910);
  w.ShowModal();
}
