// Every reader of a file from outside the program ends within its bounds: a pipe in the file's
// place is not waited on, a link to a device that never ends is not read for ever, and a line
// without end is read no further than the reader's limit. Each says why, naming the file where a
// user reads it.

#include <QProcess>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>

#include "../shell_ui/shell_ui_fixture.h"
#include "import/cube_construction.h"
#include "import/default_import.h"
#include "import/text_sample.h"
#include "platform/core/fonts.h"
#include "platform/richtext/rich_text_box.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"
#include "platform/system/special_folders.h"
#include "shell/control_file.h"
#include "shell/saved_locations.h"
#include "shell/settings_folders.h"

namespace {

// What stands where a reader looks for its file.
enum class Fixture { Pipe, DeviceLink, EndlessHeader, OverlongDataLine };

// The name goes into the trace of a failing row, beside the reader's name.
const char* fixtureName(Fixture f) {
  switch (f) {
    case Fixture::Pipe: return "a pipe";
    case Fixture::DeviceLink: return "a link to /dev/zero";
    case Fixture::EndlessHeader: return "a first line past the limit";
    case Fixture::OverlongDataLine: return "a data line past the build's limit";
  }
  return "";
}

// Makes the fixture at `path`; the long lines are only as long as the bound they test needs.
void makeFixture(Fixture f, const std::string& path) {
  // Some of the paths lie in folders that may not exist yet, such as "in", "help" or "config"
  // under the test's folder.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // mkfifo and create_symlink both fail where something already stands at the path. Removing a
  // link takes away the link itself, not the device it leads to.
  std::filesystem::remove(path);
  switch (f) {
    // A failed ASSERT returns from this function alone, so the caller has to check for a fatal
    // failure itself.
    case Fixture::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
    case Fixture::DeviceLink: std::filesystem::create_symlink("/dev/zero", path); break;
    case Fixture::EndlessHeader:
      // The header is one character past the limit, the shortest line that has to be refused. The
      // line after it is an ordinary one, so the header is the one thing to complain of.
      std::ofstream(path, std::ios::binary) << std::string(size_t(kMaxSampleLineLength) + 1, 'h') << "\n1\n";
      break;
    case Fixture::OverlongDataLine:
      // Blanks before the value: read whole, the line would give a good record.
      std::ofstream(path, std::ios::binary) << "Town,Rain\nBern,1\nChur," << std::string(kMaxDataLineBytes, ' ')
                                            << "2\nSion,3\n";
      break;
  }
}

// Home and the configuration folder lead into the test's own folder, so that a user-dirs file
// placed there is the one looked up, not that of the user who runs the tests.
class OutsideInputTest : public ShellWindowTest {
protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    ::setenv("HOME", folder.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("XDG_CONFIG_HOME");
    ShellWindowTest::TearDown();
  }
};

// The make-cube tool on `text`: its exit status and what it said.
std::pair<int, std::string> makeCubeWithTool(const std::string& text, const std::string& cube) {
  QProcess tool;
  tool.start(MORVANE_MAKE_CUBE_TOOL, {QString::fromStdString(text), QString::fromStdString(cube)});
  // A tool that hangs on the pipe or the device is killed after 20 seconds and waited for, so that
  // no process outlives the test. The status -1 then fails the caller's check, which expects 1.
  if (!tool.waitForFinished(20000)) {
    tool.kill();
    tool.waitForFinished();
    return {-1, "did not end within 20 s"};
  }
  return {tool.exitCode(), tool.readAllStandardError().toStdString()};
}

TEST_F(OutsideInputTest, EveryReaderEndsWithinItsBoundsAndSaysWhy) {
  const std::string textPath = folder + "/in/Morvane pipe.csv";
  // The limit is spelled out in this text, while the fixture takes its length from
  // kMaxSampleLineLength: the two have to be kept in step.
  const std::string lineOne = namingTextFile(" Line 1 is longer than 24,000 characters, too long for a header line",
                                             textPath);
  const std::string notAFile = namingTextFile(" A pipe or a device, not a text file", textPath);
  auto sampleSays = [&](const std::string& said) {
    // It starts at a value other than the expected 2, so a reader that never sets the status fails
    // the check.
    int16_t status = -1;
    std::string message;
    m002ReadTextRecords(textPath, status, message);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(message, said);
    EXPECT_EQ(gSampleLineCount, 0);
  };
  auto toolSays = [&](const std::string& said) {
    const auto [status, err] = makeCubeWithTool(textPath, folder + "/out.CUBE");
    EXPECT_EQ(status, 1) << err;
    // The message is looked for within the error output, which may hold other text around it.
    EXPECT_NE(err.find(said), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(folder + "/out.CUBE"));
  };
  auto helpTopicRefused = [&](const std::string& path) {
    RichTextBox box;
    // A load that returns without throwing leaves 0 here and fails the comparison below.
    int32_t error = 0;
    try {
      box.LoadFile(path);
    } catch (const RuntimeError& e) {
      error = e.Number;
    }
    EXPECT_EQ(error, ErrorNumber::PathFileAccess);
  };
  auto savedLocationsRefused = [&] {
    std::vector<std::string> list;
    int16_t count = 0;
    int32_t error = 0;
    try {
      m002ReadSavedLocations(list, count);
    } catch (const RuntimeError& e) {
      error = e.Number;
    }
    EXPECT_EQ(error, ErrorNumber::PathFileAccess);
  };
  // An unreadable side file is no error for this reader: the control file has to open all the
  // same.
  auto controlFileOpens = [&] {
    m001OpenControlFile();
    EXPECT_EQ(gErrorOccurred, 0);
    closeControlFile();
  };
  const std::string home = folder;
  // With no usable user-dirs file the documents folder falls back to HOME, which SetUp set to the
  // test's folder.
  auto documentsAreHome = [&] { EXPECT_EQ(SpecialFolders::personalFolder(), home); };
  // The font configuration the start writes into its cache folder is written anew in its place;
  // what the process's font set-up was is left as it was.
  const std::string fontCache = folder + "/cache";
  auto fontConfigurationWritten = [&] {
    // These are copies, since the pointers getenv returns may not survive a later change of the
    // environment. An empty string stands for a variable that was not set.
    const std::string before[] = {std::getenv("FONTCONFIG_FILE") ? std::getenv("FONTCONFIG_FILE") : "",
                                  std::getenv("MORVANE_BASE_FONTCONFIG") ? std::getenv("MORVANE_BASE_FONTCONFIG") : ""};
    const bool pinned = pinFonts(fontCache);
    // The variables are put back before the skip below, which returns at once.
    for (const auto& [name, value] : {std::pair{"FONTCONFIG_FILE", before[0]}, std::pair{"MORVANE_BASE_FONTCONFIG", before[1]}})
      value.empty() ? ::unsetenv(name) : ::setenv(name, value.c_str(), 1);
    // The skip leaves this lambda alone; the loop over the rows goes on and still removes the
    // fixture.
    if (!pinned) GTEST_SKIP() << "the Liberation fonts are not installed";
    // symlink_status does not follow a link, so a link still standing at the path fails here, as a
    // pipe does.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(fontCache + "/fonts.conf")));
  };

  // The control file is opened once just to learn its path, because the side file stands in the
  // same folder. It is closed again so that the rows below open it anew with the fixture in place.
  m001OpenControlFile();
  const std::string controlSide =
      std::filesystem::path(gControlFilePath).parent_path().string() + "/ControlPaths.txt";
  closeControlFile();
  const std::string helpTopic = folder + "/help/Help0003.rtf";
  const std::string userDirs = folder + "/config/user-dirs.dirs";
  const std::string savedLocations = m029GetSavedLocationsPath();

  struct Row {
    const char* reader;
    Fixture fixture;
    std::string path;
    std::function<void()> check;
  };
  const Row rows[] = {
      {"text sample", Fixture::Pipe, textPath, [&] { sampleSays(notAFile); }},
      {"text sample", Fixture::DeviceLink, textPath, [&] { sampleSays(notAFile); }},
      {"text sample", Fixture::EndlessHeader, textPath, [&] { sampleSays(lineOne); }},
      {"whole-file build", Fixture::OverlongDataLine, textPath,
       [&] {
         std::string message;
         std::string refusal;
         try {
           buildCubeWithDefaults(textPath, message);
         } catch (const RuntimeError& e) {
           // The build reports its refusal by throwing, and what it had begun is then abandoned
           // before the next row runs. Without a throw the refusal stays empty and the comparison
           // fails.
           refusal = e.Description;
           m006AbandonBuild();
         }
         EXPECT_EQ(refusal, "Line 3 is longer than " + vbFormat(int64_t(kMaxDataLineBytes), "#,###,###,##0") +
                                " characters, more than a record holds, in \"" + textPath + "\"");
       }},
      {"make-cube tool", Fixture::Pipe, textPath, [&] { toolSays(notAFile.substr(1)); }},
      {"make-cube tool", Fixture::DeviceLink, textPath, [&] { toolSays(notAFile.substr(1)); }},
      {"make-cube tool", Fixture::EndlessHeader, textPath, [&] { toolSays(lineOne.substr(1)); }},
      {"help topic", Fixture::Pipe, helpTopic, [&] { helpTopicRefused(helpTopic); }},
      {"help topic", Fixture::DeviceLink, helpTopic, [&] { helpTopicRefused(helpTopic); }},
      {"saved locations", Fixture::Pipe, savedLocations, savedLocationsRefused},
      {"saved locations", Fixture::DeviceLink, savedLocations, savedLocationsRefused},
      {"control file's path side file", Fixture::Pipe, controlSide, controlFileOpens},
      {"control file's path side file", Fixture::DeviceLink, controlSide, controlFileOpens},
      {"user-dirs file", Fixture::Pipe, userDirs, documentsAreHome},
      {"user-dirs file", Fixture::DeviceLink, userDirs, documentsAreHome},
      {"font configuration", Fixture::Pipe, fontCache + "/fonts.conf", fontConfigurationWritten},
      {"font configuration", Fixture::DeviceLink, fontCache + "/fonts.conf", fontConfigurationWritten},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.reader) + ", " + fixtureName(row.fixture));
    // Without its fixture a row would test a missing file instead, so the test stops here.
    ASSERT_NO_FATAL_FAILURE(makeFixture(row.fixture, row.path));
    row.check();
    // Several rows share a path, and later readers should not meet an earlier row's pipe or link.
    std::filesystem::remove(row.path);
  }
}

}  // namespace
