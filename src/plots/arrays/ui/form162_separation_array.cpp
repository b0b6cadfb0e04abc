/*
 * Draws the Separation Array and handles the work on its cells: selecting, separating and
 * unseparating a value, switching axes and order, and export as a metafile. m033InitForm162 is the
 * way to a fresh picture; it runs the processing procedure that installForm162 registers, and the
 * drawing code calls back here to enlarge the window or draw the outside header. Resizing lays the
 * window out and blanks the picture until the next refill. gSepArrayGeometry, the cell positions
 * and the selected cell are shared between layout, drawing and mouse clicks, so these must agree
 * on the same layout.
 */
#include "plots/arrays/ui/form162_separation_array.h"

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
#include "plots/arrays/separation_array.h"
#include "plots/arrays/ui/form042_dimensions.h"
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
#include "workspaces/ui/sv_lifecycle.h"
#include "drawing/header_places.h"

namespace {
constexpr int kForm162TopInside = 855;    // the panel's top under the buttons and the status bar
constexpr int kForm162HeaderStrip = 570;  // the outside header (450) and its gap (120)

bool sepArrayHeaderInside() { return headerInside(HeaderPlace::SeparationArray) == 1; }

// Lays out panel, header strip and picture for the window's size; false when too small.
bool layOutForm162Panel(Form162& w) {
  const ArrayGridGeometry& g = gSepArrayGeometry;
  const bool inside = sepArrayHeaderInside();
  // The frame extras set in Form_Load cover borders, margins and the button area; an outside
  // header takes another 570 from the height.
  const float panelWidth = float(w.Width()) - g.FrameExtraWidth;
  const float panelHeight = float(w.Height()) - g.FrameExtraHeight - (inside ? 0.0f : float(kForm162HeaderStrip));
  // Returns before a control is moved, so a window that is too small keeps its previous layout and
  // geometry.
  if (panelWidth < 240 || panelHeight < 240) return false;
  // The panel starts at 855 with the header inside and at 1425 with it outside. The outside header
  // itself runs from 855 to 1305, which leaves the gap of 120.
  w.BasePanel->Move(60, inside ? kForm162TopInside : kForm162TopInside + kForm162HeaderStrip, int(panelWidth),
                    int(panelHeight));
  w.StatusBar->setWidth(int(panelWidth));
  w.Pic2->Move(60, kForm162TopInside, int(panelWidth), 450);
  // The picture sits 60 inside the panel on each side, hence 120 less in width and height.
  w.Pic1->Move(60, 60, int(panelWidth - 120), int(panelHeight - 120));
  // Read back from the control, so that the geometry holds the picture's drawable size rather than
  // the size asked for.
  gSepArrayGeometry.PictureWidth = w.Pic1->ScaleWidth();
  gSepArrayGeometry.PictureHeight = w.Pic1->ScaleHeight();
  // Keeps the 375 wide button flush with the panel's right edge: a panel of 9000 puts its left at
  // 8685.
  w.HelpButton->setLeft(int(panelWidth + 60 - 375));
  return true;
}

void hideForm162Marker(Form162& w) { w.RedCellBox->setVisible(false); }

// Forgets the grid position along with the cell number, since form162SelectedCellShows looks the
// value up by row and column, and returns Separate to its state without a selection.
void clearForm162Selection(Form162& w) {
  gSepArraySelectedCell = 0;
  gSepArraySelectedRow = 0;
  gSepArraySelectedColumn = 0;
  w.SeparateButton->setCaption(kSeparateCaption);
  w.SeparateButton->setEnabled(false);
}

// What the cell at the selected position shows; false when the position is not in the grids.
bool form162SelectedCellShows(int16_t& slot, int32_t& value) {
  const int16_t c = gSepArraySelectedColumn, r = gSepArraySelectedRow;
  // One range test serves both lookups below, which relies on the slot and value tables having the
  // same bounds. The outputs are left unset when it fails.
  if (gSepArraySelectedCell == 0 || !gArrayCellSlots.inRange(c, r)) return false;
  slot = gArrayCellSlots(c, r);
  value = gArrayCellValues(c, r);
  return true;
}
}  // namespace

