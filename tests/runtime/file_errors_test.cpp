/*
 * Checks how operating system errors become runtime error numbers and how those numbers get their
 * texts. The table tests fileErrorNumber on the error code alone; the folder test adds a path,
 * which decides between file not found and path not found. The remaining tests follow a number
 * into the RuntimeError that is thrown.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <ios>
#include <system_error>

#include "platform/runtime/file_errors.h"

namespace {

struct OsErrorRow {
  const char* name;
  int osError;
  int32_t number;
};

constexpr OsErrorRow kRows[] = {
    {"missing file", ENOENT, 53},
    {"a file used as a folder", ENOTDIR, 76},
    {"no permission", EACCES, 70},
    {"operation not permitted", EPERM, 70},
    {"a folder opened as a file", EISDIR, 75},
    {"read-only medium", EROFS, 70},
    {"busy file", EBUSY, 70},
    {"disk full", ENOSPC, 61},
    {"quota exceeded", EDQUOT, 61},
    {"device I/O", EIO, 57},
    {"no such device", ENXIO, 68},
    {"no medium", ENOMEDIUM, 71},
    {"name too long", ENAMETOOLONG, 52},
    {"invalid name", EINVAL, 52},
    {"network share gone", ESTALE, 68},
    {"file exists", EEXIST, 58},
    {"rename across file systems", EXDEV, 74},
    {"too many open files", EMFILE, 67},
    {"anything else", EPROTO, 75},
};

TEST(FileErrorsTest, OperatingSystemErrorsMapToTheOriginalNumbers) {
  for (const OsErrorRow& row : kRows) {
    SCOPED_TRACE(row.name);
    // The same errno value is tried in the system category and, through std::errc, in the generic
    // one, since callers can hold either.
    EXPECT_EQ(fileErrorNumber(std::error_code(row.osError, std::system_category())), row.number);
    EXPECT_EQ(fileErrorNumber(std::make_error_code(static_cast<std::errc>(row.osError))),
              row.number);
  }
  // io_errc::stream has the value 1, the same as EPERM on Linux, so the category must be looked at
  // before the value; otherwise this would give 70.
  EXPECT_EQ(fileErrorNumber(std::make_error_code(std::io_errc::stream)), 57);
}

TEST(FileErrorsTest, MissingFolderIsPathNotFound) {
  // The temporary folder exists, so in the first case only the last step is missing and the answer
  // is 53. A missing parent gives 76, and so does a missing last step when the caller says it is a
  // folder.
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const std::error_code missing(ENOENT, std::system_category());
  EXPECT_EQ(fileErrorNumber(missing, folder / "no-such-file.cube"), 53);
  EXPECT_EQ(fileErrorNumber(missing, folder / "no-such-folder-7f3a" / "x.cube"), 76);
  EXPECT_EQ(fileErrorNumber(missing, folder / "no-such-folder-7f3a", PathRole::Folder), 76);
}

TEST(FileErrorsTest, RealFailureRaisesWithTheOriginalText) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "morvane-no-such-file.cube";
  std::error_code error;
  // The overload with an error code returns this value instead of throwing, and leaves a real
  // system error for raiseFileError.
  EXPECT_EQ(std::filesystem::file_size(path, error), static_cast<uintmax_t>(-1));
  ASSERT_TRUE(error);
  try {
    raiseFileError(error, path, "m007LoadCube");
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number, 53);
    EXPECT_EQ(e.Description, "File not found");
    EXPECT_EQ(e.Source, "m007LoadCube");
  }
}

struct DescriptionRow {
  int32_t number;
  const char* text;
};

constexpr DescriptionRow kDescriptions[] = {
    {5, "Invalid procedure call or argument"},
    {6, "Overflow"},
    {9, "Subscript out of range"},
    {13, "Type mismatch"},
    {52, "Bad file name or number"},
    {53, "File not found"},
    {57, "Device I/O error"},
    {61, "Disk full"},
    {62, "Input past end of file"},
    {68, "Device unavailable"},
    {70, "Permission denied"},
    {71, "Disk not ready"},
    {75, "Path/File access error"},
    {76, "Path not found"},
};

TEST(FileErrorsTest, Descriptions) {
  for (const DescriptionRow& row : kDescriptions) {
    SCOPED_TRACE(row.number);
    EXPECT_STREQ(runtimeErrorDescription(row.number), row.text);
  }
  try {
    // No text is passed here: the description must come from the number.
    raiseRuntimeError(ErrorNumber::SubscriptOutOfRange, "m007LoadCube");
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number, 9);
    EXPECT_EQ(e.Description, "Subscript out of range");
  }
}

}  // namespace
