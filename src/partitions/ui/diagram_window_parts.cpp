/*
 * Supplies the pieces from which the diagram windows are put together: pads, entries, option
 * buttons, region lists and the call that redraws the plot. Mouse events on a pad are turned into
 * numbered events for the window, which uses the drag distance and the painting functions here to
 * follow the pointer. An entry's background colour carries its state: typing sets the pending
 * colour, and a typed value is accepted only while that colour is there. Functions that set text,
 * options or list rows suppress events meanwhile, so that filling a window does not set off its
 * own handlers.
 */
#include "partitions/ui/diagram_window_parts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/ui/diagram_window_base.h"
#include "partitions/ui/partition_window_parts.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/text_box.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_parsing.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "shell/screen_metrics.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/window_parts.h"
#include "workspaces/sv_procedures.h"

// Empty until it is assigned; selectDiagramPartInW204 does nothing while it is.
std::function<void(int16_t)> gW204SelectPartRow;

// Rounds down and not towards zero: at 15 twips to the pixel, a drag of 20 twips gives 1 and one
// of -20 gives -2. The 15 also stands in when gTwipsPerPixel is not above zero, which keeps the
// division valid.
int32_t DiagramPadDrag::pixels() const {
  const float t = gTwipsPerPixel > 0 ? gTwipsPerPixel : 15;
  return int32_t(std::floor(double(dx()) / t));
}

// Each handler keeps its own copy of `onMouse`, so the caller may pass a temporary function, as
// routePads does.
void routeDiagramPad(PictureBox& pad,
                     const std::function<void(int event, int button, float x, float y)>& onMouse) {
  pad.onMouseDown = [onMouse](int b, int, float x, float y) { onMouse(0, b, x, y); };
  pad.onMouseMove = [onMouse](int b, int, float x, float y) { onMouse(1, b, x, y); };
  pad.onMouseUp = [onMouse](int b, int, float x, float y) { onMouse(2, b, x, y); };
}

// One pixel turns by 0.025 radians: from 0, a drag of 40 pixels gives 1.0, or 0.5 if that is the
// limit. The limit is in radians too.
float diagramPadRotation(float atPress, int32_t pixels, float limit) {
  float r = toSingle(double(atPress) + 0.025 * pixels);
  if (r > limit) r = limit;
  if (r < -limit) r = -limit;
  return r;
}

std::unique_ptr<PictureBox> newDiagramPad(QWidget* c, const std::string& name, int left, int top,
                                          int width, int height) {
  auto pad = newNamedControl<PictureBox>(c, name, left, top, width, height);
  pad->setBorderStyle(0);
  pad->setAutoRedraw(true);
  pad->setBackColor(kDiagramPadColour);
  return pad;
}

std::unique_ptr<Label> newDiagramLabel(QWidget* c, const std::string& caption, int left, int top,
                                       int width) {
  auto label = std::make_unique<Label>(c);
  label->setCaption(caption);
  label->setFont(boldFont("Arial", 9));
  label->Move(left, top, width, 225);
  return label;
}

std::unique_ptr<TextBox> newDiagramEntry(QWidget* c, const std::string& name, int left, int top,
                                         int width) {
  auto box = newNamedControl<TextBox>(c, name, left, top, width, 225);
  box->setBorderStyle(0);
  box->setBackColor(0xFFFFFF);
  box->setFont(boldFont("Arial", 9));
  return box;
}

// The bar runs from the pointer to the right edge, so it gets shorter as the pointer moves right.
// Setting the back colour is also how clearDiagramPad empties a pad, so it has to come before the
// drawing.
void paintDiagramBarPad(PictureBox& pad, float x, float right, float bottom) {
  pad.setBackColor(kDiagramPadColour);
  pad.setFillColor(kDiagramPadDragColour);
  pad.Line(x, 0, right, bottom, kDiagramPadDragColour, PictureBox::Box::BF);
}

// Fills the rectangles above left and below right of the pointer; the corner where they meet marks
// the position, and the other two quarters keep the pad colour.
void paintDiagramCentrePad(PictureBox& pad, float x, float y, float right, float bottom) {
  pad.setBackColor(kDiagramPadColour);
  pad.setFillColor(kDiagramPadDragColour);
  pad.Line(0, 0, x, y, kDiagramPadDragColour, PictureBox::Box::BF);
  pad.Line(x, y, right, bottom, kDiagramPadDragColour, PictureBox::Box::BF);
}