Form162::Form162()
    : Form(162, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm162Caption);
  Move(5700, 120, 9195, 11025);
  QWidget* c = client();
  RefreshButton = newButton(c, "", "R", 60, 75, 375);
  SwitchButton = newButton(c, "", "&Switch", 540, 75, 915);
  MetafileButton = newButton(c, "", "&Metafile", 1560, 75, 975);
  SeparateButton = newButton(c, "", kSeparateCaption, 2640, 75, 975);
  ClearButton = newButton(c, "", "&Clear", 3720, 75, 795);
  HelpButton = newButton(c, "", "?", 8760, 75, 375);
  // Lies out of sight to the left; handlers give it the focus so that it does not stay on the
  // control just clicked.
  DummyButton = newButton(c, "", "Dummy", -2000, 75, 795);
  OrderPanel = std::make_unique<Panel3D>(c);
  OrderPanel->Move(4620, 75, 2040, 375);
  const char* orderCaptions[2] = {"Across", "Down"};
  for (int i = 0; i < 2; ++i) {
    DirX[size_t(i)] = std::make_unique<OptionButton>(OrderPanel->inner());
    DirX[size_t(i)]->setCaption(orderCaptions[i]);
    DirX[size_t(i)]->setFont(boldFont("Arial", 8));
    DirX[size_t(i)]->Move(60 + 990 * i, 60, 960, 255);
    // The index is captured by value and becomes the order itself: 0 for Across, 1 for Down.
    DirX[size_t(i)]->Click = [this, i] { DirX_Click(i); };
  }
  StatusBar = newBar(c, "StatusBar", 60, 540, 9000, 255);
  Pic2 = std::make_unique<PictureBox>(c);
  Pic2->setBorderStyle(0);
  Pic2->Move(60, 855, 9000, 450);
  Pic2->setBackColor(0xFFFFFF);
  Pic2->setFillStyle(0);
  Pic2->setVisible(false);
  BasePanel = std::make_unique<Panel3D>(c);
  BasePanel->Move(60, 855, 9000, 9000);
  Pic1 = std::make_unique<PictureBox>(BasePanel->inner());
  Pic1->setBorderStyle(0);
  Pic1->Move(60, 60, 8880, 8880);
  Pic1->setBackColor(0xFFFFFF);
  Pic1->setForeColor(0);
  Pic1->setFillStyle(0);
  // A child of Pic1, so the frame is placed in the same coordinates as the cells.
  RedCellBox = std::make_unique<ShapeControl>(Pic1->widget());
  RedCellBox->setShape(0);
  RedCellBox->setBorderColor(0x0000FF);
  RedCellBox->setBorderWidth(3);
  RedCellBox->setVisible(false);

  RefreshButton->Click = [this] { RefreshButton_Click(); };
  SwitchButton->Click = [this] { SwitchButton_Click(); };
  MetafileButton->Click = [this] { MetafileButton_Click(); };
  SeparateButton->Click = [this] { SeparateButton_Click(); };
  ClearButton->Click = [this] { ClearButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
}

Form162::~Form162() = default;

void Form162::Form_Load() {
  ArrayGridGeometry& g = gSepArrayGeometry;
  // The 930 is the panel's top at 855 plus 75 below it; the 120 in the next line is a margin of 60
  // on either side. Added to the window's border, they let layout get the panel size by one
  // subtraction.
  g.FrameExtraHeight = float(Height() - ScaleHeight() + 930);
  g.FrameExtraWidth = float(Width() - ScaleWidth() + 120);
  g.CellGap = 90;
  arrayGridSetHeader(g, sepArrayGridParams(), true);
  float width = 0, height = 0;
  // The lowest height allowed is what a single cell of 1800 by 1800 needs. The frame extras, gap
  // and header must be in the geometry before this is worked out.
  arrayWindowSizeForCell(g, 1800, 1800, 1, 1, gTwipsPerPixel, width, height);
  setSizeLimits(7080, int(height));
}

void Form162::Form_Resize() { m033LayoutForm162(); }

void Form162::RefreshButton_Click() {
  runHandler(this, "Refresh Button", [&] {
    m033InitForm162();
    DummyButton->SetFocus();
  });
}

