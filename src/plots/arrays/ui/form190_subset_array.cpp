/*
 * Runs the subset array's plot window: its buttons, the clicks on its picture, its layout after a
 * resize and its drawing. m040InitForm190 prepares the window and starts opInitForm190; the
 * procedure registered for that code by installSubsetArrayWindows does the drawing, so the
 * installation must come before the first drawing. Clicks are answered from the shared geometry
 * and cell corners, and only while gSubsetArrayDrawn is set. A resize clears the pictures and that
 * flag, and the grey box stands in until the next drawing.
 */
#include "plots/arrays/ui/form190_subset_array.h"

#include "brushing/separation_defaults.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/array_grid.h"
#include "drawing/metafile_export.h"
#include "drawing/scatter_cell_inputs.h"
#include "drawing/ui/form088_create_metafile.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/arrays/array_defaults.h"
#include "plots/arrays/array_settings.h"
#include "plots/arrays/subset_array.h"
#include "plots/arrays/ui/form189_select_subsets.h"
#include "plots/scatter/separation_legend.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/screen_metrics.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "subsets/subset_choices.h"
#include "subsets/ui/form159_active_subset_and_brush.h"
#include "subsets/ui/subset_windows.h"
#include "workspaces/ui/sv_lifecycle.h"
#include "drawing/header_places.h"

namespace {
bool subsetArrayHeaderInside() { return headerInside(HeaderPlace::SubsetArray) == 1; }
}  // namespace

Form190::Form190() : ArrayPlotWindow(190, kForm190Caption, gSubsetArrayGeometry, 225, 0x0000C0, 540) {
  GrayCellBox = std::make_unique<ShapeControl>(Pic1->widget());
  GrayCellBox->setShape(0);
  GrayCellBox->setBorderColor(0x808080);
  GrayCellBox->setBorderWidth(3);
  GrayCellBox->setVisible(false);
  RefreshButton->Click = [this] { RefreshButton_Click(); };
  MetafileButton->Click = [this] { MetafileButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
}

Form190::~Form190() = default;

void Form190::Form_Load() {
  ArrayPlotWindow::Form_Load();
  ArrayGridGeometry& g = gSubsetArrayGeometry;
  arrayGridSetHeader(g, subsetArrayGridParams(), true);
  float width = 0, height = 0;
  // The least height is what a single cell of 1800 by 1800 twips needs; the least width is fixed
  // at 7080.
  arrayWindowSizeForCell(g, 1800, 1800, 1, 1, gTwipsPerPixel, width, height);
  setSizeLimits(7080, int(height));
}

void Form190::Form_Resize() { m040ResizeForm190(); }

void Form190::RefreshButton_Click() {
  runHandler(this, "Refresh Button", [&] {
    // The marker is hidden before the redraw, as the cells may move; the ShowMarker call installed
    // below can put it back.
    RedCellBox->setVisible(false);
    m040InitForm190();
    DummyButton->SetFocus();
  });
}

void Form190::MetafileButton_Click() {
  m001CloseHelpWindow2();
  m019OpenMetafileWindow(190, float(Pic1->ScaleWidth()), float(Pic1->ScaleHeight()));
}

void Form190::HelpButton_Click() { m001ShowHelpWindow(190, Caption()); }

void Form190::DirX_Click(int index) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Across/Down Button", [&] {
    gSubsetArrayOrder = int16_t(index);
    DummyButton->SetFocus();
    RedCellBox->setVisible(false);
    m040InitForm190();
  });
}

