// A user who moves on after a store that took in another program's change (a process of its own
// stored between this program's opening of the cube and its store) sees in each window only what
// is held now: the notice of that store goes with the windows that said it, a window kept open
// through the windows' remake is opened again only where the SV opens it, and the store after
// the move says only what it stored itself.

#include <QCoreApplication>
#include <filesystem>
#include <set>
#include <string>

#include "../support/appended_measure.h"
#include "../support/appended_slide.h"
#include "../support/list_clicks.h"
#include "../support/region_subset.h"
#include "brushing/brush_box.h"
#include "brushing/ui/form060_brush_subsets.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "cube/cube_state.h"
#include "cube/ui/form013_select_cube_file.h"
#include "fresh_start_check.h"
#include "frame/main_window.h"
#include "frame/startup.h"
#include "other_program.h"
#include "user_steps.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/ui/form063_sv_manager.h"
#include "plots/quantile/ui/form065_quantile_measure.h"
#include "plots/quantile/ui/form104_univariate_range.h"
#include "plots/zspace/ui/form064_slice_array.h"
#include "platform/controls/check_box.h"
#include "subsets/ui/form126_confirm_create.h"
#include "partitions/ui/form116_name_regions.h"
#include "partitions/ui/form201_partition_measures_svm.h"
#include "partitions/ui/form204_divider_diagrams.h"
#include "platform/controls/text_box.h"
#include "platform/core/input_codes.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "shell/error_state.h"
#include "shell/ui/window_parts.h"

namespace store_moves {

void theOthersSubset(CubeRecord& c) { addRegionSubset(c, "Made by the other"); }

// A brush subset of the other's, an XY box over the first two measures, as its W60 makes one.
void theOthersBrushSubset(CubeRecord& c) {
  addRegionSubset(c, "Made by the other");
  SubsetRecord& s = c.Subsets(c.Header.SubsetCount);
  s.RegionType = 2;
  s.RegionYMeasure = 2;
  s.RegionYLow = 0;
  s.RegionYHigh = 10;
}

// The last subset of the file as W60 names it ("XYZ-4").
std::string lastSubsetOf(const CubeRecord& c) {
  const SubsetRecord& s = c.Subsets(c.Header.SubsetCount);
  return subsetIdPrefix(s) + vbFormat(s.Id, "###0");
}

std::string createdNotice(const CubeRecord& c) { return " Brush Subset " + lastSubsetOf(c) + " has been created"; }


// Every bar of every loaded window that reads `text`, as "W60 MessageBar".
std::vector<std::string> barsReading(const std::string& text) {
  std::vector<std::string> found;
  for (Form* w : FormRegistry::loaded()) {
    if (w->Number() < 0 || !w->isLoaded() || !w->client()) continue;
    for (QWidget* face : w->client()->findChildren<QWidget*>())
      if (Panel3D* bar = panel3DOfWidget(face); bar && bar->Caption() == text)
        found.push_back("W" + std::to_string(w->Number()) + " " + bar->Name);
  }
  return found;
}

std::set<int> visibleWindows() {
  std::set<int> shown;
  for (Form* w : FormRegistry::loaded())
    if (w->Number() >= 0 && w->isLoaded() && w->Visible()) shown.insert(w->Number());
  return shown;
}

class StoreMoves : public FreshStartFixture {
public:
  using FreshStartFixture::startSV;

protected:
  std::string path;
};


struct MoveOn {
  const char* name;
  void (*move)();
};

const MoveOn kMovesOn[] = {
    {"Brushing left for Subsets and come back to",
     [] {
       StoreMoves::startSV(SV::Subsets);
       StoreMoves::startSV(SV::Brushing);
     }},
    {"another cube opened in Select Cube, then this one again",
     [] {
       const std::string cube = gCubeFilePath;
       const std::string folderOfCube = std::filesystem::path(cube).parent_path().string();
       ASSERT_NO_FATAL_FAILURE(
           makeCubeFromText(folderOfCube + "/another.csv", sixtyRecordCubeText(), folderOfCube + "/another.CUBE"));
       StoreMoves::startSV(SV::SelectCube);
       ASSERT_TRUE(clickCubeFileInW13("another.CUBE"));
       ASSERT_EQ(std::filesystem::path(gCubeFilePath).filename(), "another.CUBE");
       ASSERT_TRUE(clickCubeFileInW13(std::filesystem::path(cube).filename().string()));
       ASSERT_EQ(gCubeFilePath, cube);
       if (gCurrentSV != SV::Brushing) StoreMoves::startSV(SV::Brushing);
     }},
};

// What the store after the move takes in: nothing (a plain store) or another subset of the other's.
const struct {
  const char* name;
  void (*change)(CubeRecord&);
} kNextStores[] = {{"then a plain store", nullptr}, {"then a store taking in the other's subset", &theOthersSubset}};

// W60 says its merging store's subset under the number the store gave it, with W150 open beside
// it; after the move the notice is on no bar, the windows shown are those a fresh start of the SV
// shows, and the next store says only its own subset.
TEST_F(StoreMoves, W60sNoticeOfAMergingStoreGoesWithAMoveOn) {
  for (const MoveOn& move : kMovesOn)
    for (const auto& next : kNextStores) {
      SCOPED_TRACE(std::string(move.name) + ", " + next.name);
      std::filesystem::remove(folder + "/moves.CUBE");
      std::filesystem::remove(folder + "/another.CUBE");
      ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("moves", path));
      clickSV(SV::Brushing);
      ASSERT_EQ(gCurrentSV, SV::Brushing);
      ModalDriver::clear();
      storeInAnotherProcess(path, &theOthersSubset);
      const std::string merged = createBrushSubsetInW60();
      ASSERT_EQ(merged, createdNotice(fileCube(path)));
      ASSERT_TRUE(FormRegistry::isVisible(150)) << "W150 closed by the store";

      move.move();
      ASSERT_EQ(gCurrentSV, SV::Brushing);
      ASSERT_EQ(gNoCubeOpen, 0);
      EXPECT_EQ(barsReading(merged), std::vector<std::string>{}) << "the notice of the store before the move";
      const std::set<int> shownAfterTheMove = visibleWindows();

      storeInAnotherProcess(path, next.change);
      const std::string said = createBrushSubsetInW60();
      EXPECT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
      EXPECT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
      const CubeRecord onDisk = fileCube(path);
      EXPECT_TRUE(onDisk == gCube) << "the cube in memory is not the file's";
      EXPECT_EQ(said, createdNotice(onDisk));
      EXPECT_EQ(barsReading(merged), std::vector<std::string>{}) << "the notice of the store before the move";

      startAfresh(SV::Brushing);
      std::set<int> fresh = visibleWindows();
      EXPECT_EQ(shownAfterTheMove.count(150), fresh.count(150)) << "W150 after the move, against a fresh start";
      m001Shutdown();
    }
}


