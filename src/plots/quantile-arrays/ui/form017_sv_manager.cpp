/*
 * Builds the two manager windows from one base class and keeps their controls in step with the
 * stored array settings. The base constructor makes the controls and wires them to shared
 * handlers; a handler stores the choice, then reaches the right array window through virtual calls
 * that Form017 and Form169 fill in for W174 and W181. The set-up pass at the end goes the other
 * way, from the settings to the buttons and the layout list. While controls are set by code,
 * gSuppressEvents keeps the guarded handlers from acting as if the user had clicked. Settings are
 * stored before any redraw, since the redraw takes no arguments.
 */
#include "plots/quantile-arrays/ui/form017_sv_manager.h"

#include <span>

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/grid_shapes.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/shape_controls.h"
#include "platform/runtime/format.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile-arrays/quantile_array_layout.h"
#include "plots/quantile-arrays/ui/form033_order_the_array.h"
#include "plots/quantile-arrays/ui/form174_quantile_separation_array.h"
#include "plots/quantile-arrays/ui/form181_quantile_measure_array.h"
#include "plots/quantile/quantile_settings.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/sv_manager_panels.h"
#include "shell/ui/window_parts.h"
#include "workspaces/sv_procedures.h"
#include "plots/quantile-arrays/ui/form205_box_and_whisker_plots.h"
#include "drawing/header_places.h"

int16_t gShowBoxPlots = 0;

namespace {
// Left edges in twips, 420 apart; with buttons 375 wide that leaves gaps of 45, and the last one
// ends at 2535, inside the 2868 of the window.
constexpr int kForm017BarLefts[6] = {60, 480, 900, 1320, 1740, 2160};

// The pointers are borrowed: the form's unique_ptrs keep ownership, so the result must not outlive
// the form.
std::array<PushButton*, 6> form017BarRow(std::array<std::unique_ptr<PushButton>, 6>& row) {
  std::array<PushButton*, 6> out{};
  for (size_t i = 0; i < 6; ++i) out[i] = row[i].get();
  return out;
}

void hideBoxPlotWindow() {
  if (Form* f = FormRegistry::find(205)) f->Hide();
}

// The plot-kind buttons for a kind: the one in force disabled; Box off with histograms.
void markPlotKind(QuantileArrayManagerForm& w, int16_t kind) {
  // A kind outside 0..2 leaves every button as it was.
  if (kind < 0 || kind > 2) return;
  w.QuantileButton->setEnabled(kind != 0);
  w.HistogramButton->setEnabled(kind != 1);
  w.QNormalButton->setEnabled(kind != 2);
  w.BoxButton->setEnabled(kind != 1);
  // Bar widths count only for histograms. Enabling the row also refreshes gBarWidthPixels, so a
  // change to kind 1 has to pass here before the array is redrawn.
  if (kind == 1)
    m017SetBarWidthButtons(w.BarWidthX);
  else
    m017DisableBarWidthButtons(w.BarWidthX);
}
}  // namespace

