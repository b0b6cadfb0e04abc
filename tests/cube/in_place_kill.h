#pragma once
// A click whose in-place write is killed at a chosen step, in a child process, for the tests of
// what a cut-off write leaves and what the next open makes of it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cube/cube_saving.h"
#include "cube/cube_state.h"

// Leaves the in-place options as the program has them when the test ends.
struct InPlaceOptionsGuard {
  ~InPlaceOptionsGuard() { gCubeInPlaceSaveOptions = SaveOptions{}; }
};

// The change of one click: a measure name of another length (the rest of the record from it is
// rewritten) with a header setting, as a rename in W8 stores them.
inline void renameMeasureLonger() {
  gCube.MeasureNames(1) += " with a longer name";
  gCube.Header.SampleChoice = int16_t(gCube.Header.SampleChoice == 2 ? 3 : 2);
  saveCubeParts({CubePart::MeasureNames});
}

// Runs `click` in a child process whose in-place write is split into blocks of 64 bytes and which
// is killed at the `count`th time it reaches `step`; count 0 lets it finish.
inline void clickInAChildKilledAt(void (*click)(), SaveOptions::InPlaceStep step, int count) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    gCubeInPlaceSaveOptions.blockSize = 64;
    int reached = 0;
    gCubeInPlaceSaveOptions.inPlaceStep = [&](SaveOptions::InPlaceStep s) {
      if (s == step && ++reached == count) ::raise(SIGKILL);
    };
    try {
      click();
    } catch (...) {
      ::_exit(3);
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  if (count == 0) {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the click failed";
  } else {
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed where asked";
  }
}