// ---- W204 beside W116 ----

// Every name W204 lists for the current diagram's parts.
std::vector<std::string> w204Parts() {
  std::vector<std::string> names;
  if (!FormRegistry::isLoaded(204)) return {"W204 closed"};
  const ListGrid& list = *form<Form204>().List1;
  for (int row = 0; row < list.ListCount(); ++row) names.push_back(list.List(row));
  return names;
}

bool namesLowest(const std::vector<std::string>& parts) {
  for (const std::string& p : parts)
    if (p.find("Lowest") != std::string::npos) return true;
  return false;
}

// A part renamed in W116 and kept with Enter, W116 then closed by its Close without a dimension
// added: the name lived only while W116 was open. What follows the close: nothing, or a trip to
// another SV and back, and the other program's store made while W116 was open, which the trip
// takes in.
const struct {
  const char* name;
  void (*change)(CubeRecord&);  // the other program's store while W116 is open, none
  bool tripAfterTheClose;
} kNamingRows[] = {
    {"W116 closed", nullptr, false},
    {"W116 closed, then Partition Measures left and come back to", nullptr, true},
    {"the other added a subset while W116 was open, then a trip", &theOthersSubset, true},
    {"the other renamed a measure while W116 was open, then a trip",
     [](CubeRecord& c) { c.MeasureNames(2) = "Y_A"; }, true},
};

