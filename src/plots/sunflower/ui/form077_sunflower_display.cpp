/*
 * Lets the user choose one of eleven glyph colour items, colour it by a click in the grid, and
 * switch the hexagon boundaries. The constructor builds and wires the controls, and
 * m016InitForm077 gives them their state from the stored settings. A grid click stores the code
 * through the settings, updates the matching RGB global, the swatch and the frame, and then
 * redraws the plot. The chosen item lives in a global outside the window, so the button handler,
 * the grid handler and the init function all work on the same item.
 */
#include "plots/sunflower/ui/form077_sunflower_display.h"

#include "brushing/brush_box.h"
#include "brushing/colour_codes.h"
#include "brushing/ui/palette_library_window.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/sunflower/sunflower_bins.h"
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

int16_t gSunflowerColourItem = 0;

namespace {
constexpr const char* kForm077Captions[11] = {"Deg 1 Back",  "Deg 2 Back",  "Deg 3 Back",  "Deg 4 Back",
                                              "Deg 5 Back",  "Deg 1 Petal", "Deg 2 Petal", "Deg 3 Petal",
                                              "Deg 4 Petal", "Deg 5 Petal", "Edge Color"};
constexpr int kForm077ItemsTop = 1170;
constexpr int kForm077GridTop = 4020;

int16_t form077ItemCode(int item) {
  // This start value is what the caller gets if the call below leaves the code unset.
  int16_t code = 101;
  m016GetSunflowerColourCode(sunflowerSettings(), int16_t(item), code);
  return code;
}

// The result indexes arrays of eleven, so a value outside 0..10 falls back to item 0.
int form077Item() { return gSunflowerColourItem >= 0 && gSunflowerColourItem <= 10 ? gSunflowerColourItem : 0; }

// Each of the three sunflower SVs has its own slot number for this window, which closing hands to
// closeDisplayWindow; another SV gives 0.
int form077Slot() {
  if (gCurrentSV == SV::SingleSunflowerPlot) return 77;
  if (gCurrentSV == SV::DoubleSunflowerPlot) return 427;
  if (gCurrentSV == SV::SunflowerPlotMatrix) return 433;
  return 0;
}
}  // namespace

