/*
 * Runs the single sunflower plot window: drawing, selecting sunflowers by click, and finding the
 * record behind a point. m016InitForm084 prepares the window and starts a processing operation,
 * whose procedure, registered by installSunflowerWindows, does the drawing; the installation must
 * therefore come first. Clicks work on what the last drawing left in shared arrays: gSunflowers
 * for the flowers, the single and brushed point positions for the points. gSelectedBins holds the
 * selection, and the Subset button follows it. A resize empties the counts and the selection and
 * waits for Refresh.
 */
#include "plots/sunflower/ui/form084_sunflower_plot.h"

#include <algorithm>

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
#include "plots/sunflower/single_sunflower_plot.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_settings.h"
#include "plots/sunflower/ui/form077_sunflower_display.h"
#include "plots/sunflower/ui/form080_sunflower_plot_display.h"
#include "plots/sunflower/ui/form085_sv_manager.h"
#include "plots/sunflower/ui/form121_sunflower_petals.h"
#include "plots/sunflower/ui/sunflower_window_parts.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/plot_window_parts.h"
#include "shell/ui/window_parts.h"
#include "subsets/index_set_creation.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_operations.h"
#include "subsets/ui/form182_create_index_set.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"

namespace {
bool form084HeaderInside() { return headerInside(HeaderPlace::SingleSunflower) != 0; }

SunflowerWindowLayout form084Layout(Form084& w) {
  return {w, *w.Pic2, *w.BasePanel, *w.Pic1, *w.HelpButton, gSunflowerBasePanelWidth, gSunflowerBasePanelHeight,
          gForm084WidthAllowance, gForm084HeightAllowance, form084HeaderInside()};
}

// Looks the window up rather than loading it, so the call does nothing while W84 is not open.
void hideForm084Markers() {
  if (Form084* w = FormRegistry::findType<Form084>()) {
    w->Marker->setVisible(false);
    w->InnerMarker->setVisible(false);
  }
}

// The disc that marks a selected sunflower (blue in yellow) or a deselected one (black).
void drawSelectionDisc(PictureBox& pic, const SunflowerEntry& e, bool selected) {
  // The wide pen is for the ring and is set back to 1 at the end, because the picture keeps its
  // pen for whatever is drawn next.
  pic.setDrawWidth(3);
  pic.setFillStyle(0);
  pic.setFillColor(selected ? 0xFF0000 : 0);
  // The disc has the length of a petal as radius and is painted over the flower; deselecting
  // paints a black disc and does not bring the petals back.
  pic.Circle(e.X, e.Y, gPetalLength, selected ? 0x00FFFF : 0);
  pic.setDrawWidth(1);
}
}  // namespace

Form084::Form084() : SunflowerPlotWindow(84, &m016InitForm084) {
  setCaption(kForm084Caption);
  Move(60, 348, 7080, 7875);
  QWidget* c = client();
  RefreshButton = newButton(c, "", "R", 60, 75, 375);
  MetafileButton = newButton(c, "", "&Metafile", 540, 75, 1095);
  SubsetButton = newButton(c, "", "&Subset", 1740, 75, 975);
  EdgeBinCheck = newEdgeBinCheck(c);
  HelpButton = newButton(c, "", "?", 6525, 75, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 300, 915, 315);
  Pic2 = newSunflowerHeaderStrip(c);
  newPlotPicture(c, 555, 6840, 6840, BasePanel, Pic1);
  InnerMarker = newPointMarker(Pic1->widget(), 0x00FFFF, 3);
  Marker = newPointMarker(Pic1->widget(), 0, 5);

  RefreshButton->Click = [this] { RefreshButton_Click(); };
  SubsetButton->Click = [this] { SubsetButton_Click(); };
  wireSunflowerControls();
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
}

Form084::~Form084() = default;

void Form084::Form_Load() {
  gForm084HeightAllowance = float(Height() - ScaleHeight() + 630);
  gForm084WidthAllowance = float(Width() - ScaleWidth() + 120);
  setSizeLimits(int(kForm084MinWidth), int(kForm084MinHeight));
}

void Form084::Form_Resize() { m016ResizeForm084(); }

