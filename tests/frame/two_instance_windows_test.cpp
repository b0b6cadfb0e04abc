// Two programs on one cube, as the user of one of them sees it: another program (a process of its
// own) stores a change, then this one stores through its windows. Where the two cannot be put
// together the question names the other's value and this one's; after No the windows list what
// the file holds, the main window says the change was not stored, and the cube stays open; a
// change of another field is stored without a word and the lists show both.

#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <functional>
#include <string>

#include "../support/region_subset.h"
#include "../support/text_cube.h"
#include "brushing/brush_box.h"
#include "brushing/ui/form060_brush_subsets.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "other_program.h"
#include "whole_program_fixture.h"
#include "cube/cube_file.h"
#include "cube/cube_state.h"
#include "cube/ui/form008_measures.h"
#include "cube/ui/form057_units.h"
#include "frame/main_window.h"
#include "frame/startup.h"
#include "platform/controls/text_box.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal_driver.h"
#include "records/record_file.h"
#include "shell/error_state.h"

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
     "the name of measure 1: \"X_A\" in the file, \"X_B\" in this program", " Your change was not stored", "X_A", "B",
     "X_A", "B"},
    {"the measure the other renamed, renamed in W8, Yes",
     [](CubeRecord& c) { c.MeasureNames(1) = "X_A"; }, [] { renameInW8("X_B"); }, vbYes,
     "the name of measure 1: \"X_A\" in the file, \"X_B\" in this program", "", "X_B", "B", "X_B", "B"},
    {"the unit the other set, set in W57, No", [](CubeRecord& c) { c.MeasureUnits(1) = "kg"; },
     [] { unitInW57("lb"); }, vbNo, "the unit of measure 1: \"kg\" in the file, \"lb\" in this program",
     " Your change was not stored", "kg", "B", "A", "B"},
    {"another measure renamed by the other, measure 1 in W8", [](CubeRecord& c) { c.MeasureNames(2) = "Y_A"; },
     [] { renameInW8("X_B"); }, 0, "", "", "X_B", "Y_A", "X_B", "Y_A"},
};

class TwoInstanceWindows : public WholeProgramFixture {};

TEST_F(TwoInstanceWindows, TheQuestionNamesBothValuesAndTheWindowsShowWhatTheFileHolds) {
  for (const WindowCase& c : kWindowCases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder + "/shared.CUBE";
    ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/shared.csv", sixtyRecordCubeText(), path));
    ASSERT_TRUE(m001Main(path));
    ASSERT_EQ(gNoCubeOpen, 0);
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

    // The next change goes on top of the file without a question.
    ModalDriver::clear();
    renameInW8("Z_B");
    EXPECT_TRUE(ModalDriver::messages().empty());
    EXPECT_EQ(fileCube(path).MeasureNames(1), "Z_B");
    EXPECT_EQ(gErrorOccurred, 0);
    m001Shutdown();
  }
}

// A brush box of the other program.
void addBrushBoxSubset(CubeRecord& c) { addRegionSubset(c, "Made by the other"); }

struct BrushCase {
  const char* name;
  void (*other)(CubeRecord&);  // nullptr: the other program only opened the cube
  int answer;                  // 0: no question expected
  const char* w60Message;      // W60's bar afterwards ("" whatever the new windows show)
  const char* mainMessage;
  int16_t fileSubsets;
};

const BrushCase kBrushCases[] = {
    {"the other only opened the cube", nullptr, 0, " Brush Subset XY-", "", 2},
    {"the other renamed a measure", [](CubeRecord& c) { c.MeasureNames(2) = "Y_A"; }, 0, "",
     " Another program changed the cube \"brushed.CUBE\" (the name of measure 2 became \"Y_A\")", 2},
    {"the other added a subset, No", &addBrushBoxSubset, vbNo, "", " Your change was not stored", 2},
};

TEST_F(TwoInstanceWindows, ABrushSubsetIsStoredUnaskedUnlessTheOtherAddedOneAndAfterNoTheWindowsShowTheFiles) {
  for (const BrushCase& c : kBrushCases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder + "/brushed.CUBE";
    ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/brushed.csv", sixtyRecordCubeText(), path));
    ASSERT_TRUE(m001Main(path));
    clickSV(SV::Brushing);
    ASSERT_EQ(gCurrentSV, SV::Brushing);
    ModalDriver::clear();
    storeInAnotherProcess(path, c.other);
    if (c.answer != 0) ModalDriver::answerMsgBox(c.answer);
    form<Form060>().CreateButton_Click();
    ASSERT_EQ(gBrushBoxMode, 1);
    form<Form090>().ApplyButton_Click();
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
    EXPECT_EQ(onDisk.Header.SubsetCount, c.fileSubsets);
    EXPECT_TRUE(onDisk == gCube) << "the cube in memory is not the file's";
    m001Shutdown();
  }
}

}  // namespace
