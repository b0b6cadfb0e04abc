// The windows of the Partition Dimensions SV on a small cube opened from its file.

#include <gtest/gtest.h>

#include <QImage>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "cube/measure_choices.h"
#include "opened_cube_fixture.h"
#include "cube/cube_contents.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/ui/form009_dimensions.h"
#include "partitions/partition_state.h"
#include "../drawing/recording_picture.h"
#include "partitions/ui/form141_partition_measures.h"
#include "partitions/ui/form200_current_partition.h"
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
#include "plots/cell/scatter_display_settings.h"
#include "records/record_file.h"
#include "shell/ui/form052_pending_changes.h"
#include "subsets/ui/form149_dependencies.h"
#include "subsets/ui/subset_windows.h"
#include "shell/control_file.h"
#include "shell/start_values.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/sv_lifecycle.h"
#include "subsets/plot_data_arrays.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/colour_names.h"
#include "shell/screen_metrics.h"
#include "../support/empty_subset.h"
#include "../support/test_bytes.h"

namespace {

class PartitionWindows : public OpenedCubeWindowTest {
protected:
  void SetUp() override {
    OpenedCubeWindowTest::SetUp();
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
    ASSERT_NO_FATAL_FAILURE(openBuiltCube(f, "partition.CUBE"));
    setCurrentSV(SV::PartitionDimensions);
    gSelectedDimension = 1;
    for (Form* w : {static_cast<Form*>(&form<Form195>()), static_cast<Form*>(&form<Form196>()),
                    static_cast<Form*>(&form<Form197>()), static_cast<Form*>(&form<Form198>()),
                    static_cast<Form*>(&form<Form199>())})
      w->Show();
    m044InitForm195();
    m044RefreshPartitionDimension();
    m044InitForm196();
  }
  void addPart(const std::string& typed) {
    Form199& w = form<Form199>();
    w.Text1->setText(typed);
    int key = KeyCode::Return;
    w.Text1_KeyDown(key, 0);
  }
  // Parts A (v1, v2) and B (v3), and W202 with `name` typed and confirmed, ready to Add.
  Form202& twoPartsNamedInW202(const std::string& name) {
    addPart("A");
    assign({"v1", "v2"});
    addPart("B");
    assign({"v3"});
    m044InitForm202();
    Form202& w = form<Form202>();
    w.Text1->setText(name);
    int key = KeyCode::Return;
    w.Text1_KeyDown(key, 0);
    return w;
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
  EXPECT_EQ(workingPartition().PartitionPartCount, 2);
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
  EXPECT_EQ(c.Header.Partition.PartitionPartCount, 2);
  EXPECT_EQ(c.Header.Partition.PartitionSelectedPartName, "Warm");
  EXPECT_EQ(c.PartitionValueParts(3), 1);
}

// W197 can give values only to a current part: while the partition has none, whichever way it
// came to have none, a click in the value list enables neither Assign nor Fill, and the list
// takes no choice; once a part is added, the same click enables Assign and Fill.
TEST_F(PartitionWindows, W197AssignsOnlyWhileThereIsAPart) {
  struct Case {
    const char* name;
    std::function<void()> reach;
  };
  const Case cases[] = {
      {"no part yet", [] {}},
      {"last part removed",
       [this] {
         addPart("A");
         assign({"v1"});
         form<Form199>().RemoveButton->click();
       }},
      {"partition without parts shown again", [] { m044RefreshPartitionDimension(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setWorkingPartitionDimension(0);
    m044RefreshPartitionDimension();
    c.reach();
    ASSERT_EQ(workingPartition().PartitionPartCount, 0);
    Form197& w = form<Form197>();
    ASSERT_GT(w.List1->ListCount(), 0);
    w.List1->setSelected(0, true);
    w.List1_Click();
    EXPECT_FALSE(w.AssignButton->Enabled());
    EXPECT_FALSE(w.FillButton->Enabled());
    EXPECT_TRUE(w.List1->Locked());
    addPart("B");
    EXPECT_FALSE(w.List1->Locked());
    w.List1->setSelected(0, true);
    w.List1_Click();
    EXPECT_TRUE(w.AssignButton->Enabled());
    EXPECT_TRUE(w.FillButton->Enabled());
  }
}

// Leaving the SV and coming back builds W197 anew with nothing selected. What the user chose
// before (here a value assigned and then released again in W198) is no choice any more: Assign
// and Fill stay off until the user chooses, and an Assign that came anyway finds nothing chosen,
// gives no value to the part and stores nothing.
TEST_F(PartitionWindows, W197AfterAReturnActsOnlyOnANewChoice) {
  addPart("A");
  assign({"v2"});
  Form198& w198 = form<Form198>();
  ASSERT_EQ(w198.List1->ListCount(), 1);
  w198.List1->setSelected(0, true);
  w198.List1_Click();
  w198.RemoveButton->click();
  ASSERT_EQ(workingPartition().PartitionValueParts(2), 0);  // v2
  for (SV sv : {SV::Subsets, SV::PartitionDimensions}) {
    m003CloseCurrentSV();
    setCurrentSV(sv);
    m003StartCurrentSV();
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  }
  Form197& w = form<Form197>();
  ASSERT_TRUE(w.Visible());
  EXPECT_EQ(w.List1->SelCount(), 0);
  EXPECT_FALSE(w.AssignButton->Enabled());
  EXPECT_FALSE(w.FillButton->Enabled());
  const std::vector<uint8_t> fileBefore = RecordFile::open(path, RecordFile::Access::ReadOnly).readAll();
  w.AssignButton_Click();
  EXPECT_EQ(workingPartition().PartitionValueParts(2), 0);
  EXPECT_EQ(RecordFile::open(path, RecordFile::Access::ReadOnly).readAll(), fileBefore);
  // The user's own choice enables both again.
  w.List1->setSelected(1, true);
  w.List1_Click();
  EXPECT_TRUE(w.AssignButton->Enabled());
  EXPECT_TRUE(w.FillButton->Enabled());
}

TEST_F(PartitionWindows, W202AddsThePartsAsADimension) {
  Form202& w = twoPartsNamedInW202("Group");
  int key = KeyCode::Return;
  ASSERT_TRUE(w.AddButton->Enabled());
  w.AddButton_Click();
  EXPECT_EQ(w.MessageBar->Caption(), " New Dimension Added");
  EXPECT_EQ(dimensionCount(), 3);
  EXPECT_EQ(workingPartition().PartitionDimension, 3);
  EXPECT_EQ(workingPartition().PartitionPartCount, 0);
  EXPECT_TRUE(form<Form196>().RemoveButton->Enabled());
  CubeRecord c;
  readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), c);
  ASSERT_EQ(c.Header.DimensionCount, 3);
  EXPECT_EQ(c.DimensionValueCounts(3), 3);
  EXPECT_EQ(c.ValueLabels(3, 3), "Unassigned");
  EXPECT_EQ(c.Header.Partition.PartitionDimension, 3);
  // A name already used is refused.
  m044InitForm202();
  w.Text1->setText("kind");
  w.Text1_KeyDown(key, 0);
  EXPECT_EQ(w.MessageBar->Caption(), " This name is already being used");
  EXPECT_FALSE(w.AddButton->Enabled());
}


// Parts added as a dimension (W202) and that dimension removed again (W196, W149) give back the
// cube file as it was before the partition was made, byte for byte: no stored partition of the
// removed dimension stays behind, and the separation the user chose (Kind, while the new
// dimension was the selected one) stays chosen.
TEST_F(PartitionWindows, APartsDimensionAddedAndRemovedGivesBackTheFile) {
  setSeparationDimension(1);
  const std::vector<uint8_t> before = fileBytes(path);
  twoPartsNamedInW202("Group").AddButton_Click();
  ASSERT_EQ(dimensionCount(), 3);
  ASSERT_EQ(gSelectedDimension, 3);
  bool removed = false;
  ModalDriver::script<Form149>(149, [&](Form149& f) {
    removed = f.RemoveButton->Enabled();
    f.RemoveButton->click();
  });
  form<Form196>().RemoveButton_Click();
  ASSERT_TRUE(removed);
  ASSERT_EQ(dimensionCount(), 2);
  EXPECT_EQ(separationDimensionInUse(), 1);
  EXPECT_EQ(measureChoices().SeparationDimension, 1);
  const std::vector<uint8_t> after = fileBytes(path);
  ASSERT_EQ(after.size(), before.size());
  size_t differing = 0;
  for (size_t i = 0; i < after.size(); ++i) differing += after[i] != before[i];
  EXPECT_EQ(differing, 0u);
}

// Points of W200's picture in a colour given as red + 256 green + 65536 blue.
int w200PixelsOf(int32_t colour) {
  const QImage& image = form<Form200>().Pic1->image();
  const QRgb wanted = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF);
  return n;
}

// The parts become the new dimension's values and the new partition has none: W200 is drawn
// again at once, and no point keeps a part colour.
TEST_F(PartitionWindows, W202RedrawsW200WithoutTheOldParts) {
  Form200& plot = form<Form200>();
  plot.Show();
  addPart("A");
  assign({"v1", "v2"});  // A is current: light red
  addPart("B");
  assign({"v3"});  // B is current: blue, A light red
  m044InitForm200();
  ASSERT_GT(w200PixelsOf(0x8080FF), 0);
  ASSERT_GT(w200PixelsOf(0xFF0000), 0);
  m044InitForm202();
  Form202& w = form<Form202>();
  w.Text1->setText("Group");
  int key = KeyCode::Return;
  w.Text1_KeyDown(key, 0);
  w.AddButton_Click();
  ASSERT_EQ(w.MessageBar->Caption(), " New Dimension Added");
  EXPECT_EQ(w200PixelsOf(0x8080FF), 0);
  EXPECT_EQ(w200PixelsOf(0xFF0000), 0);
  EXPECT_GT(w200PixelsOf(0xC0C0C0), 0) << "every point in no part";
}

// W196 to W199 give their list what the controls above and below it leave of the window; the
// bars take the list's width and Help keeps to the right edge.
TEST_F(PartitionWindows, ListWindowsGiveTheirListTheRoomTheControlsLeave) {
  struct Parts {
    Form& window;
    ListGrid& list;
    PushButton& help;
    std::vector<Panel3D*> bars;
  };
  struct Case {
    const char* name;
    Parts (*parts)();
  } cases[] = {
      {"W196", [] { Form196& w = form<Form196>(); return Parts{w, *w.List1, *w.HelpButton, {w.MessageBar.get()}}; }},
      {"W197", [] { Form197& w = form<Form197>(); return Parts{w, *w.List1, *w.HelpButton, {w.StatusBar.get()}}; }},
      {"W198", [] { Form198& w = form<Form198>(); return Parts{w, *w.List1, *w.HelpButton, {w.StatusBar.get()}}; }},
      {"W199", [] {
         Form199& w = form<Form199>();
         return Parts{w, *w.List1, *w.HelpButton, {w.MessageBar.get(), w.StatusBar.get()}};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Parts p = c.parts();
    const int listWidth = p.list.Width(), listHeight = p.list.Height();
    p.window.Move(p.window.Left(), p.window.Top(), p.window.Width() + 600, p.window.Height() + 900);
    EXPECT_EQ(p.list.Width(), listWidth + 600);
    EXPECT_EQ(p.list.Height(), listHeight + 900);
    for (Panel3D* bar : p.bars) EXPECT_EQ(bar->Width(), p.list.Width());
    EXPECT_EQ(p.help.Left() + 375, p.list.Left() + p.list.Width());
  }
}

// W203 sets the symbol size in the header and keeps its place in each partition SV's own slot.
TEST_F(PartitionWindows, W203StoresTheSymbolSizeAndItsPlacePerSV) {
  struct Case {
    SV sv;
    int slot;
    int option;
  };
  for (const Case& c : {Case{SV::PartitionDimensions, 203, 2}, Case{SV::PartitionMeasures, 455, 3}}) {
    SCOPED_TRACE(svKeyText(c.sv));
    setCurrentSV(c.sv);
    float left = -1;
    ModalDriver::script<Form203>(203, [&](Form203& w) {
      w.SX[size_t(c.option)]->userClicked();
      w.Move(1500 + c.slot, 900, w.Width(), w.Height());
      left = float(w.Left());
      w.CloseButton->click();
    });
    m044ShowForm203();
    EXPECT_EQ(scatterDisplaySettings().ScatterSymbolSize, c.option);
    EXPECT_EQ(gControl.WindowLeft(c.slot), left);
    CubeRecord cube;
    readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), cube);
    EXPECT_EQ(cube.Header.ScatterDisplay.ScatterSymbolSize, c.option);
  }
}

// W9's Remove names the offered dimension in W149; the partition stays on its own dimension when
// cancelled and follows it after a removal.
TEST_F(PartitionWindows, W9RemoveLeavesThePartitionOnItsDimension) {
  gSelectedDimension = 2;
  setWorkingPartitionDimension(0);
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
    EXPECT_EQ(workingPartition().PartitionDimension, remove ? 1 : 2);
    EXPECT_EQ(workingPartition().PartitionPartCount, 1);
  }
  CubeRecord c;
  readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), c);
  EXPECT_EQ(c.Header.Partition.PartitionDimension, 1);
  EXPECT_EQ(c.DimensionNames(1), "Shade");
}

