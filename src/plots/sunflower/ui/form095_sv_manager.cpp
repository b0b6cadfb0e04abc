#include "plots/sunflower/ui/form095_sv_manager.h"

#include "cube/cube_state.h"
#include "platform/forms/form_registry.h"
#include "plots/sunflower/ui/form082_sunflower_plot_matrix.h"
#include "shell/error_state.h"
#include "workspaces/current_sv.h"

namespace {
void redrawForm095Plot() {
  if (gCurrentSVName == "SunflowerPlotMatrix") m020InitForm082();
}

SunflowerManagerSpec specForm095() {
  SunflowerManagerSpec s;
  s.windowNumber = 95;
  s.caption = kForm095Caption;
  s.title = " W95  Sunflower Plot Matrix SVm";
  s.helpCaption = " W95  Sunflower Plot Matrix";
  s.flowersCaption = "&Flowers";
  s.brushedTop = 3300;
  s.displaySlot = 434;
  s.flowersSlot = 433;
  s.petalsSlot = 451;
  s.headerInside = &gCube.Header.SunflowerMatrixHeaderInside;
  s.resizePlot = &m020ResizeForm082;
  s.redrawPlot = &redrawForm095Plot;
  return s;
}
}  // namespace

Form095::Form095() : SunflowerManagerPanel(specForm095()) {}

Form095::~Form095() = default;

void m017InitForm095() {
  gCurrentProcName = "m017InitForm095";
  form<Form095>().fillFromCube();
}
