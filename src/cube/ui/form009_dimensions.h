#pragma once
// W9 Dimensions: the open cube's dimensions. The chosen dimension's name and description are
// edited in place (Enter confirms, and the cube file is written at once); a dimension added
// after the cube was built can be removed once nothing depends on it. W10 follows the choice.

#include <cstdint>
#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"
// The Remove button asks gShowDimensionDependencies for gDimensionToRemove.
#include "subsets/dimension_dependencies.h"
#include "subsets/dimension_removal.h"
#include "shell/ui/pending_text.h"

struct CubeRecord;
class Label;
class ListGrid;
class Panel3D;
class PushButton;
class TextBox;

class Form009 : public Form, public PendingTextBoxes {
public:
  Form009();
  ~Form009() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> RemoveButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Label> Label1;
  std::unique_ptr<TextBox> Text1;  // name of the chosen dimension
  std::unique_ptr<Label> Label2;
  std::unique_ptr<TextBox> Text2;  // its description
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

  void ClearMessageBar();
  void List1_Click();
  void RemoveButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  SizeMargins m_margins;  // taken at load: the border then plus the fixed band
};

constexpr const char* kForm009Caption = " W9  Dimensions";

// Sets W9 up for gSelectedDimension, or shows " No Dimensions" / " No Cube currently selected".
void m007InitForm009();

// W9's list alone filled from gCube (the file's cube while a store's question waits), its top row
// kept and the dimension chosen in `held` marked where gCube holds it; the boxes keep what the
// user typed, which the question is about.
void listDimensionsInForm009(const CubeRecord& held);
