#pragma once
// W193 Scatter-Scatter Plot: the three panels of the base, fixed and running measures with the
// status block and the separation legend (operation 55). A click on a legend entry puts that
// value on top; a resize shows the empty frame until Refresh.

#include <memory>

#include "platform/forms/form.h"

class Panel3D;
class PictureBox;
class PushButton;

class Form193 : public Form {
public:
  Form193();
  ~Form193() override;

  std::unique_ptr<Panel3D> BasePanel;
  std::unique_ptr<PictureBox> Pic1;
  std::unique_ptr<PushButton> RefreshButton;  // inside Pic1, placed by the drawing
  std::unique_ptr<PushButton> HelpButton;     // inside Pic1, placed by the drawing
  std::unique_ptr<PushButton> DummyButton;

  void RefreshButton_Click();
  void HelpButton_Click();
  void Pic1_MouseDown(int button, int shift, float x, float y);

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm193Caption = " W193  Scatter-Scatter Plot";

extern float gSSFormExtraWidth;   // outer width - inner width + 120
extern float gSSFormExtraHeight;  // outer height - inner height + 165
extern float gSSBasePanelWidth, gSSBasePanelHeight;

// The redraw entry: styles the buttons and draws W193 under the Processing window (operation 55).
void m041InitForm193();
// Lays W193 out for its size and shows the empty frame until the next drawing.
void m041ResizeForm193();
// Operation 55's procedure and the drawing's button placement.
void installForm193();

// What the two-by-two plot windows (W193, and W194 laid out alike) share.
// At load: what the outer size exceeds the base panel by, and the smallest size.
void loadPanelPlotWindow(Form& window, float& extraWidth, float& extraHeight);
// The base panel at (60, 90) and the picture in it (the panel less 120 twips each way) fitted to
// the window's size less its extras; the panel's size goes to `panelWidth` and `panelHeight`.
// False, with nothing moved, when the panel would be under 240 twips.
bool fitPanelPlotPicture(const Form& window, float extraWidth, float extraHeight, Panel3D& basePanel,
                         PictureBox& picture, float& panelWidth, float& panelHeight);
// The end of a resize: Refresh enabled, and focused while the window shows.
void readyPanelPlotRefresh(const Form& window, PushButton& refresh);
