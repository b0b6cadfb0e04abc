/*
 * Lets the user build a new cell order by clicking the rows of the left list one after another,
 * while the right list shows the order as it grows. One base class runs both windows; what differs
 * between the value order of W174 and the measure order of W181 comes from a table of functions
 * handed to its constructor. Opening takes the present order and fills both lists, each click
 * places one entry, and Apply or Reset settles the order and redraws the array if it is loaded.
 * Close restores the order, so entries placed but not applied are dropped.
 */
#include "plots/quantile-arrays/ui/form033_order_the_array.h"

#include <algorithm>
#include <string>

#include "cube/cube_state.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "plots/quantile-arrays/array_order.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile-arrays/quantile_array_drawing.h"
#include "plots/quantile-arrays/ui/form174_quantile_separation_array.h"
#include "plots/quantile-arrays/ui/form181_quantile_measure_array.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

namespace {
constexpr int32_t kForm033PlacedColour = 0x0000C0;  // a list-1 row clicked already

std::string form033ValueLabel(int32_t v) {
  const int16_t d = quantileArraySettings().UniArrayDimension;
  // The dimension is tested first because the value count is looked up by it. A dimension or value
  // out of range gives an empty label, so the row still appears with its position and count.
  if (!gCube.DimensionValueCounts.inRange(d) || v < 1 || v > gCube.DimensionValueCounts(d)) return {};
  return gCube.ValueLabels(v, d);
}

std::string form132MeasureName(int32_t m) {
  return gCube.MeasureNames.inRange(m) ? gCube.MeasureNames(m) : std::string();
}

// One row per cell: position, label, count; `header` names the label column.
template <typename Entry>
void fillOrderList(ListGrid& list, int16_t cells, const HeaderArray<Entry, 36>& entries,
                   const HeaderArray<int32_t, 36>& counts, std::string (*labelOf)(int32_t), const char* header) {
  list.setEnabled(true);
  // Both arrays hold 36 entries, so a larger cell count is cut to stay inside them: 40 cells would
  // list 36 rows.
  const int16_t n = std::min<int16_t>(cells, 36);
  // Each width starts from the heading and grows to the widest text plus 120. A heading measuring
  // 500 starts the column at 620, and a label measuring 700 widens it to 820.
  int labelWidth = list.TextWidth(header, true) + 120;
  int countWidth = list.TextWidth("Records", true) + 120;
  // Positions run from 1 to n, so n has the most digits and measuring it once is enough.
  const int positionWidth = list.TextWidth(vbFormat(n, "##0")) + 60;
  list.Clear();
  for (int16_t i = 1; i <= n; ++i) {
    const std::string label = labelOf(int32_t(entries(i)));
    labelWidth = std::max(labelWidth, list.TextWidth(label) + 120);
    const std::string count = vbFormat(counts(i), "###,##0");
    countWidth = std::max(countWidth, list.TextWidth(count) + 120);
    // Tabs part the three columns, in the order in which the widths and headings are set below.
    list.AddItem(vbFormat(i, "#0") + "\t" + label + "\t" + count);
  }
  list.setColumns(3);
  list.setColumnHeaders(true);
  list.setColWidth(0, positionWidth);
  list.setColHeaderText(0, "");
  list.setColWidth(1, labelWidth);
  list.setColHeaderText(1, header);
  list.setColWidth(2, countWidth);
  list.setColHeaderText(2, "Records");
  list.setYieldingColumns({1}, 2);
}
}  // namespace

OrderTheArrayForm::OrderTheArrayForm(int number, const char* caption, const char* modalName,
                                     const ArrayOrderCalls& calls)
    : Form(number, FormStyle{.Kind = FormKind::Sizable, .MdiChild = false, .ControlBox = false, .MinButton = false,
                             .MaxButton = false}),
      m_modalName(modalName),
      m_calls(calls) {
  setCaption(caption);
  setDesignedSize(4452, 3528);
  QWidget* c = client();
  ApplyButton = newButton(c, "", "&Apply", 60, 60, 975);
  ResetButton = newButton(c, "", "&Reset", 1140, 60, 975);
  CloseButton = newButton(c, "", "&Close", 2220, 60, 975);
  HelpButton = newButton(c, "", "?", 4020, 60, 375);
  // Lies outside the visible area and takes the focus after a click, as in the managers.
  DummyButton = newButton(c, "", "Dummy", -2000, 60, 795);
  StatusBar = newBar(c, "StatusBar", 60, 540, 4335, 225);
  StatusBar->setCaption(" The order is across successive rows of cells");
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 855, 2115, 2595);
  List2 = std::make_unique<ListGrid>(c);
  List2->Move(2280, 855, 2115, 2595);
  HelpButton->Click = [this] { HelpButton_Click(); };
  ApplyButton->Click = [this] { ApplyButton_Click(); };
  ResetButton->Click = [this] { ResetButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  // Only the left list has a handler; the right one just shows the result.
  List1->Click = [this] { List1_Click(); };
}

