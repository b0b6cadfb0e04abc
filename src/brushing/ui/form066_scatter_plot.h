#pragma once
// W66 Scatter Plot: the Separation SV's plot of the base against the fixed measure in the
// separation colours. A legend click chooses the group drawn on top (and W76's button follows);
// a click on a point shows that record in W35.

#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/plot_window_parts.h"

class Panel3D;
class PictureBox;
class PushButton;
class ShapeControl;

class Form066 : public Form {
public:
  Form066();
  ~Form066() override;

  std::unique_ptr<PushButton> RefreshButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<Panel3D> BasePanel;
  std::unique_ptr<PictureBox> Pic1;
  std::unique_ptr<ShapeControl> Marker;
  std::unique_ptr<ShapeControl> InnerMarker;

  void RefreshButton_Click();
  void HelpButton_Click();
  void Pic1_MouseDown(int button, int shift, float x, float y);

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  PlotPanelMargins m_panelMargins;  // taken at load
};

constexpr const char* kForm066Caption = " W66  Scatter Plot";

// Styles W66's buttons and draws it under the Processing window (operation 28).
void m018InitForm066();
