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
  BasePanel = std::make_unique<Panel3D>(c);
  BasePanel->Move(60, 75, 7440, 6840);
  Pic1 = std::make_unique<PictureBox>(BasePanel->inner());
  Pic1->setBorderStyle(0);
  Pic1->Move(60, 60, 7320, 6720);
  Pic1->setBackColor(0xFFFFFF);
  Pic1->setForeColor(0);
  Pic1->setFillStyle(0);
  Pic1->setAutoRedraw(true);
  Pic1->setFont(boldFont("Arial", 8.4));
  RefreshButton = newButton(Pic1->widget(), "", "R", 3727, 90, 375);
  HelpButton = newButton(Pic1->widget(), "", "?", 4222, 90, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 360, 915, 315);

  RefreshButton->Click = [this] { RefreshButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
}

Form193::~Form193() = default;

void Form193::Form_Load() {
  gSSFormExtraHeight = float(Height() - ScaleHeight() + 165);
  gSSFormExtraWidth = float(Width() - ScaleWidth() + 120);
  setSizeLimits(7080, 7875);
}

void Form193::Form_Resize() {
  if (gSuppressEvents == 1) return;
  m041ResizeForm193();
}

void Form193::RefreshButton_Click() {
  runHandler(this, "Refresh Button", [&] {
    m041InitForm193();
    if (Form193* w = FormRegistry::findType<Form193>()) w->DummyButton->SetFocus();
  });
}

void Form193::HelpButton_Click() { m001ShowHelpWindow(193, Caption()); }

void Form193::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Plot", [&] {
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
  if (gSuppressEvents == 1) return;
  Form193* w = FormRegistry::findType<Form193>();
  if (!w) return;
  // A failing step leaves the others to do their part: the window must still be usable.
  try {
    gSSBasePanelWidth = float(w->Width()) - gSSFormExtraWidth;
    gSSBasePanelHeight = float(w->Height()) - gSSFormExtraHeight;
    if (gSSBasePanelWidth < 240 || gSSBasePanelHeight < 240) return;
    w->BasePanel->Move(60, 90, int(std::lround(gSSBasePanelWidth)), int(std::lround(gSSBasePanelHeight)));
    gSSPictureWidth = gSSBasePanelWidth - 120;
    gSSPictureHeight = gSSBasePanelHeight - 120;
    w->Pic1->Move(60, 60, int(std::lround(gSSPictureWidth)), int(std::lround(gSSPictureHeight)));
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
    w->RefreshButton->setEnabled(true);
    if (w->RefreshButton->Enabled() && w->Visible()) w->RefreshButton->SetFocus();
  } catch (...) {
  }
}

void installForm193() {
  registerProcessingProcedure(opInitForm193, [] {
    Form193& w = form<Form193>();
    gSSPictureWidth = w.Pic1->ScaleWidth();
    gSSPictureHeight = w.Pic1->ScaleHeight();
    m041LockedInitForm193(*w.Pic1);
  });
  gSSPlaceButtons = [](float left, float top) {
    Form193* w = FormRegistry::findType<Form193>();
    if (!w) return;
    w->RefreshButton->Move(int(std::lround(left)), int(std::lround(top)), 375, 375);
    w->HelpButton->Move(int(std::lround(left + 375 + 120)), int(std::lround(top)), 375, 375);
  };
}
