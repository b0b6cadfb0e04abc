/*
 * Lets the user recolour the univariate plots and choose the quantile data symbol, with one table
 * tying each colour button to its field in the header block. Pressing a role button only makes
 * that role current; a click in the colour grid then turns the cell into a code, stores it in the
 * current role's field and redraws the current SV. m014InitForm018 brings the controls back in
 * line with the header and is run again after each of these steps. The current role is held in
 * gUnivariateColourRole, outside the form, so it outlasts the window.
 */
#include "plots/quantile/ui/form018_univariate_plot_display.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "brushing/colour_codes.h"
#include "brushing/ui/palette_library_window.h"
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
#include "shell/ui/display_window_parts.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/redraw_current_sv.h"

namespace {
struct UnivariateRole {
  const char* key;
  const char* caption;
  // A pointer to the member, so the same row serves for reading the colour out of a settings copy
  // and for storing a new one through setUnivariateColour.
  int16_t QuantileBlock::*field;
  int left, top;  // the button; its swatch stands 60 twips to its right
};
// The position in this table is also the index into RoleButtons and RoleColours and the number
// given to RoleButton_Click, so a row that moves takes its button with it. The constructor's use
// of RoleButtons[6] relies on Odd Bars staying at index 6.
const UnivariateRole kUnivariateRoles[9] = {
    {"Data", "&Data Color", &QuantileBlock::UnivariateDataColour, 60, 1980},
    {"Border", "Bo&rder", &QuantileBlock::UnivariateBorderColour, 1800, 1980},
    {"Back", "&Back Color", &QuantileBlock::UnivariateBackColour, 60, 2460},
    {"Margin", "&Margin", &QuantileBlock::UnivariateMarginColour, 1800, 2460},
    {"Fore", "&Fore Color", &QuantileBlock::UnivariateForeColour, 60, 2940},
    {"Edge", "&Edge Color", &QuantileBlock::UnivariateEdgeColour, 1800, 2940},
    {"First", "Odd Bar&s", &QuantileBlock::UnivariateOddBarColour, 1800, 3420},
    {"Second", "E&ven Bars", &QuantileBlock::UnivariateEvenBarColour, 60, 3420},
    {"Median", "Medi&an", &QuantileBlock::UnivariateMedianColour, 60, 3900},
};

// Gives -1 when the role text matches no key; callers must test for it before indexing the table.
int univariateRoleIndex() {
  for (int i = 0; i < 9; ++i)
    if (gUnivariateColourRole == kUnivariateRoles[i].key) return i;
  return -1;
}

// Where W18 is kept in the current SV, 0 where it is not kept.
int univariateDisplaySlot() {
  // The same window keeps a separate place for each of these SVs, so closing and opening must both
  // ask here to agree on the slot.
  if (gCurrentSV == SV::SingleQuantilePlot) return 18;
  if (gCurrentSV == SV::QuantileSeparationArray) return 442;
  if (gCurrentSV == SV::Functions) return 423;
  if (gCurrentSV == SV::QuantileScatterPlot) return 405;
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
  Move(330, 3990);
  setDesignedSize(3492, 8736);
  QWidget* c = client();
  newDisplayWindowHead(c, MessageBar, PalettesButton, CloseButton, HelpButton, DummyButton);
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
    newColourRole(c, role.caption, role.left, role.top, RoleButtons[size_t(i)], RoleColours[size_t(i)]);
    // The index is captured by value because the loop variable is gone by the time the button is
    // pressed.
    RoleButtons[size_t(i)]->Click = [this, i] { RoleButton_Click(i); };
  }
  RoleButtons[6]->MouseDown = [this](int, int, float, float) { ClearMessageBar(); };
  newColourGridPicture(c, 4395, 3375, 4215, Pic2, SBox);
  SBox->setBorderColor(0);
  SBox->setDrawMode(6);
  // Stays hidden until a cell is clicked or m014InitForm018 finds a current role to mark.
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
  // Paired with the pop in Form_QueryUnload; both must use the same name.
  m005PushModalForm("Form018");
}

void Form018::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form018");
}

