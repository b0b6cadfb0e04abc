// The content windows driven as a user drives them: W8's rename and units, W9's removal of an
// added dimension, W2's refusal of an older cube and its subset list of a current one.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../cube/cube_test_support.h"
#include "../shell_ui/shell_ui_fixture.h"
#include "cube/cube_contents.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "cube/ui/cube_loading_windows.h"
#include "cube/ui/form002_select_cube_file_for_importing_subsets.h"
#include "cube/ui/form008_measures.h"
#include "cube/ui/form009_dimensions.h"
#include "cube/ui/form010_values.h"
#include "cube/ui/form055_select_subsets_for_import.h"
#include "cube/ui/form057_units.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/message_box.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/colour_names.h"
#include "records/record_file.h"
#include "shell/start_values.h"
#include "shell/ui/form052_pending_changes.h"
#include "subsets/subset_import.h"

namespace {


// Each test loads a cube file written into the fixture's folder, works a window through its
// controls, and then compares the controls, the globals and the file read back from disk.
class ContentWindows : public ShellWindowTest {
protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    m001SetMessageColours();
  }
  // The open cube, its paths and the selection hooks are globals that outlive a test, so both cube
  // files are closed and the state goes back to no cube open. Otherwise the next test would start
  // with this one's cube.
  void TearDown() override {
    ShellWindowTest::TearDown();
    openCubeFile().close();
    otherCubeFile().close();
    gCubeFileNumber = 0;
    gCubeFilePath.clear();
    gCubeFolder.clear();
    gOpenCubeFilePath.clear();
    gNoCubeOpen = 1;
    gShowDimensionDependencies = nullptr;
  }
  // Measures Price, Weight and Price2 over dimensions Colour and Size, written and opened.
  std::string openPriceCube() {
    ImportFixture f = threeRecordImport();
    // The order matters, since the tests address measures by number from 1: Weight is measure 2
    // and Price2 is measure 3.
    f.measures = {{"Price", 0, {1, 2, 3}}, {"Weight", 0, {4, 5, 6}}, {"Price2", 0, {7, 8, 9}}};
    buildCube(f);
    const std::string path = writeCurrentCube("prices.CUBE");
    // m007LoadCube is given no path, so the globals must name the file before it is called.
    gCubeFilePath = path;
    gCubeFolder = folder + "/";
    // Starting at -1 makes a load that never sets its status fail the check below.
    int16_t status = -1;
    std::string message;
    m007LoadCube(status, message);
    EXPECT_EQ(status, 0) << message;
    gSelectedMeasure = 1;
    gSelectedDimension = 1;
    return path;
  }
  // Saves whatever gCube holds now. It does not touch gCubeFilePath, so the caller decides whether
  // the new file becomes the open cube.
  std::string writeCurrentCube(const std::string& name) {
    const std::string path = folder + "/" + name;
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    return path;
  }
  // Reads the file into a record of its own, so a check shows what reached the disk and not merely
  // what gCube holds in memory.
  static CubeRecord reread(const std::string& path) {
    CubeRecord cube;
    readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), cube);
    return cube;
  }
  // Setting the text alone leaves the edit pending; the key handler called with 13, the Enter key,
  // is what confirms it.
  static void typeAndEnter(TextBox& box, const std::string& text) {
    box.setText(text);
    int enter = 13;
    box.KeyDown(enter, 0);
  }
};

