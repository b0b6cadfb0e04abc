// A change of the cube record's layout (here a new brush box, which adds a subset) writes the whole
// cube, which on millions of records takes seconds: the write runs under the Processing window,
// which counts the megabytes written and serves the events meanwhile, while the user is kept out
// of every other window; an Esc pressed meanwhile neither stops the write nor the plot after it;
// and the file is still what a whole write of the record gives. A question asked while an
// operation runs (the store's own) takes Esc as its no, as it does outside one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "../support/text_cube.h"
#include "../support/window_system_input.h"
#include "cube/cube_file.h"
#include "cube/cube_merging.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/open_cube.h"
#include "cube/ui/form111_save_read_only_copy.h"
#include "frame/main_window.h"
#include "frame/startup.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal_driver.h"
#include "platform/controls/panel3d.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/errors.h"
#include "records/record_file.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/form053_please_confirm_delete.h"
#include "subsets/ui/form126_confirm_create.h"
#include "subsets/brush_subsets.h"
#include "whole_program_fixture.h"

namespace {

// One dimension and five measures: 24 bytes a record, so the file is several megabytes.
constexpr int kWriteRecords = 200000;

std::string bigWriteCubeText() {
  std::string text = "Kind,A,B,C,D,E\n";
  text.reserve(size_t(kWriteRecords) * 32);
  for (int r = 1; r <= kWriteRecords; ++r) {
    text += "K" + std::to_string(r % 5 + 1);
    for (int m = 1; m <= 5; ++m) text += "," + std::to_string((r * (31 + m)) % 1009);
    text += "\n";
  }
  return text;
}

std::string writtenBytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The file a whole write of gCube gives, beside the open cube.
std::string wholeWriteBytes() {
  const std::string whole = gOpenCubeFilePath + ".whole";
  saveFileAtomic(whole, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  const std::string bytes = writtenBytesOf(whole);
  std::filesystem::remove(whole);
  return bytes;
}

// What the Processing window showed each time the events were served during a cube write, and
// whether it held every other window off then.
struct WriteSeen {
  std::array<std::string, 3> panels;
  bool modal = false;
};

class WholeWriteEvents : public WholeProgramFixture {
protected:
  void startOnBigCube() {
    const std::string path = folder + "/big.CUBE";
    ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/big.csv", bigWriteCubeText(), path));
    ASSERT_TRUE(m001Main(path));
    ASSERT_EQ(gNoCubeOpen, 0);
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  }
};

TEST_F(WholeWriteEvents, ANewBrushBoxIsWrittenWhileTheProcessingWindowCountsItsMegabytes) {
  ASSERT_NO_FATAL_FAILURE(startOnBigCube());
  const int16_t subsets = gCube.Header.SubsetCount;

  std::vector<WriteSeen> seen;
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&seen] {
    const Form051* w = FormRegistry::findType<Form051>();
    if (!w || w->StatusBar0->Caption().find("Write Cube") == std::string::npos) return;
    seen.push_back({{w->StatusBar0->Caption(), w->StatusBar1->Caption(), w->StatusBar2->Caption()},
                    QApplication::activeModalWidget() == w->window()});
    // The user presses Esc: a write is not stopped halfway.
    gCancelRequested = 1;
    // A slow disk: the window takes the next megabyte's report.
    std::this_thread::sleep_for(kWindowProgressInterval + std::chrono::milliseconds(5));
  });
  watch.start();
  auto middle = [](int16_t m) { return (gCube.MeasureMinimums(m) + gCube.MeasureMaximums(m)) / 2; };
  m018StoreNewBrushSubset(1, gCube.MeasureMinimums(1), middle(1), 2, gCube.MeasureMinimums(2), middle(2));
  watch.stop();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  EXPECT_EQ(gCube.Header.SubsetCount, subsets + 1);

  ASSERT_FALSE(seen.empty()) << "no events were served while the cube was written";
  EXPECT_EQ(seen.front().panels[0], " Write Cube \"big.CUBE\"");
  std::vector<std::string> counts;
  for (const WriteSeen& s : seen) {
    EXPECT_TRUE(s.modal) << "another window could be clicked while the cube was written";
    if (!s.panels[2].empty() && (counts.empty() || counts.back() != s.panels[2])) counts.push_back(s.panels[2]);
  }
  const std::string total = " out of " + std::to_string(cubePartsLength(gCube, CubePart::Header, CubePart::End) >> 20) + " MB";
  ASSERT_GE(counts.size(), 3u) << "the megabytes written were not counted as the write went";
  for (const std::string& c : counts) EXPECT_NE(c.find(total), std::string::npos) << c;
  EXPECT_FALSE(FormRegistry::isLoaded(51));
  EXPECT_EQ(gCancelRequested, 0) << "an Esc pressed during the write would stop the next plot";

  EXPECT_EQ(writtenBytesOf(gOpenCubeFilePath) == wholeWriteBytes(), true) << "the file differs from a whole write of the cube";
  m001Shutdown();
}

