#include "plots/matrix/ui/form130_virtual_scatter_plot_matrix.h"

#include "workspaces/sv_procedures.h"

namespace {
VirtualMatrixLook lookForm130() {
  VirtualMatrixLook look;
  look.switchWidth = 975;
  look.pictureTop = 540;
  look.extraHeight = 615;
  return look;
}
}  // namespace

Form130::Form130() : VirtualMatrixWindow(130, kForm130Caption, lookForm130()) {}

void Form130::redrawAfterSwitch() {
  callSVProcedure("m028InitForm130");
  callSVProcedure("m028InitForm137");
}
