// The sunflower settings windows on a cube written to a file: W80's colour roles, grid, symbols
// and scale mode, W77's glyph colours and edge switch, and W85's bin size and brushed display,
// each choice checked in the file's bytes and in the redraws of the current SV.
#include <unistd.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../drawing/cell_fixture.h"
#include "brushing/colour_codes.h"
#include "cube/cube_file.h"
#include "cube/measure_choices.h"
#include "cube/open_cube.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_defaults.h"
#include "plots/sunflower/sunflower_settings.h"
#include "plots/sunflower/ui/form077_sunflower_display.h"
#include "plots/sunflower/ui/form080_sunflower_plot_display.h"
#include "plots/sunflower/ui/form084_sunflower_plot.h"
#include "plots/sunflower/ui/form085_sv_manager.h"
#include "records/record_file.h"
#include "records/record_reader.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/screen_metrics.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/redraw_current_sv.h"

namespace {

// These tests call the handlers of W80, W77 and W85 as a user's clicks would and then look at
// three places: the header read afresh from a temporary cube file, the settings in memory, and
// this redraw counter. The fixture writes the cell cube to that file, reopens it for writing,
// installs the sunflower windows and puts a counting function in place of the three sunflower SVs'
// redraws. The counter runs on through a test, so a test zeroes it just before the step whose
// redraws it wants to count.
int gSunflowerTestRedraws = 0;

// Each test gets its own cube file and its own windows; the globals that the windows remember
// between openings are set back in SetUp, since a fixture object does not reset them.
class SunflowerDisplayWindows : public testing::Test {
protected:
  void SetUp() override {
    gTwipsPerPixel = 15.0f;
    makeCellCube(300, 3);
    setSunflowerHeaderDefaults(gCube.Header);
    // Both switches start at 1 so that the tests which set their check boxes to 0 make a real
    // change, with a write and a redraw to see.
    gCube.Header.Sunflower.ShowHexagonBoundaries = 1;
    gCube.Header.Sunflower.SunflowerShowBrushed = 1;
    // W80 and W77 open on the role and item held in these globals, so a choice made in one test
    // would otherwise decide what the next one opens on.
    gSunflowerDisplayColourRole = "Data";
    gSunflowerColourItem = 0;
    gCube.Separations.ReDim(1, 1);
    useSeparationDimension(1);
    gCube.Header.ActiveSubset = 1;
    gCube.Header.Choices.BaseMeasure = 1;
    gCube.Header.Choices.FixedMeasure = 2;
    gCube.Header.Choices.BaseVertical = 0;
    // The process id and the test's name keep runs side by side, and tests within a run, from
    // sharing a file.
    path = (std::filesystem::temp_directory_path() /
            ("sunflower-display-" + std::to_string(::getpid()) + "-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
             ".cub"))
               .string();
    // The cube is written first and then opened for reading and writing, so the windows' stores go
    // into an existing, complete record.
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    openCubeFile() = RecordFile::open(path, RecordFile::Access::ReadWrite);
    gCubeFileNumber = 1;
    // Taken from the same header that was just written, so the length agrees with what is in the
    // file.
    gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
    setCurrentSV(SV::SingleSunflowerPlot);
    installSunflowerWindows();
    // W85 draws W84 itself after a bin size; the settings windows go through the SV's redraw.
    form<Form084>().Move(60, 348, 8000, 8500);
    m016ResizeForm084();
    // The plots are not what these windows are tested for: count the redraws instead.
    for (SV sv : kSunflowerSVs) ASSERT_TRUE(registerSVRedraw(sv, [] { ++gSunflowerTestRedraws; }));
    gSunflowerTestRedraws = 0;
  }
  // The windows are unloaded first, while the cube file is still open; the redraw entries go after
  // them, and the file is removed once it is closed.
  void TearDown() override {
    for (int n : {77, 80, 84, 85})
      if (Form* f = FormRegistry::find(n)) f->forceUnload();
    FormRegistry::collectGarbage();
    for (SV sv : kSunflowerSVs) unregisterSVRedraw(sv);
    ModalDriver::clear();
    openCubeFile().close();
    gCubeFileNumber = 0;
    std::filesystem::remove(path);
  }

