#pragma once
// Kind 3: concentric rings around the centre; radii and widths in pixels.

#include <cstdint>

#include "cube/header_array.h"

struct DividerDiagramsBlock;

extern HeaderArray<int16_t, 11> gDiagram3RingWidths;
extern HeaderArray<int16_t, 11> gDiagram3WidthsAtPress;
extern int16_t gDiagram3SpacingFloor;
extern int16_t gDiagram3MinSpacing;  // 5 pixels
extern int16_t gDiagram3MaxSpacing;  // 1200 pixels

// The largest radius a ring may have: radii are stored as 16-bit integers.
constexpr int32_t kDiagram3MaxRadius = 32767;

void m045DrawRings();
// The rings of `edits` around the kind's centre on W109's picture, with the grab square.
void placeConcentricRings(const DividerDiagramsBlock& edits);
void m045AssignRecordPart(int32_t record, float x, float y);
int16_t m045PartOfPoint(float x, float y);
void m045NewRingCount(int16_t n);

void diagram3WidthsFromRadii();
void diagram3RadiiFromWidths();
// Widths now also copied as the widths at the press.
void diagram3WidthsAtPressFromRadii();
void diagram3ComputeSpacingFloor();
// Every ring scaled so that the sizing ring is `target` pixels wide (from the widths at the press).
void diagram3ProportionalResize(float target);
// The sizing ring alone set to `target` pixels wide; the rings outside it move with it.
void diagram3SingleResize(float target);
// Every ring as wide as the sizing ring.
void diagram3EqualWidths();
// The ring whose width the windows size: a region outside the rings maps to the last ring.
int16_t diagram3SizableRing(int16_t region);
