/*
 * Steps through the slice array's cells and makes the slice of the chosen cell the current one. A
 * list click, Next or Prev sets gSelectedSliceCell, then cellChosen passes that cell's slice to
 * setCurrentZSlice and redraws W173, and followSelectedCell brings W64 and, if needed, W112 into
 * line. Cells count from 1 and list rows from 0. m036InitForm176 must run again after the cells
 * change, since the list is filled from them there.
 */
#include "plots/zspace/ui/form176_select_interval.h"

#include <vector>

#include "cube/cube_state.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "plots/zspace/slice_array.h"
#include "plots/zspace/ui/form064_slice_array.h"
#include "plots/zspace/ui/form112_three_d_scatter_plot.h"
#include "plots/zspace/ui/form173_z_space.h"
#include "plots/zspace/ui/z_space_window_parts.h"
#include "plots/zspace/ui/zspace_windows.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/zspace_settings.h"
#include "plots/zspace/zspace_state.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "subsets/plot_view_inputs.h"

Form176::Form176()
    : Form(176, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(" W176  Select Interval");
  Move(60, 348, 2760, 3552);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 2640);
  StatusBar = newBar(c, "StatusBar", 60, 360, 2640);
  PrevButton = newButton(c, "", "&Prev", 60, 675, 975);
  NextButton = newButton(c, "", "&Next", 1140, 675, 975);
  HelpButton = newButton(c, "", "?", 2325, 675, 375);
  List1 = std::make_unique<ListGrid>(c);
  List1->setFont(boldFont("MS Sans Serif", 7.8));
  List1->Move(60, 1170, 2640, 2310);
  DummyButton = newButton(c, "", "Dummy", -2000, 675, 795);

  List1->Click = [this] { List1_Click(); };
  NextButton->Click = [this] { NextButton_Click(); };
  PrevButton->Click = [this] { PrevButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form176::~Form176() = default;

void Form176::Form_Load() {
  m_margins = sizeMargins(*this, 120, 1260);
  setSizeLimits(2880, 3960);
}

void Form176::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, m_margins, w, h)) return;
  List1->Move(60, 1170, w, h);
  MessageBar->setWidth(w);
  StatusBar->setWidth(w);
  HelpButton->setLeft(w + 60 - 375);
}

void Form176::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form176::cellChosen() {
  // gSelectedSliceCell must already hold a cell from 1 to CellCount, since it indexes CellSlices.
  setCurrentZSlice(sliceArrayInUse().CellSlices(gSelectedSliceCell));
  m036DrawForm173Picture();
}

// The frame in W64 follows the cell, and W64's header names the new slice, as after a click on
// the cell itself; W112 follows when it shows the current slice only.
namespace {
void followSelectedCell() {
  int16_t row = 0, column = 0;
  m036FindSelectedCell(row, column);
  // Row 0 means that the selected cell was not found; W64 and W112 are then left alone.
  if (row == 0) return;
  m036ShowSelectedSliceCell();
  m036ShowCurrentSliceHeader();
  if (threeDCurrentSliceOnly()) {
    gThreeDPlotStale = 1;
    m024InitForm112();
  }
}
}  // namespace

void Form176::List1_Click() {
  if (gSuppressEvents == 1) return;
  const int c = List1->ListIndex() + 1;
  if (c < 1) return;
  runHandler(this, "Click List", [&] {
    gSelectedSliceCell = int16_t(c);
    // After a list click Prev is off at the first cell and Next at the last; with a single cell
    // both are off.
    PrevButton->setEnabled(c != 1);
    NextButton->setEnabled(c != sliceArrayInUse().CellCount);
    cellChosen();
    followSelectedCell();
  });
}

void Form176::NextButton_Click() {
  runHandler(this, "Next Button", [&] {
    // Wraps past the end: with 9 cells, 8 goes to 9 and 9 goes to 1.
    gSelectedSliceCell = gSelectedSliceCell >= sliceArrayInUse().CellCount ? int16_t(1) : int16_t(gSelectedSliceCell + 1);
    // Turns Prev back on after a list click on cell 1 had turned it off.
    PrevButton->setEnabled(true);
    cellChosen();
    {
      // Run from here, List1_Click would turn Next off at the last cell and stop the wrap, and
      // would update the other windows twice.
      SuppressEvents quiet;
      List1->setListIndex(gSelectedSliceCell - 1);
    }
    if (NextButton->Enabled()) NextButton->SetFocus();
    followSelectedCell();
  });
}

void Form176::PrevButton_Click() {
  runHandler(this, "Prev Button", [&] {
    // Wraps the other way: with 9 cells, 2 goes to 1 and 1 goes to 9.
    gSelectedSliceCell = gSelectedSliceCell <= 1 ? sliceArrayInUse().CellCount : int16_t(gSelectedSliceCell - 1);
    NextButton->setEnabled(true);
    cellChosen();
    {
      SuppressEvents quiet;
      List1->setListIndex(gSelectedSliceCell - 1);
    }
    if (PrevButton->Enabled()) PrevButton->SetFocus();
    followSelectedCell();
  });
}

void Form176::HelpButton_Click() { m001ShowHelpWindow(176, Caption()); }

void m036InitForm176() {
  gCurrentProcName = "m036InitForm176";
  Form176& w = form<Form176>();
  w.MessageBar->setCaption(zMeasureCaption());
  w.StatusBar->setCaption("");
  m001StyleButton5(*w.PrevButton);
  m001StyleButton5(*w.NextButton);
  m001StyleButton6(*w.HelpButton);
  w.setCaption(" W176  Select Z-Slice");
  // The selection follows the current slice, not the cell chosen before the refill.
  gSelectedSliceCell = sliceArrayCellOfSlice(currentZSliceInUse());
  // No Z value: no slice to list or step to.
  const bool slices = zSlicesHoldValues();
  if (!slices) w.StatusBar->setCaption(zNoSliceText());
  // Both are on even at the first or last cell, because Next and Prev wrap.
  w.PrevButton->setEnabled(slices);
  w.NextButton->setEnabled(slices);
  std::vector<ZSliceListRow> rows;
  for (int16_t j = 1; j <= sliceArrayInUse().CellCount && slices; ++j) {
    const int16_t s = sliceArrayInUse().CellSlices(j);
    // The tables are read only within their range: a slice without a text gets a blank one, and a
    // slice outside 1 to 100 shows a count of 0.
    rows.push_back({vbFormat(double(s), "##0"), gSliceTexts.inRange(s) ? gSliceTexts(s) : std::string(),
                    vbFormat(double(s >= 1 && s <= 100 ? gZSliceRecordCounts(s) : 0), "#,###,##0")});
  }
  // With no cells this is 0, so CellSlices is not read at index 0.
  const int16_t last = sliceArrayInUse().CellCount >= 1 ? sliceArrayInUse().CellSlices(sliceArrayInUse().CellCount) : int16_t(0);
  fillZSliceList(*w.List1, rows, vbFormat(double(last), "##0"));
  // Selecting the row must not count as a click, which would set the current slice and update W64
  // during the fill.
  SuppressEvents quiet;
  if (slices) w.List1->setListIndex(gSelectedSliceCell - 1);
}
