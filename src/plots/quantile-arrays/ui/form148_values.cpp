/*
 * Runs the two lists that decide the cells of the Quantile Separation Array: a dimension in
 * Form069 and its values in Form148. A new dimension takes effect at once: it is stored, the
 * values are listed again, and the open windows are redrawn. A change of the values waits for
 * Plot, which m017LimitForm148Selection enables and m017ApplyValueSelection disables again. The
 * same fill, limit and apply steps run in that order when the active subset changes.
 */
#include "plots/quantile-arrays/ui/form148_values.h"

#include <algorithm>
#include <vector>

#include "brushing/ui/value_list_filler.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/ui/content_lists.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile-arrays/quantile_array_layout.h"
#include "plots/quantile-arrays/ui/form017_sv_manager.h"
#include "plots/quantile-arrays/ui/form174_quantile_separation_array.h"
#include "plots/quantile-arrays/value_selection.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "plots/quantile-arrays/ui/form205_box_and_whisker_plots.h"

Form069::Form069()
    : Form(69, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false}) {
  setCaption(kForm069Caption);
  Move(0, 5520, 2100, 2736);
  QWidget* c = client();
  HelpButton = newButton(c, "", "?", 1665, 60, 375);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 540, 1980, 2115);
  HelpButton->Click = [this] { m001ShowHelpWindow(69, Caption()); };
  List1->Click = [this] { List1_Click(); };
}

Form069::~Form069() = default;

// The least size is the window's place in the Q Separation Array's layout: any wider and it
// would cover the array's title and its own Help beside it.
void Form069::Form_Load() { setSizeLimits(2220, 3135); }

void Form069::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  // freeSize fills w and h with the room left for the list after 120 across and 615 down. When it
  // returns false the controls keep their places.
  if (!freeSize(*this, 120, 615, w, h)) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  HelpButton->setLeft(w + 60 - 375);
}

void Form069::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click Dimension", [&] {
    // ListIndex counts from 0 and dimensions from 1, so a list with no current row, index -1,
    // gives d = 0 and is turned away below.
    const int16_t d = int16_t(List1->ListIndex() + 1);
    // The separating dimension clicked again: nothing to store, nothing to redraw.
    if (d == 0 || d == quantileArraySettings().UniArrayDimension) return;
    // Stored first, because m017InitForm148 reads the separating dimension back from the settings.
    setUniArrayDimension(d);
    m017InitForm148();
    if (FormRegistry::findType<Form017>()) m015InitForm017();
    if (FormRegistry::findType<Form174>()) m015InitForm174();
    // Comes last, when the array has been set up for the new dimension.
    m037ResetSelectedCell();
  });
}

Form148::Form148()
    : Form(148, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm148Caption);
  Move(2880, 5520, 2820, 3135);
  QWidget* c = client();
  PlotButton = newButton(c, "", "&Plot", 60, 60, 795);
  HelpButton = newButton(c, "", "?", 2325, 60, 375);
  List1 = std::make_unique<ListGrid>(c);
  List1->setMultiSelect(true);
  List1->Move(60, 540, 2640, 2175);
  HelpButton->Click = [this] { m001ShowHelpWindow(148, Caption()); };
  // Only the choice is limited and counted here; the cells stay as they are until Plot.
  List1->Click = [] { m017LimitForm148Selection(); };
  PlotButton->Click = [] { m017ApplyValueSelection(); };
}

Form148::~Form148() = default;

void Form148::Form_Load() { setSizeLimits(2220, 3125); }

void Form148::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, 120, 615, w, h)) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  // Lines the button up with the list's right edge: 2640 + 60 - 375 = 2325, its place in the
  // constructor.
  HelpButton->setLeft(w + 60 - 375);
}

void m017InitForm069() {
  gCurrentProcName = "m017InitForm069";
  Form069& w = form<Form069>();
  m001StyleButton6(*w.HelpButton);
  m007DisplayDimenList(*w.List1);
  // Keeps List1_Click from taking the selection made here for a click by the user.
  SuppressEvents quiet;
  // Dimension 1 is row 0. With no dimension set the row is -1 and nothing is selected.
  const int row = quantileArraySettings().UniArrayDimension - 1;
  if (row >= 0 && row < w.List1->ListCount()) {
    w.List1->setListIndex(row);
    w.List1->setSelected(row, true);
  }
}

