// A whole start and shutdown of the program on a fresh account, offscreen.

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QUrl>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <limits>
#include <map>
#include <sstream>
#include <span>
#include <vector>

#include "../cube/cube_test_support.h"
#include "../support/name_bound.h"
#include "../support/text_cube.h"
#include "../support/window_system_input.h"
#include "cube/cube_events.h"
#include "cube/cube_file.h"
#include "cube/cube_saving.h"
#include "frame/main_window.h"
#include "frame/mdiform1_main_window.h"
#include "frame/startup.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/core/screen.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/text.h"
#include "platform/system/launch.h"
#include "platform/system/single_instance.h"
#include "platform/system/special_folders.h"
#include "records/record_file.h"
#include "records/record_reader.h"
#include "cube/record_visitors.h"
#include "cube/measure_choices.h"
#include "brushing/brush_symbol_settings.h"
#include "brushing/separation_show.h"
#include "drawing/header_places.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/partition_operations.h"
#include "partitions/partition_state.h"
#include "plots/arrays/array_settings.h"
#include "cube/ui/form008_measures.h"
#include "plots/cell/scatter_display_settings.h"
#include "plots/matrix/plot_array_state.h"
#include "plots/matrix/scatter_matrix_settings.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/sunflower/sunflower_settings.h"
#include "plots/zspace/zspace_settings.h"
#include "shell/control_file.h"
#include "shell/settings_folders.h"
#include "shell/stale_temporary_files.h"
#include "shell/sv_catalogue.h"
#include "shell/ui/form014_error_notification.h"
#include "shell/ui/help_windows.h"
#include "workspaces/current_sv.h"
#include "workspaces/default_layouts.h"
#include "workspaces/sv_tables.h"
#include "workspaces/window_roles.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "plots/arrays/ui/form187_subset_array_sv.h"
#include "plots/scatter/ui/form071_sv_manager.h"
#include "plots/scatter/ui/form192_running_measure.h"
#include "plots/sunflower/sunflower_matrix.h"
#include "plots/sunflower/ui/form082_sunflower_plot_matrix.h"
#include "plots/zspace/ui/form118_select_slice.h"
#include "plots/zspace/slice_array.h"
#include "plots/zspace/ui/form064_slice_array.h"
#include "platform/listgrid/list_grid.h"
#include "platform/controls/check_box.h"
#include "platform/forms/modal_driver.h"
#include "platform/core/input_codes.h"
#include "partitions/ui/partition_windows.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/form156_define_dimension_predicate.h"
#include "plots/quantile-arrays/ui/form017_sv_manager.h"
#include "shell/ui/window_parts.h"
#include "platform/controls/text_box.h"
#include "../shell_ui/shell_ui_fixture.h"
#include "../support/window_system_input.h"
#include "whole_program_fixture.h"
#include "cube/cube_loading.h"
#include "cube/ui/form013_select_cube_file.h"
#include "cube/ui/form058_cube_information.h"
#include "cube/ui/form083_save_read_only_cube.h"
#include "cube/ui/form111_save_read_only_copy.h"
#include "import/text_sample.h"
#include "import/ui/form003_text_file.h"
#include "import/ui/form005_select_variables.h"
#include "import/ui/form006_name_cube.h"
#include "import/ui/form007_dimensions_and_measures.h"
#include "import/ui/form056_build_cube.h"
#include "platform/controls/text_box.h"
#include "platform/forms/modal_driver.h"
#include "shell/start_values.h"

namespace {

// The program started from `here`, as the user's shell starts it there; the test's own working
// folder comes back afterwards.
class StartedIn {
public:
  explicit StartedIn(const std::string& here) : m_before(std::filesystem::current_path()) {
    std::filesystem::current_path(here);
  }
  ~StartedIn() { std::filesystem::current_path(m_before); }
  StartedIn(const StartedIn&) = delete;
  StartedIn& operator=(const StartedIn&) = delete;

private:
  std::filesystem::path m_before;
};

// A table of `records` records with a dimension and a measure, the import's smallest cube.
std::string keyValueText(int records) {
  std::string text = "k,v\n";
  for (int i = 1; i <= records; ++i) text += (i % 2 ? "a," : "b,") + std::to_string(i) + "\n";
  return text;
}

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
  // The default layouts are made for a desktop; on the test platform's small screen the windows
  // would be pulled into view over each other. On that screen this runs the current test again
  // in a process of its own on an offscreen screen of 1600 x 1000, reports its result and answers
  // true; on a screen of that size it answers false and the test goes on.
  bool ranOnDesktopScreen() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (screen.width() >= 1600 && screen.height() >= 1000) return false;
    const std::string config = writeFile(
        "screen.json",
        R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96}]})");
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", QString::fromStdString("offscreen:configfile=" + config));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QString::fromStdString(std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name())});
    EXPECT_TRUE(run.waitForFinished(240000));
    const std::string output = QString::fromUtf8(run.readAll()).toStdString();
    EXPECT_EQ(run.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    return true;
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
  // No cube anywhere yet, nor the sample data to make one: the user begins by making one, and
  // is not told that a cube he never asked for could not be opened.
  EXPECT_EQ(gCurrentSV, SV::CreateCube);
  EXPECT_EQ(gNoCubeOpen, 1);
  EXPECT_EQ(mainMessageText(), "");
  EXPECT_EQ(Trim(gControl.CubeFilePath), "");
  EXPECT_FALSE(FormRegistry::isVisible(14));

  m001Shutdown();
  FormRegistry::collectGarbage();
  opened.clear();

  ASSERT_TRUE(m001Main(""));
  EXPECT_EQ(gFirstRun, 0);
  EXPECT_TRUE(opened.empty());
  m001Shutdown();
}

// The first start finds the sample data beside the program and greets with the sample cube, made
// in My Cubes, in its scatter plot; no line about a cube is shown.
TEST_F(StartupTest, FirstStartMakesTheSampleCubeFromTheDataBesideTheProgram) {
  const std::string data = SpecialFolders::programFolder() + "/weather.csv";
  ASSERT_FALSE(std::filesystem::exists(data));
  std::ofstream(data) << "Station,Temp,Rain\nNorth,3,0.5\nSouth,4,1.2\nNorth,5,0\n";
  struct RemoveData {
    std::string path;
    ~RemoveData() { std::filesystem::remove(path); }
  } removeData{data};
  ASSERT_TRUE(m001Main(""));
  const std::string sample = m029GetMyCubesFolder() + "/Weather Data.CUBE";
  EXPECT_EQ(gFirstRun, 1);
  EXPECT_TRUE(std::filesystem::exists(sample));
  EXPECT_EQ(gCubeFilePath, sample);
  EXPECT_EQ(Trim(gControl.CubeFilePath), sample);
  EXPECT_EQ(gNoCubeOpen, 0);
  EXPECT_EQ(recordCount(), 3);
  EXPECT_EQ(gCurrentSV, SV::SingleScatterPlot);
  EXPECT_EQ(mainStatusText(), " Current Cube: \"" + sample + "\"");
  EXPECT_EQ(mainMessageText(), "");
  EXPECT_FALSE(FormRegistry::isVisible(14));
  m001Shutdown();
}

