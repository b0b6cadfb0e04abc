// The Subsets SV's add and change roads, played through the modal driver: W152 Add, W154, W155,
// the predicate windows and the boolean windows, down to what reaches the cube file.

#include <gtest/gtest.h>
#include <QScrollBar>
#include <QCoreApplication>
#include <QAbstractScrollArea>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "../shell_ui/shell_ui_fixture.h"
#include "../subsets/subset_fixture.h"
#include "../support/name_bound.h"
#include "../support/window_system_input.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/ui/cube_loading_windows.h"
#include "import/text_sample.h"
#include "import/ui/form001_select_text_file.h"
#include "import/ui/import_windows.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/modal_driver.h"
#include "platform/core/screen.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/text.h"
#include "records/record_file.h"
#include "shell/control_file.h"
#include "shell/control_record.h"
#include "shell/locator.h"
#include "shell/start_values.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/form053_please_confirm_delete.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_operations.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/boolean_subset_window.h"
#include "subsets/ui/definition_window_parts.h"
#include "subsets/ui/form043_define_boolean_subset.h"
#include "subsets/ui/form044_confirm_delete_subset.h"
#include "subsets/ui/form045_change_subset_warning.h"
#include "subsets/subset_catalogue.h"
#include "subsets/ui/form048_subset_record_data.h"
#include "subsets/ui/form059_extract_text_file.h"
#include "subsets/ui/form153_cube_subsets.h"
#include "subsets/ui/form126_confirm_create.h"
#include "subsets/ui/form152_subsets_svm.h"
#include "subsets/ui/form154_subset_type.h"
#include "subsets/ui/form155_select_left_field.h"
#include "subsets/ui/form156_define_dimension_predicate.h"
#include "subsets/ui/form157_define_measure_predicate.h"
#include "subsets/ui/form163_change_measure_predicate.h"
#include "subsets/ui/form164_change_dimension_predicate.h"
#include "subsets/ui/form165_change_boolean_subset.h"
#include "subsets/ui/form185_confirm_delete_slides.h"
#include "subsets/ui/subset_windows.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/sv_starts.h"

namespace {
// Region: North, East, South, North, West, East; W: 1..6.
void installRegionCube() {
  // The record counts expected in the tests follow from this table: North is records 1 and 4, East
  // 2 and 6, South 3, West 5, and W equals the record number.
  ImportFixture f;
  f.records = 6;
  f.dimensions = {{"Region", 2, {"North", "East", "South", "North", "West", "East"}}};
  f.measures = {{"W", 0, {1, 2, 3, 4, 5, 6}}};
  f.install();
  m007BuildCCC(takeImportedTable());
  // Sampling is switched off, so that subset counts are exact counts over the six records.
  gCube.Header.SampleChoice = 0;
  gSampleSize = 0;
  gSamplingDisabled = 0;
  gRecordNoArraySample = 0;
}

// Finds the zero-based row whose first column is exactly the text, or -1 when there is none. Tests
// look rows up by value because the list's order differs from the order of the records.
int rowOf(const ListGrid& list, const std::string& text) {
  for (int r = 0; r < list.ListCount(); ++r)
    if (list.CellText(r, 0) == text) return r;
  return -1;
}

// F cannot be deduced from a lambda, so callers name the window class. The call merely registers
// the action; it runs when the window with that number is shown modally.
template <class F>
void scriptWindow(int number, std::function<void(F&)> action) {
  ModalDriver::script<F>(number, std::move(action));
}

// Starts the Subsets SV on a saved six-record cube whose one subset is the Universal Subset.
// Subsets made by a test therefore begin at position 2, and onDisk() tells what was written from
// what merely changed in gCube.
class SubsetDefinitionWindows : public ShellWindowTest {
protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    m001OpenControlFile();
    installRegionCube();
    path = folder + "/region.cub";
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    openCubeFile() = RecordFile::open(path, RecordFile::Access::ReadWrite);
    // Describes the header as it was just written, so it has to be taken again whenever the whole
    // file is rewritten, as BooleanWindows does after adding its subsets.
    gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
    gCube.Header.ActiveSubset = 1;
    gCube.Header.BrushSubset = 0;
    setSelectedSubset(1);
    gPredicateFieldKind = 0;
    registerProcessingProcedure(opBuildRecordNoArray, &m013RunBuildRecordNoArrayOperation);
    installSubsetWindows();
    registerSelectCubeSVProcedures();
    registerCreateCubeSVProcedures();
    gNoCubeOpen = 0;
    // Started last, when the cube, the selection and the registered procedures are in place for
    // the windows it opens.
    m003StartSubsetsSV();
  }
  void TearDown() override {
    openCubeFile().close();
    ShellWindowTest::TearDown();
  }
  // Opens a second, read-only handle on the path while the program's own handle stays open, and
  // reads into a local record, leaving gCube untouched.
  CubeRecord onDisk() const {
    CubeRecord disk;
    readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), disk);
    return disk;
  }
  // W152 Add, W154 Atomic, W155 row `field` of `kind`, then `define` in the predicate window.
  template <class F>
  void addAtomic(int16_t kind, int field, int window, std::function<void(F&)> define) {
    // Kind 0 offers dimensions in W155 and kind 1 measures; the field is a zero-based row of that
    // list.
    gPredicateFieldKind = kind;
    scriptWindow<Form154>(154, [](Form154& w) { w.AtomicButton->click(); });
    // Choosing the row is itself the step that opens the predicate window, so no further button is
    // clicked here.
    scriptWindow<Form155>(155, [field](Form155& w) { w.List1->setListIndex(field); });
    scriptWindow<F>(window, std::move(define));
    // The windows open inside this click, one from the other, and it returns when the road has
    // ended. The scripts above must be registered by then, and code after addAtomic sees the final
    // state.
    form<Form152>().AddButton->click();
  }
  std::string path;
};

