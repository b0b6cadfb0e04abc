/*
 * Does the work that four kinds of diagram have in common: keeping a centre, listing parts, giving
 * plotted records a part and colour, and copying settings between a cube header and the working
 * state. diagramKindRefs turns a kind into references to its working fields and diagramHeaderBlock
 * does the same for a header, so the shared helpers are written once. The prefixes m046, m048,
 * m045 and m047 stand for kinds 1, 2, 3 and 4. A load fills the working state from gCube.Header,
 * draws and edits change it, and a save copies it back and calls saveCubeHeader. Records are
 * assigned to parts only by a draw whose new-parts flag is 1.
 */
#include "partitions/diagrams/diagram_frame.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/measure_scales.h"
#include "drawing/scatter_cell_inputs.h"
#include "partitions/diagrams/concentric_rings.h"
#include "partitions/diagrams/curved_dividers.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_shapes.h"
#include "partitions/diagrams/parallel_bands.h"
#include "partitions/diagrams/sectors.h"
#include "partitions/partition_defaults.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "subsets/plot_data_arrays.h"

float gDiagram1CentreXTwips = 0, gDiagram1CentreYTwips = 0;
float gDiagram2CentreXTwips = 0, gDiagram2CentreYTwips = 0;
float gDiagram3CentreXTwips = 0, gDiagram3CentreYTwips = 0;
float gDiagram4CentreXTwips = 0, gDiagram4CentreYTwips = 0;
int16_t gDiagram1Dragging = 0, gDiagram2Dragging = 0, gPadDragging = 0, gDiagram4Dragging = 0;
DiagramPartNames gDiagram1PartNames, gDiagram2PartNames, gDiagram3PartNames, gDiagram4PartNames;
DiagramPartColours gDiagram1PartColors, gDiagram2PartColors, gDiagram3PartColors,
    gDiagram4PartColors;
VbArray<int16_t> gDiagram1RecordParts, gDiagram2RecordParts, gDiagram3RecordParts,
    gDiagram4RecordParts;
int16_t gCurrentRegion = 0;
bool gDiagramDrawStopped = false;

