/*
 * Lets the user choose the current Z slice and how the Z space is cut. The list and the Prev and
 * Next buttons store the choice with setCurrentZSlice and then call sliceChosen, which passes it
 * on to W117, W114 and, if it shows one slice, W112. A new slice mode cuts the slices again and
 * refills those windows; a new slice count goes through restartForSliceCount. Selections made by
 * the code run under SuppressEvents, so that List1_Click answers only the user.
 */
#include "plots/zspace/ui/form118_select_slice.h"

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
#include "plots/zspace/ui/form112_three_d_scatter_plot.h"
#include "plots/zspace/ui/form114_xy_plane.h"
#include "plots/zspace/ui/form117_z_space.h"
#include "plots/zspace/ui/slice_count_controls.h"
#include "plots/zspace/ui/z_space_window_parts.h"
#include "plots/zspace/ui/zspace_windows.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/zspace_settings.h"
#include "plots/zspace/zspace_state.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "subsets/plot_view_inputs.h"

Form118::Form118()
    : Form(118, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  holdPendingTexts({&Text1});
  setCaption(" W118  Select Slice");
  Move(7155, 120, 2760, 4740);
  QWidget* c = client();
  PrevButton = newButton(c, "", "&Prev", 60, 60, 975);
  NextButton = newButton(c, "", "&Next", 1140, 60, 975);
  HelpButton = newButton(c, "", "?", 2325, 60, 375);
  newSliceCountBox(c, 60, 2055, 540, Text1Label, Text1);
  newSliceModeFrame(c, 780, SliceModeFrame, SX, [this](int i) { SX_Click(i); });
  StatusBar = newBar(c, "StatusBar", 60, 1620, 2640);
  List1 = std::make_unique<ListGrid>(c);
  List1->setFont(boldFont("MS Sans Serif", 7.8));
  List1->Move(60, 1950, 2640, 2715);
  DummyButton = newButton(c, "", "Dummy", -2000, 60, 795);

  List1->Click = [this] { List1_Click(); };
  NextButton->Click = [this] { NextButton_Click(); };
  PrevButton->Click = [this] { PrevButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text1->KeyDown = [this](int& key, int) { Text1_KeyDown(key); };
}

Form118::~Form118() = default;

void Form118::Form_Load() {
  m_margins = sizeMargins(*this, 120, 2025);
  setSizeLimits(2880, 5115);
}

void Form118::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, m_margins, w, h)) return;
  List1->Move(60, 1950, w, h);
  StatusBar->setWidth(w);
  // Keeps the button flush with the list's right edge: a width of 2640 gives 2640 + 60 - 375 =
  // 2325, its place in the constructor.
  HelpButton->setLeft(w + 60 - 375);
}

// Call it after the new slice is stored, since the windows read it from there. A list click fills
// W117 completely; a step with the buttons redraws only its picture.
void Form118::sliceChosen(bool viaList) {
  if (viaList) m024InitForm117();
  else m024DrawForm117Picture();
  m024RedrawForm114ForSlice();
  if (threeDCurrentSliceOnly()) {
    // The flag must be set first, because m024InitForm112 does not draw a plot that is not stale.
    // With the entire space shown, the 3D plot does not depend on the slice and is left alone.
    gThreeDPlotStale = 1;
    m024InitForm112();
  }
}

void Form118::List1_Click() {
  if (gSuppressEvents == 1) return;
  const int row = List1->ListIndex();
  // A negative index means that no row is selected.
  if (row < 0) return;
  runHandler(this, "Click List", [&] {
    // Rows count from 0 and slices from 1, so the first row is slice 1. With 10 slices, choosing
    // row 0 disables Prev and row 9 disables Next.
    setCurrentZSlice(int16_t(row + 1));
    PrevButton->setEnabled(currentZSliceInUse() != 1);
    NextButton->setEnabled(currentZSliceInUse() != zSliceCountInUse());
    sliceChosen(true);
  });
}