// W200 draws the records of no part first in grey, then the other parts, the current part last.
TEST_F(PartitionWindows, W200DrawsTheCurrentPartOnTop) {
  addPart("Warm");
  addPart("Cold");
  assign({"v1", "v2"});  // Cold, current
  Form199& w199 = form<Form199>();
  w199.List1->setListIndex(0);
  w199.List1_Click();  // Warm becomes current
  assign({"v3"});
  gTwipsPerPixel = 15;
  gCube.Header.ScatterDisplay.ScatterSymbolSize = 1;
  gPlotWidth = 6720;
  gPlotHeight = 6720;
  RecordingPicture pic;
  m044LockedInitForm200(pic);
  std::vector<int32_t> colours;
  for (const std::string& call : pic.calls)
    if (call.rfind("Circle", 0) == 0) {
      EXPECT_NE(call.find(" 45 c"), std::string::npos) << call;  // 3 pixels
      colours.push_back(std::stoi(call.substr(call.rfind(" c") + 2)));
    }
  // v4 and the missing value are grey; v1, v2 (Cold) light red; v3 (Warm) blue.
  const std::vector<int32_t> expected = {0xC0C0C0, 0xC0C0C0, 0x8080FF, 0x8080FF, 0x8080FF,
                                         0x8080FF, 0x8080FF, 0x8080FF, 0xFF0000, 0xFF0000};
  EXPECT_EQ(colours, expected);
  EXPECT_EQ(gPlotPointCount, 10);
}

