// The Partition Measures SV on a small cube opened from its file: W109's drawing, W204's parts
// list, and the parts of a divider diagram added as a new dimension through W202.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cube/cube_texts.h"
#include "cube/measure_choices.h"
#include "opened_cube_fixture.h"
#include "../drawing/recording_picture.h"
#include "cube/cube_contents.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "drawing/scatter_cell_inputs.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/partition_defaults.h"
#include "partitions/partition_dimension.h"
#include "partitions/ui/diagram_windows.h"
#include "partitions/ui/form109_current_partition.h"
#include "partitions/ui/form202_add_dimension.h"
#include "partitions/ui/form204_divider_diagrams.h"
#include "partitions/ui/partition_measures_windows.h"
#include "partitions/ui/partition_windows.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/core/input_codes.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "records/record_file.h"
#include "shell/control_file.h"
#include "shell/screen_metrics.h"
#include "shell/start_values.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list_state.h"
#include "workspaces/current_sv.h"
#include "../support/empty_subset.h"

namespace {

// Every test starts on a freshly opened cube file of ten records with one dimension, Kind, and two
// measures, and with Partition Measures as the current SV. The helpers put diagram 4 into the
// state a drawing would leave and then drive W202, so the tests of a new dimension need no picture
// at all.
class PartitionMeasuresSV : public OpenedCubeWindowTest {
protected:
  void SetUp() override {
    OpenedCubeWindowTest::SetUp();
    m001OpenControlFile();
    m001SetMessageColours();
    m043InitPartColors();
    m043InitRegionNames();
    installPartitionWindows();
    installPartitionMeasuresWindows();
    installDiagramWindows();
    ImportFixture f;
    f.records = 10;
    // Kind has four values: v1 in four records, v2 in three, v3 in two and v4 in one. As it is the
    // only dimension, the first one a test adds becomes number 2.
    f.dimensions = {{"Kind", 2, {"v1", "v2", "v3", "v1", "v2", "v3", "v1", "v2", "v4", "v1"}}};
    // Height is 11 minus Weight, so no two records share a point when the two are plotted against
    // each other.
    f.measures = {{"Weight", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                  {"Height", 0, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}}};
    // An ASSERT inside openBuiltCube only leaves that helper. Without this wrapper SetUp would go
    // on with a cube that failed to open.
    ASSERT_NO_FATAL_FAILURE(openBuiltCube(f, "measures.CUBE"));
    setCurrentSV(SV::PartitionMeasures);
    gTwipsPerPixel = 15;
  }
  // Four sectors, the records' parts as a drawing would leave them.
  void fourSectors(const std::vector<int16_t>& parts, int32_t unassignedCounted) {
    // Four sectors make five parts, the fifth being "Unassigned". The kind is chosen and its list
    // built before the counts are filled in, and the counts are cleared because a test may call
    // this several times.
    setCurrentDiagram(4);
    m047BuildPartsList(4);
    gDiagram4RecordParts.ReDim(1, recordCount());
    diagramEdits().Diagram4PartRecordCounts.fill(0);
    for (int32_t r = 1; r <= recordCount(); ++r) {
      // The vector counts from 0 and the record array from 1, so record r takes entry r - 1.
      gDiagram4RecordParts(r) = parts[size_t(r - 1)];
      // A 0 means the record lies in no part. It is stored as it is but not counted here, so the
      // unassigned records appear in the counts only through the next step.
      if (parts[size_t(r - 1)] >= 1) ++diagramEdits().Diagram4PartRecordCounts(parts[size_t(r - 1)]);
    }
    // The count of part 5 comes from the caller and may contradict the zeros in the parts. That is
    // how a drawing broken off halfway is imitated.
    diagramEdits().Diagram4PartRecordCounts(5) = unassignedCounted;
  }
  // W202 in this SV: a name typed and confirmed, then Add.
  Form202& addThroughW202(const std::string& name) {
    m044InitForm202();
    Form202& w = form<Form202>();
    w.Text1->setText(name);
    int key = KeyCode::Return;
    w.Text1_KeyDown(key, 0);
    // A refused name leaves Add disabled, and the click is then left out. The caller learns the
    // outcome from the message bar of the returned window.
    if (w.AddButton->Enabled()) w.AddButton_Click();
    return w;
  }
};

// W204 lists the parts of the current kind: number, name and records, the last row grey.
TEST_F(PartitionMeasuresSV, W204ListsThePartsOfTheCurrentKind) {
  struct Case {
    const char* name;
    int16_t kind;
    int16_t regions;
    const char* status;
    std::vector<std::string> firstNames;
  };
  const Case cases[] = {
      {"twelve sectors", 4, 12, " 13 Parts", {"Region 1", "Region 2"}},
      {"two curved dividers", 1, 2, " 4 Parts", {"Outside Region 1", "Region 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCurrentDiagram(c.kind);
    diagramBuildPartsList(c.kind);
    // The number of regions comes from the case: twelve sectors and "Unassigned" give the 13 parts
    // expected in the status bar.
    if (c.kind == 4) m047BuildPartsList(c.regions);
    else m046BuildPartsList(c.regions);
    diagramPartRecordCounts(c.kind).fill(0);
    // The cube has only ten records, so 1234 can reach the list only from the stored counts, not
    // from a recount. It also makes the thousands separator show, as "1,234".
    diagramPartRecordCounts(c.kind)(1) = 1234;
    Form204& w = form<Form204>();
    m043ShowPartsList();
    const int count = diagramPartCount(c.kind);
    EXPECT_EQ(w.StatusBar->Caption(), c.status);
    ASSERT_EQ(w.List1->ListCount(), count);
    EXPECT_EQ(w.List1->CellText(0, 0), "1");
    EXPECT_EQ(w.List1->CellText(0, 1), c.firstNames[0]);
    EXPECT_EQ(w.List1->CellText(1, 1), c.firstNames[1]);
    EXPECT_EQ(w.List1->CellText(0, 2), "1,234");
    EXPECT_EQ(w.List1->CellText(count - 1, 0), std::to_string(count));
    EXPECT_EQ(w.List1->CellText(count - 1, 1), "Unassigned");
    EXPECT_EQ(w.List1->CellText(count - 1, 2), "0");
    EXPECT_EQ(w.List1->ColHeaderText(0), "");
    EXPECT_EQ(w.List1->ColHeaderText(1), "Name");
    EXPECT_EQ(w.List1->ColHeaderText(2), "No.Recs");
    ASSERT_EQ(w.List2->ListCount(), count);
    // Rows count from 0 and part colours from 1, so row 1 shows the colour of part 2.
    EXPECT_EQ(w.List2->RowBackColor(1), gPartColors(2));
    EXPECT_EQ(w.List2->RowBackColor(count - 1), 0xC0C0C0);
  }
}

// The parts become dimension D + 1: a record in no part takes "Unassigned", which exists only
// when such records exist, whatever the part's own count says.
TEST_F(PartitionMeasuresSV, ThePartsBecomeANewDimension) {
  struct Case {
    const char* name;
    std::vector<int16_t> parts;
    int32_t unassignedCounted;
    std::vector<std::string> labels;
    std::vector<int32_t> counts;
    std::vector<int32_t> values;
  };
  const std::vector<std::string> five = {"Region 1", "Region 2", "Region 3", "Region 4", "Unassigned"};
  // The first and third cases differ only in the unassigned count, 3 against 0, and must give the
  // same dimension. With three zeros among the parts, "Unassigned" becomes value 5 with 3 records
  // both times; the second case has no zeros and so gets only four values.
  const Case cases[] = {
      {"records 8 to 10 not plotted", {1, 2, 2, 3, 4, 4, 1, 0, 0, 0}, 3, five, {2, 2, 1, 2, 3},
       {1, 2, 2, 3, 4, 4, 1, 5, 5, 5}},
      {"every record plotted", {1, 2, 2, 3, 4, 4, 1, 4, 4, 4}, 0,
       {"Region 1", "Region 2", "Region 3", "Region 4"}, {2, 2, 1, 5}, {1, 2, 2, 3, 4, 4, 1, 4, 4, 4}},
      {"drawing stopped after 7 of 10", {1, 2, 2, 3, 4, 4, 1, 0, 0, 0}, 0, five, {2, 2, 1, 2, 3},
       {1, 2, 2, 3, 4, 4, 1, 5, 5, 5}},
  };
  // The cases share one cube and nothing is removed between them, so the dimensions grow from 1 to
  // 2, 3 and 4. The running number also keeps the names apart ("Sectors 1", "Sectors 2", "Sectors
  // 3"), since W202 refuses a name in use.
  int16_t dimensions = dimensionCount();
  const int16_t original = gCube.Header.OriginalDimensionCount;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fourSectors(c.parts, c.unassignedCounted);
    Form202& w = addThroughW202("Sectors " + std::to_string(dimensions));
    EXPECT_EQ(w.MessageBar->Caption(), " New Dimension Added");
    const int16_t d = ++dimensions;
    ASSERT_EQ(dimensionCount(), d);
    EXPECT_EQ(gSelectedDimension, d);
    EXPECT_EQ(separationDimensionInUse(), d);
    // The cube is read back into a record of its own, so these checks hold for what was written to
    // the file and not just for gCube in memory.
    CubeRecord cube;
    readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), cube);
    ASSERT_EQ(cube.Header.DimensionCount, d);
    EXPECT_EQ(cube.Header.Choices.SeparationDimension, d);
    EXPECT_EQ(cube.Header.OriginalDimensionCount, original);
    EXPECT_EQ(cube.DimensionDataTypes(d), 2);
    ASSERT_EQ(cube.DimensionValueCounts(d), int32_t(c.labels.size()));
    // Only a lower bound is asked for. With five labels it must be at least 5, although Kind has
    // just four values.
    EXPECT_GE(cube.Header.MaxValueCount, int32_t(c.labels.size()));
    for (size_t k = 0; k < c.labels.size(); ++k) {
      EXPECT_EQ(cube.ValueLabels(int32_t(k + 1), d), c.labels[k]) << k;
      EXPECT_EQ(cube.DimenRecordCounts(int32_t(k + 1), d), c.counts[k]) << k;
      EXPECT_EQ(gCube.DimenActiveRecordCounts(int32_t(k + 1), d), c.counts[k]) << k;
    }
    for (int32_t r = 1; r <= 10; ++r) EXPECT_EQ(cube.RecordValueNumbers(r, d), c.values[size_t(r - 1)]) << r;
    EXPECT_EQ(cube.Separations(d).ValueCount, 0);
  }
}

