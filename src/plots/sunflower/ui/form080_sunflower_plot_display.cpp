/*
 * Lets the user set the symbol type and size, the scale mode and the six area colours of the
 * sunflower plots. An option click stores its value and redraws at once, while a role button only
 * selects which colour the next grid click will set. m016InitForm080 fills the controls from the
 * stored settings and is also the refresh after a role or colour change. The current role is kept
 * as text in a global and turned into an index when needed, so it must be set before that refresh
 * runs.
 */
#include "plots/sunflower/ui/form080_sunflower_plot_display.h"

#include <algorithm>

#include "brushing/brush_box.h"
#include "brushing/colour_codes.h"
#include "brushing/ui/palette_library_window.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "platform/runtime/colour_names.h"
#include "plots/sunflower/sunflower_settings.h"
#include "plots/sunflower/ui/sunflower_colour_grid.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/display_window_parts.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/redraw_current_sv.h"

// Holds one of the texts of kForm080Roles; a text that matches none of them counts as the first
// role, Data.
std::string gSunflowerDisplayColourRole = "Data";

namespace {
// The global role text is compared with these, and the index of the match goes to the settings as
// the role number, so both spelling and order matter. The captions below can change freely as long
// as their order stays.
constexpr const char* kForm080Roles[6] = {"Data", "Border", "Back", "Margin", "Fore", "Edge"};
constexpr const char* kForm080RoleCaptions[6] = {"&Data Color", "Bo&rder",     "&Back Color",
                                                 "&Margin",     "&Fore Color", "&Edge Color"};
constexpr int kForm080RolesTop = 2460;
constexpr int kForm080GridTop = 3975;

// The roles' buttons are in the order of the owner's data area roles (Data .. Edge).
int16_t form080RoleCode(int role) { return sunflowerAreaColour(sunflowerSettings(), role); }

int form080CurrentRole() {
  for (int i = 0; i < 6; ++i)
    if (gSunflowerDisplayColourRole == kForm080Roles[i]) return i;
  return 0;
}

std::unique_ptr<Frame3D> form080Frame(QWidget* c, const char* caption, int top) {
  auto f = std::make_unique<Frame3D>(c);
  f->setCaption(caption);
  f->Move(60, top, 3375, 495);
  return f;
}

std::unique_ptr<OptionButton> form080Option(Frame3D& f, const char* caption, int left, int width) {
  auto o = std::make_unique<OptionButton>(f.inner());
  o->setCaption(caption);
  o->Move(left, 225, width, 225);
  return o;
}

// The slot that keeps W80's place in the current SV, 0 for an SV without one.
int form080Slot() {
  if (gCurrentSV == SV::SingleSunflowerPlot) return 80;
  if (gCurrentSV == SV::DoubleSunflowerPlot) return 428;
  if (gCurrentSV == SV::SunflowerPlotMatrix) return 434;
  return 0;
}
}  // namespace

Form080::Form080()
    : Form(80, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = false, .ControlBox = false,
                         .MinButton = false, .MaxButton = false}) {
  setCaption(kForm080Caption);
  setDesignedSize(3492, kForm080GridTop + 4200 + 120);
  QWidget* c = client();
  newDisplayWindowHead(c, MessageBar, PalettesButton, CloseButton, HelpButton, DummyButton);
  SSFrame1 = form080Frame(c, "Scatter Data Symbol Type", 840);
  TX[0] = form080Option(*SSFrame1, "Solid Circle", 90, 1500);
  TX[1] = form080Option(*SSFrame1, "Open Circle", 1740, 1500);
  SSFrame2 = form080Frame(c, "Scatter Data Symbol Size", 1380);
  SX[0] = form080Option(*SSFrame2, "Small", 90, 900);
  SX[1] = form080Option(*SSFrame2, "Medium", 1140, 1000);
  SX[2] = form080Option(*SSFrame2, "Large", 2340, 900);
  SSFrame3 = form080Frame(c, "ScaleMode", 1920);
  MX[0] = form080Option(*SSFrame3, "Cube", 120, 1000);
  MX[1] = form080Option(*SSFrame3, "Subset", 1320, 1000);
  MX[2] = form080Option(*SSFrame3, "Plot", 2640, 700);
  for (int i = 0; i < 6; ++i) {
    // Roles fill two columns row by row: role 3 is odd and goes to the right, in row 3 / 2 = 1, at
    // 2460 + 480 = 2940.
    const int left = i % 2 == 0 ? 60 : 1800;
    const int top = kForm080RolesTop + 480 * (i / 2);
    newColourRole(c, kForm080RoleCaptions[i], left, top, RoleButtons[size_t(i)], RoleColours[size_t(i)]);
    RoleButtons[size_t(i)]->Click = [this, i] { RoleButton_Click(i); };
    RoleButtons[size_t(i)]->MouseDown = [this](int, int, float, float) { ClearMessageBar(); };
  }
  newColourGridPicture(c, kForm080GridTop, 8 * int(kColourGridSquare), 10 * int(kColourGridSquare), Pic2, SBox);
  // Inverting, so that the frame shows on the black and the white cells alike.
  SBox->setDrawMode(6);

  // The index of an option button is itself the value that gets stored, so the entries of TX, SX
  // and MX must keep their order.
  for (int i = 0; i < 2; ++i) TX[size_t(i)]->Click = [this, i] { TX_Click(i); };
  for (int i = 0; i < 3; ++i) SX[size_t(i)]->Click = [this, i] { SX_Click(i); };
  for (int i = 0; i < 3; ++i) MX[size_t(i)]->Click = [this, i] { MX_Click(i); };
  Pic2->onMouseDown = [this](int b, int s, float x, float y) { Pic2_MouseDown(b, s, x, y); };
  PalettesButton->Click = [this] { PalettesButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form080::~Form080() = default;

void Form080::Form_Load() {
  // The grid is drawn at loading and not in m016InitForm080, which runs again at each role choice
  // and colour click.
  m001DrawColourGrid(*Pic2);
  m005PushModalForm("Form080");
}

void Form080::Form_QueryUnload(int&, int) {
  // Help is closed along with the window, and the pop undoes the push made in Form_Load.
  m001CloseShellHelp();
  m005PopModalForm("Form080");
}

void Form080::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form080::RoleButton_Click(int role) {
  // The role is stored first, because the refresh reads it back to disable this role's button and
  // to move the frame to its colour.
  gSunflowerDisplayColourRole = kForm080Roles[role];
  m016InitForm080();
}

void Form080::MX_Click(int i) {
  // m016InitForm080 selects option buttons with events suppressed; without this test, showing the
  // stored mode could store it again, and a chosen Plot would be replaced by Subset.
  if (gSuppressEvents == 1) return;
  runHandler(this, "Scale Mode", [&] {
    setScaleMode(int16_t(i));
    // Only the text colours are changed here, so that the new mode is marked without a full
    // refresh of the window.
    for (int k = 0; k < 3; ++k) MX[size_t(k)]->setForeColor(k == i ? kBlue : 0);
    DummyButton->SetFocus();
    m018RedrawCurrentSV();
  });
}

void Form080::TX_Click(int i) {
  // As with the scale mode, a selection made while the window is being filled must not be stored
  // or cause a redraw.
  if (gSuppressEvents == 1) return;
  runHandler(this, "Symbol Type", [&] {
    DummyButton->SetFocus();
    setSunflowerSymbolType(int16_t(i));
    m018RedrawCurrentSV();
  });
}

void Form080::SX_Click(int i) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Symbol Size", [&] {
    DummyButton->SetFocus();
    setSunflowerSymbolSize(int16_t(i));
    m018RedrawCurrentSV();
  });
}

