#pragma once
// W105 Measures: the cube's measures; a click selects the measure W107 plots and the
// transformations work on; Remove takes out a defined measure with its dependants (W120).

#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"

class ListGrid;
class Panel3D;
class PushButton;

class Form105 : public Form {
public:
  Form105();
  ~Form105() override;

  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> RemoveButton, HelpButton, DummyButton;
  std::unique_ptr<Panel3D> StatusBar;

  void List1_Click();
  void RemoveButton_Click();
  void HelpButton_Click();
  // The row of gFunctionsSelectedMeasure current and selected, without a click event.
  void selectMeasureRow();

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm105Caption = " W105  Measures";

void m023InitForm105();
// After a measure is added: the new last row selected (no click event), the status bar naming it,
// Remove enabled.
void m023SelectForm105Measure();
void m023ShowForm105Added();
void m023EnableForm105Remove();
void installForm105();