// Without parts drawn for this cube W202 refuses, and the cube is not touched.
TEST_F(PartitionMeasuresSV, AddWithoutPartsOfThisCubeIsRefused) {
  fourSectors({1, 2, 2, 3, 4, 4, 1, 0, 0, 0}, 3);
  for (bool unsized : {true, false}) {
    SCOPED_TRACE(unsized ? "never drawn" : "drawn on a cube of another size");
    // Only the array of record parts is spoiled. The parts list and the counts from fourSectors
    // stay valid, so the refusal has to come from the array being absent or, with 15 entries for
    // 10 records, of the wrong size.
    if (unsized) gDiagram4RecordParts.Erase();
    else gDiagram4RecordParts.ReDim(1, recordCount() + 5);
    // Both passes can use the same name because the refused Add leaves no dimension behind.
    Form202& w = addThroughW202("Sectors");
    EXPECT_EQ(w.MessageBar->BackColor(), gWarningBackColour);
    EXPECT_NE(w.MessageBar->Caption().find("No parts"), std::string::npos) << w.MessageBar->Caption();
    EXPECT_EQ(dimensionCount(), 1);
    CubeRecord cube;
    readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), cube);
    EXPECT_EQ(cube.Header.DimensionCount, 1);
  }
}

// A name taken by a dimension but for case or surrounding blanks is refused; a confirmed name
// is not confirmed again by a second Enter.
TEST_F(PartitionMeasuresSV, W202ChecksTheNameOnce) {
  m044InitForm202();
  Form202& w = form<Form202>();
  int key = KeyCode::Return;
  for (const char* taken : {"KIND", "  kind ", "Kind"}) {
    SCOPED_TRACE(taken);
    w.Text1->setText(taken);
    w.Text1_KeyDown(key, 0);
    EXPECT_EQ(w.MessageBar->Caption(), " This name is already being used");
    EXPECT_FALSE(w.AddButton->Enabled());
    EXPECT_EQ(gNewDimensionName, "");
  }
  w.Text1->setText(" Sectors ");
  w.Text1_KeyDown(key, 0);
  EXPECT_EQ(gNewDimensionName, "Sectors");
  EXPECT_TRUE(w.AddButton->Enabled());
  EXPECT_EQ(w.StatusBar->Caption(), " Add New Dimension");
  // This text serves as a marker: had the second Enter checked the name again, a new message would
  // have replaced it.
  w.MessageBar->setCaption(" untouched");
  w.Text1_KeyDown(key, 0);
  EXPECT_EQ(w.MessageBar->Caption(), " untouched");
  // As W9 names a dimension: as long as the import makes a name, never cut without a word.
  w.Text1->setText(std::string(kLongestImportedName + 1, 'x'));
  EXPECT_EQ(w.Text1->Text().size(), size_t(kLongestImportedName + 1));
  w.Text1_KeyDown(key, 0);
  EXPECT_NE(w.MessageBar->Caption().find("Too long"), std::string::npos) << w.MessageBar->Caption();
  EXPECT_FALSE(w.AddButton->Enabled());
  // "Sectors" was confirmed just before, so a refused name must also drop the earlier confirmed
  // one. Otherwise Add could work with a name no longer in the box.
  EXPECT_EQ(gNewDimensionName, "");
}

