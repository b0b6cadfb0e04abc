// The Create Cube road from a small semicolon file through W1, W3, W4, W5, W7, W6 and W56 to
// the current cube, with the modal windows played by the modal driver.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollBar>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <thread>

#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "frame/main_window.h"
#include "frame/mdiform1_main_window.h"
#include "import/cube_construction.h"
#include "import/default_import.h"
#include "import/dimension_choice.h"
#include "import/text_sample.h"
#include "import/ui/form001_select_text_file.h"
#include "import/ui/form003_text_file.h"
#include "import/ui/form004_variables.h"
#include "import/ui/form005_select_variables.h"
#include "import/ui/form006_name_cube.h"
#include "import/ui/form007_dimensions_and_measures.h"
#include "import/ui/form056_build_cube.h"
#include "import/variable_types.h"
#include "platform/controls/caption_fit.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/core/screen.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "../support/date_order_say_cases.h"
#include "../support/line_one_say_cases.h"
#include "../support/missing_marks_say_cases.h"
#include "workspaces/current_sv.h"
#include "../support/list_clicks.h"
#include "../support/make_cube_run.h"
#include "../support/name_bound.h"
#include "../support/served_events.h"
#include "../support/utf16_bytes.h"

namespace {
constexpr float kMissing = -3.4E38f;
constexpr float kInvalid = 3.4E38f;

class CreateCubeRoad : public ::testing::Test {
protected:
  void SetUp() override {
    folder = (std::filesystem::temp_directory_path() /
              ("morvane-road-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                 .string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/out");
    gErrorOccurred = 0;
    // Unloading the main window in an earlier test closes the control file.
    if (!controlFileIsOpen()) m001OpenControlFile();
    ASSERT_TRUE(controlFileIsOpen());
    m005ClearModalForms();
    setCurrentSV(SV::CreateCube);
    gCubeFilePath.clear();
    gCubeFolder.clear();
    gRepeatMode = 0;
    gCurrentChoice = 1;
    storeControlPath(gControl.CubeFilePath, "");
    storeControlPath(gControl.CubeFolder, folder + "/out/");
  }
  void TearDown() override {
    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
    ModalDriver::clear();
    if (gCubeFileNumber == 1) m007CloseCube();
    gBuildProgressHook = nullptr;
    gShowSampleReadAgain = nullptr;
    std::filesystem::remove_all(folder);
  }

  // station;temp;day with `records` data lines: one invalid temperature, one empty one, one
  // date that is no date.
  std::string writeWeather(int records) {
    const std::string path = folder + "/weather.csv";
    std::ofstream out(path, std::ios::binary);
    out << "station;temp;day\r\n";
    for (int i = 1; i <= records; ++i) {
      const char* station = i % 3 == 0 ? "North" : (i % 3 == 1 ? "South" : "East");
      std::string temp = std::to_string(i % 40) + ".5";
      if (i == 2) temp = "warm";
      if (i == 4) temp = "";
      std::string day = "2024-01-" + std::string(i % 28 + 1 < 10 ? "0" : "") + std::to_string(i % 28 + 1);
      if (i == 5) day = "someday";
      out << station << ';' << temp << ';' << day << "\r\n";
    }
    return path;
  }

  // A file of the lines given, each ended by CR LF, in the test's folder.
  std::string writeLines(const std::string& name, const std::vector<std::string>& lines) {
    const std::string path = folder + "/" + name;
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
    return path;
  }

  // W1 open in the file's folder, the file clicked.
  void chooseInForm001(const std::string& path) {
    storeControlPath(gControl.TextFilePath, "");
    storeControlPath(gControl.TextFolder, folder + "/");
    m002StartUpForm001();
    Form001& w1 = form<Form001>();
    int row = -1;
    for (int i = 0; i < w1.List1->ListCount(); ++i)
      if (w1.List1->CellText(i, 1) == std::filesystem::path(path).filename().string()) row = i;
    ASSERT_GE(row, 0);
    w1.List1->setListIndex(row);
    ASSERT_EQ(gTextFilePath, path);
  }

  // W5 and W7 take their defaults; W6 verifies "New" in the out folder and creates.
  void scriptToBuild(std::function<void(Form056&)> build) {
    ModalDriver::script<Form005>(5, [](Form005& f) { f.NextButton->click(); });
    ModalDriver::script<Form007>(7, [](Form007& f) { f.NextButton->click(); });
    ModalDriver::script<Form006>(6, [this](Form006& f) {
      showFolderIn(f);
      f.Text1->setText("New");
      EXPECT_EQ(f.CreateButton->Caption(), "Verify");
      f.CreateButton->click();
      EXPECT_EQ(f.MessageBar->Caption(), "");
      EXPECT_EQ(f.CreateButton->Caption(), "Create");
      EXPECT_EQ(f.StatusBar2->Caption(), " Save as \"" + newCubePath() + "\"");
      f.CreateButton->click();
    });
    ModalDriver::script<Form056>(56, std::move(build));
  }
  // The road with W5's and W7's defaults to the cube `name` in the out folder: the names W5 and
  // W7 listed on the way; `atTheEnd` reads W56 once the cube is built.
  struct ListedOnTheRoad {
    std::vector<std::string> inW5;
    std::vector<std::string> inW7;
  };
  // `inW7` makes the user's choices there before Next.
  // `refused`: the build is expected to be refused in W56's bar, not to create the cube.
  ListedOnTheRoad createWithDefaults(const std::string& name, const std::function<void(Form056&)>& atTheEnd = {},
                                     const std::function<void(Form007&)>& inW7 = {}, bool refused = false) {
    ListedOnTheRoad listed;
    ModalDriver::script<Form005>(5, [&](Form005& f) {
      listed.inW5 = listColumn(*f.List1, 1);
      f.NextButton->click();
    });
    ModalDriver::script<Form007>(7, [&](Form007& f) {
      listed.inW7 = listColumn(*f.List1, 1);
      if (inW7) inW7(f);
      f.NextButton->click();
    });
    ModalDriver::script<Form006>(6, [&](Form006& f) {
      f.Text1->setText(name);
      f.CreateButton->click();
      f.CreateButton->click();
    });
    ModalDriver::script<Form056>(56, [&](Form056& f) {
      f.StartButton->click();
      if (!refused) {
        EXPECT_EQ(f.Caption(), " Cube File Created");
      }
      if (atTheEnd) atTheEnd(f);
      f.Unload();
    });
    form<Form003>().CreateButton->click();
    return listed;
  }
  // W3's column heads as the user reads them, the line numbers' column aside.
  static std::vector<std::string> columnHeads(const ListGrid& list) {
    std::vector<std::string> heads;
    for (int k = 1; k < list.Columns(); ++k) heads.push_back(list.ColHeaderText(k));
    return heads;
  }
  static std::vector<std::string> listColumn(const ListGrid& list, int column) {
    std::vector<std::string> cells;
    for (int r = 0; r < list.ListCount(); ++r) cells.push_back(list.CellText(r, column));
    return cells;
  }
  static std::vector<std::string> namesOf(const VbArray<std::string>& names, int count) {
    std::vector<std::string> listed;
    for (int k = 1; k <= count; ++k) listed.push_back(names(k));
    return listed;
  }

  // A bar's text before a long path in it was shortened to fit.
  static std::string wholeText(const Panel3D& bar) {
    return bar.ToolTipText().empty() ? bar.Caption() : bar.ToolTipText();
  }
  void showFolderIn(Form006& f) { EXPECT_EQ(shownFolder(*f.StatusBar), folder + "/out/"); }
  std::string newCubePath() const { return folder + "/out/New.CUBE"; }

  static void enterStopLimit(Form056& f, const std::string& text) {
    f.Text1->setText(text);
    int key = 13;
    f.Text1_KeyDown(key, 0);
  }

  std::string folder;
};

// A file chosen in W1 is remembered only once it was read: one that cannot be (a pipe, a device,
// a folder, a first line without end) is refused in W3 with the reason and the file, and the next
// visit to Create Cube reads the file remembered before, not it.
TEST_F(CreateCubeRoad, W1RemembersAFileOnlyOnceItWasRead) {
  const std::string good = writeWeather(3);
  ASSERT_NO_FATAL_FAILURE(chooseInForm001(good));
  ASSERT_EQ(Trim(gControl.TextFilePath), good);
  const std::string bad = folder + "/bad.csv";
  struct Row {
    const char* name;
    std::function<void()> make;
    const char* reason;
  };
  const Row rows[] = {
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(bad.c_str(), 0600), 0); }, " A pipe or a device, not a text file"},
      {"a link to a device", [&] { std::filesystem::create_symlink("/dev/zero", bad); },
       " A pipe or a device, not a text file"},
      {"a folder", [&] { std::filesystem::create_directory(bad); }, " A folder, not a text file"},
      {"a first line without end",
       [&] { std::ofstream(bad, std::ios::binary) << std::string(size_t(kMaxSampleLineLength) + 1, 'h') << "\n1\n"; },
       " Line 1 is longer than 24,000 characters, too long for a header line"},
      // Files that are no text, picked by mistake: refused at their first byte no text holds.
      {"a gzipped file", [&] { std::ofstream(bad, std::ios::binary) << "\x1F\x8B\x08\x00\x00\x00\x00\x00\x00\x03"; },
       " Not a text file (byte 0x1F at offset 0)"},
      {"a zip archive", [&] { std::ofstream(bad, std::ios::binary) << "PK\x03\x04\x14\x00\x00\x00"; },
       " Not a text file (byte 0x03 at offset 2)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove_all(bad);
    ASSERT_NO_FATAL_FAILURE(row.make());
    chooseTextFile(bad);
    // The reason stays whole in the bar; the path gives way in its middle, the whole text in the tip.
    EXPECT_EQ(wholeText(*form<Form003>().MessageBar), namingTextFile(row.reason, bad));
    EXPECT_TRUE(form<Form003>().MessageBar->Caption().starts_with(std::string(row.reason) + ": \"/tmp/"));
    EXPECT_FALSE(form<Form003>().CreateButton->Enabled());
    // Nothing offers a choice about a file not read: the boxes and the list of marks greyed.
    EXPECT_FALSE(form<Form003>().LineOneCheck->Enabled());
    EXPECT_FALSE(form<Form003>().MissingText->Enabled());
    EXPECT_FALSE(form<Form003>().MissingLabel->Enabled());
    // The grid shows nothing of the file read before: no line, and no name over a column.
    EXPECT_EQ(form<Form003>().List1->ListCount(), 0);
    EXPECT_EQ(form<Form003>().List1->ColHeaderText(1), "") << "a column headed by the file before";
    // W4 says the reason too, W3's bar being the one beside it, and lists no column of the file before.
    if (Form004* w4 = FormRegistry::findType<Form004>()) {
      EXPECT_EQ(wholeText(*w4->MessageBar), namingTextFile(row.reason, bad)) << "W4";
      EXPECT_EQ(w4->List1->ListCount(), 0) << "W4";
    }
    EXPECT_EQ(Trim(gControl.TextFilePath), good);
    m002StartUpForm001();
    EXPECT_EQ(gTextFilePath, good) << "the next visit";
  }
  std::filesystem::remove_all(bad);
}

TEST_F(CreateCubeRoad, FromATextFileToTheCurrentCubeWithAPauseOnTheWay) {
  form<MDIForm1>();
  m001FillSVList();
  const std::string path = writeWeather(1500);
  chooseInForm001(path);

  Form003& w3 = form<Form003>();
  EXPECT_EQ(wholeText(*w3.StatusBar), " File \"" + path + "\" parsed with the Semicolon delimiter");
  EXPECT_TRUE(w3.CreateButton->Enabled());
  EXPECT_TRUE(w3.MissingText->Enabled());
  Form004& w4 = form<Form004>();
  ASSERT_EQ(w4.List1->ListCount(), 3);
  EXPECT_EQ(w4.List1->List(0), "1\tstation\tCharacter");
  EXPECT_EQ(w4.List1->List(1), "2\ttemp\tNumeric");
  EXPECT_EQ(w4.List1->List(2), "3\tday\tDate");
  w4.List1->setListIndex(1);
  EXPECT_EQ(w4.MessageBar->Caption(), " 1 invalid numeric text field");
  w4.List1->setListIndex(2);
  EXPECT_EQ(w4.MessageBar->Caption(), " 1 invalid date text field");

  // A hand-chosen delimiter survives the refresh that a W4 click makes.
  w3.DelimX(0).setValue(true);
  EXPECT_EQ(gDelimiterChoice, 0);
  w4.List1->setListIndex(0);
  EXPECT_EQ(gDelimiterChoice, 0);
  w3.DelimX(1).setValue(true);
  ASSERT_EQ(gVariableCount, 3);

  bool created = false;
  scriptToBuild([&](Form056& f) {
    enterStopLimit(f, "1000");
    EXPECT_EQ(f.Text1->Text(), "1000");
    f.StartButton->click();
    // Paused at the limit: the file stays open, Start resumes, End or Cancel may end it.
    EXPECT_TRUE(f.StartButton->Enabled());
    EXPECT_TRUE(f.EndButton->Enabled());
    EXPECT_TRUE(f.CancelButton->Enabled());
    EXPECT_FALSE(f.PauseButton->Enabled());
    EXPECT_FALSE(f.DoneButton->Enabled());
    f.StartButton->click();
    EXPECT_EQ(f.Caption(), " Cube File Created");
    // "warm" is no temperature and one day no date: the bar says so, its tip says what became of
    // them.
    EXPECT_EQ(f.MessageBar->Caption(), " 1 invalid number \"warm\" on line 3; 1 text no date");
    EXPECT_EQ(f.MessageBar->ToolTipText(),
              "1 value of \"temp\" is no number a cube can hold (first: line 3, column 2, \"warm\"): stored as invalid; it "
              "is a word, not a number: where the column writes words beside its numbers (the labels of a survey's "
              "missing codes), make it Character in W4 (--dimension \"temp\") to keep each as written\n"
              "1 value of \"day\" is no date (first: line 6, column 3, \"someday\"): stored as missing; " +
                  std::string(kDateFormsRead));
    EXPECT_TRUE(f.DoneButton->Enabled());
    created = true;
    f.Unload();
  });
  w3.CreateButton->click();
  ASSERT_TRUE(created);

  // Every record converted, the line held at the limit included.
  EXPECT_EQ(gCubeFilePath, newCubePath());
  EXPECT_TRUE(std::filesystem::exists(newCubePath()));
  EXPECT_EQ(gNoCubeOpen, 0);
  EXPECT_EQ(mainStatusText(), " Current Cube: \"" + newCubePath() + "\"");
  EXPECT_EQ(std::string(trimBlanks(gControl.CubeFilePath)), newCubePath());
  const CubeHeaderRecord& h = gCube.Header;
  EXPECT_EQ(h.RecordCount, 1500);
  EXPECT_EQ(h.DimensionCount, 2);  // station, day
  EXPECT_EQ(h.MeasureCount, 2);    // temp, day
  // First-appearance value numbers: South, East, North.
  EXPECT_EQ(gCube.ValueLabels(1, 1), "South");
  EXPECT_EQ(gCube.ValueLabels(2, 1), "East");
  EXPECT_EQ(gCube.ValueLabels(3, 1), "North");
  EXPECT_EQ(gCube.RecordValueNumbers(5, 2), 0);  // the date that is no date: missing
  EXPECT_EQ(gCube.MeasureValues(2, 1), kInvalid);  // "warm"
  EXPECT_EQ(gCube.MeasureValues(4, 1), kMissing);  // empty
  EXPECT_EQ(gCube.MeasureValues(1, 1), 1.5f);
}

// A header as R's write.csv writes it, its row names headed "", and a name repeated: every
// window of the road that lists the variables lists the names the cube will hold, and W56's bar
// says which were made (its tip says why).
TEST_F(CreateCubeRoad, ColumnsWithoutANameOrWithARepeatedOneGetNamesOfTheirOwn) {
  form<MDIForm1>();
  m001FillSVList();
  const std::string path = folder + "/weather.csv";
  {
    std::ofstream out(path, std::ios::binary);
    out << "\"\",\"station\",\"height\",\"height\"\r\n";
    for (int i = 1; i <= 20; ++i)
      out << '"' << i << "\",\"" << (i % 2 ? "North" : "South") << "\"," << i << ".5," << i * 2 << "\r\n";
  }
  chooseInForm001(path);
  Form003& w3 = form<Form003>();
  w3.QuoteCheck->setValue(1);
  w3.DelimX(1).setValue(true);
  w3.DelimX(0).setValue(true);
  ASSERT_EQ(gVariableCount, 4);
  const std::vector<std::string> names{"Column 1", "station", "height", "height (2)"};

  std::string bar;
  std::string tip;
  std::vector<std::string> inW3;
  for (int k = 1; k <= 4; ++k) inW3.push_back(w3.List1->ColHeaderText(k));
  const std::vector<std::string> inW4 = listColumn(*form<Form004>().List1, 1);
  const ListedOnTheRoad listed = createWithDefaults("New", [&](Form056& f) {
    bar = f.MessageBar->Caption();
    tip = f.MessageBar->ToolTipText();
  });
  const std::vector<std::string> inCube = namesOf(gCube.MeasureNames, gCube.Header.MeasureCount);

  const struct {
    const char* where;
    std::vector<std::string> listed;
    std::vector<std::string> expected;
  } lists[] = {
      {"W3's column headers", inW3, names},
      {"W4's variables", inW4, names},
      {"W5's variables", listed.inW5, names},
      {"W7's choices", listed.inW7, names},
      {"the cube's measures", inCube, {"Column 1", "height", "height (2)"}},
  };
  for (const auto& l : lists) EXPECT_EQ(l.listed, l.expected) << l.where;
  EXPECT_EQ(bar, " 2 columns named \"Column 1\", \"height (2)\"");
  EXPECT_EQ(tip,
            "Column 1 has no name in the header line: named \"Column 1\"\n"
            "Column 4 (\"height\") repeats the name of column 3: named \"height (2)\"");
}

