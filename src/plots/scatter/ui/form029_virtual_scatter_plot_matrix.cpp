/*
 * Draws the measure matrix in one of two forms and turns a press on a cell into a change of
 * measures. A press goes from Pic1_MouseDown to m010AssignMatrixClick, which changes and stores
 * the choice, then to the lists that show it, the matrix and last the plot. w29ShowsFreePairs
 * decides the form for both drawing and clicking, so a click is read by the same rule as the
 * diagram on screen. The orientation flag BaseVertical must likewise be the same for both.
 */
#include "plots/scatter/ui/form029_virtual_scatter_plot_matrix.h"

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "plots/matrix/matrix_diagram.h"
#include "plots/scatter/double_plot_state.h"
#include "plots/scatter/ui/form021_base_measure.h"
#include "plots/scatter/ui/form022_fixed_measure.h"
#include "plots/scatter/ui/form026_base_measure.h"
#include "plots/scatter/ui/form027_fixed_measure.h"
#include "plots/scatter/ui/form028_running_measure.h"
#include "plots/scatter/ui/form192_running_measure.h"
#include "plots/scatter/ui/pair_measures_window.h"
#include "shell/error_state.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/sv_window_list.h"

namespace {
VirtualMatrixLook lookForm029() {
  VirtualMatrixLook look;
  look.switchWidth = 975;
  look.pictureTop = 525;
  look.extraHeight = 600;
  return look;
}

// Free mode is a choice of the two double plot SVs, stored in the cube for both of them. W29
// follows it only there: in the Scatter-Scatter Plot SV it always shows and chooses the base,
// fixed and running measures, whatever mode a double plot SV was left in.
bool w29ShowsFreePairs() {
  // Both conditions are needed: FreeMode can still be 1 when the Scatter-Scatter Plot SV is
  // current, and the matrix must then stay in its based form.
  return measureChoices().FreeMode != 0 &&
         (gCurrentSV == SV::DoubleScatterPlot || gCurrentSV == SV::DoubleSunflowerPlot);
}

// The plot of the current SV that W29 marks the pairs of.
void redrawForm029Plot() {
  // In an SV other than these three nothing is redrawn.
  if (gCurrentSV == SV::DoubleScatterPlot) runSVProcedure(SVProc::m010InitForm025);
  else if (gCurrentSV == SV::DoubleSunflowerPlot) runSVProcedure(SVProc::m020InitForm089);
  else if (gCurrentSV == SV::ScatterScatterPlot) runSVProcedure(SVProc::m041InitForm193);
}

// After a Based click the role lists of the SV show the new measures.
void refillRoleListsAfterW29Click() {
  // A list that is not loaded is skipped, because its filler would create the window.
  auto refill = [](int window, void (*filler)()) {
    if (FormRegistry::isLoaded(window)) filler();
  };
  if (gCurrentSV == SV::ScatterScatterPlot) {
    refill(21, &m008InitForm021);
    refill(22, &m008InitForm022);
    refill(192, &m041InitForm192);
  } else {
    refill(26, &m010InitForm026);
    refill(27, &m010InitForm027);
    refill(28, &m010InitForm028);
  }
}
}  // namespace

Form029::Form029() : VirtualMatrixWindow(29, kForm029Caption, lookForm029()) {}

void m010DrawFreeMatrixDiagram(DrawingTarget& target, int16_t baseVertical) {
  gCurrentProcName = "m010DrawFreeMatrixDiagram";
  FreeMatrixPairs pairs;
  // Without a double plot the pairs keep their initial state and the diagram is still drawn.
  if (const auto plot = doublePlotOfCurrentSV()) {
    const MeasurePair left = freePair(*plot, 1);
    const MeasurePair right = freePair(*plot, 2);
    pairs = {left.first, left.second, right.first, right.second};
  }
  drawFreeMatrixDiagram(target, baseVertical, pairs);
}

void m010InitForm029() {
  gCurrentProcName = "m010InitForm029";
  Form029& w = form<Form029>();
  m001StyleButton5(*w.SwitchButton);
  m001StyleButton6(*w.HelpButton);
  // Sizing comes before drawing, so the diagram is drawn into the picture at its final size.
  w.sizeToDiagram();
  if (w29ShowsFreePairs()) m010DrawFreeMatrixDiagram(*w.Pic1, measureChoices().BaseVertical);
  else m008DrawMatrixDiagram(*w.Pic1, measureChoices().BaseVertical, 1, 1, 1);
}

bool m010AssignMatrixClick(int16_t row, int16_t column) {
  const bool vertical = measureChoices().BaseVertical != 0;
  if (w29ShowsFreePairs()) {
    const auto plot = doublePlotOfCurrentSV();
    // With neither side selected the click has no pair to go to, so it returns before anything is
    // changed or stored.
    if (!plot || (gDoublePlotSelectedSide != 1 && gDoublePlotSelectedSide != 2)) return false;
    // The first measure of the pair lies on the base axis. A click on row 2, column 5 gives the
    // pair (2, 5) when the base is vertical and (5, 2) when it is not.
    changeFreePair(*plot, gDoublePlotSelectedSide, {vertical ? row : column, vertical ? column : row});
    storeFreePairs();
    return true;
  }
  if (gMatrixClickPair != 1 && gMatrixClickPair != 2) return false;
  // The new measures are gathered in a local block and handed over in one call, so the third role
  // keeps its measure.
  MeasureChoiceBlock choices = measureChoices();
  // For row 2, column 5 with a vertical base, the base becomes 2 and the other measure 5;
  // gMatrixClickPair then sends the 5 to the fixed role (1) or the running role (2).
  choices.BaseMeasure = vertical ? row : column;
  const int16_t other = vertical ? column : row;
  if (gMatrixClickPair == 1) {
    choices.FixedMeasure = other;
  } else {
    choices.RunningMeasure = other;
  }
  changeMeasureChoices(choices);
  storeMeasureChoices();
  return true;
}

void Form029::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Matrix", [&] {
    int16_t row = 1, column = 1;
    cellOfPress(x, y, row, column);
    m010AssignMatrixClick(row, column);
    // Only the list of the selected side can have changed: side 1 is shown by W30, side 2 by W34.
    if (w29ShowsFreePairs()) {
      if (gDoublePlotSelectedSide == 1) runSVProcedure(SVProc::m010InitForm030);
      else if (gDoublePlotSelectedSide == 2) runSVProcedure(SVProc::m010InitForm034);
    } else {
      refillRoleListsAfterW29Click();
    }
    m010InitForm029();
    redrawForm029Plot();
  });
}

void Form029::redrawAfterSwitch() {
  m010InitForm029();
  redrawForm029Plot();
}
