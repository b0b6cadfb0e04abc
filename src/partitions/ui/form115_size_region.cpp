/*
 * Runs the window that sizes one sector of diagram 4 while its linked sectors give way, and that
 * also moves the centre and turns the diagram. m047InitForm115 copies the selected region into
 * gCurrentRegion, and w115Sector turns that into the sector being sized, which the handlers share.
 * Typed angles and pad drags both go through diagram4BeginResize before diagram4ResizeSelected,
 * then redraw the sectors. Selected rows in List1 stand for the links, while the sized sector is
 * marked by its row colour.
 */
#include "partitions/ui/form115_size_region.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/diagrams/sectors.h"
#include "partitions/ui/form210_diagram_4.h"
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
#include "shell/ui/window_parts.h"

int16_t gSectorAngleDragging = 0;

namespace {
constexpr int32_t kW115SelectedRowColour = 0x80FFFF;

int16_t w115Sector() { return diagram4SizableSector(gCurrentRegion); }

// The rows of the linked regions selected in the list (events held back).
void selectW115Links(ListGrid& list) {
  // Setting a selection could otherwise reach List1_Click, which rebuilds the links from a list
  // that is only half updated.
  SuppressEvents quiet;
  for (int row = 0; row < list.ListCount(); ++row) {
    bool linked = false;
    // Rows count from 0 and sectors from 1, so with links 2 and 4 the rows 1 and 3 are selected
    // and the others are deselected.
    for (int16_t i = 1; i <= gDiagram4LinkedCount; ++i) linked |= row + 1 == gDiagram4LinkedRegions(i);
    list.setSelected(row, linked);
  }
}

// The default link selected in the list (events held back).
void selectW115DefaultLink(ListGrid& list) {
  // Overwrites the current links, so it must run before the selection is drawn from them.
  diagram4DefaultLinks();
  selectW115Links(list);
}

// The sectors with their record counts, the sized one's row marked.
void fillW115Sectors(ListGrid& list) {
  // The list stops one short of the part count: with 6 parts it shows sectors 1 to 5. The final 0
  // matches no part, which leaves the selection free to show the links.
  fillDiagramRegionList(list, 4, 1, int16_t(diagramEdits().Diagram4PartCount - 1), 0);
  const int16_t s = w115Sector();
  if (s - 1 < list.ListCount()) list.setRowBackColor(s - 1, kW115SelectedRowColour);
}
}  // namespace

Form115::Form115() : SizeRegionWindow(115, " W115-M  Size Region", 4560, 2685) {
  holdPendingTexts({&Text1, &Text3});
  QWidget* c = client();
  StatusBar1 = newBar(c, "StatusBar1", 60, 870, 2250);
  Text1 = newDiagramEntry(c, "Text1", 60, 1230, 555);
  UnitLabel = newDiagramLabel(c, "(Degrees)", 690, 1230, 1000);
  AngleLabel = newDiagramLabel(c, "Sector Angle . . .", 60, 1500, 1530);
  DragThree = newDiagramPad(c, "DragThree", 60, 1740, 1530, 225);
  CenterLabel = newDiagramLabel(c, "Center", 1740, 1500, 600);
  CenterPad = newDiagramPad(c, "CenterPad", 1740, 1740, 555, 825);
  RotateLabel = newDiagramLabel(c, "Rotate . . .", 60, 2100, 1530);
  RotatePad = newDiagramPad(c, "RotatePad", 60, 2340, 1530, 225);
  DummyButton = newButton(c, "DummyButton", "Dummy", -2000, 120, 795);
  StatusBar2->Move(60, 525, 2250, 225);
  HelpButton->setTop(75);
  // One sector can be linked to several others, so the list has to allow more than one selected
  // row.
  List1->setMultiSelect(true);
  Text1->Change = [this] { markDiagramEntryPending(*Text1); };
  Text1->KeyDown = [this](int& k, int s) { Text1_KeyDown(k, s); };
  List2->Click = [this] { List2_Click(); };
  // The order matters: it matches pad numbers 1, 2 and 3 in Pad_Mouse.
  routePads(DragThree.get(), RotatePad.get(), CenterPad.get());
}

Form115::~Form115() = default;

void Form115::resizeBars(int width) {
  StatusBar1->setWidth(width);
  StatusBar2->setWidth(width);
}

void m047ShowLinkedRegions() {
  Form115* w = FormRegistry::findType<Form115>();
  if (!w) return;
  std::string text = " Linked to Regions ";
  // The separator is put before every link but the first, so links 2 and 4 read " Linked to
  // Regions 2, 4".
  for (int16_t i = 1; i <= gDiagram4LinkedCount; ++i)
    text += (i > 1 ? ", " : "") + vbFormat(gDiagram4LinkedRegions(i), "#0");
  w->StatusBar1->setCaption(text);
}

void m047InitForm115() {
  DividerDiagramsBlock& e = diagramEdits();
  gCurrentProcName = "m047InitForm115";
  Form115& w = form<Form115>();
  w.styleButtons();
  w.StatusBar1->setCaption("");
  fillDiagramColourStrip(*w.List2, 4, 1, int16_t(e.Diagram4PartCount - 1));
  // Must come before w115Sector, which reads gCurrentRegion; otherwise the angle shown would
  // belong to the region selected before.
  gCurrentRegion = e.Diagram4SelectedRegion;
  const int16_t s = w115Sector();
  // Angles are stored in radians and shown in degrees, so 1.5708 appears as 90.0. The box is
  // enabled only while new parts are computed.
  const float degrees = storedDiagrams().Diagram4SectorAngles(s) * kDegreesPerRadian;
  showDiagramEntry(*w.Text1, vbFormat(degrees, "##0.0"), e.Diagram4NewParts != 0);
  const int16_t r = gCurrentRegion;
  w.showSizedPart(4, r);
  fillW115Sectors(*w.List1);
  selectW115DefaultLink(*w.List1);
  w.List1->setTopIndex(0);
  // The rows selected are the sectors that give way, not the one sized (yellow): the line says so
  // from the start, or the selection reads as the sector being sized.
  m047ShowLinkedRegions();
}