// A file as R's write.table writes it (no field in the header for the row names) and one without
// a header line: W3 heads each column with the name the cube gives it, and W56's bar says how the
// header was read, its tip why. So too for columns typed beyond their texts as the sample holds
// them: a series that begins after the sample, numbers with decimal commas.
TEST_F(CreateCubeRoad, W56SaysHowTheHeaderLineWasRead) {
  form<MDIForm1>();
  m001FillSVList();
  // W3 shows its lines again once the whole file decided they have no line of names, as the
  // start installs it.
  gShowSampleReadAgain = &m002DisplayForm003List;
  std::vector<std::string> lateSeries{"Town,Late"};
  lateSeries.insert(lateSeries.end(), 1100, "A,");
  lateSeries.insert(lateSeries.end(), 400, "B,7");
  struct Row {
    const char* name;
    std::vector<std::string> lines;
    int16_t dimension;  // the W7 row made a dimension; 0 none
    std::vector<std::string> inW3;
    std::vector<std::string> measures;
    std::string bar;
    std::string tip;
  };
  const Row rows[] = {
      {"R's row names",
       {R"x("w","f","pig")x", R"x("1",26.5,NA,4601)x", R"x("2",30,1.5,4602)x"},
       0,
       {"Column 1", R"x("w")x", R"x("f")x", R"x("pig")x"},
       {R"x("w")x", R"x("f")x", R"x("pig")x"},
       // The bar holds the notes of columns; the quotes kept, said last, are in its tip.
       R"x( Row names read as "Column 1"; 1 NA text in a Numeric field; "Column 1" read as text, not numbers (+1 more))x",
       R"x(Row names read as "Column 1"; 1 NA text in a Numeric field; "Column 1" read as text, not numbers; Quotes kept: tick Remove Quotes)x"
       "\n"
       R"x(Column 1 is not in the header line: the data lines have one field more than its 3, as R writes row names; their first field is read as a column of its own, named "Column 1", and each name of the header stays on its own column)x"
       "\n"
       R"x(The names and texts in double quotes keep them (first: line 1, column 2, "w"), as Remove Quotes is off: tick Remove Quotes (--remove-quotes) to drop them, as R's write.csv quotes every name and text)x"
       "\n"
       R"x(1 value of "f" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 2, column 3, "NA"): stored as invalid)x"
       "\n"
       R"x("Column 1" (column 1): "1" (line 2) is a number or date in double quotes: most texts of the column are numbers or dates, and it is read as text; tick Remove Quotes (--remove-quotes) to read them)x"},
      {"no header line",
       {"0.950300,2,1.5", "0.8,3,2.5", "0.7,4,2.5"},
       2,
       {"Column 1", "Column 2", "Column 3"},
       {"Column 1", "Column 2", "Column 3"},
       " Line 1, a record: no line of names",
       R"x(Line 1 holds numbers alone ("0.950300", "2", "1.5"), so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
      {"a series that begins after the sample",
       lateSeries,
       0,
       {"Town", "Late"},
       {"Late"},
       R"x( Empty in the sample, typed from later lines: "Late")x",
       R"x(Column 2 ("Late") has no value in the first 1,000 data lines: its type, Numeric, was guessed from line 1,102 on, where its values begin)x"},
      {"decimal commas",
       {"Town;Rain", "A;3,26", "B;0,5"},
       0,
       {"Town", "Rain"},
       {"Rain"},
       R"x( "3,26" read as 3.26)x",
       R"x(Column 2 ("Rain") writes its numbers with "," as the decimal mark: "3,26" read as 3.26)x"},
      {"texts made one by the blanks cut at their ends",
       {"name,v", " lead,1", "lead,2", "b,3"},
       0,
       {"name", "v"},
       {"v"},
       R"x( 1 text of "name" made one by blanks cut)x",
       R"x(1 value of "name" was written with blanks at the start or end and became one with a text written otherwise (first: line 2, column 1, " lead" and "lead", both read as "lead"): blanks at the start and end of a text are removed, in quotes too, so that texts that differ only in them are one value)x"},
      {"dates written day first",
       {"when,rain", "1/2/2019,1", "20/3/2019,2"},
       0,
       {"when", "rain"},
       {"when", "rain"},
       R"x( "when" read day first)x",
       R"x("when" (column 1): "20/3/2019" (line 3) reads only as day, month, year, and no date of the column reads only month first: the column is read day first (d/m/yyyy); if its dates are written otherwise, choose "year, month, day" or "month, day, year" for it in the Variables window (--date-order when=ymd or when=mdy))x"},
  };
  int made = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = writeLines("layout" + std::to_string(++made) + ".csv", row.lines);
    chooseInForm001(path);
    Form003& w3 = form<Form003>();
    const std::vector<std::string> inW3 = columnHeads(*w3.List1);
    EXPECT_EQ(inW3, row.inW3);
    EXPECT_EQ(listColumn(*form<Form004>().List1, 1), row.inW3) << "W4";
    std::string bar;
    std::string tip;
    createWithDefaults(
        "Layout" + std::to_string(made),
        [&](Form056& f) {
          bar = f.MessageBar->Caption();
          tip = f.MessageBar->ToolTipText();
        },
        [&](Form007& f) {
          if (row.dimension == 0) return;
          f.List1->MouseDown(0, 0, 0, 0);
          f.List1->setListIndex(row.dimension - 1);
          f.DimenCheck_Click();
        });
    EXPECT_EQ(namesOf(gCube.MeasureNames, gCube.Header.MeasureCount), row.measures);
    EXPECT_EQ(bar, row.bar);
    EXPECT_EQ(tip, row.tip);
  }
}

// W3 and W4 read a file as the build does: a tab file splits at its tabs alone, so a name with a
// "|" stays one name and no value moves; UTF-16 text reads as its characters; a file of columns
// aligned by blanks, read as one text column, is said to be so in both bars.
TEST_F(CreateCubeRoad, W3AndW4ReadTheFileAsTheBuildDoes) {
  form<MDIForm1>();
  m001FillSVList();
  // W3 shows its lines again once the whole file decided their encoding, as the start installs it.
  gShowSampleReadAgain = &m002DisplayForm003List;
  struct Row {
    const char* name;
    std::string bytes;
    std::vector<std::string> inW3;        // W3's column headers, as W4 lists the variables
    std::vector<std::string> firstField;  // W3's first column
    std::vector<std::string> secondField;
    std::string bar;                      // W3's and W4's
    std::string tip;                      // their bars' tips
    std::string status;                   // how W3's status ends, after the path
  };
  // The first file's notes go with it: the next file's bars say nothing.
  const Row rows[] = {
      {"columns aligned by blanks",
       "year   value\r\n1990    12.5\r\n1991     3\r\n",
       {"year   value"},
       {"1990    12.5", "1991     3"},
       {"", ""},
       kNoDelimiterMessage,
       kNoDelimiterNoteLine,
       "\" not split: no delimiter splits its lines"},
      // A "," in a comment above the data makes no delimiter of it: the lines are refused as
      // other columns aligned by blanks are, and the reason names the comment.
      {"a comment with a comma above columns aligned by blanks",
       "/* rates, quarterly */\r\n  year   value\r\n  1990    12.5\r\n  1991     3\r\n",
       {"/* rates", "quarterly */"},
       {"year   value", "1990    12.5", "1991     3"},
       {"", "", ""},
       kNoDelimiterMessage,
       R"x(No delimiter (comma, semicolon, tab or "|") splits most lines: "," splits only 1 of the 4 lines (first: line 1, in the comment /* ... */ of line 1), so each line was read as one text column: columns aligned by blanks are not read; save the file with a delimiter between its columns)x",
       "\" not split: no delimiter splits its lines"},
      // A "," that splits the header alone is no delimiter either.
      {"a header split alone above columns aligned by blanks",
       "a,b\r\n 1.0   2.0\r\n 3.0   4.0\r\n",
       {"a", "b"},
       {"1.0   2.0", "3.0   4.0"},
       {"", ""},
       kNoDelimiterMessage,
       R"x(No delimiter (comma, semicolon, tab or "|") splits most lines: "," splits only 1 of the 3 lines (first: line 1), so each line was read as one text column: columns aligned by blanks are not read; save the file with a delimiter between its columns)x",
       "\" not split: no delimiter splits its lines"},
      // A comment above the names is skipped, said in W3's bar and, where the first column has
      // nothing to say, in W4's.
      {"a comment line above the names",
       "# Data source: https://example.org/prices\r\nName,Open\r\nIBM,1.5\r\nAAPL,2.5\r\n",
       {"Name", "Open"},
       {"IBM", "AAPL"},
       {"1.5", "2.5"},
       " 1 comment line skipped: names on line 2",
       R"x(Line 1, "# Data source: https://example.org/prices", is a comment above the names, not split by the delimiter as the data lines are: skipped, the names read from line 2)x",
       "\" parsed with the Comma delimiter"},
      // A comment that splits as the names below it, a line of counts above them, and numpy's
      // "# " before its names: W3 heads its columns with the names, and both bars say so.
      {"a comment holding the delimiter above the names",
       "# Data source: Yahoo, adjusted close\r\nDate,Close\r\n2020-01-02,1.5\r\n2020-01-03,1.6\r\n",
       {"Date", "Close"},
       {"2020-01-02", "2020-01-03"},
       {"1.5", "1.6"},
       " 1 comment line skipped: names on line 2",
       R"x(Line 1, "# Data source: Yahoo, adjusted close", is a comment above the names, line 2 naming the columns below it (a word over each column of numbers or dates): skipped, the names read from line 2)x",
       "\" parsed with the Comma delimiter"},
      {"counts above the names",
       "3,2,\r\nCRIM,ZN,MEDV\r\n0.00632,18,24\r\n0.02731,0,21.6\r\n",
       {"CRIM", "ZN", "MEDV"},
       {"0.00632", "0.02731"},
       {"18", "0"},
       " 1 line of counts skipped: names on line 2",
       R"x(Line 1, "3,2,", is a line of counts above the names, line 2 naming the columns below it (a word over each column of numbers or dates): skipped, the names read from line 2)x",
       "\" parsed with the Comma delimiter"},
      {"numpy's names after its hash",
       "# c0,c1\n1.5,2.5\n3.5,4.5\n",
       {"c0", "c1"},
       {"1.5", "3.5"},
       {"2.5", "4.5"},
       R"x( "# " left out of the name "c0")x",
       R"x(Line 1 writes "#" and a blank before its first name, as numpy's savetxt writes its header: no part of the name, read as "c0"; if it is a record, untick "Line 1 holds the column names" (--no-header))x",
       "\" parsed with the Comma delimiter"},
      // A file of one column: no delimiter splits its lines, and the status does not name one.
      {"one column",
       "Price\r\n1.5\r\n2.5\r\n",
       {"Price"},
       {"1.5", "2.5"},
       {"", ""},
       "",
       "",
       "\" not split: no Comma delimiter in its lines, each read as one field"},
      // Nor is one that splits the header alone over lines split by another mark.
      {"a header split by commas over lines split by tabs",
       "name,value\r\nalpha\t1.5\r\nbeta\t2.5\r\n",
       {"name", "value"},
       {"alpha 1.5", "beta 2.5"},
       {"", ""},
       kHeaderSplitAloneMessage,
       R"x(No delimiter (comma, semicolon, tab or "|") splits both the header line and the data lines: "," splits the header line alone, and tab splits 2 of the 2 data lines but not the header (first: line 2); save the file with one delimiter between the columns of every line)x",
       "\" not split: no delimiter splits its lines"},
      // Lines whose first field holds a blank are no columns aligned by blanks where a tab splits them.
      {"a header split by commas over tab lines with blanks",
       "time,forecast,lower\r\n1999 Q1\t1\t2\r\n1999 Q2\t3\t4\r\n",
       {"time", "forecast", "lower"},
       {"1999 Q1 1 2", "1999 Q2 3 4"},
       {"", ""},
       kHeaderSplitAloneMessage,
       R"x(No delimiter (comma, semicolon, tab or "|") splits both the header line and the data lines: "," splits the header line alone, and tab splits 2 of the 2 data lines but not the header (first: line 2); save the file with one delimiter between the columns of every line)x",
       "\" not split: no delimiter splits its lines"},
      {"a title line above a table split by bars",
       "*** Mon, 25 Jul 2016 ***\r\nterm|Dp|R\r\nx|1.5|2\r\nnote 1, 2\r\ny|2.5|3\r\n",
       {"*** Mon", "25 Jul 2016 ***"},
       {"term|Dp|R", "x|1.5|2", "note 1", "y|2.5|3"},
       {"", "", "2", ""},
       kHeaderSplitAloneMessage,
       R"x(No delimiter (comma, semicolon, tab or "|") splits both the header line and the data lines: "," splits the header line and only 1 of the 4 data lines, and "|" splits 3 of the 4 data lines but not the header, beginning at line 2: a title above a table that begins there? save the file with the table's header as its line 1 and one delimiter between the columns of every line)x",
       "\" not split: no delimiter splits its lines"},
      // sqlite3's .mode table: a rule above the names, which no mark splits.
      {"a table drawn with rules",
       "+------+-----+\n| town | v   |\n+------+-----+\n| A    | 1.5 |\n+------+-----+\n",
       {"+------+-----+"},
       {"| town | v   |", "+------+-----+", "| A    | 1.5 |", "+------+-----+"},
       {"", "", "", ""},
       kHeaderSplitAloneMessage,
       R"x(No delimiter (comma, semicolon, tab or "|") splits the header line and most lines: line 1, "+------+-----+", is the rule above the names of a table drawn with "+", "-" and "|", as sqlite3's .mode table prints it, so each line was read as one text column; save the table with .mode csv (or .mode tabs), its names on line 1)x",
       "\" not split: no delimiter splits its lines"},
      {"one line of numbers apart by blanks",
       "0.1 0.2 0.3 0.4\n",
       {"0.1 0.2 0.3 0.4"},
       {},
       {},
       kNoDelimiterMessage,
       kNoDelimiterNoteLine,
       "\" not split: no delimiter splits its lines"},
      {"bars in a tab file",
       "name\tx\ty\r\nA|B\t1\t2\r\nD|E|F\t5\t6\r\nG\t7\t8\r\n",
       {"name", "x", "y"},
       {"A|B", "D|E|F", "G"},
       {"1", "5", "7"},
       "",
       "",
       "\" parsed with the Tab delimiter"},
      {"UTF-16 text",
       utf16Lines({u"Town\tRain", u"Zo\u00EB\t1.5", u"\u00C5re\t2"}, Utf16Order::BigEndian),
       {"Town", "Rain"},
       {"Zo\u00EB", "\u00C5re"},
       {"1.5", "2"},
       "",
       "",
       "\" parsed with the Tab delimiter"},
      // A name and a value that look like UTF-8 in lines of a file whose letters after them are
      // Windows-1252: W3 shows them as the whole file reads them, once it was read.
      {"Windows-1252 letters that look like UTF-8",
       [] {
         std::string bytes = "CAF\xC9\x99,Rain\r\nNESTL\xC9\xAE,1\r\n";
         for (int k = 0; k < 1100; ++k) bytes += "A,1\r\n";
         return bytes + "K\xF6ln,2\r\nCaf\xE9,3\r\nZ\xFCrich,4\r\n";
       }(),
       {"CAF\u00C9\u2122", "Rain"},
       [] {
         std::vector<std::string> first(999, "A");
         first.insert(first.begin(), "NESTL\u00C9\u00AE");
         return first;
       }(),
       std::vector<std::string>(1000, "1"),
       "",
       "",
       "\" parsed with the Comma delimiter"},
  };
  int made = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = folder + "/read" + std::to_string(++made) + ".txt";
    std::ofstream(path, std::ios::binary) << row.bytes;
    chooseInForm001(path);
    Form003& w3 = form<Form003>();
    const std::vector<std::string> inW3 = columnHeads(*w3.List1);
    EXPECT_EQ(inW3, row.inW3);
    EXPECT_EQ(listColumn(*w3.List1, 1), row.firstField);
    EXPECT_EQ(listColumn(*w3.List1, 2), row.secondField);
    EXPECT_EQ(w3.MessageBar->Caption(), row.bar) << "W3";
    EXPECT_EQ(w3.MessageBar->ToolTipText(), row.tip) << "W3";
    // The status never names a delimiter the bar says the lines lack.
    EXPECT_EQ(wholeText(*w3.StatusBar), " File \"" + path + row.status) << "W3";
    EXPECT_EQ(listColumn(*form<Form004>().List1, 1), row.inW3) << "W4";
    EXPECT_EQ(form<Form004>().MessageBar->Caption(), row.bar) << "W4";
    EXPECT_EQ(form<Form004>().MessageBar->ToolTipText(), row.tip) << "W4";
  }
}

