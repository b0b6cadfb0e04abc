// The measure choice windows on cubes built from small text files and opened as a user opens
// them: the measure list family (one table of members), the virtual scatter plot matrices W23 and
// W29 (clicks, Switch, the close box), and the free plot and matrix measure lists W73, W172, W36.
// Where a choice redraws plots, the redraw entries are recorders that read the cube file: every
// choice must be in the file before the first redraw runs.
#include <gtest/gtest.h>
#include <QScrollBar>
#include <QCoreApplication>
#include <QAbstractScrollArea>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/name_bound.h"
#include "../support/text_cube.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/open_cube.h"
#include "import/default_import.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/core/screen.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "plots/matrix/free_plots.h"
#include "plots/matrix/matrix_diagram.h"
#include "plots/matrix/plot_array_state.h"
#include "plots/matrix/ui/form036_measures.h"
#include "plots/matrix/ui/form039_virtual_plot_matrix.h"
#include "plots/matrix/ui/form073_select_2_measures.h"
#include "plots/matrix/ui/form130_virtual_scatter_plot_matrix.h"
#include "plots/matrix/ui/form172_free_scatter_plots.h"
#include "plots/matrix/ui/matrix_windows.h"
#include "plots/scatter/double_plot_state.h"
#include "plots/scatter/ui/form021_base_measure.h"
#include "plots/scatter/ui/form022_fixed_measure.h"
#include "plots/scatter/ui/form023_virtual_scatter_plot_matrix.h"
#include "plots/scatter/ui/form026_base_measure.h"
#include "plots/scatter/ui/form027_fixed_measure.h"
#include "plots/scatter/ui/form028_running_measure.h"
#include "plots/scatter/ui/form029_virtual_scatter_plot_matrix.h"
#include "plots/scatter/ui/form122_base_measure.h"
#include "plots/scatter/ui/form123_fixed_measure.h"
#include "plots/scatter/ui/form192_running_measure.h"
#include "plots/scatter/ui/scatter_windows.h"
#include "records/record_reader.h"
#include "records/record_writer.h"
#include "scatter_window_setup.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/screen_metrics.h"
#include "shell/suppress_events.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/sv_lifecycle.h"
#include "workspaces/ui/sv_window_list.h"

namespace {

// The redraw entries of the plots these windows redraw; none of their plot windows is built
// here, so each becomes a recorder.
constexpr SVProc kChoiceRedraws[] = {
    SVProc::m008InitForm023, SVProc::m008InitForm024, SVProc::m010InitForm029, SVProc::m016InitForm084, SVProc::m038InitForm194,
    SVProc::m041InitForm193, SVProc::m010InitForm025, SVProc::m020InitForm089, SVProc::m008HideForm035, SVProc::m010InitForm030,
    SVProc::m010InitForm034, SVProc::m028InitForm130, SVProc::m028InitForm137, SVProc::m028InitForm138, SVProc::m011InitForm038,
    SVProc::m011InitForm039, SVProc::m011ShowRedBox, SVProc::m011ShowBlueBox};

// Gives the switch tests a loaded window by its number. W23 and W29 are filled by calling their
// init functions directly, which does not go through the recorders: the W23 and W29 rows of
// kSwitchCases expect no entry for that fill. W39 and W130 are only created. The caller
// dereferences the cast result, so a window added to kSwitchCases needs a case here first.
Form* loadWindowForTest(int n) {
  switch (n) {
    case 23: m008InitForm023(); return &form<Form023>();
    case 29: m010InitForm029(); return &form<Form029>();
    case 39: return &form<Form039>();
    case 130: return &form<Form130>();
    default: return nullptr;
  }
}

// sendEvent delivers before it returns and does not take ownership, so the event can live on the
// stack and the caller can check the window's state on the next line.
void pressCloseBoxOf(Form& f) {
  QCloseEvent close;
  QCoreApplication::sendEvent(f.window(), &close);
}

// Base of the tests below. They share global state (gCube, gMatrixClickPair, the redraw entries),
// so SetUp and TearDown both put it to known values. The usual order in a test is: open a cube,
// set the SV, install recorders, set the roles in gCube, fill the windows, then act. Opening a
// cube loads its own header, so choices set before openCube would not last.
class MeasureChoice : public ScatterCubeTest<> {
protected:
  void SetUp() override {
    ScatterCubeTest::SetUp();
    // There are 1440 twips to the inch, so 15 twips per pixel is a 96 dpi screen. The sizes and
    // points the tests expect are in twips and rest on this value: 3600 twips are 240 pixels.
    gTwipsPerPixel = 15.0f;
    installScatterWindows();
    installMatrixWindows();
    gMatrixClickPair = 1;
    gCube.Header.Choices.FreeMode = 0;
  }
  void TearDown() override {
    // A test fills only some of these windows; find gives null for the rest, which are skipped. A
    // window left loaded would carry its lists and selection into the next test.
    for (int n : {23, 26, 27, 28, 29, 36, 39, 73, 122, 123, 130, 172, 192})
      if (Form* f = FormRegistry::find(n)) f->forceUnload();
    // The recorders hold this fixture's `this`, so they must be gone before the fixture is
    // destroyed. The two installers run after this loop; run before it, whatever they set on these
    // entries would be emptied again.
    for (SVProc entry : kChoiceRedraws) installSVProcedure(entry, {});
    installScatterWindows();
    installMatrixWindows();
    gCube.Header.Choices.FreeMode = 0;
    gMatrixClickPair = 1;
    ScatterCubeTest::TearDown();
  }

