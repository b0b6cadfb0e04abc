/*
 * Lets the user choose a separated value by its button and paint it from a colour grid.
 * gSelectedValueButton, counted from 1, holds the choice, and separationInUse() the colour codes
 * that the buttons, their panels and the marker box show. m018InitForm076 reads the settings of
 * the dimension and fills the window; after that m018ShowColourBox moves the choice, and
 * m018ClickColourGrid recolours it, stores the settings and redraws the plot.
 */
#include "brushing/ui/form076_sv_manager.h"

#include "brushing/brush_box.h"
#include "brushing/colour_codes.h"
#include "brushing/separation_choice.h"
#include "brushing/separation_defaults.h"
#include "brushing/ui/form019_order_values.h"
#include "brushing/ui/form041_scatter_plot_display.h"
#include "brushing/ui/form066_scatter_plot.h"
#include "brushing/ui/palette_library_window.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

namespace {
constexpr int kW76ButtonTop = 540;   // twips; the first value button
constexpr int kW76ButtonStep = 405;  // twips from one value button to the next
// Leaves room for nine buttons: 540 + 9 * 405 + 60 = 4245.
constexpr int kW76GridTop = kW76ButtonTop + 9 * kW76ButtonStep + 60;

// Moves the marker to the grid square of a colour code and makes it visible, since it starts
// hidden and m018InitForm076 may have hidden it.
void form076PlaceSBox(Form076& w, int16_t code) {
  float left = 0, top = 0;
  colourGridCellOf(code, left, top);
  w.SBox->Move(int(left), int(top), int(kColourGridSquare), int(kColourGridSquare));
  w.SBox->setVisible(true);
}

// Code 101 is passed along as the fallback for a code without a palette colour.
int32_t form076ColourOf(int16_t code) { return paletteColourOr(code, 101); }
}  // namespace