// One column of decimal commas under one name holds no ";" to split: W3 shows it as one column,
// its status saying why its commas split nothing, and W4's tip at the column says it with the
// column's marks, as the build does. A line "sep=;" names the delimiter itself, and R's row
// names before whole numbers stay a column of their own.
// A header of more fields than a cube's variables: W4's bar says the count and the limit, and its
// tip the way out, as the tool says it.
TEST_F(CreateCubeRoad, W4OffersTheTransposedTableForAHeaderOfTooManyFields) {
  form<MDIForm1>();
  m001FillSVList();
  std::string header = "s1";
  for (int k = 2; k <= 1500; ++k) header += ",s" + std::to_string(k);
  chooseInForm001(writeLines("wide.csv", {header, "1,2"}));
  const Form004& w4 = form<Form004>();
  EXPECT_EQ(w4.MessageBar->Caption(), " Line 1 has 1,500 fields: at most 300 variables");
  EXPECT_EQ(w4.MessageBar->ToolTipText(),
            "Line 1 has 1,500 fields: at most 300 variables; write the table transposed, its columns as lines (R's t(), "
            "pandas' .T), or with 300 columns or fewer");
}

TEST_F(CreateCubeRoad, W3AndW4SayOneColumnOfDecimalCommas) {
  form<MDIForm1>();
  m001FillSVList();
  gShowSampleReadAgain = &m002DisplayForm003List;
  const std::string oneColumn =
      R"x(This column writes its numbers with "," as the decimal mark: "7,4" read as 7.4; line 1 names one column and no line holds a delimiter, so each "," is a decimal mark, not a field's end)x";
  struct Row {
    const char* name;
    std::string bytes;
    std::vector<std::string> inW3;        // W3's column headers
    std::vector<std::string> firstField;  // W3's first column
    std::string status;                   // how W3's status ends, after the path
    std::string w4Tip;                    // the first line of W4's tip at column 1
  };
  const Row rows[] = {
      {"fwrite's one column, its name bare",
       "weight\n7,4\n9,20212765957447\n12\n",
       {"weight"},
       {"7,4", "9,20212765957447", "12"},
       R"x(" read as one column of decimal commas)x",
       oneColumn},
      {"write.csv2's one column, its name quoted",
       "\"weight\"\r\n7,4\r\nNA\r\n9,25\r\n",
       {"\"weight\""},
       {"7,4", "NA", "9,25"},
       R"x(" read as one column of decimal commas)x",
       oneColumn},
      {"a line sep=; above it",
       "sep=;\nweight\n7,4\n9,25\n",
       {"weight"},
       {"7,4", "9,25"},
       "\" not split: no Semicolon delimiter in its lines, each read as one field",
       R"x(This column writes its numbers with "," as the decimal mark: "7,4" read as 7.4)x"},
      {"R's row names before whole numbers",
       "x\n1,7\n2,9\n3,12\n",
       {"Column 1", "x"},
       {"1", "2", "3"},
       "\" parsed with the Comma delimiter",
       ""},
      // Without a name, each line's one comma splits it: said, with the way to read it whole.
      {"one column of decimal commas without a name",
       "7,4\n9,2021\n6,1\n8,35\n",
       {"Column 1", "Column 2"},
       {"7", "9", "6", "8"},
       "\" parsed with the Comma delimiter, each line's one comma between digits: Semicolon reads it whole",
       R"x(Line 1 holds numbers alone ("7", "4"), so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x"},
  };
  int made = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = folder + "/one" + std::to_string(++made) + ".txt";
    std::ofstream(path, std::ios::binary) << row.bytes;
    chooseInForm001(path);
    Form003& w3 = form<Form003>();
    const std::vector<std::string> inW3 = columnHeads(*w3.List1);
    EXPECT_EQ(inW3, row.inW3);
    EXPECT_EQ(listColumn(*w3.List1, 1), row.firstField);
    EXPECT_EQ(wholeText(*w3.StatusBar), " File \"" + path + row.status) << "W3";
    const std::string tip = form<Form004>().MessageBar->ToolTipText();
    EXPECT_EQ(tip.substr(0, tip.find('\n')), row.w4Tip) << "W4";
  }
}

// Lines skipped above the line of names (comments, blank lines among them, a line "sep=;", a line
// of counts) and a line below them that all the file's lines read as a record: W3's bar says it
// has no header, as W4 and the build say line 2 is a record, W3 heads its columns "Column 1" on,
// and its tip, W56's and the tool's notes speak of no line of names. So too once Remove Quotes
// makes the line below them a record.
TEST_F(CreateCubeRoad, W3AndW4SayAlikeWhichLineNamesTheColumns) {
  form<MDIForm1>();
  m001FillSVList();
  gShowSampleReadAgain = &m002DisplayForm003List;
  // Rising numbers whose first 1,000 records do not rise so, and lie beside line 2's: the first
  // lines show names, all of them a record (a table of percentiles, rows that rise further down).
  const auto risingFurtherDown = [](const std::string& above) {
    std::string bytes = above + "\n10,25,45\n";
    for (int i = 0; i < 1100; ++i)
      bytes += std::to_string(15 + i % 5) + "," + std::to_string(12 - i % 3) + "," + std::to_string(40 + i % 7) + "\n";
    for (int i = 0; i < 12000; ++i)
      bytes += std::to_string(1 + i % 9) + "," + std::to_string(20 + i % 9) + "," + std::to_string(40 + i % 9) + "\n";
    return bytes;
  };
  const std::vector<std::string> columns{"Column 1", "Column 2", "Column 3"};
  struct Row {
    const char* name;
    std::string bytes;
    bool removeQuotes;                // ticked in W3 before W4 and the build are looked at
    bool firstAsDimension;            // "Column 1" made a dimension in W7 (--dimension)
    std::string firstField;           // W3's data line 1: the first field of the line below them
    std::string w3Bar;
    std::string w3Tip;                // the first of the build's notes too
    std::string w4Bar;
    std::string w4Tip;                // the second
    std::string w56Bar;
  };
  const Row rows[] = {
      {"a comment line above a record",
       "# rain by town\nLyon,1.5,2\nNice,2.5,3\nMetz,3.5,4\n",
       false,
       false,
       "Lyon",
       " 1 comment line skipped: no header",
       R"x(Line 1, "# rain by town", is a comment above the names, not split by the delimiter as the data lines are: skipped, line 2 being the first record)x",
       " Line 2, a record: no line of names",
       R"x(Line 2 ("Lyon", "1.5", "2") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 2 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
       " 1 comment line skipped: no header; Line 2, a record: no line of names"},
      {"comment lines with a blank line among them above a record",
       "# rain by town\n\n# 2020\nLyon,1.5,2\nNice,2.5,3\nMetz,3.5,4\n",
       false,
       false,
       "Lyon",
       " 3 comment lines skipped: no header",
       R"x(Lines 1 to 3 are comments above the names (first: "# rain by town"), not split by the delimiter as the data lines are: skipped, line 4 being the first record)x",
       " Line 4, a record: no line of names",
       R"x(Line 4 ("Lyon", "1.5", "2") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 4 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
       " 3 comment lines skipped: no header; Line 4, a record: no line of names"},
      {"a line sep=; and a comment above a record",
       "sep=;\n# rain by town\nLyon;15;2\nNice;25;3\nMetz;35;4\n",
       false,
       false,
       "Lyon",
       " 1 comment line skipped: no header",
       R"x(Line 2, "# rain by town", is a comment above the names, not split by the delimiter as the data lines are: skipped, line 3 being the first record)x",
       " Line 3, a record: no line of names",
       R"x(Line 3 ("Lyon", "15", "2") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 3 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
       " Line 1 \"sep=;\": no header; 1 comment line skipped: no header; Line 3, a record: no line of names"},
      {"a line of counts above numbers that all the lines read as a record",
       risingFurtherDown("3,3"),
       false,
       true,
       "10",
       " 1 line of counts skipped: no header",
       R"x(Line 1, "3,3", is a line of counts above the names: skipped, line 2 being the first record)x",
       " Line 2, a record: no line of names",
       R"x(Line 2 holds numbers alone ("10", "25", "45"), so the file is read as having no line of names: line 2 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
       " 1 line of counts skipped: no header; Line 2, a record: no line of names"},
      {"numbers under a comment that all the lines read as a record",
       risingFurtherDown("# percentiles"),
       false,
       true,
       "10",
       " 1 comment line skipped: no header",
       R"x(Line 1, "# percentiles", is a comment above the names, not split by the delimiter as the data lines are: skipped, line 2 being the first record)x",
       " Line 2, a record: no line of names",
       R"x(Line 2 holds numbers alone ("10", "25", "45"), so the file is read as having no line of names: line 2 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
       " 1 comment line skipped: no header; Line 2, a record: no line of names"},
      // Quoted numbers over bare ones are names; without their quotes, numbers alone.
      {"Remove Quotes ticked under a comment",
       "# c\n\"5\",\"2\",\"9\"\n\"7\",2,3\n\"3\",5,6\n\"2\",1,2\n",
       true,
       true,
       "5",
       " 1 comment line skipped: no header",
       R"x(Line 1, "# c", is a comment above the names, not split by the delimiter as the data lines are: skipped, line 2 being the first record)x",
       " Line 2, a record: no line of names",
       R"x(Line 2 holds numbers alone ("5", "2", "9"), so the file is read as having no line of names: line 2 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
       " 1 comment line skipped: no header; Line 2, a record: no line of names"},
  };
  int made = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = folder + "/above" + std::to_string(++made) + ".csv";
    std::ofstream(path, std::ios::binary) << row.bytes;
    chooseInForm001(path);
    Form003& w3 = form<Form003>();
    Form004& w4 = form<Form004>();
    if (row.removeQuotes) w3.QuoteCheck->setValue(1);
    const std::vector<std::string> inW3 = columnHeads(*w3.List1);
    EXPECT_EQ(inW3, columns) << "W3";
    ASSERT_GT(w3.List1->ListCount(), 0);
    EXPECT_EQ(w3.List1->CellText(0, 1), row.firstField) << "W3";
    EXPECT_EQ(w3.MessageBar->Caption(), row.w3Bar) << "W3";
    EXPECT_EQ(w3.MessageBar->ToolTipText(), row.w3Tip) << "W3";
    EXPECT_EQ(listColumn(*w4.List1, 1), columns) << "W4";
    EXPECT_EQ(w4.MessageBar->Caption(), row.w4Bar) << "W4";
    EXPECT_EQ(w4.MessageBar->ToolTipText(), row.w4Tip) << "W4";
    std::string bar;
    std::string tip;
    createWithDefaults(
        "Above" + std::to_string(made),
        [&](Form056& f) {
          bar = f.MessageBar->Caption();
          tip = f.MessageBar->ToolTipText();
        },
        [&](Form007& f) {
          if (!row.firstAsDimension) return;
          f.List1->MouseDown(0, 0, 0, 0);
          f.List1->setListIndex(0);
          f.DimenCheck_Click();
        });
    EXPECT_EQ(bar, row.w56Bar) << "W56";
    // The build's notes begin with the lines above the names and line 2, each as W3 and W4 say it.
    std::vector<std::string> notes;
    for (size_t at = 0; at <= tip.size();) {
      const size_t end = std::min(tip.find('\n', at), tip.size());
      notes.push_back(tip.substr(at, end - at));
      at = end + 1;
    }
    const size_t above = notes.size() > 2 && notes[0].starts_with("Line 1, \"sep=") ? 1 : 0;
    ASSERT_GE(notes.size(), above + 2) << tip;
    EXPECT_EQ(notes[above], row.w3Tip) << "W56";
    EXPECT_EQ(notes[above + 1], row.w4Tip) << "W56";
    std::vector<std::string> arguments;
    if (row.removeQuotes) arguments.push_back("--remove-quotes");
    if (row.firstAsDimension) arguments.insert(arguments.end(), {"--dimension", "Column 1"});
    arguments.insert(arguments.end(), {path, folder + "/out/AboveTool" + std::to_string(made) + ".CUBE"});
    const ToolRun run = runMakeCube(folder, arguments);
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> said;
    for (const std::string& note : notes) said.push_back("morvane-make-cube: " + note);
    EXPECT_EQ(run.said, said) << "the tool";
  }
}

// Files chosen one after another: each file's notes in W3's and W4's bars and tips and in W56's go
// with it, and the next file's windows speak of that file alone.
TEST_F(CreateCubeRoad, EachFileChosenInTurnIsToldOfAlone) {
  form<MDIForm1>();
  m001FillSVList();
  const std::string kSayHiKept =
      R"x(The texts in double quotes keep them (first: line 2, column 1, "say "hi""), as Remove Quotes is off, though the names are written without them: tick Remove Quotes (--remove-quotes) to drop them (pandas, Python's csv module and spreadsheets quote only a text that holds the delimiter, a quote or a line break))x";
  const struct {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> inW4;  // W4's rows
    std::string w4Bar;              // after a click on the first column
    std::string w56Bar;
    std::string w56Tip;
    std::string w4Opening;          // W4's bar as the file is read, after the first file
    std::string w3Opening = {};     // W3's bar, and its tip, as the file is read
    std::string w3Tip = {};
  } rows[] = {
      {"dates read day first",
       {"when,rain", "1/2/2019,1", "20/3/2019,2"},
       {"1\twhen\tDate", "2\train\tNumeric"},
       " Dates read day first (d/m/yyyy)",
       R"x( "when" read day first)x",
       R"x("when" (column 1): "20/3/2019" (line 3) reads only as day, month, year, and no date of the column reads only month first: the column is read day first (d/m/yyyy); if its dates are written otherwise, choose "year, month, day" or "month, day, year" for it in the Variables window (--date-order when=ymd or when=mdy))x",
       ""},
      {"a plain comma file",
       {"town,rain", "A,1", "B,2"},
       {"1\ttown\tCharacter", "2\train\tNumeric"},
       "",
       " 2 data records processed",
       "",
       ""},
      {"decimal commas after ;",
       {"town;rain", "A;3,26", "B;0,5"},
       {"1\ttown\tCharacter", "2\train\tNumeric"},
       "",
       R"x( "3,26" read as 3.26)x",
       R"x(Column 2 ("rain") writes its numbers with "," as the decimal mark: "3,26" read as 3.26)x",
       ""},
      // W4 counts the texts kept as codes as the build does, every field of the column (not each
      // text once), and says it at the column as it opens.
      {"texts kept as codes",
       {"town,rain", "\u6771\u4EAC,1", "\u6771\u4EAC,2", "Paris,3"},
       {"1\ttown\tCharacter", "2\train\tNumeric"},
       R"x( 2 texts of "town" with characters kept as codes)x",
       R"x( 2 texts of "town" with characters kept as codes)x",
       "2 values of \"town\" hold characters a cube has no byte for (first: line 2, column 1, \"\u6771\u4EAC\"): each "
       "such character is kept as its code (\"<U+6771><U+4EAC>\"), so that texts that differ stay apart",
       R"x( 2 texts of "town" with characters kept as codes)x"},
      // R's write.table escapes a quote as \": said once the column has nothing to say, as W56 says it.
      // Its texts keep their quotes beside the bare names: W3 says so as it opens, W56 last.
      {"quotes escaped as R writes them",
       {"town,rain", R"x("say \"hi\"",1)x", R"x("B",2)x"},
       {"1\ttown\tCharacter", "2\train\tNumeric"},
       R"x( \" read as a quote: "say \"hi\"")x",
       R"x( \" read as a quote: "say \"hi\""; Quotes kept: tick Remove Quotes)x",
       R"x(Quoted fields write a quote inside them as \" (first: line 2, "say \"hi\""), as R's write.table does, and never as "": each \" was read as a quote)x"
       "\n" + kSayHiKept,
       R"x( \" read as a quote: "say \"hi\"")x",
       " Quotes kept: tick Remove Quotes",
       kSayHiKept},
  };
  int made = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = writeLines("turn" + std::to_string(++made) + ".csv", row.lines);
    chooseInForm001(path);
    Form003& w3 = form<Form003>();
    Form004& w4 = form<Form004>();
    if (made > 1) {
      // Only the first file, the one of texts kept as codes and the one of escaped quotes have
      // anything to say while they are read: the first file's notes never stay.
      EXPECT_EQ(w3.MessageBar->Caption(), row.w3Opening) << "W3";
      EXPECT_EQ(w3.MessageBar->ToolTipText(), row.w3Tip) << "W3";
      EXPECT_EQ(w4.MessageBar->Caption(), row.w4Opening) << "W4";
      if (row.w4Opening.empty()) {
        EXPECT_EQ(w4.MessageBar->ToolTipText(), "") << "W4";
      }
    }
    EXPECT_EQ(std::vector<std::string>({w4.List1->List(0), w4.List1->List(1)}), row.inW4);
    w4.List1->setListIndex(1);
    w4.List1->setListIndex(0);
    EXPECT_EQ(w4.MessageBar->Caption(), row.w4Bar) << "W4";
    if (row.w4Bar.empty()) {
      EXPECT_EQ(w4.MessageBar->ToolTipText(), "") << "W4";
    }
    std::string bar;
    std::string tip;
    createWithDefaults("Turn" + std::to_string(made), [&](Form056& f) {
      bar = f.MessageBar->Caption();
      tip = f.MessageBar->ToolTipText();
    });
    EXPECT_EQ(bar, row.w56Bar) << "W56";
    EXPECT_EQ(tip, row.w56Tip) << "W56";
  }
}

