/*
 * Shows the Dimension Array and turns clicks on it into a separation dimension and a separation
 * value. A redraw starts in m034InitForm171, which prepares the window and hands over to the
 * procedure registered for opInitForm171; that one draws the cells. Layout, drawing, hit testing
 * and marker share gDimensionArrayGeometry and the recorded cell positions, so a click can be
 * resolved only after a drawing. A resize clears the pictures and resets
 * gDimensionArrayDrawnSubset, which blocks clicks until the next redraw.
 * installDimensionArrayWindows must run before the first redraw.
 */
#include "plots/arrays/ui/form171_dimension_array.h"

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
#include "plots/arrays/dimension_array.h"
#include "plots/cell/plot_header.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/screen_metrics.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "subsets/record_list_state.h"
#include "drawing/header_places.h"

namespace {
bool dimArrayHeaderInside() { return headerInside(HeaderPlace::DimensionArray) == 1; }
}  // namespace

Form171::Form171()
    : ArrayPlotWindow(171, kForm171Caption, gDimensionArrayGeometry, 450, 0x0000FF, 1560) {
  Move(5400, 120, 7875, 9525);
  SwitchButton = newButton(client(), "", "&Switch", 540, 375, 915);
  RefreshButton->Click = [this] { RefreshButton_Click(); };
  SwitchButton->Click = [this] { SwitchButton_Click(); };
  MetafileButton->Click = [this] { MetafileButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
}

Form171::~Form171() = default;

void Form171::Form_Load() {
  ArrayPlotWindow::Form_Load();
  ArrayGridGeometry& g = gDimensionArrayGeometry;
  arrayGridSetHeader(g, dimArrayGridParams(), true);
  float width = 0, height = 0;
  // The least height is that of a single cell of 3000 by 3000 twips. The computed width is not
  // used; the width limit is fixed at 6000.
  m034ComputeForm171Size(3000, 3000, 1, 1, width, height);
  setSizeLimits(6000, int(height));
}

void Form171::Form_Resize() { m034ResizeForm171(); }

void Form171::RefreshButton_Click() {
  runHandler(this, "Refresh Button", [&] {
    m034InitForm171();
    m034ShowSelectedCellBox();
    DummyButton->SetFocus();
  });
}

void Form171::SwitchButton_Click() {
  runHandler(this, "Switch Button", [&] {
    // A value other than 1 becomes 1, and 1 becomes 0. The button is white while the value is 1;
    // m034InitForm171 repeats the same test, so the colour is also right when the window opens.
    setBaseVertical(measureChoices().BaseVertical == 1 ? int16_t(0) : int16_t(1));
    SwitchButton->setBackColor(measureChoices().BaseVertical == 1 ? 0xFFFFFF : 0xE0E0E0);
    m034InitForm171();
  });
}

void Form171::MetafileButton_Click() {
  m001CloseHelpWindow2();
  m019OpenMetafileWindow(171, float(Pic1->ScaleWidth()), float(Pic1->ScaleHeight()));
}

void Form171::HelpButton_Click() { m001ShowHelpWindow(171, Caption()); }

void Form171::DirX_Click(int index) {
  // The redraw procedure checks one of these buttons under SuppressEvents; this test keeps that
  // from starting another redraw.
  if (gSuppressEvents == 1) return;
  runHandler(this, "Across/Down Button", [&] {
    gDimensionArrayOrder = int16_t(index);
    DummyButton->SetFocus();
    m034InitForm171();
  });
}

// Works in two steps: a hit on a cell selects it and makes its dimension the separation dimension,
// then a hit on one of its legend entries also selects that value. Only the second step redraws
// the grid.
void Form171::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Plot", [&] {
    if (gDimensionArrayDrawnSubset == 0) return;  // the picture shows no array
    const int16_t shown = dimensionArraySettings().DimensionArrayCount;
    // arrayHitCell gets bare pointers to the first position, so this count is what keeps it inside
    // the recorded cells.
    const int16_t count = shown < 9 ? shown : int16_t(9);
    const int16_t cell = arrayHitCell(gDimensionArrayGeometry, &gDimensionArrayCellLefts(1),
                                      &gDimensionArrayCellTops(1), count, x, y);
    if (cell == 0) return;
    // Stored before m034ShowSelectedCellBox is called, since the marker is placed from the stored
    // cell.
    setDimensionArraySelectedCell(cell);
    const int16_t d = dimensionArraySettings().DimensionArrayDimensions(cell);
    if (d < 1 || d > dimensionCount()) return;
    // A cell whose dimension separates already skips marker and header and goes straight to the
    // legend test.
    if (separationDimensionInUse() != d) {
      useSeparationDimension(d);
      m034ShowSelectedCellBox();
      setSeparationDimension(d);
      m018GetSeparationData(d);
      // The cells stay as drawn; just the header is painted again for the new dimension, at the
      // top of the grid picture or in its own strip.
      if (dimArrayHeaderInside()) {
        m030DrawPlotHeader(*Pic1, 2, d, float(Pic1->ScaleWidth()));
      } else {
        Pic2->setVisible(true);
        m030DrawPlotHeader(*Pic2, 0, d, float(Pic2->ScaleWidth()));
      }
    }
    const int16_t entry = dimArrayLegendEntryAt(cell, x, y);
    if (entry == 0) return;
    // Load, change, write back. The load is needed here because the one above is skipped when d
    // was already the separation dimension.
    m018GetSeparationData(d);
    useSelectedSeparationSlot(entry);
    m018PutSeparationData(d);
    m034InitForm171();
  });
}

