#pragma once
// A throw-away account for the settings tests: a temporary folder with a data folder and a
// documents folder, handed to the settings folders as the user's special folders, and put
// back (and removed) afterwards.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/settings_folders.h"
#include "../support/test_bytes.h"

namespace control_test {

inline std::string dataFolder;       // what the local-application-data finder answers
inline std::string documentsFolder;  // what the documents finder answers
inline std::string desktopFolder;    // what the desktop finder answers

class TemporaryAccount : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvane-account-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    home = pattern;
    dataFolder = home + "/.local/share";
    documentsFolder = home + "/Documents";
    desktopFolder = home + "/Desktop";
    std::filesystem::create_directories(documentsFolder);
    m_saved = gSpecialFolderFinders;
    m_hadControlFile = controlFileIsOpen();
    gSpecialFolderFinders = {[] { return dataFolder; }, [] { return documentsFolder; },
                             [] { return desktopFolder; }};
    closeControlFile();
    gControl = ControlRecord{};
    gErrorOccurred = 0;
  }
  void TearDown() override {
    closeControlFile();
    gSpecialFolderFinders = m_saved;
    gErrorOccurred = 0;
    // The window tests' own account had its control file open: the tests that come after this
    // one in the same run find it open again.
    if (m_hadControlFile) m001OpenControlFile();
    gErrorOccurred = 0;
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
  }

  std::string settingsFolder() const { return dataFolder + "/Kelvory/Morvane/3.3"; }
  std::string controlFilePath() const { return settingsFolder() + "/66/ControlFile.QDX"; }

  static std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  static void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  std::string home;

private:
  SpecialFolderFinders m_saved;
  bool m_hadControlFile = false;
};

// Little-endian numbers and fixed texts at a byte offset of a record.
inline float f32At(const std::vector<uint8_t>& b, size_t offset) {
  float v;
  std::memcpy(&v, b.data() + offset, sizeof v);
  return v;
}
inline std::string textAt(const std::vector<uint8_t>& b, size_t offset, size_t length) {
  return std::string(b.begin() + std::ptrdiff_t(offset), b.begin() + std::ptrdiff_t(offset + length));
}

// Byte offsets of the slot arrays: element `slot` (1-based) of each.
inline size_t leftOffset(int slot) { return 1882 + 4 * size_t(slot - 1); }
inline size_t topOffset(int slot) { return 4282 + 4 * size_t(slot - 1); }
inline size_t widthOffset(int slot) { return 6682 + 4 * size_t(slot - 1); }
inline size_t heightOffset(int slot) { return 9082 + 4 * size_t(slot - 1); }
inline size_t slotWindowNumberOffset(int slot) { return 11482 + 2 * size_t(slot - 1); }
inline size_t hiddenOffset(int slot) { return 12682 + 2 * size_t(slot - 1); }

}  // namespace control_test
