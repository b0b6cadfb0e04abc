/*
 * Runs the sunflower plot matrix window, from preparing it to drawing it and answering clicks on
 * its cells. m020InitForm082 readies the window and starts a processing operation; the procedure
 * that installForm082 registered for that operation draws into Pic1 and then sets the two frames.
 * So installForm082 has to run before the first drawing is asked for. A resize only fits the
 * controls and sets gSunflowerMatrixDrawnCount to 0, and clicks and frames then do nothing until a
 * new drawing. A click changes the measure choice, saves it, moves the frames and refills W86.
 */
#include "plots/sunflower/ui/form082_sunflower_plot_matrix.h"

#include <cmath>

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/drawing_interface.h"
#include "drawing/metafile_export.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/matrix/scatter_matrix.h"
#include "plots/sunflower/double_sunflower_plot.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_settings.h"
#include "plots/sunflower/sunflower_matrix.h"
#include "plots/sunflower/ui/sunflower_window_parts.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/screen_metrics.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/plot_window_parts.h"
#include "shell/ui/window_parts.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "plots/sunflower/ui/form086_virtual_plot_matrix.h"
#include "drawing/header_places.h"

namespace {
bool form082HeaderInside() { return headerInside(HeaderPlace::SunflowerMatrix) != 0; }

// The header placement is read anew on each call, so a changed placement takes effect at the next
// fit or snap.
SunflowerWindowLayout form082Layout(Form082& w) {
  return {w, *w.Pic2, *w.BasePanel, *w.Pic1, *w.HelpButton, gSunflowerPanelWidth, gSunflowerPanelHeight,
          gForm082WidthAllowance, gForm082HeightAllowance, form082HeaderInside()};
}

// The drawn count comes first: after a resize the position arrays may still hold the old cells,
// and no frame may be set from them. A row or column below 1, or outside the arrays, is refused
// before anything is read.
bool form082CellShown(int16_t row, int16_t column) {
  return gSunflowerMatrixDrawnCount > 0 && row >= 1 && column >= 1 && gSunflowerCellPlotLefts.inRange(row, column);
}

// A frame on cell (row, column), `inset` twips inside the cell's outline on every side. The
// frames draw their borders inside their rectangles: the scale labels stand right against the
// matrix's outer cells, and a border reaching out of a cell would cover their nearest digits.
void placeForm082Frame(ShapeControl& box, int16_t row, int16_t column, float inset) {
  const float p = gTwipsPerPixel;
  // The stored lefts and tops belong to the plot inside the cell, so the margin is taken off to
  // reach the cell's outline.
  const float left = gSunflowerCellPlotLefts(row, column) - gSunflowerCellMargin + inset;
  const float top = gSunflowerCellPlotTops(row, column) - gSunflowerCellMargin + inset;
  // One pixel is added so that the frame covers the outline's far edge too, and the inset comes
  // off twice, once for each side.
  box.Move(int(std::lround(left)), int(std::lround(top)), int(std::lround(gSunflowerCellWidth + p - 2 * inset)),
           int(std::lround(gSunflowerCellHeight + p - 2 * inset)));
  box.setVisible(true);
}

void hideForm082Frames(Form082& w) {
  w.RedBox->setVisible(false);
  w.BlueBox->setVisible(false);
}
}  // namespace

Form082::Form082() : SunflowerPlotWindow(82, &m020InitForm082) {
  setCaption(kForm082Caption);
  Move(60, 348, 6960, 7464);
  QWidget* c = client();
  RefreshButton = newButton(c, "", "R", 60, 75, 375);
  MetafileButton = newButton(c, "", "&Metafile", 540, 75, 1095);
  EdgeBinCheck = newEdgeBinCheck(c);
  HelpButton = newButton(c, "", "?", 6525, 75, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 300, 975);
  Pic2 = newSunflowerHeaderStrip(c);
  newPlotPicture(c, 555, 6840, 6840, BasePanel, Pic1);
  // Colours are written blue-green-red: 0xFF0000 is blue and 0x0000FF is red.
  BlueBox = newCellFrame(Pic1->widget(), 0xFF0000);
  RedBox = newCellFrame(Pic1->widget(), 0x0000FF);
  BlueBox->setBorderStyle(6);
  RedBox->setBorderStyle(6);

  RefreshButton->Click = [this] { RefreshButton_Click(); };
  wireSunflowerControls();
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
}

