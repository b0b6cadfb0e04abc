#pragma once
// W85 SV Manager of the Single Sunflower Plot SV: chooses the bin size, where the plot header
// is drawn and whether brushed records are shown, and opens the sunflower settings windows.
// Every choice is written to the cube header at once and the plot drawn again.

#include <memory>

#include "plots/sunflower/ui/sunflower_manager_panel.h"

class CheckBox;
class PushButton;
class QWidget;

class Form085 : public SunflowerManagerPanel {
public:
  Form085();
  ~Form085() override;
};

constexpr const char* kForm085Caption = " W85  SV Manager";

// Loads W85 if needed and marks the stored bin size, header placement and brushed display.
void m017InitForm085();
// The "Display brushed records" box of the sunflower SV managers, `top` twips down the panel.
std::unique_ptr<CheckBox> newSunflowerBrushedCheck(QWidget* container, int top);
// Its click: the one brushed setting of the three sunflower SVs stored and the current SV drawn
// again. Does nothing while code sets the box.
void sunflowerBrushedCheckClick(CheckBox& brushedCheck, PushButton& dummy);
// Opens a sunflower settings window at its place (slot 0: where it is), filled by the procedure
// the palette library refreshes it with; nothing when the window is not built.
void m016OpenSunflowerSettings(int16_t windowNumber, int slot, void (*fillProcedure)());
