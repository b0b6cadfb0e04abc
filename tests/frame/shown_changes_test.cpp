// Every change of what the windows show that the window itself did not make reaches every window
// open, which then draws from what is now held: a new active subset (also one made while a window
// was closed), a store that takes in what another program stored, another program's change taken
// in on the way into an SV, another cube put in the file's place and the cube put back, and the
// cube's file moved away and back. Each case makes its change in each SV it concerns, with the
// SV's windows open, and compares every window with a fresh start of the SV; where a fresh start
// would take in the same change, the cube held is also compared with the file.

#include <QApplication>
#include <QCoreApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/region_subset.h"
#include "../support/text_cube.h"
#include "../support/window_system_input.h"
#include "cube/cube_state.h"
#include "cube/open_cube.h"
#include "cube/ui/form008_measures.h"
#include "cube/ui/form009_dimensions.h"
#include "fresh_start_check.h"
#include "frame/main_window.h"
#include "frame/mdiform1_main_window.h"
#include "frame/startup.h"
#include "measures/ui/form105_measures.h"
#include "measures/ui/form106_define_function.h"
#include "measures/ui/form120_dependencies.h"
#include "measures/ui/form145_add_measure.h"
#include "other_program.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/ui/form202_add_dimension.h"
#include "partitions/ui/form204_divider_diagrams.h"
#include "partitions/ui/partition_measures_windows.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal_driver.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/text.h"
#include "plots/zspace/ui/form112_three_d_scatter_plot.h"
#include "plots/zspace/ui/zspace_manager_panel.h"
#include "plots/zspace/zspace_state.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/sv_catalogue.h"
#include "subsets/subset_choices.h"
#include "subsets/ui/form153_cube_subsets.h"
#include "subsets/ui/form159_active_subset_and_brush.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/form103_cube_slides.h"

