/*
 * Fills the small diagram window of the scatter plot array, choosing between the free and the
 * based diagram by freeMode. After a switch both this diagram and W137 are renewed, so they show
 * the same state.
 */
#include "plots/matrix/ui/form130_virtual_scatter_plot_matrix.h"

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "plots/matrix/array_matrix_diagram.h"
#include "shell/error_state.h"
#include "shell/ui/button_presets.h"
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
  runSVProcedure(SVProc::m028InitForm130);
  runSVProcedure(SVProc::m028InitForm137);
}

void m028InitForm130() {
  gCurrentProcName = "m028InitForm130";
  Form130& w = form<Form130>();
  m001StyleButton5(*w.SwitchButton);
  m001StyleButton6(*w.HelpButton);
  // Sizing comes before drawing, so the diagram is drawn into a picture that already has its final
  // size.
  w.sizeToDiagram();
  int16_t baseVertical = measureChoices().BaseVertical;
  if (freeMode() != 0) m028DrawFreeMatrixDiagram(*w.Pic1, baseVertical);
  else m028DrawBasedMatrixDiagram(*w.Pic1, baseVertical);
}
