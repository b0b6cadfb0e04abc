#pragma once
// What W171 Dimension Array and W190 Subset Array share: the status bar, Refresh, Metafile,
// Across/Down and Help above a panel that frames the grid's picture, the header picture above the
// panel when the header is outside, and the red marker around the selected cell.

#include <array>
#include <memory>

#include "platform/forms/form.h"

struct ArrayGridGeometry;
class OptionButton;
class Panel3D;
class PictureBox;
class PushButton;
class ShapeControl;

class ArrayPlotWindow : public Form {
public:
  ~ArrayPlotWindow() override;

  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<PushButton> RefreshButton;
  std::unique_ptr<PushButton> MetafileButton;
  std::array<std::unique_ptr<OptionButton>, 2> DirX;  // 0 Across, 1 Down
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<PictureBox> Pic2;  // the header when it is outside the grid's picture
  std::unique_ptr<Panel3D> BasePanel;
  std::unique_ptr<PictureBox> Pic1;  // the grid
  std::unique_ptr<ShapeControl> RedCellBox;

  virtual void DirX_Click(int index) = 0;

  // Lays out panel, header picture and picture for the window's size and the header placement;
  // withStrip false keeps the whole height for the panel (after the grid enlarged the window).
  // False when the window is too small for a picture.
  bool layOutPanel(bool headerInside, bool withStrip, bool sizeHeaderPicture);
  // The window's size after the grid grew its cells (events suppressed, nothing cleared).
  void growToGeometry(bool headerInside);
  void placeMarker(float left, float top);

protected:
  // headerStrip: the outside header picture's height (twips); the panel starts that and 120 lower.
  ArrayPlotWindow(int number, const char* caption, ArrayGridGeometry& geometry, int headerStrip,
                  int32_t markerColour, int metafileLeft);
  void Form_Load() override;

  ArrayGridGeometry& m_geometry;
  int m_headerStrip;
};