OrderTheArrayForm::~OrderTheArrayForm() = default;

namespace {
// Filled by position, so the entries must follow the field order of ArrayOrderCalls. Several share
// a signature, and the compiler would not notice two of them swapped.
const ArrayOrderCalls kForm033OrderCalls{
    "Click List",
    &m017PlaceSeparationOrderEntry,
    &m017DisplayQuantileSeparationArrayList1,
    &m017DisplayQuantileSeparationArrayList2,
    &m017TakeSeparationOrder,
    &m017InitForm033,
    &m017ApplySeparationOrder,
    &m017ResetSeparationOrder,
    &m017RestoreSeparationOrder,
    [] {
      if (FormRegistry::findType<Form174>()) m015InitForm174();
    },
};

// The same calls in the same order for the measure array, so the base class needs no test of which
// window it is.
const ArrayOrderCalls kForm132OrderCalls{
    "Click Left List",
    &m017PlaceMeasureOrderEntry,
    &m017DisplayQuantileMeasureArrayList1,
    &m017DisplaQuantileMeasureArrayList2,
    &m017TakeMeasureOrder,
    &m017InitForm132,
    &m017ApplyMeasureOrder,
    &m017ResetMeasureOrder,
    &m017RestoreMeasureOrder,
    [] {
      if (FormRegistry::findType<Form181>()) m015InitForm181();
    },
};
}  // namespace

Form033::Form033() : OrderTheArrayForm(33, kForm033Caption, "Form033", kForm033OrderCalls) {}

Form132::Form132() : OrderTheArrayForm(132, kForm132Caption, "Form132", kForm132OrderCalls) {}

void OrderTheArrayForm::Form_Load() {
  // Frame plus fixed margins: 930 is the 855 above the lists and 75 below them, and 120 is 60 on
  // either side.
  m_extraHeight = float(Height() - ScaleHeight() + 930);
  m_extraWidth = float(Width() - ScaleWidth() + 120);
  setSizeLimits(4575, 3930);
  // Paired with the pop in Form_QueryUnload under the same name; one without the other would leave
  // the modal stack out of step.
  m005PushModalForm(m_modalName);
}

void OrderTheArrayForm::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm(m_modalName);
}

void OrderTheArrayForm::Form_Resize() {
  if (gSuppressEvents == 1) return;
  // The frame is known only once the window is shown: the margins follow it.
  m_extraHeight = float(Height() - ScaleHeight() + 930);
  m_extraWidth = float(Width() - ScaleWidth() + 120);
  const float w = float(Width()) - m_extraWidth;
  const float h = float(Height()) - m_extraHeight;
  // Too small to lay out: the controls keep their last places and do not get tiny or negative
  // sizes.
  if (w < 400 || h < 200) return;
  StatusBar->setWidth(int(w));
  // The lists share the width with a gap of 105. At the designed size w is about 4335, so half is
  // 2115, the right list starts at 60 + 2115 + 105 = 2280 and is 4395 - 2280 = 2115 wide.
  const float half = (w - 105) / 2;
  List1->Move(List1->Left(), List1->Top(), int(half), int(h));
  const int left2 = int(float(List1->Left()) + half + 105);
  List2->Move(left2, List2->Top(), int(w + 60 - float(left2)), int(h));
  // Keeps the 375 wide button against the right margin: 4335 + 60 - 375 = 4020, its designed
  // place.
  HelpButton->setLeft(int(w + 60 - 375));
}