// On a file system that cannot exchange two names in one step (vfat, some network shares), the
// first whole write of the cube says on the main window that a file another program puts at the
// cube's name in the last instant of a whole store is replaced unseen; the next store of a change
// takes the words away, and a later whole write does not say them again.
TEST_F(WholeWriteEvents, AWholeWriteWithoutTheExchangeOfNamesSaysOnceWhatItCannotSee) {
  ASSERT_NO_FATAL_FAILURE(startOnBigCube());
  gWholeCubeSaveOptions.noExchange = true;
  gCube.Notes = "Notes written whole";
  saveWholeCube();
  EXPECT_EQ(mainMessageText().rfind(" Stored, but the cube \"big.CUBE\" lies on a file system that cannot exchange "
                                    "two files' names in one step",
                                    0),
            0u)
      << mainMessageText();
  gCube.Header.SampleChoice = int16_t(gCube.Header.SampleChoice == 2 ? 3 : 2);
  saveCubeHeader();
  EXPECT_EQ(mainMessageText(), "") << "the words outlasted the next change stored";
  gCube.Notes = "Notes written whole again";
  saveWholeCube();
  gWholeCubeSaveOptions = {};
  EXPECT_EQ(mainMessageText(), "") << "the words were said again";
  EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription;
  EXPECT_EQ(writtenBytesOf(gOpenCubeFilePath) == wholeWriteBytes(), true) << "the file differs from a whole write of the cube";
  m001Shutdown();
}

// A whole write that fails under the Processing window leaves the file as it was and rises to the
// store's caller, as it did when the write ran at once: no error report of the window's own.
TEST_F(WholeWriteEvents, AFailedWholeWriteLeavesTheFileAndRisesToTheCaller) {
  ASSERT_NO_FATAL_FAILURE(startOnBigCube());
  const std::string before = writtenBytesOf(gOpenCubeFilePath);
  gCube.Notes = "Notes that never reach the file";
  gWholeCubeSaveOptions.failOnWrite = 3;
  bool raised = false;
  try {
    saveWholeCube();
  } catch (const RuntimeError& e) {
    raised = true;
    EXPECT_EQ(e.Number, 61) << e.Description;
  }
  gWholeCubeSaveOptions = {};
  EXPECT_TRUE(raised);
  EXPECT_EQ(gErrorOccurred, 0);
  EXPECT_FALSE(FormRegistry::isLoaded(51));
  EXPECT_FALSE(FormRegistry::isLoaded(14)) << "the window reported the failure itself";
  EXPECT_EQ(writtenBytesOf(gOpenCubeFilePath) == before, true);
  m001Shutdown();
}

// Esc where the user is in a question: the key goes to the widget with the focus in it, else to
// the question itself.
void pressEscIn(QWidget& question) {
  QWidget* focus = QApplication::focusWidget();
  pressKeyAsUser(focus && focus->window() == question.window() ? focus : &question, Qt::Key_Escape, Qt::NoModifier);
}

// Every question of the program: the message boxes that ask (Yes/No, a store's two questions) and
// the windows that ask, each shown as its callers show it; true for a yes.
struct Question {
  const char* name;
  int window;  // 0: a message box
  bool (*askedYes)();
};
const Question kQuestions[] = {
    {"a store's question: write over another program's change", 0,
     [] { return gAskWriteOverChangedCube(gOpenCubeFilePath, CubeMerge{}); }},
    {"a store's question: the cube gone from its place", 0,
     [] { return gAskStoreMovedAwayCube(gOpenCubeFilePath, CubeWhereabouts{}); }},
    {"a Yes/No/Cancel message box", 0, [] { return MsgBox(" Go on?", vbYesNoCancel | vbQuestion) == vbYes; }},
    {"W52 pending changes", 52, [] { return m001AskPendingChanges(form<MDIForm1>()); }},
    {"W53 delete a file", 53,
     [] {
       gConfirmResult = 1;
       form<Form053>().ShowModal();
       return gConfirmResult == 1;
     }},
    {"W111 save a read-only cube's copy", 111, [] { return m007AskSaveReadOnlyCube() == 2; }},
    {"W126 create a subset", 126,
     [] {
       gConfirmResult = 1;
       form<Form126>().ShowModal();
       return gConfirmResult != 2;
     }},
};

class Questions : public WholeProgramFixture {};

// Esc in any question answers its no, also where the question comes while an operation runs under
// the Processing window (a store asks there), whose own Esc stops the operation: the question's
// Esc stops nothing.
TEST_F(Questions, EscInEveryQuestionAnswersNoAlsoWhileAnOperationRuns) {
  std::string path;
  ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("asked", path));
  // The operation the question comes in: a removal of a measure, whose store asks.
  const ProcessingProcedure* stored = processingProcedure(opRemoveFMeasure);
  ASSERT_NE(stored, nullptr);
  const ProcessingProcedure removal = *stored;
  for (const Question& q : kQuestions) {
    for (const bool inOperation : {false, true}) {
      SCOPED_TRACE(std::string(q.name) + (inOperation ? ", while an operation runs" : ""));
      ModalDriver::clear();
      if (q.window == 0)
        ModalDriver::playMsgBox([](QWidget& box) { pressEscIn(box); });
      else
        ModalDriver::script(q.window, [](Form& f) { pressEscIn(*f.window()); });
      gCancelRequested = 0;
      bool yes = true;
      if (inOperation) {
        registerProcessingProcedure(opRemoveFMeasure, [&] { yes = q.askedYes(); });
        m001ShowProcessing(opRemoveFMeasure, false);
        registerProcessingProcedure(opRemoveFMeasure, removal);
      } else {
        yes = q.askedYes();
      }
      EXPECT_FALSE(yes);
      EXPECT_EQ(gCancelRequested, 0) << "the question's Esc stopped the operation";
      if (q.window != 0) {
        EXPECT_FALSE(FormRegistry::isLoaded(q.window));
      } else {
        ASSERT_EQ(ModalDriver::messages().size(), 1u);
        EXPECT_NE(ModalDriver::messages().front().Answer, vbYes);
      }
      EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription;
      FormRegistry::collectGarbage();
    }
  }
  ModalDriver::clear();
  m001Shutdown();
}

}  // namespace
