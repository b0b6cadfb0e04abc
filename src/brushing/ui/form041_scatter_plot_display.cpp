/*
 * Edits how scatter plots are displayed: symbol, Others and Solo, scale mode, title marks and six
 * colours. Each option handler stores its value and then redraws the current SV, so changes show
 * at once. Colours take two steps: RoleButton_Click chooses the role, and Pic2_MouseDown stores
 * the clicked cell's code for it. m018OpenForm041 fills the window through m018InitForm041, places
 * it by the current SV's slot and shows it modally. Options set by code run under SuppressEvents,
 * which the handlers check first.
 */
#include "brushing/ui/form041_scatter_plot_display.h"

#include <algorithm>
#include <utility>

#include "brushing/colour_codes.h"
#include "brushing/separation_defaults.h"
#include "brushing/separation_show.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "platform/runtime/colour_names.h"
#include "plots/cell/scatter_display_settings.h"
#include "shell/colour_table.h"
#include "shell/modal_stack.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/display_window_parts.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "subsets/plot_view_inputs.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"

// Name of the colour that grid clicks change, matched against kRoles. It lives outside the window,
// so the choice outlasts closing it.
std::string gScatterDisplayColourRole = "Data";

namespace {
// The position in this table is cast to ScatterColourRole and also indexes RoleButtons,
// RoleColours and the captions in the constructor, so all of them must keep the same order.
constexpr const char* kRoles[6] = {"Data", "Border", "Back", "Margin", "Fore", "Edge"};

int16_t roleCode(int role) { return scatterRoleColour(scatterDisplaySettings(), ScatterColourRole(role)); }
// Gives the index of the current role; a name not in the table counts as 0, Data.
int currentRole() {
  for (int i = 0; i < 6; ++i)
    if (gScatterDisplayColourRole == kRoles[i]) return i;
  return 0;
}

std::unique_ptr<Frame3D> frame(QWidget* c, const std::string& caption, int l, int t, int w) {
  auto f = std::make_unique<Frame3D>(c);
  f->setCaption(caption);
  f->Move(l, t, w, 495);
  return f;
}
std::unique_ptr<OptionButton> option(Frame3D& f, const std::string& caption, int l, int t, int w = 1100) {
  // Created inside the frame, so left and top are measured within it and not from the window.
  auto o = std::make_unique<OptionButton>(f.inner());
  o->setCaption(caption);
  o->Move(l, t, w, 225);
  return o;
}

// Slot number under which the window's place is kept for each SV, so that each of these SVs has a
// place of its own.
constexpr std::pair<SV, int> kSlots[] = {
    {SV::PartitionMeasures, 402}, {SV::ZSpaceExploration, 406}, {SV::ScatterPlotArray, 407},
    {SV::ZSpaceSliceArray, 408},  {SV::SubsetArray, 415},       {SV::Brushing, 430},
    {SV::DimensionArray, 432},    {SV::SingleScatterPlot, 435}, {SV::DoubleScatterPlot, 436},
    {SV::ScatterPlotMatrix, 437}, {SV::SeparationArray, 445},   {SV::Magnification, 447},
    {SV::ScatterScatterPlot, 425}, {SV::QuantileScatterPlot, 409}};
}  // namespace

// Gives 0 for an SV not in the table; m018OpenForm041 then leaves the window where it is.
int scatterDisplaySlot() {
  for (const auto& [sv, slot] : kSlots)
    if (gCurrentSV == sv) return slot;
  return 0;
}