void Form115::showRegionCounts() {
  // The links the user chose stay: only the counts are new.
  const int top = List1->TopIndex();
  fillW115Sectors(*List1);
  selectW115Links(*List1);
  List1->setTopIndex(top);
}

void Form115::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    const int16_t s = w115Sector();
    // The links are rebuilt from the selected rows at each click, so a deselected row drops out
    // without a separate step.
    gDiagram4LinkedCount = 0;
    for (int row = 0; row < List1->ListCount(); ++row) {
      if (!List1->Selected(row)) continue;
      const int16_t sector = int16_t(row + 1);
      // A sector cannot give way to itself, so its row is deselected again, with events held back
      // to keep this handler from being entered a second time.
      if (sector == s) {
        SuppressEvents quiet;
        List1->setSelected(row, false);
      } else if (gDiagram4LinkedCount < 13) {
        // The count is raised before it is used as an index, so the first link is stored at 1; the
        // test above stops at 13 links.
        gDiagram4LinkedRegions(++gDiagram4LinkedCount) = sector;
      }
    }
    // Sizing needs a sector to give way, so an empty choice, such as a click on the sized row
    // alone, brings the default links back.
    if (gDiagram4LinkedCount == 0) selectW115DefaultLink(*List1);
    m047ShowLinkedRegions();
  });
}

void Form115::List2_Click() {
  DividerDiagramsBlock& e = diagramEdits();
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    const int row = List2->ListIndex();
    if (row < 0) return;
    // Stored before the calls below, since m047InitForm115 takes its region from here.
    e.Diagram4SelectedRegion = int16_t(row + 1);
    selectDiagramPartInW204(e.Diagram4SelectedRegion);
    m047InitForm210();
    m047InitForm115();
  });
}

void Form115::Text1_KeyDown(int& keyCode, int) {
  runHandler(this, "Enter Text", [&] {
    float v = 0;
    if (!diagramEntryValue(*Text1, keyCode, v, &m047InitForm115)) return;
    // Written as a negation so that a value that is not a number also becomes 5. The angle is held
    // between 5 and 150 degrees: 3 becomes 5 and 200 becomes 150.
    if (!(v >= 5)) v = 5;
    if (v > 150) v = 150;
    diagramEdits().Diagram4SelectedRegion = w115Sector();
    diagram4BeginResize();
    diagram4ResizeSelected(toSingle(double(v) / kDegreesPerRadian), false);
    // The box is refilled from the stored angle, not the typed one, so it shows what the resize
    // really left.
    const float clamped = storedDiagrams().Diagram4SectorAngles(w115Sector());
    showDiagramEntry(*Text1, vbFormat(clamped * kDegreesPerRadian, "#0.0"), true);
    Text1->setBackColor(0xFFFFFF);
    m047DrawSectors();
    redrawDiagramPlot();
  });
}

void Form115::Pad_Mouse(int pad, int event, int button, float x, float y) {
  PictureBox& box = pad == 1 ? *DragThree : (pad == 2 ? *RotatePad : *CenterPad);
  // The sector-angle pad has a flag of its own.
  int16_t& flag = pad == 1 ? gSectorAngleDragging : gDiagram4Dragging;
  // The function passed last records the starting state of a drag: the region, the angles and the
  // rotation. The moves are reckoned from that state, and a false result means that there is
  // nothing to apply.
  const bool follows = followPadDrag(
      box, pad, event, button, x, y, flag, diagramEdits().Diagram4NewParts != 0, pad == 1 ? 2250 : 1530,
      gDiagram4CentreXTwips, gDiagram4CentreYTwips, [] {
        diagramEdits().Diagram4SelectedRegion = w115Sector();
        diagram4BeginResize();
        gDiagram4RotationAtPress = diagramEdits().Diagram4Rotation;
      });
  if (!follows) return;
  if (pad == 1) {
    // Each whole pixel adds 0.025 radian to the starting angle, so 20 pixels add 0.5 radian, about
    // 28.6 degrees. Starting from the angle at the press keeps successive moves from adding up.
    diagram4ResizeSelected(toSingle(double(gDiagram4StartAngle) + 0.025 * m_drag.pixels()), true);
    const float angle = storedDiagrams().Diagram4SectorAngles(w115Sector());
    showDiagramEntry(*Text1, vbFormat(angle * kDegreesPerRadian, "##0.0"), true);
  } else if (pad == 2) {
    // The limit is about half a turn either way: from 3.0 at the press, 10 pixels would give 3.25,
    // which is held at 3.1416.
    const float r = diagramPadRotation(gDiagram4RotationAtPress, m_drag.pixels(), 3.1416f);
    diagramEdits().Diagram4Rotation = r;
  } else {
    // The drag's displacement is added to the starting centre in twips, without the rounding to
    // whole pixels that the other two pads use.
    m047SetCentre(m_centreX + m_drag.dx(), m_centreY + m_drag.dy());
  }
  m047DrawSectors();
  // The sectors follow the pointer during the drag, but saving waits for the release, and so does
  // the plot's redraw, which is also skipped unless the parts are shown.
  if (event == 2) {
    m047SaveDiagram();
    if (pad != 3) clearDiagramPad(box);
    if (diagramEdits().Diagram4ShowParts == 1) redrawDiagramPlot();
  }
}
