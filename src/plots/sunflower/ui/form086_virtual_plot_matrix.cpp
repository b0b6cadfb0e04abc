#include "plots/sunflower/ui/form086_virtual_plot_matrix.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "plots/matrix/matrix_diagram.h"
#include "plots/sunflower/sunflower_matrix.h"
#include "plots/sunflower/sunflower_settings.h"
#include "plots/sunflower/ui/form082_sunflower_plot_matrix.h"
#include "shell/error_state.h"
#include "shell/ui/button_presets.h"

Form086::Form086() : MeasureBarsMatrixWindow(86, kForm086Caption, 4575) {}

Form086::~Form086() = default;

// The matrix itself is not redrawn: only its frames move to the mirrored cells.
void Form086::redrawAfterSwitch() {
  m020InitForm086();
  m020ShowRedBox();
  m020ShowBlueBox();
}

void m020DrawMatrixDiagram(DrawingTarget& target, int16_t baseVertical) {
  gCurrentProcName = "m020DrawMatrixDiagram";
  const SunflowerMatrixMeasureList list = sunflowerMatrixMeasures(sunflowerSettings(), measureCount());
  // The sunflower diagram marks the red and the blue cell only while both measures are valid.
  drawMatrixMeasuresDiagram(target, baseVertical == 1,
                            {.measures = std::span<const int16_t>(list.Measures).subspan(1, size_t(list.Count)),
                             .bandLength = gMatrixDiagramSize,
                             .marksNeedBoth = true});
}

void m020InitForm086() {
  gCurrentProcName = "m020InitForm086";
  Form086& w = form<Form086>();
  m001StyleButton5(*w.SwitchButton);
  m001StyleButton6(*w.HelpButton);
  w.showDiagram(&m020DrawMatrixDiagram);
}
