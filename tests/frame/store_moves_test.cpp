// A user who moves on after a store that took in another program's change (a process of its own
// stored between this program's opening of the cube and its store) sees in each window only what
// is held now: the notice of that store goes with the windows that said it, a window kept open
// through the windows' remake is opened again only where the SV opens it, and the store after
// the move says only what it stored itself.

#include <QCoreApplication>
#include <filesystem>
#include <set>
#include <string>

#include "../support/list_clicks.h"
#include "../support/region_subset.h"
#include "brushing/brush_box.h"
#include "brushing/ui/form060_brush_subsets.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "cube/cube_state.h"
#include "cube/ui/form013_select_cube_file.h"
#include "fresh_start_check.h"
#include "frame/startup.h"
#include "other_program.h"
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

// The last subset of the file as W60 names it ("XYZ-4").
std::string lastSubsetOf(const CubeRecord& c) {
  const SubsetRecord& s = c.Subsets(c.Header.SubsetCount);
  return subsetIdPrefix(s) + vbFormat(s.Id, "###0");
}

std::string createdNotice(const CubeRecord& c) { return " Brush Subset " + lastSubsetOf(c) + " has been created"; }

// W60's Create, the box applied in W90: W60's bar afterwards.
std::string createBrushSubset() {
  form<Form060>().CreateButton->click();
  if (gBrushBoxMode != 1) return "no Create mode";
  form<Form090>().ApplyButton->click();
  QCoreApplication::processEvents();
  if (!FormRegistry::isLoaded(60)) return "W60 closed";
  return form<Form060>().MessageBar->Caption();
}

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

// A click on the row of W13's list that names `name`, as the user clicks it.
bool selectCubeFile(const std::string& name) {
  ListGrid& list = *form<Form013>().List1;
  for (int row = 0; row < list.ListCount(); ++row)
    if (list.CellText(row, 0) == "file" && list.CellText(row, 1) == name) {
      clickListRow(list, row);
      QCoreApplication::processEvents();
      return true;
    }
  return false;
}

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
    {"the same cube selected again in Select Cube",
     [] {
       StoreMoves::startSV(SV::SelectCube);
       const std::string name = std::filesystem::path(gCubeFilePath).filename().string();
       ASSERT_TRUE(selectCubeFile(name)) << name;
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
      ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("moves", path));
      clickSV(SV::Brushing);
      ASSERT_EQ(gCurrentSV, SV::Brushing);
      ModalDriver::clear();
      storeInAnotherProcess(path, &theOthersSubset);
      const std::string merged = createBrushSubset();
      ASSERT_EQ(merged, createdNotice(fileCube(path)));
      ASSERT_TRUE(FormRegistry::isVisible(150)) << "W150 closed by the store";

      move.move();
      ASSERT_EQ(gCurrentSV, SV::Brushing);
      ASSERT_EQ(gNoCubeOpen, 0);
      EXPECT_EQ(barsReading(merged), std::vector<std::string>{}) << "the notice of the store before the move";
      const std::set<int> shownAfterTheMove = visibleWindows();

      storeInAnotherProcess(path, next.change);
      const std::string said = createBrushSubset();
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

}  // namespace store_moves