Form076::Form076()
    : Form(76, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false}) {
  setCaption(kForm076Caption);
  Move(120, 120, 3660, kW76GridTop + 4200 + 540);
  QWidget* c = client();
  DisplayButton = newButton(c, "", "&Display", 60, 60, 975);
  OrderButton = newButton(c, "", "&Order", 1080, 60, 975);
  PalettesButton = newButton(c, "", "&Palettes", 2100, 60, 975);
  HelpButton = newButton(c, "", "?", 3150, 60, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 60, 795);
  for (int i = 0; i < 9; ++i) {
    const int top = kW76ButtonTop + kW76ButtonStep * i;
    ColorX[size_t(i)] = std::make_unique<Panel3D>(c);
    ColorX[size_t(i)]->Move(60, top, 375, 375);
    ButtonX[size_t(i)] = newButton(c, "", std::to_string(i + 1), 480, top, 3045);
    // The index is captured by value, as the loop variable is gone by the time a click comes.
    ButtonX[size_t(i)]->Click = [this, i] { ButtonX_Click(i); };
    // The focus leaves the value button, so that its disabled look alone marks the choice.
    ButtonX[size_t(i)]->MouseUp = [this](int, int, float, float) { DummyButton->SetFocus(); };
  }
  Pic2 = std::make_unique<PictureBox>(c);
  Pic2->setBorderStyle(0);
  Pic2->Move(60, kW76GridTop, 3360, 4200);
  SBox = std::make_unique<ShapeControl>(Pic2->widget());
  SBox->Move(0, 0, int(kColourGridSquare), int(kColourGridSquare));
  SBox->setBorderWidth(3);
  SBox->setDrawMode(6);
  SBox->setVisible(false);

  Pic2->onMouseDown = [this](int b, int s, float x, float y) { Pic2_MouseDown(b, s, x, y); };
  DisplayButton->Click = [this] { DisplayButton_Click(); };
  OrderButton->Click = [this] { OrderButton_Click(); };
  PalettesButton->Click = [this] { PalettesButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form076::~Form076() = default;

// The grid is drawn on load; later clicks only move the marker box over it.
void Form076::Form_Load() { m001DrawColourGrid(*Pic2); }

void Form076::ButtonX_Click(int index) {
  runHandler(this, "Click Value Button", helpWindowToUnload(),
             [&] { m018ShowColourBox(int16_t(index)); });
}

void Form076::Pic2_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Color Cell", helpWindowToUnload(), [&] { m018ClickColourGrid(x, y); });
}

void Form076::DisplayButton_Click() {
  runHandler(this, "Display Button", helpWindowToUnload(), [&] {
    m001CloseHelpWindow2();
    // The dialog is filled and placed before ShowModal, which holds this handler until the dialog
    // closes.
    m018InitForm041();
    Form041& w = form<Form041>();
    placeFromSlot(w, 41, false);
    w.ShowModal();
  });
}

void Form076::OrderButton_Click() {
  runHandler(this, "Order Button", helpWindowToUnload(), [&] {
    m001CloseHelpWindow2();
    m018InitForm019();
    Form019& w = form<Form019>();
    placeFromSlot(w, 19, true);
    // Keeps the position and width from the slot but sets the height to 6075, whatever height was
    // stored.
    w.Move(w.Left(), w.Top(), w.Width(), 6075);
    w.ShowModal();
  });
}

void Form076::PalettesButton_Click() {
  runHandler(this, "Palettes Button", helpWindowToUnload(), [&] { m018OpenForm097(); });
}

void Form076::HelpButton_Click() { m001ShowHelpWindow(76, " W76  Separation"); }

void m018InitForm076() {
  gCurrentProcName = "m018InitForm076";
  Form076& w = form<Form076>();
  m001StyleButton1(*w.DisplayButton);
  m001StyleButton5(*w.OrderButton);
  m001StyleButton6(*w.HelpButton);
  m001StyleButton5(*w.PalettesButton);
  // Has to run first: the button fill, the value count and the colour codes below depend on the
  // dimension's settings.
  m018GetSeparationData(separationDimensionInUse());
  const ValueButtonsFill fill = separationButtonsFill(gCube, separationDimensionInUse());
  // Eight values at most get a button of their own, because the ninth button is for Others. With
  // 12 values the count in use becomes 8.
  if (separationInUse().ValueCount > 8) useSeparatedValueCount(8);
  for (int i = 0; i < 9; ++i) {
    const ValueButtonLook& look = fill.buttons[i];
    PushButton& b = *w.ButtonX[size_t(i)];
    if (look.preset == 3) m001StyleButton3(b);
    else m001StyleButton2(b);
    b.setCaption(look.caption);
    b.setEnabled(look.enabled);
    w.ColorX[size_t(i)]->setBackColor(form076ColourOf(look.colourCode));
  }
  // The marker is shown on the colour of the marked button, or hidden when the fill asks for none.
  if (fill.showColourBox) form076PlaceSBox(w, separationInUse().ColourCodes(fill.markedButton));
  else w.SBox->setVisible(false);
}

// Moves the choice without storing a setting. Form066 calls it too, after a legend click.
void m018ShowColourBox(int16_t index) {
  gCurrentProcName = "m018ShowColourBox";
  // Nine buttons give the indexes 0 to 8; anything else is ignored before shared state changes.
  if (index < 0 || index > 8) return;
  Form076& w = form<Form076>();
  gSelectedValueButton = int16_t(index + 1);
  // The disabled button is the mark of the choice, so the other eight are enabled again. Index 0
  // disables the first button and marks the colour of value 1.
  for (int i = 0; i < 9; ++i) w.ButtonX[size_t(i)]->setEnabled(i != index);
  form076PlaceSBox(w, separationInUse().ColourCodes(gSelectedValueButton));
}

void m018ClickColourGrid(float x, float y) {
  gCurrentProcName = "m018ClickColourGrid";
  // No button is chosen after a dimension without separated values: nothing to paint.
  if (gSelectedValueButton < 1 || gSelectedValueButton > 9) return;
  Form076& w = form<Form076>();
  // The grid's current size is passed along, so that the press is matched to a square at the size
  // shown.
  const int16_t code = brushGridCodeAt(x, y, float(w.Pic2->ScaleWidth()), float(w.Pic2->ScaleHeight()));
  w.ColorX[size_t(gSelectedValueButton - 1)]->setBackColor(form076ColourOf(code));
  form076PlaceSBox(w, code);
  // The new code goes into the settings in use first, so that the store after it and the redraw
  // work with it. The panel and marker above are display only.
  useSeparationColourCode(gSelectedValueButton, code);
  m018PutSeparationData(separationDimensionInUse());
  // With no separated values the colour is still stored, but the plot is not redrawn.
  if (separationInUse().ValueCount != 0) m018InitForm066();
}