void clearDiagramPad(PictureBox& pad) { pad.setBackColor(kDiagramPadColour); }

// The index of a button is the value CPX_Click stores: 0 for previous parts, 1 for new ones. The
// buttons are children of the frame's inner widget, so their positions count from there.
DiagramPartsOptions newDiagramPartsOptions(QWidget* c, int left, int top) {
  DiagramPartsOptions o;
  o.frame = std::make_unique<Frame3D>(c);
  o.frame->setCaption("When select measure:");
  o.frame->setFont(boldFont("Arial", 9));
  o.frame->Move(left, top, 2190, 795);
  const char* captions[2] = {"Use Previous Parts", "Compute New Parts"};
  const int tops[2] = {300, 540};
  for (int i = 0; i < 2; ++i) {
    o.CPX[size_t(i)] = std::make_unique<OptionButton>(o.frame->inner());
    o.CPX[size_t(i)]->setCaption(captions[i]);
    o.CPX[size_t(i)]->setFont(boldFont("Arial", 9));
    o.CPX[size_t(i)]->Move(90, tops[i], 2055, 210);
  }
  return o;
}

// Any value but 0 selects the second button. Events are suppressed because setting the value could
// otherwise run CPX_Click, whose refill leads back here.
void showDiagramPartsOption(DiagramPartsOptions& options, int16_t newParts) {
  for (auto& o : options.CPX) o->setForeColor(0);
  const size_t i = newParts == 0 ? 0 : 1;
  SuppressEvents quiet;
  options.CPX[i]->setValue(true);
  options.CPX[i]->setForeColor(0xFF0000);
}

// A measure below 1 or outside the cube's names leaves its panel empty and grey. `colour` is
// shared by both calls of `show`, so a missing base measure greys the fixed panel too, while a
// missing fixed measure greys only its own.
void showDiagramPreviousMeasures(Panel3D& base, Panel3D& fixed, int16_t baseMeasure,
                                 int16_t fixedMeasure, int16_t newParts) {
  int32_t colour = newParts != 0 ? 0x808080 : 0;
  auto show = [&](Panel3D& panel, const char* letter, int16_t measure) {
    if (measure >= 1 && gCube.MeasureNames.inRange(measure)) {
      panel.setCaption(std::string(" ") + letter + " \"" + gCube.MeasureNames(measure) + "\"");
    } else {
      panel.setCaption("");
      colour = 0x808080;
    }
    panel.setBackColor(colour);
  };
  show(base, "B", baseMeasure);
  show(fixed, "F", fixedMeasure);
  // The names stand in white on the black of previous parts in use, in black on the grey.
  for (Panel3D* panel : {&base, &fixed}) panel->setForeColor(panel->BackColor() == 0 ? 0xFFFFFF : 0);
}

// Answers true only for Enter (key code 13) in a box whose text is still pending; otherwise
// `value` is left untouched. Text that is not a number is discarded by refilling the window with
// the kind's values.
bool diagramEntryValue(TextBox& box, int keyCode, float& value, void (*refillWindow)()) {
  if (keyCode != 13 || box.BackColor() != gPendingEditColour) return false;
  const std::string text = Trim(box.Text());
  if (!isNumeric(text)) {
    refillWindow();
    return false;
  }
  value = float(vbVal(text));
  return true;
}

// The colour is the only mark that typing awaits Enter, so text set by the program under
// SuppressEvents must not reach it.
void markDiagramEntryPending(TextBox& box) {
  if (gSuppressEvents == 1) return;
  box.setBackColor(gPendingEditColour);
}

void showDiagramEntry(TextBox& box, const std::string& text, bool enabled) {
  {
    // The inner block ends the suppression as soon as the text is set; setEnabled runs outside it.
    SuppressEvents quiet;
    box.setText(text);
  }
  box.setEnabled(enabled);
}

