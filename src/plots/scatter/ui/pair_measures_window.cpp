/*
 * Shows and edits the measure pair of one plot of a double plot: m_side says which plot, and
 * gCurrentSV says whose pairs are meant. A click in either list goes through chooseMeasure, which
 * stores the new measure, calls fill to read the pair back into both lists and then redraws the
 * plot of the current SV. fill selects rows with events suppressed, because chooseMeasure would
 * otherwise take the selection for a click. The left and right windows share
 * gDoublePlotSelectedSide and keep their crosses in step through PicX_MouseDown.
 */
#include "plots/scatter/ui/pair_measures_window.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "cube/ui/form035_selected_record.h"
#include "cube/ui/measure_list_filler.h"
#include "platform/controls/label.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/format.h"
#include "plots/scatter/double_plot_state.h"
#include "plots/scatter/ui/form025_double_scatter_plot.h"
#include "plots/scatter/ui/form029_virtual_scatter_plot_matrix.h"
#include "plots/scatter/ui/form030_left_measures.h"
#include "plots/scatter/ui/form034_right_measures.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"

namespace {
constexpr int32_t kPairKeyWhite = 0xFFFFFF;
constexpr int kPairXListWidth = 1500;  // twips; the Y list takes the rest of the width
constexpr int kPairXListBand = 1635;   // the X list, its margins and the gap to the Y list

const char* pairActionName(int16_t side, bool second) {
  if (side == 1) return second ? "Click Left Meas 2" : "Click Left Meas 1";
  return second ? "Click Right Meas 2" : "Click Right Meas 1";
}
}  // namespace

// Without a value, fill leaves both lists unselected and chooseMeasure ignores the click.
std::optional<DoublePlot> doublePlotOfCurrentSV() {
  if (gCurrentSV == SV::DoubleScatterPlot) return DoublePlot::Scatter;
  if (gCurrentSV == SV::DoubleSunflowerPlot) return DoublePlot::Sunflower;
  return std::nullopt;
}

PairMeasuresWindow::PairMeasuresWindow(int windowNumber, int16_t side)
    : Form(windowNumber, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                                   .MinButton = false, .MaxButton = false}),
      m_side(side) {
  const bool left = side == 1;
  setCaption(left ? kForm030Caption : kForm034Caption);
  Move(0, 0, 4392, 2904);
  QWidget* c = client();
  Label1 = std::make_unique<Label>(c);
  Label1->setCaption(left ? "Left X Measure" : "Right X Measure");
  Label1->setFont(boldFont("MS Sans Serif", 7.8));
  Label1->Move(60, 300, 1500, 225);
  Label2 = std::make_unique<Label>(c);
  Label2->setCaption(left ? "Left Y Measure" : "Right Y Measure");
  Label2->setFont(boldFont("MS Sans Serif", 7.8));
  Label2->Move(1680, 300, 1500, 225);
  List2 = std::make_unique<ListGrid>(c);
  List2->Move(60, 540, kPairXListWidth, 2295);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(1680, 540, 2640, 2295);
  PicX = std::make_unique<PictureBox>(c);
  PicX->setBorderStyle(0);
  PicX->Move(3300, 120, 255, 255);
  PicX->setBackColor(left ? 0x00FF00 : 0xFF00FF);
  HelpButton = newButton(c, "", "?", 3945, 60, 375);
  // Placed at -2000 with a width of 795, so it lies wholly left of the visible area.
  DummyButton = newButton(c, "", "Dummy", -2000, 60, 795);

  List1->Click = [this] { List1_Click(); };
  List2->Click = [this] { List2_Click(); };
  PicX->onMouseDown = [this](int b, int s, float x, float y) { PicX_MouseDown(b, s, x, y); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

PairMeasuresWindow::~PairMeasuresWindow() = default;

void PairMeasuresWindow::Form_Load() {
  // The 615 twips kept free in height cover the 540 above the lists and 75 more.
  m_margins = sizeMargins(*this, 120 + kPairXListBand, 615);
  setSizeLimits(4260, 2835);
}

void PairMeasuresWindow::Form_Resize() {
  // Moving controls is skipped while events are suppressed; when freeSize finds no usable size the
  // old layout stays too.
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, m_margins, w, h)) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  // Only the height follows the window here; all extra width goes to the Y list.
  List2->Move(List2->Left(), List2->Top(), kPairXListWidth, h);
  HelpButton->setLeft(w + 60 + kPairXListBand - 375);
}

