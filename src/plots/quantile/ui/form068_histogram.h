#pragma once
// W68 Histogram: the histogram of the Single Quantile Plot SV beside W67. Operation 6 fits the
// window to whole bars before it draws; while the Intervals switch is on, a click on a bar marks
// it here and its interval on W67, and gives its count.

#include <memory>

#include "platform/forms/form.h"

class Panel3D;
class PictureBox;
class PushButton;
class ShapeControl;

class Form068 : public Form {
public:
  Form068();
  ~Form068() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> RefreshButton;
  std::unique_ptr<PushButton> MetafileButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<Panel3D> BasePanel;
  std::unique_ptr<PictureBox> Pic1;
  std::unique_ptr<ShapeControl> BarMarker;

  void ClearMessageBar();
  void RefreshButton_Click();
  void MetafileButton_Click();
  void HelpButton_Click();
  void Pic1_MouseDown(int button, int shift, float x, float y);

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  float m_heightOverhead = 0;  // outer less inner height, plus the band above and below the panel
  float m_widthOverhead = 0;   // outer less inner width, plus 120
};

constexpr const char* kForm068Caption = " W68  Histogram";

// Button looks, then operation 6 under the Processing window.
void m014InitForm068();
// Operation 6's procedure, W68's metafile row.
void installForm068();
