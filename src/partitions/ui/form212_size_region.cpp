/*
 * Sizes one parallel band and also turns and moves the whole set of bands. Only the chosen band
 * changes width; W208 scales every band in use instead. Selecting a region stores it as the sizing
 * band, and w212SizingBand() turns that into a valid index whenever a width is read or written.
 * All three pads share one handler, which works from the values kept at the press, draws at each
 * step and saves at the release.
 */
#include "partitions/ui/form212_size_region.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/diagrams/parallel_bands.h"
#include "partitions/ui/form208_diagram_2.h"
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

namespace {
// The band W212 sizes: a region beyond the bands (a cube stored by an earlier build may hold one)
// sizes the last band.
int16_t w212SizingBand() { return diagram2SizableBand(diagramEdits().Diagram2SizingBand); }
}  // namespace

Form212::Form212() : SizeRegionWindow(212, " W212-M  Size Region", 4200, 2325) {
  // Passes true where W211 passes false: this window also has a RotatePad.
  addSizeRegionPads(true, [this](int& k, int s) { Text3_KeyDown(k, s); });
}

void m048ShowPartsColorList() {
  gCurrentProcName = "m048ShowPartsColorList";
  fillOpenColourStrip<Form212>(2, 2, int16_t(diagramEdits().Diagram2PartCount - 2));
}

void m048InitForm212() {
  DividerDiagramsBlock& e = diagramEdits();
  gCurrentProcName = "m048InitForm212";
  Form212& w = form<Form212>();
  w.styleButtons();
  m048ShowPartsColorList();
  // The sizing band, the current region and the selected region are brought together here, so the
  // field and the pads then work on the part picked in the list.
  e.Diagram2SizingBand = gCurrentRegion = e.Diagram2SelectedRegion;
  const int16_t s = e.Diagram2SelectedRegion;
  w.showSizedPart(2, s);
  showDiagramEntry(*w.Text3, vbFormat(e.Diagram2DividerSpacings(w212SizingBand()), "##0"),
                   e.Diagram2NewParts != 0);
  fillDiagramRegionList(*w.List1, 2, 2, int16_t(e.Diagram2PartCount - 2), gCurrentRegion);
}

void Form212::showRegionCounts() {
  const DividerDiagramsBlock& e = diagramEdits();
  refillRegionList(2, 2, int16_t(e.Diagram2PartCount - 2), e.Diagram2SelectedRegion);
}

void Form212::List1_Click() { chooseListedRegion(2, 2, &m048InitForm208, &m048InitForm212); }

void Form212::Text3_KeyDown(int& keyCode, int) {
  runHandler(this, "Enter Text", [&] {
    float v = 0;
    if (!diagramEntryValue(*Text3, keyCode, v, &m048InitForm212)) return;
    if (v > gDiagram2MaxSpacing) v = gDiagram2MaxSpacing;
    // Fixed limits are enough here, because no other band is scaled along with this one and no
    // floor has to be computed.
    if (v < gDiagram2MinSpacing) v = gDiagram2MinSpacing;
    showDiagramEntry(*Text3, vbFormat(v, "#00"), true);
    Text3->setBackColor(0xFFFFFF);
    diagramEdits().Diagram2DividerSpacings(w212SizingBand()) = int16_t(roundHalfEven(v));
    m048DrawBands();
    redrawDiagramPlot();
  });
}

void Form212::Pad_Mouse(int pad, int event, int button, float x, float y) {
  PictureBox& box = pad == 1 ? *DragPad : (pad == 2 ? *RotatePad : *CenterPad);
  const bool follows = followPadDrag(
      box, pad, event, button, x, y, gDiagram2Dragging, diagramEdits().Diagram2NewParts != 0, 1530,
      gDiagram2CentreXTwips, gDiagram2CentreYTwips, [] {
        // Copies all 11 entries whatever the count, so the sizing band always has a fresh value to
        // start from.
        for (int16_t k = 1; k <= 11; ++k) gDiagram2SpacingsAtPress(k) = diagramEdits().Diagram2DividerSpacings(k);
        gDiagram2RotationAtPress = diagramEdits().Diagram2Rotation;
      });
  if (!follows) return;
  const int32_t pixels = m_drag.pixels();
  if (pad == 1) {
    const int16_t b = w212SizingBand();
    // Added in 32 bits and limited before narrowing to int16_t. A band of 50 dragged 12 pixels
    // becomes 62, if the limits allow it.
    int32_t s = gDiagram2SpacingsAtPress(b) + pixels;
    s = std::min<int32_t>(s, gDiagram2MaxSpacing);
    s = std::max<int32_t>(s, gDiagram2MinSpacing);
    diagramEdits().Diagram2DividerSpacings(b) = int16_t(s);
    showDiagramEntry(*Text3, vbFormat(s, "##0"), true);
  } else if (pad == 2) {
    // The angle is worked out from the one at the press, with the same half-turn limit as the pad
    // in W208.
    const float r = diagramPadRotation(gDiagram2RotationAtPress, pixels, 3.1416f);
    diagramEdits().Diagram2Rotation = r;
  } else {
    m048SetCentre(m_centreX + m_drag.dx(), m_centreY + m_drag.dy());
  }
  m048DrawBands();
  if (event == 2) {
    // Saving comes before the early return below, so a new spacing is kept even with the parts
    // hidden.
    m048SaveDiagram();
    // With parts hidden the spacing pad keeps its painting until the next drag.
    if (pad == 1 && diagramEdits().Diagram2ShowParts != 1) return;
    // The centre pad is left out, so its painting is not cleared here.
    if (pad != 3) clearDiagramPad(box);
    if (diagramEdits().Diagram2ShowParts == 1) redrawDiagramPlot();
  }
}
