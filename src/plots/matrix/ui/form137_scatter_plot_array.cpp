/*
 * Draws the scatter plot array in its window and turns clicks on the picture into choices of
 * measures or free plots. m028InitForm137 prepares the controls and starts operation 39, whose
 * procedure drawForm137 draws the cells and, in Based mode, marks the fixed and running ones. A
 * click is matched to a cell of the last drawing, and the mode decides which handler stores the
 * result and refills the other windows. A resize blanks the picture and forgets the cells, so a
 * new drawing must follow. installForm137 has to run first, as it registers the operation and the
 * drawing's calls back to the window.
 */
#include "plots/matrix/ui/form137_scatter_plot_array.h"

#include <cmath>

#include "brushing/separation_defaults.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/metafile_export.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/matrix-plot/scatter_array_drawing.h"
#include "plots/matrix/free_plots.h"
#include "plots/matrix/plot_array_state.h"
#include "plots/matrix/ui/form186_acknowledge.h"
#include "plots/scatter/separation_legend.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/screen_metrics.h"
#include "shell/suppress_events.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/plot_window_parts.h"
#include "shell/ui/window_parts.h"
#include "subsets/record_list_state.h"
#include "workspaces/sv_procedures.h"
#include "plots/matrix/ui/form131_base_measure.h"
#include "plots/matrix/ui/form134_array_measures.h"
#include "plots/matrix/ui/form172_free_scatter_plots.h"
#include "plots/matrix/ui/form130_virtual_scatter_plot_matrix.h"
#include "drawing/header_places.h"

