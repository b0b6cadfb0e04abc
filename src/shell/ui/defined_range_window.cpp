/*
 * Lays out a window in two blocks, the base measure above the fixed one, and writes their captions
 * on demand. The constructor only makes and places the controls; the show methods fill them
 * independently of each other. The window stores no measure or bound, so after a change of measure
 * both the names and the bounds have to be shown again.
 */
#include "shell/ui/defined_range_window.h"

#include <string>

#include "cube/cube_state.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "shell/number_formatting.h"
#include "shell/ui/window_parts.h"
#include "subsets/subset_operations.h"

namespace {
std::unique_ptr<Label> definedRangeLabel(QWidget* c, int top) {
  auto l = std::make_unique<Label>(c);
  l->setFont(boldFont("Arial", 9));
  l->Move(60, top, 3300, 255);
  return l;
}

std::string definedRangeMeasureName(int16_t measure) {
  // The range test comes before the read, so an index outside the array yields a space and two
  // quotes with nothing between.
  const std::string name = gCube.MeasureNames.inRange(measure) ? gCube.MeasureNames(measure) : "";
  return " \"" + name + "\"";
}

}  // namespace

std::string definedRangeBoundText(int16_t measure, float value, BoundSide side) {
  std::string text;
  // The formatted text is only the starting point: boxBoundText also gets the unrounded value and
  // the side, and its result is what is shown.
  m001FormatNumber2(value, text);
  return boxBoundText(gCube, measure, value, side, std::move(text));
}

DefinedRangeWindow::DefinedRangeWindow(int number, const char* caption, int left, int top)
    : Form(number, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = true, .ControlBox = false,
                             .MinButton = false, .MaxButton = false}) {
  setCaption(caption);
  Move(left, top, 3540, 2340);
  QWidget* c = client();
  BaseLabel = definedRangeLabel(c, 60);
  BaseMeasBar = newBar(c, "BaseMeasBar", 60, 330, 3300, 225);
  BaseMinBar = newBar(c, "BaseMinBar", 60, 585, 1620, 225);
  // The two bound bars line up with the measure bar above: 60 + 1620 = 1680, a gap of 60, then
  // 1740 + 1620 = 3360, which equals 60 + 3300.
  BaseMaxBar = newBar(c, "BaseMaxBar", 1740, 585, 1620, 225);
  // The fixed block repeats the base block 900 twips lower (60 to 960, 330 to 1230, 585 to 1485),
  // so move both together.
  FixedLabel = definedRangeLabel(c, 960);
  FixedMeasBar = newBar(c, "FixedMeasBar", 60, 1230, 3300, 225);
  FixedMinBar = newBar(c, "FixedMinBar", 60, 1485, 1620, 225);
  FixedMaxBar = newBar(c, "FixedMaxBar", 1740, 1485, 1620, 225);
}

DefinedRangeWindow::~DefinedRangeWindow() = default;

void DefinedRangeWindow::showDirections(bool baseVertical) {
  BaseLabel->setCaption(baseVertical ? "Base Measure (Vertical)" : "Base Measure (Horizontal)");
  FixedLabel->setCaption(baseVertical ? "Fixed Measure (Horizontal)" : "Fixed Measure (Vertical)");
}

void DefinedRangeWindow::showMeasureNames(int16_t baseMeasure, int16_t fixedMeasure) {
  BaseMeasBar->setCaption(definedRangeMeasureName(baseMeasure));
  FixedMeasBar->setCaption(definedRangeMeasureName(fixedMeasure));
}

void DefinedRangeWindow::showBounds(int16_t baseMeasure, float baseLow, float baseHigh, int16_t fixedMeasure,
                                    float fixedLow, float fixedHigh) {
  BaseMinBar->setCaption(" MIN = " + definedRangeBoundText(baseMeasure, baseLow, BoundSide::Lower));
  BaseMaxBar->setCaption(" MAX = " + definedRangeBoundText(baseMeasure, baseHigh, BoundSide::Upper));
  FixedMinBar->setCaption(" MIN = " + definedRangeBoundText(fixedMeasure, fixedLow, BoundSide::Lower));
  FixedMaxBar->setCaption(" MAX = " + definedRangeBoundText(fixedMeasure, fixedHigh, BoundSide::Upper));
}

void DefinedRangeWindow::clearBounds() {
  // Only the bounds are blanked; the directions and measure names stay.
  for (Panel3D* p : {BaseMinBar.get(), BaseMaxBar.get(), FixedMinBar.get(), FixedMaxBar.get()})
    p->setCaption("");
}
