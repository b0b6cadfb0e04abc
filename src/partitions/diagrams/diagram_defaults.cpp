/*
 * Owns the working copy of the divider diagrams and fills it, together with a cube header's block,
 * with the defaults of the four kinds. Windows and engines change the working copy, while
 * storedDiagrams() shows the open cube's own block. installDiagrams() ties this to the cube
 * events: a new cube gets every kind's defaults, an opened one is loaded into the working copy,
 * and one just read has its parts marked as new.
 */
#include "partitions/diagrams/diagram_defaults.h"

#include <bit>

#include "cube/cube_events.h"
#include "cube/cube_state.h"
#include "cube/measure_renumbering.h"
#include "partitions/diagrams/curved_dividers.h"
#include "partitions/diagrams/diagram_frame.h"
#include "platform/runtime/numbers.h"
#include "shell/error_state.h"


// One block for the whole program, made at the first call; callers get a reference, so a change
// made through it is seen by the next reader at once.
DividerDiagramsBlock& diagramEdits() {
  static DividerDiagramsBlock edits;
  return edits;
}

const DividerDiagramsBlock& storedDiagrams() { return gCube.Header.Diagrams; }

void setCurrentDiagram(int16_t kind) { diagramEdits().CurrentDiagram = kind; }

void storeDiagramPreviousMeasures(int16_t kind, int16_t baseMeasure, int16_t fixedMeasure) {
  // The fields of this view refer to the header's own fields for the kind, so assigning to them
  // changes the cube's block although b itself is const.
  const DiagramHeaderBlock b = diagramHeaderBlock(kind, gCube.Header);
  b.PreviousBaseMeasure = baseMeasure;
  b.PreviousFixedMeasure = fixedMeasure;
}

void storedDiagramPreviousMeasures(int16_t kind, int16_t& baseMeasure, int16_t& fixedMeasure) {
  const DiagramHeaderBlock b = diagramHeaderBlock(kind, gCube.Header);
  baseMeasure = b.PreviousBaseMeasure;
  fixedMeasure = b.PreviousFixedMeasure;
}

// The exact bits matter: the values are compared and stored as the program always had them.
float diagramDefaultRotation() { return std::bit_cast<float>(0xBF490F62u); }
// This is the single nearest to 1.5708, not to half of pi, so four of them come to slightly more
// than a full turn. Computing the angle from pi would give other bits.
float diagramQuarterTurn() { return std::bit_cast<float>(0x3FC90FF9u); }

namespace {
constexpr float kDefaultCurvature = 0.001f;
}  // namespace

void m046SetDefaults(CubeHeaderRecord& h) {
  gCurrentProcName = "m046SetDefaults";
  diagramCommonDefaults(1, h, 3);
  DividerDiagramsBlock& e = diagramEdits();
  DividerDiagramsBlock& b = h.Diagrams;
  e.Diagram1PartCount = 7;
  e.Diagram1DividerCount = 4;
  e.Diagram1DividerSpacings.fill(50);
  e.Diagram1Setting846 = 50;
  e.Diagram1Rotation = diagramDefaultRotation();
  e.Diagram1Curvature = kDefaultCurvature;
  b.Diagram1DividerCount = e.Diagram1DividerCount;
  b.Diagram1DividerSpacings = e.Diagram1DividerSpacings;
  b.Diagram1Setting846 = 50;
  b.Diagram1Rotation = e.Diagram1Rotation;
  // The selected region is not set in this function: both copies get what diagramCommonDefaults()
  // left in it.
  e.Diagram1Setting852 = e.Diagram1SelectedRegion;
  b.Diagram1Setting852 = e.Diagram1SelectedRegion;
  b.Diagram1Curvature = e.Diagram1Curvature;
  // 1 / 0.001, the value diagram1CurvatureChanged() would give; it has to change together with
  // kDefaultCurvature.
  gDiagram1PairRadius(1) = 1000;
  // Needed before the parts list, which is built from gDiagram1PairedCount.
  m046SplitDividerCount();
  // The parts list is rebuilt for the paired divider count (4 by default): six parts.
  diagramBuildPartsListFor(1, gDiagram1PairedCount, h);
}

void m048SetDefaults(CubeHeaderRecord& h) {
  gCurrentProcName = "m048SetDefaults";
  diagramCommonDefaults(2, h, 3);
  DividerDiagramsBlock& e = diagramEdits();
  DividerDiagramsBlock& b = h.Diagrams;
  e.Diagram2DividerCount = 3;
  e.Diagram2DividerSpacings.fill(50);
  e.Diagram2Rotation = diagramDefaultRotation();
  e.Diagram2SizingBand = 3;
  e.Diagram2Spacing = 50;
  diagramBuildPartsListFor(2, e.Diagram2DividerCount, h);
  // Copied only after diagramBuildPartsListFor(), since this function does not set the part count
  // itself.
  b.Diagram2PartCount = e.Diagram2PartCount;
  b.Diagram2DividerCount = e.Diagram2DividerCount;
  b.Diagram2DividerSpacings = e.Diagram2DividerSpacings;
  b.Diagram2Rotation = e.Diagram2Rotation;
  b.Diagram2SizingBand = e.Diagram2SizingBand;
  b.Diagram2Spacing = e.Diagram2Spacing;
}