  // A cube of `measures` measures (M1, M2, ...) and six records, written and opened.
  void openCube(int measures) {
    // The value in row r of measure m is r * m % 7, so row 3 of M4 holds 12 % 7 = 5. Over the six
    // records a column is a shuffle of 1 to 6, except where m is a multiple of 7: in a 20-measure
    // cube M7 and M14 are 0 throughout.
    std::string csv = "Name";
    for (int m = 1; m <= measures; ++m) csv += ",M" + std::to_string(m);
    csv += "\n";
    for (int r = 1; r <= 6; ++r) {
      csv += "r" + std::to_string(r);
      for (int m = 1; m <= measures; ++m) csv += "," + std::to_string(r * m % 7);
      csv += "\n";
    }
    const std::string text = folder + "/choice.csv";
    // The stream is a temporary, closed and flushed at the end of this statement, so the whole
    // text is on disk before the import reads it.
    std::ofstream(text) << csv;
    const std::string cube = folder + "/Choice.CUBE";
    std::string message;
    ASSERT_EQ(makeCubeFileWithDefaults(text, cube, message), 0) << message;
    openCubeFile(cube);
  }
  void openCubeFile(const std::string& cube) {
    // A fatal failure inside a helper leaves only that helper. The wrapper ends this one as well,
    // so the count below is not compared on a cube that did not load.
    ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, cube));
    ASSERT_EQ(measureCount(), gCube.Header.MeasureCount);
  }
  // The header as the cube file holds it now.
  static CubeHeaderRecord headerOnDisk() {
    // Reads and parses the file afresh on each call and leaves gCube alone, so a test can tell a
    // choice that was stored from one that changed only in memory. It is static so that probes
    // without a captured `this` can call it.
    std::ifstream in(gCubeFilePath, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    RecordReader r(bytes, gCubeFilePath);
    return readCubeHeader(r);
  }
  // Every redraw entry records its name and, after a colon, what `probe` reads then.
  template <class Probe>
  void recordRedraws(Probe probe) {
    // The probe runs inside the recorder, at the moment of the redraw, not when the recorder is
    // installed. That is what proves the order: "m016InitForm084:4" means the file already held 4
    // when that redraw ran. A choice saved after its redraws would show the old value here.
    for (SVProc entry : kChoiceRedraws)
      installSVProcedure(entry, [this, entry, probe] {
        redraws.push_back(std::string(svProcedureName(entry)) + ":" + probe());
      });
  }
  // For tests that need only which redraws ran and in what order. The entries have no colon and
  // the cube file is not read.
  void recordRedrawNames() {
    for (SVProc entry : kChoiceRedraws)
      installSVProcedure(entry, [this, entry] { redraws.emplace_back(svProcedureName(entry)); });
  }
  // A press in the middle of the cell.
  static void pressCell(VirtualMatrixWindow& w, int row, int column, int button = 1) {
    // Row and column count from 1. With cells of 900, row 2 and column 4 give x = 3150 and y =
    // 1350. The cell size is a global, so the diagram must have been filled before the press. The
    // handler is called directly, without a mouse event.
    const float cs = gMatrixDiagramCellSize;
    w.Pic1_MouseDown(button, 0, (float(column) - 0.5f) * cs, (float(row) - 0.5f) * cs);
  }
  // Holds the redraws in the order they ran. The recorders only append, so a test clears it before
  // an action whose redraws it wants to see alone.
  std::vector<std::string> redraws;
};

// ---- The measure list family.

struct MemberCase {
  // Becomes the suffix of the test's name, so it must be unique in the table and made of letters
  // and digits.
  const char* name;
  int window;
  // Must load the form numbered `window`, since fill() looks it up in the registry straight
  // afterwards.
  void (*filler)();
  const char* caption;
  MeasureRole role;
  bool jitter;
  bool reverse;
  int32_t keyColour;  // -1: no key
  // In twips. The members with a jitter box have their list at 840, those without at 540.
  int listTop;
  int helpInset;       // Help's left edge = list's right edge less this
  SV sv;               // an SV whose plots a choice in the list redraws
};
// Without this, googletest prints a parameter of this type as raw bytes. It is found through the
// type's namespace, so it must stay in the same one as the struct.
void PrintTo(const MemberCase& c, std::ostream* os) { *os << c.name; }

// One row for each window of the family. Captions are compared whole, spaces included: W123's has
// three after the number where the others have two. W192 is the one member with a jitter box but
// no Reverse button.
const MemberCase kMembers[] = {
    {"W21", 21, &m008InitForm021, " W21  Base Measure", MeasureRole::Base, true, true, -1, 840, 375,
     SV::ScatterScatterPlot},
    {"W22", 22, &m008InitForm022, " W22  Fixed Measure", MeasureRole::Fixed, true, true, -1, 840, 375,
     SV::ScatterScatterPlot},
    {"W192", 192, &m041InitForm192, " W192  Running Measure", MeasureRole::Running, true, false, -1, 840, 375,
     SV::ScatterScatterPlot},
    {"W122", 122, &m008InitForm122, " W122  Base Measure", MeasureRole::Base, false, false, 0x00FFFF, 540, 375,
     SV::SingleSunflowerPlot},
    {"W123", 123, &m008InitForm123, " W123   Fixed Measure", MeasureRole::Fixed, false, false, 0x0000FF, 540,
     375, SV::SingleSunflowerPlot},
    {"W26", 26, &m010InitForm026, " W26  Base Measure", MeasureRole::Base, false, false, 0x00FFFF, 540, 375,
     SV::DoubleScatterPlot},
    {"W27", 27, &m010InitForm027, " W27  Fixed Measure", MeasureRole::Fixed, false, false, 0x0000FF, 540, 375,
     SV::DoubleSunflowerPlot},
    {"W28", 28, &m010InitForm028, " W28  Running Measure", MeasureRole::Running, false, false, 0xFF0000, 540,
     345, SV::DoubleScatterPlot},
};

