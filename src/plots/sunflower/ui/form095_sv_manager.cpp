/*
 * Describes the sunflower plot matrix to the shared manager panel: captions, window slots, header
 * place and the functions that lay out and redraw the plot. The base class does the rest, and
 * m017InitForm095 marks the stored choices through fillFromCube.
 */
#include "plots/sunflower/ui/form095_sv_manager.h"

#include "cube/cube_state.h"
#include "platform/forms/form_registry.h"
#include "plots/sunflower/ui/form082_sunflower_plot_matrix.h"
#include "shell/error_state.h"
#include "workspaces/current_sv.h"
#include "drawing/header_places.h"

namespace {
void redrawForm095Plot() {
  // A change made while another SV is current draws no matrix.
  if (gCurrentSV == SV::SunflowerPlotMatrix) m020InitForm082();
}

SunflowerManagerSpec specForm095() {
  return {.windowNumber = 95,
          .caption = kForm095Caption,
          .title = " W95  Sunflower Plot Matrix SVm",
          .helpCaption = " W95  Sunflower Plot Matrix",
          .flowersCaption = "&Flowers",
          .brushedTop = 3300,
          .displaySlot = 434,
          .flowersSlot = 433,
          .petalsSlot = 451,
          .place = HeaderPlace::SunflowerMatrix,
          .resizePlot = &m020ResizeForm082,
          .redrawPlot = &redrawForm095Plot};
}
}  // namespace

Form095::Form095() : SunflowerManagerPanel(specForm095()) {}

Form095::~Form095() = default;

void m017InitForm095() {
  gCurrentProcName = "m017InitForm095";
  form<Form095>().fillFromCube();
}
