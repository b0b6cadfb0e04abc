/*
 * Lets the user choose the Z, X or Y measure from a list of the cube's measures, with one base
 * class serving three windows that differ in number, role and captions. fill marks the measure in
 * use; List1_Click stores another one for the role, rebuilds the Z intervals and then refills the
 * exploration windows. Measures count from 1 and list rows from 0.
 */
#include "plots/zspace/ui/form177_z_measure.h"

#include "cube/cube_state.h"
#include "cube/ui/measure_list_filler.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "plots/zspace/ui/form087_zspace_exploration_sv.h"
#include "plots/zspace/ui/form112_three_d_scatter_plot.h"
#include "plots/zspace/ui/form114_xy_plane.h"
#include "plots/zspace/ui/form117_z_space.h"
#include "plots/zspace/ui/form118_select_slice.h"
#include "plots/zspace/ui/zspace_windows.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/zspace_settings.h"
#include "plots/zspace/zspace_state.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/error_reporter.h"

// The captions are kept as pointers, not copies, so they must outlive the window; the derived
// classes pass string literals.
ZSpaceMeasureWindow::ZSpaceMeasureWindow(int windowNumber, int role, const char* localCaption,
                                         const char* basedCaption)
    : Form(windowNumber, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                                   .MinButton = false, .MaxButton = false}),
      m_role(role), m_localCaption(localCaption), m_basedCaption(basedCaption) {
  setCaption(localCaption);
  Move(0, 0, 2760, 2124);
  QWidget* c = client();
  List1 = std::make_unique<ListGrid>(c);
  List1->setFont(boldFont("MS Sans Serif", 7.8));
  List1->Move(60, 75, 2640, 1995);
  DummyButton = newButton(c, "", "Dummy", -2000, 75, 795);
  List1->Click = [this] { List1_Click(); };
}

ZSpaceMeasureWindow::~ZSpaceMeasureWindow() = default;

void ZSpaceMeasureWindow::Form_Load() {
  m_margins = sizeMargins(*this, 120, 150);
  setSizeLimits(2880, 2535);
}

void ZSpaceMeasureWindow::Form_Resize() {
  if (gSuppressEvents == 1) return;
  try {
    int w = 0, h = 0;
    if (!freeSize(*this, m_margins, w, h)) return;
    List1->Move(60, 75, w, h);
  } catch (...) {
  }
}

void ZSpaceMeasureWindow::fill() {
  setCaption(zSpaceSettings().ZSpaceMeasureMode == 1 ? m_localCaption : m_basedCaption);
  // For Z the mode's measure is taken first, because zSpaceMeasureInUse is read below to find the
  // row.
  if (m_role == 0) zSpaceTakeModeZMeasure();
  // Unlocked for the refill; with a single measure the list is locked again below, as there is
  // nothing to choose.
  List1->setLocked(false);
  m019InitListMeasForm(*List1);
  const int row = zSpaceMeasureInUse(m_role) - 1;
  {
    SuppressEvents quiet;
    List1->setListIndex(row);
  }
  // Leaves up to four rows above the selected one: row 10 gives top row 6, row 2 gives 0.
  List1->setTopIndex(row - 4 < 0 ? 0 : row - 4);
  if (measureCount() == 1) List1->setLocked(true);
}

void ZSpaceMeasureWindow::List1_Click() {
  if (gSuppressEvents == 1) return;
  const int index = List1->ListIndex();
  // A click on the measure in use would rebuild the intervals and windows for no change.
  if (index < 0 || index + 1 == zSpaceMeasureInUse(m_role)) return;
  runHandler(this, "Click List", [&] {
    zSpaceChooseMeasure(m_role, int16_t(index + 1));
    m036GetSliceArrayData();
    // The intervals are marked stale and rebuilt before the windows below are refilled.
    gZIntervalsStale = 1;
    m024BuildZIntervals();
    if (m_role == 0) m036BuildSliceIntervals();
    gThreeDPlotStale = 1;
    m024InitForm112();
    m024InitForm087();
    m024InitForm117();
    m024InitForm118();
    m024InitForm114();
  });
}

Form177::Form177() : ZSpaceMeasureWindow(177, 0, " W177  Z-Measure", " W177  Z = Running Measure") {}
Form178::Form178() : ZSpaceMeasureWindow(178, 1, " W178  X-Measure", " W178  X = Base Measure") {}
Form179::Form179() : ZSpaceMeasureWindow(179, 2, " W179  Y-Measure", " W179  Y = Fixed Measure") {}

void m024InitForm177() {
  gCurrentProcName = "m024InitForm177";
  form<Form177>().fill();
}

void m024InitForm178() {
  gCurrentProcName = "m024InitForm178";
  form<Form178>().fill();
}

void m024InitForm179() {
  gCurrentProcName = "m024InitForm179";
  form<Form179>().fill();
}
