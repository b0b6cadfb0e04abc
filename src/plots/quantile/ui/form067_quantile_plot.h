#pragma once
// W67 Quantile Plot: the plot of the Single Quantile Plot SV. Its picture is drawn only by
// operation 5; the marker of the selected histogram bar and the range lines and dots of W104 are
// controls laid over it. A resize leaves the picture blank with the focus on Refresh.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/form.h"

class LineControl;
class Panel3D;
class PictureBox;
class PushButton;
class QWidget;
class ShapeControl;

class Form067 : public Form {
public:
  Form067();
  ~Form067() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<Panel3D> StatusBar1;
  std::unique_ptr<Panel3D> StatusBar2;
  std::unique_ptr<PushButton> RefreshButton;
  std::unique_ptr<PushButton> MetafileButton;
  std::unique_ptr<PushButton> DemoButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<Panel3D> BasePanel;
  std::unique_ptr<PictureBox> Pic1;
  std::unique_ptr<ShapeControl> BarMarker;
  std::unique_ptr<LineControl> MaxLine;
  std::unique_ptr<LineControl> MinLine;
  std::unique_ptr<ShapeControl> MaxDot;
  std::unique_ptr<ShapeControl> MinDot;

  void ClearMessageBar();
  void RefreshButton_Click();
  void MetafileButton_Click();
  void HelpButton_Click();
  void DemoButton_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm067Caption = " W67  Quantile Plot";

extern float gForm067WidthAllowance;   // outer width less the base panel's
extern float gForm067HeightAllowance;  // outer height less the base panel's
extern float gUnivariatePanelWidth, gUnivariatePanelHeight;

// Button looks, then operation 5 under the Processing window.
void m014InitForm067();
void m014ResizeForm067();
// The marker of the selected histogram bar, over W67's and W68's pictures: a dotted frame drawn
// inverted over the plot, hidden until a bar is chosen.
std::unique_ptr<ShapeControl> newBarMarker(QWidget* picture);
// A message of the univariate plot windows in its colours.
void showUnivariateMessage(Panel3D& bar, const std::string& text, int32_t back, int32_t fore);
// Hides the bar markers of W67 and W68 (and W68's count).
void m014HideBarMarkers();
// Marks gSelectedBar on both plots and shows its count in W68's message bar.
void m014ShowBarMarkers();
// Operation 5's procedure, W67's metafile row.
void installForm067();
