/*
 * Runs a list window for one measure role and keeps the list, the role's working global, its cube
 * header field and the plots in step. A list click, Next and Prev all end in chooseMeasure, which
 * writes both values, saves, and only then redraws. Jitter and Reverse are flags of the measure,
 * not of the role, so they save the whole cube and refill both W21 and W22. Rows count from 0 and
 * measures from 1. Changes that the code itself makes to a control run under SuppressEvents, so
 * they are not taken for user clicks.
 */
#include "plots/scatter/ui/measure_role_window.h"

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/ui/measure_list_filler.h"
#include "platform/controls/check_box.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "plots/scatter/ui/form021_base_measure.h"
#include "plots/scatter/ui/form022_fixed_measure.h"
#include "plots/scatter/ui/form024_scatter_plot.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"
#include "drawing/ui/form146_assign_scale.h"

namespace {
// The plots of another SV that show these lists are redrawn by their own procedures, when their
// subsystem has registered them.
void redrawPlotOfCurrentSV() {
  // In any other SV a flag change redraws no plot here.
  if (gCurrentSVName == "SingleScatterPlot") m008InitForm024();
  else if (gCurrentSVName == "QuantileScatterPlot") callSVProcedure("m038InitForm194");
  else if (gCurrentSVName == "ScatterScatterPlot") callSVProcedure("m041InitForm193");
}
}  // namespace

MeasureRoleWindow::MeasureRoleWindow(int windowNumber, const char* caption, int jitterTop, int jitterWidth)
    : Form(windowNumber, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                                   .MinButton = false, .MaxButton = false}) {
  setCaption(caption);
  Move(0, 0, 3420, 2904);
  QWidget* c = client();
  PrevButton = newButton(c, "", "&Prev", 60, 60, 795);
  NextButton = newButton(c, "", "&Next", 960, 60, 795);
  ReverseButton = newButton(c, "", "&Reverse", 1860, 60, 975);
  HelpButton = newButton(c, "", "?", 2985, 60, 375);
  JitterCheck = std::make_unique<CheckBox>(c);
  JitterCheck->setCaption("Jitter This Measure");
  JitterCheck->Move(60, jitterTop, jitterWidth, 225);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 840, 3300, 1995);
  // Placed at -2000, left of the visible area; it exists to take the focus away from the jitter
  // check.
  DummyButton = newButton(c, "", "Dummy", -2000, 60, 795);

  List1->Click = [this] { List1_Click(); };
  NextButton->Click = [this] { NextButton_Click(); };
  PrevButton->Click = [this] { PrevButton_Click(); };
  JitterCheck->Click = [this] { JitterCheck_Click(); };
  ReverseButton->Click = [this] { ReverseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

// Defined here because unique_ptr needs the complete control types, which the header only
// declares.
MeasureRoleWindow::~MeasureRoleWindow() = default;

void MeasureRoleWindow::Form_Load() {
  // The 120 is the 60 on each side of the list, and the 915 is the list's top of 840 plus 75 below
  // it.
  m_margins = sizeMargins(*this, 120, 915);
  setSizeLimits(3540, 2835);
}

void MeasureRoleWindow::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, m_margins, w, h)) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  // Keeps the help button's right edge on that of the list, which starts at 60. A list width of
  // 3300 gives 3300 + 60 - 375 = 2985, the place set in the constructor.
  HelpButton->setLeft(w + 60 - 375);
}

void MeasureRoleWindow::setJitterCheck() {
  SuppressEvents quiet;
  const int16_t m = roleMeasure();
  // A role measure outside the array leaves the box unticked instead of being used as an index.
  JitterCheck->setValue(gCube.MeasureJitter.inRange(m) && gCube.MeasureJitter(m) != 0 ? 1 : 0);
}

void MeasureRoleWindow::fill() {
  m001StyleButton5(*PrevButton);
  m001StyleButton5(*NextButton);
  m001StyleButton5(*ReverseButton);
  m001StyleButton6(*HelpButton);
  setJitterCheck();
  // With one or two measures the buttons are off; two measures can still be chosen in the list.
  PrevButton->setEnabled(gMeasureCount > 2);
  NextButton->setEnabled(gMeasureCount > 2);
  // Enabled again at each fill, since an earlier one may have switched the list off for a cube
  // with a single measure.
  List1->setEnabled(true);
  m019InitListMeasForm(*List1);
  const int row = roleMeasure() - 1;
  {
    SuppressEvents quiet;
    List1->setListIndex(row);
  }
  // Measure 10 is row 9, so the top row is 5 and the selection stands fifth. Rows 0 to 3 would
  // give a negative top and use 0.
  List1->setTopIndex(row - 4 < 0 ? 0 : row - 4);
  // One measure: the list takes no clicks.
  if (gMeasureCount == 1) List1->setEnabled(false);
}

