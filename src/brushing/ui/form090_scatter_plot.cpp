/*
 * Shows a scatter plot and lets the user drag a brush box over it, from which a subset is created
 * or updated. The box is kept in two forms: gBrushBox in picture coordinates, and the bounds
 * gBrushXLow to gBrushYHigh in data units. Converting between them needs the data area and axes of
 * the last drawing. A press grabs the box, moves and the release drag it, and Apply acts by
 * gBrushBoxMode. Drawing goes through the processing window to the procedure that installForm090
 * registers, so that has to run first.
 */
#include "brushing/ui/form090_scatter_plot.h"

#include <string>

#include "brushing/brush_box.h"
#include "brushing/separation_defaults.h"
#include "brushing/ui/brush_subset_steps.h"
#include "brushing/ui/form150_defined_brush.h"
#include "brushing/ui/scatter_plot_window.h"
#include "cube/cube_record.h"
#include "cube/cube_state.h"
#include "cube/ui/form035_selected_record.h"
#include "drawing/cell_geometry.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/cell/plot_drawing_steps.h"
#include "plots/scatter/brushing_plot.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "plots/scatter/separation_legend.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/screen_metrics.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/plot_window_parts.h"
#include "shell/ui/window_parts.h"
#include "subsets/plot_data_arrays.h"

namespace {
// While it is set, plot presses are ignored as well; the drawing procedure clears it once the box
// is back in place.
bool gForm090BoxFollowsDrawing = false;  // a resize left the box's bounds for the next drawing

BoxDataArea form090DataArea() {
  return {gDataAreaLeft, gDataAreaTop, gDataAreaRight, gDataAreaBottom, gDataAreaWidth,
          gDataAreaHeight};
}

// A reversed measure runs the other way along its axis, so the flags go with the ranges; without
// them the low and high ends would be swapped.
BoxAxes form090Axes(int16_t xMeasure, int16_t yMeasure) {
  return {gPlotXMin, gPlotXMax, gPlotYMin, gPlotYMax, plotMeasureReversed(xMeasure),
          plotMeasureReversed(yMeasure)};
}

// The axes of W90's plot, whose measures the choice names.
BoxAxes form090Axes() {
  const PlotMeasures plotted = chooseBaseFixedPlotMeasures();
  return form090Axes(plotted.x, plotted.y);
}

// Allows 30 beyond each side: with a left edge at 900, a press at 870 counts and one at 869 does
// not.
bool form090InDataAreaReach(float x, float y) {
  return x >= gDataAreaLeft - 30 && x <= gDataAreaRight + 30 && y >= gDataAreaTop - 30 &&
         y <= gDataAreaBottom + 30;
}

// Copies gBrushBox to the shape on screen. It has to follow each change of the box, or the outline
// and the region would part.
void form090PlaceBrush(Form090& w) {
  w.Brush->Move(int(gBrushBox.Left), int(gBrushBox.Top), int(gBrushBox.Width),
                int(gBrushBox.Height));
}

// Makes a box the current one and arms dragging before it is shown; Pic1_MouseMove does not drag
// while gBrushDragArmed is 0.
void form090ShowBox(const SelectionBox& box) {
  gBrushBox = box;
  gBrushDragArmed = 1;
  Form090& w = form<Form090>();
  form090PlaceBrush(w);
  w.Brush->setVisible(true);
}
}  // namespace