// A line about a cube that did not open goes once another cube is current, whichever road made
// it current; until then, the cube line's refresh leaves it.
TEST_F(StartupTest, ALineAboutACubeGoesOnceAnotherCubeIsCurrent) {
  const std::string good = startWithGoodCube();
  const std::string missing = folder + "/missing.CUBE";
  ASSERT_TRUE(m001Main(missing));
  const std::string line = commandLineRefusalText(missing, " File not found");
  ASSERT_EQ(mainMessageText(), line);
  m006ShowCurrentCube();
  EXPECT_EQ(mainMessageText(), line);

  buildCube(threeRecordImport());
  const std::string other = folder + "/other.CUBE";
  saveFileAtomic(other, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  gCubeFilePath = other;
  int16_t status = 0;
  std::string message;
  m007LoadCube(status, message);
  ASSERT_EQ(status, 0) << message;
  m006ShowCurrentCube();
  EXPECT_EQ(mainMessageText(), "");
  EXPECT_EQ(mainStatusText(), " Current Cube: \"" + other + "\"");
  EXPECT_NE(good, other);
  m001Shutdown();
}

// A file named on the command line that does not open says why in the main window's message
// bar, naming it whole however it was typed, and the cube that was current stays current, in
// memory and in the control file.
TEST_F(StartupTest, CommandLineFileThatDoesNotOpenKeepsThePreviousCube) {
  const std::string good = startWithGoodCube();
  std::filesystem::create_directories(folder + "/work/sub");
  const std::string work = std::filesystem::canonical(folder + "/work").string();
  const std::string up = std::filesystem::canonical(folder).string();
  struct Row {
    const char* name;
    std::string typed;  // the command line, from the folder "work"
    std::string path;   // the file it names
    const char* reason;
  };
  const std::string text = writeFile("text.CUBE", "Firm,Year,Invest\nA,1935,317.6\n");
  const std::string empty = writeFile("empty.CUBE", "");
  const std::string other = writeFile("data.xlsx", "PK");
  writeFile("work/Holiday.CUBE", "GIF89a not a cube at all");
  writeFile("work/sub/empty.CUBE", "");
  writeFile("work/table.xlsx", "PK");
  // Text files that no reader could finish: a pipe would hold the open for ever, a first line
  // without end would be read whole.
  ASSERT_EQ(::mkfifo((work + "/Morvane pipe.csv").c_str(), 0600), 0);
  writeFile("work/endless.csv", std::string(size_t(kMaxSampleLineLength) + 1, 'h') + "\n1\n");
  std::filesystem::create_directories(work + "/Folder.CUBE");
  std::filesystem::create_directories(work + "/closed");
  writeFile("work/closed/Mine.CUBE", "");
  std::filesystem::create_symlink("gone.CUBE", work + "/latest.CUBE");
  std::filesystem::permissions(work + "/closed", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const bool root = ::geteuid() == 0;  // who may search any folder
  const Row rows[] = {
      {"not a cube", text, text, " NOT a Cube File"},
      {"empty", empty, empty, " NOT a Cube File"},
      {"missing", folder + "/missing.CUBE", folder + "/missing.CUBE", " File not found"},
      {"another kind of file", other, other, " Not a \".CUBE\" file"},
      {"bare name of a file that is no cube", "Holiday.CUBE", work + "/Holiday.CUBE", " NOT a Cube File"},
      {"bare name of a missing cube", "missing.CUBE", work + "/missing.CUBE", " File not found"},
      {"bare name of a missing text file", "gone.csv", work + "/gone.csv", " File not found"},
      {"bare name of another kind of file", "table.xlsx", work + "/table.xlsx", " Not a \".CUBE\" file"},
      {"this folder, in quotes", "\"./Holiday.CUBE\"", work + "/Holiday.CUBE", " NOT a Cube File"},
      {"a sub-folder", "sub/empty.CUBE", work + "/sub/empty.CUBE", " NOT a Cube File"},
      {"the parent folder", "../text.CUBE", up + "/text.CUBE", " NOT a Cube File"},
      {"a name of one character", "x", work + "/x", " Not a \".CUBE\" file"},
      {"a name of two characters", "ab", work + "/ab", " Not a \".CUBE\" file"},
      {"an opening quote without its partner", "\"lead.CUBE", work + "/\"lead.CUBE", " File not found"},
      {"a folder named as a cube", "Folder.CUBE", work + "/Folder.CUBE", " A folder, not a file"},
      {"a link to a cube that is not there", "latest.CUBE", work + "/latest.CUBE",
       " A link to \"gone.CUBE\", which is not there"},
      {"a cube in a folder that may not be searched", "closed/Mine.CUBE", work + "/closed/Mine.CUBE",
       root ? " NOT a Cube File" : " Access denied - not authorized"},
      {"a pipe named as a text file", "Morvane pipe.csv", work + "/Morvane pipe.csv",
       " A pipe or a device, not a text file"},
      {"a text file whose first line has no end", "endless.csv", work + "/endless.csv",
       " Line 1 is longer than 24,000 characters, too long for a header line"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StartedIn inWork(folder + "/work");
    ASSERT_TRUE(m001Main(row.typed));
    EXPECT_EQ(gCubeFilePath, good);
    EXPECT_EQ(gNoCubeOpen, 0);
    EXPECT_EQ(Trim(gControl.CubeFilePath), good);
    // A text file that could not be read is not stored, so the next start does not read it again.
    EXPECT_NE(Trim(gControl.TextFilePath), row.path);
    EXPECT_EQ(recordCount(), 3);
    EXPECT_EQ(mainMessageText(), commandLineRefusalText(row.path, row.reason));
    EXPECT_EQ(mainStatusText(), " Current Cube: \"" + good + "\"");
    EXPECT_FALSE(FormRegistry::isVisible(61));
    m001Shutdown();
    FormRegistry::collectGarbage();
  }
  std::filesystem::permissions(work + "/closed", std::filesystem::perms::owner_all);
  // The next start, on nothing named, ends its start too.
  ASSERT_TRUE(m001Main(""));
  EXPECT_EQ(gCubeFilePath, good);
  m001Shutdown();
  FormRegistry::collectGarbage();
}

// A file named on the command line is the one in the folder the program was started from, however
// the shell names it: it opens, and the control file stores its full path and folder, so that the
// next start from another folder opens that same file, not one of the same name there.
TEST_F(StartupTest, ACommandLineFileIsTakenFromTheWorkingFolderAndStoredWhole) {
  const std::string base = std::filesystem::canonical(folder).string();
  const std::string work = base + "/work";
  const std::string other = base + "/o/other";
  std::filesystem::create_directories(work + "/sub");
  std::filesystem::create_directories(other + "/sub");
  // Each cube has its own record count, which tells the file that opened; the folder of the next
  // start holds cubes under the same relative names.
  const std::pair<std::string, int> cubes[] = {
      {work + "/Mine.CUBE", 2},  {work + "/sub/Mine.CUBE", 3},  {base + "/Mine.CUBE", 4},
      {work + "/My Data.CUBE", 5}, {other + "/Mine.CUBE", 6}, {other + "/sub/Mine.CUBE", 7},
      {base + "/o/Mine.CUBE", 8}};
  for (const auto& [path, records] : cubes)
    ASSERT_NO_FATAL_FAILURE(makeCubeFromText(path + ".csv", keyValueText(records), path));
  for (const std::string& path : {work + "/table.csv", work + "/sub/table.csv", base + "/table.csv"})
    std::ofstream(path) << keyValueText(2);
  // A link whose target is taken from its own folder, not from the working folder.
  std::filesystem::create_symlink("work/sub/Mine.CUBE", base + "/latest.CUBE");
  struct Row {
    const char* name;
    std::string typed;  // the command line, in the folder "work"
    std::string path;   // the file it names
    int records;        // the cube's records; 0 for a text file
    bool fromRemovedFolder = false;  // typed in a folder removed since, beside "work"
  };
  const Row rows[] = {
      {"cube, bare name", "Mine.CUBE", work + "/Mine.CUBE", 2},
      {"cube, this folder", "./Mine.CUBE", work + "/Mine.CUBE", 2},
      {"cube, a sub-folder", "sub/Mine.CUBE", work + "/sub/Mine.CUBE", 3},
      {"cube, the parent folder", "../Mine.CUBE", base + "/Mine.CUBE", 4},
      {"cube, bare name with a blank, in quotes", "\"My Data.CUBE\"", work + "/My Data.CUBE", 5},
      {"cube, full path", work + "/sub/Mine.CUBE", work + "/sub/Mine.CUBE", 3},
      {"cube through a link in the parent folder, named and stored as the link", "../latest.CUBE",
       base + "/latest.CUBE", 3},
      {"text file, bare name", "table.csv", work + "/table.csv", 0},
      {"text file, this folder", "./table.csv", work + "/table.csv", 0},
      {"text file, a sub-folder", "sub/table.csv", work + "/sub/table.csv", 0},
      {"text file, the parent folder", "../table.csv", base + "/table.csv", 0},
      {"text file, full path", base + "/table.csv", base + "/table.csv", 0},
      {"cube, from a working folder removed since", "../work/Mine.CUBE", work + "/Mine.CUBE", 2, true},
      {"text file, from a working folder removed since", "../work/table.csv", work + "/table.csv", 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string rowFolder = row.path.substr(0, row.path.rfind('/') + 1);
    {
      const std::string from = row.fromRemovedFolder ? base + "/gone" : work;
      std::filesystem::create_directories(from);
      StartedIn inWork(from);
      if (row.fromRemovedFolder) std::filesystem::remove(from);
      ASSERT_TRUE(m001Main(row.typed));
      EXPECT_EQ(mainMessageText(), "");
      if (row.records > 0) {
        EXPECT_EQ(gCubeFilePath, row.path);
        EXPECT_EQ(gNoCubeOpen, 0);
        EXPECT_EQ(recordCount(), row.records);
        EXPECT_EQ(mainStatusText(), " Current Cube: \"" + row.path + "\"");
      } else {
        EXPECT_EQ(gCurrentSV, SV::CreateCube);
        EXPECT_EQ(gTextFilePath, row.path);
      }
      m001Shutdown();
      FormRegistry::collectGarbage();
    }
    m001OpenControlFile();
    if (row.records > 0) {
      EXPECT_EQ(Trim(gControl.CubeFilePath), row.path) << "stored";
      EXPECT_EQ(Trim(gControl.CubeFolder), rowFolder) << "stored";
    } else {
      EXPECT_EQ(Trim(gControl.TextFilePath), row.path) << "stored";
      EXPECT_EQ(Trim(gControl.TextFolder), rowFolder) << "stored";
    }
    closeControlFile();
    if (row.records == 0) continue;
    StartedIn inOther(other);
    ASSERT_TRUE(m001Main(""));
    EXPECT_EQ(gCubeFilePath, row.path) << "the next start, elsewhere";
    EXPECT_EQ(recordCount(), row.records) << "the next start, elsewhere";
    m001Shutdown();
    FormRegistry::collectGarbage();
  }
}

// A control file in which an earlier build left a cube path relative to the folder it was started
// from: the start opens no cube rather than one of that name in its own folder, says why, and
// forgets the relative paths.
TEST_F(StartupTest, AStoredPathWithoutItsFolderIsNotOpened) {
  ASSERT_TRUE(m001Main(""));
  m001Shutdown();
  FormRegistry::collectGarbage();
  std::filesystem::create_directories(folder + "/work");
  ASSERT_NO_FATAL_FAILURE(
      makeCubeFromText(folder + "/work/Mine.csv", keyValueText(2), folder + "/work/Mine.CUBE"));
  m001OpenControlFile();
  gControl.CubeFolder = controlPathField("./");
  gControl.CubeFilePath = controlPathField("./Mine.CUBE");
  gControl.TextFolder = controlPathField("./");
  gControl.TextFilePath = controlPathField("./Mine.csv");
  writeControlRecord();
  closeControlFile();
  StartedIn inWork(folder + "/work");
  ASSERT_TRUE(m001Main(""));
  EXPECT_EQ(gNoCubeOpen, 1);
  EXPECT_EQ(mainMessageText(), commandLineRefusalText("./Mine.CUBE", " Not a full path"));
  m001Shutdown();
  FormRegistry::collectGarbage();
  m001OpenControlFile();
  EXPECT_EQ(Trim(gControl.CubeFilePath), "");
  EXPECT_EQ(Trim(gControl.TextFilePath), "");
  // The Create Cube SV's locator may have filled in a folder of its own since: a full one.
  EXPECT_NE(Trim(gControl.TextFolder), "./");
  closeControlFile();
}

// A cube named on the command line whose path the control file cannot keep as it is (a line
// break, and a character Windows-1252 has not) opens, and the start says that the next one will
// not open it again; the next start opens no cube, not the file the path would have read back as.
TEST_F(StartupTest, ACommandLinePathTheControlFileCannotKeepIsNotStored) {
  const std::string base = std::filesystem::canonical(folder).string();
  const std::string cube = base + "/new\n\xE6\x9D\xB1.CUBE";
  const std::string other = base + "/new\n?.CUBE";  // the path the record would give back
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(base + "/new.csv", keyValueText(2), cube));
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(base + "/other.csv", keyValueText(3), other));
  ASSERT_TRUE(m001Main(cube));
  EXPECT_EQ(gCubeFilePath, cube);
  EXPECT_EQ(recordCount(), 2);
  EXPECT_EQ(mainMessageText(),
            notRememberedText(" its path has a line break and characters the control file cannot hold"));
  m001Shutdown();
  FormRegistry::collectGarbage();

  ASSERT_TRUE(m001Main(""));
  EXPECT_EQ(gNoCubeOpen, 1);
  EXPECT_EQ(gCubeFilePath, "");
  m001Shutdown();
  FormRegistry::collectGarbage();
}

// The Create Cube road from a text file named on the command line ends, with Done, in the Select
// Cube SV with the new cube current, and W13 says so. Once the cube is built nothing is left to
// cancel: W56's close box, Alt+F4 and Esc leave through Done too.
TEST_F(StartupTest, DoneAfterBuildingACubeSaysInW13ThatTheNewCubeIsSelected) {
  std::filesystem::create_directories(folder + "/work");
  writeFile("work/table.csv", keyValueText(4));
  StartedIn inWork(folder + "/work");
  enum class Leave { Done, CloseBox, AltF4, Esc };
  const std::pair<const char*, Leave> ways[] = {
      {"Done", Leave::Done}, {"the close box", Leave::CloseBox}, {"Alt+F4", Leave::AltF4}, {"Esc", Leave::Esc}};
  int round = 0;
  for (const auto& [how, leave] : ways) {
    SCOPED_TRACE(how);
    const std::string name = "New" + std::to_string(++round);
    ASSERT_TRUE(m001Main("table.csv"));
    ASSERT_EQ(gCurrentSV, SV::CreateCube);
    ModalDriver::script<Form005>(5, [](Form005& f) { f.NextButton->click(); });
    ModalDriver::script<Form007>(7, [](Form007& f) { f.NextButton->click(); });
    ModalDriver::script<Form006>(6, [&name](Form006& f) {
      f.Text1->setText(name);
      f.CreateButton->click();
      ASSERT_EQ(f.CreateButton->Caption(), "Create") << f.MessageBar->Caption();
      f.CreateButton->click();
    });
    bool done = false;
    ModalDriver::script<Form056>(56, [&, leave = leave](Form056& f) {
      f.StartButton->click();
      ASSERT_TRUE(f.DoneButton->Enabled()) << f.MessageBar->Caption();
      switch (leave) {
        case Leave::Done: f.DoneButton->click(); break;
        case Leave::CloseBox: pressCloseBoxOf(f.window()); break;
        case Leave::AltF4: pressAltF4(f.window()); break;
        case Leave::Esc:
          if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
          pressKeyAsUser(f.window(), Qt::Key_Escape, Qt::NoModifier);
          break;
      }
      done = !f.isLoaded();
    });
    form<Form003>().CreateButton->click();
    ASSERT_TRUE(done);
    EXPECT_EQ(gErrorOccurred, 0);
    EXPECT_EQ(gCurrentSV, SV::SelectCube);
    EXPECT_EQ(std::filesystem::path(gCubeFilePath).filename(), name + ".CUBE");
    EXPECT_EQ(recordCount(), 4);
    Form013* w13 = FormRegistry::findType<Form013>();
    ASSERT_NE(w13, nullptr);
    EXPECT_TRUE(w13->Visible());
    EXPECT_EQ(w13->MessageBar->Caption(), " The new cube file is now selected");
    EXPECT_EQ(w13->MessageBar->BackColor(), gNoticeBackColour);
    EXPECT_EQ(w13->MessageBar->ForeColor(), gNoticeForeColour);
    m001Shutdown();
    FormRegistry::collectGarbage();
  }
}

// An action that lets go of a read-only cube's copy asks first what becomes of the changes made in
// it; then the window of the action says what became of them, and the main window's cube line
// names the cube now open, or none: starting Create Cube (W3 says it) and clicking in W13 a file
// that does not open either (W13 says why).
TEST_F(StartupTest, AfterTheReadOnlyCheckTheWindowsSayWhatBecameOfTheCopy) {
  struct Probe {
    Probe() { gCubeWriteProbe = [](RecordFile& f) { return f.path().find("locked") == std::string::npos; }; }
    ~Probe() { gCubeWriteProbe = &cubeWriteProbe; }
  } lockedCubesCannotBeWritten;
  writeFile("Holiday.CUBE", "GIF89a not a cube at all");
  struct Row {
    const char* name;
    bool save;
    SV sv;  // Create Cube: the SV's start lets go; Select Cube: a click on "Holiday.CUBE" in W13
  };
  const Row rows[] = {{"Create Cube, saved as a new cube", true, SV::CreateCube},
                      {"Create Cube, dismissed", false, SV::CreateCube},
                      {"W13, a file that is no cube, dismissed", false, SV::SelectCube}};
  int started = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string locked = folder + "/locked-" + std::to_string(++started) + ".CUBE";
    ASSERT_NO_FATAL_FAILURE(makeCubeFromText(locked + ".csv", keyValueText(3), locked));
    ASSERT_TRUE(m001Main(locked));
    ASSERT_EQ(gReadOnlyCubePath, locked);
    ModalDriver::script<Form111>(111, [&](Form111& w) { (row.save ? w.SaveButton : w.NotSaveButton)->click(); });
    if (row.save)
      ModalDriver::script<Form083>(83, [](Form083& w) {
        w.Text1->setText("kept");
        w.CreateButton->click();
        ASSERT_EQ(w.CreateButton->Caption(), "Create") << w.MessageBar->Caption();
        w.CreateButton->click();
      });
    form<MDIForm1>().List1->setListIndex(svCatalogueRow(row.sv) - 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(gCurrentSV, row.sv);
    if (row.sv == SV::CreateCube) {
      const Panel3D& bar = *form<Form003>().MessageBar;
      if (row.save) {
        EXPECT_EQ(std::filesystem::path(gCubeFilePath).filename(), "kept.CUBE");
        EXPECT_EQ(bar.Caption(), " Changes to read-only cube saved to " + gCubeFilePath);
        EXPECT_EQ(bar.ForeColor(), gNoticeForeColour);
      } else {
        EXPECT_EQ(bar.Caption(), " Changes to the read-only cube have not been saved.");
        EXPECT_EQ(bar.ForeColor(), gWarningForeColour);
      }
      EXPECT_EQ(bar.BackColor(), gNoticeBackColour);
    } else {
      Form013& w13 = form<Form013>();
      int holiday = -1;
      for (int i = 0; i < w13.List1->ListCount(); ++i)
        if (w13.List1->CellText(i, 1) == "Holiday.CUBE") holiday = i;
      ASSERT_GE(holiday, 0);
      w13.List1->setListIndex(holiday);
      EXPECT_EQ(w13.MessageBar->Caption(), " NOT a Cube File");
      EXPECT_EQ(form<Form058>().Caption(), " W58  No Cube selected");
    }
    EXPECT_EQ(gReadOnlyCubePath, "");
    EXPECT_EQ(gNoCubeOpen, row.save ? 0 : 1);
    EXPECT_EQ(mainStatusText(), row.save ? " Current Cube: \"" + gCubeFilePath + "\"" : std::string());
    m001Shutdown();
    FormRegistry::collectGarbage();
  }
}

// The SV keys the control file and a cube on the command line hold are converted where start-up
// reads them: trimmed and compared whole and case-sensitively, and any other text starts the
// Select Cube SV rather than none.
TEST_F(StartupTest, StoredSVKeysStartTheirSVOrSelectCube) {
  startWithGoodCube();
  struct Row {
    const char* stored;
    SV started;
  };
  const Row rows[] = {{"Brushing", SV::Brushing},   {"  Magnification", SV::Magnification},
                      {"brushing", SV::SelectCube}, {"NoSuchSV", SV::SelectCube},
                      {"", SV::SelectCube},         {"SingleScatterPlot2", SV::SelectCube}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stored);
    m001OpenControlFile();
    gControl.CurrentSVName = fixedLengthText(row.stored, kControlSVNameLength);
    writeControlRecord();
    closeControlFile();
    ASSERT_TRUE(m001Main(""));
    EXPECT_EQ(gNoCubeOpen, 0);
    EXPECT_EQ(gCurrentSV, row.started) << "from the control file";
    m001Shutdown();
    FormRegistry::collectGarbage();

    buildCube(threeRecordImport());
    gCube.Header.LastSVName = fixedLengthText(row.stored, kLastSVNameLength);
    const std::string path = folder + "/stored-key.CUBE";
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    ASSERT_TRUE(m001Main(path));
    EXPECT_EQ(gCubeFilePath, path);
    EXPECT_EQ(gCurrentSV, row.started) << "from the cube";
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

// Armed by the test below: damages the open cube once it is read, as a file could before the
// reader checked it, so that the start of the cube's SV fails.
void (*gDamageWhenOpened)() = nullptr;
void damageOpenedCube() {
  if (gDamageWhenOpened) gDamageWhenOpened();
}

// An error while the cube's SV starts at program start reaches the error reporter once, as it
// does when the SV is started from the SV list: the Error Notification, then the reset to the
// Select Cube SV without the cube, and the program goes on. Either the start raises it itself,
// or an operation under the Processing window reports its own failure.
TEST_F(StartupTest, AnErrorWhileTheCubesSVStartsIsReportedOnce) {
  struct Row {
    const char* name;
    const char* sv;
    void (*damage)();
  };
  const Row rows[] = {
      // The subset list of the Subsets SV reads measure 0 for a dimension predicate turned
      // into neither kind.
      {"raised by the start", "Subsets", [] { gCube.Subsets(gCube.Header.ActiveSubset).AtomicClass = 3; }},
      // The plot drawn under the Processing window builds the record list of an index set whose
      // records lie beyond its entries.
      {"reported by its operation", "SingleScatterPlot",
       [] {
         gCube.Subsets(2).Kind = 4;
         gCube.Header.IndexSetCount = 1;
         gCube.IndexSets.ReDim(1, 1);
         gCube.IndexSets(1).Name = "INDEX-2";
         gCube.IndexSets(1).FirstEntry = 5;
         gCube.IndexSets(1).EntryCount = 1;
       }},
  };
  addCubeEventHooks({.cubeOpened = &damageOpenedCube});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    buildCube(threeRecordImport());
    gCube.Header.LastSVName = row.sv;
    gCube.Header.SubsetCount = 2;
    gCube.Subsets.ReDimPreserve(1, 2);
    gCube.SubsetNames.ReDimPreserve(1, 2);
    gCube.SubsetValueStrings.ReDimPreserve(1, 2);
    SubsetRecord& colour = gCube.Subsets(2);  // Colour IN "red"
    colour.Id = 2;
    colour.Kind = 1;
    colour.AtomicClass = 1;
    colour.AtomicDimension = 1;
    colour.AtomicValueCount = 1;
    gCube.SubsetValueStrings(2) = "0003red";
    gCube.Header.ActiveSubset = 2;
    gCube.Header.ActiveSubsetId = 2;
    const std::string path = folder + "/plot.CUBE";
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    gDamageWhenOpened = row.damage;
    std::string reported;
    // One script: a second report would be a modal window without one, a failure.
    ModalDriver::script<Form014>(14, [&](Form014& w) {
      reported = gErrorDescription;
      w.CloseButton->click();
    });
    ASSERT_TRUE(m001Main(path));
    gDamageWhenOpened = nullptr;
    EXPECT_EQ(reported, "Subscript out of range");
    EXPECT_EQ(gErrorOccurred, 0);
    EXPECT_EQ(gCurrentSV, SV::SelectCube);
    EXPECT_EQ(gNoCubeOpen, 1);
    EXPECT_EQ(Trim(gControl.CubeFilePath), "");
    m001Shutdown();
    FormRegistry::collectGarbage();
  }
}

// A control file that asks for a main window of 800 million twips (53 million pixels): the start
// fits it to the screen, and the record gets the fitted rectangle back.
TEST_F(StartupTest, AHugeWindowFromTheControlFileFitsTheScreen) {
  ASSERT_TRUE(m001Main(""));
  m001Shutdown();
  FormRegistry::collectGarbage();
  const std::string controlPath = m029GetControlFilePath();
  std::vector<char> bytes;
  {
    std::ifstream in(controlPath, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_GT(bytes.size(), 90u);
  const int16_t normal = 0;
  const float huge = 799446336.0f;
  const float farLeft = -3e9f;
  std::memcpy(bytes.data() + 64, &normal, 2);   // MainWindowState
  std::memcpy(bytes.data() + 66, &farLeft, 4);  // MainWindowLeft
  std::memcpy(bytes.data() + 74, &huge, 4);     // MainWindowWidth
  std::memcpy(bytes.data() + 78, &huge, 4);     // MainWindowHeight
  std::ofstream(controlPath, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));

  ASSERT_TRUE(m001Main(""));
  const Screen::Area area = Screen::AvailableArea();
  MDIForm1* main = FormRegistry::findType<MDIForm1>();
  ASSERT_NE(main, nullptr);
  EXPECT_LE(main->Width(), area.width);
  EXPECT_LE(main->Height(), area.height);
  EXPECT_GE(main->Left(), area.left);
  m001Shutdown();
  std::ifstream in(controlPath, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  float width = 0;
  std::memcpy(&width, bytes.data() + 74, 4);
  EXPECT_LE(width, area.width);
  EXPECT_GT(width, 0.0f);
}

TEST(FitRectangleToArea, KeepsARectangleOnTheArea) {
  const Screen::Area area{0, 450, 28800, 15750};
  struct Row {
    const char* name;
    float in[4];
    float out[4];
  };
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Row rows[] = {
      {"Inside", {240, 600, 9000, 6000}, {240, 600, 9000, 6000}},
      {"TooWide", {240, 600, 799446336, 6000}, {0, 600, 28800, 6000}},
      {"TooTall", {240, 600, 9000, 8e8f}, {240, 450, 9000, 15750}},
      {"OffToTheRight", {8e8f, 600, 9000, 6000}, {19800, 600, 9000, 6000}},
      {"OffToTheLeftAndAbove", {-5000, -5000, 9000, 6000}, {0, 450, 9000, 6000}},
      {"NotFinite", {nan, inf, nan, -inf}, {0, 0, 0, 0}},  // as an unused slot
      {"NotFiniteWithASize", {nan, inf, 9000, 6000}, {0, 450, 9000, 6000}},
      {"SizeNotStored", {120, 900, 0, 0}, {120, 900, 0, 0}},
      {"UnusedSlot", {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Row& r : rows) {
    float left = r.in[0], top = r.in[1], width = r.in[2], height = r.in[3];
    fitRectangleToArea(left, top, width, height, area);
    EXPECT_EQ(left, r.out[0]) << r.name;
    EXPECT_EQ(top, r.out[1]) << r.name;
    EXPECT_EQ(width, r.out[2]) << r.name;
    EXPECT_EQ(height, r.out[3]) << r.name;
  }
}

// The single-instance lock is in the settings folder: a second copy with the same settings but
// another runtime folder finds it taken.
TEST_F(StartupTest, TheInstanceLockIsInTheSettingsFolder) {
  ASSERT_TRUE(m001Main(""));
  const std::string settings = m029GetLocalAppDataFolder();
  EXPECT_TRUE(std::filesystem::exists(settings + "/Morvane.lock"));
  ::setenv("XDG_RUNTIME_DIR", (folder + "/another-run").c_str(), 1);
  std::filesystem::create_directories(folder + "/another-run");
  SingleInstanceLock second("Morvane", settings);
  EXPECT_EQ(second.tryLock(), SingleInstanceLock::State::HeldByAnother);
  m001Shutdown();
}

// The help viewer that a modal window starts finds the lock of the running program: it shows the
// window's topic and caption, and ends when the window closes, instead of taking itself for a
// viewer started alone that shows the contents for good.
TEST_F(StartupTest, TheHelpViewerFindsTheRunningProgram) {
  ASSERT_TRUE(m001Main(""));
  setHelpViewerProgram(folder + "/no-viewer-here");  // the test starts the viewer, to watch it
  m001ShowShellHelp(104, " W104-M  Univariate Range");
  QProcess viewer;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("MORVANE_VIEWER_ANNOUNCE", "1");
  viewer.setProcessEnvironment(env);
  viewer.start(MORVANE_HELP_VIEWER, {});
  ASSERT_TRUE(viewer.waitForReadyRead(10000));
  EXPECT_EQ(viewer.readAllStandardOutput().toStdString(), "showing topic 104\n");
  m001CloseShellHelp();
  EXPECT_TRUE(viewer.waitForFinished(10000));
  EXPECT_EQ(viewer.exitCode(), 0);
  m001Shutdown();
}

// The id of a process that has ended, as a killed run's is.
qint64 endedProcessId() {
  QProcess ended;
  ended.start("/bin/true", {});
  EXPECT_TRUE(ended.waitForStarted());
  const qint64 id = ended.processId();
  EXPECT_TRUE(ended.waitForFinished());
  return id;
}

std::string temporaryCubeFolder() {
  return std::filesystem::path(m029GetTempFilePath("x")).parent_path().string();
}

// A user's files are never removed at start, whatever they are called, wherever they are and
// whatever the list of temporary files holds: here the folders that older lists named, the root,
// the home folder and a relative line.
TEST_F(StartupTest, UsersFilesSurviveTheCleanUpAtStart) {
  ASSERT_TRUE(m001Main(""));
  m001Shutdown();
  FormRegistry::collectGarbage();
  const std::string myCubes = m029GetMyCubesFolder();
  const std::string listed = folder + "/listed";
  std::filesystem::create_directories(myCubes);
  std::filesystem::create_directories(listed);
  const std::string userFiles[] = {
      myCubes + "/.Sales.CUBE.backup",   myCubes + "/.notes.qdx.2024v1",
      myCubes + "/.x.CUBE.abcdef",       m029GetLocalAppDataFolder() + "/.Mine.QDX.Ab12Cd",
      temporaryCubeFolder() + "/MyOwn.CUBE", listed + "/.x.CUBE.abcdef",
      folder + "/.report.CUBE.backup",   folder + "/.report.CUBE.Ab12Cd",
  };
  for (const std::string& path : userFiles) {
    std::ofstream(path) << "mine";
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
  }
  std::ofstream(temporaryFolderListPath(), std::ios::app)
      << listed << "\n/\n" << folder << "\n" << myCubes << "\nrelative\n";
  ASSERT_TRUE(m001Main(""));
  for (const std::string& path : userFiles) EXPECT_TRUE(std::filesystem::exists(path)) << path;
  m001Shutdown();
}

// The files that a killed run recorded go at the next start: the hidden file of a save in a
// folder that start-up knows nothing else of, and the working copy of a read-only cube.
TEST_F(StartupTest, LeftoversOfAKilledRunAreRemovedAtStart) {
  ASSERT_TRUE(m001Main(""));
  m001Shutdown();
  FormRegistry::collectGarbage();
  const std::string elsewhere = folder + "/USB stick";
  std::filesystem::create_directories(elsewhere);
  const std::string halfImport = elsewhere + "/.Big Import.CUBE.Xy12Zw";
  const std::string oldCopy = temporaryCubeFolder() + "/Read Only.CUBE";
  const std::string cube = elsewhere + "/Big Import.CUBE";
  for (const std::string& path : {halfImport, oldCopy, cube}) std::ofstream(path) << "bytes";
  const qint64 killedRun = endedProcessId();
  std::ofstream(temporaryFolderListPath(), std::ios::app)
      << "save " << killedRun << " " << halfImport << "\ncopy " << killedRun << " " << oldCopy << "\n";
  ASSERT_TRUE(m001Main(""));
  EXPECT_FALSE(std::filesystem::exists(halfImport));
  EXPECT_FALSE(std::filesystem::exists(oldCopy));
  EXPECT_TRUE(std::filesystem::exists(cube));
  EXPECT_TRUE(recordedTemporaryFiles(temporaryFolderListPath()).empty());
  EXPECT_EQ(mainMessageText().find("Could not remove"), std::string::npos) << mainMessageText();
  m001Shutdown();
}

// The make-cube tool records its named temporary files in the program's own list, where the
// program's next start finds them: replacing a cube, it has one for the moment before the rename,
// and records it gone after.
TEST_F(StartupTest, TheMakeCubeToolRecordsInTheProgramsList) {
  ASSERT_TRUE(m001Main(""));
  m001Shutdown();
  FormRegistry::collectGarbage();
  const std::string list = temporaryFolderListPath();
  std::filesystem::remove(list);
  const std::string text = writeFile("rain.csv", "Town,Rain\nBern,3.5\nChur,12\n");
  const std::string cube = writeFile("rain.CUBE", "an older cube");
  QProcess tool;
  tool.start(MORVANE_MAKE_CUBE_TOOL, {QString::fromStdString(text), QString::fromStdString(cube)});
  ASSERT_TRUE(tool.waitForFinished(30000));
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  EXPECT_TRUE(std::filesystem::is_regular_file(list)) << "nothing recorded in " << list;
  EXPECT_TRUE(recordedTemporaryFiles(list).empty());
  EXPECT_NE(std::filesystem::file_size(cube), std::string("an older cube").size());
}

// A list that is a link to a device or a FIFO neither stops nor holds up the start, and what it
// leads to is not touched.
TEST_F(StartupTest, AListThatIsNoFileDoesNotHoldUpTheStart) {
  ASSERT_TRUE(m001Main(""));
  m001Shutdown();
  FormRegistry::collectGarbage();
  const std::string list = temporaryFolderListPath();
  struct Row {
    const char* name;
    std::function<void()> make;
  };
  const Row rows[] = {
      {"link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", list); }},
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(list.c_str(), 0600), 0); }},
  };
  for (const Row& row : rows) {
    std::filesystem::remove(list);
    row.make();
    ASSERT_TRUE(m001Main("")) << row.name;
    // A save of this run records nothing in it either.
    saveFileAtomic(folder + "/Saved.CUBE", std::vector<uint8_t>{1, 2, 3}, {.namedTemporary = true});
    EXPECT_FALSE(std::filesystem::is_regular_file(list)) << row.name;
    m001Shutdown();
    FormRegistry::collectGarbage();
  }
  std::filesystem::remove(list);
}

// Only a running copy refuses the start; a lock file left in any state by a run that has ended is
// taken over, and where no lock can be made the message names the folder and the reason.
TEST_F(StartupTest, EachStateOfTheLockAtStart) {
  ASSERT_TRUE(m001Main(""));
  m001Shutdown();
  FormRegistry::collectGarbage();
  const std::string settings = m029GetLocalAppDataFolder();
  const std::string lockPath = settings + "/Morvane.lock";
  const std::string cannotMake =
      "Morvane cannot start: it could not make its lock file \"Morvane.lock\" in the folder \"" + settings +
      "\" (Is a directory).";
  struct Row {
    const char* name;
    std::function<void()> make;
    bool starts;
    std::string message;
  };
  std::unique_ptr<SingleInstanceLock> running;
  const Row rows[] = {
      {"empty", [&] { std::ofstream(lockPath, std::ios::trunc); }, true, ""},
      {"random bytes", [&] { std::ofstream(lockPath, std::ios::binary) << std::string("\x7f\x00\xff\x12garbage", 12); },
       true, ""},
      {"a killed run's", [&] { std::ofstream(lockPath) << endedProcessId() << "\nMorvane\nlocalhost\n"; }, true, ""},
      {"held by a running copy",
       [&] {
         running = std::make_unique<SingleInstanceLock>("Morvane", settings);
         ASSERT_EQ(running->tryLock(), SingleInstanceLock::State::Held);
       },
       false, "You can only run a single copy of Morvane"},
      {"a folder in its place",
       [&] {
         running.reset();
         std::filesystem::remove(lockPath);
         std::filesystem::create_directory(lockPath);
       },
       false, cannotMake},
  };
  for (const Row& row : rows) {
    row.make();
    ModalDriver::clear();
    EXPECT_EQ(m001Main(""), row.starts) << row.name;
    if (row.starts) {
      EXPECT_TRUE(ModalDriver::messages().empty()) << row.name;
      m001Shutdown();
      FormRegistry::collectGarbage();
    } else {
      ASSERT_EQ(ModalDriver::messages().size(), 1u) << row.name;
      EXPECT_EQ(ModalDriver::messages()[0].Prompt, row.message) << row.name;
    }
  }
  std::filesystem::remove(lockPath);
}

// A file given on the command line that is no cube opens nothing, and the main window's bar
// says which file and why.
TEST_F(StartupTest, AForeignCubeOnTheCommandLineSaysWhy) {
  ASSERT_TRUE(m001Main(""));
  m001Shutdown();
  FormRegistry::collectGarbage();
  const std::string foreign = folder + "/Holiday.CUBE";
  std::ofstream(foreign) << "GIF89a not a cube at all";
  ASSERT_TRUE(m001Main("\"" + foreign + "\""));
  EXPECT_EQ(gNoCubeOpen, 1);
  EXPECT_EQ(mainMessageText(), commandLineRefusalText(foreign, " NOT a Cube File"));
  m001Shutdown();
}

// A cube opened through its copy at the start says so in the main window, and why: the cube may
// not be written, or its folder may not, where every change is prepared beside the cube.
TEST_F(StartupTest, AReadOnlyCubeAtTheStartSaysWhy) {
  struct Row {
    const char* name;
    bool folder;  // the folder may not be written, else the cube
  };
  const Row rows[] = {{"a cube that may not be written", false}, {"a cube in a folder that may not be written", true}};
  const std::string path = startWithGoodCube();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.folder) {
      gCubeFolderWriteProbe = [](const std::string&) { return false; };
    } else {
      gCubeWriteProbe = [](RecordFile&) { return false; };
    }
    ASSERT_TRUE(m001Main(path));
    EXPECT_EQ(gReadOnlyCubePath, path);
    EXPECT_EQ(mainMessageText(), row.folder ? readOnlyFolderNotice() : readOnlyCubeNotice());
    gCubeWriteProbe = &cubeWriteProbe;
    gCubeFolderWriteProbe = &cubeFolderWriteProbe;
    // A change made in the copy, then dismissed at the quit: the copy goes with it, at once, also
    // where the Select Cube SV names the read-only cube as the chosen one.
    const std::string copy = gCubeFilePath;
    ASSERT_NE(copy, path);
    ASSERT_TRUE(std::filesystem::exists(copy));
    form<MDIForm1>().List1->setListIndex(svCatalogueRow(SV::SelectCube) - 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(gCurrentSV, SV::SelectCube);
    gCube.MeasureNames(1) = "dismissed";
    saveCubeParts({CubePart::MeasureNames});
    bool asked = false;
    ModalDriver::script<Form111>(111, [&](Form111& w) {
      asked = true;
      w.NotSaveButton->click();
    });
    pressCloseBoxOf(form<MDIForm1>().window());
    QCoreApplication::processEvents();
    FormRegistry::collectGarbage();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(std::filesystem::exists(copy)) << "the dismissed copy stayed in the temporary folder";
  }
}