TEST_F(SubsetDefinitionWindows, DimensionValuesPickedInW156AreStoredInListOrder) {
  // Kept from before the road, so that the identifier can be checked as the next one without
  // relying on its number.
  const int16_t lastId = gCube.Header.LastSubsetId;
  addAtomic<Form156>(0, 0, 156, [](Form156& w) {
    // Six records but four rows: the list shows distinct values, with the number of records beside
    // them, 2 for North.
    EXPECT_EQ(w.List1->ListCount(), 4);
    EXPECT_EQ(w.List1->CellText(rowOf(*w.List1, "North"), 1), "2");
    // North is picked before East, yet the status text and the stored values must have East first.
    w.List1->setSelected(rowOf(*w.List1, "North"), true);
    w.List1->setSelected(rowOf(*w.List1, "East"), true);
    // The same button serves two steps: the first click collects and verifies the values and turns
    // it into Create, the second stores the subset.
    w.VerifyButton->click();
    EXPECT_EQ(w.VerifyButton->Caption(), "Cr&eate");
    EXPECT_EQ(w.StatusBar->Caption(), " Dimension \"Region\" IS IN \"East\", \"North\"");
    w.VerifyButton->click();
  });
  EXPECT_FALSE(FormRegistry::findType<Form156>());
  EXPECT_FALSE(FormRegistry::findType<Form154>());
  const int16_t n = gCube.Header.SubsetCount;
  ASSERT_EQ(n, 2);
  EXPECT_EQ(selectedSubset(), n);
  const CubeRecord disk = onDisk();
  EXPECT_EQ(disk.Subsets(n).Id, lastId + 1);
  EXPECT_EQ(disk.Header.LastSubsetId, lastId + 1);
  // The list is in binary text order, and Verify collects the rows in that order.
  EXPECT_EQ(disk.SubsetValueStrings(n), "00040005EastNorth");
  // Two records of North and two of East.
  EXPECT_EQ(disk.Subsets(n).RecordCount, 4);
}

// Skips the windows and fills the globals that the predicate windows would fill, to show that
// storing keeps the given order; the sorted order of the test before comes from Verify.
TEST_F(SubsetDefinitionWindows, StoringNorthAndEastPacksThemAsGiven) {
  const int16_t lastId = gCube.Header.LastSubsetId;
  // Takes the next identifier first; the subset added below must carry it.
  m031AssignSubsetId();
  gPredicateFieldKind = 0;
  gPredicateDimension = 1;
  gPredicateOperator = 0;
  gPredicateNot = 0;
  gSubsetValueCount = 2;
  // The bounds are given as 1 to 2, so the values are numbered from 1 and their count has to match
  // gSubsetValueCount.
  gSubsetValues.ReDim(1, 2);
  gSubsetValues(1) = "North";
  gSubsetValues(2) = "East";
  m031AddAtomicSubset();
  const CubeRecord disk = onDisk();
  // The four-digit lengths come first, then the texts without separators: 5 and 4 give "0005" and
  // "0004", followed by "NorthEast".
  EXPECT_EQ(disk.SubsetValueStrings(2), "00050004NorthEast");
  EXPECT_EQ(disk.Subsets(2).Id, lastId + 1);
}

TEST_F(SubsetDefinitionWindows, ChangeAfterVerifyGoesBackToVerify) {
  addAtomic<Form156>(0, 0, 156, [](Form156& w) {
    w.List1->setSelected(rowOf(*w.List1, "North"), true);
    w.List1->setSelected(rowOf(*w.List1, "East"), true);
    w.VerifyButton->click();
    ASSERT_EQ(gPredicateVerified, 1);
    w.OpX[2]->setValue(true);  // LESS wants one value; the two collected under IN must not pass
    EXPECT_EQ(gPredicateVerified, 0);
    EXPECT_EQ(w.VerifyButton->Caption(), "&Verify");
    // Verify collects the rows again under the new operator. North and East are both still
    // selected, so LESS is refused and the button does not become Create.
    w.VerifyButton->click();
    EXPECT_EQ(w.MessageBar->Caption(), " You must select exactly ONE value");
    EXPECT_EQ(gPredicateVerified, 0);
    // The rows still selected count as a definition begun, so Done brings up W52; No drops them
    // and the cube keeps its single subset.
    scriptWindow<Form052>(52, [](Form052& f) { f.NoButton->click(); });
    w.DoneButton->click();
  });
  EXPECT_EQ(gCube.Header.SubsetCount, 1);
}

TEST_F(SubsetDefinitionWindows, MeasureBoundIsStoredInOneNumberForm) {
  addAtomic<Form157>(1, 0, 157, [](Form157& w) {
    EXPECT_EQ(w.OpLegend[2]->Caption(), "X < A");
    EXPECT_EQ(w.OpLegend[3]->Caption(), "X > A");
    // No bound has been kept yet; Verify becomes usable once Enter has accepted one.
    EXPECT_FALSE(w.VerifyButton->Enabled());
    w.Text1->setText("3.5");
    // KeyDown takes the key code by reference, hence the variable; 13 is Enter.
    int enter = 13;
    w.Text1->KeyDown(enter, 0);
    EXPECT_EQ(w.Text1->Text(), "3.5");
    w.VerifyButton->click();
    ASSERT_EQ(gPredicateVerified, 1);
    // A bound typed after Verify goes back through Verify with the new value.
    w.Text1->setText("1,234.5");
    EXPECT_EQ(gPredicateVerified, 0);
    w.Text1->KeyDown(enter, 0);
    // Enter rewrites the text without the thousands comma, and this form is what gets stored.
    EXPECT_EQ(w.Text1->Text(), "1234.5");
    EXPECT_EQ(w.StatusBar->Caption(), " Measure \"W\" LESS THAN 1234.5");
    // Verify has to be passed a second time, as the new bound cancelled the first one; the click
    // after it is Create.
    w.VerifyButton->click();
    w.VerifyButton->click();
  });
  const CubeRecord disk = onDisk();
  ASSERT_EQ(disk.Header.SubsetCount, 2);
  // "1234.5" has six characters, so the length in front is "0006".
  EXPECT_EQ(disk.SubsetValueStrings(2), "00061234.5");
  // Operator 2 is LESS, which the window had chosen without a click; the values 1 to 6 all lie
  // below 1234.5, so six records are counted.
  EXPECT_EQ(disk.Subsets(2).AtomicOperator, 2);
  EXPECT_EQ(disk.Subsets(2).RecordCount, 6);
}