Form082::~Form082() = default;

void Form082::Form_Load() {
  // Outer size less client size is what the window's borders and caption take; the constant is
  // added for the space round the plot. With an outer width 120 above the client width, the
  // allowance is 240.
  gForm082WidthAllowance = float(Width() - ScaleWidth() + 120);
  gForm082HeightAllowance = float(Height() - ScaleHeight() + 630);
  setSizeLimits(int(kForm082MinWidth), int(kForm082MinHeight));
}

void Form082::Form_Resize() { m020ResizeForm082(); }

void Form082::RefreshButton_Click() {
  runHandler(this, "Refresh Button", [&] {
    m020InitForm082();
    // The window is looked up again after the drawing, so the focus is set only if it is still
    // loaded. The dummy button lies left of the visible area, so no button in view keeps the
    // focus.
    if (Form082* w = FormRegistry::findType<Form082>()) w->DummyButton->SetFocus();
  });
}

void Form082::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1 && button != 2) return;
  runHandler(this, "Click Plot", [&] {
    int16_t row = 0, column = 0;
    // A blank picture, or a point on no cell, ends the click before any choice is changed.
    if (gSunflowerMatrixDrawnCount == 0 || !m020MatrixCellAt(x, y, row, column)) return;
    if (button == 1) {
      m020ChooseRedCell(row, column);
      saveFixedPlotChoice();
      // The red frame goes straight to the clicked cell and must be visible before m020ShowBlueBox
      // runs, which lifts it over the blue one only when it is showing.
      placeForm082Frame(*RedBox, row, column, 0);
      RedBox->ZOrder(0);
      m020ShowBlueBox();
    } else if (m020ChooseRunningCell(row, column)) {
      saveRunningPlotChoice();
      m020ShowRedBox();
      m020ShowBlueBox();
    }
    m020InitForm086();
    if (Form* diagram = FormRegistry::find(86)) {
      diagram->ZOrder(0);
      // The diagram comes forward to show the new pairs, but not over the measure list: the
      // default places of the two overlap, and W81's list and Plot button must stay in reach.
      Form* measures = FormRegistry::find(81);
      if (measures && measures->Visible() && formsOverlap(*diagram, *measures)) measures->ZOrder(0);
    }
  });
}

void m020ShowRedBox() {
  gCurrentProcName = "m020ShowRedBox";
  Form082* w = FormRegistry::findType<Form082>();
  // The cell is looked up before the window is tested, so gRedBoxRow and gRedBoxColumn are brought
  // up to date even with W82 not loaded.
  m020FindRedBoxCell();
  if (!w || !form082CellShown(gRedBoxRow, gRedBoxColumn)) return;
  placeForm082Frame(*w->RedBox, gRedBoxRow, gRedBoxColumn, 0);
  w->RedBox->ZOrder(0);
}

void m020ShowBlueBox() {
  gCurrentProcName = "m020ShowBlueBox";
  Form082* w = FormRegistry::findType<Form082>();
  m020FindBlueBoxCell();
  if (!w || !form082CellShown(gBlueBoxRow, gBlueBoxColumn)) return;
  // Fixed = running: the blue frame stands inside the red one, so both show.
  const bool onRed = gBlueBoxRow == gRedBoxRow && gBlueBoxColumn == gRedBoxColumn;
  // For a cell 1500 twips wide at 15 twips to the pixel, the red frame is 1515 wide; the blue one
  // on the same cell starts 45 further in and is 1515 - 90 = 1425 wide.
  placeForm082Frame(*w->BlueBox, gBlueBoxRow, gBlueBoxColumn, onRed ? 45.0f : 0.0f);
  if (w->RedBox->Visible()) w->RedBox->ZOrder(0);
}