// What a cube stores, as named texts: every header field, each element of a list a field of its
// own, and the per-dimension and per-measure records, so that a difference names the setting.
struct StoredFieldTexts {
  std::map<std::string, std::string>* out;
  std::string prefix;
  template <typename T>
  void put(const std::string& name, const T& value) {
    std::ostringstream text;
    text << +value;
    (*out)[prefix + name] = text.str();
  }
  void i16(const int16_t& f, const char* n) { put(n, f); }
  void i32(const int32_t& f, const char* n) { put(n, f); }
  void f32(const float& f, const char* n) { put(n, f); }
  void text(const std::string& f, size_t, const char* n) { (*out)[prefix + n] = f; }
  void str16(const std::string& f, const char* n) { (*out)[prefix + n] = f; }
  template <typename A>
  void list(const A& a, const char* n) {
    for (int32_t i = 1; i <= A::Count; ++i) put(std::string(n) + "(" + std::to_string(i) + ")", a(i));
  }
};

template <typename R>
void storedRecordTexts(const VbArray<R>& records, const char* kind, std::map<std::string, std::string>& out) {
  if (!records.IsAllocated()) return;
  for (int32_t i = records.LBound(); i <= records.UBound(); ++i) {
    StoredFieldTexts v{&out, std::string(kind) + "(" + std::to_string(i) + ")."};
    if constexpr (std::is_arithmetic_v<R>)
      v.put("", records(i));
    else if constexpr (std::is_same_v<R, std::string>)
      out[v.prefix] = records(i);
    else
      visitElement(records(i), v);
  }
}

