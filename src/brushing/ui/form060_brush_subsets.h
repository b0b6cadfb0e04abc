#pragma once
// W60 Brush Subsets: the XY region subsets of the cube, with Create (a new box on W90), Update
// (pick a row, drag its box, Apply) and Restart. What the buttons allow follows gBrushBoxMode.

#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"

class ListGrid;
class Panel3D;
class PushButton;

class Form060 : public Form {
public:
  Form060();
  ~Form060() override;

  std::unique_ptr<PushButton> CreateButton;
  std::unique_ptr<PushButton> UpdateButton;
  std::unique_ptr<PushButton> RestartButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<ListGrid> List1;

  void CreateButton_Click();
  void UpdateButton_Click();
  void RestartButton_Click();
  void HelpButton_Click();
  void List1_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  SizeMargins m_margins;
};

constexpr const char* kForm060Caption = " W60  Brush Subsets";

// Buttons by mode, the list, the grey look of what cannot be done.
void m018InitForm060();
// The list's rows: every XY region subset in number order (gBrushListSubsets).
void m018BuildForm060SubsetList();
// A disabled button in the grey look of an action that is not available.
void greyOutButton(PushButton& button);