// A file without a header line whose first record holds NaN among its numbers (as a statistics
// package writes a table of results): its first line is its first record, under names made; W3
// shows it as data line 1, and W4 says so before any click, as W56 says it after the build, with
// the line's first fields; a wide table's years stay the names and are said, and a header of names
// says nothing.
TEST_F(CreateCubeRoad, AFirstLineThatMayBeARecordIsSaidInW4AndW56) {
  form<MDIForm1>();
  m001FillSVList();
  // W3 shows its lines again once the whole file decided they have no line of names, as the
  // start installs it.
  gShowSampleReadAgain = &m002DisplayForm003List;
  std::vector<std::string> results{"m1,NaN,0.0453,1.02"};
  for (int k = 2; k <= 20; ++k)
    results.push_back("m" + std::to_string(k) + "," + std::to_string(k) + ".5,0." + std::to_string(k) + ",-" + std::to_string(k));
  const std::string recordSaid =
      R"x(Line 1 ("m1", "NaN", "0.0453", ...) reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 4"; if it holds the names, tick "Line 1 holds the column names" (--header))x";
  const struct {
    const char* name;
    std::vector<std::string> lines;
    int32_t records;
    std::string bar;     // W4's on opening, and the start of W56's
    std::string tip;     // W4's, and W56's
    std::string w56Bar;  // where W56's bar says more before it: its start
    std::string w56Tip;  // where the build says more: W56's whole tip
  } rows[] = {
      {"NaN among the numbers of a first record", results, 20, " Line 1, a record: no line of names", recordSaid,
       "", R"x(Line 1 ("m1", "NaN", "0.0453", ...) reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 4"; if it holds the names, tick "Line 1 holds the column names" (--header))x"
       "\n" R"x(1 value of "Column 2" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 1, column 2, "NaN"): stored as invalid)x"},
      {"years heading a wide table",
       {"town,2020,2021", "A,1,2", "B,3,4"},
       2,
       " Line 1, years, read as names",
       R"x(Line 1 ("town", "2020", "2021") was read as the column names, its fields over the Numeric columns being years, as a wide table heads its columns; if it is a record, untick "Line 1 holds the column names" (--no-header))x",
       "",
       ""},
      {"a header of names", {"town,rain", "A,1", "B,2"}, 2, "", "", "", ""},
      // Line 1 judged by the rest of the file: the column's own "?", -Inf, and a number grouped
      // as the file writes its numbers, which no other line of the column groups.
      {"the column's missing mark on line 1",
       {"1,?,a", "2,5,b", "3,?,c", "4,?,d", "5,7,e"},
       5,
       " Line 1, a record: no line of names",
       R"x(Line 1 ("1", "?", "a") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
       "",
       R"x(Line 1 ("1", "?", "a") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x"
       "\n" R"x(3 values of "Column 2" are "?", the column's one mark beside its numbers, read as its mark for a missing number (first: line 1, column 2): stored as missing)x"},
      {"-Inf on line 1",
       {"1,-Inf,a", "2,5,b", "3,6,c", "4,7,d"},
       4,
       " Line 1, a record: no line of names",
       R"x(Line 1 ("1", "-Inf", "a") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
       "",
       R"x(Line 1 ("1", "-Inf", "a") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x"
       "\n" R"x(1 value of "Column 2" is infinite (first: line 1, column 2, "-Inf"): a cube holds no infinity, stored as invalid)x"},
      {"a grouped number on line 1 alone",
       {"a;1.234,5", "b;2,5", "c;3,75"},
       3,
       " Line 1, a record: no line of names",
       R"x(Line 1 ("a", "1.234,5") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
       R"x( Line 1, a record: no line of names)x",
       R"x(Line 1 ("a", "1.234,5") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x"
       "\n" R"x(Column 2 ("Column 2") writes its numbers with "." between groups of three digits and "," as the decimal mark: "1.234,5" read as 1234.5)x"},
      // A mark the column writes on line 1 alone is a value of record 1, said as on any line;
      // numbers counting up head the columns of a table without names, and stay its names.
      {"the column's only mark on line 1",
       {"1,?,5.1,a", "2,3,4.2,b", "3,4,2.2,c", "4,5,1.1,d", "5,6,0.5,e"},
       5,
       " Line 1, a record: no line of names",
       R"x(Line 1 ("1", "?", "5.1", ...) reads as a record, its fields over the Numeric columns being numbers, and "?" a value written otherwise, not a name, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 4"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
       "",
       R"x(Line 1 ("1", "?", "5.1", ...) reads as a record, its fields over the Numeric columns being numbers, and "?" a value written otherwise, not a name, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 4"; if it holds the names, tick "Line 1 holds the column names" (--header))x"
       "\n" R"x(1 value of "Column 2" is no number a cube can hold (first: line 1, column 2, "?"): stored as invalid)x"},
      {"numbers counting up as a frame without names is labelled",
       {"0,1,2", "Lyon,1.5,3", "Nice,2.5,4"},
       2,
       " Line 1, numbers counting up, read as names",
       R"x(Line 1 ("0", "1", "2") was read as the column names, its numbers counting up by one step, as the columns of a table without names are numbered or a spectrum's are headed by their wavelengths; if it is a record, untick "Line 1 holds the column names" (--no-header))x",
       "",
       ""},
      // A missing value alone over the numbers of a file without names is record 1's; numbers
      // rising that the lines below prove to be names stay the names; both said.
      {"a missing value alone on line 1",
       {"North,NA", "South,386.3", "gamma,718.41", "delta,2.5"},
       4,
       " Line 1, a record: no line of names",
       R"x(Line 1 ("North", "NA") reads as a record, "NA" over a Numeric column being a missing value, not a name, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
       "",
       R"x(Line 1 ("North", "NA") reads as a record, "NA" over a Numeric column being a missing value, not a name, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x"
       "\n" R"x(1 value of "Column 2" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 1, column 2, "NA"): stored as invalid)x"},
      {"frequencies heading an audiogram",
       {"id,125,250,500,1000", "P01,10,15,10,20", "P02,5,10,10,20", "P03,0,5,15,10"},
       3,
       " Line 1, numbers rising, read as names",
       R"x(Line 1 ("id", "125", "250", ...) was read as the column names, its numbers rising as frequencies, times, doses or percentiles head columns, "125" lying outside the values of column 2 and the records below not rising so; if it is a record, untick "Line 1 holds the column names" (--no-header))x",
       "",
       ""},
      // A cross table's classes over counts that never rise so are names; a text beside a
      // missing number that its column writes again is record 1's value.
      {"classes heading a cross table",
       {"clinic,1,2,3,4,5,6,7,8,24", "north,0,3,12,25,9,14,2,11,31", "south,2,7,1,6,18,4,10,3,17",
        "west,5,0,8,2,3,22,15,6,40"},
       3,
       " Line 1, numbers rising, read as names",
       R"x(Line 1 ("clinic", "1", "2", ...) was read as the column names, its whole numbers rising across 9 columns, as the classes of a cross table head them, and no record below rising so; if it is a record, untick "Line 1 holds the column names" (--no-header))x",
       "",
       ""},
      {"a text written again beside a missing number on line 1",
       {",apple", "1.5,pear", "2.5,apple", "3.5,fig"},
       4,
       " Line 1, a record: no line of names",
       R"x(Line 1 ("", "apple") reads as a record, "apple" over a Character column being a value written again on other lines of it, not a name, and an empty field a missing value, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 2"; if it holds the names, tick "Line 1 holds the column names" (--header))x",
       "",
       ""},
  };
  int made = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    chooseInForm001(writeLines("first" + std::to_string(++made) + ".csv", row.lines));
    Form004& w4 = form<Form004>();
    // W3's first row is line 1 where it is a record, the row below the names where it is not.
    ListGrid& w3 = *form<Form003>().List1;
    ASSERT_GT(w3.ListCount(), 0);
    const bool record = row.records == int32_t(row.lines.size());
    const auto firstField = [](const std::string& line) { return line.substr(0, line.find_first_of(",;")); };
    EXPECT_EQ(w3.CellText(0, 1), firstField(row.lines[record ? 0 : 1])) << "W3";
    EXPECT_EQ(w3.ColHeaderText(1), record ? std::string("Column 1") : firstField(row.lines[0])) << "W3";
    EXPECT_EQ(w4.MessageBar->Caption(), row.bar) << "W4";
    EXPECT_EQ(w4.MessageBar->ToolTipText(), row.tip) << "W4";
    std::string bar;
    std::string tip;
    createWithDefaults("First" + std::to_string(made), [&](Form056& f) {
      bar = f.MessageBar->Caption();
      tip = f.MessageBar->ToolTipText();
    });
    EXPECT_EQ(gCube.Header.RecordCount, row.records);
    EXPECT_TRUE(bar.starts_with(row.w56Bar.empty() ? row.bar : row.w56Bar)) << "W56: " << bar;
    EXPECT_EQ(tip, row.w56Tip.empty() ? row.tip : row.w56Tip) << "W56";
  }
}

// W3's box "Line 1 holds the column names" shows each file as judged, and a click on it reads the
// file again at the user's say: W3's columns and first row, W4's bar and W56's say the reading in
// force and how to change it, and the cube is built so. Saying the judgement's own reading takes
// two clicks (off and on again), and is said as the user's.
TEST_F(CreateCubeRoad, TheLineOneBoxReadsTheFileAsTheUserSays) {
  form<MDIForm1>();
  m001FillSVList();
  gShowSampleReadAgain = &m002DisplayForm003List;
  int made = 0;
  for (const LineOneSayCase& row : kLineOneSayCases) {
    SCOPED_TRACE(row.name);
    chooseInForm001(writeLines("say" + std::to_string(++made) + ".csv", row.lines));
    Form003& w3 = form<Form003>();
    Form004& w4 = form<Form004>();
    EXPECT_TRUE(w3.LineOneCheck->Enabled());
    EXPECT_EQ(w3.LineOneCheck->Value(), row.judgedNames ? 1 : 0) << "W3 as judged";
    const bool names = row.choice == LineOneChoice::Names || (row.choice == LineOneChoice::Judged && row.judgedNames);
    if (row.choice != LineOneChoice::Judged) {
      if (names == row.judgedNames) w3.LineOneCheck->setValue(names ? 0 : 1);
      w3.LineOneCheck->setValue(names ? 1 : 0);
    }
    EXPECT_EQ(w3.LineOneCheck->Value(), names ? 1 : 0) << "W3";
    EXPECT_EQ(w3.LineOneCheck->ToolTipText(), row.boxTip) << "W3";
    // The lines above the one judged are skipped either way.
    const std::string& judged = row.lines[size_t(row.above)];
    const std::string& first = row.lines[size_t(row.above + (names ? 1 : 0))];
    EXPECT_EQ(w3.List1->CellText(0, 1), first.substr(0, first.find_first_of(",\t"))) << "W3";
    EXPECT_EQ(w3.List1->ColHeaderText(1), names ? judged.substr(0, judged.find_first_of(",\t")) : "Column 1") << "W3";
    EXPECT_EQ(w4.MessageBar->Caption(), row.bar) << "W4";
    EXPECT_EQ(w4.MessageBar->ToolTipText(), row.note) << "W4";
    std::string bar;
    std::string tip;
    createWithDefaults("Say" + std::to_string(made), [&](Form056& f) {
      bar = f.MessageBar->Caption();
      tip = f.MessageBar->ToolTipText();
    });
    EXPECT_EQ(gCube.Header.RecordCount, row.records);
    EXPECT_EQ(namesOf(gCube.DimensionNames, gCube.Header.DimensionCount), row.dimensions);
    EXPECT_EQ(namesOf(gCube.MeasureNames, gCube.Header.MeasureCount), row.measures);
    if (row.note.empty()) {
      if (row.aboveNote.empty()) EXPECT_EQ(tip.find("Line 1"), std::string::npos) << "W56: " << tip;
    } else {
      EXPECT_TRUE(bar.starts_with(row.aboveBar + row.bar)) << "W56: " << bar;
      EXPECT_NE(tip.find(row.note), std::string::npos) << "W56: " << tip;
    }
    if (!row.aboveNote.empty()) EXPECT_NE(tip.find(row.aboveNote), std::string::npos) << "W56: " << tip;
  }
  // The say is kept for the file as Remove Quotes is: choosing it again reads it as judged.
  const std::string path = writeLines("again.csv", kLineOneRecordFile);
  chooseInForm001(path);
  Form003& w3 = form<Form003>();
  w3.LineOneCheck->setValue(1);
  ASSERT_EQ(form<Form004>().MessageBar->ToolTipText(), kLineOneSayCases[1].note);
  chooseInForm001(path);
  EXPECT_EQ(w3.LineOneCheck->Value(), 0);
  EXPECT_EQ(w3.List1->ColHeaderText(1), "Column 1");
  EXPECT_EQ(form<Form004>().MessageBar->ToolTipText(), kRecordJudged);
}

// W4's order options show each Date column's order as judged, and a click on one reads its dates
// so: W4's bar and tip, and W56's, say the order in force and the way to another, and the cube is
// built so, as the make-cube tool builds it with --date-order (the table shared with it).
TEST_F(CreateCubeRoad, TheOrderOptionsReadTheDatesAsTheUserSays) {
  form<MDIForm1>();
  m001FillSVList();
  int made = 0;
  const DateOrder options[3] = {DateOrder::YearFirst, DateOrder::DayFirst, DateOrder::MonthFirst};
  const auto optionOf = [&](DateOrder order) { return int(std::find(options, options + 3, order) - options); };
  for (const DateOrderSayCase& row : kDateOrderSayCases) {
    SCOPED_TRACE(row.name);
    chooseInForm001(writeLines("order" + std::to_string(++made) + ".csv", row.lines));
    Form004& w4 = form<Form004>();
    w4.List1->setListIndex(row.column - 1);
    ASSERT_EQ(gVariableTypes(row.column), kDateType);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(w4.OrderX(i).Enabled());
    EXPECT_TRUE(w4.OrderX(optionOf(row.judged)).Value()) << "W4 as judged";
    EXPECT_EQ(w4.OrderText->Caption(), "as judged");
    if (row.choice) {
      w4.OrderX(optionOf(*row.choice)).setValue(false);
      w4.OrderX(optionOf(*row.choice)).setValue(true);
      EXPECT_EQ(w4.OrderText->Caption(), "as chosen");
      EXPECT_TRUE(w4.OrderX(optionOf(*row.choice)).Value());
    }
    EXPECT_EQ(w4.MessageBar->Caption(), row.bar) << "W4";
    const std::string w4Tip = w4.MessageBar->ToolTipText();
    EXPECT_NE(w4Tip.find(noteOfSelectedColumn(row.note)), std::string::npos) << "W4: " << w4Tip;
    std::string bar;
    std::string tip;
    createWithDefaults("Order" + std::to_string(made), [&](Form056& f) {
      bar = f.MessageBar->Caption();
      tip = f.MessageBar->ToolTipText();
    });
    const std::string name = gVariableNames(row.column);
    int16_t dimension = 0;
    for (int16_t d = 1; d <= gCube.Header.DimensionCount; ++d)
      if (gCube.DimensionNames(d) == name) dimension = d;
    ASSERT_GT(dimension, 0);
    std::vector<std::string> labels;
    for (int32_t v = 1; v <= gCube.DimensionValueCounts(dimension); ++v) labels.push_back(gCube.ValueLabels(v, dimension));
    EXPECT_EQ(labels, row.labels);
    EXPECT_NE(tip.find(row.note), std::string::npos) << "W56: " << tip;
    EXPECT_NE(bar.find("\"" + name + "\"" + row.built), std::string::npos) << "W56: " << bar;
    if (!row.noDates.empty()) {
      EXPECT_NE(tip.find(row.noDates), std::string::npos) << "W56: " << tip;
      EXPECT_NE(w4Tip.find(row.noDates), std::string::npos) << "W4: " << w4Tip;
    }
  }
  // The say is kept with the variables: another column clicked and back shows it, and choosing
  // the file again reads it as judged.
  const std::string path = writeLines("again.csv", kDayFirstFile);
  chooseInForm001(path);
  Form004& w4 = form<Form004>();
  w4.List1->setListIndex(0);
  w4.OrderX(optionOf(DateOrder::MonthFirst)).setValue(true);
  w4.List1->setListIndex(1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(w4.OrderX(i).Enabled()) << "a Numeric column";
  w4.List1->setListIndex(0);
  EXPECT_TRUE(w4.OrderX(optionOf(DateOrder::MonthFirst)).Value());
  EXPECT_EQ(w4.OrderText->Caption(), "as chosen");
  chooseInForm001(path);
  w4.List1->setListIndex(0);
  EXPECT_TRUE(w4.OrderX(optionOf(DateOrder::DayFirst)).Value());
  EXPECT_EQ(w4.OrderText->Caption(), "as judged");
}

// W3's box "Missing marks" shows the marks judged, and a list typed into it reads every column by
// it: the cube and the words of each row are the tool's by --missing (the shared table).
TEST_F(CreateCubeRoad, TheMissingMarksBoxReadsTheFileAsTheUserSays) {
  form<MDIForm1>();
  m001FillSVList();
  gShowSampleReadAgain = &m002DisplayForm003List;
  int made = 0;
  for (const MissingMarksSayCase& row : kMissingMarksSayCases) {
    SCOPED_TRACE(row.name);
    const std::string path = writeLines("marks" + std::to_string(++made) + ".csv", row.lines);
    chooseInForm001(path);
    Form003& w3 = form<Form003>();
    EXPECT_EQ(w3.MissingText->Text(), row.judged) << "W3 as judged";
    if (row.given) {
      w3.MissingText->setText(*row.given);
      int enter = 13;
      w3.MissingText->KeyDown(enter, 0);
      EXPECT_EQ(w3.MissingText->Text(), *row.given) << "W3";
      EXPECT_NE(w3.MissingText->ToolTipText().find(row.given->empty() ? "\" is empty" : "\" gives them"), std::string::npos)
          << "W3's tip";
    }
    std::string tip;
    createWithDefaults("Marks" + std::to_string(made), [&](Form056& f) { tip = f.MessageBar->ToolTipText(); });
    EXPECT_EQ(recordsOf(gCube), row.records);
    for (const std::string& line : row.said) EXPECT_NE(tip.find(line), std::string::npos) << line << "\nW56: " << tip;
  }
  // The say is kept for the file as Remove Quotes is: choosing it again reads it as judged.
  const std::string path = writeLines("again.csv", kStrandFile);
  chooseInForm001(path);
  Form003& w3 = form<Form003>();
  // Leaving the box as it shows the marks judged changes nothing; another list there is taken.
  w3.MissingText->LostFocus();
  EXPECT_EQ(w3.MissingText->ToolTipText().find("gives them"), std::string::npos) << w3.MissingText->ToolTipText();
  w3.MissingText->setText("-, +");
  w3.MissingText->LostFocus();
  ASSERT_NE(w3.MissingText->ToolTipText().find("as \"Missing marks\" gives them"), std::string::npos);
  chooseInForm001(path);
  EXPECT_EQ(w3.MissingText->Text(), "-");
  EXPECT_EQ(w3.MissingText->ToolTipText().find("gives them"), std::string::npos) << w3.MissingText->ToolTipText();
}

// W4's bar says how the selected column's dates read, in a few words, and its tip why: a column
// read day first, texts that are no date (with the forms read), and a column of texts that look
// like dates but are read as text.
TEST_F(CreateCubeRoad, W4SaysHowTheDatesOfAColumnRead) {
  form<MDIForm1>();
  m001FillSVList();
  const std::string formsRead =
      "the dates read are yyyy-mm-dd, yyyy/mm/dd, yyyy.mm.dd, yyyymmdd, m/d/yyyy and m/d/yy (d/m/yyyy and "
      "d/m/yy in a column that needs the day first, yy/m/d and yy-m-d in one that needs the year first), a "
      "two-digit year being one of 1930 to 2029, each with or without a time of day";
  const struct {
    const char* name;
    std::vector<std::string> lines;
    std::string listed;  // W4's row of the first column
    std::string bar;
    std::string tip;
  } rows[] = {
      {"day first",
       {"when,rain", "1/2/2019,1", "20/3/2019,2"},
       "1\twhen\tDate",
       " Dates read day first (d/m/yyyy)",
       R"x("20/3/2019" (line 3) reads only as day, month, year, and no date of the column reads only month first: the column is read day first (d/m/yyyy); if its dates are written otherwise, choose "year, month, day" or "month, day, year" for it in the Variables window (--date-order when=ymd or when=mdy))x"},
      {"a text that reads only day first among month-first dates",
       {"when,rain", "1/2/2019,1", "20/3/2019,2", "2/28/2019,3"},
       "1\twhen\tDate",
       " 1 invalid date text field",
       R"x(1 value of "when" is no date (first: line 3, column 1, "20/3/2019"): stored as missing; )x" + formsRead},
      {"every date reads either way, with two-digit years",
       {"when,rain", "1/1/85,1", "2/1/85,2"},
       "1\twhen\tDate",
       " Every date reads either way: month first",
       "every date of \"when\" reads either way: read month first, 2/1/85 as 1 February 1985; if its dates are written "
       "day first, choose \"day, month, year\" for it in the Variables window (--date-order when=dmy)\n2 dates of \"when\" "
       "write their year in two digits (first: \"1/1/85\", line 2, read as 1985): a two-digit year is one of 1930 to "
       "2029"},
      {"two-digit years",
       {"when,rain", "3/14/25,1", "3/15/25,2"},
       "1\twhen\tDate",
       R"x( Two-digit years: "3/14/25" read as 2025)x",
       R"x(2 dates of "when" write their year in two digits (first: "3/14/25", line 2, read as 2025): a two-digit year is one of 1930 to 2029)x"},
      {"dates of a form not read",
       {"when,rain", "31.12.2019,1", "1.1.2020,2"},
       "1\twhen\tCharacter",
       " Read as text, not as dates",
       R"x("31.12.2019" (line 2) looks like a date but is read as text: )x" + formsRead},
  };
  int made = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = writeLines("dates" + std::to_string(++made) + ".csv", row.lines);
    chooseInForm001(path);
    Form004& w4 = form<Form004>();
    EXPECT_EQ(w4.List1->List(0), row.listed);
    w4.List1->setListIndex(1);
    w4.List1->setListIndex(0);
    EXPECT_EQ(w4.MessageBar->Caption(), row.bar);
    EXPECT_EQ(w4.MessageBar->ToolTipText(), row.tip);
  }
}

