/*
 * Edits the stored brush symbol settings and shows their effect on seven samples. gBrushColourRole
 * names the colour that a grid click changes: RoleButton_Click sets it, and Pic2_MouseDown turns
 * the click into a colour code, stores it for that role and redraws the samples and the current
 * SV. A click on a sample stores the size instead. m018InitForm031 brings the controls into line
 * with the stored block and the role, and sets options under SuppressEvents so that their handlers
 * do not take this for user input.
 */
#include "brushing/ui/form031_brush_symbol.h"

#include <algorithm>
#include <string>

#include "brushing/brush_box.h"
#include "brushing/brush_symbol_settings.h"
#include "brushing/brushed_records.h"
#include "brushing/colour_codes.h"
#include "brushing/ui/palette_library_window.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/cell/brush_layer.h"
#include "shell/colour_table.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "workspaces/ui/redraw_current_sv.h"

namespace {
// Side of one colour cell. Pic2 is 3375 by 4215, which holds 8 columns (3360) and 10 rows (4200)
// with 15 left over.
constexpr int kForm031GridCell = 420;

std::unique_ptr<Panel3D> form031ColourPanel(QWidget* c, int left, int top) {
  auto p = std::make_unique<Panel3D>(c);
  p->Move(left, top, 375, 375);
  return p;
}

// Reads the code of the current role; a role other than Border or Inside counts as Data.
int16_t form031RoleCode() {
  const BrushSymbolBlock& b = brushSymbolSettings();
  if (gBrushColourRole == "Border") return b.BrushBorderColour;
  if (gBrushColourRole == "Inside") return b.BrushInsideColour;
  return b.BrushDataColour;
}

// Stores the header at once.
void setForm031RoleCode(int16_t code) {
  // Falls back to Data exactly as form031RoleCode does, so reading and writing reach the same
  // colour.
  if (gBrushColourRole == "Border") setBrushBorderColour(code);
  else if (gBrushColourRole == "Inside") setBrushInsideColour(code);
  else setBrushDataColour(code);
}

int32_t form031ColourOfCode(int16_t code) { return m018GetPaletteColour(code); }

void form031PlaceMarker(Form031& w, int index) {
  // The clamp keeps a stored size outside 0 to 6 from indexing past the samples; it frames the
  // nearest one instead. The frame stands out 30 on each side, hence 375 + 60 = 435.
  const PictureBox& sample = *w.SX[size_t(std::clamp(index, 0, 6))];
  w.Marker->Move(sample.Left() - 30, sample.Top() - 30, 435, 435);
  w.Marker->setVisible(true);
}

void form031PlaceSBox(Form031& w, int16_t code) {
  // A code is 100 times the row plus the column, both counted from 1. Code 305 gives row 3 and
  // column 5, so the box goes to left 1680 and top 840.
  const int row = std::min(code / 100, 10);
  const int column = code - 100 * row;
  w.SBox->Move(kForm031GridCell * (column - 1), kForm031GridCell * (row - 1), kForm031GridCell,
               kForm031GridCell);
  w.SBox->setVisible(true);
}

// White borders disappear on white samples: a white border always shows them on black.
void form031BlackBehindWhiteBorder(Form031& w) {
  if (brushSymbolSettings().BrushBorderColour != 107) return;
  // Set by hand because the suppressed click below does not get as far as the assignment in
  // BWX_Click. The samples are not redrawn here; the caller does that next.
  gSymbolSampleWhite = 0;
  SuppressEvents quiet;
  w.BWX[0]->setValue(true);
}
}  // namespace

Form031::Form031()
    : Form(31, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = false, .ControlBox = false,
                         .MinButton = false, .MaxButton = false}) {
  setCaption(kForm031Caption);
  setDesignedSize(3492, 6264);
  QWidget* c = client();
  PalettesButton = newButton(c, "", "&Palettes", 60, 60, 975);
  CloseButton = newButton(c, "", "&Close", 1140, 60, 975);
  HelpButton = newButton(c, "", "?", 3060, 60, 375);
  for (int k = 0; k < 7; ++k) {
    SX[size_t(k)] = std::make_unique<PictureBox>(c);
    PictureBox& p = *SX[size_t(k)];
    p.setBorderStyle(0);
    // Samples stand 480 apart, so the last one starts at 60 + 2880 = 2940. The index doubles as
    // the stored symbol size, so the order of the samples matters.
    p.Move(60 + 480 * k, 540, 375, 375);
    p.setFillStyle(0);
    p.onMouseDown = [this, k](int, int, float, float) { SX_MouseDown(k); };
  }
  Marker = std::make_unique<ShapeControl>(c);
  Marker->setBorderColor(0x0000FF);
  // Frames sample 0 until m018InitForm031 moves it to the stored size.
  Marker->Move(30, 510, 435, 435);
  const char* bw[2] = {"Black", "White"};
  for (int i = 0; i < 2; ++i) {
    BWX[size_t(i)] = std::make_unique<OptionButton>(c);
    BWX[size_t(i)]->setCaption(bw[i]);
    BWX[size_t(i)]->Move(i == 0 ? 60 : 900, 1110, 800, 225);
    BWX[size_t(i)]->Click = [this, i] { BWX_Click(i); };
  }
  DataButton = newButton(c, "", "&Data Color", 1800, 1020, 1215);
  DataColorX = form031ColourPanel(c, 3060, 1020);
  InsideButton = newButton(c, "", "&Inside", 60, 1500, 1215);
  InsideColorX = form031ColourPanel(c, 1320, 1500);
  BorderButton = newButton(c, "", "B&order", 1800, 1500, 1215);
  BorderColorX = form031ColourPanel(c, 3060, 1500);
  Pic2 = std::make_unique<PictureBox>(c);
  Pic2->setBorderStyle(0);
  Pic2->Move(60, 1980, 3375, 4215);
  // A child of the grid picture, so its position is measured from the grid's corner and needs no
  // offset.
  SBox = std::make_unique<ShapeControl>(Pic2->widget());
  SBox->Move(0, 0, kForm031GridCell, kForm031GridCell);
  SBox->setBorderWidth(3);
  SBox->setDrawMode(6);
  SBox->setVisible(false);
  DummyButton = newButton(c, "", "Dummy", -2000, 60, 795);

  DataButton->Click = [this] { RoleButton_Click("Data"); };
  InsideButton->Click = [this] { RoleButton_Click("Inside"); };
  BorderButton->Click = [this] { RoleButton_Click("Border"); };
  Pic2->onMouseDown = [this](int b, int s, float x, float y) { Pic2_MouseDown(b, s, x, y); };
  PalettesButton->Click = [this] { PalettesButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form031::~Form031() = default;

void Form031::Form_Load() {
  m001DrawColourGrid(*Pic2);
  // Form_QueryUnload pops this entry under the same name.
  m005PushModalForm("Form031");
}

void Form031::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form031");
}

void Form031::SX_MouseDown(int index) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Symbol Size", [&] {
    form031PlaceMarker(*this, index);
    // Lets the moved frame appear before the SV is redrawn, which may take longer.
    DoEvents();
    DummyButton->SetFocus();
    setBrushSymbol(int16_t(index));
    m018RedrawCurrentSV();
  });
}

