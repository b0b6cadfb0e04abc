/*
 * Hosts the window of the Quantile Separation Array and sends its drawing through the shared
 * array-window helpers. Buttons and outside callers go to m015InitForm174, which prepares the
 * controls and starts opInitForm174; the procedure registered for that operation draws the picture
 * with m015LockedInitForm174. The metafile export uses the same drawing routine with another
 * target, so screen and export share one picture. installForm174 has to run before the window is
 * first drawn or exported, since it makes these connections.
 */
#include "plots/quantile-arrays/ui/form174_quantile_separation_array.h"

#include "cube/cube_state.h"
#include "drawing/header_places.h"
#include "drawing/metafile_export.h"
#include "drawing/ui/form088_create_metafile.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile-arrays/quantile_array_drawing.h"
#include "plots/quantile-arrays/quantile_array_layout.h"
#include "plots/quantile-arrays/ui/form205_box_and_whisker_plots.h"
#include "plots/quantile-arrays/ui/quantile_array_window.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/suppress_events.h"
#include "shell/ui/array_header_picture.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/plot_window_parts.h"
#include "shell/ui/window_parts.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"

namespace {
constexpr int kForm174PanelTop = 855;      // the base panel under the buttons and the status bar
constexpr int kForm174HeaderHeight = 450;  // the outside header

// Tells whether the header is drawn within the picture; if not, it has the strip of its own, Pic2.
// The setting is read at each call, so a change shows at the next layout.
bool form174HeaderInside() { return headerInside(HeaderPlace::QSeparationArray) != 0; }

// Gathers the controls the shared helpers work on, together with this window's header height, so
// that layout and drawing use the same values.
QuantileArrayControls form174Controls(Form174& w) { return quantileArrayControls(w, kForm174HeaderHeight); }
}  // namespace

