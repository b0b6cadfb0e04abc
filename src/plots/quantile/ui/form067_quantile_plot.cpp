/*
 * Shows the quantile plot in a resizable window and keeps the bar markers and range lines that lie
 * over its picture. A resize only lays out the controls, blanks the picture and sets
 * gQuantilePlotNeedsRedraw; the drawing is done by the procedure that installForm067() registers,
 * which m014InitForm067() starts under its processing code. Markers are placed after the drawing,
 * because they take their places from the geometry of the plot on the screen. The same drawing
 * routine also serves the metafile export, which puts that geometry back when it is done.
 */
#include "plots/quantile/ui/form067_quantile_plot.h"

#include <cmath>

#include "drawing/metafile_export.h"
#include "drawing/ui/form088_create_metafile.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "platform/runtime/format.h"
#include "plots/quantile/histogram.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/ui/form063_sv_manager.h"
#include "plots/quantile/ui/form068_histogram.h"
#include "plots/quantile/ui/form151_quantile_demonstration.h"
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

float gForm067WidthAllowance = 0;
float gForm067HeightAllowance = 0;
float gUnivariatePanelWidth = 0, gUnivariatePanelHeight = 0;

namespace {
// Starts hidden at the origin; m014ShowMaxLine() and m014ShowMinLine() move a dot to the end of
// its line before they show it.
std::unique_ptr<ShapeControl> w67Dot(QWidget* c, int32_t colour) {
  auto d = std::make_unique<ShapeControl>(c);
  d->setShape(3);
  d->setBorderColor(colour);
  d->setFillColor(colour);
  d->setFillStyle(0);
  d->Move(0, 0, 150, 150);
  d->setVisible(false);
  return d;
}

// Uses the same border style and draw mode as newBarMarker(), so range lines and bar markers look
// alike over the plot.
std::unique_ptr<LineControl> w67RangeLine(QWidget* c) {
  auto l = std::make_unique<LineControl>(c);
  l->setBorderStyle(3);
  l->setDrawMode(6);
  l->setVisible(false);
  return l;
}
}  // namespace

Form067::Form067()
    : Form(67, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false}) {
  setCaption(kForm067Caption);
  Move(3960, 120, 5880, 7575);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 5640, 225, BarLook{.blank = true});
  RefreshButton = newButton(c, "", "R", 60, 375, 375);
  MetafileButton = newButton(c, "", "&Metafile", 540, 375, 1095);
  DemoButton = newButton(c, "", "&Demo", 4245, 375, 975);
  HelpButton = newButton(c, "", "?", 5325, 375, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 375, 795);
  StatusBar1 = newBar(c, "StatusBar1", 60, 840, 5640, 225, BarLook{.blank = true});
  StatusBar2 = newBar(c, "StatusBar2", 60, 1125, 5640, 225, BarLook{.blank = true});
  newPlotPicture(c, 1440, 5640, 5640, BasePanel, Pic1);
  BarMarker = newBarMarker(Pic1->widget());
  MaxLine = w67RangeLine(Pic1->widget());
  MinLine = w67RangeLine(Pic1->widget());
  MaxDot = w67Dot(Pic1->widget(), 0x0000FF);
  MinDot = w67Dot(Pic1->widget(), 0xFF0000);

  RefreshButton->Click = [this] { RefreshButton_Click(); };
  // The press comes before the click, so the old message is gone before the click's handler draws
  // and writes a new one.
  RefreshButton->MouseDown = [this](int, int, float, float) { ClearMessageBar(); };
  MetafileButton->Click = [this] { MetafileButton_Click(); };
  // The count line stays under W88: the metafile is of the plot that count belongs to (as on W68).
  HelpButton->Click = [this] { HelpButton_Click(); };
  DemoButton->Click = [this] { DemoButton_Click(); };
}

Form067::~Form067() = default;

void Form067::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form067::Form_Load() {
  // Outer size less inner size gives the frame, known only from a loaded window. The 120 is 60
  // twips at each side of the panel; the 930 + 600 = 1530 is the panel's top at 1440 plus 90 below
  // it. Change the layout in the constructor and these must change too.
  gForm067WidthAllowance = float(Width() - ScaleWidth() + 120);
  gForm067HeightAllowance = float(Height() - ScaleHeight() + 930 + 600);
  setSizeLimits(5880, 7575);
}