namespace {

// Every SV that shows the cube.
std::vector<SV> cubeSVs() {
  std::vector<SV> svs;
  for (int16_t row = 1; row <= kSVCatalogueCount; ++row)
    if (svOfCatalogueRow(row) != SV::CreateCube) svs.push_back(svOfCatalogueRow(row));
  return svs;
}

// The SVs that offer the subset window W159 beside their own.
bool offersSubsetWindow(SV sv) { return sv != SV::CreateCube && sv != SV::SelectCube && sv != SV::Subsets && sv != SV::Functions; }

// What another program renames: measure 1, dimension 1 and the subset after the Universal Subset,
// so that the measure lists, the value lists and the subset lists each have a name to follow; a
// new name each time.
int gRenames = 0;
std::string renamed(const std::string& what) { return what + "_" + std::to_string(gRenames); }

void renameEverywhere(CubeRecord& c) {
  c.MeasureNames(1) = renamed("A");
  c.DimensionNames(1) = renamed("Kind");
  if (c.Header.SubsetCount >= 2) c.SubsetNames(2) = renamed("Subset");
}

class ShownChanges : public FreshStartFixture {
protected:
  std::string path;
  void SetUp() override {
    FreshStartFixture::SetUp();
    path = folder + "/shown.CUBE";
    ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/shown.csv", sixtyRecordCubeText(), path));
    ASSERT_TRUE(m001Main(path));
    ASSERT_EQ(gNoCubeOpen, 0);
  }
  void TearDown() override {
    m001Shutdown();
    FreshStartFixture::TearDown();
  }
  // The SV started afresh with its windows open: W159 beside it where it offers one, and the 3D
  // plot in the Z-space SVs.
  static void startWithEveryWindow(SV sv) {
    startAfresh(sv);
    ASSERT_NO_FATAL_FAILURE(openEveryWindow(sv));
  }
  // The user goes into `sv` from the SV shown and opens its windows.
  static void goIntoWithEveryWindow(SV sv) {
    startSV(sv);
    ASSERT_NO_FATAL_FAILURE(openEveryWindow(sv));
  }
  static void openEveryWindow(SV sv) {
    ASSERT_EQ(gCurrentSV, sv);
    if (offersSubsetWindow(sv) && !FormRegistry::isVisible(159)) form<MDIForm1>().SubsetButton->click();
    if ((sv == SV::ZSpaceExploration || sv == SV::ZSpaceSliceArray) && !FormRegistry::isVisible(112))
      threeDButton(sv).click();
    QCoreApplication::processEvents();
    // A start that took another program's change in is made again, and says so on the main
    // window; only a failure shows the error window.
    ASSERT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription << " in " << gCurrentProcName;
  }
  // Every window shown now looks as it does when `sv` is started afresh with its windows open.
  static void expectSameAsFreshStartWithEveryWindow(const std::string& name, SV sv) {
    const std::map<int, QImage> before = shownWindows();
    startWithEveryWindow(sv);
    expectSameWindows(name, before, shownWindows());
  }
  static PushButton& threeDButton(SV sv) {
    return *dynamic_cast<ZSpaceManagerPanel&>(*FormRegistry::find(sv == SV::ZSpaceExploration ? 87 : 168)).ThreeDButton;
  }
  // The active subset chosen in W159, as the user chooses it.
  static void chooseInW159(int16_t subset) {
    Form159& w = form<Form159>();
    w.List1->setListIndex(subset - 1);
    w.ActiveSubsetButton->click();
    QCoreApplication::processEvents();
  }
  // The cube in memory is what the file holds.
  void expectCubeOfTheFile() const { EXPECT_TRUE(fileCube(path) == gCube) << "the cube in memory is not the file's"; }
  // The cube in memory names and counts what the file does (an SV's start may hold a working
  // setting in memory that it does not store).
  void expectListsOfTheFile() const {
    const CubeRecord file = fileCube(path);
    EXPECT_EQ(gCube.Header.RecordCount, file.Header.RecordCount);
    EXPECT_TRUE(gCube.MeasureNames == file.MeasureNames);
    EXPECT_TRUE(gCube.DimensionNames == file.DimensionNames);
    EXPECT_TRUE(gCube.SubsetNames == file.SubsetNames);
  }
};

// An empty active subset chosen in each SV: every window draws from no record, and lists nothing
// of the records drawn before.
TEST_F(ShownChanges, EveryOpenWindowFollowsAnEmptyActiveSubset) {
  const int16_t empty = addEmptySubset();
  for (const SV sv : cubeSVs()) {
    if (!offersSubsetWindow(sv)) continue;
    SCOPED_TRACE(svKeyText(sv));
    setActiveSubsetAndId(1);
    ASSERT_NO_FATAL_FAILURE(startWithEveryWindow(sv));
    chooseInW159(empty);
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
    ASSERT_EQ(activeSubset(), empty);
    expectSameAsFreshStartWithEveryWindow(std::string("empty_").append(svKeyText(sv)), sv);
  }
}

// The parts of the Partition Measures SV drawn over K1, then over an empty subset: W204 lists no
// record in any part, and W202's Add refuses, so that no dimension is made of parts nobody sees.
TEST_F(ShownChanges, PartsOfAnEarlierDrawingAreNeitherListedNorAddedOverAnEmptySubset) {
  const int16_t kindOne = addKindOneSubset();
  const int16_t empty = addEmptySubset();
  setActiveSubsetAndId(kindOne);
  ASSERT_NO_FATAL_FAILURE(startWithEveryWindow(SV::PartitionMeasures));
  const int16_t kind = diagramEdits().CurrentDiagram;
  int32_t drawn = 0;
  for (int16_t p = 1; p <= diagramPartCount(kind); ++p) drawn += diagramPartRecordCounts(kind)(p);
  ASSERT_GT(drawn, 0) << "the drawing over K1 gave its records no part";

  chooseInW159(empty);
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  const ListGrid& parts = *form<Form204>().List1;
  ASSERT_GT(parts.ListCount(), 0);
  for (int row = 0; row < parts.ListCount(); ++row) EXPECT_EQ(parts.CellText(row, 2), "0") << parts.List(row);

  const int16_t dimensions = gCube.Header.DimensionCount;
  std::string refusal;
  EXPECT_FALSE(m043AddPartitionDimension(refusal));
  EXPECT_EQ(refusal, kEmptySubsetNoPartsMessage);
  EXPECT_EQ(gCube.Header.DimensionCount, dimensions);
  EXPECT_EQ(fileCube(path).Header.DimensionCount, dimensions);
}

// The 3D plot closed by its close box or by leaving the SV, the active subset changed in W159 of
// its SV or in the Subsets SV, and the plot opened again with "3D Plot": it draws the new subset's
// records.
TEST_F(ShownChanges, TheThreeDPlotOpenedAgainDrawsTheActiveSubsetChosenWhileItWasClosed) {
  const int16_t kindOne = addKindOneSubset();
  const int16_t empty = addEmptySubset();
  for (const SV sv : {SV::ZSpaceExploration, SV::ZSpaceSliceArray})
    for (const auto& [closeBox, inSubsetsSV] : {std::pair{true, false}, std::pair{true, true}, std::pair{false, true}})
      for (const int16_t chosen : {kindOne, empty}) {
        SCOPED_TRACE(std::string(svKeyText(sv)) + (closeBox ? ", closed" : ", left open") +
                     (inSubsetsSV ? ", chosen in the Subsets SV" : ", chosen in W159") + ", subset " +
                     std::to_string(chosen));
        // From a subset that draws otherwise: the Universal Subset before K1, K1 before none.
        setActiveSubsetAndId(chosen == empty ? kindOne : empty);
        ASSERT_NO_FATAL_FAILURE(startWithEveryWindow(sv));
        ASSERT_TRUE(FormRegistry::isVisible(112));
        if (closeBox) {
          FormRegistry::find(112)->pressCloseBox();
          ASSERT_FALSE(FormRegistry::isVisible(112));
        }
        if (inSubsetsSV) {
          startSV(SV::Subsets);
          Form153& w = form<Form153>();
          w.List1->setListIndex(chosen - 1);
          w.ActiveButton->click();
          startSV(sv);
        } else {
          chooseInW159(chosen);
        }
        ASSERT_EQ(activeSubset(), chosen);
        threeDButton(sv).click();
        QCoreApplication::processEvents();
        ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
        ASSERT_TRUE(FormRegistry::isVisible(112));
        // A fresh start keeps the plot drawn as long as nothing marks it out of date, so the plot
        // is also held against one drawn anew now.
        Form112& plot = form<Form112>();
        const QImage shown = plot.client()->grab().toImage();
        const std::string bar = plot.MessageBar->Caption();
        gThreeDPlotStale = 1;
        m024InitForm112();
        EXPECT_EQ(bar, plot.MessageBar->Caption());
        EXPECT_TRUE(shown == plot.client()->grab().toImage()) << "W112 shows an earlier drawing";
        expectSameAsFreshStartWithEveryWindow(std::string("reopened3D_").append(svKeyText(sv)), sv);
      }
}

// Another program renames a measure, a dimension and a subset while W103 is open; then a slide is
// added there, whose store takes the names in: every window shows them, as a fresh start does.
TEST_F(ShownChanges, EveryOpenWindowFollowsAnotherProgramsChangeTakenInByAStore) {
  addKindOneSubset();
  for (const SV sv : cubeSVs()) {
    SCOPED_TRACE(svKeyText(sv));
    ASSERT_NO_FATAL_FAILURE(startWithEveryWindow(sv));
    if (!form<MDIForm1>().SlidesButton->Enabled()) continue;
    ++gRenames;
    ModalDriver::clear();
    bool added = false;
    ModalDriver::script<Form103>(103, [&](Form103& w) {
      storeInAnotherProcess(path, &renameEverywhere);
      added = w.AddButton->Enabled();
      if (added) w.AddButton->click();
      if (FormRegistry::isLoaded(103)) w.CloseButton->click();
    });
    form<MDIForm1>().SlidesButton->click();
    QCoreApplication::processEvents();
    ModalDriver::clear();
    if (!added) continue;
    EXPECT_EQ(gCurrentSV, sv);
    EXPECT_EQ(mainMessageText().rfind(" Another program changed the cube \"shown.CUBE\"", 0), 0u) << mainMessageText();
    // The windows are made again as the SV's start makes them: one opened on demand (the 3D plot)
    // is opened again, as after a trip to another SV.
    ASSERT_NO_FATAL_FAILURE(openEveryWindow(sv));
    EXPECT_EQ(gCube.MeasureNames(1), renamed("A"));
    expectCubeOfTheFile();
    expectSameAsFreshStartWithEveryWindow(std::string("store_").append(svKeyText(sv)), sv);
  }
}

// A measure added in the Functions SV, then removed through W120 after another program added a
// subset: both changed the layout, the store asks, and No (or Esc, which gives the question's no)
// keeps the file. The cube in memory is then the file's, the measure still in it, and every
// window shows it as a fresh start of the SV does: W107 plots the measure's own values.
TEST_F(ShownChanges, AfterARemovalRefusedOverAnotherProgramsChangeEveryWindowShowsTheFilesCube) {
  struct Row {
    const char* name;
    void (*refuse)();  // the user's part in the question
  };
  const Row kRows[] = {
      {"No", [] { ModalDriver::answerMsgBox(vbNo); }},
      {"Esc", [] {
         ModalDriver::playMsgBox([](QWidget& box) {
           QWidget* focus = QApplication::focusWidget();
           pressKeyAsUser(focus && focus->window() == &box ? focus : &box, Qt::Key_Escape, Qt::NoModifier);
         });
       }},
  };
  int round = 0;
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    ASSERT_NO_FATAL_FAILURE(startWithEveryWindow(SV::Functions));
    const std::string name = "Sum" + std::to_string(++round);
    Form106& define = form<Form106>();
    define.Text1->setText("M1+M2");
    define.VerifyButton->click();
    QCoreApplication::processEvents();
    ModalDriver::script<Form145>(145, [&name](Form145& w) {
      w.Text1->setText(name);
      w.Text_KeyDown(0, 13);
      w.AddButton->click();
    });
    define.AddButton->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(gCube.MeasureNames(measureCount()), name);
    const int16_t measures = measureCount();

    // The other program's subset tests the measure to be removed: the removal would take it.
    storeInAnotherProcess(path, [](CubeRecord& c) {
      addRegionSubset(c, "Made by the other");
      c.Subsets(c.Header.SubsetCount).RegionXMeasure = c.Header.MeasureCount;
    });
    ModalDriver::clear();
    row.refuse();
    ModalDriver::script<Form120>(120, [](Form120& w) { w.RemoveButton->click(); });
    form<Form105>().RemoveButton->click();
    QCoreApplication::processEvents();

    int questions = 0;
    for (const ModalDriver::ShownMessage& m : ModalDriver::messages()) {
      if (m.Prompt.find("was changed by another program") == std::string::npos) continue;
      ++questions;
      EXPECT_EQ(m.Answer, vbNo);
    }
    EXPECT_EQ(questions, 1);
    ModalDriver::clear();
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
    EXPECT_EQ(gCurrentSV, SV::Functions);
    EXPECT_EQ(mainMessageText().rfind(" Your change was not stored", 0), 0u) << mainMessageText();
    EXPECT_EQ(measureCount(), measures);
    EXPECT_EQ(gCube.MeasureNames(measures), name);
    expectCubeOfTheFile();
    ASSERT_NO_FATAL_FAILURE(openEveryWindow(SV::Functions));
    expectSameAsFreshStartWithEveryWindow(std::string("refused_removal_").append(row.name), SV::Functions);
  }
}

