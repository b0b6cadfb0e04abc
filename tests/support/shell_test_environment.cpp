// Window tests of the program's own windows run in a throw-away account: a temporary folder that
// stands in for the user's data and documents folders, with a control file created in it, so
// that windows which store their layout or read settings work as at a real start and never touch
// the real account.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "frame/main_window.h"
#include "frame/startup.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/settings_folders.h"
#include "workspaces/subsystem_install.h"

namespace {

std::string gAccountFolder;

std::string dataFolder() { return gAccountFolder + "/.local/share"; }
std::string documentsFolder() { return gAccountFolder + "/Documents"; }
std::string desktopFolder() { return gAccountFolder + "/Desktop"; }

class ShellTestEnvironment : public testing::Environment {
public:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "morvane-window-tests-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    gAccountFolder = pattern;
    std::filesystem::create_directories(documentsFolder());
    gSpecialFolderFinders = {&dataFolder, &documentsFolder, &desktopFolder};
    // A new control record takes the default layouts of the installed workspaces.
    installSubsystems();
    // A failure reported in a window ends in the Select Cube SV, as at a real start.
    installErrorRestart();
    // The windows' calls on the main window reach it, as at a real start.
    installFrameCalls();
    m001OpenControlFile();
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  }

  void TearDown() override {
    closeControlFile();
    std::error_code ignored;
    std::filesystem::remove_all(gAccountFolder, ignored);
  }
};

const testing::Environment* const gEnvironment =
    testing::AddGlobalTestEnvironment(new ShellTestEnvironment);

}  // namespace
