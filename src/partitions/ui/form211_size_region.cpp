/*
 * Sizes one ring without scaling the others in proportion, and moves the common centre of the
 * rings. Choosing a region in the list sets the ring that the field and the spacing pad work on.
 * Pad_Mouse keeps its own drag state: a press records the ring width and the centre, and later
 * events add the whole distance to those.
 */
#include "partitions/ui/form211_size_region.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "partitions/diagrams/concentric_rings.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/ui/form209_diagram_3.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"

Form211::Form211() : SizeRegionWindow(211, " W211-M  Size Region", 4200, 2325) {
  addSizeRegionPads(false, [this](int& k, int s) { Text3_KeyDown(k, s); });
}

void m045InitForm211() {
  DividerDiagramsBlock& e = diagramEdits();
  gCurrentProcName = "m045InitForm211";
  Form211& w = form<Form211>();
  w.styleButtons();
  fillDiagramColourStrip(*w.List2, 3, 1, int16_t(e.Diagram3PartCount - 2));
  gCurrentRegion = e.Diagram3SelectedRegion;
  // A region beyond the rings (a cube stored by an earlier build may hold one) sizes the outermost
  // ring.
  e.Diagram3SizingRing = diagram3SizableRing(e.Diagram3SelectedRegion);
  // The heading uses the selected region itself, while the field below shows the width of the
  // sizing ring, which can be a different one.
  const int16_t s = gCurrentRegion;
  w.showSizedPart(3, s);
  showDiagramEntry(*w.Text3, vbFormat(diagram3SizingWidth(), "##0"), e.Diagram3NewParts != 0);
  fillDiagramRegionList(*w.List1, 3, 1, int16_t(e.Diagram3PartCount - 2), gCurrentRegion);
}

void Form211::showRegionCounts() {
  const DividerDiagramsBlock& e = diagramEdits();
  refillRegionList(3, 1, int16_t(e.Diagram3PartCount - 2), e.Diagram3SelectedRegion);
}

void Form211::List1_Click() { chooseListedRegion(3, 1, &m045InitForm209, &m045InitForm211); }

void Form211::Text3_KeyDown(int& keyCode, int) {
  runHandler(this, "Enter Text", [&] {
    float v = 0;
    if (!diagramEntryValue(*Text3, keyCode, v, &m045InitForm211)) return;
    // The widths are refreshed from the radii before one of them is changed, so the resize starts
    // from the rings as they are now.
    diagram3WidthsFromRadii();
    if (v > 1200) v = 1200;
    if (v < gDiagram3MinSpacing) v = gDiagram3MinSpacing;
    diagram3SingleResize(v);
    showDiagramEntry(*Text3, vbFormat(diagram3SizingWidth(), "#00"), true);
    Text3->setBackColor(0xFFFFFF);
    m045DrawRings();
    redrawDiagramPlot();
  });
}

void Form211::Pad_Mouse(int pad, int event, int button, float x, float y) {
  DividerDiagramsBlock& e = diagramEdits();
  PictureBox& box = pad == 1 ? *DragPad : *CenterPad;
  auto paint = [&] {
    if (pad == 3) paintDiagramCentrePad(box, x, y, 570, 840);
    else paintDiagramBarPad(box, x, 2175, 255);
  };
  if (event == 0) {
    // Cleared before the checks, so a refused press also ends any drag still marked as running.
    gPadDragging = 0;
    if (e.Diagram3NewParts == 0 || button != 1) return;
    gPadDragging = 1;
    diagram3WidthsAtPressFromRadii();
    m_widthAtPress = gDiagram3WidthsAtPress(diagram3SizableRing(e.Diagram3SizingRing));
    m_drag.pressX = m_drag.x = x;
    m_drag.pressY = m_drag.y = y;
    // The centre at the press. Moves add the total offset to it, so the centre follows the pointer
    // without drift.
    m_centreX = gDiagram3CentreXTwips;
    m_centreY = gDiagram3CentreYTwips;
    paint();
    return;
  }
  // Moves and releases count only after an accepted press.
  if (gPadDragging != 1) return;
  m_drag.x = x;
  m_drag.y = y;
  if (event == 2) {
    gPadDragging = 0;
    clearDiagramPad(box);
  } else {
    paint();
  }
  if (pad == 1) {
    diagram3WidthsFromRadii();
    // The target is the width at the press plus the whole drag: from 40, moves to 5 and then 8
    // pixels ask for 45 and then 48, not 53.
    diagram3SingleResize(float(m_widthAtPress + m_drag.pixels()));
    m045DrawRings();
    showDiagramEntry(*Text3, vbFormat(diagram3SizingWidth(), "##0"), true);
  } else {
    m045SetCentre(m_centreX + m_drag.dx(), m_centreY + m_drag.dy());
    m045DrawRings();
    // Moves only redraw the rings; a new centre is saved once, at the release.
    if (event == 2) m045SaveDiagram();
  }
  if (event == 2 && e.Diagram3ShowParts == 1) redrawDiagramPlot();
}