void m017InitForm148() {
  gCurrentProcName = "m017InitForm148";
  Form148& w = form<Form148>();
  m001StyleButton5(*w.PlotButton);
  m001StyleButton6(*w.HelpButton);
  w.PlotButton->setEnabled(false);
  const int16_t d = quantileArraySettings().UniArrayDimension;
  m015GetUniArrayData(d);
  // A dimension outside the cube's range counts as having no values, so the count is not read past
  // its bounds.
  const int32_t values = gCube.DimensionValueCounts.inRange(d) ? gCube.DimensionValueCounts(d) : 0;
  m018ListDimenValues(*w.List1, d, values);
  // The flags are numbered from 1 and have at least one element, even when there are no values: 0
  // values still give the range 1 to 1.
  gChosenValueFlags.ReDim(1, values < 1 ? 1 : values);
  SuppressEvents quiet;
  // Stored rows count from 1, list rows from 0: stored row 5 selects list row 4. Rows beyond the
  // end of a list that has become shorter are skipped.
  for (int32_t row : m017StoredCellRows())
    if (row - 1 < w.List1->ListCount()) w.List1->setSelected(row - 1, true);
}

void m017LimitForm148Selection() {
  gCurrentProcName = "m017LimitForm148Selection";
  if (gSuppressEvents == 1) return;
  Form148& w = form<Form148>();
  std::vector<bool> selected(size_t(w.List1->ListCount()), false);
  for (int r = 0; r < w.List1->ListCount(); ++r) selected[size_t(r)] = w.List1->Selected(r);
  // This is the overload that takes the flags, not a call of this function to itself. It returns
  // the first row to drop, or a negative number when all selected rows may stay.
  const int32_t dropFrom = m017LimitForm148Selection(selected);
  {
    // The rows changed below must not start this function again through the list's Click.
    SuppressEvents quiet;
    if (dropFrom >= 0)
      for (int r = dropFrom; r < w.List1->ListCount(); ++r) w.List1->setSelected(r, false);
    // With no row selected the first one is chosen: the list shows it so, as Plot will draw it.
    if (w.List1->ListCount() > 0 && w.List1->SelCount() == 0) w.List1->setSelected(0, true);
  }
  w.PlotButton->setEnabled(true);
}

void m017ApplyValueSelection() {
  gCurrentProcName = "m017ApplyValueSelection";
  Form148& w = form<Form148>();
  // The choice is being applied, so Plot stays disabled until the next click in the list.
  w.PlotButton->setEnabled(false);
  Form174* array = FormRegistry::findType<Form174>();
  // The cells are fitted to the open array's picture. Without that window the shared picture size
  // serves, so the choice can be applied before W174 is opened.
  const float width = array ? float(array->ScaleWidth()) : gArrayPicWidth;
  const float height = array ? float(array->ScaleHeight()) : gArrayPicHeight;
  m017ApplyValueSelectionCells(width, height);
  // Windows that are not open are left alone; the cells are stored by now, so those that are open
  // draw the new ones.
  if (FormRegistry::findType<Form017>()) m015InitForm017();
  if (array) m015InitForm174();
  m037ResetSelectedCell();
}

void installForm148() {
  installSVProcedure(SVProc::m017InitForm069, [] { m017InitForm069(); });
  installSVProcedure(SVProc::m017InitForm148, [] { m017InitForm148(); });
  // The values listed and the array's cells are those of the new active subset, as after a
  // Plot of the values it still has.
  registerActiveSubsetStep(SV::QuantileSeparationArray, [] {
    // The fill selects the stored rows silently, so the limiter is called by hand to count them
    // before they are applied. It would return at once if events were still suppressed here.
    m017InitForm148();
    m017LimitForm148Selection();
    m017ApplyValueSelection();
  });
}
