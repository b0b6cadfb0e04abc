/*
 * Puts two sunflower plots in one resizable window and ties that window to the drawing, metafile
 * and marker services. A request to draw goes from m020InitForm089 to the Processing window and
 * from there to the procedure registered in installForm089, which draws into Pic1. Resizing sets
 * gDoubleSunflowerDrawn to 0 and hides the markers, so a click finds no point until the flag is 1
 * again. installForm089 has to run before the first drawing, since it registers that procedure and
 * sets the layout and header hooks.
 */
#include "plots/sunflower/ui/form089_double_sunflower_plot.h"

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/ui/form035_selected_record.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/header_places.h"
#include "drawing/metafile_export.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/scatter/double_scatter_plot.h"
#include "plots/sunflower/double_sunflower_plot.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_settings.h"
#include "plots/sunflower/ui/sunflower_window_parts.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/plot_window_parts.h"
#include "shell/ui/window_parts.h"

namespace {
bool form089HeaderInside() { return headerInside(HeaderPlace::DoubleSunflower) != 0; }

// The fit after a resize and the snap to whole bins both take their controls, panel size and
// allowances from here, so they cannot work from different values. The header placement is read
// anew at each call.
SunflowerWindowLayout form089Layout(Form089& w) {
  return {w, *w.Pic2, *w.BasePanel, *w.Pic1, *w.HelpButton, gSunflowerPanelWidth, gSunflowerPanelHeight,
          gForm089WidthAllowance, gForm089HeightAllowance, form089HeaderInside()};
}
}  // namespace

Form089::Form089() : SunflowerPlotWindow(89, &m020InitForm089) {
  setCaption(kForm089Caption);
  Move(60, 348, 6960, 7464);
  QWidget* c = client();
  RefreshButton = newButton(c, "", "R", 60, 75, 375);
  MetafileButton = newButton(c, "", "&Metafile", 540, 75, 1095);
  EdgeBinCheck = newEdgeBinCheck(c);
  HelpButton = newButton(c, "", "?", 6540, 75, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 300, 975);
  Pic2 = newSunflowerHeaderStrip(c);
  newPlotPicture(c, 555, 6840, 6840, BasePanel, Pic1);
  // Both markers are children of Pic1, so newPlotPicture, which fills BasePanel and Pic1, has to
  // come first.
  InnerMarker = newPointMarker(Pic1->widget(), 0x00FFFF, 3);
  Marker = newPointMarker(Pic1->widget(), 0, 5);

  RefreshButton->Click = [this] { RefreshButton_Click(); };
  wireSunflowerControls();
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
}

Form089::~Form089() = default;

void Form089::Form_Load() {
  // Outer less inner width is the window's frame, and a fixed 120 is added: a frame of 120 gives
  // an allowance of 240.
  gForm089WidthAllowance = float(Width() - ScaleWidth() + 120);
  gForm089HeightAllowance = float(Height() - ScaleHeight() + 630);
  setSizeLimits(int(kForm089MinWidth), int(kForm089MinHeight));
}

void Form089::Form_Resize() { m020ResizeForm089(); }

void Form089::RefreshButton_Click() {
  runHandler(this, "Refresh Button", [&] {
    m020InitForm089();
    // The window is looked up again instead of using this, so nothing is focused if no W89 is
    // registered after the redraw.
    if (Form089* w = FormRegistry::findType<Form089>()) w->DummyButton->SetFocus();
  });
}

// Only button 1 is answered. The record stays 0 when no plot is drawn, when the click is not near
// the data area or when no point is found, and each of these hides W35.
void Form089::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Plot", [&] {
    int32_t record = 0;
    const bool right = m020ClickIsRightPlot(x);
    if (gDoubleSunflowerDrawn == 1 && m020ClickNearDataArea(right, x, y))
      m020FindDataPoint(*this, right ? gRightPlotOffset : 0.0f, x, y, record);
    if (record != 0) m008ShowSelectedRecord(record);
    else m008HideForm035();
  });
}

