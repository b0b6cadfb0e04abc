/*
 * Handles the mouse, window and parts-list events of the divider diagrams. The current kind in
 * diagramEdits() decides which window, shapes and save routine an event uses, so it must change
 * only between closing one diagram window and showing the next. A drag runs from mouse down
 * through the moves to mouse up, with diagramDragging holding its state. Renaming checks a typed
 * part name before storing it and then moves on to the next part.
 */
#include "partitions/ui/diagram_events.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "cube/cube_texts.h"
#include "partitions/diagrams/concentric_rings.h"
#include "partitions/diagrams/curved_dividers.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/diagrams/diagram_shapes.h"
#include "partitions/diagrams/parallel_bands.h"
#include "partitions/diagrams/sectors.h"
#include "partitions/ui/diagram_window_parts.h"
#include "partitions/ui/form206_diagram_1.h"
#include "partitions/ui/form208_diagram_2.h"
#include "partitions/ui/form209_diagram_3.h"
#include "partitions/ui/form210_diagram_4.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/ui/window_parts.h"

namespace {

Form* diagramWindowOf(int16_t kind) {
  switch (kind) {
    case 1: return FormRegistry::findType<Form206>();
    case 2: return FormRegistry::findType<Form208>();
    case 3: return FormRegistry::findType<Form209>();
    case 4: return FormRegistry::findType<Form210>();
    default: return nullptr;
  }
}

int diagramWindowNumber(int16_t kind) { return kind == 1 ? 206 : 206 + kind; }

// Only a to z are raised, so names that differ in the case of an accented letter still count as
// different.
std::string upperPartName(const std::string& s) {
  std::string u = s;
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return u;
}

}  // namespace

void diagramPlotMouseDown(int button, float x, float y) {
  const int16_t kind = diagramEdits().CurrentDiagram;
  if (!knownDiagramKind(kind) || diagramNewParts(kind) == 0 || button != 1) return;
  diagramHitGrabbit(kind, x, y);
}

void diagramPlotMouseMove(PictureBox& picture, float x, float y) {
  const int16_t kind = diagramEdits().CurrentDiagram;
  if (knownDiagramKind(kind) && diagramDragging(kind) == 1) {
    diagramSetCentre(kind, x, y);
    diagramDrawShapes(kind);
    return;
  }
  const DiagramBoxShape& g = gDiagramShapes.Grabbit;
  m046SetInsideMousePointer(picture, g.Left, g.Top, g.Width, g.Height, x, y);
}

void diagramPlotMouseUp(float x, float y, const std::function<void()>& focusRefresh) {
  const int16_t kind = diagramEdits().CurrentDiagram;
  if (!knownDiagramKind(kind)) {
    redrawDiagramPlot();
    return;
  }
  if (diagramDragging(kind) == 0) return;
  diagramSetCentre(kind, x, y);
  diagramDrawShapes(kind);
  // Kind 3 is not saved on release; closeCurrentDiagramWindow and a click on a region row make its
  // save calls.
  if (kind != 3) diagramSaveDiagram(kind);
  diagramDragging(kind) = 0;
  if (focusRefresh) focusRefresh();
  redrawDiagramPlot();
}

void diagramShowPartsChosen(int index) {
  const int16_t kind = diagramEdits().CurrentDiagram;
  if (knownDiagramKind(kind)) diagramShowParts(kind) = int16_t(index);
  redrawDiagramPlot();
}

void closeCurrentDiagramWindow() {
  const int16_t kind = diagramEdits().CurrentDiagram;
  if (Form* w = diagramWindowOf(kind)) {
    // The position has to be stored while the window still exists, and a hidden window leaves its
    // slot as it was.
    if (w->Visible()) storeToSlot(*w, diagramWindowNumber(kind), false, false);
    w->Unload();
  }
  if (kind == 3) {
    for (DiagramBoxShape& c : gDiagramShapes.Circles) c.Visible = false;
    notifyDiagramShapesChanged();
    m045SaveDiagram();
  }
  if (kind == 4) gDiagram4WindowShown = false;
  writeControlRecord();
}

void showCurrentDiagramWindow() {
  const int16_t kind = diagramEdits().CurrentDiagram;
  Form* w = nullptr;
  switch (kind) {
    case 1: w = &form<Form206>(); m046InitForm206(); break;
    case 2: w = &form<Form208>(); m048InitForm208(); break;
    case 3: w = &form<Form209>(); m045InitForm209(); break;
    case 4: w = &form<Form210>(); m047InitForm210(); break;
    default: return;
  }
  placeFromSlot(*w, diagramWindowNumber(kind), false);
  w->Show();
  if (kind == 4) gDiagram4WindowShown = true;
}