void Form190::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Plot", [&] {
    if (!gSubsetArrayDrawn) return;  // the picture shows no array
    if (gLegendHeight != 0) {
      // The legend is tried before the grid. A click that picks an entry redraws and ends here;
      // any other goes on to the cells.
      if (m008ChooseLegendEntryAt(x, y, subsetArrayLegendTop()) != 0) {
        m040InitForm190();
        return;
      }
    }
    const SubsetArrayBlock& array = subsetArraySettings();
    const int16_t count = array.SubsetArrayCount < 16 ? array.SubsetArrayCount : int16_t(16);
    // The corner arrays count from 1, so the hit test is handed their first elements. The cell it
    // answers is also numbered from 1, with 0 for a click on no cell.
    const int16_t cell =
        arrayHitCell(gSubsetArrayGeometry, &gSubsetArrayCellLefts(1), &gSubsetArrayCellTops(1), count, x, y);
    if (cell == 0) return;
    RedCellBox->setVisible(false);
    placeMarker(gSubsetArrayCellLefts(cell), gSubsetArrayCellTops(cell));
    int16_t position = 0;
    m040FindSubsetIndex(array.SubsetArraySubsets(cell), position);
    if (position == 0) return;
    // Kept so that m040ShowSelectedCellBox can frame the same cell again later.
    gSubsetArraySelectedCell = cell;
    setActiveSubset(position);
    // Puts the list's selection back to the stored array, which drops a choice there that was not
    // yet plotted.
    m040InitForm189();
    // The plot stays as drawn (only the marker moves), but the value lists of every SV count the
    // active subset's records: they are counted again as after any other choice of it.
    m031CountActiveSubsetValues();
    // findType does not load the window, so a closed W159 stays closed and a hidden one is not
    // refilled.
    Form159* w159 = FormRegistry::findType<Form159>();
    if (w159 && w159->Visible()) m031InitForm159();
  });
}

void subsetArrayPictureSize(float& width, float& height) {
  width = gSubsetArrayGeometry.PictureWidth;
  height = gSubsetArrayGeometry.PictureHeight;
}

void m040ShowSelectedCellBox() {
  gCurrentProcName = "m040ShowSelectedCellBox";
  Form190* w = FormRegistry::findType<Form190>();
  if (!w) return;
  // Hidden first, so that a cell number outside 1 to 16 leaves no marker behind.
  w->RedCellBox->setVisible(false);
  const int16_t cell = gSubsetArraySelectedCell;
  if (cell < 1 || cell > 16) return;
  w->placeMarker(gSubsetArrayCellLefts(cell), gSubsetArrayCellTops(cell));
}

void m040InitForm190() {
  gCurrentProcName = "m040InitForm190";
  Form190& w = form<Form190>();
  m001StyleButton5(*w.MetafileButton);
  m001StyleButton7(*w.RefreshButton);
  m001StyleButton6(*w.HelpButton);
  w.GrayCellBox->setVisible(false);
  // Pic2 holds the header strip when it lies outside the picture; the OutsideHeader call shows it
  // again if the drawing needs it.
  w.Pic2->setVisible(false);
  // The drawing gives back the active subset's record list itself: no rebuild follows it.
  m001ShowProcessing(opInitForm190);
}

namespace {
// The size one cell of the current layout would get in the picture as it is now.
bool grayCellSize(float& width, float& height) {
  const ArrayGridGeometry& g = gSubsetArrayGeometry;
  const SubsetArrayBlock& array = subsetArraySettings();
  // A layout without columns or rows would divide by zero below.
  if (array.SubsetArrayColumns < 1 || array.SubsetArrayRows < 1) return false;
  const float room = gLegendHeight != 0 ? gLegendHeight + gPlotMargin : 0.0f;
  // The columns have gaps of 90 between them and a margin of 90 at either side. One gap is added
  // back before dividing, so that each column carries one, which then comes off its width. A
  // picture 6000 wide with 3 columns gives 5910 / 3 - 90 = 1880, and 3 * 1880 + 2 * 90 + 180 is
  // 6000 again.
  width = (g.PictureWidth - 180 + 90) / float(array.SubsetArrayColumns) - 90;
  // The same sum for the rows, after the header band and its gap, the legend's room and one pixel
  // have come off the height.
  height = (g.PictureHeight - g.HeaderBand - 180 - g.HeaderGap - room - gTwipsPerPixel + 90) /
               float(array.SubsetArrayRows) - 90;
  return true;
}
}  // namespace