std::map<std::string, std::string> storedSettingTexts(const CubeRecord& c) {
  std::map<std::string, std::string> out;
  StoredFieldTexts header{&out, ""};
  visitCubeHeader(c.Header, header);
  storedRecordTexts(c.Separations, "Separations", out);
  storedRecordTexts(c.SepArrays, "SepArrays", out);
  storedRecordTexts(c.UniArrays, "UniArrays", out);
  storedRecordTexts(c.SliceArrays, "SliceArrays", out);
  storedRecordTexts(c.MeasureReversed, "MeasureReversed", out);
  storedRecordTexts(c.MeasureRangeReduced, "MeasureRangeReduced", out);
  storedRecordTexts(c.MeasureReducedMinimums, "MeasureReducedMinimums", out);
  storedRecordTexts(c.MeasureReducedMaximums, "MeasureReducedMaximums", out);
  storedRecordTexts(c.MeasureJitter, "MeasureJitter", out);
  storedRecordTexts(c.MeasureScaleSpecs, "MeasureScaleSpecs", out);
  storedRecordTexts(c.PartitionValueParts, "PartitionValueParts", out);
  storedRecordTexts(c.PartitionPartNames, "PartitionPartNames", out);
  return out;
}

// The open cube's settings, with the working values beside the stored choices: an SV that draws
// with another value gives the stored one back, or the next SV draws with it.
std::map<std::string, std::string> settingsInMemory() {
  std::map<std::string, std::string> out = storedSettingTexts(gCube);
  out["separation dimension in use"] = std::to_string(separationDimensionInUse());
  out["scale mode in use"] = std::to_string(scaleModeInUse());
  return out;
}