void m034ComputeForm171Size(float cellWidth, float cellHeight, int16_t columns, int16_t rows, float& width,
                            float& height) {
  arrayWindowSizeForCell(gDimensionArrayGeometry, cellWidth, cellHeight, columns, rows, gTwipsPerPixel, width,
                         height);
}

void dimArrayPictureSize(float& width, float& height) {
  width = gDimensionArrayGeometry.PictureWidth;
  height = gDimensionArrayGeometry.PictureHeight;
}

namespace {
// The marker around the selected cell, or hidden without one; false when no cell is selected.
bool placeSelectedCellMarker() {
  Form171* w = FormRegistry::findType<Form171>();
  // Hidden first, so each early return leaves no marker behind.
  if (w) w->RedCellBox->setVisible(false);
  const DimensionArrayBlock& array = dimensionArraySettings();
  const int16_t cell = array.DimensionArraySelectedCell;
  // The cell may be left over from a larger array: cell 5 is refused once four dimensions are
  // shown.
  if (cell < 1 || cell > 9 || cell > array.DimensionArrayCount) return false;
  if (w) w->placeMarker(gDimensionArrayCellLefts(cell), gDimensionArrayCellTops(cell));
  return true;
}
}  // namespace

// Goes from cell to dimension. It works without W171 loaded too: a valid stored cell still sets
// the working separation dimension, there is just no marker to place.
void m034ShowSelectedCellBox() {
  gCurrentProcName = "m034ShowSelectedCellBox";
  if (!placeSelectedCellMarker()) return;
  // A stored dimension the cube no longer has separates nothing: the separation dimension stays.
  const DimensionArrayBlock& array = dimensionArraySettings();
  const int16_t d = array.DimensionArrayDimensions(array.DimensionArraySelectedCell);
  if (d >= 1 && d <= dimensionCount()) useSeparationDimension(d);
}

// The reverse of m034ShowSelectedCellBox: the separation dimension in use decides the cell, and
// the cell stored earlier is overwritten.
void m034SelectDimensionArrayCell() {
  gCurrentProcName = "m034SelectDimensionArrayCell";
  m034GetDimArrayData();
  setDimensionArraySelectedCell(dimArrayCellOfDimension(dimensionArraySettings(), separationDimensionInUse()));
}

void m034InitForm171() {
  gCurrentProcName = "m034InitForm171";
  Form171& w = form<Form171>();
  m001StyleButton5(*w.MetafileButton);
  m001StyleButton5(*w.SwitchButton);
  m001StyleButton7(*w.RefreshButton);
  m001StyleButton6(*w.HelpButton);
  w.StatusBar->setCaption("");
  // The strip starts hidden; the OutsideHeader hook shows it again when the drawing asks for an
  // outside header.
  w.Pic2->setVisible(false);
  w.SwitchButton->setBackColor(measureChoices().BaseVertical == 1 ? 0xFFFFFF : 0xE0E0E0);
  m001ShowProcessing(opInitForm171);
}

