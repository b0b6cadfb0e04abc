#pragma once
// W175 Intervals: every Z slice of the Z measure. The slice count and the way the slices are cut
// take effect at once; the selected slices (at most 36) become the slice array's cells on Plot.

#include <array>
#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"
#include "shell/ui/pending_text.h"

class Label;
class ListGrid;
class OptionButton;
class Panel3D;
class PushButton;
class TextBox;

class Form175 : public Form, public PendingTextBoxes {
public:
  Form175();
  ~Form175() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> PlotButton, HelpButton, DummyButton;
  std::unique_ptr<Panel3D> SSFrame1;
  std::array<std::unique_ptr<OptionButton>, 2> SX;
  std::unique_ptr<Label> Label1;
  std::unique_ptr<TextBox> Text1;
  std::unique_ptr<ListGrid> List1;

  void List1_Click();
  void PlotButton_Click();
  void HelpButton_Click();
  void SX_Click(int index);
  void Text1_Change();
  void Text1_KeyDown(int keyCode);
  void ClearMessageBar();

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  SizeMargins m_margins;
};

// Loads W175 if needed and fills it; does not show it.
void m036InitForm175();
// Its list of every slice.
void m036ListAllSlices();
