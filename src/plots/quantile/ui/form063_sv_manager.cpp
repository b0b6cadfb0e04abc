/*
 * Runs the control panel of the single quantile plot and registers the folder's windows,
 * procedures and redraw with the shell. A button press stores its choice through the quantile
 * settings or flips a working switch, then refreshes the windows that depend on it. Bar markers
 * are drawn after the plots, and only while gShowIntervals is -1. m017InitForm063 sets the panel
 * from the stored settings and also brings the measure in use and the bar width up to date.
 */
#include "plots/quantile/ui/form063_sv_manager.h"

#include <array>

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "platform/controls/label.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/colour_names.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/ui/form018_univariate_plot_display.h"
#include "plots/quantile/ui/form065_quantile_measure.h"
#include "plots/quantile/ui/form067_quantile_plot.h"
#include "plots/quantile/ui/form068_histogram.h"
#include "plots/quantile/ui/form104_univariate_range.h"
#include "plots/quantile/ui/form151_quantile_demonstration.h"
#include "shell/error_state.h"
#include "shell/sampling.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/sv_manager_panels.h"
#include "shell/ui/window_parts.h"
#include "subsets/subset_choices.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "workspaces/ui/sv_starts.h"
#include "workspaces/ui/window_catalogue.h"

namespace {
constexpr int kBarWidthLefts[6] = {60, 480, 900, 1320, 1740, 2160};

// The row holds plain pointers for the shared button-row helpers; the form keeps ownership, so the
// array must not outlive it.
std::array<PushButton*, 6> barWidthRow(Form063& w) {
  std::array<PushButton*, 6> row{};
  for (size_t i = 0; i < 6; ++i) row[i] = w.BarWidthX[i].get();
  return row;
}

void markBarWidth(Form063& w, int chosen) {
  const std::array<PushButton*, 6> row = barWidthRow(w);
  // All six are enabled before the new mark is set, so the button of the previous choice can be
  // pressed again.
  for (PushButton* b : row) b->setEnabled(true);
  m017MarkButtonInRow(row, int16_t(chosen));
}
}  // namespace

Form063::Form063()
    : Form(63, FormStyle{.Kind = FormKind::Borderless, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(kForm063Caption);
  Move(0, 0, 2868, 4128);
  QWidget* c = client();
  Label1 = newSVManagerTitle(c, " W63  Single Quantile Plot SVm");
  DisplayButton = newButton(c, "", "&Display", 60, 330, 975);
  HelpButton = newButton(c, "", "?", 2415, 330, 375);
  BasedButton = newButton(c, "", "&Based", 60, 960, 975);
  LocalButton = newButton(c, "", "&Local", 1140, 960, 975);
  // The captions follow the 4 * (option + 1) rule of m014BarWidthPixels, so index 2 reads 12. It
  // is the index that gets stored, not the caption.
  const char* widths[6] = {"4", "8", "12", "16", "20", "24"};
  for (int i = 0; i < 6; ++i) {
    BarWidthX[size_t(i)] = newButton(c, "", widths[i], kBarWidthLefts[i], 1620, 375);
    BarWidthX[size_t(i)]->Click = [this, i] { BarWidthX_Click(i); };
  }
  LogLabel = std::make_unique<Label>(c);
  LogLabel->setCaption("Measure uses Logarithmic scale.  Magnification cannot be used.");
  LogLabel->setFont(boldFont("Arial", 9));
  LogLabel->setForeColor(kYellow);
  LogLabel->setBackColor(0);
  LogLabel->setAlignment(2);
  LogLabel->setWordWrap(true);
  LogLabel->Move(60, 2220, 2715, 690);
  LogLabel->setVisible(false);
  IntervalsButton = newButton(c, "", "I&ntervals", 60, 3180, 975);
  IntervalsButton->setToolTipText(
      "Toggle to highlight intervals on quantile plot that correspond to bars on histogram ");
  RangeButton = newButton(c, "", "&Range", 60, 3660, 975);
  DummyButton = newSVManagerDummy(c, 330);

  DisplayButton->Click = [this] { DisplayButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  BasedButton->Click = [this] { BasedButton_Click(); };
  LocalButton->Click = [this] { LocalButton_Click(); };
  IntervalsButton->Click = [this] { IntervalsButton_Click(); };
  RangeButton->Click = [this] { RangeButton_Click(); };
}

Form063::~Form063() = default;

// The option is stored first because that updates gBarWidthPixels, which the histogram draws with.
// The markers come last, since they depend on the bars just laid out.
void Form063::BarWidthX_Click(int index) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Select Interval Size", [&] {
    setBarWidthOption(int16_t(index));
    markBarWidth(*this, index);
    m014InitForm068();
    if (gShowIntervals == -1) m014ShowBarMarkers();
  });
}

// Disables the button of the kind now in force, so only the other one can be pressed. The kind is
// stored before the SV is started again, because storing it also switches the measure in use.
void Form063::chooseMeasureKind(int16_t local) {
  BasedButton->setEnabled(local != 0);
  LocalButton->setEnabled(local == 0);
  setQuantileLocalMeasure(local);
  m003StartSingleQuantilePlotSV();
  // W65 is raised only if the registry finds it; it is not loaded for this.
  if (Form* list = FormRegistry::find(65)) list->ZOrder(0);
}

void Form063::BasedButton_Click() {
  runHandler(this, "Based Button", [&] { chooseMeasureKind(0); });
}