void OrderTheArrayForm::List1_Click() {
  if (gSuppressEvents == 1) return;
  const int16_t choice = int16_t(List1->ListIndex() + 1);
  if (choice == 0) return;
  runHandler(this, m_calls.list1Action, [&] {
    gErrorOccurred = 0;
    {
      // Clearing the selection by code must not come back into this handler, hence the guard in
      // its own small scope.
      SuppressEvents quiet;
      List1->setSelected(choice - 1, false);
    }
    DummyButton->SetFocus();
    // The result is the entry's 1-based position in the new order; at 0 or below, the right list
    // and the buttons stay as they are.
    const int16_t placed = m_calls.placeEntry(choice);
    if (placed > 0) {
      // Refilling clears the right list, so the new entry can only be selected afterwards.
      m_calls.showNewOrder();
      {
        SuppressEvents quiet;
        List2->setListIndex(placed - 1);
        List2->setSelected(placed - 1, true);
      }
      ApplyButton->setEnabled(true);
      ResetButton->setEnabled(true);
    }
    for (int col = 0; col < 3; ++col) List1->setCellForeColor(choice - 1, col, kForm033PlacedColour);
  });
}

void OrderTheArrayForm::ApplyButton_Click() {
  runHandler(this, "Apply Button", [&] {
    // The order is applied before the lists are refilled, so the left one starts afresh from it.
    // Apply then goes off until another entry is placed, while Reset stays available.
    m_calls.applyOrder();
    m_calls.showOrderInForce();
    m_calls.showNewOrder();
    ApplyButton->setEnabled(false);
    ResetButton->setEnabled(true);
    DummyButton->SetFocus();
    m_calls.redrawArrayIfLoaded();
  });
}

void OrderTheArrayForm::ResetButton_Click() {
  runHandler(this, "Reset Button", [&] {
    m_calls.resetOrder();
    // Runs the whole set-up again, so it must follow the reset: the order is taken anew, both
    // lists are refilled, and Apply and Reset are disabled.
    m_calls.initWindow();
    DummyButton->SetFocus();
    m_calls.redrawArrayIfLoaded();
  });
}

void OrderTheArrayForm::CloseButton_Click() {
  // An order built but not applied must not be drawn by the array nor reach the cube with a later
  // write of the header or the record.
  m_calls.restoreOrder();
  // Saved under the form number, 33 or 132, which the manager's Order button uses to place the
  // window next time. It comes before Unload, while the window still has a place to read.
  storeToSlot(*this, Number());
  Unload();
}

void OrderTheArrayForm::initOrder() {
  m001StyleButton5(*ApplyButton);
  m001StyleButton5(*ResetButton);
  m001StyleButton5(*CloseButton);
  m001StyleButton6(*HelpButton);
  ApplyButton->setEnabled(false);
  ResetButton->setEnabled(false);
  // The order must be taken before the lists are shown, as both display calls read what is then in
  // the order arrays.
  m_calls.takeOrder();
  m_calls.showOrderInForce();
  m_calls.showNewOrder();
}

void OrderTheArrayForm::HelpButton_Click() { m001ShowShellHelp(int16_t(Number()), Caption()); }

void m017InitForm033() {
  gCurrentProcName = "m017InitForm033";
  form<Form033>().initOrder();
}

void m017DisplayQuantileSeparationArrayList1() {
  // The left list reads the separate order list, not the cells, so placing entries on the right
  // does not reshuffle the rows being clicked.
  fillOrderList(*form<Form033>().List1, uniArrayInUse().CellCount, gOrderListValues, gOrderListRecordCounts,
                &form033ValueLabel, "Value");
}

void m017DisplayQuantileSeparationArrayList2() {
  // Reads the cell values of the array in use itself. An order under construction therefore sits
  // in live data, which is why Close has to restore it.
  fillOrderList(*form<Form033>().List2, uniArrayInUse().CellCount, uniArrayInUse().CellValues, uniArrayInUse().CellRecordCounts,
                &form033ValueLabel, "Value");
}

void m017InitForm132() {
  gCurrentProcName = "m017InitForm132";
  form<Form132>().initOrder();
}

void m017DisplayQuantileMeasureArrayList1() {
  fillOrderList(*form<Form132>().List1, quantileMeasureArrayWorking().QuantileArrayMeasureCount, gOrderListMeasures, gOrderListMeasureCounts,
                &form132MeasureName, "Measure");
}

void m017DisplaQuantileMeasureArrayList2() {
  // The measures come from the working block, but their record counts from a separate array, so
  // the two must be kept in the same cell order.
  fillOrderList(*form<Form132>().List2, quantileMeasureArrayWorking().QuantileArrayMeasureCount, quantileMeasureArrayWorking().QuantileArrayMeasures, gMeasureCellRecordCounts,
                &form132MeasureName, "Measure");
}