void diagramKindChosen(int16_t kind, const std::function<void()>& reopenW204) {
  if (!knownDiagramKind(kind)) return;
  // The close works on the current kind, so it must come before setCurrentDiagram; otherwise the
  // old window would stay open and the close would act on the new kind.
  closeCurrentDiagramWindow();
  setCurrentDiagram(kind);
  if (kind == 3) m045LoadDiagram();
  showCurrentDiagramWindow();
  if (reopenW204) reopenW204();
  // Raised after reopenW204, so that the diagram window ends up in front of whatever that call
  // shows.
  if (Form* w = diagramWindowOf(kind)) w->ZOrder();
  redrawDiagramPlot();
}

void diagramRegionRowClicked(int r, const std::function<void(int row)>& selectRow) {
  DividerDiagramsBlock& e = diagramEdits();
  const int16_t kind = e.CurrentDiagram;
  if (r <= 0 || !knownDiagramKind(kind)) return;
  int16_t& selected = diagramSelectedRegion(kind);
  const int count = diagramPartCount(kind);
  // selected refers straight into the edits, so this assignment already changes the selection
  // there; the cases below correct it for rows that do not keep their own region.
  selected = int16_t(std::min(r, 13));
  auto select = [&](int16_t region) {
    selected = region;
    if (selectRow) selectRow(region);
  };
  switch (kind) {
    case 1:
    case 2: {
      const bool bands = kind == 2;
      // With count = 5, row 1 selects region 2, rows 4 and 5 both select region 3, and rows 2 and
      // 3 keep their own.
      if (r == 1) {
        select(2);
      } else if (r == count) {
        select(int16_t(r - 2));
        if (bands) e.Diagram2SizingBand = selected;
      } else if (r == count - 1) {
        select(int16_t(r - 1));
        if (bands) e.Diagram2SizingBand = selected;
        diagramSaveDiagram(kind);
      } else {
        diagramSaveDiagram(kind);
      }
      if (bands) m048InitForm208();
      else m046InitForm206();
      if (r != 1 && r < count - 1) diagramDrawShapes(kind);
      break;
    }
    case 3: {
      if (r == count) select(int16_t(r - 2));
      else if (r == count - 1) select(int16_t(r - 1));
      // Taken from the corrected selection and set before the save: with 5 parts, rows 4 and 5
      // have both become region 3 by now.
      e.Diagram3SizingRing = diagram3SizableRing(selected);
      diagramSaveDiagram(3);
      m045InitForm209();
      if (r < count - 1) m045DrawRings();
      break;
    }
    default: {
      // Here the last row alone moves, to the one above it: with 5 parts, row 5 selects region 4.
      if (r == count) {
        select(int16_t(r - 1));
      } else {
        diagramSaveDiagram(4);
      }
      m047InitForm210();
      if (r != count) m047DrawSectors();
      break;
    }
  }
}

// A false result with warning still false means the name was not the reason: no known diagram or
// no valid region is current, and message is left untouched.
bool diagramRenamePart(const std::string& typed, std::string& message, bool& warning) {
  gCurrentProcName = "diagramRenamePart";
  warning = false;
  const int16_t kind = diagramEdits().CurrentDiagram;
  if (!knownDiagramKind(kind)) return false;
  // The part's name becomes a value of the new dimension: checked as the cube keeps a value.
  const StoredText checked = storedText(typed, kValueText);
  if (!checked.refusal.empty()) {
    warning = true;
    message = checked.refusal;
    return false;
  }
  const std::string& name = checked.text;
  // An empty name would leave a value without a label in the new dimension.
  if (name.empty()) {
    warning = true;
    message = " Enter name of part";
    return false;
  }
  DiagramPartNames& names = diagramPartNames(kind);
  const int16_t count = std::clamp<int16_t>(diagramPartCount(kind), 1, 13);
  const int16_t part = gCurrentRegion;
  if (part < 1 || part > count) return false;
  const std::string upper = upperPartName(name);
  for (int16_t p = 1; p <= count; ++p) {
    // The part's own name is passed over, so changing only its capitals is allowed.
    if (p == part) continue;
    if (upperPartName(Trim(names(p))) == upper) {
      warning = true;
      message = " This name already in use";
      return false;
    }
  }
  names(part) = name;
  // Moves to the next part and wraps at the end: with 5 parts, part 2 leads to 3 and part 5 to 1.
  // The message below still uses part, the one renamed.
  gCurrentRegion = part == count ? int16_t(1) : int16_t(part + 1);
  message = "Part " + Trim(vbFormat(part, "##0")) + " name changed.";
  return true;
}