void Form063::LocalButton_Click() {
  runHandler(this, "Local Button", [&] { chooseMeasureKind(1); });
}

// The switch is -1 for on and 0 for off, and lives only in the working values, not in the cube
// header. The button's back colour shows its state: white for on, grey for off.
void Form063::IntervalsButton_Click() {
  if (gShowIntervals == -1) {
    gShowIntervals = 0;
    IntervalsButton->setBackColor(0xE0E0E0);
    m014HideBarMarkers();
    // Looked up rather than fetched with form<>(), so that turning the markers off does not load
    // the histogram window.
    if (Form068* h = FormRegistry::findType<Form068>()) h->ClearMessageBar();
  } else {
    gShowIntervals = -1;
    IntervalsButton->setBackColor(0xFFFFFF);
    m014ShowBarMarkers();
  }
}

void Form063::DisplayButton_Click() {
  m001CloseHelpWindow2();
  m014OpenForm018();
}

void Form063::RangeButton_Click() {
  m001CloseHelpWindow2();
  // A resize may have left W67's picture cleared, so it is drawn again before the range window
  // opens over it.
  if (gQuantilePlotNeedsRedraw == 1) m014InitForm067();
  m014OpenForm104();
}

void Form063::HelpButton_Click() { m001ShowHelpWindow(63, " W63  Single Quantile Plot"); }

void m017InitForm063() {
  gCurrentProcName = "m017InitForm063";
  Form063& w = form<Form063>();
  m001StyleButton5(*w.DisplayButton);
  m001StyleButton6(*w.HelpButton);
  m001StyleButton1(*w.BasedButton);
  m001StyleButton1(*w.LocalButton);
  m001StyleButton5(*w.IntervalsButton);
  m001StyleButton5(*w.RangeButton);
  m017StyleButtonRow(barWidthRow(w));
  // Holds until the function returns, so a bar-width click raised while the panel is being filled
  // is ignored by BarWidthX_Click and stores nothing.
  SuppressEvents quiet;
  const QuantileBlock settings = quantileSettings();
  w.BasedButton->setEnabled(settings.QuantileLocalMeasure != 0);
  w.LocalButton->setEnabled(settings.QuantileLocalMeasure == 0);
  // Has to come before quantileMeasureInUse() is read below, or the scale test would look at the
  // measure of an earlier state.
  m014SetQuantileMeasure();
  markBarWidth(w, settings.BarWidthOption);
  gBarWidthPixels = m014BarWidthPixels(settings.BarWidthOption);
  w.RangeButton->setEnabled(sampleChoice() == 0);
  const int16_t measure = quantileMeasureInUse();
  // The range test comes first and guards the lookup, so a measure without a scale entry counts as
  // unscaled. Any text other than "0" counts as scaled.
  const bool scaled = gCube.MeasureScaleSpecs.inRange(measure) && gCube.MeasureScaleSpecs(measure) != "0";
  // Only ever switches Range off. The button is therefore enabled just when sampleChoice() is 0
  // and the measure is unscaled, and a scaled measure also brings up the yellow notice.
  if (scaled) w.RangeButton->setEnabled(false);
  w.LogLabel->setVisible(scaled);
}

// Both plots are drawn before the markers, which are placed on the finished picture.
void m014RedrawQuantileSV() {
  m014InitForm067();
  m014InitForm068();
  if (gShowIntervals == -1) m014ShowBarMarkers();
}

std::span<const WindowCatalogueRow> quantileWindowRows() {
  // Static because the returned span only points at the rows; a local array would be gone once the
  // function returned.
  static constexpr std::array kRows = {
      WindowCatalogueRow{18, &loadWindowForm<Form018>},
      WindowCatalogueRow{63, &loadWindowForm<Form063>},
      WindowCatalogueRow{65, &loadWindowForm<Form065>},
      WindowCatalogueRow{67, &loadWindowForm<Form067>},
      WindowCatalogueRow{68, &loadWindowForm<Form068>},
      WindowCatalogueRow{104, &loadWindowForm<Form104>},
      WindowCatalogueRow{151, &loadWindowForm<Form151>},
  };
  return kRows;
}

void installQuantileWindows() {
  addWindows(quantileWindowRows());
  installForm067();
  installForm068();
  installSVProcedure(SVProc::m017InitForm063, [] { m017InitForm063(); });
  installSVProcedure(SVProc::m014InitForm065, [] { m014InitForm065(); });
  installSVProcedure(SVProc::m014OpenForm018, [] { m014OpenForm018(); });
  installSVProcedure(SVProc::m014InitForm067, [] { m014InitForm067(); });
  installSVProcedure(SVProc::m014InitForm068, [] { m014InitForm068(); });
  installSVProcedure(SVProc::m014InitForm018, [] {
    // The loaded test matters because m014InitForm018 loads the window when it is missing; a
    // refresh asked for elsewhere should not create it.
    if (FormRegistry::isLoaded(18)) m014InitForm018();
  });
  // Lets callers ask for the markers without knowing the switch; while Intervals is off the call
  // does nothing.
  installSVProcedure(SVProc::m014ShowBarMarkersIfIntervals, [] {
    if (gShowIntervals == -1) m014ShowBarMarkers();
  });
  registerSVRedraw(SV::SingleQuantilePlot, [] { m014RedrawQuantileSV(); });
}
