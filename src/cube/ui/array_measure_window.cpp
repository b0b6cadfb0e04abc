/*
 * Lays out a smaller measure list window on the base of MeasureRoleWindow: the constructor places
 * the controls, the load takes the margins, and each resize uses them to fit the list and the Help
 * button.
 */
#include "cube/ui/array_measure_window.h"

#include "platform/controls/check_box.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "shell/suppress_events.h"
#include "workspaces/ui/redraw_current_sv.h"

namespace {
constexpr int kArrayMeasureListTop = 540;
}

ArrayMeasureWindow::ArrayMeasureWindow(int windowNumber, const char* caption)
    : MeasureRoleWindow(windowNumber, caption, 510, 2070) {
  Move(0, 0, 2880, 2835);
  // These lists choose a measure only: the measure's jitter and direction belong to W21 and W22.
  ReverseButton->setVisible(false);
  JitterCheck->setVisible(false);
  HelpButton->setLeft(2385);
  List1->Move(60, kArrayMeasureListTop, 2700, 2175);
}

void ArrayMeasureWindow::Form_Load() {
  m_arrayMargins = sizeMargins(*this, 120, 615);
  setSizeLimits(2880, 2835);
}

void ArrayMeasureWindow::Form_Resize() {
  // Moves made while events are suppressed are not answered with a new layout.
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, m_arrayMargins, w, h)) return;
  List1->Move(List1->Left(), kArrayMeasureListTop, w, h);
  // Keeps the constructor's place: a list 2700 wide gives 2700 + 60 - 375 = 2385.
  HelpButton->setLeft(w + 60 - 375);
}

void ArrayMeasureWindow::redrawAfterChoice(bool) { m018RedrawCurrentSV(); }
