/*
 * Shows the matrix of scatter plots and turns clicks on it into measure choices. A drawing starts
 * in m011InitForm038, which hides the frames and hands opInitForm038 to the Processing window; the
 * procedure registered under that code in installForm038 then draws into Pic1. The drawing reaches
 * back to the window through the hooks in gScatterMatrixWindowCalls, so installForm038 has to run
 * before the first drawing. Cell positions are shared as globals, which both the mouse handler and
 * the frame placement read. Resizing only lays out and blanks the picture.
 */
#include "plots/matrix/ui/form038_scatter_plot_matrix.h"

#include <cmath>

#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "drawing/header_places.h"
#include "drawing/metafile_export.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/matrix-plot/scatter_matrix_drawing.h"
#include "plots/matrix/scatter_matrix.h"
#include "plots/matrix/ui/form039_virtual_plot_matrix.h"
#include "plots/scatter/separation_legend.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/screen_metrics.h"
#include "shell/suppress_events.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/plot_window_parts.h"
#include "shell/ui/window_parts.h"
#include "workspaces/sv_procedures.h"

float gMatrixFormExtraWidth = 0;
float gMatrixFormExtraHeight = 0;

namespace {
bool matrixHeaderInside() { return headerInside(HeaderPlace::ScatterMatrix) == 1; }

// The outer rectangle of cell (column, row): its data area grown by the cell's inset, one pixel
// more, then `inset` twips in on every side. The frames draw their borders inside their
// rectangles: the scale labels stand right against the matrix's outer cells, and a border
// reaching out of a cell would cover their nearest digits.
void placeOnMatrixCell(ShapeControl& box, int16_t row, int16_t column, float inset) {
  // A larger inset moves the left and top edges in and takes twice that from the size, so the box
  // stays centred on its cell. With a cell 900 twips wide and 15 twips per pixel, inset 0 gives a
  // width of 915 and inset 45 gives 825.
  const float p = gTwipsPerPixel;
  const float left = gMatrixCellLefts(column, row) - gMatrixCellInset + inset;
  const float top = gMatrixCellTops(column, row) - gMatrixCellInset + inset;
  box.Move(int(std::lround(left)), int(std::lround(top)), int(std::lround(gMatrixCellWidth + p - 2 * inset)),
           int(std::lround(gMatrixCellHeight + p - 2 * inset)));
  box.setVisible(true);
}

// Guards the table reads in placeOnMatrixCell. The parameters come row first, while the tables are
// indexed column first.
bool matrixCellShown(int16_t row, int16_t column) {
  return row >= 1 && column >= 1 && gMatrixCellLefts.inRange(column, row);
}
}  // namespace

Form038::Form038() : PlotCellsWindow(38, gMatrixClickRole, &m011InitForm038) {
  setCaption(kForm038Caption);
  Move(6000, 120, 9720, 10335);
  QWidget* c = client();
  RefreshButton = newButton(c, "", "R", 60, 75, 375);
  MetafileButton = newButton(c, "", "&Metafile", 540, 75, 1095);
  SSPanel1 = std::make_unique<Panel3D>(c);
  SSPanel1->Move(1800, 0, 1635, 555);
  CorX[0] = newPlotCellsOption(SSPanel1->inner(), "Scatter Plots", 120, 45, 1455, 225);
  CorX[1] = newPlotCellsOption(SSPanel1->inner(), "Correlations", 120, 240, 1455, 225);
  newClickRoleOptions(c, 3540, 45, 285);
  HelpButton = newButton(c, "", "?", 6525, 75, 375);
  // Placed left of the visible area: it exists to take the focus, as CorX_Click has it do before a
  // redraw.
  DummyButton = newButton(c, "", "Dummy", -2000, 360, 915, 315);
  newHeaderStrip(c, 555, 6840);
  newPlotPicture(c, 555, 6840, 6840, BasePanel, Pic1);
  // Colours carry red in the low byte, so 0x0000C0 is the red frame and 0xFF0000 the blue one.
  RedBox = newCellFrame(Pic1->widget(), 0x0000C0);
  BlueBox = newCellFrame(Pic1->widget(), 0xFF0000);
  RedBox->setBorderStyle(6);
  BlueBox->setBorderStyle(6);

  // The index is captured by value because the loop variable is gone by the time a click arrives.
  for (int i = 0; i < 2; ++i) CorX[size_t(i)]->Click = [this, i] { CorX_Click(i); };
  connectPlotCellsControls();
}

