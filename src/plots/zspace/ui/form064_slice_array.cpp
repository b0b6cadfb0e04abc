/*
 * Shows the slice array in its window and answers the buttons and clicks there. A redraw starts in
 * m036InitForm064, which passes opInitForm064 to m001ShowProcessing; the procedure registered by
 * installForm064 then draws on Pic1, and the drawing calls back through three hooks to grow the
 * window, draw an outside header or hide the marker. Drawing and window share gSliceArrayGeometry
 * and the cell position tables. A resize only blanks the picture and sets gSliceArrayDrawnSubset
 * to 0, which stops clicks and the marker until the next drawing. installForm064 has to run before
 * the first redraw.
 */
#include "plots/zspace/ui/form064_slice_array.h"

#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/array_grid.h"
#include "drawing/drawing_interface.h"
#include "drawing/metafile_export.h"
#include "drawing/scatter_cell_inputs.h"
#include "drawing/ui/form088_create_metafile.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/core/screen.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/cell/plot_header.h"
#include "plots/scatter/separation_legend.h"
#include "plots/zspace/slice_array.h"
#include "plots/zspace/ui/form112_three_d_scatter_plot.h"
#include "plots/zspace/ui/form173_z_space.h"
#include "plots/zspace/ui/form176_select_interval.h"
#include "plots/zspace/ui/zspace_windows.h"
#include "plots/zspace/zspace_settings.h"
#include "plots/zspace/zspace_state.h"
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
#include "subsets/plot_view_inputs.h"
#include "subsets/record_list_state.h"
#include "subsets/ui/form126_confirm_create.h"
#include "subsets/ui/form159_active_subset_and_brush.h"
#include "shell/ui/form053_please_confirm_delete.h"
#include "drawing/header_places.h"

namespace {
constexpr int kForm064TopInside = 855;
constexpr int kForm064HeaderStrip = 795;  // the outside header (675) and its gap (120)

bool sliceHeaderInside() { return headerInside(HeaderPlace::ZSliceArray) != 0; }

// Lays out panel, status bar, picture and Help for the window's size; false when too small.
bool layOutForm064Panel(Form064& w, bool deductStrip) {
  ArrayGridGeometry& g = gSliceArrayGeometry;
  const bool inside = sliceHeaderInside();
  const float panelWidth = float(w.Width()) - g.FrameExtraWidth;
  // With deductStrip the window's height already holds the outside header's 795, so the panel
  // gives it up; without it the height was made for the panel alone and the caller adds the strip
  // afterwards. An inside header costs nothing here, being drawn in the picture.
  const float panelHeight =
      float(w.Height()) - g.FrameExtraHeight - (inside || !deductStrip ? 0.0f : float(kForm064HeaderStrip));
  if (panelWidth < 240 || panelHeight < 240) return false;
  w.BasePanel->Move(60, inside ? kForm064TopInside : kForm064TopInside + kForm064HeaderStrip, int(panelWidth),
                    int(panelHeight));
  w.StatusBar->setWidth(int(panelWidth));
  w.Pic1->Move(60, 60, int(panelWidth - 120), int(panelHeight - 120));
  g.PictureWidth = w.Pic1->ScaleWidth();
  g.PictureHeight = w.Pic1->ScaleHeight();
  // Keeps the button's right edge on the panel's: a panel 7320 wide ends at 7380, so the 375 wide
  // button starts at 7005.
  w.HelpButton->setLeft(int(panelWidth + 60 - 375));
  return true;
}

void growForm064() {
  Form064* w = FormRegistry::findType<Form064>();
  if (!w) return;
  const ArrayGridGeometry g = gSliceArrayGeometry;
  {
    // This Move would otherwise raise Form_Resize, which blanks the picture and forgets the array.
    // The block ends before m036FitForm064ToPicture because that too returns at once while events
    // are suppressed.
    SuppressEvents quiet;
    w->Move(w->Left(), w->Top(), int(g.PanelWidth + g.FrameExtraWidth + 0.5f),
            int(g.PanelHeight + g.FrameExtraHeight + 0.5f));
  }
  m036FitForm064ToPicture();
}

void drawForm064OutsideHeader() {
  Form064* w = FormRegistry::findType<Form064>();
  if (!w) return;
  w->Pic2->setVisible(true);
  w->Pic2->Cls();
  m030DrawPlotHeader(*w->Pic2, 0, separationDimensionInUse(), w->Pic2->ScaleWidth());
}

void hideForm064Marker() {
  if (Form064* w = FormRegistry::findType<Form064>()) w->RedFrameBox->setVisible(false);
}

// The header for a new current slice, without redrawing the cells.
void redrawForm064Header(Form064& w) {
  if (sliceHeaderInside()) {
    // The cells' margin is still set from the last drawing; the header band takes its own.
    const float margin = gPlotMargin;
    gPlotMargin = 90;
    gPlotWidth = gSliceArrayGeometry.PictureWidth;
    gPlotHeight = gSliceArrayGeometry.PictureHeight;
    m009SetFillColor(*w.Pic1, 0xFFFFFF);
    // Paints out the old header first; the band is the 90 margin plus the 675 header, so the
    // picture below 765 stays as drawn.
    m009DrawSolidBox(*w.Pic1, 0, 0, gPlotWidth, 90 + 675, 0xFFFFFF);
    m030DrawPlotHeader(*w.Pic1, 1, separationDimensionInUse());
    gPlotMargin = margin;
  } else {
    drawForm064OutsideHeader();
  }
}
}  // namespace