QuantileArrayManagerForm::QuantileArrayManagerForm(int number, const char* title)
    : Form(number, FormStyle{.Kind = FormKind::Borderless, .MdiChild = true, .ControlBox = false,
                             .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(kForm017Caption);
  Move(0, 0, 2868, 5448);
  QWidget* c = client();
  Label1 = std::make_unique<Label>(c);
  Label1->setFont(plainFont("Arial", 9));
  // The form is borderless, so this label serves as its title strip. The window caption is the
  // same constant for both managers; only this text tells them apart on the screen.
  Label1->setCaption(title);
  Label1->setBackColor(0x808080);
  Label1->setForeColor(0xFFFFFF);
  Label1->Move(0, 0, 2880, 255);
  DisplayButton = newButton(c, "", "&Display", 60, 330, 975);
  DisplayButton->setToolTipText(
      " Bring up modal window for specifying univariate plot's colors and other parameters ");
  OrderButton = newButton(c, "", "&Order", 1140, 330, 975);
  HelpButton = newButton(c, "", "?", 2430, 330, 375);
  BasedButton = newButton(c, "", "&Based", 60, 795, 975);
  LocalButton = newButton(c, "", "&Local", 1140, 795, 975);
  QuantileButton = newButton(c, "", "&Quantile", 60, 1500, 975);
  HistogramButton = newButton(c, "", "&Histogram", 1140, 1500, 1185);
  QNormalButton = newButton(c, "", "Q-&Normal", -2000, 1860, 1035);
  BoxButton = newButton(c, "", "Box-&Whisker", -3000, 1860, 1365);
  SSPanel2 = std::make_unique<Panel3D>(c);
  SSPanel2->Move(60, 2415, 2745, 510);
  // The two options are children of the panel, so their places are relative to its inside: 0..225
  // and 240..465 within a height of 510.
  OutsideOption = std::make_unique<Option3D>(SSPanel2->inner());
  OutsideOption->setCaption("Header Outside Plot");
  OutsideOption->setFont(boldFont("MS Sans Serif", 7.8));
  OutsideOption->Move(0, 0, 2745, 225);
  InsideOption = std::make_unique<Option3D>(SSPanel2->inner());
  InsideOption->setCaption("Header Inside Plot");
  InsideOption->setFont(boldFont("MS Sans Serif", 7.8));
  InsideOption->Move(0, 240, 2745, 225);
  SSPanel1 = newBar(c, "SSPanel1", 60, 3060, 2745, 225);
  SSPanel1->setCaption(" Width of histogram bars");
  const char* widths[6] = {"4", "8", "12", "16", "20", "24"};
  for (int i = 0; i < 6; ++i) {
    // The place in the row, 0..5, is what gets stored as the option; the captions are display text
    // only.
    BarWidthX[size_t(i)] = newButton(c, "", widths[i], kForm017BarLefts[i], 3390, 375);
  }
  StatusBar = newBar(c, "StatusBar", 60, 3885, 2745, 225);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 4200, 1995, 1170);
  // Placed wholly left of the window (-2000 + 795 = -1205). It exists to take the focus, so that
  // handlers can move it off the control just clicked.
  DummyButton = newButton(c, "", "Dummy", -2000, 330, 795);
  // The index is captured by value, because the loop variable is gone by the time a click arrives.
  for (int i = 0; i < 6; ++i) BarWidthX[size_t(i)]->Click = [this, i] { BarWidthX_Click(i); };
  DisplayButton->Click = [this] { DisplayButton_Click(); };
  OrderButton->Click = [this] { OrderButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  BasedButton->Click = [this] { BasedButton_Click(); };
  LocalButton->Click = [this] { LocalButton_Click(); };
  QuantileButton->Click = [this] { PlotKind_Click(0); };
  HistogramButton->Click = [this] { PlotKind_Click(1); };
  QNormalButton->Click = [this] { PlotKind_Click(2); };
  BoxButton->Click = [this] { BoxButton_Click(); };
  InsideOption->Click = [this] { HeaderOption_Click(true); };
  OutsideOption->Click = [this] { HeaderOption_Click(false); };
  List1->Click = [this] { List1_Click(); };
}

// Defined here and not in the header, where the control classes are only declared: unique_ptr
// needs the complete types to delete them.
QuantileArrayManagerForm::~QuantileArrayManagerForm() = default;

void QuantileArrayManagerForm::BarWidthX_Click(int index) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Select Bar Width", [&] {
    gErrorOccurred = 0;
    // The option is stored first because m017SetBarWidthButtons reads it back from the settings to
    // mark the button and set gBarWidthPixels; the redraw comes last, when both are in place.
    setBarWidthOption(int16_t(index));
    m017SetBarWidthButtons(BarWidthX);
    DummyButton->SetFocus();
    redrawArrayIfLoaded();
  });
}

void QuantileArrayManagerForm::BasedButton_Click() { chooseMeasure(false); }

void QuantileArrayManagerForm::LocalButton_Click() { chooseMeasure(true); }

void QuantileArrayManagerForm::chooseMeasure(bool local) {
  runHandler(this, local ? "Local Button" : "Based Button", [&] {
    gErrorOccurred = 0;
    // The button of the measure in force is disabled and the other enabled, so the pair works as a
    // switch: with local true, Based can be clicked and Local cannot.
    BasedButton->setEnabled(local);
    LocalButton->setEnabled(!local);
    // Written at once: a choice left to a later header write is lost when none comes.
    setQuantileLocalMeasure(local ? 1 : 0);
    showMeasureChoice(local);
  });
}