// Only whether xOffset is zero matters here: zero searches the left plot, anything else the right
// one, so gRightPlotOffset must not be 0 when the right plot is meant. A miss returns before the
// markers are touched.
void m020FindDataPoint(Form089& window, float xOffset, float x, float y, int32_t& record) {
  gCurrentProcName = "m020FindDataPoint";
  float px = 0, py = 0;
  record = m020SearchDoublePoint(xOffset != 0, x, y, px, py);
  if (record == 0) return;
  for (ShapeControl* m : {window.Marker.get(), window.InnerMarker.get()}) {
    // Half of 300 is taken off so that the point lies in the middle: px = 1000 puts the marker
    // from 850 to 1150.
    m->Move(int(px - 150), int(py - 150), 300, 300);
    m->setVisible(true);
  }
}

void m020InitForm089() {
  gCurrentProcName = "m020InitForm089";
  Form089& w = form<Form089>();
  m001StyleButton5(*w.MetafileButton);
  m001StyleButton7(*w.RefreshButton);
  m001StyleButton6(*w.HelpButton);
  w.Pic2->setVisible(false);
  showSunflowerProcessing(opInitForm089);
}

void m020ResizeForm089() {
  if (gSuppressEvents == 1) return;
  Form089* w = FormRegistry::findType<Form089>();
  if (!w) return;
  // A false result ends the resize here, before the drawn flag and the markers are reset.
  if (!fitSunflowerWindow(form089Layout(*w))) return;
  // The picture shows no plot now: nothing of the old one may answer a click or be exported.
  gDoubleSunflowerDrawn = 0;
  w->Marker->setVisible(false);
  w->InnerMarker->setVisible(false);
  // Refresh is enabled before it gets the focus, because a disabled button cannot take it.
  w->RefreshButton->setEnabled(true);
  if (w->Visible()) w->RefreshButton->SetFocus();
}

namespace {
void layOutForm089() {
  if (Form089* w = FormRegistry::findType<Form089>()) snapSunflowerWindow(form089Layout(*w));
}

void hideForm089Markers() {
  if (Form089* w = FormRegistry::findType<Form089>()) {
    w->Marker->setVisible(false);
    w->InnerMarker->setVisible(false);
  }
}
}  // namespace

void installForm089() {
  registerProcessingProcedure(opInitForm089, [] {
    Form089& w = form<Form089>();
    // The picture's size is recorded before the drawing; the metafile row below points to the same
    // two variables.
    gPlotWidth = w.Pic1->ScaleWidth();
    gPlotHeight = w.Pic1->ScaleHeight();
    m020LockedInitForm089(*w.Pic1);
    // Events stay suppressed while code sets the box, so that this is not taken for a click by the
    // user.
    SuppressEvents guard;
    w.EdgeBinCheck->setValue(gEdgeBins);
  });
  gForm089LayoutProcedure = &layOutForm089;
  gForm089OutsideHeaderProcedure = [](int16_t dimension) {
    if (Form089* w = FormRegistry::findType<Form089>()) drawSunflowerOutsideHeader(*w->Pic2, dimension);
  };
  MetafilePlot row;
  row.WindowNumber = 89;
  row.ClipboardCode = opForm089MetafileToClipboard;
  row.ClipboardProcedure = "m019Form089MetafileToClipboard";
  // The metafile is drawn with the scale mode of the screen's drawing.
  row.Draw = [](DrawingTarget& t) {
    // The sunflower mode is derived from the mode in use, and the named object has to live until
    // the drawing below is done.
    const ScaleModeInUse sunflowerScale(sunflowerScaleMode(scaleModeInUse()));
    m020LockedInitForm089(t);
  };
  // Addresses, not values: an export then reads the size of the latest drawing and not the size at
  // installation.
  row.PictureWidth = &gPlotWidth;
  row.PictureHeight = &gPlotHeight;
  row.StepBefore = [] { m020PrepareForm089ClipboardExport(); };
  row.Refusal = [] { return m020Form089ExportRefusal(); };
  registerMetafilePlot(row);
  registerMarkerHider(SV::DoubleSunflowerPlot, &hideForm089Markers);
}