Form174::Form174()
    : Form(174, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm174Caption);
  Move(5700, 120, 9195, 11025);
  QWidget* c = client();
  StatusBar = newBar(c, "StatusBar", 60, 60, 6855, 225);
  RefreshButton = newButton(c, "", "R", 60, 375, 375);
  MetafileButton = newButton(c, "", "&Metafile", 540, 375, 1095);
  HelpButton = newButton(c, "", "?", 6540, 375, 375);
  // Lies left of the visible area at -2000. It is there to take the focus away from the buttons
  // the user has pressed.
  DummyButton = newButton(c, "", "Dummy", -2000, 375, 795);
  const char* orderCaptions[2] = {"Across", "Down"};
  for (int i = 0; i < 2; ++i) {
    DirX[size_t(i)] = std::make_unique<OptionButton>(c);
    DirX[size_t(i)]->setCaption(orderCaptions[i]);
    DirX[size_t(i)]->setFont(boldFont("Arial", 8));
    DirX[size_t(i)]->Move(2880, 360 + 210 * i, 1095, 210);
    // The index is captured by value, as the loop variable is gone when the click comes: 0 is
    // Across, 1 is Down.
    DirX[size_t(i)]->Click = [this, i] { DirX_Click(i); };
  }
  // The header strip and the base panel start at the same top; placeQuantileArrayPictures arranges
  // them according to where the header goes.
  Pic2 = newArrayHeaderPicture(c, kForm174PanelTop, 6855, kForm174HeaderHeight);
  newPlotPicture(c, kForm174PanelTop, 6855, 6855, BasePanel, Pic1);
  // Both boxes are children of the picture, so they are placed in its coordinates and lie over the
  // drawing without being part of it.
  NameBox174 = newQuantileArrayBox(Pic1->widget(), 0xFFFF00);
  RedCellBox = newQuantileArrayBox(Pic1->widget(), 0x0000FF);

  RefreshButton->Click = [this] { RefreshButton_Click(); };
  MetafileButton->Click = [this] { MetafileButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form174::~Form174() = default;

void Form174::Form_Load() { loadQuantileArrayWindow(*this); }

void Form174::Form_Resize() { m015ResizeForm174(); }

void Form174::RefreshButton_Click() {
  runHandler(this, "Refresh Button", [&] {
    RedCellBox->setVisible(false);
    m015InitForm174();
    // The box plots drawn again mark the selected cell's name in the array.
    m037RedrawShownBoxPlots();
    DummyButton->SetFocus();
  });
}

void Form174::MetafileButton_Click() {
  runHandler(this, "Metafile Button", [&] {
    m001CloseHelpWindow2();
    // The picture's present size goes along with the window number. The same 174 is given to the
    // metafile row in installForm174.
    m019OpenMetafileWindow(174, Pic1->ScaleWidth(), Pic1->ScaleHeight());
  });
}

void Form174::HelpButton_Click() { m001ShowHelpWindow(174, Caption()); }

void Form174::DirX_Click(int index) {
  // Setting an option from code under SuppressEvents must not store the order or draw the array
  // again.
  if (gSuppressEvents == 1) return;
  runHandler(this, "Across/Down Button", [&] {
    // The order is set before the redraw, which numbers the cells by it.
    setQuantileArrayOrder(index, *DummyButton);
    m015InitForm174();
  });
}

void m015ResizeForm174() {
  gCurrentProcName = "m015ResizeForm174";
  if (gSuppressEvents == 1) return;
  Form174* w = FormRegistry::findType<Form174>();
  // A resize can come when the window is not registered; there is nothing to lay out then.
  if (!w) return;
  const QuantileArrayControls c = form174Controls(*w);
  // When the pictures are not fitted anew, the boxes and the focus stay as they are.
  if (!fitQuantileArrayPictures(c, form174HeaderInside())) return;
  // Both boxes still have the places of the old cell sizes, so they are hidden before the box of
  // cell 1 is placed for the new size.
  w->NameBox174->setVisible(false);
  w->RedCellBox->setVisible(false);
  placeFirstCellBox(*w->RedCellBox, uniArrayInUse().Columns, uniArrayInUse().Rows);
  readyQuantileArrayRefresh(c);
}

// Moves the pictures without blanking them or touching the boxes, unlike the resize.
// installForm174 hands it to the shared calls in gForm174Calls.
void m015AdjustForm174Pictures() {
  gCurrentProcName = "m015AdjustForm174Pictures";
  if (gSuppressEvents == 1) return;
  Form174* w = FormRegistry::findType<Form174>();
  if (!w) return;
  placeQuantileArrayPictures(form174Controls(*w), form174HeaderInside());
}

void m015InitForm174() {
  gCurrentProcName = "m015InitForm174";
  Form174& w = form<Form174>();
  prepareQuantileArrayWindow(form174Controls(w), kForm174Caption);
  // The box and the header strip go before the drawing starts, so that neither stays from the last
  // picture.
  w.RedCellBox->setVisible(false);
  w.Pic2->setVisible(false);
  m001ShowProcessing(opInitForm174);
}

void installForm174() {
  setQuantileArrayCalls<Form174>(gForm174Calls, m015AdjustForm174Pictures);
  // The window is looked up when the operation runs, not when it is registered, so no reference is
  // kept from one drawing to the next.
  registerProcessingProcedure(opInitForm174,
                              [] { drawQuantileArrayOnScreen(form174Controls(form<Form174>()), m015LockedInitForm174); });
  installSVProcedure(SVProc::m015InitForm174, [] { m015InitForm174(); });
  // The box plots follow the array, since drawing them marks a name in it.
  registerSVRedraw(SV::QuantileSeparationArray, [] {
    m015InitForm174();
    m037RedrawShownBoxPlots();
  });
  MetafilePlot row = quantileArrayMetafileRow(174, opForm174MetafileToClipboard, "m019Form174MetafileToClipboard");
  // Draws straight to the given target and leaves out the on-screen steps of
  // drawQuantileArrayOnScreen.
  row.Draw = [](DrawingTarget& t) { m015LockedInitForm174(t); };
  registerMetafilePlot(row);
}
