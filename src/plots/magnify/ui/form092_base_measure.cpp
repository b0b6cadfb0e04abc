#include "plots/magnify/ui/form092_base_measure.h"

#include <string>

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "plots/magnify/magnify_box.h"
#include "plots/magnify/ui/form100_magnification_svm.h"
#include "plots/magnify/ui/form101_scatter_plot.h"
#include "plots/magnify/ui/form166_defined_range.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "shell/ui/defined_range_window.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"

namespace {
MeasureListLook magnifyListLook(MeasureRole role) {
  return {.role = role, .jitter = false, .reverse = true, .bandHeight = 1455, .minWidth = 2880,
          .minHeight = 3855};
}

std::string form092Number(float value) {
  std::string text;
  m001FormatNumber(value, text);
  return text;
}
}  // namespace

MagnifyMeasureWindow::MagnifyMeasureWindow(int windowNumber, const char* caption, MeasureRole role)
    : MeasureRoleWindow(windowNumber, caption, magnifyListLook(role)) {
  PrevButton->setVisible(false);
  NextButton->setVisible(false);
  Move(0, 0, 2880, 3855);
  QWidget* c = client();
  StatusBar = newBar(c, "StatusBar", 60, 60, 2640, 225, BarLook{.flat = false});
  ReverseButton->Move(60, 360, 975, 375);
  ClearButton = newButton(c, "", "&Clear", 1095, 360, 975);
  HelpButton->Move(2325, 360, 375, 375);
  FullRange = newBar(c, "FullRange", 60, 810, 2640, 225, BarLook{.flat = false});
  ReducedRange = newBar(c, "ReducedRange", 60, 1095, 2640, 225, BarLook{.flat = false});
  List1->setFont(boldFont("MS Sans Serif", 7.8));
  List1->Move(60, 1380, 2640, 1989);
  ClearButton->Click = [this] { ClearButton_Click(); };
  ReverseButton->Click = [this] { MagnifyReverseButton_Click(); };
}

void MagnifyMeasureWindow::listResized(int width) {
  StatusBar->Move(60, 60, width, 225);
  FullRange->Move(60, 810, width, 225);
  ReducedRange->Move(60, 1095, width, 225);
}

void MagnifyMeasureWindow::showRanges() {
  const int16_t m = roleMeasure();
  if (!gCube.MeasureMinimums.inRange(m)) return;
  const bool reduced = gCube.MeasureRangeReduced(m) != 0;
  ClearButton->setEnabled(reduced);
  const float low = gCube.MeasureMinimums(m);
  const float high = gCube.MeasureMaximums(m);
  FullRange->setCaption(" Full Range   " + form092Number(low) + " ==> " + form092Number(high));
  // The reduced bounds select the records the plot draws: they are shown as W166 shows the box
  // they came from, in the digits that keep those records, not rounded to three digits that
  // would name a range of other records.
  const std::string reducedLow = reduced ? definedRangeBoundText(m, gCube.MeasureReducedMinimums(m), BoundSide::Lower)
                                         : form092Number(low);
  const std::string reducedHigh = reduced ? definedRangeBoundText(m, gCube.MeasureReducedMaximums(m), BoundSide::Upper)
                                          : form092Number(high);
  ReducedRange->setCaption(" Reduced:   " + reducedLow + " ==> " + reducedHigh);
}

void MagnifyMeasureWindow::fillMagnify() {
  m001StyleButton5(*ClearButton);
  StatusBar->setCaption("");
  showRanges();
  fill();
}

void MagnifyMeasureWindow::redrawAfterChoice(bool) {
  showRanges();
  m019InitForm100();
  m019InitForm101();
  m019InitForm166();
}

void MagnifyMeasureWindow::refillAfterChange() {
  if (Number() == 92) {
    m019InitForm092();
    m019InitForm093();
  } else {
    m019InitForm093();
    m019InitForm092();
  }
  m019InitForm101();
  m019InitForm166();
}

void MagnifyMeasureWindow::ClearButton_Click() {
  runHandler(this, "Clear Button", [&] {
    gErrorOccurred = 0;
    ClearButton->setEnabled(false);
    m019ClearReducedRange(roleMeasure());
    saveMeasureFlags();
    refillAfterChange();
  });
}

void MagnifyMeasureWindow::MagnifyReverseButton_Click() {
  runHandler(this, "Reverse Button", [&] {
    gErrorOccurred = 0;
    int16_t& flag = gCube.MeasureReversed.at(roleMeasure());
    flag = flag == 0 ? int16_t(1) : int16_t(0);
    saveMeasureFlags();
    refillAfterChange();
  });
}

Form092::Form092() : MagnifyMeasureWindow(92, kForm092Caption, MeasureRole::Base) {}

Form093::Form093() : MagnifyMeasureWindow(93, kForm093Caption, MeasureRole::Fixed) {}

void m019InitForm092() {
  gCurrentProcName = "m019InitForm092";
  form<Form092>().fillMagnify();
}

void m019InitForm093() {
  gCurrentProcName = "m019InitForm093";
  form<Form093>().fillMagnify();
}
