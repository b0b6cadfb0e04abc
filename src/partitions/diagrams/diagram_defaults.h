#pragma once
// The divider diagrams' block of the open cube's header (gCube.Header.Diagrams: 1 curved
// dividers, 2 parallel bands, 3 concentric rings, 4 sectors) has one owner: this module, with the
// kinds' loads and saves (diagram_frame.h). What the windows change (a centre dragged, a spacing
// typed, a region or a kind chosen) goes into the edits (diagramEdits(), a second block of the
// same type, the working one), and reaches the stored block with the kind's save, which comes
// after each drawing of W109, at the end of a drag or an entry, when a region is chosen, when the
// rings are switched away from and when the SV is left; an opened cube gives its block to the
// edits through the kinds' loads. The sectors' angles are the exception:
// a resize works on the block's angles in memory (sectors.h), and the edits take them when the
// sectors are drawn; the engines change them there through setStoredSectorAngles. A new count of
// dividers, bands, rings or sectors is set in the edits and stored at once (storeDiagramCount).
// The engines never write the header themselves.
// Centres are fractions 0..1 of the data area, angles radians, spacings pixels.

#include <cstdint>

#include "cube/cube_header_record.h"
#include "cube/header_array.h"

// The diagrams as the windows and the engines have them now: a block of the stored one's shape,
// apart from it until the kind's save (the previous measures are read and kept in the stored block
// only, storeDiagramPreviousMeasures).
DividerDiagramsBlock& diagramEdits();
// The diagrams as the open cube stores them.
const DividerDiagramsBlock& storedDiagrams();

// The kind shown (1..4); the cube's block takes it with the next save of a kind.
void setCurrentDiagram(int16_t kind);
// The measures with which the parts of `kind` were counted, put in the cube's block when the user
// keeps those parts; written with the next save of a kind.
void storeDiagramPreviousMeasures(int16_t kind, int16_t baseMeasure, int16_t fixedMeasure);
// The measures stored with the previous parts of `kind` (0 = none).
void storedDiagramPreviousMeasures(int16_t kind, int16_t& baseMeasure, int16_t& fixedMeasure);

// The degrees the windows show for a rotation in radians (57.296 degrees a radian, as always).
inline float diagramRotationDegrees(float rotation) { return rotation * 57.296f; }

// -45 degrees and a quarter turn, as the singles the program has always stored.
float diagramDefaultRotation();
float diagramQuarterTurn();

// Each sets its diagram's part of `header`'s block and its edits to the defaults; no write.
void m046SetDefaults(CubeHeaderRecord& header);
void m048SetDefaults(CubeHeaderRecord& header);
void m045SetDefaults(CubeHeaderRecord& header);
void m047SetDefaults(CubeHeaderRecord& header);

// The Default button of a kind's window (1..4): the kind's defaults set in the open cube's block
// in memory and in the edits, as its m04xSetDefaults does; no write.
void restoreDiagramDefaults(int16_t kind);

// A converted cube's diagrams: `kind` current in `header`'s block and in the edits.
void diagramsStartWithKind(CubeHeaderRecord& header, int16_t kind);

// The divider diagrams' row of the cube events: a new cube's diagram blocks, the current diagram
// of an opened cube, and new parts for every diagram of a cube just read.
void installDiagrams();

struct MeasureRenumbering;

// The cube's measures renumbered (one removed, or others put in before some): the block's measure
// numbers follow (cube/measure_renumbering.h), in the open cube's header or in a slide's.
void renumberDiagramPreviousMeasures(DividerDiagramsBlock& diagrams, const MeasureRenumbering& r);
