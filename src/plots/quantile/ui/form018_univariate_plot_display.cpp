#include "plots/quantile/ui/form018_univariate_plot_display.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "brushing/colour_codes.h"
#include "brushing/ui/palette_library_window.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/quantile/quantile_settings.h"
#include "shell/colour_table.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/redraw_current_sv.h"

namespace {
struct UnivariateRole {
  const char* key;
  const char* caption;
  int16_t* working;
  int16_t CubeHeaderRecord::*header;
  int left, top;  // the button; its swatch stands 60 twips to its right
};
const UnivariateRole kUnivariateRoles[9] = {
    {"Data", "&Data Color", &gUnivariateDataColour, &CubeHeaderRecord::UnivariateDataColour, 60, 1980},
    {"Border", "Bo&rder", &gUnivariateBorderColour, &CubeHeaderRecord::UnivariateBorderColour, 1800, 1980},
    {"Back", "&Back Color", &gUnivariateBackColour, &CubeHeaderRecord::UnivariateBackColour, 60, 2460},
    {"Margin", "&Margin", &gUnivariateMarginColour, &CubeHeaderRecord::UnivariateMarginColour, 1800, 2460},
    {"Fore", "&Fore Color", &gUnivariateForeColour, &CubeHeaderRecord::UnivariateForeColour, 60, 2940},
    {"Edge", "&Edge Color", &gUnivariateEdgeColour, &CubeHeaderRecord::UnivariateEdgeColour, 1800, 2940},
    {"First", "Odd Bar&s", &gUnivariateOddBarColour, &CubeHeaderRecord::UnivariateOddBarColour, 1800, 3420},
    {"Second", "E&ven Bars", &gUnivariateEvenBarColour, &CubeHeaderRecord::UnivariateEvenBarColour, 60, 3420},
    {"Median", "Medi&an", &gUnivariateMedianColour, &CubeHeaderRecord::UnivariateMedianColour, 60, 3900},
};

int univariateRoleIndex() {
  for (int i = 0; i < 9; ++i)
    if (gUnivariateColourRole == kUnivariateRoles[i].key) return i;
  return -1;
}

// Where W18 is kept in the current SV, 0 where it is not kept.
int univariateDisplaySlot() {
  if (gCurrentSVName == "SingleQuantilePlot") return 18;
  if (gCurrentSVName == "QuantileSeparationArray") return 442;
  if (gCurrentSVName == "Functions") return 423;
  if (gCurrentSVName == "QuantileScatterPlot") return 405;
  return 0;
}

std::unique_ptr<OptionButton> w18Option(Frame3D& f, const std::string& caption, int l, int w) {
  auto o = std::make_unique<OptionButton>(f.inner());
  o->setCaption(caption);
  o->Move(l, 225, w, 225);
  return o;
}
}  // namespace

Form018::Form018()
    : Form(18, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = false, .MinButton = false, .MaxButton = false}) {
  setCaption(kForm018Caption);
  Move(330, 3990, 3612, 9156);
  QWidget* c = client();
  MessageBar = std::make_unique<Panel3D>(c);
  MessageBar->Move(60, 60, 3375, 225);
  MessageBar->setAlignment(1);
  clearMessageBar(*MessageBar);
  PalettesButton = newButton(c, "", "&Palettes", 60, 375, 975);
  CloseButton = newButton(c, "", "&Close", 1140, 375, 975);
  HelpButton = newButton(c, "", "?", 3060, 375, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 60, 795);
  SSFrame1 = std::make_unique<Frame3D>(c);
  SSFrame1->setCaption("Quantile Data Symbol Type");
  SSFrame1->Move(60, 840, 3375, 495);
  TX[0] = w18Option(*SSFrame1, "Solid Circle", 90, 1200);
  TX[1] = w18Option(*SSFrame1, "Open Circle", 1380, 1200);
  SSFrame2 = std::make_unique<Frame3D>(c);
  SSFrame2->setCaption("Quantile Data Symbol Size");
  SSFrame2->Move(60, 1380, 3375, 495);
  SX[0] = w18Option(*SSFrame2, "Small", 90, 850);
  SX[1] = w18Option(*SSFrame2, "Medium", 990, 950);
  SX[2] = w18Option(*SSFrame2, "Large", 1980, 850);
  for (int i = 0; i < 9; ++i) {
    const UnivariateRole& role = kUnivariateRoles[i];
    RoleButtons[size_t(i)] = newButton(c, "", role.caption, role.left, role.top, 1215);
    RoleColours[size_t(i)] = std::make_unique<Panel3D>(c);
    RoleColours[size_t(i)]->Move(role.left + 1260, role.top, 375, 375);
    RoleButtons[size_t(i)]->Click = [this, i] { RoleButton_Click(i); };
  }
  RoleButtons[6]->MouseDown = [this](int, int, float, float) { ClearMessageBar(); };
  Pic2 = std::make_unique<PictureBox>(c);
  Pic2->setBorderStyle(0);
  Pic2->Move(60, 4395, 3375, 4215);
  SBox = std::make_unique<ShapeControl>(Pic2->widget());
  SBox->Move(0, 0, 420, 420);
  SBox->setBorderWidth(3);
  SBox->setBorderColor(0);
  SBox->setDrawMode(6);
  SBox->setVisible(false);

  // An option's press clears the message bar, as its click does here.
  for (int i = 0; i < 2; ++i) TX[size_t(i)]->Click = [this, i] { ClearMessageBar(); TX_Click(i); };
  for (int i = 0; i < 3; ++i) SX[size_t(i)]->Click = [this, i] { ClearMessageBar(); SX_Click(i); };
  Pic2->onMouseDown = [this](int b, int s, float x, float y) { Pic2_MouseDown(b, s, x, y); };
  PalettesButton->Click = [this] { PalettesButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form018::~Form018() = default;

void Form018::Form_Load() {
  m001DrawColourGrid(*Pic2);
  m005PushModalForm("Form018");
}

void Form018::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form018");
}

void Form018::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form018::TX_Click(int i) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Symbol Type", [&] {
    gErrorOccurred = 0;
    gUnivariateSymbolType = int16_t(i);
    DummyButton->SetFocus();
    gCube.Header.UnivariateSymbolType = gUnivariateSymbolType;
    saveCubeHeader();
    m018RedrawCurrentSV();
  });
}

