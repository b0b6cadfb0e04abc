#pragma once
// W92 Base Measure and W93 Fixed Measure: the Magnification SV's two members of the measure list
// family. Each chooses its measure, shows its full and reduced range, and takes the reduced range
// off (Clear) or runs its axis the other way (Reverse); W100, W101 and W166 follow. No Prev, Next
// or jitter check.

#include "cube/ui/measure_role_window.h"

class Panel3D;

class MagnifyMeasureWindow : public MeasureRoleWindow {
public:
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<PushButton> ClearButton;
  std::unique_ptr<Panel3D> FullRange;
  std::unique_ptr<Panel3D> ReducedRange;

  void ClearButton_Click();
  void MagnifyReverseButton_Click();

  // Fills the window: buttons, range panels, the list with the measure's row current.
  void fillMagnify();

protected:
  MagnifyMeasureWindow(int windowNumber, const char* caption, MeasureRole role);
  void listResized(int width) override;
  void redrawAfterChoice(bool viaList) override;

private:
  // Clear's state and the two range panels, for the measure chosen now.
  void showRanges();
  // This window, then the other one, then the plot and W166.
  void refillAfterChange();
};

class Form092 : public MagnifyMeasureWindow {
public:
  Form092();
};

class Form093 : public MagnifyMeasureWindow {
public:
  Form093();
};

constexpr const char* kForm092Caption = " W92  Base Measure";
constexpr const char* kForm093Caption = " W93  Fixed Measure";

void m019InitForm092();
void m019InitForm093();