CubeRecord cubeOnDisk(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  RecordReader reader(std::span<const uint8_t>(bytes), path);
  CubeRecord cube;
  readCubeRecord(reader, cube);
  return cube;
}

// The settings that starting or leaving an SV stores on purpose; any other change of a stored
// setting by a switch of SV is one SV changing a setting of another.
struct AllowedSVChange {
  SV sv;
  bool onLeave;  // stored when the SV is left, else when it starts
  const char* field;
};
const AllowedSVChange kAllowedSVChanges[] = {
    // The array selects the cell of the fixed measure in force, held in memory for its drawing...
    {SV::ScatterPlotArray, false, "PlotArraySelectedCell"},
    // ...and the next save of the header, after the array is left, stores that choice.
    {SV::ScatterPlotArray, true, "PlotArraySelectedCell"},
    // The array marks the cell of the separation dimension in force, none when no cell holds it.
    {SV::DimensionArray, false, "DimensionArraySelectedCell"},
    // The diagram is drawn at start and stores how many records each of its parts holds.
    {SV::PartitionMeasures, false, "Diagram1PartRecordCounts"},
    // In the based mode the Z-space plots the shared running, base and fixed measures.
    {SV::ZSpaceExploration, false, "ZMeasure"},
    {SV::ZSpaceExploration, false, "ZSpaceXMeasure"},
    {SV::ZSpaceExploration, false, "ZSpaceYMeasure"},
};

bool svChangeAllowed(SV left, SV started, std::string field, const std::string& value) {
  // The plot SVs store themselves at start, so that the cube reopens in them; never another SV.
  if (field == "LastSVName") return Trim(value) == svKeyText(started);
  field = field.substr(0, field.find('('));  // a list element is allowed by the name of its list
  for (const AllowedSVChange& a : kAllowedSVChanges)
    if (a.field == field && a.sv == (a.onLeave ? left : started)) return true;
  return false;
}

// Every SV of the list is chosen in turn by a click in the SV list, then the first again, over a
// cube opened by the program's start: no switch changes a stored setting beyond what the SVs
// started and left store on purpose, in memory or in the file.
TEST_F(StartupTest, NoSVChangesTheStoredSettingsOfAnother) {
  const std::string path = folder + "/switches.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/switches.csv", sixtyRecordCubeText(), path));
  {
    // Shared choices apart from a new cube's, so that an SV that puts back a default shows.
    CubeRecord cube = cubeOnDisk(path);
    cube.Header.Choices.SeparationDimension = 3;
    cube.Header.Choices.BaseMeasure = 4;
    cube.Header.Choices.FixedMeasure = 3;
    cube.Header.Choices.RunningMeasure = 2;
    saveFileAtomic(path, [&](RecordWriter& w) { writeCubeRecord(w, cube); });
  }
  ASSERT_TRUE(m001Main(path));
  ASSERT_EQ(gNoCubeOpen, 0);
  MDIForm1& main = form<MDIForm1>();
  auto click = [&](int16_t row) {
    main.List1->setListIndex(row - 1);  // fires Click as the user's click does
    QCoreApplication::processEvents();
  };
  click(1);
  ASSERT_EQ(gCurrentSV, svOfKey(gSVKeys(1)));
  using Settings = std::map<std::string, std::string>;
  Settings inMemory = settingsInMemory(), onDisk = storedSettingTexts(cubeOnDisk(path));
  // Checks the changes from `was` to `now`, and keeps `now` as the next step's `was`.
  auto expectOnlyAllowedChanges = [](SV left, Settings& was, const Settings& now, const char* where) {
    for (const auto& [name, value] : now)
      if (!was.contains(name) || was.at(name) != value) {
        EXPECT_TRUE(svChangeAllowed(left, gCurrentSV, name, value))
            << where << name << " was " << (was.contains(name) ? was.at(name) : "-") << ", now " << value;
      }
    for (const auto& [name, value] : was)
      EXPECT_TRUE(now.contains(name)) << where << name << " is gone";
    was = now;
  };
  for (int16_t step = 2; step <= gSVCount + 1; ++step) {
    const int16_t row = step > gSVCount ? 1 : step;
    const SV left = gCurrentSV;
    click(row);
    SCOPED_TRACE(std::string(svKeyText(left)) + " -> " + gSVKeys(row));
    ASSERT_EQ(gCurrentSV, svOfKey(gSVKeys(row)));
    EXPECT_EQ(gErrorOccurred, 0);
    expectOnlyAllowedChanges(left, inMemory, settingsInMemory(), "in memory: ");
    expectOnlyAllowedChanges(left, onDisk, storedSettingTexts(cubeOnDisk(path)), "in the file: ");
  }
  m001Shutdown();
}

// The window a default rectangle places: its own number, or the window a role slot places.
int windowOfDefaultSlot(int16_t slot) {
  if (slot <= 214) return slot;
  for (const RoleSlot& role : roleSlots())
    if (role.slot == slot) return role.placedWindow;
  return 0;
}

// The lists of a window: every list view among its widgets.
std::vector<ListGrid*> listsOf(const Form& form) {
  std::vector<ListGrid*> lists;
  if (!form.client()) return lists;
  for (QWidget* widget : form.client()->findChildren<QWidget*>())
    if (ListGrid* list = ListGrid::ofView(widget)) lists.push_back(list);
  return lists;
}

// Measures with names of two and three letters beside a long one, values of a dimension short
// and long, and more measures than a measure list shows at once: the names that cut columns and
// widen windows on real data.
std::string layoutCubeText() {
  const char* const measures[] = {"mdv", "lnco", "population_density_total", "x", "gdp", "co2",
                                  "life_expectancy_at_birth", "y1", "y2", "y3", "y4", "y5"};
  std::string text = "Station,Kind";
  for (const char* m : measures) text += std::string(",") + m;
  text += "\n";
  for (int r = 1; r <= 90; ++r) {
    text += "Weather_Station_Number_" + std::to_string(r % 24 + 10) + ",K" + std::to_string(r % 3 + 1);
    for (int m = 0; m < int(std::size(measures)); ++m) text += "," + std::to_string((r * (m + 7) * 37) % 101 + m);
    text += "\n";
  }
  return text;
}

struct TwipRect {
  int left, top, width, height;
  bool meets(const TwipRect& o) const {
    return left < o.left + o.width && o.left < left + width && top < o.top + o.height && o.top < top + height;
  }
};
TwipRect rectOf(const Form& w) { return {w.Left(), w.Top(), w.Width(), w.Height()}; }