void m020InitForm082() {
  gCurrentProcName = "m020InitForm082";
  Form082& w = form<Form082>();
  m001StyleButton5(*w.MetafileButton);
  m001StyleButton7(*w.RefreshButton);
  m001StyleButton6(*w.HelpButton);
  // Frames and header strip go out of sight before the drawing starts and come back only after it
  // succeeds, so a failed drawing leaves none of them at an old place.
  hideForm082Frames(w);
  w.Pic2->setVisible(false);
  showSunflowerProcessing(opInitForm082);
}

void m020ResizeForm082() {
  // While events are suppressed, a size change leaves the drawn matrix valid and its cells
  // clickable.
  if (gSuppressEvents == 1) return;
  Form082* w = FormRegistry::findType<Form082>();
  if (!w) return;
  // When the fit reports false, the procedure stops here and the drawn matrix still counts.
  if (!fitSunflowerWindow(form082Layout(*w))) return;
  hideForm082Frames(*w);
  // The picture shows no matrix now: no cell may answer a click, nothing may be exported.
  gSunflowerMatrixDrawnCount = 0;
  w->RefreshButton->setEnabled(true);
  if (w->Visible()) w->RefreshButton->SetFocus();
}

namespace {
void layOutForm082() {
  if (Form082* w = FormRegistry::findType<Form082>()) snapSunflowerWindow(form082Layout(*w));
}
}  // namespace

void installForm082() {
  registerProcessingProcedure(opInitForm082, [] {
    Form082& w = form<Form082>();
    // The picture's present size is stored before the drawing. W84's drawing writes the same two
    // globals, and the metafile row below points at them.
    gPlotWidth = w.Pic1->ScaleWidth();
    gPlotHeight = w.Pic1->ScaleHeight();
    const bool drawn = m020LockedInitForm082(*w.Pic1);
    {
      // The check box only shows gEdgeBins here; suppression keeps this from passing for a user's
      // click. It is set before the test of the result, so it is right even when nothing was
      // drawn.
      SuppressEvents guard;
      w.EdgeBinCheck->setValue(gEdgeBins);
    }
    if (!drawn) return;
    if (!form082HeaderInside()) w.Pic2->setVisible(true);
    // Red comes before blue, because m020ShowBlueBox compares its cell with the red one to decide
    // on the inset.
    m020ShowRedBox();
    m020ShowBlueBox();
  });
  gForm082LayoutProcedure = &layOutForm082;
  gForm082OutsideHeaderProcedure = [](int16_t dimension) {
    if (Form082* w = FormRegistry::findType<Form082>()) drawSunflowerOutsideHeader(*w->Pic2, dimension);
  };
  MetafilePlot row;
  row.WindowNumber = 82;
  row.ClipboardCode = opForm082MetafileToClipboard;
  row.ClipboardProcedure = "m019Form082MetafileToClipboard";
  // The metafile is drawn with the scale mode of the screen's drawing.
  row.Draw = [](DrawingTarget& t) {
    const ScaleModeInUse sunflowerScale(sunflowerScaleMode(scaleModeInUse()));
    m020LockedInitForm082(t);
  };
  row.PictureWidth = &gPlotWidth;
  row.PictureHeight = &gPlotHeight;
  row.Refusal = [] { return m020Form082ExportRefusal(); };
  registerMetafilePlot(row);
  installSVProcedure(SVProc::m020InitForm082, [] { m020InitForm082(); });
  installSVProcedure(SVProc::m020ResizeForm082, [] { m020ResizeForm082(); });
  installSVProcedure(SVProc::m020ShowRedBox, [] { m020ShowRedBox(); });
  installSVProcedure(SVProc::m020ShowBlueBox, [] { m020ShowBlueBox(); });
  registerSVRedraw(SV::SunflowerPlotMatrix, [] { m020InitForm082(); });
}
