/*
 * Lets the user choose the measures that become the cells of the Quantile Measure Array.
 * m015InitForm113 shows the stored choice in the list with Plot disabled; a click in the list
 * limits and counts the selection and enables Plot; PlotButton_Click applies it and then brings
 * the open windows up to date. List rows count from 0 while measures count from 1. Code that
 * selects rows itself does so under SuppressEvents, so that List1_Click, which tests
 * gSuppressEvents, does not run for it.
 */
#include "plots/quantile-arrays/ui/form113_select_measures.h"

#include <algorithm>
#include <vector>

#include "cube/cube_state.h"
#include "cube/ui/measure_list_filler.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/shape_controls.h"
#include "platform/runtime/format.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile-arrays/quantile_array_layout.h"
#include "plots/quantile-arrays/ui/form017_sv_manager.h"
#include "plots/quantile-arrays/ui/form181_quantile_measure_array.h"
#include "plots/quantile-arrays/value_selection.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "workspaces/sv_procedures.h"
#include "plots/quantile-arrays/ui/form205_box_and_whisker_plots.h"

namespace {
// Shows gSelectedMeasureCount while the choice is being changed, and the applied
// QuantileArrayMeasureCount after a fill or a Plot.
void showForm113Count(Form113& w, int16_t count) {
  w.MessageBar->setCaption(" " + vbFormat(count, "##0") + " Measures Selected");
  w.MessageBar->setBackColor(0);
  w.MessageBar->setForeColor(0xFFFFFF);
}
}  // namespace

Form113::Form113()
    : Form(113, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm113Caption);
  Move(0, 5520, 2880, 3600);
  QWidget* c = client();
  PlotButton = newButton(c, "", "&Plot", 60, 60, 975);
  HelpButton = newButton(c, "", "?", 2385, 60, 375);
  MessageBar = newBar(c, "MessageBar", 60, 525, 2700, 225, BarLook{.blank = true});
  List1 = std::make_unique<ListGrid>(c);
  List1->setMultiSelect(true);
  List1->Move(60, 840, 2700, 2100);
  PlotButton->Click = [this] { PlotButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  List1->Click = [this] { List1_Click(); };
  // The press blanks the old count, and List1_Click then writes the new one.
  List1->MouseDown = [this](int, int, float, float) { MessageBar->setCaption(""); };
}

Form113::~Form113() = default;

void Form113::Form_Load() {
  // The allowances are the window frame plus the room around the list: 60 on either side, and 945
  // for its top at 840 and 105 below it. Form_Resize takes them from the outer size to get the
  // list's size.
  m_widthAllowance = float(Width() - ScaleWidth() + 120);
  m_heightAllowance = float(Height() - ScaleHeight() + 945);
  setSizeLimits(2880, 2835);
}

void Form113::Form_Resize() {
  if (gSuppressEvents == 1) return;
  const float w = float(Width()) - m_widthAllowance;
  const float h = float(Height()) - m_heightAllowance;
  // A window too small for the list keeps its last layout, so no negative size reaches the
  // controls.
  if (w < 400 || h < 200) return;
  List1->Move(List1->Left(), List1->Top(), int(w), int(h));
  MessageBar->setWidth(int(w));
  // Keeps the button's right edge on that of the list: for a list 2700 wide, 2700 + 60 - 375 =
  // 2385, as in the constructor.
  HelpButton->setLeft(int(w + 60 - 375));
}

void Form113::ClearMessageBar() {
  MessageBar->setCaption("");
  MessageBar->setBackColor(0);
  MessageBar->setForeColor(0xFFFFFF);
}

void Form113::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    std::vector<bool> selected(size_t(List1->ListCount()), false);
    for (int r = 0; r < List1->ListCount(); ++r) selected[size_t(r)] = List1->Selected(r);
    // A negative answer leaves the selection alone. Otherwise it is the first row to clear: 40 in
    // a list of 50 rows clears rows 40 to 49.
    const int32_t dropFrom = m015LimitMeasureSelection(selected);
    if (dropFrom >= 0) {
      SuppressEvents quiet;
      for (int r = dropFrom; r < List1->ListCount(); ++r) List1->setSelected(r, false);
    }
    // Nothing chosen counts as measure 1, and the list shows it so.
    if (List1->SelCount() == 0 && List1->ListCount() > 0) {
      SuppressEvents quiet;
      List1->setSelected(0, true);
    }
    PlotButton->setEnabled(true);
    // The count follows every change of the choice, not only the next Plot.
    showForm113Count(*this, gSelectedMeasureCount);
  });
}

void Form113::PlotButton_Click() {
  runHandler(this, "Plot Button", [&] {
    Form181* array = FormRegistry::findType<Form181>();
    // The cells are laid out for the picture of the open W181, or for the shared picture size when
    // that window is not open.
    const float width = array ? float(array->ScaleWidth()) : gArrayPicWidth;
    const float height = array ? float(array->ScaleHeight()) : gArrayPicHeight;
    m015ApplyMeasureSelection(width, height);
    showForm113Count(*this, quantileMeasureArrayWorking().QuantileArrayMeasureCount);
    // The choice is applied: Plot waits for the next change of it, as after the fill.
    PlotButton->setEnabled(false);
    if (FormRegistry::findType<Form169>()) m015InitForm169();
    if (array) {
      array->RedCellBox->setVisible(false);
      m015InitForm181();
    }
    // Cell 1 selected again, and the box plots, when they show, drawn once for the new cells.
    if (gUnivariatePlotKind != 1) m037ResetSelectedCell();
  });
}

void Form113::HelpButton_Click() { m001ShowHelpWindow(113, Caption()); }

void m015InitForm113() {
  gCurrentProcName = "m015InitForm113";
  Form113& w = form<Form113>();
  m001StyleButton5(*w.PlotButton);
  m001StyleButton6(*w.HelpButton);
  // Comes before the working settings are read for the count and the selected rows below.
  m015GetMultiArrayData();
  showForm113Count(w, quantileMeasureArrayWorking().QuantileArrayMeasureCount);
  w.PlotButton->setEnabled(false);
  m019InitListMeasForm(*w.List1);
  SuppressEvents quiet;
  for (int16_t k = 1; k <= quantileMeasureArrayWorking().QuantileArrayMeasureCount; ++k) {
    // Measure 3 is row 2. A measure number with no row in the list is passed over.
    const int row = quantileMeasureArrayWorking().QuantileArrayMeasures(k) - 1;
    if (row >= 0 && row < w.List1->ListCount()) w.List1->setSelected(row, true);
  }
  // Scrolls to the measure of cell 1: measure 12 puts row 11 at the top.
  if (quantileMeasureArrayWorking().QuantileArrayMeasureCount >= 1) w.List1->setTopIndex(std::max(0, quantileMeasureArrayWorking().QuantileArrayMeasures(1) - 1));
}

void installForm113() { installSVProcedure(SVProc::m015InitForm113, [] { m015InitForm113(); }); }
