// What a window says it stored, after a store that took in another program's change (a process of
// its own stored it between this program's opening of the cube and its store) as after a plain
// one: the window's own line names its change under the number the store gave it, and the windows
// open after a plain store stay open.

#include <QCoreApplication>
#include <filesystem>
#include <string>

#include "../support/region_subset.h"
#include "brushing/brush_box.h"
#include "brushing/ui/form060_brush_subsets.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "brushing/ui/form150_defined_brush.h"
#include "cube/cube_state.h"
#include "frame/startup.h"
#include "partitions/ui/form116_name_regions.h"
#include "partitions/ui/form201_partition_measures_svm.h"
#include "partitions/ui/form202_add_dimension.h"
#include "partitions/ui/form204_divider_diagrams.h"
#include "platform/controls/text_box.h"
#include "platform/core/input_codes.h"
#include "platform/runtime/text.h"
#include "other_program.h"
#include "user_steps.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/ui/form063_sv_manager.h"
#include "plots/quantile/ui/form104_univariate_range.h"
#include "plots/zspace/ui/form064_slice_array.h"
#include "shell/error_state.h"
#include "subsets/ui/form126_confirm_create.h"
#include "whole_program_fixture.h"

namespace store_messages {

// What the other program stores before this one's window stores: nothing (a plain store, whose
// line is the reference), a subset of its own (this program's subset then follows it, under the
// next number and identifier), or a rename.
struct OtherStore {
  const char* name;
  void (*change)(CubeRecord&);
};

void othersSubset(CubeRecord& c) { addRegionSubset(c, "Made by the other"); }

const OtherStore kOtherStores[] = {
    {"a plain store", nullptr},
    {"the other added a subset", &othersSubset},
    {"the other renamed a measure", [](CubeRecord& c) { c.MeasureNames(2) = "Y_A"; }},
};

// The last subset of the file as the windows name it ("XYZ-4").
std::string lastSubsetLabel(const CubeRecord& c) {
  const SubsetRecord& s = c.Subsets(c.Header.SubsetCount);
  return subsetIdPrefix(s) + vbFormat(s.Id, "###0");
}

// A window that says what it stored: what the user does before the other program stores, the
// store itself, and the line the window shows afterwards (read where the user reads it: a dialog
// before it closes), with what it should say from the file's cube.
struct StoringWindow {
  const char* name;
  SV sv;
  void (*ready)();
  std::string (*storeAndRead)();
  std::string (*expected)(const CubeRecord& file);
  int staysOpen = 0;  // a window open after the store, besides the one that says it (0 none)
};

void nothingBefore() {}

std::string w064Subset() {
  ModalDriver::script<Form126>(126, [](Form126& f) { f.CreateButton->click(); });
  form<Form064>().SubsetButton->click();
  QCoreApplication::processEvents();
  if (!FormRegistry::isLoaded(64)) return "W64 closed";
  return form<Form064>().StatusBar->Caption();
}


// A brush subset of this program's, made by a plain store, picked in W60's list to be updated.
void brushSubsetPicked() {
  form<Form060>().CreateButton->click();
  form<Form090>().ApplyButton->click();
  QCoreApplication::processEvents();
  form<Form060>().UpdateButton->click();
  Form060& w = form<Form060>();
  if (w.List1->ListCount() > 0) w.List1->setListIndex(w.List1->ListCount() - 1);
  // The box made smaller, as a drag of its corner makes it: the update changes the subset.
  gBrushBox.Width /= 2;
  gBrushBox.Height /= 2;
  gBrushBox.Right = gBrushBox.Left + gBrushBox.Width;
  gBrushBox.Bottom = gBrushBox.Top + gBrushBox.Height;
}

std::string w060Update() {
  if (gBrushBoxMode != 2) return "no Update mode";
  form<Form090>().ApplyButton->click();
  QCoreApplication::processEvents();
  if (!FormRegistry::isLoaded(60)) return "W60 closed";
  return form<Form060>().MessageBar->Caption();
}

// W104 over a reduced range of the quantile measure, as its list clicks set one.
std::string w104Subset() {
  const int16_t q = quantileMeasureInUse();
  gCube.MeasureRangeReduced(q) = 1;
  gCube.MeasureReducedMinimums(q) = 10;
  gCube.MeasureReducedMaximums(q) = 50;
  std::string said = "W104 not shown";
  ModalDriver::script<Form104>(104, [&](Form104& w) {
    ModalDriver::script<Form126>(126, [](Form126& f) { f.CreateButton->click(); });
    w.SubsetButton->click();
    said = FormRegistry::isLoaded(104) ? form<Form104>().MessageBar->Caption() : "W104 closed";
    form<Form104>().CloseButton->click();
  });
  form<Form063>().RangeButton->click();
  return said;
}

const StoringWindow kStoringWindows[] = {
    {"W64 Subset", SV::ZSpaceSliceArray, &nothingBefore, &w064Subset,
     [](const CubeRecord& c) { return " Subset \"" + lastSubsetLabel(c) + "\" added to Cube."; }},
    {"W60 Create", SV::Brushing, &nothingBefore, &createBrushSubsetInW60,
     [](const CubeRecord& c) { return " Brush Subset " + lastSubsetLabel(c) + " has been created"; }, 150},
    {"W60 Update", SV::Brushing, &brushSubsetPicked, &w060Update,
     [](const CubeRecord& c) {
       return " Brush Subset B-" + vbFormat(c.Subsets(c.Header.BrushSubset).Id, "###0") + " has been updated";
     },
     150},
    {"W104 Subset", SV::SingleQuantilePlot, &nothingBefore, &w104Subset,
     [](const CubeRecord& c) { return " Subset \"" + lastSubsetLabel(c) + "\" added to Cube."; }},
};

class StoreMessages : public WholeProgramFixture {};

TEST_F(StoreMessages, EveryWindowSaysWhatItStoredAfterAStoreThatTookInTheOthersChangeAsAfterAPlainOne) {
  for (const StoringWindow& window : kStoringWindows)
    for (const OtherStore& other : kOtherStores) {
      SCOPED_TRACE(std::string(window.name) + ", " + other.name);
      const std::string path = folder + "/said.CUBE";
      std::filesystem::remove(path);
      ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/said.csv", sixtyRecordCubeText(), path));
      ASSERT_TRUE(m001Main(path));
      clickSV(window.sv);
      ASSERT_EQ(gCurrentSV, window.sv);
      window.ready();
      const int16_t subsetsBefore = gCube.Header.SubsetCount;
      ModalDriver::clear();
      storeInAnotherProcess(path, other.change);

      const std::string said = window.storeAndRead();
      EXPECT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
      EXPECT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
      EXPECT_EQ(gNoCubeOpen, 0);
      EXPECT_EQ(gCurrentSV, window.sv);
      const CubeRecord onDisk = fileCube(path);
      EXPECT_TRUE(onDisk == gCube) << "the cube in memory is not the file's";
      if (other.change == &othersSubset) {
        ASSERT_GT(onDisk.Header.SubsetCount, subsetsBefore);
        EXPECT_EQ(onDisk.SubsetNames(subsetsBefore + 1), "Made by the other") << "the other's subset lost its number";
      }
      EXPECT_EQ(said, window.expected(onDisk));
      if (window.staysOpen != 0) {
        EXPECT_TRUE(FormRegistry::isVisible(window.staysOpen)) << "W" << window.staysOpen << " closed";
      }
      // W150 shows the bounds of the box stored, as a plain store leaves it.
      if (window.staysOpen == 150 && FormRegistry::isLoaded(150)) {
        const std::string bounds = form<Form150>().BaseMinBar->Caption();
        EXPECT_EQ(bounds.rfind(" MIN = ", 0), 0u) << bounds;
      }
      m001Shutdown();
    }
}

// ---- W204 beside W116 ----

// The name W204's list shows for part 1 of the current diagram.
std::string w204FirstPart() {
  if (!FormRegistry::isLoaded(204)) return "W204 closed";
  const ListGrid& list = *form<Form204>().List1;
  return list.ListCount() > 0 ? list.List(0) : "";
}

// W204 lists the parts of the current diagram; a part renamed in W116 (Name Regions, open over it
// from W201's Add) is listed so at once, and so it stays after a store made while W116 is open (a
// dimension added from the parts through W202, which takes in another program's change), until
// W116 closes and the names go back to their defaults.
TEST_F(StoreMessages, W204ListsAPartRenamedInW116WhileW116IsOpen) {
  for (const OtherStore& other : kOtherStores) {
    SCOPED_TRACE(other.name);
    const std::string path = folder + "/parts.CUBE";
    std::filesystem::remove(path);
    ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/parts.csv", sixtyRecordCubeText(), path));
    ASSERT_TRUE(m001Main(path));
    clickSV(SV::PartitionMeasures);
    ASSERT_EQ(gCurrentSV, SV::PartitionMeasures);
    const std::string before = w204FirstPart();
    ASSERT_EQ(before.find("Lowest"), std::string::npos) << before;
    ModalDriver::clear();
    std::string renamed, stored;
    ModalDriver::script<Form116>(116, [&](Form116& w) {
      w.List1->setListIndex(0);
      w.Text1->setText("Lowest");
      int key = KeyCode::Return;
      w.Text1_KeyDown(key, 0);
      renamed = w204FirstPart();
      storeInAnotherProcess(path, other.change);
      ModalDriver::script<Form202>(202, [&](Form202& add) {
        add.Text1->setText("Parted");
        int enter = KeyCode::Return;
        add.Text1_KeyDown(enter, 0);
        add.AddButton->click();
        stored = w204FirstPart();
        add.CloseButton->click();
      });
      w.AddButton->click();
    });
    form<Form201>().AddButton->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
    EXPECT_NE(renamed.find("Lowest"), std::string::npos) << "W204 after the rename: " << renamed;
    EXPECT_NE(stored.find("Lowest"), std::string::npos) << "W204 after the store: " << stored;
    const std::string closed = w204FirstPart();
    EXPECT_EQ(closed.find("Lowest"), std::string::npos) << "W204 once W116 closed: " << closed;
    const CubeRecord onDisk = fileCube(path);
    EXPECT_TRUE(onDisk == gCube) << "the cube in memory is not the file's";
    EXPECT_EQ(Trim(onDisk.ValueLabels(1, onDisk.Header.DimensionCount)), "Lowest");
    m001Shutdown();
  }
}

}  // namespace store_messages
