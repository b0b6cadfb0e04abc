#pragma once
// W104-M Univariate Range: the distinct values of the quantile measure, from which a maximum and
// a minimum are chosen by the list, the two pads or a typed value; both are shown as lines with
// dots on W67. Magnify stores the range as the measure's reduced range, Clear removes it, Subset
// adds an "X-" range subset over the stored range.

#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"
#include "shell/ui/pending_text.h"

class ListGrid;
class Panel3D;
class PictureBox;
class PushButton;
class TextBox;

class Form104 : public Form, public PendingTextBoxes {
public:
  Form104();
  ~Form104() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> ClearButton, CloseButton, HelpButton, SubsetButton, MagnifyButton, DummyButton;
  std::unique_ptr<Panel3D> MaxPanel, MinPanel, SSPanel1, SSPanel2;
  std::unique_ptr<PictureBox> LeftPad, RightPad;
  std::unique_ptr<TextBox> Text1, Text2;
  std::unique_ptr<ListGrid> List1;

  void List1_Click();
  void MaxPanel_MouseDown();
  void MinPanel_MouseDown();
  void Pad_MouseDown(bool left, int button, float x);
  void Pad_MouseMove(bool left, float x);
  void Pad_MouseUp(bool left, float x);
  void Text_KeyDown(bool maximum, int keyCode);
  void MagnifyButton_Click();
  void ClearButton_Click();
  void SubsetButton_Click();
  void CloseButton_Click();
  void HelpButton_Click();

  // The list-click rules for row r, as a click in the given mode.
  void chooseRow(int row, int16_t mode);
  // Which bound a list click sets: the panels' colours, the message and the box for a typed bound.
  void setMode(int16_t mode, bool fromPanel);

protected:
  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  void showBound(bool maximum);
  void padIndex(bool left, float x, int32_t& index);
  SizeMargins m_margins;
};

constexpr const char* kForm104Caption = " W104-M  Univariate Range  ";

// Fills W104 and places the range lines on W67; does not show it.
void m014InitForm104();
// Places and shows the maximum (minimum) line and dot on W67.
void m014ShowMaxLine(float value);
void m014ShowMinLine(float value);
// W63's Range button: refuses in W67's message bar without values, else fills, places, shows.
void m014OpenForm104();