// W109 draws the active records over the current diagram and counts them into its parts.
TEST_F(PartitionMeasuresSV, W109AssignsEveryRecordAPart) {
  setCurrentDiagram(4);
  m043BuildAllPartsLists();
  diagramEdits().Diagram4NewParts = 1;
  gPlotWidth = 6720;
  gPlotHeight = 6720;
  RecordingPicture pic;
  m043LockedInitForm109(pic);
  EXPECT_EQ(gPlotPointCount, 10);
  int32_t sum = 0;
  // The sum includes the last part, "Unassigned", so it must reach 10 wherever the points fall.
  for (int16_t p = 1; p <= diagramEdits().Diagram4PartCount; ++p) sum += diagramEdits().Diagram4PartRecordCounts(p);
  EXPECT_EQ(sum, recordCount());
  ASSERT_TRUE(gDiagram4RecordParts.IsAllocated());
  // After a complete drawing no record may keep 0; one outside the regions has the number of the
  // last part instead.
  for (int32_t r = 1; r <= recordCount(); ++r) EXPECT_GE(gDiagram4RecordParts(r), 1) << r;
  int circles = 0;
  // Each recorded call is a text that begins with the name of the drawing operation, and one
  // circle is expected for each record.
  for (const std::string& call : pic.calls)
    if (call.rfind("Circle", 0) == 0) ++circles;
  EXPECT_EQ(circles, 10);
}

