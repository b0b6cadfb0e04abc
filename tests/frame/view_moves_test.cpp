// A user who moves from view to view sees in each window only what belongs to the view shown now:
// no record, count, list or message left from the view before. Each row walks a user through
// views of the whole program and checks the windows against what the view now shown holds, or
// against a fresh start of its SV on the same stored settings.

#include <QCoreApplication>
#include <array>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../drawing/emf_records.h"
#include "../drawing/metafile_texts.h"
#include "../support/list_clicks.h"
#include "../support/name_bound.h"
#include "../support/text_cube.h"
#include "fresh_start_check.h"
#include "whole_program_fixture.h"
#include "user_steps.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "cube/ui/form013_select_cube_file.h"
#include "cube/ui/form008_measures.h"
#include "cube/ui/form009_dimensions.h"
#include "cube/ui/form035_selected_record.h"
#include "import/ui/form001_select_text_file.h"
#include "import/ui/form003_text_file.h"
#include "import/ui/form004_variables.h"
#include "drawing/drawing_interface.h"
#include "frame/startup.h"
#include "measures/defined_measure.h"
#include "measures/defined_views.h"
#include "measures/ui/form105_measures.h"
#include "measures/ui/form106_define_function.h"
#include "measures/ui/form145_add_measure.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "platform/listgrid/list_grid.h"
#include "plots/quantile/ui/form063_sv_manager.h"
#include "plots/quantile/ui/form065_quantile_measure.h"
#include "plots/quantile/ui/form067_quantile_plot.h"
#include "plots/quantile/ui/form104_univariate_range.h"
#include "plots/scatter/ui/form021_base_measure.h"
#include "plots/scatter/ui/form022_fixed_measure.h"
#include "plots/zspace/ui/form177_z_measure.h"
#include "records/record_file.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/start_values.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/sv_catalogue.h"
#include "subsets/record_list_state.h"
#include "subsets/ui/definition_window_parts.h"
#include "subsets/ui/form048_subset_record_data.h"
#include "subsets/ui/form153_cube_subsets.h"