// W169 uses this version as it is. The argument is not needed here, since chooseMeasure has stored
// the choice before the call.
void QuantileArrayManagerForm::showMeasureChoice(bool) {
  redrawArrayIfLoaded();
  showArrayNameBox();
}

// The kind must be 0, 1 or 2: it indexes the action names before markPlotKind makes its own range
// check.
void QuantileArrayManagerForm::PlotKind_Click(int16_t kind) {
  static const char* const kActions[3] = {"Quantile Button", "Histogram Button", "Q-Normal Button"};
  runHandler(this, kActions[kind], [&] {
    gErrorOccurred = 0;
    gUnivariatePlotKind = kind;
    markPlotKind(*this, kind);
    // The name box goes for every kind; only the last branch below can bring it back.
    hideArrayNameBox();
    redrawArrayIfLoaded();
    if (kind == 1) {
      hideArrayNameBox();
      // Only the window is hidden; gShowBoxPlots keeps its value. With box plots on, Histogram
      // hides W205 while the flag stays 1, and a later click on Quantile takes the other branch
      // and shows the box plots again.
      hideBoxPlotWindow();
    } else if (gShowBoxPlots == 1) {
      showArrayNameBox();
      m037ShowBoxPlots();
    }
  });
}

void QuantileArrayManagerForm::BoxButton_Click() {
  // A toggle: the flag is the lasting state and white marks it as on. The set-up pass derives the
  // same two colours from the flag, so a change of colour here has to be made there too.
  if (gShowBoxPlots != 0) {
    gShowBoxPlots = 0;
    BoxButton->setBackColor(0xE0E0E0);
    hideBoxPlotWindow();
    hideArrayNameBox();
  } else {
    gShowBoxPlots = 1;
    BoxButton->setBackColor(0xFFFFFF);
    m037ShowBoxPlots();
  }
}

void QuantileArrayManagerForm::HeaderOption_Click(bool inside) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Header Button", [&] {
    gErrorOccurred = 0;
    DummyButton->SetFocus();
    // The options are marked and the place stored first, then the window is resized, then drawn.
    // The header takes room in the layout, so a redraw before the resize would use the size for
    // the old place.
    m017MarkHeaderOption(*InsideOption, *OutsideOption, inside ? 1 : 0);
    setHeaderInside(headerPlace(), inside);
    resizeArray();
    redrawArrayIfLoaded();
    showArrayNameBox();
  });
}

void QuantileArrayManagerForm::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    gErrorOccurred = 0;
    // List rows count from 0 and layout choices from 1: the third row gives 2 + 1 = 3. With no row
    // current, a ListIndex of -1 gives 0, which is turned away below along with anything past the
    // choices built.
    const int16_t choice = int16_t(List1->ListIndex() + 1);
    // The layout in force clicked again: nothing to store, nothing to redraw.
    if (choice == 0 || choice == layoutInForce() || choice > gArrayChoiceCount) return;
    storeLayout(choice);
    redrawArrayIfLoaded();
    showArrayNameBox();
  });
}

void QuantileArrayManagerForm::DisplayButton_Click() {
  m001CloseHelpWindow2();
  // The window is opened through the procedure table and not by a direct call, so this code does
  // not depend on that window's header.
  runSVProcedure(SVProc::m014OpenForm018);
}

Form017::Form017() : QuantileArrayManagerForm(17, " W17  Q Separation Array SVm") {}

void Form017::redrawArrayIfLoaded() {
  // Without a loaded W174 there is nothing to redraw, and the settings are left as stored.
  if (FormRegistry::findType<Form174>()) m015InitForm174();
}

void Form017::hideArrayNameBox() {
  if (Form174* w = FormRegistry::findType<Form174>()) w->NameBox174->setVisible(false);
}

// The selected cell's name is marked in the array only while the box plots show beside it.
void Form017::showArrayNameBox() {
  if (FormRegistry::isVisible(205)) m037ShowNameBox174();
}

