// The whole program on a cube of its own, offscreen: what the display windows show of an option
// that an SV forces, what the sunflower metafiles are drawn with, and what the measure lists show
// of a measure's scale.

#include <QCoreApplication>
#include <algorithm>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "../drawing/emf_records.h"
#include "../shell_ui/shell_ui_fixture.h"
#include "whole_program_fixture.h"
#include "../support/saved_metafile.h"
#include "../support/text_cube.h"
#include "brushing/separation_show.h"
#include "brushing/ui/form041_scatter_plot_display.h"
#include "brushing/ui/form076_sv_manager.h"
#include "cube/cube_file.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/ui/form146_assign_scale.h"
#include "frame/mdiform1_main_window.h"
#include "frame/startup.h"
#include "platform/controls/check_box.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "platform/listgrid/list_grid.h"
#include "platform/system/launch.h"
#include "platform/system/special_folders.h"
#include "plots/arrays/ui/form015_separation_array_sv.h"
#include "plots/magnify/ui/form100_magnification_svm.h"
#include "plots/scatter/ui/form024_scatter_plot.h"
#include "plots/scatter/ui/form070_sv_manager.h"
#include "plots/sunflower/ui/form080_sunflower_plot_display.h"
#include "plots/sunflower/ui/sunflower_manager_panel.h"
#include "plots/zspace/ui/form184_three_d_display.h"
#include "records/record_file.h"
#include "records/record_reader.h"
#include "shell/sv_catalogue.h"
#include "subsets/plot_view_inputs.h"
#include "plots/sunflower/sunflower_settings.h"
#include "plots/zspace/zspace_settings.h"
#include "workspaces/current_sv.h"
#include "../support/test_bytes.h"

