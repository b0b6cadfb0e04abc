#include "plots/magnify/ui/form101_scatter_plot.h"

#include "brushing/brush_box.h"
#include "brushing/separation_defaults.h"
#include "brushing/ui/scatter_plot_window.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/ui/form035_selected_record.h"
#include "drawing/cell_geometry.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/magnify/magnified_plot.h"
#include "plots/magnify/magnify_box.h"
#include "plots/magnify/ui/form100_magnification_svm.h"
#include "plots/magnify/ui/form166_defined_range.h"
#include "plots/scatter/separation_legend.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/plot_window_parts.h"
#include "shell/ui/window_parts.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/plot_view_inputs.h"

namespace {
void form101PlaceBox(Form101& w) {
  w.Box->Move(int(gMagnifyBox.Left), int(gMagnifyBox.Top), int(gMagnifyBox.Width),
              int(gMagnifyBox.Height));
}

bool form101InDataAreaReach(float x, float y) {
  const BoxDataArea& a = gMagnifiedPlot.Area;
  return x >= a.Left - 30 && x <= a.Right + 30 && y >= a.Top - 30 && y <= a.Bottom + 30;
}
}  // namespace

Form101::Form101() : ScatterPlotWindow(101, 555, 7080, 7875) {
  setCaption(kForm101Caption);
  Move(3240, 120, 7080, 7875);
  QWidget* c = client();
  RefreshButton = newButton(c, "", "R", 60, 75, 375);
  HelpButton = newButton(c, "", "?", 6480, 75, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 360, 915, 315);
  newPlotParts(c, 0x404040);
  Box = newSelectionBoxShape(Pic1->widget());

  RefreshButton->Click = [this] { RefreshButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
  Pic1->onMouseMove = [this](int b, int s, float x, float y) { Pic1_MouseMove(b, s, x, y); };
  Pic1->onMouseUp = [this](int b, int s, float x, float y) { Pic1_MouseUp(b, s, x, y); };
}

Form101::~Form101() = default;

void Form101::plotResized(const PlotPanelSize& panel) {
  gBasePanelWidth = float(panel.Width);
  gBasePanelHeight = float(panel.Height);
  // The box stood on the old data area: it goes, and no new one can be started until a drawing
  // gives the new data area and ranges.
  Box->setVisible(false);
  gBoxDragMode = 0;
  m019DisableMagnifyButtons();
  gMagnifiedPlot.Shown = false;
}

void Form101::RefreshButton_Click() {
  runHandler(this, "Refresh Button", helpWindowToUnload(), [&] {
    m019InitForm101();
    m019InitForm166();
    if (Form101* w = FormRegistry::findType<Form101>()) w->DummyButton->SetFocus();
  });
}

void Form101::HelpButton_Click() { m001ShowHelpWindow(101, Caption()); }

void Form101::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Plot", helpWindowToUnload(), [&] {
    if (Box->Visible()) {
      // A shown box takes the press or lets it pass: no point or legend entry answers then.
      grabSelectionBox(gMagnifyBox, x, y);
      return;
    }
    if (!gMagnifiedPlot.Shown) return;
    if (gLegendHeight != 0) {
      if (m008ChooseLegendEntryAt(x, y, gCellFrameBottom + gPlotMargin) != 0) {
        m008HideForm035();
        m019InitForm101();
        return;
      }
    }
    if (!form101InDataAreaReach(x, y)) return;
    showRecordOfPointAt(*Marker, *InnerMarker, x, y);
  });
}

void Form101::Pic1_MouseMove(int, int, float x, float y) {
  if (!Box->Visible()) return;
  if (gBoxDragMode == 0) Pic1->setMousePointer(selectionBoxPointer(selectionBoxModeAt(gMagnifyBox, x, y)));
  else if (gBoxDragMode == 9) DragBox(x, y);
  else DragEdge(x, y);
}

void Form101::Pic1_MouseUp(int, int, float x, float y) {
  if (!Box->Visible() || gBoxDragMode == 0) return;
  if (gBoxDragMode == 9) DragBox(x, y);
  else DragEdge(x, y);
  gBoxDragMode = 0;
}

void Form101::DragBox(float x, float y) {
  dragSelectionBox(gMagnifyBox, gMagnifiedPlot.Area, gMagnifiedPlot.Pixel, x, y);
  form101PlaceBox(*this);
  m019InitForm166();
}

void Form101::DragEdge(float x, float y) {
  dragSelectionBoxEdge(gMagnifyBox, gMagnifiedPlot.Area, gMagnifiedPlot.Pixel, x, y);
  form101PlaceBox(*this);
  m019InitForm166();
}

void m019InitForm101() {
  gCurrentProcName = "m019InitForm101";
  Form101& w = form<Form101>();
  m001StyleButton7(*w.RefreshButton);
  m001StyleButton6(*w.HelpButton);
  // The magnified plot runs over the cube's ranges (or the reduced ones), whatever the user chose
  // for the other plots.
  const ScaleModeInUse viewScale(scaleModeOfView());
  m001ShowProcessing(opInitForm101);
}

void m019ShowMagnifyBox() {
  Form101& w = form<Form101>();
  form101PlaceBox(w);
  w.Box->setVisible(true);
}

void m019HideMagnifyBox() {
  if (Form101* w = FormRegistry::findType<Form101>()) w->Box->setVisible(false);
  gBoxDragMode = 0;
}

bool magnifyBoxShown() {
  Form101* w = FormRegistry::findType<Form101>();
  return w && w->Box->Visible();
}

void installForm101() {
  registerProcessingProcedure(opInitForm101, [] {
    Form101& w = form<Form101>();
    gPlotWidth = w.Pic1->ScaleWidth();
    gPlotHeight = w.Pic1->ScaleHeight();
    m019LockedInitForm101(*w.Pic1);
    m019FollowMagnifiedPlot();
  });
  registerMarkerHider(SV::Magnification, [] {
    if (Form101* w = FormRegistry::findType<Form101>()) {
      w->Marker->setVisible(false);
      w->InnerMarker->setVisible(false);
    }
  });
}