void Form067::Form_Resize() { m014ResizeForm067(); }

void Form067::RefreshButton_Click() {
  runHandler(this, "Refresh Button", [&] {
    m014InitForm067();
    // Comes after the drawing, since a resize has hidden the markers and they are placed from the
    // new plot.
    if (gShowIntervals == -1) m014ShowBarMarkers();
  });
}

void Form067::MetafileButton_Click() {
  m001CloseHelpWindow2();
  m019OpenMetafileWindow(67, Pic1->ScaleWidth(), Pic1->ScaleHeight());
}

void Form067::HelpButton_Click() { m001ShowHelpWindow(67, Caption()); }

void Form067::DemoButton_Click() {
  Form* manager = FormRegistry::find(63);
  // The handler runs on behalf of window 63 when that is open, and on behalf of this window
  // otherwise.
  runHandler(manager ? manager : static_cast<Form*>(this), "Q Demo Button", [&] {
    m001CloseHelpWindow2();
    ZOrder(0);
    m014OpenForm151();
  });
}

void m014ResizeForm067() {
  gCurrentProcName = "m014ResizeForm067";
  if (gSuppressEvents == 1) return;
  Form067* w = FormRegistry::findType<Form067>();
  if (!w) return;
  // Done before the size tests, so a resize that ends early still leaves the manager's Intervals
  // button enabled.
  if (Form063* manager = FormRegistry::findType<Form063>()) manager->IntervalsButton->setEnabled(true);
  const float tpp = gTwipsPerPixel;
  // Rounded down to whole pixels so that the panel's edges fall on the pixel grid: with 15 twips
  // per pixel, 5650 twips left over give floor(376.67) = 376 pixels, that is 5640 twips.
  const float width = tpp * std::floor((float(w->Width()) - gForm067WidthAllowance) / tpp);
  const float height = tpp * std::floor((float(w->Height()) - gForm067HeightAllowance) / tpp);
  // A frame re-laid out at the same outer size (another title bar for the MDI child) hands on a
  // Resize that leaves the panel as it is: the plot, its markers and its message line still hold,
  // and clearing the line alone would leave a drawn plot without its count.
  if (gQuantilePlotNeedsRedraw == 0 && panelKeepsSize(*w->BasePanel, width, height)) return;
  w->MessageBar->setCaption("");
  gUnivariatePanelWidth = width;
  gUnivariatePanelHeight = height;
  // A panel this small is not laid out: the controls keep their places, although the two globals
  // already hold the new size.
  if (gUnivariatePanelWidth < 240 || gUnivariatePanelHeight < 240) return;
  const int panelWidth = int(gUnivariatePanelWidth);
  w->BasePanel->Move(60, 1440, panelWidth, int(gUnivariatePanelHeight));
  w->MessageBar->Move(60, 60, panelWidth, 225);
  w->StatusBar1->Move(60, 840, panelWidth, 225);
  w->StatusBar2->Move(60, 1125, panelWidth, 225);
  // The picture sits 60 twips inside the panel on every side, hence 120 less in both directions.
  gUnivariatePicWidth = gUnivariatePanelWidth - 120;
  gUnivariatePicHeight = gUnivariatePanelHeight - 120;
  w->Pic1->Move(60, 60, int(gUnivariatePicWidth), int(gUnivariatePicHeight));
  // Keeps the buttons against the panel's right edge. At a panel width of 5640 Help lands at 5640
  // + 60 - 375 = 5325 and Demo, with a gap of 105, at 4245, the places the constructor gives them.
  w->HelpButton->setLeft(panelWidth + 60 - 375);
  w->DemoButton->setLeft(panelWidth + 60 - 375 - 105 - 975);
  m014HideBarMarkers();
  w->Pic1->Cls();
  // While this is set, the test for an unchanged size above cannot skip a resize, so a blanked
  // picture is not taken for a finished plot.
  gQuantilePlotNeedsRedraw = 1;
  w->RefreshButton->setEnabled(true);
  if (w->Visible()) w->RefreshButton->SetFocus();
}