Form064::Form064()
    : Form(64, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false}) {
  setCaption(kForm064Caption);
  Move(60, 348, 7560, 7764);
  QWidget* c = client();
  StatusBar = newBar(c, "StatusBar", 60, 60, 7320);
  RefreshButton = newButton(c, "", "R", 60, 375, 375);
  MetafileButton = newButton(c, "", "&Metafile", 540, 375, 1095);
  SubsetButton = newButton(c, "", "&Subset", 1740, 375, 975);
  const char* orderCaptions[2] = {"Across", "Down"};
  for (int i = 0; i < 2; ++i) {
    DirX[size_t(i)] = std::make_unique<OptionButton>(c);
    DirX[size_t(i)]->setCaption(orderCaptions[i]);
    DirX[size_t(i)]->setFont(boldFont("Arial", 8.4));
    DirX[size_t(i)]->Move(3960, 360 + 210 * i, 975, 225);
    DirX[size_t(i)]->Click = [this, i] { DirX_Click(i); };
  }
  HelpButton = newButton(c, "", "?", 7140, 375, 375);
  // Stands off the window's left edge, there to take the focus from a button just clicked.
  DummyButton = newButton(c, "", "Dummy", -2000, 375, 795);
  Pic2 = std::make_unique<PictureBox>(c);
  Pic2->setBorderStyle(0);
  Pic2->Move(60, 855, 7320, 675);
  Pic2->setBackColor(0xFFFFFF);
  Pic2->setFillStyle(0);
  Pic2->setVisible(false);
  newPlotPicture(c, 855, 7320, 6660, BasePanel, Pic1);
  // A child of Pic1, so the marker is placed in the picture's own coordinates, the ones the cell
  // tables hold.
  RedFrameBox = std::make_unique<ShapeControl>(Pic1->widget());
  RedFrameBox->setShape(0);
  RedFrameBox->setBorderColor(0x0000FF);
  RedFrameBox->setBorderWidth(3);
  RedFrameBox->setVisible(false);

  RefreshButton->Click = [this] { RefreshButton_Click(); };
  MetafileButton->Click = [this] { MetafileButton_Click(); };
  SubsetButton->Click = [this] { SubsetButton_Click(); };
  SubsetButton->MouseDown = [this](int, int, float, float) { SubsetButton_MouseDown(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
}

Form064::~Form064() = default;

void Form064::Form_Load() {
  ArrayGridGeometry& g = gSliceArrayGeometry;
  // What the window needs beyond the panel: its borders, plus 930 for the 855 above the panel and
  // 75 below, and 120 for the 60 on either side. The layout subtracts these and growForm064 adds
  // them back, so they must be set before either runs.
  g.FrameExtraHeight = float(Height() - ScaleHeight() + 930);
  g.FrameExtraWidth = float(Width() - ScaleWidth() + 120);
  g.CellGap = 90;
  g.PictureWidth = Pic1->ScaleWidth();
  g.PictureHeight = Pic1->ScaleHeight();
  setSizeLimits(7200, 6000);
}

void Form064::Form_Resize() { m036ResizeForm064(); }

void Form064::RefreshButton_Click() {
  runHandler(this, "Refresh Button", [&] {
    m036InitForm064();
    DummyButton->SetFocus();
  });
}

void Form064::MetafileButton_Click() {
  runHandler(this, "Metafile Button", [&] {
    m001CloseHelpWindow2();
    m019OpenMetafileWindow(64, Pic1->ScaleWidth(), Pic1->ScaleHeight());
  });
}

void Form064::SubsetButton_MouseDown() { m036ShowForm064Order(); }

void Form064::SubsetButton_Click() {
  runHandler(this, "Subset Button", [&] {
    m036ShowForm064Order();
    // Asked again although m036InitForm064 set the button by the same test, since the button keeps
    // its state between drawings while the slices or the active subset may change.
    const std::string refusal = m036SliceSubsetRefusal();
    if (!refusal.empty()) {
      SubsetButton->setEnabled(false);
      showWarning(*StatusBar, refusal);
      return;
    }
    Form126& confirm = form<Form126>();
    confirm.Move((Screen::Width() - confirm.Width()) / 2, (Screen::Height() - confirm.Height()) / 2);
    m024InitForm126();
    confirm.ShowModal();
    if (gConfirmResult == 2) return;
    const std::string label = m036AddSliceSubset();
    if (FormRegistry::find(159)) m031InitForm159();
    showNotice(*StatusBar, " Subset \"" + label + "\" added to Cube.");
  });
}

void Form064::DirX_Click(int index) {
  // The drawing procedure checks the button for the order in force under SuppressEvents; without
  // this test that would start another redraw from inside the redraw.
  if (gSuppressEvents == 1) return;
  runHandler(this, "Across/Down Button", [&] {
    gSliceCellOrder = int16_t(index);
    DummyButton->SetFocus();
    m036InitForm064();
  });
}

void Form064::HelpButton_Click() {
  m001ShowHelpWindow(64, Caption());
  m036ShowForm064Order();
}

// A click on a cell moves the marker and makes the cell's slice current, then refreshes what
// depends on it without redrawing the cells. A click on no cell is tried on the legend, where a
// choice redraws the whole array.
void Form064::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  m036ShowForm064Order();
  runHandler(this, "Click Plot", [&] {
    if (gSliceArrayDrawnSubset == 0) return;  // the picture shows no array
    int16_t row = 0, column = 0;
    const int16_t cell = sliceArrayHitCell(x, y, row, column);
    if (cell != 0) {
      // The position tables take column before row: in a 2 by 2 array numbered across, cell 3 is
      // at row 2, column 1 and is read as (1, 2).
      const ArrayRect r =
          arrayMarkerRect(gSliceArrayGeometry, gSliceCellLefts(column, row), gSliceCellTops(column, row));
      RedFrameBox->setVisible(false);
      RedFrameBox->Move(int(r.Left), int(r.Top), int(r.Width), int(r.Height));
      RedFrameBox->setVisible(true);
      // A cell number is not a slice number: with slices 2, 5 and 9 in the cells, a click on cell
      // 2 makes slice 5 current.
      setCurrentZSlice(sliceArrayInUse().CellSlices(cell));
      m036InitForm176();
      m036InitForm173();
      redrawForm064Header(*this);
      if (threeDCurrentSliceOnly()) {
        gThreeDPlotStale = 1;
        m024InitForm112();
      }
      return;
    }
    if (gLegendHeight == 0) return;
    // The legend's bottom stands 90 above the picture's: with a picture 6540 high and a legend of
    // 600, its top is at 5850. A result of 0 needs no redraw.
    if (m008ChooseLegendEntryAt(x, y, gSliceArrayGeometry.PictureHeight - 90 - gLegendHeight) == 0) return;
    m036InitForm064();
  });
}

// Sets both colours as well as the text, so it also replaces a warning or notice left by an
// earlier click.
void m036ShowForm064Order() {
  Form064* w = FormRegistry::findType<Form064>();
  if (!w) return;
  w->StatusBar->setBackColor(0x808080);
  w->StatusBar->setForeColor(0xFFFFFF);
  w->StatusBar->setCaption(gSliceCellOrder == 0 ? " The order is across successive rows of cells"
                                                : " The order is down successive columns of cells");
}

void m036ShowCurrentSliceHeader() {
  Form064* w = FormRegistry::findType<Form064>();
  if (!w || gSliceArrayDrawnSubset == 0) return;  // no array drawn: no header to follow
  redrawForm064Header(*w);
}

void m036ShowSelectedSliceCell() {
  Form064* w = FormRegistry::findType<Form064>();
  if (!w) return;
  if (gSliceArrayDrawnSubset == 0) {
    // No array shown (an empty subset, or a resize before Refresh): no cell to frame.
    w->RedFrameBox->setVisible(false);
    return;
  }
  int16_t row = 0, column = 0;
  m036FindSelectedCell(row, column);
  if (row == 0) return;
  const ArrayRect r = arrayMarkerRect(gSliceArrayGeometry, gSliceCellLefts(column, row), gSliceCellTops(column, row));
  w->RedFrameBox->setVisible(false);
  w->RedFrameBox->Move(int(r.Left), int(r.Top), int(r.Width), int(r.Height));
  w->RedFrameBox->setVisible(true);
}

void m036InitForm064() {
  gCurrentProcName = "m036InitForm064";
  Form064& w = form<Form064>();
  m001StyleButton5(*w.MetafileButton);
  m001StyleButton5(*w.SubsetButton);
  m001StyleButton7(*w.RefreshButton);
  m001StyleButton6(*w.HelpButton);
  // Hidden before each redraw; the outside header hook shows it again.
  w.Pic2->setVisible(false);
  // Runs the procedure registered in installForm064. The marker is placed after it because it
  // reads the cell positions this drawing sets.
  m001ShowProcessing(opInitForm064);
  // A subset is made only of a slice the array can show.
  w.SubsetButton->setEnabled(m036SliceSubsetRefusal().empty());
  if (gSelectedSliceCell == 0) gSelectedSliceCell = 1;
  m036ShowSelectedSliceCell();
}

void m036ResizeForm064() {
  if (gSuppressEvents == 1) return;
  Form064* w = FormRegistry::findType<Form064>();
  if (!w) return;
  try {
    // The height here includes any outside header. A window too small to lay out returns before
    // the picture is touched, so an array already drawn stays and still answers clicks.
    if (!layOutForm064Panel(*w, true)) return;
    w->Pic2->Move(60, kForm064TopInside, w->BasePanel->Width(), 675);
    w->Pic2->Cls();
    w->Pic1->Cls();
    w->RedFrameBox->setVisible(false);
    // The picture no longer shows the array: nothing may answer a click or be exported until Refresh.
    gSliceArrayDrawnSubset = 0;
    w->RefreshButton->setEnabled(true);
    if (w->Visible()) w->RefreshButton->SetFocus();
  } catch (...) {
  }
}

void m036FitForm064ToPicture() {
  if (gSuppressEvents == 1) return;
  Form064* w = FormRegistry::findType<Form064>();
  if (!w) return;
  try {
    // Takes the window's height as made for the panel alone, so the panel keeps its full size and
    // the strip is added to the window below: a panel of 6660 stays 6660 while the window grows by
    // 795.
    layOutForm064Panel(*w, false);
  } catch (...) {
  }
  if (!sliceHeaderInside()) {
    SuppressEvents quiet;
    w->setHeight(w->Height() + kForm064HeaderStrip);
  }
}

void installForm064() {
  // The hooks look the window up at each call and do nothing when it is not open, so they can stay
  // set after it closes.
  gSliceArrayGrowWindow = &growForm064;
  gSliceArrayOutsideHeader = &drawForm064OutsideHeader;
  gSliceArrayHideMarker = &hideForm064Marker;
  registerProcessingProcedure(opInitForm064, [] {
    Form064& w = form<Form064>();
    gSliceArrayGeometry.PictureWidth = w.Pic1->ScaleWidth();
    gSliceArrayGeometry.PictureHeight = w.Pic1->ScaleHeight();
    m036LockedInitForm064(*w.Pic1);
    // The order in force is checked whether or not there was anything to draw.
    {
      SuppressEvents quiet;
      w.DirX[size_t(gSliceCellOrder == 1 ? 1 : 0)]->setValue(true);
    }
    m036ShowForm064Order();
  });
  MetafilePlot row;
  row.WindowNumber = 64;
  row.ClipboardCode = opForm064MetafileToClipboard;
  row.ClipboardProcedure = "m019Form064MetafileToClipboard";
  row.Draw = [](DrawingTarget& t) { m036LockedInitForm064(t); };
  // Functions rather than values, so an export reads the picture size of that moment, not the size
  // at registration.
  row.OwnPictureWidth = [] { return gSliceArrayGeometry.PictureWidth; };
  row.OwnPictureHeight = [] { return gSliceArrayGeometry.PictureHeight; };
  row.Refusal = [] { return m036Form064ExportRefusal(); };
  registerMetafilePlot(row);
}