namespace {

// The moves of the user through the main window's SV list, and the check against a fresh start.
struct UserMoves : FreshStartFixture {
  using FreshStartFixture::clickSV;
  using FreshStartFixture::expectSameAsFreshStart;
  using FreshStartFixture::startAfresh;
};

// The sixty-record cube with B missing from every third record: A has sixty values, B forty, so
// that a count or a list left from one measure differs from the other's.
std::string gappyCubeText() {
  std::string text = "Kind,Site,Day,A,B,C,D\n";
  for (int r = 1; r <= 60; ++r)
    text += "K" + std::to_string(r % 3 + 1) + ",S" + std::to_string(r % 5 + 1) + ",D" + std::to_string(r % 4 + 1) +
            "," + std::to_string((r * 37) % 101) + "," + (r % 3 == 0 ? std::string() : std::to_string(r % 13)) +
            "," + std::to_string(r) + "," + std::to_string((r * r) % 17) + "\n";
  return text;
}

constexpr const char* kSixtyPoints = " 60 data points";
constexpr const char* kFortyPoints = " 40 data points";

void chooseListedSubset(int16_t subset) {
  Form153& subsets = form<Form153>();
  subsets.List1->setListIndex(subset - 1);
  subsets.List1_Click();
  QCoreApplication::processEvents();
}

// W35 beside W48: a subset with records, one without, and the first again. The empty subset leaves
// a bare list under its warning; the subset listed after it brings back its record with the
// header row over it, not the bare list of the one before.
void subsetsWithAndWithoutRecords() {
  UserMoves::startAfresh(SV::Subsets);
  const int16_t kindOne = addKindOneSubset();
  const int16_t empty = addEmptySubset();
  announceStoredSubset("Atomic", true);
  form<Form153>().Timer1_Timer();
  chooseListedSubset(kindOne);
  ASSERT_TRUE(clickFirstListedRecord());
  Form035& record = form<Form035>();
  ASSERT_EQ(gSelectedRecordNo, 3);
  ASSERT_NE(record.MessageBar->Caption().find("Record Number"), std::string::npos);
  ASSERT_TRUE(record.List1->ColumnHeaders());

  chooseListedSubset(empty);
  EXPECT_EQ(record.MessageBar->Caption(), " This subset has NO records");
  EXPECT_EQ(record.List1->ListCount(), 0);
  EXPECT_FALSE(record.List1->ColumnHeaders()) << "the header row of the record shown before stays";

  chooseListedSubset(kindOne);
  EXPECT_EQ(gSelectedRecordNo, 3);
  EXPECT_NE(record.MessageBar->Caption().find("Record Number"), std::string::npos) << record.MessageBar->Caption();
  EXPECT_GT(record.List1->ListCount(), 0);
  EXPECT_TRUE(record.List1->ColumnHeaders()) << "the record is shown without its header row";
}

// The values W104 lists when W63's Range opens it, read as the window stands and closed by its
// own Close.
std::vector<std::string> rangeListTexts() {
  std::vector<std::string> texts;
  ModalDriver::script<Form104>(104, [&](Form104& w) {
    for (int row = 0; row < w.List1->ListCount(); ++row) texts.push_back(w.List1->List(row));
    w.CloseButton->click();
  });
  form<Form063>().RangeButton_Click();
  QCoreApplication::processEvents();
  return texts;
}

std::string quantileCountLine() { return form<Form067>().MessageBar->Caption(); }

// W67's count line and W104's list across a trip through the Functions SV, whose W107 plots B
// through the same univariate values, and then across a choice of B by W65's Next.
void quantilePlotAcrossAnotherSV() {
  UserMoves::startAfresh(SV::Functions);
  Form105& measures = form<Form105>();
  measures.List1->setListIndex(1);
  measures.List1_Click();
  QCoreApplication::processEvents();

  UserMoves::startAfresh(SV::SingleQuantilePlot);
  EXPECT_EQ(quantileCountLine(), kSixtyPoints);
  const std::vector<std::string> rangeOfA = rangeListTexts();
  ASSERT_FALSE(rangeOfA.empty());

  UserMoves::clickSV(SV::Functions);
  UserMoves::clickSV(SV::SingleQuantilePlot);
  ASSERT_EQ(gCurrentSV, SV::SingleQuantilePlot);
  EXPECT_EQ(quantileCountLine(), kSixtyPoints) << "the count of the Functions SV's plot stays";
  EXPECT_EQ(rangeListTexts(), rangeOfA);

  form<Form065>().NextButton_Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(quantileCountLine(), kFortyPoints) << "the count of the measure seen before stays";
  const std::vector<std::string> rangeAfterNext = rangeListTexts();
  EXPECT_NE(rangeAfterNext, rangeOfA) << "W104 lists the values of the measure seen before";

  UserMoves::startAfresh(SV::SingleQuantilePlot);
  EXPECT_EQ(quantileCountLine(), kFortyPoints);
  EXPECT_EQ(rangeListTexts(), rangeAfterNext);
}

// The count texts ("40 Recs") a Functions plot draws.
std::vector<std::string> drawnCounts(bool (*draw)(DrawingTarget&)) {
  std::vector<std::string> counts;
  for (const EmfRecord& r : textRecordsDrawnInMetafile(4980, 4680, [&](DrawingTarget& t) { draw(t); }))
    if (textOf(r).ends_with(" Recs")) counts.push_back(textOf(r));
  return counts;
}

void defineFunction(const std::string& text) {
  Form106& define = form<Form106>();
  define.Text1->setText(text);
  define.VerifyButton->click();
  QCoreApplication::processEvents();
}

// W107 on B and W108 on A + B (forty values each), then a trip through the Single Quantile Plot
// SV, whose W67 plots A's sixty values through the same univariate values. Back in the Functions
// SV, W108 has no values pending until a new function is verified; then it counts that one's.
void functionsPlotsAcrossAnotherSV() {
  UserMoves::startAfresh(SV::Functions);
  Form105& measures = form<Form105>();
  measures.List1->setListIndex(1);
  measures.List1_Click();
  defineFunction("M1+M2");
  const std::vector<std::string> forty = {"40 Recs"};
  ASSERT_EQ(drawnCounts(&m023DrawSelectedMeasurePlot), forty);
  // A + B is missing wherever B is: sixty values generated, forty plotted.
  ASSERT_EQ(drawnCounts(&m023DrawDefinedMeasurePlot), forty);

  UserMoves::clickSV(SV::SingleQuantilePlot);
  ASSERT_EQ(quantileCountLine(), kSixtyPoints);
  UserMoves::clickSV(SV::Functions);
  ASSERT_EQ(gCurrentSV, SV::Functions);
  EXPECT_EQ(gGeneratedValueCount, 0) << "the values of the function verified before stay pending";
  EXPECT_EQ(drawnCounts(&m023DrawSelectedMeasurePlot), forty) << "W107";
  UserMoves::expectSameAsFreshStart("FunctionsAfterAnotherSV", SV::Functions);

  defineFunction("M1+M3");
  EXPECT_EQ(drawnCounts(&m023DrawDefinedMeasurePlot), std::vector<std::string>{"60 Recs"}) << "W108";
}


// W13 opens a cube beside which a file of the user's stands under the journal's name, and then a
// cube without one: the bar that named the file left alone says nothing of a journal for the
// second.
void selectCubesWithAndWithoutAForeignJournal() {
  const std::string folder = gCubeFolder;
  const std::string noted = folder + "noted.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "noted.csv", gappyCubeText(), noted));
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "plain.csv", gappyCubeText(), folder + "plain.CUBE"));
  const std::string journal = journalPathOf(noted);
  std::ofstream(journal) << "my notes on this cube\n";
  UserMoves::startAfresh(SV::SelectCube);
  Form013& select = form<Form013>();

  ASSERT_TRUE(clickCubeFileInW13("noted.CUBE"));
  EXPECT_EQ(gCubeFilePath, noted);
  EXPECT_EQ(select.MessageBar->Caption(), leftJournalNotice(journal));
  EXPECT_TRUE(std::filesystem::exists(journal));

  ASSERT_TRUE(clickCubeFileInW13("plain.CUBE"));
  EXPECT_EQ(gCubeFilePath, folder + "plain.CUBE");
  EXPECT_EQ(select.MessageBar->Caption().find("journal"), std::string::npos) << select.MessageBar->Caption();
  EXPECT_TRUE(std::filesystem::exists(journal));
}

