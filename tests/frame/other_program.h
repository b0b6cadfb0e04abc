#pragma once
// Another program on the cube this one has open: a process of its own that reads the cube file
// and stores its change, as another instance does.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <string>

#include "cube/cube_file.h"
#include "cube/cube_record.h"
#include "records/record_file.h"

// The other program's change, made in a process of its own that reads the cube file and writes
// it whole, as another instance's whole write does; none: it opens the file for writing and reads
// it, as another instance's start does.
inline void storeInAnotherProcess(const std::string& path, void (*change)(CubeRecord&)) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    try {
      RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
      CubeRecord cube;
      readCubeFile(file, cube);
      if (change) {
        change(cube);
        writeWholeCube(file, cube);
      }
    } catch (...) {
      ::_exit(3);
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other program failed";
}

// The other program's change, made in a process of its own that takes the writers' turn of the
// cube as another instance's store does, waiting for it a few seconds at most. False where it
// could not store: the turn stayed held all that while.
inline bool storeInAnotherProcessTakingTheTurn(const std::string& path, void (*change)(CubeRecord&)) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    try {
      WriteTurn turn;
      for (int tries = 0; turn.tryTake(path) == WriteTurn::Taken::Busy; ++tries) {
        if (tries == 150) ::_exit(4);
        ::usleep(20000);
      }
      RecordFile file = RecordFile::open(path, RecordFile::Access::ReadWrite);
      CubeRecord cube;
      readCubeFile(file, cube);
      change(cube);
      SaveOptions options;
      options.turn = &turn;
      writeWholeCube(file, cube, options);
    } catch (...) {
      ::_exit(3);
    }
    ::_exit(0);
  }
  int status = 0;
  return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline CubeRecord fileCube(const std::string& path) {
  RecordFile file = RecordFile::open(path, RecordFile::Access::ReadOnly);
  CubeRecord cube;
  readCubeFile(file, cube);
  return cube;
}

