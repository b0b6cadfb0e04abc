#pragma once
// W202-M Add Dimension: names the dimension that the parts of a partition become, and adds it.

#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/pending_text.h"

class Label;
class ListGrid;
class Panel3D;
class PushButton;
class TextBox;

class Form202 : public Form, public PendingTextBoxes {
public:
  Form202();
  ~Form202() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> AddButton;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<TextBox> Text1;
  std::unique_ptr<Label> Label1;
  std::unique_ptr<ListGrid> List1;

  void Text1_Change();
  void Text1_KeyDown(int& keyCode, int shift);
  void AddButton_Click();
  void CloseButton_Click();
  // Yes to W52 about a name typed and left: confirmed as Enter does, and the dimension added.
  bool confirmPendingText() override;

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

void m044InitForm202();
// W195's Add: W202 filled and shown modally at its stored place.
void m044ShowForm202();
// W202's Add in the Partition Dimensions SV: the parts become a dimension, and an empty
// partition of it starts and is stored.
void m044AddNewDimension();
// W202's Add in the Partition Measures SV; unset, nothing.
extern void (*gAddMeasurePartitionDimension)();
