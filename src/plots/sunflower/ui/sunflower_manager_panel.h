#pragma once
// The SV Manager panels of the Single Sunflower Plot, Double Sunflower Plot and Sunflower Plot
// Matrix SVs (W85, W94, W95): the bin size, where the plot header is drawn, whether brushed
// records are shown, and the three sunflower settings windows, each opened at the panel's own
// place. Every choice is written to the cube header at once and the SV's plot drawn again.

#include <array>
#include <cstdint>
#include <memory>

#include "drawing/header_places.h"
#include "platform/forms/form.h"

class CheckBox;
class Label;
class Option3D;
class Panel3D;
class PushButton;

// What tells the two panels apart.
struct SunflowerManagerSpec {
  int windowNumber = 0;
  const char* caption = "";       // window caption, used in error texts
  const char* title = "";         // the grey title strip
  const char* helpCaption = "";   // the help window's caption
  const char* flowersCaption = "";
  int binTop = 2160;              // twips, the row of bin-size buttons
  int headerTop = 1500;           // twips, the header options
  int buttonsTop = 2700;          // twips, Flowers and Petals
  int brushedTop = 0;             // twips
  int displaySlot = 0, flowersSlot = 0, petalsSlot = 0;  // control-record slots of W80, W77, W121
  int (*displaySlotNow)() = nullptr;  // W80's slot when it depends on the current SV
  HeaderPlace place = HeaderPlace::SingleSunflower;     // the header place of the SV's plot
  void (*resizePlot)() = nullptr;                        // lays the plot window out again
  void (*redrawPlot)() = nullptr;                        // draws the SV's plot again
  void (*redrawAfterBinSize)() = nullptr;  // what a bin-size change draws, when not redrawPlot
};

class SunflowerManagerPanel : public Form {
public:
  ~SunflowerManagerPanel() override;

  std::unique_ptr<Label> Label1;
  std::unique_ptr<PushButton> DisplayButton;
  std::unique_ptr<PushButton> HelpButton;
  std::array<std::unique_ptr<PushButton>, 6> BX;
  std::unique_ptr<Panel3D> SSPanel1;
  std::unique_ptr<Option3D> InsideOption;
  std::unique_ptr<Option3D> OutsideOption;
  std::unique_ptr<PushButton> FlowersButton;
  std::unique_ptr<PushButton> PetalsButton;
  std::unique_ptr<CheckBox> BrushedCheck;
  std::unique_ptr<PushButton> DummyButton;

  void BX_Click(int index);
  void InsideOption_Click();
  void OutsideOption_Click();
  void BrushedCheck_Click();
  void DisplayButton_Click();
  void FlowersButton_Click();
  void PetalsButton_Click();
  void HelpButton_Click();

  // Marks the stored bin size, header placement and brushed display (the filled state).
  void fillFromCube();

protected:
  explicit SunflowerManagerPanel(const SunflowerManagerSpec& spec);
  const SunflowerManagerSpec& spec() const { return m_spec; }

private:
  void headerOption(bool inside);
  std::array<PushButton*, 6> binSizeRow();
  SunflowerManagerSpec m_spec;
};
