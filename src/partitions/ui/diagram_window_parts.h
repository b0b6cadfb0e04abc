#pragma once
// What the diagram windows (W206, W208, W209, W210) and their Size Region windows (W213, W212,
// W211, W115) share: the grey drag pads, the entry boxes with their pending colour, the option
// pair for new or previous parts, the previous-measure panels and the region lists.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class Form;
class Frame3D;
class Label;
class ListGrid;
class OptionButton;
class Panel3D;
class PictureBox;
class PushButton;
class QWidget;
class TextBox;

constexpr int32_t kDiagramPadColour = 0x808080;
constexpr int32_t kDiagramPadDragColour = 0x8080FF;

// A drag on a pad: the pointer at the press and now, twips of the pad.
struct DiagramPadDrag {
  float pressX = 0, pressY = 0;
  float x = 0, y = 0;
  float dx() const { return x - pressX; }
  float dy() const { return y - pressY; }
  // Whole pixels of the horizontal displacement, rounded down.
  int32_t pixels() const;
};

std::unique_ptr<PictureBox> newDiagramPad(QWidget* c, const std::string& name, int left, int top,
                                          int width, int height);
std::unique_ptr<Label> newDiagramLabel(QWidget* c, const std::string& caption, int left, int top,
                                       int width = 1800);
std::unique_ptr<TextBox> newDiagramEntry(QWidget* c, const std::string& name, int left, int top,
                                         int width);
// Grey, then light red from the pointer to (right, bottom).
void paintDiagramBarPad(PictureBox& pad, float x, float right, float bottom);
// Grey, then light red from the corner to the pointer and from the pointer to (right, bottom).
void paintDiagramCentrePad(PictureBox& pad, float x, float y, float right, float bottom);
void clearDiagramPad(PictureBox& pad);
// Sends a pad's press (event 0), moves (1) and release (2) to `onMouse`.
void routeDiagramPad(PictureBox& pad,
                     const std::function<void(int event, int button, float x, float y)>& onMouse);
// The rotation a rotate pad gives: a fortieth of a radian a pixel from the angle at the press,
// held within +-limit.
float diagramPadRotation(float atPress, int32_t pixels, float limit);

// The option pair "Use Previous Parts" (0) and "Compute New Parts" (1) in a frame.
struct DiagramPartsOptions {
  std::unique_ptr<Frame3D> frame;
  std::array<std::unique_ptr<OptionButton>, 2> CPX;
};
DiagramPartsOptions newDiagramPartsOptions(QWidget* c, int left, int top);
void showDiagramPartsOption(DiagramPartsOptions& options, int16_t newParts);

// " B \"name\"" and " F \"name\"": black while previous parts are used and both are recorded.
void showDiagramPreviousMeasures(Panel3D& base, Panel3D& fixed, int16_t baseMeasure,
                                 int16_t fixedMeasure, int16_t newParts);

// Enter in an entry box: true with the trimmed numeric value when the box was typed into;
// a non-numeric text answers false after `refillWindow` has put the window's values back.
bool diagramEntryValue(TextBox& box, int keyCode, float& value, void (*refillWindow)());
// A change typed into a box marks it with the pending colour.
void markDiagramEntryPending(TextBox& box);
void showDiagramEntry(TextBox& box, const std::string& text, bool enabled);

// The region list of a Size Region window: parts first..last of the kind, the row of
// `selectedPart` selected, the number column grey.
void fillDiagramRegionList(ListGrid& list, int16_t kind, int16_t first, int16_t last,
                           int16_t selectedPart);
// One coloured row for each of parts first..last of the kind.
void fillDiagramColourStrip(ListGrid& list, int16_t kind, int16_t first, int16_t last);
// The colour strips of W213 and W212: one row for each inner region.
void m046ShowPartsColorList();
void m048ShowPartsColorList();

// Set by W204: selects the row of a part in its parts list.
extern std::function<void(int16_t part)> gW204SelectPartRow;
// W204's parts list selects the row of `part` without acting on it (no-op without W204).
void selectDiagramPartInW204(int16_t part);
// W109 redrawn through its redraw entry.
void redrawDiagramPlot();
// The current base and fixed measures recorded as those of previous parts of `kind`.
void recordDiagramPreviousMeasures(int16_t kind);
// The measures recorded with the previous parts of `kind` (0 = none).
void diagramPreviousMeasures(int16_t kind, int16_t& base, int16_t& fixed);

// The mouse pointer of a picture near or inside a rectangle shape.
void m046SetShapeMousePointer(PictureBox& picture, float left, float top, float width,
                              float height, float borderWidth, float x, float y);
void m046SetInsideMousePointer(PictureBox& picture, float left, float top, float width,
                               float height, float x, float y);
