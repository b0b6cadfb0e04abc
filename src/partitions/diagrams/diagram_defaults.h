#pragma once
// Working copies of the four divider diagrams' header blocks (1 curved dividers, 2 parallel
// bands, 3 concentric rings, 4 sectors) and their defaults. Centres are fractions 0..1 of the
// data area, angles radians, spacings pixels.

#include <cstdint>

#include "cube/cube_header_record.h"
#include "cube/header_array.h"

extern int16_t gCurrentDiagram;  // 1..4

extern float gDiagram1CentreX;
extern float gDiagram1CentreY;
extern int16_t gDiagram1PartCount;
extern HeaderArray<int32_t, 13> gDiagram1PartRecordCounts;
extern int16_t gDiagram1NewParts;        // 1 compute new parts, 0 use previous parts
extern int16_t gDiagram1ShowParts;
extern int16_t gDiagram1SelectedRegion;
extern int16_t gDiagram1DividerCount;
extern HeaderArray<int16_t, 11> gDiagram1DividerSpacings;
extern float gDiagram1Setting846;        // kept as a single, stored rounded
extern float gDiagram1Rotation;
extern float gDiagram1Curvature;
extern int16_t gDiagram1Setting852;      // stored with new dividers; not read

extern float gDiagram2CentreX;
extern float gDiagram2CentreY;
extern int16_t gDiagram2PartCount;
extern HeaderArray<int32_t, 13> gDiagram2PartRecordCounts;
extern int16_t gDiagram2NewParts;
extern int16_t gDiagram2ShowParts;
extern int16_t gDiagram2SelectedRegion;
extern int16_t gDiagram2DividerCount;
extern HeaderArray<int16_t, 11> gDiagram2DividerSpacings;
extern float gDiagram2Rotation;
extern float gDiagram2RotationDegrees;   // always gDiagram2Rotation * 57.296
extern int16_t gDiagram2SizingBand;
extern int16_t gDiagram2Spacing;

extern float gDiagram3CentreX;
extern float gDiagram3CentreY;
extern int16_t gDiagram3PartCount;
extern HeaderArray<int32_t, 13> gDiagram3PartRecordCounts;
extern int16_t gDiagram3NewParts;
extern int16_t gDiagram3ShowParts;
extern int16_t gDiagram3SelectedRegion;
extern int16_t gDiagram3RingCount;
extern HeaderArray<int16_t, 11> gDiagram3RingSpacings;  // radius of each ring
extern int16_t gDiagram3SizingRing;

extern float gDiagram4CentreX;
extern float gDiagram4CentreY;
extern int16_t gDiagram4PartCount;
extern HeaderArray<int32_t, 13> gDiagram4PartRecordCounts;
extern int16_t gDiagram4NewParts;
extern int16_t gDiagram4ShowParts;
extern int16_t gDiagram4SelectedRegion;
extern int16_t gDiagram4SectorCount;
extern float gDiagram4Rotation;
extern HeaderArray<float, 12> gDiagram4SectorAngles;
extern int16_t gDiagram4Setting1198;     // stored with new sectors; not read

// -45 degrees and a quarter turn, as the singles the program has always stored.
float diagramDefaultRotation();
float diagramQuarterTurn();

// Each sets its diagram's block of `header` and its working copies to the defaults; no write.
void m046SetDefaults(CubeHeaderRecord& header);
void m048SetDefaults(CubeHeaderRecord& header);
void m045SetDefaults(CubeHeaderRecord& header);
void m047SetDefaults(CubeHeaderRecord& header);

// The divider diagrams' row of the cube events: a new cube's diagram blocks, the current diagram
// of an opened cube, and new parts for every diagram of a cube just read.
void installDiagrams();
