#pragma once
// The SV manager panels of the two Z-space SVs (W87, W168): the Z, X and Y measures, Based or
// Local, the three interchanges, the plot header's place, the 3D plot and the display options.
// The two differ in the SV they restart, the header field and the plot they lay out again.

#include <memory>
#include <string>

#include "drawing/header_places.h"
#include "platform/forms/form.h"

class Label;
class Option3D;
class Panel3D;
class PushButton;

class ZSpaceManagerPanel : public Form {
public:
  std::unique_ptr<Label> Label1, Label2, Label3, Label4, Label5;
  std::unique_ptr<Panel3D> StatusBar1, StatusBar2, StatusBar3;
  std::unique_ptr<PushButton> BasedButton, LocalButton, ZXButton, ZYButton, XYButton;
  std::unique_ptr<PushButton> ThreeDButton, DisplayButton, HelpButton, DummyButton;
  std::unique_ptr<Panel3D> SSPanel1;
  std::unique_ptr<Option3D> OutsideOption, InsideOption;

  void BasedButton_Click();
  void LocalButton_Click();
  void XYButton_Click();
  void ZXButton_Click();
  void ZYButton_Click();
  void ThreeDButton_Click();
  void DisplayButton_Click();
  void HelpButton_Click();
  void InsideOption_Click();
  void OutsideOption_Click();

  // Button looks, header option, mode buttons and the three measure bars.
  void fillPanel();

protected:
  ZSpaceManagerPanel(int windowNumber, const char* title, int height);
  ~ZSpaceManagerPanel() override;

  virtual bool sliceArraySV() const = 0;
  virtual HeaderPlace headerPlace() const = 0;
  virtual void relayOutPlot() = 0;  // after a header place change
  virtual std::string helpCaption() const = 0;

private:
  void headerOption(bool inside);
};

// After Based, Local, an interchange or a new slice count (each stored by its owner): the SV started
// again without moving its windows, and W112 redrawn when it is shown.
void zSpaceRestartInPlace(bool sliceArraySV);
// W112 was closed: its 3D buttons may open it again.
void zSpaceEnableThreeDButtons();
// W112 is shown again by another way than a 3D button (the SV window list): the buttons of the
// loaded SV managers W87 and W168 are switched off, as a press would have done.
void m024Disable3DButtons();
