/*
 * Lets the user choose the array's base measure from a list or step through the measures with Prev
 * and Next. Each way ends in storeArrayBaseMeasure, which stores the choice and refills W130 and
 * W137. Measures count from 1 and list rows from 0, so the code shifts by one wherever it passes
 * between them.
 */
#include "plots/matrix/ui/form131_base_measure.h"

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "plots/matrix/ui/form137_scatter_plot_array.h"
#include "plots/matrix/ui/matrix_measure_lists.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "workspaces/sv_procedures.h"
#include "plots/matrix/ui/form130_virtual_scatter_plot_matrix.h"

namespace {
// The new base measure into the cube, and the windows that show it.
void storeArrayBaseMeasure(int16_t measure) {
  // Stored first, because the windows refilled next show the stored base measure.
  setBaseMeasure(measure);
  m028InitForm130();
  m028InitForm137();
}
}  // namespace

Form131::Form131()
    : Form(131, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm131Caption);
  Move(0, 0, 2880, 3252);
  QWidget* c = client();
  PrevButton = newButton(c, "", "&Prev", 60, 60, 795);
  NextButton = newButton(c, "", "&Next", 960, 60, 795);
  PicX = std::make_unique<PictureBox>(c);
  PicX->setBorderStyle(0);
  PicX->Move(1860, 105, 255, 255);
  PicX->setBackColor(0x00FFFF);
  HelpButton = newButton(c, "", "?", 2325, 60, 375);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 540, 2640, 2295);
  List1->Click = [this] { List1_Click(); };
  PrevButton->Click = [this] { PrevButton_Click(); };
  NextButton->Click = [this] { NextButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form131::~Form131() = default;

void Form131::Form_Load() {
  m_margins = sizeMargins(*this, 120, 615);
  setSizeLimits(2880, 2835);
}

void Form131::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, m_margins, w, h)) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  HelpButton->setLeft(w + 60 - 375);
}

void Form131::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    const int16_t measure = int16_t(List1->ListIndex() + 1);
    // Ignores an empty selection, which gives measure 0, and a click on the measure already in
    // force, which would only cause a needless redraw.
    if (measure < 1 || measure > gMeasureCount || measure == measureChoices().BaseMeasure) return;
    storeArrayBaseMeasure(measure);
  });
}

void Form131::NextButton_Click() {
  runHandler(this, "Next Button", [&] { step(1, *NextButton); });
}

void Form131::PrevButton_Click() {
  runHandler(this, "Prev Button", [&] { step(-1, *PrevButton); });
}

void Form131::step(int16_t by, PushButton& focus) {
  if (gMeasureCount < 1) return;
  const int16_t old = measureChoices().BaseMeasure;
  // Wraps at both ends: with 5 measures, Next from 5 gives 6 and becomes 1, and Prev from 1 gives
  // 0 and becomes 5.
  int16_t next = int16_t(old + by);
  if (next > gMeasureCount) next = 1;
  if (next < 1) next = gMeasureCount;
  {
    // The row is moved with events off; otherwise List1_Click could store the measure and redraw
    // the array a second time.
    SuppressEvents quiet;
    if (old >= 1 && old <= List1->ListCount()) List1->setSelected(old - 1, false);
    if (next <= List1->ListCount()) List1->setSelected(next - 1, true);
  }
  storeArrayBaseMeasure(next);
  // Gives the focus back to the pressed button after the refills, so stepping can go on from the
  // keyboard.
  focus.SetFocus();
}

void Form131::HelpButton_Click() { m001ShowHelpWindow(131, Caption()); }

// Rebuilds the list and scrolls to the base measure: for measure 8 the top index is 3, which puts
// its row, index 7, in fifth place, while measures 1 to 5 leave the list at its top.
void m028InitForm131() {
  gCurrentProcName = "m028InitForm131";
  Form131& w = form<Form131>();
  m001StyleButton5(*w.PrevButton);
  m001StyleButton5(*w.NextButton);
  m001StyleButton6(*w.HelpButton);
  // With two measures both buttons would lead to the same other one, so stepping is offered from
  // three up.
  w.PrevButton->setEnabled(gMeasureCount > 2);
  w.NextButton->setEnabled(gMeasureCount > 2);
  w.PicX->Cls();
  w.PicX->setDrawWidth(3);
  w.PicX->Line(-15, -15, 255, 255, 0);
  w.PicX->Line(-15, 225, 225, -15, 0);
  // Undoes the lock that an earlier fill with a single measure may have left; the last line sets
  // it again if there is still only one.
  w.List1->setLocked(false);
  {
    SuppressEvents quiet;
    fillMatrixMeasureList(*w.List1);
    if (measureChoices().BaseMeasure >= 1 && measureChoices().BaseMeasure <= w.List1->ListCount()) w.List1->setListIndex(measureChoices().BaseMeasure - 1);
  }
  // The base measure shows as the fifth visible row.
  w.List1->setTopIndex(measureChoices().BaseMeasure - 5 < 0 ? 0 : measureChoices().BaseMeasure - 5);
  if (gMeasureCount == 1) w.List1->setLocked(true);
}