// The measure list W65 stands beside the separation array: it follows the choice and stays on top.
void Form017::showMeasureChoice(bool local) {
  // While Based shows, every redraw draws the base measure; the local one waits in the header.
  useQuantileMeasure(local ? clampedQuantileMeasure(quantileSettings().QuantileMeasure) : measureChoices().BaseMeasure);
  // The measure in use is switched above before anything is refreshed, so that the list, the array
  // and any box plots showing all follow the same measure. W65 is raised last, after the redraws.
  runSVProcedure(SVProc::m014InitForm065);
  redrawArrayIfLoaded();
  m037RedrawShownBoxPlots();
  showArrayNameBox();
  if (Form* list = FormRegistry::find(65)) list->ZOrder(0);
}

HeaderPlace Form017::headerPlace() const { return HeaderPlace::QSeparationArray; }

void Form017::resizeArray() { m015ResizeForm174(); }

int16_t Form017::layoutInForce() const { return uniArrayInUse().LayoutChoice; }

void Form017::storeLayout(int16_t choice) {
  // The choice indexes the rows and columns built by m040BuildArrayChoices, so it must lie in
  // 1..gArrayChoiceCount; List1_Click checks this. The layout is put in use first and then written
  // for the current dimension.
  useUniArrayLayout(choice, gArrayChoiceRows(choice), gArrayChoiceCols(choice));
  m015PutUniArrayData(quantileArraySettings().UniArrayDimension);
  // A box placed for the old grid would not fit the cells of the new one, so it is hidden before
  // the redraw.
  if (Form174* w = FormRegistry::findType<Form174>()) w->RedCellBox->setVisible(false);
}

void Form017::OrderButton_Click() {
  m001CloseHelpWindow2();
  // The lists are filled before the window shows, since ShowModal holds this handler until it
  // closes. Slot 33 is the one the window's Close button saves its place under.
  m017InitForm033();
  Form033& order = form<Form033>();
  placeFromSlot(order, 33);
  order.ShowModal();
}

void Form017::HelpButton_Click() { m001ShowHelpWindow(17, " W17  Quantile Plot Array"); }

Form169::Form169() : QuantileArrayManagerForm(169, " W169  Q Measure Array SVm") {}

void Form169::redrawArrayIfLoaded() {
  if (FormRegistry::findType<Form181>()) m015InitForm181();
}

void Form169::hideArrayNameBox() {
  if (Form181* w = FormRegistry::findType<Form181>()) w->NameBox181->setVisible(false);
}

void Form169::showArrayNameBox() {
  if (FormRegistry::isVisible(205)) m037ShowNameBox181();
}

HeaderPlace Form169::headerPlace() const { return HeaderPlace::QMeasureArray; }

void Form169::resizeArray() { m015ResizeForm181(); }

int16_t Form169::layoutInForce() const { return quantileMeasureArrayWorking().QuantileArrayLayout; }

void Form169::storeLayout(int16_t choice) {
  // A reference, so the three assignments change the working block itself; they must come before
  // the write below, which is given no layout of its own.
  QuantileArrayBlock& array = quantileMeasureArrayWorking();
  array.QuantileArrayLayout = choice;
  array.QuantileArrayRows = gArrayChoiceRows(choice);
  array.QuantileArrayColumns = gArrayChoiceCols(choice);
  m015PutMultiArrayData(0);
  if (Form181* w = FormRegistry::findType<Form181>()) w->RedCellBox->setVisible(false);
}

void Form169::OrderButton_Click() {
  m001CloseHelpWindow2();
  m017InitForm132();
  Form132& order = form<Form132>();
  // Slot 132 matches the form number that Close saves the place under.
  placeFromSlot(order, 132);
  order.ShowModal();
}

void Form169::HelpButton_Click() { m001ShowHelpWindow(169, " W169  Multi-Quantile Array"); }

void m017SetBarWidthButtons(std::array<std::unique_ptr<PushButton>, 6>& row) {
  const std::array<PushButton*, 6> buttons = form017BarRow(row);
  m017StyleButtonRow(buttons);
  // Marking a button by code must not run BarWidthX_Click, which would store the option and redraw
  // the array.
  SuppressEvents quiet;
  // The pixel width is taken from the button that was marked, not from the raw setting, so the row
  // and the histogram bars agree.
  const int16_t marked = m017MarkButtonInRow(buttons, quantileSettings().BarWidthOption);
  gBarWidthPixels = m014BarWidthPixels(marked);
}

