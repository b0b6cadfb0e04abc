#include "plots/matrix/ui/form039_virtual_plot_matrix.h"

#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "plots/matrix/scatter_matrix.h"
#include "shell/error_state.h"
#include "shell/ui/button_presets.h"
#include "workspaces/sv_procedures.h"

Form039::Form039() : MeasureBarsMatrixWindow(39, kForm039Caption, 3600) {}

Form039::~Form039() = default;

// The scatter plot matrix itself is not redrawn: only its marks of the base-fixed and the
// current cell move.
void Form039::redrawAfterSwitch() {
  runSVProcedure(SVProc::m011InitForm039);
  runSVProcedure(SVProc::m011ShowRedBox);
  runSVProcedure(SVProc::m011ShowBlueBox);
}

void m011InitForm039() {
  gCurrentProcName = "m011InitForm039";
  Form039& w = form<Form039>();
  m001StyleButton5(*w.SwitchButton);
  m001StyleButton6(*w.HelpButton);
  m011CheckMatrixMeasures();
  w.showDiagram(&m011DrawMatrixDiagram);
}