// The SVs of the sunflower matrix and its manager, the Z-space slice array, the magnifier, the
// partitions' diagrams and the scatter plot matrix, each left for the one after it and come back
// to: its windows look as a fresh start of it draws them.
void leaveEachSVAndComeBack() {
  const SV svs[] = {SV::SunflowerPlotMatrix, SV::ZSpaceSliceArray, SV::Magnification, SV::PartitionMeasures,
                    SV::ScatterPlotMatrix, SV::DoubleSunflowerPlot};
  for (size_t k = 0; k < std::size(svs); ++k) {
    const SV sv = svs[k];
    UserMoves::startAfresh(sv);
    UserMoves::clickSV(svs[(k + 1) % std::size(svs)]);
    UserMoves::clickSV(sv);
    UserMoves::expectSameAsFreshStart("back_to_" + std::string(svKeyText(sv)), sv);
  }
}

// The SVs whose windows gained a question about a pending text, a name cut with its tip, a bar
// fitted to its width or the words of an empty subset: Z-space exploration, Select Cube, Subsets,
// the partition dimensions and the measure lists of the quantile arrays, each left for the one
// after it and come back to, look as a fresh start of it draws them.
void leaveTheAskingAndFittedWindowsAndComeBack() {
  const SV svs[] = {SV::ZSpaceExploration, SV::SelectCube, SV::Subsets, SV::PartitionDimensions,
                    SV::QuantileMeasureArray};
  for (size_t k = 0; k < std::size(svs); ++k) {
    const SV sv = svs[k];
    UserMoves::startAfresh(sv);
    UserMoves::clickSV(svs[(k + 1) % std::size(svs)]);
    UserMoves::clickSV(sv);
    UserMoves::expectSameAsFreshStart("back_to_" + std::string(svKeyText(sv)), sv);
  }
}

// What W3's and W4's bars and their tips say.
std::vector<std::string> importBars() {
  if (!FormRegistry::isLoaded(3) || !FormRegistry::isLoaded(4)) return {"W3 or W4 closed"};
  const Form003& w3 = form<Form003>();
  const Form004& w4 = form<Form004>();
  return {w3.MessageBar->Caption(), w3.MessageBar->ToolTipText(), w4.MessageBar->Caption(),
          w4.MessageBar->ToolTipText()};
}

// A click on the row of W1's list that names `path`'s file.
void clickTextFile(const std::string& path) {
  ListGrid& list = *form<Form001>().List1;
  for (int row = 0; row < list.ListCount(); ++row)
    if (list.CellText(row, 0) == "file" && list.CellText(row, 1) == std::filesystem::path(path).filename().string()) {
      clickListRow(list, row);
      QCoreApplication::processEvents();
      return;
    }
  ADD_FAILURE() << path << " not listed in W1";
}

