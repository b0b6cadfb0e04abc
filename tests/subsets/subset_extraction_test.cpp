/*
 * Checks, byte for byte, the text file that a subset's records are extracted to, and the check on
 * a new file's folder and name. Each extraction test evaluates a subset, which fills the global
 * record list, sets the global column choices, then builds the lines, writes them to a temporary
 * file and reads them back. The evaluation has to come before the lines are built, because they
 * follow the record list it leaves behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/runtime/filesystem.h"
#include "subset_fixture.h"
#include "subsets/subset_extraction.h"

namespace {

class SubsetExtraction : public ::testing::Test {
protected:
  void SetUp() override {
    installSixRecordCube();
    folder = std::filesystem::temp_directory_path() /
             ("morvane-extract-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  void chooseColumns(std::initializer_list<int16_t> dims, std::initializer_list<int16_t> meas) {
    gRecordDataDimensionCount = int16_t(dims.size());
    // The arrays count from 1, hence the ++i below. For an empty choice the array is left as it
    // was, so the count of 0 is what says there are no columns.
    if (dims.size()) gRecordDataDimensions.ReDim(1, gRecordDataDimensionCount);
    int16_t i = 0;
    for (int16_t d : dims) gRecordDataDimensions(++i) = d;
    gRecordDataMeasureCount = int16_t(meas.size());
    if (meas.size()) gRecordDataMeasures.ReDim(1, gRecordDataMeasureCount);
    i = 0;
    for (int16_t m : meas) gRecordDataMeasures(++i) = m;
  }

  std::string extract() {
    m013BuildExtractLines();
    const std::string path = (folder / "out.txt").string();
    m013WriteTextFile(path);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path folder;
};

TEST_F(SubsetExtraction, FileIsExact) {
  const int16_t wAbove = addSubset(measurePredicate(1, 3), {"10"});  // records 3, 4, 6
  gCube.ValueLabels(2, 2) = "F\tx";  // a label with a tab cannot split its column
  evaluate(wAbove);
  chooseColumns({1, 2}, {1, 2});
  // Record 4 has no Size, so its first field is empty; record 6 has an invalid one, shown as =i.
  EXPECT_EQ(extract(),
            "Size\tSex\tW\tV\r\n"
            "2\tF x\t12.5\t3\r\n"
            "\tM\t12.50001\t4\r\n"
            "=i\tF x\t30\t6\r\n");
}

TEST_F(SubsetExtraction, MissingEmptyInvalidAsEqualsI) {
  const int16_t set = addIndexSet({2, 5});
  evaluate(set);
  chooseColumns({}, {1, 2});
  EXPECT_EQ(extract(), "W\tV\r\n\t2\r\n=i\t5\r\n");
}

TEST_F(SubsetExtraction, NoMeasureEndsEveryLineWithATab) {
  evaluate(1);
  chooseColumns({2}, {});
  // The tab after a dimension is written even when no measure follows, so record 5, which has no
  // Sex, becomes a lone tab.
  EXPECT_EQ(extract(), "Sex\t\r\nM\t\r\nF\t\r\nF\t\r\nM\t\r\n\t\r\nF\t\r\n");
}

TEST_F(SubsetExtraction, NameCheck) {
  const std::string dir = folder.string();
  // The temporary stream closes at the end of the statement, so the file exists before the rows
  // run. The name "taken" meets it because .txt is appended before the look-up.
  std::ofstream(folder / "taken.txt") << "x";
  struct Row {
    const char* name;
    std::string folder, file, refusal, path;
  };
  const Row rows[] = {
      {"accepted, .txt appended", dir, "new", "", FileSystem::buildPath(dir, "new.txt")},
      {"a second .txt", dir, "new.txt", "", FileSystem::buildPath(dir, "new.txt.txt")},
      {"existing file", dir, "taken", " This file already exists", ""},
      {"no name", dir, "", " You must specify a new file name", ""},
      {"no folder", "", "new", " You must specify an existing folder", ""},
      {"missing folder", dir + "/nowhere", "new", " This folder does not exist", ""},
      {"path separator", dir, "../escape", " A file name cannot contain \\ or /", ""},
      {"backslash", dir, "a\\b", " A file name cannot contain \\ or /", ""},
  };
  for (const Row& row : rows) {
    // The non-empty start shows that a refusal clears the path.
    std::string path = "stale";
    EXPECT_EQ(checkExtractFileName(row.folder, row.file, path), row.refusal) << row.name;
    EXPECT_EQ(path, row.path) << row.name;
  }
}

}  // namespace
