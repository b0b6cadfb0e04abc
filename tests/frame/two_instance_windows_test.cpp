// Two programs on one cube, as the user of one of them sees it: another program (a process of its
// own) stores a change, then this one stores through its windows. Where the two cannot be put
// together the question names the other's value and this one's; after No the windows list what
// the file holds, the main window says the change was not stored, and the cube stays open; a
// change of another field is stored without a word and the lists show both.

#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "../support/region_subset.h"
#include "../support/appended_measure.h"
#include "../support/appended_slide.h"
#include "../support/copied_back.h"
#include "../support/text_cube.h"
#include "brushing/brush_box.h"
#include "brushing/ui/form060_brush_subsets.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "other_program.h"
#include "partition_parts.h"
#include "whole_program_fixture.h"
#include "cube/cube_file.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/open_cube.h"
#include "cube/ui/form008_measures.h"
#include "cube/ui/form009_dimensions.h"
#include "cube/ui/form079_select_cube_sv_manager.h"
#include "cube/ui/form057_units.h"
#include "measures/ui/form105_measures.h"
#include "measures/ui/form106_define_function.h"
#include "measures/ui/form145_add_measure.h"
#include "measures/ui/form107_selected_measure.h"
#include "measures/defined_measure.h"
#include "cube/slide_buffer.h"
#include "cube/ui/measure_role_window.h"
#include "partitions/ui/form202_add_dimension.h"
#include "partitions/ui/partition_windows.h"
#include "platform/core/input_codes.h"
#include "workspaces/ui/form103_cube_slides.h"
#include "shell/ui/form052_pending_changes.h"
#include "frame/main_window.h"
#include "frame/startup.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/listgrid/list_grid.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal_driver.h"
#include "records/record_file.h"
#include "shell/error_state.h"
#include "subsets/subset_choices.h"
#include "subsets/ui/form044_confirm_delete_subset.h"
#include "subsets/ui/form152_subsets_svm.h"
#include "subsets/ui/form153_cube_subsets.h"
#include "subsets/ui/form159_active_subset_and_brush.h"

namespace {

void pressEnterIn(TextBox& box) {
  int key = 13;
  box.KeyDown(key, 0);
}

void showSelectCube() {
  if (gCurrentSV != SV::SelectCube) {
    form<MDIForm1>().List1->setListIndex(svCatalogueRow(SV::SelectCube) - 1);
    QCoreApplication::processEvents();
  }
  ASSERT_EQ(gCurrentSV, SV::SelectCube);
}

// This program's change through its windows: measure 1 renamed in W8, or its unit set in W57.
void renameInW8(const std::string& name) {
  Form008& w = form<Form008>();
  w.List1->setListIndex(0);
  w.Text1->setText(name);
  pressEnterIn(*w.Text1);
}

void unitInW57(const std::string& unit) {
  ModalDriver::script<Form057>(57, [unit](Form057& u) {
    u.List1->setListIndex(0);
    u.Text1->setText(unit);
    pressEnterIn(*u.Text1);
    u.ApplyButton->click();
  });
  form<Form008>().UnitsButton->click();
}

// The Select Cube SV's buttons that act on the open cube or its elements, by name.
struct CubeButton {
  const char* name;
  PushButton& (*button)();
};
const CubeButton kCubeButtons[] = {
    {"W8 Units", []() -> PushButton& { return *form<Form008>().UnitsButton; }},
    {"W9 Remove", []() -> PushButton& { return *form<Form009>().RemoveButton; }},
    {"W79 Notes", []() -> PushButton& { return *form<Form079>().NotesButton; }},
    {"W79 Deselect", []() -> PushButton& { return *form<Form079>().DeselectButton; }},
    {"W79 Delete", []() -> PushButton& { return *form<Form079>().DeleteButton; }},
};

// Those still enabled: none once no cube is open, since each would act on the cube closed (W57
// would list its measures and store nothing).
std::string cubeButtonsEnabled() {
  std::string enabled;
  for (const CubeButton& b : kCubeButtons)
    if (b.button().Enabled()) enabled += std::string(enabled.empty() ? "" : ", ") + b.name;
  return enabled;
}

struct WindowCase {
  const char* name;
  void (*other)(CubeRecord&);
  std::function<void()> mine;
  int answer;                // 0: no question expected
  const char* questionHas;   // in the question's text
  const char* mainMessage;   // the start of the main window's message afterwards ("" none)
  const char* w8Row1;        // W8's first row holds it afterwards
  const char* w8Row2;
  const char* fileName1;     // the file's names afterwards
  const char* fileName2;
};

const WindowCase kWindowCases[] = {
    {"the measure the other renamed, renamed in W8, No",
     [](CubeRecord& c) { c.MeasureNames(1) = "X_A"; }, [] { renameInW8("X_B"); }, vbNo,
     "the name of measure \"A\": \"X_A\" in the file, \"X_B\" in this program", " Your change was not stored", "X_A", "B",
     "X_A", "B"},
    {"the measure the other renamed, renamed in W8, Yes",
     [](CubeRecord& c) { c.MeasureNames(1) = "X_A"; }, [] { renameInW8("X_B"); }, vbYes,
     "the name of measure \"A\": \"X_A\" in the file, \"X_B\" in this program", "", "X_B", "B", "X_B", "B"},
    {"the unit the other set, set in W57, No", [](CubeRecord& c) { c.MeasureUnits(1) = "kg"; },
     [] { unitInW57("lb"); }, vbNo, "the unit of measure \"A\": \"kg\" in the file, \"lb\" in this program",
     " Your change was not stored", "kg", "B", "A", "B"},
    {"another measure renamed by the other, measure 1 in W8", [](CubeRecord& c) { c.MeasureNames(2) = "Y_A"; },
     [] { renameInW8("X_B"); }, 0, "", "", "X_B", "Y_A", "X_B", "Y_A"},
};

class TwoInstanceWindows : public WholeProgramFixture {};

TEST_F(TwoInstanceWindows, TheQuestionNamesBothValuesAndTheWindowsShowWhatTheFileHolds) {
  for (const WindowCase& c : kWindowCases) {
    SCOPED_TRACE(c.name);
    std::string path;
    ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("shared", path));
    ASSERT_NO_FATAL_FAILURE(showSelectCube());
    ModalDriver::clear();
    storeInAnotherProcess(path, c.other);

    if (c.answer != 0) ModalDriver::answerMsgBox(c.answer);
    c.mine();
    QCoreApplication::processEvents();

    int questions = 0;
    for (const ModalDriver::ShownMessage& m : ModalDriver::messages()) {
      if (m.Prompt.find("was changed by another program") == std::string::npos) continue;
      ++questions;
      EXPECT_NE(m.Prompt.find(c.questionHas), std::string::npos) << m.Prompt;
    }
    EXPECT_EQ(questions, c.answer != 0 ? 1 : 0);
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << "the error window was shown";
    EXPECT_EQ(gNoCubeOpen, 0) << "the cube was closed";
    EXPECT_EQ(gCurrentSV, SV::SelectCube);
    if (*c.mainMessage) {
      EXPECT_EQ(mainMessageText().rfind(c.mainMessage, 0), 0u) << mainMessageText();
    }

    const CubeRecord onDisk = fileCube(path);
    EXPECT_EQ(onDisk.MeasureNames(1), c.fileName1);
    EXPECT_EQ(onDisk.MeasureNames(2), c.fileName2);
    EXPECT_TRUE(onDisk == gCube) << "the cube in memory is not the file's";
    ASSERT_TRUE(FormRegistry::isLoaded(8));
    Form008& w8 = form<Form008>();
    ASSERT_GE(w8.List1->ListCount(), 2);
    EXPECT_NE(w8.List1->List(0).find(c.w8Row1), std::string::npos) << w8.List1->List(0);
    EXPECT_NE(w8.List1->List(1).find(c.w8Row2), std::string::npos) << w8.List1->List(1);

    // The next change goes on top of the file without a question, and the notice of the store
    // before, untrue now, goes.
    ModalDriver::clear();
    renameInW8("Z_B");
    EXPECT_TRUE(ModalDriver::messages().empty());
    EXPECT_EQ(fileCube(path).MeasureNames(1), "Z_B");
    EXPECT_EQ(gErrorOccurred, 0);
    EXPECT_EQ(mainMessageText(), "");
    m001Shutdown();
  }
}

// A brush box of the other program.
void addBrushBoxSubset(CubeRecord& c) { addRegionSubset(c, "Made by the other"); }

