// The windows of the Partition Dimensions SV on a small cube opened from its file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../cube/cube_test_support.h"
#include "../shell_ui/shell_ui_fixture.h"
#include "cube/cube_contents.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/ui/form009_dimensions.h"
#include "partitions/partition_state.h"
#include "partitions/ui/form202_add_dimension.h"
#include "partitions/ui/form203_partition_display.h"
#include "platform/controls/check_box.h"
#include "drawing/scatter_cell_inputs.h"
#include "partitions/ui/partition_windows.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/core/input_codes.h"
#include "platform/listgrid/list_grid.h"
#include "records/record_file.h"
#include "shell/ui/form052_pending_changes.h"
#include "subsets/ui/form149_dependencies.h"
#include "subsets/ui/subset_windows.h"
#include "shell/control_file.h"
#include "shell/start_values.h"
#include "workspaces/current_sv.h"

namespace {

class PartitionWindows : public ShellWindowTest {
protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    m001OpenControlFile();
    m001SetMessageColours();
    installPartitionWindows();
    installSubsetWindows();
    // Kind: v1 x3, v2 x3, v3 x2, v4 x1, one missing.
    ImportFixture f;
    f.records = 10;
    f.dimensions = {{"Kind", 2, {"v1", "v2", "v3", "v1", "v2", "v3", "v1", "v2", "v4", ""}},
                    {"Shade", 2, {"a", "b", "a", "b", "a", "b", "a", "b", "a", "b"}}};
    f.measures = {{"Weight", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};
    buildCube(f);
    path = folder + "/partition.CUBE";
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    gCubeFilePath = path;
    gCubeFolder = folder + "/";
    int16_t status = -1;
    std::string message;
    m007LoadCube(status, message);
    ASSERT_EQ(status, 0) << message;
    setCurrentSV("PartitionDimensions");
    gSelectedDimension = 1;
    for (Form* w : {static_cast<Form*>(&form<Form195>()), static_cast<Form*>(&form<Form196>()),
                    static_cast<Form*>(&form<Form197>()), static_cast<Form*>(&form<Form198>()),
                    static_cast<Form*>(&form<Form199>())})
      w->Show();
    m044InitForm195();
    m044RefreshPartitionDimension();
    m044InitForm196();
  }
  void TearDown() override {
    ShellWindowTest::TearDown();
    openCubeFile().close();
    gCubeFilePath.clear();
    gCubeFolder.clear();
    gOpenCubeFilePath.clear();
    gNoCubeOpen = 1;
  }
  void addPart(const std::string& typed) {
    Form199& w = form<Form199>();
    w.Text1->setText(typed);
    int key = KeyCode::Return;
    w.Text1_KeyDown(key, 0);
  }
  // Selects the rows of W197 whose value label is among `labels` and assigns them.
  void assign(const std::vector<std::string>& labels) {
    Form197& w = form<Form197>();
    for (int row = 0; row < w.List1->ListCount(); ++row) {
      const std::string label = w.List1->CellText(row, 2);
      w.List1->setSelected(row, std::find(labels.begin(), labels.end(), label) != labels.end());
    }
    w.List1_Click();
    w.AssignButton->click();
  }
  std::string path;
};

TEST_F(PartitionWindows, PartsAreNamedAssignedAndStored) {
  Form199& w199 = form<Form199>();
  EXPECT_EQ(w199.MessageBar->Caption(), " 0 parts specified");
  EXPECT_EQ(form<Form198>().StatusBar->Caption(), " No Part Specified");
  EXPECT_FALSE(form<Form195>().AddButton->Enabled());
  addPart("Warm");
  addPart("Cold");
  EXPECT_EQ(w199.MessageBar->Caption(), " 2 parts specified");
  addPart(" warm ");
  EXPECT_EQ(w199.MessageBar->Caption(), " This part name is already used");
  EXPECT_EQ(w199.MessageBar->BackColor(), gWarningBackColour);
  EXPECT_EQ(w199.MessageBar->ForeColor(), gWarningForeColour);
  EXPECT_EQ(gPartitionPartCount, 2);
  assign({"v1", "v2"});  // Cold is current
  w199.List1->setListIndex(0);
  w199.List1_Click();  // Warm
  assign({"v3"});
  EXPECT_EQ(form<Form198>().StatusBar->Caption(), " Part \"Warm\"");
  EXPECT_TRUE(form<Form195>().AddButton->Enabled());
  Form197& w197 = form<Form197>();
  for (int row = 0; row < w197.List1->ListCount(); ++row) {
    const std::string label = w197.List1->CellText(row, 2);
    const int32_t colour = w197.List1->RowBackColor(row);
    if (label == "v4")
      EXPECT_TRUE(colour != 0xFFC0C0 && colour != 0xC0E0FF) << label;
    else
      EXPECT_EQ(colour, label == "v3" ? 0xFFC0C0 : 0xC0E0FF) << label;
  }
  // Stored at once: the file holds the parts.
  CubeRecord c;
  readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), c);
  EXPECT_EQ(c.Header.PartitionPartCount, 2);
  EXPECT_EQ(c.Header.PartitionSelectedPartName, "Warm");
  EXPECT_EQ(c.PartitionValueParts(3), 1);
}

