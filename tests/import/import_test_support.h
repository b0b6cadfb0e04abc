#pragma once
// Fixtures of the import tests: text files written into a fresh folder, and the road through
// sample, variables and choices that the windows would take.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "import/cube_construction.h"
#include "import/dimension_choice.h"
#include "import/line_blocks.h"
#include "import/text_sample.h"
#include "import/variable_types.h"

// The note of a file whose names and texts in double quotes keep them, Remove Quotes being off,
// as R's write.csv quotes every name and text: the first such name as the file writes it.
inline std::string quotesKeptSaid(int line, int column, const std::string& name) {
  return "The names and texts in double quotes keep them (first: line " + std::to_string(line) + ", column " +
         std::to_string(column) + ", " + name +
         "), as Remove Quotes is off: tick Remove Quotes (--remove-quotes) to drop them, as R's write.csv quotes every "
         "name and text";
}

// A line's number as the notes write it: "1,102".
inline std::string lineInNote(int line) {
  std::string digits = std::to_string(line);
  for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(size_t(at), ",");
  return digits;
}

// The note of texts that keep their double quotes beside names written without them, as a file
// quotes only the texts that need them ("Korea, Rep.").
inline std::string textsQuotesKeptSaid(int line, int column, const std::string& text) {
  return "The texts in double quotes keep them (first: line " + lineInNote(line) + ", column " + std::to_string(column) +
         ", " + text +
         "), as Remove Quotes is off, though the names are written without them: tick Remove Quotes (--remove-quotes) "
         "to drop them (pandas, Python's csv module and spreadsheets quote only a text that holds the delimiter, a "
         "quote or a line break)";
}

// The same of a file without a line of names.
inline std::string textsQuotesKeptNoNamesSaid(int line, int column, const std::string& text) {
  return "The texts in double quotes keep them (first: line " + lineInNote(line) + ", column " + std::to_string(column) +
         ", " + text + "), as Remove Quotes is off: tick Remove Quotes (--remove-quotes) to drop them";
}

class ImportFolder : public ::testing::Test {
protected:
  void SetUp() override {
    // A case of a table is named "Case/Row": one folder for it, not a folder in a folder that
    // the end of the case would leave behind.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    m_folder = std::filesystem::temp_directory_path() / ("morvane-import-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder);
    gBuildProgressHook = nullptr;
    gBuildPaused = gBuildEndRequested = gBuildResuming = gBuildCancelRequested = 0;
    gBuildStopLimit = 0;
    gRemoveQuotes = 0;
    gLineOneChoice = LineOneChoice::Judged;
    // Blocks of a few lines: every file of a test crosses from block to block and from one
    // batch of blocks to the next, where the parts' counts and first lines are added up.
    setLineBlockBytes(64);
  }
  void TearDown() override {
    setLineBlockBytes(kLineBlockBytes);
    setLineBlocksSideBySide(0);
    m006AbandonBuild();
    std::filesystem::remove_all(m_folder);
  }

  // Writes the lines with CR LF ends and returns the path.
  std::string writeFile(const std::string& name, const std::vector<std::string>& lines) {
    const std::string path = (m_folder / name).string();
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
    return path;
  }

  // Sample, names, types and every variable chosen with its type's defaults.
  void readVariables(const std::string& path) {
    gTextFilePath = path;
    int16_t status = -1;
    std::string message;
    m002ReadTextRecords(path, status, message);
    ASSERT_EQ(status, 0) << message;
    m002ParseSample();
    m002BuildVariableNameArray();
    m002BuildVariableTypeArray();
    chooseAllVariables();
    m006InitDimenMeasChoice();
  }

  std::filesystem::path m_folder;
};
