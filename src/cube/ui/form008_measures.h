#pragma once
// W8 Measures of the Select Cube SV: the open cube's measures; the chosen measure's name and
// description are edited in place (Enter confirms, and the cube file is written at once), and
// the Units button opens W57-M Units for the units of all measures.

#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"
#include "shell/ui/pending_text.h"

struct CubeRecord;
class Label;
class ListGrid;
class Panel3D;
class PushButton;
class TextBox;

class Form008 : public Form, public PendingTextBoxes {
public:
  Form008();
  ~Form008() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> UnitsButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Label> Label1;
  std::unique_ptr<TextBox> Text1;  // name of the chosen measure
  std::unique_ptr<Label> Label2;
  std::unique_ptr<TextBox> Text2;  // its description
  std::unique_ptr<ListGrid> List1;

  void ClearMessageBar();
  void List1_Click();
  void UnitsButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  // Refills W8 and keeps the list's scroll position.
  void refillKeepingTop();
  SizeMargins m_margins;  // taken at load: the border then plus the fixed band
};

constexpr const char* kForm008Caption = " W8  Measures";

// Sets W8 up from the open cube, or shows the no-cube state.
void m007InitForm008();

// W8's list alone filled from gCube (the file's cube while a store's question waits), its top row
// kept and the measure chosen in `held` marked where gCube holds it; the boxes keep what the user
// typed, which the question is about.
void listMeasuresInForm008(const CubeRecord& held);