Form090::Form090() : ScatterPlotWindow(90, 855, 7080, 8175) {
  setCaption(kForm090Caption);
  Move(60, 348, 7080, 8175);
  QWidget* c = client();
  RefreshButton = newButton(c, "", "R", 60, 75, 375);
  ApplyButton = newButton(c, "", "&Create", 540, 75, 975);
  HelpButton = newButton(c, "", "?", 6480, 75, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 360, 915, 315);
  StatusBar = newBar(c, "StatusBar", 60, 540, 6840, 225);
  newPlotParts(c, 0x404040);
  // The shape is a child of the picture, so its coordinates are those of the plot and of the mouse
  // events.
  Brush = newSelectionBoxShape(Pic1->widget());

  RefreshButton->Click = [this] { RefreshButton_Click(); };
  ApplyButton->Click = [this] { ApplyButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
  Pic1->onMouseMove = [this](int b, int s, float x, float y) { Pic1_MouseMove(b, s, x, y); };
  Pic1->onMouseUp = [this](int b, int s, float x, float y) { Pic1_MouseUp(b, s, x, y); };
}

Form090::~Form090() = default;

void Form090::plotResized(const PlotPanelSize& panel) {
  StatusBar->Move(60, 540, panel.Width, 225);
  // A shown box keeps its bounds, not its place: the next drawing, on the new data area, puts it
  // back over the same data.
  if (Brush->Visible() && gPlotPointCount > 0) {
    // The bounds have to be taken now, while the box and the data area still belong to the last
    // drawing. Without points there is no scale to convert by, hence the test above.
    m018ComputeBrushBox();
    gForm090BoxFollowsDrawing = true;
  }
}

void Form090::RefreshButton_Click() {
  runHandler(this, "Refresh Button", helpWindowToUnload(), [&] {
    m018InitForm090();
    if (Form090* w = FormRegistry::findType<Form090>()) w->DummyButton->SetFocus();
  });
}

void Form090::ApplyButton_Click() {
  runHandler(this, "Apply Button", helpWindowToUnload(), [&] {
    // A log-scale measure would be mapped linearly: no region can be taken from the box then.
    if (gBrushLogScale == 1) {
      ApplyButton->setEnabled(false);
      return;
    }
    // In mode 0 neither step runs, so a press then changes nothing.
    if (gBrushBoxMode == 1) m018CreateBrushSubset();
    else if (gBrushBoxMode == 2) m018UpdateBrushSubset();
  });
}

void Form090::HelpButton_Click() { m001ShowHelpWindow(90, Caption()); }

void Form090::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Plot", helpWindowToUnload(), [&] {
    // The legend comes first: a hit there redraws the plot and ends the press, so it cannot also
    // grab the box.
    if (gLegendHeight != 0) {
      if (m008ChooseLegendEntryAt(x, y, gCellFrameBottom + gPlotMargin) != 0) {
        m018InitForm090();
        return;
      }
    }
    // A resized picture is blank until Refresh: there is no plot to look up or brush on.
    if (gForm090BoxFollowsDrawing) return;
    // Without a box a press looks up the record of a point; with one it starts a drag instead.
    if (!Brush->Visible()) {
      if (!form090InDataAreaReach(x, y)) return;
      showRecordOfPointAt(*Marker, *InnerMarker, x, y);
      return;
    }
    if (!form090InDataAreaReach(x, y)) return;
    gBrushDragArmed = 1;
    grabSelectionBox(gBrushBox, x, y);
  });
}

void Form090::Pic1_MouseMove(int, int, float x, float y) {
  // The pointer shows what a press here would grab. During a drag it is left alone, so it does not
  // flicker as the mouse crosses other edges.
  if (Brush->Visible() && gBoxDragMode == 0)
    Pic1->setMousePointer(selectionBoxPointer(selectionBoxModeAt(gBrushBox, x, y)));
  if (gBrushDragArmed != 0 && gBoxDragMode != 0) {
    // Mode 9 moves the whole box; any other mode except 0 moves an edge.
    if (gBoxDragMode == 9) DragBox(x, y);
    else DragEdge(x, y);
    // The first drag makes Apply available, but not on a log scale, where the box cannot be mapped
    // to a region.
    ApplyButton->setEnabled(gBrushLogScale == 0);
  }
}

// Applies the release position before the mode goes back to 0, so that the box ends where the
// button was let go and later moves only change the pointer.
void Form090::Pic1_MouseUp(int, int, float x, float y) {
  if (gBrushDragArmed != 0 && gBoxDragMode != 0) {
    if (gBoxDragMode == 9) DragBox(x, y);
    else DragEdge(x, y);
    gBoxDragMode = 0;
  }
}

