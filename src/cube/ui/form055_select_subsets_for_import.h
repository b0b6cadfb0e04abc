#pragma once
// W55-M Select Subsets For Import: the subsets of the cube read in W2, with the name under which
// the chosen one is shown; a name confirmed with Enter changes only the list's source in memory.

#include <memory>

#include "platform/forms/form.h"

class Label;
class ListGrid;
class Panel3D;
class PushButton;
class TextBox;
class QTimer;

class Form055 : public Form {
public:
  Form055();
  ~Form055() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<Panel3D> StatusBar2;
  std::unique_ptr<Label> Label1;
  std::unique_ptr<TextBox> Text1;  // name of the chosen subset
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

  void List1_Click();
  void Text1_Change();
  void Text1_KeyDown(int& keyCode, int shift);
  void CloseButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm055Caption = " W55-M Select Subsets For Import";

void m048InitForm055();
void m048BuildSubsetList();
