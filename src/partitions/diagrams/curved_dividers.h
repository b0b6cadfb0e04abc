#pragma once
// Kind 1: curved dividers, arcs of large circles either side of an axis through the centre.

#include <cstdint>

#include "cube/header_array.h"

struct DividerDiagramsBlock;

extern int16_t gDiagram1OddCount;            // 1 when the divider count is odd
extern int16_t gDiagram1PairedCount;         // circles shown, two a pair
extern HeaderArray<float, 5> gDiagram1PairRadius;   // pixels, 1 / (k x curvature)
extern HeaderArray<float, 10> gDiagram1CircleX;     // twips; Circle1, Circle1B, Circle2 ...
extern HeaderArray<float, 10> gDiagram1CircleY;
extern HeaderArray<float, 10> gDiagram1CircleRadius;
extern float gDiagram1AxisX1, gDiagram1AxisY1, gDiagram1AxisX2, gDiagram1AxisY2;  // twips
// The spacing the windows size for the selected region: 1..10, or kMiddleSpacing.
extern int16_t gDiagram1SizingSpacing;
extern int16_t gDiagram1MinSpacing;  // 5 pixels
extern int16_t gDiagram1MaxSpacing;  // 1200 pixels
extern HeaderArray<int16_t, 11> gDiagram1SpacingsAtPress;

// The middle region of an even count, which spans spacings 1 and 2.
constexpr int16_t kMiddleSpacing = 21;

void m046SplitDividerCount();
void m046DrawDividers();
// The axis and divider circles of `edits` around the kind's centre on W109's picture, with the
// grab square; the circles are kept for sorting points.
void placeCurvedDividers(const DividerDiagramsBlock& edits);
void m046CheckCircle(int16_t circle, int16_t& part, float x, float y);
void m046AssignRecordPart(int32_t record, float x, float y);
// The part of (x, y) twips from the circles and axis last placed; nothing is stored.
int16_t m046PartOfPoint(float x, float y);
void m046SetDividerCount(int16_t d);
void m046FindSizingSpacing();
// The spacing number the windows show for the sizing spacing (1 for the middle marker).
int16_t diagram1ShownSpacing();
// After a new curvature: the pair-1 radius.
void diagram1CurvatureChanged();
