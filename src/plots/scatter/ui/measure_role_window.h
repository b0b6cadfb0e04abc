#pragma once
// What W21 Base Measure and W22 Fixed Measure share: the list of the cube's measures with the
// role's measure selected, Prev and Next through the measures, "Jitter This Measure" and Reverse
// for the measure the role holds. Each choice is stored in the cube file before the plots of the
// current SV are redrawn.

#include <cstdint>
#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"

class CheckBox;
class ListGrid;
class PushButton;

class MeasureRoleWindow : public Form {
public:
  std::unique_ptr<PushButton> PrevButton;
  std::unique_ptr<PushButton> NextButton;
  std::unique_ptr<PushButton> ReverseButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<CheckBox> JitterCheck;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

  void List1_Click();
  void NextButton_Click();
  void PrevButton_Click();
  void JitterCheck_Click();
  void ReverseButton_Click();
  void HelpButton_Click();

  // The filler: button looks, jitter check, list, selected row scrolled to the fifth place.
  void fill();

protected:
  MeasureRoleWindow(int windowNumber, const char* caption, int jitterTop, int jitterWidth);
  ~MeasureRoleWindow() override;
  void Form_Load() override;
  void Form_Resize() override;

  virtual int16_t& roleMeasure() = 0;     // the working global of the role
  virtual int16_t& roleHeaderField() = 0;  // its cube header field

private:
  void chooseMeasure(int16_t measure, bool viaList);
  void setJitterCheck();
  SizeMargins m_margins;  // taken at load: the border then plus the fixed band
};

// After a choice of measure: the redraws of the current SV for W21 (or W22).
void m008RedrawAfterMeasureChoice(bool fromFixedList);
