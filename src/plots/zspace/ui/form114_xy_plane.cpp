/*
 * Draws the X-Y plane plot and answers clicks on it. Redraws go through m024InitForm114, which
 * prepares the window and starts opInitForm114; the procedure registered by installForm114 takes
 * the plot size from Pic1, draws through drawForm114Plot and then fills the status bar. The plot's
 * geometry and point positions stay in globals that Pic1_MouseDown reads, so those must match what
 * is on the screen. That is why a resize forgets the plot and waits for Refresh. Metafile export
 * shares drawForm114Plot with the screen.
 */
#include "plots/zspace/ui/form114_xy_plane.h"

#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/ui/form035_selected_record.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "drawing/header_places.h"
#include "drawing/metafile_export.h"
#include "drawing/scatter_cell_inputs.h"
#include "drawing/ui/form088_create_metafile.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/cell/plot_header.h"
#include "plots/scatter/point_lookup.h"
#include "plots/scatter/scatter_plot_frame.h"
#include "plots/scatter/separation_legend.h"
#include "plots/zspace/ui/z_space_window_parts.h"
#include "plots/zspace/xy_plane_plot.h"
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

PlotPanelMargins gForm114Margins;

namespace {
bool form114HeaderInside() { return headerInside(HeaderPlace::ZSpace) != 0; }
}  // namespace

Form114::Form114()
    : Form(114, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm114Caption);
  Move(60, 348, 6960, 7788);
  QWidget* c = client();
  StatusBar = newBar(c, "StatusBar", 60, 60, 6840);
  RefreshButton = newButton(c, "", "R", 60, 375, 375);
  MetafileButton = newButton(c, "", "&Metafile", 540, 375, 975);
  // FX counts opposite to W112's OptionX: 1 is the entire Z space. FX_Click stores the index in
  // gXYPlaneScope unchanged, and other code here relies on that value.
  newZScopeOptions(c, 2040, 345, 570, FX[1], FX[0]);
  HelpButton = newButton(c, "", "?", 6540, 375, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 375, 915);
  Pic2 = std::make_unique<PictureBox>(c);
  Pic2->setBorderStyle(0);
  Pic2->Move(60, 855, 6840, 675);
  Pic2->setBackColor(0xFFFFFF);
  Pic2->setFillStyle(0);  // the header's boxes are filled
  Pic2->setVisible(false);
  newPlotPicture(c, 855, 6840, 6840, BasePanel, Pic1);
  InnerMarker = newPointMarker(Pic1->widget(), 0x00FFFF, 3);
  Marker = newPointMarker(Pic1->widget(), 0, 5);

  for (int i = 0; i < 2; ++i) FX[size_t(i)]->Click = [this, i] { FX_Click(i); };
  RefreshButton->Click = [this] { RefreshButton_Click(); };
  MetafileButton->Click = [this] { MetafileButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
}

Form114::~Form114() = default;

void Form114::Form_Load() {
  // Measured once, while the form still has its designed size; m024ResizeForm114 works out later
  // panel sizes from these margins.
  gForm114Margins = plotPanelMargins(*this, 855);
  setSizeLimits(7080, 8235);
}

void Form114::Form_Resize() { m024ResizeForm114(); }

void Form114::FX_Click(int index) {
  // The drawing procedure sets the option itself under SuppressEvents. Without this test that
  // could start another drawing from inside the first.
  if (gSuppressEvents == 1) return;
  runHandler(this, "Slice / Full Button", [&] {
    gXYPlaneScope = int16_t(index);
    DummyButton->SetFocus();
    m024InitForm114();
  });
}

void Form114::RefreshButton_Click() {
  runHandler(this, "Refresh Button", [&] {
    gPlotWidth = Pic1->ScaleWidth();
    gPlotHeight = Pic1->ScaleHeight();
    m024InitForm114();
    // The window is asked for again after the drawing, and the focus is moved only if it is still
    // registered.
    if (Form114* w = FormRegistry::findType<Form114>()) w->DummyButton->SetFocus();
  });
}

void Form114::MetafileButton_Click() {
  m001CloseHelpWindow2();
  m019OpenMetafileWindow(114, Pic1->ScaleWidth(), Pic1->ScaleHeight());
}

void Form114::HelpButton_Click() { m001ShowHelpWindow(114, Caption()); }

// Tries the legend first, then the data area. A hit on a legend entry changes the selection and so
// needs a full redraw, after which the old click position means nothing; hence the return. A click
// outside both changes nothing.
void Form114::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Plot", [&] {
    // A height of 0 means that no legend was drawn, so there is nothing to test. Otherwise the
    // legend starts one plot margin below the cell frame.
    if (gLegendHeight != 0) {
      if (m008ChooseLegendEntryAt(x, y, gCellFrameBottom + gPlotMargin) != 0) {
        m024InitForm114();
        return;
      }
    }
    // Points on the edge stay clickable through a tolerance of 30: with the left edge at 600, x =
    // 575 is accepted and x = 565 is not.
    if (x < gDataAreaLeft - 30 || x > gDataAreaRight + 30 || y < gDataAreaTop - 30 || y > gDataAreaBottom + 30)
      return;
    const int32_t i = m008FindPointIndex(x, y);
    // Point indexes start at 1, and 0 means that no point was found; the record window then goes
    // away, since it would show an earlier choice.
    if (i == 0) {
      m008HideForm035();
      return;
    }
    for (ShapeControl* m : {Marker.get(), InnerMarker.get()}) {
      // Centres the 300 square on the point: for a point at x = 1200 it runs from 1050 to 1350.
      // Both markers get the same place so that they stay concentric.
      m->Move(int(gPlotPointXs(i) - 150), int(gPlotPointYs(i) - 150), 300, 300);
      m->setVisible(true);
    }
    m008ShowSelectedRecord(gPlotRecordNumbers(i));
  });
}

