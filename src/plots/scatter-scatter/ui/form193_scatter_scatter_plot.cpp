/*
 * Hosts the plot's picture and its buttons and turns their events into redraws. Refresh and a hit
 * on the legend both go through m041InitForm193, which hands operation opInitForm193 to the
 * Processing window; the procedure registered by installForm193 then copies the picture's size
 * into the shared layout values and draws. A resize doesn't redraw the plot: it refits the
 * picture, drops the legend, shows the empty frame and offers Refresh. installForm193 must have
 * run before the first redraw, as it supplies both the procedure and the button placement.
 */
#include "plots/scatter-scatter/ui/form193_scatter_scatter_plot.h"

#include <cmath>

#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/event_loop.h"
#include "platform/picture/picture_box.h"
#include "plots/scatter-scatter/scatter_scatter_plot.h"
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

float gSSFormExtraWidth = 0;
float gSSFormExtraHeight = 0;
float gSSBasePanelWidth = 0, gSSBasePanelHeight = 0;

Form193::Form193()
    : Form(193, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm193Caption);
  Move(3900, 120, 7560, 6984);
  QWidget* c = client();
  newPlotPicture(c, 75, 7440, 6840, BasePanel, Pic1);
  Pic1->setAutoRedraw(true);
  Pic1->setFont(boldFont("Arial", 8.4));
  RefreshButton = newButton(Pic1->widget(), "", "R", 3727, 90, 375);
  HelpButton = newButton(Pic1->widget(), "", "?", 4222, 90, 375);
  // Kept out of sight left of the client area, yet able to take the focus, which
  // RefreshButton_Click moves here after a redraw.
  DummyButton = newButton(c, "", "Dummy", -2000, 360, 915, 315);

  RefreshButton->Click = [this] { RefreshButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
}

Form193::~Form193() = default;

void Form193::Form_Load() { loadPanelPlotWindow(*this, gSSFormExtraWidth, gSSFormExtraHeight); }

void Form193::Form_Resize() {
  if (gSuppressEvents == 1) return;
  m041ResizeForm193();
}

void Form193::RefreshButton_Click() {
  runHandler(this, "Refresh Button", [&] {
    m041InitForm193();
    // The redraw runs under another window, so the form is looked up afresh and the focus step is
    // skipped if it is no longer registered.
    if (Form193* w = FormRegistry::findType<Form193>()) w->DummyButton->SetFocus();
  });
}

void Form193::HelpButton_Click() { m001ShowHelpWindow(193, Caption()); }

void Form193::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Plot", [&] {
    // A height of 0 means there is no legend to hit; after that, a 0 from the lookup means the
    // click met no entry, and the costly redraw is spared.
    if (gLegendHeight == 0) return;
    if (m008ChooseLegendEntryAt(x, y, gSSLegendTop) == 0) return;
    m041InitForm193();
  });
}

void m041InitForm193() {
  gCurrentProcName = "m041InitForm193";
  Form193& w = form<Form193>();
  m001StyleButton7(*w.RefreshButton);
  m001StyleButton6(*w.HelpButton);
  m001ShowProcessing(opInitForm193);
}

void m041ResizeForm193() {
  // Tested here as well as in Form_Resize, because this function can also be called directly.
  if (gSuppressEvents == 1) return;
  Form193* w = FormRegistry::findType<Form193>();
  if (!w) return;
  // A failing step leaves the others to do their part: the window must still be usable.
  try {
    // Too small a window leaves the whole function, not just this step, so the legend, the frame
    // and the Refresh button stay as they were.
    if (!fitPanelPlotPicture(*w, gSSFormExtraWidth, gSSFormExtraHeight, *w->BasePanel, *w->Pic1, gSSBasePanelWidth,
                             gSSBasePanelHeight))
      return;
    // The picture sits 60 twips inside the panel on each side, hence 120. The empty frame is laid
    // out from these two values, so they are set before it is drawn.
    gSSPictureWidth = gSSBasePanelWidth - 120;
    gSSPictureHeight = gSSBasePanelHeight - 120;
  } catch (...) {
  }
  try {
    // The picture no longer shows the plot: no legend entry may answer a click until Refresh.
    m008ForgetLegend();
    m041DrawNullFrame(*w->Pic1);
    DoEvents();
  } catch (...) {
  }
  try {
    readyPanelPlotRefresh(*w, *w->RefreshButton);
  } catch (...) {
  }
}

void loadPanelPlotWindow(Form& window, float& extraWidth, float& extraHeight) {
  // Outer less inner size is the window's border and caption; the added twips are the gaps around
  // the base panel. With an inner width of 7440 the panel becomes 7320 wide and, placed at 60,
  // leaves 60 on the right. In height, 165 is the 90 above the panel and 75 below it.
  extraHeight = float(window.Height() - window.ScaleHeight() + 165);
  extraWidth = float(window.Width() - window.ScaleWidth() + 120);
  window.setSizeLimits(7080, 7875);
}

bool fitPanelPlotPicture(const Form& window, float extraWidth, float extraHeight, Panel3D& basePanel,
                         PictureBox& picture, float& panelWidth, float& panelHeight) {
  panelWidth = float(window.Width()) - extraWidth;
  panelHeight = float(window.Height()) - extraHeight;
  // Both sizes have already been written to the caller's variables here, so on false they hold the
  // rejected values. At the limit of 240 the picture is still 120 twips wide or high.
  if (panelWidth < 240 || panelHeight < 240) return false;
  basePanel.Move(60, 90, int(std::lround(panelWidth)), int(std::lround(panelHeight)));
  picture.Move(60, 60, int(std::lround(panelWidth - 120)), int(std::lround(panelHeight - 120)));
  return true;
}

void readyPanelPlotRefresh(const Form& window, PushButton& refresh) {
  refresh.setEnabled(true);
  if (refresh.Enabled() && window.Visible()) refresh.SetFocus();
}

void installForm193() {
  registerProcessingProcedure(opInitForm193, [] {
    Form193& w = form<Form193>();
    // Read from the picture itself at each drawing, replacing what the last resize computed.
    gSSPictureWidth = w.Pic1->ScaleWidth();
    gSSPictureHeight = w.Pic1->ScaleHeight();
    m041LockedInitForm193(*w.Pic1);
  });
  // A hook lets the drawing place the buttons without knowing the form. It finds the window and
  // doesn't load one, so without a W193 the call does nothing.
  gSSPlaceButtons = [](float left, float top) {
    Form193* w = FormRegistry::findType<Form193>();
    if (!w) return;
    placePlotButtons(*w->RefreshButton, *w->HelpButton, left, top);
  };
}
