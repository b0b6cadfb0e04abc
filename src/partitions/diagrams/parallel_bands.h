#pragma once
// Kind 2: parallel bands, dividers square to an axis through the centre.

#include <cstdint>

#include "cube/header_array.h"

struct DividerDiagramsBlock;

extern HeaderArray<float, 13> gDiagram2DividerX;  // twips; anchor 1 is the centre
extern HeaderArray<float, 13> gDiagram2DividerY;
extern int16_t gDiagram2MinSpacing;  // 5 pixels
extern int16_t gDiagram2MaxSpacing;  // 1200 pixels

void m048DrawBands();
// The axis and dividers of `edits` from the kind's centre on W109's picture, with the grab
// square; the dividers' positions are kept for sorting points.
void placeParallelBands(const DividerDiagramsBlock& edits);
void m048AssignRecordPart(int32_t record, float x, float y);
int16_t m048PartOfPoint(float x, float y);
void m048SetDividerCount(int16_t n);
// The band whose spacing the windows size: a region outside the bands maps to the last band.
int16_t diagram2SizableBand(int16_t region);
