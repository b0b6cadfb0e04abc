#pragma once
// What the four divider diagrams share: each kind's working state beyond its header copies,
// the parts lists, the centre on W109's picture, the grab test, the drawing of the plotted
// records by part, and the copies between a kind's header block and its working state.

#include <cstdint>
#include <string>

#include "cube/header_array.h"
#include "platform/runtime/vb_array.h"

class DrawingTarget;
struct CubeHeaderRecord;

using DiagramPartNames = HeaderArray<std::string, 13>;
using DiagramPartColours = HeaderArray<int32_t, 13>;

constexpr int32_t kUnassignedPartColour = 0xC0C0C0;

extern float gDiagram1CentreXTwips, gDiagram1CentreYTwips;  // twips on W109's picture
extern float gDiagram2CentreXTwips, gDiagram2CentreYTwips;
extern float gDiagram3CentreXTwips, gDiagram3CentreYTwips;
extern float gDiagram4CentreXTwips, gDiagram4CentreYTwips;
// 1 while a handle of the kind (W109's grab square or a pad of its windows) is dragged.
extern int16_t gDiagram1Dragging, gDiagram2Dragging, gPadDragging, gDiagram4Dragging;
extern DiagramPartNames gDiagram1PartNames, gDiagram2PartNames, gDiagram3PartNames,
    gDiagram4PartNames;
extern DiagramPartColours gDiagram1PartColors, gDiagram2PartColors, gDiagram3PartColors,
    gDiagram4PartColors;
// 1..recordCount(), the part of every record, 0 = none; made by the first draw with new parts.
extern VbArray<int16_t> gDiagram1RecordParts, gDiagram2RecordParts, gDiagram3RecordParts,
    gDiagram4RecordParts;
// The part that W116 renames and the open Size Region window sizes.
extern int16_t gCurrentRegion;
// Set by a draw that Esc stopped before every point was drawn, cleared by every draw.
extern bool gDiagramDrawStopped;
// What W109's bar says after such a draw: its counts leave out the records not reached.
constexpr const char* kDiagramDrawStoppedText =
    " Drawing stopped (Esc): the records not reached have no part.";

// A record's part noted (for a record the list holds) and counted (for a part 1..13).
inline void diagramNoteRecordPart(VbArray<int16_t>& recordParts, HeaderArray<int32_t, 13>& counts,
                                  int32_t record, int16_t part) {
  if (recordParts.inRange(record)) recordParts(record) = part;
  if (part >= 1 && part <= 13) counts(part) += 1;
}

// Parts lists for n inner regions: names, colours and the part count (working and header).
void m046BuildPartsList(int16_t n);
void m048BuildPartsList(int16_t n);
void m045BuildPartsList(int16_t n);
void m047BuildPartsList(int16_t n);
// The same, with the part count written into `header` (a cube being built).
void diagramBuildPartsListFor(int16_t kind, int16_t n, CubeHeaderRecord& header);

// The plotted records in their parts' colours, the selected region last; with new parts the
// records are assigned and counted afresh.
void m046DrawData(DrawingTarget& target);
void m048DrawData(DrawingTarget& target);
void m045DrawData(DrawingTarget& target);
void m047DrawData(DrawingTarget& target);

// The centre moved to (x, y) twips, held to the data area; the fractions follow.
void m046SetCentre(float x, float y);
void m048SetCentre(float x, float y);
void m045SetCentre(float x, float y);
void m047SetCentre(float x, float y);

// Header block to working state. A block that a damaged or foreign file holds out of range is
// held to what the engines can index.
void m046LoadDiagram();
void m048LoadDiagram();
void m045LoadDiagram();
void m047LoadDiagram();

// A new count of the kind's dividers, bands, rings or sectors, set in its edits with what comes
// with it (the recorded or sizing region, the rings' spacings, the sectors' rotation and angles),
// stored at once: those fields into the cube's block, and the header written.
void storeDiagramCount(int16_t kind);
// The sectors' angles being resized: the cube's block in memory holds them (no write), and the
// edits take them when the sectors are drawn.
void setStoredSectorAngles(const HeaderArray<float, 12>& angles);

// Working state to the header block, with diagramEdits().CurrentDiagram, and the header written.
void m046SaveDiagram();
void m048SaveDiagram();
void m045SaveDiagram();
void m047SaveDiagram();

// The mouse pointer for (x, y) near a shape's rectangle: 0 outside it, 15 inside, the size
// pointers 6..9 on its edges. t is the twips per pixel.
int16_t shapeMousePointer(float left, float top, float width, float height, float borderWidth,
                          float x, float y, float t);
// 15 inside the rectangle (bounds inclusive), else 0.
int16_t insideMousePointer(float left, float top, float width, float height, float x, float y);

// The fields that the header block of every kind has, by reference into one header.
struct DiagramHeaderBlock {
  float& CentreX;
  float& CentreY;
  int16_t& PartCount;
  HeaderArray<int32_t, 13>& PartRecordCounts;
  int16_t& NewParts;
  int16_t& PreviousBaseMeasure;   // 0 = none
  int16_t& PreviousFixedMeasure;  // 0 = none
  int16_t& ShowParts;
  int16_t& SelectedRegion;
};
DiagramHeaderBlock diagramHeaderBlock(int16_t kind, CubeHeaderRecord& header);
// The settings every kind shares at their defaults, in its working state and in `header`: the
// centre in the middle of the data area, no record counts, new parts computed and shown,
// `selectedRegion` selected, no previous measures. The part count is the kind's own.
void diagramCommonDefaults(int16_t kind, CubeHeaderRecord& header, int16_t selectedRegion);
// The kind's centre in the middle of the data area, in its working state and in `header`.
void diagramCentreInMiddle(int16_t kind, CubeHeaderRecord& header);
// The same in the open cube's block.
void diagramCentreInMiddle(int16_t kind);
// A new count of dividers, rings or sectors: the kind's parts start afresh in its working state
// and in the current header, `partCount` parts with no record counts, new parts computed and
// shown, `selectedRegion` selected, no previous measures.
void diagramPartsAfresh(int16_t kind, int16_t partCount, int16_t selectedRegion);

// The kind's members, by kind 1..4, for the windows that act on the current kind.
int16_t& diagramNewParts(int16_t kind);
int16_t& diagramShowParts(int16_t kind);
int16_t& diagramSelectedRegion(int16_t kind);
int16_t& diagramPartCount(int16_t kind);
int16_t& diagramDragging(int16_t kind);
DiagramPartNames& diagramPartNames(int16_t kind);
DiagramPartColours& diagramPartColors(int16_t kind);
HeaderArray<int32_t, 13>& diagramPartRecordCounts(int16_t kind);
// A drawing of no record (the active subset empty) with new parts: no record has a part and every
// count is 0, so that neither the parts lists nor a dimension added from the parts keep those of
// an earlier drawing. Previous parts are left as they are.
void diagramPartsOfNoRecord(int16_t kind);
// A press at (x, y) twips within the grab square of diagram `kind` starts a drag and puts the
// centre there.
void diagramHitGrabbit(int16_t kind, float x, float y);
void diagramSetCentre(int16_t kind, float x, float y);
void diagramDrawShapes(int16_t kind);
void diagramSaveDiagram(int16_t kind);
// The kind's parts list for its own divider, ring or sector count.
void diagramBuildPartsList(int16_t kind);