namespace {
constexpr int kForm137PanelTop = 855;
constexpr int kForm137HeaderStrip = 450 + 120;  // the outside header picture and its gap

bool form137HeaderInside() { return headerInside(HeaderPlace::PlotArray) == 1; }

// The panel and the pictures for the window's size; false when it leaves no room for a picture.
bool layOutForm137(Form137& w) {
  // With the header outside, the panel starts 570 twips lower, at 1425 instead of 855, and is 570
  // less high, so its bottom edge stays put.
  const bool inside = form137HeaderInside();
  // The two extra sizes are set in Form_Load, so the window must have been loaded before this
  // runs.
  gPlotArrayPanelWidth = float(w.Width()) - gPlotArrayFormExtraWidth;
  gPlotArrayPanelHeight = float(w.Height()) - gPlotArrayFormExtraHeight - (inside ? 0.0f : kForm137HeaderStrip);
  // Leaves before any control moves. The two panel sizes above already hold the new values by
  // then.
  if (gPlotArrayPanelWidth < 240 || gPlotArrayPanelHeight < 240) return false;
  w.BasePanel->Move(60, inside ? kForm137PanelTop : kForm137PanelTop + kForm137HeaderStrip,
                    int(gPlotArrayPanelWidth), int(gPlotArrayPanelHeight));
  w.StatusBar->setWidth(int(gPlotArrayPanelWidth));
  w.Pic2->Move(60, kForm137PanelTop, int(gPlotArrayPanelWidth), 450);
  w.Pic1->Move(60, 60, int(gPlotArrayPanelWidth - 120), int(gPlotArrayPanelHeight - 120));
  // Read back after the move: the drawing needs the picture's inner size, not the size asked for.
  gArrayPictureWidth = float(w.Pic1->ScaleWidth());
  gArrayPictureHeight = float(w.Pic1->ScaleHeight());
  // Keeps the 375 wide button flush with the panel's right edge, the panel starting at 60.
  w.HelpButton->setLeft(int(gPlotArrayPanelWidth + 60 - 375));
  return true;
}

// The window's size after the grid grew its cells (events off, nothing cleared).
void growForm137() {
  Form137* w = FormRegistry::findType<Form137>();
  if (!w) return;
  // layOutForm137 takes the header strip off the window's height, so it is added here to arrive at
  // the same panel height.
  const float strip = form137HeaderInside() ? 0.0f : float(kForm137HeaderStrip);
  // Kept aside because layOutForm137 overwrites both with what it measures from the picture.
  const float pictureWidth = gArrayPictureWidth, pictureHeight = gArrayPictureHeight;
  {
    // With events off m028ResizeForm137 returns at once; otherwise it would blank the picture and
    // forget the cells during the drawing. The layout it would have done is called directly below.
    SuppressEvents quiet;
    w->Move(w->Left(), w->Top(), int(std::lround(gPlotArrayPanelWidth + gPlotArrayFormExtraWidth)),
            int(std::lround(gPlotArrayPanelHeight + gPlotArrayFormExtraHeight + strip)));
  }
  layOutForm137(*w);
  // The cells keep the size the grid grew them to, whatever the screen let the window take.
  gArrayPictureWidth = pictureWidth;
  gArrayPictureHeight = pictureHeight;
}

void showForm137Order(Form137& w) {
  {
    // Checking the option by code would otherwise run DirX_Click and start another drawing.
    SuppressEvents quiet;
    w.DirX[gPlotArrayOrderDown == 1 ? 1 : 0]->setValue(true);
  }
  w.StatusBar->setCaption(gPlotArrayOrderDown == 1 ? " The order is down successive columns of cells"
                                                   : " The order is across successive rows of cells");
}

// Operation 39 on the picture, and what the window shows of its outcome.
void drawForm137() {
  // The outcome decides what is shown: without a drawing the markers go, and only an empty subset
  // is explained in the status bar; with one, the order text and, in Based mode, the markers
  // appear.
  Form137& w = form<Form137>();
  w.StatusBar->setCaption("");
  const bool drawn = m028LockedInitForm137(*w.Pic1);
  if (!drawn) {
    w.hideMarkers();
    // The order in force is checked whether or not there was anything to draw.
    SuppressEvents quiet;
    w.DirX[gPlotArrayOrderDown == 1 ? 1 : 0]->setValue(true);
    if (gActiveRecordCount == 0) w.StatusBar->setCaption(" Subset is EMPTY: it contains no records.");
    return;
  }
  showForm137Order(w);
  if (freeMode() == 0) {
    // The fixed cell comes first because m028MarkRunningPlotCell compares with
    // gPlotArrayFixedCell, which must belong to this drawing. That second call also replaces
    // whatever the first drew for an earlier running cell.
    m028MarkFixedPlotCell();
    m028MarkRunningPlotCell();
  }
}

// Based mode: the new fixed or running plot of a click on cell k.
void basedCellClick(int16_t k) {
  // Role 0 is the fixed plot, any other value the running plot. Only the fixed branch changes the
  // whole array block, through a working copy.
  if (gPlotArrayClickRole == 0) {
    MeasureChoiceBlock choices = measureChoices();
    choices.FixedMeasure = plotArraySettings().PlotArrayMeasures(k);
    changeMeasureChoices(choices);  // stored with the selected cell
    PlotArrayBlock array = plotArrayWorkingCopy();
    array.PlotArraySelectedCell = k;
    setPlotArray(array);
  } else {
    MeasureChoiceBlock choices = measureChoices();
    choices.RunningMeasure = plotArraySettings().PlotArrayMeasures(k);
    changeMeasureChoices(choices);  // stored with the selected cell
    // The cell is stored as the selected one; the fixed plot's cell stays marked until the next load.
    storePlotArraySelectedCell(k);
  }
  // These windows are refilled once the choice is stored. The array itself is not drawn again
  // here; moving the marker of the clicked role is enough.
  m028InitForm130();
  m028InitForm131();
  m028InitForm134();
  if (gPlotArrayClickRole == 0) m028MarkFixedPlotCell();
  else m028MarkRunningPlotCell();
}

void freeCellClick(int16_t k) {
  // Uses the selected row and column, which Pic1_MouseDown sets before it calls this.
  m028ShowVioletBox();
  MeasureChoiceBlock choices = measureChoices();
  // A free plot has its own x and y, so both measures change: a cell with x 2 and y 5 makes 2 the
  // base and 5 the fixed measure.
  choices.BaseMeasure = plotArraySettings().FreePlotXMeasures(k);
  choices.FixedMeasure = plotArraySettings().FreePlotYMeasures(k);
  changeMeasureChoices(choices);  // stored with the current free plot
  setCurrentFreePlot(k);
  m028InitForm130();
  m028InitForm172();
}

void addCellToFreeArray(int16_t k) {
  // In the based array each cell plots the common base measure as x against its own measure as y.
  const int16_t x = measureChoices().BaseMeasure, y = plotArraySettings().PlotArrayMeasures(k);
  PlotArrayBlock array = plotArrayWorkingCopy();
  const bool added = plotArrayAddBasedCellToFree(array, k);
  // The array is stored only when the plot was added; W186 is shown in both cases and told which
  // it was.
  if (added) setPlotArray(array);
  showForm186(added, x, y);
}

// The frame rule of the markers: 15 twips out at the top left, the border inside the cell's
// right and bottom edges.
ArrayRect form137MarkerRect(int16_t k) {
  const ArrayGridGeometry& g = gPlotArrayGeometry;
  // A cell at 1000, 500 of 2000 by 1500 twips gets a shape at 985, 485 of 2045 by 1560.
  return {gPlotArrayCellLefts(k) - 15, gPlotArrayCellTops(k) - 15, g.CellWidth + 45, g.CellHeight + 60};
}
}  // namespace

