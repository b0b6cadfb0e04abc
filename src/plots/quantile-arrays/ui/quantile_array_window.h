#pragma once
// What W174 Quantile Separation Array and W181 Quantile Measure Array share: the status bar,
// Refresh, Metafile, Across/Down and ? above the base panel that frames the array's picture, the
// header picture above the panel while the header stands outside, the caption by plot kind, the
// frame around cell 1 after a resize, and the calls the drawing makes on the window. The two
// differ in the height of the outside header and in the marks they lay over the cells.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "plots/quantile-arrays/quantile_array_drawing.h"
#include "shell/suppress_events.h"

class DrawingTarget;
class OptionButton;
class Panel3D;
class PushButton;
class QWidget;
class ShapeControl;
struct MetafilePlot;

struct QuantileArrayControls {
  Form& Window;
  Panel3D& StatusBar;
  PushButton& RefreshButton;
  PushButton& MetafileButton;
  PushButton& HelpButton;
  PushButton& DummyButton;
  std::array<std::unique_ptr<OptionButton>, 2>& DirX;  // 0 Across, 1 Down
  PictureBox& Pic2;                                     // the header while it stands outside
  Panel3D& BasePanel;
  PictureBox& Pic1;  // the array
  int HeaderHeight;  // twips: Pic2's height
  // Twips: a row of the window's own between the buttons and the pictures (W181's role legend),
  // so that nothing the window shows there lies over a button or an option.
  int BandHeight = 0;
};

template <class Window>
QuantileArrayControls quantileArrayControls(Window& w, int headerHeight, int bandHeight = 0) {
  return {w,      *w.StatusBar, *w.RefreshButton, *w.MetafileButton, *w.HelpButton, *w.DummyButton, w.DirX,
          *w.Pic2, *w.BasePanel, *w.Pic1,          headerHeight,      bandHeight};
}

// Twips: the top of the row under the buttons, where the pictures begin when the window has no
// row of its own there.
constexpr int kQuantileArrayPanelTop = 855;

// A hidden rectangle in `colour`, its line 3 pixels wide; `filled` makes it a solid square of
// 165 twips (the little role marks).
std::unique_ptr<ShapeControl> newQuantileArrayBox(QWidget* picture, int32_t colour, bool filled = false);

// The window's margins and the smallest size that holds one cell of 1800 twips below a row of
// `bandHeight` twips of its own.
void loadQuantileArrayWindow(Form& window, int bandHeight = 0);

// The caption for the plot kind and the looks of the buttons.
void prepareQuantileArrayWindow(const QuantileArrayControls& c, const char* caption);

// Places the base panel (below the header picture while the header stands outside), the status
// bar, the header picture, the array's picture and ? for the sizes in gArrayBase* and gArrayPic*.
void placeQuantileArrayPictures(const QuantileArrayControls& c, bool headerInside);
// After a resize: the base and picture sizes from the window's size, the parts placed and both
// pictures cleared. False, with nothing placed, when the window is too small for a picture.
bool fitQuantileArrayPictures(const QuantileArrayControls& c, bool headerInside);
// The frame around cell 1 of a grid of `columns` x `rows` on the cleared picture.
void placeFirstCellBox(ShapeControl& box, int16_t columns, int16_t rows);
// A resized picture shows no array: Refresh is enabled and takes the focus.
void readyQuantileArrayRefresh(const QuantileArrayControls& c);

// Across (0) or Down (1) chosen: other cells stand at the places now, so the selection starts
// again at cell 1.
void setQuantileArrayOrder(int index, PushButton& dummy);

// The drawing operation on the screen: the picture's size for the drawing, the drawing, then the
// order buttons and the status bar.
void drawQuantileArrayOnScreen(const QuantileArrayControls& c, std::string (*draw)(DrawingTarget&));

// The metafile row of the window, but for its drawing.
MetafilePlot quantileArrayMetafileRow(int16_t window, int16_t clipboardCode, const char* clipboardProcedure);

// The drawing's calls on the window: its outer size when the picture must grow (then
// `adjustPictures`), with the window's own row of `bandHeight` twips added, and the header
// picture, shown and cleared, when the header stands outside.
template <class Window>
void setQuantileArrayCalls(QuantileArrayWindowCalls& calls, void (*adjustPictures)(), int bandHeight = 0) {
  calls.sizer = [adjustPictures, bandHeight](float width, float height) {
    Window* w = FormRegistry::findType<Window>();
    if (!w) return;
    {
      SuppressEvents quiet;
      w->Move(w->Left(), w->Top(), int(width), int(height) + bandHeight);
    }
    adjustPictures();
  };
  calls.outsideHeader = []() -> DrawingTarget* {
    Window* w = FormRegistry::findType<Window>();
    if (!w) return nullptr;
    w->Pic2->setVisible(true);
    w->Pic2->Cls();
    return w->Pic2.get();
  };
}