TEST_F(PartitionWindows, W200OnAnEmptySubsetDrawsTheFrameAndSaysSo) {
  Form200& w = form<Form200>();
  w.Show();
  appendEmptySubsetAsActive();
  useScaleMode(2);
  m044InitForm200();
  EXPECT_EQ(scaleModeInUse(), 2);
  EXPECT_EQ(w.MessageBar->Caption(), " Subset is EMPTY: it contains no records.");
  EXPECT_EQ(w.MessageBar->BackColor(), gWarningBackColour);
  EXPECT_EQ(gPlotPointCount, 0);
  // The frame's grey corner is drawn; the white data area holds no point.
  EXPECT_EQ(w.Pic1->Point(100, 100), 0xE0E0E0);
  RecordingPicture pic;
  m044LockedInitForm200(pic);
  for (const std::string& call : pic.calls) EXPECT_NE(call.rfind("Circle", 0), 0u) << call;
}

// A choice of measure in W141 or W142 redraws the plot of the partition SV that is current, and
// nothing in any other SV.
TEST_F(PartitionWindows, MeasureListsRedrawThePlotOfTheirSV) {
  int w109 = 0, w200 = 0;
  installSVProcedure(SVProc::m043InitForm109, [&] { ++w109; });
  installSVProcedure(SVProc::m044InitForm200, [&] { ++w200; });
  struct Case {
    SV sv;
    int w109;
    int w200;
  };
  for (const Case& c : {Case{SV::PartitionMeasures, 1, 0}, Case{SV::PartitionDimensions, 0, 1},
                        Case{SV::SingleScatterPlot, 0, 0}}) {
    SCOPED_TRACE(svKeyText(c.sv));
    setCurrentSV(c.sv);
    w109 = w200 = 0;
    m043InitForm141();
    form<Form141>().NextButton_Click();
    EXPECT_EQ(w109, c.w109);
    EXPECT_EQ(w200, c.w200);
    EXPECT_EQ(gCube.Header.Choices.BaseMeasure, measureChoices().BaseMeasure);
  }
  installSVProcedure(SVProc::m043InitForm109, {});
  installSVProcedure(SVProc::m044InitForm200, {});
}

