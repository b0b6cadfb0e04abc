// The palette library windows on W54 and a small library made in code: the fill, picks, Undo,
// Add and Delete with what they store in the cube and the palettes file, the kind a W54 opened
// from another display window works for, the scrolled list, and a picture of the window.
#include <unistd.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "brushing/brush_symbol_settings.h"
#include "brushing/brushed_records.h"
#include "brushing/default_palettes.h"
#include "brushing/palette_drawers.h"
#include "brushing/palette_library.h"
#include "brushing/palettes_file.h"
#include "brushing/separation_defaults.h"
#include "brushing/ui/form041_scatter_plot_display.h"
#include "brushing/ui/palette_library_window.h"
#include "brushing/ui/palette_store.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/scatter_cell_inputs.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/scroll_bar.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "platform/forms/screenshot.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/sunflower/sunflower_settings.h"
#include "records/record_file.h"
#include "shell/colour_table.h"
#include "shell/control_file.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"

namespace fs = std::filesystem;

namespace {

// The palettes file is opened with a pointer to a function that gives its path. A plain function
// cannot carry the path of one test, so it goes through this global, which SetUp fills before the
// file is opened.
std::string gPaletteWindowTestPath;
std::string paletteWindowTestPath() { return gPaletteWindowTestPath; }

// Reads two bytes at a byte offset from the file itself, not through the open record file, and so
// sees what was written out. A file that is missing or too short gives 0, so a 0 from here does
// not prove that one was stored.
int16_t fileI16(size_t offset) {
  std::ifstream in(gPaletteWindowTestPath, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  int16_t v = 0;
  if (bytes.size() >= offset + 2) std::memcpy(&v, bytes.data() + offset, 2);
  return v;
}

// The six colours in the order of the data area's palette slots, the same order that
// setScatterColours fills them in, so a whole palette can be compared at once.
std::vector<int16_t> scatterHeaderColours() {
  const ScatterDisplayBlock& h = gCube.Header.ScatterDisplay;
  return {h.ScatterDataColour, h.ScatterBorderColour, h.ScatterBackColour,
          h.ScatterMarginColour, h.ScatterForeColour, h.ScatterEdgeColour};
}

// Library palette p of the data area kind: every slot p x 100 + 2 (202, 302, ...).
int16_t libraryCode(int p) { return int16_t(100 * p + 2); }

// Gives each test an empty palettes file and scatter colours that differ from the default palette
// in the first slot alone (403 instead of 101). W54 therefore opens outside the library unless a
// test makes the colours match.
class PaletteWindows : public testing::Test {
protected:
  void SetUp() override {
    m001InitColourTable();
    m001SetDefaultPalettes();
    // Process number and test name keep apart runs that go on at the same time; a folder left by
    // an earlier run with the same name is removed first.
    m_folder = fs::temp_directory_path() /
               ("palette_windows_" + std::to_string(::getpid()) + "-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    gPaletteWindowTestPath = (m_folder / "PalettesFile.QDX").string();
    // The record in memory is emptied before the file is opened, so no palettes of the test before
    // are carried into the new file.
    gPalettes = PalettesRecord{};
    m018OpenPalettesFile(&paletteWindowTestPath);
    ASSERT_EQ(gPalettesFileNumber, 1);
    gDataAreaPalettes.LibraryCount = 0;
    gCube = CubeRecord{};
    setCurrentSV(SV::SingleScatterPlot);
    // The opener kind and the list offset are globals that other tests change, so they are set
    // here and not taken as they are.
    gPaletteOpenerKind.clear();
    setScatterColours({403, 101, 107, 107, 101, 101});
    // The height that W54 takes when it is opened from W41; the test of that button reads it back.
    gControl.DataAreaPalettesHeight = 5400;
    gPaletteListTop = 0;
  }
  void TearDown() override {
    // The windows go first, then the file is closed, and the folder is removed last, as the file
    // lies in it.
    for (int n : {41, 54, 78, 96, 97, 102}) {
      if (Form* f = FormRegistry::find(n)) f->forceUnload();
    }
    FormRegistry::collectGarbage();
    ModalDriver::clear();
    closePalettesFile();
    gDataAreaPalettes.LibraryCount = 0;
    fs::remove_all(m_folder);
  }
  // The table of member pointers ties slot i to its header field. The loop reads six codes without
  // looking at the length, so the caller must pass at least six.
  static void setScatterColours(std::vector<int16_t> codes) {
    int16_t ScatterDisplayBlock::*fields[] = {
        &ScatterDisplayBlock::ScatterDataColour,   &ScatterDisplayBlock::ScatterBorderColour,
        &ScatterDisplayBlock::ScatterBackColour,   &ScatterDisplayBlock::ScatterMarginColour,
        &ScatterDisplayBlock::ScatterForeColour,   &ScatterDisplayBlock::ScatterEdgeColour};
    for (size_t i = 0; i < 6; ++i) gCube.Header.ScatterDisplay.*fields[i] = codes[i];
  }
  // A library of `count` palettes, palette p all libraryCode(p).
  static void makeLibrary(int count) {
    // Sets the slots of the current palette and adds it, once for each palette, the way the Add
    // button would. makeLibrary(5) gives palettes filled with 102, 202, 302, 402 and 502. The
    // current palette is left at the last one, so a test must fill the window afterwards.
    for (int p = 1; p <= count; ++p) {
      for (int32_t s = 1; s <= kDataAreaSlots; ++s) setCurrentPaletteCode(PaletteKind::DataArea, s, libraryCode(p));
      addCurrentPalette(PaletteKind::DataArea);
    }
  }
  // Filling takes the cube's colours as the starting palette, so the library and the colours have
  // to be set before this call.
  static Form054& filledW54() {
    m018InitForm054();
    return form<Form054>();
  }
  // The marker's row, or -1 while it is hidden.
  static int markerRow(Form054& w) { return w.PMarker->Visible() ? (w.PMarker->Top() - 30) / 255 : -1; }
  // Rows are 255 high; row 0 is the default palette and row p is library palette p. Row 2 gives y
  // 610, which lies between 510 and 765, and x 400 is well within the part that takes presses.
  static void pickRow(Form054& w, int row) { w.Pic2_MouseDown(1, 0, 400, 255.0f * row + 100); }

  fs::path m_folder;
};

// The selection number is -1 outside the library, 0 for the default palette and p for library
// palette p. Adding does not change the colours in use, it gives them a place in the library, so
// the state moves from -1 to 1.
TEST_F(PaletteWindows, W54OpensOutsideTheLibraryAndAddStoresThePalette) {
  Form054& w = filledW54();
  EXPECT_EQ(w.Caption(), " W54-M  Data Area Palettes");
  EXPECT_EQ(w.MessageBar->Caption(), " Current Palette is Not in Library");
  EXPECT_TRUE(w.AddButton->Enabled());
  EXPECT_FALSE(w.PMarker->Visible());
  EXPECT_FALSE(w.UndoButton->Enabled());
  EXPECT_FALSE(w.DeleteButton->Enabled());
  EXPECT_EQ(gSelectedPalette, -1);

  w.AddButton->click();
  // The count stands at 7228 and slot s of the first palette at 7230 + 200 x (s - 1): slot 2 at
  // 7430, slot 6 at 8230. The values are the six colours set in SetUp.
  const std::pair<size_t, int16_t> bytes[] = {{7228, 1},   {7230, 403}, {7430, 101}, {7630, 107},
                                              {7830, 107}, {8030, 101}, {8230, 101}};
  for (const auto& [offset, value] : bytes) EXPECT_EQ(fileI16(offset), value) << offset;
  EXPECT_EQ(fs::file_size(gPaletteWindowTestPath), 34838u);
  EXPECT_EQ(gSelectedPalette, 1);
  EXPECT_TRUE(w.PMarker->Visible());
  // Row 1 starts at 255 and the marker sits 30 below that, hence 285.
  EXPECT_EQ(w.PMarker->Top(), 285);
  EXPECT_EQ(w.MessageBar->Caption(), " Current Palette is #1 in Library");
  EXPECT_FALSE(w.AddButton->Enabled());
  EXPECT_TRUE(w.DeleteButton->Enabled());
  EXPECT_EQ(scatterHeaderColours(), (std::vector<int16_t>{403, 101, 107, 107, 101, 101}));  // Add stores nothing
}

// Each case starts from the fill with five library palettes and the cube's colours outside the
// library (state -1), plays its steps and checks where the window stands.
struct PaletteStateCase {
  const char* name;
  std::function<void(Form054&)> steps;
  // The expected selection number: -1 outside the library, 0 the default, otherwise the library
  // palette.
  int16_t selected;
  int markerRow;  // -1 hidden
  bool undo;
  bool del;
  // One slot is enough to tell the palettes apart: a library palette has the same code in all its
  // slots, the default has 101 here and the starting colours 403.
  int16_t firstHeaderColour;
  int16_t libraryCount;
};

TEST_F(PaletteWindows, PicksUndoAndDeleteMoveTheStateAndStoreTheColours) {
  // Makes a step that picks a row. The row is captured by value, because the step runs after this
  // lambda has returned.
  auto pick = [](int row) { return [row](Form054& w) { pickRow(w, row); }; };
  // The first four cases lie on the edges. y 254 is still row 0 and y 255 is row 1, with either
  // button; x 1921 is just past the limit of 1920; y 1531 is row 6 in a list that ends with row 5.
  const PaletteStateCase cases[] = {
      {"a press at y 254 picks the default", [](Form054& w) { w.Pic2_MouseDown(1, 0, 400, 254); }, 0, 0, true, false, 101, 5},
      {"a press at y 255 picks row 1", [](Form054& w) { w.Pic2_MouseDown(2, 0, 400, 255); }, 1, 1, true, true, libraryCode(1), 5},
      {"a press right of 1920 does nothing", [](Form054& w) { w.Pic2_MouseDown(1, 0, 1921, 300); }, -1, -1, false, false, 403, 5},
      {"a press below the last row does nothing", [](Form054& w) { w.Pic2_MouseDown(1, 0, 400, 255 * 6 + 1); }, -1, -1, false, false, 403, 5},
      {"pick 2, pick 5, Undo: the first palette is back",
       [&](Form054& w) {
         // Undo goes back to the colours the window was filled with, not to the pick before: after
         // 2 and 5 it gives 403 again, not 202.
         pick(2)(w);
         pick(5)(w);
         w.UndoButton->click();
       },
       -1, -1, false, false, 403, 5},
      {"reopening after a pick leaves Undo disabled",
       [&](Form054& w) {
         // The second fill takes palette 2 as its starting point, so there is nothing to undo. The
         // selection is found again from the colours in the cube.
         pick(2)(w);
         m018InitForm054();
       },
       2, 2, false, true, libraryCode(2), 5},
      {"delete 3 of 5 keeps the marker on the former 4",
       [&](Form054& w) {
         // The palettes behind the deleted one move up: 102, 202, 402, 502 remain, so number 3 now
         // stands for 402, and that colour is stored in the cube.
         pick(3)(w);
         w.DeleteButton->click();
       },
       3, 3, true, true, libraryCode(4), 4},
      {"delete 5 of 5 moves the marker up",
       [&](Form054& w) {
         // Nothing follows the last palette, so the selection drops to number 4, code 402.
         pick(5)(w);
         w.DeleteButton->click();
       },
       4, 4, true, true, libraryCode(4), 4},
  };
  for (const PaletteStateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The count in memory and the one in the file's record are both reset before five palettes are
    // added again; otherwise the next case would start with those of the case before.
    gDataAreaPalettes.LibraryCount = 0;
    gPalettes.DataAreaCount = 0;
    makeLibrary(5);
    setScatterColours({403, 101, 107, 107, 101, 101});
    Form054& w = filledW54();
    ASSERT_EQ(gSelectedPalette, -1);
    c.steps(w);
    EXPECT_EQ(gSelectedPalette, c.selected);
    EXPECT_EQ(markerRow(w), c.markerRow);
    EXPECT_EQ(w.UndoButton->Enabled(), c.undo);
    EXPECT_EQ(w.DeleteButton->Enabled(), c.del);
    EXPECT_EQ(gCube.Header.ScatterDisplay.ScatterDataColour, c.firstHeaderColour);
    EXPECT_EQ(gDataAreaPalettes.LibraryCount, c.libraryCount);
    // The count read from the file must agree with memory after every case, also after those that
    // delete.
    EXPECT_EQ(fileI16(7228), c.libraryCount);
    EXPECT_EQ(w.MessageBar->Caption(), paletteLibraryMessage(c.selected));
  }
}

TEST_F(PaletteWindows, DeletingTheOnlyPaletteFallsBackToTheDefault) {
  makeLibrary(1);
  // The cube's colours are made equal to the one library palette, so the fill finds it and selects
  // 1 without a pick.
  setScatterColours(std::vector<int16_t>(6, libraryCode(1)));
  Form054& w = filledW54();
  ASSERT_EQ(gSelectedPalette, 1);
  w.DeleteButton->click();
  EXPECT_EQ(gSelectedPalette, 0);
  EXPECT_EQ(markerRow(w), 0);
  EXPECT_FALSE(w.DeleteButton->Enabled());
  // With no library palette left the selection falls to row 0, and the default colours are stored
  // in the cube. Row 0 cannot be deleted, so the button goes off.
  EXPECT_EQ(scatterHeaderColours(), (std::vector<int16_t>{101, 101, 107, 107, 101, 101}));
}

TEST_F(PaletteWindows, AFailedLibraryWriteIsShownAndChangesNothing) {
  makeLibrary(2);
  Form054& w = filledW54();
  // The open file is replaced by a read-only one on the same path, so the next write fails while
  // the window is in use.
  palettesFile() = RecordFile::open(gPaletteWindowTestPath, RecordFile::Access::ReadOnly);
  w.AddButton->click();
  EXPECT_EQ(w.MessageBar->Caption().rfind(" Palettes file not written", 0), 0u) << w.MessageBar->Caption();
  // Neither count may move when the write fails, or the library in memory would no longer match
  // the file. The same holds for Delete below, which also leaves the selection on 2.
  EXPECT_EQ(gDataAreaPalettes.LibraryCount, 2);
  EXPECT_EQ(gPalettes.DataAreaCount, 2);
  pickRow(w, 2);
  w.DeleteButton->click();
  EXPECT_EQ(gDataAreaPalettes.LibraryCount, 2);
  EXPECT_EQ(gSelectedPalette, 2);
  EXPECT_TRUE(FormRegistry::isLoaded(54));
}

// In an SV without a palette kind the library works for the display window that opened it.
TEST_F(PaletteWindows, OpenedForTheSunflowerPlotsAPickChangesTheirColours) {
  makeLibrary(1);
  setCurrentSV(SV::Subsets);
  // Starts the colour at 801, which is neither the default nor the library code 102, so the pick
  // shows as a change.
  gCube.Header.Sunflower.SunflowerDataColour = 801;
  Form041& opener = form<Form041>();
  // Set up before the window is opened, because it is modal: the script picks and closes while
  // m018OpenForm054 is still running.
  ModalDriver::script<Form054>(54, [](Form054& w) {
    pickRow(w, 1);
    w.CloseButton->click();
  });
  m018OpenForm054(opener, "Den");
  EXPECT_EQ(gCube.Header.Sunflower.SunflowerDataColour, libraryCode(1));
  EXPECT_EQ(gCube.Header.Sunflower.SunflowerEdgeColour, libraryCode(1));
  // The scatter colours must stay as they were: the pick goes to the opener's kind and not to the
  // one named in W54's caption.
  EXPECT_EQ(scatterHeaderColours(), (std::vector<int16_t>{403, 101, 107, 107, 101, 101}));
  EXPECT_FALSE(FormRegistry::isLoaded(54));
}

TEST_F(PaletteWindows, W41sPalettesButtonOpensW54BesideIt) {
  installPaletteWindows();
  m018InitForm041();
  Form041& display = form<Form041>();
  display.Move(600, 300, display.Width(), display.Height());
  // The values are copied out inside the script, since the window is gone by the time the click
  // returns.
  int left = 0, top = 0, height = 0;
  ModalDriver::script<Form054>(54, [&](Form054& w) {
    left = w.Left();
    top = w.Top();
    height = w.Height();
    w.CloseButton->click();
  });
  display.PalettesButton->click();
  // W54 opens 1170 to the right of and 705 below W41's corner, so it must follow the place W41 was
  // moved to. The height comes from the control record set in SetUp.
  EXPECT_EQ(left, 600 + 1170);
  EXPECT_EQ(top, 300 + 705);
  EXPECT_EQ(height, 5400);
}

// The other four windows: a pick of library palette 1 (every slot 302) lands in the colours
// their kind stands for, and a press just right of the window's limit picks nothing.
struct OtherPaletteWindowCase {
  const char* name;
  int number;
  void (*init)();
  PaletteKind kind;
  // The largest x at which a press still picks a row; one twip more does nothing.
  float limit;
  // Reads the cube field that belongs to the last slot. A pick that stopped early would leave it
  // without the 302.
  std::function<int16_t()> lastSlotStored;
};

TEST_F(PaletteWindows, EachWindowStoresItsKindsColours) {
  setCurrentSV(SV::Subsets);
  gPaletteOpenerKind = "Uni";
  gCube.Header.DimensionCount = 1;
  useSeparationDimension(1);
  // One dimension with one separation gives W97 a place in the cube to store its colours.
  gCube.Separations.ReDim(1, 1);
  const OtherPaletteWindowCase cases[] = {
      {"W78 univariate", 78, &m018InitForm078, PaletteKind::Univariate, 1920,
       [] { return gCube.Header.Quantile.UnivariateMedianColour; }},
      {"W96 sunflower", 96, &m018InitForm096, PaletteKind::Sunflower, 3195,
       [] { return sunflowerSettings().SunflowerBoundaryColour; }},
      {"W97 separation", 97, &m018InitForm097, PaletteKind::Separation, 1920,
       [] { return gCube.Separations(1).ColourCodes(9); }},
      {"W102 brush symbol", 102, &m018InitForm102, PaletteKind::BrushSymbol, 1155,
       [] { return brushSymbolSettings().BrushBorderColour; }},
  };
  for (const OtherPaletteWindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    PaletteKindState& state = paletteKindState(c.kind);
    // The current palette is set to 302 throughout and added, so it becomes library palette 1. The
    // fill that follows takes the cube's own colours again, which is why the selection is not yet
    // 1.
    for (int32_t s = 1; s <= state.Slots(); ++s) setCurrentPaletteCode(c.kind, s, 302);
    addCurrentPalette(c.kind);
    c.init();
    auto* w = dynamic_cast<PaletteLibraryWindow*>(FormRegistry::find(c.number));
    ASSERT_NE(w, nullptr);
    EXPECT_NE(gSelectedPalette, 1);
    // y 300 lies in row 1, so both presses aim at the same palette and differ in x alone: the
    // first is just past the limit, the second right on it.
    w->Pic2_MouseDown(1, 0, c.limit + 1, 300);
    EXPECT_NE(gSelectedPalette, 1);
    w->Pic2_MouseDown(1, 0, c.limit, 300);
    EXPECT_EQ(gSelectedPalette, 1);
    EXPECT_EQ(c.lastSlotStored(), 302);
    w->forceUnload();
    // TearDown empties the library count of the data area kind alone, so the palettes of these
    // kinds are taken out here.
    deleteLibraryPalette(c.kind, 1);
  }
  gCube.Header.DimensionCount = 0;
}

TEST_F(PaletteWindows, AScrolledListReachesItsBottom) {
  makeLibrary(30);
  Form054& w = filledW54();
  // Chooses the window height so that the list's frame becomes exactly 2070 high, whatever the
  // parts around it take up.
  w.setHeight(w.Height() - w.Pic1->Height() + 2070);
  EXPECT_FLOAT_EQ(gPaletteListAreaHeight, 2070);
  EXPECT_EQ(w.Pic1->Height(), 2070);
  // 31 rows, the default and 30 palettes, of 255 each make 7905; the picture is 60 higher.
  EXPECT_FLOAT_EQ(gPaletteListHeight, 7905);
  EXPECT_EQ(w.Pic2->Height(), 7965);
  EXPECT_TRUE(w.VScroll->Enabled());
  w.VScroll->setValue(32767);
  // At the bar's greatest value the picture has moved up by its height less the frame's: 7965 -
  // 2070 = 5895, so its last row is in view.
  EXPECT_EQ(w.Pic2->Top(), -5895);
  // A higher window keeps the list's offset in proportion: halfway down a 2070 view becomes
  // three quarters of a 4140 one.
  w.VScroll->setValue(16384);
  w.setHeight(w.Height() + 2070);
  // The offset is 5895 x 16384 / 32767, about 2947.6. With a frame of 4140 the range shrinks to
  // 7965 - 4140 = 3825, and the same offset needs the value 2947.6 / 3825 x 32767, rounded to
  // 25251. The list thus stays where it was while the bar moves.
  EXPECT_EQ(w.VScroll->Value(), 25251);
  EXPECT_EQ(w.Pic2->Top(), -2948);
  w.VScroll->setValue(0);
}

TEST_F(PaletteWindows, W54LooksAsDrawn) {
  makeLibrary(3);
  Form054& w = filledW54();
  w.Move(0, 0, w.Width(), 5400);
  w.Show();
  const std::string path = QDir::temp().filePath("morvane_w54.png").toStdString();
  EXPECT_TRUE(saveScreenshot(w, path));
  // Row 1's first swatch shows palette 1's colour.
  const int32_t colour = gDataAreaPalettes.LibraryColours(1, 1);
  const QImage list = w.Pic2->image();
  // The image is in pixels and the positions are in twips, 15 to a pixel; y 380 lies in row 1 (255
  // to 509). The colour number keeps red in its lowest byte, then green, then blue, so the bytes
  // are taken apart before qRgb puts them together.
  EXPECT_EQ(list.pixel(500 / 15, 380 / 15), qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
}


// Each library window's legend picture holds its texts and, below them, the whole row of slot
// numbers over the grey band: its border takes no part of the numbers, and the list and the
// window make room for a taller legend.
TEST_F(PaletteWindows, EachLegendShowsItsSlotNumbersWhole) {
  setCurrentSV(SV::Subsets);
  gPaletteOpenerKind = "Uni";
  gCube.Header.DimensionCount = 1;
  useSeparationDimension(1);
  gCube.Separations.ReDim(1, 1);
  const struct {
    const char* name;
    int number;
    void (*init)();
    PaletteKind kind;
  } windows[] = {{"W54 data area", 54, &m018InitForm054, PaletteKind::DataArea},
                 {"W78 univariate", 78, &m018InitForm078, PaletteKind::Univariate},
                 {"W96 sunflower", 96, &m018InitForm096, PaletteKind::Sunflower},
                 {"W97 separation", 97, &m018InitForm097, PaletteKind::Separation},
                 {"W102 brush symbol", 102, &m018InitForm102, PaletteKind::BrushSymbol}};
  for (const auto& c : windows) {
    SCOPED_TRACE(c.name);
    c.init();
    auto* w = dynamic_cast<PaletteLibraryWindow*>(FormRegistry::find(c.number));
    ASSERT_NE(w, nullptr);
    // The height needed is worked out from the height of a digit in the picture's own font, so the
    // check holds for other fonts and screens too.
    EXPECT_GE(w->Pic4->ScaleHeight(), paletteLegendHeight(c.kind, w->Pic4->TextHeight("0")))
        << "the slot numbers end below the legend picture's inner edge";
    // A legend that grows must push the list down, and the scroll bar has to start level with the
    // list.
    EXPECT_GE(w->Pic1->Top(), w->Pic4->Top() + w->Pic4->Height()) << "the list starts below the legend";
    EXPECT_EQ(w->VScroll->Top(), w->Pic1->Top());
    // Unloaded before the next window is filled, so no two library windows are open together in
    // this loop.
    w->forceUnload();
  }
  gCube.Header.DimensionCount = 0;
}

}  // namespace
