/*
 * Adds three caption bars to the virtual matrix window and fills them along with the diagram. The
 * constructor gives the bars a starting width; showDiagram then fits them to the diagram, has the
 * caller's function draw it and writes the current measure names.
 */
#include "plots/matrix/ui/measure_bars_matrix_window.h"

#include <string>

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/controls/panel3d.h"
#include "platform/picture/picture_box.h"
#include "plots/matrix/matrix_diagram.h"
#include "shell/ui/window_parts.h"

namespace {
// The diagram stands below the three bars.
constexpr VirtualMatrixLook kMeasureBarsLook{.switchWidth = 975, .pictureTop = 1500, .extraHeight = 1575};

// A measure number out of range gives an empty name, so the caption shows an empty pair of quotes.
std::string measureBarName(int16_t measure) {
  return gCube.MeasureNames.inRange(measure) ? gCube.MeasureNames(measure) : std::string();
}
}  // namespace

MeasureBarsMatrixWindow::MeasureBarsMatrixWindow(int windowNumber, const char* caption, int barWidth)
    : VirtualMatrixWindow(windowNumber, caption, kMeasureBarsLook) {
  QWidget* c = client();
  // The tops are 315 twips apart: 540, 855 and 1170. One more step gives 1485, just above the
  // diagram at 1500.
  StatusBar1 = newBar(c, "StatusBar1", 60, 540, barWidth);
  StatusBar2 = newBar(c, "StatusBar2", 60, 855, barWidth);
  StatusBar3 = newBar(c, "StatusBar3", 60, 1170, barWidth);
}

MeasureBarsMatrixWindow::~MeasureBarsMatrixWindow() = default;

void MeasureBarsMatrixWindow::showDiagram(void (*draw)(DrawingTarget&, int16_t baseVertical)) {
  // Must come first: it works out gMatrixDiagramSize, which sets the bar width below.
  sizeToDiagram();
  const int side = static_cast<int>(gMatrixDiagramSize);
  for (Panel3D* bar : {StatusBar1.get(), StatusBar2.get(), StatusBar3.get()})
    bar->Move(bar->Left(), bar->Top(), side, bar->Height());
  // The orientation is read at the time of drawing, so a redraw after Switch uses the new one.
  draw(*Pic1, measureChoices().BaseVertical);
  StatusBar1->setCaption(" Base Meas \"" + measureBarName(measureChoices().BaseMeasure) + "\"");
  StatusBar2->setCaption(" Fixed Meas \"" + measureBarName(measureChoices().FixedMeasure) + "\"");
  StatusBar3->setCaption(" Running Meas \"" + measureBarName(measureChoices().RunningMeasure) + "\"");
}