// Every SV of the list started on a fresh account, in its default layout. A window that sizes
// itself beyond the place its SV gives it (to whole bars or bins, or to a least size) covers no
// window of its SV that its place leaves free, or a title or a button of that neighbour goes
// under it. Every list shown gives each column room for its header and the texts it holds, and
// lets the last column and the last row be scrolled wholly into view.
TEST_F(StartupTest, ShownWindowsKeepToTheirDefaultRectanglesAndTheirListsToTheirTexts) {
  if (ranOnDesktopScreen()) return;
  const std::string path = folder + "/layout.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/layout.csv", layoutCubeText(), path));
  ASSERT_TRUE(m001Main(path));
  ASSERT_EQ(gNoCubeOpen, 0);
  MDIForm1& main = form<MDIForm1>();
  constexpr int kPixel = 15;  // twips; a rectangle converts to whole pixels
  for (int16_t row = 1; row <= gSVCount; ++row) {
    main.List1->setListIndex(row - 1);
    QCoreApplication::processEvents();
    SCOPED_TRACE(gSVKeys(row));
    const DefaultLayout* layout = findDefaultLayout(gCurrentSV);
    ASSERT_NE(layout, nullptr);
    std::vector<Form*> shown;
    for (const DefaultSlotRect& slot : layout->rows)
      if (Form* w = FormRegistry::find(windowOfDefaultSlot(slot.slot)); w && w->Visible()) shown.push_back(w);
    for (const DefaultSlotRect& slot : layout->rows) {
      Form* w = FormRegistry::find(windowOfDefaultSlot(slot.slot));
      if (slot.width == kKeep || !w || !w->Visible()) continue;
      const TwipRect place{int(slot.left), int(slot.top), int(slot.width) + kPixel, int(slot.height) + kPixel};
      for (Form* other : shown)
        if (other != w && rectOf(*w).meets(rectOf(*other)) && !place.meets(rectOf(*other)))
          ADD_FAILURE() << w->Caption() << " at " << w->Left() << "," << w->Top() << ", " << w->Width() << " x " << w->Height() << " in a place of " << slot.left << "," << slot.top << " "
                        << slot.width << " x " << slot.height << ", covers " << other->Caption() << " at " << other->Left() << "," << other->Top() << " " << other->Width() << "x" << other->Height();
    }
    for (Form* w : FormRegistry::loaded()) {
      if (!w->Visible()) continue;
      for (ListGrid* list : listsOf(*w)) {
        if (!list->view()->isVisible()) continue;
        QAbstractScrollArea& view = *list->view();
        // The rows the list counts as visible lie above its horizontal scroll bar, and the last
        // row can be scrolled into view, whichever scroll bars the rows and columns call for.
        const int rowPx = std::max(1, twipsToPixelsY(list->RowHeight()));
        const int headerPx = list->ColumnHeaders() ? rowPx : 0;
        EXPECT_LE(headerPx + list->VisibleRows() * rowPx, view.viewport()->height())
            << w->Caption() << ": rows counted as visible lie under a scroll bar";
        EXPECT_GE(view.verticalScrollBar()->maximum() + list->VisibleRows(), list->ListCount())
            << w->Caption() << ": the last row cannot be scrolled into view";
        if (list->Columns() < 2) continue;
        for (int col = 0; col < list->Columns(); ++col) {
          // A label that gives way to a count beside it shows narrower than it is set, its header
          // still whole; its texts show whole as their tips.
          const int room = list->ColWidth(col) - 3 * kPixel;
          const std::string header = list->ColumnHeaders() ? list->ColHeaderText(col) : std::string();
          EXPECT_GE(list->ShownColWidth(col) - 3 * kPixel, list->TextWidth(header, true))
              << w->Caption() << ": header \"" << header << "\" cut";
          for (int r = 0; r < std::min(list->ListCount(), 200); ++r) {
            const std::string cell = list->CellText(r, col);
            if (room < list->TextWidth(cell)) {
              ADD_FAILURE() << w->Caption() << ": \"" << cell << "\" cut in column " << col;
              break;
            }
          }
        }
        int content = 0;
        for (int col = 0; col < list->Columns(); ++col) content += list->ShownColWidth(col);
        EXPECT_LE(twipsToPixelsX(content) - view.horizontalScrollBar()->maximum(), view.viewport()->width())
            << w->Caption() << ": the last column cannot be scrolled into view";
      }
    }
  }
  m001Shutdown();
}

// The Sunflower Plot Matrix SV places W86 Virtual Plot Matrix and W81 Measures over each other.
// A click on a cell of W82 brings the diagram forward, and W81 in front of it: its list and its
// Plot button stay in reach.
TEST_F(StartupTest, AMatrixClickKeepsTheMeasureListInFrontOfTheDiagram) {
  if (ranOnDesktopScreen()) return;
  const std::string path = folder + "/matrix.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/matrix.csv", layoutCubeText(), path));
  ASSERT_TRUE(m001Main(path));
  MDIForm1& main = form<MDIForm1>();
  main.List1->setListIndex(svCatalogueRow(SV::SunflowerPlotMatrix) - 1);
  QCoreApplication::processEvents();
  ASSERT_EQ(gCurrentSV, SV::SunflowerPlotMatrix);
  Form* measures = FormRegistry::find(81);
  Form* diagram = FormRegistry::find(86);
  ASSERT_TRUE(measures && diagram && measures->Visible() && diagram->Visible());
  ASSERT_TRUE(rectOf(*measures).meets(rectOf(*diagram))) << "the default places overlap";
  auto* sub = qobject_cast<QMdiSubWindow*>(measures->window());
  ASSERT_NE(sub, nullptr);
  const auto stackPlace = [&](const Form& f) { return sub->mdiArea()->subWindowList(QMdiArea::StackingOrder).indexOf(f.window()); };
  for (int button : {1, 2}) {
    SCOPED_TRACE(button == 1 ? "left click" : "right click");
    form<Form082>().Pic1_MouseDown(button, 0, gSunflowerCellPlotLefts(2, 1) + 60, gSunflowerCellPlotTops(2, 1) + 60);
    QCoreApplication::processEvents();
    EXPECT_EQ(gErrorOccurred, 0);
    EXPECT_GT(stackPlace(*diagram), stackPlace(form<Form082>())) << "the diagram comes forward";
    EXPECT_GT(stackPlace(*measures), stackPlace(*diagram)) << "W81 lies under the diagram";
  }
  m001Shutdown();
}

// One stored setting (or two) per SV that draws a plot, and the windows whose pictures show it.
// `store` writes a value apart from a new cube's into the cube; `set` makes the same change as a
// window does, through the setting's owner or the window's own control, given the cube that
// `store` wrote, and redraws what that window redraws. `both`, when given, prepares both cubes
// alike so that the setting has something to show.
struct StoredLookRow {
  const char* name;
  SV sv;
  std::vector<int> windows;
  void (*store)(CubeRecord&);
  void (*set)(const CubeRecord&);
  void (*both)(CubeRecord&) = nullptr;
};

// Kinds K1 and K2 separated, K2 drawn on top, or alone under Show Solo.
void separateTheFirstDimension(CubeRecord& c) {
  SeparationRecord& s = c.Separations(1);
  s.ValueCount = 2;
  s.SelectedSlot = 2;
  s.ValueNumbers(1) = 1;
  s.ValueNumbers(2) = 2;
}

// A region of A and B made the brush subset.
void brushARegion(CubeRecord& c) {
  CubeHeaderRecord& h = c.Header;
  const int16_t n = int16_t(h.SubsetCount + 1);
  c.Subsets.ReDimPreserve(1, n);
  c.SubsetNames.ReDimPreserve(1, n);
  c.SubsetValueStrings.ReDimPreserve(1, n);
  SubsetRecord& s = c.Subsets(n);
  s = SubsetRecord{};
  s.Id = int16_t(h.LastSubsetId + 1);
  s.Kind = 3;
  s.RegionType = 2;
  s.RegionXMeasure = 1;
  s.RegionYMeasure = 2;
  s.RegionXLow = 20;
  s.RegionXHigh = 60;
  s.RegionYLow = 3;
  s.RegionYHigh = 9;
  c.SubsetNames(n) = "Middle";
  h.SubsetCount = n;
  h.LastSubsetId = s.Id;
  h.BrushSubset = n;
  h.BrushSubsetId = s.Id;
}

