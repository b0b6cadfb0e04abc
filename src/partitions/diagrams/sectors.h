#pragma once
// Kind 4: sectors around the centre. Direction 0 points up, angles grow clockwise on the screen.

#include <cstdint>

#include "cube/header_array.h"

struct DividerDiagramsBlock;

constexpr float kFullTurn = 6.283185f;
constexpr float kDegreesPerRadian = 57.296f;
constexpr float kSectorMaxAngle = 2.618f;
constexpr float kSectorMinAngle = 0.087266f;
constexpr float kLinkedMinAngle = 0.087255f;

extern int16_t gDiagram4LinkedCount;              // 0..13
extern HeaderArray<int16_t, 13> gDiagram4LinkedRegions;
extern HeaderArray<float, 12> gDiagram4BaseAngles;  // header angles when a resize began
extern float gDiagram4StartAngle;                   // the selected sector's angle then

struct DiagramLineShape;

void m047DrawSectors();
// The rays of `edits` from the kind's centre on W109's picture, with the grab square.
void placeSectors(const DividerDiagramsBlock& edits);
bool m047DrawSectorLine(DiagramLineShape& line, float& direction, float angle, int16_t& k,
                        int16_t sectorCount);
void m047ResetSectorLine(DiagramLineShape& line);
void m047AssignRecordPart(int32_t record, float x, float y);
int16_t m047PartOfPoint(float x, float y);
void m047NewSectorCount(int16_t n);
void m047AdjustLinkedSectors(float delta);
// Every sector 1..n a full turn / n, in the block being resized and the edits.
void diagram4EqualSectors();
// The default link of sector s: s - 1, or 2 for sector 1.
void diagram4DefaultLinks();
// Base angles and the start angle taken from the header as a resize begins.
void diagram4BeginResize();
// The selected sector set to `angle` radians (clamped as the pad or the entry does), the linked
// sectors giving back the difference.
void diagram4ResizeSelected(float angle, bool fromPad);
// The sector that the windows size: a region beyond the sectors maps to the last sector.
int16_t diagram4SizableSector(int16_t region);
// Whether W210 is shown: its last ray is drawn solid red while it is.
extern bool gDiagram4WindowShown;
