/*
 * Runs the window with two scatter plots in one picture. m010InitForm025 prepares the controls and
 * starts the processing operation, whose procedure from installForm025 draws both plots into Pic1,
 * so the installation must come first. A click is tried on the shared legend, then on the hit list
 * of the plot it fell in; the result either shows the record window or closes it. A resize lays
 * out the controls and forgets the drawn plots until the next refresh.
 */
#include "plots/scatter/ui/form025_double_scatter_plot.h"

#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "cube/ui/form035_selected_record.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/header_places.h"
#include "drawing/metafile_export.h"
#include "drawing/scatter_cell_inputs.h"
#include "drawing/ui/form088_create_metafile.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/cell/plot_header.h"
#include "plots/scatter/double_scatter_plot.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "plots/scatter/separation_legend.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/plot_window_parts.h"
#include "shell/ui/window_parts.h"

PlotPanelMargins gForm025Margins;

namespace {
// Looks the window up without creating it, so hiding the markers has no effect when W25 does not
// exist.
void hideForm025Markers() {
  if (Form025* w = FormRegistry::findType<Form025>()) {
    w->Marker->setVisible(false);
    w->InnerMarker->setVisible(false);
  }
}
}  // namespace

Form025::Form025()
    : Form(25, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false}) {
  setCaption(kForm025Caption);
  Move(3240, 120, 7560, 7464);
  QWidget* c = client();
  RefreshButton = newButton(c, "", "R", 60, 75, 375);
  MetafileButton = newButton(c, "", "&Metafile", 540, 75, 975);
  HelpButton = newButton(c, "", "?", 7125, 75, 375);
  // Kept out of sight at x -2000 as a place for the focus once Refresh has run.
  DummyButton = newButton(c, "", "Dummy", -2000, 360, 915, 315);
  Pic2 = std::make_unique<PictureBox>(c);
  Pic2->setBorderStyle(0);
  Pic2->Move(60, 555, 7440, 450);
  Pic2->setBackColor(0xFFFFFF);
  Pic2->setFillStyle(0);  // the header's boxes are filled
  Pic2->setVisible(false);
  newPlotPicture(c, 555, 7440, 6840, BasePanel, Pic1);
  InnerMarker = newPointMarker(Pic1->widget(), 0x00FFFF, 3);
  Marker = newPointMarker(Pic1->widget(), 0, 5);

  RefreshButton->Click = [this] { RefreshButton_Click(); };
  MetafileButton->Click = [this] { MetafileButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
}

Form025::~Form025() = default;

void Form025::Form_Load() {
  runHandler(this, "Load", nullptr, [&] {
    gForm025Margins = plotPanelMargins(*this, 555);
    setSizeLimits(11760, 7170);
  });
}

void Form025::Form_Resize() { m010ResizeForm025(); }

void Form025::RefreshButton_Click() {
  runHandler(this, "Refresh Button", [&] {
    m010InitForm025();
    // Found anew after the redraw rather than used through this, so a window that has gone is
    // skipped.
    if (Form025* w = FormRegistry::findType<Form025>()) w->DummyButton->SetFocus();
  });
}

void Form025::MetafileButton_Click() {
  runHandler(this, "Metafile Button", helpWindowToUnload(), [&] {
    m001CloseHelpWindow2();
    m019OpenMetafileWindow(25, Pic1->ScaleWidth(), Pic1->ScaleHeight());
  });
}

void Form025::HelpButton_Click() {
  runHandler(this, "Help Button", helpWindowToUnload(), [&] { m001ShowHelpWindow(25, Caption()); });
}

void Form025::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Plot", [&] {
    // A height of 0 means no legend. A hit here redraws both plots, since they share the
    // separation settings, and no point is looked up.
    if (gLegendHeight != 0) {
      if (m008ChooseLegendEntryAt(x, y, gCellFrameBottom + gPlotMargin) != 0) {
        m010InitForm025();
        return;
      }
    }
    // With the right plot starting at 3600, a click at x 3000 gives offset 0 and one at 4000 gives
    // 3600; a click exactly at 3600 still counts as left.
    const float offset = x > gRightPlotOffset ? gRightPlotOffset : 0.0f;
    int32_t record = 0;
    m010FindDataPoint(*this, offset, x, y, record);
    // A click that hits no point closes the record window and removes the rings left by an earlier
    // hit.
    if (record != 0) m008ShowSelectedRecord(record);
    else m010HideForm035();
  });
}