// The base window is given gPlotArrayClickRole, the role basedCellClick reads, and the redraw
// procedure that the order options also use.
Form137::Form137() : PlotCellsWindow(137, gPlotArrayClickRole, &m028InitForm137) {
  setCaption(kForm137Caption);
  Move(60, 348, 7680, 8190);
  QWidget* c = client();
  StatusBar = newBar(c, "StatusBar", 60, 60, 7440, 225);
  RefreshButton = newButton(c, "", "R", 60, 375, 375);
  MetafileButton = newButton(c, "", "&Metafile", 540, 375, 1095);
  SSPanel1 = std::make_unique<Panel3D>(c);
  SSPanel1->Move(1800, 300, 1275, 555);
  DirX[0] = newPlotCellsOption(SSPanel1->inner(), "Across", 120, 60, 1035, 210);
  DirX[1] = newPlotCellsOption(SSPanel1->inner(), "Down", 120, 255, 1035, 210);
  newClickRoleOptions(c, 3120, 345, 570);
  HelpButton = newButton(c, "", "?", 7125, 375, 375);
  // Placed off the window at -2000: it exists to take the focus away from an option that was just
  // clicked.
  DummyButton = newButton(c, "", "Dummy", -2000, 360, 795, 315);
  newHeaderStrip(c, kForm137PanelTop, 7440);
  // Unlike W38's, this strip is white before a header is drawn on it.
  Pic2->setBackColor(0xFFFFFF);
  newPlotPicture(c, kForm137PanelTop, 7440, 6840, BasePanel, Pic1);
  // The frames are children of the picture, so Pic1 must exist by now, and they move in its
  // coordinates. Colours have blue in the high byte: 0x0000C0 is red and 0xFF0000 blue.
  RedFrameBox = newCellFrame(Pic1->widget(), 0x0000C0);
  BlueBox = newCellFrame(Pic1->widget(), 0xFF0000);
  VioletBox = newCellFrame(Pic1->widget(), 0xC000C0);
  LittleBlueSquare = std::make_unique<ShapeControl>(Pic1->widget());
  LittleBlueSquare->setShape(1);
  LittleBlueSquare->setBorderColor(0xFF0000);
  LittleBlueSquare->setFillStyle(0);
  LittleBlueSquare->setFillColor(0xFF0000);
  LittleBlueSquare->Move(0, 0, 165, 165);
  LittleBlueSquare->setVisible(false);

  // The index doubles as the order: 0 across and 1 down, as stored in gPlotArrayOrderDown.
  for (int i = 0; i < 2; ++i) DirX[size_t(i)]->Click = [this, i] { DirX_Click(i); };
  connectPlotCellsControls();
}

Form137::~Form137() = default;

void Form137::Form_Load() {
  // What the window needs besides the panel: its border, 855 above the panel and 75 below, and 60
  // on either side. A window 7680 wide with 7560 inside has an extra width of 240, which leaves a
  // panel of 7440.
  gPlotArrayFormExtraHeight = float(Height() - ScaleHeight() + 930);
  gPlotArrayFormExtraWidth = float(Width() - ScaleWidth() + 120);
  setSizeLimits(7200, 6000);
}

