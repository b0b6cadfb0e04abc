#include "partitions/diagrams/diagram_defaults.h"

#include <bit>

#include "cube/cube_events.h"
#include "cube/cube_state.h"
#include "partitions/diagrams/curved_dividers.h"
#include "partitions/diagrams/diagram_frame.h"
#include "platform/runtime/numbers.h"
#include "shell/error_state.h"

int16_t gCurrentDiagram = 0;

float gDiagram1CentreX = 0;
float gDiagram1CentreY = 0;
int16_t gDiagram1PartCount = 0;
HeaderArray<int32_t, 13> gDiagram1PartRecordCounts;
int16_t gDiagram1NewParts = 0;
int16_t gDiagram1ShowParts = 0;
int16_t gDiagram1SelectedRegion = 0;
int16_t gDiagram1DividerCount = 0;
HeaderArray<int16_t, 11> gDiagram1DividerSpacings;
float gDiagram1Setting846 = 0;
float gDiagram1Rotation = 0;
float gDiagram1Curvature = 0;
int16_t gDiagram1Setting852 = 0;

float gDiagram2CentreX = 0;
float gDiagram2CentreY = 0;
int16_t gDiagram2PartCount = 0;
HeaderArray<int32_t, 13> gDiagram2PartRecordCounts;
int16_t gDiagram2NewParts = 0;
int16_t gDiagram2ShowParts = 0;
int16_t gDiagram2SelectedRegion = 0;
int16_t gDiagram2DividerCount = 0;
HeaderArray<int16_t, 11> gDiagram2DividerSpacings;
float gDiagram2Rotation = 0;
float gDiagram2RotationDegrees = 0;
int16_t gDiagram2SizingBand = 0;
int16_t gDiagram2Spacing = 0;

float gDiagram3CentreX = 0;
float gDiagram3CentreY = 0;
int16_t gDiagram3PartCount = 0;
HeaderArray<int32_t, 13> gDiagram3PartRecordCounts;
int16_t gDiagram3NewParts = 0;
int16_t gDiagram3ShowParts = 0;
int16_t gDiagram3SelectedRegion = 0;
int16_t gDiagram3RingCount = 0;
HeaderArray<int16_t, 11> gDiagram3RingSpacings;
int16_t gDiagram3SizingRing = 0;

float gDiagram4CentreX = 0;
float gDiagram4CentreY = 0;
int16_t gDiagram4PartCount = 0;
HeaderArray<int32_t, 13> gDiagram4PartRecordCounts;
int16_t gDiagram4NewParts = 0;
int16_t gDiagram4ShowParts = 0;
int16_t gDiagram4SelectedRegion = 0;
int16_t gDiagram4SectorCount = 0;
float gDiagram4Rotation = 0;
HeaderArray<float, 12> gDiagram4SectorAngles;
int16_t gDiagram4Setting1198 = 0;

// The exact bits matter: the values are compared and stored as the program always had them.
float diagramDefaultRotation() { return std::bit_cast<float>(0xBF490F62u); }
float diagramQuarterTurn() { return std::bit_cast<float>(0x3FC90FF9u); }

namespace {
constexpr float kDefaultCurvature = 0.001f;
}  // namespace

void m046SetDefaults(CubeHeaderRecord& h) {
  gCurrentProcName = "m046SetDefaults";
  diagramCommonDefaults(1, h, 3);
  gDiagram1PartCount = 7;
  gDiagram1DividerCount = 4;
  gDiagram1DividerSpacings.fill(50);
  gDiagram1Setting846 = 50;
  gDiagram1Rotation = diagramDefaultRotation();
  gDiagram1Curvature = kDefaultCurvature;
  h.Diagrams.Diagram1DividerCount = gDiagram1DividerCount;
  h.Diagrams.Diagram1DividerSpacings = gDiagram1DividerSpacings;
  h.Diagrams.Diagram1Setting846 = 50;
  h.Diagrams.Diagram1Rotation = gDiagram1Rotation;
  gDiagram1Setting852 = gDiagram1SelectedRegion;
  h.Diagrams.Diagram1Setting852 = gDiagram1SelectedRegion;
  h.Diagrams.Diagram1Curvature = gDiagram1Curvature;
  gDiagram1RotationDegrees = gDiagram1Rotation * 57.296f;
  gDiagram1PairRadius(1) = 1000;
  m046SplitDividerCount();
  // The parts list is rebuilt for the paired divider count (4 by default): six parts.
  diagramBuildPartsListFor(1, gDiagram1PairedCount, h);
}