void Form162::SwitchButton_Click() {
  runHandler(this, "Switch Button", [&] {
    // The orientation is kept in the shared measure choices, not in the window, and
    // m033InitForm162 reads it again for the button's colour.
    setBaseVertical(measureChoices().BaseVertical == 0 ? int16_t(1) : int16_t(0));
    SwitchButton->setBackColor(measureChoices().BaseVertical == 1 ? 0xFFFFFF : 0xE0E0E0);
    m033InitForm162();
  });
}

void Form162::MetafileButton_Click() {
  runHandler(this, "Metafile Button", [&] {
    m001CloseHelpWindow2();
    m019OpenMetafileWindow(162, Pic1->ScaleWidth(), Pic1->ScaleHeight());
  });
}

void Form162::SeparateButton_Click() {
  runHandler(this, "Separate Button", [&] {
    int16_t slot = 0;
    int32_t value = 0;
    // Without a selected cell in the grid there is no value or slot to act on.
    if (!form162SelectedCellShows(slot, value)) return;
    // The dimension's separation is fetched, changed and stored again; a change that fails returns
    // before the store and leaves picture and captions alone.
    m018GetSeparationData(separationDimensionInUse());
    // The caption is the button's state: Pic1_MouseDown sets it by whether the clicked cell's
    // value is separated.
    if (SeparateButton->Caption() == kSeparateCaption) {
      if (!m033SeparateValue(value)) return;
      m018PutSeparationData(separationDimensionInUse());
      m033InitForm162();
      // Set after the redraw, because m033InitForm162 sets the enabled state of both buttons
      // itself.
      SeparateButton->setCaption(kUnSepCaption);
      SeparateButton->setEnabled(true);
      ClearButton->setEnabled(true);
    } else {
      if (!m033UnSeparateSlot(slot)) return;
      m018PutSeparationData(separationDimensionInUse());
      m033InitForm162();
      SeparateButton->setCaption(kSeparateCaption);
      SeparateButton->setEnabled(true);
      // Unseparating the last value leaves nothing to clear.
      ClearButton->setEnabled(separationInUse().ValueCount > 0);
    }
    // W42 compares the separated values with the cells, so its Separated button has to be judged
    // again.
    m033InitForm042();
  });
}

void Form162::ClearButton_Click() {
  runHandler(this, "Clear Button", [&] {
    m018GetSeparationData(separationDimensionInUse());
    // A count of 0 empties the separation, and the selected slot goes back to 1. Both are stored
    // for the dimension before the redraw.
    useSeparatedValueCount(0);
    useSelectedSeparationSlot(1);
    m018PutSeparationData(separationDimensionInUse());
    hideForm162Marker(*this);
    m033InitForm162();
    ClearButton->setEnabled(false);
    // The selected cell stays selected, but its value is no longer separated, so the button offers
    // Separate again.
    SeparateButton->setCaption(kSeparateCaption);
    m033InitForm042();
  });
}

void Form162::HelpButton_Click() { m001ShowHelpWindow(162, Caption()); }

void Form162::DirX_Click(int index) {
  // The processing procedure sets the option for the order in force under suppression; without
  // this test that would start another redraw.
  if (gSuppressEvents == 1) return;
  runHandler(this, "Across/Down Button", [&] {
    gSepArrayOrder = int16_t(index);
    DummyButton->SetFocus();
    hideForm162Marker(*this);
    // The recorded grid position names the old order's cell: Separate must not act on another.
    clearForm162Selection(*this);
    m033InitForm162();
  });
}