class MeasureListMember : public MeasureChoice, public testing::WithParamInterface<MemberCase> {
protected:
  void SetUp() override { MeasureChoice::SetUp(); }
  void TearDown() override { MeasureChoice::TearDown(); }
  // Runs the member's filler, then finds the form by its number. It can be called again on a
  // loaded window to show changed choices.
  MeasureRoleWindow& fill() {
    GetParam().filler();
    return *dynamic_cast<MeasureRoleWindow*>(FormRegistry::find(GetParam().window));
  }
  // Gives a reference into the header in memory, so `role() = 4` changes gCube and not the file.
  // Base leaves the switch by `break`, so the return after it serves as the path for that role.
  static int16_t& role() {
    switch (GetParam().role) {
      case MeasureRole::Fixed: return gCube.Header.Choices.FixedMeasure;
      case MeasureRole::Running: return gCube.Header.Choices.RunningMeasure;
      case MeasureRole::Base: break;
    }
    return gCube.Header.Choices.BaseMeasure;
  }
  // The counterpart of role() as the file holds it. The two differ after a test assigns role(),
  // until a choice made in a window is saved.
  static int16_t roleOnDisk() {
    const CubeHeaderRecord h = headerOnDisk();
    switch (GetParam().role) {
      case MeasureRole::Fixed: return h.Choices.FixedMeasure;
      case MeasureRole::Running: return h.Choices.RunningMeasure;
      case MeasureRole::Base: break;
    }
    return h.Choices.BaseMeasure;
  }
};

TEST_P(MeasureListMember, FillShowsTheRoleAndTheMembersExtras) {
  const MemberCase& c = GetParam();
  openCube(20);
  // All three roles get the same measure, so the expected row is the same whichever role the
  // member shows. Measure 12 is row 11, and with row 7 on top it is the fifth row in view: 7, 8,
  // 9, 10, 11.
  gCube.Header.Choices.BaseMeasure = 12;
  gCube.Header.Choices.FixedMeasure = 12;
  gCube.Header.Choices.RunningMeasure = 12;
  MeasureRoleWindow& w = fill();
  EXPECT_EQ(w.Caption(), c.caption);
  EXPECT_EQ(w.JitterCheck != nullptr, c.jitter);
  EXPECT_EQ(w.ReverseButton != nullptr, c.reverse);
  ASSERT_EQ(w.PicX != nullptr, c.keyColour != -1);
  if (w.PicX) {
    EXPECT_EQ(w.PicX->BackColor(), c.keyColour);
  }
  EXPECT_EQ(w.List1->Top(), c.listTop);
  EXPECT_EQ(w.HelpButton->Left(), w.List1->Left() + w.List1->Width() - c.helpInset);
  EXPECT_EQ(w.List1->ListCount(), 20);
  EXPECT_EQ(w.List1->ListIndex(), 11);
  EXPECT_EQ(w.List1->TopIndex(), 7) << "measure 12 is the fifth visible row";
  EXPECT_TRUE(w.PrevButton->Enabled());

  // Measure 3 is row 2. Four rows above it would be row -2, so the list stays at its top. The
  // check reads the earlier `w`, which relies on the second fill keeping the same form.
  role() = 3;
  fill();
  EXPECT_EQ(w.List1->TopIndex(), 0);
  EXPECT_EQ(w.List1->ListIndex(), 2);
}

TEST_P(MeasureListMember, ChoicesAreStoredBeforeTheRedrawsAndWrap) {
  openCube(4);
  setCurrentSV(GetParam().sv);
  // The probe reads this member's role from the file, so each entry ends in the measure stored
  // when that redraw ran.
  recordRedraws([] { return std::to_string(roleOnDisk()); });
  role() = 4;
  MeasureRoleWindow& w = fill();
  w.NextButton->click();
  EXPECT_EQ(role(), 1) << "Next on the last measure";
  // Without this check the loop below would pass on an empty list and prove nothing about the
  // order of saving and redrawing.
  ASSERT_FALSE(redraws.empty());
  for (const std::string& r : redraws) EXPECT_EQ(r.substr(r.find(':')), ":1") << r;
  redraws.clear();
  w.PrevButton->click();
  EXPECT_EQ(role(), 4) << "Prev on the first measure";
  EXPECT_EQ(w.List1->ListIndex(), 3);
  redraws.clear();
  // Setting the index here acts as a user's choice: row 1 is measure 2, which must reach both
  // memory and file.
  w.List1->setListIndex(1);
  EXPECT_EQ(role(), 2);
  EXPECT_EQ(roleOnDisk(), 2);
  for (const std::string& r : redraws) EXPECT_EQ(r.substr(r.find(':')), ":2") << r;
  redraws.clear();
  w.List1->setListIndex(1);  // the measure the role holds: nothing
  EXPECT_TRUE(redraws.empty());
}

TEST_P(MeasureListMember, NextAndPrevKeepTheNewRowInView) {
  openCube(20);
  setCurrentSV(GetParam().sv);
  recordRedrawNames();
  role() = 20;
  MeasureRoleWindow& w = fill();
  // The list has to be scrolled down first; otherwise a top row of 0 after Next would not show
  // that the list moved.
  ASSERT_GT(w.List1->TopIndex(), 0);
  w.NextButton->click();  // wraps to measure 1, above the rows in view
  EXPECT_EQ(w.List1->TopIndex(), 0);
  w.PrevButton->click();  // back to measure 20, below them
  const int top = w.List1->TopIndex();
  // Measure 20 is row 19. These two lines say that it lies between the top row and the last
  // visible row, without fixing where in the view it stands.
  EXPECT_LE(top, 19);
  EXPECT_GT(top + w.List1->VisibleRows(), 19);
}

