/*
 * Lets the user set the spacing, rotation and centre of diagram 1's curved dividers by typing or
 * by dragging a pad. m046InitForm213 fills the window from the block that diagramEdits() returns;
 * both input paths write to that block, redraw the dividers and save the diagram. A spacing or
 * rotation drag starts from values kept at the press, not from the previous move's result. The
 * plot itself is redrawn only when Diagram1ShowParts is 1, and during a drag only at the release.
 */
#include "partitions/ui/form213_size_region.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "partitions/diagrams/curved_dividers.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/ui/form206_diagram_1.h"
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

extern float gDiagram1RotationAtPress;

Form213::Form213() : SizeRegionWindow(213, " W213-M  Size Region", 4200, 2325) {
  addSizeRegionPads(true, [this](int& k, int s) { Text3_KeyDown(k, s); });
}

// The limit, part count less two, is the same one the region list gets, so colours and rows stay
// level. With 7 parts it is 5.
void m046ShowPartsColorList() {
  gCurrentProcName = "m046ShowPartsColorList";
  fillOpenColourStrip<Form213>(1, 2, int16_t(diagramEdits().Diagram1PartCount - 2));
}

void m046InitForm213() {
  DividerDiagramsBlock& e = diagramEdits();
  gCurrentProcName = "m046InitForm213";
  Form213& w = form<Form213>();
  w.styleButtons();
  m046ShowPartsColorList();
  gCurrentRegion = e.Diagram1SelectedRegion;
  const int16_t s = e.Diagram1SelectedRegion;
  w.showSizedPart(1, s);
  // Comes after the selected region is known and before diagram1ShownSpacing() is asked which
  // spacing the box shows.
  m046FindSizingSpacing();
  showDiagramEntry(*w.Text3, vbFormat(e.Diagram1DividerSpacings(diagram1ShownSpacing()), "##0"),
                   e.Diagram1NewParts != 0);
  fillDiagramRegionList(*w.List1, 1, 2, int16_t(e.Diagram1PartCount - 2), s);
}

void Form213::showRegionCounts() {
  const DividerDiagramsBlock& e = diagramEdits();
  refillRegionList(1, 2, int16_t(e.Diagram1PartCount - 2), e.Diagram1SelectedRegion);
}

void Form213::List1_Click() { chooseListedRegion(1, 2, &m046InitForm206, &m046InitForm213); }

void Form213::Text3_KeyDown(int& keyCode, int) {
  DividerDiagramsBlock& e = diagramEdits();
  runHandler(this, "Enter Text", [&] {
    float v = 0;
    // A false result ends the handler here, before any spacing is changed or saved.
    if (!diagramEntryValue(*Text3, keyCode, v, &m046InitForm213)) return;
    if (v > 1200) v = 1200;
    if (v < 5) v = 5;
    // The box gets the limited value back: 2000 turns into 1200, and 3 into 05.
    showDiagramEntry(*Text3, vbFormat(v, "#00"), true);
    Text3->setBackColor(0xFFFFFF);
    m046FindSizingSpacing();
    const int16_t value = int16_t(roundHalfEven(v));
    // The middle region lies between two spacings, so a typed value makes both equal. A drag
    // instead moves both from their own starting values.
    if (gDiagram1SizingSpacing == kMiddleSpacing) {
      e.Diagram1DividerSpacings(1) = e.Diagram1DividerSpacings(2) = value;
    } else {
      e.Diagram1DividerSpacings(diagram1ShownSpacing()) = value;
    }
    m046DrawDividers();
    m046SaveDiagram();
    m046InitForm206();
    if (e.Diagram1ShowParts == 1) redrawDiagramPlot();
  });
}

void Form213::Pad_Mouse(int pad, int event, int button, float x, float y) {
  PictureBox& box = pad == 1 ? *DragPad : (pad == 2 ? *RotatePad : *CenterPad);
  // The callback keeps the starting spacings and rotation that the code below adds the drag to.
  // The count is held to 1 to 11, so spacing 1 is copied even when there are no dividers.
  const bool follows = followPadDrag(
      box, pad, event, button, x, y, gDiagram1Dragging, diagramEdits().Diagram1NewParts != 0, 1530,
      gDiagram1CentreXTwips, gDiagram1CentreYTwips, [] {
        const int16_t d = std::clamp<int16_t>(diagramEdits().Diagram1DividerCount, 1, 11);
        for (int16_t j = 1; j <= d; ++j) gDiagram1SpacingsAtPress(j) = diagramEdits().Diagram1DividerSpacings(j);
        gDiagram1RotationAtPress = diagramEdits().Diagram1Rotation;
      });
  if (!follows) return;
  const int32_t pixels = m_drag.pixels();
  if (pad == 1) {
    m046FindSizingSpacing();
    // Takes 32 bits so that the sum is limited to 5 to 1200 before it is narrowed to 16.
    auto sized = [](int32_t s) { return int16_t(std::max<int32_t>(std::min<int32_t>(s, 1200), 5)); };
    if (gDiagram1SizingSpacing == kMiddleSpacing) {
      // The two middle spacings share the drag, half each, rounded to even: 5 pixels add 2 to
      // both, 7 pixels add 4.
      const int32_t h = int32_t(roundHalfEven(pixels / 2.0));
      diagramEdits().Diagram1DividerSpacings(1) = sized(gDiagram1SpacingsAtPress(1) + h);
      diagramEdits().Diagram1DividerSpacings(2) = sized(gDiagram1SpacingsAtPress(2) + h);
    } else {
      const int16_t j = diagram1ShownSpacing();
      diagramEdits().Diagram1DividerSpacings(j) = sized(gDiagram1SpacingsAtPress(j) + pixels);
    }
    showDiagramEntry(*Text3, vbFormat(diagramEdits().Diagram1DividerSpacings(diagram1ShownSpacing()), "##0"), true);
  } else if (pad == 2) {
    const float r = diagramPadRotation(gDiagram1RotationAtPress, pixels, 3.1416f);
    diagramEdits().Diagram1Rotation = r;
  } else {
    m046SetCentre(m_centreX + m_drag.dx(), m_centreY + m_drag.dy());
  }
  // The dividers follow the moves as they come, while saving and replotting wait for the release.
  m046DrawDividers();
  if (event == 2) {
    m046SaveDiagram();
    if (pad == 1) m046InitForm206();
    if (pad != 3) clearDiagramPad(box);
    if (diagramEdits().Diagram1ShowParts == 1) redrawDiagramPlot();
  }
}
