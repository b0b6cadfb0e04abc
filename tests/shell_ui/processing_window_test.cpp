/*
 * Runs registered procedures under the Processing window and checks what the user sees and what
 * state is left behind. Each test registers a lambda for an operation code and passes that code to
 * m001ShowProcessing, which runs the lambda while Form051 is loaded and unloads the window before
 * it returns. What the lambdas see is therefore kept in locals and checked afterwards. The failure
 * tests throw from a procedure or a button handler and script Form014, which has to be set up
 * before the failing call. The shared fixture clears the error state before each test and the
 * registered procedures after it.
 */
#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/screenshot.h"
#include "shell/processing_progress.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form000_help.h"
#include "shell/ui/form014_error_notification.h"
#include "shell/ui/form051_processing.h"
#include "shell_ui_fixture.h"
#include "subsets/evaluation_memory.h"
#include "workspaces/sv_tables.h"
#include "../subsets/subset_fixture.h"

namespace {
using ProcessingWindow = ShellWindowTest;

// Gives a text even when the window is not loaded, so a missing window shows up as a failed
// comparison instead of a null dereference.
std::string progressCaption() {
  Form051* w = FormRegistry::findType<Form051>();
  return w ? w->StatusBar2->Caption() : "<no Processing window>";
}

TEST_F(ProcessingWindow, LoopShowsProgressEveryThousandAndUnloads) {
  std::vector<std::string> seen;
  // Starts at a value no stack can have, so a procedure that never ran cannot pass the depth
  // check.
  int modalDepth = -1;
  registerProcessingProcedure(opBuildRecordNoArray, [&] {
    modalDepth = gModalFormCount;
    m001SetProcessingTitle(" Build Record List");
    ProcessingProgress progress(10000);
    for (int i = 1; i <= 10000; ++i) {
      // The window takes a report at most every kWindowProgressInterval: here the loop works
      // that long between two thousand-record points.
      if (i % 1000 == 0) std::this_thread::sleep_for(kWindowProgressInterval + std::chrono::milliseconds(2));
      if (progress.step(i)) break;
      // Read after step, which is what puts the new count in the panel; at i = 1000 the caption is
      // already " 1,000 out of 10,000".
      if (i % 1000 == 0) seen.push_back(progressCaption());
    }
  });
  m001ShowProcessing(opBuildRecordNoArray);
  EXPECT_EQ(gErrorOccurred, 0);
  // An assertion, since the lines below index the first and the tenth entry.
  ASSERT_EQ(seen.size(), 10u);
  EXPECT_EQ(seen[0], " 1,000 out of 10,000");
  EXPECT_EQ(seen[9], " 10,000 out of 10,000");
  EXPECT_EQ(modalDepth, 1) << "Form051 is on the modal name stack while it runs";
  EXPECT_EQ(gModalFormCount, 0);
  EXPECT_FALSE(FormRegistry::isLoaded(51));
}

TEST_F(ProcessingWindow, EscStopsAtTheNextThousandWithoutError) {
  int stoppedAt = 0;
  registerProcessingProcedure(opInitForm024, [&] {
    // Cleared inside the procedure, so the 1 checked at the end can only come from the key press.
    gCancelRequested = 0;
    ProcessingProgress progress(10000);
    for (int i = 1; i <= 10000; ++i) {
      if (i == 4500) {
        // The user presses Esc somewhere while the loop works between two progress points.
        Form051* w = FormRegistry::findType<Form051>();
        // The event is posted, not sent: it waits in the queue, which takes ownership of it, until
        // the loop lets Qt handle events at a progress point.
        QCoreApplication::postEvent(w->window(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        // Outlasts the report interval, so the point at 5000 is taken. Posted at 4500, the key is
        // seen there and step returns true with i = 5000.
        std::this_thread::sleep_for(kWindowProgressInterval + std::chrono::milliseconds(2));
      }
      if (progress.step(i)) {
        stoppedAt = i;
        break;
      }
    }
  });
  m001ShowProcessing(opInitForm024);
  EXPECT_EQ(stoppedAt, 5000);
  EXPECT_EQ(gErrorOccurred, 0);
  EXPECT_EQ(gCancelRequested, 1);
  EXPECT_FALSE(FormRegistry::isLoaded(51));
}

TEST_F(ProcessingWindow, CodesWithoutProcedureRunNothingAndCodeZeroLeavesNoWindow) {
  // No procedure is registered for these codes here; those of other tests, such as opReadCube,
  // were removed by the fixture's teardown.
  for (int16_t code : {int16_t(0), int16_t(61), int16_t(98), int16_t(opReadCube)}) {
    m001ShowProcessing(code, true);
    EXPECT_FALSE(FormRegistry::isLoaded(51)) << code;
    EXPECT_EQ(gModalFormCount, 0) << code;
    EXPECT_EQ(gErrorOccurred, 0) << code;
  }
}

TEST_F(ProcessingWindow, SeenWindowSitsAtItsPlaceAndUnseenIsNeverMapped) {
  // Starts at the failing value, so the test also fails if the second procedure never runs.
  bool unseenMapped = true;
  int seenLeft = 0, seenTop = 0;
  registerProcessingProcedure(opInitForm024, [&] {
    Form051* w = FormRegistry::findType<Form051>();
    seenLeft = w->Left();
    seenTop = w->Top();
    w->StatusBar0->setCaption(" Draw Scatter Plot");
    w->StatusBar1->setCaption(" Draw Not On Top");
    w->StatusBar2->setCaption(" 1,000 out of 10,000");
    saveScreenshot(*w, "w51_processing.png");
  });
  registerProcessingProcedure(opReadCube, [&] {
    // Qt treats a widget with this attribute as shown without putting it on the screen. It is read
    // inside the procedure because the window is gone once the call returns.
    unseenMapped = !FormRegistry::findType<Form051>()->window()->testAttribute(
        Qt::WA_DontShowOnScreen);
  });
  m001ShowProcessing(opInitForm024);
  EXPECT_EQ(seenLeft, 10140);
  EXPECT_EQ(seenTop, 90);
  m001ShowProcessing(opReadCube);
  EXPECT_FALSE(unseenMapped);
}

TEST_F(ProcessingWindow, FailureShowsErrorNotificationAndResets) {
  registerProcessingProcedure(opReadCube, [] {
    gCurrentProcName = "m007LockedReadCube";
    throw RuntimeError(53, "File not found", "cube.CUBE");
  });
  form<Form000>();  // a window that the reset must unload
  // State the reset has to undo: an open cube with file number 3 and another SV. Afterwards the
  // checks expect file number 0, no open cube and Select Cube.
  gCubeFilePath = "/somewhere/a.CUBE";
  gNoCubeOpen = 0;
  gCubeFileNumber = 3;
  setCurrentSV(SV::SingleScatterPlot);
  gCurrentSVText = "Single Scatter Plot SV";
  std::vector<std::string> lines;
  ModalDriver::script<Form014>(14, [&](Form014& w) {
    // The captions are copied out before the click, because the window does not outlive the modal
    // call.
    lines = {w.StatusBar1->Caption(), w.StatusBar2->Caption(), w.StatusBar3->Caption(),
             w.StatusBar4->Caption(), w.StatusBar5->Caption()};
    saveScreenshot(w, "w14_error_notification.png");
    w.CloseButton->click();
  });
  m001ShowProcessing(opReadCube);
  EXPECT_EQ(gErrorOccurred, 1);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Single Scatter Plot SV");
  EXPECT_EQ(lines[1], " Window Processing . . . . ." + std::string(20, ' ') +
                          "ACTION: m007LockedReadCube");
  EXPECT_EQ(lines[2], " Error Number 53");
  EXPECT_EQ(lines[3], " File not found");
  EXPECT_EQ(lines[4], " PROGRAM = m007LockedReadCube");
  EXPECT_EQ(gErrorSource, "cube.CUBE");
  // The reset: windows gone, cube closed, Select Cube SV started.
  // Only the windows of the Select Cube SV are loaded again.
  const SVLayoutTable* selectCube = findSVLayoutTable(SV::SelectCube);
  ASSERT_NE(selectCube, nullptr);
  for (Form* w : FormRegistry::loaded()) {
    // The reset starts the Select Cube SV, so loaded windows are not wrong in themselves; each
    // must have a slot in that SV's layout table. Form000, loaded above, must not remain.
    const bool ofSelectCube = std::ranges::any_of(
        selectCube->windows, [&](const SVWindowSlot& slot) { return slot.window == w->Number(); });
    EXPECT_TRUE(ofSelectCube) << "W" << w->Number() << " left loaded";
  }
  EXPECT_EQ(gModalFormCount, 0);
  EXPECT_EQ(gNoCubeOpen, 1);
  EXPECT_EQ(gCubeFileNumber, 0);
  EXPECT_EQ(gCurrentSV, SV::SelectCube);
  EXPECT_EQ(gCurrentSVText, "Select Cube SV");
}

// A window outside the MDI area whose button throws from its Click handler, so the error starts in
// an event and not in a registered procedure.
class ThrowingForm : public Form {
public:
  ThrowingForm() : Form(150, FormStyle{.MdiChild = false}) {
    setCaption(" W150  Test Window");
    Button = std::make_unique<PushButton>(client());
    Button->Click = [] { throw RuntimeError(9, "Subscript out of range", "test"); };
  }
  std::unique_ptr<PushButton> Button;
};

TEST_F(ProcessingWindow, ErrorEscapingAnyHandlerReachesTheReporter) {
  m005InstallUnhandledErrorHook();
  ThrowingForm& w = form<ThrowingForm>();
  w.Show();
  w.SetFocus();
  bool notified = false;
  ModalDriver::script(14, [&](Form& f) {
    notified = true;
    f.Unload();
  });
  w.Button->click();
  EXPECT_TRUE(notified);
  EXPECT_EQ(gErrorOccurred, 1);
  EXPECT_EQ(gErrorNumber, 9);
  EXPECT_EQ(gErrorDescription, "Subscript out of range");
  // A search limited to position 0 is a prefix test: the text after "ACTION: " is left open. The
  // window part is " Window" followed by the caption with its own leading blank.
  EXPECT_EQ(gErrorAction.rfind(" Window W150  Test Window" + std::string(20, ' ') + "ACTION: ", 0),
            0u);
  EXPECT_FALSE(FormRegistry::isLoaded(150));
}

// Differs from ThrowingForm in its exception: std::bad_alloc has no error number or description,
// so the report has to supply both.
class OutOfMemoryForm : public Form {
public:
  OutOfMemoryForm() : Form(150, FormStyle{.MdiChild = false}) {
    setCaption(" W150  Test Window");
    Button = std::make_unique<PushButton>(client());
    Button->Click = [] { throw std::bad_alloc(); };
  }
  std::unique_ptr<PushButton> Button;
};

// Memory that runs out under the Processing window or in any handler is reported as error 7 by
// what was being done, for which cube and subset: the operation's panels and procedure, or the
// window whose event it was, never the bare failure of an allocation. The evaluation of a subset
// says which subset it was evaluating.
TEST_F(ProcessingWindow, OutOfMemorySaysWhatWasBeingDoneForWhichCubeAndSubset) {
  struct Row {
    const char* name;
    std::function<void()> fail;
    std::string expected;  // after "Out of memory while "
  };
  // Declared before the rows because the third one captures it by reference; the loop gives it a
  // value before that row's lambda runs.
  int16_t listed = 0;
  const Row rows[] = {
      {"a drawing",
       [] {
         registerProcessingProcedure(opInitForm190, [] {
           // The expected text joins title and step with a comma and drops their leading blanks.
           m001SetProcessingTitle(" Draw Subset Array");
           m001SetProcessingStep(" Finding Brushed Records...");
           throw std::bad_alloc();
         });
         m001ShowProcessing(opInitForm190);
       },
       "running \"Draw Subset Array, Finding Brushed Records...\" on the subset \"Mine\" (S-2)"},
      {"an operation that says nothing",
       [] {
         // With neither title nor step set, the report names the operation's procedure instead.
         registerProcessingProcedure(opInitForm190, [] { throw std::bad_alloc(); });
         m001ShowProcessing(opInitForm190);
       },
       "running m040LockedInitForm190 on the subset \"Mine\" (S-2)"},
      {"the evaluation of a subset",
       [&listed] {
         registerProcessingProcedure(opBuildRecordNoArray, [&listed] {
           // The evaluation's memory check throws, so the failure comes without using up real
           // memory.
           setEvaluationMemoryCheckForTests([](size_t) { throw std::bad_alloc(); });
           gActiveRecordNumbers.Erase();
           m013LockedBuildRecordNoArray(listed);
         });
         m001ShowProcessing(opBuildRecordNoArray);
       },
       "evaluating the subset \"Mine\" (S-2)"},
      {"a handler",
       [] {
         m005InstallUnhandledErrorHook();
         OutOfMemoryForm& w = form<OutOfMemoryForm>();
         w.Show();
         w.SetFocus();
         w.Button->click();
       },
       "handling an event of the window \"W150  Test Window\" on the subset \"Mine\" (S-2)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Rebuilt for each row, since the error before it reset the program; the subset must again be
    // S-2 for the expected texts to match.
    installSixRecordCube();
    listed = addSubset(dimensionPredicate(1, 0), {"9"});
    gCube.SubsetNames(listed) = "Mine";
    evaluate(listed);
    gCubeFilePath = "/data/cubes/Big.CUBE";
    gNoCubeOpen = 0;
    std::vector<std::string> lines;
    ModalDriver::script<Form014>(14, [&](Form014& w) {
      lines = {w.StatusBar3->Caption(), w.StatusBar4->Caption(), w.StatusBar4->ToolTipText()};
      w.CloseButton->click();
    });
    row.fail();
    // Removed before the next row, whose own call to evaluate would otherwise fail.
    setEvaluationMemoryCheckForTests(nullptr);
    EXPECT_EQ(gErrorNumber, 7);
    EXPECT_EQ(gErrorDescription, "Out of memory while " + row.expected + " of the cube \"/data/cubes/Big.CUBE\"");
    // The panel shows the description after a blank; the tool tip has it without one.
    EXPECT_EQ(lines, (std::vector<std::string>{" Error Number 7", " " + gErrorDescription, gErrorDescription}));
    gErrorOccurred = 0;
    gErrorNumber = 0;
    gErrorDescription.clear();
  }
  // The fixture does not reset the path, so it is cleared here for the tests that follow.
  gCubeFilePath.clear();
}
}  // namespace
