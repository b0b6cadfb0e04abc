/*
 * Lets the user rebuild the order of the separated values by picking them one at a time.
 * m018InitForm019 starts a fresh order and fills both lists; List1_Click passes the clicked row to
 * m018PickOrderRow and, if the pick is accepted, recolours the old list and refills the new one.
 * Apply commits the picks, writes the separation data and then refreshes the windows that show it.
 * The handlers and lists share the gOrder... state, whose arrays count from 1 while list rows
 * count from 0.
 */
#include "brushing/ui/form019_order_values.h"

#include <algorithm>

#include "brushing/separation_choice.h"
#include "brushing/separation_defaults.h"
#include "brushing/ui/form066_scatter_plot.h"
#include "brushing/ui/form076_sv_manager.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/controls/label.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

namespace {
std::unique_ptr<Label> form019Label(QWidget* c, const char* caption, int top) {
  auto l = std::make_unique<Label>(c);
  l->setCaption(caption);
  l->setFont(boldFont("Arial", 8.4));
  l->Move(60, top, 1920, 225);
  return l;
}

std::unique_ptr<ListGrid> form019List(QWidget* c, int top) {
  auto l = std::make_unique<ListGrid>(c);
  l->Move(60, top, 2040, 1995);
  l->setColumns(2);
  return l;
}

// One row per slot: its position and its value's label; values a damaged cube stores outside
// the dimension show no label.
void form019FillList(ListGrid& list, const HeaderArray<int32_t, 8>& values) {
  list.Clear();
  list.setFont(boldFont("Arial", 8.4));
  // Starts from the header's width and grows to the widest label, each with 120 to spare, so the
  // second column fits its longest text.
  int labelWidth = list.TextWidth("Value", true) + 120;
  for (int16_t k = 1; k <= gOrderValueCount; ++k) {
    const std::string label = separationValueLabel(gCube, separationDimensionInUse(), values(k));
    labelWidth = std::max(labelWidth, list.TextWidth(label) + 120);
    list.AddItem(std::to_string(k) + "\t" + label);
  }
  list.setColWidth(0, list.TextWidth("8") + 60);
  list.setColHeaderText(0, "");
  list.setColWidth(1, labelWidth);
  list.setColHeaderText(1, "Value");
}
}  // namespace

Form019::Form019()
    : Form(19, FormStyle{.Kind = FormKind::Sizable, .MdiChild = false, .ControlBox = false,
                         .MinButton = false, .MaxButton = false}) {
  setCaption(kForm019Caption);
  Move(2280, 3615);
  setDesignedSize(2160, 5676);
  QWidget* c = client();
  CloseButton = newButton(c, "", "&Close", 60, 60, 975);
  HelpButton = newButton(c, "", "?", 1740, 60, 375);
  ApplyButton = newButton(c, "", "&Apply", 60, 540, 975);
  ResetButton = newButton(c, "", "&Reset", 1140, 540, 975);
  // Placed left of the visible area: List1_Click gives it the focus so that the list does not keep
  // it.
  DummyButton = newButton(c, "", "Dummy", -2000, 60, 795);
  Label1 = form019Label(c, "Old Order", 1020);
  List1 = form019List(c, 1260);
  Label2 = form019Label(c, " New Order", 3360);
  List2 = form019List(c, 3600);
  CloseButton->Click = [this] { CloseButton_Click(); };
  ApplyButton->Click = [this] { ApplyButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  List1->Click = [this] { List1_Click(); };
  // A click on the new order does nothing: it only shows what the picks built.
}

Form019::~Form019() = default;

void Form019::Form_Load() {
  setSizeLimits(2280, 6075, 0, 6075);
  // Paired with the pop in Form_QueryUnload; both must use the same name.
  m005PushModalForm("Form019");
}

void Form019::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form019");
}

// Only the widths follow the window; the lists keep their height of 1995, so h is not used.
void Form019::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  freeSize(*this, 120, 1515, w, h);
  if (w <= 0) return;
  List1->Move(60, 1260, w, 1995);
  List2->Move(60, 3600, w, 1995);
  // Keeps the button, 375 wide, at the right edge: the designed width 2160 leaves w = 2040, and
  // 2040 + 60 - 375 + 15 gives 1740, its place in the constructor.
  HelpButton->setLeft(w + 60 - 375 + 15);
}

void Form019::CloseButton_Click() {
  runHandler(this, "Close Button", [&] {
    // The slot is written while the window still exists, so this has to come before Unload.
    storeToSlot(*this, 19, true);
    Unload();
  });
}

// The order is applied before the data is written, and both come before the refreshes, which show
// the result. m018InitForm019 starts a new round of picks and greys Apply again until the next
// one.
void Form019::ApplyButton_Click() {
  runHandler(this, "Apply Button", [&] {
    m018ApplyValueOrder();
    m018PutSeparationData(separationDimensionInUse());
    m018InitForm076();
    m018InitForm019();
    ResetButton->setEnabled(true);
    m018InitForm066();
  });
}

void Form019::HelpButton_Click() { m001ShowShellHelp(19, Caption()); }

void Form019::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    // Rows become 1-based here; with nothing selected the index is -1, which gives 0 and ends the
    // click.
    const int row = List1->ListIndex() + 1;
    if (row < 1) return;
    {
      // Clearing the selection could raise Click again; the guard at the top of this handler then
      // returns at once.
      SuppressEvents quiet;
      List1->setListIndex(-1);
    }
    DummyButton->SetFocus();
    // A refused pick leaves both lists and the Apply button as they were.
    if (!m018PickOrderRow(int16_t(row))) return;
    ApplyButton->setEnabled(true);
    for (int16_t r = 1; r <= gOrderValueCount; ++r) {
      if (gOrderPickedFlags(r) != 1) continue;
      List1->setCellForeColor(r - 1, 0, kOrderPickedColour);
      List1->setCellForeColor(r - 1, 1, kOrderPickedColour);
    }
    m018InitForm019List2();
  });
}

void m018InitForm019() {
  gCurrentProcName = "m018InitForm019";
  Form019& w = form<Form019>();
  // Must run before the lists are filled, since they are drawn from the order's arrays.
  m018StartValueOrder();
  m001StyleButton5(*w.ApplyButton);
  m001StyleButton5(*w.ResetButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  w.ApplyButton->setEnabled(false);
  w.ResetButton->setEnabled(false);
  form019FillList(*w.List1, gOrderOldValueNumbers);
  m018InitForm019List2();
}

void m018InitForm019List2() {
  gCurrentProcName = "m018InitForm019List2";
  Form019& w = form<Form019>();
  form019FillList(*w.List2, gOrderNewValueNumbers);
  // Placed values fill the list from the top, so the first unplaced row has the index
  // gOrderPickedCount: with 5 values and 2 picked, rows 2, 3 and 4 turn grey.
  for (int row = gOrderPickedCount; row < gOrderValueCount; ++row) {
    w.List2->setCellForeColor(row, 0, kOrderUnplacedColour);
    w.List2->setCellForeColor(row, 1, kOrderUnplacedColour);
  }
}
