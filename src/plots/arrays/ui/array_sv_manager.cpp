#include "plots/arrays/ui/array_sv_manager.h"

#include "drawing/grid_shapes.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/core/colour.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/colour_names.h"
#include "platform/runtime/format.h"
#include "plots/scatter/ui/form041_scatter_plot_display.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

namespace {
void markArrayHeaderChoice(Option3D& chosen, Option3D& other) {
  other.setBackColor(SystemColour::ButtonFace);
  other.setForeColor(SystemColour::ButtonText);
  chosen.setBackColor(0);
  chosen.setForeColor(kYellow);
}
}  // namespace

ArraySVManager::ArraySVManager(int number, const std::string& title, const std::string& helpCaption)
    : Form(number, FormStyle{.Kind = FormKind::Borderless, .MdiChild = true, .ControlBox = false,
                             .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}),
      m_helpCaption(helpCaption) {
  setCaption(" ");
  Move(0, 0, 2868, 3672);
  QWidget* c = client();
  Label1 = std::make_unique<Label>(c);
  Label1->setFont(plainFont("Arial", 9));
  Label1->setCaption(title);
  Label1->setBackColor(0x808080);
  Label1->setForeColor(0xFFFFFF);
  Label1->Move(0, 0, 2880, 255);
  DisplayButton = newButton(c, "", "&Display", 60, 330, 975);
  HelpButton = newButton(c, "", "?", 2430, 330, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 330, 795);
  SSPanel1 = std::make_unique<Panel3D>(c);
  SSPanel1->Move(60, 1200, 2745, 510);
  InsideOption = std::make_unique<Option3D>(SSPanel1->inner());
  InsideOption->setCaption("Header Inside Plot");
  InsideOption->setFont(boldFont("MS Sans Serif", 7.8));
  InsideOption->Move(0, 0, 2745, 225);
  OutsideOption = std::make_unique<Option3D>(SSPanel1->inner());
  OutsideOption->setCaption("Header Outside Plot");
  OutsideOption->setFont(boldFont("MS Sans Serif", 7.8));
  OutsideOption->Move(0, 240, 2745, 225);
  StatusBar = newBar(c, "StatusBar", 60, 1980, 2745, 225);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 2340, 1995, 1260);

  DisplayButton->Click = [this] { DisplayButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  List1->Click = [this] { List1_Click(); };
  InsideOption->Click = [this] { InsideOption_Click(); };
  OutsideOption->Click = [this] { OutsideOption_Click(); };
}

ArraySVManager::~ArraySVManager() = default;

void ArraySVManager::DisplayButton_Click() {
  runHandler(this, "Display Button", [&] {
    m001CloseHelpWindow2();
    m018OpenForm041();
  });
}

void ArraySVManager::HelpButton_Click() { m001ShowHelpWindow(int16_t(Number()), m_helpCaption); }

void ArraySVManager::markHeader(bool inside) {
  DummyButton->SetFocus();
  if (inside) markArrayHeaderChoice(*InsideOption, *OutsideOption);
  else markArrayHeaderChoice(*OutsideOption, *InsideOption);
}

void ArraySVManager::fill(bool inside, int16_t count, int16_t layout) {
  m001StyleButton5(*DisplayButton);
  m001StyleButton6(*HelpButton);
  {
    SuppressEvents quiet;
    InsideOption->setBackColor(SystemColour::ButtonFace);
    InsideOption->setForeColor(SystemColour::ButtonText);
    if (inside) {
      InsideOption->setValue(true);
      markArrayHeaderChoice(*InsideOption, *OutsideOption);
    } else {
      OutsideOption->setValue(true);
      markArrayHeaderChoice(*OutsideOption, *InsideOption);
    }
  }
  m040BuildArrayChoices(count);
  StatusBar->setCaption(" Array choices for " + vbFormat(count, "#0") + " cells . . .");
  List1->Clear();
  List1->setColumns(1);
  List1->setColWidth(0, 1995);
  for (int16_t k = 1; k <= gArrayChoiceCount; ++k) List1->AddItem(gArrayChoiceCaptions(k));
  SuppressEvents quiet;
  List1->setListIndex(layout - 1);
}
