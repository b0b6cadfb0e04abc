#include "plots/magnify/ui/form166_defined_range.h"

#include <string>

#include "cube/cube_state.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/forms/form_registry.h"
#include "plots/magnify/magnify_box.h"
#include "plots/magnify/ui/form101_scatter_plot.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "shell/ui/window_parts.h"

namespace {
std::unique_ptr<Label> form166Label(QWidget* c, int top) {
  auto l = std::make_unique<Label>(c);
  l->setFont(boldFont("Arial", 9));
  l->Move(60, top, 3300, 255);
  return l;
}

std::string form166MeasureName(int16_t measure) {
  const std::string name = gCube.MeasureNames.inRange(measure) ? gCube.MeasureNames(measure) : "";
  return " \"" + name + "\"";
}

std::string form166Number(float value) {
  std::string text;
  m001FormatNumber2(value, text);
  return text;
}
}  // namespace

Form166::Form166()
    : Form(166, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm166Caption);
  Move(10920, 120, 3540, 2340);
  QWidget* c = client();
  BaseLabel = form166Label(c, 60);
  BaseMeasBar = newBar(c, "BaseMeasBar", 60, 330, 3300, 225);
  BaseMinBar = newBar(c, "BaseMinBar", 60, 585, 1620, 225);
  BaseMaxBar = newBar(c, "BaseMaxBar", 1740, 585, 1620, 225);
  FixedLabel = form166Label(c, 960);
  FixedMeasBar = newBar(c, "FixedMeasBar", 60, 1230, 3300, 225);
  FixedMinBar = newBar(c, "FixedMinBar", 60, 1485, 1620, 225);
  FixedMaxBar = newBar(c, "FixedMaxBar", 1740, 1485, 1620, 225);
}

Form166::~Form166() = default;

void m019InitForm166() {
  gCurrentProcName = "m019InitForm166";
  Form166& w = form<Form166>();
  const bool baseVertical = gBaseVertical == 1;
  w.BaseLabel->setCaption(baseVertical ? "Base Measure (Vertical)" : "Base Measure (Horizontal)");
  w.FixedLabel->setCaption(baseVertical ? "Fixed Measure (Horizontal)" : "Fixed Measure (Vertical)");
  m019ComputeDefinedRange(magnifyBoxShown());
  w.BaseMeasBar->setCaption(form166MeasureName(gBaseMeasure));
  w.BaseMinBar->setCaption(" MIN = " + form166Number(baseVertical ? gDefinedRangeYMin : gDefinedRangeXMin));
  w.BaseMaxBar->setCaption(" MAX = " + form166Number(baseVertical ? gDefinedRangeYMax : gDefinedRangeXMax));
  w.FixedMeasBar->setCaption(form166MeasureName(gFixedMeasure));
  w.FixedMinBar->setCaption(" MIN = " + form166Number(baseVertical ? gDefinedRangeXMin : gDefinedRangeYMin));
  w.FixedMaxBar->setCaption(" MAX = " + form166Number(baseVertical ? gDefinedRangeXMax : gDefinedRangeYMax));
}
