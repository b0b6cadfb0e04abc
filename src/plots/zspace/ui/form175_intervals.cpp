/*
 * Lets the user pick Z slices for the cells of the slice array and change how the slices are cut.
 * A list selection goes to zPendingCellsFromRows and waits until PlotButton_Click commits it and
 * refills the slice array windows. A new cutting mode or slice count skips that wait and acts at
 * once. m036InitForm175 fills the window from the settings and drops a selection not yet plotted.
 * List row r stands for slice r + 1.
 */
#include "plots/zspace/ui/form175_intervals.h"

#include <vector>

#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "plots/zspace/slice_array.h"
#include "plots/zspace/ui/form064_slice_array.h"
#include "plots/zspace/ui/form112_three_d_scatter_plot.h"
#include "plots/zspace/ui/form168_zspace_slice_array_sv.h"
#include "plots/zspace/ui/form173_z_space.h"
#include "plots/zspace/ui/form176_select_interval.h"
#include "plots/zspace/ui/slice_count_controls.h"
#include "plots/zspace/ui/z_space_window_parts.h"
#include "plots/zspace/ui/zspace_windows.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/zspace_settings.h"
#include "plots/zspace/zspace_state.h"
#include "shell/error_state.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "subsets/plot_view_inputs.h"

Form175::Form175()
    : Form(175, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  holdPendingTexts({&Text1});
  setCaption(" W175  Intervals");
  Move(60, 348, 2760, 4992);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 2640);
  PlotButton = newButton(c, "", "&Plot", 60, 375, 975);
  HelpButton = newButton(c, "", "?", 2325, 375, 375);
  newSliceModeFrame(c, 825, SSFrame1, SX, [this](int i) { SX_Click(i); });
  newSliceCountBox(c, 720, 1395, 1695, Label1, Text1);
  List1 = std::make_unique<ListGrid>(c);
  List1->setFont(boldFont("MS Sans Serif", 7.8));
  List1->setMultiSelect(true);
  List1->Move(60, 2035, 2640, 2895);
  DummyButton = newButton(c, "", "Dummy", -2000, 375, 795);

  List1->Click = [this] { List1_Click(); };
  PlotButton->Click = [this] { PlotButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text1->KeyDown = [this](int& key, int) { Text1_KeyDown(key); };
}

Form175::~Form175() = default;

void Form175::Form_Load() {
  m_margins = sizeMargins(*this, 120, 2115);
  setSizeLimits(2880, 5400);
}

void Form175::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, m_margins, w, h)) return;
  List1->Move(60, 2035, w, h);
  MessageBar->setWidth(w);
  // Keeps the button's right edge on the list's: at w = 2640 it sits at 2640 + 60 - 375 = 2325,
  // its place in the constructor.
  HelpButton->setLeft(w + 60 - 375);
}

void Form175::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form175::List1_Click() {
  if (gSuppressEvents == 1) return;
  if (List1->ListCount() == 0) return;  // no slice listed
  runHandler(this, "Click List", [&] {
    std::vector<int> rows;
    for (int r = 0; r < List1->ListCount() && r < gSliceListCount; ++r)
      if (List1->Selected(r)) rows.push_back(r);
    zPendingCellsFromRows(rows.data(), int(rows.size()));
    {
      SuppressEvents quiet;
      // An empty selection falls back to the first row, so the list keeps one slice marked.
      if (rows.empty()) List1->setSelected(0, true);
      // Only 36 cells: the selected rows after the 36th, and every row after it, are let go.
      if (rows.size() > 36)
        for (int r = rows[36]; r < List1->ListCount(); ++r) List1->setSelected(r, false);
    }
    // Plot is enabled while a selection waits; plotting or refilling the window disables it again.
    PlotButton->setEnabled(true);
  });
}

void Form175::PlotButton_Click() {
  runHandler(this, "Plot Button", [&] {
    // The commit comes first because the calls below work from the slice array's cells. The layout
    // is chosen before m036InitForm168, which selects the row of LayoutChoice, and W64 is filled
    // last, once cells and layout are settled.
    zCommitPendingCells();
    m036InitForm176();
    m036BuildSliceIntervals();
    m036PutSliceArrayData();
    m036ChooseSliceArrayLayout();
    m036InitForm168();
    m036InitForm064();
    PlotButton->setEnabled(false);
  });
}

void Form175::HelpButton_Click() { m001ShowHelpWindow(175, Caption()); }

void Form175::SX_Click(int index) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click Slice Mode", [&] {
    cutSlicesBy(int16_t(index), *DummyButton);
    m036InitForm175();
    m036InitForm173();
    m036InitForm176();
    m036InitForm064();
    if (threeDCurrentSliceOnly()) {
      // W112 is marked stale before its refill, and just when it is limited to the current slice.
      gThreeDPlotStale = 1;
      m024InitForm112();
    }
  });
}

void Form175::Text1_Change() {
  if (gSuppressEvents == 1) return;
  markSliceCountEdited(*Text1);
}

void Form175::Text1_KeyDown(int keyCode) {
  // 13 is the Enter key. The box's back colour serves as the flag for an edited count, so Enter
  // without a pending edit does nothing.
  if (keyCode != 13 || Text1->BackColor() != gPendingEditColour) return;
  runHandler(this, "Enter Text", [&] {
    int16_t n = 0;
    if (takeSliceCount(*Text1, n)) restartForSliceCount(true);
  });
}

void m036ListAllSlices() {
  gCurrentProcName = "m036ListAllSlices";
  Form175& w = form<Form175>();
  w.setCaption(" W175  Z-Slices");
  std::vector<ZSliceListRow> rows;
  // With no Z values the condition fails at once and the list is filled with no rows; a slice
  // outside gSliceTexts gets a blank text.
  for (int16_t s = 1; s <= zSliceCountInUse() && zSlicesHoldValues(); ++s)
    rows.push_back({vbFormat(double(s), "##0"), gSliceTexts.inRange(s) ? gSliceTexts(s) : std::string(),
                    vbFormat(double(gZSliceRecordCounts(s)), "#,###,##0")});
  fillZSliceList(*w.List1, rows, vbFormat(double(zSliceCountInUse()), "##0"));
}

void m036InitForm175() {
  gCurrentProcName = "m036InitForm175";
  Form175& w = form<Form175>();
  w.MessageBar->setCaption(zMeasureCaption());
  m001StyleButton5(*w.PlotButton);
  m001StyleButton6(*w.HelpButton);
  w.PlotButton->setEnabled(false);
  gPendingSliceCellCount = 0;
  showSliceCut(w.SX, *w.Text1);
  m036ListAllSlices();
  // Without this, marking the cells could run List1_Click, which would set pending cells and
  // enable Plot.
  SuppressEvents quiet;
  // A cell showing slice 5 selects row 4.
  for (int16_t j = 1; j <= sliceArrayInUse().CellCount && zSlicesHoldValues(); ++j)
    w.List1->setSelected(sliceArrayInUse().CellSlices(j) - 1, true);
}