// W4 says why a column of numbers or dates in a notation not read is text, with Remove Quotes
// where that reads it.
TEST_F(CreateCubeRoad, W4SaysWhyAColumnOfNumbersIsText) {
  form<MDIForm1>();
  m001FillSVList();
  const std::string most = ": most texts of the column are numbers or dates, and it is read as text";
  const struct {
    const char* name;
    std::vector<std::string> lines;
    std::string bar;
    std::string tip;
  } rows[] = {
      {"percents",
       {"rain,share", "1,12.5%", "2,3%"},
       " Read as text, not as numbers",
       R"x("12.5%" (line 2) is a number with a percent sign, which is not read)x" + most},
      {"numbers in quotes",
       {"rain,share", R"x(1,"12.5")x", R"x(2,"3")x"},
       " Read as text, not as numbers",
       R"x("12.5" (line 2) is a number or date in double quotes)x" + most +
           "; tick Remove Quotes (--remove-quotes) to read them"},
      {"a UTC offset after the time",
       {"rain,when", "1,2019-01-01T10:00:00+01:00", "2,2019-01-02T10:00:00+01:00"},
       " Read as text, not as dates",
       R"x("2019-01-01T10:00:00+01:00" (line 2) is a date and time with a UTC offset after the time, which is not read)x" +
           most},
  };
  // Every field in quotes: no measure, and the tip says why.
  chooseInForm001(writeLines("quoted.csv", {R"x("rain","share")x", R"x("1","12.5")x", R"x("2","3")x"}));
  EXPECT_EQ(form<Form004>().MessageBar->Caption(), " NO measures: a cube cannot be created");
  EXPECT_EQ(form<Form004>().MessageBar->ToolTipText(),
            R"x("rain" (column 1): "1" (line 2) is a number or date in double quotes)x" + most +
                "; tick Remove Quotes (--remove-quotes) to read them\n" +
                R"x("share" (column 2): "12.5" (line 2) is a number or date in double quotes)x" + most +
                "; tick Remove Quotes (--remove-quotes) to read them\n" + everyFieldQuotedNoteLine());
  // A header split at "|" whose lines split at "," too: the tip names the delimiter taken first,
  // as the build's refusal does.
  chooseInForm001(writeLines("pipes.csv", {"id,name|x,value", "1,a|7,1", "2,b|8,2"}));
  EXPECT_EQ(form<Form004>().MessageBar->Caption(), " NO measures: a cube cannot be created");
  EXPECT_EQ(form<Form004>().MessageBar->ToolTipText(),
            R"x(Fields split at "|" (Pipe); the lines hold "," (Comma) too, not taken as the delimiter)x"
            "\n"
            R"x("x,value" (column 2): "7,1" (line 2) writes "," as the decimal mark, which is read only in a file split by ";", tab or "," whose column writes every number so)x" +
                most);
  int made = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    chooseInForm001(writeLines("notations" + std::to_string(++made) + ".csv", row.lines));
    Form004& w4 = form<Form004>();
    EXPECT_EQ(w4.List1->List(1).substr(w4.List1->List(1).rfind('\t') + 1), "Character");
    w4.List1->setListIndex(0);
    w4.List1->setListIndex(1);
    EXPECT_EQ(w4.MessageBar->Caption(), row.bar);
    EXPECT_EQ(w4.MessageBar->ToolTipText(), row.tip);
  }
}

// How a column's numbers are read is said by W4 at the column and by W56 after the build, in
// the words of the make-cube tool: marks the file decided, a number written with other marks
// than its column's on its own line after the sample, numbers in quotes, and the quotes that
// names and texts keep.
TEST_F(CreateCubeRoad, W4AndW56SayHowNumbersAreReadAsTheToolDoes) {
  const std::string kKoreaKept =
      R"x(The texts in double quotes keep them (first: line 2, column 1, "Korea, Rep."), as Remove Quotes is off, though the names are written without them: tick Remove Quotes (--remove-quotes) to drop them (pandas, Python's csv module and spreadsheets quote only a text that holds the delimiter, a quote or a line break))x";
  form<MDIForm1>();
  m001FillSVList();
  std::vector<std::string> stray{"Town;Value"};
  for (int i = 0; i < 3000; ++i) stray.push_back(std::string(i % 2 ? "B" : "A") + ";" + std::to_string(i % 50) + ",25");
  stray[1501] = "A;1.5";
  const std::string otherMarks = R"x(; it is a number written with other marks than its column's, which writes its numbers with "," as the decimal mark)x";
  const std::string removeQuotes = "; it is a number in double quotes: tick Remove Quotes (--remove-quotes) to read it";
  const struct {
    const char* name;
    std::vector<std::string> lines;
    std::string bar;  // W4's, at column 2
    std::string tip;
    std::vector<std::string> notes;  // the build's, in W56's tip and from the tool
  } rows[] = {
      {"thousands points of a semicolon file",
       {"Town;Price", "A;1.500", "B;990", "C;2.000"},
       R"x( "1.500" read as 1500)x",
       R"x(This column writes its numbers with "." between groups of three digits and "," as the decimal mark: "1.500" read as 1500, its "." followed by three digits being either mark, read as the file groups (the file's other columns and its delimiter decide))x",
       {R"x(Column 2 ("Price") writes its numbers with "." between groups of three digits and "," as the decimal mark: "1.500" read as 1500, its "." followed by three digits being either mark, read as the file groups (the file's other columns and its delimiter decide))x"}},
      {"one stray point among decimal commas",
       stray,
       " 1 invalid numeric text field",
       R"x(This column writes its numbers with "," as the decimal mark: "0,25" read as 0.25)x"
       "\n"
       R"x(1 text is no number a cube can hold (first: line 1,502, "1.5"): stored as invalid)x" +
           otherMarks,
       {R"x(Column 2 ("Value") writes its numbers with "," as the decimal mark: "0,25" read as 0.25)x",
        R"x(1 value of "Value" is no number a cube can hold (first: line 1,502, column 2, "1.5"): stored as invalid)x" +
            otherMarks}},
      // As many days written yyyymmdd as other numbers: a measure, said at the column and by the
      // build alike.
      {"as many days as other numbers",
       {"x,d", "a,20190131", "b,20190201", "c,5", "e,7"},
       R"x( Read as numbers, not dates: "20190131")x",
       R"x(2 values of "d" are numbers of eight digits that read as a day written yyyymmdd (first: line 2, column 2, "20190131", 31 January 2019), as many as its other values: a column is read as dates only where such days are most of its values, so it is read as numbers; where they are dates, choose Date for it in the Variables window)x",
       {R"x(2 values of "d" are numbers of eight digits that read as a day written yyyymmdd (first: line 2, column 2, "20190131", 31 January 2019), as many as its other values: a column is read as dates only where such days are most of its values, so it is read as numbers; where they are dates, choose Date for it in the Variables window)x",
        R"x(2 values of "d" have more digits than single precision holds (first: line 2, column 2, "20190131"): stored rounded in the measure, where numbers that differ only in those digits (long ids) become one value; a dimension of the column keeps each number as written)x"}},
      {"grouped numbers quoted alone",
       {"Town,Price", R"x(A,"1,234")x", "B,999", "C,45", R"x(D,"12,500")x", "E,7"},
       " 2 invalid numeric text fields",
       R"x(2 texts are no number a cube can hold (first: line 2, "1,234"): stored as invalid)x" + removeQuotes,
       {R"x(2 values of "Price" are no number a cube can hold (first: line 2, column 2, "1,234"): stored as invalid)x" +
        removeQuotes}},
      // R's write.csv quotes every name and text, its row numbers too: read with Remove Quotes
      // off, as by default, they keep their quotes, which a column with nothing else to say and
      // the build say, with the way to drop them.
      {"R's write.csv, its names and texts quoted",
       {R"x("","rank","discipline","salary")x", R"x("1","Prof","B",139750)x", R"x("2","AsstProf","A",79750)x"},
       " Quotes kept: tick Remove Quotes",
       R"x(The names and texts in double quotes keep them (first: line 1, column 2, "rank"), as Remove Quotes is off: tick Remove Quotes (--remove-quotes) to drop them, as R's write.csv quotes every name and text)x",
       {R"x(Column 1 has no name in the header line: named "Column 1")x",
        R"x(The names and texts in double quotes keep them (first: line 1, column 2, "rank"), as Remove Quotes is off: tick Remove Quotes (--remove-quotes) to drop them, as R's write.csv quotes every name and text)x",
        R"x("Column 1" (column 1): "1" (line 2) is a number or date in double quotes: most texts of the column are numbers or dates, and it is read as text; tick Remove Quotes (--remove-quotes) to read them)x"}},
      // pandas' to_csv, Python's csv module and a spreadsheet's save quote a text only where it
      // holds the delimiter, a quote or a line break, and leave the names bare: read with Remove
      // Quotes off, those texts keep their quotes, said as R's are.
      {"a text quoted for its comma beside bare names",
       {"Country,Pop", R"x("Korea, Rep.",51.7)x", "France,67.4", R"x("Congo, Dem. Rep.",99.0)x"},
       " Quotes kept: tick Remove Quotes",
       kKoreaKept,
       {kKoreaKept}},
  };
  int made = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = writeLines("marks" + std::to_string(++made) + ".csv", row.lines);
    chooseInForm001(path);
    Form004& w4 = form<Form004>();
    w4.List1->setListIndex(0);
    w4.List1->setListIndex(1);
    EXPECT_EQ(w4.MessageBar->Caption(), row.bar);
    EXPECT_EQ(w4.MessageBar->ToolTipText(), row.tip);
    std::string tip;
    createWithDefaults("Marks" + std::to_string(made), [&](Form056& f) { tip = f.MessageBar->ToolTipText(); });
    std::string notes;
    for (const std::string& note : row.notes) notes += (notes.empty() ? "" : "\n") + note;
    EXPECT_EQ(tip, notes) << "W56";
    const ToolRun run = runMakeCube(folder, {path, folder + "/out/Tool" + std::to_string(made) + ".CUBE"});
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> said;
    for (const std::string& note : row.notes) said.push_back("morvane-make-cube: " + note);
    EXPECT_EQ(run.said, said) << "the tool";
  }
}