TEST_F(ContentWindows, MeasureRenameRefusedThenWrittenAtOnce) {
  const std::string path = openPriceCube();
  gCube.Header.OriginalMeasureCount = 2;  // measure 3 counts as a defined measure
  m007InitForm008();
  Form008& w = form<Form008>();
  // List rows count from 0 and measures from 1. With 2 original measures, row 2 (measure 3) gets
  // the added colour and row 1 (measure 2) stays plain.
  EXPECT_EQ(w.List1->RowBackColor(2), kAddedRowColour);
  EXPECT_EQ(w.List1->RowBackColor(1), ListGrid::kNoColour);

  // Choosing row 1 runs the list's handler, which sets gSelectedMeasure to 2. The renames below go
  // to that measure, so the test stops here if it is wrong.
  w.List1->setListIndex(1);
  ASSERT_EQ(gSelectedMeasure, 2);
  // The name differs from measure 1's "Price" only in case, so this shows that the duplicate check
  // ignores case. The refused text stays pending in the box while the file keeps "Weight".
  typeAndEnter(*w.Text1, "price");
  EXPECT_EQ(w.MessageBar->Caption(), " This name is already being used");
  EXPECT_EQ(w.Text1->BackColor(), gPendingEditColour);
  EXPECT_EQ(reread(path).MeasureNames(2), "Weight");

  // The blanks around the name are dropped before it is stored, and the file, the box and the list
  // must all show the trimmed form.
  typeAndEnter(*w.Text1, "  Height ");
  EXPECT_EQ(reread(path).MeasureNames(2), "Height");
  EXPECT_EQ(w.Text1->Text(), "Height");
  EXPECT_EQ(w.Text1->BackColor(), kWhite);
  EXPECT_EQ(w.List1->CellText(1, 1), "Height");
  EXPECT_EQ(w.List1->ListIndex(), 1);

  int enter = 13;
  w.Text2->KeyDown(enter, 0);  // not edited: nothing is stored
  EXPECT_EQ(reread(path), gCube);
}

// A rename in W8 after another program moved the open cube away or deleted it makes no second
// cube unasked: the question names the cube's place and where it lies now, Enter (No) stores
// nothing, and Yes makes the new cube there.
struct MovedAwayCase {
  const char* name;
  bool moved;  // else deleted
  int answer;
};

// Both ways of losing the file are crossed with both answers, so each outcome can be tied to its
// cause.
const MovedAwayCase kMovedAway[] = {
    {"moved, answered No", true, vbNo},
    {"moved, answered Yes", true, vbYes},
    {"deleted, answered No", false, vbNo},
    {"deleted, answered Yes", false, vbYes},
};

TEST_F(ContentWindows, ARenameAfterTheCubeWasMovedAwayAsksBeforeMakingASecondCube) {
  gAskStoreMovedAwayCube = &askStoreMovedAwayCube;
  for (const MovedAwayCase& c : kMovedAway) {
    SCOPED_TRACE(c.name);
    // The cube is written and loaded afresh for each case, because the case before may have moved
    // or deleted the file or renamed its second measure.
    const std::string path = openPriceCube();
    const std::string moved = folder + "/moved.CUBE";
    if (c.moved) {
      std::filesystem::rename(path, moved);
    } else {
      std::filesystem::remove(path);
    }
    m007InitForm008();
    Form008& w = form<Form008>();
    w.List1->setListIndex(1);
    // Messages of earlier cases are dropped so that the count below covers this rename alone. The
    // answer has to be queued before Enter is pressed, as the question comes up during that call.
    ModalDriver::clear();
    ModalDriver::answerMsgBox(c.answer);
    typeAndEnter(*w.Text1, "Height");
    ASSERT_EQ(ModalDriver::messages().size(), 1u) << "the user was not asked";
    const std::string& prompt = ModalDriver::messages().front().Prompt;
    EXPECT_NE(prompt.find("\"" + path + "\" is no longer there"), std::string::npos) << prompt;
    // The new place is expected in the prompt exactly when the file was moved. It is compared in
    // canonical form, with links resolved, while the old place is compared as the test built it.
    EXPECT_EQ(prompt.find(std::filesystem::canonical(folder).string() + "/moved.CUBE") != std::string::npos, c.moved)
        << prompt;
    // In a Yes/No question the second button is No, so this flag is what makes Enter the answer
    // that stores nothing.
    EXPECT_NE(ModalDriver::messages().front().Buttons & vbDefaultButton2, 0) << "Enter makes a second cube";
    // Yes brings a file back at the old path; after No that path stays empty.
    EXPECT_EQ(std::filesystem::exists(path), c.answer == vbYes);
    if (c.answer == vbYes) {
      EXPECT_EQ(reread(path).MeasureNames(2), "Height");
    }
    if (c.moved) {
      EXPECT_EQ(reread(moved).MeasureNames(2), "Weight") << "the moved cube was changed";
    }
    // A leftover moved.CUBE would still be in the folder during the deleted cases, where the
    // prompt must name no new place. When there is no such file, remove simply returns false.
    std::filesystem::remove(moved);
  }
  // TearDown does not reset this hook, so the test does it.
  gAskStoreMovedAwayCube = nullptr;
}

