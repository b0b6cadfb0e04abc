/*
 * Checks how the palettes record travels between disk and memory: opening reads or creates the
 * file into gPalettes, loading then fills one table of libraries per kind, and writing puts
 * gPalettes back. Tests build a valid byte image with the program's own writer, damage chosen
 * offsets, and compare either the globals or the raw bytes afterwards. The record, the error state
 * and the path are globals, so the fixture resets them before each test. Files are closed before
 * their bytes are read back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "brushing/default_palettes.h"
#include "brushing/palettes_file.h"
#include "records/record_file.h"
#include "records/record_writer.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "../support/test_bytes.h"

namespace fs = std::filesystem;

namespace {

// m018OpenPalettesFile is given a function that returns the path. A plain function cannot reach
// the fixture's members, so the path passes through this global, which SetUp must set before a
// test opens the file.
std::string gTestPalettesPath;
std::string testPalettesPath() { return gTestPalettesPath; }
// Linux lets nobody create ordinary folders under /proc, so opening this path fails even when the
// tests run as root.
std::string unreachablePath() { return "/proc/no/such/folder/PalettesFile.QDX"; }

// Copies the bytes out instead of casting the pointer, because a field may sit at an offset not
// aligned for T. The value is read in the machine's own byte order, and the caller must keep
// offset + sizeof(T) within the vector.
template <typename T>
T at(const std::vector<uint8_t>& bytes, size_t offset) {
  T v;
  std::memcpy(&v, bytes.data() + offset, sizeof v);
  return v;
}

// Overwrites in place and never grows the vector, so the offset must already lie inside the
// record.
template <typename T>
void put(std::vector<uint8_t>& bytes, size_t offset, T v) {
  std::memcpy(bytes.data() + offset, &v, sizeof v);
}

class PalettesFile : public ::testing::Test {
protected:
  void SetUp() override {
    m001InitColourTable();
    m001SetDefaultPalettes();
    // The test name keeps the tests' folders apart. A folder of the same name can remain from an
    // interrupted run, hence the removal before it is created.
    m_folder = fs::temp_directory_path() /
               ("palettes_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    gTestPalettesPath = (m_folder / "PalettesFile.QDX").string();
    gPalettes = PalettesRecord{};
    gErrorOccurred = 0;
  }
  void TearDown() override {
    // Closing comes first because some platforms refuse to delete an open file. Several tests have
    // closed it already, so a second close must do no harm.
    closePalettesFile();
    fs::remove_all(m_folder);
  }

  // A valid file with some libraries filled, built through our own writer.
  std::vector<uint8_t> validFile() {
    PalettesRecord record;
    record.Magic = kPalettesSignature;
    record.VersionMajor = 3;
    record.VersionMinor = 3;
    record.Build = 66;
    record.CreationDate = "20240131";
    record.CreationTime = "093005";
    record.BrushSymbolCount = 2;
    // Library and slot differ on purpose: with the two indexes swapped, (2, 3) would land at
    // element 102 instead of 201 and the layout test would fail.
    record.BrushSymbolCodes(2, 3) = 604;
    record.BrushSymbolColours(2, 3) = 0x123456;
    record.SunflowerCount = 1;
    record.SunflowerCodes(1, 11) = 304;
    record.SunflowerColours(1, 11) = 0x0A0B0C;
    record.ReservedACount = 7;
    RecordWriter writer;
    writePalettesRecord(writer, record);
    return writer.takeBytes();
  }

  fs::path m_folder;
};

TEST_F(PalettesFile, RecordLayoutOffsets) {
  std::vector<uint8_t> bytes = validFile();
  ASSERT_EQ(bytes.size(), kPalettesRecordBytes);
  EXPECT_EQ(at<uint32_t>(bytes, 0), 0x218DF4F5u);
  // The low byte of the signature comes first, which pins the file to little-endian order whatever
  // the reads through at() would accept.
  EXPECT_EQ(bytes[0], 0xF5);
  EXPECT_EQ(at<int16_t>(bytes, 4), 3);
  EXPECT_EQ(at<int16_t>(bytes, 6), 3);
  EXPECT_EQ(at<int16_t>(bytes, 8), 66);
  // The texts are stored without length or terminator: eight characters fill bytes 10 to 17, six
  // fill 18 to 23, and the first count follows at 24.
  EXPECT_EQ(std::string(bytes.begin() + 10, bytes.begin() + 18), "20240131");
  EXPECT_EQ(std::string(bytes.begin() + 18, bytes.begin() + 24), "093005");
  EXPECT_EQ(at<int16_t>(bytes, 24), 2);
  // Element (p, s) at base + w x ((p - 1) + P x (s - 1)).
  EXPECT_EQ(at<int16_t>(bytes, 26 + 2 * (1 + 100 * 2)), 604);
  // For (2, 3) the element index is 1 + 100 x 2 = 201, so the code is at byte 428 and the colour
  // at 1430. The colours begin at 626 because 300 two-byte codes come before them.
  EXPECT_EQ(at<int32_t>(bytes, 626 + 4 * (1 + 100 * 2)), 0x123456);
  EXPECT_EQ(at<int16_t>(bytes, 10830), 1);
  // Sunflower arrays have a stride of 200, not 100: (1, 11) is element 2000, at byte 14832 for the
  // code and 23232 for the colour.
  EXPECT_EQ(at<int16_t>(bytes, 10832 + 2 * (0 + 200 * 10)), 304);
  EXPECT_EQ(at<int32_t>(bytes, 15232 + 4 * (0 + 200 * 10)), 0x0A0B0C);
  EXPECT_EQ(at<int16_t>(bytes, 29434), 7);
}

TEST_F(PalettesFile, CreatedWhenMissingAndReadBackNextStart) {
  m018OpenPalettesFile(testPalettesPath);
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  EXPECT_EQ(gCurrentProcName, "m018OpenPalettesFile");
  EXPECT_EQ(gPalettesFilePath, gTestPalettesPath);
  EXPECT_EQ(gPalettesFileNumber, 1);
  closePalettesFile();

  const std::vector<uint8_t> bytes = fileBytes(gTestPalettesPath);
  ASSERT_EQ(bytes.size(), kPalettesRecordBytes);
  EXPECT_EQ(at<int32_t>(bytes, 0), kPalettesSignature);
  EXPECT_EQ(at<int16_t>(bytes, 4), 3);
  EXPECT_EQ(at<int16_t>(bytes, 6), 3);
  EXPECT_EQ(at<int16_t>(bytes, 8), 66);
  // Date and time come from the moment of creation, so the 14 characters can be checked for being
  // digits but not for their value.
  for (size_t i = 10; i < 24; ++i) EXPECT_TRUE(bytes[i] >= '0' && bytes[i] <= '9') << i;
  for (size_t offset : {24, 1826, 7228, 10830, 24032, 29434, 33036})
    EXPECT_EQ(at<int16_t>(bytes, offset), 0) << offset;
  size_t nonZeroAfterHead = 0;
  for (size_t i = 24; i < bytes.size(); ++i) nonZeroAfterHead += bytes[i] != 0;
  EXPECT_EQ(nonZeroAfterHead, 0u);

  // Memory is cleared so that the values checked next can have come from the file alone.
  gPalettes = PalettesRecord{};
  m018OpenPalettesFile(testPalettesPath);
  ASSERT_EQ(gErrorOccurred, 0);
  EXPECT_EQ(gPalettes.Magic, kPalettesSignature);
  EXPECT_EQ(gPalettes.CreationDate, std::string(bytes.begin() + 10, bytes.begin() + 18));
  EXPECT_EQ(fileBytes(gTestPalettesPath), bytes);
}

TEST_F(PalettesFile, ExistingFileIsReadAndLoaded) {
  std::vector<uint8_t> bytes = validFile();
  put<int16_t>(bytes, 4, 9);  // another version is read all the same
  writeFile(gTestPalettesPath, bytes);
  m018OpenPalettesFile(testPalettesPath);
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  EXPECT_EQ(gPalettes.VersionMajor, 9);
  EXPECT_EQ(gPalettes.CreationTime, "093005");
  // Opening fills gPalettes; the tables per kind are filled from it by this separate call, so it
  // has to come after the open.
  m018LoadPaletteLibraries();
  EXPECT_EQ(gBrushSymbolPalettes.LibraryCount, 2);
  EXPECT_EQ(gBrushSymbolPalettes.LibraryCodes(2, 3), 604);
  EXPECT_EQ(gBrushSymbolPalettes.LibraryColours(2, 3), 0x123456);  // as stored, not looked up
  EXPECT_EQ(gSunflowerPalettes.LibraryCount, 1);
  EXPECT_EQ(gSunflowerPalettes.LibraryCodes(1, 11), 304);
  EXPECT_EQ(gSeparationPalettes.LibraryCount, 0);
  EXPECT_EQ(gPalettes.ReservedACount, 7);
  closePalettesFile();
  EXPECT_EQ(fileBytes(gTestPalettesPath), bytes);  // reading writes nothing
}

TEST_F(PalettesFile, FilesWithoutAWholeSignedRecordAreTreatedAsNew) {
  struct DamagedCase {
    const char* name;
    std::vector<uint8_t> bytes;
    size_t sizeAfter;
  };
  std::vector<uint8_t> foreign(40000, 0xAB);
  std::vector<uint8_t> truncated = validFile();
  // The cut keeps the signature and the nonzero counts near the start, which shows that a matching
  // signature is not enough to accept a file.
  truncated.resize(20000);
  const DamagedCase cases[] = {
      {"empty", {}, kPalettesRecordBytes},
      {"three bytes", {0xF5, 0xF4, 0x8D}, kPalettesRecordBytes},
      {"foreign and longer: its tail stays", foreign, 40000},
      {"signature but truncated", truncated, kPalettesRecordBytes},
  };
  for (const DamagedCase& c : cases) {
    writeFile(gTestPalettesPath, c.bytes);
    // A stale count left in memory must not survive into the new record, so it is set before each
    // open and expected to be 0 afterwards.
    gPalettes.BrushSymbolCount = 5;
    m018OpenPalettesFile(testPalettesPath);
    EXPECT_EQ(gErrorOccurred, 0) << c.name << ": " << gErrorDescription;
    EXPECT_EQ(gPalettes.Magic, kPalettesSignature) << c.name;
    EXPECT_EQ(gPalettes.BrushSymbolCount, 0) << c.name;
    closePalettesFile();
    const std::vector<uint8_t> bytes = fileBytes(gTestPalettesPath);
    // A new record is written over the start of the file without cutting it: 40000 foreign bytes
    // stay 40000, while shorter files grow to one record.
    EXPECT_EQ(bytes.size(), c.sizeAfter) << c.name;
    EXPECT_EQ(at<int32_t>(bytes, 0), kPalettesSignature) << c.name;
    EXPECT_EQ(at<int16_t>(bytes, 24), 0) << c.name;
  }
}

TEST_F(PalettesFile, CountsOutOfRangeAreClamped) {
  std::vector<uint8_t> bytes = validFile();
  put<int16_t>(bytes, 24, 32000);    // brush symbol
  put<int16_t>(bytes, 1826, -4);     // separation
  put<int16_t>(bytes, 10830, 200);   // sunflower: the file has room, memory holds 100
  put<int16_t>(bytes, 24032, 101);   // univariate
  writeFile(gTestPalettesPath, bytes);
  m018OpenPalettesFile(testPalettesPath);
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  m018LoadPaletteLibraries();
  // The clamp reaches the record in gPalettes as well as the loaded table, so both give the same
  // count to code that loops over libraries.
  EXPECT_EQ(gPalettes.BrushSymbolCount, kLibraryCapacity);
  EXPECT_EQ(gBrushSymbolPalettes.LibraryCount, kLibraryCapacity);
  EXPECT_EQ(gSeparationPalettes.LibraryCount, 0);
  EXPECT_EQ(gSunflowerPalettes.LibraryCount, kSunflowerLibraryCapacity);
  EXPECT_EQ(gUnivariatePalettes.LibraryCount, kLibraryCapacity);
}

TEST_F(PalettesFile, FailureIsRecordedNotRaised) {
  m018OpenPalettesFile(unreachablePath);
  EXPECT_EQ(gErrorOccurred, 1);
  EXPECT_EQ(gErrorAction, "m018OpenPalettesFile");
  EXPECT_NE(gErrorNumber, 0);
  EXPECT_FALSE(gErrorDescription.empty());
  // A successful open sets this number to 1; after a failure it is 0.
  EXPECT_EQ(gPalettesFileNumber, 0);
}

// Finding the path runs the settings-folder procedures; a failure of the file itself is still the
// palettes file's, and its source names the file.
TEST_F(PalettesFile, FailureAfterTheFolderIsFoundNamesThisProcedureAndTheFile) {
  // The path function overwrites gCurrentProcName just as a nested procedure would. The open must
  // therefore set its own name again after the path is found, or the error would be credited to
  // the folder step.
  m018OpenPalettesFile([] {
    gCurrentProcName = "m029MakeAppFolders";
    return unreachablePath();
  });
  EXPECT_EQ(gErrorOccurred, 1);
  EXPECT_EQ(gCurrentProcName, "m018OpenPalettesFile");
  EXPECT_EQ(gErrorSource, unreachablePath());
}

TEST_F(PalettesFile, LibraryChangeIsWrittenWhole) {
  m018OpenPalettesFile(testPalettesPath);
  ASSERT_EQ(gErrorOccurred, 0);
  gPalettes.UnivariateCount = 1;
  gPalettes.UnivariateCodes(1, 9) = 601;
  // The change is made in gPalettes, which is what gets written, and not in gUnivariatePalettes.
  // Element (1, 9) has index 100 x 8 = 800 and so lands at byte 25634.
  writePalettesFile();
  closePalettesFile();
  const std::vector<uint8_t> bytes = fileBytes(gTestPalettesPath);
  ASSERT_EQ(bytes.size(), kPalettesRecordBytes);
  EXPECT_EQ(at<int16_t>(bytes, 24032), 1);
  EXPECT_EQ(at<int16_t>(bytes, 24034 + 2 * (100 * 8)), 601);
}

}  // namespace
