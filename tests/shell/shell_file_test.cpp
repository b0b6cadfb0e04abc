/*
 * Checks the fixed binary record of the shell file by encoding and decoding it, the choice of the
 * folder for that file, and the path of a help topic.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "platform/runtime/errors.h"
#include "shell/shell_file.h"

namespace {
TEST(ShellFileRecord, Is122LittleEndianBytes) {
  ShellFileRecord r;
  r.TopicNumber = 14;
  r.Caption = " W14-M  Error Notification";
  r.WindowLeft = 1.0f;
  r.WindowTop = 2.0f;
  r.WindowWidth = 6600.0f;
  r.WindowHeight = 9600.0f;
  const std::vector<uint8_t> b = encodeShellFileRecord(r);
  // The layout adds up to 122 bytes: 4 leading bytes, 2 for the topic, 100 for the caption and 4
  // floats of 4 bytes each. The floats start at 106, which puts the width, the third one, at 114.
  ASSERT_EQ(b.size(), kShellFileRecordBytes);
  EXPECT_EQ(b[0], 0xF5);
  EXPECT_EQ(b[1], 0xF4);
  EXPECT_EQ(b[2], 0x8D);
  EXPECT_EQ(b[3], 0x21);
  EXPECT_EQ(b[4], 14);
  EXPECT_EQ(b[5], 0);
  EXPECT_EQ(std::string(b.begin() + 6, b.begin() + 32), " W14-M  Error Notification");
  EXPECT_EQ(b[105], ' ');
  float width = 0;
  std::memcpy(&width, b.data() + 114, 4);
  EXPECT_EQ(width, 6600.0f);
  const ShellFileRecord back = decodeShellFileRecord(b, "ShellFile.QDX");
  EXPECT_EQ(back.TopicNumber, 14);
  // Decoding keeps the trailing spaces, so the 26 characters come back as 100.
  EXPECT_EQ(back.Caption.size(), kShellCaptionBytes);
  EXPECT_EQ(back.WindowHeight, 9600.0f);
}

TEST(ShellFileRecord, LongCaptionIsCutAndShortFileRefused) {
  ShellFileRecord r;
  r.Caption = std::string(150, 'x');
  const std::vector<uint8_t> b = encodeShellFileRecord(r);
  EXPECT_EQ(b.size(), kShellFileRecordBytes);
  EXPECT_EQ(decodeShellFileRecord(b, "f").Caption, std::string(100, 'x'));
  // One byte less than a full record must be refused, not read in part.
  const std::vector<uint8_t> shortFile(b.begin(), b.begin() + 121);
  EXPECT_THROW(decodeShellFileRecord(shortFile, "f"), RuntimeError);
}

TEST(ShellFileFolder, PrivateRuntimeFolderElseOwnDataFolder) {
  namespace fs = std::filesystem;
  // The process id keeps runs at the same time apart.
  const fs::path base = fs::temp_directory_path() / ("shellfile-test-" + std::to_string(::getpid()));
  fs::create_directories(base / "run");
  EXPECT_EQ(shellFileFolder((base / "run").string(), (base / "data").string()),
            (base / "run" / "Morvane").string());
  // An empty or relative runtime folder counts as none, and the Temp folder under the data folder
  // is used.
  EXPECT_EQ(shellFileFolder("", (base / "data").string()), (base / "data" / "Temp").string());
  EXPECT_EQ(shellFileFolder("relative", (base / "data").string()),
            (base / "data" / "Temp").string());
  // The test made only "run"; the call itself creates "Morvane", closed to group and others.
  const auto perms = fs::status(base / "run" / "Morvane").permissions();
  EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
  fs::remove_all(base);
}

TEST(HelpTopicPath, FourDigitTopic) {
  EXPECT_EQ(helpTopicPath("/opt/m", 14), "/opt/m/HelpFiles/Help0014.rtf");
  EXPECT_EQ(helpTopicPath("/opt/m", 214), "/opt/m/HelpFiles/Help0214.rtf");
  EXPECT_EQ(helpTopicPath("/opt/m", 0), "/opt/m/HelpFiles/Help0000.rtf");
}
}  // namespace
