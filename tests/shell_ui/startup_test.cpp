// A whole start and shutdown of the program on a fresh account, offscreen.

#include <QUrl>
#include <filesystem>
#include <fstream>

#include "platform/forms/form_registry.h"
#include "platform/system/launch.h"
#include "platform/system/special_folders.h"
#include "shell/control_file.h"
#include "shell/settings_folders.h"
#include "shell/ui/mdiform1_main_window.h"
#include "shell/ui/startup.h"
#include "shell_ui_fixture.h"
#include "workspaces/current_sv.h"

namespace {

class StartupTest : public ShellWindowTest {
protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    ::setenv("HOME", folder.c_str(), 1);
    // The first start opens the README beside the program, here the test's own folder.
    const std::string readme = SpecialFolders::programFolder() + "/README.txt";
    if (!std::filesystem::exists(readme)) std::ofstream(readme) << "Morvane\n";
    Launch::setOpenHandlerForTests([this](const QUrl& url) {
      opened.push_back(url.toLocalFile().toStdString());
      return true;
    });
  }
  void TearDown() override {
    Launch::setOpenHandlerForTests({});
    ShellWindowTest::TearDown();
  }
  std::vector<std::string> opened;
};

TEST_F(StartupTest, FirstRunCreatesTheSettingsAndOpensTheReadmeOnce) {
  ASSERT_TRUE(m001Main(""));
  EXPECT_EQ(gFirstRun, 1);
  const std::string controlPath = m029GetControlFilePath();
  ASSERT_TRUE(std::filesystem::exists(controlPath));
  EXPECT_EQ(std::filesystem::file_size(controlPath), 13986u);
  EXPECT_TRUE(std::filesystem::exists(m029GetPalettesFilePath()));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened[0].ends_with("/README.txt")) << opened[0];

  MDIForm1* main = FormRegistry::findType<MDIForm1>();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->Caption(), "  M O R V A N E          Build 3.3.66");
  // No cube anywhere yet: the user begins by making one.
  EXPECT_EQ(gCurrentSVName, "CreateCube");

  m001Shutdown();
  FormRegistry::collectGarbage();
  opened.clear();

  ASSERT_TRUE(m001Main(""));
  EXPECT_EQ(gFirstRun, 0);
  EXPECT_TRUE(opened.empty());
  m001Shutdown();
}

}  // namespace