// W198's rows are the current part's values: its click enables Remove and leaves W197's chosen
// rows alone; Remove releases the rows selected in W198 itself.
TEST_F(PartitionWindows, W198RemovesItsOwnSelectedValues) {
  addPart("A");
  assign({"v1", "v2"});
  const int32_t chosenBefore = gChosenValueRowCount;
  const std::vector<int32_t> rowsBefore(gChosenValueRows.begin(), gChosenValueRows.end());
  Form198& w = form<Form198>();
  ASSERT_EQ(w.List1->ListCount(), 2);
  EXPECT_FALSE(w.RemoveButton->Enabled());
  w.List1->setSelected(1, true);  // v2
  w.List1_Click();
  EXPECT_TRUE(w.RemoveButton->Enabled());
  EXPECT_EQ(gChosenValueRowCount, chosenBefore);
  EXPECT_EQ(std::vector<int32_t>(gChosenValueRows.begin(), gChosenValueRows.end()), rowsBefore);
  w.RemoveButton->click();
  ASSERT_EQ(w.List1->ListCount(), 1);
  EXPECT_EQ(w.List1->CellText(0, 1), "v1");
  CubeRecord c;
  readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), c);
  EXPECT_EQ(c.PartitionValueParts(2), 0);  // v2
  EXPECT_EQ(c.PartitionValueParts(1), 1);
}

}  // namespace