// The range is cut to 1 to 13, the size of the tables. Row 0 is part `first`, so with `first` 2 a
// selected part 5 is row 3; a part outside the range selects no row.
void fillDiagramRegionList(ListGrid& list, int16_t kind, int16_t first, int16_t last,
                           int16_t selectedPart) {
  const DiagramPartNames& names = diagramPartNames(kind);
  const HeaderArray<int32_t, 13>& counts = diagramPartRecordCounts(kind);
  first = std::max<int16_t>(first, 1);
  last = std::min<int16_t>(last, 13);
  SuppressEvents quiet;
  list.setRedraw(false);
  list.setEnabled(true);
  list.Clear();
  list.setColumns(3);
  for (int16_t p = first; p <= last; ++p)
    list.AddItem(vbFormat(p, "###0") + "\t" + names(p) + "\t" + vbFormat(counts(p), "###,##0"));
  const std::vector<std::string> headers = {"", "Name", "No.Recs"};
  int widths[3] = {list.TextWidth(vbFormat(diagramPartCount(kind), "###0")) + 60,
                   list.TextWidth("Part", true) + 120, list.TextWidth("No.Recs", true) + 120};
  // The name and count columns are widened to their longest cell, so this has to follow the adding
  // of the rows.
  for (int row = 0; row < list.ListCount(); ++row)
    for (int col = 1; col < 3; ++col)
      widths[col] = std::max(widths[col], list.TextWidth(list.CellText(row, col)) + 120);
  for (int col = 0; col < 3; ++col) {
    list.setColWidth(col, widths[col]);
    list.setColHeaderText(col, headers[size_t(col)]);
  }
  list.setColumnHeaders(true);
  list.setYieldingColumns({1}, 2);
  list.setColForeColor(0, 0x808080);
  const int row = selectedPart - first;
  if (row >= 0 && row < list.ListCount()) list.setListIndex(row);
  list.setTopIndex(0);
  list.setRedraw(true);
}

// Row 0 belongs to part `first`, as in the region list. The blank column header takes the same
// place as the headers of that list, which keeps the colours level with their names. The lock is
// lifted for the filling and set again at the end.
void fillDiagramColourStrip(ListGrid& list, int16_t kind, int16_t first, int16_t last) {
  const DiagramPartColours& colours = diagramPartColors(kind);
  first = std::max<int16_t>(first, 1);
  last = std::min<int16_t>(last, 13);
  SuppressEvents quiet;
  list.setLocked(false);
  list.setEnabled(true);
  list.Clear();
  list.setColumns(1);
  list.setColumnHeaders(true);
  list.setColWidth(0, 255);
  list.setColHeaderText(0, "");
  for (int16_t p = first; p <= last; ++p) {
    list.AddItem("");
    list.setRowBackColor(p - first, colours(p));
  }
  list.setLocked(true);
}

// Events stay suppressed until the function returns, so selecting the row in W204 is not handled
// as a click there.
void selectDiagramPartInW204(int16_t part) {
  if (!gW204SelectPartRow) return;
  SuppressEvents quiet;
  gW204SelectPartRow(part);
}

// The handlers of DiagramWindow call this last, once the kind's new values are stored.
void redrawDiagramPlot() {
  runSVProcedure(SVProc::m043InitForm109);
  // The drawing counted each part's records anew: an open Size Region window lists those counts,
  // as W204 does, rather than the ones of before its own change.
  showOpenSizeRegionCounts();
}

// Takes the base and fixed measures chosen at the moment of the call. CPX_Click calls it when
// previous parts are chosen, and diagramPreviousMeasures reads the pair back for the panels.
void recordDiagramPreviousMeasures(int16_t kind) { storeDiagramPreviousMeasures(kind, measureChoices().BaseMeasure, measureChoices().FixedMeasure); }

void diagramPreviousMeasures(int16_t kind, int16_t& base, int16_t& fixed) {
  storedDiagramPreviousMeasures(kind, base, fixed);
}

// The shape's border width and the twips of a pixel both enter into this choice of pointer;
// m046SetInsideMousePointer goes by the rectangle alone.
void m046SetShapeMousePointer(PictureBox& picture, float left, float top, float width,
                              float height, float borderWidth, float x, float y) {
  picture.setMousePointer(shapeMousePointer(left, top, width, height, borderWidth, x, y, gTwipsPerPixel));
}

void m046SetInsideMousePointer(PictureBox& picture, float left, float top, float width,
                               float height, float x, float y) {
  picture.setMousePointer(insideMousePointer(left, top, width, height, x, y));
}