// W8's measure chosen in its list before a store that takes in another program's change stays
// chosen once the windows are made again from the file's cube: its row selected, its name and
// description in the boxes, whether the change was merged, came with the other's new subset, or
// was refused.
TEST_F(TwoInstanceWindows, W8KeepsItsChosenMeasureWhenTheWindowsAreMadeAgainAfterAStore) {
  struct Row {
    const char* name;
    void (*other)(CubeRecord&);
    int answer;  // 0: no question expected
    const char* fileName3;
  };
  const Row kRows[] = {
      {"another measure renamed by the other", [](CubeRecord& c) { c.MeasureNames(1) = "X_A"; }, 0, "Z_B"},
      {"a subset added by the other", &addBrushBoxSubset, 0, "Z_B"},
      {"the same measure renamed by the other, No", [](CubeRecord& c) { c.MeasureNames(3) = "Z_A"; }, vbNo, "Z_A"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const std::string path = folder + "/chosen.CUBE";
    ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/chosen.csv", sixtyRecordCubeText(), path));
    ASSERT_TRUE(m001Main(path));
    ASSERT_NO_FATAL_FAILURE(showSelectCube());
    ASSERT_GE(measureCount(), 3);
    ModalDriver::clear();
    storeInAnotherProcess(path, row.other);
    if (row.answer != 0) ModalDriver::answerMsgBox(row.answer);
    Form008& w = form<Form008>();
    w.List1->setListIndex(2);
    w.Text1->setText("Z_B");
    pressEnterIn(*w.Text1);
    QCoreApplication::processEvents();
    EXPECT_EQ(ModalDriver::messages().size(), row.answer != 0 ? 1u : 0u);
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
    EXPECT_EQ(fileCube(path).MeasureNames(3), row.fileName3);
    ASSERT_TRUE(FormRegistry::isLoaded(8));
    Form008& again = form<Form008>();
    EXPECT_EQ(again.List1->ListIndex(), 2);
    EXPECT_EQ(again.Text1->Text(), row.fileName3);
    m001Shutdown();
  }
}

struct BrushCase {
  const char* name;
  void (*other)(CubeRecord&);  // nullptr: the other program only opened the cube
  int answer;                  // 0: no question expected
  const char* w60Message;      // W60's bar afterwards ("" whatever the new windows show)
  const char* mainMessage;
  int16_t fileSubsets;
  int16_t brushSubset = 0;     // the file's brush subset, this program's new one (0: not looked at)
  void (*before)(CubeRecord&) = nullptr;  // stored by the other program before this one opens the cube
};

void removeLastSubset(CubeRecord& c);

const BrushCase kBrushCases[] = {
    {"the other only opened the cube", nullptr, 0, " Brush Subset XY-", "", 2, 2},
    {"the other renamed a measure", [](CubeRecord& c) { c.MeasureNames(2) = "Y_A"; }, 0, " Brush Subset XY-2 has been created",
     " Another program changed the cube \"brushed.CUBE\" (the name of measure \"B\" became \"Y_A\")", 2, 2},
    // Both kept: the other's subset keeps its number, this program's follows it as the brush subset.
    {"the other added a subset", &addBrushBoxSubset, 0, " Brush Subset XY-3 has been created",
     " Another program changed the cube \"brushed.CUBE\" (the subsets went from 1 to 2: X-2 \"Made by the other\" added)", 3, 3},
    // Both kept: the other's removal made, this program's subset after the file's as the brush subset.
    {"the other removed a subset", &removeLastSubset, 0, " Brush Subset XY-3 has been created",
     " Another program changed the cube \"brushed.CUBE\" (the subsets went from 2 to 1: X-2 \"Made by the other\" "
     "removed)", 2, 2, &addBrushBoxSubset},
};

TEST_F(TwoInstanceWindows, ABrushSubsetIsStoredUnaskedBesideTheOthersNewSubsetAndAfterNoTheWindowsShowTheFiles) {
  for (const BrushCase& c : kBrushCases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder + "/brushed.CUBE";
    ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/brushed.csv", sixtyRecordCubeText(), path));
    if (c.before) storeInAnotherProcess(path, c.before);
    ASSERT_TRUE(m001Main(path));
    clickSV(SV::Brushing);
    ASSERT_EQ(gCurrentSV, SV::Brushing);
    ModalDriver::clear();
    storeInAnotherProcess(path, c.other);
    if (c.answer != 0) ModalDriver::answerMsgBox(c.answer);
    form<Form060>().CreateButton->click();
    ASSERT_EQ(gBrushBoxMode, 1);
    form<Form090>().ApplyButton->click();
    QCoreApplication::processEvents();

    int questions = 0;
    for (const ModalDriver::ShownMessage& m : ModalDriver::messages())
      if (m.Prompt.find("was changed by another program") != std::string::npos) ++questions;
    EXPECT_EQ(questions, c.answer != 0 ? 1 : 0);
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << "the error window was shown";
    EXPECT_EQ(gNoCubeOpen, 0);
    EXPECT_EQ(gCurrentSV, SV::Brushing);
    ASSERT_TRUE(FormRegistry::isLoaded(60));
    const std::string bar = form<Form060>().MessageBar->Caption();
    if (*c.w60Message) {
      EXPECT_EQ(bar.rfind(c.w60Message, 0), 0u) << bar;
    } else {
      EXPECT_EQ(bar.find("has been created"), std::string::npos) << bar;
    }
    if (*c.mainMessage) {
      EXPECT_EQ(mainMessageText().rfind(c.mainMessage, 0), 0u) << mainMessageText();
    }
    const CubeRecord onDisk = fileCube(path);
    ASSERT_EQ(onDisk.Header.SubsetCount, c.fileSubsets);
    if (c.brushSubset != 0) {
      EXPECT_EQ(onDisk.Header.BrushSubset, c.brushSubset);
      EXPECT_EQ(onDisk.Header.BrushSubsetId, onDisk.Subsets(c.brushSubset).Id);
      EXPECT_EQ(onDisk.Subsets(c.brushSubset).RegionType, 2) << "the brush subset is not this program's brush box";
      if (c.other == &addBrushBoxSubset) {
        EXPECT_EQ(onDisk.SubsetNames(2), "Made by the other");
      }
    }
    EXPECT_TRUE(onDisk == gCube) << "the cube in memory is not the file's";
    m001Shutdown();
  }
}

// The other program's removal of the cube's last subset.
void removeLastSubset(CubeRecord& c) {
  const int16_t kept = int16_t(c.Header.SubsetCount - 1);
  c.Subsets.ReDimPreserve(1, kept);
  c.SubsetNames.ReDimPreserve(1, kept);
  c.SubsetValueStrings.ReDimPreserve(1, kept);
  c.Header.SubsetCount = kept;
}

TEST_F(TwoInstanceWindows, ASubsetRemovedByTheOtherGoesWithARenameHereUnaskedAndTheNoticeLastsUntilTheNextChange) {
  const std::string path = folder + "/removed.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/removed.csv", sixtyRecordCubeText(), path));
  storeInAnotherProcess(path, &addBrushBoxSubset);
  ASSERT_TRUE(m001Main(path));
  ASSERT_NO_FATAL_FAILURE(showSelectCube());
  ModalDriver::clear();
  storeInAnotherProcess(path, &removeLastSubset);

  renameInW8("X_B");
  QCoreApplication::processEvents();
  EXPECT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
  EXPECT_FALSE(FormRegistry::isLoaded(14)) << "the error window was shown";
  EXPECT_EQ(mainMessageText().rfind(" Another program changed the cube", 0), 0u) << mainMessageText();
  CubeRecord onDisk = fileCube(path);
  EXPECT_EQ(onDisk.Header.SubsetCount, 1);
  EXPECT_EQ(onDisk.MeasureNames(1), "X_B");
  EXPECT_TRUE(onDisk == gCube) << "the cube in memory is not the file's";
  ASSERT_TRUE(FormRegistry::isLoaded(8));
  EXPECT_NE(form<Form008>().List1->List(0).find("X_B"), std::string::npos) << form<Form008>().List1->List(0);

  // The next change stored makes the notice untrue: it goes.
  renameInW8("Z_B");
  EXPECT_TRUE(ModalDriver::messages().empty());
  EXPECT_EQ(fileCube(path).MeasureNames(1), "Z_B");
  EXPECT_EQ(mainMessageText(), "");
  m001Shutdown();
}

// The notice of another program's change that a move into an SV took in, with no store of this
// program's, lasts as a store's notice does: until the next change of the user's is stored.
TEST_F(TwoInstanceWindows, TheNoticeOfAChangeTakenInOnTheWayIntoAnSVLastsUntilTheNextChangeStored) {
  const std::string path = folder + "/looked.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/looked.csv", sixtyRecordCubeText(), path));
  ASSERT_TRUE(m001Main(path));
  clickSV(SV::Brushing);
  ASSERT_EQ(gCurrentSV, SV::Brushing);
  storeInAnotherProcess(path, [](CubeRecord& c) { c.MeasureNames(2) = "Y_A"; });

  ModalDriver::clear();
  ASSERT_NO_FATAL_FAILURE(showSelectCube());
  EXPECT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
  EXPECT_EQ(mainMessageText().rfind(" Another program changed the cube \"looked.CUBE\"", 0), 0u) << mainMessageText();
  ASSERT_TRUE(FormRegistry::isLoaded(8));
  EXPECT_NE(form<Form008>().List1->List(1).find("Y_A"), std::string::npos) << form<Form008>().List1->List(1);

  renameInW8("X_B");
  EXPECT_TRUE(ModalDriver::messages().empty());
  EXPECT_EQ(fileCube(path).MeasureNames(1), "X_B");
  EXPECT_EQ(fileCube(path).MeasureNames(2), "Y_A");
  EXPECT_EQ(mainMessageText(), "");
  m001Shutdown();
}