Form041::Form041() : Form(41, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = false, .MinButton = false, .MaxButton = false}) {
  setCaption(kForm041Caption);
  setDesignedSize(3492, 9456);
  QWidget* c = client();
  newDisplayWindowHead(c, MessageBar, PalettesButton, CloseButton, HelpButton, DummyButton);
  SSFrame3 = frame(c, "Data Symbol Type", 60, 840, 3375);
  TX[0] = option(*SSFrame3, "Solid Circle", 90, 225, 1200);
  TX[1] = option(*SSFrame3, "Open Circle", 1380, 240, 1200);
  SSFrame2 = frame(c, "Data Symbol Size", 60, 1380, 3375);
  // The index is the stored size code, not the position on screen: Pixel stands first but is 3,
  // while Small, Medium and Large are 0 to 2.
  SX[3] = option(*SSFrame2, "Pixel", 90, 225, 750);
  SX[0] = option(*SSFrame2, "Small", 885, 240, 750);
  SX[1] = option(*SSFrame2, "Medium", 1635, 240, 900);
  SX[2] = option(*SSFrame2, "Large", 2550, 240, 750);
  ShowOthersFrame = frame(c, "Show Others?", 60, 1920, 1635);
  OthersX[0] = option(*ShowOthersFrame, "Yes", 90, 240, 700);
  OthersX[1] = option(*ShowOthersFrame, "No", 960, 225, 600);
  ShowSoloFrame = frame(c, "Show Solo?", 1800, 1920, 1635);
  SoloX[0] = option(*ShowSoloFrame, "Yes", 60, 240, 700);
  SoloX[1] = option(*ShowSoloFrame, "No", 900, 225, 600);
  ScaleModeFrame = frame(c, "Scale Mode", 60, 2445, 3375);
  MX[0] = option(*ScaleModeFrame, "Cube", 120, 225, 1000);
  MX[1] = option(*ScaleModeFrame, "Subset", 1320, 225, 1000);
  MX[2] = option(*ScaleModeFrame, "Plot", 2640, 225, 700);
  Label1 = std::make_unique<Label>(c);
  Label1->setCaption(" Title Text Addenda . . .");
  Label1->setBackColor(0x808080);
  Label1->setForeColor(0xFFFFFF);
  Label1->Move(60, 3060, 3375, 225);
  UnitCheck = std::make_unique<CheckBox>(c);
  UnitCheck->setCaption("Unit");
  UnitCheck->Move(60, 3360, 1215, 225);
  JitterCheck = std::make_unique<CheckBox>(c);
  JitterCheck->setCaption("Jitter ((J))");
  JitterCheck->Move(1800, 3360, 1635, 225);
  const char* captions[6] = {"&Data Color", "Bo&rder", "&Back Color", "&Margin", "&Fore Color", "&Edge Color"};
  for (int i = 0; i < 6; ++i) {
    // Two columns of three: even roles go left and odd ones right. Role 3 lands at left 1800 and
    // top 3660 + 480 = 4140.
    const int left = i % 2 == 0 ? 60 : 1800;
    const int top = 3660 + 480 * (i / 2);
    newColourRole(c, captions[i], left, top, RoleButtons[size_t(i)], RoleColours[size_t(i)]);
    RoleButtons[size_t(i)]->Click = [this, i] { RoleButton_Click(i); };
  }
  newColourGridPicture(c, 5115, 3375, 4215, Pic2, SBox);
  SBox->setBorderColor(0);

  for (int i = 0; i < 2; ++i) TX[size_t(i)]->Click = [this, i] { TX_Click(i); };
  for (int i = 0; i < 4; ++i) SX[size_t(i)]->Click = [this, i] { SX_Click(i); };
  for (int i = 0; i < 2; ++i) OthersX[size_t(i)]->Click = [this, i] { OthersX_Click(i); };
  for (int i = 0; i < 2; ++i) SoloX[size_t(i)]->Click = [this, i] { SoloX_Click(i); };
  for (int i = 0; i < 3; ++i) MX[size_t(i)]->Click = [this, i] { MX_Click(i); };
  UnitCheck->Click = [this] { UnitCheck_Click(); };
  JitterCheck->Click = [this] { JitterCheck_Click(); };
  Pic2->onMouseDown = [this](int b, int s, float x, float y) { Pic2_MouseDown(b, s, x, y); };
  PalettesButton->Click = [this] { PalettesButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form041::~Form041() = default;

void Form041::Form_Load() {
  m001DrawColourGrid(*Pic2);
  // Popped under the same name in Form_QueryUnload.
  m005PushModalForm("Form041");
}

void Form041::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form041");
}

void Form041::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form041::TX_Click(int i) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Symbol Type", [&] {
    // The option's index is the stored value: 0 for Solid Circle, 1 for Open Circle.
    setScatterSymbolType(int16_t(i));
    m018RedrawCurrentSV();
  });
}