// W3 and W4 beside W1: a file with a comment line above a record, then one whose line 1 names
// the columns, each left for another SV and come back to: the bars say what the file selected
// now says (or nothing, as a start that read the file in silence), never the note of the file
// before; a double-click on one file and a click on the other leave the other's.
void createCubeBarsAcrossFilesAndSVs() {
  const std::string commented = gCubeFolder + "commented.csv";
  const std::string named = gCubeFolder + "named.csv";
  std::ofstream(commented, std::ios::binary) << "# rain by town\nLyon,1.5,2\nNice,2.5,3\n";
  std::ofstream(named, std::ios::binary) << "town,rain\nA,1.5\nB,2.25\n";
  storeControlPath(gControl.TextFilePath, "");
  storeControlPath(gControl.TextFolder, gCubeFolder);
  writeControlRecord();
  UserMoves::clickSV(SV::CreateCube);
  ASSERT_EQ(gCurrentSV, SV::CreateCube);
  clickTextFile(commented);
  const std::vector<std::string> ofCommented = importBars();
  ASSERT_EQ(ofCommented[0], " 1 comment line skipped: no header");
  clickTextFile(named);
  const std::vector<std::string> ofNamed = importBars();
  for (const std::string& said : ofNamed) EXPECT_EQ(said.find("comment"), std::string::npos) << said;

  const auto expectBarsOf = [&](const std::string& path, const char* after) {
    EXPECT_EQ(gTextFilePath, path) << after;
    const std::vector<std::string> shown = importBars();
    if (shown == std::vector<std::string>(4)) return;
    EXPECT_EQ(shown, path == commented ? ofCommented : ofNamed) << after;
  };
  UserMoves::clickSV(SV::Subsets);
  UserMoves::clickSV(SV::CreateCube);
  expectBarsOf(named, "a trip to Subsets with the named file");
  clickTextFile(commented);
  EXPECT_EQ(importBars(), ofCommented) << "the commented file clicked after the trip";
  UserMoves::clickSV(SV::SelectCube);
  UserMoves::clickSV(SV::CreateCube);
  expectBarsOf(commented, "a trip to Select Cube with the commented file");
  clickTextFile(named);
  EXPECT_EQ(importBars(), ofNamed) << "the named file clicked after the trip";
}

struct MoveRow {
  const char* name;
  void (*walk)();
};

const MoveRow kMoveRows[] = {
    {"SelectedRecordBesideSubsetsWithAndWithoutRecords", &subsetsWithAndWithoutRecords},
    {"QuantilePlotCountAndRangeAcrossSVsAndMeasures", &quantilePlotAcrossAnotherSV},
    {"FunctionsPlotCountsAcrossAnotherSV", &functionsPlotsAcrossAnotherSV},
    {"SelectCubeBarAfterACubeWithAForeignJournal", &selectCubesWithAndWithoutAForeignJournal},
    {"MatricesSlicesMagnifierAndDiagramsAfterAnotherSV", &leaveEachSVAndComeBack},
    {"AskingAndFittedWindowsAfterAnotherSV", &leaveTheAskingAndFittedWindowsAndComeBack},
    {"CreateCubeBarsAcrossFilesAndSVs", &createCubeBarsAcrossFilesAndSVs},
};

class ViewMoves : public WholeProgramFixture, public testing::WithParamInterface<MoveRow> {};

TEST_P(ViewMoves, EachWindowShowsOnlyWhatTheViewNowShownHolds) {
  const std::string path = folder + "/gappy.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/gappy.csv", gappyCubeText(), path));
  ASSERT_TRUE(m001Main(path));
  ASSERT_EQ(gNoCubeOpen, 0);
  GetParam().walk();
  EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  m001Shutdown();
}

INSTANTIATE_TEST_SUITE_P(Rows, ViewMoves, testing::ValuesIn(kMoveRows),
                         [](const testing::TestParamInfo<MoveRow>& info) { return std::string(info.param.name); });

// --- What the user typed or the cube named, after a move ---

bool waitsForEnter(const TextBox& box) { return box.BackColor() == gPendingEditColour; }

void keepByEnter(TextBox& box) {
  int key = 13;
  box.KeyDown(key, 0);
}

