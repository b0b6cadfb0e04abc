#pragma once
// The procedures of the Partition Measures SV's windows: the redraw of W109, the fills of W204,
// W201 and W116, the parts lists, the change of diagram kind that W204's pictures start, and the
// parts made a new dimension from W202.

#include <cstdint>
#include <string>

class DrawingTarget;
class ListGrid;

// The redraw of W109: operation 1 under the Processing window, then the current kind's diagram
// window and parts list refilled and its diagram saved.
void m043InitForm109();
// Operation 1 on W109's picture (or any target, in tests).
void m043LockedInitForm109(DrawingTarget& target);
// Fills W204 and shows the current kind's diagram window.
void m043InitForm204();
// W204's status bar, colour column and parts list for the current kind.
void m043ShowPartsList();
// A one-column colour list (List2 of W204, W116 or a Size Region window): mode 0 all parts of
// the current kind, the last in grey; 1 all but the last; 2 all but the last two.
void m043ShowPartsColorList(ListGrid& list2, int16_t mode);
// Fills W116-M Name Regions for the current kind, starting at the kind's selected region.
void m043InitForm116();
// Fills W116 anew at the part it edits (gCurrentRegion): after a rename, the next part is offered
// there while the kind's selected region, which W204 and the sizing windows act on, stays the one
// the user chose.
void m043RefillForm116();
// W201's Add: the parts list rebuilt, W116 filled and shown modally, the list rebuilt afterwards.
void m043ShowForm116();
// Before another kind is chosen: the current kind's diagram window closed and its place kept.
void m043CloseDiagramWindow();
// W204 unloaded, filled again and shown at its stored place.
void m043ReloadForm204();
// At the SV's start: kind 1 when the cube names none; the parts lists of all four kinds.
void m043ChooseFirstDiagram();
void m043BuildAllPartsLists();

// W202's Add in the Partition Measures SV: the current kind's parts become a dimension.
void m043AddDimensionFromParts();
// The dimension made from the current kind's parts and the whole cube written. Refuses (false,
// `message` says why, nothing changed) when no drawing of this cube has given its records parts,
// or W109 drew no record (the active subset is empty).
// The refusal of a dimension of parts where none were drawn for the open cube.
inline constexpr const char* kNoPartsComputedMessage = " No parts yet: draw W109 first";
// The refusal over an empty active subset.
inline constexpr const char* kEmptySubsetNoPartsMessage = " Subset is EMPTY: it has no parts to add";
bool m043AddPartitionDimension(std::string& message);

// The SV's procedures by name, for its start steps, redraw and W202's Add.
void installPartitionMeasuresWindows();