void Form090::DragBox(float x, float y) {
  dragSelectionBox(gBrushBox, form090DataArea(), gTwipsPerPixel, x, y);
  form090PlaceBrush(*this);
  // The defined brush window is refilled on each drag step, so that it keeps up with the box.
  m018InitForm150();
}

void Form090::DragEdge(float x, float y) {
  dragSelectionBoxEdge(gBrushBox, form090DataArea(), gTwipsPerPixel, x, y);
  form090PlaceBrush(*this);
  m018InitForm150();
}

void m018InitForm090() {
  gCurrentProcName = "m018InitForm090";
  Form090& w = form<Form090>();
  m001StyleButton7(*w.RefreshButton);
  m001StyleButton5(*w.ApplyButton);
  m001StyleButton6(*w.HelpButton);
  // Starts the drawing procedure registered under this code in installForm090.
  m001ShowProcessing(opInitForm090);
}

// Uses the registry lookup, so a closed plot window is not loaded just to disable its button.
void m018DisableForm090Apply() {
  if (Form090* w = FormRegistry::findType<Form090>()) w->ApplyButton->setEnabled(false);
}

void m018ComputeBrushBox() {
  // The present bounds are the starting values; the conversion works on this copy, and all four
  // are written back together.
  BoxBounds b{gBrushXLow, gBrushXHigh, gBrushYLow, gBrushYHigh};
  selectionBoxToBounds(gBrushBox, form090DataArea(), form090Axes(), b);
  gBrushXLow = b.XLow;
  gBrushXHigh = b.XHigh;
  gBrushYLow = b.YLow;
  gBrushYHigh = b.YHigh;
}

// The reverse flags come from the subset's own two measures, while the axis ranges and the data
// area are those of the plot now drawn.
void m018ShowBrushBox(const SubsetRecord& subset) {
  const BoxBounds b{subset.RegionXLow, subset.RegionXHigh, subset.RegionYLow, subset.RegionYHigh};
  form090ShowBox(boundsToSelectionBox(b, form090DataArea(),
                               form090Axes(subset.RegionXMeasure, subset.RegionYMeasure)));
}

void m018ShowDefaultBrushBox() { form090ShowBox(defaultBrushBox(form090DataArea())); }

void m018HideBrushBox() {
  if (Form090* w = FormRegistry::findType<Form090>()) w->Brush->setVisible(false);
}

// A closed window counts as no box, and asking does not open it.
bool brushBoxShown() {
  Form090* w = FormRegistry::findType<Form090>();
  return w && w->Brush->Visible();
}

void setForm090Status(const std::string& text) {
  Form090& w = form<Form090>();
  w.StatusBar->setCaption(text);
}

void setForm090ApplyCaption(const char* caption) { form<Form090>().ApplyButton->setCaption(caption); }

void installForm090() {
  registerProcessingProcedure(opInitForm090, [] {
    Form090& w = form<Form090>();
    // The picture size goes into the shared plot size first, so that the drawing uses the present
    // size of the window.
    gPlotWidth = w.Pic1->ScaleWidth();
    gPlotHeight = w.Pic1->ScaleHeight();
    m018LockedInitForm090(*w.Pic1);
    // Runs after the drawing because the new data area and axes exist only then. The kept bounds
    // are turned back into picture coordinates, which puts the box over the same data at its new
    // size.
    if (gForm090BoxFollowsDrawing && w.Brush->Visible() && gPlotPointCount > 0) {
      gBrushBox = boundsToSelectionBox({gBrushXLow, gBrushXHigh, gBrushYLow, gBrushYHigh},
                                       form090DataArea(), form090Axes());
      form090PlaceBrush(w);
      gForm090BoxFollowsDrawing = false;
    }
  });
  // Registered for the brushing SV: hides both record markers, and does nothing while the window
  // is closed.
  registerMarkerHider(SV::Brushing, [] {
    if (Form090* w = FormRegistry::findType<Form090>()) {
      w->Marker->setVisible(false);
      w->InnerMarker->setVisible(false);
    }
  });
}