void Form137::Form_Resize() { m028ResizeForm137(); }

void Form137::DirX_Click(int index) {
  // Set while showForm137Order or drawForm137 checks the option by code.
  if (gSuppressEvents == 1) return;
  runHandler(this, "Across/Down Button", [&] {
    gPlotArrayOrderDown = int16_t(index);
    DummyButton->SetFocus();
    m028InitForm137();
  });
}

void Form137::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Plot", [&] {
    // 0 means the point lies in no cell; only then is the legend tried.
    const int16_t k = plotArrayHitCell(x, y);
    if (k != 0) {
      // Turns the cell number into its grid place, which depends on the order: in 2 rows by 3
      // columns cell 5 is row 2, column 2 across, but row 1, column 3 down. Zeros remain if no
      // place holds k, and m028ShowVioletBox then draws nothing.
      gPlotArraySelectedRow = 0;
      gPlotArraySelectedColumn = 0;
      for (int16_t r = 1; r <= gPlotArrayGridRows; ++r)
        for (int16_t c = 1; c <= gPlotArrayGridColumns; ++c)
          if (gPlotArrayCellNumbers(r, c) == k) {
            gPlotArraySelectedRow = r;
            gPlotArraySelectedColumn = c;
          }
      gPlotArrayDrawSelectedCell = k;
      // Free mode is tested first, so gSelectFreeModePlots matters only in Based mode.
      if (freeMode() != 0) freeCellClick(k);
      else if (gSelectFreeModePlots == 1) addCellToFreeArray(k);
      else basedCellClick(k);
      return;
    }
    if (gLegendHeight == 0) return;
    // A result of 0 means no legend entry was hit; otherwise the array is drawn again with the new
    // choice.
    if (m008ChooseLegendEntryAt(x, y, plotArrayLegendTop()) == 0) return;
    m028InitForm137();
  });
}

void Form137::frameCell(ShapeControl& box, int16_t k) {
  const ArrayRect r = form137MarkerRect(k);
  box.Move(int(std::lround(r.Left)), int(std::lround(r.Top)), int(std::lround(r.Width)), int(std::lround(r.Height)));
  box.setVisible(true);
}

void Form137::hideMarkers() {
  // Only the shapes are hidden; the fixed and running cell numbers keep their values.
  RedFrameBox->setVisible(false);
  BlueBox->setVisible(false);
  VioletBox->setVisible(false);
  LittleBlueSquare->setVisible(false);
}

namespace {
void placeLittleBlueSquare(Form137& w, int16_t k) {
  const ArrayGridGeometry& g = gPlotArrayGeometry;
  const float right = gPlotArrayCellLefts(k) + g.CellWidth, bottom = gPlotArrayCellTops(k) + g.CellHeight;
  // The square is 165 wide and ends 30 inside the cell's lower right corner: with the right edge
  // at 3000 it covers 2805 to 2970.
  w.LittleBlueSquare->Move(int(std::lround(right - 195)), int(std::lround(bottom - 195)), 165, 165);
  w.LittleBlueSquare->setVisible(true);
  // Brought to the front so that the red frame around the same cell cannot cover it.
  w.LittleBlueSquare->ZOrder(0);
}
}  // namespace

void m028MarkFixedPlotCell() {
  gCurrentProcName = "m028MarkFixedPlotCell";
  Form137* w = FormRegistry::findType<Form137>();
  // Cleared before the early returns, so no old cell number remains when the window is closed or
  // the measure has no cell.
  gPlotArrayFixedCell = 0;
  if (!w) return;
  w->LittleBlueSquare->setVisible(false);
  const int16_t k = plotArrayCellOfMeasure(measureChoices().FixedMeasure);
  if (k == 0) return;
  w->frameCell(*w->RedFrameBox, k);
  w->RedFrameBox->ZOrder(0);
  gPlotArrayFixedCell = k;
  // One cell with both roles shows the red frame and the little square instead of two frames. If
  // the fixed plot then moves from cell 4 to cell 2, the square goes and the blue frame returns
  // around cell 4.
  if (gPlotArrayRunningCell == k) {
    w->BlueBox->setVisible(false);
    placeLittleBlueSquare(*w, k);
  } else if (gPlotArrayRunningCell != 0) {
    w->frameCell(*w->BlueBox, gPlotArrayRunningCell);
  }
}