// Another program's rename that came with record counts of the active subset counted anew (as
// every start of an SV there may store them): the notice names the rename, what its user did.
TEST_F(TwoInstanceWindows, TheNoticeOfAnotherProgramsRenameNamesTheRenameNotTheRecordCounts) {
  const std::string path = folder + "/counted.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/counted.csv", sixtyRecordCubeText(), path));
  ASSERT_TRUE(m001Main(path));
  clickSV(SV::Brushing);
  storeInAnotherProcess(path, [](CubeRecord& c) {
    c.MeasureNames(1) = "X_A";
    c.DimenActiveRecordCounts.data()[0] += 1;
  });
  ModalDriver::clear();
  ASSERT_NO_FATAL_FAILURE(showSelectCube());
  EXPECT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
  EXPECT_NE(mainMessageText().find("(the name of measure \"A\" became \"X_A\")"), std::string::npos) << mainMessageText();
  m001Shutdown();
}

// A subset "Old subset" and a slide "Old slide", each after identifiers given out to elements since
// deleted, so that neither's identifier is its number.
void subsetAndSlideIdentifiedOtherwise(CubeRecord& c) {
  c.Header.LastSubsetId = int16_t(c.Header.LastSubsetId + 3);
  addRegionSubset(c, "Old subset");
  SlideRecord slide;
  c.Header.LastSlideId = int16_t(c.Header.LastSlideId + 3);
  slide.Head.Id = ++c.Header.LastSlideId;
  slide.Head.Description = std::string("Old slide").append(SlideHeadRecord::kDescriptionBytes - 9, ' ');
  slide.Head.SVName.assign(SlideHeadRecord::kSVNameBytes, ' ');
  slide.Header = c.Header;
  c.Slides.ReDim(1, 1);
  c.Slides(1) = slide;
  c.Header.SlideCount = 1;
}

// The main window's notice of the other's change names its element as the windows show it: a
// subset by its identifier and name, a slide by its ID and description, a measure by its name.
TEST_F(TwoInstanceWindows, TheNoticeOfAnotherProgramsChangeNamesItsElementAsTheWindowsDo) {
  struct Row {
    const char* name;
    void (*other)(CubeRecord&);
    const char* notice;
  };
  const Row rows[] = {
      {"a subset renamed", [](CubeRecord& c) { c.SubsetNames(2) = "New subset"; },
       "(the name of X-5 \"Old subset\" became \"New subset\")"},
      {"a slide described anew",
       [](CubeRecord& c) {
         c.Slides(1).Head.Description = std::string("New slide").append(SlideHeadRecord::kDescriptionBytes - 9, ' ');
       },
       "(the description of slide 4 \"Old slide\" became \"New slide\")"},
      {"a unit set", [](CubeRecord& c) { c.MeasureUnits(2) = "kg"; }, "(the unit of measure \"B\" became \"kg\")"},
  };
  // Made once, and copied for every row.
  const std::string made = folder + "/named.made.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/named.csv", sixtyRecordCubeText(), made));
  storeInAnotherProcess(made, &subsetAndSlideIdentifiedOtherwise);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = folder + "/named.CUBE";
    std::filesystem::copy_file(made, path, std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(m001Main(path));
    clickSV(SV::Brushing);
    storeInAnotherProcess(path, row.other);
    ModalDriver::clear();
    ASSERT_NO_FATAL_FAILURE(showSelectCube());
    EXPECT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
    EXPECT_NE(mainMessageText().find(row.notice), std::string::npos) << mainMessageText();
    m001Shutdown();
  }
}

// The other program's slide, as its Slides window adds one.
void addSlideOfTheOther(CubeRecord& c) { appendSlideInMemory(c, "slide A"); }

// A measure defined in the Functions SV ("M3", a copy of C) and added through W145 as `name`.
void addMeasureInFunctionsSV(const std::string& name) {
  Form106& define = form<Form106>();
  define.Text1->setText("M3");
  define.VerifyButton->click();
  ModalDriver::script<Form145>(145, [name](Form145& f) {
    f.Text1->setText(name);
    f.Text_KeyDown(0, 13);
    f.AddButton->click();
  });
  define.AddButton->click();
  QCoreApplication::processEvents();
}

bool listsMeasure(const std::string& name) {
  if (!FormRegistry::isLoaded(105)) return false;
  const ListGrid& list = *form<Form105>().List1;
  for (int row = 0; row < list.ListCount(); ++row)
    if (list.List(row).find(name) != std::string::npos) return true;
  return false;
}

struct AddedMeasureCase {
  const char* name;
  void (*other)(CubeRecord&);
  bool (*othersChangeIn)(const CubeRecord&);
};

const AddedMeasureCase kAddedMeasureCases[] = {
    {"the other added a subset", &addBrushBoxSubset,
     [](const CubeRecord& c) { return c.Header.SubsetCount == 3 && c.SubsetNames(3) == "Made by the other"; }},
    {"the other removed a subset", &removeLastSubset, [](const CubeRecord& c) { return c.Header.SubsetCount == 1; }},
    {"the other added a slide", &addSlideOfTheOther, [](const CubeRecord& c) { return c.Header.SlideCount == 1; }},
    {"the other renamed a measure", [](CubeRecord& c) { c.MeasureNames(2) = "Y_A"; },
     [](const CubeRecord& c) { return c.MeasureNames(2) == "Y_A"; }},
};

// A measure added in the Functions SV after another program's change: W105 lists it at once, the
// file holds it beside the other's change, and the next Add keeps it.
TEST_F(TwoInstanceWindows, AMeasureAddedAfterAnotherProgramsChangeIsListedAtOnceAndKeptByTheNextAdd) {
  for (const AddedMeasureCase& c : kAddedMeasureCases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder + "/functions.CUBE";
    ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/functions.csv", sixtyRecordCubeText(), path));
    // A second subset, which one row's other program removes.
    storeInAnotherProcess(path, &addBrushBoxSubset);
    ASSERT_TRUE(m001Main(path));
    clickSV(SV::Functions);
    ASSERT_EQ(gCurrentSV, SV::Functions);
    const int16_t measures = gCube.Header.MeasureCount;
    ModalDriver::clear();
    storeInAnotherProcess(path, c.other);

    addMeasureInFunctionsSV("Z1");
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << "the error window was shown";
    EXPECT_EQ(gNoCubeOpen, 0);
    EXPECT_EQ(gCurrentSV, SV::Functions);
    EXPECT_TRUE(listsMeasure("Z1")) << "W105 does not list the measure added";
    EXPECT_NE(mainMessageText().find(", with your change"), std::string::npos) << mainMessageText();
    CubeRecord onDisk = fileCube(path);
    EXPECT_TRUE(onDisk == gCube) << "the cube in memory is not the file's";
    ASSERT_EQ(onDisk.Header.MeasureCount, measures + 1);
    EXPECT_EQ(onDisk.MeasureNames(measures + 1), "Z1");
    EXPECT_TRUE(c.othersChangeIn(onDisk));

    addMeasureInFunctionsSV("Z2");
    EXPECT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
    EXPECT_TRUE(listsMeasure("Z1") && listsMeasure("Z2"));
    onDisk = fileCube(path);
    EXPECT_TRUE(onDisk == gCube) << "the cube in memory is not the file's";
    ASSERT_EQ(onDisk.Header.MeasureCount, measures + 2);
    EXPECT_EQ(onDisk.MeasureNames(measures + 1), "Z1") << "the next Add wrote over the measure added";
    EXPECT_EQ(onDisk.MeasureNames(measures + 2), "Z2");
    EXPECT_TRUE(c.othersChangeIn(onDisk));
    m001Shutdown();
  }
}

// The open cube taken away by another program, as the user of this one sees it.
struct GoneWindowCase {
  const char* name;
  bool renamed;            // renamed in its folder, else deleted
  const char* questionHas;  // what the question says became of the file
  const char* questionHasNot;
};

const GoneWindowCase kGoneWindowCases[] = {
    {"renamed in its folder", true, "another program renamed it in its folder, to \"", "deleted it"},
    {"deleted", false, "another program deleted it", "renamed"},
};

// Deselect closes the cube: nothing in the Select Cube SV acts on its elements any more, until a
// cube is open again.
TEST_F(TwoInstanceWindows, AfterDeselectNoWindowActsOnTheClosedCube) {
  const std::string path = folder + "/deselected.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/deselected.csv", sixtyRecordCubeText(), path));
  ASSERT_TRUE(m001Main(path));
  ASSERT_NO_FATAL_FAILURE(showSelectCube());
  EXPECT_EQ(cubeButtonsEnabled(), "W8 Units, W79 Notes, W79 Deselect, W79 Delete");
  form<Form079>().DeselectButton->click();
  QCoreApplication::processEvents();
  ASSERT_EQ(gNoCubeOpen, 1);
  EXPECT_EQ(cubeButtonsEnabled(), "");
  m001Shutdown();
}

