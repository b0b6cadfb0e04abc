/*
 * Lets the user pick an X and a Y measure and turn the pair into a free plot. The picks are held
 * in the globals gPendingFreeXMeasure and gPendingFreeYMeasure until Add or Update is pressed.
 * Both buttons edit a working copy of the array state, store it with setPlotArray and only then
 * refill the windows that show it. m028RefreshFreeArray does the same for a change in the number
 * of free plots.
 */
#include "plots/matrix/ui/form073_select_2_measures.h"

#include "cube/cube_state.h"
#include "drawing/grid_shapes.h"
#include "platform/controls/label.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "plots/matrix/free_plots.h"
#include "plots/matrix/plot_array_state.h"
#include "plots/matrix/ui/form172_free_scatter_plots.h"
#include "plots/matrix/ui/matrix_measure_lists.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "workspaces/sv_procedures.h"
#include "plots/matrix/ui/form130_virtual_scatter_plot_matrix.h"
#include "plots/matrix/ui/form137_scatter_plot_array.h"
#include "plots/matrix/ui/form138_sv_manager.h"

namespace {
// The free array's layout for the current count, chosen for the shape of the array window W137
// (a square when it is not open).
void chooseFreeArrayLayout(PlotArrayBlock& a) {
  // Has to come first: the count and the row and column tables read below describe the choices for
  // this number of plots.
  m040BuildArrayChoices(a.FreePlotCount);
  float width = 0, height = 0;
  if (Form* array = FormRegistry::find(137)) {
    width = static_cast<float>(array->ScaleWidth());
    height = static_cast<float>(array->ScaleHeight());
  }
  // Starts from the layout in force. If the result is outside 1 to gArrayChoiceCount, the block
  // keeps its old layout, rows and columns together.
  int16_t choice = a.FreeArrayLayout;
  m040ChooseArrayLayout(a.FreePlotCount, choice, width, height);
  if (choice < 1 || choice > gArrayChoiceCount) return;
  a.FreeArrayLayout = choice;
  a.FreeArrayRows = gArrayChoiceRows(choice);
  a.FreeArrayColumns = gArrayChoiceCols(choice);
}

void selectW73Row(ListGrid& list, int16_t measure) {
  SuppressEvents quiet;
  // Measures count from 1 and rows from 0, so measure 3 selects row 2; measure 0, or one past the
  // list's end, clears the selection with -1.
  list.setListIndex(measure >= 1 && measure <= list.ListCount() ? measure - 1 : -1);
}
}  // namespace

Form073::Form073()
    : Form(73, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false}) {
  setCaption(kForm073Caption);
  Move(0, 0, 4500, 3900);
  QWidget* c = client();
  AddButton = newButton(c, "", "&Add", 60, 60, 975);
  UpdateButton = newButton(c, "", "&Update", 1140, 60, 975);
  HelpButton = newButton(c, "", "?", 3945, 60, 375);
  Label1 = std::make_unique<Label>(c);
  Label1->setCaption("X Measure");
  Label1->Move(60, 480, 1515, 225);
  Label2 = std::make_unique<Label>(c);
  Label2->setCaption("Y Measure");
  Label2->Move(1680, 480, 1515, 225);
  // List2 holds the X measures and stands on the left; List1 holds the Y measures on the right.
  List2 = std::make_unique<ListGrid>(c);
  List2->Move(60, 720, 1500, 2295);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(1680, 720, 2640, 2295);

  List1->Click = [this] { List1_Click(); };
  List2->Click = [this] { List2_Click(); };
  AddButton->Click = [this] { AddButton_Click(); };
  UpdateButton->Click = [this] { UpdateButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form073::~Form073() = default;

void Form073::Form_Load() {
  m_margins = sizeMargins(*this, 120, 810);
  setSizeLimits(4260, 3495);
}

void Form073::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, m_margins, w, h)) return;
  // Only List1 takes up extra width, while List2 keeps its own. A free width of 4260 gives List1
  // 2625; at 1635 or less it keeps its last size.
  if (w - 1635 > 0) List1->Move(List1->Left(), List1->Top(), w - 1635, h);
  List2->Move(List2->Left(), List2->Top(), List2->Width(), h);
  HelpButton->setLeft(w + 60 - 375);
}

