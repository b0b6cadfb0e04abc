/*
 * Sizes, lays out and labels the parts that the quantile array windows share, working on whichever
 * window's controls are passed in. Loading must come first, because it measures the margins that
 * fitting subtracts from the window's size. Fitting then yields the base and picture sizes, from
 * which the controls and the first cell's frame are placed, and drawing reads the picture's size
 * back from the control. These sizes and margins are globals rather than part of a window, so work
 * on one window overwrites what another left there.
 */
#include "plots/quantile-arrays/ui/quantile_array_window.h"

#include "drawing/metafile_export.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/picture/shape_controls.h"
#include "plots/quantile/quantile_settings.h"
#include "shell/screen_metrics.h"
#include "shell/ui/button_presets.h"
#include "subsets/record_list_state.h"
#include "plots/quantile-arrays/ui/form205_box_and_whisker_plots.h"

namespace {
constexpr int kQuantileArrayHeaderGap = 120;  // between the outside header and the base panel

// The outside header, then the base panel, stand below the window's own row.
int quantileArrayHeaderTop(const QuantileArrayControls& c) { return kQuantileArrayPanelTop + c.BandHeight; }

int quantileArrayPanelTop(const QuantileArrayControls& c, bool headerInside) {
  // With no band and a 450 twip header, the panel starts at 855 inside, or at 855 + 450 + 120 =
  // 1425 outside.
  return quantileArrayHeaderTop(c) + (headerInside ? 0 : c.HeaderHeight + kQuantileArrayHeaderGap);
}
}  // namespace

std::unique_ptr<ShapeControl> newQuantileArrayBox(QWidget* picture, int32_t colour, bool filled) {
  auto b = std::make_unique<ShapeControl>(picture);
  b->setShape(0);
  b->setBorderColor(colour);
  b->setBorderWidth(3);
  // Only filled marks get a size here; a frame has none until it is moved onto a cell.
  if (filled) {
    b->setFillColor(colour);
    b->setFillStyle(0);
    b->Move(0, 0, 165, 165);
  }
  b->setVisible(false);
  return b;
}

void loadQuantileArrayWindow(Form& window, int bandHeight) {
  gArrayFormExtraWidth = float(window.Width() - window.ScaleWidth() + 120);
  // The 930 twips are the 855 above the panel and 75 left below it.
  gArrayFormExtraHeight = float(window.Height() - window.ScaleHeight() + 930);
  gArrayCellGap = 90;
  gArrayHeaderGap = 120;
  gArrayHeaderHeight = 450;
  float cell = 1800, width = 0, height = 0;
  int16_t one = 1;
  m015ComputeArrayFormSize(cell, cell, one, one, width, height);
  // Only the computed height is used; the least width is fixed.
  window.setSizeLimits(7080, int(height) + bandHeight);
}

void prepareQuantileArrayWindow(const QuantileArrayControls& c, const char* caption) {
  switch (gUnivariatePlotKind) {
    case 0: c.Window.setCaption(std::string(caption) + ": QUANTILE"); break;
    case 1: c.Window.setCaption(std::string(caption) + ": HISTOGRAM"); break;
    case 2: c.Window.setCaption(std::string(caption) + ": QUANTILE-NORMAL"); break;
    // Any other kind leaves the caption as it was.
    default: break;
  }
  m001StyleButton5(c.MetafileButton);
  m001StyleButton7(c.RefreshButton);
  m001StyleButton6(c.HelpButton);
}

void placeQuantileArrayPictures(const QuantileArrayControls& c, bool headerInside) {
  c.BasePanel.Move(60, quantileArrayPanelTop(c, headerInside), int(gArrayBaseWidth), int(gArrayBaseHeight));
  c.StatusBar.setWidth(int(gArrayBaseWidth));
  c.Pic2.Move(60, quantileArrayHeaderTop(c), int(gArrayBaseWidth), c.HeaderHeight);
  c.Pic1.Move(60, 60, int(gArrayPicWidth), int(gArrayPicHeight));
  c.HelpButton.setLeft(int(gArrayBaseWidth + 60 - 375));
}

