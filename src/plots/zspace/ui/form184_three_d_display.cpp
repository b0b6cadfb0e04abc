/*
 * Sets how the 3-D plot in W112 looks: symbol size, scale mode, plane shadows and the colours of
 * data, border and shadow. A choice is stored through its setter and W112 is refilled at once, so
 * Close has no settings to apply and just saves the window's place. For a colour, a role button
 * sets gThreeDColourRole first, and a click in the colour grid then sets that role's colour.
 * m024OpenForm184 fills, places and shows the window; m024InitForm184 alone refills it.
 */
#include "plots/zspace/ui/form184_three_d_display.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "brushing/colour_codes.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "platform/runtime/numbers.h"
#include "plots/zspace/ui/form112_three_d_scatter_plot.h"
#include "plots/zspace/zspace_settings.h"
#include "plots/zspace/zspace_state.h"
#include "shell/colour_table.h"
#include "shell/control_file.h"
#include "shell/modal_stack.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

// Kept outside the form, so the role outlives Unload and the next opening starts with the role
// last chosen.
std::string gThreeDColourRole;

namespace {
constexpr int32_t kForm184Blue = 0xFF0000;

std::unique_ptr<Frame3D> form184Frame(QWidget* c, const char* caption, int top) {
  auto f = std::make_unique<Frame3D>(c);
  f->setCaption(caption);
  f->Move(60, top, 3375, 495);
  return f;
}
std::unique_ptr<OptionButton> form184Option(Frame3D& f, const char* caption, int l, int t, int w) {
  auto o = std::make_unique<OptionButton>(f.inner());
  o->setCaption(caption);
  o->Move(l, t, w, 225);
  return o;
}
std::unique_ptr<CheckBox> form184Check(QWidget* c, const char* caption, int top) {
  auto b = std::make_unique<CheckBox>(c);
  b->setCaption(caption);
  b->Move(60, top, 3375, 210);
  return b;
}
std::unique_ptr<Panel3D> form184Swatch(QWidget* c, int left, int top) {
  auto p = std::make_unique<Panel3D>(c);
  p->Move(left, top, 375, 375);
  return p;
}

// The colour role the buttons chose ("Data", "Border", "Shadow"); none before the first.
std::optional<ThreeDColourRole> form184Role(const std::string& role) {
  if (role == "Data") return ThreeDColourRole::Data;
  if (role == "Border") return ThreeDColourRole::Border;
  if (role == "Shadow") return ThreeDColourRole::Shadow;
  // Without a role a grid click moves the marker but stores no colour, and m024InitForm184 leaves
  // its code at 0.
  return std::nullopt;
}
}  // namespace

