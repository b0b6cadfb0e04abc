/*
 * Builds a window around a picture that holds a grid of cells, and shares the grid's geometry with
 * the code that draws it. Form_Load must measure the frame first, because both sizing methods work
 * from those extras. layOutPanel goes from the window's size to the picture's, while
 * growToGeometry goes from the grid's size back to the window's. Derived classes supply the
 * reaction to Across and Down.
 */
#include "plots/arrays/ui/array_plot_window.h"

#include "drawing/array_grid.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "shell/screen_metrics.h"
#include "shell/suppress_events.h"
#include "shell/ui/array_header_picture.h"
#include "shell/ui/plot_window_parts.h"
#include "shell/ui/window_parts.h"

namespace {
constexpr int kArrayPlotPanelTop = 855;  // under the buttons and the status bar
constexpr int kArrayPlotHeaderGap = 120;
}  // namespace

// The geometry is held by reference and must outlive the window.
ArrayPlotWindow::ArrayPlotWindow(int number, const char* caption, ArrayGridGeometry& geometry, int headerStrip,
                                 int32_t markerColour, int metafileLeft)
    : Form(number, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                             .MinButton = false, .MaxButton = false}),
      m_geometry(geometry),
      m_headerStrip(headerStrip) {
  setCaption(caption);
  Move(60, 348, 6960, 7764);
  QWidget* c = client();
  StatusBar = newBar(c, "StatusBar", 60, 60, 6840, 225);
  RefreshButton = newButton(c, "", "R", 60, 375, 375);
  MetafileButton = newButton(c, "", "\t&Metafile", metafileLeft, 375, 1095);
  const char* orderCaptions[2] = {"Across", "Down"};
  for (int i = 0; i < 2; ++i) {
    DirX[size_t(i)] = std::make_unique<OptionButton>(c);
    DirX[size_t(i)]->setCaption(orderCaptions[i]);
    DirX[size_t(i)]->setFont(boldFont("Arial", 8.4));
    DirX[size_t(i)]->Move(metafileLeft + 1260, 360 + 210 * i, 975, 225);
    DirX[size_t(i)]->Click = [this, i] { DirX_Click(i); };
  }
  HelpButton = newButton(c, "", "?", 6510, 375, 375);
  // Lies wholly left of the client area, so it exists without being seen.
  DummyButton = newButton(c, "", "Dummy", -2000, 375, 795);
  Pic2 = newArrayHeaderPicture(c, kArrayPlotPanelTop, 6840, headerStrip);
  newPlotPicture(c, kArrayPlotPanelTop, 6840, 6840, BasePanel, Pic1);
  Pic1->setFont(boldFont("Arial", 8.4));
  RedCellBox = std::make_unique<ShapeControl>(Pic1->widget());
  RedCellBox->setShape(0);
  RedCellBox->setBorderColor(markerColour);
  RedCellBox->setBorderWidth(3);
  RedCellBox->setVisible(false);
}

ArrayPlotWindow::~ArrayPlotWindow() = default;

void ArrayPlotWindow::Form_Load() {
  // What the window needs beyond the panel: its own border, plus 855 above and 75 below, or 60 on
  // either side.
  m_geometry.FrameExtraHeight = float(Height() - ScaleHeight() + 930);
  m_geometry.FrameExtraWidth = float(Width() - ScaleWidth() + 120);
  m_geometry.CellGap = 90;
}

bool ArrayPlotWindow::layOutPanel(bool inside, bool withStrip, bool sizeHeaderPicture) {
  ArrayGridGeometry& g = m_geometry;
  const int strip = m_headerStrip + kArrayPlotHeaderGap;
  const float panelWidth = float(Width()) - g.FrameExtraWidth;
  const float panelHeight = float(Height()) - g.FrameExtraHeight - (inside || !withStrip ? 0.0f : float(strip));
  // Tested before anything moves, so a window that is too small keeps its old layout and geometry.
  if (panelWidth < 240 || panelHeight < 240) return false;
  BasePanel->Move(60, inside ? kArrayPlotPanelTop : kArrayPlotPanelTop + strip, int(panelWidth), int(panelHeight));
  StatusBar->setWidth(int(panelWidth));
  if (sizeHeaderPicture) Pic2->Move(60, kArrayPlotPanelTop, int(panelWidth), m_headerStrip);
  Pic1->Move(60, 60, int(panelWidth - 120), int(panelHeight - 120));
  // Read back after the move, since the picture's inner size can differ from the size asked for.
  g.PictureWidth = float(Pic1->ScaleWidth());
  g.PictureHeight = float(Pic1->ScaleHeight());
  HelpButton->setLeft(int(panelWidth + 60 - 375));
  return true;
}

void ArrayPlotWindow::growToGeometry(bool inside) {
  // A copy, because layOutPanel overwrites the picture size in m_geometry.
  const ArrayGridGeometry g = m_geometry;
  const float strip = inside ? 0.0f : float(m_headerStrip + kArrayPlotHeaderGap);
  {
    // Covers only the move, so that the resize does not set off the window's own handlers. Adding
    // 0.5 rounds to the nearest twip: 7000.6 becomes 7001, not 7000.
    SuppressEvents quiet;
    Move(Left(), Top(), int(g.PanelWidth + g.FrameExtraWidth + 0.5f),
         int(g.PanelHeight + g.FrameExtraHeight + strip + 0.5f));
  }
  try {
    layOutPanel(inside, true, false);
  } catch (...) {
  }
  // The cells keep the sizes the grid grew them to; the picture only holds them.
  const float pictureWidth = m_geometry.PictureWidth, pictureHeight = m_geometry.PictureHeight;
  m_geometry = g;
  m_geometry.PictureWidth = pictureWidth;
  m_geometry.PictureHeight = pictureHeight;
}

// The corner must be in Pic1's coordinates, since the marker is a child of that picture. It stays
// hidden until the first call.
void ArrayPlotWindow::placeMarker(float left, float top) {
  const ArrayRect r = arrayMarkerRect(m_geometry, left, top);
  RedCellBox->Move(int(r.Left), int(r.Top), int(r.Width), int(r.Height));
  RedCellBox->setVisible(true);
}
