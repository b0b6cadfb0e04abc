// The Functions SV's windows on a cube built from a text file: W106's states through verify,
// refusal and change, a transformation, adding the pending values as a measure and removing it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../support/text_cube.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "cube/open_cube.h"
#include "import/default_import.h"
#include "measures/defined_measure.h"
#include "measures/ui/form105_measures.h"
#include "measures/ui/form106_define_function.h"
#include "measures/ui/form107_selected_measure.h"
#include "measures/ui/form108_defined_measure.h"
#include "measures/ui/form120_dependencies.h"
#include "measures/ui/form144_functions_sv_manager.h"
#include "measures/ui/form145_add_measure.h"
#include "shell/start_values.h"
#include "measures/ui/measures_windows.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "shell/screen_metrics.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"

namespace {

// Each test gets its own folder, a cube made from text and the five windows of the Functions SV
// started in order. Tests then act through the controls, as a user would, and check captions,
// enabled buttons and the cube.
class FunctionsWindows : public testing::Test {
protected:
  void SetUp() override {
    folder = makeTestFolder("morvane-functions-");
    cube = folder + "/F.CUBE";
    const std::string text = "Site,Rain,Rate,Wind\nA,2,3,4\nB,0.5,1,0\nC,999,2,1\n";
    // An ASSERT inside a helper only leaves that helper, so the wrapper is needed to stop SetUp as
    // well when the cube cannot be opened.
    ASSERT_NO_FATAL_FAILURE(openCubeFromText(folder, "f.csv", text, "F.CUBE"));
    ASSERT_EQ(measureCount(), 3);
    startSV();
  }
  void TearDown() override {
    // The windows and the cube are closed before their folder is deleted. Clearing the driver last
    // keeps a script that no window used from running in the next test.
    closeWindowsAndCube({62, 105, 106, 107, 108, 120, 144, 145});
    std::filesystem::remove_all(folder);
    ModalDriver::clear();
  }
  // The SV's start steps, each window shown at its design place.
  void startSV() {
    // The SV is set and its windows installed before the start steps run, and pending values are
    // cleared before the windows are initialised.
    setCurrentSV(SV::Functions);
    installMeasuresWindows();
    for (SVProc step : {SVProc::m023ClearGeneratedValues, SVProc::m023InitForm144, SVProc::m023InitForm105,
                        SVProc::m023InitForm106, SVProc::m023InitForm107, SVProc::m023InitForm108})
      ASSERT_TRUE(runSVProcedure(step)) << svProcedureName(step);
    // The casts give the list a single element type, without which the loop over different form
    // classes would not compile.
    for (Form* f : {static_cast<Form*>(&form<Form144>()), static_cast<Form*>(&form<Form105>()),
                    static_cast<Form*>(&form<Form106>()), static_cast<Form*>(&form<Form107>()),
                    static_cast<Form*>(&form<Form108>())})
      f->Show();
    // Failures are recorded in globals, so they have to be asked for after the windows are shown.
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  }
  Form106& define() { return form<Form106>(); }
  void type(const std::string& text) { define().Text1->setText(text); }