// W9's dimension name and W8's measure description typed, each left for another row of its list
// (W9's answered No, W8's Yes), and then the Select Cube SV left and come back to: each box shows
// the stored text of the row now chosen, nothing waits, and no question comes (the driver fails
// one it was given no answer for).
void typedTextsAfterAnotherRowAndAnotherSV() {
  UserMoves::clickSV(SV::SelectCube);
  const std::string firstDimension = gCube.DimensionNames(1);
  struct Typed {
    const char* name;
    ListGrid& list;
    TextBox& box;
    bool yes;
    std::string (*stored)(int16_t row);
  };
  // The windows shown now: the SV switch unloads W8 and W9, and coming back loads new ones.
  using TypedBoxes = std::array<Typed, 2>;
  auto shownBoxes = [] {
    Form008& measures = form<Form008>();
    Form009& dimensions = form<Form009>();
    return TypedBoxes{{
        {"W9 dimension name", *dimensions.List1, *dimensions.Text1, false,
         [](int16_t row) { return gCube.DimensionNames(row); }},
        {"W8 measure description", *measures.List1, *measures.Text2, true,
         [](int16_t row) { return gCube.MeasureDescriptions(row); }},
    }};
  };
  for (const Typed& t : shownBoxes()) {
    SCOPED_TRACE(t.name);
    clickListRow(t.list, 0);
    QCoreApplication::processEvents();
    t.box.setText("Seen in June");
    ASSERT_TRUE(waitsForEnter(t.box));
    int asked = 0;
    ModalDriver::script<Form052>(52, [&](Form052& question) {
      ++asked;
      (t.yes ? question.YesButton : question.NoButton)->click();
    });
    clickListRow(t.list, 1);
    QCoreApplication::processEvents();
    ModalDriver::clear();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(t.list.ListIndex(), 1);
    EXPECT_EQ(t.box.Text(), t.stored(2));
    EXPECT_FALSE(waitsForEnter(t.box)) << "the text typed for the row before still waits";
  }
  EXPECT_EQ(gCube.DimensionNames(1), firstDimension);
  EXPECT_EQ(gCube.MeasureDescriptions(1), "Seen in June");

  UserMoves::clickSV(SV::Subsets);
  UserMoves::clickSV(SV::SelectCube);
  ASSERT_EQ(gCurrentSV, SV::SelectCube);
  for (const Typed& t : shownBoxes()) {
    SCOPED_TRACE(t.name);
    const int row = t.list.ListIndex();
    ASSERT_GE(row, 0);
    EXPECT_EQ(t.box.Text(), t.stored(int16_t(row + 1)));
    EXPECT_FALSE(waitsForEnter(t.box));
  }
}

// The measures of the cube of long names: longer than the name bound, alike in their first 40
// characters but for one.
std::string cubeTextOfLongMeasureNames() {
  const std::string head = "Area of the plot in square metres after the ";
  std::string text = "Kind,Site";
  for (const char* end : {"first measuring", "second measuring", "third measuring", "fourth measuring"})
    text += "," + head + end;
  text += "\n";
  for (int r = 1; r <= 30; ++r)
    text += "K" + std::to_string(r % 3 + 1) + ",S" + std::to_string(r % 5 + 1) + "," + std::to_string((r * 37) % 101) +
            "," + std::to_string(r % 13) + "," + std::to_string(r) + "," + std::to_string((r * r) % 17) + "\n";
  return text;
}

// W21 and W22 (Single Scatter Plot) and W178 (Z-space exploration) list the open cube's measures,
// each name within the bound at a width made from this cube's names alone.
void expectMeasureListsOfTheOpenCube(bool longNames) {
  for (const SV sv : {SV::SingleScatterPlot, SV::ZSpaceExploration}) {
    UserMoves::clickSV(sv);
    ASSERT_EQ(gCurrentSV, sv);
    std::vector<Form*> windows = {&form<Form021>(), &form<Form022>()};
    if (sv == SV::ZSpaceExploration) windows = {&form<Form178>()};
    for (Form* w : windows) {
      SCOPED_TRACE(w->Caption());
      ASSERT_TRUE(w->Visible());
      ListGrid* list = nullptr;
      if (auto* role = dynamic_cast<MeasureRoleWindow*>(w)) list = role->List1.get();
      if (auto* z = dynamic_cast<ZSpaceMeasureWindow*>(w)) list = z->List1.get();
      ASSERT_NE(list, nullptr);
      ASSERT_EQ(list->NameColumns(), std::vector<int>{1});
      ASSERT_EQ(list->ListCount(), measureCount());
      for (int row = 0; row < list->ListCount(); ++row) EXPECT_EQ(list->CellText(row, 1), gCube.MeasureNames(row + 1));
      const int cut = expectNamesWithinTheBound(*list, w->Caption(), true);
      EXPECT_EQ(cut > 0, longNames);
    }
  }
}