void Form084::RefreshButton_Click() {
  runHandler(this, "Refresh Button", [&] {
    // The selection is emptied before the redraw, which fits m016InitForm084 disabling the Subset
    // button.
    m016ClearSelectedBins();
    m016InitForm084();
    if (Form084* w = FormRegistry::findType<Form084>()) w->DummyButton->SetFocus();
  });
}

void Form084::SubsetButton_Click() { m037ShowForm182(); }

void Form084::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Plot", [&] {
    // Clicks up to 30 twips outside the data area still count, so a symbol on its edge can be hit.
    // With the left edge at 600, x = 575 is accepted and x = 565 is not; a refused click leaves
    // selection and record window alone.
    if (x < gDataAreaLeft - 30 || x > gDataAreaRight + 30 || y < gDataAreaTop - 30 || y > gDataAreaBottom + 30)
      return;
    // The toggle returns only the bin, so the size of the selection before and after tells what
    // happened: from 2 to 3 the flower was selected, from 3 to 2 deselected.
    const size_t before = gSelectedBins.size();
    const int32_t hit = m016ToggleBinAt(x, y);
    // 0 means that no sunflower was hit. A hit ends the click here, so a point lying under a
    // flower is not looked up.
    if (hit != 0) {
      const bool selected = gSelectedBins.size() > before;
      drawSelectionDisc(*Pic1, gSunflowers[size_t(hit)], selected);
      SubsetButton->setEnabled(!gSelectedBins.empty());
      return;
    }
    int32_t record = 0;
    m016FindDataPoint(*this, x, y, record);
    if (record != 0) m008ShowSelectedRecord(record);
    else m008HideForm035();
  });
}

void m016FindDataPoint(Form084& window, float x, float y, int32_t& record) {
  gCurrentProcName = "m016FindDataPoint";
  record = 0;
  // Squared distances are compared, which saves the root. With a radius of 45 the limit is 2025; a
  // click 27 across and 36 down from the centre gives 729 + 1296 = 2025 and still hits.
  const float tolerance = gSymbolRadius * gSymbolRadius;
  float px = 0, py = 0;
  // Brushed points are searched first, and only while they are displayed, so a brushed point wins
  // over a single point at the same place.
  if (brushSubset() != 0 && sunflowerSettings().SunflowerShowBrushed != 0) {
    // Both searches stop at the first point within reach in list order, which need not be the
    // nearest one.
    for (int32_t j = 1; j <= gActiveRecordCount && record == 0; ++j) {
      // The range tests stand before the reads they protect: a record without a flag or a stored
      // position is passed over.
      if (!gBrushFlags.inRange(j) || gBrushFlags(j) == 0 || !gBrushedPointXs.inRange(j)) continue;
      const float dx = gBrushedPointXs(j) - x, dy = gBrushedPointYs(j) - y;
      if (dx * dx + dy * dy <= tolerance) {
        record = gActiveRecordNumbers(j);
        px = gBrushedPointXs(j);
        py = gBrushedPointYs(j);
      }
    }
  }
  for (int32_t i = 0; i < gSinglePointCount && record == 0; ++i) {
    const float dx = gSinglePointXs[size_t(i)] - x, dy = gSinglePointYs[size_t(i)] - y;
    if (dx * dx + dy * dy <= tolerance) {
      // Two steps lead to the record: the point's place in the single-point list gives its index
      // in the plot data, and that index gives the record number.
      record = gPlotRecordNumbers(gSinglePointIndexes[size_t(i)]);
      px = gSinglePointXs[size_t(i)];
      py = gSinglePointYs[size_t(i)];
    }
  }
  // A miss returns with the markers untouched; hiding them is not done here.
  if (record == 0) return;
  for (ShapeControl* m : {window.Marker.get(), window.InnerMarker.get()}) {
    // The markers centre on the point, not on the click: for a point at 1000 the box runs from 850
    // to 1150.
    m->Move(int(px - 150), int(py - 150), 300, 300);
    m->setVisible(true);
  }
}

void m016InitForm084() {
  gCurrentProcName = "m016InitForm084";
  Form084& w = form<Form084>();
  m001StyleButton5(*w.MetafileButton);
  m001StyleButton5(*w.SubsetButton);
  m001StyleButton7(*w.RefreshButton);
  m001StyleButton6(*w.HelpButton);
  m008HideForm035();
  w.Pic2->setVisible(false);
  // No flower is selected by preparing the plot; a click that leaves the selection non-empty
  // enables the button again.
  w.SubsetButton->setEnabled(false);
  showSunflowerProcessing(opInitForm084);
}

