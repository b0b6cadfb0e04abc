#pragma once
// What W109, W204 and W116 do with the divider diagrams when the user acts on them: the drag of
// the diagram centre on W109's plot, the choice of a diagram and of a region in W204, and the
// naming of the parts in W116. The windows call these from their event handlers.

#include <cstdint>
#include <functional>
#include <string>

class PictureBox;

// The four kinds of divider diagram (1 to 4), each with windows and parts of its own.
inline bool knownDiagramKind(int16_t kind) { return kind >= 1 && kind <= 4; }

// W109's picture. x, y twips on the picture; button 1 is the left one.
void diagramPlotMouseDown(int button, float x, float y);
// While a drag is on, the centre follows (held to the data area) and only the shapes move;
// otherwise the pointer shows whether it is over the grab square.
void diagramPlotMouseMove(PictureBox& picture, float x, float y);
// The end of a drag: the centre put down, the kind saved and W109 redrawn once. `focusRefresh`
// gives the focus to W109's Refresh button.
void diagramPlotMouseUp(float x, float y, const std::function<void()>& focusRefresh);
// Show Parts (1) or Hide Parts (0) for the current kind, then W109 redrawn.
void diagramShowPartsChosen(int index);

// W204: diagram kind 1..4 chosen from its pictures, also the kind already chosen.
// `reopenW204` unloads, refills and shows W204 again.
void diagramKindChosen(int16_t kind, const std::function<void()>& reopenW204);
// The diagram window of the current kind stored (when shown) and closed; the rings saved.
void closeCurrentDiagramWindow();
// The diagram window of the current kind filled, placed and shown.
void showCurrentDiagramWindow();
// Row r (1-based) of W204's parts list clicked. `selectRow` selects a row (1-based) in the list
// without acting on it.
void diagramRegionRowClicked(int r, const std::function<void(int row)>& selectRow);

// W116's Enter: `typed` becomes the name of part gCurrentRegion of the current kind. Answers
// the message for the window's bar and whether it is a warning; on success the part W116 edits
// has moved on to the next one (part 1 after the last), and the kind's selected region is left
// as the user chose it.
bool diagramRenamePart(const std::string& typed, std::string& message, bool& warning);
