#pragma once
// W101 Scatter Plot: the Magnification SV's plot of the base against the fixed measure, over the
// cube's ranges or the reduced ones. While the magnification box is shown a press on it starts a
// drag that moves or sizes it, and W166 follows; while it is hidden a click on a point shows that
// record in W35. The box is an inverting overlay, so a drag never redraws the plot.

#include <memory>

#include "brushing/ui/scatter_plot_window.h"

class Form101 : public ScatterPlotWindow {
public:
  Form101();
  ~Form101() override;

  std::unique_ptr<ShapeControl> Box;

  void RefreshButton_Click();
  void HelpButton_Click();
  void Pic1_MouseDown(int button, int shift, float x, float y);
  void Pic1_MouseMove(int button, int shift, float x, float y);
  void Pic1_MouseUp(int button, int shift, float x, float y);

  // Moves the whole box to the pointer, or the edge of gBoxDragMode; W166 follows.
  void DragBox(float x, float y);
  void DragEdge(float x, float y);

protected:
  void plotResized(const PlotPanelSize& panel) override;
};

constexpr const char* kForm101Caption = " W101  Scatter Plot";

// Styles W101's buttons and draws it under the Processing window (operation 24) in the cube's
// scale mode; the user's scale mode is back afterwards.
void m019InitForm101();

// The magnification box on W101: placed at gMagnifyBox and shown, hidden, or asked.
void m019ShowMagnifyBox();
void m019HideMagnifyBox();
bool magnifyBoxShown();

// Operation 24 and W101's marker hider (start-up).
void installForm101();