void m016ResizeForm084() {
  if (gSuppressEvents == 1) return;
  Form084* w = FormRegistry::findType<Form084>();
  if (!w) return;
  // The record window is hidden before the fit is tried, so it closes even when the fit reports
  // false and the plot stays.
  m008HideForm035();
  if (!fitSunflowerWindow(form084Layout(*w))) return;
  // The picture shows no plot now: nothing of the old one may answer a click or be exported.
  gSingleSunflowerDrawn = 0;
  gSunflowerCount = 0;
  gSinglePointCount = 0;
  // The selection discs were painted into the picture and are gone with it, so the selection may
  // not outlive them.
  m016ClearSelectedBins();
  w->SubsetButton->setEnabled(false);
  w->RefreshButton->setEnabled(true);
  if (w->Visible()) w->RefreshButton->SetFocus();
}

namespace {
void layOutForm084() {
  if (Form084* w = FormRegistry::findType<Form084>()) snapSunflowerWindow(form084Layout(*w));
}
}  // namespace

// Besides W84 this registers the fill procedures of W77, W80, W85 and W121, so those windows too
// depend on this call at start-up.
void installSunflowerWindows() {
  registerProcessingProcedure(opInitForm084, [] {
    Form084& w = form<Form084>();
    gPlotWidth = w.Pic1->ScaleWidth();
    gPlotHeight = w.Pic1->ScaleHeight();
    m016LockedInitForm084(*w.Pic1);
    // The suppression lasts to the end of the procedure, where only the check box is left to set.
    SuppressEvents guard;
    w.EdgeBinCheck->setValue(gEdgeBins);
  });
  gForm084LayoutProcedure = &layOutForm084;
  gForm084OutsideHeaderProcedure = [](int16_t dimension) {
    if (Form084* w = FormRegistry::findType<Form084>()) drawSunflowerOutsideHeader(*w->Pic2, dimension);
  };
  MetafilePlot row;
  row.WindowNumber = 84;
  row.ClipboardCode = opForm084MetafileToClipboard;
  row.ClipboardProcedure = "m019Form084MetafileToClipboard";
  // The metafile is drawn with the scale mode of the screen's drawing.
  row.Draw = [](DrawingTarget& t) {
    const ScaleModeInUse sunflowerScale(sunflowerScaleMode(scaleModeInUse()));
    m016LockedInitForm084(t);
  };
  row.PictureWidth = &gPlotWidth;
  row.PictureHeight = &gPlotHeight;
  row.Refusal = [] { return m016Form084ExportRefusal(); };
  registerMetafilePlot(row);

  registerMarkerHider(SV::SingleSunflowerPlot, &hideForm084Markers);
  installSVProcedure(SVProc::m016InitForm084, [] { m016InitForm084(); });
  installSVProcedure(SVProc::m016ClearSelectedBins, [] { m016ClearSelectedBins(); });
  installSVProcedure(SVProc::m017InitForm085, [] { m017InitForm085(); });
  installSVProcedure(SVProc::m016InitForm080, [] { m016InitForm080(); });
  installSVProcedure(SVProc::m016InitForm077, [] { m016InitForm077(); });
  installSVProcedure(SVProc::m016InitForm121, [] { m016InitForm121(); });
  registerSVRedraw(SV::SingleSunflowerPlot, [] { m016InitForm084(); });

  // These three functions let the index-set code work with the selection without knowing this
  // window. The first returns a copy, so clearing the selection later does not change a list
  // already fetched.
  gSunflowerBinSelection.selectedBins = [] { return gSelectedBins; };
  gSunflowerBinSelection.appendBinRecords = [](int32_t bin, std::vector<int32_t>& records) {
    sunflowerBinRecords(bin, records);
  };
  gSunflowerBinSelection.clearAndRedraw = [] {
    m016ClearSelectedBins();
    // The selection is cleared in any case, but the plot is redrawn only if W84 is loaded, since
    // m016InitForm084 would otherwise load it.
    if (FormRegistry::findType<Form084>()) m016InitForm084();
  };
}
