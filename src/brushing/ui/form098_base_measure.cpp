/*
 * Builds two measure list windows on one shared base, differing in number, caption and measure
 * role. The base class handles the choice of a row and calls redrawAfterChoice, which brings the
 * dependent Brushing windows up to date.
 */
#include "brushing/ui/form098_base_measure.h"

#include "brushing/brush_box.h"
#include "brushing/ui/brush_subset_steps.h"
#include "brushing/ui/form060_brush_subsets.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "brushing/ui/form150_defined_brush.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "shell/ui/window_parts.h"

namespace {
// Help is hidden: it does not follow the width.
MeasureListLook brushingListLook(MeasureRole role) {
  return {.role = role, .jitter = false, .reverse = false, .helpRightInset = 0, .bandHeight = 150,
          .minHeight = 2535};
}
}  // namespace

BrushingMeasureWindow::BrushingMeasureWindow(int windowNumber, const char* caption, MeasureRole role)
    : MeasureRoleWindow(windowNumber, caption, brushingListLook(role)) {
  for (PushButton* b : {PrevButton.get(), NextButton.get(), HelpButton.get()}) b->setVisible(false);
  Move(0, 0, 2760, 2124);
  List1->setFont(boldFont("MS Sans Serif", 7.8));
  List1->Move(60, 75, 2640, 1995);
}

// The flag is ignored, as the redraw is the same however the measure was chosen. W150 comes after
// W90 because its bounds are computed from the plot last drawn.
void BrushingMeasureWindow::redrawAfterChoice(bool) {
  gBrushDragArmed = 0;
  m018InitForm124();
  m018InitForm060();
  m018InitForm090();
  m018InitForm150();
}

Form098::Form098() : BrushingMeasureWindow(98, kForm098Caption, MeasureRole::Base) {}

Form099::Form099() : BrushingMeasureWindow(99, kForm099Caption, MeasureRole::Fixed) {}