namespace {

// One kind's members, so that the shared operations are written once.
struct DiagramKindRefs {
  int16_t kind;
  // The centre is kept twice: as fractions of the data area, which are what the header stores, and
  // as twips, which depend on the present size of that area.
  float& centreX;
  float& centreY;
  float& centreXTwips;
  float& centreYTwips;
  int16_t& partCount;
  HeaderArray<int32_t, 13>& counts;
  int16_t& newParts;
  int16_t& showParts;
  int16_t& selectedRegion;
  int16_t& dragging;
  DiagramPartNames& names;
  DiagramPartColours& colours;
  VbArray<int16_t>& recordParts;
  // Called once for each plotted point while new parts are made. drawDiagramData reads recordParts
  // straight after the call, so the part must be stored there by the time it returns.
  void (*assign)(int32_t, float, float);
  void (*drawShapes)();
  const char* drawName;
};

// The result holds references to lasting state, so writing through even a const DiagramKindRefs
// changes the real fields. Any kind other than 1, 2 or 3 is taken as 4.
DiagramKindRefs diagramKindRefs(int16_t kind) {
  DividerDiagramsBlock& e = diagramEdits();
  switch (kind) {
    case 1:
      return {1, e.Diagram1CentreX, e.Diagram1CentreY, gDiagram1CentreXTwips, gDiagram1CentreYTwips,
              e.Diagram1PartCount, e.Diagram1PartRecordCounts, e.Diagram1NewParts, e.Diagram1ShowParts,
              e.Diagram1SelectedRegion, gDiagram1Dragging, gDiagram1PartNames, gDiagram1PartColors,
              gDiagram1RecordParts, &m046AssignRecordPart, &m046DrawDividers, "m046DrawData"};
    case 2:
      return {2, e.Diagram2CentreX, e.Diagram2CentreY, gDiagram2CentreXTwips, gDiagram2CentreYTwips,
              e.Diagram2PartCount, e.Diagram2PartRecordCounts, e.Diagram2NewParts, e.Diagram2ShowParts,
              e.Diagram2SelectedRegion, gDiagram2Dragging, gDiagram2PartNames, gDiagram2PartColors,
              gDiagram2RecordParts, &m048AssignRecordPart, &m048DrawBands, "m048DrawData"};
    case 3:
      return {3, e.Diagram3CentreX, e.Diagram3CentreY, gDiagram3CentreXTwips, gDiagram3CentreYTwips,
              e.Diagram3PartCount, e.Diagram3PartRecordCounts, e.Diagram3NewParts, e.Diagram3ShowParts,
              e.Diagram3SelectedRegion, gPadDragging, gDiagram3PartNames, gDiagram3PartColors,
              gDiagram3RecordParts, &m045AssignRecordPart, &m045DrawRings, "m045DrawData"};
    default:
      return {4, e.Diagram4CentreX, e.Diagram4CentreY, gDiagram4CentreXTwips, gDiagram4CentreYTwips,
              e.Diagram4PartCount, e.Diagram4PartRecordCounts, e.Diagram4NewParts, e.Diagram4ShowParts,
              e.Diagram4SelectedRegion, gDiagram4Dragging, gDiagram4PartNames, gDiagram4PartColors,
              gDiagram4RecordParts, &m047AssignRecordPart, &m047DrawSectors, "m047DrawData"};
  }
}

// Falls back to the unassigned colour when gPartColors is not allocated or does not reach slot i,
// so the parts list gets a colour for every part.
int32_t diagramPartColourSlot(int32_t i) {
  if (gPartColors.IsAllocated() && i >= gPartColors.LBound() && i <= gPartColors.UBound())
    return gPartColors(i);
  return kUnassignedPartColour;
}

std::string diagramRegionNameSlot(int32_t kind, int32_t slot) {
  if (gRegionNames.IsAllocated()) return gRegionNames(kind, slot);
  return "Region " + std::to_string(slot);
}

// Fills the slots in a fixed order: the n regions first, then an "Outside Region" slot for kinds 1
// to 3, then "Unassigned" last. drawDiagramData relies on that order when it adds the records
// without a part to the slot numbered partCount.
void buildPartsListInto(int16_t kind, int16_t n, CubeHeaderRecord& h) {
  DiagramKindRefs k = diagramKindRefs(kind);
  // Callers keep n within the lists; a larger n is held so that nothing indexes past them.
  const int16_t most = kind == 4 ? 12 : 11;
  // The lists have 13 slots. Kind 4 needs one slot after its regions (12 + 1) and the other kinds
  // need two (11 + 2), which is where the two limits come from.
  n = std::clamp<int16_t>(n, 0, most);
  for (int16_t i = 1; i <= n; ++i) {
    k.names(i) = diagramRegionNameSlot(kind, i);
    k.colours(i) = diagramPartColourSlot(i);
  }
  int16_t count = 0;
  if (kind == 4) {
    k.names(n + 1) = "Unassigned";
    k.colours(n + 1) = kUnassignedPartColour;
    count = int16_t(n + 1);
  } else {
    // The number in the name differs by kind. With n = 4, kinds 1 and 2 get "Outside Region 3" in
    // slot 5, kind 3 gets "Outside Region 4"; "Unassigned" follows in slot 6 and the count is 6.
    const int outsideNumber = kind == 3 ? n : n - 1;
    k.names(n + 1) = "Outside Region " + vbFormat(double(outsideNumber), "#0");
    k.colours(n + 1) = diagramPartColourSlot(n + 1);
    k.names(n + 2) = "Unassigned";
    k.colours(n + 2) = kUnassignedPartColour;
    count = int16_t(n + 2);
  }
  k.partCount = count;
  // The count also goes into the header that was passed in, which need not be gCube.Header. It
  // changes memory only; saving the header is left to the caller.
  switch (kind) {
    case 1: h.Diagrams.Diagram1PartCount = count; break;
    case 2: h.Diagrams.Diagram2PartCount = count; break;
    case 3: h.Diagrams.Diagram3PartCount = count; break;
    default: h.Diagrams.Diagram4PartCount = count; break;
  }
}

// Holds the point to the data area first and then derives the fractions from the held point, so
// twips and fractions agree. For example, with a left edge of 600 and a width of 6000, x = 2100
// gives a fraction of 0.25.
void setDiagramCentre(int16_t kind, float x, float y) {
  DiagramKindRefs k = diagramKindRefs(kind);
  if (x > gDataAreaRight) x = gDataAreaRight;
  // Written as a negated comparison so that a NaN, which fails every comparison, also ends up on
  // the left edge. The top edge is tested the same way below.
  if (!(x >= gDataAreaLeft)) x = gDataAreaLeft;
  if (y > gDataAreaBottom) y = gDataAreaBottom;
  if (!(y >= gDataAreaTop)) y = gDataAreaTop;
  k.centreXTwips = x;
  k.centreYTwips = y;
  // An area without width or height leaves the fractions where they were.
  if (gDataAreaWidth > 0) k.centreX = toSingle((double(x) - gDataAreaLeft) / gDataAreaWidth);
  if (gDataAreaHeight > 0) k.centreY = toSingle((double(y) - gDataAreaTop) / gDataAreaHeight);
}

void hitDiagramGrabbit(int16_t kind, float x, float y) {
  DiagramKindRefs k = diagramKindRefs(kind);
  // Cleared before the test, so a press outside the square also ends any drag still marked.
  k.dragging = 0;
  const DiagramBoxShape& g = gDiagramShapes.Grabbit;
  if (g.Left <= x && x <= g.Left + 150 && g.Top <= y && y <= g.Top + 150) {
    k.dragging = 1;
    // Only the twips move here. The fractions keep their old values until setDiagramCentre is
    // called, and a draw with new parts computes the twips from the fractions again.
    k.centreXTwips = x;
    k.centreYTwips = y;
    k.drawShapes();
  }
}

// Makes one pass over the plotted points. Each point is assigned if parts are new, then queued in
// its colour, or held back if it belongs to the selected region so that this region is painted on
// top. The new-parts flag is read but not cleared here, so the caller decides when assignment
// stops.
void drawDiagramData(int16_t kind, DrawingTarget& target) {
  DiagramKindRefs k = diagramKindRefs(kind);
  gCurrentProcName = k.drawName;
  gDiagramDrawStopped = false;
  // With nothing plotted the old parts and counts stay as they are, even when new parts are
  // wanted; diagramPartsOfNoRecord is there to clear them.
  if (gPlotPointCount == 0) return;
  std::vector<float> selectedXs, selectedYs;
  selectedXs.reserve(size_t(gPlotPointCount));
  selectedYs.reserve(size_t(gPlotPointCount));
  const bool newParts = k.newParts == 1;
  if (newParts) {
    // Sized by all records of the cube, not by the plotted points, because it is indexed by record
    // number. At least one element is made so that the bounds stay valid for a cube without
    // records.
    k.recordParts.ReDim(1, std::max<int32_t>(recordCount(), 1));
    // The twips are worked out from the fractions and the present data area before the loop, so
    // they are up to date when the first record is assigned.
    k.centreXTwips = toSingle(double(k.centreX) * gDataAreaWidth + gDataAreaLeft);
    k.centreYTwips = toSingle(double(k.centreY) * gDataAreaHeight + gDataAreaTop);
    k.counts.fill(0);
  }
  m009SetFillStyle(target, 0);
  m001SetProcessingPanel(1, " Draw Data");
  const std::string total = vbFormat(double(gPlotPointCount), "##,###,##0");
  int32_t colour = kUnassignedPartColour;
  // For kinds 1 and 2 the shapes are drawn here, ahead of the first k.assign call and beneath the
  // points. Kinds 3 and 4 get no such call in this function.
  if (kind == 1 || kind == 2) k.drawShapes();
  const int16_t selected = k.selectedRegion;
  const bool show = k.showParts != 0;
  // Read after the ReDim above so that it matches the new size. Without an array it is 0, and
  // every record then counts as having no part.
  const int32_t recordBound = k.recordParts.IsAllocated() ? k.recordParts.UBound() : 0;
  int32_t drawn = 0;
  ColouredPoints points(target, gSymbolRadius);
  for (int32_t j = 1; j <= gPlotPointCount; ++j) {
    const int32_t r = gPlotRecordNumbers(j);
    float x = 0, y = 0;
    m051PlotPoint(j, x, y);
    if (newParts) k.assign(r, x, y);
    // A record number outside the array gives part 0, which is later drawn in the unassigned
    // colour.
    const int16_t p = r >= 1 && r <= recordBound ? k.recordParts(r) : 0;
    // Held-back points skip the counter below, so progress and cancelling are handled after every
    // 1000 points queued in this loop, not after every 1000 points visited.
    if (show && p == selected) {
      selectedXs.push_back(x);
      selectedYs.push_back(y);
      continue;
    }
    // With parts hidden the colour keeps its starting value, so all points come out in
    // kUnassignedPartColour.
    if (k.showParts == 1) colour = p >= 1 && p <= 13 ? k.colours(p) : kUnassignedPartColour;
    points.add(x, y, colour);
    if (++drawn % 1000 == 0) {
      // Flushed before events are processed, so the points queued so far are handed over first and
      // nothing is left waiting if the draw is cancelled.
      points.flush();
      m001SetProcessingPanel(2, processingProgressText(j, total));
      m001ProcessingDoEvents();
      if (gCancelRequested == 1) {
        // Leaving here skips both the selected region's points and the unassigned total below, so
        // the counts cover only the records reached. The flag tells callers that this happened.
        gDiagramDrawStopped = true;
        return;
      }
    }
  }
  if (k.showParts == 1 && !selectedXs.empty()) {
    const int32_t c = selected >= 1 && selected <= 13 ? k.colours(selected) : kUnassignedPartColour;
    for (size_t i = 0; i < selectedXs.size(); ++i) points.add(selectedXs[i], selectedYs[i], c);
  }
  points.flush();
  if (newParts) {
    // The last part is "Unassigned". It receives every record whose part is still 0, including
    // those not plotted: with 100 records of which 80 were plotted and given a part, 20 are added.
    // Adding rather than setting keeps whatever was counted there during the loop.
    const int16_t last = std::clamp<int16_t>(k.partCount, 1, 13);
    int32_t unassigned = 0;
    for (int32_t r = 1; r <= recordBound; ++r)
      if (k.recordParts(r) == 0) ++unassigned;
    k.counts(last) += unassigned;
  }
}

// A NaN fails both comparisons and comes back unchanged, so floating-point callers test with
// diagramFinite first.
template <typename T>
T clampDiagramValue(T v, T lo, T hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

bool diagramFinite(float v) { return std::isfinite(v); }

// An unusable fraction becomes 0.5, the middle of the data area, instead of one of its edges.
float clampCentreFraction(float v) { return diagramFinite(v) ? clampDiagramValue(v, 0.0f, 1.0f) : 0.5f; }

// The shared fields of the kind's block in the current header, held so that a damaged header
// cannot index past the lists; the part count is the one the kind's own count gives.
void loadDiagramCommon(int16_t kind, int16_t partCount) {
  const DiagramKindRefs k = diagramKindRefs(kind);
  const DiagramHeaderBlock b = diagramHeaderBlock(kind, gCube.Header);
  k.centreX = clampCentreFraction(b.CentreX);
  k.centreY = clampCentreFraction(b.CentreY);
  k.partCount = partCount;
  k.counts = b.PartRecordCounts;
  // Flags become exactly 0 or 1 because drawDiagramData compares them with 1; another nonzero
  // value from a file would otherwise not count as set.
  k.newParts = b.NewParts == 0 ? 0 : 1;
  k.showParts = b.ShowParts == 0 ? 0 : 1;
  // The limit is the count passed in, not the one in the block, so the selection always names a
  // part in the list.
  k.selectedRegion = clampDiagramValue<int16_t>(b.SelectedRegion, 1, partCount);
}

// A rotation read from a block: one that is not a number becomes `fallback`.
float loadedDiagramRotation(float stored, float fallback) { return diagramFinite(stored) ? stored : fallback; }

// Spacings 1..11 read from a block, each held within [least, most].
void loadDiagramSpacings(HeaderArray<int16_t, 11>& working, const HeaderArray<int16_t, 11>& stored,
                         int16_t least, int16_t most) {
  for (int16_t j = 1; j <= 11; ++j) working(j) = clampDiagramValue<int16_t>(stored(j), least, most);
}

// Spacings or radii 1..n written back to a block; the entries beyond keep what they held.
void saveDiagramSpacings(HeaderArray<int16_t, 11>& stored, const HeaderArray<int16_t, 11>& working,
                         int16_t n) {
  for (int16_t j = 1; j <= std::min<int16_t>(n, 11); ++j) stored(j) = working(j);
}

// The kind's block written back to the current header: the shared fields (only the counts of
// the parts in use), the kind's own by `saveOwn`, then the current diagram, and the header
// written.
void saveDiagramBlock(int16_t kind, void (*saveOwn)(DividerDiagramsBlock&, const DividerDiagramsBlock&)) {
  // The previous base and fixed measures are not touched by a save, so the header keeps the values
  // it has for them.
  CubeHeaderRecord& h = gCube.Header;
  const DiagramKindRefs k = diagramKindRefs(kind);
  const DiagramHeaderBlock b = diagramHeaderBlock(kind, h);
  b.CentreX = k.centreX;
  b.CentreY = k.centreY;
  b.PartCount = k.partCount;
  // Counts beyond the parts in use stay in the header as they were.
  for (int16_t i = 1; i <= std::min<int16_t>(k.partCount, 13); ++i) b.PartRecordCounts(i) = k.counts(i);
  b.NewParts = k.newParts;
  b.ShowParts = k.showParts;
  b.SelectedRegion = k.selectedRegion;
  saveOwn(h.Diagrams, diagramEdits());
  h.Diagrams.CurrentDiagram = diagramEdits().CurrentDiagram;
  saveCubeHeader();
}

}  // namespace

// The references point into h, so the result must not be used after that header is gone. Kinds
// other than 1 to 3 get the block of kind 4.
DiagramHeaderBlock diagramHeaderBlock(int16_t kind, CubeHeaderRecord& h) {
  DividerDiagramsBlock& d = h.Diagrams;
  switch (kind) {
    case 1:
      return {d.Diagram1CentreX, d.Diagram1CentreY, d.Diagram1PartCount, d.Diagram1PartRecordCounts,
              d.Diagram1NewParts, d.Diagram1PreviousBaseMeasure, d.Diagram1PreviousFixedMeasure,
              d.Diagram1ShowParts, d.Diagram1SelectedRegion};
    case 2:
      return {d.Diagram2CentreX, d.Diagram2CentreY, d.Diagram2PartCount, d.Diagram2PartRecordCounts,
              d.Diagram2NewParts, d.Diagram2PreviousBaseMeasure, d.Diagram2PreviousFixedMeasure,
              d.Diagram2ShowParts, d.Diagram2SelectedRegion};
    case 3:
      return {d.Diagram3CentreX, d.Diagram3CentreY, d.Diagram3PartCount, d.Diagram3PartRecordCounts,
              d.Diagram3NewParts, d.Diagram3PreviousBaseMeasure, d.Diagram3PreviousFixedMeasure,
              d.Diagram3ShowParts, d.Diagram3SelectedRegion};
    default:
      return {d.Diagram4CentreX, d.Diagram4CentreY, d.Diagram4PartCount, d.Diagram4PartRecordCounts,
              d.Diagram4NewParts, d.Diagram4PreviousBaseMeasure, d.Diagram4PreviousFixedMeasure,
              d.Diagram4ShowParts, d.Diagram4SelectedRegion};
  }
}

namespace {
// New parts computed and shown from no record counts, `selectedRegion` selected and no previous
// measures, in the working state and in the block.
void startDiagramParts(const DiagramKindRefs& k, const DiagramHeaderBlock& b, int16_t selectedRegion) {
  k.counts.fill(0);
  b.PartRecordCounts.fill(0);
  k.newParts = b.NewParts = 1;
  k.showParts = b.ShowParts = 1;
  k.selectedRegion = b.SelectedRegion = selectedRegion;
  b.PreviousBaseMeasure = 0;
  b.PreviousFixedMeasure = 0;
}
}  // namespace

// The twips come from the data area as it is now; if the area is resized later they are out of
// date until they are derived from the fractions again.
void diagramCentreInMiddle(int16_t kind, CubeHeaderRecord& h) {
  const DiagramKindRefs k = diagramKindRefs(kind);
  const DiagramHeaderBlock b = diagramHeaderBlock(kind, h);
  k.centreX = b.CentreX = 0.5f;
  k.centreY = b.CentreY = 0.5f;
  k.centreXTwips = toSingle(gDataAreaWidth * 0.5 + gDataAreaLeft);
  k.centreYTwips = toSingle(gDataAreaHeight * 0.5 + gDataAreaTop);
}

void diagramCentreInMiddle(int16_t kind) { diagramCentreInMiddle(kind, gCube.Header); }

// Resets the kind's one working state whichever header is passed, so preparing a header other than
// gCube.Header also replaces the working settings of that kind.
void diagramCommonDefaults(int16_t kind, CubeHeaderRecord& h, int16_t selectedRegion) {
  diagramCentreInMiddle(kind, h);
  startDiagramParts(diagramKindRefs(kind), diagramHeaderBlock(kind, h), selectedRegion);
}

void diagramPartsAfresh(int16_t kind, int16_t partCount, int16_t selectedRegion) {
  const DiagramKindRefs k = diagramKindRefs(kind);
  const DiagramHeaderBlock b = diagramHeaderBlock(kind, gCube.Header);
  k.partCount = b.PartCount = partCount;
  startDiagramParts(k, b, selectedRegion);
}

void m046BuildPartsList(int16_t n) { buildPartsListInto(1, n, gCube.Header); }
void m048BuildPartsList(int16_t n) { buildPartsListInto(2, n, gCube.Header); }
void m045BuildPartsList(int16_t n) { buildPartsListInto(3, n, gCube.Header); }
void m047BuildPartsList(int16_t n) { buildPartsListInto(4, n, gCube.Header); }
void diagramBuildPartsListFor(int16_t kind, int16_t n, CubeHeaderRecord& header) {
  buildPartsListInto(kind, n, header);
}

void m046DrawData(DrawingTarget& target) { drawDiagramData(1, target); }
void m048DrawData(DrawingTarget& target) { drawDiagramData(2, target); }
void m045DrawData(DrawingTarget& target) { drawDiagramData(3, target); }
void m047DrawData(DrawingTarget& target) { drawDiagramData(4, target); }

void m046SetCentre(float x, float y) { setDiagramCentre(1, x, y); }
void m048SetCentre(float x, float y) { setDiagramCentre(2, x, y); }
void m045SetCentre(float x, float y) { setDiagramCentre(3, x, y); }
void m047SetCentre(float x, float y) { setDiagramCentre(4, x, y); }


void m046LoadDiagram() {
  gCurrentProcName = "m046LoadDiagram";
  DividerDiagramsBlock& e = diagramEdits();
  const DividerDiagramsBlock& b = gCube.Header.Diagrams;
  e.Diagram1DividerCount = clampDiagramValue<int16_t>(b.Diagram1DividerCount, 2, 11);
  // Two parts follow the dividers' regions, "Outside Region" and "Unassigned", so 2 to 11 dividers
  // give 4 to 13 parts, the most the lists hold.
  loadDiagramCommon(1, int16_t(e.Diagram1DividerCount + 2));
  m046SplitDividerCount();
  e.Diagram1Rotation = loadedDiagramRotation(b.Diagram1Rotation, diagramDefaultRotation());
  e.Diagram1Setting846 = b.Diagram1Setting846;
  loadDiagramSpacings(e.Diagram1DividerSpacings, b.Diagram1DividerSpacings, gDiagram1MinSpacing,
                      gDiagram1MaxSpacing);
  float c = b.Diagram1Curvature;
  // Zero and non-finite values are replaced before the clamp. The clamp alone would turn 0 into
  // 0.0003 and would let a NaN through; this way both become 0.001.
  if (c == 0 || !diagramFinite(c)) c = 0.001f;
  e.Diagram1Curvature = clampDiagramValue(c, 0.0003f, 0.003f);
  diagram1CurvatureChanged();
  e.Diagram1Setting852 = b.Diagram1Setting852;
}

void m048LoadDiagram() {
  gCurrentProcName = "m048LoadDiagram";
  DividerDiagramsBlock& e = diagramEdits();
  const DividerDiagramsBlock& b = gCube.Header.Diagrams;
  e.Diagram2DividerCount = clampDiagramValue<int16_t>(b.Diagram2DividerCount, 1, 10);
  loadDiagramCommon(2, int16_t(e.Diagram2DividerCount + 2));
  e.Diagram2Rotation = loadedDiagramRotation(b.Diagram2Rotation, diagramDefaultRotation());
  e.Diagram2Spacing = clampDiagramValue<int16_t>(b.Diagram2Spacing, gDiagram2MinSpacing, gDiagram2MaxSpacing);
  loadDiagramSpacings(e.Diagram2DividerSpacings, b.Diagram2DividerSpacings, gDiagram2MinSpacing,
                      gDiagram2MaxSpacing);
  // The limit is the divider count already clamped above, which is at least 1, so the range is
  // never empty.
  e.Diagram2SizingBand = clampDiagramValue<int16_t>(b.Diagram2SizingBand, 1, e.Diagram2DividerCount);
}

void m045LoadDiagram() {
  gCurrentProcName = "m045LoadDiagram";
  DividerDiagramsBlock& e = diagramEdits();
  DividerDiagramsBlock& b = gCube.Header.Diagrams;
  // The ring count reaches the header only with the radii that go with it, so a repaired count
  // is repaired there too.
  b.Diagram3RingCount = clampDiagramValue<int16_t>(b.Diagram3RingCount, 0, 11);
  e.Diagram3RingCount = b.Diagram3RingCount;
  loadDiagramCommon(3, int16_t(e.Diagram3RingCount + 2));
  // Each ring at least 5 pixels wider than the one inside it, and every radius within 16 bits.
  int32_t previous = 0;
  for (int16_t i = 1; i <= 11; ++i) {
    int32_t r = b.Diagram3RingSpacings(i);
    if (i <= e.Diagram3RingCount) {
      const int32_t rest = e.Diagram3RingCount - i;  // rings still to come outside this one
      // Raises a radius that is too close to the ring inside it. With a minimum spacing of 5,
      // stored radii of 20, 22 and 40 become 20, 25 and 40.
      r = std::max<int32_t>(r, previous + gDiagram3MinSpacing);
      // Keeps room for the rings still to come: with two more to follow, this radius may be at
      // most the largest radius less two minimum spacings. Without this, a large inner ring would
      // push the outer ones past the limit.
      r = std::min<int32_t>(r, kDiagram3MaxRadius - rest * gDiagram3MinSpacing);
      previous = r;
    }
    e.Diagram3RingSpacings(i) = int16_t(r);
  }
  // With no rings the upper limit is raised to 1, since a range of 1 to 0 would give a sizing ring
  // of 0.
  e.Diagram3SizingRing =
      clampDiagramValue<int16_t>(b.Diagram3SizingRing, 1, std::max<int16_t>(e.Diagram3RingCount, 1));
}

void m047LoadDiagram() {
  gCurrentProcName = "m047LoadDiagram";
  DividerDiagramsBlock& e = diagramEdits();
  DividerDiagramsBlock& b = gCube.Header.Diagrams;
  e.Diagram4SectorCount = clampDiagramValue<int16_t>(b.Diagram4SectorCount, 3, 12);
  // Kind 4 has no "Outside Region" part, so only one is added: 3 to 12 sectors give 4 to 13 parts.
  loadDiagramCommon(4, int16_t(e.Diagram4SectorCount + 1));
  // The sectors close the circle: angles that do not (or are not all positive) become equal.
  // The header angles are the master copy, so they are repaired there too.
  const int16_t n = e.Diagram4SectorCount;
  double sum = 0;
  bool usable = true;
  for (int16_t i = 1; i <= n; ++i) {
    const float a = b.Diagram4SectorAngles(i);
    if (!diagramFinite(a) || a <= 0) usable = false;
    else sum += a;
  }
  // Small rounding differences are accepted up to 0.001. Beyond that, or with one bad angle, all
  // angles are replaced; with n = 4 each becomes a quarter of kFullTurn. The replacement is made
  // in memory and not written to the file here.
  if (!usable || std::fabs(sum - kFullTurn) > 0.001) {
    const float equal = toSingle(double(kFullTurn) / n);
    for (int16_t i = 1; i <= n; ++i) b.Diagram4SectorAngles(i) = equal;
  }
  for (int16_t i = 1; i <= 11; ++i) e.Diagram4SectorAngles(i) = b.Diagram4SectorAngles(i);
  e.Diagram4Rotation = loadedDiagramRotation(b.Diagram4Rotation, 0.0f);
  e.Diagram4Setting1198 = b.Diagram4Setting1198;
}

// The caller must have put the new count and the fields that go with it into diagramEdits() first,
// because this only copies them across and saves.
void storeDiagramCount(int16_t kind) {
  const DividerDiagramsBlock& e = diagramEdits();
  DividerDiagramsBlock& b = gCube.Header.Diagrams;
  switch (kind) {
    case 1:
      b.Diagram1DividerCount = e.Diagram1DividerCount;
      b.Diagram1Setting852 = e.Diagram1Setting852;
      break;
    case 2:
      b.Diagram2DividerCount = e.Diagram2DividerCount;
      b.Diagram2SizingBand = e.Diagram2SizingBand;
      break;
    case 3:
      b.Diagram3RingCount = e.Diagram3RingCount;
      saveDiagramSpacings(b.Diagram3RingSpacings, e.Diagram3RingSpacings, e.Diagram3RingCount);
      b.Diagram3SizingRing = e.Diagram3SizingRing;
      break;
    default:
      b.Diagram4SectorCount = e.Diagram4SectorCount;
      b.Diagram4Setting1198 = e.Diagram4Setting1198;
      b.Diagram4Rotation = e.Diagram4Rotation;
      for (int16_t i = 1; i <= std::min<int16_t>(e.Diagram4SectorCount, 12); ++i)
        b.Diagram4SectorAngles(i) = e.Diagram4SectorAngles(i);
      break;
  }
  saveCubeHeader();
}

void setStoredSectorAngles(const HeaderArray<float, 12>& angles) { gCube.Header.Diagrams.Diagram4SectorAngles = angles; }

void m046SaveDiagram() {
  gCurrentProcName = "m046SaveDiagram";
  saveDiagramBlock(1, [](DividerDiagramsBlock& b, const DividerDiagramsBlock& e) {
    b.Diagram1DividerCount = e.Diagram1DividerCount;
    saveDiagramSpacings(b.Diagram1DividerSpacings, e.Diagram1DividerSpacings, e.Diagram1DividerCount);
    b.Diagram1Rotation = e.Diagram1Rotation;
    b.Diagram1Setting846 = e.Diagram1Setting846;
    b.Diagram1Curvature = e.Diagram1Curvature;
  });
}

// The sizing band is not copied here; storeDiagramCount(2) is what puts it into the header.
void m048SaveDiagram() {
  gCurrentProcName = "m048SaveDiagram";
  saveDiagramBlock(2, [](DividerDiagramsBlock& b, const DividerDiagramsBlock& e) {
    b.Diagram2DividerCount = e.Diagram2DividerCount;
    saveDiagramSpacings(b.Diagram2DividerSpacings, e.Diagram2DividerSpacings, e.Diagram2DividerCount);
    b.Diagram2Rotation = e.Diagram2Rotation;
    b.Diagram2Spacing = e.Diagram2Spacing;
  });
}

// The ring count is not copied here. storeDiagramCount(3) writes it together with its radii, so
// the two change in the header as a pair.
void m045SaveDiagram() {
  gCurrentProcName = "m045SaveDiagram";
  saveDiagramBlock(3, [](DividerDiagramsBlock& b, const DividerDiagramsBlock& e) {
    saveDiagramSpacings(b.Diagram3RingSpacings, e.Diagram3RingSpacings, e.Diagram3RingCount);
    b.Diagram3SizingRing = e.Diagram3SizingRing;
  });
}

void m047SaveDiagram() {
  gCurrentProcName = "m047SaveDiagram";
  saveDiagramBlock(4, [](DividerDiagramsBlock& b, const DividerDiagramsBlock& e) {
    b.Diagram4SectorCount = e.Diagram4SectorCount;
    b.Diagram4Rotation = e.Diagram4Rotation;
    for (int16_t i = 1; i <= 11; ++i) b.Diagram4SectorAngles(i) = e.Diagram4SectorAngles(i);
    b.Diagram4Setting1198 = e.Diagram4Setting1198;
  });
}

// Widens the rectangle by 2 pixels on every side and treats a band of 6 pixels plus the border,
// measured inwards, as the edge. With t = 15, left 1000, width 900 and border 15, the pointer
// reacts from 970 to 1930, and the side bands end at 1075 and begin at 1825.
int16_t shapeMousePointer(float left, float top, float width, float height, float borderWidth,
                          float x, float y, float t) {
  const float L = left - 2 * t;
  const float T = top - 2 * t;
  const float R = L + width + 4 * t;
  const float B = T + height + 4 * t;
  const float b = 6 * t + borderWidth;
  if (x < L || x > R || y < T || y > B) return 0;
  const bool nearLeft = x <= toSingle(double(L) + b);
  const bool nearRight = x >= toSingle(double(R) - b);
  const bool nearTop = y <= toSingle(double(T) + b);
  const bool nearBottom = y >= toSingle(double(B) - b);
  if (!nearLeft && !nearRight && !nearTop && !nearBottom) return 15;
  // Opposite corners share a pointer: 8 for top left and bottom right, 6 for the other two. On a
  // shape so small that the bands overlap, left wins over right and top over bottom.
  if (nearLeft) return nearTop ? 8 : (nearBottom ? 6 : 9);
  if (nearRight) return nearTop ? 6 : (nearBottom ? 8 : 9);
  return 7;
}

int16_t insideMousePointer(float left, float top, float width, float height, float x, float y) {
  return left <= x && x <= left + width && top <= y && y <= top + height ? 15 : 0;
}

// These accessors return a reference to the lasting field, not to the temporary that
// diagramKindRefs builds, so callers may keep it and assign through it.
int16_t& diagramNewParts(int16_t kind) { return diagramKindRefs(kind).newParts; }
int16_t& diagramShowParts(int16_t kind) { return diagramKindRefs(kind).showParts; }
int16_t& diagramSelectedRegion(int16_t kind) { return diagramKindRefs(kind).selectedRegion; }
int16_t& diagramPartCount(int16_t kind) { return diagramKindRefs(kind).partCount; }
int16_t& diagramDragging(int16_t kind) { return diagramKindRefs(kind).dragging; }
DiagramPartNames& diagramPartNames(int16_t kind) { return diagramKindRefs(kind).names; }
DiagramPartColours& diagramPartColors(int16_t kind) { return diagramKindRefs(kind).colours; }
HeaderArray<int32_t, 13>& diagramPartRecordCounts(int16_t kind) { return diagramKindRefs(kind).counts; }

void diagramPartsOfNoRecord(int16_t kind) {
  const DiagramKindRefs k = diagramKindRefs(kind);
  // Without new parts the stored parts are still the valid ones, so an empty plot must not wipe
  // them.
  if (k.newParts != 1) return;
  k.recordParts.Erase();
  k.counts.fill(0);
}
void diagramHitGrabbit(int16_t kind, float x, float y) { hitDiagramGrabbit(kind, x, y); }
void diagramSetCentre(int16_t kind, float x, float y) { setDiagramCentre(kind, x, y); }
void diagramDrawShapes(int16_t kind) { diagramKindRefs(kind).drawShapes(); }

void diagramSaveDiagram(int16_t kind) {
  switch (kind) {
    case 1: m046SaveDiagram(); break;
    case 2: m048SaveDiagram(); break;
    case 3: m045SaveDiagram(); break;
    default: m047SaveDiagram(); break;
  }
}

// Passes the count held in the working state, so that count must be up to date before the call.
// The part count in gCube.Header changes too, but is not saved here.
void diagramBuildPartsList(int16_t kind) {
  DividerDiagramsBlock& e = diagramEdits();
  switch (kind) {
    case 1: m046BuildPartsList(e.Diagram1DividerCount); break;
    case 2: m048BuildPartsList(e.Diagram2DividerCount); break;
    case 3: m045BuildPartsList(e.Diagram3RingCount); break;
    default: m047BuildPartsList(e.Diagram4SectorCount); break;
  }
}