// Loads the window if needed. The status text is emptied because it belongs to the previous
// drawing, and Pic2 is hidden because only a drawing with an outside header shows it again.
void m024InitForm114() {
  gCurrentProcName = "m024InitForm114";
  Form114& w = form<Form114>();
  w.StatusBar->setCaption("");
  m001StyleButton8(*w.RefreshButton);
  m001StyleButton5(*w.MetafileButton);
  m001StyleButton6(*w.HelpButton);
  m008HideForm035();
  m018GetSeparationData(separationDimensionInUse());
  w.Pic2->setVisible(false);
  m001ShowProcessing(opInitForm114, gHeaderOnlyRedraw == 0);
}

void m024RedrawForm114ForSlice() {
  // Set for exactly one redraw, whatever way it ends.
  struct Reset {
    ~Reset() { gHeaderOnlyRedraw = 0; }
  } reset;
  // The scope doubles as the flag: 1, the entire space, asks for the header only, while 0, the
  // current slice, gives a full redraw because the points change. The reset sits in a destructor
  // so that an exception cannot leave later redraws limited to the header.
  gHeaderOnlyRedraw = gXYPlaneScope;
  m024InitForm114();
}

// Works only on a window that is already loaded, and leaves the plot size alone when the panel
// comes back with no width.
void m024ResizeForm114() {
  if (gSuppressEvents == 1) return;
  Form114* w = FormRegistry::findType<Form114>();
  if (!w) return;
  // Form_Resize has no runHandler around it, so a failed layout ends here and does not leave the
  // resize event.
  try {
    m008HideForm035();
    const PlotPanelSize panel = fitPlotPanel(*w, gForm114Margins, *w->BasePanel, *w->Pic1, *w->HelpButton,
                                             {*w->Pic2, 855, 675, !form114HeaderInside()});
    if (panel.Width == 0) return;
    gBasePanelWidth = float(panel.Width);
    gBasePanelHeight = float(panel.Height);
    w->StatusBar->setWidth(panel.Width);
    // The 120 is the room around the picture inside its panel: a panel 6840 wide leaves a plot
    // width of 6720.
    gPlotWidth = gBasePanelWidth - 120;
    gPlotHeight = gBasePanelHeight - 120;
    // The picture no longer shows a plot: nothing may answer a click or be exported until Refresh.
    m024ForgetForm114Plot();
    clearPlotForRefresh(*w, *w->Pic1, *w->RefreshButton);
  } catch (...) {
  }
}

namespace {
// The header strip above the plot is W114's own while it draws: the frame's outside-header
// procedure is the plot window's of the SV, and W24 keeps its own for its drawings.
void drawForm114Plot(DrawingTarget& target) {
  const std::function<void(int16_t)> saved = gOutsideHeaderProcedure;
  // Puts the previous procedure back however the drawing ends. It holds a reference, so saved must
  // be declared before it: locals are destroyed in reverse order, and saved is then still alive
  // when it is copied back.
  struct Restore {
    const std::function<void(int16_t)>& s;
    ~Restore() { gOutsideHeaderProcedure = s; }
  } restore{saved};
  gOutsideHeaderProcedure = [](int16_t dimension) {
    Form114* f = FormRegistry::findType<Form114>();
    if (!f) return;
    f->Pic2->setVisible(true);
    f->Pic2->Cls();
    m030DrawPlotHeader(*f->Pic2, 0, dimension, f->Pic2->ScaleWidth());
  };
  m024LockedInitForm114(target);
}
}  // namespace

void installForm114() {
  registerProcessingProcedure(opInitForm114, [] {
    Form114& w = form<Form114>();
    {
      // Shows the scope as the chosen option without FX_Click answering; any scope other than 1
      // selects "Current Slice".
      SuppressEvents quiet;
      w.FX[gXYPlaneScope == 1 ? 1 : 0]->setValue(true);
    }
    gPlotWidth = w.Pic1->ScaleWidth();
    gPlotHeight = w.Pic1->ScaleHeight();
    drawForm114Plot(*w.Pic1);
    // After the drawing, which builds the active subset's record list: the text follows it.
    w.StatusBar->setCaption(m024Form114StatusText());
  });
  MetafilePlot row;
  row.WindowNumber = 114;
  row.ClipboardCode = opForm114MetafileToClipboard;
  row.ClipboardProcedure = "m019Form114MetafileToClipboard";
  row.Draw = [](DrawingTarget& t) { drawForm114Plot(t); };
  // The row keeps pointers, so it follows later changes of the plot size; both globals must
  // outlive it.
  row.PictureWidth = &gPlotWidth;
  row.PictureHeight = &gPlotHeight;
  row.Refusal = [] { return m024Form114ExportRefusal(); };
  registerMetafilePlot(row);
}