TEST_F(PartitionWindows, W202AddsThePartsAsADimension) {
  addPart("A");
  assign({"v1", "v2"});
  addPart("B");
  assign({"v3"});
  m044InitForm202();
  Form202& w = form<Form202>();
  w.Text1->setText("Group");
  int key = KeyCode::Return;
  w.Text1_KeyDown(key, 0);
  ASSERT_TRUE(w.AddButton->Enabled());
  w.AddButton_Click();
  EXPECT_EQ(w.MessageBar->Caption(), " New Dimension Added");
  EXPECT_EQ(gDimensionCount, 3);
  EXPECT_EQ(gPartitionDimension, 3);
  EXPECT_EQ(gPartitionPartCount, 0);
  EXPECT_TRUE(form<Form196>().RemoveButton->Enabled());
  CubeRecord c;
  readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), c);
  ASSERT_EQ(c.Header.DimensionCount, 3);
  EXPECT_EQ(c.DimensionValueCounts(3), 3);
  EXPECT_EQ(c.ValueLabels(3, 3), "Unassigned");
  EXPECT_EQ(c.Header.PartitionDimension, 3);
  // A name already used is refused.
  m044InitForm202();
  w.Text1->setText("kind");
  w.Text1_KeyDown(key, 0);
  EXPECT_EQ(w.MessageBar->Caption(), " This name is already being used");
  EXPECT_FALSE(w.AddButton->Enabled());
}

// W203 sets the symbol size in the header and keeps its place in each partition SV's own slot.
TEST_F(PartitionWindows, W203StoresTheSymbolSizeAndItsPlacePerSV) {
  struct Case {
    const char* sv;
    int slot;
    int option;
  };
  for (const Case& c : {Case{"PartitionDimensions", 203, 2}, Case{"PartitionMeasures", 455, 3}}) {
    SCOPED_TRACE(c.sv);
    setCurrentSV(c.sv);
    float left = -1;
    ModalDriver::script<Form203>(203, [&](Form203& w) {
      w.SX[size_t(c.option)]->userClicked();
      w.Move(1500 + c.slot, 900, w.Width(), w.Height());
      left = float(w.Left());
      w.CloseButton->click();
    });
    m044ShowForm203();
    EXPECT_EQ(gScatterSymbolSize, c.option);
    EXPECT_EQ(gControl.WindowLeft(c.slot), left);
    CubeRecord cube;
    readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), cube);
    EXPECT_EQ(cube.Header.ScatterSymbolSize, c.option);
  }
}

// W9's Remove names the offered dimension in W149 through the partition's dimension number; the
// partition gets its own back when cancelled and follows its dimension after a removal.
TEST_F(PartitionWindows, W9RemoveLeavesThePartitionOnItsDimension) {
  gSelectedDimension = 2;
  gPartitionDimension = 0;
  m044RefreshPartitionDimension();  // Shade
  addPart("A");
  gCube.Header.OriginalDimensionCount = 0;
  for (bool remove : {false, true}) {
    SCOPED_TRACE(remove ? "removed" : "cancelled");
    gSelectedDimension = 1;
    m007InitForm009();
    std::string named;
    ModalDriver::script<Form149>(149, [&](Form149& w) {
      named = w.StatusBar->Caption();
      if (remove)
        w.RemoveButton->click();
      else
        w.CloseButton->click();
    });
    form<Form009>().RemoveButton_Click();
    EXPECT_EQ(named, " Remove \"Kind\"");
    EXPECT_EQ(gPartitionDimension, remove ? 1 : 2);
    EXPECT_EQ(gPartitionPartCount, 1);
  }
  CubeRecord c;
  readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), c);
  EXPECT_EQ(c.Header.PartitionDimension, 1);
  EXPECT_EQ(c.DimensionNames(1), "Shade");
}

}  // namespace