// W4 says of a column what the build will say of it, as soon as it opens: the first column's
// note without a click, NA apart from texts that are no number or no date, each counted over the
// whole file with its first line (past the sample's 1,000 data lines too), a date typed month
// first among day-first ones wherever it stands, the delimiter taken where the lines hold
// another, and R's bare NA of a text or logical column read as missing.
TEST_F(CreateCubeRoad, W4SaysWhatTheBuildSays) {
  form<MDIForm1>();
  m001FillSVList();
  std::vector<std::string> late{"rain,town"};
  for (int k = 2; k <= 1100; ++k)
    late.push_back((k == 3 || k == 1060 ? std::string("NA") : k == 1050 ? std::string("12abc") : std::to_string(k)) + ",A");
  // A Date column's texts after the sample: a word and an NA in a column of yyyy-mm-dd dates; a
  // date typed month first among day-first ones.
  std::vector<std::string> lateDates{"when,town"};
  std::vector<std::string> lateTypo{"when,town"};
  std::vector<std::string> lateTypoAndWord{"when,town"};
  for (int k = 2; k <= 1100; ++k) {
    lateDates.push_back((k == 1050 ? std::string("soon") : k == 1060 ? std::string("NA") : "2019-01-0" + std::to_string(k % 9 + 1)) + ",A");
    lateTypo.push_back((k == 1070 ? std::string("2/13/2019") : std::to_string(13 + k % 15) + "/1/2019") + ",A");
    lateTypoAndWord.push_back(k == 1080 ? "later,A" : lateTypo.back());
  }
  const std::string formsRead(kDateFormsRead);
  const struct {
    const char* name;
    std::vector<std::string> lines;
    std::string bar;  // W4's, before any click
    std::string tip;
  } rows[] = {
      {"NA apart from a word, after the sample too",
       late,
       " 1 invalid numeric text field; 2 NA texts",
       "1 text is no number a cube can hold (first: line 1,050, \"12abc\"): stored as invalid\n"
       R"x(2 values of "rain" are NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 3, column 1, "NA"): stored as invalid)x"},
      {"a date column's word and NA after the sample",
       lateDates,
       " 1 invalid date text field; 1 NA text",
       R"x(1 value of "when" is no date (first: line 1,050, column 1, "soon"): stored as missing; )x" + formsRead +
           "\n" R"x(1 value of "when" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 1,060, column 1, "NA"): stored as missing)x"},
      {"a date typed month first among day-first ones, after the sample",
       lateTypo,
       " Day first; 1 date month first, no date",
       R"x(1,098 dates read only as day, month, year (first: "15/1/2019", line 2) and 1 reads only month first (first: "2/13/2019", line 1,070): the column is read day first (d/m/yyyy), as most of its dates prove, and that date is no date, stored as missing; if its dates are written otherwise, choose "year, month, day" or "month, day, year" for it in the Variables window (--date-order when=ymd or when=mdy))x"
       "\n" R"x(1 value of "when" is no date (first: line 1,070, column 1, "2/13/2019"): stored as missing; )x" + formsRead},
      // With another text no date, the bar counts both as the build does; the tip tells them apart.
      {"a date typed month first and a word among day-first dates",
       lateTypoAndWord,
       " 2 invalid date text fields",
       R"x(1,097 dates read only as day, month, year (first: "15/1/2019", line 2) and 1 reads only month first (first: "2/13/2019", line 1,070): the column is read day first (d/m/yyyy), as most of its dates prove, and that date is no date, stored as missing; if its dates are written otherwise, choose "year, month, day" or "month, day, year" for it in the Variables window (--date-order when=ymd or when=mdy))x"
       "\n" R"x(2 values of "when" are no date (first: line 1,070, column 1, "2/13/2019"): stored as missing; )x" + formsRead},
      {"a mark for missing numbers",
       {"rain,town", "?,A", "2,B", "?,C", "4,D"},
       R"x( "?" read as missing)x",
       R"x("?", the column's one mark beside its numbers, is read as its mark for a missing number: stored as missing)x"},
      // A "|" in a data line too: named; in the header alone it would not be.
      {"the delimiter taken",
       {"name,P>|z|,x", "A|B,1,2", "C,3,4"},
       " Split at Comma, not Pipe",
       R"x(Fields split at "," (Comma); the lines hold "|" (Pipe) too, not taken as the delimiter)x"},
      // R quotes every text and writes a missing one as a bare NA, a logical TRUE, FALSE and a
      // bare NA: missing, as the build stores and says it.
      {"R's bare NA beside quoted texts",
       {R"x("town","rain")x", R"x("Oslo",1.5)x", "NA,2.5"},
       R"x( 1 NA of "town" missing)x",
       R"x(1 value of "town" is NA written without quotes in a column whose texts are all quoted, as R writes a missing text (first: line 3, column 1, "NA"): stored as missing; a quoted "NA" stays a value)x"},
      {"R's bare NA among TRUE and FALSE",
       {R"x("wet","rain")x", "TRUE,1.5", "NA,2.5", "FALSE,0"},
       R"x( 1 NA of "wet" missing)x",
       R"x(1 value of "wet" is NA in a column of TRUE and FALSE, as R writes a missing logical (first: line 3, column 1, "NA"): stored as missing)x"},
      // A file of bare texts (readr's, write.table(quote=FALSE)'s) writes a missing text as NA.
      {"a plain file's NA beside texts",
       {"town,rain", "Oslo,1.5", "NA,2.5"},
       R"x( 1 NA of "town" missing)x",
       R"x(1 value of "town" is NA written without quotes, as R's readr and write.table and a spreadsheet's save write a missing text (first: line 3, column 1, "NA"): stored as missing; a quoted "NA" stays a value)x"},
      // A database's missing texts, and NA among country codes, said at the column as the build
      // says them.
      {"mariadb -B's NULL",
       {"Comments\tmass", "NULL\t3750", "Adult not sampled.\t3800", "NULL\t4500"},
       R"x( 2 NULLs of "Comments" missing)x",
       R"x(2 values of "Comments" are NULL written without quotes, as a database's batch output writes a missing value (first: line 2, column 1, "NULL"): stored as missing, the column writing no NA or \N for its missing texts; a quoted "NULL" stays a value)x"},
      {"PostgreSQL's \\N",
       {"name\tmass", "Anna\t3.5", "\\N\t4", "Bob\t4.5"},
       R"x( 1 \N of "name" missing)x",
       R"x(1 value of "name" is \N, as PostgreSQL's COPY and MariaDB's exports write a missing value (first: line 3, column 1, "\N"): stored as missing)x"},
      {"NA among country codes",
       {"iso2,pop", "FR,67", "NA,2.6", "DE,83"},
       R"x( 1 NA of "iso2" kept as a value)x",
       R"x(1 value of "iso2" is NA in a column whose other texts are all two capital letters, as country codes write Namibia (first: line 3, column 1, "NA"): kept as the value "NA"; where it stands for a missing text, write it as an empty field)x"},
      // A strand's "-" among "+" and "-" where the number column writes "-" for a missing value:
      // a value of its column, said by the missing marks' sentence as the build says it.
      {"a strand's \"-\" beside \"-\" for a missing number",
       {"strand,x", "+,1.5", "-,-", "+,3.5", "-,4"},
       R"x( 2 "-" of "strand" kept as a value)x",
       R"x(2 values of "strand" are "-" among the column's few symbols, as a strand or a test result writes + and -, though the file's number columns write it for a missing value (first: line 3, column 1, "-"): kept as the value "-"; to read it as missing, set "Missing marks" to "-" (--missing -))x"},
      // The line is said by W56 and W3's buttons; W4 opens on the first column's note.
      {"a line naming the delimiter above the header",
       {"sep=;", "rain;town", "1,5;A", "2;B"},
       R"x( "1,5" read as 1.5)x",
       R"x(This column writes its numbers with "," as the decimal mark: "1,5" read as 1.5)x"},
  };
  int made = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    chooseInForm001(writeLines("says" + std::to_string(++made) + ".csv", row.lines));
    Form004& w4 = form<Form004>();
    EXPECT_EQ(w4.MessageBar->Caption(), row.bar);
    EXPECT_EQ(w4.MessageBar->ToolTipText(), row.tip);
  }
  // W3's buttons show the delimiter the last file's line 1 named.
  EXPECT_TRUE(form<Form003>().DelimX(1).Value());
}

// A column made Date whose texts are of a form not read gives its dimension no value: the refusal
// in W56's bar is said with what reading met, the texts that gave no date and the forms read.
TEST_F(CreateCubeRoad, W56SaysWhyADateDimensionHasNoValue) {
  form<MDIForm1>();
  m001FillSVList();
  chooseInForm001(writeLines("dots.csv", {"when,rain", "31.12.2019,1", "1.1.2020,2"}));
  Form004& w4 = form<Form004>();
  w4.List1->setListIndex(0);
  w4.TypeX(kDateType).setValue(true);
  ASSERT_EQ(gVariableTypes(1), kDateType);
  std::string bar;
  std::string tip;
  createWithDefaults(
      "Dots",
      [&](Form056& f) {
        bar = f.MessageBar->Caption();
        tip = f.MessageBar->ToolTipText();
      },
      {}, true);
  EXPECT_EQ(bar, " All dimension values invalid or missing ... cube cannot be created");
  EXPECT_EQ(tip, R"x(2 values of "when" are no date (first: line 2, column 1, "31.12.2019"): stored as missing; )x" +
                     std::string(kDateFormsRead));
}

// A file cut short while W56 reads it is refused in W56's bar, its tip saying how it changed; no
// cube is made and the cube that was open stays.
TEST_F(CreateCubeRoad, W56RefusesAFileChangedWhileItIsRead) {
  form<MDIForm1>();
  m001FillSVList();
  const std::string path = writeWeather(5000);
  chooseInForm001(path);
  const std::string openCube = gCubeFilePath;
  const uintmax_t bytes = std::filesystem::file_size(path);
  std::string bar;
  std::string tip;
  ModalDriver::script<Form005>(5, [&](Form005& f) { f.NextButton->click(); });
  ModalDriver::script<Form007>(7, [&](Form007& f) { f.NextButton->click(); });
  ModalDriver::script<Form006>(6, [&](Form006& f) {
    f.Text1->setText("Cut");
    f.CreateButton->click();
    f.CreateButton->click();
  });
  ModalDriver::script<Form056>(56, [&](Form056& f) {
    // Another program cuts the file at the build's first progress call, between batches of lines.
    const auto shown = gBuildProgressHook;
    bool cut = false;
    gBuildProgressHook = [&](const std::string& text) {
      if (!cut) std::filesystem::resize_file(path, bytes / 2), cut = true;
      shown(text);
    };
    f.StartButton->click();
    gBuildProgressHook = shown;
    bar = f.MessageBar->Caption();
    tip = f.MessageBar->ToolTipText();
    EXPECT_FALSE(f.DoneButton->Enabled());
    f.Unload();
  });
  form<Form003>().CreateButton->click();
  EXPECT_EQ(bar, kFileChangedMessage);
  EXPECT_TRUE(tip.starts_with("The file changed while it was read (" + vbFormat(int64_t(bytes), "#,###,###,###,##0") +
                              " bytes when reading began, " + vbFormat(int64_t(bytes / 2), "#,###,###,###,##0") +
                              " when it ended)"))
      << tip;
  EXPECT_EQ(gCubeFilePath, openCube);
}

// A byte that no text holds past the sample: W3 shows the sample's lines, W4 refuses the file as
// its read of the whole file meets the byte, and W56 refuses a build that meets one the file has
// gained since W4 read it. Each bar names the byte's offset; no cube is made.
TEST_F(CreateCubeRoad, AByteNoTextHoldsPastTheSampleIsRefusedInW4AndW56) {
  form<MDIForm1>();
  m001FillSVList();
  std::vector<std::string> lines{"town,rain"};
  for (int k = 0; k < 1200; ++k) lines.push_back("A," + std::to_string(k % 10));
  std::vector<std::string> late = lines;
  late[1150] = "B\x01,3";  // line 1,151: 11 bytes before it, then 1,149 lines of 5 bytes
  const std::string path = writeLines("late.csv", late);
  chooseInForm001(path);
  EXPECT_EQ(form<Form003>().MessageBar->Caption(), "") << "W3";
  EXPECT_EQ(wholeText(*form<Form004>().MessageBar), namingTextFile(" Not a text file (byte 0x01 at offset 5,757)", path))
      << "W4";
  EXPECT_FALSE(form<Form003>().CreateButton->Enabled());

  const std::string clean = writeLines("clean.csv", lines);
  chooseInForm001(clean);
  EXPECT_EQ(form<Form004>().MessageBar->Caption(), "") << "W4";
  const std::string openCube = gCubeFilePath;
  std::ofstream(clean, std::ios::binary | std::ios::app) << "C,\x7F\r\n";  // line 1,202 after 1,201 lines
  std::string bar;
  createWithDefaults(
      "Binary",
      [&](Form056& f) {
        bar = wholeText(*f.MessageBar);
        EXPECT_FALSE(f.DoneButton->Enabled());
      },
      {}, true);
  EXPECT_EQ(bar, namingTextFile(" Not a text file (byte 0x7F at offset 6,013)", clean)) << "W56";
  EXPECT_EQ(gCubeFilePath, openCube);
}

// A build whose chosen columns give no measure is refused in W56's bar; its tip says what the
// columns were, so that the user sees which to make a measure.
TEST_F(CreateCubeRoad, W56SaysWhyABuildHasNoMeasure) {
  gChoiceCount = 2;
  for (auto* flags : {&gChoiceTypes, &gChoiceDimenFlags, &gChoiceMeasFlags, &gChoiceVariableNumbers})
    flags->ReDim(1, 2);
  gChoiceNames.ReDim(1, 2);
  const struct {
    const char* name;
    int16_t type;
  } choices[] = {{"Town", kCharacterType}, {"Rain", kNumericType}};
  for (int16_t k = 1; k <= 2; ++k) {
    gChoiceNames(k) = choices[k - 1].name;
    gChoiceTypes(k) = choices[k - 1].type;
    gChoiceDimenFlags(k) = 1;
    gChoiceMeasFlags(k) = 0;
    gChoiceVariableNumbers(k) = k;
  }
  gSampleLineCount = 0;
  gBuildPaused = gBuildEndRequested = 0;
  m006InitForm056();
  Form056& w = form<Form056>();
  gBuildStarted = 0;
  w.StartButton->click();
  EXPECT_EQ(w.MessageBar->Caption(), " NO measures: a cube cannot be built");
  EXPECT_EQ(w.MessageBar->ToolTipText(),
            R"x(Columns chosen: 1 Character ("Town"), 1 Numeric with Meas? NO ("Rain"); a measure needs a Numeric or Date column)x");
}

// What a cube holds, line by line, so that two cubes compare with a readable difference: each
// dimension with its type and values, each measure with its type and values.
std::vector<std::string> cubeContents(const CubeRecord& cube) {
  std::vector<std::string> lines;
  for (int16_t d = 1; d <= cube.Header.DimensionCount; ++d) {
    std::string line = "dimension " + cube.DimensionNames(d) + " (" + dataTypeName(cube.DimensionDataTypes(d)) + "):";
    for (int32_t v = 1; v <= cube.DimensionValueCounts(d); ++v) line += " " + cube.ValueLabels(v, d);
    lines.push_back(line);
  }
  for (int16_t m = 1; m <= cube.Header.MeasureCount; ++m) {
    std::string line = "measure " + cube.MeasureNames(m) + " (" + dataTypeName(cube.MeasureDataTypes(m)) + "):";
    for (int32_t r = 1; r <= cube.Header.RecordCount; ++r) line += " " + std::to_string(cube.MeasureValues(r, m));
    lines.push_back(line);
  }
  return lines;
}

// "Remove Quotes" on a file as R's write.csv writes it (its row names headed "" and quoted, its
// texts quoted, its numbers bare): the names of the variables read as the values do, in every
// window of the road and in the cube, from the moment the box is ticked or cleared, and a type
// the user chose in W4 stays. Where the user chose no type, the cube equals the one the make-cube
// tool makes of the same file, with --remove-quotes when the box is ticked.
TEST_F(CreateCubeRoad, RemoveQuotesNamesTheVariablesAsTheValuesRead) {
  form<MDIForm1>();
  m001FillSVList();
  const std::string path = folder + "/pigment.csv";
  {
    std::ofstream out(path, std::ios::binary);
    out << "\"\",\"strength\",\"batch\",\"cask\",\"sample\"\n";
    for (int i = 1; i <= 12; ++i) {
      const char batch = char('A' + (i - 1) / 3);
      const char cask = char('a' + (i - 1) % 3);
      out << '"' << i << "\"," << 58 + i % 7 << ".4,\"" << batch << "\",\"" << cask << "\",\"" << batch << ':'
          << cask << "\"\n";
    }
  }
  enum class Act { Tick, Untick, Select, ChooseType, RepeatOn };
  struct Step {
    Act act;
    int arg = 0;  // the variable selected (1-based) or the type chosen
  };
  enum class Tool { None, KeepQuotes, RemoveQuotes };
  const std::vector<std::string> clean{"Column 1", "strength", "batch", "cask", "sample"};
  // The name made for the row names' "" is the program's own: never in quotes.
  const std::vector<std::string> quoted{"Column 1", "\"strength\"", "\"batch\"", "\"cask\"", "\"sample\""};
  const struct Road {
    const char* name;
    std::vector<Step> steps;  // in W3 and W4, after the file is chosen
    std::vector<std::string> names;
    std::vector<std::string> types;
    int16_t selected;  // the variable W4 selects before Create
    Tool tool;         // the tool's cube this road's cube equals
    std::vector<std::string> dimensions;
    std::vector<std::string> measures;
  } roads[] = {
      {"TickedBeforeAnythingElse", {{Act::Tick}}, clean, {"Numeric", "Numeric", "Character", "Character", "Character"},
       1, Tool::RemoveQuotes, {"batch", "cask", "sample"}, {"Column 1", "strength"}},
      {"TickedAfterW4ShowedTheNames", {{Act::Select, 3}, {Act::Select, 2}, {Act::Tick}}, clean,
       {"Numeric", "Numeric", "Character", "Character", "Character"}, 2, Tool::RemoveQuotes,
       {"batch", "cask", "sample"}, {"Column 1", "strength"}},
      {"TickedThenAClickInW4", {{Act::Tick}, {Act::Select, 3}}, clean,
       {"Numeric", "Numeric", "Character", "Character", "Character"}, 3, Tool::RemoveQuotes,
       {"batch", "cask", "sample"}, {"Column 1", "strength"}},
      {"TickedAndClearedAgain", {{Act::Tick}, {Act::Select, 4}, {Act::Untick}}, quoted,
       {"Character", "Numeric", "Character", "Character", "Character"}, 4, Tool::KeepQuotes,
       {"Column 1", "\"batch\"", "\"cask\"", "\"sample\""}, {"\"strength\""}},
      {"TypeChosenBeforeTheTickKept", {{Act::Select, 2}, {Act::ChooseType, kCharacterType}, {Act::Tick}}, clean,
       {"Numeric", "Character", "Character", "Character", "Character"}, 2, Tool::None,
       {"strength", "batch", "cask", "sample"}, {"Column 1"}},
      {"TypeChosenAfterTheTickKeptThroughAnotherTick",
       {{Act::Tick}, {Act::Select, 1}, {Act::ChooseType, kCharacterType}, {Act::Untick}, {Act::Tick}}, clean,
       {"Character", "Numeric", "Character", "Character", "Character"}, 1, Tool::None,
       {"Column 1", "batch", "cask", "sample"}, {"strength"}},
      {"TypeGivenByRepeatKept", {{Act::Select, 3}, {Act::RepeatOn}, {Act::Select, 2}, {Act::Tick}}, clean,
       {"Numeric", "Character", "Character", "Character", "Character"}, 2, Tool::None,
       {"strength", "batch", "cask", "sample"}, {"Column 1"}},
  };
  int built = 0;
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    gRepeatMode = 0;
    chooseInForm001(path);
    Form003& w3 = form<Form003>();
    Form004& w4 = form<Form004>();
    ASSERT_EQ(w3.QuoteCheck->Value(), 0);
    for (const Step& step : road.steps) {
      switch (step.act) {
        case Act::Tick: w3.QuoteCheck->setValue(1); break;
        case Act::Untick: w3.QuoteCheck->setValue(0); break;
        case Act::Select: w4.List1->setListIndex(step.arg - 1); break;
        case Act::ChooseType: w4.TypeX(step.arg).setValue(true); break;
        case Act::RepeatOn: w4.RepeatCheck->setValue(1); break;
      }
    }
    std::vector<std::string> inW3;
    for (int k = 1; k <= 5; ++k) inW3.push_back(w3.List1->ColHeaderText(k));
    const std::vector<std::string> inW4 = listColumn(*w4.List1, 1);
    EXPECT_EQ(listColumn(*w4.List1, 2), road.types);
    EXPECT_EQ(gSelectedVariable, road.selected);
    EXPECT_EQ(w4.List1->ListIndex(), road.selected - 1);
    // The values of the batch column, as W3 shows them, read as its name does.
    EXPECT_EQ(w3.List1->CellText(0, 3), road.names == clean ? "A" : "\"A\"");

    const ListedOnTheRoad listed = createWithDefaults(road.name);
    ASSERT_EQ(gCubeFilePath, folder + "/out/" + road.name + ".CUBE");
    ++built;
    const std::vector<std::string> dimensions = namesOf(gCube.DimensionNames, gCube.Header.DimensionCount);
    const std::vector<std::string> measures = namesOf(gCube.MeasureNames, gCube.Header.MeasureCount);

    const struct {
      const char* where;
      std::vector<std::string> listed;
      std::vector<std::string> expected;
    } lists[] = {
        {"W3's column headers", inW3, road.names},   {"W4's variables", inW4, road.names},
        {"W5's variables", listed.inW5, road.names}, {"W7's choices", listed.inW7, road.names},
        {"the cube's dimensions", dimensions, road.dimensions}, {"the cube's measures", measures, road.measures},
    };
    for (const auto& l : lists) EXPECT_EQ(l.listed, l.expected) << l.where;

    if (road.tool == Tool::None) continue;
    const std::string toolCube = folder + "/out/" + road.name + " by the tool.CUBE";
    std::vector<std::string> arguments;
    if (road.tool == Tool::RemoveQuotes) arguments.push_back("--remove-quotes");
    arguments.push_back(path);
    arguments.push_back(toolCube);
    const ToolRun run = runMakeCube(folder, arguments);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(cubeContents(gCube), cubeContents(readCubeBack(toolCube)));
  }
  EXPECT_EQ(built, int(std::size(roads)));
}