void Form162::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Plot", [&] {
    const ArrayGridGeometry& g = gSepArrayGeometry;
    // m033LayoutForm162 sets this to 0 when it blanks the picture, so a click cannot pick a cell
    // that is not to be seen.
    if (gSepArrayDrawnSubset == 0) return;  // the picture shows no array
    const int16_t count = sepArrayInUse().CellCount < 36 ? sepArrayInUse().CellCount : int16_t(36);
    // The positions are handed over as pointers to element 1, so they must lie one after another
    // in cell order.
    const int16_t cell = arrayHitCell(g, &gSepArrayCellLefts(1), &gSepArrayCellTops(1), count, x, y);
    // A click that hits no cell keeps the current selection.
    if (cell == 0) return;
    // The row and column come from where the cell was drawn, so they hold for both orders, across
    // and down.
    const ArrayCellPosition at = arrayCellPositionAt(g, gSepArrayCellLefts(cell), gSepArrayCellTops(cell));
    gSepArraySelectedCell = cell;
    gSepArraySelectedRow = at.Row;
    gSepArraySelectedColumn = at.Column;
    m033ShowSelectedCellBox();
    // Reset first, so that a cell without a grid entry does not keep the caption of the one
    // clicked before.
    SeparateButton->setCaption(kSeparateCaption);
    int16_t slot = 0;
    int32_t value = 0;
    if (!form162SelectedCellShows(slot, value)) return;
    // Slot 9 marks a value that is not separated. A cell in another slot, say 3, shows a separated
    // value, and the button turns to undoing that.
    if (slot == 9) {
      // A value the dimension does not have (a stale stored cell) cannot be separated.
      const int16_t d = separationDimensionInUse();
      const bool known = gCube.DimensionValueCounts.inRange(d) && value >= 1 && value <= gCube.DimensionValueCounts(d);
      // At most 8 values can be separated: with 7 in use the button is enabled, with 8 it is not.
      SeparateButton->setEnabled(known && separationInUse().ValueCount < 8);
    } else {
      SeparateButton->setCaption(kUnSepCaption);
      SeparateButton->setEnabled(true);
    }
  });
}

void sepArrayPictureSize(float& width, float& height) {
  width = gSepArrayGeometry.PictureWidth;
  height = gSepArrayGeometry.PictureHeight;
}

void m033ShowSelectedCellBox() {
  gCurrentProcName = "m033ShowSelectedCellBox";
  // Looked up rather than loaded, as there is nothing to frame without the window.
  Form162* w = FormRegistry::findType<Form162>();
  if (!w) return;
  hideForm162Marker(*w);
  const int16_t cell = gSepArraySelectedCell;
  // The frame is already hidden here, so a selection the array has outgrown shows none: cell 12 in
  // an array of 9 cells stays unframed.
  if (cell < 1 || cell > 36 || cell > sepArrayInUse().CellCount) return;
  const ArrayRect r = arrayMarkerRect(gSepArrayGeometry, gSepArrayCellLefts(cell), gSepArrayCellTops(cell));
  w->RedCellBox->Move(int(r.Left), int(r.Top), int(r.Width), int(r.Height));
  w->RedCellBox->setVisible(true);
}

// Refills the window and draws the array, unlike m033LayoutForm162, which only fits the controls
// and blanks the picture. The frame is hidden before the drawing and shown after it, when the
// cells have their new places.
void m033InitForm162() {
  gCurrentProcName = "m033InitForm162";
  Form162& w = form<Form162>();
  m001StyleButton5(*w.MetafileButton);
  m001StyleButton5(*w.SwitchButton);
  m001StyleButton5(*w.SeparateButton);
  m001StyleButton5(*w.ClearButton);
  m001StyleButton7(*w.RefreshButton);
  m001StyleButton6(*w.HelpButton);
  w.SeparateButton->setEnabled(gSepArraySelectedCell != 0);
  // Hidden until drawForm162OutsideHeader shows it again, so an inside header leaves no old strip
  // behind.
  w.Pic2->setVisible(false);
  w.SwitchButton->setBackColor(measureChoices().BaseVertical == 1 ? 0xFFFFFF : 0xE0E0E0);
  hideForm162Marker(w);
  // Runs the procedure registered in installForm162, which draws into Pic1 and then sets the order
  // options and the status bar.
  m001ShowProcessing(opInitForm162);
  w.ClearButton->setEnabled(separationInUse().ValueCount > 0);
  m033ShowSelectedCellBox();
}

void m033LayoutForm162() {
  // growForm162 moves the window under suppression in the middle of a drawing; blanking the
  // picture then would lose it.
  if (gSuppressEvents == 1) return;
  Form162* w = FormRegistry::findType<Form162>();
  if (!w) return;
  hideForm162Marker(*w);
  if (!layOutForm162Panel(*w)) return;
  w->Pic2->Cls();
  w->Pic1->Cls();
  // The picture no longer shows the array: nothing may answer a click or be exported until Refresh.
  gSepArrayDrawnSubset = 0;
  // The cells will move in the new size, so the selected one is computed afresh and framed on the
  // blank picture. This is skipped while gArrayWindowStarting is set.
  if (gArrayWindowStarting == 0 && gSepArraySelectedCell != 0) {
    float left = 0, top = 0;
    if (m033ComputeSelectedCell(gSepArraySelectedCell, left, top)) m033ShowSelectedCellBox();
  }
  w->RefreshButton->setEnabled(true);
  // The focus goes to Refresh, the button that brings the picture back, but not while the window
  // is hidden.
  if (w->Visible()) w->RefreshButton->SetFocus();
}