TEST_F(StoreMoves, W204ListsTheNamesHeldNowOnceW116ClosesWithoutAddingTheParts) {
  for (const auto& row : kNamingRows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove(folder + "/naming.CUBE");
    ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("naming", path));
    clickSV(SV::PartitionMeasures);
    ASSERT_EQ(gCurrentSV, SV::PartitionMeasures);
    const std::vector<std::string> stored = w204Parts();
    ASSERT_FALSE(stored.empty());
    ASSERT_FALSE(namesLowest(stored));
    ModalDriver::clear();
    std::vector<std::string> whileNaming;
    ModalDriver::script<Form116>(116, [&](Form116& w) {
      w.List1->setListIndex(0);
      w.Text1->setText("Lowest");
      int key = KeyCode::Return;
      w.Text1_KeyDown(key, 0);
      whileNaming = w204Parts();
      if (row.change) storeInAnotherProcess(path, row.change);
      w.CloseButton->click();
    });
    form<Form201>().AddButton->click();
    QCoreApplication::processEvents();
    ASSERT_FALSE(FormRegistry::isLoaded(116));
    EXPECT_TRUE(namesLowest(whileNaming)) << "W204 while W116 is open";
    EXPECT_EQ(w204Parts(), stored) << "W204 once W116 closed";
    if (row.tripAfterTheClose) {
      clickSV(SV::Subsets);
      clickSV(SV::PartitionMeasures);
      ASSERT_EQ(gCurrentSV, SV::PartitionMeasures);
      EXPECT_EQ(w204Parts(), stored) << "W204 after the trip";
    }
    EXPECT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
    if (row.change) {
      EXPECT_TRUE(fileCube(path) == gCube) << "the trip did not take in the other's store";
    }
    m001Shutdown();
  }
}


// ---- The other's subset taken in by a move into an SV ----

// What W60 shows and offers: its rows, the row chosen, its buttons and its bar.
std::vector<std::string> w060Shown() {
  if (!FormRegistry::isLoaded(60)) return {"W60 closed"};
  const Form060& w = form<Form060>();
  std::vector<std::string> shown;
  for (int row = 0; row < w.List1->ListCount(); ++row)
    shown.push_back(std::string(w.List1->Selected(row) ? "* " : "  ") + w.List1->List(row));
  shown.push_back("index " + std::to_string(w.List1->ListIndex()));
  shown.push_back(std::string("Create ") + (w.CreateButton->Enabled() ? "on" : "off"));
  shown.push_back(std::string("Update ") + (w.UpdateButton->Enabled() ? "on" : "off"));
  shown.push_back(std::string("Restart ") + (w.RestartButton->Enabled() ? "on" : "off"));
  shown.push_back("bar " + w.MessageBar->Caption());
  shown.push_back("box mode " + std::to_string(gBrushBoxMode));
  return shown;
}

bool listsTheOthersSubset(const std::vector<std::string>& shown) {
  for (const std::string& line : shown)
    if (line.find("Made by the other") != std::string::npos) return true;
  return false;
}

// W60 with a subset of its own chosen for an update (the box in Update mode), or with nothing
// chosen; the other program stores a subset of its own; a trip out of Brushing and back takes it
// in. W60 then lists it, and shows and offers what a fresh start of Brushing does: no row chosen,
// no Update mode, no bar left from before the trip.
const struct {
  const char* name;
  bool updating;
  SV via;
} kTakenInRows[] = {
    {"an update under way, a trip through Subsets", true, SV::Subsets},
    {"an update under way, a trip through Single Scatter Plot", true, SV::SingleScatterPlot},
    {"a subset just created, a trip through Subsets", false, SV::Subsets},
};

TEST_F(StoreMoves, W60ListsTheOthersSubsetAfterAMoveIntoBrushingAndOffersWhatItHoldsNow) {
  for (const auto& row : kTakenInRows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove(folder + "/taken.CUBE");
    ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("taken", path));
    clickSV(SV::Brushing);
    ASSERT_EQ(gCurrentSV, SV::Brushing);
    ModalDriver::clear();
    ASSERT_EQ(createBrushSubsetInW60(), createdNotice(gCube));
    if (row.updating) {
      form<Form060>().UpdateButton->click();
      Form060& w = form<Form060>();
      ASSERT_GT(w.List1->ListCount(), 0);
      w.List1->setListIndex(w.List1->ListCount() - 1);
      ASSERT_EQ(gBrushBoxMode, 2);
    }
    storeInAnotherProcess(path, &theOthersBrushSubset);

    clickSV(row.via);
    clickSV(SV::Brushing);
    ASSERT_EQ(gCurrentSV, SV::Brushing);
    EXPECT_TRUE(fileCube(path) == gCube) << "the move did not take in the other's subset";
    const std::vector<std::string> afterTheMove = w060Shown();
    EXPECT_TRUE(listsTheOthersSubset(afterTheMove)) << testing::PrintToString(afterTheMove);
    startAfresh(SV::Brushing);
    EXPECT_EQ(afterTheMove, w060Shown()) << "W60 after the move, against a fresh start";
    EXPECT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
    m001Shutdown();
  }
}


// ---- W64 and W104 after their store took in the other's subset ----