// A pick of another measure makes it pending. Add and Update wait until both measures of the
// pair are picked: a plot of measure 0 would have nothing to show.
void Form073::pick(ListGrid& list, int16_t& pending) {
  // No selection is index -1 and so measure 0, which is ignored. Picking the pending measure again
  // is ignored too and leaves the buttons as they are.
  const int16_t m = static_cast<int16_t>(list.ListIndex() + 1);
  if (m == 0 || m == pending) return;
  pending = m;
  if (!pendingFreePairComplete()) return;
  const PlotArrayBlock& array = plotArraySettings();
  // Update needs an existing plot to change, so with no free plots only Add comes on; at
  // kMaxFreePlots Add goes off and Update can still work.
  UpdateButton->setEnabled(array.CurrentFreePlot >= 1 && array.CurrentFreePlot <= array.FreePlotCount);
  AddButton->setEnabled(array.FreePlotCount != kMaxFreePlots);
}

void Form073::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] { pick(*List1, gPendingFreeYMeasure); });
}

void Form073::List2_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] { pick(*List2, gPendingFreeXMeasure); });
}

void Form073::AddButton_Click() {
  runHandler(this, "Add Button", [&] {
    // Both buttons go off before the work, so a second press cannot add the same pair again; pick
    // turns them on when a different measure is chosen.
    AddButton->setEnabled(false);
    UpdateButton->setEnabled(false);
    PlotArrayBlock array = plotArrayWorkingCopy();
    // Leaving here drops the working copy, and the stored array stays as it was.
    if (!pendingFreePairComplete() || !appendPendingFreePlot(array)) return;
    // Follows the append because the layout depends on the new count, and precedes setPlotArray so
    // that plots and layout are stored together.
    chooseFreeArrayLayout(array);
    setPlotArray(array);
    m028InitForm138();
    m028InitForm130();
    m028InitForm172();
    m028InitForm137();
  });
}

void Form073::UpdateButton_Click() {
  runHandler(this, "Update Button", [&] {
    UpdateButton->setEnabled(false);
    AddButton->setEnabled(false);
    if (!pendingFreePairComplete()) return;
    PlotArrayBlock array = plotArrayWorkingCopy();
    // Replaces a pair in place, so no new layout is chosen and W138 is not refilled, unlike after
    // Add.
    updateCurrentFreePlot(array);
    setPlotArray(array);
    m028InitForm172();
    m028InitForm130();
    m028InitForm137();
  });
}

void Form073::HelpButton_Click() { m001ShowHelpWindow(73, Caption()); }

void m028InitForm073() {
  gCurrentProcName = "m028InitForm073";
  Form073& w = form<Form073>();
  m001StyleButton5(*w.AddButton);
  m001StyleButton5(*w.UpdateButton);
  m001StyleButton6(*w.HelpButton);
  w.AddButton->setEnabled(false);
  w.UpdateButton->setEnabled(false);
  const PlotArrayBlock& array = plotArraySettings();
  // With no current plot the pending pair is kept, so earlier picks show again in the lists.
  if (array.CurrentFreePlot >= 1 && array.CurrentFreePlot <= kMaxFreePlots) {
    gPendingFreeXMeasure = array.FreePlotXMeasures(array.CurrentFreePlot);
    gPendingFreeYMeasure = array.FreePlotYMeasures(array.CurrentFreePlot);
  }
  {
    SuppressEvents quiet;
    fillMatrixMeasureList(*w.List2);
    fillMatrixMeasureList(*w.List1);
  }
  // Must follow the filling, because selectW73Row checks the measure against the list's row count.
  selectW73Row(*w.List2, gPendingFreeXMeasure);
  selectW73Row(*w.List1, gPendingFreeYMeasure);
}

void m028RefreshFreeArray() {
  gCurrentProcName = "m028RefreshFreeArray";
  PlotArrayBlock array = plotArrayWorkingCopy();
  chooseFreeArrayLayout(array);
  setPlotArray(array);
  m028InitForm138();
  m028InitForm130();
  // W172 and W73 are refilled only when already loaded, since their fillers would otherwise open
  // them. Refilling W73 also switches its buttons off and makes the current plot's pair pending
  // again.
  if (FormRegistry::isLoaded(172)) m028InitForm172();
  if (FormRegistry::isLoaded(73)) m028InitForm073();
  m028InitForm137();
}
