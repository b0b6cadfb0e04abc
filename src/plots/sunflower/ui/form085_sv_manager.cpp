#include "plots/sunflower/ui/form085_sv_manager.h"

#include <algorithm>
#include <string>

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/ui/form084_sunflower_plot.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/sv_manager_panels.h"
#include "shell/ui/window_parts.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"

namespace {
constexpr int kForm085BinLefts[6] = {60, 480, 900, 1320, 1740, 2160};

std::array<PushButton*, 6> binSizeRow(Form085& w) {
  std::array<PushButton*, 6> row{};
  for (size_t i = 0; i < 6; ++i) row[i] = w.BX[i].get();
  return row;
}

void markBinSize(Form085& w, int16_t option) {
  const std::array<PushButton*, 6> row = binSizeRow(w);
  for (PushButton* b : row) b->setEnabled(true);
  m017MarkButtonInRow(row, option);
}

// The plot of the current SV after a bin-size change; other SVs store the size only.
void redrawSunflowerSV() {
  if (gCurrentSVName == "SingleSunflowerPlot") callSVProcedure("m016InitForm084");
  else if (gCurrentSVName == "DoubleSunflowerPlot") callSVProcedure("m020InitForm089");
  else if (gCurrentSVName == "SunflowerPlotMatrix") callSVProcedure("m020InitForm082");
}
}  // namespace

Form085::Form085()
    : Form(85, FormStyle{.Kind = FormKind::Borderless, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(kForm085Caption);
  Move(0, 0, 2868, 3576);
  QWidget* c = client();
  Label1 = newSVManagerTitle(c, " W85  Single Sunflower Plot SVm");
  DisplayButton = newButton(c, "", "Displ&ay", 60, 330, 975);
  HelpButton = newButton(c, "", "?", 2415, 330, 375);
  for (size_t i = 0; i < 6; ++i) {
    BX[i] = newButton(c, "", std::to_string(kSunflowerBinSizes[i]), kForm085BinLefts[i], 960, 375);
    BX[i]->Click = [this, i] { BX_Click(int(i)); };
  }
  newHeaderOptions(c, {.top = 1560}, SSPanel1, InsideOption, OutsideOption);
  FlowersButton = newButton(c, "", "&Flowers", 60, 2280, 975);
  PetalsButton = newButton(c, "", "&Petals", 1140, 2280, 975);
  BrushedCheck = newSunflowerBrushedCheck(c, 3255);
  DummyButton = newSVManagerDummy(c, 330);

  DisplayButton->Click = [this] { DisplayButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  InsideOption->Click = [this] { InsideOption_Click(); };
  OutsideOption->Click = [this] { OutsideOption_Click(); };
  FlowersButton->Click = [this] { FlowersButton_Click(); };
  PetalsButton->Click = [this] { PetalsButton_Click(); };
  BrushedCheck->Click = [this] { BrushedCheck_Click(); };
}

Form085::~Form085() = default;

void Form085::BX_Click(int index) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Select Bin Size", [&] {
    gSunflowerBinSizeOption = int16_t(index);
    gSunflowerBinSize = kSunflowerBinSizes[size_t(index)];
    gCube.Header.SunflowerBinSizeOption = int16_t(index);
    saveCubeHeader();
    markBinSize(*this, int16_t(index));
    redrawSunflowerSV();
  });
}

void Form085::InsideOption_Click() { headerOption(true); }
void Form085::OutsideOption_Click() { headerOption(false); }

void Form085::headerOption(bool inside) {
  m017HeaderOptionClick({.panel = this,
                         .dummyButton = DummyButton.get(),
                         .insideOption = InsideOption.get(),
                         .outsideOption = OutsideOption.get(),
                         .headerInside = &gCube.Header.SingleSunflowerHeaderInside,
                         .redraw =
                             [] {
                               m016ResizeForm084();
                               m016InitForm084();
                             }},
                        inside);
}

void Form085::BrushedCheck_Click() { sunflowerBrushedCheckClick(*BrushedCheck, *DummyButton); }

std::unique_ptr<CheckBox> newSunflowerBrushedCheck(QWidget* container, int top) {
  auto check = std::make_unique<CheckBox>(container);
  check->setCaption("Display brushed records");
  check->setFont(boldFont("Arial", 8.4));
  check->setBackColor(0);
  check->setForeColor(0xFFFFFF);
  check->Move(60, top, 2745, 225);
  return check;
}

void sunflowerBrushedCheckClick(CheckBox& brushedCheck, PushButton& dummy) {
  if (gSuppressEvents == 1) return;
  // One setting for the three sunflower SVs.
  gSunflowerShowBrushed = int16_t(brushedCheck.Value() == 1 ? 1 : 0);
  dummy.SetFocus();
  gCube.Header.SunflowerShowBrushed = gSunflowerShowBrushed;
  saveCubeHeader();
  m018RedrawCurrentSV();
}

void m016OpenSunflowerSettings(int16_t windowNumber, int slot, const char* fillProcedure) {
  if (!svProcedureRegistered(fillProcedure)) return;
  callSVProcedure(fillProcedure);
  Form* w = FormRegistry::find(windowNumber);
  if (!w) return;
  if (slot != 0) placeFromSlot(*w, slot, false);
  w->ShowModal();
}

void Form085::DisplayButton_Click() {
  m001CloseHelpWindow2();
  // Outside the sunflower SVs W80 opens where it was last.
  int slot = 0;
  if (gCurrentSVName == "SingleSunflowerPlot") slot = 80;
  else if (gCurrentSVName == "DoubleSunflowerPlot") slot = 428;
  else if (gCurrentSVName == "SunflowerPlotMatrix") slot = 434;
  m016OpenSunflowerSettings(80, slot, "m016InitForm080");
}

void Form085::FlowersButton_Click() {
  runHandler(this, "Flowers Button", [&] {
    m001CloseHelpWindow2();
    m016OpenSunflowerSettings(77, 77, "m016InitForm077");
  });
}

void Form085::PetalsButton_Click() { m016OpenSunflowerSettings(121, 121, "m016InitForm121"); }

void Form085::HelpButton_Click() { m001ShowHelpWindow(85, " W85  Single Sunflower Plot"); }

void m017InitForm085() {
  gCurrentProcName = "m017InitForm085";
  Form085& w = form<Form085>();
  m001StyleButton5(*w.DisplayButton);
  m001StyleButton5(*w.FlowersButton);
  m001StyleButton5(*w.PetalsButton);
  m001StyleButton6(*w.HelpButton);
  m017StyleButtonRow(binSizeRow(w));
  SuppressEvents quiet;
  markBinSize(w, gSunflowerBinSizeOption);
  gSunflowerBinSizeOption = std::clamp<int16_t>(gSunflowerBinSizeOption, 0, 5);
  gSunflowerBinSize = kSunflowerBinSizes[size_t(gSunflowerBinSizeOption)];
  m017SetBrushedCheck(*w.BrushedCheck, gSunflowerShowBrushed);
  m017MarkHeaderOption(*w.InsideOption, *w.OutsideOption, gCube.Header.SingleSunflowerHeaderInside);
}
