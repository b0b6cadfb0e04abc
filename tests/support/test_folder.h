// The test executables of several folders (morvane_test_group) run one folder's cases at a time:
// CTest names the folder in MORVANE_TEST_FOLDER, and only the cases written in that folder's files
// run, in a process that no other folder's cases have touched, as when each folder had an
// executable of its own. A filter of the command line that names cases (a case run alone, a test
// that runs itself again in a process of its own) is kept as it is; one that only leaves cases out
// keeps leaving them out of the folder's.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

inline void runOnlyTheNamedTestFolder() {
  const char* folder = std::getenv("MORVANE_TEST_FOLDER");
  if (folder == nullptr || *folder == '\0') return;
  const std::string given = GTEST_FLAG_GET(filter);
  const size_t minus = given.find('-');
  const std::string positive = given.substr(0, minus);
  if (!positive.empty() && positive != "*") return;
  const std::string negative = minus == std::string::npos ? "" : given.substr(minus);
  const std::string inFolder = std::string("/tests/") + folder + "/";
  std::string chosen;
  const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *unit.GetTestSuite(i);
    std::string cases;
    bool all = true;
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const testing::TestInfo& test = *suite.GetTestInfo(j);
      if (std::string(test.file()).find(inFolder) == std::string::npos) {
        all = false;
        continue;
      }
      cases += std::string(":") + suite.name() + "." + test.name();
    }
    // A suite written wholly in the folder is named once, not case by case: the round trip's
    // thousands of cases would otherwise make a filter that every case is matched against.
    if (all && !cases.empty()) cases = std::string(":") + suite.name() + ".*";
    chosen += cases;
  }
  // A folder with no cases runs none, rather than every folder's.
  GTEST_FLAG_SET(filter, chosen.empty() ? std::string("-*") : chosen.substr(1) + negative);
}
