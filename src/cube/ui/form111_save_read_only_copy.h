#pragma once
// W111-M Save a Copy of Read-Only Cube: before the program lets go of the temporary copy of a
// read-only cube, the user saves it as a new cube file (W83) or dismisses the changes. There is
// no way out but a decision.

#include <memory>

#include "platform/forms/form.h"

class Panel3D;
class PushButton;

class Form111 : public Form {
public:
  Form111();
  ~Form111() override;

  std::unique_ptr<Panel3D> StatusBar;  // the read-only file's path
  std::unique_ptr<Panel3D> InfoBar;    // what must be decided, and why now
  std::unique_ptr<PushButton> SaveButton;
  std::unique_ptr<PushButton> NotSaveButton;
  std::unique_ptr<PushButton> DummyButton;

  void SaveButton_Click();
  void NotSaveButton_Click();

protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  int m_widthOverhead = 0;  // outer width - inner width + 120
};

// Fills W111 (loading it): the path, the notice with the opening that names the action.
void m007FillForm111();
// Fills W111, makes it 6015 twips wide, centres it and shows it modally (also from W83's Cancel).
void m007ShowForm111();
// The read-only check's question: W111 from a clean answer. Gives gConfirmResult: 2 saved
// through W83, 1 or 3 dismissed.
int16_t m007AskSaveReadOnlyCube();