// With no records to plot, W109 must warn in its message bar, draw no circle and keep Grabbit
// hidden.
TEST_F(PartitionMeasuresSV, W109OnAnEmptySubsetDrawsOnlyTheFrame) {
  Form109& w = form<Form109>();
  setCurrentDiagram(4);
  m043BuildAllPartsLists();
  appendEmptySubsetAsActive();
  gPlotWidth = 6720;
  gPlotHeight = 6720;
  RecordingPicture pic;
  m043LockedInitForm109(pic);
  EXPECT_EQ(w.MessageBar->Caption(), " Subset is EMPTY: it contains no records.");
  EXPECT_EQ(w.MessageBar->BackColor(), gWarningBackColour);
  for (const std::string& call : pic.calls) EXPECT_NE(call.rfind("Circle", 0), 0u) << call;
  EXPECT_FALSE(w.Grabbit->Visible());
}

// W204 frames the picture of the current kind, and only that one.
TEST_F(PartitionMeasuresSV, W204FramesTheCurrentKind) {
  for (int16_t kind = 1; kind <= 4; ++kind) {
    SCOPED_TRACE(kind);
    setCurrentDiagram(kind);
    m043BuildAllPartsLists();
    m043ReloadForm204();
    Form204& w = form<Form204>();
    const PictureBox& picture = *w.kindPicture(kind);
    EXPECT_TRUE(w.KindFrame->Visible());
    // The frame stands out by 15 on either side, which is why it is 30 wider than the picture.
    EXPECT_EQ(w.KindFrame->Left(), picture.Left() - 15);
    EXPECT_EQ(w.KindFrame->Width(), picture.Width() + 30);
    EXPECT_EQ(w.MessageBar->Caption(), " Divider Diagram " + std::to_string(kind));
  }
}

