/*
 * Drives the record counter of long operations through a sink that collects its texts, and checks
 * when texts appear and when a cancel request is noticed. It also checks the table of processing
 * codes and the bounded stack of open modal forms. The sink, the cancel flag and the stack are
 * global, so the tests set them to a known state before use and reset them afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/progress.h"

namespace {
TEST(ProcessingProgress, ReportsEveryThousandWithFormattedCounts) {
  std::vector<std::string> texts;
  int loops = 0;
  // The first callback receives a panel number and its text, and the counts arrive in panel 2; the
  // second runs once for each report. Both refer to local variables, so the sink has to be cleared
  // before those go out of scope.
  setProcessingPanelSink({[&](int panel, const std::string& t) {
                            if (panel == 2) texts.push_back(t);
                          },
                          [&] { ++loops; }});
  gCancelRequested = 0;
  ProcessingProgress progress(10000);
  for (int i = 1; i <= 10000; ++i) ASSERT_FALSE(progress.step(i));
  clearProcessingPanelSink();
  ASSERT_EQ(texts.size(), 10u);
  EXPECT_EQ(texts.front(), " 1,000 out of 10,000");
  EXPECT_EQ(texts.back(), " 10,000 out of 10,000");
  EXPECT_EQ(loops, 10);
}

// A window takes a report at most every reportEvery; the thousand-record points in between
// still see Esc.
TEST(ProcessingProgress, AWindowTakesAReportAtMostEveryItsInterval) {
  std::vector<std::string> texts;
  int loops = 0;
  setProcessingPanelSink({[&](int panel, const std::string& t) {
                            if (panel == 2) texts.push_back(t);
                          },
                          [&] { ++loops; }, std::chrono::milliseconds(40)});
  gCancelRequested = 0;
  ProcessingProgress progress(20000);
  // The points from 2,000 to 10,000 fall within 40 ms of the first report, so they add no text.
  for (int i = 1; i <= 10000; ++i) ASSERT_FALSE(progress.step(i));
  EXPECT_EQ(texts, std::vector<std::string>{" 1,000 out of 20,000"}) << "a window freshly installed takes the first";
  // Waiting longer than the interval makes the next thousand point, 11,000, due for a report.
  std::this_thread::sleep_for(std::chrono::milliseconds(45));
  int stoppedAt = 0;
  for (int i = 10001; i <= 20000 && stoppedAt == 0; ++i) {
    // Set between two points, the flag goes unnoticed until step 16000, although no text is due
    // there.
    if (i == 15500) gCancelRequested = 1;
    if (progress.step(i)) stoppedAt = i;
  }
  gCancelRequested = 0;
  EXPECT_EQ(texts, (std::vector<std::string>{" 1,000 out of 20,000", " 11,000 out of 20,000"}));
  EXPECT_EQ(loops, 2);
  EXPECT_EQ(stoppedAt, 16000) << "Esc is seen at the next thousand-record point";
  // The builds' own progress call keeps the same pace.
  showProcessingProgress(17000, 20000);
  // 17,000 came too soon after the report at 11,000 and stayed silent; after this wait 18,000
  // becomes the third text.
  std::this_thread::sleep_for(std::chrono::milliseconds(45));
  showProcessingProgress(18000, 20000);
  clearProcessingPanelSink();
  EXPECT_EQ(texts.back(), " 18,000 out of 20,000");
  EXPECT_EQ(texts.size(), 3u);
}

TEST(ProcessingProgress, CountsAreGroupedByThousands) {
  // 3,000,000,000 does not fit in 32 bits, hence the 64-bit counts. The sign stays outside the
  // grouping.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},           {999, "999"},           {1000, "1,000"},
      {100000, "100,000"}, {12345678, "12,345,678"}, {3000000000LL, "3,000,000,000"},
      {-1234, "-1,234"},
  };
  for (const auto& [count, text] : cases) EXPECT_EQ(processingCountText(count), text) << count;
}

TEST(ProcessingProgress, CancelIsSeenOnlyAtAThousandPoint) {
  gCancelRequested = 0;
  ProcessingProgress progress(5000);
  int stoppedAt = 0;
  for (int i = 1; i <= 5000; ++i) {
    if (i == 1500) gCancelRequested = 1;
    if (progress.step(i)) {
      stoppedAt = i;
      break;
    }
  }
  gCancelRequested = 0;
  EXPECT_EQ(stoppedAt, 2000);
}

TEST(ProcessingCodes, TableNamesProceduresAndLeavesGapsEmpty) {
  ASSERT_NE(processingCodeRow(opReadCube), nullptr);
  EXPECT_STREQ(processingCodeRow(opReadCube)->Procedure, "m007LockedReadCube");
  EXPECT_STREQ(processingCodeRow(opInitForm082)->Procedure, "m020LockedInitForm082");
  EXPECT_EQ(processingCodeRow(opInitForm084)->Notices, EscNotices::Own);
  // A row may have an empty procedure name; a code without a row gives a null pointer instead.
  EXPECT_STREQ(processingCodeRow(opSaveMetafile)->Procedure, "");
  for (int16_t code : {0, 61, 98, 100, -1}) EXPECT_EQ(processingCodeRow(code), nullptr) << code;
  for (int16_t code = 1; code <= 60; ++code) EXPECT_EQ(processingCodeRow(code)->Code, code);
  registerProcessingProcedure(75, [] {});
  EXPECT_EQ(processingProcedure(75), nullptr) << "a code outside the table never runs";
}

TEST(ModalStack, BoundedAndCleared) {
  m005ClearModalForms();
  // The stack holds 100 names, counted from 1: Form0 lies in slot 1 and Form99 in slot 100, while
  // Form100 to Form104 are dropped.
  for (int i = 0; i < 105; ++i) m005PushModalForm("Form" + std::to_string(i));
  EXPECT_EQ(gModalFormCount, kMaxModalForms);
  EXPECT_EQ(gModalFormNames(100), "Form99");
  // These five pops pair with the five dropped pushes, so callers can push and pop in pairs
  // without knowing whether there was room.
  for (int i = 0; i < 5; ++i) m005PopModalForm("dropped");
  EXPECT_EQ(gModalFormCount, kMaxModalForms) << "pops of dropped pushes keep the open names";
  m005PopModalForm("Form99");
  EXPECT_EQ(gModalFormCount, 99);
  m005ClearModalForms();
  EXPECT_EQ(gModalFormCount, 0);
  // Popping an empty stack leaves the count at 0.
  m005PopModalForm("none");
  EXPECT_EQ(gModalFormCount, 0);
}
}  // namespace
