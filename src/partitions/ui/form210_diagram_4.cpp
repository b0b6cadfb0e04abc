/*
 * Edits the number of sectors and their rotation; the sector sizes are set here only by making
 * them equal or restoring the defaults. Typed values and the rotation pad change the shared block
 * and then call m047DrawSectors. The file also keeps gDiagram4WindowShown in step with the window,
 * both when it is activated and when its fields are filled.
 */
#include "partitions/ui/form210_diagram_4.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/diagrams/sectors.h"
#include "partitions/ui/form115_size_region.h"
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

// The angle when the pad was pressed; each move adds the whole drag to it, so steps do not pile
// up.
float gDiagram4RotationAtPress = 0;

Form210::Form210() : DiagramWindow(210, " W210  Diagram 4", 4536, 4, &m047InitForm210) {
  addEntry(1, "Number of Dividers", 3540, [this](int& k, int s) { Text1_KeyDown(k, s); });
  addEntry(2, "Rotation (Degrees)", 3960, [this](int& k, int s) { Text2_KeyDown(k, s); }, 660);
  DragThree = addPad("DragThree", 4230);
  routeDiagramPad(*DragThree, [this](int e, int b, float x, float) { DragThree_Mouse(e, b, x); });
}

void Form210::Form_Activate() { gDiagram4WindowShown = true; }

void m047InitForm210() {
  DividerDiagramsBlock& e = diagramEdits();
  gCurrentProcName = "m047InitForm210";
  Form210* found = FormRegistry::findType<Form210>();
  // Set before the early return, so the flag also turns false when there is no window. The test of
  // `found` must come first, as Visible() needs an object.
  gDiagram4WindowShown = found && found->Visible();
  if (!found) return;
  Form210& w = *found;
  const bool editable = w.fillCommonAndCount(e.Diagram4SectorCount);
  w.showRotation(e.Diagram4Rotation, editable);
}

void Form210::Text1_KeyDown(int& keyCode, int) {
  enterCount(keyCode, "Number of Dividers", 3, 12, [](int16_t n) {
    // The parts list is built for the new count before the sectors take it, and drawing comes last
    // so that it sees both.
    m047BuildPartsList(n);
    m047NewSectorCount(n);
    m047DrawSectors();
  });
}

void Form210::Text2_KeyDown(int& keyCode, int) {
  // 180 degrees matches the 3.141593 radians of the pad, so both routes have the same limit.
  enterRotation(keyCode, 180, diagramEdits().Diagram4Rotation, &m047DrawSectors);
}

void Form210::EqualButton_Click() {
  diagram4EqualSectors();
  m047SaveDiagram();
  m047InitForm210();
  m047DrawSectors();
  redrawDiagramPlot();
}

void Form210::DefaultButton_Click() {
  // The count is read inside the callback, not when the button is pressed, so the list follows the
  // count in the block when restoreDefaults calls it.
  restoreDefaults(4, [] { m047BuildPartsList(diagramEdits().Diagram4SectorCount); });
}

void Form210::SizeButton_Click() { showSizeWindow<Form115>(&m047InitForm115); }

void Form210::DragThree_Mouse(int event, int button, float x) {
  PictureBox& box = *DragThree;
  const bool follows = followBarPadDrag(box, event, button, x, gDiagram4Dragging,
                                       diagramEdits().Diagram4NewParts != 0, 2175, 255,
                                       [] { gDiagram4RotationAtPress = diagramEdits().Diagram4Rotation; });
  if (!follows) return;
  followRotationPad(gDiagram4RotationAtPress, 3.141593f, diagramEdits().Diagram4Rotation);
  m047DrawSectors();
  if (event == 2) {
    m047SaveDiagram();
    clearDiagramPad(box);
    if (diagramEdits().Diagram4ShowParts == 1) redrawDiagramPlot();
  }
}