Form184::Form184()
    : Form(184, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = false, .MinButton = false,
                          .MaxButton = false}) {
  setCaption(kForm184Caption);
  Move(330, 2190);
  setDesignedSize(3492, 8532);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 3375);
  CloseButton = newButton(c, "", "&Close", 60, 375, 975);
  HelpButton = newButton(c, "", "?", 3060, 375, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 375, 915);
  SizeFrame = form184Frame(c, "Data Symbol Size", 810);
  // The index in SX is the stored size, not the place on screen: Pixel stands leftmost but is size
  // 3.
  SX[3] = form184Option(*SizeFrame, "Pixel", 90, 225, 750);
  SX[0] = form184Option(*SizeFrame, "Small", 885, 240, 750);
  SX[1] = form184Option(*SizeFrame, "Medium", 1635, 240, 900);
  SX[2] = form184Option(*SizeFrame, "Large", 2550, 240, 750);
  ScaleModeFrame = form184Frame(c, "Scale Mode", 1380);
  MX[0] = form184Option(*ScaleModeFrame, "Cube", 120, 225, 1000);
  MX[1] = form184Option(*ScaleModeFrame, "Subset", 1320, 225, 1000);
  MX[2] = form184Option(*ScaleModeFrame, "Plot", 2640, 225, 700);
  StatusBar = newBar(c, "StatusBar", 60, 1980, 3375);
  CheckXZ = form184Check(c, "Draw XZ back plane Shadows", 2310);
  CheckYZ = form184Check(c, "Draw YZ Back plane  Shadows", 2610);
  CheckXY = form184Check(c, "Draw XY bottom plane Shadows", 2910);
  DataButton = newButton(c, "", "&Data Color", 60, 3240, 1215);
  DataColorX = form184Swatch(c, 1320, 3240);
  BorderButton = newButton(c, "", "&Border", 1800, 3240, 1215);
  BorderColorX = form184Swatch(c, 3060, 3240);
  ShadowButton = newButton(c, "", "&Shadow", 1800, 3720, 1215);
  ShadowColorX = form184Swatch(c, 3060, 3720);
  Pic2 = std::make_unique<PictureBox>(c);
  Pic2->setBorderStyle(0);
  // Room for 8 columns and 10 rows of 420: 8 * 420 = 3360 of 3375 and 10 * 420 = 4200 of 4215.
  // SBox, the marker, covers one such cell.
  Pic2->Move(60, 4230, 3375, 4215);
  SBox = std::make_unique<ShapeControl>(Pic2->widget());
  SBox->Move(0, 0, 420, 420);
  SBox->setBorderWidth(3);
  SBox->setBorderColor(0);

  DataButton->Click = [this] { RoleButton_Click("Data"); };
  BorderButton->Click = [this] { RoleButton_Click("Border"); };
  ShadowButton->Click = [this] { RoleButton_Click("Shadow"); };
  DataButton->MouseDown = [this](int, int, float, float) { ClearMessageBar(); };
  BorderButton->MouseDown = [this](int, int, float, float) { ClearMessageBar(); };
  Pic2->onMouseDown = [this](int b, int s, float x, float y) { Pic2_MouseDown(b, s, x, y); };
  CheckXZ->Click = [this] { Check_Click(0); };
  CheckYZ->Click = [this] { Check_Click(1); };
  CheckXY->Click = [this] { Check_Click(2); };
  for (int i = 0; i < 3; ++i) MX[size_t(i)]->Click = [this, i] { MX_Click(i); };
  for (int i = 0; i < 4; ++i) SX[size_t(i)]->Click = [this, i] { SX_Click(i); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form184::~Form184() = default;

void Form184::Form_Load() {
  m001DrawColourGrid(*Pic2);
  // Pairs with the pop in Form_QueryUnload; both must use the same name to keep the modal stack in
  // step.
  m005PushModalForm("Form184");
}

void Form184::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form184");
}

void Form184::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form184::RoleButton_Click(const char* role) {
  gThreeDColourRole = role;
  m024InitForm184();
}

void Form184::Pic2_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Color Cell", [&] {
    ClearMessageBar();
    const float width = float(Pic2->ScaleWidth());
    const float height = float(Pic2->ScaleHeight());
    // Turns the point into a cell, column 1 to 8 and row 1 to 10. A click at 0.3 of the width and
    // 0.45 of the height gives floor(2.4) + 1 = 3 and floor(4.5) + 1 = 5. The clamp catches the
    // edges: x equal to width would give column 9.
    const int a = std::clamp(int(std::floor(x / width * 8)) + 1, 1, 8);
    const int b = std::clamp(int(std::floor(y / height * 10)) + 1, 1, 10);
    // Row in the hundreds, column in the units: row 5, column 3 is 503, and codes run from 101 to
    // 1008.
    int16_t code = int16_t(100 * b + a);
    if (const std::optional<ThreeDColourRole> role = form184Role(gThreeDColourRole)) {
      Panel3D& swatch = *role == ThreeDColourRole::Data     ? *DataColorX
                        : *role == ThreeDColourRole::Border ? *BorderColorX
                                                            : *ShadowColorX;
      swatch.setBackColor(m018GetPaletteColour(code));
      setThreeDColour(*role, code);
    }
    SBox->Move((a - 1) * 420, (b - 1) * 420, 420, 420);
    SBox->setVisible(true);
    gThreeDPlotStale = 1;
    m024InitForm112();
  });
}

void Form184::Check_Click(int face) {
  if (gSuppressEvents == 1) return;
  CheckBox& box = face == 0 ? *CheckXZ : face == 1 ? *CheckYZ : *CheckXY;
  const int16_t value = int16_t(box.Value() == 1 ? 1 : 0);
  // DummyButton lies off the left edge, so giving it the focus takes the focus off the box without
  // showing it elsewhere.
  DummyButton->SetFocus();
  setThreeDShadows(face == 0 ? ThreeDFace::XZ : face == 1 ? ThreeDFace::YZ : ThreeDFace::XY, value);
  m024InitForm112();
}

