/*
 * Turns the record list into tab-separated text in two steps and checks the name of the file it
 * goes to. The lines are first built in memory from the open cube, in the order of the record list
 * and with the chosen columns; the writer then converts them to the ANSI code page and stores
 * them. The two share the header and line globals, so the build must run before the write.
 */
#include "subsets/subset_extraction.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "cube/cube_state.h"
#include "platform/runtime/ansi.h"
#include "platform/runtime/file_errors.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/number_text.h"
#include "shell/error_state.h"
#include "subsets/record_list_state.h"

std::string gExtractFilePath;
std::string gExtractHeaderLine;
VbArray<std::string> gExtractLines;

namespace {

// Replaces character by character, so the length stays the same and a CR LF pair becomes two
// blanks.
std::string cleanField(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
  return out;
}

std::string measureField(float x) {
  // The two marker values are compared exactly and first; otherwise they would be written out as
  // ordinary numbers.
  if (x == kMissingValue) return "";
  if (x == kInvalidValue) return "=i";
  return singleToText(x);
}

}  // namespace

void m013BuildExtractLines() {
  gCurrentProcName = "m013BuildExtractLines";
  const int16_t dims = gRecordDataDimensionCount;
  const int16_t meas = gRecordDataMeasureCount;
  std::string header;
  // A tab follows each dimension but only separates measures: two dimensions and two measures give
  // three tabs. The data lines below must keep the same pattern, or the columns shift.
  for (int16_t c = 1; c <= dims; ++c)
    header += cleanField(gCube.DimensionNames.at(gRecordDataDimensions.at(c))) + "\t";
  for (int16_t c = 1; c <= meas; ++c) {
    if (c > 1) header += "\t";
    header += cleanField(gCube.MeasureNames.at(gRecordDataMeasures.at(c)));
  }
  gExtractHeaderLine = header;
  const int32_t n = gActiveRecordCount;
  if (n == 0) {
    // Drops the lines of an earlier list; the header is already set, so the file then holds it
    // alone.
    gExtractLines.Erase();
    return;
  }
  gExtractLines.ReDim(1, n);
  for (int32_t j = 1; j <= n; ++j) {
    const int32_t r = gActiveRecordNumbers(j);
    std::string line;
    for (int16_t c = 1; c <= dims; ++c) {
      const int16_t d = gRecordDataDimensions(c);
      const int32_t v = gCube.RecordValueNumbers.at(r, d);
      if (v > 0) line += cleanField(gCube.ValueLabels.at(v, d));
      else if (v == -1) line += "=i";
      line += "\t";
    }
    for (int16_t c = 1; c <= meas; ++c) {
      if (c > 1) line += "\t";
      line += measureField(gCube.MeasureValues.at(r, gRecordDataMeasures(c)));
    }
    gExtractLines(j) = std::move(line);
  }
}

void m013WriteTextFile(const std::string& path) {
  gCurrentProcName = "m013WriteTextFile";
  std::string bytes = ansiFromUtf8(gExtractHeaderLine) + "\r\n";
  for (int32_t j = 1; j <= gActiveRecordCount && gExtractLines.inRange(j); ++j)
    bytes += ansiFromUtf8(gExtractLines(j)) + "\r\n";
  // Written beside the target and renamed over it, so a failed write leaves no half file.
  const std::string slash = "/";
  const size_t cut = path.find_last_of(slash);
  // The temporary file goes into the target's own folder, so the rename does not have to cross
  // file systems.
  const std::string folder = cut == std::string::npos ? "." : path.substr(0, cut);
  const std::string temporary = FileSystem::temporaryFileName(folder, "mrv", ".tmp");
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) raiseFileError(std::make_error_code(std::errc::permission_denied), temporary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Flushed so that a full disk shows up in the check below, before the target is touched.
    out.flush();
    if (!out) {
      out.close();
      std::error_code ignored;
      // A failure to remove the partial file is ignored, so that the write error is the one
      // reported, under the target's path.
      std::filesystem::remove(temporary, ignored);
      raiseRuntimeError(ErrorNumber::DiskFull, path);
    }
  }
  FileSystem::renameFile(temporary, path, true);
}

std::string checkExtractFileName(const std::string& folder, const std::string& name,
                                 std::string& path) {
  // Cleared first, so a refusal cannot leave the path of an earlier check behind.
  path.clear();
  if (folder.empty()) return " You must specify an existing folder";
  if (!FileSystem::folderExists(folder)) return " This folder does not exist";
  if (name.empty()) return " You must specify a new file name";
  // The name is joined to the folder as it stands: a separator in it would write elsewhere.
  if (name.find_first_of("/\\") != std::string::npos)
    return " A file name cannot contain \\ or /";
  // The ending is added even when typed: "a.txt" becomes "a.txt.txt".
  const std::string candidate = FileSystem::buildPath(folder, name + ".txt");
  if (FileSystem::fileExists(candidate) || FileSystem::folderExists(candidate))
    return " This file already exists";
  path = candidate;
  return "";
}
