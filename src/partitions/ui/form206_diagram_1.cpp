/*
 * Lets the user change the count, rotation, spacings and curvature of the curved dividers, by
 * typing a value or by dragging a pad. Both routes write the block that diagramEdits() returns,
 * and m046InitForm206 fills the open window from that same block. A pad drag keeps the values at
 * the press and works out each new value from them and the whole distance dragged, never from the
 * previous step. Moves redraw only the dividers; the release also saves and redraws the plot.
 */
#include "partitions/ui/form206_diagram_1.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "partitions/diagrams/curved_dividers.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/ui/form213_size_region.h"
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

// Rotation at the press of a rotation pad, one value for W206's and W213's pads.
float gDiagram1RotationAtPress = 0;

namespace {
constexpr float kW206PadRight = 2175;
constexpr float kW206PadBottom = 255;
}  // namespace

Form206::Form206() : DiagramWindow(206, " W206  Diagram 1", 5880, 1, &m046InitForm206) {
  addEntry(1, "Number of Dividers", 3540, [this](int& k, int s) { Text1_KeyDown(k, s); });
  addEntry(3, "Spacing (Pixels)", 3960, [this](int& k, int s) { Text3_KeyDown(k, s); });
  DragOne = addPad("DragOne", 4230);
  addEntry(2, "Rotation (Degrees)", 4650, [this](int& k, int s) { Text2_KeyDown(k, s); });
  DragThree = addPad("DragThree", 4920);
  LabelCurvature = newDiagramLabel(client(), "Curvature (1 / Radius)", 60, 5340, 2175);
  DragTwo = addPad("DragTwo", 5580);
  int pad = 1;
  for (PictureBox* p : {DragOne.get(), DragTwo.get(), DragThree.get()}) {
    // `pad` is captured by value, so each handler keeps its own number. The order of the list
    // above sets these numbers, and Pad_Mouse chooses its branch by them.
    routeDiagramPad(*p, [this, pad](int e, int b, float x, float) { Pad_Mouse(pad, e, b, x); });
    ++pad;
  }
}

void m046InitForm206() {
  DividerDiagramsBlock& e = diagramEdits();
  gCurrentProcName = "m046InitForm206";
  Form206* found = FormRegistry::findType<Form206>();
  if (!found) return;
  Form206& w = *found;
  const bool editable = w.fillCommonAndCount(e.Diagram1DividerCount);
  w.showRotation(e.Diagram1Rotation, editable);
  // Must run before diagram1ShownSpacing() is read, as in EqualButton_Click, so that the spacing
  // shown is the one just found.
  m046FindSizingSpacing();
  showDiagramEntry(*w.Text3, vbFormat(e.Diagram1DividerSpacings(diagram1ShownSpacing()), "##0"), editable);
}

void Form206::Text1_KeyDown(int& keyCode, int) {
  enterCount(keyCode, "Number of Dividers", 2, 11, &m046SetDividerCount);
}

void Form206::Text2_KeyDown(int& keyCode, int) {
  // The limit of 90 degrees matches the 1.5708 radians of the rotation pad in Pad_Mouse; change
  // both together.
  enterRotation(keyCode, 90, diagramEdits().Diagram1Rotation, [] {
    m046SaveDiagram();
    m046DrawDividers();
  });
}

void Form206::Text3_KeyDown(int& keyCode, int) {
  DividerDiagramsBlock& e = diagramEdits();
  runHandler(this, "Enter Text", [&] {
    float v = 0;
    if (!diagramEntryValue(*Text3, keyCode, v, &m046InitForm206)) return;
    if (v > gDiagram1MaxSpacing) v = gDiagram1MaxSpacing;
    if (v < gDiagram1MinSpacing) v = gDiagram1MinSpacing;
    showDiagramEntry(*Text3, vbFormat(v, "#00"), true);
    Text3->setBackColor(0xFFFFFF);
    // Holding the count to 1..11 keeps the loops on valid spacings whatever count is stored.
    const int16_t d = std::clamp<int16_t>(e.Diagram1DividerCount, 1, 11);
    for (int16_t j = 1; j <= d; ++j) gDiagram1SpacingsAtPress(j) = e.Diagram1DividerSpacings(j);
    const float b = gDiagram1SpacingsAtPress(diagram1ShownSpacing());
    for (int16_t j = 1; j <= d; ++j) {
      // All spacings shift by the same amount, so their differences stay: 20, 30 and 40 with 30
      // shown and 45 typed become 35, 45 and 55. Only a spacing that reaches 5 or 300 stops there.
      float s = toSingle(double(gDiagram1SpacingsAtPress(j)) + (double(v) - b));
      if (s > 300) s = 300;
      if (s < 5) s = 5;
      e.Diagram1DividerSpacings(j) = int16_t(roundHalfEven(s));
    }
    m046DrawDividers();
    redrawDiagramPlot();
  });
}