void Form080::Pic2_MouseDown(int button, int, float x, float y) {
  // Only button 1 sets a colour; another button leaves even the message bar as it is.
  if (button != 1) return;
  runHandler(this, "Click Color Cell", [&] {
    ClearMessageBar();
    const int16_t code = brushGridCodeAt(x, y, float(Pic2->ScaleWidth()), float(Pic2->ScaleHeight()));
    setSunflowerAreaColour(form080CurrentRole(), code);
    // This has to follow the store, since it rereads all six colours from the settings to paint
    // the swatches. The current role stays the same, so several cells can be tried one after
    // another.
    m016InitForm080();
    placeSunflowerGridBox(*SBox, code);
    m018RedrawCurrentSV();
  });
}

// The "Den" palettes list their colours in the order of the six area roles, which is why this
// window asks for them.
void Form080::PalettesButton_Click() { m018OpenForm054(*this, "Den"); }

void Form080::CloseButton_Click() {
  closeDisplayWindow(*this, form080Slot());
}

void Form080::HelpButton_Click() { m001ShowShellHelp(80, Caption()); }

// Runs on a window that may already be filled, so it resets what an earlier run left: the message,
// the blue mark and the disabled role button.
void m016InitForm080() {
  gCurrentProcName = "m016InitForm080";
  Form080& w = form<Form080>();
  m001StyleButton5(*w.CloseButton);
  m001StyleButton5(*w.PalettesButton);
  m001StyleButton6(*w.HelpButton);
  for (auto& b : w.RoleButtons) m001StyleButton1(*b);
  w.ClearMessageBar();
  // All three go back to black first, as the mode may have changed since the last run; at most one
  // turns blue below.
  for (auto& o : w.MX) o->setForeColor(0);
  {
    // Selecting a button from code could otherwise run its Click handler, which would store the
    // value just read and redraw the plot.
    SuppressEvents quiet;
    const int16_t type = sunflowerSettings().SunflowerSymbolType, size = sunflowerSettings().SunflowerSymbolSize;
    // A stored value without a button selects nothing; the test also keeps the index inside the
    // array.
    if (type >= 0 && type <= 1) w.TX[size_t(type)]->setValue(true);
    // The mode the sunflower plots draw with: a chosen Plot shows as Subset, and stays stored.
    const int16_t mode = sunflowerScaleMode(scaleModeInUse());
    if (mode >= 0 && mode <= 2) {
      // A chosen mode of 2 arrives here as 1, so Subset is selected and turns blue.
      w.MX[size_t(mode)]->setValue(true);
      w.MX[size_t(mode)]->setForeColor(kBlue);
    }
    if (size >= 0 && size <= 2) w.SX[size_t(size)]->setValue(true);
  }
  // The sunflower plots have no range of their own to scale to.
  w.MX[2]->setEnabled(false);
  for (int i = 0; i < 6; ++i) w.RoleColours[size_t(i)]->setBackColor(paletteColourOr(form080RoleCode(i), 101));
  const int role = form080CurrentRole();
  // The button of the current role is the disabled one, which shows the user what the next grid
  // click will colour.
  for (int i = 0; i < 6; ++i) w.RoleButtons[size_t(i)]->setEnabled(i != role);
  // The frame goes to the stored colour of the current role, so choosing another role moves it
  // without storing anything.
  placeSunflowerGridBox(*w.SBox, form080RoleCode(role));
}