void Form041::SX_Click(int i) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Symbol Size", [&] {
    setScatterSymbolSize(int16_t(i));
    m018RedrawCurrentSV();
  });
}

void Form041::OthersX_Click(int i) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Circle Size", [&] {
    // Stores 0 for Yes and 1 for No, the reverse of the usual flag; Solo uses the same coding.
    setShowOthersOption(int16_t(i));
    m018RedrawCurrentSV();
  });
}

void Form041::SoloX_Click(int i) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Circle Size", [&] {
    setShowSoloOption(int16_t(i));
    // Solo Yes shows Others at "No" without storing it, so Solo No brings back the user's own
    // Others choice.
    showSeparationOptions(*this);
    m018RedrawCurrentSV();
  });
}

void Form041::MX_Click(int i) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Scale Mode", [&] {
    setScaleMode(int16_t(i));
    // Repaints all three captions, so the blue of the earlier choice is taken off as the new one
    // gets it.
    for (int k = 0; k < 3; ++k) MX[size_t(k)]->setForeColor(k == i ? kBlue : 0);
    m018RedrawCurrentSV();
  });
}

void Form041::UnitCheck_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Unit Check Box", [&] {
    // Check boxes store 1 for checked and 0 otherwise, unlike the Yes and No options above.
    setShowUnits(int16_t(UnitCheck->Value() == 1 ? 1 : 0));
    m018RedrawCurrentSV();
  });
}

void Form041::JitterCheck_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Jitter Check Box", [&] {
    setShowJitterMark(int16_t(JitterCheck->Value() == 1 ? 1 : 0));
    m018RedrawCurrentSV();
  });
}

void Form041::RoleButton_Click(int role) {
  gScatterDisplayColourRole = kRoles[role];
  // Refreshes the whole window, which moves the cell box to the new role's colour and disables its
  // button.
  m018InitForm041();
}

void Form041::Pic2_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Color Cell", [&] {
    ClearMessageBar();
    // The grid's edges belong to its last row and column.
    const float gx = std::clamp(x, 0.0f, 8 * 420.0f - 1);
    // The picture is 15 larger each way than 8 by 10 cells of 420. A click at y = 4210 is pulled
    // back to 4199 and so still falls in row 10.
    const float gy = std::clamp(y, 0.0f, 10 * 420.0f - 1);
    int16_t code = colourCodeAtGridPoint(gx, gy);
    // Code 0 means no colour was hit, so nothing is stored and the box stays put.
    if (code == 0) return;
    const int role = currentRole();
    setScatterRoleColour(ScatterColourRole(role), code);
    RoleColours[size_t(role)]->setBackColor(m018GetPaletteColour(code));
    // Splits the code into row and column, both from 1: code 208 gives row 2 and column 8, so the
    // box goes to left 2940 and top 420.
    const int r = code / 100, col = code - 100 * r;
    SBox->Move(420 * (col - 1), 420 * (r - 1), 420, 420);
    SBox->setVisible(true);
    m018RedrawCurrentSV();
  });
}

void Form041::PalettesButton_Click() {
  // The warning appears when the procedure call reports false.
  if (!runSVProcedure(SVProc::m018OpenForm054)) showWarning(*MessageBar, " The palette library is not available");
}

void Form041::CloseButton_Click() {
  closeDisplayWindow(*this, scatterDisplaySlot());
}

void Form041::HelpButton_Click() { m001ShowShellHelp(41, Caption()); }