// Another program renames a measure, a dimension and a subset while this one shows another SV;
// the user then goes into the SV: it shows the names, whether or not its start stores anything.
TEST_F(ShownChanges, EveryOpenWindowFollowsAnotherProgramsChangeOnTheWayIntoAnSV) {
  addKindOneSubset();
  for (const SV sv : cubeSVs()) {
    SCOPED_TRACE(svKeyText(sv));
    const SV away = sv == SV::Subsets ? SV::SelectCube : SV::Subsets;
    startAfresh(away);
    ++gRenames;
    storeInAnotherProcess(path, &renameEverywhere);
    ASSERT_NO_FATAL_FAILURE(goIntoWithEveryWindow(sv));
    EXPECT_EQ(mainMessageText().rfind(" Another program changed the cube \"shown.CUBE\"", 0), 0u) << mainMessageText();
    EXPECT_EQ(gCube.MeasureNames(1), renamed("A"));
    expectListsOfTheFile();
    expectSameAsFreshStartWithEveryWindow(std::string("into_").append(svKeyText(sv)), sv);
  }
}

// Another cube (fifty-five records) put in the file's place while this program shows another SV,
// then the cube put back: each time the SV gone into shows the cube the file holds.
std::string fiftyFiveRecordCubeText() {
  std::string text = sixtyRecordCubeText();
  for (int cut = 0; cut < 5; ++cut) text.erase(text.rfind('\n', text.size() - 2) + 1);
  return text;
}