void m045SetDefaults(CubeHeaderRecord& h) {
  gCurrentProcName = "m045SetDefaults";
  diagramCommonDefaults(3, h, 3);
  DividerDiagramsBlock& e = diagramEdits();
  DividerDiagramsBlock& b = h.Diagrams;
  // Matches m045NewRingCount(4): two more parts than rings, ring 3 as the sizing ring, and radii
  // of 20, 40, 60 and 80 pixels.
  e.Diagram3PartCount = 6;
  e.Diagram3RingCount = 4;
  e.Diagram3SizingRing = 3;
  // Only the rings in use get radii; entries 5..11 keep what they held, in both copies.
  for (int16_t i = 1; i <= 4; ++i) {
    e.Diagram3RingSpacings(i) = int16_t(20 * i);
    b.Diagram3RingSpacings(i) = e.Diagram3RingSpacings(i);
  }
  b.Diagram3PartCount = e.Diagram3PartCount;
  b.Diagram3RingCount = e.Diagram3RingCount;
  b.Diagram3SizingRing = e.Diagram3SizingRing;
}

void m047SetDefaults(CubeHeaderRecord& h) {
  gCurrentProcName = "m047SetDefaults";
  diagramCommonDefaults(4, h, 2);
  DividerDiagramsBlock& e = diagramEdits();
  DividerDiagramsBlock& b = h.Diagrams;
  // One more than the 4 sectors, which start as equal quarter turns.
  e.Diagram4PartCount = 5;
  e.Diagram4SectorCount = 4;
  e.Diagram4Rotation = 0;
  // Only the sectors in use get angles; entries 5..12 keep what they held, in both copies.
  for (int16_t i = 1; i <= 4; ++i) {
    e.Diagram4SectorAngles(i) = diagramQuarterTurn();
    b.Diagram4SectorAngles(i) = diagramQuarterTurn();
  }
  b.Diagram4SectorCount = e.Diagram4SectorCount;
  b.Diagram4Rotation = e.Diagram4Rotation;
  b.Diagram4PartCount = e.Diagram4PartCount;
  e.Diagram4Setting1198 = 2;
  b.Diagram4Setting1198 = 2;
}

// Works on the open cube's header, whereas a new cube's defaults go to the record passed to the
// event. A kind outside 1..4 changes nothing.
void restoreDiagramDefaults(int16_t kind) {
  switch (kind) {
    case 1: m046SetDefaults(gCube.Header); break;
    case 2: m048SetDefaults(gCube.Header); break;
    case 3: m045SetDefaults(gCube.Header); break;
    case 4: m047SetDefaults(gCube.Header); break;
    default: break;
  }
}

void diagramsStartWithKind(CubeHeaderRecord& header, int16_t kind) {
  header.Diagrams.CurrentDiagram = kind;
  diagramEdits().CurrentDiagram = kind;
}

namespace {

// Also overwrites the shared edits, so whatever they held for another cube is replaced along with
// the new header's block.
void diagramNewCubeDefaults(CubeRecord& cube) {
  diagramsStartWithKind(cube.Header, 1);
  m046SetDefaults(cube.Header);
  m048SetDefaults(cube.Header);
  m045SetDefaults(cube.Header);
  m047SetDefaults(cube.Header);
}

// An opened cube's diagrams as its header has them.
void diagramCopySettings(const CubeHeaderRecord& h) {
  diagramEdits().CurrentDiagram = h.Diagrams.CurrentDiagram;
  // The load functions take no header and so cannot read from h; for a header other than the open
  // cube's, only the current kind is taken over.
  if (&h != &gCube.Header) return;
  m046LoadDiagram();
  m048LoadDiagram();
  m045LoadDiagram();
  m047LoadDiagram();
  // The spacing chosen in the previous cube's diagram means nothing in this one.
  gDiagram1SizingSpacing = 1;
}

// A cube just read counts the parts of its diagrams afresh.
void diagramCubeRead(CubeRecord& cube) {
  DividerDiagramsBlock& b = cube.Header.Diagrams;
  DividerDiagramsBlock& e = diagramEdits();
  // Set in the block and in the edits alike, so that the two copies agree whichever is read first.
  b.Diagram1NewParts = b.Diagram2NewParts = b.Diagram3NewParts = b.Diagram4NewParts = 1;
  e.Diagram1NewParts = e.Diagram2NewParts = e.Diagram3NewParts = e.Diagram4NewParts = 1;
}

}  // namespace

// Has to run before the first cube is created or opened, or these three functions are not called
// for it.
void installDiagrams() {
  CubeEventHooks row;
  row.newCubeDefaults = &diagramNewCubeDefaults;
  row.copySettings = &diagramCopySettings;
  row.cubeRead = &diagramCubeRead;
  addCubeEventHooks(row);
}

void renumberDiagramPreviousMeasures(DividerDiagramsBlock& diagrams, const MeasureRenumbering& r) {
  DividerDiagramsBlock& d = diagrams;
  // Pointers, so that follow() is given the fields themselves and not copies: the base and the
  // fixed measure of each of the four kinds. A further measure number kept in the block would have
  // to be listed here, or it would go on naming the old position after a renumbering.
  for (int16_t* m : {&d.Diagram1PreviousBaseMeasure, &d.Diagram1PreviousFixedMeasure, &d.Diagram2PreviousBaseMeasure,
                     &d.Diagram2PreviousFixedMeasure, &d.Diagram3PreviousBaseMeasure, &d.Diagram3PreviousFixedMeasure,
                     &d.Diagram4PreviousBaseMeasure, &d.Diagram4PreviousFixedMeasure})
    r.follow(*m);
}