// A cube of long names opened in Select Cube, the cube of short names, and the first again: the
// measure lists show each cube's names by the name bound, no width or cut left from the other.
void measureListsAcrossCubesOfLongAndShortNames() {
  const std::string folder = gCubeFolder;
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "long.csv", cubeTextOfLongMeasureNames(), folder + "long.CUBE"));
  for (const char* cube : {"long.CUBE", "gappy.CUBE", "long.CUBE"}) {
    SCOPED_TRACE(cube);
    UserMoves::clickSV(SV::SelectCube);
    ASSERT_TRUE(clickCubeFileInW13(cube));
    ASSERT_EQ(gCubeFilePath, folder + cube);
    ASSERT_NO_FATAL_FAILURE(expectMeasureListsOfTheOpenCube(std::string(cube) == "long.CUBE"));
  }
}

// Opens W145 from W106's Add on a function verified, and runs `inside` while it waits.
void withAddMeasureWindow(const std::function<void(Form145&)>& inside) {
  defineFunction("M1+M2");
  bool shown = false;
  ModalDriver::script<Form145>(145, [&](Form145& w) {
    shown = true;
    inside(w);
  });
  form<Form106>().AddButton->click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(shown);
}

// W145 with a name kept by Enter and a unit typed, left by Close answered No; the Functions SV
// left and come back to, and W145 opened again: it starts as a fresh one, its boxes empty and
// waiting for nothing, Add disabled, and the same name typed again is a new text to keep.
void addMeasureWindowOpenedAgain() {
  UserMoves::clickSV(SV::Functions);
  const int16_t measuresBefore = measureCount();
  int asked = 0;
  withAddMeasureWindow([&](Form145& w) {
    w.Text1->setText("Ratio");
    keepByEnter(*w.Text1);
    ASSERT_TRUE(w.AddButton->Enabled());
    w.Text2->setText("kg");
    ModalDriver::script<Form052>(52, [&](Form052& question) {
      ++asked;
      question.NoButton->click();
    });
    w.CloseButton->click();
  });
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(measureCount(), measuresBefore);

  UserMoves::clickSV(SV::SelectCube);
  UserMoves::clickSV(SV::Functions);
  ASSERT_EQ(gCurrentSV, SV::Functions);
  withAddMeasureWindow([&](Form145& w) {
    for (TextBox* box : {w.Text1.get(), w.Text2.get(), w.Text3.get()}) {
      EXPECT_EQ(box->Text(), "");
      EXPECT_FALSE(waitsForEnter(*box));
    }
    EXPECT_FALSE(w.AddButton->Enabled()) << "Add enabled with no name kept in this window";
    w.Text1->setText("Ratio");
    EXPECT_TRUE(waitsForEnter(*w.Text1)) << "the name kept in the window left counts as kept in this one";
    EXPECT_FALSE(w.AddButton->Enabled());
    // Close asks about it as about any name typed and not kept.
    ModalDriver::script<Form052>(52, [](Form052& question) { question.NoButton->click(); });
    w.CloseButton->click();
  });
  ModalDriver::clear();
  EXPECT_EQ(measureCount(), measuresBefore);
}

// The windows that ask about a typed text, bound their names or start afresh, walked through as a
// user moves: each shows and acts on only what the user sees now.
const MoveRow kTypedAndNamedRows[] = {
    {"W8W9TypedTextsAfterAnotherRowAndAnotherSV", &typedTextsAfterAnotherRowAndAnotherSV},
    {"W21W22W178MeasureListsAcrossCubesOfLongAndShortNames", &measureListsAcrossCubesOfLongAndShortNames},
    {"W145OpenedAgainAfterANameKeptAndDropped", &addMeasureWindowOpenedAgain},
};

INSTANTIATE_TEST_SUITE_P(TypedAndNamed, ViewMoves, testing::ValuesIn(kTypedAndNamedRows),
                         [](const testing::TestParamInfo<MoveRow>& info) { return std::string(info.param.name); });

}  // namespace
