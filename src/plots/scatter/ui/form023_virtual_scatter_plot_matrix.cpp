/*
 * Turns a click on a matrix cell into the choice of base and fixed measure. The click handler
 * stores the choice first, so that the measure lists refreshed after it read the new measures,
 * then redraws the plot of the current SV and last its own diagram. The Switch path redraws just
 * the diagram and the plot.
 */
#include "plots/scatter/ui/form023_virtual_scatter_plot_matrix.h"

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "plots/matrix/matrix_diagram.h"
#include "plots/scatter/ui/form021_base_measure.h"
#include "plots/scatter/ui/form022_fixed_measure.h"
#include "plots/scatter/ui/form122_base_measure.h"
#include "plots/scatter/ui/form123_fixed_measure.h"
#include "shell/error_state.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"

namespace {
VirtualMatrixLook lookForm023() {
  VirtualMatrixLook look;
  look.switchWidth = 1095;
  look.pictureTop = 540;
  look.extraHeight = 600;
  return look;
}

// The plot of the current SV that shows the base and fixed measure.
void redrawForm023Plot() {
  // Under an SV other than these three no plot is redrawn.
  if (gCurrentSV == SV::SingleScatterPlot) runSVProcedure(SVProc::m008InitForm024);
  else if (gCurrentSV == SV::SingleSunflowerPlot) runSVProcedure(SVProc::m016InitForm084);
  else if (gCurrentSV == SV::QuantileScatterPlot) runSVProcedure(SVProc::m038InitForm194);
}
}  // namespace

Form023::Form023() : VirtualMatrixWindow(23, kForm023Caption, lookForm023()) {}

void m008InitForm023() {
  gCurrentProcName = "m008InitForm023";
  Form023& w = form<Form023>();
  m001StyleButton1(*w.SwitchButton);
  m001StyleButton6(*w.HelpButton);
  w.sizeToDiagram();
  m008DrawMatrixDiagram(*w.Pic1, measureChoices().BaseVertical, 1, 1, 0);
}

void Form023::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Matrix", [&] {
    int16_t row = 1, column = 1;
    cellOfPress(x, y, row, column);
    const bool vertical = measureChoices().BaseVertical != 0;
    // A copy of the whole block is edited, so the choices other than base and fixed keep their
    // values.
    MeasureChoiceBlock choices = measureChoices();
    // A press on row 2, column 5 gives base 2 and fixed 5 when BaseVertical is set, and base 5 and
    // fixed 2 when it is 0.
    choices.BaseMeasure = vertical ? row : column;
    choices.FixedMeasure = vertical ? column : row;
    changeMeasureChoices(choices);
    storeMeasureChoices();
    if (gCurrentSV == SV::SingleScatterPlot || gCurrentSV == SV::QuantileScatterPlot) {
      m008InitForm021();
      m008InitForm022();
    } else if (gCurrentSV == SV::SingleSunflowerPlot) {
      m008InitForm122();
      m008InitForm123();
    }
    redrawForm023Plot();
    m008InitForm023();
  });
}

void Form023::redrawAfterSwitch() {
  m008InitForm023();
  redrawForm023Plot();
}