void m028MarkRunningPlotCell() {
  gCurrentProcName = "m028MarkRunningPlotCell";
  // Free mode has no running plot; this returns before the stored running cell is touched.
  if (freeMode() != 0) return;
  Form137* w = FormRegistry::findType<Form137>();
  gPlotArrayRunningCell = 0;
  if (!w) return;
  w->LittleBlueSquare->setVisible(false);
  // Hidden first, so a running measure without a cell leaves no blue frame behind.
  w->BlueBox->setVisible(false);
  const int16_t k = plotArrayCellOfMeasure(measureChoices().RunningMeasure);
  if (k == 0) return;
  gPlotArrayRunningCell = k;
  // The same rule as for the fixed plot: where the cells coincide, the square stands in for the
  // blue frame.
  if (gPlotArrayFixedCell == k) placeLittleBlueSquare(*w, k);
  else w->frameCell(*w->BlueBox, k);
}

void m028ShowVioletBox() {
  gCurrentProcName = "m028ShowVioletBox";
  Form137* w = FormRegistry::findType<Form137>();
  if (!w) return;
  // The selected place may date from a larger grid, so it is checked against the present one. The
  // cell number is checked too, since 5 plots in a 2 by 3 grid leave one place without a plot.
  const int16_t r = gPlotArraySelectedRow, c = gPlotArraySelectedColumn;
  if (r < 1 || c < 1 || r > gPlotArrayGridRows || c > gPlotArrayGridColumns || !gPlotArrayCellNumbers.inRange(r, c))
    return;
  const int16_t k = gPlotArrayCellNumbers(r, c);
  if (k < 1 || k > gPlotArrayCellCount) return;
  w->frameCell(*w->VioletBox, k);
  w->VioletBox->ZOrder(0);
}

void m028SelectPlotArrayCell() {
  gCurrentProcName = "m028SelectPlotArrayCell";
  // The state is loaded before the copy is taken, so that the selected cell is worked out from the
  // loaded measures.
  m028LoadArrayState();
  PlotArrayBlock array = plotArrayWorkingCopy();
  array.PlotArraySelectedCell = plotArrayCellOfFixedMeasure(array, measureChoices().FixedMeasure);
  // Every drawing starts from the header: the choice goes there, in memory only.
  holdPlotArray(array);
}

void m028InitForm137() {
  gCurrentProcName = "m028InitForm137";
  Form137& w = form<Form137>();
  w.styleButtons();
  Form* w88 = FormRegistry::find(88);
  w.MetafileButton->setBackColor(w88 && w88->Visible() ? 0xFFFFFF : 0xE0E0E0);
  w.Pic2->setVisible(false);
  const bool based = freeMode() == 0;
  w.OptionF->setVisible(based);
  w.OptionR->setVisible(based);
  // While free plots are being picked, a click adds a plot and sets no fixed or running measure,
  // so both role options are disabled. Events are off because the role is shown by setting an
  // option.
  if (based) {
    SuppressEvents quiet;
    w.showClickRole();
    w.OptionF->setEnabled(gSelectFreeModePlots == 0);
    w.OptionR->setEnabled(gSelectFreeModePlots == 0);
  }
  // The frames belong to the cells of the previous drawing and must be gone before the new one.
  w.hideMarkers();
  m001ShowProcessing(opInitForm137);
  // Needs the finished drawing: the cell count and the grid come from it, and nothing is marked
  // when no cell was drawn. The cell is located first because m028ShowVioletBox reads the selected
  // row and column.
  if (!based && gPlotArrayCellCount > 0) {
    m028LocateSelectedCell();
    m028ShowVioletBox();
  }
}

// Moves the controls only; unlike m028ResizeForm137 it keeps the picture, the cells and the
// markers. An exception from the layout ends here and does not reach the caller.
void m028LayoutForm137() {
  if (gSuppressEvents == 1) return;
  Form137* w = FormRegistry::findType<Form137>();
  if (!w) return;
  try {
    layOutForm137(*w);
  } catch (...) {
  }
}