// A file whose every field is in double quotes, names too (pandas' QUOTE_ALL), read with Remove
// Quotes off: W3's bar, over the box, says that ticking it drops them, W4's refusal for want of
// a measure says why in its tip; ticked, W3 says so no longer, and cleared again, says it again.
// One bare field among them, and nothing is said.
TEST_F(CreateCubeRoad, W3SaysWhenEveryFieldIsQuoted) {
  form<MDIForm1>();
  m001FillSVList();
  const std::string path = folder + "/quote_all.csv";
  std::ofstream(path, std::ios::binary) << "\"town\",\"rain\"\n\"A\",\"1.5\"\n\"B\",\"\"\n\"C\",\"2.25\"\n";
  chooseInForm001(path);
  Form003& w3 = form<Form003>();
  Form004& w4 = form<Form004>();
  const std::string said = everyFieldQuotedNoteLine();
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(w3.MessageBar->Caption(), kEveryFieldQuotedMessage);
  EXPECT_EQ(w3.MessageBar->ToolTipText(), said);
  EXPECT_EQ(w4.MessageBar->Caption(), " NO measures: a cube cannot be created");
  EXPECT_NE(w4.MessageBar->ToolTipText().find(said), std::string::npos) << w4.MessageBar->ToolTipText();
  w3.QuoteCheck->setValue(1);
  EXPECT_EQ(w3.MessageBar->Caption(), "");
  EXPECT_EQ(everyFieldQuotedNoteLine(), "");
  EXPECT_EQ(listColumn(*w4.List1, 2), (std::vector<std::string>{"Character", "Numeric"}));
  w3.QuoteCheck->setValue(0);
  EXPECT_EQ(w3.MessageBar->Caption(), kEveryFieldQuotedMessage);

  const std::string oneBare = folder + "/one_bare.csv";
  std::ofstream(oneBare, std::ios::binary) << "\"town\",\"rain\"\n\"A\",\"x\"\n\"B\",y\n";
  chooseInForm001(oneBare);
  // Its names and texts keep their quotes, which the bar says in place of the note that went.
  EXPECT_EQ(w3.MessageBar->Caption(), " Quotes kept: tick Remove Quotes");
  EXPECT_EQ(everyFieldQuotedNoteLine(), "");
}

// R's write.csv quotes every name and text: read with Remove Quotes off, as the box is by
// default, they keep their quotes, which W3's bar says with the way to drop them; ticked, the bar
// says nothing of them, and unticked again it says it again. A file whose names and texts are bare
// says nothing so; one whose names are bare and whose texts are quoted only where they hold the
// delimiter, as pandas writes them, says it of those texts.
TEST_F(CreateCubeRoad, W3SaysThatTheQuotesOfNamesAndTextsAreKept) {
  form<MDIForm1>();
  m001FillSVList();
  const std::string path = folder + "/salaries.csv";
  std::ofstream(path, std::ios::binary) << "\"rank\",\"discipline\",\"salary\"\n\"Prof\",\"B\",139750\n"
                                           "\"AsstProf\",\"A\",79750\n";
  chooseInForm001(path);
  Form003& w3 = form<Form003>();
  EXPECT_EQ(w3.MessageBar->Caption(), " Quotes kept: tick Remove Quotes");
  EXPECT_EQ(w3.MessageBar->ToolTipText(),
            R"x(The names and texts in double quotes keep them (first: line 1, column 1, "rank"), as Remove Quotes is off: tick Remove Quotes (--remove-quotes) to drop them, as R's write.csv quotes every name and text)x");
  w3.QuoteCheck->setValue(1);
  EXPECT_EQ(w3.MessageBar->Caption(), "");
  EXPECT_EQ(gVariableNames(1), "rank");
  w3.QuoteCheck->setValue(0);
  EXPECT_EQ(w3.MessageBar->Caption(), " Quotes kept: tick Remove Quotes");
  const std::string bare = folder + "/bare.csv";
  std::ofstream(bare, std::ios::binary) << "rank,salary\nProf,139750\nAsstProf,79750\n";
  chooseInForm001(bare);
  EXPECT_EQ(w3.MessageBar->Caption(), "");
  const std::string some = folder + "/countries.csv";
  std::ofstream(some, std::ios::binary) << "Country,Pop\nFrance,67.4\n\"Korea, Rep.\",51.7\n";
  chooseInForm001(some);
  EXPECT_EQ(w3.MessageBar->Caption(), " Quotes kept: tick Remove Quotes");
  EXPECT_EQ(w3.MessageBar->ToolTipText(),
            R"x(The texts in double quotes keep them (first: line 3, column 1, "Korea, Rep."), as Remove Quotes is off, though the names are written without them: tick Remove Quotes (--remove-quotes) to drop them (pandas, Python's csv module and spreadsheets quote only a text that holds the delimiter, a quote or a line break))x");
  w3.QuoteCheck->setValue(1);
  EXPECT_EQ(w3.MessageBar->Caption(), "");
  w3.QuoteCheck->setValue(0);
  EXPECT_EQ(w3.MessageBar->Caption(), " Quotes kept: tick Remove Quotes");
}

// A double-click on a file in W1 is two clicks on its row, the second reading the file again:
// what W3's bar says of the file stays said; only where it says nothing does it say the refresh.
TEST_F(CreateCubeRoad, W3SaysWhatItSaysOfAFileAfterADoubleClickOnIt) {
  form<MDIForm1>();
  m001FillSVList();
  struct Row {
    const char* name;
    const char* bytes;
    std::string bar;
  };
  const Row rows[] = {
      {"every field in quotes", "\"town\",\"rain\"\n\"A\",\"1.5\"\n\"B\",\"2.25\"\n", kEveryFieldQuotedMessage},
      {"columns aligned by blanks", "year   value\n1990    12.5\n1991     3\n", kNoDelimiterMessage},
      {"fields split by one blank", "\"town\" \"rain\"\n\"1\" \"A\" 1.5\n\"2\" \"B\" 2.25\n",
       kFieldsSplitByOneBlankMessage},
      {"a comment above the names", "# rain by town\ntown,rain\nA,1.5\nB,2.25\n",
       " 1 comment line skipped: names on line 2"},
      {"nothing to say", "town,rain\nA,1.5\nB,2.25\n", " Text File Refreshed"},
  };
  int file = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = folder + "/twice" + std::to_string(++file) + ".csv";
    std::ofstream(path, std::ios::binary) << row.bytes;
    storeControlPath(gControl.TextFilePath, "");
    storeControlPath(gControl.TextFolder, folder + "/");
    m002StartUpForm001();
    Form001& w1 = form<Form001>();
    int at = -1;
    for (int i = 0; i < w1.List1->ListCount(); ++i)
      if (w1.List1->CellText(i, 1) == std::filesystem::path(path).filename().string()) at = i;
    ASSERT_GE(at, 0);
    clickListRow(*w1.List1, at);
    ASSERT_EQ(gTextFilePath, path);
    clickListRow(*w1.List1, at);
    const QPointF inRow(5, w1.List1->view()->viewport()->height() / 2.0);
    QMouseEvent twice(QEvent::MouseButtonDblClick, inRow, w1.List1->view()->viewport()->mapToGlobal(inRow),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w1.List1->view()->viewport(), &twice);
    EXPECT_EQ(gTextFilePath, path);
    EXPECT_EQ(form<Form003>().MessageBar->Caption(), row.bar);
  }
}

// W3's status line names the file and the delimiter whole at every width: a path too long for
// the bar loses letters from its middle, never the file's name or the delimiter.
TEST_F(CreateCubeRoad, W3StatusLineShortensALongPathInItsMiddle) {
  // A folder of its own, whose name is short (the fixture's names the test). A temporary folder of
  // a long name (TMPDIR set to a folder of the run's own) would make the short path long: the
  // system's /tmp then holds it.
  std::filesystem::path temp = std::filesystem::temp_directory_path();
  if (temp.string().size() > 4 && std::filesystem::is_directory("/tmp")) temp = "/tmp";
  const std::string base = (temp / ("mw3-" + std::to_string(::getpid()))).string();
  const std::string deep = base + "/Measurements from the northern stations/collected from 2019 to 2024";
  std::filesystem::create_directories(deep);
  const struct {
    const char* name;
    std::string path;
    int width;  // twips, 0: the opening width
    bool shortened;
  } cases[] = {{"short path", base + "/data.csv", 0, false},
               {"long path", deep + "/data.csv", 0, true},
               {"long path, narrowest window", deep + "/data.csv", 6615, true},
               {"long path, wide window", deep + "/data.csv", 15000, false}};
  for (const auto& c : cases) {
    std::ofstream(c.path) << "a,b\n1,2\n";
    gTextFilePath = c.path;
    Form003& w = form<Form003>();
    if (c.width) w.Move(w.Left(), w.Top(), c.width, w.Height());
    m002InitForm003(true);
    const std::string whole = " File \"" + c.path + "\" parsed with the Comma delimiter";
    const std::string shown = w.StatusBar->Caption();
    EXPECT_EQ(wholeText(*w.StatusBar), whole) << c.name;
    EXPECT_EQ(shown != whole, c.shortened) << c.name << ": " << shown;
    EXPECT_EQ(shown.rfind(" File \"/", 0), 0u) << c.name << ": " << shown;
    EXPECT_TRUE(shown.ends_with("/data.csv\" parsed with the Comma delimiter")) << c.name << ": " << shown;
    std::vector<std::string> cut;
    setCaptionOverflowObserver([&](const QWidget*, const QString& text, QSize, QSize) { cut.push_back(text.toStdString()); });
    w.client()->grab();
    setCaptionOverflowObserver({});
    EXPECT_TRUE(cut.empty()) << c.name << ": " << (cut.empty() ? "" : cut.front());
    w.forceUnload();
  }
  std::filesystem::remove_all(base);
}

TEST_F(CreateCubeRoad, CancelAfterAPauseLeavesNoCubeAndKeepsThePreviousOne) {
  // The previous cube, built and opened with the program's own code.
  const std::string previousText = folder + "/small.csv";
  {
    std::ofstream out(previousText, std::ios::binary);
    out << "k,v\r\na,1\r\nb,2\r\n";
  }
  const std::string previousCube = folder + "/out/Previous.CUBE";
  std::string message;
  ASSERT_EQ(makeCubeFileWithDefaults(previousText, previousCube, message), 0) << message;
  gCubeFilePath = previousCube;
  gCubeFolder = folder + "/out/";
  storeControlPath(gControl.CubeFilePath, previousCube);
  int16_t status = 0;
  m007LoadCube(status, message);
  ASSERT_EQ(status, 0) << message;
  ASSERT_EQ(gCube.Header.RecordCount, 2);

  chooseInForm001(writeWeather(1500));
  bool cancelled = false;
  scriptToBuild([&](Form056& f) {
    enterStopLimit(f, "1000");
    f.StartButton->click();
    ASSERT_TRUE(f.CancelButton->Enabled());
    f.CancelButton->click();
    cancelled = true;
  });
  form<Form003>().CreateButton->click();
  ASSERT_TRUE(cancelled);
  EXPECT_FALSE(FormRegistry::isLoaded(56));
  EXPECT_FALSE(std::filesystem::exists(newCubePath()));
  EXPECT_EQ(gCubeFilePath, previousCube);
  EXPECT_EQ(gCube.Header.RecordCount, 2);
  EXPECT_EQ(recordCount(), 2);
}

// In W5 a plain click leaves one variable out or takes it back, and keeps every other choice:
// W7 then lists the variables that stayed selected.
TEST_F(CreateCubeRoad, W5ClicksChooseVariablesOneByOne) {
  chooseInForm001(writeWeather(20));
  ModalDriver::script<Form005>(5, [](Form005& f) {
    ASSERT_EQ(selectedListRows(*f.List1), (std::vector<int>{0, 1, 2}));
    clickListRow(*f.List1, 1);
    EXPECT_EQ(selectedListRows(*f.List1), (std::vector<int>{0, 2}));
    clickListRow(*f.List1, 0);
    clickListRow(*f.List1, 1);
    EXPECT_EQ(selectedListRows(*f.List1), (std::vector<int>{1, 2}));
    f.NextButton->click();
  });
  std::vector<std::string> listed;
  ModalDriver::script<Form007>(7, [&](Form007& f) {
    for (int r = 0; r < f.List1->ListCount(); ++r) listed.push_back(f.List1->CellText(r, 1));
    f.CancelButton->click();
  });
  form<Form003>().CreateButton->click();
  EXPECT_EQ(listed, (std::vector<std::string>{"temp", "day"}));
}

