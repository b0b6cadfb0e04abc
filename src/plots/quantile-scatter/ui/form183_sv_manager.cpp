/*
 * Runs the small window that chooses what the marginal panels show. A click stores the choice in
 * shared settings, updates the buttons and redraws the plot through m038InitForm194, so the window
 * holds no state of its own beyond its buttons. Of the two kind buttons the disabled one marks the
 * kind in force, and the bar widths are offered only for histograms. m038InitForm183 brings the
 * buttons into line with the stored settings when the window is set up.
 */
#include "plots/quantile-scatter/ui/form183_sv_manager.h"

#include "brushing/ui/form041_scatter_plot_display.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "platform/controls/label.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "plots/quantile-arrays/quantile_array_layout.h"
#include "plots/quantile-arrays/ui/form017_sv_manager.h"
#include "plots/quantile-scatter/ui/form194_quantile_scatter_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/ui/form018_univariate_plot_display.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/sv_manager_panels.h"
#include "shell/ui/window_parts.h"

namespace {
constexpr int kForm183BarLefts[6] = {60, 480, 900, 1320, 1740, 2160};
constexpr const char* kForm183BarCaptions[6] = {"4", "8", "12", "16", "20", "24"};
}  // namespace

Form183::Form183()
    : Form(183, FormStyle{.Kind = FormKind::Borderless, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(kForm183Caption);
  Move(0, 0, 2868, 3228);
  QWidget* c = client();
  Label1 = newSVManagerTitle(c, kForm183Title);
  QDisplayButton = newButton(c, "", "&Q Display", 60, 330, 1035);
  SDisplayButton = newButton(c, "", "&S Display", 1200, 330, 1035);
  HelpButton = newButton(c, "", "?", 2430, 330, 375);
  // The position in the array is also the option number that a click stores, so button 2,
  // captioned "12", stores option 2. Captions, lefts and options must stay in the same order.
  for (int i = 0; i < 6; ++i) BarWidthX[size_t(i)] = newButton(c, "", kForm183BarCaptions[i], kForm183BarLefts[i], 870, 375);
  QuantileButton = newButton(c, "", "&Quantile", 60, 1920, 1035);
  HistogramButton = newButton(c, "", "&Histogram", 1200, 1920, 1155);
  DummyButton = newSVManagerDummy(c, 2400);

  // The index is captured by value, since the loop variable is gone by the time a button is
  // clicked.
  for (int i = 0; i < 6; ++i) BarWidthX[size_t(i)]->Click = [this, i] { BarWidthX_Click(i); };
  QuantileButton->Click = [this] { QuantileButton_Click(); };
  HistogramButton->Click = [this] { HistogramButton_Click(); };
  QDisplayButton->Click = [this] { QDisplayButton_Click(); };
  SDisplayButton->Click = [this] { SDisplayButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form183::~Form183() = default;

void Form183::BarWidthX_Click(int index) {
  // Keeps changes made by code, such as the loop in m038InitForm183, from being taken for a user's
  // choice and starting a redraw.
  if (gSuppressEvents == 1) return;
  runHandler(this, "Select Interval Size", helpWindowToUnload(), [&] {
    // Stored before the next two calls, neither of which is given the index: the marking and the
    // redraw both depend on the stored option.
    setBarWidthOption(int16_t(index));
    m017SetBarWidthButtons(BarWidthX);
    m038InitForm194();
  });
}

void Form183::HistogramButton_Click() {
  runHandler(this, "Histogram Button", helpWindowToUnload(), [&] {
    HistogramButton->setEnabled(false);
    QuantileButton->setEnabled(true);
    // Must be set before the redraw, which is not told the kind. The bar widths become usable
    // again here, as a quantile plot has them disabled.
    gUnivariatePlotKind = 1;
    m017SetBarWidthButtons(BarWidthX);
    m038InitForm194();
  });
}

void Form183::QuantileButton_Click() {
  runHandler(this, "Quantile Button", helpWindowToUnload(), [&] {
    QuantileButton->setEnabled(false);
    HistogramButton->setEnabled(true);
    gUnivariatePlotKind = 0;
    m017DisableBarWidthButtons(BarWidthX);
    m038InitForm194();
  });
}

void Form183::QDisplayButton_Click() {
  m001CloseHelpWindow2();
  // White while W18 is up, so the user sees which button opened it.
  QDisplayButton->setBackColor(0xFFFFFF);
  m014OpenForm018();
  // W183 is looked up again instead of using this object, because it may be gone when the call
  // returns; findType then gives null and nothing is touched.
  if (Form183* w = FormRegistry::findType<Form183>()) w->QDisplayButton->setBackColor(0xE0E0E0);
}

void Form183::SDisplayButton_Click() {
  SDisplayButton->setBackColor(0xFFFFFF);
  m018OpenForm041();
  if (Form183* w = FormRegistry::findType<Form183>()) w->SDisplayButton->setBackColor(0xE0E0E0);
}

void Form183::HelpButton_Click() { m001ShowHelpWindow(183, kForm183Title); }

void m038InitForm183() {
  gCurrentProcName = "m038InitForm183";
  Form183& w = form<Form183>();
  m001StyleButton5(*w.QDisplayButton);
  m001StyleButton5(*w.SDisplayButton);
  m001StyleButton1(*w.QuantileButton);
  m001StyleButton1(*w.HistogramButton);
  m001StyleButton6(*w.HelpButton);
  {
    // Lasts to the end of this block, so that restyling and enabling cannot reach BarWidthX_Click
    // as a choice. All six buttons are enabled first, which clears any state left from an earlier
    // setup before the branches below mark the current one.
    const SuppressEvents quiet;
    for (auto& b : w.BarWidthX) {
      m001StyleButton4(*b);
      b->setEnabled(true);
    }
  }
  if (gUnivariatePlotKind == 0) {
    w.QuantileButton->setEnabled(false);
    w.HistogramButton->setEnabled(true);
    m017DisableBarWidthButtons(w.BarWidthX);
  } else if (gUnivariatePlotKind == 1) {
    w.QuantileButton->setEnabled(true);
    w.HistogramButton->setEnabled(false);
    m017SetBarWidthButtons(w.BarWidthX);
  } else {
    // The quantile-normal kind of the arrays: neither kind is in force here, so both are offered.
    w.QuantileButton->setEnabled(true);
    w.HistogramButton->setEnabled(true);
  }
}
