/*
 * Lets the user choose the matrix measures in a multi-select list and applies the choice at Plot.
 * m011InitForm036 fills the window from the checked header list, a click in the list records the
 * chosen rows in gMeasureSelectedFlags, and Plot stores the list made from the flags before
 * running two further window procedures. Plot is enabled by a change of the choice and disabled
 * again once it is applied. Selections made by code are wrapped in SuppressEvents, so that
 * List1_Click ignores them.
 */
#include "plots/matrix/ui/form036_measures.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "plots/matrix/free_plots.h"
#include "plots/matrix/scatter_matrix.h"
#include "plots/matrix/scatter_matrix_settings.h"
#include "plots/matrix/ui/matrix_measure_lists.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/list_window_parts.h"
#include "workspaces/sv_procedures.h"

std::string matrixMeasuresMessage(int16_t count) { return " " + vbFormat(count, "##0") + " Measures Selected"; }

Form036::Form036()
    : Form(36, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false}) {
  setCaption(kForm036Caption);
  Move(0, 0, 2880, 3600);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 2640);
  PlotButton = newButton(c, "", "&Plot", 60, 375, 975);
  HelpButton = newButton(c, "", "?", 2325, 375, 375);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 870, 2640, 2310);
  List1->setMultiSelect(true);

  List1->Click = [this] { List1_Click(); };
  PlotButton->Click = [this] { PlotButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form036::~Form036() = default;

void Form036::Form_Load() {
  // The margins are taken at load, while the controls stand where the constructor put them;
  // Form_Resize lays the window out from them.
  m_margins = sizeMargins(*this, 120, 945);
  setSizeLimits(2880, 2835);
}

void Form036::Form_Resize() { fitListAndMessageBar(*this, m_margins, *List1, *MessageBar, *HelpButton); }

void Form036::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form036::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    // The upper bound is at least 1, so that the fallback to measure 1 below has an element to
    // write even when the cube reports no measures.
    gMeasureSelectedFlags.ReDim(1, std::max<int16_t>(measureCount(), 1));
    const int count = flagChosenRows(*List1, gMeasureSelectedFlags, kMaxMatrixMeasures).Count;
    // Nothing chosen counts as measure 1, and the list shows it so.
    if (count == 0) {
      gMeasureSelectedFlags(1) = 1;
      if (List1->ListCount() > 0) {
        SuppressEvents quiet;
        // List rows count from 0 and measures from 1, so row 0 is measure 1.
        List1->setSelected(0, true);
      }
    }
    PlotButton->setEnabled(true);
    // The count follows every change of the choice, not only the next Plot.
    MessageBar->setCaption(matrixMeasuresMessage(int16_t(std::max(count, 1))));
  });
}

void Form036::PlotButton_Click() {
  runHandler(this, "Apply Button", [&] {
    // The header has to hold the new list first: the message reads its count back from there, and
    // the two procedures run after it.
    setScatterMatrixMeasures(matrixMeasuresFromFlags());
    MessageBar->setCaption(matrixMeasuresMessage(scatterMatrixSettings().MatrixMeasureCount));
    // The choice is applied: Plot waits for the next change of it, as after the fill.
    PlotButton->setEnabled(false);
    runSVProcedure(SVProc::m011InitForm039);
    runSVProcedure(SVProc::m011InitForm038);
  });
}

void Form036::HelpButton_Click() { m001ShowHelpWindow(36, Caption()); }

void m011InitForm036() {
  gCurrentProcName = "m011InitForm036";
  Form036& w = form<Form036>();
  m001StyleButton5(*w.PlotButton);
  m001StyleButton6(*w.HelpButton);
  // The check comes before anything is shown, so the message, the selection and the top row all
  // rest on a list within the cube's measures.
  m011CheckMatrixMeasures();
  const ScatterMatrixBlock& matrix = scatterMatrixSettings();
  w.MessageBar->setCaption(matrixMeasuresMessage(matrix.MatrixMeasureCount));
  w.PlotButton->setEnabled(false);
  // A lock left from an earlier cube of one measure is lifted before the refill.
  w.List1->setLocked(false);
  {
    SuppressEvents quiet;
    fillMatrixMeasureList(*w.List1);
    for (int16_t i = 1; i <= matrix.MatrixMeasureCount && i <= kMaxMatrixMeasures; ++i) {
      const int row = matrix.MatrixMeasures(i) - 1;
      if (row >= 0 && row < w.List1->ListCount()) w.List1->setSelected(row, true);
    }
  }
  // The first matrix measure's row at the top of the list.
  if (matrix.MatrixMeasureCount >= 1 && matrix.MatrixMeasures(1) >= 1) w.List1->setTopIndex(matrix.MatrixMeasures(1) - 1);
  // With a single measure there is nothing to choose; the lock comes last, after the row has been
  // selected.
  if (measureCount() == 1) w.List1->setLocked(true);
}