// W7 of a new file starts at its first row, wherever the user left W7 of the file before:
// Dimen? then marks the variable the boxes show, not the row number kept from the other file.
TEST_F(CreateCubeRoad, W7OfASecondFileStartsAtItsFirstRow) {
  struct Row {
    const char* name;
    int lastRow;  // the row clicked in the first file's W7 (0-based)
    bool sameFileAgain;
  };
  const Row rows[] = {
      {"the last row of a longer file", 2, false},
      {"a middle row of a longer file", 1, false},
      {"the same file read again", 2, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    chooseInForm001(writeWeather(20));
    ModalDriver::script<Form005>(5, [](Form005& f) { f.NextButton->click(); });
    ModalDriver::script<Form007>(7, [&](Form007& f) {
      clickListRow(*f.List1, row.lastRow);
      f.CancelButton->click();
    });
    form<Form003>().CreateButton->click();
    ASSERT_EQ(gCurrentChoice, row.lastRow + 1);

    chooseInForm001(row.sameFileAgain ? writeWeather(20)
                                      : writeLines("readings.csv", {"a,b", "1,2", "3,4", "5,6"}));
    int shownRow = -1;
    std::vector<std::string> dimenAfter;
    ModalDriver::script<Form005>(5, [](Form005& f) { f.NextButton->click(); });
    ModalDriver::script<Form007>(7, [&](Form007& f) {
      shownRow = f.List1->ListIndex();
      // Row 1 is Character (station) or Numeric (a): its Dimen? box shows its own flag.
      EXPECT_EQ(f.DimenCheck->Value(), gChoiceDimenFlags(1));
      if (!row.sameFileAgain) f.DimenCheck_Click();
      dimenAfter = listColumn(*f.List1, 3);
      f.CancelButton->click();
    });
    form<Form003>().CreateButton->click();
    EXPECT_EQ(shownRow, 0);
    EXPECT_EQ(gCurrentChoice, 1);
    if (!row.sameFileAgain) {
      EXPECT_EQ(dimenAfter, (std::vector<std::string>{"YES", "NO"}));
    }
    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
    ModalDriver::clear();
  }
}

TEST_F(CreateCubeRoad, DimensionAndMeasureRulesInW7) {
  gChoiceCount = 3;
  gChoiceNames.ReDim(1, 3);
  gChoiceTypes.ReDim(1, 3);
  gChoiceDimenFlags.ReDim(1, 3);
  gChoiceMeasFlags.ReDim(1, 3);
  gChoiceVariableNumbers.ReDim(1, 3);
  const int16_t types[3] = {kNumericType, kDateType, kCharacterType};
  for (int16_t k = 1; k <= 3; ++k) {
    gChoiceNames(k) = "v" + std::to_string(k);
    gChoiceTypes(k) = types[k - 1];
    gChoiceDimenFlags(k) = types[k - 1] == kNumericType ? 0 : 1;
    gChoiceMeasFlags(k) = types[k - 1] == kCharacterType ? 0 : 1;
    gChoiceVariableNumbers(k) = k;
  }
  m006InitForm007();
  Form007& w = form<Form007>();
  struct Row {
    const char* name;
    int16_t choice;
    bool dimen;  // which box is clicked
    const char* message;
    int16_t dimenAfter;
    int16_t measAfter;
  };
  const Row rows[] = {
      {"numeric: meas off refused while dimen is NO", 1, false,
       " Can be NO only if Dimen = YES  (for Numeric data)", 0, 1},
      {"numeric: dimen on accepted", 1, true, " OK", 1, 1},
      {"numeric: meas off accepted now", 1, false, " OK", 1, 0},
      {"numeric: dimen off refused while meas is NO", 1, true,
       " Can be NO only if Meas = YES  (for Numeric data)", 1, 0},
      {"date: dimen off refused", 2, true, " Dimen cannot be NO for Date data", 1, 1},
      {"date: meas off refused", 2, false, " Meas cannot be NO for Date data", 1, 1},
      {"character: dimen off refused", 3, true, " Dimen cannot be NO for Character data", 1, 0},
      {"character: meas on refused", 3, false, " Meas cannot be YES for Character data", 1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    w.List1->setListIndex(row.choice - 1);
    ASSERT_EQ(gCurrentChoice, row.choice);
    if (row.dimen)
      w.DimenCheck_Click();
    else
      w.MeasCheck_Click();
    EXPECT_EQ(w.MessageBar->Caption(), row.message);
    EXPECT_EQ(gChoiceDimenFlags(row.choice), row.dimenAfter);
    EXPECT_EQ(gChoiceMeasFlags(row.choice), row.measAfter);
    // The boxes show the stored flags again after a refusal.
    EXPECT_EQ(w.DimenCheck->Value(), row.dimenAfter);
    EXPECT_EQ(w.MeasCheck->Value(), row.measAfter);
  }
}

// A file of numbers alone opens W7 with no dimension. The message bar says one is needed, where
// a Numeric variable can still be made one, and says it again whenever none is left; Next is off
// meanwhile, and a Next that comes all the same leads nowhere.
TEST_F(CreateCubeRoad, W7SaysADimensionIsNeededWhileThereIsNone) {
  gChoiceCount = 2;
  for (auto* flags : {&gChoiceTypes, &gChoiceDimenFlags, &gChoiceMeasFlags, &gChoiceVariableNumbers})
    flags->ReDim(1, 2);
  gChoiceNames.ReDim(1, 2);
  for (int16_t k = 1; k <= 2; ++k) {
    gChoiceNames(k) = k == 1 ? "Height" : "Weight";
    gChoiceTypes(k) = kNumericType;
    gChoiceDimenFlags(k) = 0;
    gChoiceMeasFlags(k) = 1;
    gChoiceVariableNumbers(k) = k;
  }
  const std::string reminder = " At least one must be a dimension (Dimen? YES)";
  m006InitForm007();
  Form007& w = form<Form007>();
  EXPECT_EQ(w.MessageBar->Caption(), reminder);
  EXPECT_FALSE(w.NextButton->Enabled());
  enum class Act { ClickRow, Dimen, Meas };
  struct Row {
    const char* name;
    Act act;
    int16_t choice;
    std::string message;
    bool next;  // Next enabled afterwards
  };
  const Row rows[] = {
      {"another row clicked: still none", Act::ClickRow, 2, reminder, false},
      {"a refusal is said as before", Act::Meas, 2, " Can be NO only if Dimen = YES  (for Numeric data)", false},
      {"a dimension chosen", Act::Dimen, 2, " OK", true},
      {"a row clicked: nothing to say", Act::ClickRow, 1, "", true},
      {"the dimension turned back: none again", Act::Dimen, 2, reminder, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    w.List1->MouseDown(0, 0, 0, 0);
    w.List1->setListIndex(row.choice - 1);
    if (row.act == Act::Dimen) w.DimenCheck_Click();
    if (row.act == Act::Meas) w.MeasCheck_Click();
    EXPECT_EQ(w.MessageBar->Caption(), row.message);
    EXPECT_EQ(w.NextButton->Enabled(), row.next);
  }
  EXPECT_EQ(gChoiceDimenFlags(1) + gChoiceDimenFlags(2), 0);
  w.MessageBar->setCaption("");
  w.NextButton_Click();
  EXPECT_EQ(FormRegistry::findType<Form006>(), nullptr) << "W6 opened without a dimension";
  EXPECT_NE(FormRegistry::findType<Form007>(), nullptr);
  EXPECT_EQ(w.MessageBar->Caption(), reminder);
}

// Header fields of 11, 24, 40 and 170 characters (the import keeps 150 and " . . ."): W4 and W7
// show a name of up to 40 characters whole and cut only a longer one, its whole text the tip;
// the type and the Dimen? and Meas? choices follow the names, in reach of the scroll bar.
TEST_F(CreateCubeRoad, VariableNamesReadWholeUpToTheBound) {
  form<MDIForm1>();
  m001FillSVList();
  for (const int length : {11, 24, 40, 170}) {
    SCOPED_TRACE(std::to_string(length) + " characters");
    const auto name = [&](const std::string& start) { return start + std::string(size_t(length) - start.size(), 'n'); };
    std::vector<std::string> lines{name("station") + ";" + name("temperature") + ";day"};
    for (int i = 1; i <= 12; ++i)
      lines.push_back(std::string(i % 2 ? "North" : "South") + ";" + std::to_string(i) + ".5;2024-01-0" + std::to_string(i % 9 + 1));
    chooseInForm001(writeLines("long" + std::to_string(length) + ".csv", lines));
    Form004& w4 = form<Form004>();
    ASSERT_EQ(w4.List1->ListCount(), 3);
    w4.List1->view()->window()->show();
    QCoreApplication::processEvents();
    const bool beyond = length > ListGrid::kNameBoundCharacters;
    EXPECT_EQ(expectNamesWithinTheBound(*w4.List1, "W4", true) > 0, beyond);
    bool seen = false;
    createWithDefaults("Long" + std::to_string(length), {}, [&](Form007& f) {
      seen = true;
      QCoreApplication::processEvents();
      EXPECT_EQ(expectNamesWithinTheBound(*f.List1, "W7", true) > 0, beyond);
    });
    EXPECT_TRUE(seen) << "W7 was not shown";
  }
}

}  // namespace

// A user who moves from file to file reads in W3's and W4's bars only what the file selected now
// says: each move's bars are those a fresh choice of that file
// shows, never a note left from the file before (the comment line above a record of the first).
TEST_F(CreateCubeRoad, W3AndW4SpeakOfTheFileSelectedNowWhateverTheMoves) {
  form<MDIForm1>();
  m001FillSVList();
  const std::string commented = writeLines("commented.csv", {"# rain by town", "Lyon,1.5,2", "Nice,2.5,3"});
  const std::string named = writeLines("named.csv", {"town,rain", "A,1.5", "B,2.25"});
  struct Bars {
    std::string w3, w3Tip, w4, w4Tip;
    bool operator==(const Bars&) const = default;
  };
  const auto barsNow = [] {
    const Form003& w3 = form<Form003>();
    const Form004& w4 = form<Form004>();
    return Bars{w3.MessageBar->Caption(), w3.MessageBar->ToolTipText(), w4.MessageBar->Caption(),
                w4.MessageBar->ToolTipText()};
  };
  // The bars of a fresh choice of each file, the reference of every move.
  const auto freshBars = [&](const std::string& path) {
    chooseInForm001(path);
    const Bars bars = barsNow();
    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
    // The main window's unload closed the control file, as at the end of a run.
    if (!controlFileIsOpen()) m001OpenControlFile();
    m005ClearModalForms();
    setCurrentSV(SV::CreateCube);
    form<MDIForm1>();
    m001FillSVList();
    return bars;
  };
  const Bars ofCommented = freshBars(commented);
  const Bars ofNamed = freshBars(named);
  ASSERT_EQ(ofCommented.w3, " 1 comment line skipped: no header");
  ASSERT_NE(ofCommented.w4.find("Line 2, a record"), std::string::npos) << ofCommented.w4;
  ASSERT_EQ(ofNamed.w3.find("comment"), std::string::npos) << ofNamed.w3;
  ASSERT_EQ(ofNamed.w4.find("comment"), std::string::npos) << ofNamed.w4;

  const auto rowOf = [](const std::string& path) {
    const Form001& w1 = form<Form001>();
    for (int i = 0; i < w1.List1->ListCount(); ++i)
      if (w1.List1->CellText(i, 1) == std::filesystem::path(path).filename().string()) return i;
    return -1;
  };
  const auto click = [&](const std::string& path) {
    const int row = rowOf(path);
    ASSERT_GE(row, 0);
    clickListRow(*form<Form001>().List1, row);
    QCoreApplication::processEvents();
  };
  const auto doubleClick = [&](const std::string& path) {
    ASSERT_NO_FATAL_FAILURE(click(path));
    ListGrid& list = *form<Form001>().List1;
    const int rowPx = std::max(1, twipsToPixelsY(list.RowHeight()));
    const int row = rowOf(path);
    const QPointF inRow(5, (list.ColumnHeaders() ? rowPx : 0) + (row - list.TopIndex()) * rowPx + rowPx / 2);
    QMouseEvent twice(QEvent::MouseButtonDblClick, inRow, list.view()->viewport()->mapToGlobal(inRow),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.view()->viewport(), &twice);
    QCoreApplication::processEvents();
  };

  struct Move {
    const char* name;
    std::function<void()> make;
    const std::string* selected;  // the file whose bars the move leaves
  };
  const Move moves[] = {
      {"the commented file clicked", [&] { click(commented); }, &commented},
      {"then the named file clicked", [&] { click(named); }, &named},
      {"the named file double-clicked, then the commented one clicked",
       [&] { doubleClick(named); click(commented); }, &commented},
      {"the commented file double-clicked, then the named one clicked",
       [&] { doubleClick(commented); click(named); }, &named},
      {"the commented file clicked again", [&] { click(commented); }, &commented},
  };
  storeControlPath(gControl.TextFilePath, "");
  storeControlPath(gControl.TextFolder, folder + "/");
  m002StartUpForm001();
  for (const Move& move : moves) {
    SCOPED_TRACE(move.name);
    move.make();
    ASSERT_TRUE(FormRegistry::isLoaded(1) && FormRegistry::isLoaded(3) && FormRegistry::isLoaded(4));
    EXPECT_EQ(gTextFilePath, *move.selected);
    const Bars shown = barsNow();
    const Bars& expected = move.selected == &commented ? ofCommented : ofNamed;
    EXPECT_EQ(shown.w3, expected.w3) << "W3";
    EXPECT_EQ(shown.w3Tip, expected.w3Tip) << "W3";
    EXPECT_EQ(shown.w4, expected.w4) << "W4";
    EXPECT_EQ(shown.w4Tip, expected.w4Tip) << "W4";
  }
}

namespace {

// W1's list follows the folder it shows while Create Cube is open: a text file another program
// writes into it appears, one it removes or renames goes, and the file chosen stays selected.
TEST_F(CreateCubeRoad, W1ListsTheFilesWrittenIntoItsFolder) {
  form<MDIForm1>();
  m001FillSVList();
  const std::string chosen = writeLines("chosen.csv", {"town,rain", "A,1"});
  const std::string old = folder + "/old.csv";
  const std::string later = folder + "/later.csv";
  writeLines("old.csv", {"town,rain", "B,2"});
  chooseInForm001(chosen);
  Form001& w1 = form<Form001>();
  w1.Show();
  const auto listed = [&](const std::string& name) {
    for (int i = 0; i < w1.List1->ListCount(); ++i)
      if (w1.List1->CellText(i, 1) == name) return true;
    return false;
  };
  const struct {
    const char* name;
    std::function<void()> change;  // what the other program does in the folder
    const char* file;
    bool shown;
  } rows[] = {
      {"a text file written", [&] { writeLines("written.csv", {"town,rain", "C,3"}); }, "written.csv", true},
      {"a text file removed", [&] { std::filesystem::remove(old); }, "old.csv", false},
      {"a text file renamed: its old name goes", [&] { std::filesystem::rename(folder + "/written.csv", later); },
       "written.csv", false},
      {"a text file renamed: its new name comes", [] {}, "later.csv", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    row.change();
    // The watch tells of the change through the event loop.
    serveEventsUntil([&] { return listed(row.file) == row.shown; });
    EXPECT_EQ(listed(row.file), row.shown);
    ASSERT_GE(w1.List1->ListIndex(), 0);
    EXPECT_EQ(w1.List1->CellText(w1.List1->ListIndex(), 1), "chosen.csv") << "the file chosen stays selected";
    EXPECT_EQ(gTextFilePath, chosen);
  }
}

}  // namespace

namespace {

// W4's note of line 1, read as a record or as names that may be one, stays after a click on a
// column that has a note of its own: the column's first, then line 1's, in the bar and the tip.
TEST_F(CreateCubeRoad, W4KeepsTheNoteOfLine1AfterAClickOnAColumn) {
  form<MDIForm1>();
  m001FillSVList();
  const std::string recordSaid =
      R"x(Line 1 ("m1", "NaN", "0.5") reads as a record, its fields over the Numeric columns being numbers, so the file is read as having no line of names: line 1 is its first record, and its columns are named "Column 1" to "Column 3"; if it holds the names, tick "Line 1 holds the column names" (--header))x";
  const std::string yearsSaid =
      R"x(Line 1 ("town", "2020", "2021") was read as the column names, its fields over the Numeric columns being years, as a wide table heads its columns; if it is a record, untick "Line 1 holds the column names" (--no-header))x";
  const struct {
    const char* name;
    std::vector<std::string> lines;
    int row;          // the column clicked, 0-based
    std::string bar;  // W4's after the click
    std::string tip;
  } rows[] = {
      {"a first record's NaN",
       {"m1,NaN,0.5", "m2,2.5,0.25", "m3,3.5,0.75"},
       1,
       " 1 NA text; Line 1, a record: no line of names",
       R"x(1 value of "Column 2" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 1, column 2, "NaN"): stored as invalid)x"
       "\n" + recordSaid},
      {"years heading a wide table, a year's column with a word",
       {"town,2020,2021", "A,1,2", "B,none,4", "C,5,6"},
       1,
       // Too long for the bar: the first note and the count of the others, the whole line atop the tip.
       " 1 invalid numeric text field (+1 more)",
       "1 invalid numeric text field; Line 1, years, read as names\n"
       R"x(1 text is no number a cube can hold (first: line 3, "none"): stored as invalid)x"
       "\n" + yearsSaid},
      // A column without a note leaves line 1's as it stands.
      {"a first record's column without a note",
       {"m1,NaN,0.5", "m2,2.5,0.25", "m3,3.5,0.75"},
       2,
       " Line 1, a record: no line of names",
       recordSaid},
      {"a header of names says the column's alone",
       {"town,rain", "A,NA", "B,2"},
       1,
       " 1 NA text",
       R"x(1 value of "rain" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \N, ".", "-") (first: line 2, column 2, "NA"): stored as invalid)x"},
  };
  int made = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    chooseInForm001(writeLines("kept" + std::to_string(++made) + ".csv", row.lines));
    Form004& w4 = form<Form004>();
    w4.List1->setListIndex(row.row == 0 ? 1 : 0);
    w4.List1->setListIndex(row.row);
    EXPECT_EQ(w4.MessageBar->Caption(), row.bar);
    EXPECT_EQ(w4.MessageBar->ToolTipText(), row.tip);
  }
}

}  // namespace

namespace {

// A long line after the sample's 1,000 data lines: counted over the whole file.
std::vector<std::string> aLongLineAfterTheSample() {
  std::vector<std::string> lines{"town,rain"};
  for (int k = 0; k < 1200; ++k) lines.push_back("A," + std::to_string(k % 9));
  lines.push_back("B,5,extra");
  return lines;
}

// W4 says the file's lines longer than its columns as it opens, in the build's words, before a
// column is clicked and after a click on one with nothing to say; W56 says them after the build.
TEST_F(CreateCubeRoad, W4SaysTheLongLinesAsTheFileOpens) {
  form<MDIForm1>();
  m001FillSVList();
  const struct {
    const char* name;
    std::vector<std::string> lines;
    std::string bar;
    std::string tip;  // the build's note too
  } rows[] = {
      {"texts holding the delimiter written without quotes",
       {"species,mass,note", "Adelie,3750,big, calm", "Adelie,3800,small, shy", "Gentoo,4500,big, loud"},
       " 3 long lines: extra fields ignored",
       "3 lines have more fields than the header's 3 (first: line 2): the extra fields are ignored"},
      {"one long line after the sample", aLongLineAfterTheSample(), " 1 long line: extra fields ignored",
       "1 line has more fields than the header's 2 (first: line 1,202): the extra fields are ignored"},
      // Row names are read only where every data line has the one field more.
      {"lines of row names beside a longer one",
       {"w,f", "a,26.5,4601", "b,30,4602", "c,31,4603,9", "d,32,4604"},
       " 4 long lines: extra fields ignored",
       "4 lines have more fields than the header's 2 (first: line 2): the extra fields are ignored"},
      {"no long line", {"town,rain", "A,1", "B"}, "", ""},
  };
  int made = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    chooseInForm001(writeLines("long" + std::to_string(++made) + ".csv", row.lines));
    Form004& w4 = form<Form004>();
    EXPECT_EQ(w4.MessageBar->Caption(), row.bar) << "as it opens";
    EXPECT_EQ(w4.MessageBar->ToolTipText(), row.tip) << "as it opens";
    w4.List1->setListIndex(1);
    w4.List1->setListIndex(0);
    EXPECT_EQ(w4.MessageBar->Caption(), row.bar) << "after a click on a column with nothing to say";
    std::string tip;
    createWithDefaults("Long" + std::to_string(made), [&](Form056& f) { tip = f.MessageBar->ToolTipText(); });
    if (!row.tip.empty()) EXPECT_NE(tip.find(row.tip), std::string::npos) << "W56: " << tip;
  }
}

}  // namespace