// Close in W157 with a bound typed and not kept with Enter asks, as Done does: no goes back to
// W155 with nothing stored, yes takes the bound through Enter, Verify and Create; a bound kept
// with Enter is no question, and Close goes back without it.
TEST_F(SubsetDefinitionWindows, CloseInW157AsksOnlyAboutABoundNotKept) {
  struct Row {
    const char* name;
    bool entered;     // the bound kept with Enter before Close
    int answer;       // W52's answer: 1 yes, 0 no, -1 not asked
    int16_t added;    // subsets the cube gains
  };
  const Row rows[] = {{"typed, no", false, 0, 0}, {"kept with Enter", true, -1, 0}, {"typed, yes", false, 1, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Read again for each row, because the row answered with yes adds a subset.
    const int16_t before = gCube.Header.SubsetCount;
    bool asked = false;
    gPredicateFieldKind = 1;
    scriptWindow<Form154>(154, [](Form154& w) { w.AtomicButton->click(); });
    scriptWindow<Form155>(155, [](Form155& w) {
      // W157 opens and closes inside this call. After a Close that stored nothing W155 is still
      // loaded and needs its own Done; after Create it is gone, and the check below keeps the
      // script from touching it.
      w.List1->setListIndex(0);
      // Back in W155 after a Close that stored nothing: the road ends here.
      if (FormRegistry::find(155)) w.DoneButton->click();
    });
    scriptWindow<Form157>(157, [&](Form157& w) {
      w.Text1->setText("3.5");
      if (row.entered) {
        int enter = 13;
        w.Text1->KeyDown(enter, 0);
      }
      // W52 is scripted just where it is expected, and the flag set in its script tells a question
      // asked from one left out.
      if (row.answer >= 0)
        scriptWindow<Form052>(52, [&](Form052& f) {
          asked = true;
          (row.answer == 1 ? f.YesButton : f.NoButton)->click();
        });
      w.CloseButton->click();
    });
    form<Form152>().AddButton->click();
    // Covers both directions: a row with answer -1 must not have been asked.
    EXPECT_EQ(asked, row.answer >= 0);
    EXPECT_EQ(gCube.Header.SubsetCount, before + row.added);
    for (int window : {154, 155, 157}) EXPECT_FALSE(FormRegistry::find(window)) << "W" << window << " still open";
  }
}

TEST_F(SubsetDefinitionWindows, MeasureBoundRefusals) {
  addAtomic<Form157>(1, 0, 157, [](Form157& w) {
    int enter = 13;
    w.Text1->setText("abc");
    w.Text1->KeyDown(enter, 0);
    EXPECT_EQ(w.MessageBar->Caption(), " Enter a numeric value");
    EXPECT_FALSE(w.VerifyButton->Enabled());
    // Operator 1 takes two bounds, A and B, so the second box comes into play.
    w.OpX[1]->setValue(true);
    w.Text1->setText("5");
    w.Text1->KeyDown(enter, 0);
    // A is 5 and B is 4. Each is a valid number, so the refusal is about their order, and Verify
    // stays disabled.
    w.Text2->setText("4");
    w.Text2->KeyDown(enter, 0);
    EXPECT_EQ(w.MessageBar->Caption(), " \"A\" cannot be greater than \"B\"");
    EXPECT_FALSE(w.VerifyButton->Enabled());
    // A bound that was refused still counts as typed and not kept, so Done asks before dropping
    // it.
    scriptWindow<Form052>(52, [](Form052& f) { f.NoButton->click(); });
    w.DoneButton->click();
  });
  EXPECT_EQ(gCube.Header.SubsetCount, 1);
}

// Extract writes the selected subset's records, then offers the file for a cube at once: the
// Create Cube SV starts on it and W1 says where it came from.
TEST_F(SubsetDefinitionWindows, ExtractWritesTheSelectedSubsetsRecords) {
  const int16_t north = addSubset(dimensionPredicate(1, 0), {"North"});
  setSelectedSubset(north);
  // One dimension and one measure are chosen as columns; these choices decide the columns of the
  // extracted file.
  gRecordDataDimensionCount = 1;
  gRecordDataDimensions.ReDim(1, 1);
  gRecordDataDimensions(1) = 1;
  gRecordDataMeasureCount = 1;
  gRecordDataMeasures.ReDim(1, 1);
  gRecordDataMeasures(1) = 1;
  // Replaces the search for drives with one fixed entry for the root folder, so that the test does
  // not depend on the machine's drives.
  gLocatorDriveFinder = [] { return std::vector<LocatorDrive>{{"/", 3}}; };
  std::filesystem::create_directories(folder + "/out");
  // The control record holds paths at a fixed length; that is why the stored file path is trimmed
  // before it is compared at the end.
  gControl.TextFolder = fixedLengthText(folder + "/out/", kControlPathLength);
  // The extract switches the running SV to Create Cube but must leave the SV name in the control
  // record alone.
  const std::string svStoredBefore = gControl.CurrentSVName;
  m013InitForm059(north);
  Form059& w = form<Form059>();
  EXPECT_TRUE(w.Text1->Enabled());
  EXPECT_FALSE(w.ExtractButton->Enabled());
  w.Text1->setText("north");
  int enter = 13;
  // Enter accepts the file name; before that the Extract button is disabled.
  w.Text1->KeyDown(enter, 0);
  ASSERT_EQ(w.ExtractButton->Caption(), "Extract");
  w.ExtractButton->click();
  EXPECT_EQ(gErrorOccurred, 0);
  EXPECT_FALSE(FormRegistry::findType<Form059>());
  EXPECT_EQ(gCurrentSV, SV::CreateCube);
  EXPECT_EQ(gControl.CurrentSVName, svStoredBefore) << "the switch is not kept for the next start";
  Form001* w1 = FormRegistry::findType<Form001>();
  ASSERT_NE(w1, nullptr);
  EXPECT_TRUE(w1->Visible());
  EXPECT_EQ(w1->MessageBar->Caption(), " Text file extracted from Subset");
  EXPECT_EQ(w1->MessageBar->BackColor(), gNoticeBackColour);
  EXPECT_EQ(gTextFilePath, folder + "/out/north.txt");
  EXPECT_FALSE(FormRegistry::isVisible(152)) << "the Subsets SV is closed";
  // Opened in binary mode so that the carriage returns reach the comparison as they were written.
  std::ifstream in(folder + "/out/north.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // A header row, then records 1 and 4, the two of North; columns are parted by tabs and lines end
  // in CR LF.
  EXPECT_EQ(text.str(), "Region\tW\r\nNorth\t1\r\nNorth\t4\r\n");
  EXPECT_EQ(Trim(gControl.TextFilePath), folder + "/out/north.txt");
}

// The walk of a user who makes a subset and then extracts it: a dimension subset made in W156
// is made active in W153, and W48's Extract writes it. W48 lists the new subset from its
// creation on, and W59 names the subset whose records the file receives.
TEST_F(SubsetDefinitionWindows, ExtractAfterCreateAndActiveNamesTheSubsetItWrites) {
  // The columns are set before the subset is made, so that W48 and the extract work with the same
  // two.
  gRecordDataDimensionCount = 1;
  gRecordDataDimensions.ReDim(1, 1);
  gRecordDataDimensions(1) = 1;
  gRecordDataMeasureCount = 1;
  gRecordDataMeasures.ReDim(1, 1);
  gRecordDataMeasures(1) = 1;
  addAtomic<Form156>(0, 0, 156, [](Form156& w) {
    w.List1->setSelected(rowOf(*w.List1, "North"), true);
    w.VerifyButton->click();
    w.VerifyButton->click();
  });
  // The new subset is the last one, position 2 with identifier 2, hence "S-2" in the captions
  // below.
  const int16_t north = gCube.Header.SubsetCount;
  ASSERT_EQ(selectedSubset(), north);
  Form153& w153 = form<Form153>();
  w153.ActiveButton->click();
  ASSERT_EQ(activeSubset(), north);
  EXPECT_EQ(w153.StatusBar->Caption(), " Active Subset is \"S-2\"");
  // The test calls nothing to fill W48, so its captions and its two rows show that the road
  // through W156 and W153 did it.
  Form048& w48 = form<Form048>();
  EXPECT_EQ(w48.StatusBar->Caption(), " Subset \"S-2\"");
  EXPECT_EQ(w48.MessageBar->Caption(), " Selected Subset has 2 Records");
  EXPECT_EQ(w48.List1->ListCount(), 2);

  gLocatorDriveFinder = [] { return std::vector<LocatorDrive>{{"/", 3}}; };
  std::filesystem::create_directories(folder + "/out");
  gControl.TextFolder = fixedLengthText(folder + "/out/", kControlPathLength);
  // The caption is copied out of the script, because W59 has closed by the time it is compared.
  std::string named;
  scriptWindow<Form059>(59, [&named](Form059& w) {
    named = w.SubsetBar->Caption();
    w.Text1->setText("made");
    int enter = 13;
    w.Text1->KeyDown(enter, 0);
    w.ExtractButton->click();
  });
  w48.ExtractButton->click();
  EXPECT_EQ(gErrorOccurred, 0);
  EXPECT_EQ(named, " Subset \"S-2\"");
  std::ifstream in(folder + "/out/made.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "Region\tW\r\nNorth\t1\r\nNorth\t4\r\n");
}

TEST_F(SubsetDefinitionWindows, ConfirmCreateAnswers) {
  struct Row {
    const char* name;
    bool create;
    int16_t answer;
  };
  for (const Row& row : {Row{"create", true, 1}, Row{"do not create", false, 2}}) {
    SCOPED_TRACE(row.name);
    // Set to a value that neither button gives, so an answer left over from the row before cannot
    // pass.
    gConfirmResult = 0;
    scriptWindow<Form126>(126, [&row](Form126& w) {
      (row.create ? w.CreateButton : w.NoCreateButton)->click();
    });
    form<Form126>().ShowModal();
    EXPECT_EQ(gConfirmResult, row.answer);
  }
}

// Adds four subsets to the region cube: a is North, b is East, c is a OR b, d is c AND a. Their
// positions 2 to 5 equal their identifiers, so captions name them S-2 to S-5. b is used by c
// directly and by d through c, while nothing uses d.
class BooleanWindows : public SubsetDefinitionWindows {
protected:
  void SetUp() override {
    SubsetDefinitionWindows::SetUp();
    a = addSubset(dimensionPredicate(1, 0), {"North"});
    b = addSubset(dimensionPredicate(1, 0), {"East"});
    // Operator 1 is OR and 0 is AND: c holds records 1, 2, 4 and 6, d just 1 and 4.
    c = addSubset(booleanOf(a, 1, b));
    d = addSubset(booleanOf(c, 0, a));
    // Written beside the open file and then put in its place. The old handle is closed before the
    // rename and a new one opened after it, since the old one would still belong to the replaced
    // file.
    saveFileAtomic(path + ".tmp", [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    openCubeFile().close();
    std::filesystem::rename(path + ".tmp", path);
    openCubeFile() = RecordFile::open(path, RecordFile::Access::ReadWrite);
    gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
  }
  int16_t a = 0, b = 0, c = 0, d = 0;
};

// Every road of the Subsets SV that changes the selected subset leaves W48 listing the records of
// the subset it names, the one now selected.
TEST_F(BooleanWindows, W48ListsTheSelectedSubsetAfterEveryRoadThatSelects) {
  struct Road {
    const char* name;
    std::function<void()> take;
  };
  // The roads run one after the other on the same cube, so subsets made by the earlier ones are
  // still there for the later ones; they are appended, which leaves a, b and d at their positions
  // until the last road deletes d.
  const Road roads[] = {
      {"a dimension subset made in W156",
       [this] {
         addAtomic<Form156>(0, 0, 156, [](Form156& w) {
           w.List1->setSelected(rowOf(*w.List1, "South"), true);
           w.VerifyButton->click();
           w.VerifyButton->click();
         });
       }},
      {"a measure subset made in W157",
       [this] {
         addAtomic<Form157>(1, 0, 157, [](Form157& w) {
           w.Text1->setText("3.5");
           int enter = 13;
           w.Text1->KeyDown(enter, 0);
           w.VerifyButton->click();
           w.VerifyButton->click();
         });
       }},
      {"a boolean subset made in W43",
       [this] {
         scriptWindow<Form154>(154, [](Form154& w) { w.BooleanButton->click(); });
         scriptWindow<Form043>(43, [this](Form043& w) {
           // Rows count from 0 and subset positions from 1, so position a is row a - 1.
           w.List1->setSelected(a - 1, true);
           w.List1->setSelected(b - 1, true);
           w.CreateButton->click();
         });
         form<Form152>().AddButton->click();
       }},
      {"a row clicked in W153", [this] { form<Form153>().List1->setListIndex(a - 1); }},
      {"the selected subset deleted in W152",
       [this] {
         form<Form153>().List1->setListIndex(d - 1);
         scriptWindow<Form044>(44, [](Form044& w) { w.DeleteButton->click(); });
         form<Form152>().DeleteButton->click();
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    m031InitForm153();
    // Selecting the Universal Subset first puts six rows into W48, so rows left over from the road
    // before cannot pass for a refill.
    form<Form153>().List1->setListIndex(0);  // W48 lists the Universal Subset first
    Form048& w48 = form<Form048>();
    ASSERT_EQ(w48.List1->ListCount(), 6);
    road.take();
    ASSERT_EQ(gErrorOccurred, 0);
    const int16_t selected = selectedSubset();
    // A road that ended on the Universal Subset would prove nothing, as W48 listed it already.
    ASSERT_GT(selected, 1);
    // The procedure takes its argument by reference, so it gets a copy of the const value.
    int16_t evaluated = selected;
    // Counts the records independently of W48; the window's message and its rows are compared with
    // this number.
    m013BuildRecordNoArrayDirect(evaluated);
    const int32_t records = gActiveRecordCount;
    EXPECT_EQ(w48.StatusBar->Caption(), " Subset " + quotedSubsetLabel(selected));
    EXPECT_EQ(w48.MessageBar->Caption(), " Selected Subset has " + std::to_string(records) + " Records");
    EXPECT_EQ(w48.List1->ListCount(), records);
  }
}

// The name of a subset that references the one to change, 11, 24, 40 and 156 characters long:
// W45 shows a name of up to 40 characters whole and cuts only a longer one, its whole text the
// tip; the description follows the names, in reach of the scroll bar.
TEST_F(BooleanWindows, W45ShowsNamesWholeUpToTheBound) {
  for (const int length : {11, 24, 40, 156}) {
    SCOPED_TRACE(std::to_string(length) + " characters");
    // c is renamed because it references a, so W45 has to list it when a is about to be changed.
    gCube.SubsetNames(c) = std::string(size_t(length), 'c');
    setSelectedSubset(a);
    m031EnableSubsetButtons();
    // The expectations sit inside the script; without this flag the test would pass when W45 never
    // opens.
    bool seen = false;
    scriptWindow<Form045>(45, [&](Form045& w) {
      seen = true;
      // Lets waiting Qt events be handled before the list is measured.
      QCoreApplication::processEvents();
      ListGrid& list = *w.List1;
      bool named = false;
      // The cell must hold the whole name, even where the display cuts it.
      for (int r = 0; r < list.ListCount(); ++r) named = named || list.CellText(r, 1) == gCube.SubsetNames(c);
      EXPECT_TRUE(named);
      const int cut = expectNamesWithinTheBound(list, "W45", true);
      // With the bound at 40, the lengths 11, 24 and 40 must not be cut, and 156 must be.
      EXPECT_EQ(cut > 0, length > ListGrid::kNameBoundCharacters);
      w.CloseButton->click();
    });
    form<Form152>().ChangeButton->click();
    EXPECT_TRUE(seen) << "W45 was not shown";
  }
}

TEST_F(BooleanWindows, ChangeRefusesSelfReferenceAndRecursion) {
  setSelectedSubset(c);
  m031EnableSubsetButtons();
  // W45 comes first because d is built on c; its Replace button leads on to W165.
  scriptWindow<Form045>(45, [](Form045& w) { w.ReplaceButton->click(); });
  scriptWindow<Form165>(165, [this](Form165& w) {
    EXPECT_TRUE(w.List1->Selected(a - 1));
    EXPECT_TRUE(w.List1->Selected(b - 1));
    EXPECT_FALSE(w.CreateButton->Enabled());
    // An operator change alone cannot create while the operands are not shown as two rows.
    w.List1->setSelected(b - 1, false);
    // One operand is left selected here, so changing the operator to AND must not enable Create.
    w.OpX[0]->setValue(true);
    EXPECT_FALSE(w.CreateButton->Enabled());
    struct Row {
      const char* name;
      int16_t left, right;
      const char* message;
    };
    // Choosing c for itself is refused directly. Choosing d is refused because d is built on c, so
    // c would be reached again through d.
    const Row rows[] = {
        {"self", a, c, " A boolean subset cannot reference itself"},
        {"recursion", a, d, " This subset is now recursively referenced."},
    };
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      // Clears the rows of the case before, since a third selected row would not make a valid
      // pair.
      for (int r = 0; r < w.List1->ListCount(); ++r) w.List1->setSelected(r, false);
      w.List1->setSelected(row.left - 1, true);
      w.List1->setSelected(row.right - 1, true);
      ASSERT_TRUE(w.CreateButton->Enabled());
      w.CreateButton->click();
      EXPECT_EQ(w.MessageBar->Caption(), row.message);
      // After a refusal the window stays open, so the next case can be tried in it.
      EXPECT_TRUE(w.isLoaded());
    }
    w.CloseButton->click();
  });
  form<Form152>().ChangeButton->click();
  // The operator is still OR although AND was chosen in the window: neither a refusal nor Close
  // may leave part of the change in the cube.
  EXPECT_EQ(gCube.Subsets(c).BooleanOperator, 1);
  EXPECT_EQ(gCube.Subsets(c).BooleanRight, b);
}

TEST_F(BooleanWindows, ChangeDimensionPredicateInW164) {
  setSelectedSubset(a);
  scriptWindow<Form045>(45, [](Form045& w) { w.ReplaceButton->click(); });
  scriptWindow<Form164>(164, [](Form164& w) {
    // The window opens with the stored definition shown, and Verify stays disabled as long as
    // nothing differs from it.
    EXPECT_EQ(w.List1->SelCount(), 1);
    EXPECT_TRUE(w.List1->Selected(rowOf(*w.List1, "North")));
    EXPECT_FALSE(w.VerifyButton->Enabled());
    w.List1->setSelected(rowOf(*w.List1, "South"), true);
    w.Check1->setValue(1);
    // South is selected but not yet named: the text takes on NOT at once, while the picked values
    // are collected again at Verify.
    EXPECT_EQ(w.StatusBar->Caption(), " NOT ( Dimension \"Region\" IS IN \"North\" )");
    w.VerifyButton->click();
    w.VerifyButton->click();
  });
  form<Form152>().ChangeButton->click();
  EXPECT_FALSE(FormRegistry::findType<Form164>());
  const CubeRecord disk = onDisk();
  // A change keeps the identifier; the subsets built on a go on referring to it.
  EXPECT_EQ(disk.Subsets(a).Id, 2);
  EXPECT_EQ(disk.Subsets(a).AtomicNot, 1);
  EXPECT_EQ(disk.SubsetValueStrings(a), "00050005NorthSouth");
  // NOT leaves East twice and West once, which makes 3. North and South together also have 3
  // records, so it is the AtomicNot check that shows the negation was stored.
  EXPECT_EQ(disk.Subsets(a).RecordCount, 3);
}

TEST_F(BooleanWindows, ChangeMeasurePredicateInW163) {
  // Operator 1 with the bounds 2 and 4. No subset uses this one, and no W45 is scripted: Change
  // goes straight to W163.
  const int16_t m = addSubset(measurePredicate(1, 1), {"2", "4"});
  setSelectedSubset(m);
  scriptWindow<Form163>(163, [](Form163& w) {
    EXPECT_EQ(w.Text1->Text(), "2");
    EXPECT_EQ(w.Text2->Text(), "4");
    EXPECT_TRUE(w.Text2->Visible());
    // Operator 3 is GREATER and needs one bound, so the second box is hidden.
    w.OpX[3]->setValue(true);
    EXPECT_FALSE(w.Text2->Visible());
    // The test enables the button itself instead of keeping a bound with Enter, so Verify works on
    // the bound loaded from the cube.
    w.VerifyButton->setEnabled(true);
    w.VerifyButton->click();
    ASSERT_EQ(gPredicateVerified, 1);
    w.VerifyButton->click();
  });
  form<Form152>().ChangeButton->click();
  EXPECT_EQ(gCube.Subsets(m).AtomicOperator, 3);
  // Just the first bound is stored: length "0001", then "2". The old second bound, 4, must be
  // gone.
  EXPECT_EQ(gCube.SubsetValueStrings(m), "00012");
  // W above 2 holds for 3, 4, 5 and 6.
  EXPECT_EQ(gCube.Subsets(m).RecordCount, 4);
}

TEST_F(BooleanWindows, DefineBooleanThroughW154) {
  setSelectedSubset(d);  // whatever is selected in W153, an addition refuses nothing
  scriptWindow<Form154>(154, [](Form154& w) {
    EXPECT_TRUE(w.BooleanButton->Enabled());
    w.BooleanButton->click();
  });
  scriptWindow<Form043>(43, [this](Form043& w) {
    w.List1->setSelected(0, true);  // the Universal Subset is never an operand
    EXPECT_FALSE(w.List1->Selected(0));
    // The operands are positions 3 and 5, and the status bar names them by their identifiers, S-3
    // and S-5.
    w.List1->setSelected(b - 1, true);
    w.List1->setSelected(d - 1, true);
    EXPECT_EQ(w.StatusBar->Caption(), " \"S-3\" AND \"S-5\"");
    w.Check1->setValue(1);
    w.CreateButton->click();
  });
  form<Form152>().AddButton->click();
  EXPECT_FALSE(FormRegistry::findType<Form043>());
  EXPECT_FALSE(FormRegistry::findType<Form154>());
  const CubeRecord disk = onDisk();
  ASSERT_EQ(disk.Header.SubsetCount, 6);
  EXPECT_EQ(disk.Subsets(6).Kind, 2);
  // Left and right follow the order of the rows. A boolean subset has no values of its own, so its
  // value text stays empty.
  EXPECT_EQ(disk.Subsets(6).BooleanLeft, b);
  EXPECT_EQ(disk.Subsets(6).BooleanRight, d);
  EXPECT_EQ(disk.Subsets(6).BooleanNot, 1);
  EXPECT_EQ(disk.SubsetValueStrings(6), "");
}

// Done in every define window of the add road (W43, W156, W157) with a definition begun and no
// subset made from it yet (in W157 a bound typed and not kept with Enter) asks, as a window with pending changes does: Yes takes the definition
// through the steps left (Enter, Verify, Create) and the road closes as Create closes it; No, or
// W52 closed by its frame, drops it and closes the road; a definition the window refuses keeps the
// window with its message. Nothing begun closes the road at once, without a question.
TEST_F(BooleanWindows, DoneInADefineWindowAsksBeforeDroppingWhatIsBegun) {
  enum class Answer { None, Yes, No, CloseBox };
  using Begin = std::function<void(Form&)>;
  using Stored = std::function<void(const CubeRecord&, int16_t)>;
  struct Row {
    const char* name;
    int window;
    Begin begin;      // what the user does in the window before Done
    Answer answer;    // W52's answer; None: W52 must not come
    int16_t added;    // subsets the cube gains
    const char* message;  // the window's message bar when it stays, nullptr when the road closed
    Stored stored;    // the subset added, as on disk
  };
  // Returns the step for a table row. The inner lambda copies its arguments, because it runs long
  // after this call has returned.
  const auto typeA = [](const char* text, bool entered) -> Begin {
    return [=](Form& f) {
      auto& w = static_cast<Form157&>(f);
      w.Text1->setText(text);
      if (entered) {
        int enter = 13;
        w.Text1->KeyDown(enter, 0);
      }
    };
  };
  const auto pickValues = [](std::vector<const char*> values, bool less) -> Begin {
    return [=](Form& f) {
      auto& w = static_cast<Form156&>(f);
      // LESS is chosen before the values are picked, so that Verify meets two values where one is
      // wanted.
      if (less) w.OpX[2]->setValue(true);
      for (const char* v : values) w.List1->setSelected(rowOf(*w.List1, v), true);
    };
  };
  // With an empty list and negate set, just NOT is ticked, which must not count as a definition
  // begun.
  const auto pickOperands = [](std::vector<int16_t> subsets, bool negate) -> Begin {
    return [=](Form& f) {
      auto& w = static_cast<Form043&>(f);
      if (negate) w.Check1->setValue(1);
      for (int16_t s : subsets) w.List1->setSelected(s - 1, true);
    };
  };
  // Three characters, "0003", then "3.5"; operator 2 is LESS, which the rows leave as the window
  // sets it.
  const Stored bound35 = [](const CubeRecord& disk, int16_t n) {
    EXPECT_EQ(disk.SubsetValueStrings(n), "00033.5");
    EXPECT_EQ(disk.Subsets(n).AtomicOperator, 2);
  };
  const Stored north = [](const CubeRecord& disk, int16_t n) {
    EXPECT_EQ(disk.SubsetValueStrings(n), "0005North");
  };
  const Stored aOrB = [this](const CubeRecord& disk, int16_t n) {
    EXPECT_EQ(disk.Subsets(n).Kind, 2);
    EXPECT_EQ(disk.Subsets(n).BooleanLeft, a);
    EXPECT_EQ(disk.Subsets(n).BooleanRight, b);
    EXPECT_EQ(disk.Subsets(n).BooleanOperator, 1);
  };
  const Row kRows[] = {
      {"W157: nothing typed closes without a question", 157, [](Form&) {}, Answer::None, 0, nullptr, {}},
      {"W157: Yes stores a bound never entered", 157, typeA("3.5", false), Answer::Yes, 1, nullptr, bound35},
      {"W157: a bound kept with Enter closes without a question", 157, typeA("3.5", true), Answer::None, 0,
       nullptr, {}},
      {"W157: No drops the bound", 157, typeA("3.5", false), Answer::No, 0, nullptr, {}},
      {"W157: the close box of the question drops it", 157, typeA("3.5", false), Answer::CloseBox, 0, nullptr, {}},
      {"W157: Yes with a refused bound keeps the window", 157, typeA("abc", false), Answer::Yes, 0,
       " Enter a numeric value", {}},
      {"W156: nothing picked closes without a question", 156, [](Form&) {}, Answer::None, 0, nullptr, {}},
      {"W156: Yes stores the picked value", 156, pickValues({"North"}, false), Answer::Yes, 1, nullptr, north},
      {"W156: No drops it", 156, pickValues({"North"}, false), Answer::No, 0, nullptr, {}},
      {"W156: Yes with two values under LESS keeps the window", 156, pickValues({"North", "East"}, true),
       Answer::Yes, 0, " You must select exactly ONE value", {}},
      {"W43: nothing picked closes without a question", 43, [](Form&) {}, Answer::None, 0, nullptr, {}},
      {"W43: NOT alone is no definition begun", 43, pickOperands({}, true), Answer::None, 0, nullptr, {}},
      {"W43: Yes stores the two operands picked", 43,
       [&](Form& f) {
         // Chooses OR, which aOrB expects as operator 1, then picks the operands through the
         // shared step.
         static_cast<Form043&>(f).OpX[1]->setValue(true);
         pickOperands({a, b}, false)(f);
       },
       Answer::Yes, 1, nullptr, aOrB},
      {"W43: No drops them", 43, pickOperands({a, b}, false), Answer::No, 0, nullptr, {}},
      {"W43: the close box of the question drops them", 43, pickOperands({a, b}, false), Answer::CloseBox, 0,
       nullptr, {}},
      {"W43: Yes with one operand keeps the window", 43, pickOperands({a}, false), Answer::Yes, 0,
       " You must select exactly two subsets", {}},
  };
  // W156 and W157 derive from PredicateWindow and W43 from BooleanSubsetWindow. Each base has its
  // own DoneButton, so the cast has to find the right one; messageOf does the same for the message
  // bar.
  const auto doneOf = [](Form& f) -> PushButton& {
    if (auto* p = dynamic_cast<PredicateWindow*>(&f)) return *p->DoneButton;
    return *static_cast<BooleanSubsetWindow&>(f).DoneButton;
  };
  const auto messageOf = [](Form& f) {
    if (auto* p = dynamic_cast<PredicateWindow*>(&f)) return p->MessageBar->Caption();
    return static_cast<BooleanSubsetWindow&>(f).MessageBar->Caption();
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const int16_t before = gCube.Header.SubsetCount;
    bool asked = false;
    std::string stayedWith;
    // Runs inside the define window's script: it begins the definition, scripts W52 if a question
    // is expected, and clicks Done.
    const std::function<void(Form&)> inWindow = [&](Form& w) {
      row.begin(w);
      if (row.answer != Answer::None)
        scriptWindow<Form052>(52, [&](Form052& f) {
          asked = true;
          if (row.answer == Answer::Yes) f.YesButton->click();
          if (row.answer == Answer::No) f.NoButton->click();
          if (row.answer == Answer::CloseBox) pressCloseBoxOf(f.window());
        });
      doneOf(w).click();
      // Still registered means the window refused the definition. Its message is read now, and a
      // second Done answered with No ends the road, so that the Add click can return.
      if (FormRegistry::find(row.window)) {
        stayedWith = messageOf(w);
        scriptWindow<Form052>(52, [](Form052& f) { f.NoButton->click(); });
        doneOf(w).click();
      }
    };
    // Each define window is reached by its own road: W157 and W156 through W155 with a measure or
    // a dimension, W43 through W154's Boolean button.
    switch (row.window) {
      case 157: addAtomic<Form157>(1, 0, 157, [&](Form157& w) { inWindow(w); }); break;
      case 156: addAtomic<Form156>(0, 0, 156, [&](Form156& w) { inWindow(w); }); break;
      default:
        scriptWindow<Form154>(154, [](Form154& w) { w.BooleanButton->click(); });
        scriptWindow<Form043>(43, [&](Form043& w) { inWindow(w); });
        form<Form152>().AddButton->click();
    }
    // A question that was not expected fails here, as does one that did not come.
    EXPECT_EQ(asked, row.answer != Answer::None);
    EXPECT_EQ(stayedWith, row.message ? row.message : "");
    for (int window : {43, 154, 155, 156, 157})
      EXPECT_FALSE(FormRegistry::find(window)) << "W" << window << " still open";
    EXPECT_EQ(gCube.Header.SubsetCount, before + row.added);
    // Rows that add nothing carry an empty stored function, and calling that would throw, so it is
    // called just for rows with a new subset.
    if (row.added == 1) {
      const CubeRecord disk = onDisk();
      ASSERT_EQ(disk.Header.SubsetCount, gCube.Header.SubsetCount);
      row.stored(disk, disk.Header.SubsetCount);
    }
  }
}

TEST_F(BooleanWindows, DeleteIsRefusedWhileABooleanSubsetUsesIt) {
  setSelectedSubset(b);  // used by c directly and by d through c
  m031EnableSubsetButtons();
  scriptWindow<Form044>(44, [](Form044& w) {
    // Delete in W152 still opens W44 for a subset in use; W44 is where the deletion is refused,
    // with the users listed.
    EXPECT_FALSE(w.DeleteButton->Enabled());
    EXPECT_EQ(w.MessageBar->Caption(), " You cannot delete subset \"S-3\": Region  IN  \"East\"");
    // Counts both the direct user c and the indirect user d.
    EXPECT_EQ(w.StatusBar1->Caption(), " 2 other subsets reference this subset . . .");
    EXPECT_EQ(w.List1->ListCount(), 2);
    EXPECT_EQ(w.StatusBar2->Caption(), " No slides reference this subset");
    w.CloseButton->click();
  });
  form<Form152>().DeleteButton->click();
  // The Universal Subset and the four of the fixture.
  EXPECT_EQ(gCube.Header.SubsetCount, 5);
}

TEST_F(BooleanWindows, DeleteRenumbersAndWritesTheCube) {
  setSelectedSubset(d);
  gCube.Header.BrushSubset = 0;
  m031EnableSubsetButtons();
  scriptWindow<Form044>(44, [](Form044& w) {
    EXPECT_TRUE(w.DeleteButton->Enabled());
    // A subset without a name is described by its definition, with the operands given by their
    // identifiers.
    EXPECT_EQ(w.MessageBar->Caption(), " Delete Subset \"S-5\": {S-4}  AND  {S-2}");
    w.DeleteButton->click();
  });
  form<Form152>().DeleteButton->click();
  const CubeRecord disk = onDisk();
  EXPECT_EQ(disk.Header.SubsetCount, 4);
  // Identifier 5 was deleted with d but counts as given out, so the next subset would get 6, not 5
  // again.
  EXPECT_EQ(disk.Header.LastSubsetId, 5);
  // Position 5 no longer exists; the selection moves to the new last subset.
  EXPECT_EQ(selectedSubset(), 4);
}

// W44's slide pass: slides whose stored active or brush subset is the one being deleted are
// listed in W185, and go with the subset only on W185's Delete. The pass is a guard behind
// W44's own refusal, so the test runs W44's Delete handler directly.
TEST_F(BooleanWindows, SlidePassListsTheSlidesAndDeletesThemOnConfirmation) {
  struct Row {
    const char* name;
    bool confirm;
    int16_t dialogResult;
    int16_t subsetsLeft;
    int16_t slidesLeft;
  };
  // Close comes first because it leaves d and both slides in place, so the second row can start
  // from the same subset d, which it then deletes for good.
  const Row rows[] = {{"Close", false, 1, 5, 2}, {"Delete", true, 0, 4, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both slides are built again for each row, with identifiers 11 and 12.
    gCube.Header.SlideCount = 2;
    gCube.Slides.ReDim(1, 2);
    for (int16_t i = 1; i <= 2; ++i) {
      gCube.Slides(i).Head.Id = int16_t(10 + i);
      gCube.Slides(i).Head.Description = "View " + std::to_string(i);
    }
    // Just slide 1 refers to d, by identifier, so W185 must list one row and slide 2 must survive.
    gCube.Slides(1).Header.ActiveSubsetId = gCube.Subsets(d).Id;
    gControl.WindowLeft(185) = 1230;
    setSelectedSubset(d);
    gCube.Header.BrushSubset = 0;
    m031EnableSubsetButtons();
    scriptWindow<Form044>(44, [&row](Form044& w) {
      // Registered inside W44's script, because W185 opens from W44's Delete handler, called
      // below.
      scriptWindow<Form185>(185, [&row](Form185& confirm) {
        EXPECT_EQ(confirm.Left(), 1230);
        EXPECT_EQ(confirm.StatusBar->Caption(), " These Slides reference Subset \"S-5\"");
        ASSERT_EQ(confirm.List1->ListCount(), 1);
        EXPECT_EQ(confirm.List1->CellText(0, 0), "11");
        EXPECT_EQ(confirm.List1->CellText(0, 1), "View 1");
        // The result is 1, not confirmed, before a button is pressed; in this test only Delete
        // brings it to 0.
        EXPECT_EQ(gDialogResult, 1);
        (row.confirm ? confirm.DeleteButton : confirm.CloseButton)->click();
      });
      w.DeleteButton_Click();
      EXPECT_EQ(gDialogResult, row.dialogResult);
      // After a confirmed deletion W44 has unloaded itself. After Close it is still open, and the
      // script has to close it so that the outer click can return.
      EXPECT_EQ(FormRegistry::isLoaded(44), !row.confirm);
      if (FormRegistry::isLoaded(44)) w.CloseButton->click();
    });
    form<Form152>().DeleteButton->click();
    EXPECT_EQ(gControl.WindowLeft(185), 1230.0f);
    const CubeRecord disk = onDisk();
    EXPECT_EQ(gCube.Header.SubsetCount, row.subsetsLeft);
    EXPECT_EQ(slideCount(), row.slidesLeft);
    if (row.confirm) {
      EXPECT_EQ(disk.Header.SlideCount, 1);
      // The remaining slide moves up to position 1 and keeps its identifier 12.
      EXPECT_EQ(disk.Slides(1).Head.Id, 12);
    }
  }
}

TEST_F(BooleanWindows, ChangeWarningCloseCancelsTheChange) {
  setSelectedSubset(c);  // d is built on c
  scriptWindow<Form045>(45, [](Form045& w) {
    // d is the one user of c, as b and a are operands of c and do not reference it.
    EXPECT_EQ(w.MessageBar->Caption(), " 1 other subsets reference subset \"S-4\"");
    EXPECT_EQ(w.ReplaceButton->Caption(), "Ch&ange");
    EXPECT_EQ(w.List1->ListCount(), 1);
    w.CloseButton->click();
  });
  form<Form152>().ChangeButton->click();
  // W165 would be the next window of this road; Close in W45 must stop before it.
  EXPECT_FALSE(FormRegistry::findType<Form165>());
}

TEST_F(BooleanWindows, ManagerButtonsFollowTheSelection) {
  struct Row {
    const char* name;
    int16_t selected, active, brush;
    bool change, remove;
  };
  // The buttons follow the subset's role: the Universal and the active subset can be neither
  // changed nor deleted, the brush subset can be changed. Position 2 is used by c and d and still
  // gets Delete, since references are looked at later, in W44.
  const Row rows[] = {
      {"universal", 1, 1, 0, false, false},
      {"plain", 2, 1, 0, true, true},
      {"active", 2, 2, 0, false, false},
      {"brush", 3, 1, 3, true, false},
  };
  Form152& w = form<Form152>();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    setSelectedSubset(row.selected);
    gCube.Header.ActiveSubset = row.active;
    gCube.Header.BrushSubset = row.brush;
    // Setting the selection and the header alone does not refresh the buttons; this call works
    // them out from all three values.
    m031EnableSubsetButtons();
    EXPECT_TRUE(w.AddButton->Enabled());
    EXPECT_EQ(w.ChangeButton->Enabled(), row.change);
    EXPECT_EQ(w.DeleteButton->Enabled(), row.remove);
  }
}
}  // namespace
