#pragma once
// W109 Current Partition: the plot of the Partition Measures SV. The base and fixed measures of
// the active subset with the current divider diagram laid over them as shapes; each point takes
// the colour of the part it falls in. The diagram's centre is dragged with the mouse on Pic1.

#include <array>
#include <memory>

#include "platform/controls/control_array.h"
#include "platform/forms/form.h"

class LineControl;
class OptionButton;
class Panel3D;
class PictureBox;
class PushButton;
class ShapeControl;

class Form109 : public Form {
public:
  Form109();
  ~Form109() override;

  ControlArray<OptionButton> SHX;  // 1 "Show Parts", 0 "Hide Parts"
  std::unique_ptr<PushButton> RefreshButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<Panel3D> BasePanel;
  std::unique_ptr<PictureBox> Pic1;  // the plot; its mouse events drag the diagram
  // The diagram's shapes over the plot, placed by the diagram kinds and hidden between drawings.
  std::unique_ptr<ShapeControl> Grabbit;  // the square handle at the diagram's centre
  std::unique_ptr<LineControl> LineX;
  std::unique_ptr<LineControl> HorLine;
  std::unique_ptr<LineControl> VerLine;
  std::array<std::unique_ptr<LineControl>, 12> Div;         // Div1 .. Div12 at 0 .. 11
  std::array<std::unique_ptr<ShapeControl>, 11> Circle;     // Circle1 .. Circle11 at 0 .. 10
  std::array<std::unique_ptr<ShapeControl>, 5> CircleB;     // Circle1B .. Circle5B at 0 .. 4

  // The diagram's own events, which the divider diagrams fill in (form109_events.cpp): x, y in
  // twips on Pic1, buttons and shift as the picture box gives them.
  void Pic1_MouseDown(int button, int shift, float x, float y);
  void Pic1_MouseMove(int button, int shift, float x, float y);
  void Pic1_MouseUp(int button, int shift, float x, float y);
  void SHX_Click(int index);

  void RefreshButton_Click();
  void HelpButton_Click();
  void ClearMessageBar();

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  int m_borderWidth = 0;   // twips the base panel never gets across: border + 120
  int m_borderHeight = 0;  // twips it never gets down: border + the band above it + 120
};

constexpr const char* kForm109Caption = " W109  Current Partition";

// Makes every diagram shape of W109 invisible.
void m043HideDiagramShapes();