// With a single measure, Next and Prev would only wrap onto the same one, so list and buttons are
// disabled, while row 0 still shows as selected.
TEST_P(MeasureListMember, OneMeasureLeavesNothingToChoose) {
  openCube(1);
  MeasureRoleWindow& w = fill();
  EXPECT_FALSE(w.List1->Enabled());
  EXPECT_FALSE(w.PrevButton->Enabled());
  EXPECT_FALSE(w.NextButton->Enabled());
  EXPECT_EQ(w.List1->ListIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Members, MeasureListMember, testing::ValuesIn(kMembers),
                         [](const auto& info) { return std::string(info.param.name); });

// One choice in one SV. `redraws` is compared as a whole, so a missing, extra or reordered redraw
// fails the test.
struct RedrawCase {
  const char* name;
  SV sv;
  int window;
  void (*filler)();
  std::vector<std::string> redraws;
};
void PrintTo(const RedrawCase& c, std::ostream* os) { *os << c.name; }

class MeasureListRedraws : public MeasureChoice, public testing::WithParamInterface<RedrawCase> {
protected:
  void SetUp() override { MeasureChoice::SetUp(); }
  void TearDown() override { MeasureChoice::TearDown(); }
};

TEST_P(MeasureListRedraws, AChoiceRedrawsThePlotsOfItsSV) {
  const RedrawCase& c = GetParam();
  openCube(4);
  setCurrentSV(c.sv);
  recordRedrawNames();
  // The recorders are already in place, so a redraw run by the fill itself would also land in
  // `redraws` and fail the comparison.
  c.filler();
  auto& w = *dynamic_cast<MeasureRoleWindow*>(FormRegistry::find(c.window));
  w.NextButton->click();
  EXPECT_EQ(redraws, c.redraws);
}

// Each row begins with the refill of the matrix window, W23 or W29, and goes on with the plot that
// belongs to the SV: W26 in the double scatter plot reaches m010InitForm025, W28 in the double
// sunflower plot m020InitForm089. The two double plots end with m008HideForm035.
const RedrawCase kRedrawCases[] = {
    {"W192", SV::ScatterScatterPlot, 192, &m041InitForm192, {"m010InitForm029", "m041InitForm193"}},
    {"W122", SV::SingleSunflowerPlot, 122, &m008InitForm122, {"m008InitForm023", "m016InitForm084"}},
    {"W123", SV::SingleSunflowerPlot, 123, &m008InitForm123, {"m008InitForm023", "m016InitForm084"}},
    {"W26InDoubleScatter", SV::DoubleScatterPlot, 26, &m010InitForm026,
     {"m010InitForm029", "m010InitForm025", "m008HideForm035"}},
    {"W28InDoubleSunflower", SV::DoubleSunflowerPlot, 28, &m010InitForm028,
     {"m010InitForm029", "m020InitForm089", "m008HideForm035"}},
    {"W22InQuantileScatter", SV::QuantileScatterPlot, 22, &m008InitForm022, {"m008InitForm023", "m038InitForm194"}},
};
INSTANTIATE_TEST_SUITE_P(Members, MeasureListRedraws, testing::ValuesIn(kRedrawCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeasureChoice, JitterFromW192ShowsInEveryListOfTheMeasure) {
  openCube(3);
  setCurrentSV(SV::ScatterScatterPlot);
  recordRedrawNames();
  // Base and running share measure 2 and fixed has measure 1. The jitter flag belongs to the
  // measure, not to the role, so setting it in W192 must tick the box of W21 and leave that of W22
  // clear.
  gCube.Header.Choices.BaseMeasure = 2;
  gCube.Header.Choices.FixedMeasure = 1;
  gCube.Header.Choices.RunningMeasure = 2;
  m008InitForm021();
  m008InitForm022();
  m041InitForm192();
  form<Form192>().JitterCheck->setValue(1);
  EXPECT_EQ(gCube.MeasureJitter(2), 1);
  EXPECT_EQ(form<Form021>().JitterCheck->Value(), 1);
  EXPECT_EQ(form<Form022>().JitterCheck->Value(), 0);
  // The flag changes how points are drawn but not which measures are chosen, so the plot is
  // redrawn and W29 is not.
  EXPECT_EQ(redraws, (std::vector<std::string>{"m041InitForm193"}));
}

// The W29 click pair of the colour keys, and the fault of the role lists that kept the old
// measures after a W29 click in Based mode.
TEST_F(MeasureChoice, ColourKeysChooseThePairOfTheNextW29Click) {
  openCube(4);
  setCurrentSV(SV::DoubleScatterPlot);
  recordRedrawNames();
  // With BaseVertical 1 the clicked row gives the base measure and the column gives the other
  // measure of the pair.
  gCube.Header.Choices.BaseVertical = 1;
  gCube.Header.Choices.BaseMeasure = gCube.Header.Choices.FixedMeasure = gCube.Header.Choices.RunningMeasure = 1;
  m010InitForm026();
  m010InitForm027();
  m010InitForm028();
  m010InitForm029();
  Form027& fixed = form<Form027>();
  Form028& running = form<Form028>();
  const int32_t white = 0xFFFFFF;
  // The point (120, 120) lies on the cross of a key. It reads white when the key of W27 or W28 is
  // crossed, and the key's own colour when it is not.
  EXPECT_EQ(fixed.PicX->Point(120, 120), white) << "pair 1 at start: W27's key crossed";
  EXPECT_EQ(running.PicX->Point(120, 120), 0xFF0000);
  EXPECT_EQ(form<Form026>().PicX->Point(120, 120), 0x000000) << "W26's key is always crossed";

  running.PicX_MouseDown(1, 0, 100, 100);
  EXPECT_EQ(gMatrixClickPair, 2);
  EXPECT_EQ(running.PicX->Point(120, 120), white);
  EXPECT_EQ(fixed.PicX->Point(120, 120), 0x0000FF) << "the other key is erased";
  // Pair 2 is base and running: row 3 goes to the base measure and column 1 to the running
  // measure. The fixed measure keeps its value.
  pressCell(form<Form029>(), 3, 1);
  EXPECT_EQ(measureChoices().BaseMeasure, 3);
  EXPECT_EQ(measureChoices().RunningMeasure, 1);
  EXPECT_EQ(measureChoices().FixedMeasure, 1);
  EXPECT_EQ(form<Form026>().List1->ListIndex(), 2) << "the role lists follow the click";
  EXPECT_EQ(running.List1->ListIndex(), 0);

  fixed.PicX_MouseDown(2, 0, 100, 100);
  EXPECT_EQ(gMatrixClickPair, 1) << "any button";
  EXPECT_EQ(running.PicX->Point(120, 120), 0xFF0000);
  // Pair 1 is base and fixed: row 2 goes to the base measure and column 4 to the fixed measure,
  // and the running measure stays at 1.
  pressCell(form<Form029>(), 2, 4);
  EXPECT_EQ(measureChoices().BaseMeasure, 2);
  EXPECT_EQ(measureChoices().FixedMeasure, 4);
  EXPECT_EQ(measureChoices().RunningMeasure, 1);
  EXPECT_EQ(fixed.List1->ListIndex(), 3);
  const CubeHeaderRecord h = headerOnDisk();
  EXPECT_EQ(h.Choices.BaseMeasure, 2);
  EXPECT_EQ(h.Choices.FixedMeasure, 4);
}

// Jitter and Reverse rewrite the per-measure arrays in place (the file is not replaced) with the
// bytes a whole write puts there; a file laid out otherwise than the cube in memory is written
// whole instead.
TEST_F(MeasureChoice, FlagsAreRewrittenInPlaceAsAWholeWriteWouldWriteThem) {
  openCube(4);
  setCurrentSV(SV::DoubleScatterPlot);  // no plot of its own to redraw
  recordRedrawNames();
  auto fileBytes = [] {
    std::ifstream in(gCubeFilePath, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  // Builds the bytes a whole write would produce from the cube in memory, without touching the
  // file, for comparison with what is on disk.
  auto wholeWrite = [] {
    RecordWriter w;
    writeCubeRecord(w, gCube);
    return w.takeBytes();
  };
  // The inode tells the two ways of saving apart: rewriting bytes in place keeps it, while putting
  // a new file in the old one's place changes it.
  auto inode = [] {
    struct stat st {};
    ::stat(gCubeFilePath.c_str(), &st);
    return st.st_ino;
  };
  gCube.Header.Choices.BaseMeasure = 2;
  gCube.Header.Choices.FixedMeasure = 3;
  m008InitForm021();
  m008InitForm022();
  const auto before = inode();
  // Reverse acts on the base measure, 2, and the jitter box of W22 on the fixed measure, 3, so two
  // different arrays and two different elements are rewritten.
  form<Form021>().ReverseButton->click();
  form<Form022>().JitterCheck->setValue(1);
  EXPECT_EQ(gCube.MeasureReversed(2), 1);
  EXPECT_EQ(gCube.MeasureJitter(3), 1);
  EXPECT_EQ(inode(), before) << "rewritten in place";
  EXPECT_EQ(fileBytes(), wholeWrite());

  // The longer note shifts the offsets in memory away from those in the file. Flags written in
  // place at the new offsets would overwrite other data, so the next choice has to write the whole
  // file, which also stores the note.
  gCube.Notes = "A note that moves everything behind it";  // in memory only
  form<Form021>().ReverseButton->click();
  EXPECT_NE(inode(), before) << "written whole";
  EXPECT_EQ(fileBytes(), wholeWrite());
}

// ---- W23 and W29.

TEST_F(MeasureChoice, W23SizesItsDiagramToTheMeasures) {
  openCube(4);
  m008InitForm023();
  Form023& w = form<Form023>();
  // Four cells of 900 make the 3600 of the picture. The window adds its own borders to that
  // through extraWidth and extraHeight.
  EXPECT_EQ(gMatrixDiagramCellSize, 900);
  EXPECT_EQ(w.Pic1->Width(), 3600);
  EXPECT_EQ(w.Pic1->Height(), 3600);
  EXPECT_EQ(w.HelpButton->Left(), 3600 - 315);
  EXPECT_EQ(w.Width(), 3600 + w.extraWidth());
  EXPECT_EQ(w.Height(), 3600 + w.extraHeight());
}

TEST_F(MeasureChoice, W23ClickChoosesBaseAndFixedAndStoresThemFirst) {
  openCube(4);
  setCurrentSV(SV::SingleSunflowerPlot);
  recordRedraws([] { return std::to_string(headerOnDisk().Choices.BaseMeasure); });
  // With BaseVertical 0 the axes are the other way round: the column gives the base measure, so a
  // press in row 2, column 4 makes base 4 and fixed 2.
  gCube.Header.Choices.BaseVertical = 0;
  m008InitForm122();
  m008InitForm123();
  m008InitForm023();
  pressCell(form<Form023>(), 2, 4);
  EXPECT_EQ(measureChoices().BaseMeasure, 4);
  EXPECT_EQ(measureChoices().FixedMeasure, 2);
  EXPECT_EQ(headerOnDisk().Choices.FixedMeasure, 2);
  // The one recorded redraw is the plot, and it already found base 4 in the file. W23 does not ask
  // for its own redraw through the entry, unlike a choice made in a list.
  EXPECT_EQ(redraws, (std::vector<std::string>{"m016InitForm084:4"}));
  EXPECT_EQ(form<Form122>().List1->ListIndex(), 3);
  EXPECT_EQ(form<Form123>().List1->ListIndex(), 1);

  redraws.clear();
  pressCell(form<Form023>(), 1, 1, 2);  // right button
  EXPECT_EQ(measureChoices().BaseMeasure, 4);
  EXPECT_TRUE(redraws.empty());
}

TEST_F(MeasureChoice, W23ClickRefillsTheBaseAndFixedListsOfTheScatterPlots) {
  openCube(4);
  for (const SV sv : {SV::SingleScatterPlot, SV::QuantileScatterPlot}) {
    setCurrentSV(sv);
    recordRedrawNames();
    redraws.clear();
    gCube.Header.Choices.BaseVertical = 1;
    // Both roles go back to 1 for each SV. The first pass leaves 3 and 2, and the second press on
    // the same cell would otherwise choose what is already chosen.
    gCube.Header.Choices.BaseMeasure = gCube.Header.Choices.FixedMeasure = 1;
    m008InitForm021();
    m008InitForm022();
    m008InitForm023();
    pressCell(form<Form023>(), 3, 2);
    EXPECT_EQ(measureChoices().BaseMeasure, 3) << svKeyText(sv);
    EXPECT_EQ(measureChoices().FixedMeasure, 2) << svKeyText(sv);
    EXPECT_EQ(form<Form021>().List1->ListIndex(), 2) << svKeyText(sv);
    EXPECT_EQ(form<Form022>().List1->ListIndex(), 1) << svKeyText(sv);
    // The two SVs have different plots, so only the number of redraws is checked: exactly one in
    // each.
    EXPECT_EQ(redraws.size(), 1u) << svKeyText(sv);
  }
}

TEST_F(MeasureChoice, W29ClickInFreeModeSetsThePairOfTheChosenSide) {
  openCube(4);
  setCurrentSV(SV::DoubleScatterPlot);
  recordRedrawNames();
  gCube.Header.Choices.FreeMode = 1;  // as W71's Free button leaves it, in the cube as well
  gCube.Header.Choices.FreeMode = 1;
  gCube.Header.Choices.BaseVertical = 0;
  // Side 2 is the right plot. The left pair is set to 1 below so that a click stored on the wrong
  // side would show.
  gDoublePlotSelectedSide = 2;
  gCube.Header.DoublePlotMeasures.DoubleScatterLeftXMeasure = gCube.Header.DoublePlotMeasures.DoubleScatterLeftYMeasure = 1;
  m010InitForm029();
  // In this mode the column goes to X and the row to Y, giving X = 2 and Y = 4. With cells of 900
  // that cell covers 900 to 1800 across and 2700 to 3600 down, which is why the point (1300, 3100)
  // is read at the end.
  pressCell(form<Form029>(), 4, 2);
  EXPECT_EQ(gCube.Header.DoublePlotMeasures.DoubleScatterRightXMeasure, 2);
  EXPECT_EQ(gCube.Header.DoublePlotMeasures.DoubleScatterRightYMeasure, 4);
  EXPECT_EQ(gCube.Header.DoublePlotMeasures.DoubleScatterLeftXMeasure, 1);
  const CubeHeaderRecord h = headerOnDisk();
  EXPECT_EQ(h.DoublePlotMeasures.DoubleScatterRightXMeasure, 2);
  EXPECT_EQ(h.DoublePlotMeasures.DoubleScatterRightYMeasure, 4);
  EXPECT_EQ(redraws, (std::vector<std::string>{"m010InitForm034", "m010InitForm025"}));
  // The diagram: the right pair magenta in row 4, column 2.
  EXPECT_EQ(form<Form029>().Pic1->Point(1300, 3100), kMatrixMagenta);
}

TEST_F(MeasureChoice, SwitchTurnsTheAxesOfEveryPlotAndIsStored) {
  openCube(4);
  setCurrentSV(SV::SingleScatterPlot);
  recordRedraws([] { return std::to_string(headerOnDisk().Choices.BaseVertical); });
  gCube.Header.Choices.BaseVertical = 1;
  m008InitForm023();
  Form023& w = form<Form023>();
  // The button's colour shows the orientation: white for 1, grey for 0.
  EXPECT_EQ(w.SwitchButton->BackColor(), 0xFFFFFF);
  w.SwitchButton->click();
  EXPECT_EQ(measureChoices().BaseVertical, 0);
  EXPECT_EQ(w.SwitchButton->BackColor(), 0xE0E0E0);
  EXPECT_EQ(redraws, (std::vector<std::string>{"m008InitForm024:0"}));

  // Kept after reopening the cube.
  const std::string cube = gCubeFilePath;
  // The path was copied before this call, so reopening does not depend on what closing leaves in
  // the global.
  m007CloseCube();
  openCubeFile(cube);
  EXPECT_EQ(measureChoices().BaseVertical, 0);
}

// One press of Switch in a matrix window under a given SV. The window number must be one that
// loadWindowForTest handles.
struct SwitchCase {
  const char* name;
  SV sv;
  int window;
  std::vector<std::string> redraws;  // by name, each with the orientation the file held then
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class MatrixSwitch : public MeasureChoice, public testing::WithParamInterface<SwitchCase> {
protected:
  void SetUp() override { MeasureChoice::SetUp(); }
  void TearDown() override { MeasureChoice::TearDown(); }
};

TEST_P(MatrixSwitch, StoresTheOrientationBeforeTheRedrawsOfItsWindow) {
  const SwitchCase& c = GetParam();
  openCube(4);
  setCurrentSV(c.sv);
  recordRedraws([] { return std::to_string(headerOnDisk().Choices.BaseVertical); });
  // Starting from 0, the press must give 1. Each expected entry ends in ":1", so a redraw that ran
  // before the save would show ":0" and fail.
  gCube.Header.Choices.BaseVertical = 0;
  auto& w = *dynamic_cast<VirtualMatrixWindow*>(loadWindowForTest(c.window));
  w.SwitchButton->click();
  EXPECT_EQ(measureChoices().BaseVertical, 1);
  EXPECT_EQ(w.SwitchButton->BackColor(), 0xFFFFFF);
  EXPECT_EQ(redraws, c.redraws);
}

// The rows for W23 and W29 list just the plot of the SV. W39 and W130 also redraw themselves
// through their own entries, and W39 then draws its red and blue boxes again.
const SwitchCase kSwitchCases[] = {
    {"W23InSingleSunflower", SV::SingleSunflowerPlot, 23, {"m016InitForm084:1"}},
    {"W23InQuantileScatter", SV::QuantileScatterPlot, 23, {"m038InitForm194:1"}},
    {"W29InDoubleSunflower", SV::DoubleSunflowerPlot, 29, {"m020InitForm089:1"}},
    {"W29InScatterScatter", SV::ScatterScatterPlot, 29, {"m041InitForm193:1"}},
    {"W39", SV::ScatterPlotMatrix, 39, {"m011InitForm039:1", "m011ShowRedBox:1", "m011ShowBlueBox:1"}},
    {"W130", SV::ScatterPlotArray, 130, {"m028InitForm130:1", "m028InitForm137:1"}},
};
INSTANTIATE_TEST_SUITE_P(Windows, MatrixSwitch, testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeasureChoice, CloseBoxHidesUntilTheSVClosesIt) {
  openCube(4);
  m008InitForm023();
  Form023& w = form<Form023>();
  w.Show();
  // Starts the flag at 0 so that the 1 read below can only come from the close box.
  gControl.WindowHidden(23) = 0;
  pressCloseBoxOf(w);
  EXPECT_TRUE(FormRegistry::isLoaded(23));
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(gControl.WindowHidden(23), 1);

  // Allows one unload: the flag reads 0 again afterwards, so a later unload needs it set anew.
  gUnloadAllowed = 1;
  EXPECT_TRUE(w.Unload());
  EXPECT_FALSE(FormRegistry::isLoaded(23));
  EXPECT_EQ(gUnloadAllowed, 0);
  EXPECT_EQ(gControl.WindowHidden(23), 1) << "an SV close keeps the flag";
  // gControl is global and outlives this test, so the hidden flag is cleared for the tests that
  // follow.
  gControl.WindowHidden(23) = 0;
}

TEST_F(MeasureChoice, ARoleMeasureOfZeroIsReadAsOne) {
  openCube(3);
  const std::string cube = gCubeFilePath;
  // The zeros are written to the file and the cube is opened again, because the test is about what
  // loading makes of them. A zero passed on would be no valid measure, as they count from 1.
  gCube.Header.Choices.BaseMeasure = 0;
  gCube.Header.Choices.RunningMeasure = 0;
  saveWholeCube();
  m007CloseCube();
  openCubeFile(cube);
  EXPECT_EQ(measureChoices().BaseMeasure, 1);
  EXPECT_EQ(measureChoices().RunningMeasure, 1);
  m008InitForm023();
  m008InitForm021();
  EXPECT_EQ(form<Form021>().List1->ListIndex(), 0);
}

// ---- W36, W73, W172.

TEST_F(MeasureChoice, W36KeepsTwelveMeasuresAndPlotsThemInOrder) {
  openCube(20);
  setCurrentSV(SV::ScatterPlotMatrix);
  recordRedrawNames();
  // The stored matrix is measures 1 and 3, shown as rows 0 and 2. Plot stays disabled after the
  // fill and becomes available once the selection has been clicked.
  gCube.Header.ScatterMatrix.MatrixMeasureCount = 2;
  gCube.Header.ScatterMatrix.MatrixMeasures(1) = 1;
  gCube.Header.ScatterMatrix.MatrixMeasures(2) = 3;
  m011InitForm036();
  Form036& w = form<Form036>();
  EXPECT_EQ(w.MessageBar->Caption(), " 2 Measures Selected");
  EXPECT_FALSE(w.PlotButton->Enabled());
  EXPECT_TRUE(w.List1->Selected(2));

  // `rows` and `kept` are list rows counted from 0, `matrix` holds measures counted from 1: row 4
  // is measure 5.
  struct Case {
    const char* name;
    std::vector<int> rows;  // selected before the click
    std::vector<int> kept;
    std::string message;
    std::vector<int16_t> matrix;
  };
  const Case cases[] = {
      {"fourteen rows keep the first twelve",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
       " 12 Measures Selected",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"measure order", {6, 1, 4}, {1, 4, 6}, " 3 Measures Selected", {2, 5, 7}},
      {"one measure plots 2 x 2", {4}, {4}, " 2 Measures Selected", {5, 5}},
      {"none: measure 1, shown selected", {}, {0}, " 2 Measures Selected", {1, 1}},
  };
  for (const Case& c : cases) {
    {
      // The selection is built row by row with events held back, so the click handler does not
      // trim or count a half-made selection. The block ends before List1_Click is called, which
      // then sees the whole selection at once.
      SuppressEvents quiet;
      for (int r = 0; r < w.List1->ListCount(); ++r) w.List1->setSelected(r, false);
      for (int r : c.rows) w.List1->setSelected(r, true);
    }
    w.List1_Click();
    std::vector<int> kept;
    for (int r = 0; r < w.List1->ListCount(); ++r)
      if (w.List1->Selected(r)) kept.push_back(r);
    EXPECT_EQ(kept, c.kept) << c.name;
    EXPECT_TRUE(w.PlotButton->Enabled()) << c.name;
    redraws.clear();
    w.PlotButton->click();
    EXPECT_EQ(w.MessageBar->Caption(), c.message) << c.name;
    std::vector<int16_t> matrix;
    const CubeHeaderRecord h = headerOnDisk();
    // Reads only as many measures as the stored count, so values left over from an earlier, longer
    // case are not compared.
    for (int16_t i = 1; i <= h.ScatterMatrix.MatrixMeasureCount; ++i) matrix.push_back(h.ScatterMatrix.MatrixMeasures(i));
    EXPECT_EQ(matrix, c.matrix) << c.name;
    EXPECT_EQ(redraws, (std::vector<std::string>{"m011InitForm039", "m011InitForm038"})) << c.name;
  }
}

// Fills the free plots in memory only; nothing reaches the file until a window saves. The count is
// raised before each pair is written because plots count from 1. A `current` of 0 means that no
// plot is chosen.
void setFreePlotPairs(std::initializer_list<std::pair<int16_t, int16_t>> pairs, int16_t current) {
  gCube.Header.PlotArray.FreePlotCount = 0;
  for (auto [x, y] : pairs) {
    ++gCube.Header.PlotArray.FreePlotCount;
    gCube.Header.PlotArray.FreePlotXMeasures(gCube.Header.PlotArray.FreePlotCount) = x;
    gCube.Header.PlotArray.FreePlotYMeasures(gCube.Header.PlotArray.FreePlotCount) = y;
  }
  gCube.Header.PlotArray.CurrentFreePlot = current;
}

// Measure names of 11, 24, 40 and 156 characters (the longest the import makes) in both columns
// of W172: a name of up to 40 characters reads whole, only a longer one is cut with its whole
// text as the tip, and the second measure follows the first, in reach of the scroll bar.
TEST_F(MeasureChoice, W172ShowsNamesWholeUpToTheBound) {
  openCube(4);
  setCurrentSV(SV::ScatterPlotArray);
  for (const int length : {11, 24, 40, 156}) {
    SCOPED_TRACE(std::to_string(length) + " characters");
    gCube.MeasureNames(1) = std::string(size_t(length), 'm');
    // Ends in a digit after a run of wide letters, so this name differs from measure 1's at each
    // length. The pairs below put a long name in the X column, in the Y column and in both.
    gCube.MeasureNames(3) = std::string(size_t(length - 1), 'W') + "3";
    setFreePlotPairs({{1, 2}, {1, 3}, {2, 3}}, 1);
    m028InitForm172();
    Form172& w = form<Form172>();
    w.Show();
    // Lets the pending show and layout events run first, so the columns are measured at their
    // final widths.
    QCoreApplication::processEvents();
    const int cut = expectNamesWithinTheBound(*w.List1, "W172", true);
    EXPECT_EQ(cut > 0, length > ListGrid::kNameBoundCharacters);
  }
}

TEST_F(MeasureChoice, W172DeleteRenumbersAndKeepsAPlotCurrent) {
  openCube(4);
  setCurrentSV(SV::ScatterPlotArray);
  recordRedrawNames();
  setFreePlotPairs({{1, 2}, {1, 3}, {2, 3}, {2, 4}, {3, 4}}, 1);
  m028InitForm073();
  m028InitForm172();
  Form172& w = form<Form172>();
  ASSERT_EQ(w.List1->ListCount(), 5);
  EXPECT_TRUE(w.DeleteButton->Enabled());
  // Row 2 is plot 3, the pair (2, 3). In W73 List2 holds the X measure and List1 the Y measure, so
  // they stand on rows 1 and 2.
  w.List1->setListIndex(2);
  EXPECT_EQ(gCube.Header.PlotArray.CurrentFreePlot, 3);
  EXPECT_EQ(form<Form073>().List2->ListIndex(), 1) << "W73 shows the plot's pair";
  EXPECT_EQ(form<Form073>().List1->ListIndex(), 2);
  // Removing plot 3 moves (2, 4) and (3, 4) down by one. The current number stays 3 and now means
  // (2, 4), which is what row 2 shows.
  w.DeleteButton->click();
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotCount, 4);
  EXPECT_EQ(gCube.Header.PlotArray.CurrentFreePlot, 3);
  EXPECT_EQ(w.List1->CellText(2, 1), "M2");
  EXPECT_EQ(w.List1->CellText(2, 2), "M4");
  EXPECT_EQ(w.List1->ListIndex(), 2);
  EXPECT_EQ(headerOnDisk().PlotArray.FreePlotCount, 4);

  // Row 3 is plot 4, the last one. After its removal no plot 4 exists, so the current number has
  // to fall back to 3.
  w.List1->setListIndex(3);
  w.DeleteButton->click();
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotCount, 3);
  EXPECT_EQ(gCube.Header.PlotArray.CurrentFreePlot, 3) << "the new last plot";

  // Clear leaves one plot, the pair (1, 2), instead of an empty list. With a single plot left,
  // Delete and Clear are both disabled.
  w.ClearButton->click();
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotCount, 1);
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotXMeasures(1), 1);
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotYMeasures(1), 2);
  EXPECT_FALSE(w.DeleteButton->Enabled());
  EXPECT_FALSE(w.ClearButton->Enabled());
}

