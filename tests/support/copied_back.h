#pragma once
// `cp copy path`, a process of its own that takes no writers' turn, as a user restores a backup
// or a sync client puts back its older copy of a cube.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

inline void copyBackInAnotherProcess(const std::string& copy, const std::string& path) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::execlp("cp", "cp", copy.c_str(), path.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "cp failed";
}