// Fits the controls without blanking the pictures or marking the array as undrawn, so it can be
// used during a drawing. An exception from the layout is dropped here and the caller carries on.
void m033RelayoutForm162() {
  Form162* w = FormRegistry::findType<Form162>();
  if (!w) return;
  try {
    layOutForm162Panel(*w);
  } catch (...) {
  }
}

namespace {
// The grid found its cells too small: the window takes the enlarged panel (and the header strip
// above it when the header is outside), without the resize handler clearing the picture.
void growForm162() {
  Form162* w = FormRegistry::findType<Form162>();
  if (!w) return;
  // A copy, not a reference: the layout below writes picture sizes into gSepArrayGeometry, and the
  // grown values are put back from here.
  const ArrayGridGeometry g = gSepArrayGeometry;
  const float strip = sepArrayHeaderInside() ? 0.0f : float(kForm162HeaderStrip);
  {
    SuppressEvents quiet;
    // Adding 0.5 before the cut to int rounds to the nearest unit: 9120.6 becomes 9121 and 9120.4
    // stays 9120.
    w->Move(w->Left(), w->Top(), int(g.PanelWidth + g.FrameExtraWidth + 0.5f),
            int(g.PanelHeight + g.FrameExtraHeight + strip + 0.5f));
  }
  m033RelayoutForm162();
  // The cells keep the sizes the grid grew them to; the picture only holds them.
  const float pictureWidth = gSepArrayGeometry.PictureWidth, pictureHeight = gSepArrayGeometry.PictureHeight;
  gSepArrayGeometry = g;
  gSepArrayGeometry.PictureWidth = pictureWidth;
  gSepArrayGeometry.PictureHeight = pictureHeight;
}

void drawForm162OutsideHeader() {
  Form162* w = FormRegistry::findType<Form162>();
  if (!w) return;
  // m033InitForm162 hides the strip before drawing, so it has to be shown again for each drawing
  // with an outside header.
  w->Pic2->setVisible(true);
  w->Pic2->Cls();
  m030DrawPlotHeader(*w->Pic2, 0, separationDimensionInUse(), w->Pic2->ScaleWidth());
}
}  // namespace

void installForm162() {
  // The drawing code reaches the window through these two hooks. They have to be set before the
  // first drawing that needs a larger window or an outside header.
  gSepArrayGrowWindow = &growForm162;
  gSepArrayOutsideHeader = &drawForm162OutsideHeader;
  registerProcessingProcedure(opInitForm162, [] {
    Form162& w = form<Form162>();
    m033LockedInitForm162(*w.Pic1);
    // The order in force is checked and said whether or not there was anything to draw.
    {
      SuppressEvents quiet;
      // Order 1 checks Down and other values check Across; suppression keeps DirX_Click from
      // redrawing.
      w.DirX[size_t(gSepArrayOrder == 1 ? 1 : 0)]->setValue(true);
    }
    w.StatusBar->setCaption(gSepArrayOrder == 0 ? " The order is across successive rows of cells"
                                                : " The order is down successive columns of cells");
  });
  MetafilePlot row;
  row.WindowNumber = 162;
  row.ClipboardCode = opForm162MetafileToClipboard;
  row.ClipboardProcedure = "m019Form162MetafileToClipboard";
  // The export draws with the same routine as the window, merely onto another target.
  row.Draw = [](DrawingTarget& t) { m033LockedInitForm162(t); };
  // The sizes are functions because this row is registered once, while the picture's size changes
  // with the window; they are read when asked for.
  row.OwnPictureWidth = [] { return gSepArrayGeometry.PictureWidth; };
  row.OwnPictureHeight = [] { return gSepArrayGeometry.PictureHeight; };
  row.Refusal = [] { return m033Form162ExportRefusal(); };
  registerMetafilePlot(row);
}