void m048SetDefaults(CubeHeaderRecord& h) {
  gCurrentProcName = "m048SetDefaults";
  diagramCommonDefaults(2, h, 3);
  gDiagram2DividerCount = 3;
  gDiagram2DividerSpacings.fill(50);
  gDiagram2Rotation = diagramDefaultRotation();
  gDiagram2RotationDegrees = gDiagram2Rotation * 57.296f;
  gDiagram2SizingBand = 3;
  gDiagram2Spacing = 50;
  diagramBuildPartsListFor(2, gDiagram2DividerCount, h);
  h.Diagrams.Diagram2PartCount = gDiagram2PartCount;
  h.Diagrams.Diagram2DividerCount = gDiagram2DividerCount;
  h.Diagrams.Diagram2DividerSpacings = gDiagram2DividerSpacings;
  h.Diagrams.Diagram2Rotation = gDiagram2Rotation;
  h.Diagrams.Diagram2SizingBand = gDiagram2SizingBand;
  h.Diagrams.Diagram2Spacing = gDiagram2Spacing;
}

void m045SetDefaults(CubeHeaderRecord& h) {
  gCurrentProcName = "m045SetDefaults";
  diagramCommonDefaults(3, h, 3);
  gDiagram3PartCount = 6;
  gDiagram3RingCount = 4;
  gDiagram3SizingRing = 3;
  // Only the rings in use get radii; entries 5..11 keep what they held, in both copies.
  for (int16_t i = 1; i <= 4; ++i) {
    gDiagram3RingSpacings(i) = int16_t(20 * i);
    h.Diagrams.Diagram3RingSpacings(i) = gDiagram3RingSpacings(i);
  }
  h.Diagrams.Diagram3PartCount = gDiagram3PartCount;
  h.Diagrams.Diagram3RingCount = gDiagram3RingCount;
  h.Diagrams.Diagram3SizingRing = gDiagram3SizingRing;
}

void m047SetDefaults(CubeHeaderRecord& h) {
  gCurrentProcName = "m047SetDefaults";
  diagramCommonDefaults(4, h, 2);
  gDiagram4PartCount = 5;
  gDiagram4SectorCount = 4;
  gDiagram4Rotation = 0;
  // Only the sectors in use get angles; entries 5..12 keep what they held, in both copies.
  for (int16_t i = 1; i <= 4; ++i) {
    gDiagram4SectorAngles(i) = diagramQuarterTurn();
    h.Diagrams.Diagram4SectorAngles(i) = diagramQuarterTurn();
  }
  h.Diagrams.Diagram4SectorCount = gDiagram4SectorCount;
  h.Diagrams.Diagram4Rotation = gDiagram4Rotation;
  h.Diagrams.Diagram4PartCount = gDiagram4PartCount;
  gDiagram4Setting1198 = 2;
  h.Diagrams.Diagram4Setting1198 = 2;
}

namespace {

void diagramNewCubeDefaults(CubeRecord& cube) {
  cube.Header.Diagrams.CurrentDiagram = 1;
  gCurrentDiagram = 1;
  m046SetDefaults(cube.Header);
  m048SetDefaults(cube.Header);
  m045SetDefaults(cube.Header);
  m047SetDefaults(cube.Header);
}

// An opened cube's diagrams as its header has them.
void diagramCopySettings(const CubeHeaderRecord& h) {
  gCurrentDiagram = h.Diagrams.CurrentDiagram;
  if (&h != &gCube.Header) return;
  m046LoadDiagram();
  m048LoadDiagram();
  m045LoadDiagram();
  m047LoadDiagram();
  gDiagram1SizingSpacing = 1;
}

// A cube just read counts the parts of its diagrams afresh.
void diagramCubeRead(CubeRecord& cube) {
  CubeHeaderRecord& h = cube.Header;
  h.Diagrams.Diagram1NewParts = 1;
  h.Diagrams.Diagram2NewParts = 1;
  h.Diagrams.Diagram3NewParts = 1;
  h.Diagrams.Diagram4NewParts = 1;
  gDiagram1NewParts = gDiagram2NewParts = gDiagram3NewParts = gDiagram4NewParts = 1;
}

}  // namespace

void installDiagrams() {
  CubeEventHooks row;
  row.newCubeDefaults = &diagramNewCubeDefaults;
  row.copySettings = &diagramCopySettings;
  row.cubeRead = &diagramCubeRead;
  addCubeEventHooks(row);
}