bool fitQuantileArrayPictures(const QuantileArrayControls& c, bool headerInside) {
  // This must take off the same heights that quantileArrayPanelTop adds, or the panel would run
  // past the window's bottom margin.
  const float band = float(c.BandHeight) + (headerInside ? 0.0f : float(c.HeaderHeight + kQuantileArrayHeaderGap));
  gArrayBaseWidth = float(c.Window.Width()) - gArrayFormExtraWidth;
  gArrayBaseHeight = float(c.Window.Height()) - gArrayFormExtraHeight - band;
  // On this return the base sizes are already overwritten, while the picture sizes and the
  // controls keep their earlier values.
  if (gArrayBaseWidth < 240 || gArrayBaseHeight < 240) return false;
  gArrayPicWidth = gArrayBaseWidth - 120;
  gArrayPicHeight = gArrayBaseHeight - 120;
  placeQuantileArrayPictures(c, headerInside);
  c.Pic2.Cls();
  c.Pic1.Cls();
  return true;
}

void placeFirstCellBox(ShapeControl& box, int16_t columns, int16_t rows) {
  // A grid of no rows or columns (only a damaged cube holds one) has no first cell to box.
  if (columns <= 0 || rows <= 0) return;
  const float gap = gArrayCellGap, tpp = gTwipsPerPixel;
  const float areaWidth = gArrayPicWidth - 2 * gap - tpp;
  const float areaHeight = gArrayPicHeight - gArrayHeaderHeight - 2 * gap - gArrayHeaderGap - tpp;
  // One gap is added because n cells have only n - 1 gaps between them: an area of 7110 with 4
  // columns and a gap of 90 gives 7200 / 4 - 90 = 1710.
  const float cellWidth = (areaWidth + gap) / float(columns) - gap;
  const float cellHeight = (areaHeight + gap) / float(rows) - gap;
  box.Move(int(gap - 45), int(gap + gArrayHeaderHeight + gArrayHeaderGap - 45), int(cellWidth + 90),
           int(cellHeight + 105));
  box.setVisible(true);
}

void readyQuantileArrayRefresh(const QuantileArrayControls& c) {
  c.RefreshButton.setEnabled(true);
  if (c.Window.Visible()) c.RefreshButton.SetFocus();
}

void setQuantileArrayOrder(int index, PushButton& dummy) {
  // Stored before the reset, which redraws a visible W205 at once.
  gArrayOrderDown = int16_t(index);
  dummy.SetFocus();
  m037ResetSelectedCell();
}

void drawQuantileArrayOnScreen(const QuantileArrayControls& c, std::string (*draw)(DrawingTarget&)) {
  gArrayPicWidth = float(c.Pic1.ScaleWidth());
  gArrayPicHeight = float(c.Pic1.ScaleHeight());
  const std::string status = draw(c.Pic1);
  {
    // Keeps this update of the option from being handled as a user's choice of order.
    SuppressEvents quiet;
    c.DirX[gArrayOrderDown == 1 ? 1 : 0]->setValue(true);
  }
  c.StatusBar.setCaption(status);
}

MetafilePlot quantileArrayMetafileRow(int16_t window, int16_t clipboardCode, const char* clipboardProcedure) {
  MetafilePlot row;
  row.WindowNumber = window;
  row.ClipboardCode = clipboardCode;
  row.ClipboardProcedure = clipboardProcedure;
  // Pointers, so an export reads the sizes current at that time, not those at registration.
  row.PictureWidth = &gArrayPicWidth;
  row.PictureHeight = &gArrayPicHeight;
  row.Refusal = [] { return gActiveRecordCount == 0 ? std::string(kQuantileArrayEmptySubsetText) : std::string(); };
  return row;
}