void m040PlaceGrayCellBox() {
  Form190* w = FormRegistry::findType<Form190>();
  if (!w) return;
  float width = 0, height = 0;
  if (!grayCellSize(width, height)) return;
  const ArrayGridGeometry& g = gSubsetArrayGeometry;
  // Cell 1 starts at 90, and the box begins 45 outside it to the left and above. For a cell 1880
  // wide the box is 1970 wide and runs from 45 to 2015, which is 45 past the cell's right edge.
  w->GrayCellBox->Move(int(90 - 45), int(90 + g.HeaderBand + g.HeaderGap - 45), int(width + 90), int(height + 105));
}

void m040ResizeForm190() {
  if (gSuppressEvents == 1) return;
  Form190* w = FormRegistry::findType<Form190>();
  if (!w) return;
  // When the layout answers false nothing is cleared, and the drawn array goes on answering
  // clicks.
  if (!w->layOutPanel(subsetArrayHeaderInside(), true, true)) return;
  w->Pic2->Cls();
  w->Pic1->Cls();
  w->GrayCellBox->setVisible(false);
  // The marker comes back with the next drawing: the grey box shows the new cell size meanwhile.
  if (!subsetArrayGridParams().MarkerFollowsResize) w->RedCellBox->setVisible(false);
  // The picture no longer shows the array: nothing may answer a click or be exported until Refresh.
  gSubsetArrayDrawn = false;
  // No box while the array windows are starting or before the settings hold a layout, as there is
  // no cell size to show.
  if (gArrayWindowStarting != 1 && subsetArraySettings().SubsetArrayColumns != 0) {
    m040PlaceGrayCellBox();
    w->GrayCellBox->setVisible(true);
  }
  w->RefreshButton->setEnabled(true);
  if (w->Visible()) w->RefreshButton->SetFocus();
}

void m040RelayoutForm190() {
  Form190* w = FormRegistry::findType<Form190>();
  if (!w) return;
  // A failure of the layout ends here, so the caller carries on with the window as far as it was
  // laid out.
  try {
    w->layOutPanel(subsetArrayHeaderInside(), true, false);
  } catch (...) {
  }
}

// The window calls look W190 up each time they run, so they can be installed before it is loaded
// and do nothing while it is not. The drawing procedure uses form instead, which loads it.
void installSubsetArrayWindows() {
  gSubsetArrayWindow.GrowWindow = [] {
    if (Form190* w = FormRegistry::findType<Form190>()) w->growToGeometry(subsetArrayHeaderInside());
  };
  gSubsetArrayWindow.OutsideHeader = [] {
    Form190* w = FormRegistry::findType<Form190>();
    if (!w) return;
    w->Pic2->setVisible(true);
    w->Pic2->Cls();
    m040DrawHeaderStrip(*w->Pic2, 0, separationDimensionInUse(), float(w->Pic2->ScaleWidth()));
  };
  gSubsetArrayWindow.ShowMarker = [] { m040ShowSelectedCellBox(); };
  gSubsetArrayWindow.HideMarker = [] {
    if (Form190* w = FormRegistry::findType<Form190>()) w->RedCellBox->setVisible(false);
  };
  registerProcessingProcedure(opInitForm190, [] {
    Form190& w = form<Form190>();
    m040LockedInitForm190(*w.Pic1);
    {
      // Setting the option could otherwise run DirX_Click, which would start another drawing from
      // within this one.
      SuppressEvents quiet;
      w.DirX[size_t(gSubsetArrayOrder == 1 ? 1 : 0)]->setValue(true);
    }
    w.StatusBar->setCaption(gSubsetArrayOrder == 0 ? " The order is across successive rows of cells"
                                                   : " The order is down successive columns of cells");
  });
  MetafilePlot row;
  row.WindowNumber = 190;
  row.ClipboardCode = opForm190MetafileToClipboard;
  row.ClipboardProcedure = "m019Form190MetafileToClipboard";
  row.Draw = [](DrawingTarget& t) { m040LockedInitForm190(t); };
  // Read when the export asks, not at installation, so the size is that of the picture at that
  // moment.
  row.OwnPictureWidth = [] { return gSubsetArrayGeometry.PictureWidth; };
  row.OwnPictureHeight = [] { return gSubsetArrayGeometry.PictureHeight; };
  row.Refusal = [] { return m040Form190ExportRefusal(); };
  registerMetafilePlot(row);
}