TEST_F(MeasureChoice, W73AddsUpToThirtySixPlots) {
  openCube(4);
  setCurrentSV(SV::ScatterPlotArray);
  recordRedrawNames();
  gCube.Header.PlotArray.FreePlotCount = 35;
  // All 35 plots are the pair (1, 1), so the one added or updated below can be told from the rest
  // by its measures.
  for (int16_t i = 1; i <= 35; ++i) gCube.Header.PlotArray.FreePlotXMeasures(i) = gCube.Header.PlotArray.FreePlotYMeasures(i) = 1;
  gCube.Header.PlotArray.CurrentFreePlot = 35;
  m028InitForm073();
  m028InitForm172();
  Form073& w = form<Form073>();
  EXPECT_FALSE(w.AddButton->Enabled());
  EXPECT_FALSE(w.UpdateButton->Enabled());
  // Only X changes, to measure 2. Y keeps the 1 of the current plot, so the added plot is (2, 1).
  w.List2->setListIndex(1);
  EXPECT_TRUE(w.AddButton->Enabled());
  EXPECT_TRUE(w.UpdateButton->Enabled());
  w.AddButton->click();
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotCount, 36);
  EXPECT_EQ(gCube.Header.PlotArray.CurrentFreePlot, 36);
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotXMeasures(36), 2);
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotYMeasures(36), 1);
  EXPECT_EQ(headerOnDisk().PlotArray.FreePlotCount, 36);
  EXPECT_EQ(form<Form172>().List1->ListCount(), 36);
  EXPECT_FALSE(w.AddButton->Enabled());
  w.List1->setListIndex(3);
  EXPECT_FALSE(w.AddButton->Enabled()) << "no room for a 37th";
  EXPECT_TRUE(w.UpdateButton->Enabled());
  // Update overwrites the current plot, number 36, and leaves the count alone, so it still works
  // when the list is full.
  w.UpdateButton->click();
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotYMeasures(36), 4);
  EXPECT_EQ(headerOnDisk().PlotArray.FreePlotYMeasures(36), 4);
}

TEST_F(MeasureChoice, W73WaitsForBothMeasuresOfThePair) {
  openCube(4);
  setCurrentSV(SV::ScatterPlotArray);
  recordRedrawNames();
  // One plot is stored but none is current, so W73 has no pair to show and its list starts at -1.
  setFreePlotPairs({{1, 2}}, 0);
  // These globals hold the pair being chosen, and 0 means not chosen yet. They are cleared here
  // because an earlier test may have left measures in them, which would enable Add too soon.
  gPendingFreeXMeasure = gPendingFreeYMeasure = 0;
  m028InitForm073();
  Form073& w = form<Form073>();
  EXPECT_EQ(w.List1->ListIndex(), -1);
  w.List2->setListIndex(2);
  EXPECT_EQ(gPendingFreeXMeasure, 3);
  EXPECT_FALSE(w.AddButton->Enabled()) << "the Y measure is still 0";
  w.List1->setListIndex(0);
  EXPECT_TRUE(w.AddButton->Enabled());
  w.AddButton->click();
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotCount, 2);
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotXMeasures(2), 3);
  EXPECT_EQ(gCube.Header.PlotArray.FreePlotYMeasures(2), 1);
}

}  // namespace
