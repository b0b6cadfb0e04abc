#pragma once
// The shell file that the main program and the help viewer share: one 122-byte record at byte 1
// with the topic to show, the caption and the help window's rectangle. The main program writes a
// request (topic 0 or more) or the close signal (-1); a viewer polls the record and, at -1, writes
// its own rectangle back and ends.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

constexpr int32_t kShellFileMagic = 0x218DF4F5;
constexpr size_t kShellFileRecordBytes = 122;
constexpr size_t kShellCaptionBytes = 100;

struct ShellFileRecord {
  int32_t Magic = kShellFileMagic;  // a viewer shows nothing when it differs
  int16_t TopicNumber = 0;          // topic to show; negative: the viewer stores its place and ends
  std::string Caption;              // 100 Windows-1252 bytes on disk, blank-padded
  float WindowLeft = 0;             // twips
  float WindowTop = 0;              // twips
  float WindowWidth = 0;            // twips
  float WindowHeight = 0;           // twips
};

std::vector<uint8_t> encodeShellFileRecord(const ShellFileRecord& record);
// Raises error 62 (input past end) when fewer than 122 bytes are given.
ShellFileRecord decodeShellFileRecord(std::span<const uint8_t> bytes, const std::string& fileName);

// The folder both programs keep the shell file in: the user's private runtime folder when the
// session has one ($XDG_RUNTIME_DIR, readable by the user alone), else the "Temp" folder under
// the user's own application data folder. Never a shared world-writable folder, where another
// user could plant a file for the viewer to read or swap it for a link. Created when missing.
std::string shellFileFolder(const std::string& runtimeFolder, const std::string& localAppDataFolder);
// The same from the environment: $XDG_RUNTIME_DIR, then $XDG_DATA_HOME or ~/.local/share.
std::string shellFilePath();

// "<program folder>/HelpFiles/Help0014.rtf" for topic 14.
std::string helpTopicPath(const std::string& programFolder, int topic);