const StoredLookRow kStoredLookRows[] = {
    {"Functions: symbol type", SV::Functions, {107},
     [](CubeRecord& c) { c.Header.Quantile.UnivariateSymbolType = 1; },
     [](const CubeRecord& c) {
       setUnivariateSymbolType(c.Header.Quantile.UnivariateSymbolType);
       m018RedrawCurrentSV();
     }},
    {"Subset Array: header inside", SV::SubsetArray, {190},
     [](CubeRecord& c) { c.Header.HeaderPlaces.SubsetArrayHeaderInside = 1; },
     [](const CubeRecord&) { form<Form187>().InsideOption->setValue(true); }},
    {"Single Quantile Plot: bar width and symbol size", SV::SingleQuantilePlot, {67, 68},
     [](CubeRecord& c) {
       c.Header.Quantile.BarWidthOption = 2;
       c.Header.Quantile.UnivariateSymbolSize = 0;
     },
     [](const CubeRecord& c) {
       setBarWidthOption(c.Header.Quantile.BarWidthOption);
       setUnivariateSymbolSize(c.Header.Quantile.UnivariateSymbolSize);
       m018RedrawCurrentSV();
     }},
    {"Q Separation Array: dimension", SV::QuantileSeparationArray, {174},
     [](CubeRecord& c) { c.Header.QuantileArrays.UniArrayDimension = 2; },
     [](const CubeRecord& c) {
       setUniArrayDimension(c.Header.QuantileArrays.UniArrayDimension);
       m018RedrawCurrentSV();
     }},
    {"Q Measure Array: first measure", SV::QuantileMeasureArray, {181},
     [](CubeRecord& c) { c.Header.QuantileArrays.QuantileArrayMeasures(1) = 4; },
     [](const CubeRecord& c) {
       quantileMeasureArrayWorking().QuantileArrayMeasures(1) = c.Header.QuantileArrays.QuantileArrayMeasures(1);
       m015PutMultiArrayData(0);
       m018RedrawCurrentSV();
     }},
    {"Quantile-Scatter Plot: fixed measure", SV::QuantileScatterPlot, {194},
     [](CubeRecord& c) { c.Header.Choices.FixedMeasure = 4; },
     [](const CubeRecord& c) {
       setFixedMeasure(c.Header.Choices.FixedMeasure);
       m018RedrawCurrentSV();
     }},
    {"Scatter-Scatter Plot: running measure", SV::ScatterScatterPlot, {193, 29},
     [](CubeRecord& c) { c.Header.Choices.RunningMeasure = 4; },
     [](const CubeRecord& c) { form<Form192>().List1->setListIndex(c.Header.Choices.RunningMeasure - 1); }},
    {"Single Scatter Plot: symbol size and data colour", SV::SingleScatterPlot, {24},
     [](CubeRecord& c) {
       c.Header.ScatterDisplay.ScatterSymbolSize = 3;
       c.Header.ScatterDisplay.ScatterDataColour = 601;
     },
     [](const CubeRecord& c) {
       setScatterSymbolSize(c.Header.ScatterDisplay.ScatterSymbolSize);
       setScatterRoleColour(ScatterColourRole::Data, c.Header.ScatterDisplay.ScatterDataColour);
       m018RedrawCurrentSV();
     }},
    {"Double Scatter Plot: base measure", SV::DoubleScatterPlot, {25},
     [](CubeRecord& c) { c.Header.Choices.BaseMeasure = 3; },
     [](const CubeRecord& c) {
       setBaseMeasure(c.Header.Choices.BaseMeasure);
       m018RedrawCurrentSV();
     }},
    {"Scatter Plot Array: first cell's measure", SV::ScatterPlotArray, {137},
     [](CubeRecord& c) { c.Header.PlotArray.PlotArrayMeasures(1) = 4; },
     [](const CubeRecord& c) {
       setPlotArray(c.Header.PlotArray);
       m018RedrawCurrentSV();
     }},
    {"Scatter Plot Matrix: first measure", SV::ScatterPlotMatrix, {38},
     [](CubeRecord& c) { c.Header.ScatterMatrix.MatrixMeasures(1) = 4; },
     [](const CubeRecord& c) {
       setScatterMatrixMeasures(c.Header.ScatterMatrix);
       m018RedrawCurrentSV();
     }},
    {"Partition Dimensions: partition", SV::PartitionDimensions, {200},
     [](CubeRecord& c) {
       PartitionBlock& p = c.Header.Partition;
       p.PartitionDimension = 2;
       p.PartitionValueCount = 5;
       p.PartitionPartCount = 2;
       p.PartitionSelectedPart = 2;
       p.PartitionSelectedPartName = "High";
       c.PartitionValueParts.ReDim(1, 5);
       for (int32_t v = 1; v <= 5; ++v) c.PartitionValueParts(v) = v <= 2 ? 1 : 2;
       c.PartitionPartNames.ReDim(1, 2);
       c.PartitionPartNames(1) = "Low";
       c.PartitionPartNames(2) = "High";
     },
     [](const CubeRecord& c) {
       WorkingPartition& w = editWorkingPartition();
       const PartitionBlock& p = c.Header.Partition;
       w.PartitionDimension = p.PartitionDimension;
       w.PartitionValueCount = p.PartitionValueCount;
       w.PartitionPartCount = p.PartitionPartCount;
       w.PartitionSelectedPart = p.PartitionSelectedPart;
       w.PartitionSelectedPartName = p.PartitionSelectedPartName;
       w.PartitionValueParts = c.PartitionValueParts;
       w.PartitionPartNames = c.PartitionPartNames;
       m044PutPartitionData();
       m018RedrawCurrentSV();
     }},
    {"Partition Measures: diagram kind", SV::PartitionMeasures, {109},
     [](CubeRecord& c) { c.Header.Diagrams.CurrentDiagram = 2; },
     [](const CubeRecord& c) {
       setCurrentDiagram(c.Header.Diagrams.CurrentDiagram);
       m018RedrawCurrentSV();
     }},
    {"Brushing: brush symbol and colour", SV::Brushing, {90},
     [](CubeRecord& c) {
       c.Header.Brush.BrushSymbol = 5;
       c.Header.Brush.BrushInsideColour = 601;
     },
     [](const CubeRecord& c) {
       setBrushSymbol(c.Header.Brush.BrushSymbol);
       setBrushInsideColour(c.Header.Brush.BrushInsideColour);
       m018RedrawCurrentSV();
     },
     brushARegion},
    {"Magnification: symbol type", SV::Magnification, {101},
     [](CubeRecord& c) { c.Header.ScatterDisplay.ScatterSymbolType = 1; },
     [](const CubeRecord& c) {
       setScatterSymbolType(c.Header.ScatterDisplay.ScatterSymbolType);
       m018RedrawCurrentSV();
     }},
    {"Separation: Show Solo", SV::Separation, {66},
     [](CubeRecord& c) { c.Header.SeparationShow.ShowSoloOption = 0; },
     [](const CubeRecord& c) {
       setShowSoloOption(c.Header.SeparationShow.ShowSoloOption);
       m018RedrawCurrentSV();
     },
     separateTheFirstDimension},
    {"Dimension Array: first dimension", SV::DimensionArray, {171},
     [](CubeRecord& c) { c.Header.DimensionArray.DimensionArrayDimensions(1) = 2; },
     [](const CubeRecord& c) {
       setDimensionArray(c.Header.DimensionArray);
       m018RedrawCurrentSV();
     }},
    {"Separation Array: separation dimension", SV::SeparationArray, {162},
     [](CubeRecord& c) { c.Header.Choices.SeparationDimension = 2; },
     [](const CubeRecord& c) {
       setSeparationDimension(c.Header.Choices.SeparationDimension);
       m018RedrawCurrentSV();
     }},
    {"Z-Space Exploration: current slice", SV::ZSpaceExploration, {117, 114},
     [](CubeRecord& c) { c.Header.ZSpace.CurrentZSlice = 2; },
     [](const CubeRecord& c) { form<Form118>().List1->setListIndex(c.Header.ZSpace.CurrentZSlice - 1); }},
    {"Z-Space Slice Array: current slice", SV::ZSpaceSliceArray, {173, 64},
     [](CubeRecord& c) { c.Header.ZSpace.CurrentZSlice = 2; },
     // A click on the second cell of the 2 x 2 grid, where slice 2 is.
     [](const CubeRecord&) {
       form<Form064>().Pic1_MouseDown(1, 0, gSliceCellLefts(2, 1) + 100, gSliceCellTops(2, 1) + 100);
     }},
    {"Single Sunflower Plot: symbol type", SV::SingleSunflowerPlot, {84},
     [](CubeRecord& c) { c.Header.Sunflower.SunflowerSymbolType = 1; },
     [](const CubeRecord& c) {
       setSunflowerSymbolType(c.Header.Sunflower.SunflowerSymbolType);
       m018RedrawCurrentSV();
     }},
    {"Double Sunflower Plot: symbol size", SV::DoubleSunflowerPlot, {89},
     [](CubeRecord& c) { c.Header.Sunflower.SunflowerSymbolSize = 2; },
     [](const CubeRecord& c) {
       setSunflowerSymbolSize(c.Header.Sunflower.SunflowerSymbolSize);
       m018RedrawCurrentSV();
     }},
    {"Sunflower Plot Matrix: first measure", SV::SunflowerPlotMatrix, {82},
     [](CubeRecord& c) { c.Header.Sunflower.SunflowerMatrixMeasures(1) = 4; },
     [](const CubeRecord& c) {
       setSunflowerMatrixMeasures(sunflowerMatrixMeasures(c.Header.Sunflower, measureCount()));
       m018RedrawCurrentSV();
     }},
};

// The pictures of the windows, each as its picture boxes hold it (the plot, not the screen).
std::vector<QImage> windowPictures(const std::vector<int>& windows) {
  std::vector<QImage> pictures;
  for (int n : windows) {
    Form* f = FormRegistry::find(n);
    EXPECT_TRUE(f && f->Visible()) << "W" << n << " is not shown";
    if (!f) continue;
    for (QWidget* w : f->window()->findChildren<QWidget*>())
      if (const PictureBox* box = PictureBox::fromWidget(w)) pictures.push_back(box->image());
  }
  return pictures;
}

// Every SV that draws a plot, started by the program's start over a cube that stores one of its
// settings apart from a new cube's, draws it, and draws it as it draws the same value chosen
// through the setting's owner after a cube with a new cube's settings opened. Create Cube,
// Select Cube and Subsets draw no plot.
TEST_F(StartupTest, EverySVDrawsTheSettingsTheOpenedCubeStores) {
  const std::string path = folder + "/stored-look.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/stored-look.csv", sixtyRecordCubeText(), path));
  const CubeRecord newCube = cubeOnDisk(path);
  for (const StoredLookRow& row : kStoredLookRows) {
    SCOPED_TRACE(row.name);
    // Opens the cube as a start of the program does, in the row's SV, with the setting stored
    // or not: the same file each time, so that nothing but the setting tells the two apart.
    auto start = [&](bool stored) {
      CubeRecord cube = newCube;
      if (row.both) row.both(cube);
      cube.Header.LastSVName = fixedLengthText(std::string(svKeyText(row.sv)), kLastSVNameLength);
      if (stored) row.store(cube);
      saveFileAtomic(path, [&](RecordWriter& w) { writeCubeRecord(w, cube); });
      EXPECT_TRUE(m001Main(path));
      EXPECT_EQ(gCurrentSV, row.sv);
      EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription;
      return cube;
    };
    const CubeRecord stored = start(true);
    const std::vector<QImage> drawnStored = windowPictures(row.windows);
    m001Shutdown();
    FormRegistry::collectGarbage();

    start(false);
    const std::vector<QImage> drawnNew = windowPictures(row.windows);
    row.set(stored);
    QCoreApplication::processEvents();
    EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription;
    const std::vector<QImage> drawnSet = windowPictures(row.windows);
    m001Shutdown();
    FormRegistry::collectGarbage();

    EXPECT_FALSE(drawnStored == drawnNew) << "the stored setting does not show";
    ASSERT_EQ(drawnStored.size(), drawnSet.size());
    for (size_t i = 0; i < drawnStored.size(); ++i)
      EXPECT_TRUE(drawnStored[i] == drawnSet[i]) << "picture " << i << " is drawn otherwise than the value set";
  }
}


// The list of `w` with a column headed `header`, and that column; null where there is none.
ListGrid* listWithColumn(const Form& w, const std::string& header, int& column) {
  for (ListGrid* list : listsOf(w))
    for (int col = 0; col < list->Columns(); ++col)
      if (list->ColumnHeaders() && list->ColHeaderText(col) == header) {
        column = col;
        return list;
      }
  return nullptr;
}

// In the list of `w` with the column `kept` (counts or values), scrolled to its left edge: that
// column and its header lie wholly in view, and a label left of it that shows cut gives its
// whole text as its tip. Answers how many labels show cut.
int expectCountsInSight(Form& w, const std::string& kept) {
  int col = -1;
  ListGrid* list = listWithColumn(w, kept, col);
  if (!list) {
    ADD_FAILURE() << w.Caption() << ": no list with a column \"" << kept << "\"";
    return 0;
  }
  QAbstractScrollArea& view = *list->view();
  EXPECT_TRUE(view.isVisible()) << w.Caption();
  QCoreApplication::processEvents();
  view.horizontalScrollBar()->setValue(0);
  int left = 0;
  for (int c = 0; c < col; ++c) left += list->ShownColWidth(c);
  EXPECT_LE(twipsToPixelsX(left + list->ShownColWidth(col)), view.viewport()->width())
      << w.Caption() << ": the column \"" << kept << "\" runs beyond the list's edge";
  constexpr int kPadding = 45;  // twips left of a cell's text
  EXPECT_GE(list->ShownColWidth(col) - kPadding, list->TextWidth(kept, true)) << w.Caption() << ": header cut";
  int cut = 0;
  const int rowHeight = list->RowHeight();
  for (int r = list->TopIndex(); r < std::min(list->ListCount(), list->TopIndex() + list->VisibleRows()); ++r) {
    const float y = float(rowHeight) * (1.5f + float(r - list->TopIndex()));
    EXPECT_GE(list->ShownColWidth(col) - kPadding, list->TextWidth(list->CellText(r, col)))
        << w.Caption() << ": \"" << list->CellText(r, col) << "\" cut";
    int x = 0;
    for (int c = 0; c < col; ++c) {
      const std::string text = list->CellText(r, c);
      if (list->TextWidth(text) > list->ShownColWidth(c) - kPadding) {
        ++cut;
        EXPECT_EQ(list->CutTextAt(float(x + 30), y), text) << w.Caption() << ": a cut label's tip is its whole text";
      }
      x += list->ShownColWidth(c);
    }
  }
  return cut;
}

// Measure names of `length` characters each (the import cuts a header field after 150 and adds
// " . . .", so 156 comes of a longer field), a dimension named as long, short values.
std::string namesOfLengthCubeText(int length) {
  const auto name = [&](const std::string& start) {
    const size_t size = length == 156 ? 200 : size_t(length);
    std::string text = start + "_";
    for (int k = 0; text.size() < size; ++k) text += "aeinorst"[k % 8];
    return text.substr(0, size);
  };
  std::string text = name("Station");
  for (const char* start : {"mean radius", "mean texture", "mean perimeter", "mean area", "worst radius", "worst area"})
    text += "," + name(start);
  text += "\n";
  for (int r = 1; r <= 40; ++r) {
    text += "S" + std::to_string(r % 5);
    for (int m = 0; m < 6; ++m) text += "," + std::to_string((r * (m + 3) * 37) % 97 + m) + ".5";
    text += "\n";
  }
  return text;
}