void MeasureRoleWindow::chooseMeasure(int16_t measure, bool viaList) {
  // roleMeasure and roleHeaderField return references, so these lines write the role's global and
  // its header field. Both must be set before the header is saved.
  roleMeasure() = measure;
  roleHeaderField() = measure;
  saveCubeHeader();
  setJitterCheck();
  m008RedrawAfterMeasureChoice(viaList && Number() == 22);
}

void MeasureRoleWindow::List1_Click() {
  if (gSuppressEvents == 1) return;
  const int index = List1->ListIndex();
  // No selection gives -1. A click on the row of the measure already held, such as row 3 for
  // measure 4, needs no save or redraw.
  if (index < 0 || index + 1 == roleMeasure()) return;
  runHandler(this, "Click List", [&] { chooseMeasure(int16_t(index + 1), true); });
}

void MeasureRoleWindow::NextButton_Click() {
  runHandler(this, "Next Button", [&] {
    const int16_t old = roleMeasure();
    // Wraps at the end: with 5 measures, 5 is followed by 1.
    const int16_t next = old + 1 > gMeasureCount ? int16_t(1) : int16_t(old + 1);
    {
      // The row is moved quietly, otherwise List1_Click would choose the measure a second time.
      SuppressEvents quiet;
      List1->setListIndex(next - 1);
    }
    chooseMeasure(next, false);
    // The focus is set last, after the redraws that could have moved it.
    NextButton->SetFocus();
  });
}

void MeasureRoleWindow::PrevButton_Click() {
  runHandler(this, "Prev Button", [&] {
    const int16_t old = roleMeasure();
    // Wraps at the start: with 5 measures, 1 is preceded by 5.
    const int16_t prev = old - 1 <= 0 ? gMeasureCount : int16_t(old - 1);
    {
      SuppressEvents quiet;
      List1->setListIndex(prev - 1);
    }
    chooseMeasure(prev, false);
    PrevButton->SetFocus();
  });
}

void MeasureRoleWindow::JitterCheck_Click() {
  // Setting the box from setJitterCheck must not write the flag back and save the cube.
  if (gSuppressEvents == 1) return;
  runHandler(this, "Jitter Check Box", [&] {
    gCube.MeasureJitter.at(roleMeasure()) = int16_t(JitterCheck->Value() == 1 ? 1 : 0);
    saveWholeCube();
    // Both lists are refilled because the two roles can hold the same measure.
    m008InitForm021();
    m008InitForm022();
    DummyButton->SetFocus();
    redrawPlotOfCurrentSV();
  });
}

void MeasureRoleWindow::ReverseButton_Click() {
  runHandler(this, "Reverse Button", [&] {
    // A reference into the cube, so the toggle is in place before the save; any value other than 0
    // turns to 0.
    int16_t& flag = gCube.MeasureReversed.at(roleMeasure());
    flag = flag == 0 ? int16_t(1) : int16_t(0);
    saveWholeCube();
    m008InitForm021();
    m008InitForm022();
    redrawPlotOfCurrentSV();
  });
}

void MeasureRoleWindow::HelpButton_Click() { m001ShowHelpWindow(int16_t(Number()), Caption()); }

void m008RedrawAfterMeasureChoice(bool fromFixedList) {
  if (gCurrentSVName == "SingleScatterPlot") {
    callSVProcedure("m008InitForm023");
    m008InitForm024();
    // The scale window is brought up to date only if it is already loaded.
    if (FormRegistry::isLoaded(146)) m049InitForm146();
  } else if (gCurrentSVName == "QuantileScatterPlot") {
    // The two branches differ only in order: after a click in the W22 list the plot comes before
    // the matrix.
    if (fromFixedList) {
      callSVProcedure("m038InitForm194");
      callSVProcedure("m008InitForm023");
    } else {
      callSVProcedure("m008InitForm023");
      callSVProcedure("m038InitForm194");
    }
  } else if (gCurrentSVName == "ScatterScatterPlot") {
    callSVProcedure("m010InitForm029");
    callSVProcedure("m041InitForm193");
  }
  // The quantile plots' measure list (W65) redraws the univariate plots.
  callSVProcedure("m014RedrawAfterQuantileMeasure");
}
