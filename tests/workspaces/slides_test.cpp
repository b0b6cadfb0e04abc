/*
 * Exercises capturing, showing, committing and deleting slides on a small cube that lives in the
 * global gCube and is backed by a temporary file. Most tests build a SlideCube, change gCube,
 * gCurrentSlide or gSlideBuffer, call an m022 operation, and compare memory with what onDisk()
 * reads back. The operations take their input from those globals, so the assignments before a call
 * decide what it does, and their order matters. Helpers serialise a cube or list slide Ids, so
 * that byte offsets and identifiers can be checked directly. The test of copySlideSettingsOfSV
 * works on bare headers and needs no cube.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cube/cube_saving.h"
#include "cube/measure_choices.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"
#include "subsets/subset_references.h"
#include "slides_fixture.h"
#include "../support/test_bytes.h"

namespace {

using slides_test::SlideCube;

// The third number, 7200, is the one a later test expects back from the file as Head.WindowWidth.
constexpr SlideRect kSlideTestRect{600, 450, 7200, 5400};

// Works on a copy of gCube, so the live cube keeps its own slides. The header count and the array
// are set together, because the bytes must hold exactly this one slide.
std::vector<uint8_t> cubeBytesWithSlide(const SlideRecord& slide) {
  CubeRecord c = gCube;
  c.Header.SlideCount = 1;
  c.Slides.ReDim(1, 1);
  c.Slides(1) = slide;
  RecordWriter w;
  writeCubeRecord(w, c);
  return w.takeBytes();
}

// Returns the index of the first match, or npos when there is none. The bound is written as a sum
// because bytes.size() - text.size() would wrap around for a text longer than the bytes.
size_t findBytes(const std::vector<uint8_t>& bytes, const std::string& text) {
  for (size_t i = 0; i + text.size() <= bytes.size(); ++i)
    if (std::memcmp(bytes.data() + i, text.data(), text.size()) == 0) return i;
  return std::string::npos;
}

// Goes by the header's count and not by the size of the array, so an element left in the array
// beyond the count is not listed.
std::vector<int16_t> slideIds(const CubeRecord& c) {
  std::vector<int16_t> ids;
  for (int16_t i = 1; i <= c.Header.SlideCount; ++i) ids.push_back(c.Slides(i).Head.Id);
  return ids;
}

// A captured slide lies in the file as its fixed parts plus the part name and the notes.
TEST(SlideRecordTest, CapturedSlideLiesAtItsOffsets) {
  SlideCube cube("offsets");
  gCube.Header.Partition.PartitionSelectedPartName = "North";
  SlideRecord slide;
  m022BuildSlideRecord(slide, kSlideTestRect, "Offsets slide");
  const std::vector<uint8_t> bytes = cubeBytesWithSlide(slide);
  // The description starts two bytes into the slide, so stepping back two from its text gives the
  // point from which all offsets below are counted.
  const size_t start = findBytes(bytes, "Offsets slide") - 2;

  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + start + 102), 24),
            "SingleScatterPlot       ");
  // The notes are stored as a two-byte length, low byte first, followed by the text: 11 characters
  // from offset 1393 end at 1404, which is where the separation record must begin.
  EXPECT_EQ(bytes[start + 1391], 0x0B);
  EXPECT_EQ(bytes[start + 1392], 0x00);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + start + 1393), 11),
            "Enter Notes");
  // The separation record of dimension 1 and the slice record of measure 1 start where the
  // layout puts them.
  int16_t valueCount = 0;
  std::memcpy(&valueCount, bytes.data() + start + 1404, 2);
  EXPECT_EQ(valueCount, gCube.Separations(1).ValueCount);
  int16_t sliceCount = 0;
  // The slice count lies eight bytes into the slice record, which itself starts at 1910.
  std::memcpy(&sliceCount, bytes.data() + start + 1910 + 8, 2);
  EXPECT_EQ(sliceCount, gCube.SliceArrays(1).SliceCount);

  SlideRecord bare;
  // A default slide has neither text, so the difference is the 5 characters of "North" plus the 11
  // of "Enter Notes", 16 bytes. The cube around the slide is the same in both and cancels out.
  EXPECT_EQ(bytes.size() - cubeBytesWithSlide(bare).size(), 1994u - 1978u);
}

// Five slides get Ids 1 to 5 and the fifth is deleted. The next slide takes position 5 again but
// Id 6, because new Ids come from LastSlideId and not from the slides that remain.
TEST(SlideRecordTest, IdsOnlyGrowAndTheHeaderCopyCarriesTheNewCounts) {
  SlideCube cube("ids");
  for (int i = 0; i < 5; ++i) m022AddSlide(kSlideTestRect, "Enter Description");
  gCurrentSlide = 5;
  m022DeleteCurrentSlide();
  m022AddSlide(kSlideTestRect, std::string(120, 'x'));

  const CubeRecord disk = cube.onDisk();
  EXPECT_EQ(slideIds(disk), (std::vector<int16_t>{1, 2, 3, 4, 6}));
  const SlideRecord& added = disk.Slides(5);
  // The header copy stored inside the slide already counts that slide, so it has to be taken after
  // the counters are raised.
  EXPECT_EQ(added.Header.SlideCount, 5);
  EXPECT_EQ(added.Header.LastSlideId, 6);
  // The description field holds 100 characters, so 120 are cut to 100. Trim removes the padding a
  // shorter text would have.
  EXPECT_EQ(Trim(added.Head.Description), std::string(100, 'x'));
  EXPECT_EQ(added.Notes, "Enter Notes");
  EXPECT_EQ(added.Head.WindowWidth, 7200.0f);
  EXPECT_EQ(gCurrentSlide, 5);
  EXPECT_EQ(disk.Header.LastSlideId, 6);
}

// At either limit nothing is appended: no empty slide is left behind in memory or in the file.
TEST(SlideRecordTest, LimitsRefuseWithoutATrailingSlide) {
  struct Case {
    const char* name;
    int16_t slideCount;
    int16_t lastSlideId;
  };
  // 32767 is the largest int16_t: one more slide would overflow the identifier in the first row
  // and the count in the second. The other number of each row is harmless, so each limit has to
  // refuse by itself.
  const Case cases[] = {{"identifiers used up", 1, 32767}, {"count full", 32767, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first letter of the row's name keeps the two folders apart: "limit-i" and "limit-c".
    SlideCube cube(std::string("limit-") + c.name[0]);
    m022AddSlide(kSlideTestRect, "first");
    gCube.Header.LastSlideId = c.lastSlideId;
    gCube.Header.SlideCount = c.slideCount;
    EXPECT_FALSE(slideAddRefusal().empty());
    EXPECT_THROW(m022AddSlide(kSlideTestRect, "second"), RuntimeError);
    gCube.Header.SlideCount = 1;
    // The array must still hold the first slide alone, which shows that the refusal came before
    // the array was enlarged.
    EXPECT_EQ(gCube.Slides.Count(), 1u);
    EXPECT_EQ(gCube.Header.SlideCount, 1);
  }
}

TEST(SlideRecordTest, ReferencingSlidesByTheirStoredSubsets) {
  SlideCube cube("referencing", 6);
  // Adding a slide captures gCube.Header as it stands, so the SV and every subset reference are
  // set first. All 16 cells are cleared because the previous slide's cells would otherwise still
  // be there.
  auto addSlide = [](SV sv, int16_t activeId, int16_t brushId,
                     std::vector<int16_t> cells) {
    setCurrentSV(sv);
    gCube.Header.ActiveSubsetId = activeId;
    gCube.Header.BrushSubsetId = brushId;
    gCube.Header.SubsetArray.SubsetArrayCount = int16_t(cells.size());
    for (int16_t i = 1; i <= 16; ++i) gCube.Header.SubsetArray.SubsetArraySubsets(i) = 0;
    for (size_t i = 0; i < cells.size(); ++i)
      gCube.Header.SubsetArray.SubsetArraySubsets(int32_t(i + 1)) = cells[i];
    // A cell beyond the count is never looked at.
    gCube.Header.SubsetArray.SubsetArraySubsets(int32_t(cells.size() + 1)) = 6;
    m022AddSlide(kSlideTestRect, std::string(svKeyText(sv)));
  };
  addSlide(SV::SubsetArray, 1, 0, {2, 3, 4});  // Id 1
  addSlide(SV::SingleScatterPlot, 5, 0, {2});  // Id 2: cells of another SV do not count
  addSlide(SV::SingleScatterPlot, 1, 99, {});  // Id 3: brush Id of no subset
  addSlide(SV::SingleScatterPlot, 1, 4, {});   // Id 4

  struct Case {
    int16_t subset;
    std::vector<int16_t> ids;
  };
  // Subset 4 is a cell of slide 1 and the brush of slide 4, hence {1, 4}. Subset 2 is also a cell
  // of slide 2, but that slide is not a SubsetArray, hence {1}. Subset 6 stands only in cells past
  // the count, so no slide refers to it.
  const Case cases[] = {{2, {1}}, {3, {1}}, {4, {1, 4}}, {5, {2}}, {6, {}}, {1, {1, 3, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("subset " + std::to_string(c.subset));
    m022GetSlidesReferencingSubset(c.subset);
    std::vector<int16_t> ids;
    for (int16_t i = 1; i <= gReferencingSlideCount; ++i) ids.push_back(gReferencingSlideIds(i));
    EXPECT_EQ(ids, c.ids);
  }
  // Each query replaces the results in the globals, and the loop ended with subset 1, so subset 2
  // is asked again before its SV name is read.
  m022GetSlidesReferencingSubset(2);
  EXPECT_EQ(gReferencingSlideSVNames(1), "SubsetArray");
}

// Showing keeps what describes the cube's arrays live; numbers naming nothing of the cube fall
// back, and the settings record of such a number is not copied.
TEST(SlideShowTest, AppliedHeaderKeepsTheLiveCountsAndRefusesBadNumbers) {
  SlideCube cube("apply", 3);
  gCube.Separations(1).ValueCount = 4;
  m022AddSlide(kSlideTestRect, "three subsets");
  // The cube changes after the capture, so each check shows which side won: subset counts, slide
  // count and part name must stay the cube's, while the symbol size must come from the slide.
  slides_test::giveSubsets(5);
  gCube.Header.Partition.PartitionSelectedPartName = "Longer name";
  gCube.Header.ScatterDisplay.ScatterSymbolSize = 3;
  m007CopyCubeSettings();

  gCurrentSlide = 1;
  m022ApplySlide();
  EXPECT_EQ(gCube.Header.SubsetCount, 5);
  EXPECT_EQ(gCube.Header.LastSubsetId, 5);
  EXPECT_EQ(gCube.Header.SlideCount, 1);
  EXPECT_EQ(gCube.Header.Partition.PartitionSelectedPartName, "Longer name");
  EXPECT_EQ(gCube.Header.ScatterDisplay.ScatterSymbolSize, gCube.Slides(1).Header.ScatterDisplay.ScatterSymbolSize);

  struct Case {
    const char* name;
    void (*spoil)(CubeHeaderRecord&);
    int16_t (*field)(const CubeHeaderRecord&);
    int16_t expected;  // -1: the live value
  };
  // The live cube has two dimensions, one measure and five subsets. A bad dimension or measure
  // keeps the live number, a bad active subset becomes 1 and a bad brush becomes 0. Brush 5 is
  // accepted although the slide was captured with three subsets, because the live count decides.
  const Case cases[] = {
      {"separation dimension 0", [](CubeHeaderRecord& h) { h.Choices.SeparationDimension = 0; },
       [](const CubeHeaderRecord& h) { return h.Choices.SeparationDimension; }, -1},
      {"separation dimension 3", [](CubeHeaderRecord& h) { h.Choices.SeparationDimension = 3; },
       [](const CubeHeaderRecord& h) { return h.Choices.SeparationDimension; }, -1},
      {"uni-array dimension 9", [](CubeHeaderRecord& h) { h.QuantileArrays.UniArrayDimension = 9; },
       [](const CubeHeaderRecord& h) { return h.QuantileArrays.UniArrayDimension; }, -1},
      {"Z measure 2", [](CubeHeaderRecord& h) { h.ZSpace.ZMeasure = 2; }, [](const CubeHeaderRecord& h) { return h.ZSpace.ZMeasure; },
       -1},
      {"active subset 6", [](CubeHeaderRecord& h) { h.ActiveSubset = 6; },
       [](const CubeHeaderRecord& h) { return h.ActiveSubset; }, 1},
      {"brush subset 7", [](CubeHeaderRecord& h) { h.BrushSubset = 7; },
       [](const CubeHeaderRecord& h) { return h.BrushSubset; }, 0},
      {"brush subset 5", [](CubeHeaderRecord& h) { h.BrushSubset = 5; },
       [](const CubeHeaderRecord& h) { return h.BrushSubset; }, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlideRecord slide = gCube.Slides(1);
    c.spoil(slide.Header);
    // The counts 7 and 9 mark the slide's records, so that finding them in the cube later proves a
    // copy took place.
    slide.Separation.ValueCount = 7;
    slide.SliceArray.SliceCount = 9;
    const CubeHeaderRecord live = gCube.Header;
    const CubeRecord before = gCube;
    // The fit is judged against the header as it was before the slide is applied. applySlideHeader
    // then replaces bad numbers with valid ones, after which the header no longer shows that the
    // slide's own number was bad.
    const SlideRecordsFit fit = slideRecordsFit(slide, live);
    applySlideHeader(gCube.Header, slide.Header, 1);
    EXPECT_EQ(c.field(gCube.Header), c.expected < 0 ? c.field(live) : c.expected);
    m007CopyCubeSettings();
    copySlideSettingsRecords(gCube, slide, fit);
    EXPECT_EQ(gCube.Separations(1).ValueCount == 7, fit.separation);
    EXPECT_EQ(gCube.SliceArrays(1).SliceCount == 9, fit.slice);
    // Puts the whole cube back, so that each row starts from the same state and not from the
    // fallbacks of the row before.
    gCube = before;
    m007CopyCubeSettings();
  }
}

// Committing takes the settings of the current SV's kind only.
TEST(SlideCommitTest, CopiesTheGroupsOfTheSVKind) {
  // Each flag says whether that group of settings must be taken from the slide for the given SV.
  // DoubleScatterPlot, for instance, takes scatter, free mode and the double plot measures but
  // leaves sunflower alone.
  struct Case {
    SV sv;
    bool scatter, sunflower, univariate, z, freeMode, doubleScatter, matrix;
  };
  const Case cases[] = {
      {SV::DoubleScatterPlot, true, false, false, false, true, true, false},
      {SV::QuantileMeasureArray, false, false, false, false, false, false, false},
      {SV::QuantileScatterPlot, true, false, true, false, false, false, false},
      {SV::SingleSunflowerPlot, false, true, false, false, false, false, false},
      {SV::DoubleSunflowerPlot, false, true, false, false, true, false, false},
      {SV::ScatterPlotMatrix, true, false, false, false, false, false, true},
      {SV::SingleQuantilePlot, false, false, true, false, false, false, false},
      {SV::ZSpaceSliceArray, false, false, false, true, false, false, false},
      {SV::Brushing, false, false, false, false, false, false, false},
  };
  CubeHeaderRecord slide;
  slide.DimensionCount = 2;
  slide.MeasureCount = 3;
  slide.SubsetCount = 2;
  slide.ScatterDisplay.ScatterSymbolSize = 2;
  slide.ScatterDisplay.ScatterForeColour = 305;
  slide.Sunflower.SunflowerBinSizeOption = 3;
  slide.Quantile.BarWidthOption = 4;
  slide.ZSpace.ZSliceCount = 12;
  slide.Choices.FreeMode = 1;
  slide.DoublePlotMeasures.DoubleScatterRightYMeasure = 3;
  slide.ScatterMatrix.MatrixMeasureCount = 3;
  slide.ActiveSubset = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(svKeyText(c.sv));
    // The live header starts as a copy of the slide's, then every field under test gets a
    // different value. Equality after the call therefore means that the field was copied.
    CubeHeaderRecord live = slide;
    live.ScatterDisplay.ScatterSymbolSize = 0;
    live.ScatterDisplay.ScatterForeColour = 101;
    live.Sunflower.SunflowerBinSizeOption = 5;
    live.Quantile.BarWidthOption = 1;
    live.ZSpace.ZSliceCount = 5;
    live.Choices.FreeMode = 0;
    live.DoublePlotMeasures.DoubleScatterRightYMeasure = 1;
    live.ScatterMatrix.MatrixMeasureCount = 1;
    live.ActiveSubset = 1;
    copySlideSettingsOfSV(live, slide, c.sv);
    // One flag covers three fields: a true row needs symbol size, colour and active subset all
    // taken over, while in a false row one field left at its live value is enough.
    EXPECT_EQ(live.ScatterDisplay.ScatterSymbolSize == 2 && live.ScatterDisplay.ScatterForeColour == 305 &&
                  live.ActiveSubset == 2,
              c.scatter);
    EXPECT_EQ(live.Sunflower.SunflowerBinSizeOption == 3, c.sunflower);
    EXPECT_EQ(live.Quantile.BarWidthOption == 4, c.univariate);
    EXPECT_EQ(live.ZSpace.ZSliceCount == 12, c.z);
    EXPECT_EQ(live.Choices.FreeMode == 1, c.freeMode);
    EXPECT_EQ(live.DoublePlotMeasures.DoubleScatterRightYMeasure == 3, c.doubleScatter);
    EXPECT_EQ(live.ScatterMatrix.MatrixMeasureCount == 3, c.matrix);
  }
}

TEST(SlideCommitTest, TheCommittedViewIsTheCubeFilesView) {
  SlideCube cube("commit");
  setCurrentSV(SV::DoubleScatterPlot);
  gCube.Header.Choices.FreeMode = 1;
  gCube.Header.DoublePlotMeasures.DoubleScatterLeftXMeasure = 1;
  gCube.Header.ScatterDisplay.ScatterSymbolSize = 2;
  gCube.Header.Sunflower.SunflowerBinSizeOption = 1;
  m007CopyCubeSettings();
  m022AddSlide(kSlideTestRect, "double");
  // The live values now differ from the captured ones. Free mode and symbol size belong to a
  // double scatter plot and must return to 1 and 2, while the sunflower option is not part of that
  // kind and must stay 4.
  gCube.Header.Choices.FreeMode = 0;
  gCube.Header.ScatterDisplay.ScatterSymbolSize = 0;
  gCube.Header.Sunflower.SunflowerBinSizeOption = 4;
  gCube.Separations(1).ValueCount = 0;
  // Set after the slide was added, and with the cube's own count at 0, so a 3 in the file can only
  // have come from the slide buffer.
  gSlideBuffer.Separation.ValueCount = 3;
  m022RestoreStateAfterSlides();

  const CubeRecord disk = cube.onDisk();
  EXPECT_EQ(disk.Header.Choices.FreeMode, 1);
  EXPECT_EQ(disk.Header.ScatterDisplay.ScatterSymbolSize, 2);
  EXPECT_EQ(disk.Header.Sunflower.SunflowerBinSizeOption, 4);
  EXPECT_EQ(disk.Separations(1).ValueCount, 3);
  EXPECT_EQ(separationDimensionInUse(), 1);
}

// A slide's settings records that the cube's reader would refuse never reach the cube, shown or
// committed, whichever SV is current: the damaged group keeps the cube's own record, the sound
// groups are taken, and the file written reads back.
TEST(SlideCommitTest, DamagedSettingsRecordsAreNeverTaken) {
  struct Case {
    const char* name;
    void (*spoil)(SlideRecord&);
    bool separation, uniArray, slice;  // the groups left sound
  };
  // The first two rows damage different records, yet both clear the separation flag: the
  // separation record and its array are taken or refused as a pair.
  const Case cases[] = {
      {"separation value count 99", [](SlideRecord& s) { s.Separation.ValueCount = 99; }, false, true, true},
      {"separation array cell count -1", [](SlideRecord& s) { s.SepArray.CellCount = -1; }, false, true, true},
      {"univariate cell value 2^31 - 1",
       [](SlideRecord& s) {
         // A count of one makes the first cell a used one, so the row is refused for its value and
         // not for its count.
         s.UniArray.CellCount = 1;
         s.UniArray.CellValues(1) = INT32_MAX;
       },
       true, false, true},
      {"slice count 32767", [](SlideRecord& s) { s.SliceArray.SliceCount = 32767; }, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlideCube cube("damaged");
    m022AddSlide(kSlideTestRect, "damaged");
    // The buffer first receives recognisable sound numbers, so that the groups a row does not
    // spoil can be seen arriving in the file.
    gSlideBuffer.Separation.ValueCount = 2;
    gSlideBuffer.Separation.ValueNumbers(1) = 1;
    gSlideBuffer.Separation.ValueNumbers(2) = 2;
    gSlideBuffer.SepArray.CellCount = 2;
    gSlideBuffer.UniArray.CellCount = 2;
    gSlideBuffer.SliceArray.SliceCount = 5;
    c.spoil(gSlideBuffer);
    // Writes the spoiled buffer into slide 1. The copies on the next lines must come after it,
    // since they are what the file is compared with.
    m022StoreCurrentSlide();
    const SlideRecord slide = gCube.Slides(1);
    const CubeRecord before = gCube;

    gCurrentSlide = 1;
    m022ApplySlide();
    m022RestoreStateAfterSlides();
    CubeRecord disk;
    // Reading back is a check in itself, because the reader throws on a record it does not admit.
    ASSERT_NO_THROW(disk = cube.onDisk());
    const int16_t sep = disk.Header.Choices.SeparationDimension;
    const int16_t uni = disk.Header.QuantileArrays.UniArrayDimension;
    const int16_t z = disk.Header.ZSpace.ZMeasure;
    EXPECT_EQ(disk.Separations(sep) == slide.Separation, c.separation);
    EXPECT_EQ(disk.SepArrays(sep) == slide.SepArray, c.separation);
    EXPECT_EQ(disk.UniArrays(uni) == slide.UniArray, c.uniArray);
    EXPECT_EQ(disk.SliceArrays(z) == slide.SliceArray, c.slice);
    if (!c.separation) {
      // Differing from the slide would not be enough: a refused group must be exactly the record
      // the cube had before the slide was shown.
      EXPECT_EQ(disk.Separations(sep), before.Separations(sep));
      EXPECT_EQ(disk.SepArrays(sep), before.SepArrays(sep));
    }
    if (!c.uniArray) {
      EXPECT_EQ(disk.UniArrays(uni), before.UniArrays(uni));
    }
    if (!c.slice) {
      EXPECT_EQ(disk.SliceArrays(z), before.SliceArrays(z));
    }
    const std::string damage = slideDamageText(1, "slides.CUBE");
    EXPECT_NE(damage.find("Slide 1 (ID 1) is damaged and is not shown"), std::string::npos) << damage;
    EXPECT_NE(damage.find("(cube file \"slides.CUBE\")"), std::string::npos) << damage;
  }
}

TEST(SlideDeleteTest, PositionsCloseUpAndTheLastLeavesNoSlideInTheFile) {
  SlideCube cube("delete");
  for (int i = 0; i < 3; ++i) m022AddSlide(kSlideTestRect, "slide");
  gCurrentSlide = 2;
  m022DeleteCurrentSlide();
  EXPECT_EQ(slideIds(cube.onDisk()), (std::vector<int16_t>{1, 3}));
  // After a deletion no slide is current, so gCurrentSlide has to be set again before each further
  // deletion, as the loop below does.
  EXPECT_EQ(gCurrentSlide, 0);
  EXPECT_EQ(gCube.Header.SubsetCount, 3);

  // Two slides are left at positions 1 and 2. Deleting from the back means the remaining position
  // does not shift.
  for (int16_t current : {int16_t(2), int16_t(1)}) {
    gCurrentSlide = current;
    m022DeleteCurrentSlide();
  }
  const CubeRecord disk = cube.onDisk();
  EXPECT_EQ(disk.Header.SlideCount, 0);
  EXPECT_FALSE(disk.Slides.IsAllocated());
  EXPECT_EQ(slideCount(), 0);
  EXPECT_EQ(disk.Header.LastSlideId, 3);
}


// Compares only the common length, so callers check the sizes separately.
std::vector<size_t> differingBytes(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  std::vector<size_t> at;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) at.push_back(i);
  return at;
}

// A slide added and deleted again, by either road that deletes slides, leaves the file as it
// was but for the identifier counter, which never goes back (identifiers are not reused).
TEST(SlideDeleteTest, AddedAndDeletedLeavesTheFileAsItWasButTheIdCounter) {
  struct Row {
    const char* name;
    const char* folder;
    void (*remove)();
  };
  const Row rows[] = {
      {"Delete in the slides window", "add-delete", [] {
         gCurrentSlide = 1;
         m022DeleteCurrentSlide();
       }},
      {"removed with a subset it names", "add-remove", [] { removeSlidesAt({1}); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SlideCube cube(row.folder);
    const std::vector<uint8_t> before = fileBytes(cube.path);
    // The expected file is the same cube serialised with only the counter raised to 1. This finds
    // the counter's byte without fixing its offset in the test.
    CubeRecord counted = gCube;
    counted.Header.LastSlideId = 1;
    RecordWriter w;
    writeCubeRecord(w, counted);
    const std::vector<uint8_t> expected = w.takeBytes();
    ASSERT_EQ(expected.size(), before.size());
    const std::vector<size_t> idBytes = differingBytes(before, expected);
    ASSERT_EQ(idBytes.size(), 1u);  // the low byte of LastSlideId, 0 to 1

    m022AddSlide(kSlideTestRect, "Enter Description");
    // The file must have grown first, otherwise an add that wrote nothing would also leave it as
    // it was.
    ASSERT_GT(fileBytes(cube.path).size(), before.size());
    row.remove();
    const std::vector<uint8_t> after = fileBytes(cube.path);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(differingBytes(before, after), idBytes);
    EXPECT_EQ(cube.onDisk().Header.SlideCount, 0);
  }
}

// A cube written while the last deletion kept one element in the list still opens with no
// slide, and takes a new slide at position 1.
TEST(SlideDeleteTest, ACubeWithTheOldLeftoverElementOpensWithoutSlides) {
  SlideCube cube("leftover");
  // Builds the odd state by hand: an allocated element with a count of zero. The count decides how
  // many slides there are, and the reader hands the element back untouched.
  gCube.Slides.ReDim(1, 1);
  gCube.Header.SlideCount = 0;
  gCube.Header.LastSlideId = 4;
  saveWholeCube();
  CubeRecord disk = cube.onDisk();
  EXPECT_EQ(disk.Header.SlideCount, 0);
  EXPECT_EQ(disk.Slides.Count(), 1u);
  m022AddSlide(kSlideTestRect, "after the leftover");
  disk = cube.onDisk();
  // The counter stood at 4, so the new slide gets Id 5, and it is the only one listed because it
  // took the leftover's place.
  EXPECT_EQ(slideIds(disk), (std::vector<int16_t>{5}));
  gCurrentSlide = 1;
  m022DeleteCurrentSlide();
  EXPECT_FALSE(cube.onDisk().Slides.IsAllocated());
}

}  // namespace