// Another cube chosen shows W8 and W9 at its first measure and dimension, as a fresh start does:
// the rows chosen in the cube before belong to that cube.
TEST_F(ContentWindows, AnotherCubeChosenStartsTheContentWindowsAtTheirFirstRow) {
  openPriceCube();
  m007InitForm008();
  // Row 2 selects measure 3, and row 1 below selects dimension 2, so neither window stands at its
  // first row when the other cube is loaded.
  form<Form008>().List1->setListIndex(2);
  ASSERT_EQ(gSelectedMeasure, 3);
  m007InitForm009();
  form<Form009>().List1->setListIndex(1);
  ASSERT_EQ(gSelectedDimension, 2);

  ImportFixture f = threeRecordImport();
  // No measure name is shared with the first cube, so a name left over from it would show up in
  // the text box.
  f.measures = {{"Height", 0, {1, 2, 3}}, {"Depth", 0, {4, 5, 6}}, {"Mass", 0, {7, 8, 9}}};
  buildCube(f);
  gCubeFilePath = writeCurrentCube("other.CUBE");
  int16_t status = -1;
  std::string message;
  // Loaded directly and not through openPriceCube, which sets both selections to 1 itself and
  // would hide a selection carried over.
  m007LoadCube(status, message);
  ASSERT_EQ(status, 0) << message;
  m007InitForm008();
  m007InitForm009();
  // The controls are held by reference, so the loop below reads their state as it is after both
  // windows were filled again.
  struct Row {
    const char* window;
    ListGrid& list;
    TextBox& name;
    std::string first;
  };
  const Row kRows[] = {
      {"W8", *form<Form008>().List1, *form<Form008>().Text1, gCube.MeasureNames(1)},
      {"W9", *form<Form009>().List1, *form<Form009>().Text1, gCube.DimensionNames(1)},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.window);
    EXPECT_EQ(row.list.ListIndex(), 0);
    EXPECT_EQ(row.name.Text(), row.first);
  }
  // The loop compares with gCube; this fixed name shows in addition that gCube really is the
  // second cube.
  EXPECT_EQ(form<Form008>().Text1->Text(), "Height");
}

TEST_F(ContentWindows, DimensionRenameAndDescriptionAreWrittenAtOnce) {
  const std::string path = openPriceCube();
  // Set before the window is filled, so it opens on Size without a click in the list.
  gSelectedDimension = 2;
  m007InitForm009();
  Form009& w = form<Form009>();
  // Matches dimension 1, "Colour", apart from case, and so is refused like a duplicate measure
  // name.
  typeAndEnter(*w.Text1, "colour");
  EXPECT_EQ(w.MessageBar->Caption(), " This name is already being used");
  EXPECT_EQ(w.Text1->BackColor(), gPendingEditColour);
  EXPECT_EQ(reread(path).DimensionNames(2), "Size");

  typeAndEnter(*w.Text1, " Fit ");
  EXPECT_EQ(reread(path).DimensionNames(2), "Fit");
  EXPECT_EQ(w.Text1->BackColor(), kWhite);
  typeAndEnter(*w.Text2, "clothing size");
  EXPECT_EQ(reread(path).DimensionDescriptions(2), "clothing size");
  EXPECT_EQ(w.Text2->BackColor(), kWhite);
}