void Form118::NextButton_Click() {
  runHandler(this, "Next Button", [&] {
    // Steps round the end: with 10 slices, 9 goes to 10 and 10 to 1. The test is >= so that a
    // number beyond the count also returns to 1.
    setCurrentZSlice(currentZSliceInUse() >= zSliceCountInUse() ? int16_t(1) : int16_t(currentZSliceInUse() + 1));
    // Only a list click disables a button at the ends. After a step the other one is always
    // usable, as it wraps round too.
    PrevButton->setEnabled(true);
    {
      SuppressEvents quiet;
      List1->setListIndex(currentZSliceInUse() - 1);
    }
    if (NextButton->Enabled()) NextButton->SetFocus();
    else DummyButton->SetFocus();
    sliceChosen(false);
  });
}

void Form118::PrevButton_Click() {
  runHandler(this, "Prev Button", [&] {
    // The mirror of Next: from slice 1, or from 0 when none is set, it goes to the last slice.
    setCurrentZSlice(currentZSliceInUse() <= 1 ? zSliceCountInUse() : int16_t(currentZSliceInUse() - 1));
    NextButton->setEnabled(true);
    {
      SuppressEvents quiet;
      List1->setListIndex(currentZSliceInUse() - 1);
    }
    if (PrevButton->Enabled()) PrevButton->SetFocus();
    else DummyButton->SetFocus();
    sliceChosen(false);
  });
}

void Form118::HelpButton_Click() { m001ShowHelpWindow(118, Caption()); }

void Form118::SX_Click(int index) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click Slice Mode", [&] {
    // The cut comes before the refills, because the list and the plots read the new bounds and
    // counts.
    cutSlicesBy(int16_t(index), *DummyButton);
    m024InitForm118();
    m024InitForm117();
    m024InitForm114();
    if (threeDCurrentSliceOnly()) {
      gThreeDPlotStale = 1;
      m024InitForm112();
    }
  });
}

void Form118::Text1_Change() {
  if (gSuppressEvents == 1) return;
  markSliceCountEdited(*Text1);
}

void Form118::Text1_KeyDown(int keyCode) {
  // The background colour is the record of an unfinished edit: Enter (13) in a box without the
  // pending colour does nothing, so an unchanged count does not restart the SV.
  if (keyCode != 13 || Text1->BackColor() != gPendingEditColour) return;
  runHandler(this, "Enter Text", [&] {
    int16_t n = 0;
    // A count that is not accepted stops here, before anything is restarted.
    if (!takeSliceCount(*Text1, n)) return;
    // This box shows the new count at once, before the SV starts again.
    showSliceCount(*Text1, n);
    restartForSliceCount(false);
  });
}

// Loads the window if needed and fills it from the current cut; it does not show it. Prev and Next
// are both enabled whenever there are slices, even at slice 1, because stepping wraps round.
void m024InitForm118() {
  gCurrentProcName = "m024InitForm118";
  Form118& w = form<Form118>();
  m001StyleButton5(*w.PrevButton);
  m001StyleButton5(*w.NextButton);
  m001StyleButton6(*w.HelpButton);
  showSliceCut(w.SX, *w.Text1);
  w.StatusBar->setCaption(zMeasureCaption());
  // No Z value: no slice to list or step to.
  const bool slices = zSlicesHoldValues();
  if (!slices) w.StatusBar->setCaption(zNoSliceText());
  w.PrevButton->setEnabled(slices);
  w.NextButton->setEnabled(slices);
  w.List1->setEnabled(true);
  std::vector<ZSliceListRow> rows;
  // Without Z values the loop does not run and the list gets no rows. Otherwise slice 2 with 1234
  // records gives "2", its bounds joined by " ==> ", and "1,234".
  for (int16_t s = 1; s <= zSliceCountInUse() && slices; ++s) {
    std::string low, high;
    m001FormatNumber(gZSliceLowerBounds(s), low);
    m001FormatNumber(gZSliceUpperBounds(s), high);
    rows.push_back({vbFormat(double(s), "##0"), low + " ==> " + high, vbFormat(double(gZSliceRecordCounts(s)), "#,###,##0")});
  }
  fillZSliceList(*w.List1, rows, vbFormat(double(zSliceCountInUse()), "##0"));
  // Slice 0 means that none is current, and would give the index -1. The selection is set quietly,
  // or List1_Click would redraw the other windows during the fill.
  if (currentZSliceInUse() != 0 && slices) {
    SuppressEvents quiet;
    w.List1->setListIndex(currentZSliceInUse() - 1);
  }
}
