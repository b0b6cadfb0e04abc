/*
 * Edits the count, rotation and spacings of the parallel bands. Unlike the curved dividers, the
 * bands are resized in proportion: a new width for the selected band scales all bands in use by
 * the same factor. Typing and dragging share one sequence: copy the spacings, compute the least
 * width allowed, limit the new width, rescale from the copies, then draw. The copies and the floor
 * are globals, so they hold only the latest edit and must be filled again before each new one.
 */
#include "partitions/ui/form208_diagram_2.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/diagrams/parallel_bands.h"
#include "partitions/ui/form212_size_region.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

// Form212::Pad_Mouse fills and reads these copies too, so neither window can count on them between
// drags.
HeaderArray<int16_t, 11> gDiagram2SpacingsAtPress;
float gDiagram2RotationAtPress = 0;
int16_t gDiagram2SpacingFloor = 10;

namespace {
// Limits the stored count so that loops over the bands stay within 1..10 and run at least once.
int16_t bandCountInUse() { return std::clamp<int16_t>(diagramEdits().Diagram2DividerCount, 1, 10); }
// The band a window shows for the selected part: parts beyond the bands size the last one.
int16_t selectedBand() { return diagram2SizableBand(diagramEdits().Diagram2SelectedRegion); }
}  // namespace

// Finds how far the selected band can shrink before the narrowest band, scaled with it, falls
// below about 10 pixels. With the selected band at 60 and the narrowest at 20, 10 * 60 / 20 is 30
// and the floor is 31; scaling by 31 / 60 then takes the 20 to 10.33, rounded to 10.
void diagram2ComputeSpacingFloor() {
  DividerDiagramsBlock& e = diagramEdits();
  const int16_t n = bandCountInUse();
  int16_t m = 10000;
  for (int16_t k = 1; k <= n; ++k) m = std::min(m, e.Diagram2DividerSpacings(k));
  const int16_t S = e.Diagram2DividerSpacings(selectedBand());
  // When the selected band is itself the narrowest, the floor is simply 10. The test for m <= 0
  // also keeps the division below from dividing by zero.
  if (m == S || m <= 0) gDiagram2SpacingFloor = 10;
  else gDiagram2SpacingFloor = int16_t(roundHalfEven(vbInt(toSingle(10.0 * S / m)) + 1));
}

// The caller must have filled gDiagram2SpacingsAtPress, since the factor is applied to those
// copies. Bands of 20, 40 and 60 with the 40 set to 50 become 25, 50 and 75. Working from the
// copies keeps rounding errors from adding up during a drag.
void diagram2RescaleSpacings(float d, float selectedAtPress) {
  // A width of zero or less gives no usable factor, so the bands stay as they are.
  if (selectedAtPress <= 0) return;
  const int16_t n = bandCountInUse();
  for (int16_t k = 1; k <= n; ++k) {
    const double v = roundHalfEven(toSingle(double(gDiagram2SpacingsAtPress(k)) * (double(d) / selectedAtPress)));
    // A band never shrinks below 1 pixel, and the upper limit keeps the value within int16_t.
    diagramEdits().Diagram2DividerSpacings(k) = int16_t(std::clamp(v, 1.0, 32767.0));
  }
}

Form208::Form208() : DiagramWindow(208, " W208  Diagram 2", 5280, 2, &m048InitForm208) {
  addEntry(1, "Number of Dividers", 3540, [this](int& k, int s) { Text1_KeyDown(k, s); });
  addEntry(2, "Rotation (Degrees)", 3960, [this](int& k, int s) { Text2_KeyDown(k, s); });
  DragThree = addPad("DragThree", 4230);
  addEntry(3, "Spacing (Pixels)", 4650, [this](int& k, int s) { Text3_KeyDown(k, s); });
  DragOne = addPad("DragOne", 4920);
  for (int pad : {1, 3}) {
    PictureBox* p = pad == 1 ? DragOne.get() : DragThree.get();
    routeDiagramPad(*p, [this, pad](int e, int b, float x, float) { Pad_Mouse(pad, e, b, x); });
  }
}

void m048InitForm208() {
  DividerDiagramsBlock& e = diagramEdits();
  gCurrentProcName = "m048InitForm208";
  Form208* found = FormRegistry::findType<Form208>();
  if (!found) return;
  Form208& w = *found;
  const bool editable = w.fillCommonAndCount(e.Diagram2DividerCount);
  w.showRotation(e.Diagram2Rotation, editable);
  showDiagramEntry(*w.Text3, vbFormat(e.Diagram2DividerSpacings(selectedBand()), "##0"), editable);
}