void Form018::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form018::TX_Click(int i) {
  // m014InitForm018 sets the option buttons under SuppressEvents; without this test, filling the
  // window could store the symbol again and redraw the plots.
  if (gSuppressEvents == 1) return;
  runHandler(this, "Symbol Type", [&] {
    gErrorOccurred = 0;
    DummyButton->SetFocus();
    setUnivariateSymbolType(int16_t(i));
    m018RedrawCurrentSV();
  });
}

void Form018::SX_Click(int i) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Symbol Size", [&] {
    gErrorOccurred = 0;
    DummyButton->SetFocus();
    setUnivariateSymbolSize(int16_t(i));
    m018RedrawCurrentSV();
  });
}

// Stores nothing in the cube. The refill disables the chosen role's button, enables the others and
// moves the box to the colour that role has now.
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
    // The position is scaled to the picture's size, then clamped to the grid. A click halfway
    // across gives 0.5 * 8 + 1 = column 5, and one a quarter of the way down gives 2.5 + 1, cut to
    // row 3.
    const int row = std::clamp(int(y / float(Pic2->ScaleHeight()) * 10) + 1, 1, 10);
    // Row and column are packed into one number, so row 3, column 5 is 305; m014InitForm018 takes
    // it apart again.
    const int16_t code = int16_t(100 * row + column);
    const int role = univariateRoleIndex();
    if (role >= 0) setUnivariateColour(kUnivariateRoles[role].field, code);
    // The refill reads the header, so it has to follow the store for the swatch to show the new
    // colour. The box is then put on the clicked cell, which also covers the case of no current
    // role, where the refill leaves it alone.
    m014InitForm018();
    SBox->Move(420 * (column - 1), 420 * (row - 1), 420, 420);
    SBox->setVisible(true);
    m018RedrawCurrentSV();
  });
}

void Form018::PalettesButton_Click() { m018OpenForm078(*this); }

void Form018::CloseButton_Click() {
  const int slot = univariateDisplaySlot();
  // The position has to be stored while the window still exists, hence before Unload.
  if (slot != 0) storeToSlot(*this, slot, false);
  Unload();
}

void Form018::HelpButton_Click() { m001ShowShellHelp(18, Caption()); }

void m014InitForm018() {
  gCurrentProcName = "m014InitForm018";
  Form018& w = form<Form018>();
  const QuantileBlock settings = quantileSettings();
  m001StyleButton5(*w.PalettesButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  for (auto& b : w.RoleButtons) m001StyleButton1(*b);
  w.MessageBar->setCaption("");
  {
    // Limited to this block, so clicks work normally again once both options are set. The indexes
    // need no check because quantileSettings() limits the type to 0..1 and the size to 0..2.
    SuppressEvents quiet;
    w.TX[size_t(settings.UnivariateSymbolType)]->setValue(true);
    w.SX[size_t(settings.UnivariateSymbolSize)]->setValue(true);
  }
  const int current = univariateRoleIndex();
  for (int i = 0; i < 9; ++i) {
    int16_t code = settings.*kUnivariateRoles[i].field;
    w.RoleColours[size_t(i)]->setBackColor(paletteColourOr(code, 101));
    // The disabled button is what shows which role the grid sets; with no current role all nine
    // stay enabled.
    w.RoleButtons[size_t(i)]->setEnabled(i != current);
  }
  if (current < 0) return;
  const int16_t code = settings.*kUnivariateRoles[current].field;
  // Undoes 100 * row + column. For 305, 3.05 rounds to row 3, leaving column 5; columns up to 8
  // are too small to push the rounding to the next row. The clamps keep the box on the grid for
  // odd codes: 0 gives row 1 and column 1.
  const int row = std::clamp(int(std::nearbyint(code / 100.0)), 1, 10);
  const int column = std::clamp(code - 100 * row, 1, 8);
  w.SBox->Move(420 * (column - 1), 420 * (row - 1), 420, 420);
  w.SBox->setVisible(true);
}

void m014OpenForm018() {
  // Filling comes first since it loads the window if needed; the placement follows, before the
  // window is shown.
  m014InitForm018();
  Form018& w = form<Form018>();
  const int slot = univariateDisplaySlot();
  if (slot != 0) placeFromSlot(w, slot, false);
  w.ShowModal();
}