Form038::~Form038() = default;

void Form038::Form_Load() {
  // These extras cover all that surrounds BasePanel, and m011ResizeForm038 subtracts them from the
  // outer size. The 120 is a 60 twip margin on each side; the 630 is the 555 above the panel plus
  // 75 below it.
  gMatrixFormExtraWidth = float(Width() - ScaleWidth() + 120);
  gMatrixFormExtraHeight = float(Height() - ScaleHeight() + 630);
  setSizeLimits(7080, 7875);
}

void Form038::Form_Resize() { m011ResizeForm038(); }

void Form038::CorX_Click(int index) {
  // The showCorrelationMode hook sets these options during a redraw; without this test a click
  // raised by that would start another redraw.
  if (gSuppressEvents == 1) return;
  runHandler(this, "Correlations", [&] {
    gMatrixCorrelationMode = int16_t(index);
    if (Visible()) DummyButton->SetFocus();
    m011InitForm038();
  });
}

void Form038::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Plot", [&] {
    int16_t row = 0, column = 0;
    // The height of the click decides its meaning: between gMatrixTop and gMatrixBottom it can
    // only mean a cell, and a miss between cells ends here without trying the legend.
    if (gMatrixTop <= y && y <= gMatrixBottom) {
      if (!matrixCellAt(x, y, row, column)) return;
      if (gMatrixClickRole == 0) {
        matrixFixedPlotClick(row, column);
        saveFixedPlotChoice();
        placeOnMatrixCell(*RedBox, row, column, 0);
        RedBox->ZOrder(0);
        m011ShowBlueBox();
      } else if (matrixRunningPlotClick(row, column)) {
        // Red comes before blue because m011ShowBlueBox compares its cell with gMatrixRedRow and
        // gMatrixRedColumn, which m011ShowRedBox looks up first.
        saveRunningPlotChoice();
        m011ShowRedBox();
        m011ShowBlueBox();
      }
      m011InitForm039();
      return;
    }
    // A legend height of 0 means there is no legend to hit. Otherwise its top lies below the
    // matrix and the scale text: with a bottom of 6000 and a text height of 200 it is 6290. A
    // chosen entry redraws the whole matrix, whereas a cell click only moves frames and refills
    // W39.
    if (gLegendHeight == 0) return;
    if (m008ChooseLegendEntryAt(x, y, 90 + gMatrixScaleTextHeight + gMatrixBottom) == 0) return;
    m011InitForm038();
  });
}

void m011ShowRedBox() {
  gCurrentProcName = "m011ShowRedBox";
  Form038* w = FormRegistry::findType<Form038>();
  if (!w) return;
  m011FindRedBoxCell();
  // A cell outside the tables leaves the frame as it is; hiding frames is the work of
  // m011InitForm038 and m011ResizeForm038.
  if (!matrixCellShown(gMatrixRedRow, gMatrixRedColumn)) return;
  placeOnMatrixCell(*w->RedBox, gMatrixRedRow, gMatrixRedColumn, 0);
  w->RedBox->ZOrder(0);
}

void m011ShowBlueBox() {
  gCurrentProcName = "m011ShowBlueBox";
  Form038* w = FormRegistry::findType<Form038>();
  if (!w) return;
  m011FindBlueBoxCell();
  if (!matrixCellShown(gMatrixBlueRow, gMatrixBlueColumn)) return;
  // On the red cell the blue frame stands inside the red one.
  const bool onRed = gMatrixBlueRow == gMatrixRedRow && gMatrixBlueColumn == gMatrixRedColumn;
  // At 15 twips per pixel, 45 twips set the blue frame three pixels inside the red one, so both
  // can be seen.
  placeOnMatrixCell(*w->BlueBox, gMatrixBlueRow, gMatrixBlueColumn, onRed ? 45.0f : 0.0f);
}