// Shows the Solo and Others settings in force, which can differ from the stored ones, and greys
// those the user cannot change now. It stores nothing itself, so SoloX_Click can call it right
// after saving.
void showSeparationOptions(Form041& w) {
  const bool cellsShowOneValue = gCurrentSV == SV::SeparationArray;
  const SeparationShowBlock shown = separationShowInForce(cellsShowOneValue);
  // Solo and Others forced to "No" where they cannot apply, Others alone while Solo is "Yes".
  const bool soloForced = separationShowForced(cellsShowOneValue);
  // Solo value 0 is Yes. With Solo at 0 and nothing forced, the Solo options stay usable while
  // Others is greyed.
  const bool othersForced = soloForced || shown.ShowSoloOption == 0;
  auto show = [](auto& options, Frame3D& frame, int16_t value, bool forced) {
    {
      SuppressEvents quiet;
      // The test for negative values comes first because the conversion to size_t would turn -1
      // into a huge index. A value out of range leaves the options as they are.
      if (value >= 0 && size_t(value) < options.size()) options[size_t(value)]->setValue(true);
    }
    // Each option is switched as well as the frame, and switched back on when no longer forced,
    // since the window may be refreshed several times.
    for (auto& o : options) o->setEnabled(!forced);
    frame.setEnabled(!forced);
  };
  show(w.SoloX, *w.ShowSoloFrame, shown.ShowSoloOption, soloForced);
  show(w.OthersX, *w.ShowOthersFrame, shown.ShowOthersOption, othersForced);
}

void m018InitForm041() {
  Form041& w = form<Form041>();
  m001StyleButton5(*w.PalettesButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  for (auto& b : w.RoleButtons) m001StyleButton1(*b);
  w.ClearMessageBar();
  // Undoes what an earlier refresh may have left: options disabled for Magnification and the blue
  // caption of the previous mode.
  for (auto& o : w.MX) {
    o->setEnabled(true);
    o->setForeColor(0);
  }
  w.ScaleModeFrame->setEnabled(true);
  {
    SuppressEvents quiet;
    // Selects the option at the stored index and skips values that match no option.
    auto pick = [](auto& options, int16_t value) {
      if (value >= 0 && size_t(value) < options.size()) options[size_t(value)]->setValue(true);
    };
    const ScatterDisplayBlock& display = scatterDisplaySettings();
    pick(w.TX, display.ScatterSymbolType);
    pick(w.SX, display.ScatterSymbolSize);
    // The mode the plots draw with; where it is forced (greyed below) the chosen one stays stored.
    const int16_t mode = scaleModeOfView();
    pick(w.MX, mode);
    if (mode >= 0 && mode <= 2) w.MX[size_t(mode)]->setForeColor(kBlue);
    w.UnitCheck->setValue(display.ShowUnits != 0 ? 1 : 0);
    w.JitterCheck->setValue(display.ShowJitterMark != 0 ? 1 : 0);
  }
  // Done after the mode has been picked, so the greyed options still show which one the plots use.
  if (gCurrentSV == SV::Magnification) {
    for (auto& o : w.MX) o->setEnabled(false);
    w.ScaleModeFrame->setEnabled(false);
  }
  showSeparationOptions(w);
  for (int i = 0; i < 6; ++i) {
    int16_t code = roleCode(i);
    w.RoleColours[size_t(i)]->setBackColor(paletteColourOr(code, 101));
    // The current role's button is disabled to mark it as the one that the grid changes.
    w.RoleButtons[size_t(i)]->setEnabled(i != currentRole());
  }
  const int16_t code = roleCode(currentRole());
  // Row and column come from the code as in Pic2_MouseDown, but this code is a stored one, so the
  // row is held to the grid's ten.
  const int row = std::min(code / 100, 10);
  const int column = code - 100 * row;
  w.SBox->Move(420 * (column - 1), 420 * (row - 1), 420, 420);
  w.SBox->setVisible(true);
}

void m018OpenForm041() {
  m001CloseHelpWindow2();
  // Filled and placed before ShowModal, so that the window first appears with its settings and
  // position in order.
  m018InitForm041();
  Form041& w = form<Form041>();
  const int slot = scatterDisplaySlot();
  if (slot != 0) placeFromSlot(w, slot, false);
  w.ShowModal();
}
