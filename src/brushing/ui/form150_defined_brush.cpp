#include "brushing/ui/form150_defined_brush.h"

#include <string>

#include "brushing/brush_box.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "cube/cube_state.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "shell/ui/window_parts.h"

namespace {
std::unique_ptr<Label> form150Label(QWidget* c, int top) {
  auto l = std::make_unique<Label>(c);
  l->setFont(boldFont("Arial", 9));
  l->Move(60, top, 3300, 255);
  return l;
}

std::string quotedMeasureName(int16_t measure) {
  const std::string name = gCube.MeasureNames.inRange(measure) ? gCube.MeasureNames(measure) : "";
  return " \"" + name + "\"";
}

std::string form150Number(float value) {
  std::string text;
  m001FormatNumber2(value, text);
  return text;
}
}  // namespace

Form150::Form150()
    : Form(150, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm150Caption);
  Move(0, 0, 3540, 2340);
  QWidget* c = client();
  BaseLabel = form150Label(c, 60);
  BaseMeasBar = newBar(c, "BaseMeasBar", 60, 330, 3300, 225);
  BaseMinBar = newBar(c, "BaseMinBar", 60, 585, 1620, 225);
  BaseMaxBar = newBar(c, "BaseMaxBar", 1740, 585, 1620, 225);
  FixedLabel = form150Label(c, 960);
  FixedMeasBar = newBar(c, "FixedMeasBar", 60, 1230, 3300, 225);
  FixedMinBar = newBar(c, "FixedMinBar", 60, 1485, 1620, 225);
  FixedMaxBar = newBar(c, "FixedMaxBar", 1740, 1485, 1620, 225);
}

Form150::~Form150() = default;

void m018InitForm150() {
  gCurrentProcName = "m018InitForm150";
  Form150* w = FormRegistry::findType<Form150>();
  if (!w) return;
  w->BaseLabel->setCaption(gBaseVertical == 1 ? "Base Measure (Vertical)" : "Base Measure (Horizontal)");
  w->FixedLabel->setCaption(gBaseVertical == 1 ? "Fixed Measure (Horizontal)" : "Fixed Measure (Vertical)");
  w->BaseMeasBar->setCaption(quotedMeasureName(gBaseMeasure));
  w->FixedMeasBar->setCaption(quotedMeasureName(gFixedMeasure));
  if (!brushBoxShown()) {
    for (Panel3D* p : {w->BaseMinBar.get(), w->BaseMaxBar.get(), w->FixedMinBar.get(), w->FixedMaxBar.get()})
      p->setCaption("");
    return;
  }
  m018ComputeBrushBox();
  const bool baseVertical = gBaseVertical != 0;
  const float baseLow = baseVertical ? gBrushYLow : gBrushXLow;
  const float baseHigh = baseVertical ? gBrushYHigh : gBrushXHigh;
  const float fixedLow = baseVertical ? gBrushXLow : gBrushYLow;
  const float fixedHigh = baseVertical ? gBrushXHigh : gBrushYHigh;
  w->BaseMinBar->setCaption(" MIN = " + form150Number(baseLow));
  w->BaseMaxBar->setCaption(" MAX = " + form150Number(baseHigh));
  w->FixedMinBar->setCaption(" MIN = " + form150Number(fixedLow));
  w->FixedMaxBar->setCaption(" MAX = " + form150Number(fixedHigh));
}
