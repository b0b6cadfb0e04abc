#include "plots/matrix/ui/form039_virtual_plot_matrix.h"

#include "platform/controls/panel3d.h"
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
  StatusBar2 = newBar(c, "StatusBar2", 60, 825, 3600);
  StatusBar3 = newBar(c, "StatusBar3", 60, 1110, 3600);
}

Form039::~Form039() = default;

// The scatter plot matrix itself is not redrawn: only its marks of the base-fixed and the
// current cell move.
void Form039::redrawAfterSwitch() {
  callSVProcedure("m011InitForm039");
  callSVProcedure("m011ShowRedBox");
  callSVProcedure("m011ShowBlueBox");
}
