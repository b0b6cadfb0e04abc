// A whole start and shutdown of the program on a fresh account, offscreen.

#include <QUrl>
#include <filesystem>
#include <fstream>

#include "../cube/cube_test_support.h"
#include "cube/cube_file.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/runtime/text.h"
#include "platform/forms/form_registry.h"
#include "platform/system/launch.h"
#include "platform/system/special_folders.h"
#include "shell/control_file.h"
#include "shell/settings_folders.h"
#include "records/record_file.h"
#include "shell/sv_catalogue.h"
#include "shell/ui/form014_error_notification.h"
#include "shell/ui/main_window.h"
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

  // A good cube, made current by a first start that names it.
  std::string startWithGoodCube() {
    buildCube(threeRecordImport());
    const std::string path = folder + "/good.CUBE";
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    EXPECT_TRUE(m001Main(path));
    EXPECT_EQ(gCubeFilePath, path);
    m001Shutdown();
    FormRegistry::collectGarbage();
    return path;
  }
  std::string writeFile(const std::string& name, const std::string& bytes) {
    const std::string path = folder + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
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

// A file named on the command line that does not open says why in the main window's message
// bar, and the cube that was current stays current, in memory and in the control file.
TEST_F(StartupTest, CommandLineFileThatDoesNotOpenKeepsThePreviousCube) {
  const std::string good = startWithGoodCube();
  struct Row {
    const char* name;
    std::string path;
    const char* reason;
  };
  const Row rows[] = {
      {"not a cube", writeFile("text.CUBE", "Firm,Year,Invest\nA,1935,317.6\n"), " NOT a Cube File"},
      {"empty", writeFile("empty.CUBE", ""), " NOT a Cube File"},
      {"missing", folder + "/missing.CUBE", " File not found"},
      {"another kind of file", writeFile("data.xlsx", "PK"), " Not a \".CUBE\" file"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(m001Main(row.path));
    EXPECT_EQ(gCubeFilePath, good);
    EXPECT_EQ(gNoCubeOpen, 0);
    EXPECT_EQ(Trim(gControl.CubeFilePath), good);
    EXPECT_EQ(gRecordCount, 3);
    EXPECT_EQ(mainMessageText(), commandLineRefusalText(row.path, row.reason));
    EXPECT_EQ(mainStatusText(), " Current Cube: \"" + good + "\"");
    EXPECT_FALSE(FormRegistry::isVisible(61));
    m001Shutdown();
    FormRegistry::collectGarbage();
  }
}

// A cube whose reading fails with an error: the error report names the SV and carries a copy of
// that cube, as it says it does.
TEST_F(StartupTest, ErrorReportOfAFailedStartNamesTheSVAndCopiesTheCube) {
  const std::string good = startWithGoodCube();
  Bytes cut;
  cut.i32(kCubeMagic).i16(3).i16(3).zeros(10);
  const std::string broken = folder + "/cut.CUBE";
  std::ofstream(broken, std::ios::binary)
      .write(reinterpret_cast<const char*>(cut.b.data()), std::streamsize(cut.b.size()));
  std::string currentSV;
  ModalDriver::script<Form014>(14, [&](Form014& w) {
    currentSV = w.StatusBar1->Caption();
    w.SendButton->click();
  });
  ASSERT_TRUE(m001Main(broken));
  EXPECT_FALSE(currentSV.empty());
  const std::string reports = m029GetLocalAppDataFolder() + "/ErrorReports";
  std::string html;
  int copies = 0;
  for (const auto& entry : std::filesystem::directory_iterator(reports)) {
    if (entry.path().extension() == ".html") {
      std::ifstream in(entry.path(), std::ios::binary);
      html.assign((std::istreambuf_iterator<char>(in)), {});
    } else if (entry.path().extension() == ".CUBE") {
      ++copies;
      EXPECT_EQ(std::filesystem::file_size(entry.path()), cut.b.size());
    }
  }
  EXPECT_NE(html.find("<b>Current SV:</b></td><td>" + currentSV), std::string::npos) << html;
  EXPECT_NE(html.find("<b>Send Cube:</b></td><td>Yes"), std::string::npos) << html;
  EXPECT_EQ(copies, 1);
  m001Shutdown();
}

}  // namespace
