#include "plots/arrays/ui/form015_separation_array_sv.h"

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "drawing/grid_shapes.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/core/colour.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/colour_names.h"
#include "platform/runtime/format.h"
#include "plots/arrays/array_defaults.h"
#include "plots/arrays/separation_array.h"
#include "plots/arrays/ui/form162_separation_array.h"
#include "plots/scatter/ui/form041_scatter_plot_display.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

namespace {
void markHeaderChoice(Option3D& chosen, Option3D& other) {
  other.setBackColor(SystemColour::ButtonFace);
  other.setForeColor(SystemColour::ButtonText);
  chosen.setBackColor(0);
  chosen.setForeColor(kYellow);
}
}  // namespace

Form015::Form015()
    : Form(15, FormStyle{.Kind = FormKind::Borderless, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(kForm015Caption);
  Move(0, 0, 2868, 3420);
  QWidget* c = client();
  Label1 = std::make_unique<Label>(c);
  Label1->setFont(plainFont("Arial", 9));
  Label1->setCaption(" W15  Separation Array SVm");
  Label1->setBackColor(0x808080);
  Label1->setForeColor(0xFFFFFF);
  Label1->Move(0, 0, 2880, 255);
  DisplayButton = newButton(c, "", "&Display", 60, 330, 975);
  HelpButton = newButton(c, "", "?", 2415, 330, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 330, 795);
  SSPanel1 = std::make_unique<Panel3D>(c);
  SSPanel1->Move(60, 840, 2745, 510);
  OutsideOption = std::make_unique<Option3D>(SSPanel1->inner());
  OutsideOption->setCaption("Header Outside Plot");
  OutsideOption->setFont(boldFont("MS Sans Serif", 7.8));
  OutsideOption->Move(0, 0, 2745, 225);
  InsideOption = std::make_unique<Option3D>(SSPanel1->inner());
  InsideOption->setCaption("Header Inside Plot");
  InsideOption->setFont(boldFont("MS Sans Serif", 7.8));
  InsideOption->Move(0, 240, 2745, 225);
  StatusBar = newBar(c, "StatusBar", 60, 1425, 2745, 255);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 1740, 2745, 1560);

  DisplayButton->Click = [this] { DisplayButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  List1->Click = [this] { List1_Click(); };
  InsideOption->Click = [this] { InsideOption_Click(); };
  OutsideOption->Click = [this] { OutsideOption_Click(); };
}

Form015::~Form015() = default;

void Form015::DisplayButton_Click() {
  runHandler(this, "Display Button", [&] { m018OpenForm041(); });
}

void Form015::HelpButton_Click() { m001ShowHelpWindow(15, " W15  Separation Array SV"); }

void Form015::InsideOption_Click() { headerOption(true); }
void Form015::OutsideOption_Click() { headerOption(false); }

void Form015::headerOption(bool inside) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Header Button", [&] {
    DummyButton->SetFocus();
    if (inside) markHeaderChoice(*InsideOption, *OutsideOption);
    else markHeaderChoice(*OutsideOption, *InsideOption);
    gCube.Header.SeparationArrayHeaderInside = inside ? 1 : 0;
    saveCubeHeader();
    m033LayoutForm162();
    m033InitForm162();
  });
}

void Form015::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    const int k = List1->ListIndex() + 1;
    if (k < 1 || k == gSepArrayLayoutChoice) return;
    m040BuildArrayChoices(gSepArrayCellCount);
    if (k > gArrayChoiceCount) return;
    gSepArraySelectedCell = 0;
    gSepArrayLayoutChoice = int16_t(k);
    gSepArrayRows = gArrayChoiceRows(k);
    gSepArrayColumns = gArrayChoiceCols(k);
    m033PutSepArrayData(gSeparationDimension);
    m033InitForm162();
  });
}

void m033InitForm015() {
  gCurrentProcName = "m033InitForm015";
  Form015& w = form<Form015>();
  m001StyleButton5(*w.DisplayButton);
  m001StyleButton6(*w.HelpButton);
  {
    SuppressEvents quiet;
    w.OutsideOption->setBackColor(SystemColour::ButtonFace);
    w.OutsideOption->setForeColor(SystemColour::ButtonText);
    w.InsideOption->setBackColor(SystemColour::ButtonFace);
    w.InsideOption->setForeColor(SystemColour::ButtonText);
    if (gCube.Header.SeparationArrayHeaderInside == 1) {
      w.InsideOption->setValue(true);
      markHeaderChoice(*w.InsideOption, *w.OutsideOption);
    } else {
      w.OutsideOption->setValue(true);
      markHeaderChoice(*w.OutsideOption, *w.InsideOption);
    }
  }
  if (gDimensionCount > 0) m033GetSepArrayData(gSeparationDimension);
  m040BuildArrayChoices(gSepArrayCellCount);
  w.StatusBar->setCaption(" Array choices for " + vbFormat(gSepArrayCellCount, "#0") + " cells . . .");
  w.List1->Clear();
  w.List1->setColumns(1);
  w.List1->setColWidth(0, 1995);
  for (int16_t k = 1; k <= gArrayChoiceCount; ++k) w.List1->AddItem(gArrayChoiceCaptions(k));
  SuppressEvents quiet;
  w.List1->setListIndex(gSepArrayLayoutChoice - 1);
}