// Leaves gBarWidthPixels alone; the next m017SetBarWidthButtons call works it out again from the
// stored option.
void m017DisableBarWidthButtons(std::array<std::unique_ptr<PushButton>, 6>& row) {
  for (auto& b : row) {
    m001StyleButton4(*b);
    b->setEnabled(false);
  }
}

namespace {
// The set-up both managers share; `inside` is the window's header field, `separation` tells W17.
void setUpQuantileArrayManager(QuantileArrayManagerForm& w, int16_t inside, bool separation) {
  for (PushButton* b : {w.DisplayButton.get(), w.BasedButton.get(), w.LocalButton.get(), w.QuantileButton.get(),
                        w.HistogramButton.get(), w.QNormalButton.get()})
    m001StyleButton1(*b);
  m001StyleButton5(*w.OrderButton);
  m001StyleButton5(*w.BoxButton);
  m001StyleButton6(*w.HelpButton);
  m017MarkHeaderOption(*w.InsideOption, *w.OutsideOption, inside);
  if (quantileSettings().QuantileLocalMeasure == 0) {
    w.BasedButton->setEnabled(false);
    w.LocalButton->setEnabled(true);
    // Only W17 puts the base measure in use here, as its showMeasureChoice does for a click on
    // Based. With Local stored, the measure in use is left as it is.
    if (separation) useQuantileMeasure(measureChoices().BaseMeasure);
  } else {
    w.BasedButton->setEnabled(true);
    w.LocalButton->setEnabled(false);
  }
  w.BoxButton->setBackColor(gShowBoxPlots != 0 ? 0xFFFFFF : 0xE0E0E0);
  markPlotKind(w, gUnivariatePlotKind);
  // The flag stays set here as well, so the box plots can return with another plot kind.
  if (gUnivariatePlotKind == 1) hideBoxPlotWindow();
  int16_t n = 0, choice = 0;
  if (separation) {
    // The block is read for the current dimension before its cell count and layout are used; the
    // other branch does the same for the measure array.
    m015GetUniArrayData(quantileArraySettings().UniArrayDimension);
    n = uniArrayInUse().CellCount;
    choice = uniArrayInUse().LayoutChoice;
  } else {
    m015GetMultiArrayData();
    n = quantileMeasureArrayWorking().QuantileArrayMeasureCount;
    choice = quantileMeasureArrayWorking().QuantileArrayLayout;
  }
  // Must precede the list: it sets up the choices that the loop below reads. Rows are added in
  // choice order without gaps, because List1_Click turns a row back into a choice by adding 1.
  m040BuildArrayChoices(n);
  w.StatusBar->setCaption(" Array choices for " + vbFormat(n, "#0") + " cells . . .");
  w.List1->Clear();
  for (int16_t i = 1; i <= gArrayChoiceCount; ++i) w.List1->AddItem(gArrayChoiceCaptions(i));
  w.List1->setColWidth(0, 1995);
  // Selecting a row by code would otherwise run List1_Click; the guard lasts to the end of the
  // function.
  SuppressEvents quiet;
  // A stored choice of 0, or one beyond the choices for this cell count, leaves no row selected by
  // this step. Choice 3 selects row 2.
  if (choice >= 1 && choice <= gArrayChoiceCount) {
    w.List1->setListIndex(choice - 1);
    w.List1->setSelected(choice - 1, true);
  }
}
}  // namespace

void m015InitForm017() {
  gCurrentProcName = "m015InitForm017";
  setUpQuantileArrayManager(form<Form017>(), headerInside(HeaderPlace::QSeparationArray), true);
}

void m015InitForm169() {
  gCurrentProcName = "m015InitForm169";
  setUpQuantileArrayManager(form<Form169>(), headerInside(HeaderPlace::QMeasureArray), false);
}

// Binds both set-up functions to their procedure ids, so that other windows can refresh the
// managers without including this header. It has to run before anyone calls them by id.
void installForm017() {
  installSVProcedure(SVProc::m015InitForm017, [] { m015InitForm017(); });
  installSVProcedure(SVProc::m015InitForm169, [] { m015InitForm169(); });
}