void m028ResizeForm137() {
  if (gSuppressEvents == 1) return;
  Form137* w = FormRegistry::findType<Form137>();
  if (!w) return;
  // With no room for a picture, the old drawing and its cells are left alone.
  if (!layOutForm137(*w)) return;
  w->Pic2->Cls();
  w->Pic1->Cls();
  w->hideMarkers();
  // The picture is blank now: nothing may answer a click or be exported until the next drawing.
  plotArrayForgetCells();
  // A preview of the first cell at the new size of the based grid.
  const PlotArrayBlock& array = plotArraySettings();
  if (array.PlotArrayColumns > 0 && array.PlotArrayRows > 0) {
    const ArrayGridGeometry& g = gPlotArrayGeometry;
    const float width = gArrayPictureWidth - 180;
    const float height = gArrayPictureHeight - g.HeaderBand - 180 - g.HeaderGap - gTwipsPerPixel;
    // Solves n cells plus n - 1 gaps of 90 for the cell size. A picture 7320 wide leaves 7140, and
    // 3 columns give 7230 / 3 - 90 = 2320; back again, 3 * 2320 + 2 * 90 = 7140.
    const float cellWidth = (width + 90) / float(array.PlotArrayColumns) - 90;
    const float cellHeight = (height + 90) / float(array.PlotArrayRows) - 90;
    // Many rows in a low window can leave nothing for a cell; then no preview frame is shown.
    if (cellWidth > 0 && cellHeight > 0) {
      w->RedFrameBox->Move(60, int(std::lround(60 + g.HeaderBand + g.HeaderGap)), int(std::lround(cellWidth + 60)),
                           int(std::lround(cellHeight + 75)));
      w->RedFrameBox->setVisible(true);
    }
  }
  w->RefreshButton->setEnabled(true);
  // A resize can come before the window is shown, when it cannot take the focus.
  if (w->Visible()) w->RefreshButton->SetFocus();
}

void installForm137() {
  registerProcessingProcedure(opInitForm137, [] { drawForm137(); });
  // The drawing reaches the window through these two calls. Both look the window up each time and
  // do nothing when it is not open.
  gPlotArrayWindow.GrowWindow = [] { growForm137(); };
  gPlotArrayWindow.OutsideHeader = [] {
    Form137* w = FormRegistry::findType<Form137>();
    if (w) w->drawOutsideHeader(separationDimensionInUse());
  };
  MetafilePlot row;
  row.WindowNumber = 137;
  row.ClipboardCode = opForm137MetafileToClipboard;
  row.ClipboardProcedure = "m019Form137MetafileToClipboard";
  // Both exports (clipboard and file) lay the array out on the metafile's own size; the screen's
  // picture size comes back afterwards.
  row.Draw = [](DrawingTarget& t) {
    // The members take the screen's sizes when the object is made, and the destructor puts them
    // back even if the drawing throws.
    struct PictureSize {
      float width = gArrayPictureWidth, height = gArrayPictureHeight;
      ~PictureSize() {
        gArrayPictureWidth = width;
        gArrayPictureHeight = height;
      }
    } screen;
    gArrayPictureWidth = gMetafileWidth;
    gArrayPictureHeight = gMetafileHeight;
    // Calls the drawing itself and not drawForm137, so the steps for captions and markers are left
    // out.
    m028LockedInitForm137(t);
  };
  // An empty text lets the export go ahead. The empty subset is tested first, because pressing
  // Refresh would not help there.
  row.Refusal = []() -> std::string {
    if (gActiveRecordCount == 0) return " Subset is EMPTY: it contains no records.";
    if (gPlotArrayCellCount == 0) return " The plot is out of date: press Refresh first";
    return {};
  };
  registerMetafilePlot(row);
  installSVProcedure(SVProc::m028InitForm137, [] { m028InitForm137(); });
  installSVProcedure(SVProc::m028SelectPlotArrayCell, [] { m028SelectPlotArrayCell(); });
  installSVProcedure(SVProc::m028LocateSelectedCell, [] { m028LocateSelectedCell(); });
  installSVProcedure(SVProc::m028ShowVioletBox, [] { m028ShowVioletBox(); });
}