std::string addedNotice(const CubeRecord& c) { return " Subset \"" + lastSubsetOf(c) + "\" added to Cube."; }

// W64's Subset, confirmed in W126: W64's bar afterwards.
std::string w064AddSubset() {
  ModalDriver::script<Form126>(126, [](Form126& f) { f.CreateButton->click(); });
  form<Form064>().SubsetButton->click();
  QCoreApplication::processEvents();
  return FormRegistry::isLoaded(64) ? form<Form064>().StatusBar->Caption() : "W64 closed";
}

// The quantile measure's range reduced, as W104's list clicks reduce it.
void reduceQuantileRange() {
  const int16_t q = quantileMeasureInUse();
  gCube.MeasureRangeReduced(q) = 1;
  gCube.MeasureReducedMinimums(q) = 10;
  gCube.MeasureReducedMaximums(q) = 50;
}

// What W104 shows as W63's Range opens it: its bar and whether Subset and Clear are offered;
// `inside` runs while it is open, before it is read and closed.
struct RangeShown {
  std::string bar;
  bool subset = false, clear = false;
  bool operator==(const RangeShown&) const = default;
};
RangeShown w104Opened(const std::function<void(Form104&)>& inside = {}) {
  RangeShown shown{"W104 not shown"};
  ModalDriver::script<Form104>(104, [&](Form104& w) {
    if (inside) inside(w);
    if (!FormRegistry::isLoaded(104)) return;
    Form104& now = form<Form104>();
    shown = {now.MessageBar->Caption(), now.SubsetButton->Enabled(), now.ClearButton->Enabled()};
    now.CloseButton->click();
  });
  form<Form063>().RangeButton->click();
  QCoreApplication::processEvents();
  return shown;
}

std::string w104AddSubset() {
  reduceQuantileRange();
  std::string said;
  w104Opened([&](Form104& w) {
    ModalDriver::script<Form126>(126, [](Form126& f) { f.CreateButton->click(); });
    w.SubsetButton->click();
    said = FormRegistry::isLoaded(104) ? form<Form104>().MessageBar->Caption() : "W104 closed";
  });
  return said;
}

// A window whose store took in the other's subset, and a move after it: the notice of the store
// is then on no bar, and what the window shows is what a fresh start of its SV shows.
const struct {
  const char* name;
  SV sv;
  std::string (*store)();
  void (*move)();
  std::vector<std::string> (*shown)();  // what the window shows after the move, against a fresh start
} kAfterTheSubsetRows[] = {
    {"W64, the cells' order switched", SV::ZSpaceSliceArray, &w064AddSubset,
     [] { form<Form064>().DirX[1]->setValue(true); },
     [] { return std::vector<std::string>{form<Form064>().StatusBar->Caption()}; }},
    {"W64, Z-space Slice Array left and come back to", SV::ZSpaceSliceArray, &w064AddSubset,
     [] {
       StoreMoves::startSV(SV::Subsets);
       StoreMoves::startSV(SV::ZSpaceSliceArray);
     },
     [] {
       const Form064& w = form<Form064>();
       return std::vector<std::string>{w.StatusBar->Caption(), w.SubsetButton->Enabled() ? "Subset on" : "Subset off"};
     }},
    {"W104, another measure chosen by W65's Next", SV::SingleQuantilePlot, &w104AddSubset,
     [] {
       form<Form065>().NextButton_Click();
       QCoreApplication::processEvents();
     },
     [] {
       const RangeShown r = w104Opened();
       return std::vector<std::string>{r.bar, r.subset ? "Subset on" : "Subset off", r.clear ? "Clear on" : "Clear off"};
     }},
    {"W104, Single Quantile Plot left and come back to", SV::SingleQuantilePlot, &w104AddSubset,
     [] {
       StoreMoves::startSV(SV::Subsets);
       StoreMoves::startSV(SV::SingleQuantilePlot);
     },
     [] {
       const RangeShown r = w104Opened();
       return std::vector<std::string>{r.bar, r.subset ? "Subset on" : "Subset off", r.clear ? "Clear on" : "Clear off"};
     }},
};