void Form208::Text1_KeyDown(int& keyCode, int) {
  enterCount(keyCode, "Number of Dividers", 1, 10, [](int16_t n) {
    m048SetDividerCount(n);
    m048DrawBands();
  });
}

void Form208::Text2_KeyDown(int& keyCode, int) {
  enterRotation(keyCode, 180, diagramEdits().Diagram2Rotation, &m048DrawBands);
}

void Form208::Text3_KeyDown(int& keyCode, int) {
  DividerDiagramsBlock& e = diagramEdits();
  runHandler(this, "Enter Text", [&] {
    // 13 is the Enter key. Any other key leaves before the shared copies and the floor are
    // overwritten.
    if (keyCode != 13) return;
    const int16_t n = bandCountInUse();
    for (int16_t k = 1; k <= n; ++k) gDiagram2SpacingsAtPress(k) = e.Diagram2DividerSpacings(k);
    // The old width has to be kept here, because diagram2RescaleSpacings divides by it.
    const float S = e.Diagram2DividerSpacings(selectedBand());
    diagram2ComputeSpacingFloor();
    float v = 0;
    if (!diagramEntryValue(*Text3, keyCode, v, &m048InitForm208)) return;
    if (v < gDiagram2SpacingFloor) v = gDiagram2SpacingFloor;
    // The maximum is applied last, so it wins if the floor lies above it. Bands of 5 and 200 with
    // the 200 selected give a floor of 401.
    if (v > gDiagram2MaxSpacing) v = gDiagram2MaxSpacing;
    showDiagramEntry(*Text3, vbFormat(v, "#00"), true);
    Text3->setBackColor(0xFFFFFF);
    e.Diagram2Spacing = int16_t(roundHalfEven(v));
    diagram2RescaleSpacings(v, S);
    m048DrawBands();
    redrawDiagramPlot();
  });
}

void Form208::EqualButton_Click() {
  DividerDiagramsBlock& e = diagramEdits();
  const int16_t b = e.Diagram2DividerSpacings(diagram2SizableBand(e.Diagram2SizingBand));
  for (int16_t k = 1; k <= bandCountInUse(); ++k) e.Diagram2DividerSpacings(k) = b;
  m048SaveDiagram();
  m048InitForm208();
  m048DrawBands();
  redrawDiagramPlot();
}

void Form208::DefaultButton_Click() { restoreDefaults(2); }

void Form208::SizeButton_Click() { showSizeWindow<Form212>(&m048InitForm212); }

void Form208::Pad_Mouse(int pad, int event, int button, float x) {
  DividerDiagramsBlock& e = diagramEdits();
  PictureBox& box = pad == 1 ? *DragOne : *DragThree;
  const bool follows = followBarPadDrag(
      box, event, button, x, gDiagram2Dragging, e.Diagram2NewParts != 0, 2175, 255, [this] {
        const int16_t n = bandCountInUse();
        for (int16_t k = 1; k <= n; ++k) gDiagram2SpacingsAtPress(k) = diagramEdits().Diagram2DividerSpacings(k);
        m_spacingAtPress = diagramEdits().Diagram2DividerSpacings(selectedBand());
        diagram2ComputeSpacingFloor();
        gDiagram2RotationAtPress = diagramEdits().Diagram2Rotation;
      });
  if (!follows) return;
  const int32_t pixels = m_drag.pixels();
  if (pad == 1) {
    float d = toSingle(double(m_spacingAtPress) + pixels);
    if (d > 300) d = 300;
    if (d < gDiagram2SpacingFloor) d = gDiagram2SpacingFloor;
    e.Diagram2Spacing = int16_t(roundHalfEven(d));
    diagram2RescaleSpacings(d, m_spacingAtPress);
    showDiagramEntry(*Text3, vbFormat(d, "##0"), true);
  } else {
    // 3.1416 radians is the same half turn as the 180 degrees accepted by Text2_KeyDown.
    followRotationPad(gDiagram2RotationAtPress, 3.1416f, e.Diagram2Rotation);
  }
  m048DrawBands();
  if (event == 2) {
    m048SaveDiagram();
    clearDiagramPad(box);
    // With the parts hidden the release still saves, but the plot is not redrawn.
    if (e.Diagram2ShowParts == 1) redrawDiagramPlot();
  }
}
