/*
 * Turns the shell record into its fixed byte layout and back, and works out where that file and
 * the help topics lie on disk. The layout carries no tags or offsets, so encoder and decoder must
 * take the fields in the same order and widths. For the path, the environment is read first, then
 * a folder is chosen and made if missing, and the file name is added last.
 */
#include "shell/shell_file.h"

#include <cstdlib>
#include <filesystem>

#include "platform/runtime/format.h"
#include "records/record_reader.h"
#include "records/record_writer.h"

// The widths add up to 4 + 2 + 100 + 4 * 4 = 122 bytes, the size in kShellFileRecordBytes.
std::vector<uint8_t> encodeShellFileRecord(const ShellFileRecord& record) {
  RecordWriter w;
  w.writeI32(record.Magic);
  w.writeI16(record.TopicNumber);
  w.writeFixedString(record.Caption, kShellCaptionBytes);
  w.writeF32(record.WindowLeft);
  w.writeF32(record.WindowTop);
  w.writeF32(record.WindowWidth);
  w.writeF32(record.WindowHeight);
  return w.takeBytes();
}

ShellFileRecord decodeShellFileRecord(std::span<const uint8_t> bytes, const std::string& fileName) {
  RecordReader r(bytes, fileName);
  ShellFileRecord record;
  record.Magic = r.readI32("Magic");
  record.TopicNumber = r.readI16("TopicNumber");
  record.Caption = r.readFixedString(kShellCaptionBytes, "Caption");
  record.WindowLeft = r.readF32("WindowLeft");
  record.WindowTop = r.readF32("WindowTop");
  record.WindowWidth = r.readF32("WindowWidth");
  record.WindowHeight = r.readF32("WindowHeight");
  return record;
}

namespace {
bool isUsableFolder(const std::string& path) {
  // With an error code, is_directory gives false instead of throwing, so a folder that cannot be
  // examined counts as unusable.
  std::error_code ec;
  return !path.empty() && path.front() == '/' && std::filesystem::is_directory(path, ec);
}
}  // namespace

std::string shellFileFolder(const std::string& runtimeFolder, const std::string& localAppDataFolder) {
  namespace fs = std::filesystem;
  std::string folder = isUsableFolder(runtimeFolder) ? runtimeFolder + "/Morvane"
                                                     : localAppDataFolder + "/Temp";
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    // Only the user reads the requests; the viewer trusts what it finds here.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
  }
  return folder;
}

std::string shellFilePath() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  std::string appData;
  // A relative value is passed over like a missing one, since its meaning would depend on the
  // working folder.
  if (dataHome && dataHome[0] == '/') {
    appData = dataHome;
  } else {
    const char* home = std::getenv("HOME");
    appData = std::string(home ? home : "") + "/.local/share";
  }
  return shellFileFolder(runtime ? runtime : "", appData) + "/ShellFile.QDX";
}

std::string helpTopicPath(const std::string& programFolder, int topic) {
  return programFolder + "/HelpFiles/Help" + vbFormat(static_cast<double>(topic), "0000") + ".rtf";
}