namespace {

class WholeProgramTest : public WholeProgramFixture {
protected:
  // Chooses the SV in the main window's list, as the user's click does.
  static void chooseSV(SV sv) {
    clickSV(sv);
    ASSERT_EQ(gCurrentSV, sv) << svKeyText(sv);
  }
};

CubeRecord storedCube(const std::string& path) {
  const std::vector<uint8_t> bytes = fileBytes(path);
  RecordReader reader(bytes, path);
  CubeRecord cube;
  readCubeRecord(reader, cube);
  return cube;
}

// Two dimensions and three measures over 40 records.
std::string fortyRecordCubeText() {
  std::string text = "Kind,Site,A,B,C\n";
  for (int r = 1; r <= 40; ++r)
    text += "K" + std::to_string(r % 3 + 1) + ",S" + std::to_string(r % 4 + 1) + "," + std::to_string((r * 37) % 101 + 1) +
            "," + std::to_string(r % 13 + 1) + "," + std::to_string(r) + "\n";
  return text;
}

// An option group of a display window as it is shown: the checked option, and whether the option
// of the user's own choice can be chosen there.
struct ShownGroup {
  int checked = -1;
  bool choiceEnabled = false;
};
template <size_t N>
ShownGroup shownGroup(const std::array<std::unique_ptr<OptionButton>, N>& options, int choice) {
  ShownGroup shown;
  for (size_t i = 0; i < N; ++i)
    if (options[i]->Value()) shown.checked = int(i);
  shown.choiceEnabled = options[size_t(choice)]->Enabled();
  return shown;
}

// The user's own choices, stored in the cube before the program starts: Others shown, Solo off,
// and the Plot scale mode, which three views cannot use.
constexpr int16_t kOthersChosen = 0, kPlotScaleChosen = 2;

// A display window opened by its SV manager in one SV, with what the user clicks there. The option
// group the row looks at is shown with the value the SV draws with (`drawnWith`), and the user's
// own choice stays stored (`stored`, in the file and in the open cube): it can be chosen only where
// nothing forces the group.
struct ForcedOptionRow {
  const char* name;
  SV sv;
  int window;
  void (*open)();          // the SV manager's Display button
  void (*click)(Form&);    // what the user does in the window first, or nothing
  ShownGroup (*shown)(Form&);
  int16_t (*drawnWith)();  // the value the SV's plots take
  int16_t (*stored)(const CubeHeaderRecord&);
  int expectedShown;
  int16_t expectedStored;
  bool forced;
};

Form041& w41(Form& f) { return dynamic_cast<Form041&>(f); }

// Show Solo and Show Others, and the scale mode, where an SV forces them: W41, W80 and W184 show
// the value the SV draws with and grey the user's own choice, but they store nothing: the choice
// comes back where it applies. Seen first as "No Others" in the Separation SV after Show Solo was
// turned on and off again, though the user never hid the Others.
TEST_F(WholeProgramTest, ForcedOptionsAreShownAndDrawnWithButTheUsersChoiceStaysStored) {
  const std::string path = folder + "/forced.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/forced.csv", fortyRecordCubeText(), path));
  {
    CubeRecord cube = storedCube(path);
    SeparationRecord& s = cube.Separations(1);
    s.ValueCount = 2;
    s.ValueNumbers(1) = 1;
    s.ValueNumbers(2) = 2;
    cube.Header.Choices.SeparationDimension = 1;
    cube.Header.Choices.ScaleMode = kPlotScaleChosen;
    cube.Header.SeparationShow.ShowOthersOption = kOthersChosen;
    cube.Header.SeparationShow.ShowSoloOption = 1;
    saveFileAtomic(path, [&](RecordWriter& w) { writeCubeRecord(w, cube); });
  }
  ASSERT_TRUE(m001Main(path));
  ASSERT_EQ(gNoCubeOpen, 0);

  auto others = [](Form& f) { return shownGroup(w41(f).OthersX, kOthersChosen); };
  auto solo = [](Form& f) { return shownGroup(w41(f).SoloX, 0); };
  auto othersDrawn = [] { return separationShowOfView().ShowOthersOption; };
  auto soloDrawn = [] { return separationShowOfView().ShowSoloOption; };
  auto othersStored = [](const CubeHeaderRecord& h) { return h.SeparationShow.ShowOthersOption; };
  auto soloStored = [](const CubeHeaderRecord& h) { return h.SeparationShow.ShowSoloOption; };
  auto scaleStored = [](const CubeHeaderRecord& h) { return h.Choices.ScaleMode; };
  auto separationDisplay = [] { form<Form076>().DisplayButton->click(); };
  const ForcedOptionRow rows[] = {
      {"Separation SV, Solo clicked Yes: Others greyed at No", SV::Separation, 41, separationDisplay,
       [](Form& f) { w41(f).SoloX[0]->userClicked(); }, others, othersDrawn, othersStored, 1, kOthersChosen, true},
      {"Separation Array SV: Solo greyed at No", SV::SeparationArray, 41,
       [] { form<Form015>().DisplayButton->click(); }, nullptr, solo, soloDrawn, soloStored, 1, 0, true},
      {"Separation SV again: Solo still Yes", SV::Separation, 41, separationDisplay, nullptr, solo, soloDrawn,
       soloStored, 0, 0, false},
      {"Separation SV again: Others still greyed by Solo", SV::Separation, 41, separationDisplay, nullptr, others,
       othersDrawn, othersStored, 1, kOthersChosen, true},
      {"Separation SV, Solo clicked No: the user's Others come back", SV::Separation, 41, separationDisplay,
       [](Form& f) { w41(f).SoloX[1]->userClicked(); }, others, othersDrawn, othersStored, kOthersChosen,
       kOthersChosen, false},
      {"Magnification SV: the scale mode greyed at Cube", SV::Magnification, 41,
       [] { form<Form100>().DisplayButton->click(); }, nullptr,
       [](Form& f) { return shownGroup(w41(f).MX, kPlotScaleChosen); }, [] { return scaleModeOfView(); },
       scaleStored, 0, kPlotScaleChosen, true},
      {"Single Sunflower Plot SV: Plot greyed, drawn and shown as Subset", SV::SingleSunflowerPlot, 80,
       [] { dynamic_cast<SunflowerManagerPanel&>(*FormRegistry::find(85)).DisplayButton->click(); }, nullptr,
       [](Form& f) { return shownGroup(dynamic_cast<Form080&>(f).MX, kPlotScaleChosen); },
       [] { return sunflowerScaleMode(scaleModeInUse()); }, scaleStored, 1, kPlotScaleChosen, true},
      {"Z-Space Exploration SV: Plot greyed in W184, drawn and shown as Cube", SV::ZSpaceExploration, 184,
       [] { m024OpenForm184(); }, nullptr,
       [](Form& f) { return shownGroup(dynamic_cast<Form184&>(f).MX, kPlotScaleChosen); },
       [] { return threeDScaleMode(scaleModeInUse()); }, scaleStored, 0, kPlotScaleChosen, true},
      {"Single Scatter Plot SV: the user's Plot scale mode", SV::SingleScatterPlot, 41,
       [] { form<Form070>().DisplayButton->click(); }, nullptr,
       [](Form& f) { return shownGroup(w41(f).MX, kPlotScaleChosen); }, [] { return scaleModeOfView(); },
       scaleStored, kPlotScaleChosen, kPlotScaleChosen, false},
      {"Single Scatter Plot SV: the user's Others", SV::SingleScatterPlot, 41,
       [] { form<Form070>().DisplayButton->click(); }, nullptr, others, othersDrawn, othersStored, kOthersChosen,
       kOthersChosen, false},
  };
  for (const ForcedOptionRow& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_NO_FATAL_FAILURE(chooseSV(row.sv));
    const std::vector<uint8_t> before = fileBytes(path);
    bool ran = false;
    ModalDriver::script(row.window, [&](Form& f) {
      ran = true;
      if (row.click) row.click(f);
      const ShownGroup shown = row.shown(f);
      EXPECT_EQ(shown.checked, row.expectedShown) << "shown";
      EXPECT_EQ(row.drawnWith(), row.expectedShown) << "drawn with";
      EXPECT_EQ(shown.choiceEnabled, !row.forced) << "the user's own choice can be chosen";
      f.Unload();
    });
    row.open();
    EXPECT_TRUE(ran);
    EXPECT_EQ(gErrorOccurred, 0);
    EXPECT_EQ(row.stored(storedCube(path).Header), row.expectedStored) << "stored";
    EXPECT_EQ(row.stored(gCube.Header), row.expectedStored) << "in the open cube";
    if (!row.click) {
      EXPECT_TRUE(fileBytes(path) == before) << "opening the window stored something";
    }
  }
  m001Shutdown();
}