  std::string folder;
  std::string cube;
};

// The order of the fields matters, because the expected states below are written as bare lists of
// six values.
struct W106Buttons {
  bool verify, change, invalid, add, restart, text;
};

void expectButtons(Form106& w, const W106Buttons& b, const char* state) {
  EXPECT_EQ(w.VerifyButton->Enabled(), b.verify) << state;
  EXPECT_EQ(w.ChangeButton->Enabled(), b.change) << state;
  EXPECT_EQ(w.InvalidButton->Enabled(), b.invalid) << state;
  EXPECT_EQ(w.AddButton->Enabled(), b.add) << state;
  EXPECT_EQ(w.RestartButton->Enabled(), b.restart) << state;
  EXPECT_EQ(w.Text1->Enabled(), b.text) << state;
}

TEST_F(FunctionsWindows, VerifyRefuseChangeWalkThroughTheStates) {
  Form106& w = define();
  expectButtons(w, {false, false, false, false, false, true}, "empty");
  EXPECT_EQ(w.StatusBar->Caption(), " Enter Definition of New Function . . .");

  // The multiplication sign is X, so the star makes all five characters one bad token, and all
  // five are selected. The text stays open for correction.
  type("M1*M2");
  expectButtons(w, {true, false, false, false, true, true}, "editing");
  w.VerifyButton->click();
  EXPECT_EQ(w.MessageBar->Caption(), " Invalid Token");
  EXPECT_EQ(w.Text1->SelStart(), 0);
  EXPECT_EQ(w.Text1->SelLength(), 5);
  expectButtons(w, {true, false, false, false, true, true}, "refused");

  type("log ( m1 )");
  w.VerifyButton->click();
  // Verify writes the normalised text back to the box: the blanks are gone, the lower case is
  // kept.
  EXPECT_EQ(w.Text1->Text(), "log(m1)");
  // Rain is 2, 0.5 and 999, all positive, so each logarithm exists; 999 is an ordinary value here.
  EXPECT_EQ(w.MessageBar->Caption(), " 3 data values:  0 are invalid");
  // While values are pending the text is locked, so it cannot drift from the values computed from
  // it; Change is the way back to editing.
  expectButtons(w, {false, true, false, true, true, false}, "pending");
  EXPECT_EQ(w.StatusBar->Caption(), " You may now ADD this new measure to the Cube");
  EXPECT_EQ(gGeneratedValueCount, 3);
  EXPECT_EQ(form<Form108>().StatusBar->Caption(), " NO NAME (not ADDed yet)");

  // Change throws the pending values away but keeps the text, ready to be edited and verified
  // again.
  w.ChangeButton->click();
  EXPECT_EQ(gGeneratedValueCount, 0);
  EXPECT_EQ(w.Text1->Text(), "log(m1)");
  expectButtons(w, {true, false, false, false, true, true}, "changed");

  type("SQR(M1-1)");
  w.VerifyButton->click();
  // M1-1 gives 1, -0.5 and 998, and only the second has no square root. That one invalid value is
  // also what enables the button for invalid values.
  EXPECT_EQ(w.MessageBar->Caption(), " 3 data values:  1 are invalid");
  expectButtons(w, {false, true, true, true, true, false}, "pending with invalid");
}

TEST_F(FunctionsWindows, LogTransformationNamesItselfAndLocksW106) {
  form<Form144>().LogButton->click();
  // No measure was selected by the test, so the transformation applies to the one selected at the
  // start, Rain.
  EXPECT_EQ(form<Form108>().Caption(), " W108  Log(1 + Rain)");
  Form106& w = define();
  EXPECT_EQ(w.MessageBar->Caption(), " 3 data values:  0 are invalid");
  EXPECT_EQ(w.StatusBar->Caption(), " ADD Transformation as New Measure . . .");
  // The values did not come from a typed definition, so there is nothing to verify or change; only
  // adding or starting again is left.
  expectButtons(w, {false, false, false, true, true, false}, "after transformation");
  EXPECT_FALSE(form<Form144>().LogButton->Enabled());
}

TEST_F(FunctionsWindows, AddThenRemoveTheDefinedMeasure) {
  type("M1+M2XM3");
  define().VerifyButton->click();
  ASSERT_EQ(gGeneratedValueCount, 3);
  // The script must be registered before the click that opens W145, because the window is modal
  // and the click returns only once it has closed.
  ModalDriver::script<Form145>(145, [](Form145& f) {
    f.Text1->setText("Rate");
    // 13 is the key code of Enter, which makes the window take the typed name and check it.
    f.Text_KeyDown(0, 13);
    EXPECT_EQ(f.MessageBar->Caption(), " This is the name of an existing measure");
    EXPECT_FALSE(f.AddButton->Enabled());
    // The blanks around the name are dropped: the measure is stored as Ratio.
    f.Text1->setText(" Ratio ");
    f.Text_KeyDown(0, 13);
    ASSERT_TRUE(f.AddButton->Enabled());
    f.AddButton->click();
  });
  define().AddButton->click();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  EXPECT_EQ(measureCount(), 4);
  EXPECT_EQ(gCube.MeasureNames(4), "Ratio");
  EXPECT_EQ(gCube.MeasureValues(1, 4), 20.0f);  // (2 + 3) X 4
  // The new measure becomes the selected one, which is what lets Remove act on it straight away.
  EXPECT_EQ(gFunctionsSelectedMeasure, 4);
  Form105& list = form<Form105>();
  EXPECT_EQ(list.StatusBar->Caption(), " Measure \"Ratio\" added to Cube");
  EXPECT_TRUE(list.RemoveButton->Enabled());
  EXPECT_EQ(gGeneratedValueCount, 0);

  ModalDriver::script<Form120>(120, [](Form120& f) {
    EXPECT_EQ(f.MessageBar->Caption(), " There are NO dependencies");
    f.RemoveButton->click();
  });
  list.RemoveButton->click();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  EXPECT_EQ(measureCount(), 3);
  // Measure 4 was the last, so the selection falls back to 3. That is Wind, built with the cube,
  // and Remove is disabled for it.
  EXPECT_EQ(gFunctionsSelectedMeasure, 3);
  EXPECT_EQ(list.StatusBar->Caption(), " \"Ratio\" has been removed");
  EXPECT_FALSE(list.RemoveButton->Enabled());

  m007CloseCube();
  // Loading the cube again from its file shows that the removal was saved and the file can still
  // be read.
  ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, cube)) << gErrorDescription;
  EXPECT_EQ(measureCount(), 3);
}

// Each W145 starts from empty boxes that keep nothing yet: a name kept with Enter in a W145 left
// by Close is, typed again in the next, a new text to keep (yellow), and Enter takes it.
TEST_F(FunctionsWindows, ANameKeptInAClosedAddMeasureIsNewInTheNext) {
  type("M1+M2");
  define().VerifyButton->click();
  ModalDriver::script<Form145>(145, [](Form145& f) {
    f.Text1->setText("Ratio");
    f.Text_KeyDown(0, 13);
    ASSERT_TRUE(f.AddButton->Enabled());
    f.CloseButton->click();
  });
  define().AddButton->click();
  // Leaving by Close adds nothing, even though a name had already been taken.
  ASSERT_EQ(measureCount(), 3);
  type("M1+M2");
  define().VerifyButton->click();
  ModalDriver::script<Form145>(145, [](Form145& f) {
    // Add starts disabled, so the name from the closed window no longer counts as entered.
    EXPECT_FALSE(f.AddButton->Enabled());
    f.Text1->setText("Ratio");
    // Checked between typing and Enter, since the colour marks text that has not been taken yet.
    EXPECT_EQ(f.Text1->BackColor(), gPendingEditColour);
    f.Text_KeyDown(0, 13);
    ASSERT_TRUE(f.AddButton->Enabled());
    f.AddButton->click();
  });
  define().AddButton->click();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  ASSERT_EQ(measureCount(), 4);
  EXPECT_EQ(gCube.MeasureNames(4), "Ratio");
}

}  // namespace