TEST_F(ShownChanges, EveryOpenWindowShowsAnotherCubePutInTheFilesPlaceAndTheCubePutBack) {
  const std::string kept = folder + "/kept.CUBE";
  std::filesystem::copy_file(path, kept);
  const std::string other = folder + "/other.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/other.csv", fiftyFiveRecordCubeText(), other));
  for (const SV sv : {SV::SelectCube, SV::Subsets, SV::SingleScatterPlot, SV::PartitionMeasures}) {
    SCOPED_TRACE(svKeyText(sv));
    const SV away = sv == SV::Subsets ? SV::SelectCube : SV::Subsets;
    for (const auto& [file, records] : {std::pair{other, 55}, std::pair{kept, 60}}) {
      startAfresh(away);
      // Moved into the place, as a copy finished elsewhere is.
      std::filesystem::copy_file(file, path + ".new");
      std::filesystem::rename(path + ".new", path);
      ASSERT_NO_FATAL_FAILURE(goIntoWithEveryWindow(sv));
      EXPECT_EQ(gCube.Header.RecordCount, records);
      expectListsOfTheFile();
      expectSameAsFreshStartWithEveryWindow(std::string("replaced_").append(svKeyText(sv)), sv);
    }
  }
}

// The cube's file moved away by another program, and back: the Select Cube SV goes on showing the
// open cube, and keeps it chosen for the next start.
TEST_F(ShownChanges, SelectCubeGoesOnShowingTheOpenCubeWhoseFileWasMovedAway) {
  const std::string moved = folder + "/moved.CUBE";
  for (const bool back : {false, true}) {
    SCOPED_TRACE(back ? "moved back" : "moved away");
    startAfresh(SV::Subsets);
    std::filesystem::rename(back ? moved : path, back ? path : moved);
    ASSERT_NO_FATAL_FAILURE(goIntoWithEveryWindow(SV::SelectCube));
    EXPECT_EQ(gCubeFilePath, path);
    EXPECT_EQ(Trim(gControl.CubeFilePath), path);
    for (Panel3D* bar : {form<Form008>().MessageBar.get(), form<Form009>().MessageBar.get()})
      EXPECT_EQ(bar->Caption().find("No Cube"), std::string::npos) << bar->Caption();
    EXPECT_EQ(form<Form008>().List1->ListCount(), gCube.Header.MeasureCount);
    expectSameAsFreshStartWithEveryWindow(std::string("moved_") + (back ? "back" : "away"), SV::SelectCube);
  }
}

}  // namespace