TEST_F(TwoInstanceWindows, AfterTheCubeWentAwayOnlyAChangeAsksAndNoClosesItLeavingNothingOfTheChange) {
  for (const GoneWindowCase& c : kGoneWindowCases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder + "/gone.CUBE";
    const std::string renamed = folder + "/renamed.CUBE";
    ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/gone.csv", sixtyRecordCubeText(), path));
    ASSERT_TRUE(m001Main(path));
    ASSERT_NO_FATAL_FAILURE(showSelectCube());
    const std::string unit = fileCube(path).MeasureUnits(1);
    // A copy to put back, outside the cube's folder, where it would be taken for the cube moved.
    std::filesystem::create_directories(folder + "/keep");
    const std::filesystem::path kept = folder + "/keep/kept.CUBE";
    std::filesystem::copy_file(path, kept);
    if (c.renamed) {
      std::filesystem::rename(path, renamed);
    } else {
      std::filesystem::remove(path);
    }

    // SV switches store nothing the user changed (one keeps itself as the cube's last SV): no
    // question, no second cube.
    ModalDriver::clear();
    for (const SV sv : {SV::Brushing, SV::ScatterPlotMatrix}) {
      clickSV(sv);
      ASSERT_EQ(gCurrentSV, sv);
    }
    ASSERT_NO_FATAL_FAILURE(showSelectCube());
    EXPECT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
    EXPECT_FALSE(std::filesystem::exists(path)) << "a second cube was made";

    // A change asks; No stores nothing and closes the cube, which is no longer where it was opened.
    ModalDriver::answerMsgBox(vbNo);
    unitInW57("lb");
    QCoreApplication::processEvents();
    int questions = 0;
    for (const ModalDriver::ShownMessage& m : ModalDriver::messages()) {
      if (m.Prompt.find("is no longer there") == std::string::npos) continue;
      ++questions;
      EXPECT_NE(m.Prompt.find(c.questionHas), std::string::npos) << m.Prompt;
      EXPECT_EQ(m.Prompt.find(c.questionHasNot), std::string::npos) << m.Prompt;
    }
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(std::filesystem::exists(path)) << "a second cube was made";
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << "the error window was shown";
    EXPECT_EQ(gNoCubeOpen, 1) << "the cube with the refused change stayed open";
    EXPECT_EQ(gCurrentSV, SV::SelectCube);
    EXPECT_EQ(mainMessageText().rfind(" Your change was not stored: the cube \"gone.CUBE\" is no longer there, and it "
                                      "was closed",
                                      0),
              0u)
        << mainMessageText();
    EXPECT_EQ(mainStatusText(), "") << "the main window names a cube";
    EXPECT_EQ(cubeButtonsEnabled(), "");

    // The cube back at its place: nothing refused is ever stored into it.
    if (c.renamed) {
      std::filesystem::rename(renamed, path);
    } else {
      std::filesystem::copy_file(kept, path);
    }
    const CubeRecord back = fileCube(path);
    ModalDriver::clear();
    clickSV(SV::Brushing);
    ASSERT_NO_FATAL_FAILURE(showSelectCube());
    EXPECT_TRUE(fileCube(path) == back);
    EXPECT_EQ(fileCube(path).MeasureUnits(1), unit) << "the refused unit was stored later";
    m001Shutdown();
    std::filesystem::remove(kept);
  }
}

// Another program (a process of its own, as `dd conv=notrunc` is) writes 400 bytes over the start
// of the cube, leaving the rest of the file as it was: the file no longer reads as a cube.
void pokeStartInAnotherProcess(const std::string& path) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::vector<char> poke(400, char(0xF7));
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    f.write(poke.data(), std::streamsize(poke.size()));
    f.close();
    ::_exit(f ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other program failed";
}

// A change stored after another program left the file reading as no cube asks first, naming the
// file and saying so; No leaves the file as the other left it and closes the cube, Yes writes the
// cube with the change over it.
TEST_F(TwoInstanceWindows, AFileThatNoLongerReadsAsACubeIsWrittenOverOnlyWhenTheUserSaysSo) {
  for (const int answer : {vbNo, vbYes}) {
    SCOPED_TRACE(answer == vbNo ? "No" : "Yes");
    std::string path;
    ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("poked", path));
    ASSERT_NO_FATAL_FAILURE(showSelectCube());
    ASSERT_NO_FATAL_FAILURE(pokeStartInAnotherProcess(path));
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> poked{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();

    ModalDriver::clear();
    ModalDriver::answerMsgBox(answer);
    unitInW57("lb");
    QCoreApplication::processEvents();
    int questions = 0;
    for (const ModalDriver::ShownMessage& m : ModalDriver::messages()) {
      if (m.Prompt.find("no longer reads as a cube") == std::string::npos) continue;
      ++questions;
      EXPECT_NE(m.Prompt.find("\"" + path + "\" was changed by another program"), std::string::npos) << m.Prompt;
    }
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << "the error window was shown";
    if (answer == vbNo) {
      std::ifstream after(path, std::ios::binary);
      const std::vector<char> left{std::istreambuf_iterator<char>(after), std::istreambuf_iterator<char>()};
      EXPECT_TRUE(left == poked) << "the file the other program left was written over";
      EXPECT_EQ(gNoCubeOpen, 1) << "the cube whose file holds none stayed open";
      EXPECT_EQ(gCurrentSV, SV::SelectCube);
      EXPECT_EQ(mainMessageText().rfind(" Your change was not stored: another program changed the cube \"poked.CUBE\", "
                                        "which no longer reads as a cube, and it was closed",
                                        0),
                0u)
          << mainMessageText();
      EXPECT_EQ(cubeButtonsEnabled(), "");
    } else {
      EXPECT_EQ(gNoCubeOpen, 0);
      const CubeRecord onDisk = fileCube(path);
      EXPECT_EQ(onDisk.MeasureUnits(1), "lb");
      EXPECT_TRUE(onDisk == gCube) << "the cube in memory is not the file's";
    }
    m001Shutdown();
  }
}

// The other program writes over the cube's start in the moment between the look of a block of this
// program's in-place store and the block's write: the store's write goes on into what the other
// wrote, and the question and the main window name the damage as this program's write's, not as
// another program's change alone. No leaves the file as it is and closes the cube.
TEST_F(TwoInstanceWindows, AFileThatThisProgramsStoreWentOnIntoIsNamedAsDamagedByIt) {
  std::string path;
  ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("poked", path));
  ASSERT_NO_FATAL_FAILURE(showSelectCube());
  gCubeInPlaceSaveOptions.blockSize = 64;
  gCubeInPlaceSaveOptions.inPlaceStep = [&path, blocks = 0](SaveOptions::InPlaceStep step) mutable {
    if (step != SaveOptions::InPlaceStep::BlockChecked || ++blocks > 1) return;
    openCubeFile().settledChangeStamp();
    pokeStartInAnotherProcess(path);
  };
  ModalDriver::clear();
  ModalDriver::answerMsgBox(vbNo);
  unitInW57("lb");
  QCoreApplication::processEvents();
  gCubeInPlaceSaveOptions = SaveOptions{};
  int questions = 0;
  for (const ModalDriver::ShownMessage& m : ModalDriver::messages()) {
    if (m.Prompt.find("damaged by this program's write") == std::string::npos) continue;
    ++questions;
    EXPECT_NE(m.Prompt.find("\"" + path + "\" was written by another program while this one stored your change in it"),
              std::string::npos)
        << m.Prompt;
    EXPECT_NE(m.Prompt.find("it no longer reads as a cube"), std::string::npos) << m.Prompt;
  }
  EXPECT_EQ(questions, 1);
  EXPECT_FALSE(FormRegistry::isLoaded(14)) << "the error window was shown";
  EXPECT_EQ(gNoCubeOpen, 1) << "the cube whose file holds none stayed open";
  EXPECT_EQ(mainMessageText().rfind(" Your change was not stored: the cube \"poked.CUBE\", which another program wrote "
                                    "while this one stored your change in it, was damaged by this program's write",
                                    0),
            0u)
      << mainMessageText();
  m001Shutdown();
}

}  // namespace

