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

float gDiagram4RotationDegrees = 0;
float gDiagram4RotationAtPress = 0;

Form210::Form210() : DiagramWindow(210, " W210  Diagram 4", 4536) {
  addEntry(1, "Number of Dividers", 3540);
  addEntry(2, "Rotation (Degrees)", 3960, 660);
  DragThree = addPad("DragThree", 4230);
  for (int i = 0; i < 2; ++i) Options.CPX[size_t(i)]->Click = [this, i] { CPX_Click(i); };
  Text1->Change = [this] { markDiagramEntryPending(*Text1); };
  Text2->Change = [this] { markDiagramEntryPending(*Text2); };
  Text1->KeyDown = [this](int& k, int s) { Text1_KeyDown(k, s); };
  Text2->KeyDown = [this](int& k, int s) { Text2_KeyDown(k, s); };
  EqualButton->Click = [this] { EqualButton_Click(); };
  DefaultButton->Click = [this] { DefaultButton_Click(); };
  SizeButton->Click = [this] { SizeButton_Click(); };
  routeDiagramPad(*DragThree, [this](int e, int b, float x, float) { DragThree_Mouse(e, b, x); });
}

void Form210::Form_Activate() { gDiagram4WindowShown = true; }

void m047InitForm210() {
  gCurrentProcName = "m047InitForm210";
  Form210* found = FormRegistry::findType<Form210>();
  gDiagram4WindowShown = found && found->Visible();
  if (!found) return;
  Form210& w = *found;
  w.fillCommonPublic(4);
  const bool editable = gDiagram4NewParts != 0;
  showDiagramEntry(*w.Text1, vbFormat(gDiagram4SectorCount, "#0"), editable);
  gDiagram4RotationDegrees = gDiagram4Rotation * 57.296f;
  showDiagramEntry(*w.Text2, vbFormat(gDiagram4RotationDegrees, "##0.0"), editable);
}

void Form210::CPX_Click(int index) { choosePartsOption(4, index, &m047InitForm210); }

void Form210::Text1_KeyDown(int& keyCode, int) {
  runHandler(this, "Number of Dividers", [&] {
    float v = 0;
    if (!diagramEntryValue(*Text1, keyCode, v, &m047InitForm210)) return;
    if (!(v >= 3)) v = 3;
    if (v > 12) v = 12;
    const int16_t n = int16_t(roundHalfEven(v));
    showDiagramEntry(*Text1, vbFormat(n, "##0"), true);
    Text1->setBackColor(0xFFFFFF);
    m047BuildPartsList(n);
    m047NewSectorCount(n);
    m047DrawSectors();
    redrawDiagramPlot();
  });
}

void Form210::Text2_KeyDown(int& keyCode, int) {
  runHandler(this, "Enter Text", [&] {
    float v = 0;
    if (!diagramEntryValue(*Text2, keyCode, v, &m047InitForm210)) return;
    if (!(v >= -180)) v = -180;
    if (v > 180) v = 180;
    showDiagramEntry(*Text2, vbFormat(v, "#0.00"), true);
    Text2->setBackColor(0xFFFFFF);
    gDiagram4RotationDegrees = v;
    gDiagram4Rotation = toSingle(double(v) / kDegreesPerRadian);
    m047DrawSectors();
    redrawDiagramPlot();
  });
}

void Form210::EqualButton_Click() {
  diagram4EqualSectors();
  m047SaveDiagram();
  m047InitForm210();
  m047DrawSectors();
  redrawDiagramPlot();
}

void Form210::DefaultButton_Click() {
  m047SetDefaults(gCube.Header);
  m047BuildPartsList(gDiagram4SectorCount);
  m047InitForm210();
  redrawDiagramPlot();
}

void Form210::SizeButton_Click() {
  m001CloseHelpWindow2();
  m047InitForm115();
  Form115& size = form<Form115>();
  placeFromSlot(size, 115);
  size.ShowModal();
}

void Form210::DragThree_Mouse(int event, int button, float x) {
  PictureBox& box = *DragThree;
  const bool follows = followBarPadDrag(box, event, button, x, gDiagram4Dragging,
                                       gDiagram4NewParts != 0, 2175, 255,
                                       [] { gDiagram4RotationAtPress = gDiagram4Rotation; });
  if (!follows) return;
  const float r = diagramPadRotation(gDiagram4RotationAtPress, m_drag.pixels(), 3.141593f);
  gDiagram4Rotation = r;
  gDiagram4RotationDegrees = r * 57.296f;
  showDiagramEntry(*Text2, vbFormat(gDiagram4RotationDegrees, "##0.0"), true);
  m047DrawSectors();
  if (event == 2) {
    m047SaveDiagram();
    clearDiagramPad(box);
    if (gDiagram4ShowParts == 1) redrawDiagramPlot();
  }
}