TEST_F(StoreMoves, W64AndW104SayNoSubsetOfTheStoreBeforeAMove) {
  for (const auto& row : kAfterTheSubsetRows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove(folder + "/slices.CUBE");
    ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("slices", path));
    clickSV(row.sv);
    ASSERT_EQ(gCurrentSV, row.sv);
    ModalDriver::clear();
    storeInAnotherProcess(path, &theOthersSubset);
    const std::string said = row.store();
    ASSERT_EQ(said, addedNotice(fileCube(path)));
    EXPECT_EQ(fileCube(path).SubsetNames(gCube.Header.SubsetCount - 1), "Made by the other");

    row.move();
    ASSERT_EQ(gCurrentSV, row.sv);
    EXPECT_EQ(barsReading(said), std::vector<std::string>{}) << "the notice of the store before the move";
    const std::vector<std::string> afterTheMove = row.shown();
    for (const std::string& line : afterTheMove) EXPECT_NE(line, said);
    startAfresh(row.sv);
    EXPECT_EQ(afterTheMove, row.shown()) << "after the move, against a fresh start";
    EXPECT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
    m001Shutdown();
  }
}

}  // namespace store_moves

namespace store_moves {

// ---- The first click on another SV after the other's store ----

// Partition Measures keeps its diagram as its windows close: where the other program added
// subsets or measures meanwhile, that store has nothing of this program's to store and takes the
// other's cube in. The user's first click on another SV then opens that SV, on the cube as the
// file holds it, and the main window says what came in; nothing is asked, nothing reported, and
// no window of Partition Measures stays. The next store, a brush subset of this program's, keeps
// what the other stored: nothing takes back the file that the close took in. Rows: the other
// program's change, and what of it the file holds after the next store.
const struct {
  const char* name;
  void (*change)(CubeRecord&);
  bool (*kept)(const CubeRecord&);
} kLayoutChangesBeforeTheClick[] = {
    {"a subset added", &theOthersSubset,
     [](const CubeRecord& c) { return c.Header.SubsetCount >= 2 && c.SubsetNames(2) == "Made by the other"; }},
    {"a subset added and made active",
     [](CubeRecord& c) {
       theOthersSubset(c);
       c.Header.ActiveSubset = c.Header.SubsetCount;
     },
     [](const CubeRecord& c) { return c.Header.SubsetCount >= 2 && c.SubsetNames(2) == "Made by the other"; }},
    {"a measure added", [](CubeRecord& c) { appendMeasureInMemory(c, "Added by the other", 1000); },
     [](const CubeRecord& c) { return c.MeasureNames(c.Header.MeasureCount) == "Added by the other"; }},
    {"a measure renamed", [](CubeRecord& c) { c.MeasureNames(1) = "Renamed by the other"; },
     [](const CubeRecord& c) { return c.MeasureNames(1) == "Renamed by the other"; }},
    {"a slide added", [](CubeRecord& c) { appendSlideInMemory(c, "Slide of the other"); },
     [](const CubeRecord& c) { return c.Header.SlideCount == 1 && c.Slides(1).Head.Description.starts_with("Slide of the other"); }},
};

TEST_F(StoreMoves, TheFirstClickOnAnotherSVAfterTheOthersStoreLeavesPartitionMeasures) {
  for (const auto& row : kLayoutChangesBeforeTheClick) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove(folder + "/click.CUBE");
    ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("click", path));
    clickSV(SV::PartitionMeasures);
    ASSERT_EQ(gCurrentSV, SV::PartitionMeasures);
    ASSERT_TRUE(FormRegistry::isVisible(109));
    ModalDriver::clear();
    storeInAnotherProcess(path, row.change);

    clickSV(SV::Subsets);
    EXPECT_EQ(gCurrentSV, SV::Subsets) << "the click did not switch";
    EXPECT_EQ(form<MDIForm1>().List1->ListIndex(), svCatalogueRow(SV::Subsets) - 1);
    for (int n : {109, 201, 204, 206}) EXPECT_FALSE(FormRegistry::isLoaded(n)) << "W" << n << " stays";
    EXPECT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
    EXPECT_EQ(mainMessageText().rfind(" Another program changed the cube \"click.CUBE\"", 0), 0u) << mainMessageText();
    EXPECT_TRUE(fileCube(path) == gCube) << "the cube in memory is not the file's";

    clickSV(SV::Brushing);
    ASSERT_EQ(gCurrentSV, SV::Brushing);
    const std::string said = createBrushSubsetInW60();
    EXPECT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
    const CubeRecord onDisk = fileCube(path);
    EXPECT_TRUE(onDisk == gCube) << "the cube in memory is not the file's after the next store";
    EXPECT_EQ(said, createdNotice(onDisk));
    EXPECT_TRUE(row.kept(onDisk)) << "the next store took back the other's change";
    m001Shutdown();
  }
}

}  // namespace store_moves
