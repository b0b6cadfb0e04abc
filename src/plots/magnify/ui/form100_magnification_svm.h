#pragma once
// W100, the Magnification SV's manager panel: Range puts a box on W101's plot, Magnify turns it
// into reduced ranges of the two plotted measures, Cancel drops it, Clear takes the reduced
// ranges of the base and fixed measure off; Display opens W41. A notice stands while a measure
// has a logarithmic scale (no box can be mapped then).

#include <memory>

#include "platform/forms/form.h"

class Label;
class PushButton;

class Form100 : public Form {
public:
  Form100();
  ~Form100() override;

  std::unique_ptr<Label> Label1;
  std::unique_ptr<PushButton> DisplayButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> RangeButton;
  std::unique_ptr<PushButton> MagnifyButton;
  std::unique_ptr<PushButton> CancelButton;
  std::unique_ptr<PushButton> ClearButton;
  std::unique_ptr<Label> LogLabel;

  void DisplayButton_Click();
  void HelpButton_Click();
  void RangeButton_Click();
  void MagnifyButton_Click();
  void CancelButton_Click();
  void ClearButton_Click();
};

constexpr const char* kForm100Caption = " W100  SV Manager";
constexpr const char* kForm100LogNotice =
    "Measure uses Logarithmic scale.   Magnification cannot be used.";

// Prepares W100: the box hidden, Range offered when W101 shows a plot of the current measures
// and neither has a logarithmic scale, Clear when either is reduced.
void m019InitForm100();
// After a drawing of W101: Range follows the plot; with no plot a shown box goes, since it
// could no longer be mapped to ranges.
void m019FollowMagnifiedPlot();
// After a resize of W101: Range, Magnify and Cancel wait for the next drawing.
void m019DisableMagnifyButtons();
// Stores W166's place when it is shown, and closes it.
void m019CloseForm166();