namespace {

// ---- the dialogs whose store took in another program's change ----

// What the other program stores before this one's dialog stores: nothing (the store is a plain
// one, and what the dialog shows after it is the reference), a subset (the lists laid out anew),
// a slide under the identifier this one spends next, or a rename of measures 1 and 2.
struct OtherChange {
  const char* name;
  void (*change)(CubeRecord&);
  const char* measure1;  // measure 1's name in the file afterwards
  bool (*keptIn)(const CubeRecord&);
};

void renameMeasures1And2(CubeRecord& c) {
  c.MeasureNames(1) = "X_A";
  c.MeasureNames(2) = "Y_A";
}

// A measure "W_A" of the other program's, added at the end of the list as its W145 adds one.
void addMeasureOfTheOther(CubeRecord& c) {
  appendMeasureInMemory(c, "W_A", 0.0f);
}

// The other's Z-slice subset, as its Z-Space Slice Array SV makes one: the Z space's measures,
// which the SV's first visit stores, and a subset of the records whose three measures lie in one
// slice's box.
void zSliceSubsetOfTheOther(CubeRecord& c) {
  c.Header.ZSpace.ZSpaceXMeasure = 1;
  c.Header.ZSpace.ZSpaceYMeasure = 2;
  c.Header.ZSpace.ZMeasure = 3;
  c.Header.LastSVName = "ZSpaceSliceArray";
  c.Header.LastSVName.resize(50, ' ');
  addZSliceSubset(c, "XYZ of the other", 12, 1, 20);
}

// The records of the other's active subset (measure A up to 50) counted per value of every
// dimension, as its windows count them when it makes the subset the active one.
bool inTheOthersActiveSubset(const CubeRecord& c, int32_t r) { return c.MeasureValues(r, 1) <= 50; }

VbArray2<int32_t> activeCountsOfTheOther(const CubeRecord& c, int16_t dimensions) {
  VbArray2<int32_t> counts(1, std::max<int32_t>(c.Header.MaxValueCount, 1), 1, dimensions);
  for (int32_t r = 1; r <= c.Header.RecordCount; ++r)
    if (inTheOthersActiveSubset(c, r))
      for (int16_t d = 1; d <= dimensions; ++d) ++counts(c.RecordValueNumbers(r, d), d);
  return counts;
}

void activeSubsetOfTheOther(CubeRecord& c) {
  addRegionSubset(c, "Made active by the other");
  c.Header.ActiveSubset = c.Header.SubsetCount;
  c.Header.ActiveSubsetId = c.Subsets(c.Header.SubsetCount).Id;
  c.DimenActiveRecordCounts = activeCountsOfTheOther(c, c.Header.DimensionCount);
}

// The other's active subset is the active one, with its counts for the dimensions it counted.
bool keepsTheOthersActiveSubset(const CubeRecord& c) {
  const int16_t active = c.Header.ActiveSubset;
  if (active < 1 || active > c.Header.SubsetCount || c.SubsetNames(active) != "Made active by the other") return false;
  const int16_t counted = c.Header.OriginalDimensionCount;
  const VbArray2<int32_t> expected = activeCountsOfTheOther(c, counted);
  for (int16_t d = 1; d <= counted; ++d)
    for (int32_t v = 1; v <= c.DimensionValueCounts(d); ++v)
      if (c.DimenActiveRecordCounts(v, d) != expected(v, d)) return false;
  return true;
}

const OtherChange kOtherChanges[] = {
    {"the other only opened the cube", nullptr, "A", [](const CubeRecord&) { return true; }},
    {"the other added a subset", &addBrushBoxSubset, "A",
     [](const CubeRecord& c) { return c.SubsetNames(c.Header.SubsetCount) == "Made by the other"; }},
    {"the other added a slide", &addSlideOfTheOther, "A",
     [](const CubeRecord& c) {
       return c.Header.SlideCount >= 1 && c.Slides(1).Head.Description.rfind("slide A", 0) == 0;
     }},
    {"the other renamed measures 1 and 2", &renameMeasures1And2, "X_A",
     [](const CubeRecord& c) { return c.MeasureNames(2) == "Y_A"; }},
    // Where this program adds a measure too, both are kept, the other's first.
    {"the other added a measure", &addMeasureOfTheOther, "A",
     [](const CubeRecord& c) { return c.MeasureNames(5) == "W_A"; }},
    // Neither touches what the other changed: the view settings of the Z space name no partition
    // part, and the active subset's record counts are counted from the records.
    {"the other made a Z-slice subset", &zSliceSubsetOfTheOther, "A",
     [](const CubeRecord& c) {
       return c.SubsetNames(c.Header.SubsetCount) == "XYZ of the other" && c.Header.ZSpace.ZMeasure == 3;
     }},
    {"the other made a subset of its own the active one", &activeSubsetOfTheOther, "A", &keepsTheOthersActiveSubset},
};

std::string rowOf(const ListGrid& list, int row) { return row >= 0 && row < list.ListCount() ? list.List(row) : ""; }

// The main window's line after the store: the other's change named where there was one.
void expectMainMessageOf(const OtherChange& other) {
  if (other.change) {
    EXPECT_EQ(mainMessageText().rfind(" Another program changed the cube", 0), 0u) << mainMessageText();
  } else {
    EXPECT_EQ(mainMessageText(), "");
  }
}

// The Functions SV with a measure defined ("M3", a copy of C), ready for W106's Add.
void defineInFunctionsSV() {
  form<Form106>().Text1->setText("M3");
  form<Form106>().VerifyButton->click();
  QCoreApplication::processEvents();
}

// W145's Add: W145 closes, and W105 and W107 show the measure added, chosen, with its line in
// W105's bar and Remove enabled.
void addInW145(const OtherChange& other, const std::function<void()>& others) {
  others();
  ModalDriver::script<Form145>(145, [](Form145& f) {
    f.Text1->setText("Z1");
    f.Text_KeyDown(0, 13);
    f.AddButton->click();
  });
  form<Form106>().AddButton->click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(FormRegistry::isLoaded(145)) << "W145 stayed open";
  const int16_t added = measureCount();
  ASSERT_EQ(gCube.MeasureNames(added), "Z1");
  ASSERT_TRUE(FormRegistry::isLoaded(105));
  Form105& w105 = form<Form105>();
  EXPECT_EQ(w105.List1->ListIndex(), added - 1);
  EXPECT_NE(rowOf(*w105.List1, added - 1).find("Z1"), std::string::npos) << rowOf(*w105.List1, added - 1);
  EXPECT_NE(rowOf(*w105.List1, 0).find(other.measure1), std::string::npos) << rowOf(*w105.List1, 0);
  EXPECT_EQ(w105.StatusBar->Caption(), " Measure \"Z1\" added to Cube");
  EXPECT_TRUE(w105.RemoveButton->Enabled());
  EXPECT_EQ(gFunctionsSelectedMeasure, added);
  ASSERT_TRUE(FormRegistry::isLoaded(107));
  EXPECT_EQ(form<Form107>().StatusBar->Caption(), " Z1");
  expectMainMessageOf(other);
}

// W103's Add: W103 stays open, its list showing the slide added, chosen, with the description box
// ready for its text, under an identifier no other slide holds. The other stores once W103 is
// open, since W103's opening takes in what the file holds.
void addInW103(const OtherChange& other, const std::function<void()>& others) {
  bool shown = false;
  ModalDriver::script<Form103>(103, [&](Form103& w) {
    others();
    w.AddButton->click();
    shown = w.isLoaded();
    if (!shown) return;
    EXPECT_EQ(w.List1->ListCount(), slideCount());
    EXPECT_EQ(w.List1->ListIndex(), slideCount() - 1);
    EXPECT_EQ(gCurrentSlide, slideCount());
    EXPECT_TRUE(w.Text1->Enabled());
    EXPECT_EQ(w.Text1->Text(), kNewSlideDescription);
    EXPECT_FALSE(w.AddButton->Enabled());
    EXPECT_TRUE(w.DeleteButton->Enabled());
    for (int16_t i = 1; i < slideCount(); ++i)
      EXPECT_NE(gCube.Slides(i).Head.Id, gCube.Slides(slideCount()).Head.Id)
          << "the slide added took the identifier of slide " << i;
    // The windows behind it show the cube as the file holds it.
    expectMainMessageOf(other);
    w.CloseButton->click();
  });
  form<MDIForm1>().SlidesButton->click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(shown) << "W103 closed with its Add";
}

// W202's Add: W202 stays open saying so, and the windows behind it (W141 and W142 among them)
// show the cube as the file holds it, the main window naming the other's change.
void addInW202(const OtherChange& other, const std::function<void()>& others) {
  others();
  const int16_t dimensions = dimensionCount();
  bool shown = false;
  ModalDriver::script<Form202>(202, [&](Form202& w) {
    w.Text1->setText("Parted");
    int key = KeyCode::Return;
    w.Text1_KeyDown(key, 0);
    w.AddButton->click();
    shown = w.isLoaded();
    if (!shown) return;
    EXPECT_EQ(w.MessageBar->Caption(), " New Dimension Added");
    EXPECT_EQ(dimensionCount(), dimensions + 1);
    EXPECT_EQ(w.List1->ListIndex(), dimensionCount() - 1);
    for (const int window : {141, 142}) {
      ASSERT_TRUE(FormRegistry::isLoaded(window));
      const ListGrid& list = *dynamic_cast<MeasureRoleWindow&>(*FormRegistry::find(window)).List1;
      EXPECT_NE(rowOf(list, 0).find(other.measure1), std::string::npos) << "W" << window << ": " << rowOf(list, 0);
    }
    expectMainMessageOf(other);
    w.CloseButton->click();
  });
  ASSERT_TRUE(form<Form195>().AddButton->Enabled());
  form<Form195>().AddButton->click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(shown) << "W202 closed with its Add";
  EXPECT_EQ(gCube.DimensionNames(dimensionCount()), "Parted");
}

struct DialogCase {
  const char* name;
  SV sv;
  void (*ready)();  // what the user does in the SV before the other program stores
  void (*add)(const OtherChange& other, const std::function<void()>& others);
  // The other's slide goes with the Add: a slide keeps the view's partition, which W202's Add
  // numbers anew, so that the two are asked about instead.
  bool withTheOthersSlide = true;
};

const DialogCase kDialogs[] = {
    {"W145 Add Measure", SV::Functions, &defineInFunctionsSV, &addInW145},
    {"W103 Cube Slides", SV::SingleScatterPlot, [] {}, &addInW103},
    {"W202 Add Dimension", SV::PartitionDimensions, &assignTwoPartsInPartitionDimensionsSV, &addInW202, false},
};

// A dialog's Add whose store takes in what another program stored shows its change as the same
// Add does after a plain store, the dialog open or closed as then, and the windows behind it show
// the other's change too; the cube in memory is the file's, with both changes.
TEST_F(TwoInstanceWindows, ADialogsAddShowsItsChangeAfterAStoreThatTookInTheOthersAsAfterAPlainOne) {
  for (const DialogCase& dialog : kDialogs)
    for (const OtherChange& other : kOtherChanges) {
      if (other.change == &addSlideOfTheOther && !dialog.withTheOthersSlide) continue;
      SCOPED_TRACE(std::string(dialog.name) + ", " + other.name);
      const std::string path = folder + "/dialogs.CUBE";
      std::filesystem::remove(path);
      ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/dialogs.csv", sixtyRecordCubeText(), path));
      ASSERT_TRUE(m001Main(path));
      clickSV(dialog.sv);
      ASSERT_EQ(gCurrentSV, dialog.sv);
      ASSERT_NO_FATAL_FAILURE(dialog.ready());
      ModalDriver::clear();
      ASSERT_NO_FATAL_FAILURE(dialog.add(other, [&] { storeInAnotherProcess(path, other.change); }));
      EXPECT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
      EXPECT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
      EXPECT_EQ(gNoCubeOpen, 0);
      EXPECT_EQ(gCurrentSV, dialog.sv);
      const CubeRecord onDisk = fileCube(path);
      EXPECT_TRUE(onDisk == gCube) << "the cube in memory is not the file's";
      EXPECT_EQ(onDisk.MeasureNames(1), other.measure1);
      EXPECT_TRUE(other.keptIn(onDisk)) << "the other's change was lost";
      m001Shutdown();
    }
}

// A slide added without the Slides window after another program's store (Create Index Set's
// Subset button adds one so, and a step run outside any handler): the store that spends its
// identifier takes in the other's change, and the slide is added beside it, as W103's Add adds
// one; the header stored next holds what the file holds.
TEST_F(TwoInstanceWindows, ASlideAddedOutsideTheSlidesWindowGoesBesideTheOthersChangeAndTheNextHeaderKeepsBoth) {
  const std::string made = folder + "/outside.CUBE.made";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/outside.csv", sixtyRecordCubeText(), made));
  const std::string path = folder + "/outside.CUBE";
  for (const OtherChange& other : kOtherChanges) {
    SCOPED_TRACE(other.name);
    std::filesystem::copy_file(made, path, std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(m001Main(path));
    clickSV(SV::SingleScatterPlot);
    ASSERT_EQ(gCurrentSV, SV::SingleScatterPlot);
    ModalDriver::clear();
    storeInAnotherProcess(path, other.change);
    const int16_t slides = fileCube(path).Header.SlideCount;
    try {
      m022AddSlide(SlideRect{0, 0, 3000, 2000}, "added outside");
    } catch (const RuntimeError& e) {
      ADD_FAILURE() << "error " << e.Number << ": " << e.Description;
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
    EXPECT_EQ(gNoCubeOpen, 0);
    EXPECT_EQ(gCurrentSV, SV::SingleScatterPlot);
    expectMainMessageOf(other);
    CubeRecord onDisk = fileCube(path);
    EXPECT_TRUE(onDisk == gCube) << "the cube in memory is not the file's";
    ASSERT_EQ(onDisk.Header.SlideCount, slides + 1);
    EXPECT_EQ(Trim(onDisk.Slides(onDisk.Header.SlideCount).Head.Description), "added outside");
    EXPECT_TRUE(other.keptIn(onDisk)) << "the other's change was lost";

    gCube.Header.SampleChoice = int16_t(gCube.Header.SampleChoice == 2 ? 3 : 2);
    saveCubeHeader();
    onDisk = fileCube(path);
    EXPECT_TRUE(onDisk == gCube) << "after the header's store, the cube in memory is not the file's";
    EXPECT_EQ(onDisk.Header.SlideCount, slides + 1);
    EXPECT_TRUE(other.keptIn(onDisk));
    m001Shutdown();
  }
}

// ---- the slide this program picks in W103 beside the other program's store of a slide ----

// The other program's step on a slide, in a process of its own that holds the cube as this program
// held it when the process was started (what this one stored since, it has not read): it shows the
// slide, as a click on it in its W103 does, and describes it anew (W103's Enter) or deletes it
// (W103's Delete), or, after a copy of the cube from before this program's slides is put back,
// adds its own slide, of another window, which never saw them and gives one of their identifiers
// again. Its store takes in what this program stored meanwhile, as any store of it does.
enum class OtherSlideStep { Describes, Deletes, AddsAfterACopyPutBack };

int16_t slidePositionOf(const CubeRecord& c, int16_t id) {
  for (int16_t s = 1; s <= c.Header.SlideCount && s <= c.Slides.UBound(); ++s)
    if (c.Slides(s).Head.Id == id) return s;
  return 0;
}

class OtherOnASlide {
public:
  OtherOnASlide(OtherSlideStep step, int16_t id) {
    if (::pipe(go_) != 0) return;
    child_ = ::fork();
    if (child_ != 0) {
      ::close(go_[0]);
      return;
    }
    ::close(go_[1]);
    char x = 0;
    if (::read(go_[0], &x, 1) != 1) ::_exit(4);
    // A program of its own, without this one's windows: its store asks nothing and runs at once.
    gStartWholeCubeWrite = &lockedWriteWholeCube;
    gCubeFollowedFile = nullptr;
    gAskWriteOverChangedCube = nullptr;
    gCubeChangeStored = nullptr;
    try {
      if (step == OtherSlideStep::AddsAfterACopyPutBack) {
        m022AddSlide(SlideRect{600, 0, 3000, 2000}, "added by the other");
        ::_exit(0);
      }
      gCurrentSlide = slidePositionOf(gCube, id);
      if (gCurrentSlide == 0) ::_exit(5);
      m022ApplySlide();
      if (step == OtherSlideStep::Deletes) {
        m022DeleteCurrentSlide();
      } else {
        gSlideBuffer.Head.Description = std::string("described by the other");
        gSlideBuffer.Head.Description.resize(SlideHeadRecord::kDescriptionBytes, ' ');
        m022StoreCurrentSlide();
      }
    } catch (...) {
      ::_exit(3);
    }
    ::_exit(0);
  }
  // Lets the other take its step, and waits for its store.
  void store() {
    ASSERT_GT(child_, 0);
    const char x = 'g';
    ASSERT_EQ(::write(go_[1], &x, 1), 1);
    ::close(go_[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child_, &status, 0), child_);
    child_ = -1;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other failed: " << WEXITSTATUS(status);
  }
  ~OtherOnASlide() {
    if (child_ <= 0) return;
    ::close(go_[1]);
    ::waitpid(child_, nullptr, 0);
  }
  OtherOnASlide(const OtherOnASlide&) = delete;
  OtherOnASlide& operator=(const OtherOnASlide&) = delete;

private:
  int go_[2] = {-1, -1};
  pid_t child_ = -1;
};

// When the other's store lands: before this program's click on the slide in its W103 (the click
// starts the slide's SV again, which takes the store in), or while W103 shows the slide clicked.
enum class Lands { BeforeThePick, WhileShown };
enum class MySlideStep { Deletes, Describes };  // W103's Delete, or "described here" and Enter

struct SlidePickCase {
  const char* name;
  OtherSlideStep other;
  int16_t otherSlide;     // the identifier of the slide the other describes or deletes
  bool otherReadMine;     // the other read this program's new slide first: its store is a plain one
  Lands lands;
  // The identifier of a slide this program clicks first, so that W103 shows it when the other's
  // store lands (0 none): its description is then typed anew ("typed here"), and the click on the
  // next slide stores it (W52's Yes) before it shows the next.
  int16_t pickedFirst;
  int16_t picked;         // the identifier of the slide this program clicks
  MySlideStep mine;
  int questions;          // asked before this program's step was stored, each answered No
  int16_t shownId;        // W103 after the click: the identifier of the current slide (0 none)
  const char* shownText;  // and its description box
  // The current slide once this program's step was stored, or after No, which leaves W103 open on
  // the file's slides, the slide shown found there by its identifier (0 none; -1: W103 closed).
  int16_t currentAfter;
  const char* fileSlides;  // the file's slides afterwards, "ID description" in order
  const char* said = nullptr;  // W103's message bar after the click, where asserted
};

// The cube starts with the slides 4 "four" to 7 "seven" (1 to 3 deleted, so that no slide's place
// is its identifier); this program then adds slide 8 in W103, whose description stays the prompt.
const SlidePickCase kSlidePicks[] = {
    {"the other describes slide 4 in a store that takes in this one's slide, before this one's click on it",
     OtherSlideStep::Describes, 4, false, Lands::BeforeThePick, 0, 4, MySlideStep::Deletes, 0, 4,
     "described by the other", 0, "5 five, 6 six, 7 seven, 8 Enter Description"},
    {"the other describes slide 4 in a store that takes in this one's slide, while this one shows it",
     OtherSlideStep::Describes, 4, false, Lands::WhileShown, 0, 4, MySlideStep::Deletes, 1, 4, "four", 4,
     "4 described by the other, 5 five, 6 six, 7 seven, 8 Enter Description"},
    {"the other reads this one's slide and describes slide 4, before this one's click on it",
     OtherSlideStep::Describes, 4, true, Lands::BeforeThePick, 0, 4, MySlideStep::Deletes, 0, 4,
     "described by the other", 0, "5 five, 6 six, 7 seven, 8 Enter Description"},
    {"the other reads this one's slide and describes slide 4, while this one shows it",
     OtherSlideStep::Describes, 4, true, Lands::WhileShown, 0, 4, MySlideStep::Deletes, 1, 4, "four", 4,
     "4 described by the other, 5 five, 6 six, 7 seven, 8 Enter Description"},
    // The other's removal moves the slides behind the one removed: the slide clicked stays the one
    // shown and acted on.
    {"the other deletes slide 4 before this one's click on slide 7", OtherSlideStep::Deletes, 4, false,
     Lands::BeforeThePick, 0, 7, MySlideStep::Deletes, 0, 7, "seven", 0, "5 five, 6 six, 8 Enter Description"},
    {"the other deletes slide 7 before this one's click on it", OtherSlideStep::Deletes, 7, false,
     Lands::BeforeThePick, 0, 7, MySlideStep::Deletes, 0, 0, "", 0, "4 four, 5 five, 6 six, 8 Enter Description"},
    {"the other deletes slide 4 while this one shows slide 7, which this one then describes",
     OtherSlideStep::Deletes, 4, false, Lands::WhileShown, 0, 7, MySlideStep::Describes, 0, 7, "seven", 7,
     "5 five, 6 six, 7 described here, 8 Enter Description"},
    {"the other deletes slide 4 while this one shows slide 5; the click on slide 7 stores slide 5's description first",
     OtherSlideStep::Deletes, 4, false, Lands::BeforeThePick, 5, 7, MySlideStep::Deletes, 0, 7, "seven", 0,
     "5 typed here, 6 six, 8 Enter Description"},
    // This program adds slide 8 "eight" before W103 opens, and 9 in it; the copy from before them
    // put back, the other gives its own slide 8 again.
    {"the other gives slide 8 again after a copy put back, before this one's click on its own slide 8",
     OtherSlideStep::AddsAfterACopyPutBack, 8, false, Lands::BeforeThePick, 0, 8, MySlideStep::Deletes, 0, 0, "", 0,
     "4 four, 5 five, 6 six, 7 seven, 8 added by the other",
     " Slide 8 is gone with another program's change: \"eight\""},
    // The store of slide 5's description on the way takes the other's slide 8 in: the click is
    // refused, W103 staying on slide 5, which this one then describes.
    {"the other gives slide 8 again after a copy put back while this one shows slide 5, then clicks its own slide 8",
     OtherSlideStep::AddsAfterACopyPutBack, 8, false, Lands::BeforeThePick, 5, 8, MySlideStep::Describes, 0, 5,
     "typed here", 5, "4 four, 5 described here, 6 six, 7 seven, 8 added by the other",
     " Slide 8 is gone with another program's change: \"eight\""},
};

// The identifier of the slide W103's list marks, 0 where it marks none.
int16_t markedSlideId(const Form103& w) {
  const int row = w.List1->ListIndex();
  if (row < 0 || row >= w.List1->ListCount()) return 0;
  return int16_t(std::stoi(Trim(w.List1->CellText(row, 1))));
}

void clickSlideInW103(Form103& w, int16_t id) {
  for (int row = 0; row < w.List1->ListCount(); ++row)
    if (Trim(w.List1->CellText(row, 1)) == std::to_string(id)) {
      w.List1->setListIndex(row);
      return;
    }
  ADD_FAILURE() << "W103 lists no slide " << id;
}

std::string slidesOf(const CubeRecord& c) {
  std::string text;
  for (int16_t s = 1; s <= c.Header.SlideCount && s <= c.Slides.UBound(); ++s)
    text += (text.empty() ? "" : ", ") + std::to_string(c.Slides(s).Head.Id) + " " + Trim(c.Slides(s).Head.Description);
  return text;
}

// A slide the other described anew, in a store of its own that took in this program's new slide
// or in a plain one, counts as its change of that slide: taken in by the click that shows the
// slide, it is what W103 shows and the main window names before this program's Delete; stored
// while W103 shows the slide, the Delete asks. Where the other's change moved or removed slides,
// the slide clicked is the one W103 shows as current and acts on, and none where it went.
TEST_F(TwoInstanceWindows, TheSlideClickedInW103IsTheOneShownAndActedOnBesideTheOthersStoreOfASlide) {
  const std::string path = folder + "/picked.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/picked.csv", sixtyRecordCubeText(), path));
  ASSERT_TRUE(m001Main(path));
  clickSV(SV::SingleScatterPlot);
  for (const char* d : {"one", "two", "three", "four", "five", "six", "seven"})
    m022AddSlide(SlideRect{0, 0, 3000, 2000}, d);
  for (int k = 0; k < 3; ++k) {
    gCurrentSlide = 1;
    gSlideBuffer = gCube.Slides(1);
    m022DeleteCurrentSlide();
  }
  m001Shutdown();
  ASSERT_EQ(slidesOf(fileCube(path)), "4 four, 5 five, 6 six, 7 seven");
  const std::string made = path + ".made";
  std::filesystem::copy_file(path, made);
  for (const SlidePickCase& c : kSlidePicks) {
    SCOPED_TRACE(c.name);
    std::filesystem::copy_file(made, path, std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(m001Main(path));
    clickSV(SV::SingleScatterPlot);
    ModalDriver::clear();
    std::unique_ptr<OtherOnASlide> other;
    if (!c.otherReadMine) other = std::make_unique<OtherOnASlide>(c.other, c.otherSlide);
    const bool putBack = c.other == OtherSlideStep::AddsAfterACopyPutBack;
    if (putBack) m022AddSlide(SlideRect{0, 0, 3000, 2000}, "eight");
    int16_t shownId = -1, currentAfter = -1;
    std::string shownText, mainAfterPick, said;
    ModalDriver::script<Form103>(103, [&](Form103& w) {
      w.AddButton->click();
      if (c.otherReadMine) other = std::make_unique<OtherOnASlide>(c.other, c.otherSlide);
      if (c.pickedFirst != 0) return clickSlideInW103(w, c.pickedFirst);
      ::usleep(20000);
      if (putBack) {
        ASSERT_NO_FATAL_FAILURE(copyBackInAnotherProcess(made, path));
        ::usleep(20000);
      }
      if (c.lands == Lands::BeforeThePick) other->store();
      clickSlideInW103(w, c.picked);
    });
    // The click refused, W103 stays open on the slide it showed: what follows the click is done
    // there.
    std::function<void(Form103&)> afterPick;
    if (c.pickedFirst != 0)
      ModalDriver::script<Form103>(103, [&](Form103& w) {
        ::usleep(20000);
        if (putBack) {
          ASSERT_NO_FATAL_FAILURE(copyBackInAnotherProcess(made, path));
          ::usleep(20000);
        }
        if (c.lands == Lands::BeforeThePick) other->store();
        w.Text1->setText("typed here");
        ModalDriver::script<Form052>(52, [](Form052& question) { question.YesButton->click(); });
        clickSlideInW103(w, c.picked);
        if (w.isLoaded() && markedSlideId(w) == c.pickedFirst) afterPick(w);
      });
    ModalDriver::answerMsgBox(vbNo);
    bool pickDone = false;
    afterPick = [&](Form103& w) {
      if (pickDone) return;
      pickDone = true;
      shownId = markedSlideId(w);
      shownText = w.Text1->Text();
      mainAfterPick = mainMessageText();
      said = w.StatusBar->Caption();
      if (c.lands == Lands::WhileShown) {
        ::usleep(20000);
        other->store();
      }
      if (c.mine == MySlideStep::Deletes) {
        if (w.DeleteButton->Enabled()) w.DeleteButton->click();
      } else {
        w.Text1->setText("described here");
        pressEnterIn(*w.Text1);
      }
      if (!w.isLoaded()) return;
      currentAfter = markedSlideId(w);
      EXPECT_EQ(w.DeleteButton->Enabled(), currentAfter != 0);
      w.CloseButton->click();
    };
    ModalDriver::script<Form103>(103, [&](Form103& w) { afterPick(w); });
    form<MDIForm1>().SlidesButton->click();
    QCoreApplication::processEvents();
    int questions = 0;
    for (const ModalDriver::ShownMessage& m : ModalDriver::messages())
      if (m.Prompt.find("was changed by another program") != std::string::npos) ++questions;
    EXPECT_EQ(questions, c.questions) << mainMessageText();
    EXPECT_EQ(shownId, c.shownId);
    EXPECT_EQ(shownText, c.shownText);
    if (c.said) EXPECT_EQ(said, c.said);
    if (c.lands == Lands::BeforeThePick)
      EXPECT_EQ(mainAfterPick.rfind(" Another program changed the cube", 0), 0u) << mainAfterPick;
    EXPECT_EQ(currentAfter, c.currentAfter);
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
    const CubeRecord onDisk = fileCube(path);
    EXPECT_TRUE(onDisk == gCube) << "the cube in memory is not the file's";
    EXPECT_EQ(slidesOf(onDisk), c.fileSlides);
    m001Shutdown();
  }
}

// ---- the subset picked in a list is the one acted on ----

// Three subsets "Earlier 1" to "Earlier 3" (X-5 to X-7, after identifiers given out to subsets
// since deleted, so that no subset's identifier is its row), stored before this program opens the
// cube.
void threeEarlierSubsets(CubeRecord& c) {
  c.Header.LastSubsetId = int16_t(c.Header.LastSubsetId + 3);
  for (const char* name : {"Earlier 1", "Earlier 2", "Earlier 3"}) addRegionSubset(c, name);
}

// The same, "Earlier 3" the active subset and "Earlier 2" the brush subset: both stand after
// "Earlier 1".
void threeEarlierSubsetsTwoChosen(CubeRecord& c) {
  threeEarlierSubsets(c);
  c.Header.ActiveSubset = 4;
  c.Header.ActiveSubsetId = c.Subsets(4).Id;
  c.Header.BrushSubset = 3;
  c.Header.BrushSubsetId = c.Subsets(3).Id;
}

int16_t subsetNamed(const CubeRecord& c, const std::string& name) {
  for (int16_t s = 1; s <= c.Header.SubsetCount; ++s)
    if (c.SubsetNames(s) == name) return s;
  return 0;
}

// The other's W152 Delete of the subset `name`, and a subset of its own added in the same store:
// as many subsets as before, the ones after the deleted one moved up a row.
void deleteAndAdd(CubeRecord& c, const std::string& name) {
  const int16_t gone = subsetNamed(c, name), n = c.Header.SubsetCount;
  for (int16_t s = gone; s < n; ++s) {
    c.Subsets(s) = c.Subsets(s + 1);
    c.SubsetNames(s) = c.SubsetNames(s + 1);
    c.SubsetValueStrings(s) = c.SubsetValueStrings(s + 1);
  }
  c.Header.SubsetCount = int16_t(n - 1);
  for (int16_t* chosen : {&c.Header.ActiveSubset, &c.Header.BrushSubset, &c.Header.SelectedSubset})
    if (*chosen > gone) --*chosen;
  addRegionSubset(c, "Made by the other");
}

void clickSubsetRow(ListGrid& list, const CubeRecord& c, const std::string& name) { list.setListIndex(subsetNamed(c, name) - 1); }

// W153's Active, W159's Brush or W152's Delete (W44 confirming it), each on the row of `name` in
// this program's list.
void activeInW153(const std::string& name) {
  Form153& w = form<Form153>();
  clickSubsetRow(*w.List1, gCube, name);
  w.List1_Click();
  w.ActiveButton->click();
}

void brushInW159(const std::string& name) {
  form<MDIForm1>().SubsetButton->click();
  Form159& w = form<Form159>();
  clickSubsetRow(*w.List1, gCube, name);
  w.List1_Click();
  w.BrushSubsetButton->click();
}

void deleteInW152(const std::string& name) {
  Form153& list = form<Form153>();
  clickSubsetRow(*list.List1, gCube, name);
  list.List1_Click();
  ModalDriver::script<Form044>(44, [](Form044& w) { w.DeleteButton->click(); });
  form<Form152>().DeleteButton->click();
}

struct SubsetPickCase {
  const char* name;
  SV sv;
  void (*before)(CubeRecord&);
  const char* othersDeleted;  // the other deletes it and adds one, in one store
  void (*mine)(const std::string& row);
  const char* row;            // the subset whose row this program clicks
  const char* questionHas;    // "": no question; else No is answered
  const char* fileActive;     // the names of the file's active and brush subsets ("" none)
  const char* fileBrush;
};

const SubsetPickCase kSubsetPicks[] = {
    {"W153 Active on the subset the other deleted", SV::Subsets, &threeEarlierSubsets, "Earlier 2", &activeInW153,
     "Earlier 2", "the active subset: changed in this program to X-6 \"Earlier 2\", which the other program removed",
     "", ""},
    {"W159 Brush on the subset the other deleted", SV::SingleScatterPlot, &threeEarlierSubsets, "Earlier 2",
     &brushInW159, "Earlier 2",
     "the brush subset: changed in this program to X-6 \"Earlier 2\", which the other program removed", "", ""},
    {"W153 Active on a subset after the one the other deleted", SV::Subsets, &threeEarlierSubsets, "Earlier 1",
     &activeInW153, "Earlier 2", "", "Earlier 2", ""},
    {"W159 Brush on a subset after the one the other deleted", SV::SingleScatterPlot, &threeEarlierSubsets,
     "Earlier 1", &brushInW159, "Earlier 2", "", "", "Earlier 2"},
    {"W152 Delete of the subset the other deleted, the active and brush subsets after it", SV::Subsets,
     &threeEarlierSubsetsTwoChosen, "Earlier 1", &deleteInW152, "Earlier 1", "", "Earlier 3", "Earlier 2"},
};

// The other adds a subset and deletes another in one store, so that as many subsets stand as this
// program's list shows: the subset clicked there is the one Active, Brush and Delete act on, found
// by its identifier and definition where the store put it; one the file no longer holds is asked
// about by its name, and a subset both deleted asks nothing.
TEST_F(TwoInstanceWindows, TheSubsetClickedInTheListsIsTheOneActedOnBesideTheOthersDeleteAndAdd) {
  for (const SubsetPickCase& c : kSubsetPicks) {
    SCOPED_TRACE(c.name);
    const std::string path = folder + "/picked.CUBE";
    ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/picked.csv", sixtyRecordCubeText(), path));
    storeInAnotherProcess(path, c.before);
    ASSERT_TRUE(m001Main(path));
    clickSV(c.sv);
    ASSERT_EQ(gCurrentSV, c.sv);
    ModalDriver::clear();
    static std::string deleted;
    deleted = c.othersDeleted;
    storeInAnotherProcess(path, [](CubeRecord& cube) { deleteAndAdd(cube, deleted); });
    const bool asks = *c.questionHas != 0;
    if (asks) ModalDriver::answerMsgBox(vbNo);
    c.mine(c.row);
    QCoreApplication::processEvents();

    int questions = 0;
    for (const ModalDriver::ShownMessage& m : ModalDriver::messages()) {
      if (m.Prompt.find("was changed by another program") == std::string::npos) continue;
      ++questions;
      EXPECT_NE(m.Prompt.find(c.questionHas), std::string::npos) << m.Prompt;
    }
    EXPECT_EQ(questions, asks ? 1 : 0);
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
    const CubeRecord onDisk = fileCube(path);
    EXPECT_TRUE(onDisk == gCube) << "the cube in memory is not the file's";
    EXPECT_EQ(subsetNamed(onDisk, "Made by the other"), onDisk.Header.SubsetCount) << "the other's subset was lost";
    EXPECT_EQ(onDisk.Header.ActiveSubset == 1 ? std::string() : onDisk.SubsetNames(onDisk.Header.ActiveSubset),
              c.fileActive);
    EXPECT_EQ(onDisk.Header.BrushSubset == 0 ? std::string() : onDisk.SubsetNames(onDisk.Header.BrushSubset),
              c.fileBrush);
    if (!asks && c.mine != &deleteInW152) {
      // The row clicked is still the one selected, where the store put it.
      EXPECT_EQ(subsetNamed(gCube, c.row), selectedSubset());
    }
    m001Shutdown();
  }
}

// ---- identifiers after a copy put back ----

// This program's addition of one element, as its windows add one, and the identifier of the
// cube's last element of that kind.
struct PutBackCase {
  const char* name;
  void (*add)();
  int16_t (*lastId)(const CubeRecord&);
  // An SV move takes the copy in before the addition; else the addition's store finds it, a
  // removal of the element dropped beside this program's new one, merged without a question.
  bool seenFirst = true;
};

const PutBackCase kPutBackCases[] = {
    {"a slide", [] { m022AddSlide(SlideRect{0, 0, 3000, 2000}, "mine"); },
     [](const CubeRecord& c) { return c.Header.SlideCount > 0 ? c.Slides(c.Header.SlideCount).Head.Id : int16_t(0); }},
    {"a brush subset",
     [] {
       form<Form060>().CreateButton->click();
       form<Form090>().ApplyButton->click();
     },
     [](const CubeRecord& c) { return c.Subsets(c.Header.SubsetCount).Id; }},
    {"a brush subset, the copy found by the addition's store",
     [] {
       form<Form060>().CreateButton->click();
       form<Form090>().ApplyButton->click();
     },
     [](const CubeRecord& c) { return c.Subsets(c.Header.SubsetCount).Id; }, false},
};

// A copy of the cube from before this program's addition put back in its place drops the
// element; once an SV move took the file in, the next addition gets a new identifier, never the
// dropped element's, which a note or another copy may still name.
TEST_F(TwoInstanceWindows, AnIdentifierSeenIsNotGivenAgainAfterACopyIsPutBack) {
  for (const PutBackCase& c : kPutBackCases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder + "/putback.CUBE";
    ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/putback.csv", sixtyRecordCubeText(), path));
    ASSERT_TRUE(m001Main(path));
    clickSV(SV::Brushing);
    ASSERT_EQ(gCurrentSV, SV::Brushing);
    std::filesystem::copy_file(path, path + ".backup", std::filesystem::copy_options::overwrite_existing);
    ModalDriver::clear();
    c.add();
    QCoreApplication::processEvents();
    const int16_t dropped = c.lastId(fileCube(path));
    ASSERT_NO_FATAL_FAILURE(copyBackInAnotherProcess(path + ".backup", path));
    ASSERT_LT(c.lastId(fileCube(path)), dropped);

    if (c.seenFirst) {
      ASSERT_NO_FATAL_FAILURE(showSelectCube());
      clickSV(SV::Brushing);
    }
    c.add();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
    const CubeRecord onDisk = fileCube(path);
    EXPECT_EQ(c.lastId(onDisk), dropped + 1) << "the dropped element's identifier was given again";
    EXPECT_TRUE(onDisk == gCube) << "the cube in memory is not the file's";
    m001Shutdown();
  }
}

}  // namespace