std::string bracketed(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& t : texts) all += "[" + t + "]";
  return all;
}

// The sunflower plots have no Plot ranges: with Plot chosen for the scatter plots, each sunflower
// plot is drawn over the subset's ranges and its header marks "S", on the screen and in its
// metafile alike.
TEST_F(WholeProgramTest, EverySunflowerMetafileIsDrawnWithTheScaleModeOfTheScreen) {
  const std::string path = folder + "/sunflower.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/sunflower.csv", fortyRecordCubeText(), path));
  {
    CubeRecord cube = storedCube(path);
    cube.Header.Choices.ScaleMode = kPlotScaleChosen;
    // The headers inside the plots, so that their scale marks are part of the metafiles.
    cube.Header.HeaderPlaces.SingleSunflowerHeaderInside = 1;
    cube.Header.HeaderPlaces.DoubleSunflowerHeaderInside = 1;
    cube.Header.HeaderPlaces.SunflowerMatrixHeaderInside = 1;
    saveFileAtomic(path, [&](RecordWriter& w) { writeCubeRecord(w, cube); });
  }
  ASSERT_TRUE(m001Main(path));
  ASSERT_EQ(gNoCubeOpen, 0);
  const struct {
    SV sv;
    int16_t plot;
  } rows[] = {{SV::SingleSunflowerPlot, 84}, {SV::DoubleSunflowerPlot, 89}, {SV::SunflowerPlotMatrix, 82}};
  for (const auto& row : rows) {
    SCOPED_TRACE(svKeyText(row.sv));
    ASSERT_NO_FATAL_FAILURE(chooseSV(row.sv));
    ASSERT_TRUE(FormRegistry::isVisible(row.plot));
    const std::vector<char> bytes = saveMetafileBytes(row.plot, 9000, 7000, 9000, 7000);
    ASSERT_EQ(gMetafileExportFailure, "");
    std::vector<std::string> texts;
    for (const EmfRecord& r : ofType(emfRecords(bytes), U_EMR_EXTTEXTOUTW)) texts.push_back(textOf(r));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "S"), texts.end()) << "texts drawn: " << bracketed(texts);
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "P"), texts.end());
    EXPECT_EQ(scaleModeInUse(), kPlotScaleChosen) << "the chosen mode is given back";
  }
  m001Shutdown();
}