void Form018::SX_Click(int i) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Symbol Size", [&] {
    gErrorOccurred = 0;
    gUnivariateSymbolSize = int16_t(i);
    DummyButton->SetFocus();
    gCube.Header.UnivariateSymbolSize = gUnivariateSymbolSize;
    saveCubeHeader();
    m018RedrawCurrentSV();
  });
}

void Form018::RoleButton_Click(int role) {
  gUnivariateColourRole = kUnivariateRoles[role].key;
  m014InitForm018();
}

void Form018::Pic2_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Color Cell", [&] {
    gErrorOccurred = 0;
    ClearMessageBar();
    // The last 15 twips of the picture beyond the grid still belong to its last row and column.
    const int column = std::clamp(int(x / float(Pic2->ScaleWidth()) * 8) + 1, 1, 8);
    const int row = std::clamp(int(y / float(Pic2->ScaleHeight()) * 10) + 1, 1, 10);
    const int16_t code = int16_t(100 * row + column);
    const int role = univariateRoleIndex();
    if (role >= 0) {
      *kUnivariateRoles[role].working = code;
      gCube.Header.*kUnivariateRoles[role].header = code;
    }
    saveCubeHeader();
    m014InitForm018();
    SBox->Move(420 * (column - 1), 420 * (row - 1), 420, 420);
    SBox->setVisible(true);
    m018RedrawCurrentSV();
  });
}

void Form018::PalettesButton_Click() { m018OpenForm078(*this); }

void Form018::CloseButton_Click() {
  const int slot = univariateDisplaySlot();
  if (slot != 0) storeToSlot(*this, slot, false);
  Unload();
}

void Form018::HelpButton_Click() { m001ShowShellHelp(18, Caption()); }

void m014InitForm018() {
  gCurrentProcName = "m014InitForm018";
  Form018& w = form<Form018>();
  // The palette library stores into the header: the working copies follow it.
  m014LoadUnivariateDisplay(gCube.Header);
  m001StyleButton5(*w.PalettesButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  for (auto& b : w.RoleButtons) m001StyleButton1(*b);
  w.MessageBar->setCaption("");
  {
    SuppressEvents quiet;
    w.TX[size_t(gUnivariateSymbolType == 1 ? 1 : 0)]->setValue(true);
    w.SX[size_t(std::clamp<int>(gUnivariateSymbolSize, 0, 2))]->setValue(true);
  }
  const int current = univariateRoleIndex();
  for (int i = 0; i < 9; ++i) {
    int16_t code = *kUnivariateRoles[i].working;
    w.RoleColours[size_t(i)]->setBackColor(paletteColourOr(code, 101));
    w.RoleButtons[size_t(i)]->setEnabled(i != current);
  }
  if (current < 0) return;
  const int16_t code = *kUnivariateRoles[current].working;
  const int row = std::clamp(int(std::nearbyint(code / 100.0)), 1, 10);
  const int column = std::clamp(code - 100 * row, 1, 8);
  w.SBox->Move(420 * (column - 1), 420 * (row - 1), 420, 420);
  w.SBox->setVisible(true);
}

void m014OpenForm018() {
  m014InitForm018();
  Form018& w = form<Form018>();
  const int slot = univariateDisplaySlot();
  if (slot != 0) placeFromSlot(w, slot, false);
  w.ShowModal();
}