  // Reads through a stream of its own and not through the open RecordFile, so a change counts here
  // once it has reached the file.
  std::vector<uint8_t> fileBytes() const {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Parses the header anew at each call; a handler that changed gCube alone and forgot to write
  // would fail the comparison.
  CubeHeaderRecord headerOnDisk() const {
    const std::vector<uint8_t> bytes = fileBytes();
    RecordReader r(bytes, path);
    return readCubeHeader(r);
  }

  static constexpr SV kSunflowerSVs[3] = {SV::SingleSunflowerPlot, SV::DoubleSunflowerPlot,
                                          SV::SunflowerPlotMatrix};
  std::string path;
};

// A click is given as shares so that the cases hold for whatever size the grid has. The code is
// row * 100 + column, with rows 1 to 10 and columns 1 to 8.
struct GridClick {
  const char* name;
  float x, y;  // as shares of the grid's width and height
  int16_t code;
};
// 2.5 / 8 is the middle of the third column and 6.5 / 10 the middle of the seventh row, hence 703.
// Shares of 1 lie on the far edge, where plain division would give row 11 and column 9; the last
// cell, 1008, is expected instead.
const GridClick kGridClicks[] = {
    {"top left corner", 0, 0, 101},
    {"bottom right corner", 1, 1, 1008},
    {"row 7, column 3", 2.5f / 8, 6.5f / 10, 703},
    {"first cell of row 10", 0.01f, 0.99f, 1001},
};

TEST_F(SunflowerDisplayWindows, W80GridSetsTheChosenRoleOnDisk) {
  m016InitForm080();
  Form080& w = form<Form080>();
  const float width = float(w.Pic2->ScaleWidth()), height = float(w.Pic2->ScaleHeight());
  // The disabled button marks the chosen role: index 0 is "Data", as SetUp left it.
  EXPECT_FALSE(w.RoleButtons[0]->Enabled());
  for (const GridClick& c : kGridClicks) {
    w.RoleButton_Click(2);  // Back Color
    // Zeroed after the role is chosen, so the count covers the grid click alone.
    gSunflowerTestRedraws = 0;
    w.Pic2_MouseDown(1, 0, c.x * width, c.y * height);
    EXPECT_EQ(headerOnDisk().Sunflower.SunflowerBackColour, c.code) << c.name;
    EXPECT_EQ(gSunflowerTestRedraws, 1) << c.name;
    // Code 703 splits into row 7 and column 3, which puts the marking box at 2 * 420 = 840 across
    // and 6 * 420 = 2520 down.
    const int row = c.code / 100, column = c.code % 100;
    EXPECT_EQ(w.SBox->Left(), (column - 1) * 420) << c.name;
    EXPECT_EQ(w.SBox->Top(), (row - 1) * 420) << c.name;
    EXPECT_EQ(w.RoleColours[2]->BackColor(), paletteColourOr(c.code, 101)) << c.name;
  }
  // The last pixel of the grid is still its last cell.
  w.Pic2_MouseDown(1, 0, width - 15, height - 15);
  EXPECT_EQ(headerOnDisk().Sunflower.SunflowerBackColour, 1008);
  // A right-button click changes nothing.
  gSunflowerTestRedraws = 0;
  w.Pic2_MouseDown(2, 0, 0, 0);
  EXPECT_EQ(headerOnDisk().Sunflower.SunflowerBackColour, 1008);
  EXPECT_EQ(gSunflowerTestRedraws, 0);
  // The data colour was never the chosen role.
  EXPECT_EQ(headerOnDisk().Sunflower.SunflowerDataColour, 101);
}

TEST_F(SunflowerDisplayWindows, W80OpensOnTheLastRoleAndWritesItsOptions) {
  // 605 is row 6, column 5, so the box is expected at 4 * 420 and 5 * 420; the role "Edge" belongs
  // to button 5, the one found disabled.
  gCube.Header.Sunflower.SunflowerEdgeColour = 605;
  gSunflowerDisplayColourRole = "Edge";
  useScaleMode(2);
  m016InitForm080();
  Form080& w = form<Form080>();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(w.RoleButtons[size_t(i)]->Enabled(), i != 5) << i;
  EXPECT_EQ(w.SBox->Left(), 4 * 420);
  EXPECT_EQ(w.SBox->Top(), 5 * 420);
  // Plot chosen for the scatter plots: the sunflower plots draw with Subset, which is shown.
  EXPECT_TRUE(w.MX[1]->Value());
  // Colours hold red in the low byte, so 0xFF0000 is blue: the caption of the option in force is
  // blue and the others are black.
  EXPECT_EQ(w.MX[1]->ForeColor(), 0xFF0000);
  EXPECT_FALSE(w.MX[2]->Value());
  EXPECT_FALSE(w.MX[2]->Enabled());
  // Filling the window wrote and redrew nothing.
  EXPECT_EQ(gSunflowerTestRedraws, 0);
  EXPECT_EQ(headerOnDisk().Choices.ScaleMode, gCube.Header.Choices.ScaleMode);
  // Showing Subset must not turn the stored mode 2 into 1, because the scatter plots still use it.
  EXPECT_EQ(scaleModeInUse(), 2);

  // setValue runs the option's handler as a click does. This one and the two for symbol type and
  // size make up the three redraws counted below.
  w.MX[0]->setValue(true);
  EXPECT_EQ(scaleModeInUse(), 0);
  EXPECT_EQ(headerOnDisk().Choices.ScaleMode, 0);
  EXPECT_EQ(w.MX[0]->ForeColor(), 0xFF0000);
  EXPECT_EQ(w.MX[1]->ForeColor(), 0);
  w.TX[1]->setValue(true);
  EXPECT_EQ(headerOnDisk().Sunflower.SunflowerSymbolType, 1);
  w.SX[2]->setValue(true);
  EXPECT_EQ(headerOnDisk().Sunflower.SunflowerSymbolSize, 2);
  EXPECT_EQ(gSunflowerTestRedraws, 3);
  EXPECT_TRUE(w.client()->grab().save(QDir::temp().filePath("morvane_w80.png")));
}

// Choosing an item moves the mark and the disabled button; the file is compared byte for byte, and
// a store happens once a grid cell is clicked.
TEST_F(SunflowerDisplayWindows, W77ChoosingAnItemWritesNothing) {
  m016InitForm077();
  Form077& w = form<Form077>();
  EXPECT_FALSE(w.ColorXButton[0]->Enabled());
  const std::vector<uint8_t> before = fileBytes();
  w.ColorXButton_Click(7);  // Deg 3 Petal, code 107 by default
  EXPECT_EQ(fileBytes(), before);
  EXPECT_EQ(gSunflowerTestRedraws, 0);
  EXPECT_FALSE(w.ColorXButton[7]->Enabled());
  EXPECT_TRUE(w.ColorXButton[0]->Enabled());
  // The box shows the item's present colour: 107 is row 1, column 7, so 6 * 420 across and 0 down.
  EXPECT_EQ(w.SBox->Left(), 6 * 420);
  EXPECT_EQ(w.SBox->Top(), 0);

  const float width = float(w.Pic2->ScaleWidth()), height = float(w.Pic2->ScaleHeight());
  w.Pic2_MouseDown(1, 0, 2.5f / 8 * width, 6.5f / 10 * height);
  EXPECT_EQ(headerOnDisk().Sunflower.SunflowerLevel3PetalColour, 703);
  EXPECT_EQ(sunflowerSettings().SunflowerLevel3PetalColour, 703);
  // The colours ready for drawing are kept apart from the codes, so they have to follow the click
  // too.
  EXPECT_EQ(gSunflowerLevelPetalRGBs[3], paletteColourOr(703, 101));
  EXPECT_EQ(gSunflowerTestRedraws, 1);
  // The window reopens on the item chosen last.
  w.forceUnload();
  FormRegistry::collectGarbage();
  m016InitForm077();
  EXPECT_FALSE(form<Form077>().ColorXButton[7]->Enabled());
  EXPECT_EQ(form<Form077>().SBox->Top(), 6 * 420);
}

TEST_F(SunflowerDisplayWindows, W77EdgeColourAndBoundarySwitch) {
  m016InitForm077();
  Form077& w = form<Form077>();
  // Item 10 is the edge colour, stored as SunflowerBoundaryColour; the items before it belong to
  // the degree colours.
  w.ColorXButton_Click(10);
  const float width = float(w.Pic2->ScaleWidth()), height = float(w.Pic2->ScaleHeight());
  for (const GridClick& c : kGridClicks) {
    w.Pic2_MouseDown(1, 0, c.x * width, c.y * height);
    EXPECT_EQ(headerOnDisk().Sunflower.SunflowerBoundaryColour, c.code) << c.name;
    EXPECT_EQ(gSunflowerBoundaryRGB, paletteColourOr(c.code, 101)) << c.name;
  }
  // Only the edge changed: the ten degree colours are the defaults still.
  const CubeHeaderRecord h = headerOnDisk();
  EXPECT_EQ(h.Sunflower.SunflowerLevel1BinColour, 803);
  EXPECT_EQ(h.Sunflower.SunflowerLevel5BinColour, 506);
  EXPECT_EQ(h.Sunflower.SunflowerLevel3PetalColour, 107);
  gSunflowerTestRedraws = 0;
  w.HexagonCheck->setValue(0);
  EXPECT_EQ(sunflowerSettings().ShowHexagonBoundaries, 0);
  EXPECT_EQ(headerOnDisk().Sunflower.ShowHexagonBoundaries, 0);
  EXPECT_EQ(gSunflowerTestRedraws, 1);
  EXPECT_TRUE(w.client()->grab().save(QDir::temp().filePath("morvane_w77.png")));
}

TEST_F(SunflowerDisplayWindows, W85BinSizeAndBrushedDisplayOnDisk) {
  m017InitForm085();
  Form085& m = form<Form085>();
  m.BX_Click(2);
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  const std::vector<uint8_t> bytes = fileBytes();
  // Stops the test before bytes 276 and 277 are read from a file too short to have them.
  ASSERT_GT(bytes.size(), size_t(277));
  // The option is a 16-bit number, low byte first, so 2 is stored as 02 00. Looking at the bytes
  // themselves checks the place in the file without relying on the header reader.
  EXPECT_EQ(bytes[276], 0x02);
  EXPECT_EQ(bytes[277], 0x00);
  EXPECT_EQ(sunflowerSettings().SunflowerBinSizeOption, 2);
  // One setting for the three sunflower SVs: the matrix's redraw follows it too.
  setCurrentSV(SV::SunflowerPlotMatrix);
  gSunflowerTestRedraws = 0;
  m.BrushedCheck->setValue(0);
  EXPECT_EQ(sunflowerSettings().SunflowerShowBrushed, 0);
  EXPECT_EQ(headerOnDisk().Sunflower.SunflowerShowBrushed, 0);
  EXPECT_EQ(gSunflowerTestRedraws, 1);
}

TEST_F(SunflowerDisplayWindows, W85OpensTheSettingsWindowsAtTheirSlots) {
  // Four different numbers, so that a mix-up of the two windows or of left and top would show.
  gControl.WindowLeft(80) = 330;
  gControl.WindowTop(80) = 2190;
  gControl.WindowLeft(77) = 495;
  gControl.WindowTop(77) = 2400;
  m017InitForm085();
  Form085& m = form<Form085>();
  int left = 0, top = 0;
  // The script plays while DisplayButton_Click has W80 open and is finished when the click
  // returns, so the captured locals can be read straight after. It notes where W80 opened, moves
  // it and closes it by its button, which stores the new place in the slot.
  ModalDriver::script(80, [&](Form& f) {
    left = f.Left();
    top = f.Top();
    f.Move(600, 900);
    dynamic_cast<Form080&>(f).CloseButton_Click();
  });
  m.DisplayButton_Click();
  EXPECT_EQ(left, 330);
  EXPECT_EQ(top, 2190);
  EXPECT_EQ(gControl.WindowLeft(80), 600);
  EXPECT_EQ(gControl.WindowTop(80), 900);
  // Outside the sunflower SVs no slot of W80's is read.
  setCurrentSV(SV::Brushing);
  // W80's slot now holds 600, so a window opening at 600 would show that the slot had been read.
  ModalDriver::script(80, [&](Form& f) {
    left = f.Left();
    f.forceUnload();
  });
  m.DisplayButton_Click();
  EXPECT_NE(left, 600);
  setCurrentSV(SV::SingleSunflowerPlot);
  ModalDriver::script(77, [&](Form& f) {
    left = f.Left();
    top = f.Top();
    dynamic_cast<Form077&>(f).CloseButton_Click();
  });
  m.FlowersButton_Click();
  EXPECT_EQ(left, 495);
  EXPECT_EQ(top, 2400);
  EXPECT_FALSE(FormRegistry::isVisible(77));
}

}  // namespace
