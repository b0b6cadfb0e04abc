/*
 * Shows the free plots in a grid and lets the user select, delete or clear them. m028InitForm172
 * fills the grid from the stored array settings; the handlers change a working copy of those
 * settings and hand it back before the routines that refresh the array and its windows run. Row i
 * holds free plot i, so the list index plus 1 is the plot number. A selected row also sets the two
 * pending measures and, if Form073 is open, the selections in its lists.
 */
#include "plots/matrix/ui/form172_free_scatter_plots.h"

#include <string>

#include "cube/cube_state.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "plots/matrix/free_plots.h"
#include "plots/matrix/plot_array_state.h"
#include "plots/matrix/ui/form073_select_2_measures.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "workspaces/sv_procedures.h"
#include "plots/matrix-plot/scatter_array_drawing.h"
#include "plots/matrix/ui/form137_scatter_plot_array.h"
#include "plots/matrix/ui/form130_virtual_scatter_plot_matrix.h"

namespace {
// A number outside MeasureNames gives an empty string, so the plot keeps its row with a blank name
// and the row order still matches the plot numbers.
std::string w172MeasureName(int16_t m) {
  return gCube.MeasureNames.inRange(m) ? gCube.MeasureNames(m) : std::string();
}
}  // namespace

Form172::Form172()
    : Form(172, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm172Caption);
  Move(0, 0, 2880, 3700);
  QWidget* c = client();
  DeleteButton = newButton(c, "", "&Delete", 60, 60, 975);
  ClearButton = newButton(c, "", "&Clear", 1140, 60, 975);
  HelpButton = newButton(c, "", "?", 2325, 60, 375);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 540, 2640, 2655);

  List1->Click = [this] { List1_Click(); };
  DeleteButton->Click = [this] { DeleteButton_Click(); };
  ClearButton->Click = [this] { ClearButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form172::~Form172() = default;

void Form172::Form_Load() {
  // These margins are measured once, on load; Form_Resize needs them to work out the list's new
  // size.
  m_margins = sizeMargins(*this, 120, 615);
  setSizeLimits(2880, 2835);
}

void Form172::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  // When freeSize returns false, the controls stay as they are.
  if (!freeSize(*this, m_margins, w, h)) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  // The list starts at 60 and the button is 375 wide, so their right edges meet: a list width of
  // 2640 gives 2325, the position set in the constructor.
  HelpButton->setLeft(w + 60 - 375);
}

void Form172::List1_Click() {
  // m028InitForm172 selects a row with events suppressed; without this test that selection would
  // run as a user's click.
  if (gSuppressEvents == 1) return;
  const int16_t r = static_cast<int16_t>(List1->ListIndex() + 1);
  // With no row selected the list index is -1, which makes r 0.
  if (r == 0) return;
  runHandler(this, "Click List", [&] {
    PlotArrayBlock array = plotArrayWorkingCopy();
    array.CurrentFreePlot = r;
    setPlotArray(array);
    // The last remaining plot cannot be deleted; the same limit stands in the filler and in
    // DeleteButton_Click.
    DeleteButton->setEnabled(array.FreePlotCount > 1);
    gPendingFreeXMeasure = array.FreePlotXMeasures(r);
    gPendingFreeYMeasure = array.FreePlotYMeasures(r);
    if (Form073* pair = FormRegistry::findType<Form073>()) {
      {
        // Events are off so that setting these selections does not count as clicks in Form073.
        // List1 takes the Y measure and List2 the X measure; measure 3 selects index 2, and a
        // number outside the list clears the selection with -1.
        SuppressEvents quiet;
        pair->List1->setListIndex(gPendingFreeYMeasure >= 1 && gPendingFreeYMeasure <= pair->List1->ListCount()
                                      ? gPendingFreeYMeasure - 1
                                      : -1);
        pair->List2->setListIndex(gPendingFreeXMeasure >= 1 && gPendingFreeXMeasure <= pair->List2->ListCount()
                                      ? gPendingFreeXMeasure - 1
                                      : -1);
      }
      // The lists now show the pair of the current plot, so Add and Update are switched off.
      pair->AddButton->setEnabled(false);
      pair->UpdateButton->setEnabled(false);
    }
    m028LocateSelectedCell();
    m028ShowVioletBox();
    m028InitForm130();
  });
}

void Form172::DeleteButton_Click() {
  runHandler(this, "Delete Button", [&] {
    PlotArrayBlock array = plotArrayWorkingCopy();
    // This limit is checked on the count itself, so it holds whatever state the button is in.
    if (array.FreePlotCount < 2) return;
    deleteCurrentFreePlot(array);
    holdPlotArray(array);  // m028RefreshFreeArray lays it out and stores it
    m028RefreshFreeArray();
  });
}

void Form172::ClearButton_Click() {
  runHandler(this, "Clear Button", [&] {
    PlotArrayBlock array = plotArrayWorkingCopy();
    if (array.FreePlotCount < 2) return;
    clearFreePlots(array);
    holdPlotArray(array);  // m028RefreshFreeArray lays it out and stores it
    m028RefreshFreeArray();
  });
}

void Form172::HelpButton_Click() { m001ShowHelpWindow(172, Caption()); }

void m028InitForm172() {
  gCurrentProcName = "m028InitForm172";
  Form172& w = form<Form172>();
  m001StyleButton5(*w.DeleteButton);
  m001StyleButton5(*w.ClearButton);
  m001StyleButton6(*w.HelpButton);
  const PlotArrayBlock& array = plotArraySettings();
  w.DeleteButton->setEnabled(array.FreePlotCount >= 2);
  w.ClearButton->setEnabled(array.FreePlotCount >= 2);
  ListGrid& list = *w.List1;
  // Stays in force to the end of the function, so that it covers setListIndex below.
  SuppressEvents quiet;
  // The caller's redraw setting is kept and put back at the end, so a list that was already held
  // still stays so.
  const bool redraw = list.Redraw();
  list.setRedraw(false);
  list.Clear();
  list.setColumns(3);
  list.setColHeaderText(1, "Measure 1");
  list.setColHeaderText(2, "Measure 2");
  // The second limit keeps the index within the room for free plots, whatever the count says.
  for (int16_t i = 1; i <= array.FreePlotCount && i <= kMaxFreePlots; ++i)
    list.AddItem(vbFormat(i, "##0") + "\t" + w172MeasureName(array.FreePlotXMeasures(i)) + "\t" +
                 w172MeasureName(array.FreePlotYMeasures(i)));
  list.FitColumns(0);
  // An imported measure name runs to 156 characters: only such a name is cut.
  list.setNameColumns({1, 2});
  // Checked against the rows really added; a current plot of 0 or past the last row leaves the
  // list without a selection.
  if (array.CurrentFreePlot >= 1 && array.CurrentFreePlot <= list.ListCount())
    list.setListIndex(array.CurrentFreePlot - 1);
  list.setRedraw(redraw);
}
