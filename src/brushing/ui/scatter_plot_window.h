#pragma once
// What the sizable windows that show one scatter plot (W66, W90, W101) have alike: Refresh, ?,
// the hidden Dummy button that takes the focus after a refresh, the plot picture in its base
// panel with the two point markers, the resize that leaves the picture blank until Refresh, and
// the inverting selection box over the plot; and (W24 too) the press on a point.

#include <cstdint>
#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/plot_window_parts.h"

class ScatterPlotWindow : public Form {
public:
  ~ScatterPlotWindow() override;

  std::unique_ptr<PushButton> RefreshButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<Panel3D> BasePanel;
  std::unique_ptr<PictureBox> Pic1;
  std::unique_ptr<ShapeControl> Marker;
  std::unique_ptr<ShapeControl> InnerMarker;

protected:
  // A window whose base panel stands at (60, `panelTop`) and which keeps at least
  // `minWidth` x `minHeight` twips. The window builds its controls in its own order.
  ScatterPlotWindow(int windowNumber, int panelTop, int minWidth, int minHeight);

  // The plot picture, 6840 twips square in its base panel, and the markers: the outer one in
  // `markerColour`, the inner one yellow.
  void newPlotParts(QWidget* container, int32_t markerColour);

  void Form_Load() override;
  // Nothing while events are suppressed: the selected-record window goes, the base panel and
  // picture fit the window and the plot takes the picture's size; plotResized() follows, and
  // last the picture is cleared for a Refresh, with no point or legend entry to answer a click
  // until then. Nothing moves when the window is too small for a plot.
  void Form_Resize() override;
  // What else follows a resize of the panel to `panel`, before the picture is cleared.
  virtual void plotResized(const PlotPanelSize& panel);

private:
  int m_panelTop = 0;
  int m_minWidth = 0;
  int m_minHeight = 0;
  PlotPanelMargins m_panelMargins;  // taken at load
};

// A hidden rectangle on `picture`, its line 3 pixels wide, that inverts the plot beneath: visible
// on any colour, gone when hidden.
std::unique_ptr<ShapeControl> newSelectionBoxShape(QWidget* picture);

// The record of the point under (`x`, `y`) of a plot whose picture the last drawing's point arrays
// describe (W24, W66, W90), 0 for none; the two markers ring the point found.
void m008FindDataPoint(ShapeControl& marker, ShapeControl& innerMarker, float x, float y,
                       int32_t& record);

// A press at (`x`, `y`) twips on the plot: the point there gets the markers and its record is
// shown in the selected-record window; a press on no point hides that window.
void showRecordOfPointAt(ShapeControl& marker, ShapeControl& innerMarker, float x, float y);