void PairMeasuresWindow::drawCross() {
  PicX->setDrawWidth(3);
  PicX->Line(-15, -15, 255, 255, kPairKeyWhite);
  PicX->Line(-15, 225, 225, -15, kPairKeyWhite);
}

void PairMeasuresWindow::eraseCross() { PicX->Cls(); }

void PairMeasuresWindow::fillXList() {
  ListGrid& list = *List2;
  // The last number has the most digits, so with 12 measures the width of "12" serves every row.
  const int numberWidth = list.TextWidth(vbFormat(measureCount(), "##0")) + 60;
  int nameWidth = list.TextWidth("Measure", true) + 120;
  list.Clear();
  for (int32_t i = 1; i <= measureCount(); ++i) {
    const std::string& name = gCube.MeasureNames.at(i);
    list.AddItem(vbFormat(i, "##0") + "\t" + name);
    // The column starts as wide as its bold heading and grows to the longest name.
    nameWidth = std::max(nameWidth, list.TextWidth(name) + 120);
  }
  list.setColumns(2);
  list.setColumnHeaders(true);
  list.setColWidth(0, numberWidth);
  list.setColHeaderText(0, "");
  list.setColWidth(1, nameWidth);
  list.setColHeaderText(1, "Measure");
  list.setNameColumns({1});
}

void PairMeasuresWindow::fill() {
  // The old cross is wiped before the test below, so a window that is no longer the selected side
  // ends up without one.
  m001StyleButton6(*HelpButton);
  eraseCross();
  if (gDoublePlotSelectedSide == m_side) drawCross();
  fillXList();
  List1->setEnabled(true);
  m019InitListMeasForm(*List1);
  {
    SuppressEvents quiet;
    // Other SVs have no pair here: the lists select nothing.
    if (const auto plot = doublePlotOfCurrentSV()) {
      // Measures count from 1 and list rows from 0: a pair of 3 and 5 selects row 2 in the X list
      // and row 4 in the Y list.
      const MeasurePair pair = freePair(*plot, m_side);
      List1->setListIndex(pair.second - 1);
      List2->setListIndex(pair.first - 1);
    }
  }
  // With a single measure there is nothing else to choose for Y. The list was enabled above so
  // that a larger cube gets it back.
  if (measureCount() == 1) List1->setEnabled(false);
}

void PairMeasuresWindow::chooseMeasure(bool second, int row) {
  if (gSuppressEvents == 1) return;
  // A list without a selection reports row -1, which becomes 0 here and ends the click.
  const int16_t n = int16_t(row + 1);
  if (n <= 0) return;
  const auto plot = doublePlotOfCurrentSV();
  if (!plot || (m_side != 1 && m_side != 2)) return;
  const MeasurePair pair = freePair(*plot, m_side);
  // A click on the measure already in use costs no redraw.
  if (n == (second ? pair.second : pair.first)) return;
  runHandler(this, pairActionName(m_side, second), [&] {
    // Must come before fill, which reads the stored pair to select the rows.
    setFreePairMeasure(*plot, m_side, second, n);
    fill();
    // The W29 matrix is refreshed in either SV; after it only the plot of the current SV is
    // redrawn.
    m010InitForm029();
    if (gCurrentSV == SV::DoubleScatterPlot) m010InitForm025();
    else if (gCurrentSV == SV::DoubleSunflowerPlot) runSVProcedure(SVProc::m020InitForm089);
    m008HideForm035();
  });
}

void PairMeasuresWindow::List1_Click() { chooseMeasure(true, List1->ListIndex()); }
void PairMeasuresWindow::List2_Click() { chooseMeasure(false, List2->ListIndex()); }

void PairMeasuresWindow::PicX_MouseDown(int, int, float, float) {
  drawCross();
  gDoublePlotSelectedSide = m_side;
  // The other window may not be loaded; the cast then yields null and only this square changes.
  const int other = m_side == 1 ? 34 : 30;
  if (auto* w = dynamic_cast<PairMeasuresWindow*>(FormRegistry::find(other))) w->eraseCross();
}

void PairMeasuresWindow::HelpButton_Click() {
  runHandler(this, "Help Button", helpWindowToUnload(), [&] { m001ShowHelpWindow(int16_t(Number()), Caption()); });
}
