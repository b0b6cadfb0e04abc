/*
 * Runs the window of the single scatter plot: it builds the controls, prepares each redraw and
 * turns clicks into a legend choice or a record lookup. m008InitForm024 does not draw by itself;
 * it starts the processing operation, whose procedure, registered by installForm024, sets the plot
 * size and draws into Pic1. That registration must therefore come before the first redraw. A
 * resize only lays out the controls and clears the plot state, and the user brings the plot back
 * with Refresh. The metafile row reuses the same drawing routine with another target.
 */
#include "plots/scatter/ui/form024_scatter_plot.h"

#include "brushing/separation_defaults.h"
#include "brushing/ui/scatter_plot_window.h"
#include "cube/cube_state.h"
#include "cube/ui/form035_selected_record.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/header_places.h"
#include "drawing/metafile_export.h"
#include "drawing/scatter_cell_inputs.h"
#include "drawing/ui/form088_create_metafile.h"
#include "drawing/ui/form146_assign_scale.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/cell/plot_header.h"
#include "plots/scatter/point_lookup.h"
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
#include "subsets/plot_data_arrays.h"

PlotPanelMargins gForm024Margins;

namespace {
bool headerInside() { return headerInside(HeaderPlace::SingleScatter) != 0; }
}  // namespace

Form024::Form024()
    : Form(24, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false}) {
  setCaption(kForm024Caption);
  Move(60, 348, 6960, 7464);
  QWidget* c = client();
  RefreshButton = newButton(c, "", "R", 60, 75, 375);
  MetafileButton = newButton(c, "", "&Metafile", 540, 75, 975);
  ScalesButton = newButton(c, "", "&Scales", 1620, 75, 975);
  HelpButton = newButton(c, "", "?", 6510, 75, 375);
  // Placed at x -2000, outside the visible area; it takes the focus after a refresh so that the
  // Refresh button does not keep it.
  DummyButton = newButton(c, "", "Dummy", -2000, 360, 915, 315);
  Pic2 = std::make_unique<PictureBox>(c);
  Pic2->setBorderStyle(0);
  Pic2->Move(60, 555, 6840, 450);
  Pic2->setFillStyle(0);  // the header's boxes are filled
  Pic2->setVisible(false);
  newPlotPicture(c, 555, 6840, 6840, BasePanel, Pic1);
  // Two markers ring a chosen point together, this one in yellow and the other in black.
  InnerMarker = newPointMarker(Pic1->widget(), 0x00FFFF, 3);
  Marker = newPointMarker(Pic1->widget(), 0, 5);

  RefreshButton->Click = [this] { RefreshButton_Click(); };
  MetafileButton->Click = [this] { MetafileButton_Click(); };
  ScalesButton->Click = [this] { ScalesButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
}

Form024::~Form024() = default;

void Form024::Form_Load() {
  gForm024Margins = plotPanelMargins(*this, 555);
  setSizeLimits(7080, 7875);
}

void Form024::Form_Resize() { m008ResizeForm024(); }

void Form024::RefreshButton_Click() {
  runHandler(this, "Refresh Button", [&] {
    m008InitForm024();
    // The window is looked up again after the redraw, and the focus step is skipped if it no
    // longer exists.
    if (Form024* w = FormRegistry::findType<Form024>()) w->DummyButton->SetFocus();
  });
}

void Form024::MetafileButton_Click() {
  m001CloseHelpWindow2();
  m019OpenMetafileWindow(24, Pic1->ScaleWidth(), Pic1->ScaleHeight());
}

void Form024::ScalesButton_Click() {
  m049InitForm146();
  // The init call comes first because the lookup after it counts on window 146 being there.
  Form& w = *FormRegistry::find(146);
  placeFromSlot(w, 146);
  w.ShowModal();
}

void Form024::HelpButton_Click() { m001ShowHelpWindow(24, Caption()); }

void Form024::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Plot", [&] {
    // The legend is tried before the data area. A hit redraws the whole plot and ends the click; a
    // miss falls through to the point lookup.
    if (gLegendHeight != 0) {
      if (m008ChooseLegendEntryAt(x, y, gCellFrameBottom + gPlotMargin) != 0) {
        m008InitForm024();
        return;
      }
    }
    // A margin of 30 lets points on the edge be clicked: a data area from 1000 to 5000 accepts x
    // from 970 to 5030.
    if (x < gDataAreaLeft - 30 || x > gDataAreaRight + 30 || y < gDataAreaTop - 30 || y > gDataAreaBottom + 30)
      return;
    showRecordOfPointAt(*Marker, *InnerMarker, x, y);
  });
}