void Form206::EqualButton_Click() {
  DividerDiagramsBlock& e = diagramEdits();
  m046FindSizingSpacing();
  // Read before the loop, which writes over the spacing it came from.
  const int16_t b = e.Diagram1DividerSpacings(diagram1ShownSpacing());
  const int16_t d = std::clamp<int16_t>(e.Diagram1DividerCount, 1, 11);
  for (int16_t j = 1; j <= d; ++j) e.Diagram1DividerSpacings(j) = b;
  m046SaveDiagram();
  m046InitForm206();
  m046DrawDividers();
  redrawDiagramPlot();
}

void Form206::DefaultButton_Click() { restoreDefaults(1); }

void Form206::SizeButton_Click() { showSizeWindow<Form213>(&m046InitForm213); }

void Form206::Pad_Mouse(int pad, int event, int button, float x) {
  DividerDiagramsBlock& e = diagramEdits();
  PictureBox& box = pad == 1 ? *DragOne : (pad == 2 ? *DragTwo : *DragThree);
  const bool follows = followBarPadDrag(
      box, event, button, x, gDiagram1Dragging, e.Diagram1NewParts != 0, kW206PadRight,
      kW206PadBottom, [this] {
        // Taken at the press. Because later moves start from these copies, dragging past a limit
        // and back again restores the original spacings.
        const int16_t d = std::clamp<int16_t>(diagramEdits().Diagram1DividerCount, 1, 11);
        for (int16_t j = 1; j <= d; ++j) gDiagram1SpacingsAtPress(j) = diagramEdits().Diagram1DividerSpacings(j);
        m_curvatureAtPress = diagramEdits().Diagram1Curvature;
        gDiagram1RotationAtPress = diagramEdits().Diagram1Rotation;
      });
  if (!follows) return;
  const int32_t pixels = m_drag.pixels();
  if (pad == 1) {
    const int16_t d = std::clamp<int16_t>(e.Diagram1DividerCount, 1, 11);
    for (int16_t j = 1; j <= d; ++j) {
      // The sum is made in 32 bits and limited before it is narrowed to int16_t. Each spacing is
      // limited separately: with a maximum of 100, a drag of 20 turns 60 and 90 into 80 and 100.
      int32_t s = gDiagram1SpacingsAtPress(j) + pixels;
      s = std::min<int32_t>(s, gDiagram1MaxSpacing);
      s = std::max<int32_t>(s, gDiagram1MinSpacing);
      e.Diagram1DividerSpacings(j) = int16_t(s);
    }
    showDiagramEntry(*Text3, vbFormat(e.Diagram1DividerSpacings(diagram1ShownSpacing()), "##0"), true);
    diagram1CurvatureChanged();
  } else if (pad == 2) {
    // 100 pixels to the right add 0.0013385, so 0.001 becomes 0.0023385. The whole range from
    // 0.0003 to 0.003 takes about 202 pixels.
    float c = toSingle(double(m_curvatureAtPress) + 0.000013385 * pixels);
    if (c > 0.003f) c = 0.003f;
    if (c < 0.0003f) c = 0.0003f;
    e.Diagram1Curvature = c;
    diagram1CurvatureChanged();
  } else {
    followRotationPad(gDiagram1RotationAtPress, 1.5708f, e.Diagram1Rotation);
  }
  m046DrawDividers();
  if (event == 2) {
    m046SaveDiagram();
    clearDiagramPad(box);
    redrawDiagramPlot();
  }
}
