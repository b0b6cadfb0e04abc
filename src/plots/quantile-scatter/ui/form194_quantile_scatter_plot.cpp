/*
 * Runs the resizable main window of the quantile-scatter plot. Refresh and legend clicks go
 * through m038InitForm194, which starts the operation registered by installForm194; that procedure
 * sets the picture size, draws, and keeps the legend. A resize does not redraw the plot but leaves
 * an empty frame and drops the legend until Refresh. The buttons lie inside the picture and are
 * moved by the drawing code through gQSPlaceButtons, so installForm194 has to run before the first
 * drawing.
 */
#include "plots/quantile-scatter/ui/form194_quantile_scatter_plot.h"

#include <cmath>

#include "drawing/ui/form088_create_metafile.h"
#include "plots/scatter-scatter/ui/form193_scatter_scatter_plot.h"
#include "plots/scatter/separation_legend.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/plot_window_parts.h"
#include "shell/ui/window_parts.h"

float gQSFormExtraWidth = 0;
float gQSFormExtraHeight = 0;
QSLegend gForm194Legend;

Form194::Form194()
    : Form(194, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm194Caption);
  Move(60, 348, 7560, 6984);
  QWidget* c = client();
  newPlotPicture(c, 75, 7440, 6840, BasePanel, Pic1);
  Pic1->setAutoRedraw(true);
  Pic1->setFont(boldFont("Arial", 8.4));
  RefreshButton = newButton(Pic1->widget(), "", "R", 4500, 840, 375);
  HelpButton = newButton(Pic1->widget(), "", "?", 4980, 840, 375);
  MetafileButton = newButton(Pic1->widget(), "", "&Metafile", 5475, 840, 975);
  DummyButton = newButton(c, "", "Dummy", -2000, 360, 915, 315);

  RefreshButton->Click = [this] { RefreshButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  MetafileButton->Click = [this] { MetafileButton_Click(); };
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
}

Form194::~Form194() = default;

void Form194::Form_Load() { loadPanelPlotWindow(*this, gQSFormExtraWidth, gQSFormExtraHeight); }

void Form194::Form_Resize() {
  if (gSuppressEvents == 1) return;
  m038AdjustForm194();
}

void Form194::RefreshButton_Click() {
  runHandler(this, "Refresh Button", helpWindowToUnload(), [&] {
    m038InitForm194();
    // The window is looked up again after the redraw, as it may have gone meanwhile. Focus moves
    // to a button placed at -2000, outside the visible area.
    if (Form194* w = FormRegistry::findType<Form194>()) w->DummyButton->SetFocus();
  });
}

void Form194::HelpButton_Click() { m001ShowHelpWindow(194, Caption()); }

void Form194::MetafileButton_Click() {
  runHandler(this, "Metafile Button", helpWindowToUnload(), [&] {
    m001CloseHelpWindow2();
    // The export is registered under window 188, so that number is passed, but with the size of
    // this window's picture.
    m019OpenMetafileWindow(188, Pic1->ScaleWidth(), Pic1->ScaleHeight());
  });
}

void Form194::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Plot", helpWindowToUnload(), [&] {
    if (m038SelectLegendEntry(gForm194Legend, x, y)) m038InitForm194();
  });
}

// Only stores the choice; the caller redraws when the answer is true. An empty legend is turned
// away before the shared legend globals are touched.
bool m038SelectLegendEntry(const QSLegend& legend, float x, float y) {
  if (legend.Count == 0) return false;
  // The legend globals may hold another window's last drawing by now.
  qsRestoreLegend(legend);
  return m008ChooseLegendEntryAt(x, y, legend.Top) != 0;
}

void m038InitForm194() {
  gCurrentProcName = "m038InitForm194";
  Form194& w = form<Form194>();
  m001StyleButton7(*w.RefreshButton);
  m001StyleButton6(*w.HelpButton);
  m001StyleButton5(*w.MetafileButton);
  m001ShowProcessing(opInitForm194);
}

// Works in three guarded steps: fit the picture, draw the empty frame, ready the Refresh button.
// When the fit answers false the whole function ends, and the old legend stays.
void m038AdjustForm194() {
  if (gSuppressEvents == 1) return;
  Form194* w = FormRegistry::findType<Form194>();
  if (!w) return;
  // A failing step leaves the others to do their part: the window must still be usable.
  try {
    float panelWidth = 0, panelHeight = 0;
    if (!fitPanelPlotPicture(*w, gQSFormExtraWidth, gQSFormExtraHeight, *w->BasePanel, *w->Pic1, panelWidth, panelHeight))
      return;
    gQSLayout.PicWidth = panelWidth - 120;
    gQSLayout.PicHeight = panelHeight - 120;
  } catch (...) {
  }
  try {
    // The picture no longer shows the plot: no legend entry may answer a click until Refresh.
    gForm194Legend = QSLegend{};
    // Read from the picture itself, replacing the sizes estimated above, so the frame matches the
    // real picture even if the first step failed.
    gQSLayout.PicWidth = w->Pic1->ScaleWidth();
    gQSLayout.PicHeight = w->Pic1->ScaleHeight();
    m038DrawNullFrame(*w->Pic1, QSWindow::W194);
    DoEvents();
  } catch (...) {
  }
  try {
    readyPanelPlotRefresh(*w, *w->RefreshButton);
  } catch (...) {
  }
}

void installForm194() {
  registerProcessingProcedure(opInitForm194, [] {
    Form194& w = form<Form194>();
    gQSLayout.PicWidth = w.Pic1->ScaleWidth();
    gQSLayout.PicHeight = w.Pic1->ScaleHeight();
    const bool drawn = m038LockedInitForm194(*w.Pic1);
    // A drawing that made no plot leaves an empty legend, so a click cannot hit entries that are
    // no longer shown.
    gForm194Legend = drawn ? qsLegendOfLastDrawing() : QSLegend{};
  });
  gQSPlaceButtons = [](float left, float top) {
    Form194* w = FormRegistry::findType<Form194>();
    // The drawing may call this when W194 is not loaded, and then there is nothing to place.
    if (!w) return;
    placePlotButtons(*w->RefreshButton, *w->HelpButton, left, top);
    // The third button stands after two buttons of 375 with gaps of 120, that is 990 to the right.
    // With left at 3787.5 it goes to 4777.5, which lround makes 4778.
    w->MetafileButton->Move(int(std::lround(left + 2 * (375 + 120))), int(std::lround(top)), 975, 375);
  };
}
