#pragma once
// W145-M Add Measure: names the pending defined measure, with an optional unit and description,
// and adds it to the cube as its last measure.

#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/pending_text.h"

class Label;
class Panel3D;
class PushButton;
class TextBox;
struct StoredText;

class Form145 : public Form, public PendingTextBoxes {
public:
  Form145();
  ~Form145() override;

  // A text typed and not kept is asked about before Close (its close box, Alt+F4, Esc) drops
  // the measure: yes keeps each text as Enter does and adds the measure as Add does; a text
  // refused, or no name kept, keeps the window with its reason.
  bool confirmPendingText() override;

  std::unique_ptr<Panel3D> MessageBar, StatusBar;
  std::unique_ptr<PushButton> AddButton, CloseButton, HelpButton;
  std::unique_ptr<Label> Label1, Label2, Label3;
  std::unique_ptr<TextBox> Text1, Text2, Text3;

  void AddButton_Click();
  void CloseButton_Click();
  void HelpButton_Click();
  void Text_KeyDown(int box, int keyCode);

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  bool refused(const StoredText& checked, TextBox& box);
};

constexpr const char* kForm145Caption = " W145-M  Add Measure";

void m023InitForm145();
// W106's Add: W145 set up and shown modal at its stored place.
void m023OpenForm145();
void installForm145();
