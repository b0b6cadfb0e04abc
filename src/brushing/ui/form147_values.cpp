/*
 * Lets the user pick values of the separation dimension in a multiple selection list and turn them
 * into the separation on request. A fill lists the values and marks those already separated; a
 * click trims the selection and enables Plot; Plot takes the chosen rows, stores them and
 * refreshes the windows that show them. The row choice made by a click is shared state that Plot
 * reads later, so Plot is enabled only by a click.
 */
#include "brushing/ui/form147_values.h"

#include <algorithm>
#include <vector>

#include "brushing/listed_values.h"
#include "brushing/separation_choice.h"
#include "brushing/separation_defaults.h"
#include "brushing/ui/form066_scatter_plot.h"
#include "brushing/ui/form076_sv_manager.h"
#include "brushing/ui/value_list_filler.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"

Form147::Form147()
    : Form(147, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm147Caption);
  Move(3945, 5175, 2220, 3135);
  QWidget* c = client();
  PlotButton = newButton(c, "", "&Plot", 60, 60, 975);
  HelpButton = newButton(c, "", "?", 1665, 60, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 60, 795);
  List1 = std::make_unique<ListGrid>(c);
  List1->setMultiSelect(true);
  List1->Move(60, 540, 1980, 2115);
  PlotButton->Click = [this] { PlotButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  List1->Click = [this] { List1_Click(); };
}

Form147::~Form147() = default;

void Form147::Form_Load() { setSizeLimits(2220, 3125); }

void Form147::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  // freeSize supplies the room left for the list; where it reports none, the controls stay as they
  // are.
  if (!freeSize(*this, 120, 615, w, h)) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  // Keeps the help button's right edge on the list's right edge. At the initial list width of 1980
  // this gives 1980 + 60 - 375 = 1665, the position set in the constructor.
  HelpButton->setLeft(w + 60 - 375);
}

void Form147::HelpButton_Click() { m001ShowHelpWindow(147, Caption()); }

void Form147::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", helpWindowToUnload(), [&] { m018ClickValuesList(); });
}

void Form147::PlotButton_Click() {
  runHandler(this, "Plot Button", helpWindowToUnload(), [&] { m018PlotValuesButton(); });
}

void m018InitForm147() {
  gCurrentProcName = "m018InitForm147";
  Form147& w = form<Form147>();
  m001StyleButton5(*w.PlotButton);
  m001StyleButton6(*w.HelpButton);
  w.PlotButton->setEnabled(false);
  // The stored separation is fetched first, since the selection loop below reads it through
  // separationInUse().
  m018GetSeparationData(separationDimensionInUse());
  const int16_t d = separationDimensionInUse();
  // A dimension number outside the cube's table gives a count of 0 and so asks for no values,
  // instead of reading past the table.
  const int32_t values = gCube.DimensionValueCounts.inRange(d) ? gCube.DimensionValueCounts(d) : 0;
  m018ListDimenValues(*w.List1, d, values);
  const int rows = w.List1->ListCount();
  // Selecting rows from code must not count as a user's click, which would choose rows again and
  // enable Plot.
  SuppressEvents quiet;
  for (int16_t k = 1; k <= separationInUse().ValueCount && k <= 8; ++k) {
    // A value number a damaged cube stores outside the dimension is not listed.
    const int32_t v = separationInUse().ValueNumbers(k);
    if (!gListedValueRows.inRange(v)) continue;
    // Listed rows count from 1 and the list control's from 0, so a value listed in row 3 selects
    // control row 2.
    const int32_t row = gListedValueRows(v);
    if (row < 1 || row > rows) continue;
    w.List1->setSelected(row - 1, true);
  }
}

void m018ClickValuesList() {
  gCurrentProcName = "m018ClickValuesList";
  if (gSuppressEvents == 1) return;
  Form147& w = form<Form147>();
  ListGrid& list = *w.List1;
  const int rows = list.ListCount();
  std::vector<bool> selected(size_t(rows), false);
  for (int row = 0; row < rows; ++row) selected[size_t(row)] = list.Selected(row);
  // The call cuts the flags down to the rows it accepts. With ten rows selected, the last two
  // flags come back false, and the loop below deselects exactly those rows.
  m018ChooseValueRows(selected);
  {
    SuppressEvents quiet;
    for (int row = 0; row < rows; ++row)
      if (list.Selected(row) && !selected[size_t(row)]) list.setSelected(row, false);
    // With no row selected the first one is chosen: the list shows it so, as Plot will draw it.
    if (rows > 0 && list.SelCount() == 0) list.setSelected(0, true);
  }
  w.PlotButton->setEnabled(true);
}

void m018PlotValuesButton() {
  gCurrentProcName = "m018PlotValuesButton";
  // The chosen rows become value numbers before the separation is stored, and W76 and W66 are
  // filled only after that, so both show the new separation.
  m018TakeChosenValues(&listedValueOfRow, activeSubset(), gCube, separationDimensionInUse());
  m018PutSeparationData(separationDimensionInUse());
  m018InitForm076();
  form<Form147>().PlotButton->setEnabled(false);
  m018InitForm066();
}
