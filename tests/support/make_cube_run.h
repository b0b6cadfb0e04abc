#pragma once
// The make-cube tool run as a user runs it, for the tests that hold a cube against the one the
// tool makes from the same file. The target defines MORVANE_MAKE_CUBE_TOOL, the tool's path.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cube/cube_file.h"
#include "records/record_file.h"

// The tool's exit status and every line of its standard error.
struct ToolRun {
  int status = -1;
  std::vector<std::string> said;
};

inline ToolRun runMakeCube(const std::filesystem::path& folder, const std::vector<std::string>& arguments) {
  // Its list of temporary files goes into the test's folder, not the user's data folder.
  std::string command = "XDG_DATA_HOME='" + folder.string() + "' '" MORVANE_MAKE_CUBE_TOOL "'";
  for (const std::string& a : arguments) command += " '" + a + "'";
  command += " 2>&1 >/dev/null";
  ToolRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::string out;
  char buffer[512];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  for (size_t start = 0; start < out.size();) {
    const size_t end = out.find('\n', start);
    run.said.push_back(out.substr(start, end - start));
    start = end == std::string::npos ? out.size() : end + 1;
  }
  return run;
}

// A cube file as the program reads it.
inline CubeRecord readCubeBack(const std::string& path) {
  RecordFile file = RecordFile::open(path, RecordFile::Access::ReadOnly);
  CubeRecord back;
  readCubeFile(file, back);
  return back;
}