void m008FindDataPoint(Form024& window, float x, float y, int32_t& record) {
  m008FindDataPoint(*window.Marker, *window.InnerMarker, x, y, record);
}

void m008InitForm024() {
  gCurrentProcName = "m008InitForm024";
  Form024& w = form<Form024>();
  m001StyleButton5(*w.MetafileButton);
  m001StyleButton5(*w.ScalesButton);
  m001StyleButton7(*w.RefreshButton);
  m001StyleButton6(*w.HelpButton);
  // White while the metafile window 88 is open, grey otherwise.
  w.MetafileButton->setBackColor(FormRegistry::isVisible(88) ? 0xFFFFFF : 0xE0E0E0);
  m008HideForm035();
  // The strip stays hidden unless the drawing asks for an outside header, which shows it again
  // through gOutsideHeaderProcedure.
  w.Pic2->setVisible(false);
  m001ShowProcessing(opInitForm024);
}

void m008ResizeForm024() {
  if (gSuppressEvents == 1) return;
  Form024* w = FormRegistry::findType<Form024>();
  if (!w) return;
  try {
    // A failure to close the record window is swallowed so that the layout still goes ahead.
    m008HideForm035();
  } catch (...) {
  }
  const PlotPanelSize panel = fitPlotPanel(*w, gForm024Margins, *w->BasePanel, *w->Pic1, *w->HelpButton,
                                           {*w->Pic2, 555, 450, !headerInside()});
  // A width of 0 means there is no room for a picture; the plot sizes and the drawn state then
  // stay as they were.
  if (panel.Width == 0) return;
  gBasePanelWidth = float(panel.Width);
  gBasePanelHeight = float(panel.Height);
  // The picture is 120 smaller than its panel each way, so a panel 6840 wide gives a plot width of
  // 6720.
  gPlotWidth = gBasePanelWidth - 120;
  gPlotHeight = gBasePanelHeight - 120;
  // The picture no longer shows a plot: nothing may answer a click or be exported until Refresh.
  gSingleScatterDrawnSubset = 0;
  gPlotPointCount = 0;
  m008ForgetLegend();
  clearPlotForRefresh(*w, *w->Pic1, *w->RefreshButton);
}

void installForm024() {
  registerProcessingProcedure(opInitForm024, [] {
    Form024& w = form<Form024>();
    // Read from the picture before each draw because W25 writes the same two globals.
    gPlotWidth = w.Pic1->ScaleWidth();
    gPlotHeight = w.Pic1->ScaleHeight();
    m008LockedInitForm024(*w.Pic1);
  });
  // Called with the dimension when the header goes into the strip above the plot; it looks the
  // window up without creating it and does nothing when there is none.
  gOutsideHeaderProcedure = [](int16_t dimension) {
    Form024* w = FormRegistry::findType<Form024>();
    if (!w) return;
    w->Pic2->setVisible(true);
    w->Pic2->Cls();
    m030DrawPlotHeader(*w->Pic2, 0, dimension, w->Pic2->ScaleWidth());
  };
  MetafilePlot row;
  row.WindowNumber = 24;
  row.ClipboardCode = opForm024MetafileToClipboard;
  row.ClipboardProcedure = "m019Form024MetafileToClipboard";
  row.Draw = [](DrawingTarget& t) { m008LockedInitForm024(t); };
  // Addresses rather than values, so the row follows later changes of the plot size.
  row.PictureWidth = &gPlotWidth;
  row.PictureHeight = &gPlotHeight;
  row.Refusal = [] { return m008Form024ExportRefusal(); };
  registerMetafilePlot(row);
}
