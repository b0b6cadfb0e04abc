// The palette libraries: Find, Add and Delete over the five kinds, the palettes file's bytes
// after a change and after a failed write, the drawers on a recording canvas, and the list's
// scroll geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "brushing/default_palettes.h"
#include "brushing/palette_drawers.h"
#include "brushing/palette_library.h"
#include "brushing/palettes_file.h"
#include "platform/runtime/errors.h"
#include "records/record_file.h"
#include "shell/colour_table.h"
#include "../support/test_bytes.h"

namespace fs = std::filesystem;

namespace {

std::string gPaletteTestPath;
// The open procedure is handed this function to learn the path, so the path sits in a global that
// SetUp fills before opening.
std::string paletteTestPath() { return gPaletteTestPath; }

// Reads through a stream of its own, so the tests see what has reached the disk and not the image
// in memory. A file that cannot be opened gives an empty vector.
std::vector<uint8_t> paletteFileBytes() {
  std::ifstream in(gPaletteTestPath, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Codes go to slots 1, 2, 3 and so on; slots beyond the given codes keep what they hold.
void setCurrentCodes(PaletteKind kind, std::initializer_list<int16_t> codes) {
  int32_t s = 1;
  for (int16_t c : codes) setCurrentPaletteCode(kind, s++, c);
}

// The current palette with every slot `code` (a palette no default has).
void setCurrentAll(PaletteKind kind, int16_t code) {
  for (int32_t s = 1; s <= paletteKindState(kind).Slots(); ++s) setCurrentPaletteCode(kind, s, code);
}

// Only the counts go to 0. Codes of earlier palettes stay in their rows, so a test may not expect
// unused library rows to be blank.
void emptyLibraries() {
  for (PaletteKind k : {PaletteKind::BrushSymbol, PaletteKind::Separation, PaletteKind::DataArea,
                        PaletteKind::Sunflower, PaletteKind::Univariate})
    paletteKindState(k).LibraryCount = 0;
}

// The palette state is global, so each test starts from default palettes, empty libraries and a
// new file in its own folder.
class PaletteLibrary : public testing::Test {
protected:
  void SetUp() override {
    m001InitColourTable();
    m001SetDefaultPalettes();
    m_folder = fs::temp_directory_path() /
               ("palette_library_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left; removing a folder that does not exist
    // is no error.
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    gPaletteTestPath = (m_folder / "PalettesFile.QDX").string();
    // The file's image is a global too; resetting it before the open keeps counts and codes of the
    // previous test out of it.
    gPalettes = PalettesRecord{};
    m018OpenPalettesFile(&paletteTestPath);
    // A fatal failure here makes the test framework skip the test body, so no test works on a file
    // that did not open. TearDown still runs.
    ASSERT_EQ(gPalettesFileNumber, 1);
    emptyLibraries();
    gSelectedPalette = -1;
  }
  void TearDown() override {
    // The file is closed before its folder is removed, because Windows refuses to delete an open
    // file.
    closePalettesFile();
    emptyLibraries();
    fs::remove_all(m_folder);
  }
  fs::path m_folder;
};

// Pointers to members name the count and the codes of one kind inside the file's image, so a
// single test body can compare memory and image for all five kinds.
struct PaletteKindRow {
  const char* name;
  PaletteKind kind;
  int32_t slots;
  int16_t PalettesRecord::*count;
  VbArray2<int16_t> PalettesRecord::*codes;
};

const PaletteKindRow kPaletteKindRows[] = {
    {"brush symbol", PaletteKind::BrushSymbol, 3, &PalettesRecord::BrushSymbolCount, &PalettesRecord::BrushSymbolCodes},
    {"separation", PaletteKind::Separation, 9, &PalettesRecord::SeparationCount, &PalettesRecord::SeparationCodes},
    {"data area", PaletteKind::DataArea, 6, &PalettesRecord::DataAreaCount, &PalettesRecord::DataAreaCodes},
    {"sunflower", PaletteKind::Sunflower, 11, &PalettesRecord::SunflowerCount, &PalettesRecord::SunflowerCodes},
    {"univariate", PaletteKind::Univariate, 9, &PalettesRecord::UnivariateCount, &PalettesRecord::UnivariateCodes},
};

TEST_F(PaletteLibrary, FindAddAndDeleteKeepMemoryAndFileTogetherInEveryKind) {
  for (const PaletteKindRow& row : kPaletteKindRows) {
    SCOPED_TRACE(row.name);
    PaletteKindState& state = paletteKindState(row.kind);
    ASSERT_EQ(state.Slots(), row.slots);
    // An empty library: the default is palette 0, anything else is outside.
    takePalette(row.kind, 0);
    EXPECT_EQ(findPalette(row.kind), 0);
    setCurrentAll(row.kind, 302);
    EXPECT_EQ(findPalette(row.kind), -1);
    // Add makes it palette 1 in memory and in the file's image.
    addCurrentPalette(row.kind);
    EXPECT_EQ(state.LibraryCount, 1);
    EXPECT_EQ(gPalettes.*row.count, 1);
    // Reading the last slot shows that the whole row was copied, not only its first code.
    EXPECT_EQ((gPalettes.*row.codes)(1, row.slots), 302);
    EXPECT_EQ(findPalette(row.kind), 1);
    // The library is searched before the default: a stored copy of the default is found.
    takePalette(row.kind, 0);
    addCurrentPalette(row.kind);
    EXPECT_EQ(findPalette(row.kind), 2);
    // Duplicates: the lowest number wins, also after adding a third copy.
    setCurrentAll(row.kind, 302);
    addCurrentPalette(row.kind);
    // The library now holds 302, the default and 302 again, so the search for 302 has to choose
    // between palettes 1 and 3.
    EXPECT_EQ(state.LibraryCount, 3);
    EXPECT_EQ(findPalette(row.kind), 1);
    // Deleting palette 1 moves the later ones up; the old last row stays behind above the count.
    deleteLibraryPalette(row.kind, 1);
    EXPECT_EQ(state.LibraryCount, 2);
    EXPECT_EQ(gPalettes.*row.count, 2);
    // The rows are now the default, 302 and a leftover 302. Row 3 lies above the count of 2, so
    // the search finds 302 at palette 2.
    EXPECT_EQ((gPalettes.*row.codes)(1, 1), state.DefaultCodes(1));
    EXPECT_EQ(state.LibraryCodes(2, row.slots), 302);
    EXPECT_EQ((gPalettes.*row.codes)(3, row.slots), 302);
    EXPECT_EQ(findPalette(row.kind), 2);
    // Numbers outside the list delete nothing.
    deleteLibraryPalette(row.kind, 0);
    deleteLibraryPalette(row.kind, 3);
    EXPECT_EQ(state.LibraryCount, 2);
    // A full library: Add replaces the last palette.
    state.LibraryCount = int16_t(state.Capacity());
    // The count is raised by hand in memory and in the image alike, which reaches the full state
    // without filling each row first.
    gPalettes.*row.count = state.LibraryCount;
    setCurrentAll(row.kind, 505);
    addCurrentPalette(row.kind);
    EXPECT_EQ(state.LibraryCount, state.Capacity());
    EXPECT_EQ(state.LibraryCodes(state.Capacity(), 1), 505);
    EXPECT_EQ(gPalettes.*row.count, state.Capacity());
    state.LibraryCount = 0;
    gPalettes.*row.count = 0;
  }
  EXPECT_EQ(paletteKindState(PaletteKind::Sunflower).Capacity(), 100);
}

TEST_F(PaletteLibrary, AddAndDeleteWriteTheDataAreaLibrary) {
  setCurrentCodes(PaletteKind::DataArea, {403, 101, 107, 107, 101, 101});
  addCurrentPalette(PaletteKind::DataArea);
  std::vector<uint8_t> bytes = paletteFileBytes();
  // The size must be right before the offsets are read, or a short file would be read past its
  // end.
  ASSERT_EQ(bytes.size(), 34838u);
  // The count stands at 7228 and the first code right after it. Codes of one palette lie 200 bytes
  // apart, since the file stores slot 1 of 100 palettes at 2 bytes each before slot 2: 7230, 7430,
  // 7630 and on to 8230.
  const std::pair<size_t, int16_t> expected[] = {{7228, 1},   {7230, 403}, {7430, 101}, {7630, 107},
                                                 {7830, 107}, {8030, 101}, {8230, 101}};
  for (const auto& [offset, value] : expected) EXPECT_EQ(i16At(bytes, offset), value) << offset;

  deleteLibraryPalette(PaletteKind::DataArea, 1);
  bytes = paletteFileBytes();
  // Deleting rewrites the counts and rows in place, so the file keeps its size.
  EXPECT_EQ(bytes.size(), 34838u);
  EXPECT_EQ(i16At(bytes, 7228), 0);
  EXPECT_EQ(i16At(bytes, 7230), 403);  // left behind above the count
  // The next start shows the shortened library.
  paletteKindState(PaletteKind::DataArea).LibraryCount = 5;
  // The count of 5 set above is deliberately wrong: only a load that takes the count from the
  // reopened file can bring it back to 0. The open comes first because the load works from what it
  // read.
  m018OpenPalettesFile(&paletteTestPath);
  m018LoadPaletteLibraries();
  EXPECT_EQ(paletteKindState(PaletteKind::DataArea).LibraryCount, 0);
}

TEST_F(PaletteLibrary, AFailedWriteLeavesMemoryAsTheFileHasIt) {
  setCurrentAll(PaletteKind::Univariate, 302);
  addCurrentPalette(PaletteKind::Univariate);
  // Taken after one successful Add, so the later comparison covers a file with a real palette in
  // it.
  const std::vector<uint8_t> before = paletteFileBytes();
  // Puts a read-only handle in place of the writable one, so the next write fails and raises a
  // RuntimeError.
  palettesFile() = RecordFile::open(gPaletteTestPath, RecordFile::Access::ReadOnly);
  PaletteKindState& state = paletteKindState(PaletteKind::Univariate);

  setCurrentAll(PaletteKind::Univariate, 505);
  EXPECT_THROW(addCurrentPalette(PaletteKind::Univariate), RuntimeError);
  EXPECT_EQ(state.LibraryCount, 1);
  EXPECT_EQ(gPalettes.UnivariateCount, 1);
  // Row 2 is where the failed Add would have put its 505; 0 shows that the image's codes were put
  // back, not just the count.
  EXPECT_EQ(gPalettes.UnivariateCodes(2, 1), 0);

  EXPECT_THROW(deleteLibraryPalette(PaletteKind::Univariate, 1), RuntimeError);
  EXPECT_EQ(state.LibraryCount, 1);
  // Palette 1 still has its codes after the failed Delete, so the rows were not left shifted.
  EXPECT_EQ(state.LibraryCodes(1, 1), 302);
  EXPECT_EQ(gPalettes.UnivariateCount, 1);
  EXPECT_EQ(paletteFileBytes(), before);
}

// Writes down the drawers' calls: "Print x y text", "Box x1 y1 x2 y2 colour", "Line ...".
class RecordingPaletteCanvas : public PaletteCanvas {
public:
  std::vector<std::string> calls;
  void Cls() override { calls.push_back("Cls"); }
  void setFillColor(int32_t colour) override { calls.push_back("Fill " + std::to_string(colour)); }
  void Box(float x1, float y1, float x2, float y2, int32_t colour) override { add("Box", x1, y1, x2, y2, colour); }
  void Line(float x1, float y1, float x2, float y2, int32_t colour) override { add("Line", x1, y1, x2, y2, colour); }
  void PrintAt(float x, float y, const std::string& text) override {
    // Coordinates are cut to whole numbers, so the expected texts need no decimals, and
    // differences below one unit go unnoticed.
    calls.push_back("Print " + std::to_string(int(x)) + " " + std::to_string(int(y)) + " " + text);
  }
  // A fixed width makes centred positions predictable without a font: half of 90 is 45, so a
  // number centred on 495 starts at 450.
  float TextWidth(const std::string&) const override { return 90; }
  bool has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
  int count(const std::string& prefix) const {
    int n = 0;
    // rfind with position 0 matches only at the start of the call, and the comparison adds 1 or 0.
    for (const std::string& c : calls) n += c.rfind(prefix, 0) == 0;
    return n;
  }

private:
  void add(const char* what, float x1, float y1, float x2, float y2, int32_t colour) {
    calls.push_back(std::string(what) + " " + std::to_string(int(x1)) + " " + std::to_string(int(y1)) + " " +
                    std::to_string(int(x2)) + " " + std::to_string(int(y2)) + " " + std::to_string(colour));
  }
};

TEST_F(PaletteLibrary, LegendsPlaceTheirBandAndNumbers) {
  RecordingPaletteCanvas separation;
  m018DrawSeparationLegend(separation);
  EXPECT_TRUE(separation.has("Box 0 390 3630 570 14737632"));
  // Two lines of text and the nine column numbers.
  EXPECT_EQ(separation.count("Print "), 2 + 9);
  EXPECT_TRUE(separation.has("Print 450 390 1"));  // 495 less half the width of "4"
  // The columns are 255 apart, so number n starts at 450 + 255 * (n - 1): 2490 for 9, and 3000 for
  // the 11 of the sunflower legend.
  EXPECT_TRUE(separation.has("Print 2490 390 9"));
  EXPECT_TRUE(separation.has("Print 195 195 9. is OTHERS color"));

  RecordingPaletteCanvas sunflower;
  m018DrawSunflowerLegend(sunflower);
  EXPECT_TRUE(sunflower.has("Print 2100 0 7. Deg 2 Petal"));
  EXPECT_TRUE(sunflower.has("Print 2010 585 10. Deg 5 Petal"));
  EXPECT_TRUE(sunflower.has("Print 2010 780 11. Bin Edge"));
  EXPECT_TRUE(sunflower.has("Box 0 1170 3630 1350 14737632"));
  EXPECT_TRUE(sunflower.has("Print 3000 1170 11"));  // two digits start where one digit does
  EXPECT_EQ(sunflower.calls.front(), "Print 195 0 1. Deg 1 Back");  // a legend is not cleared
}

TEST_F(PaletteLibrary, ListAndStripDrawTheirRowsAndColumns) {
  RecordingPaletteCanvas list;
  m018DrawBrushSwatches(list);
  EXPECT_EQ(list.calls.front(), "Cls");
  EXPECT_TRUE(list.has("Line 0 0 1140 0 0"));
  EXPECT_TRUE(list.has("Line 0 255 1140 255 0"));
  EXPECT_TRUE(list.has("Line 1125 0 1125 255 0"));
  EXPECT_TRUE(list.has("Print 30 0 0"));
  // Two horizontal lines bound the row, and the four vertical ones bound three slots of 255 each:
  // 360, 615, 870 and 1125.
  EXPECT_EQ(list.count("Line "), 2 + 4);  // only row 0 in an empty library

  PaletteKindState& area = paletteKindState(PaletteKind::DataArea);
  setCurrentCodes(PaletteKind::DataArea, {403, 101, 107, 107, 101, 101});
  // Only the count matters here, so no codes are stored for the four palettes.
  area.LibraryCount = 4;
  gSelectedPalette = -1;
  RecordingPaletteCanvas strip;
  m018RedrawDataAreaSwatches(strip);
  // With no palette selected (-1), the strip shows the number the current one would get if added,
  // 4 + 1 = 5.
  EXPECT_TRUE(strip.has("Print 30 0 5"));
  EXPECT_TRUE(strip.has("Box 360 -15 615 255 " + std::to_string(area.CurrentColours(1))));
  EXPECT_TRUE(strip.has("Line 1890 -15 1890 255 0"));
  // Six slots have seven vertical edges, from 360 to 360 + 6 * 255 = 1890.
  EXPECT_EQ(strip.count("Line "), 7);
  gSelectedPalette = 2;
  RecordingPaletteCanvas named;
  m018RedrawDataAreaSwatches(named);
  // Once the selection names a palette of the library, the strip prints no number.
  EXPECT_EQ(named.count("Print "), 0);
}

TEST_F(PaletteLibrary, ScrollAndResizeKeepTheListsFraction) {
  paletteKindState(PaletteKind::DataArea).LibraryCount = 30;
  setPaletteListGeometry(PaletteKind::DataArea);
  // Palette 0 is listed as well, so 30 stored palettes make 31 rows of 255, which is 7905. The
  // picture is 60 higher.
  EXPECT_FLOAT_EQ(gPaletteListHeight, 7905);
  EXPECT_FLOAT_EQ(gPaletteListPictureHeight, 7965);
  gPaletteListAreaHeight = 2070;
  EXPECT_FLOAT_EQ(paletteListTopForValue(0), 0);
  // The scroll bar's full value, 32767, stands for the whole travel, which is picture height less
  // view height: 7965 - 2070 = 5895. The top is negative because the picture moves up behind the
  // view.
  EXPECT_FLOAT_EQ(paletteListTopForValue(32767), -5895);
  struct Row {
    const char* name;
    float area;
    float top;
    int32_t value;
  } rows[] = {
      {"halfway in a view twice as high", 4140, -5895.0f / 2, 25250},
      {"at the top", 4140, 0, 0},
      {"beyond the bottom is held at it", 4140, -9000, 32767},
      {"a view as high as the picture", 7965, -100, 0},
      {"below the top is held at it", 2070, 50, 0},
  };
  // In the first row the travel is 7965 - 4140 = 3825, and 2947.5 / 3825 * 32767 rounds to 25250.
  // A view as high as the picture has no travel, which would be a division by zero, and gives 0.
  for (const Row& r : rows) {
    gPaletteListAreaHeight = r.area;
    gPaletteListTop = r.top;
    EXPECT_EQ(paletteScrollValueForTop(), r.value) << r.name;
  }
  // SetUp does not reset this global, so the last row's top of 50 would carry over into later
  // tests.
  gPaletteListTop = 0;
}

}  // namespace
