#include "brushing/ui/form098_base_measure.h"

#include "brushing/brush_box.h"
#include "brushing/ui/brush_subset_steps.h"
#include "brushing/ui/form060_brush_subsets.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "brushing/ui/form150_defined_brush.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "shell/suppress_events.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/window_parts.h"

BrushingMeasureWindow::BrushingMeasureWindow(int windowNumber, const char* caption)
    : MeasureRoleWindow(windowNumber, caption, 510, 2070) {
  for (Control* c : {static_cast<Control*>(PrevButton.get()), static_cast<Control*>(NextButton.get()),
                     static_cast<Control*>(ReverseButton.get()), static_cast<Control*>(HelpButton.get()),
                     static_cast<Control*>(JitterCheck.get())})
    if (c) c->setVisible(false);
  Move(0, 0, 2760, 2124);
  List1->setFont(boldFont("MS Sans Serif", 7.8));
  List1->Move(60, 75, 2640, 1995);
  List1->Click = [this] { listClick(); };
}

void BrushingMeasureWindow::Form_Load() {
  m_brushingMargins = sizeMargins(*this, 120, 150);
  setSizeLimits(2880, 2535);
}

void BrushingMeasureWindow::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, m_brushingMargins, w, h)) return;
  List1->Move(60, 75, w, h);
}

void BrushingMeasureWindow::listClick() {
  if (gSuppressEvents == 1) return;
  const int row = List1->ListIndex();
  if (row < 0 || row + 1 == roleMeasure()) return;
  runHandler(this, "Click List", helpWindowToUnload(), [&] {
    roleMeasure() = int16_t(row + 1);
    roleHeaderField() = int16_t(row + 1);
    saveCubeHeader();
    gBrushDragArmed = 0;
    m018InitForm124();
    m018InitForm060();
    m018InitForm090();
    m018InitForm150();
  });
}

Form098::Form098() : BrushingMeasureWindow(98, kForm098Caption) {}
int16_t& Form098::roleMeasure() { return gBaseMeasure; }
int16_t& Form098::roleHeaderField() { return gCube.Header.BaseMeasure; }

Form099::Form099() : BrushingMeasureWindow(99, kForm099Caption) {}
int16_t& Form099::roleMeasure() { return gFixedMeasure; }
int16_t& Form099::roleHeaderField() { return gCube.Header.FixedMeasure; }