void m034ResizeForm171() {
  if (gSuppressEvents == 1) return;
  Form171* w = FormRegistry::findType<Form171>();
  if (!w) return;
  w->RedCellBox->setVisible(false);
  // When no layout results, the pictures and the drawn state stay as they were, but the marker is
  // already hidden.
  if (!w->layOutPanel(dimArrayHeaderInside(), true, true)) return;
  w->Pic2->Cls();
  w->Pic1->Cls();
  // The picture no longer shows the array: nothing may answer a click or be exported until Refresh.
  gDimensionArrayDrawnSubset = 0;
  const DimensionArrayBlock& array = dimensionArraySettings();
  if (dimArrayGridParams().MarkerFollowsResize && array.DimensionArrayColumns > 0 &&
      array.DimensionArraySelectedCell != 0) {
    float left = 0, top = 0;
    // Only the marker moves: the SV's start lays W171 out before it has chosen the cell of the
    // separation dimension, and a resize must not make the cell stored last separate instead.
    if (m034ComputeSelectedCell(array.DimensionArraySelectedCell, left, top)) placeSelectedCellMarker();
  }
  w->RefreshButton->setEnabled(true);
  if (w->Visible()) w->RefreshButton->SetFocus();
}

// Leaves the pictures, gDimensionArrayDrawnSubset and the Refresh button alone, unlike
// m034ResizeForm171, and runs even while events are suppressed.
void m034RelayoutForm171() {
  Form171* w = FormRegistry::findType<Form171>();
  if (!w) return;
  try {
    w->layOutPanel(dimArrayHeaderInside(), true, false);
  } catch (...) {
  }
}

// Connects the drawing code to this window. The hooks look W171 up with findType and do nothing
// when it is not loaded, whereas the redraw procedure uses form, which loads it.
void installDimensionArrayWindows() {
  gDimArrayWindow.GrowWindow = [] {
    if (Form171* w = FormRegistry::findType<Form171>()) w->growToGeometry(dimArrayHeaderInside());
  };
  gDimArrayWindow.OutsideHeader = [] {
    Form171* w = FormRegistry::findType<Form171>();
    if (!w) return;
    w->Pic2->setVisible(true);
    w->Pic2->Cls();
    m030DrawPlotHeader(*w->Pic2, 0, separationDimensionInUse(), float(w->Pic2->ScaleWidth()));
  };
  gDimArrayWindow.ShowMarker = [] { m034ShowSelectedCellBox(); };
  gDimArrayWindow.HideMarker = [] {
    if (Form171* w = FormRegistry::findType<Form171>()) w->RedCellBox->setVisible(false);
  };
  registerProcessingProcedure(opInitForm171, [] {
    Form171& w = form<Form171>();
    const bool drawn = m034LockedInitForm171(*w.Pic1);
    // The order in force is checked whether or not there was anything to draw.
    {
      SuppressEvents quiet;
      w.DirX[size_t(gDimensionArrayOrder == 1 ? 1 : 0)]->setValue(true);
    }
    // With nothing drawn the status bar stays empty, as m034InitForm171 left it.
    if (!drawn) return;
    w.StatusBar->setCaption(gDimensionArrayOrder == 0 ? " The order is across successive rows of cells"
                                                      : " The order is down successive columns of cells");
  });
  MetafilePlot row;
  row.WindowNumber = 171;
  row.ClipboardCode = opForm171MetafileToClipboard;
  row.ClipboardProcedure = "m019Form171MetafileToClipboard";
  // The export runs the same drawing routine as the window, on another target.
  row.Draw = [](DrawingTarget& t) { m034LockedInitForm171(t); };
  // Size is read through functions because the geometry changes with each layout; a value copied
  // here would be the one from installation.
  row.OwnPictureWidth = [] { return gDimensionArrayGeometry.PictureWidth; };
  row.OwnPictureHeight = [] { return gDimensionArrayGeometry.PictureHeight; };
  row.Refusal = [] { return m034Form171ExportRefusal(); };
  registerMetafilePlot(row);
}
