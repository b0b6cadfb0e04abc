/*
 * Edits the number of concentric rings and resizes them all together. The block stores radii, not
 * widths, so an edit first turns the radii into widths, resizes those in proportion, and then
 * draws the rings. Typed text and the single pad both go through diagram3ProportionalResize, and
 * the sizing ring stands for the whole set in the field.
 */
#include "partitions/ui/form209_diagram_3.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "partitions/diagrams/concentric_rings.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/ui/form211_size_region.h"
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

// Each stored spacing is the outer radius of a ring, so its width is the difference from the ring
// inside it. Radii of 30, 50 and 90 give ring 3 a width of 40. Ring 1 starts at the centre, so its
// radius is its width.
int16_t diagram3SizingWidth() {
  DividerDiagramsBlock& e = diagramEdits();
  const int16_t s = diagram3SizableRing(e.Diagram3SizingRing);
  return int16_t(e.Diagram3RingSpacings(s) - (s == 1 ? 0 : e.Diagram3RingSpacings(s - 1)));
}

Form209::Form209() : DiagramWindow(209, " W209 Diagram 3", 4560, 3, &m045InitForm209) {
  addEntry(1, "Number of Dividers", 3540, [this](int& k, int s) { Text1_KeyDown(k, s); });
  addEntry(3, "Spacing (Pixels)", 3960, [this](int& k, int s) { Text3_KeyDown(k, s); });
  DragOne = addPad("DragPad", 4200);
  routeDiagramPad(*DragOne, [this](int e, int b, float x, float) { DragPad_Mouse(e, b, x); });
}

void m045InitForm209() {
  DividerDiagramsBlock& e = diagramEdits();
  gCurrentProcName = "m045InitForm209";
  Form209* found = FormRegistry::findType<Form209>();
  if (!found) return;
  Form209& w = *found;
  // Runs only when W209 is open, and before the shared fields are filled.
  m045BuildPartsList(e.Diagram3RingCount);
  const bool editable = w.fillCommonAndCount(e.Diagram3RingCount);
  showDiagramEntry(*w.Text3, vbFormat(diagram3SizingWidth(), "##0"), editable);
}

void Form209::Text1_KeyDown(int& keyCode, int) {
  enterCount(keyCode, "Number of Rings", 1, 11, &m045NewRingCount);
}

void Form209::Text3_KeyDown(int& keyCode, int) {
  runHandler(this, "Enter Text", [&] {
    float v = 0;
    if (!diagramEntryValue(*Text3, keyCode, v, &m045InitForm209)) return;
    // The same preparation as at a pad press: widths from the current radii first, then the floor.
    diagram3WidthsAtPressFromRadii();
    diagram3ComputeSpacingFloor();
    if (v > gDiagram3MaxSpacing) v = gDiagram3MaxSpacing;
    // The floor is applied after the maximum, so it wins if the two cross.
    if (v < gDiagram3SpacingFloor) v = gDiagram3SpacingFloor;
    showDiagramEntry(*Text3, vbFormat(v, "#00"), true);
    Text3->setBackColor(0xFFFFFF);
    diagram3ProportionalResize(v);
    m045DrawRings();
    redrawDiagramPlot();
  });
}

void Form209::EqualButton_Click() {
  runHandler(this, "Equal Button", [&] {
    diagram3EqualWidths();
    m045DrawRings();
    redrawDiagramPlot();
  });
}

void Form209::DefaultButton_Click() { restoreDefaults(3); }

void Form209::SizeButton_Click() { showSizeWindow<Form211>(&m045InitForm211); }

void Form209::DragPad_Mouse(int event, int button, float x) {
  DividerDiagramsBlock& e = diagramEdits();
  PictureBox& box = *DragOne;
  const bool follows =
      followBarPadDrag(box, event, button, x, gPadDragging, e.Diagram3NewParts != 0, 2175, 255, [this] {
        // The radii change with each move, so the widths are taken once at the press and the drag
        // is measured from them. gPadDragging is shared with the pads of W211.
        diagram3WidthsAtPressFromRadii();
        m_widthAtPress = gDiagram3WidthsAtPress(diagram3SizableRing(diagramEdits().Diagram3SizingRing));
        diagram3ComputeSpacingFloor();
      });
  if (!follows) return;
  diagram3ProportionalResize(float(m_widthAtPress + m_drag.pixels()));
  // Read back from the radii after the resize, so the field shows the width the ring really got,
  // which may differ from the one asked for.
  showDiagramEntry(*Text3, vbFormat(diagram3SizingWidth(), "##0"), true);
  m045DrawRings();
  if (event == 2) {
    clearDiagramPad(box);
    if (e.Diagram3ShowParts == 1) redrawDiagramPlot();
  }
}