// Every list of names at its stored size, in every SV, with names of 11, 24, 40 and 156
// characters: a name of up to 40 characters reads whole, as the lists showed names before any
// was bounded, and only a longer one is cut, its whole text the tip; the measure lists give way
// to nothing, so their scale and unit are reached by the scroll bar where the window is narrower.
TEST_F(StartupTest, ListsReadNamesWholeUpToTheBoundAtTheirStoredSizes) {
  if (ranOnDesktopScreen()) return;
  // The windows with lists of names that each SV shows: lists of names only, and lists of names
  // or labels that give way to a count or value beside them. The check runs over every list of
  // names shown, and each window here must show one of its kind.
  struct Shown {
    std::vector<int> namesOnly;
    std::vector<int> givingWay;
  };
  const std::map<SV, Shown> kinds = {
      {SV::CreateCube, {{4}, {}}},
      {SV::SelectCube, {{}, {8, 9, 10}}},
      {SV::Functions, {{}, {105}}},
      {SV::Subsets, {{}, {35, 153}}},
      {SV::SubsetArray, {{125, 127}, {189}}},
      {SV::SingleQuantilePlot, {{65}, {}}},
      {SV::QuantileSeparationArray, {{65}, {69, 148}}},
      {SV::QuantileMeasureArray, {{113}, {}}},
      {SV::QuantileScatterPlot, {{21, 22}, {}}},
      {SV::ScatterScatterPlot, {{21, 22, 192}, {}}},
      {SV::SingleScatterPlot, {{21, 22}, {}}},
      {SV::DoubleScatterPlot, {{26, 27, 28}, {}}},
      {SV::ScatterPlotArray, {{131, 134}, {}}},
      {SV::ScatterPlotMatrix, {{36}, {}}},
      {SV::PartitionDimensions, {{141, 142}, {196, 197, 198, 199}}},
      {SV::PartitionMeasures, {{141, 142}, {204}}},
      {SV::Brushing, {{98, 99}, {60}}},
      {SV::Magnification, {{92, 93}, {}}},
      {SV::Separation, {{125, 127}, {32, 147}}},
      {SV::DimensionArray, {{125, 127}, {170}}},
      {SV::SeparationArray, {{125, 127}, {42, 49}}},
      {SV::ZSpaceExploration, {{177, 178, 179}, {}}},
      {SV::SingleSunflowerPlot, {{122, 123}, {}}},
      {SV::DoubleSunflowerPlot, {{26, 27, 28}, {}}},
      {SV::SunflowerPlotMatrix, {{81}, {}}},
  };
  for (const int length : {11, 24, 40, 156}) {
    SCOPED_TRACE("names of " + std::to_string(length) + " characters");
    const std::string path = folder + "/names" + std::to_string(length) + ".CUBE";
    ASSERT_NO_FATAL_FAILURE(makeCubeFromText(path + ".csv", namesOfLengthCubeText(length), path));
    ASSERT_TRUE(m001Main(path));
    ASSERT_EQ(gNoCubeOpen, 0);
    ASSERT_EQ(int(gCube.MeasureNames(1).size()), length);
    ASSERT_EQ(int(gCube.DimensionNames(1).size()), length);
    MDIForm1& main = form<MDIForm1>();
    for (int16_t row = 1; row <= gSVCount; ++row) {
      main.List1->setListIndex(row - 1);
      QCoreApplication::processEvents();
      SCOPED_TRACE(gSVKeys(row));
      const auto expected = kinds.find(gCurrentSV);
      const Shown none;
      const Shown& want = expected == kinds.end() ? none : expected->second;
      Shown seen;
      for (Form* w : FormRegistry::loaded()) {
        if (!w->Visible() || w->Number() < 0) continue;
        for (ListGrid* list : listsOf(*w)) {
          if (!list->view()->isVisible() || list->NameColumns().empty()) continue;
          const bool namesOnly = std::find(want.namesOnly.begin(), want.namesOnly.end(), w->Number()) != want.namesOnly.end();
          const int cut = expectNamesWithinTheBound(*list, w->Caption(), namesOnly);
          if (length <= ListGrid::kNameBoundCharacters && namesOnly) {
            EXPECT_EQ(cut, 0) << w->Caption();
          }
          (list->GivesWayTo() < 0 ? seen.namesOnly : seen.givingWay).push_back(w->Number());
        }
      }
      for (auto [wanted, got] : {std::pair{&want.namesOnly, &seen.namesOnly}, std::pair{&want.givingWay, &seen.givingWay}}) {
        std::sort(got->begin(), got->end());
        got->erase(std::unique(got->begin(), got->end()), got->end());
        EXPECT_EQ(*got, *wanted) << (got == &seen.namesOnly ? "windows with lists of names only"
                                                            : "windows with names that give way");
      }
    }
    // W30 and W34, which the Double Scatter Plot SV shows for free pairs: both their lists.
    main.List1->setListIndex(svCatalogueRow(SV::DoubleScatterPlot) - 1);
    QCoreApplication::processEvents();
    form<Form071>().FreeButton->click();
    QCoreApplication::processEvents();
    for (const int window : {30, 34}) {
      Form* w = FormRegistry::find(window);
      ASSERT_TRUE(w && w->Visible()) << "W" << window;
      const std::vector<ListGrid*> lists = listsOf(*w);
      EXPECT_EQ(lists.size(), 2u) << w->Caption();
      for (ListGrid* list : lists) {
        EXPECT_EQ(list->NameColumns(), std::vector<int>{1}) << w->Caption();
        const int cut = expectNamesWithinTheBound(*list, w->Caption(), true);
        EXPECT_EQ(cut > 0, length > ListGrid::kNameBoundCharacters) << w->Caption();
      }
    }
    form<Form071>().BasedButton->click();
    QCoreApplication::processEvents();
    // W57, opened from W8's Units.
    main.List1->setListIndex(svCatalogueRow(SV::SelectCube) - 1);
    QCoreApplication::processEvents();
    bool shown = false;
    ModalDriver::script(57, [&](Form& f) {
      shown = true;
      int column = 0;
      ListGrid* list = listWithColumn(f, "Unit", column);
      EXPECT_TRUE(list != nullptr);
      if (list) {
        const int cut = expectNamesWithinTheBound(*list, f.Caption(), true);
        EXPECT_EQ(cut > 0, length > ListGrid::kNameBoundCharacters) << f.Caption();
      }
      f.Unload();
    });
    form<Form008>().UnitsButton_Click();
    EXPECT_TRUE(shown) << "W57 was not shown";
    EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription;
    m001Shutdown();
    FormRegistry::collectGarbage();
  }
}

// Long value labels, a long dimension name and long measure names, with values of four decimals.
std::string longLabelCubeText() {
  const char* const education[] = {"bachelor's degree or higher", "some college but no degree awarded",
                                   "high school graduate or equivalent", "less than high school"};
  // A measure name of 97 characters, as the import makes of a long header field.
  std::string text = "EDUCATIONAL_ATTAINMENT_LEVEL,Region,PERMINTE_AVYRSEXP_WEIGHT,"
                     "population_density_total_per_square_kilometre_of_the_administrative_district_in_the_census_2019,x,y\n";
  for (int r = 1; r <= 80; ++r)
    text += std::string(education[r % 4]) + ",R" + std::to_string(r % 3) + "," + std::to_string(30 + (r * 37) % 10) +
            "." + std::to_string(1000 + (r * 7919) % 9000) + "," + std::to_string(r * 13 % 97) + "," +
            std::to_string(r % 11) + "," + std::to_string(r * 7 % 23) + "\n";
  return text;
}

// Every list of labels beside their counts or values, at its window's default rectangle, on a
// cube whose labels and names are long: the counts and values stay whole and in sight, and a
// label that gives way for them shows its whole text as its tip.
TEST_F(StartupTest, CountsAndValuesStayInSightBesideLongLabels) {
  if (ranOnDesktopScreen()) return;
  const std::string path = folder + "/long.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/long.csv", longLabelCubeText(), path));
  ASSERT_TRUE(m001Main(path));
  ASSERT_EQ(gNoCubeOpen, 0);
  MDIForm1& main = form<MDIForm1>();
  // A part given two of the values: W197 after Assign, and W198 and W199.
  const auto assignAPart = [] {
    Form199& parts = form<Form199>();
    parts.Text1->setText("Graduates");  // a part name has at most 12 characters
    int key = KeyCode::Return;
    parts.Text1_KeyDown(key, 0);
    Form197& values = form<Form197>();
    for (int row = 0; row < std::min(values.List1->ListCount(), 2); ++row) values.List1->setSelected(row, true);
    values.List1_Click();
    values.AssignButton->click();
  };
  // A modal window, shown as its opener shows it, checked while it waits for the user.
  const auto checkModal = [](int number, const char* kept, int& cut, const std::function<void()>& open) {
    bool seen = false;
    ModalDriver::script(number, [&](Form& f) {
      seen = true;
      cut = expectCountsInSight(f, kept);
      f.Unload();
    });
    open();
    EXPECT_TRUE(seen) << "W" << number << " was not shown";
  };
  const struct {
    const char* name;
    SV sv;
    int window;
    const char* kept;
    bool cut;                    // the fixture's labels are too long for the list to show whole
    std::function<void()> step;  // what brings the list up after the SV's start
    int modal = 0;               // a modal window that the step opens
  } rows[] = {
      {"W8 Measures", SV::SelectCube, 8, "Maximum", true, {}},
      {"W9 Dimensions", SV::SelectCube, 9, "No.Values", false, {}},
      {"W10 Values", SV::SelectCube, 10, "No.Recs", true, {}},
      {"W105 Measures", SV::Functions, 105, "Maximum", true, {}},
      {"W153 Subsets", SV::Subsets, 153, "#Records", false, {}},
      {"W35 Selected Record", SV::Subsets, 35, "Value", true, {}},
      {"W156 Define Dimension Predicate", SV::Subsets, 156, "Count", false,
       [] {
         gPredicateDimension = 1;
         m031InitForm156();
         Form156& w = form<Form156>();
         placeFromSlot(w, 156);
         w.ShowModal();
       },
       156},
      {"W69 Dimensions", SV::QuantileSeparationArray, 69, "No.Values", true, {}},
      {"W148 Values", SV::QuantileSeparationArray, 148, "Count", true, {}},
      {"W33 Order the Array", SV::QuantileSeparationArray, 33, "Records", false,
       [] { form<Form017>().OrderButton_Click(); }, 33},
      {"W196 Dimensions", SV::PartitionDimensions, 196, "No.Values", true, {}},
      {"W197 Dimension Values", SV::PartitionDimensions, 197, "No.Recs", true, {}},
      {"W197 Dimension Values after Assign", SV::PartitionDimensions, 197, "No.Recs", true, assignAPart},
      {"W198 Part Values", SV::PartitionDimensions, 198, "No.Recs", true, {}},
      {"W199 Build Parts", SV::PartitionDimensions, 199, "No.Recs", false, {}},
      {"W204 Divider Diagrams", SV::PartitionMeasures, 204, "No.Recs", false, {}},
      {"W32 Dimensions", SV::Separation, 32, "No.Values", true, {}},
      {"W147 Values", SV::Separation, 147, "Count", true, {}},
      {"W170 Dimensions", SV::DimensionArray, 170, "No.Values", true, {}},
      {"W42 Dimensions", SV::SeparationArray, 42, "No.Values", true, {}},
      {"W49 Values", SV::SeparationArray, 49, "Count", true, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (gCurrentSV != row.sv) {
      main.List1->setListIndex(svCatalogueRow(row.sv) - 1);
      QCoreApplication::processEvents();
      ASSERT_EQ(gCurrentSV, row.sv);
    }
    int cut = 0;
    if (row.modal != 0) {
      checkModal(row.modal, row.kept, cut, row.step);
    } else {
      if (row.step) row.step();
      QCoreApplication::processEvents();
      Form* w = FormRegistry::find(row.window);
      ASSERT_TRUE(w && w->Visible());
      cut = expectCountsInSight(*w, row.kept);
    }
    if (row.cut) {
      EXPECT_GT(cut, 0) << "the labels are long enough to be cut";
    }
    EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription;
  }
  m001Shutdown();
}

}  // namespace
