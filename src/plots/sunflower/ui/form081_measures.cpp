#include "plots/sunflower/ui/form081_measures.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "cube/ui/measure_list_filler.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "plots/matrix/free_plots.h"
#include "plots/sunflower/sunflower_matrix.h"
#include "plots/sunflower/sunflower_settings.h"
#include "plots/sunflower/ui/form082_sunflower_plot_matrix.h"
#include "plots/sunflower/ui/form086_virtual_plot_matrix.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/list_window_parts.h"

namespace {
std::string form081CountText(int16_t count) { return " " + vbFormat(count, "##0") + " Measures Selected"; }
}  // namespace

Form081::Form081()
    : Form(81, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false}) {
  setCaption(kForm081Caption);
  Move(0, 0, 2760, 3252);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 2640);
  PlotButton = newButton(c, "", "&Plot", 60, 375, 975);
  HelpButton = newButton(c, "", "?", 2325, 375, 375);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 870, 2640, 2310);
  List1->setMultiSelect(true);
  DummyButton = newButton(c, "", "Dummy", -2000, 375, 975);

  List1->Click = [this] { List1_Click(); };
  PlotButton->Click = [this] { PlotButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form081::~Form081() = default;

void Form081::Form_Load() {
  m_margins = sizeMargins(*this, 120, 945);
  setSizeLimits(2880, 2835);
}

void Form081::Form_Resize() { fitListAndMessageBar(*this, m_margins, *List1, *MessageBar, *HelpButton); }

void Form081::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    gMeasureSelectedFlags.ReDim(1, std::max<int16_t>(measureCount(), 1));
    const ListRowsChosen chosen = flagChosenRows(*List1, gMeasureSelectedFlags, kMaxSunflowerMatrixMeasures);
    // The user is told why a row chosen past the sixth lost its selection, rather than seeing it
    // vanish.
    // Otherwise the count follows every change of the choice, not only the next Plot.
    MessageBar->setCaption(chosen.Dropped ? kForm081SixMeasuresText
                                          : form081CountText(int16_t(std::max(chosen.Count, 1))));
    const int count = chosen.Count;
    // Nothing chosen counts as measure 1, and the list shows it so.
    if (count == 0) {
      gMeasureSelectedFlags(1) = 1;
      if (List1->ListCount() > 0) {
        SuppressEvents quiet;
        List1->setSelected(0, true);
      }
    }
    PlotButton->setEnabled(true);
  });
}

void Form081::PlotButton_Click() {
  runHandler(this, "Apply Button", [&] {
    SunflowerMatrixMeasureList chosen{.Count = 0, .Measures = {}};
    int16_t& n = chosen.Count;
    for (int16_t m = 1; m <= measureCount() && n < kMaxSunflowerMatrixMeasures; ++m)
      if (gMeasureSelectedFlags.inRange(m) && gMeasureSelectedFlags(m) == 1) chosen.Measures[size_t(++n)] = m;
    if (n == 0) chosen.Measures[size_t(++n)] = 1;
    // One measure makes the 2 x 2 matrix of that measure against itself.
    if (n == 1) chosen.Measures[size_t(++n)] = chosen.Measures[1];
    setSunflowerMatrixMeasures(chosen);
    MessageBar->setCaption(form081CountText(n));
    // The choice is applied: Plot waits for the next change of it, as after the fill.
    PlotButton->setEnabled(false);
    m020InitForm086();
    m020InitForm082();
  });
}

void Form081::HelpButton_Click() { m001ShowHelpWindow(81, Caption()); }

void m020InitForm081() {
  gCurrentProcName = "m020InitForm081";
  Form081& w = form<Form081>();
  m001StyleButton5(*w.PlotButton);
  m001StyleButton6(*w.HelpButton);
  const SunflowerMatrixMeasureList list = sunflowerMatrixMeasures(sunflowerSettings(), measureCount());
  w.MessageBar->setCaption(form081CountText(list.Count));
  w.MessageBar->setBackColor(0);
  w.MessageBar->setForeColor(0xFFFFFF);
  w.PlotButton->setEnabled(false);
  {
    SuppressEvents quiet;
    m019InitListMeasForm(*w.List1);
    for (int16_t i = 1; i <= list.Count; ++i) {
      const int row = list.Measures[size_t(i)] - 1;
      if (row >= 0 && row < w.List1->ListCount()) w.List1->setSelected(row, true);
    }
  }
  // The first matrix measure's row at the top of the list.
  if (list.Measures[1] >= 1) w.List1->setTopIndex(list.Measures[1] - 1);
}