void m014InitForm067() {
  gCurrentProcName = "m014InitForm067";
  Form067& w = form<Form067>();
  m001StyleButton1(*w.MetafileButton);
  m001StyleButton1(*w.DemoButton);
  m001StyleButton7(*w.RefreshButton);
  m001StyleButton6(*w.HelpButton);
  // Runs the procedure registered under this code, so installForm067() must have been called
  // before.
  m001ShowProcessing(opInitForm067);
}

// Made for the pictures of both windows 67 and 68; the caller owns the result. It has no place of
// its own until m014ShowBarMarkers() gives it one.
std::unique_ptr<ShapeControl> newBarMarker(QWidget* picture) {
  auto m = std::make_unique<ShapeControl>(picture);
  m->setShape(0);
  m->setBorderColor(0);
  m->setBorderStyle(3);
  m->setDrawMode(6);
  m->setVisible(false);
  return m;
}

void showUnivariateMessage(Panel3D& bar, const std::string& text, int32_t back, int32_t fore) {
  bar.setCaption(text);
  bar.setBackColor(back);
  bar.setForeColor(fore);
}

void m014HideBarMarkers() {
  // Either window may be closed, so each is looked up and tested by itself.
  if (Form067* q = FormRegistry::findType<Form067>()) q->BarMarker->setVisible(false);
  if (Form068* h = FormRegistry::findType<Form068>()) h->BarMarker->setVisible(false);
}

void m014ShowBarMarkers() {
  gCurrentProcName = "m014ShowBarMarkers";
  Form067* q = FormRegistry::findType<Form067>();
  Form068* h = FormRegistry::findType<Form068>();
  BarMarkerPlaces p{};
  // Without a counting behind the histogram shown there is no bar to mark and no count to give.
  if (!q || !h || !m014BarMarkerPlaces(p)) {
    // Both markers go even when just one window is missing, so that a marker on one plot does not
    // stay without its partner on the other.
    m014HideBarMarkers();
    return;
  }
  q->BarMarker->Move(int(p.quantileLeft), int(p.quantileTop), int(p.quantileWidth), int(p.quantileHeight));
  q->BarMarker->setVisible(true);
  h->BarMarker->Move(int(p.histogramLeft), int(p.histogramTop), int(p.histogramWidth), int(p.histogramHeight));
  h->BarMarker->setVisible(true);
  // The format groups thousands and keeps a lone zero: 12345 reads "12,345" and 0 reads "0".
  h->MessageBar->setCaption(" Number of points = " + vbFormat(p.count, "###,##0"));
  h->MessageBar->setForeColor(0x00FFFF);
}

void installForm067() {
  registerProcessingProcedure(opInitForm067, [] {
    Form067& w = form<Form067>();
    // Read afresh from the control before each drawing on the screen, because the metafile row
    // below hands out pointers to the same two floats.
    gUnivariatePicWidth = w.Pic1->ScaleWidth();
    gUnivariatePicHeight = w.Pic1->ScaleHeight();
    w.StatusBar1->setCaption("");
    w.StatusBar2->setCaption("");
    m014LockedInitForm067(*w.Pic1);
  });
  // Lets the plotting code write a message without knowing the window; when the window is closed
  // the message is dropped.
  gForm067Message = [](const std::string& text, int32_t back, int32_t fore) {
    if (Form067* w = FormRegistry::findType<Form067>()) showUnivariateMessage(*w->MessageBar, text, back, fore);
  };
  MetafilePlot row;
  row.WindowNumber = 67;
  row.ClipboardCode = opForm067MetafileToClipboard;
  row.ClipboardProcedure = "m019Form067MetafileToClipboard";
  row.Draw = [](DrawingTarget& t) {
    // The markers over W67 keep the geometry of the picture on the screen.
    const UnivariateGeometry screen = captureUnivariateGeometry();
    // Restoring in a destructor brings the screen's geometry back on every way out of the drawing,
    // an exception included. The captured geometry is declared first, so it outlives the object
    // that refers to it.
    struct Restore {
      const UnivariateGeometry& g;
      ~Restore() { restoreUnivariateGeometry(g); }
    } restore{screen};
    m014LockedInitForm067(t);
  };
  row.PictureWidth = &gUnivariatePicWidth;
  row.PictureHeight = &gUnivariatePicHeight;
  row.Refusal = [] { return m014Form067ExportRefusal(); };
  registerMetafilePlot(row);
}
