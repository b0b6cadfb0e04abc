#include "plots/sunflower/ui/form086_virtual_plot_matrix.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "drawing/drawing_interface.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "plots/matrix/matrix_diagram.h"
#include "plots/sunflower/sunflower_matrix.h"
#include "plots/sunflower/ui/form082_sunflower_plot_matrix.h"
#include "shell/error_state.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/window_parts.h"

namespace {
VirtualMatrixLook lookForm086() {
  VirtualMatrixLook look;
  look.switchWidth = 975;
  look.pictureTop = 1500;
  look.extraHeight = 1575;
  return look;
}

std::string form086MeasureName(int16_t measure) {
  return gCube.MeasureNames.inRange(measure) ? gCube.MeasureNames(measure) : std::string();
}
}  // namespace

Form086::Form086() : VirtualMatrixWindow(86, kForm086Caption, lookForm086()) {
  QWidget* c = client();
  StatusBar1 = newBar(c, "StatusBar1", 60, 540, 4575);
  StatusBar2 = newBar(c, "StatusBar2", 60, 855, 4575);
  StatusBar3 = newBar(c, "StatusBar3", 60, 1170, 4575);
}

Form086::~Form086() = default;

// The matrix itself is not redrawn: only its frames move to the mirrored cells.
void Form086::redrawAfterSwitch() {
  m020InitForm086();
  m020ShowRedBox();
  m020ShowBlueBox();
}

void m020DrawMatrixDiagram(DrawingTarget& target, int16_t baseVertical) {
  gCurrentProcName = "m020DrawMatrixDiagram";
  const int16_t n = std::clamp<int16_t>(gSunflowerMatrixMeasureCount, 1, kMaxSunflowerMatrixMeasures);
  // The sunflower diagram marks the red and the blue cell only while both measures are valid.
  drawMatrixMeasuresDiagram(target, baseVertical == 1,
                            {.measures = std::span<const int16_t>(gSunflowerMatrixMeasures).subspan(1, size_t(n)),
                             .bandLength = gMatrixDiagramSize,
                             .marksNeedBoth = true});
}

void m020InitForm086() {
  gCurrentProcName = "m020InitForm086";
  Form086& w = form<Form086>();
  m001StyleButton5(*w.SwitchButton);
  m001StyleButton6(*w.HelpButton);
  w.sizeToDiagram();
  const int side = int(gMatrixDiagramSize);
  for (Panel3D* bar : {w.StatusBar1.get(), w.StatusBar2.get(), w.StatusBar3.get()})
    bar->Move(bar->Left(), bar->Top(), side, bar->Height());
  m020DrawMatrixDiagram(*w.Pic1, gBaseVertical);
  w.StatusBar1->setCaption(" Base Meas \"" + form086MeasureName(gBaseMeasure) + "\"");
  w.StatusBar2->setCaption(" Fixed Meas \"" + form086MeasureName(gFixedMeasure) + "\"");
  w.StatusBar3->setCaption(" Running Meas \"" + form086MeasureName(gRunningMeasure) + "\"");
}