void Form031::BWX_Click(int index) {
  if (gSuppressEvents == 1) return;
  // Index 0 is Black and 1 is White, so it serves directly as the flag. Only the samples'
  // background changes, so the SV is not redrawn.
  gSymbolSampleWhite = int16_t(index);
  m018DrawSymbolSizes();
  DummyButton->SetFocus();
}

void Form031::RoleButton_Click(const char* role) {
  gBrushColourRole = role;
  // The full refresh moves the cell box to the new role's colour and disables the button just
  // pressed.
  m018InitForm031();
}

void Form031::Pic2_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Color Cell", [&] {
    const int16_t code = brushGridCodeAt(x, y, float(Pic2->ScaleWidth()), float(Pic2->ScaleHeight()));
    // Picks the panel by the same rule as setForm031RoleCode, with Data as the fallback, so the
    // panel shown and the colour stored belong together.
    Panel3D& panel = gBrushColourRole == "Border"   ? *BorderColorX
                     : gBrushColourRole == "Inside" ? *InsideColorX
                                                    : *DataColorX;
    panel.setBackColor(form031ColourOfCode(code));
    // The code must be stored before the steps below: the white border check and the samples both
    // read the stored settings.
    setForm031RoleCode(code);
    form031PlaceSBox(*this, code);
    form031BlackBehindWhiteBorder(*this);
    m018DrawSymbolSizes();
    m018RedrawCurrentSV();
  });
}

void Form031::PalettesButton_Click() { m018OpenForm102(); }

void Form031::CloseButton_Click() {
  storeToSlot(*this, 31, false);
  Unload();
}

void Form031::HelpButton_Click() { m001ShowShellHelp(31, Caption()); }

void m018DrawSymbolSizes() {
  Form031* w = FormRegistry::findType<Form031>();
  // Does nothing while the window is not open, so a caller need not check first.
  if (!w) return;
  for (int16_t k = 0; k < 7; ++k) {
    PictureBox& p = *w->SX[size_t(k)];
    p.setBackColor(gSymbolSampleWhite != 0 ? 0xFFFFFF : 0x000000);
    p.Cls();
    // Only k differs between the seven calls, so the samples vary in size while the colours come
    // from the same settings.
    m018DrawBrushSymbol(p, 165, 165, brushSymbolSettings(), k, 4000);
  }
}

void m018InitForm031() {
  gCurrentProcName = "m018InitForm031";
  Form031& w = form<Form031>();
  m001StyleButton5(*w.PalettesButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  m001StyleButton1(*w.DataButton);
  m001StyleButton1(*w.BorderButton);
  m001StyleButton1(*w.InsideButton);
  const BrushSymbolBlock& brush = brushSymbolSettings();
  // Decided before the option is set and the samples are drawn, because both follow this flag.
  if (brush.BrushBorderColour == 107) gSymbolSampleWhite = 0;
  {
    SuppressEvents quiet;
    w.BWX[gSymbolSampleWhite != 0 ? 1 : 0]->setValue(true);
  }
  m018DrawSymbolSizes();
  form031PlaceMarker(w, brush.BrushSymbol);
  w.DataColorX->setBackColor(form031ColourOfCode(brush.BrushDataColour));
  w.BorderColorX->setBackColor(form031ColourOfCode(brush.BrushBorderColour));
  w.InsideColorX->setBackColor(form031ColourOfCode(brush.BrushInsideColour));
  // The current role's button is disabled, which also shows the user which colour the grid will
  // change.
  w.DataButton->setEnabled(gBrushColourRole != "Data");
  w.BorderButton->setEnabled(gBrushColourRole != "Border");
  w.InsideButton->setEnabled(gBrushColourRole != "Inside");
  form031PlaceSBox(w, form031RoleCode());
}
