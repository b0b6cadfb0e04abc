#include "plots/matrix/ui/form039_virtual_plot_matrix.h"

#include "cube/cube_state.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "plots/matrix/matrix_diagram.h"
#include "plots/matrix/scatter_matrix.h"
#include "shell/error_state.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/window_parts.h"
#include "workspaces/sv_procedures.h"

namespace {
VirtualMatrixLook lookForm039() {
  VirtualMatrixLook look;
  look.switchWidth = 975;
  look.pictureTop = 1500;
  look.extraHeight = 1575;
  return look;
}
}  // namespace

Form039::Form039() : VirtualMatrixWindow(39, kForm039Caption, lookForm039()) {
  QWidget* c = client();
  StatusBar1 = newBar(c, "StatusBar1", 60, 540, 3600);
  StatusBar2 = newBar(c, "StatusBar2", 60, 855, 3600);
  StatusBar3 = newBar(c, "StatusBar3", 60, 1170, 3600);
}

Form039::~Form039() = default;

// The scatter plot matrix itself is not redrawn: only its marks of the base-fixed and the
// current cell move.
void Form039::redrawAfterSwitch() {
  callSVProcedure("m011InitForm039");
  callSVProcedure("m011ShowRedBox");
  callSVProcedure("m011ShowBlueBox");
}

namespace {
std::string form039MeasureName(int16_t measure) {
  return gCube.MeasureNames.inRange(measure) ? gCube.MeasureNames(measure) : std::string();
}
}  // namespace

void m011InitForm039() {
  gCurrentProcName = "m011InitForm039";
  Form039& w = form<Form039>();
  m001StyleButton5(*w.SwitchButton);
  m001StyleButton6(*w.HelpButton);
  m011CheckMatrixMeasures();
  w.sizeToDiagram();
  const int side = static_cast<int>(gMatrixDiagramSize);
  for (Panel3D* bar : {w.StatusBar1.get(), w.StatusBar2.get(), w.StatusBar3.get()})
    bar->Move(bar->Left(), bar->Top(), side, bar->Height());
  m011DrawMatrixDiagram(*w.Pic1, gBaseVertical);
  w.StatusBar1->setCaption(" Base Meas \"" + form039MeasureName(gBaseMeasure) + "\"");
  w.StatusBar2->setCaption(" Fixed Meas \"" + form039MeasureName(gFixedMeasure) + "\"");
  w.StatusBar3->setCaption(" Running Meas \"" + form039MeasureName(gRunningMeasure) + "\"");
}
