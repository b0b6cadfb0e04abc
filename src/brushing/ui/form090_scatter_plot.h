#pragma once
// W90 Scatter Plot: the Brushing SV's plot of the base against the fixed measure, with the brush
// box over it. While the box is shown a press on it starts a drag that moves or sizes it, and
// Apply turns it into a brush subset (create or update, as W60 chose); while it is hidden a
// click on a point shows that record in W35. The box is an inverting overlay on the picture, so
// a drag never redraws the plot.

#include <cstdint>
#include <memory>

#include "brushing/ui/scatter_plot_window.h"

struct SubsetRecord;

class Form090 : public ScatterPlotWindow {
public:
  Form090();
  ~Form090() override;

  std::unique_ptr<PushButton> ApplyButton;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<ShapeControl> Brush;

  void RefreshButton_Click();
  void ApplyButton_Click();
  void HelpButton_Click();
  void Pic1_MouseDown(int button, int shift, float x, float y);
  void Pic1_MouseMove(int button, int shift, float x, float y);
  void Pic1_MouseUp(int button, int shift, float x, float y);

  // Moves the whole box to the pointer, or the edge of gBoxDragMode; W150 reports the result.
  void DragBox(float x, float y);
  void DragEdge(float x, float y);

protected:
  void plotResized(const PlotPanelSize& panel) override;
};

constexpr const char* kForm090Caption = " W90  Scatter Plot";

// Styles W90's buttons and draws it under the Processing window (operation 27).
void m018InitForm090();
void m018DisableForm090Apply();

// The box as data bounds of the plot last drawn (gBrushXLow .. gBrushYHigh).
void m018ComputeBrushBox();
// The box of a region subset over the plot now drawn, shown and armed.
void m018ShowBrushBox(const SubsetRecord& subset);
// The default box of a new brush, shown and armed.
void m018ShowDefaultBrushBox();
void m018HideBrushBox();
bool brushBoxShown();
// W90's status bar text, "" to clear it, and Apply's caption.
void setForm090Status(const std::string& text);
void setForm090ApplyCaption(const char* caption);

// Operation 27 and the Brushing SV's procedures of W90 (start-up).
void installForm090();