TEST_F(ContentWindows, UnitsApplyWritesAndCancelDrops) {
  struct Row {
    const char* name;
    bool apply;
    const char* stored;
  };
  for (const Row& row : {Row{"cancel", false, ""}, Row{"apply", true, "kg"}}) {
    const std::string path = openPriceCube();
    m007InitForm008();
    // The script has to be registered before UnitsButton is clicked, because it runs while that
    // click is showing the window.
    ModalDriver::script<Form057>(57, [&](Form057& u) {
      u.List1->setListIndex(1);
      typeAndEnter(*u.Text1, " kg ");
      // The list shows the trimmed unit before either button is pressed, so an empty unit in the
      // file afterwards is due to Cancel and not to a unit that was never taken.
      EXPECT_EQ(u.List1->CellText(1, 2), "kg") << row.name;
      (row.apply ? u.ApplyButton : u.CancelButton)->click();
    });
    form<Form008>().UnitsButton->click();
    EXPECT_EQ(reread(path).MeasureUnits(2), row.stored) << row.name;
    EXPECT_EQ(form<Form008>().List1->CellText(1, 2), row.stored) << row.name;
    EXPECT_EQ(form<Form008>().UnitsButton->BackColor(), 0xE0E0E0) << row.name;
  }
}

// A unit typed in W57 and not confirmed, then a click on another measure: W52 asks first. Yes
// takes the unit as Enter does (one the cube cannot keep is refused, and the list stays on its
// measure); no drops it. Apply stores what was taken.
TEST_F(ContentWindows, UnitsAskAboutATypedUnitBeforeAnotherMeasure) {
  struct Row {
    const char* name;
    const char* typed;
    bool yes;
    int rowAfter;        // the list's row once the click is answered (0-based)
    const char* stored;  // the second measure's unit after Apply
  };
  const Row rows[] = {
      {"yes", "kg", true, 0, "kg"},
      {"no", "kg", false, 0, ""},
      {"yes to a unit too long", "kilograms of dry matter per hectare", true, 1, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = openPriceCube();
    m007InitForm008();
    int asked = 0;
    ModalDriver::script<Form057>(57, [&](Form057& u) {
      u.List1->setListIndex(1);
      // Without Enter the unit stays unconfirmed, which is what makes the click on another row
      // ask.
      u.Text1->setText(row.typed);
      ModalDriver::script<Form052>(52, [&](Form052& question) {
        ++asked;
        (row.yes ? question.YesButton : question.NoButton)->click();
      });
      // The question is put and answered inside this call, so the row read next is already the
      // final one.
      u.List1->setListIndex(0);
      EXPECT_EQ(u.List1->ListIndex(), row.rowAfter);
      if (row.rowAfter == 1) {
        EXPECT_NE(u.MessageBar->Caption().find("Too long"), std::string::npos) << u.MessageBar->Caption();
        EXPECT_EQ(u.Text1->Text(), row.typed);
        // The refused unit is still in the box when Apply is clicked, so a second W52 is scripted
        // to drop it with No. It does not add to asked, which therefore stays 1 in all three
        // cases.
        ModalDriver::script<Form052>(52, [](Form052& question) { question.NoButton->click(); });
      }
      u.ApplyButton->click();
    });
    form<Form008>().UnitsButton->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(reread(path).MeasureUnits(2), row.stored);
  }
}

TEST_F(ContentWindows, RemovingAnAddedDimension) {
  struct Row {
    const char* name;
    bool removed;
    int16_t selectedAfter;
    const char* message;
    int rowsAfter;
  };
  for (const Row& row : {Row{"closed without removing", false, 2, "", 2},
                         Row{"removed", true, 1, " Dimension Removed", 1}}) {
    openPriceCube();
    // With one original dimension out of two, dimension 2 lies beyond the original count, and this
    // is what enables RemoveButton.
    gCube.Header.OriginalDimensionCount = 1;  // Size counts as an added dimension
    gSelectedDimension = 2;
    m007InitForm009();
    // The values window is filled too, so that its status bar can show whether it follows the
    // selection.
    m007InitForm010();
    Form009& w = form<Form009>();
    ASSERT_TRUE(w.RemoveButton->Enabled()) << row.name;
    // Takes the place of the dependencies window. Doing nothing stands for closing it, so the
    // selection, the list and the button must stay as they were.
    gShowDimensionDependencies = [] {};
    if (row.removed)
      gShowDimensionDependencies = [] {
        // What the dependencies window's Remove leaves behind: one dimension fewer.
        gCube.Header.DimensionCount = 1;
        gDialogResult = 0;
      };
    w.RemoveButton->click();
    // After the removal one dimension is left, so selection 2 would point past the end and has to
    // become 1. Colour is an original dimension, so RemoveButton is disabled again.
    EXPECT_EQ(gSelectedDimension, row.selectedAfter) << row.name;
    EXPECT_EQ(w.MessageBar->Caption(), row.message) << row.name;
    EXPECT_EQ(w.List1->ListCount(), row.rowsAfter) << row.name;
    EXPECT_EQ(form<Form010>().StatusBar->Caption(), row.removed ? " Colour" : " Size") << row.name;
    EXPECT_EQ(w.RemoveButton->Enabled(), !row.removed) << row.name;
  }
}

TEST_F(ContentWindows, ImportListsRelease33AndRefusesRelease32) {
  openPriceCube();
  std::vector<uint8_t> bytes;
  {
    // A valid cube is read back as raw bytes and its file removed, so that the two files made from
    // it differ in byte 6 alone and the refusal can come from nothing else.
    const std::string p = writeCurrentCube("source.CUBE");
    std::ifstream in(p, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove(p);
  }
  bytes[6] = 2;  // release 32
  {
    // The stream's block ends before the window opens, which closes the file and puts all its
    // bytes on disk.
    std::ofstream out(folder + "/old.CUBE", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  bytes[6] = 3;
  {
    std::ofstream out(folder + "/new.CUBE", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  // The folder and the empty path are set before the window is filled, so it lists this folder
  // with no cube chosen beforehand.
  gOtherCubeFolder = gCubeFolder;
  gOtherCubePath.clear();
  m048InitForm002();
  Form002& w = form<Form002>();
  // Looks a file up by the name in column 1, so the test does not depend on the list's order; -1
  // means it is not listed.
  const auto rowOf = [&](const std::string& name) {
    for (int r = 0; r < w.List1->ListCount(); ++r)
      if (w.List1->CellText(r, 1) == name) return r;
    return -1;
  };
  ASSERT_GE(rowOf("old.CUBE"), 0);
  w.List1->setListIndex(rowOf("old.CUBE"));
  EXPECT_EQ(w.MessageBar->Caption(), " Not a Version 3 Release 3 Cube");

  int listed = -1;
  bool nameLocked = false;
  // The values are copied out while the window is open and checked after the click has returned.
  // The one row expected is the Universal Subset.
  ModalDriver::script<Form055>(55, [&](Form055& s) {
    listed = s.List1->ListCount();
    nameLocked = !s.Text1->Enabled();
    s.CloseButton->click();
  });
  w.List1->setListIndex(rowOf("new.CUBE"));
  EXPECT_EQ(w.MessageBar->Caption(), " \"new.CUBE\" has been read");
  EXPECT_EQ(listed, 1);
  EXPECT_TRUE(nameLocked) << "the Universal Subset keeps its name";

  const int own = rowOf("prices.CUBE");
  ASSERT_GE(own, 0);
  // The bar still holds the message about new.CUBE before this click, so the empty caption shows
  // that the click cleared it.
  w.List1->setListIndex(own);  // the open cube itself: nothing happens
  EXPECT_EQ(w.MessageBar->Caption(), "");
}

}  // namespace