void Form184::MX_Click(int index) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Scale Mode", [&] {
    setScaleMode(int16_t(index));  // stored at once
    for (int k = 0; k < 3; ++k) MX[size_t(k)]->setForeColor(k == index ? kForm184Blue : 0);
    DummyButton->SetFocus();
    gThreeDPlotStale = 1;
    m024InitForm112();
  });
}

void Form184::SX_Click(int index) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Symbol Size", [&] {
    ClearMessageBar();
    DummyButton->SetFocus();
    setThreeDSymbolSize(int16_t(index));
    m024InitForm112();
  });
}

void Form184::CloseButton_Click() {
  // The place is read while the window is still loaded and written to the control record;
  // m024OpenForm184 places the window from slot 184.
  gControl.WindowLeft(184) = float(Left());
  gControl.WindowTop(184) = float(Top());
  writeControlRecord();
  Unload();
}

void Form184::HelpButton_Click() { m001ShowShellHelp(184, Caption()); }

void m024InitForm184() {
  Form184& w = form<Form184>();
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  for (PushButton* b : {w.DataButton.get(), w.BorderButton.get(), w.ShadowButton.get()}) m001StyleButton1(*b);
  w.ClearMessageBar();
  w.StatusBar->setCaption("");
  const ZSpaceBlock& s = zSpaceSettings();
  {
    // Setting the boxes must not run Check_Click, which would store the values again, move the
    // focus and refill W112.
    SuppressEvents quiet;
    w.CheckXZ->setValue(s.ThreeDShadowsXZ != 0 ? 1 : 0);
    w.CheckYZ->setValue(s.ThreeDShadowsYZ != 0 ? 1 : 0);
    w.CheckXY->setValue(s.ThreeDShadowsXY != 0 ? 1 : 0);
  }
  for (auto& o : w.MX) o->setForeColor(0);
  {
    SuppressEvents quiet;
    // A stored size outside 0 to 3 would index past SX, so it selects nothing.
    if (s.ThreeDSymbolSize >= 0 && s.ThreeDSymbolSize <= 3) w.SX[size_t(s.ThreeDSymbolSize)]->setValue(true);
    // The mode the 3-D plot draws with: a chosen Plot shows as Cube, and stays stored.
    const int16_t mode = threeDScaleMode(scaleModeInUse());
    w.MX[size_t(mode)]->setValue(true);
    w.MX[size_t(mode)]->setForeColor(kForm184Blue);
  }
  // Plot cannot be picked here, so a click stores mode 0 or 1.
  w.MX[2]->setEnabled(false);
  // The swatches show a code outside the grid clamped into it; the setting keeps what it holds.
  int16_t data = s.ThreeDDataColour, border = s.ThreeDBorderColour, shadow = s.ThreeDShadowColour;
  // The lookups get local copies, so nothing they do to a code can reach the settings; the marker
  // below uses the same copies.
  w.DataColorX->setBackColor(m018GetPaletteColour(data));
  w.BorderColorX->setBackColor(m018GetPaletteColour(border));
  w.ShadowColorX->setBackColor(m018GetPaletteColour(shadow));
  int16_t code = 0;
  if (const std::optional<ThreeDColourRole> role = form184Role(gThreeDColourRole)) {
    code = *role == ThreeDColourRole::Data ? data : *role == ThreeDColourRole::Border ? border : shadow;
    // The chosen role's button is off and the other two on, which shows the role that a grid click
    // will colour.
    w.DataButton->setEnabled(gThreeDColourRole != "Data");
    w.BorderButton->setEnabled(gThreeDColourRole != "Border");
    w.ShadowButton->setEnabled(gThreeDColourRole != "Shadow");
  }
  // No role yet: code 0 puts the marker outside the grid.
  const int row = std::min(int(roundHalfEven(double(code) / 100.0)), 10);
  // Undoes 100 * row + column: 503 / 100 = 5.03 rounds to row 5 and leaves column 3. Rounding
  // finds the row because columns stop at 8, far below 50. Code 0 gives row 0 and column 0, so the
  // marker goes to -420, -420.
  const int column = code - 100 * row;
  w.SBox->Move((column - 1) * 420, (row - 1) * 420, 420, 420);
  w.SBox->setVisible(true);
}

void m024OpenForm184() {
  m024InitForm184();
  // The fill has already loaded the form, so it can be placed; ShowModal comes last because it
  // holds the caller until the window closes.
  Form184& w = form<Form184>();
  placeFromSlot(w, 184, false);
  w.ShowModal();
}