// The redraw of W109 draws under the Processing window, then lists the new counts in W204 and
// stores them with the kind in the cube file.
TEST_F(PartitionMeasuresSV, W109RedrawStoresTheCountsItDrew) {
  setCurrentDiagram(4);
  m043BuildAllPartsLists();
  diagramEdits().Diagram4NewParts = 1;
  Form109& w = form<Form109>();
  w.Show();
  // W204 is filled before W109 draws, so the counts read from its list below must have been put
  // there by the redraw.
  m043InitForm204();
  m043InitForm109();
  Form204& w204 = form<Form204>();
  ASSERT_EQ(w204.List1->ListCount(), diagramEdits().Diagram4PartCount);
  int32_t listed = 0;
  // std::stoi stops at a comma and would read "1,234" as 1. That does no harm here, as no count
  // can exceed ten.
  for (int row = 0; row < w204.List1->ListCount(); ++row) listed += std::stoi(w204.List1->CellText(row, 2));
  EXPECT_EQ(listed, 10);
  CubeRecord cube;
  readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), cube);
  EXPECT_EQ(cube.Header.Diagrams.CurrentDiagram, 4);
  int32_t stored = 0;
  for (int16_t p = 1; p <= cube.Header.Diagrams.Diagram4PartCount; ++p) stored += cube.Header.Diagrams.Diagram4PartRecordCounts(p);
  EXPECT_EQ(stored, 10);
  EXPECT_EQ(w.MessageBar->Caption(), "");
}

// The colour column: all parts with the last grey, or all but the last one or two, each in its
// table colour.
TEST_F(PartitionMeasuresSV, ColourColumnModes) {
  setCurrentDiagram(3);
  m045BuildPartsList(3);  // 3 rings, the outside part, "Unassigned": 5 parts
  ASSERT_EQ(diagramEdits().Diagram3PartCount, 5);
  struct Case {
    int16_t mode;
    int rows;
    bool lastGrey;
  };
  // Of the five parts, mode 0 lists all, mode 1 leaves out one and mode 2 leaves out two. Mode 7
  // stands for a value outside these and must leave the list empty, even though the same list
  // still held three rows from the pass before.
  for (const Case& c : {Case{0, 5, true}, Case{1, 4, false}, Case{2, 3, false}, Case{7, 0, false}}) {
    SCOPED_TRACE(c.mode);
    ListGrid& list = *form<Form204>().List2;
    m043ShowPartsColorList(list, c.mode);
    ASSERT_EQ(list.ListCount(), c.rows);
    for (int row = 0; row < c.rows; ++row) {
      const bool grey = c.lastGrey && row == c.rows - 1;
      EXPECT_EQ(list.RowBackColor(row), grey ? 0xC0C0C0 : gPartColors(row + 1)) << row;
    }
  }
}

}  // namespace