void m011InitForm038() {
  gCurrentProcName = "m011InitForm038";
  Form038& w = form<Form038>();
  w.styleButtons();
  // The frames stay hidden until the drawing calls showFrames, since the cells they stand on may
  // move or vanish.
  w.RedBox->setVisible(false);
  w.BlueBox->setVisible(false);
  w.Pic2->setVisible(false);
  w.showClickRole();
  // The mode in force is checked whether or not there is anything to draw.
  if (gScatterMatrixWindowCalls.showCorrelationMode) gScatterMatrixWindowCalls.showCorrelationMode();
  m001ShowProcessing(opInitForm038);
}

void m011ResizeForm038() {
  if (gSuppressEvents == 1) return;
  Form038* w = FormRegistry::findType<Form038>();
  if (!w) return;
  const bool inside = matrixHeaderInside();
  // Falls back to 15 twips per pixel while the real scale is not set, which keeps the divisions
  // below from dividing by zero.
  const float p = gTwipsPerPixel > 0 ? gTwipsPerPixel : 15.0f;
  const int top = inside ? 555 : 555 + 450 + 120;
  // Sizes are cut down to whole pixels: 9490 twips at 15 per pixel become 632 pixels, or 9480
  // twips. An outside header costs 570 in height, the same 450 + 120 that moves the panel's top
  // from 555 to 1125, so the bottom margin stays equal in both placements.
  gBasePanelWidth = std::floor((float(w->Width()) - gMatrixFormExtraWidth) / p) * p;
  gBasePanelHeight = std::floor((float(w->Height()) - gMatrixFormExtraHeight) / p) * p - (inside ? 0.0f : 570.0f);
  // Stops before any control moves; the plot is 120 smaller than the panel, so from here on it is
  // at least 120 each way.
  if (gBasePanelWidth < 240 || gBasePanelHeight < 240) return;
  w->BasePanel->Move(60, top, int(gBasePanelWidth), int(gBasePanelHeight));
  w->Pic2->Move(60, 555, int(gBasePanelWidth), 450);
  gPlotWidth = gBasePanelWidth - 120;
  gPlotHeight = gBasePanelHeight - 120;
  w->Pic1->Move(60, 60, int(gPlotWidth), int(gPlotHeight));
  // Keeps the button's right edge on the panel's: a panel width of 6840 gives 6525, the position
  // set in the constructor.
  w->HelpButton->setLeft(int(gBasePanelWidth + 60 - 375));
  w->Pic2->Cls();
  w->Pic1->Cls();
  w->RedBox->setVisible(false);
  w->BlueBox->setVisible(false);
  // The picture no longer shows a matrix: nothing may be exported until Refresh. Clicks still
  // act on the cells of the last drawing.
  gScatterMatrixDrawnSubset = 0;
  w->RefreshButton->setEnabled(true);
  if (w->Visible()) w->RefreshButton->SetFocus();
}

void installForm038() {
  registerProcessingProcedure(opInitForm038, [] {
    Form038& w = form<Form038>();
    gPlotWidth = w.Pic1->ScaleWidth();
    gPlotHeight = w.Pic1->ScaleHeight();
    m011LockedInitForm038(*w.Pic1);
  });
  gScatterMatrixWindowCalls.showCorrelationMode = [] {
    Form038* w = FormRegistry::findType<Form038>();
    if (!w) return;
    // Lasts to the end of the hook, so that checking the option does not run CorX_Click.
    SuppressEvents quiet;
    w->CorX[gMatrixCorrelationMode == 1 ? 1 : 0]->setValue(true);
  };
  gScatterMatrixWindowCalls.outsideHeader = [](int16_t dimension) {
    Form038* w = FormRegistry::findType<Form038>();
    if (w) w->drawOutsideHeader(dimension);
  };
  gScatterMatrixWindowCalls.showFrames = [] {
    m011ShowRedBox();
    m011ShowBlueBox();
  };
  MetafilePlot row;
  row.WindowNumber = 38;
  row.ClipboardCode = opForm038MetafileToClipboard;
  row.ClipboardProcedure = "m019Form038MetafileToClipboard";
  row.Draw = [](DrawingTarget& t) { m011LockedInitForm038(t); };
  // The size is given by address, so an export sees the values of the latest layout and not those
  // at registration.
  row.PictureWidth = &gPlotWidth;
  row.PictureHeight = &gPlotHeight;
  row.Refusal = [] { return m011Form038ExportRefusal(); };
  registerMetafilePlot(row);
}