Form077::Form077()
    : Form(77, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = false, .ControlBox = false,
                         .MinButton = false, .MaxButton = false}) {
  setCaption(kForm077Caption);
  setDesignedSize(3492, kForm077GridTop + 4200 + 120);
  QWidget* c = client();
  newDisplayWindowHead(c, MessageBar, PalettesButton, CloseButton, HelpButton, DummyButton);
  SSPanel1 = newBar(c, "SSPanel1", 60, 840, 3375, 255);
  SSPanel1->setCaption(" Sunflower Colors for 5 Degrees . . .");
  // Fills on the left, petals on the right, a degree a row; the edge colour below.
  for (int i = 0; i < 11; ++i) {
    // Item 7 goes to the right column in row 7 % 5 = 2, at 1170 + 840 = 2010, beside item 2, the
    // fill of the same degree. Item 10 takes row 5 on the left, at 3270.
    const int left = i >= 5 && i < 10 ? 1800 : 60;
    const int top = kForm077ItemsTop + 420 * (i < 10 ? i % 5 : 5);
    // This call creates the button and its swatch, so the handlers can be attached only after it.
    newColourRole(c, kForm077Captions[i], left, top, ColorXButton[size_t(i)], ColorX[size_t(i)]);
    // The index is captured by value, so each button keeps its own item number after the loop has
    // ended.
    ColorXButton[size_t(i)]->Click = [this, i] { ColorXButton_Click(i); };
    ColorXButton[size_t(i)]->MouseDown = [this](int, int, float, float) { ClearMessageBar(); };
  }
  HexagonCheck = std::make_unique<CheckBox>(c);
  HexagonCheck->setCaption("Show boundaries of hexagonal bins");
  HexagonCheck->setFont(boldFont("MS Sans Serif", 7.8));
  // Row 6 puts the box at 1170 + 2520 + 30 = 3720; with its height of 225 it ends at 3945, above
  // the grid at 4020. A further row of items would need both constants checked.
  HexagonCheck->Move(60, kForm077ItemsTop + 420 * 6 + 30, 3375, 225);
  newColourGridPicture(c, kForm077GridTop, 8 * int(kColourGridSquare), 10 * int(kColourGridSquare), Pic2, SBox);
  // Inverting, so that the frame shows on the black and the white cells alike.
  SBox->setDrawMode(6);

  HexagonCheck->Click = [this] { HexagonCheck_Click(); };
  Pic2->onMouseDown = [this](int b, int s, float x, float y) { Pic2_MouseDown(b, s, x, y); };
  PalettesButton->Click = [this] { PalettesButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form077::~Form077() = default;

// The name pushed here must be the one that Form_QueryUnload pops.
void Form077::Form_Load() { m005PushModalForm("Form077"); }

void Form077::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form077");
}

void Form077::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form077::ColorXButton_Click(int item) {
  if (item < 0 || item > 10) return;
  gSunflowerColourItem = int16_t(item);
  // The disabled button marks the chosen item, and enabling the others releases the one chosen
  // before.
  for (int i = 0; i < 11; ++i) ColorXButton[size_t(i)]->setEnabled(i != item);
  const int16_t code = form077ItemCode(item);
  placeSunflowerGridBox(*SBox, code);
  ColorX[size_t(item)]->setBackColor(paletteColourOr(code, 101));
}

void Form077::HexagonCheck_Click() {
  // m016InitForm077 sets the check box with events suppressed; without this test, filling the
  // window could store the setting and redraw the plot.
  if (gSuppressEvents == 1) return;
  const int16_t show = int16_t(HexagonCheck->Value() == 1 ? 1 : 0);
  DummyButton->SetFocus();
  setShowHexagonBoundaries(show);
  m018RedrawCurrentSV();
}

void Form077::Pic2_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Color Cell", [&] {
    ClearMessageBar();
    int16_t code = brushGridCodeAt(x, y, float(Pic2->ScaleWidth()), float(Pic2->ScaleHeight()));
    const int32_t rgb = m018GetPaletteColour(code);
    const int item = form077Item();
    setSunflowerGlyphColour(item, code);
    // The two level arrays are indexed by degree, counted from 1: item 2 sets fill entry 2 + 1 =
    // 3, and item 7 sets petal entry 7 - 4 = 3.
    if (item == 10) gSunflowerBoundaryRGB = rgb;
    else if (item < 5) gSunflowerLevelBinRGBs[size_t(item + 1)] = rgb;
    else gSunflowerLevelPetalRGBs[size_t(item - 4)] = rgb;
    ColorX[size_t(item)]->setBackColor(rgb);
    placeSunflowerGridBox(*SBox, code);
    m018RedrawCurrentSV();
  });
}

void Form077::PalettesButton_Click() { m018OpenForm096(*this); }

void Form077::CloseButton_Click() {
  closeDisplayWindow(*this, form077Slot());
}

void Form077::HelpButton_Click() { m001ShowShellHelp(77, Caption()); }

void m016InitForm077() {
  gCurrentProcName = "m016InitForm077";
  Form077& w = form<Form077>();
  m001StyleButton5(*w.PalettesButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  // The item chosen earlier is taken up again, so its button is the disabled one and the frame
  // below lands on its colour.
  const int item = form077Item();
  for (int i = 0; i < 11; ++i) {
    m001StyleButton1(*w.ColorXButton[size_t(i)]);
    w.ColorXButton[size_t(i)]->setEnabled(i != item);
  }
  w.MessageBar->setCaption("");
  {
    // The braces end the suppression right after the check box is set, so that later clicks by the
    // user take effect.
    SuppressEvents quiet;
    w.HexagonCheck->setValue(sunflowerSettings().ShowHexagonBoundaries != 0 ? 1 : 0);
  }
  m001DrawColourGrid(*w.Pic2);
  gSunflowerBoundaryRGB = paletteColourOr(sunflowerSettings().SunflowerBoundaryColour, 101);
  for (int i = 0; i < 11; ++i) w.ColorX[size_t(i)]->setBackColor(paletteColourOr(form077ItemCode(i), 101));
  placeSunflowerGridBox(*w.SBox, form077ItemCode(item));
}