// The Scale column of a measure list as it is shown, row by row ("linear" or "LOG").
std::vector<std::string> scaleColumn(ListGrid& list) {
  std::vector<std::string> cells;
  for (int col = 0; col < list.Columns(); ++col)
    if (list.ColHeaderText(col) == "Scale")
      for (int r = 0; r < list.ListCount(); ++r) cells.push_back(list.CellText(r, col));
  return cells;
}

std::vector<std::string> scalesOfTheCube() {
  std::vector<std::string> cells;
  for (int16_t m = 1; m <= measureCount(); ++m) cells.push_back(gCube.MeasureScaleSpecs(m) == "0" ? "linear" : "LOG");
  return cells;
}

// Every shown measure list that has a Scale column, by its window's caption, found among all the
// windows shown, so that a list added later is held to the same rule.
int expectScaleColumnsShowTheCube(const char* when) {
  int lists = 0;
  for (Form* w : FormRegistry::loaded()) {
    if (!w->Visible() || !w->client()) continue;
    for (QWidget* widget : w->client()->findChildren<QWidget*>()) {
      ListGrid* list = ListGrid::ofView(widget);
      if (!list || !list->view()->isVisible()) continue;
      const std::vector<std::string> shown = scaleColumn(*list);
      if (shown.empty()) continue;
      ++lists;
      EXPECT_EQ(shown, scalesOfTheCube()) << w->Caption() << " " << when;
    }
  }
  return lists;
}

// A measure's scale changed in W146 Assign Scale is shown at once in every measure list of the SV
// with a Scale column, in every SV where W146 opens (from W24's Scales button), and every SV's
// lists show the scales the cube holds. Seen first as W21's "linear" beside a plot drawn on a
// logarithmic axis, until the SV was left.
TEST_F(WholeProgramTest, EveryMeasureListShowsTheScaleInForceAtOnce) {
  const std::string path = folder + "/scales.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/scales.csv", fortyRecordCubeText(), path));
  ASSERT_TRUE(m001Main(path));
  ASSERT_EQ(gNoCubeOpen, 0);
  struct Click {
    const char* name;
    std::unique_ptr<CheckBox> Form146::*box;
  };
  const Click clicks[] = {{"base logarithmic", &Form146::BaseCheckLogarithmic},
                          {"fixed logarithmic", &Form146::FixedCheckLogarithmic},
                          {"base linear", &Form146::BaseCheckLinear}};
  int scaleWindows = 0;
  for (int16_t row = 1; row <= gSVCount; ++row) {
    const SV sv = svOfKey(gSVKeys(row));
    SCOPED_TRACE(gSVKeys(row));
    ASSERT_NO_FATAL_FAILURE(chooseSV(sv));
    expectScaleColumnsShowTheCube("after the SV started");
    Form024* plot = FormRegistry::findType<Form024>();
    if (!plot || !plot->Visible()) continue;
    ++scaleWindows;
    ModalDriver::script<Form146>(146, [&](Form146& w) {
      for (const Click& c : clicks) {
        (w.*c.box)->userClicked();
        EXPECT_GE(expectScaleColumnsShowTheCube(c.name), 2) << "W21 and W22 at least";
      }
      w.CloseButton->click();
    });
    plot->ScalesButton->click();
    EXPECT_NE(gCube.MeasureScaleSpecs(measureChoices().FixedMeasure), "0") << "the clicks were taken";
  }
  EXPECT_GE(scaleWindows, 1) << "no SV offered W146";
  m001Shutdown();
}

}  // namespace