void m010FindDataPoint(Form025& window, float offset, float x, float y, int32_t& record) {
  gCurrentProcName = "m010FindDataPoint";
  // Cleared first so that the caller sees 0 on a miss; the markers are not touched in that case.
  record = 0;
  // The offset only selects the list and is not subtracted from x: points in both lists are in
  // picture coordinates, as the marker placement below shows.
  const PlotHitList& hits = offset != 0 ? gRightPlotHits : gLeftPlotHits;
  const int32_t i = m010FindHitIndex(hits, x, y);
  if (i == 0) return;
  record = hits.RecordNumbers(i);
  for (ShapeControl* m : {window.Marker.get(), window.InnerMarker.get()}) {
    // Centres the 300 wide marker on the point: a point at x 2000 puts it from 1850 to 2150.
    m->Move(int(hits.PointX(i) - 150), int(hits.PointY(i) - 150), 300, 300);
    m->setVisible(true);
  }
}

// Used before each redraw and after a missed click. The markers are hidden even when the record
// window is not open, because they can outlast it.
void m010HideForm035() {
  gCurrentProcName = "m010HideForm035";
  if (FormRegistry::isVisible(35)) {
    Form* w = FormRegistry::find(35);
    // The rectangle has to be stored before the unload, while the window still has one.
    storeToSlot(*w, 35);
    w->Unload();
  }
  hideForm025Markers();
}

void m010InitForm025() {
  gCurrentProcName = "m010InitForm025";
  Form025& w = form<Form025>();
  m001StyleButton5(*w.MetafileButton);
  m001StyleButton7(*w.RefreshButton);
  m001StyleButton6(*w.HelpButton);
  w.MetafileButton->setBackColor(FormRegistry::isVisible(88) ? 0xFFFFFF : 0xE0E0E0);
  // Closes the record window and hides the rings before the redraw, as they belong to the plot
  // about to be replaced.
  m010HideForm035();
  // The drawing shows the strip again through gForm025OutsideHeaderProcedure if the header belongs
  // outside.
  w.Pic2->setVisible(false);
  // The drawing itself runs in the procedure registered for this operation, not in this function.
  m001ShowProcessing(opInitForm025);
}

void m010ResizeForm025() {
  // While events are suppressed a resize changes neither the layout nor the drawn state.
  if (gSuppressEvents == 1) return;
  Form025* w = FormRegistry::findType<Form025>();
  if (!w) return;
  try {
    // An error while closing the record window must not keep the controls from being laid out.
    m008HideForm035();
  } catch (...) {
  }
  // A window too small for a picture keeps its controls where they are.
  const PlotPanelSize panel =
      fitPlotPanel(*w, gForm025Margins, *w->BasePanel, *w->Pic1, *w->HelpButton,
                   {*w->Pic2, 555, 450, headerInside(HeaderPlace::DoubleScatter) == 0});
  if (panel.Width == 0) return;
  // The 120 is the difference between panel and picture: a panel 7440 wide gives a plot width of
  // 7320, covering both plots.
  gPlotWidth = float(panel.Width - 120);
  gPlotHeight = float(panel.Height - 120);
  // The picture no longer shows a plot: nothing may answer a click or be exported until Refresh.
  m010ForgetDoublePlot();
  clearPlotForRefresh(*w, *w->Pic1, *w->RefreshButton);
}

void installForm025() {
  registerProcessingProcedure(opInitForm025, [] {
    Form025& w = form<Form025>();
    // W24 sets the same globals, so the size is taken from this window's picture before each draw.
    gPlotWidth = w.Pic1->ScaleWidth();
    gPlotHeight = w.Pic1->ScaleHeight();
    m010LockedInitForm025(*w.Pic1);
  });
  // A hook separate from W24's gOutsideHeaderProcedure, so that installing one window does not
  // replace the header routine of the other.
  gForm025OutsideHeaderProcedure = [](int16_t dimension) {
    Form025* w = FormRegistry::findType<Form025>();
    if (!w) return;
    w->Pic2->setVisible(true);
    w->Pic2->Cls();
    m030DrawPlotHeader(*w->Pic2, 0, dimension, w->Pic2->ScaleWidth());
  };
  MetafilePlot row;
  row.WindowNumber = 25;
  row.ClipboardCode = opForm025MetafileToClipboard;
  row.ClipboardProcedure = "m019Form025MetafileToClipboard";
  // The export runs the same routine as the screen, only with the target it is handed.
  row.Draw = [](DrawingTarget& t) { m010LockedInitForm025(t); };
  // Pointers, so that an export reads the size current at that moment and not the one at start-up.
  row.PictureWidth = &gPlotWidth;
  row.PictureHeight = &gPlotHeight;
  row.Refusal = [] { return m010Form025ExportRefusal(); };
  registerMetafilePlot(row);
}
