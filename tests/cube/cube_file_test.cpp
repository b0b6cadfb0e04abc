/*
 * Exercises the stored form of a cube: the header at its offsets, the arrays behind it, the round
 * trip through bytes, the refusal of damaged input, and the rewriting of a cube on disk. Most
 * tests start with buildCube, which leaves its result in the global gCube, then turn a cube into
 * bytes with cubeBytes and read it back through a RecordReader. Because gCube is shared, a test
 * has to build its own cube before using it, and tests that damage a cube mostly work on a copy.
 * The damage tests change either the finished bytes at a computed offset or a field before
 * writing, and expect a DamagedRecordError. The CubeFileTest cases do the same work through a
 * RecordFile in a temporary folder, where failed saves and bytes left unchanged can be observed.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <bit>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>

#include "cube/cube_file.h"
#include "brushing/separation_defaults.h"
#include "cube_test_support.h"
#include "platform/runtime/large_blocks.h"
#include "shell/error_report_text.h"
#include "shell/processing_progress.h"
#include "subsets/record_list_state.h"
#include "../support/cube_bytes.h"
#include "../support/test_bytes.h"

namespace fs = std::filesystem;

namespace {

// The name given to the reader stands in for a file name. A refusal is not caught here, so callers
// can wrap the call in EXPECT_THROW or let a failing read end the test.
CubeRecord readBytes(const std::vector<uint8_t>& bytes) {
  RecordReader r(bytes, "test.CUBE");
  CubeRecord cube;
  readCubeRecord(r, cube);
  return cube;
}

// Copies the bytes instead of casting the pointer, since the layout puts four-byte numbers at
// offsets that are not multiples of four, such as 106. There is no range check: offset + 4 must
// not exceed the size of the vector.
int32_t i32At(const std::vector<uint8_t>& b, size_t offset) {
  int32_t v;
  std::memcpy(&v, b.data() + offset, 4);
  return v;
}

// Header fields of the new cube of three records, at their offsets in the file.
TEST(CubeHeaderLayout, NewCubeFieldsLieAtTheirOffsets) {
  buildCube(threeRecordImport());
  const std::vector<uint8_t> h = cubeHeaderBytes(gCube.Header);
  // 1244 bytes is the length with an empty selected part name. The check is fatal because the rows
  // below index the bytes at offsets up to 1222 without testing the size again.
  ASSERT_EQ(h.size(), 1244u);
  struct Row {
    const char* field;
    size_t offset;
    int width;  // 2 or 4
    // Wide enough for both widths. A four-byte value with its top bit set has to be written as
    // int32_t(...) in the table, because i32At returns it as a negative number.
    int64_t value;
  };
  // The offsets hold only for an empty part name. The name's length stands at 1124 and its text
  // would follow at 1126, so PartitionValueCount and every row after it would move by the length
  // of the name.
  const Row rows[] = {
      {"Magic", 0, 4, 0x218DF4F5},       {"Version", 4, 2, 3},
      {"Release", 6, 2, 3},              {"Build", 8, 2, 66},
      {"DimensionCount", 24, 2, 2},      {"MeasureCount", 26, 2, 1},
      {"OriginalDimensionCount", 28, 2, 2}, {"OriginalMeasureCount", 30, 2, 1},
      {"SubsetCount", 34, 2, 1},         {"LastSubsetId", 42, 2, 1},
      {"ActiveSubset", 46, 2, 1},        {"ActiveSubsetId", 48, 2, 1},
      {"RecordCount", 106, 4, 3},        {"MaxValueCount", 110, 4, 2},
      {"SeparationDimension", 114, 2, 1}, {"ShowSoloOption", 126, 2, 1},
      {"BaseMeasure", 130, 2, 1},        {"FixedMeasure", 132, 2, 1},
      {"RunningMeasure", 134, 2, 1},     {"DoubleScatterRightYMeasure", 142, 2, 1},
      {"MatrixMeasureCount", 152, 2, 1}, {"MatrixMeasures(1)", 154, 2, 1},
      {"MatrixMeasures(2)", 156, 2, 0},  {"SunflowerMatrixMeasureCount", 178, 2, 1},
      {"ScatterSymbolSize", 198, 2, 1},  {"ScatterDataColour", 200, 2, 101},
      {"ScatterBackColour", 204, 2, 107}, {"ScatterMarginColour", 206, 2, 107},
      {"ScatterEdgeColour", 208, 2, 101}, {"ScatterForeColour", 210, 2, 101},
      {"SunflowerMarginColour", 216, 2, 104}, {"SunflowerBackColour", 224, 2, 107},
      {"PetalLowerLimit", 228, 2, 3},    {"MaxPetals", 230, 2, 12},
      {"ObsPerPetal2", 232, 4, 6},       {"ObsPerPetal5", 244, 4, 1200},
      {"SunflowerShowBrushed", 248, 2, 1}, {"SunflowerLevel1BinColour", 254, 2, 803},
      {"SunflowerLevel5BinColour", 262, 2, 506}, {"SunflowerLevel4PetalColour", 270, 2, 708},
      {"SunflowerBoundaryColour", 274, 2, 101}, {"SunflowerBinSizeOption", 276, 2, 5},
      {"BrushSymbol", 278, 2, 2},        {"BrushInsideColour", 280, 2, 708},
      {"UnivariateSymbolSize", 292, 2, 2}, {"QuantileMeasure", 296, 2, 1},
      {"UnivariateMedianColour", 316, 2, 601}, {"ZSpaceXMeasure", 320, 2, 1},
      {"ZSpaceYMeasure", 322, 2, 1},     {"ZSliceCount", 330, 2, 4},
      {"CurrentZSlice", 332, 2, 3},      {"ThreeDDataColour", 336, 2, 608},
      {"ThreeDShadowsXY", 350, 2, 1},    {"SelectedSubset", 352, 2, 1},
      {"DimensionArrayRows", 356, 2, 1}, {"PlotArrayLayout", 360, 2, 1},
      {"PlotArrayColumns", 364, 2, 1},   {"PlotArrayMeasureCount", 366, 2, 1},
      {"PlotArrayMeasures(1)", 368, 2, 1}, {"PlotArraySelectedCell", 440, 2, 1},
      {"FreePlotCount", 448, 2, 1},      {"FreePlotXMeasures(1)", 450, 2, 1},
      {"FreePlotYMeasures(1)", 522, 2, 1}, {"CurrentFreePlot", 594, 2, 1},
      {"QuantileArrayMeasureCount", 602, 2, 1}, {"Setting744", 676, 2, 1},
      {"CurrentDiagram", 678, 2, 1},     {"Diagram1DividerCount", 752, 2, 4},
      {"Diagram1DividerSpacings(1)", 754, 2, 50}, {"Diagram1Setting846", 776, 2, 50},
      {"Diagram1Rotation", 778, 4, int32_t(0xBF490F62)}, {"Diagram1Setting852", 782, 2, 3},
      {"Diagram2PartCount", 796, 2, 5},  {"Diagram2DividerCount", 858, 2, 3},
      {"Diagram2SizingBand", 886, 2, 3}, {"Diagram2SelectedRegion", 890, 2, 3},
      {"Diagram3PartCount", 900, 2, 6},  {"Diagram3RingCount", 964, 2, 4},
      {"Diagram3RingSpacings(1)", 966, 2, 20}, {"Diagram3RingSpacings(4)", 972, 2, 80},
      {"Diagram3RingSpacings(5)", 974, 2, 0}, {"Diagram3SizingRing", 988, 2, 3},
      {"Diagram4SectorCount", 998, 2, 4}, {"Diagram4SectorAngles(1)", 1004, 4, 0x3FC90FF9},
      {"Diagram4SectorAngles(5)", 1020, 4, 0}, {"Diagram4PartCount", 1052, 2, 5},
      {"Diagram4SelectedRegion", 1114, 2, 2}, {"Diagram4Setting1198", 1116, 2, 2},
      {"PartitionDimension", 1118, 2, 0}, {"PartitionSelectedPartName length", 1124, 2, 0},
      {"PartitionValueCount", 1126, 4, 0}, {"DimensionArrayCount", 1130, 2, 1},
      {"DimensionArrayDimensions(1)", 1132, 2, 1}, {"DimensionArrayLayout", 1150, 2, 1},
      {"SubsetArrayCount", 1160, 2, 1},  {"SubsetArraySubsets(1)", 1162, 2, 1},
      {"Setting1280", 1194, 2, 1},       {"ZSliceArrayHeaderInside", 1222, 2, 0},
  };
  for (const Row& row : rows) {
    const int64_t got = row.width == 2 ? i16At(h, row.offset) : i32At(h, row.offset);
    EXPECT_EQ(got, row.value) << row.field << " at offset " << row.offset;
  }
  // The name fills 50 bytes, 56 to 105, so 17 letters are followed by 33 blanks, and RecordCount
  // begins directly behind it at 106.
  const std::string sv(h.begin() + 56, h.begin() + 106);
  EXPECT_EQ(sv, "SingleScatterPlot" + std::string(33, ' '));
  // Fourteen digits without a length in front of them, filling offsets 10 to 23 up to
  // DimensionCount at 24.
  EXPECT_EQ(std::string(h.begin() + 10, h.begin() + 24), "20240131093005");
  EXPECT_EQ(std::vector<uint8_t>(h.begin() + 1224, h.end()), std::vector<uint8_t>(20, 0));
}

TEST(CubeHeaderLayout, APartNameMovesTheFieldsBehindIt) {
  // A default header is enough here, because its length depends on the part name and not on the
  // cube's arrays.
  CubeHeaderRecord h;
  h.Partition.PartitionSelectedPartName = "North";
  h.Partition.PartitionValueCount = 77;
  const std::vector<uint8_t> b = cubeHeaderBytes(h);
  // 1244 bytes plus the five letters of "North". cubeHeaderLength must agree with the bytes really
  // produced, since the in-place rewrite relies on that length.
  EXPECT_EQ(b.size(), 1249u);
  EXPECT_EQ(cubeHeaderLength(h), 1249u);
  EXPECT_EQ(i16At(b, 1124), 5);
  // The length takes 1124 and 1125 and the name takes 1126 to 1130, so the value count moves from
  // 1126 to 1131.
  EXPECT_EQ(i32At(b, 1131), 77);
}

// The whole record of the three-record cube after its header, spelled out from the layout.
TEST(CubeRecordLayout, ThreeRecordCubeIsByteExact) {
  buildCube(threeRecordImport());
  const std::vector<uint8_t> all = cubeBytes(gCube);
  ASSERT_GT(all.size(), 1244u);
  const std::vector<uint8_t> rest(all.begin() + 1244, all.end());

  // The expected bytes are put together by hand and not by the cube writer, so a change in the
  // order or width of any array shows up as a difference.
  Bytes e;
  e.str16("Cube file created on 01-31-2024.");
  // Each separation record ends with these nine colours, one for each of its nine value slots.
  // Before them come two short numbers and 36 zero bytes, the nine empty four-byte value numbers.
  const int16_t palette[9] = {101, 403, 905, 601, 704, 201, 505, 608, 104};
  e.list(2);
  for (int d = 0; d < 2; ++d) {
    e.i16(0).i16(1).zeros(36);
    for (int16_t c : palette) e.i16(c);
  }
  e.list(2);
  for (int d = 0; d < 2; ++d) e.i16(1).i16(1).i16(1).i16(1).i32(1).zeros(35 * 4);
  e.list(2);
  for (int d = 0; d < 2; ++d) {
    e.i16(1).i16(1).i16(1).i16(1).i32(1).zeros(35 * 4);
    for (int k = 0; k < 36; ++k) e.i32(1);
  }
  e.list(2).i32(2).i32(2);                                    // DimensionValueCounts
  // Remembers where the first grid starts, so that its descriptor can be compared below with
  // literal bytes.
  const size_t valueNumbersAt = e.b.size();
  // Grids are stored column by column. The first three numbers are the Colour of records 1 to 3
  // (red, blue, red), the next three their Size (S, none, M), where 0 marks a record without a
  // value.
  e.grid(3, 2).i32(1).i32(2).i32(1).i32(1).i32(0).i32(2);     // RecordValueNumbers
  e.grid(2, 2).str16("red").str16("blue").str16("S").str16("M");
  e.list(2).i16(0).i16(0);                                    // DimensionReserved
  e.list(2).i16(2).i16(2);                                    // DimensionDataTypes
  // Follows from the value numbers above: red occurs twice and blue once, S and M once each. The
  // empty Size of record 2 is counted nowhere.
  e.grid(2, 2).i32(2).i32(1).i32(1).i32(1);                   // DimenRecordCounts
  e.grid(2, 2).zeros(16);                                     // DimenActiveRecordCounts
  // Record 2 has no weight and holds kMissingValue. The next two lists are the minimum 1.5 and the
  // maximum 2.0, so the missing value takes no part in the range.
  e.grid(3, 1).f32(1.5f).f32(kMissingValue).f32(2.0f);        // MeasureValues
  e.list(1).f32(1.5f);
  e.list(1).f32(2.0f);
  e.list(1).i16(0);
  e.list(1).i16(0);
  e.list(1).f32(0);
  e.list(1).f32(0);
  e.list(1).i16(0);
  e.list(2).str16("Colour").str16("Size");
  e.list(2).str16("").str16("");
  e.list(1).str16("Weight");
  e.list(1).str16("");
  e.list(1).str16("");
  e.list(1).str16("0");
  e.list(1).i16(0);
  e.list(1).i16(2).i16(2).i16(2).i16(0).i16(4).i16(4).i16(1).i16(2).i16(3).i16(4).zeros(64);
  e.list(1).str16("");
  e.list(1).str16("");
  // A subset record is 82 bytes long: Id 1, Kind 0, a four-byte record count of 3, then 74 zero
  // bytes.
  e.list(1).i16(1).i16(0).i32(3).zeros(82 - 8);               // the Universal Subset
  e.list(1).str16("");
  e.list(1).str16("");
  // An array that was never dimensioned is stored as a lone two-byte 0 for its number of
  // dimensions, with neither bounds nor elements. This and the next four lines are such arrays.
  e.i16(0);  // slides
  e.i16(0);  // partition value parts
  e.i16(0);  // partition part names
  e.i16(0);  // index sets
  e.i16(0);  // index set record numbers

  // Pins the descriptor of a 3 by 2 grid: two dimensions, then an element count and a lower bound
  // for each, the last dimension first. That gives 2, then 2 and 1 for the columns, then 3 and 1
  // for the rows, 18 bytes in all.
  EXPECT_EQ(std::vector<uint8_t>(e.b.begin() + std::ptrdiff_t(valueNumbersAt),
                                 e.b.begin() + std::ptrdiff_t(valueNumbersAt) + 18),
            std::vector<uint8_t>({2, 0, 2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0}));
  // Equal sizes are required before the loop, which indexes both vectors with the same number.
  ASSERT_EQ(rest.size(), e.b.size());
  // Compares byte by byte and stops at the first difference, because the offset in the file says
  // far more about a layout error than two unequal vectors.
  for (size_t i = 0; i < rest.size(); ++i)
    ASSERT_EQ(rest[i], e.b[i]) << "first difference at record offset " << 1244 + i;
}

TEST(CubeRecordLayout, CubeWithoutDimensionsKeepsOneElementDimensionArrays) {
  ImportFixture f;
  // Two records and no dimension at all, so the arrays sized by the number of dimensions have
  // nothing to hold.
  f.records = 2;
  f.measures = {{"A", 0, {1, 2}}};
  buildCube(f);
  const std::vector<uint8_t> all = cubeBytes(gCube);
  Bytes e;
  e.str16("Cube file created on 01-31-2024.");
  // These three arrays are left undimensioned, while the arrays from DimensionValueCounts on keep
  // a single empty element. The reader has to accept both forms for a dimension count of 0.
  e.i16(0).i16(0).i16(0);           // separation, separation array and Q array records
  e.list(1).i32(0);                 // DimensionValueCounts
  e.grid(1, 1).i32(0);              // RecordValueNumbers
  e.grid(1, 1).str16("");           // ValueLabels
  e.list(1).i16(0);
  e.list(1).i16(0);
  e.grid(1, 1).i32(0);
  e.grid(1, 1).i32(0);
  e.grid(2, 1).f32(1).f32(2);
  // Only the front of the record is compared, as far as the expected bytes were written. What
  // follows the measure values is covered by the read at the end of the test.
  const std::vector<uint8_t> got(all.begin() + 1244, all.begin() + 1244 + std::ptrdiff_t(e.b.size()));
  EXPECT_EQ(got, e.b);
  // buildCube also sets state outside gCube. Without a dimension, no separation values may remain
  // in use from a cube built by an earlier test.
  EXPECT_EQ(separationInUse().ValueCount, 0);
  EXPECT_EQ(gRecordDataDimensionCount, 0);
  EXPECT_EQ(readBytes(all), gCube);
}

// ---- round trip ----

void fillEverything(CubeRecord& c, uint32_t seed) {
  // Gives a cube values in fields that buildCube leaves at their defaults, while keeping it
  // readable: each count set in the header is matched by an array of that size. The same seed
  // gives the same cube, so a failure can be repeated.
  uint32_t x = seed;
  // A linear congruential step. The arithmetic is unsigned, so overflow wraps by definition, and
  // callers mask or shift the result to fit the width of their field.
  auto next = [&]() { return x = x * 1664525u + 1013904223u; };
  CubeHeaderRecord& h = c.Header;
  h.LastSVName.resize(50, ' ');  // fixed-length texts come back blank-padded
  h.ScatterDisplay.ScatterSymbolSize = 3;
  h.Setting422 = int16_t(next() & 0x7FFF);
  h.Reserved1310(4) = 9;
  h.Diagrams.Diagram4SectorAngles(12) = 1.25f;
  h.Partition.PartitionSelectedPartName = "Part Ä";
  // Without dimensions the only valid choice is 0, as number 1 would lie beyond the dimension
  // count. The NoDimensions shape depends on this.
  h.Partition.PartitionDimension = h.DimensionCount > 0 ? 1 : 0;
  h.Partition.PartitionPartCount = 2;
  h.Partition.PartitionSelectedPart = 2;
  h.Partition.PartitionValueCount = 3;
  // Three elements for the PartitionValueCount of 3, and two names below for the
  // PartitionPartCount of 2. These have to be changed together.
  c.PartitionValueParts.ReDim(1, 3);
  c.PartitionValueParts(2) = 2;
  c.PartitionPartNames.ReDim(1, 2);
  c.PartitionPartNames(1) = "East";
  c.PartitionPartNames(2) = "West";
  // The loop runs over the header's own count, so the function suits a cube of any shape. Cell 36
  // is the last of its array, which shows that the whole fixed-length array is carried.
  for (int32_t m = 1; m <= h.MeasureCount; ++m) {
    c.MeasureUnits(m) = "kg" + std::to_string(m);
    c.MeasureReversed(m) = int16_t(m & 1);
    c.MeasureReducedMaximums(m) = float(m) * 0.5f;
    c.SliceArrays(m).CellSlices(36) = 7;
  }
  for (int32_t d = 1; d <= h.DimensionCount; ++d) {
    c.DimensionDescriptions(d) = "about " + std::to_string(d);
    // One value in use makes slot 1 count as filled. The test of damaged offsets relies on it when
    // it puts the number 3 into that slot.
    c.Separations(d).ValueCount = 1;
    c.Separations(d).ValueNumbers(1) = 1;
    c.UniArrays(d).CellRecordCounts(36) = int32_t(next() & 0xFFFF);
  }
  // A second subset, with reserved bytes a later release may use.
  h.SubsetCount = 2;
  // The id 5 differs from the subset's position 2, so a reader that confused ids with positions
  // would be noticed.
  h.LastSubsetId = 5;
  // ReDimPreserve keeps subset 1, which buildCube made. The three arrays run in parallel and must
  // have the same length as SubsetCount.
  c.Subsets.ReDimPreserve(1, 2);
  c.SubsetNames.ReDimPreserve(1, 2);
  c.SubsetValueStrings.ReDimPreserve(1, 2);
  SubsetRecord& s = c.Subsets(2);
  s.Id = 5;
  s.Kind = 4;
  s.RecordCount = 1;
  s.RegionZHigh = 3.5f;
  // Twenty arbitrary bytes, taken from the top of each generated number. They have to survive
  // although nothing gives them a meaning.
  for (int32_t i = 1; i <= 20; ++i) s.Reserved(i) = uint8_t(next() >> 24);
  c.SubsetNames(2) = "picked";
  h.IndexSetCount = 1;
  h.IndexSetEntryCount = 1;
  c.IndexSets.ReDim(1, 1);
  // The name carries the id of the subset it belongs to, here 5, padded with blanks.
  c.IndexSets(1).Name = "INDEX-    5 ";
  c.IndexSets(1).FirstEntry = 1;
  c.IndexSets(1).EntryCount = 1;
  c.IndexSetRecordNumbers.ReDim(1, 1);
  // The last record is the highest entry allowed, since entries must lie in 1 to RecordCount.
  c.IndexSetRecordNumbers(1) = h.RecordCount;
  // Two slides, one with a part name in its copied header.
  h.SlideCount = 2;
  h.LastSlideId = 2;
  c.Slides.ReDim(1, 2);
  for (int32_t i = 1; i <= 2; ++i) {
    SlideRecord& slide = c.Slides(i);
    slide.Head.Id = int16_t(i);
    // The description is 100 characters long and the name below 24, both padded with blanks to
    // full length. "slide 1" has 7 characters, hence 93 blanks; the 17 letters of the plot name
    // need 7.
    slide.Head.Description = "slide " + std::to_string(i) + std::string(93, ' ');
    slide.Head.SVName = "SingleScatterPlot" + std::string(7, ' ');
    slide.Head.WindowWidth = 7200;
    // Copied only now, after the counts above have been set, so the slide's header agrees with the
    // cube's. The part name is then replaced, giving two slides whose headers differ in length.
    slide.Header = c.Header;
    slide.Header.Partition.PartitionSelectedPartName = i == 1 ? "" : "Nord";
    slide.Notes = "notes " + std::to_string(i);
    slide.SliceArray.CellSlices(2) = 2;
  }
}

struct RoundTripCase {
  // Also becomes the last part of the test's name, so it may hold only letters, digits and
  // underscores.
  const char* name;
  int dimensions;
  int measures;
  int records;
};

class CubeRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(CubeRoundTrip, EveryFieldAndArraySurvives) {
  const RoundTripCase& p = GetParam();
  ImportFixture f;
  f.records = p.records;
  for (int d = 1; d <= p.dimensions; ++d) {
    ImportFixture::Dimension dim{"D" + std::to_string(d), 2, {}};
    // Every fifth record has no value. The others share d + 2 different texts at most: in
    // dimension 1, records 1 to 6 read v1, v2, v0, v1, empty, v0.
    for (int r = 1; r <= p.records; ++r) dim.texts.push_back(r % 5 == 0 ? "" : "v" + std::to_string(r % (d + 2)));
    f.dimensions.push_back(dim);
  }
  for (int m = 1; m <= p.measures; ++m) {
    ImportFixture::Measure meas{"M" + std::to_string(m), 0, {}};
    // Every seventh value is invalid, so only the shape with 40 records contains any (records 7,
    // 14, 21, 28 and 35). The thirds give values that have no exact binary form and must return
    // bit for bit.
    for (int r = 1; r <= p.records; ++r) meas.values.push_back(r % 7 == 0 ? kInvalidValue : float(r * m) / 3.0f);
    f.measures.push_back(meas);
  }
  buildCube(f);
  fillEverything(gCube, 17);
  const std::vector<uint8_t> bytes = cubeBytes(gCube);
  const CubeRecord back = readBytes(bytes);
  EXPECT_EQ(back, gCube);
  // Writing the cube just read must reproduce the same bytes. This compares the two by their
  // stored form, independently of the equality operator used one line above.
  EXPECT_EQ(cubeBytes(back), bytes);
  // Compared once more on their own, so that a loss of the reserved bytes is reported directly.
  EXPECT_EQ(back.Subsets(2).Reserved, gCube.Subsets(2).Reserved);
}

// The shapes cover no dimension, one of each, and many of both. The prefix makes the suite
// Shapes/CubeRoundTrip, which keeps it apart from the plain CubeRoundTrip test below.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CubeRoundTrip,
    ::testing::Values(RoundTripCase{"NoDimensions", 0, 1, 4}, RoundTripCase{"OneMeasure", 1, 1, 6},
                      RoundTripCase{"ManyDimensionsAndMeasures", 9, 14, 40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CubeRoundTrip, SlideWithPartNameIsLongerByItsLength) {
  SlideRecord a;
  SlideRecord b;
  b.Header.Partition.PartitionSelectedPartName = "Nord";
  // Writes a default cube that holds only this slide. Everything else is equal in the two calls,
  // so the difference in size belongs to the slide alone.
  auto slideBytes = [](const SlideRecord& s) {
    CubeRecord c;
    c.Slides.ReDim(1, 1);
    c.Slides(1) = s;
    return cubeBytes(c).size();
  };
  // "Nord" adds four bytes; its length field is present for the empty name too. Were the second
  // size the smaller one, the unsigned difference would wrap to a huge number and still fail.
  EXPECT_EQ(slideBytes(b) - slideBytes(a), 4u);
}

// ---- hostile files ----

std::vector<uint8_t> smallCubeBytes() {
  // Replaces gCube and leaves it equal to the bytes returned. Callers may therefore work out
  // offsets from gCube until the next buildCube.
  buildCube(threeRecordImport());
  fillEverything(gCube, 3);
  return cubeBytes(gCube);
}

TEST(CubeHostileFiles, EveryTruncationIsRefused) {
  const std::vector<uint8_t> bytes = smallCubeBytes();
  CubeRecord untouched;
  // A non-default text in the target shows whether a refused read has touched it. The reader has
  // to leave the caller's cube as it was until the whole record has been accepted.
  untouched.Notes = "still here";
  // Runs from an empty input up to one byte short of the full record, so the cut falls inside
  // every field, descriptor and array once.
  for (size_t length = 0; length < bytes.size(); ++length) {
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + std::ptrdiff_t(length));
    RecordReader r(cut, "cut.CUBE");
    CubeRecord cube = untouched;
    EXPECT_THROW(readCubeRecord(r, cube), DamagedRecordError) << "truncated to " << length << " bytes";
    ASSERT_EQ(cube, untouched) << "truncated to " << length << " bytes";
  }
}

TEST(CubeHostileFiles, WrongCountsAndNumbersAreRefused) {
  const std::vector<uint8_t> good = smallCubeBytes();
  // The undamaged bytes must be readable; otherwise the refusals below would prove nothing about
  // the damage.
  ASSERT_NO_THROW(readBytes(good));
  // Offsets inside the header, and of the first array descriptors behind it.
  const size_t notesLength = size_t(i16At(good, 1244 + 6));
  (void)notesLength;
  // Has to be computed, because fillEverything gave the header a part name and it is longer than
  // 1244 bytes.
  const size_t header = cubeHeaderLength(gCube.Header);
  // Behind the header stand the two-byte length of the notes and the notes themselves; the
  // descriptor of Separations follows. From there the dimension count lies at +0, the element
  // count at +2, the lower bound at +6 and the first record at +10.
  const size_t separations = header + 2 + gCube.Notes.size();
  struct Case {
    const char* name;
    size_t offset;
    int width;
    int32_t value;
  };
  // Limits "beyond its list" are one more than the list holds: MatrixMeasures spans offsets 154 to
  // 177, twelve two-byte numbers, so 13 is refused. Likewise PlotArrayMeasures has 36 places and
  // the sector angles 12. The cube has two dimensions, one measure and two values, hence the 3, 2
  // and 3 in the rows named "beyond".
  const Case cases[] = {
      {"Magic", 0, 4, 0x12345678},
      {"Release", 6, 2, 4},
      {"DimensionCount huge", 24, 2, 0x7FFF},
      {"DimensionCount negative", 24, 2, -1},
      {"MeasureCount huge", 26, 2, 0x7FFF},
      {"SubsetCount zero", 34, 2, 0},
      {"SubsetCount huge", 34, 2, 0x7FFF},
      {"IndexSetEntryCount huge", 38, 4, 0x7FFFFFFF},
      {"SlideCount huge", 54, 2, 0x7FFF},
      {"RecordCount huge", 106, 4, 0x7FFFFFFF},
      {"RecordCount negative", 106, 4, -5},
      {"MaxValueCount huge", 110, 4, 0x7FFFFFFF},
      {"SeparationDimension beyond D", 114, 2, 3},
      {"BaseMeasure beyond M", 130, 2, 2},
      {"MatrixMeasureCount beyond its list", 152, 2, 13},
      {"PlotArrayMeasureCount beyond its list", 366, 2, 37},
      {"Diagram1PartCount beyond its list", 688, 2, 14},
      {"Diagram3RingCount beyond its list", 964, 2, 12},
      {"Diagram4SectorCount beyond its list", 998, 2, 13},
      {"Separations dimension count", separations, 2, 3},
      {"Separations element count huge", separations + 2, 4, 0x7FFFFFFF},
      {"Separations element count negative", separations + 2, 4, -1},
      {"Separations lower bound", separations + 6, 4, 0},
      {"Separation value count", separations + 10, 2, 10},
      {"Separation value number beyond V", separations + 14, 4, 3},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = good;
    // With a width of 2 only the low half of the number is copied, which works because the low
    // bytes come first in memory. For -1 that is again -1 as a two-byte number.
    std::memcpy(bad.data() + c.offset, &c.value, size_t(c.width));
    RecordReader r(bad, "bad.CUBE");
    CubeRecord cube;
    // Only DamagedRecordError is caught. A huge count that led to an allocation first could end in
    // std::bad_alloc, which would fail the test, so counts must be judged before memory is asked
    // for.
    try {
      readCubeRecord(r, cube);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const DamagedRecordError& e) {
      // The message has to carry the name handed to the reader, so that a user can tell which file
      // is damaged.
      EXPECT_NE(std::string(e.what()).find("bad.CUBE"), std::string::npos) << c.name;
    }
  }
}

TEST(CubeHostileFiles, ValueNumbersBeyondTheirDimensionAreRefused) {
  buildCube(threeRecordImport());
  // Each dimension has two values, and -1 to 2 are accepted. 3 and -2 are the nearest numbers
  // outside, and the last is the largest a four-byte number can hold.
  for (int32_t bad : {3, -2, 0x7FFFFFFF}) {
    CubeRecord c = gCube;
    c.RecordValueNumbers(2, 1) = bad;
    EXPECT_THROW(readBytes(cubeBytes(c)), DamagedRecordError) << bad;
  }
  CubeRecord c = gCube;
  // The only subset is not boolean, yet an operand 2 in a cube of one subset is refused: the range
  // is checked whatever the kind.
  c.Subsets(1).BooleanLeft = 2;
  EXPECT_THROW(readBytes(cubeBytes(c)), DamagedRecordError);
  c = gCube;
  c.Header.IndexSetCount = 1;
  c.Header.IndexSetEntryCount = 1;
  c.IndexSets.ReDim(1, 1);
  c.IndexSets(1).FirstEntry = 1;
  // Starting at entry 1, two entries would reach entry 2, but only one record number is stored.
  c.IndexSets(1).EntryCount = 2;
  c.IndexSetRecordNumbers.ReDim(1, 1);
  c.IndexSetRecordNumbers(1) = 1;
  EXPECT_THROW(readBytes(cubeBytes(c)), DamagedRecordError);
}

// ---- damaged element records ----

// The cube of three records with a subset of every kind: 2 Colour IN "red", 3 Weight BETWEEN 1
// AND 2, 4 the boolean 2 AND 5 (built on a later subset, as a changed boolean subset may be),
// 5 an X-Y region of Weight, 6 an index set.
CubeRecord cubeWithEverySubsetKind() {
  buildCube(threeRecordImport());
  // The caller gets a copy to damage, while gCube stays the plain cube of three records.
  CubeRecord c = gCube;
  CubeHeaderRecord& h = c.Header;
  h.SubsetCount = 6;
  h.LastSubsetId = 6;
  c.Subsets.ReDimPreserve(1, 6);
  c.SubsetNames.ReDimPreserve(1, 6);
  c.SubsetValueStrings.ReDimPreserve(1, 6);
  // Ids equal positions here, so the subset numbers in the refusal messages can be read either
  // way.
  for (int16_t i = 2; i <= 6; ++i) c.Subsets(i).Id = i;
  SubsetRecord& colour = c.Subsets(2);
  colour.Kind = 1;
  colour.AtomicClass = 1;
  colour.AtomicDimension = 1;
  colour.AtomicValueCount = 1;
  // Each value is preceded by its length in four digits: 0003, then "red".
  c.SubsetValueStrings(2) = "0003red";
  SubsetRecord& weight = c.Subsets(3);
  weight.Kind = 1;
  weight.AtomicClass = 2;
  weight.AtomicMeasure = 1;
  weight.AtomicOperator = 1;
  weight.AtomicValueCount = 2;
  // All lengths come first, then all values: 0001 and 0001, then "1" and "2". AtomicValueCount
  // tells the reader how many lengths to take.
  c.SubsetValueStrings(3) = "0001000112";
  SubsetRecord& both = c.Subsets(4);
  both.Kind = 2;
  both.BooleanLeft = 2;
  both.BooleanRight = 5;
  SubsetRecord& region = c.Subsets(5);
  region.Kind = 3;
  region.RegionType = 2;
  region.RegionXMeasure = 1;
  region.RegionYMeasure = 1;
  c.Subsets(6).Kind = 4;
  h.IndexSetCount = 1;
  h.IndexSetEntryCount = 2;
  c.IndexSets.ReDim(1, 1);
  c.IndexSets(1).Name = "INDEX-    6 ";
  c.IndexSets(1).FirstEntry = 1;
  c.IndexSets(1).EntryCount = 2;
  c.IndexSetRecordNumbers.ReDim(1, 2);
  // The entries need not be in ascending order. Swapping 3 and 1 would change nothing about
  // whether the cube is accepted.
  c.IndexSetRecordNumbers(1) = 3;
  c.IndexSetRecordNumbers(2) = 1;
  return c;
}

// The offset a refusal names: "(at byte offset N)".
size_t refusalOffset(const std::string& message) {
  const std::string mark = "(at byte offset ";
  const size_t at = message.rfind(mark);
  // Searches from the end, because a message may quote text from the file ahead of the offset.
  // stoull stops at the closing bracket. Without a mark the result is 0, the place of the magic
  // number, which does not match the number a row expects.
  return at == std::string::npos ? 0 : size_t(std::stoull(message.substr(at + mark.size())));
}

// Every dimension, measure and subset number of a subset, by its kind, and the values its
// operator reads are checked when the cube is read; a refusal names the file, the field and the
// field's own offset, where the damaged number stands.
TEST(CubeHostileFiles, DamagedSubsetRecordsAreRefusedByField) {
  // The cube has to be sound before any row damages it, so that each refusal is due to that row's
  // change alone.
  ASSERT_NO_THROW(readBytes(cubeBytes(cubeWithEverySubsetKind())));
  struct Row {
    const char* name;
    // A plain function pointer suffices since the lambdas capture nothing; each row gets a fresh
    // cube to change.
    void (*damage)(CubeRecord&);
    const char* field;
    const char* problem;
    int width;         // of the number at the offset named: 2 or 4 bytes
    int32_t atOffset;  // the number found there (of a string, its stored length)
  };
  const Row rows[] = {
      {"atomic class neither dimension nor measure", [](CubeRecord& c) { c.Subsets(2).AtomicClass = 3; },
       "SubsetRecord.AtomicClass", "the number 3 lies outside 1..2", 2, 3},
      {"dimension predicate on dimension 0", [](CubeRecord& c) { c.Subsets(2).AtomicDimension = 0; },
       "SubsetRecord.AtomicDimension", "the number 0 lies outside 1..2", 2, 0},
      {"measure predicate on measure 0", [](CubeRecord& c) { c.Subsets(3).AtomicMeasure = 0; },
       "SubsetRecord.AtomicMeasure", "the number 0 lies outside 1..1", 2, 0},
      {"measure predicate turned into a dimension predicate", [](CubeRecord& c) { c.Subsets(3).AtomicClass = 1; },
       "SubsetRecord.AtomicDimension", "the number 0 lies outside 1..2", 2, 0},
      {"region X measure 0", [](CubeRecord& c) { c.Subsets(5).RegionXMeasure = 0; },
       "SubsetRecord.RegionXMeasure", "the number 0 lies outside 1..1", 2, 0},
      {"region Y measure 0", [](CubeRecord& c) { c.Subsets(5).RegionYMeasure = 0; },
       "SubsetRecord.RegionYMeasure", "the number 0 lies outside 1..1", 2, 0},
      {"XYZ region without a Z measure", [](CubeRecord& c) { c.Subsets(5).RegionType = 3; },
       "SubsetRecord.RegionZMeasure", "the number 0 lies outside 1..1", 2, 0},
      {"boolean operand 0", [](CubeRecord& c) { c.Subsets(4).BooleanLeft = 0; },
       "SubsetRecord.BooleanLeft", "the number 0 lies outside 1..6", 2, 0},
      {"boolean operand beyond the subsets", [](CubeRecord& c) { c.Subsets(4).BooleanRight = 7; },
       "SubsetRecord.BooleanRight", "the number 7 lies outside 0..6", 2, 7},
      {"boolean subset that names itself", [](CubeRecord& c) { c.Subsets(4).BooleanRight = 4; },
       "SubsetRecord.BooleanRight", "subset 4 names itself as its operand", 2, 4},
      {"two boolean subsets in a ring",
       [](CubeRecord& c) {
         // Subset 4 is already 2 AND 5. Making 5 refer to 4 closes the ring 4, 5, 4, and the
         // refusal names the operand of subset 5 that leads back, not the one in subset 4.
         c.Subsets(5).Kind = 2;
         c.Subsets(5).BooleanLeft = 4;
         c.Subsets(5).BooleanRight = 3;
       },
       "SubsetRecord.BooleanLeft", "the operand 4 of subset 5 leads back to it", 2, 4},
      {"three boolean subsets in a ring",
       [](CubeRecord& c) {
         // Closes the longer ring 4, 5, 6, 4. The operands 3 and 2 lead out of the ring and are
         // harmless, so the check has to follow both operands of each subset.
         c.Subsets(5).Kind = 2;
         c.Subsets(5).BooleanLeft = 3;
         c.Subsets(5).BooleanRight = 6;
         c.Subsets(6).Kind = 2;
         c.Subsets(6).BooleanLeft = 2;
         c.Subsets(6).BooleanRight = 4;
       },
       "SubsetRecord.BooleanRight", "the operand 4 of subset 6 leads back to it", 2, 4},
      {"BETWEEN with one value", [](CubeRecord& c) { c.Subsets(3).AtomicValueCount = 1; },
       "SubsetRecord.AtomicValueCount", "the operator 1 reads 2 values, the subset has 1 value", 4, 1},
      {"a comparison without a value",
       [](CubeRecord& c) {
         // Operator 2 needs one value. The value string stays as it was, so the count alone
         // decides the refusal.
         c.Subsets(2).AtomicOperator = 2;
         c.Subsets(2).AtomicValueCount = 0;
       },
       "SubsetRecord.AtomicValueCount", "the operator 2 reads 1 value, the subset has 0 values", 4, 0},
      {"more values than the value list holds",
       [](CubeRecord& c) { c.Subsets(2).AtomicValueCount = 0x7FFFFFFF; },
       "SubsetRecord.AtomicValueCount", "the value list has room for 1 value, not 2147483647", 4, 0x7FFFFFFF},
      {"a value length that is no number", [](CubeRecord& c) { c.SubsetValueStrings(2) = "00-3red"; },
       "SubsetValueStrings", "the length of value 1 is \"00-3\", not four digits", 2, 7},
      {"a measure bound that is no number", [](CubeRecord& c) { c.SubsetValueStrings(3) = "00010001x2"; },
       "SubsetValueStrings", "the bound \"x\" of a measure predicate is no single-precision number", 2, 10},
      {"a measure bound beyond the single", [](CubeRecord& c) { c.SubsetValueStrings(3) = "000500011e3992"; },
       "SubsetValueStrings", "the bound \"1e399\"", 2, 14},
      {"an index set past the end of its entries", [](CubeRecord& c) { c.IndexSets(1).FirstEntry = 2; },
       "IndexSetRecord.EntryCount", "the set's last entry 3 lies beyond the 2 entries", 4, 2},
      {"an index set entry that is no record", [](CubeRecord& c) { c.IndexSetRecordNumbers(2) = 4; },
       "IndexSetRecordNumbers", "the number 4 lies outside 1..3", 4, 4},
      {"a measure choice of the header", [](CubeRecord& c) { c.Header.ZSpace.ZSpaceYMeasure = 2; },
       "ZSpaceYMeasure", "the number 2 lies outside 0..1", 2, 2},
      {"a matrix measure of the header", [](CubeRecord& c) {
         // The count must be raised as well, so that the second place is in use; the cube has a
         // single measure, so 9 is out of range.
         c.Header.ScatterMatrix.MatrixMeasureCount = 2;
         c.Header.ScatterMatrix.MatrixMeasures(2) = 9;
       },
       "MatrixMeasures(2)", "the number 9 lies outside 0..1", 2, 9},
      {"a separation value", [](CubeRecord& c) { c.Separations(2).ValueCount = 12; },
       "SeparationRecord.ValueCount", "the number 12 lies outside 0..9", 2, 12},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CubeRecord c = cubeWithEverySubsetKind();
    row.damage(c);
    const std::vector<uint8_t> bytes = cubeBytes(c);
    RecordReader r(bytes, "Subsets.CUBE");
    // A default cube, compared after the refusal with another default cube to show that nothing
    // was stored into it.
    CubeRecord untouched;
    try {
      readCubeRecord(r, untouched);
      ADD_FAILURE() << "accepted";
      // An accepted cube is no longer default, so the comparison at the end of the loop would only
      // add a second, misleading failure.
      continue;
    } catch (const DamagedRecordError& e) {
      const std::string message = e.what();
      // Finding the text at position 0 means that the message begins with it: file name first,
      // then the field.
      EXPECT_EQ(message.rfind(std::string("Damaged record file \"Subsets.CUBE\": ") + row.field + ": ", 0), 0u)
          << message;
      EXPECT_NE(message.find(row.problem), std::string::npos) << message;
      const size_t offset = refusalOffset(message);
      // Guards the unchecked read in the next step, should the message give an offset outside the
      // bytes.
      ASSERT_LE(offset + size_t(row.width), bytes.size()) << message;
      // Reads the bytes at the offset named. Finding the damaged number there proves that the
      // refusal points at the field itself and not at the start of its record or the end of the
      // array.
      const int32_t found = row.width == 4 ? i32At(bytes, offset) : i16At(bytes, offset);
      EXPECT_EQ(found, row.atOffset) << message;
    }
    EXPECT_EQ(untouched, CubeRecord{});
  }
}

// The four settings records of a dimension or measure, as a cube holds them for dimension and
// measure 1 and as a slide holds them.
struct SettingsRecords {
  SeparationRecord separation;
  SepArrayRecord sepArray;
  UniArrayRecord uniArray;
  SliceArrayRecord slice;
};

struct SettingsRow {
  const char* name;
  const char* field;  // the field named in the refusal; nullptr for values the program writes
  // Changes default records; maxValue is the highest value number of the cube under test, from
  // which a row derives its limit or the first number beyond it.
  void (*set)(SettingsRecords& r, int32_t maxValue);
};

const SettingsRow kSettingsRows[] = {
    {"nine separation values, all at the last value, the tenth slot picked", nullptr,
     [](SettingsRecords& r, int32_t v) {
       r.separation.ValueCount = 9;
       // The slot may go one beyond the nine values: 10 is accepted here and 11 is refused further
       // down.
       r.separation.SelectedSlot = 10;
       for (int32_t i = 1; i <= 9; ++i) r.separation.ValueNumbers(i) = v;
     }},
    {"36 cells of both arrays of a dimension at the last value", nullptr,
     [](SettingsRecords& r, int32_t v) {
       r.sepArray.CellCount = 36;
       r.uniArray.CellCount = 36;
       for (int32_t i = 1; i <= 36; ++i) r.sepArray.CellValues(i) = r.uniArray.CellValues(i) = v;
     }},
    {"36 slice cells of 100 slices, all at the last slice", nullptr,
     [](SettingsRecords& r, int32_t) {
       r.slice.CellCount = 36;
       // 100 is the highest slice count; the rows below use 101 for the count and for a cell.
       r.slice.SliceCount = 100;
       for (int32_t i = 1; i <= 36; ++i) r.slice.CellSlices(i) = 100;
     }},
    {"separation value count -1", "SeparationRecord.ValueCount",
     [](SettingsRecords& r, int32_t) { r.separation.ValueCount = -1; }},
    {"separation value count 10", "SeparationRecord.ValueCount",
     [](SettingsRecords& r, int32_t) { r.separation.ValueCount = 10; }},
    {"separation value count 32767", "SeparationRecord.ValueCount",
     [](SettingsRecords& r, int32_t) { r.separation.ValueCount = 32767; }},
    {"selected slot 11", "SeparationRecord.SelectedSlot",
     [](SettingsRecords& r, int32_t) { r.separation.SelectedSlot = 11; }},
    {"selected slot -32768", "SeparationRecord.SelectedSlot",
     [](SettingsRecords& r, int32_t) { r.separation.SelectedSlot = -32768; }},
    {"separation value beyond the last value", "SeparationRecord.ValueNumbers(2)",
     [](SettingsRecords& r, int32_t v) {
       // Two values are declared so that slot 2, which gets the bad number, belongs to the part in
       // use. With two values in the cube, v + 1 is 3.
       r.separation.ValueCount = 2;
       r.separation.ValueNumbers(2) = v + 1;
     }},
    {"separation value -2^31", "SeparationRecord.ValueNumbers(1)",
     [](SettingsRecords& r, int32_t) {
       r.separation.ValueCount = 1;
       r.separation.ValueNumbers(1) = INT32_MIN;
     }},
    {"separation array of 37 cells", "SepArrayRecord.CellCount",
     [](SettingsRecords& r, int32_t) { r.sepArray.CellCount = 37; }},
    {"separation array cell at 2^31 - 1", "SepArrayRecord.CellValues(36)",
     [](SettingsRecords& r, int32_t) {
       r.sepArray.CellCount = 36;
       r.sepArray.CellValues(36) = INT32_MAX;
     }},
    {"univariate array of 99 cells", "UniArrayRecord.CellCount",
     [](SettingsRecords& r, int32_t) { r.uniArray.CellCount = 99; }},
    {"univariate array cell at -1", "UniArrayRecord.CellValues(1)",
     [](SettingsRecords& r, int32_t) {
       r.uniArray.CellCount = 6;
       r.uniArray.CellValues(1) = -1;
     }},
    {"slice array of -32768 cells", "SliceArrayRecord.CellCount",
     [](SettingsRecords& r, int32_t) { r.slice.CellCount = -32768; }},
    {"101 slices", "SliceArrayRecord.SliceCount",
     [](SettingsRecords& r, int32_t) { r.slice.SliceCount = 101; }},
    {"slice cell beyond the 100 slices", "SliceArrayRecord.CellSlices(6)",
     [](SettingsRecords& r, int32_t) {
       r.slice.CellCount = 6;
       r.slice.CellSlices(6) = 101;
     }},
};

// A slide's settings records are judged by the rules of the cube's own. What the program may
// write (the ends of each range) reads back in the cube's own records and in a slide, and the
// slide is sound; one step beyond, the cube's own record is refused naming the field, while the
// same record in a slide lets the cube open and the slide names the field.
TEST(CubeHostileFiles, SlideSettingsRecordsAreJudgedAsTheCubesOwn) {
  buildCube(threeRecordImport());
  const CubeRecord base = gCube;
  const int32_t V = base.Header.MaxValueCount;
  // The records are placed at index 1 of the dimension and measure arrays, which needs at least
  // one of each.
  ASSERT_GE(base.Header.DimensionCount, 1);
  ASSERT_GE(base.Header.MeasureCount, 1);
  for (const SettingsRow& row : kSettingsRows) {
    SCOPED_TRACE(row.name);
    SettingsRecords records;
    row.set(records, V);

    CubeRecord own = base;
    own.Separations(1) = records.separation;
    own.SepArrays(1) = records.sepArray;
    own.UniArrays(1) = records.uniArray;
    own.SliceArrays(1) = records.slice;
    if (row.field == nullptr) {
      // A row without a field holds the ends of the ranges, which must be accepted and returned
      // unchanged.
      EXPECT_EQ(readBytes(cubeBytes(own)), own);
    } else {
      const std::vector<uint8_t> bytes = cubeBytes(own);
      RecordReader r(bytes, "own.CUBE");
      // Damage in the cube's own records refuses the whole read, whereas the same damage in a
      // slide further down does not.
      CubeRecord untouched;
      try {
        readCubeRecord(r, untouched);
        ADD_FAILURE() << "the cube's own record was accepted";
      } catch (const DamagedRecordError& e) {
        EXPECT_NE(std::string(e.what()).find(row.field), std::string::npos) << e.what();
      }
    }

    CubeRecord withSlide = base;
    withSlide.Header.SlideCount = 1;
    withSlide.Header.LastSlideId = 1;
    withSlide.Slides.ReDim(1, 1);
    SlideRecord& slide = withSlide.Slides(1);
    slide.Head.Id = 1;
    // Full-length texts, 100 and 24 characters, because these fields come back padded with blanks
    // and the comparison after reading would differ otherwise.
    slide.Head.Description = std::string(100, ' ');
    slide.Head.SVName = "SeparationArray" + std::string(9, ' ');
    slide.Header = withSlide.Header;
    slide.Separation = records.separation;
    slide.SepArray = records.sepArray;
    slide.UniArray = records.uniArray;
    slide.SliceArray = records.slice;
    // Must not throw, even when the slide's records are out of range: one damaged slide may not
    // keep the cube from opening.
    const CubeRecord back = readBytes(cubeBytes(withSlide));
    // The damaged numbers are kept exactly as stored, neither clamped nor cleared, so the slide
    // can be judged afterwards and written back unchanged.
    EXPECT_EQ(back, withSlide);
    // The slide is judged against the header of the cube it lies in. A sound slide gives a first
    // fault with an empty field, which is why nullptr is turned into "" for the comparison.
    const SlideRecordFault fault = slideRecordFaults(back.Slides(1), back.Header).first();
    EXPECT_EQ(fault.Field, row.field ? row.field : "");
    if (row.field) {
      EXPECT_NE(fault.Problem.find("outside"), std::string::npos) << fault.Problem;
    }
  }
}

// What the program writes itself is read: a boolean subset built on a later subset, and a region
// of a type the record list does not know (it marks no record and reads no measure).
TEST(CubeHostileFiles, SubsetsTheProgramWritesAreRead) {
  CubeRecord c = cubeWithEverySubsetKind();
  c.Subsets(2).Kind = 2;
  // Subset 4 now refers to 2, which refers to the later 5 and 6. No path leads back, so an operand
  // with a higher number is no fault as such.
  c.Subsets(2).BooleanLeft = 5;
  c.Subsets(2).BooleanRight = 6;
  // Type 0 reads no measure, so its measure numbers may be 0. With type 2 the same zeros are
  // refused, as the damaged rows show.
  c.Subsets(5).RegionType = 0;
  c.Subsets(5).RegionXMeasure = 0;
  c.Subsets(5).RegionYMeasure = 0;
  EXPECT_EQ(readBytes(cubeBytes(c)), c);
}

// NaN and the infinities are no data: a file that holds them (damaged or foreign) reads as one
// holding invalid values, and a measure range of that kind is worked out again from the data.
TEST(CubeHostileFiles, NonFiniteMeasureValuesReadAsInvalid) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    float values[3];
    float minimum, maximum;            // as stored
    float readValues[3];
    float readMinimum, readMaximum;    // as read
  };
  // A finite stored range is kept: in "NaN value" the minimum stays 1.5 although only 2.0 is left
  // as data. A range with a NaN or an infinity is computed anew, skipping invalid and missing
  // values: "Infinite maximum" gives -4 to 2. With no data left, the minimum becomes kInvalidValue
  // and the maximum kMissingValue.
  const Case cases[] = {
      {"NaN value", {nan, kMissingValue, 2.0f}, 1.5f, 2.0f, {kInvalidValue, kMissingValue, 2.0f}, 1.5f, 2.0f},
      {"Infinite values", {inf, -inf, 2.0f}, 1.5f, 2.0f, {kInvalidValue, kInvalidValue, 2.0f}, 1.5f, 2.0f},
      {"NaN range", {1.5f, kMissingValue, 2.0f}, nan, nan, {1.5f, kMissingValue, 2.0f}, 1.5f, 2.0f},
      {"Infinite maximum", {1.5f, -4.0f, 2.0f}, -4.0f, inf, {1.5f, -4.0f, 2.0f}, -4.0f, 2.0f},
      {"Nothing left", {nan, inf, kMissingValue}, nan, inf, {kInvalidValue, kInvalidValue, kMissingValue},
       kInvalidValue, kMissingValue},
  };
  for (const Case& c : cases) {
    buildCube(threeRecordImport());
    CubeRecord stored = gCube;
    for (int32_t r = 1; r <= 3; ++r) stored.MeasureValues(r, 1) = c.values[r - 1];
    stored.MeasureMinimums(1) = c.minimum;
    stored.MeasureMaximums(1) = c.maximum;
    // Every case also marks the range as reduced with a NaN as lower bound. The reader has to drop
    // the mark and take the full minimum as the reduced one.
    stored.MeasureRangeReduced(1) = 1;
    stored.MeasureReducedMinimums(1) = nan;
    stored.MeasureReducedMaximums(1) = 2.0f;
    CubeRecord read;
    ASSERT_NO_THROW(read = readBytes(cubeBytes(stored))) << c.name;
    // Comparing with EXPECT_EQ is enough to reject a NaN left in place, since a NaN equals
    // nothing, not even itself.
    for (int32_t r = 1; r <= 3; ++r) EXPECT_EQ(read.MeasureValues(r, 1), c.readValues[r - 1]) << c.name << " record " << r;
    EXPECT_EQ(read.MeasureMinimums(1), c.readMinimum) << c.name;
    EXPECT_EQ(read.MeasureMaximums(1), c.readMaximum) << c.name;
    EXPECT_EQ(read.MeasureRangeReduced(1), 0) << c.name << ": a NaN reduction is none";
    EXPECT_EQ(read.MeasureReducedMinimums(1), c.readMinimum) << c.name;
  }
}

TEST(CubeHostileFiles, SpanBeyondTheSingleIsDrawnWithoutLength) {
  // The span would be 4e38, above the largest single of about 3.4e38, so the result is 0 and not
  // infinity. The span 2e38 further down still fits.
  EXPECT_EQ(drawableSpan(-2e38f, 2e38f), 0.0f);
  EXPECT_EQ(drawableSpan(0.0f, std::numeric_limits<float>::infinity()), 0.0f);
  EXPECT_EQ(drawableSpan(std::numeric_limits<float>::quiet_NaN(), 1.0f), 0.0f);
  EXPECT_EQ(drawableSpan(-1e38f, 1e38f), 2e38f);
  EXPECT_EQ(drawableSpan(1.0f, 3.5f), 2.5f);
}

// ---- the cube file ----

class CubeFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "morvane-cube-XXXXXX").string();
    // mkdtemp replaces the six X in the buffer itself, hence the writable string. Each test gets a
    // folder of its own, so tests running side by side do not meet.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
    m_path = (m_folder / "test.CUBE").string();
  }
  void TearDown() override { fs::remove_all(m_folder); }
  // Opens the file afresh for each call, so the tests see what has reached the file and not what
  // the open RecordFile remembers.
  std::vector<uint8_t> fileBytes() const {
    std::ifstream in(m_path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path m_folder;
  std::string m_path;
};

TEST_F(CubeFileTest, HeaderRewriteChangesExactlyTheSettingsBytes) {
  buildCube(threeRecordImport());
  RecordFile file = RecordFile::open(m_path, RecordFile::Access::ReadWrite);
  writeWholeCube(file, gCube);
  const std::vector<uint8_t> before = fileBytes();
  // The length of the header as it stands in the file, taken before the header is changed. It is
  // what a later header must match to be written in place.
  const uint64_t onDisk = cubeHeaderLength(gCube.Header);
  gCube.Header.ScatterDisplay.ScatterSymbolSize = 2;
  rewriteCubeHeader(file, gCube.Header, onDisk);
  const std::vector<uint8_t> after = fileBytes();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    // ScatterSymbolSize lies at offset 198 with its low byte first, so 2 is stored as 2, 0. All
    // other bytes must be those of the first save.
    if (i == 198) EXPECT_EQ(after[i], 2);
    else if (i == 199) EXPECT_EQ(after[i], 0);
    else ASSERT_EQ(after[i], before[i]) << "byte " << i;
  }
  CubeRecord back;
  readCubeFile(file, back);
  EXPECT_EQ(back, gCube);

  // Makes the header four bytes longer than the one on disk. Written in place, it would run over
  // the start of the notes behind it, so the call has to refuse.
  gCube.Header.Partition.PartitionSelectedPartName = "Nord";
  try {
    rewriteCubeHeader(file, gCube.Header, onDisk);
    ADD_FAILURE() << "a header of another length was rewritten in place";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number, ErrorNumber::InvalidProcedureCall);
  }
  // The refusal must come before the first byte is written.
  EXPECT_EQ(fileBytes(), after);
}

TEST_F(CubeFileTest, FailedWholeWriteLeavesTheOldCube) {
  buildCube(threeRecordImport());
  RecordFile file = RecordFile::open(m_path, RecordFile::Access::ReadWrite);
  writeWholeCube(file, gCube);
  const std::vector<uint8_t> old = fileBytes();
  CubeRecord bigger = gCube;
  // Larger than several blocks of 1024 bytes, so the save needs more than one write and a failure
  // on the second one really happens, after part of the data has gone out.
  bigger.Notes = std::string(5000, 'n');
  for (int failOn : {1, 2}) {
    SaveOptions options;
    options.blockSize = 1024;
    options.failOnWrite = failOn;
    EXPECT_THROW(writeWholeCube(file, bigger, options), RuntimeError) << failOn;
    EXPECT_EQ(fileBytes(), old) << failOn;
    // Only the cube itself may be left in the folder; a half-written new file has to be removed
    // when the save fails.
    EXPECT_EQ(size_t(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator())), 1u);
  }
  // The same RecordFile must remain usable after two failed saves, and must be open on the new
  // cube after a successful one.
  writeWholeCube(file, bigger);
  ASSERT_TRUE(file.isOpen());
  CubeRecord back;
  readCubeFile(file, back);
  EXPECT_EQ(back, bigger);
}

// A whole save that the folder refuses (the new file beside the cube cannot be made or written)
// reports the cube's path as the failing file, which the Error Notification shows.
TEST_F(CubeFileTest, AFailedWholeSaveNamesTheCube) {
  buildCube(threeRecordImport());
  RecordFile file = RecordFile::open(m_path, RecordFile::Access::ReadWrite);
  writeWholeCube(file, gCube);
  SaveOptions refused;
  refused.failOnWrite = 1;
  // The simulated cause is a refused permission, which is expected to arrive as error number 70.
  refused.failErrno = EACCES;
  try {
    writeWholeCube(file, gCube, refused);
    FAIL() << "the save did not fail";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number, 70);
    // The error's Source has to carry the path of the cube, and not that of the new file beside
    // it, for the description to come out this way.
    EXPECT_EQ(errorDescriptionNamingFile(e.Description, e.Source), e.Description + ": " + m_path);
  }
}

// A large cube is checked over groups of numbers at once: a bad number is found wherever it lies
// in a group, at the end of a piece or in the next piece, in any column; the largest good
// numbers, -0 and the smallest single pass unchanged.
// The record value numbers and the measure values are most of a large cube's read: the Processing
// window under which the program reads hears of every piece of them that landed, and runs the event
// loop, from a file as from memory.
TEST_F(CubeFileTest, TheBulkArraysShowTheirProgressAsTheyLand) {
  constexpr int32_t kRecords = 300000;
  ImportFixture f;
  f.records = kRecords;
  ImportFixture::Dimension d{"Kind", 2, {}};
  ImportFixture::Measure m{"X", 0, {}};
  for (int32_t r = 0; r < kRecords; ++r) {
    d.texts.push_back(r % 3 == 0 ? "a" : "b");
    m.values.push_back(float(r));
  }
  f.dimensions = {d};
  f.measures = {m};
  buildCube(f);
  const std::vector<uint8_t> bytes = cubeBytes(gCube);
  // The stream is a temporary and is closed at the end of the statement, so the file is complete
  // before it is read.
  std::ofstream(m_path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));

  struct Row {
    const char* name;
    size_t pieceBytes;
    CubeRecord (*read)(const std::vector<uint8_t>& bytes, const std::string& path);
  };
  // The two sources deliver their data in pieces of different sizes, so the expected reports are
  // worked out for each one.
  const Row rows[] = {
      {"from memory", RecordReader::kMemoryPieceBytes,
       [](const std::vector<uint8_t>& b, const std::string&) { return readBytes(b); }},
      {"from a file", RecordReader::kPieceBytes,
       [](const std::vector<uint8_t>&, const std::string& path) {
         CubeRecord cube;
         readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), cube);
         return cube;
       }},
  };
  for (const Row& row : rows) {
    std::vector<std::string> reports;
    int runs = 0;
    // Both callbacks hold references to locals of this loop, so the sink has to be cleared before
    // these go out of scope. Texts for other panels are ignored.
    setProcessingPanelSink({[&](int panel, const std::string& text) {
                              if (panel == 2) reports.push_back(text);
                            },
                            [&] { ++runs; }});
    const CubeRecord read = row.read(bytes, m_path);
    clearProcessingPanelSink();
    // Each array of one column of 300,000 values lands in pieces of the source's size.
    std::vector<std::string> expected;
    // Both arrays hold four-byte numbers, so this is how many numbers one piece carries.
    const size_t piece = row.pieceBytes / 4;
    // One round for the value numbers and one for the measure values, each a single column. The
    // bound lets the last, partly filled piece through: with pieces of 65,536 numbers the reports
    // would be 65,536, 131,072, 196,608, 262,144 and 300,000.
    for (int array = 0; array < 2; ++array)
      for (size_t landed = piece; landed < kRecords + piece; landed += piece)
        expected.push_back(processingProgressText(int64_t(std::min<size_t>(landed, kRecords)), "300,000"));
    EXPECT_GT(expected.size(), 2u) << row.name << ": more than one piece an array";
    EXPECT_EQ(reports, expected) << row.name;
    // The event loop has to run once for each report, so the window can repaint while the read
    // goes on.
    EXPECT_EQ(runs, int(expected.size())) << row.name;
    EXPECT_EQ(read.MeasureValues(kRecords, 1), float(kRecords - 1)) << row.name;
  }
}

TEST(CubeHostileFiles, BadNumbersAreFoundAnywhereInALargeCube) {
  buildCube(threeRecordImport());
  const int32_t n = 70001;  // past the first piece of either array, with a few left over
  CubeRecord big = gCube;
  big.Header.RecordCount = n;
  // The record count of subset 1 is raised together with the header's, as it covers every record
  // of the cube.
  big.Subsets(1).RecordCount = n;
  big.MeasureValues.ReDim(1, n, 1, 1);
  big.RecordValueNumbers.ReDim(1, n, 1, 2);
  for (int32_t r = 1; r <= n; ++r) {
    big.MeasureValues(r, 1) = float(r % 100) - 50.0f;
    // Uses the full accepted range, from -1 to the value count 2, so the undamaged numbers already
    // touch both limits.
    big.RecordValueNumbers(r, 1) = r % 4 - 1;  // -1..2, both dimensions have 2 values
    big.RecordValueNumbers(r, 2) = r % 3;
  }
  // First and last record, both sides of 32 and of 65,536, and one place in between. The length
  // 70,001 is odd, so some numbers are left over behind any group of even size.
  const int32_t positions[] = {1, 13, 32, 33, 65536, 65537, n};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float largest = std::numeric_limits<float>::max();
  const float tiny = std::numeric_limits<float>::denorm_min();
  struct MeasureCase {
    const char* name;
    float stored;
    bool invalid;
  };
  const MeasureCase measureCases[] = {
      {"NaN", nan, true},           {"negative NaN", -nan, true},   {"infinity", inf, true},
      {"-infinity", -inf, true},    {"-0", -0.0f, false},           {"largest", largest, false},
      {"-largest", -largest, false}, {"smallest", tiny, false},
  };
  for (int32_t at : positions) {
    for (const MeasureCase& c : measureCases) {
      CubeRecord stored = big;
      stored.MeasureValues(at, 1) = c.stored;
      const CubeRecord read = readBytes(cubeBytes(stored));
      const float expected = c.invalid ? kInvalidValue : c.stored;
      // Compares bit patterns, because -0 and 0 are equal as floats and a lost sign would pass
      // unnoticed.
      EXPECT_EQ(std::bit_cast<uint32_t>(read.MeasureValues(at, 1)), std::bit_cast<uint32_t>(expected))
          << c.name << " at record " << at;
      // Looks at a neighbouring record too: replacing a bad number may not spill over to the
      // others handled in the same group.
      const int32_t other = at == 1 ? 2 : at - 1;
      EXPECT_EQ(read.MeasureValues(other, 1), big.MeasureValues(other, 1)) << c.name << " at record " << at;
    }
    for (int16_t d = 1; d <= 2; ++d) {
      // The nearest numbers outside the range on either side, and the two extremes of a four-byte
      // number, where a check done by adding or subtracting could wrap around.
      for (int32_t value : {3, -2, 0x7FFFFFFF, int32_t(0x80000000)}) {
        CubeRecord stored = big;
        stored.RecordValueNumbers(at, d) = value;
        EXPECT_THROW(readBytes(cubeBytes(stored)), DamagedRecordError)
            << "value number " << value << " of dimension " << d << " at record " << at;
      }
      // The two limits at the same places must pass, which shows that the refusals above depend on
      // the number and not on its position.
      for (int32_t value : {2, -1}) {
        CubeRecord stored = big;
        stored.RecordValueNumbers(at, d) = value;
        EXPECT_NO_THROW(readBytes(cubeBytes(stored)))
            << "value number " << value << " of dimension " << d << " at record " << at;
      }
    }
  }
}

// Reading a cube costs the copy of its bytes, not fresh memory: once a read cube has been let go
// (the previous cube, replaced by the next one opened), the next read finds its columns among
// that cube's blocks and asks the system for none.
TEST_F(CubeFileTest, AReadAfterACubeWasLetGoAsksTheSystemForNoMemory) {
  buildCube(threeRecordImport());
  // As many four-byte numbers as fill kLargeBlockBytes, so that each column is served from the
  // large blocks whose count is checked below.
  const int32_t n = int32_t(kLargeBlockBytes / sizeof(float));  // each column a large block
  CubeRecord big = gCube;
  const int16_t M = big.Header.MeasureCount;
  big.Header.RecordCount = n;
  big.Subsets(1).RecordCount = n;
  big.MeasureValues.ReDim(1, n, 1, M);
  big.RecordValueNumbers.ReDim(1, n, 1, big.Header.DimensionCount);
  for (int16_t m = 1; m <= M; ++m)
    for (int32_t r = 1; r <= n; ++r) big.MeasureValues(r, m) = float(r % 1000) + float(m);
  for (int16_t d = 1; d <= big.Header.DimensionCount; ++d)
    for (int32_t r = 1; r <= n; ++r) big.RecordValueNumbers(r, d) = 1;
  RecordFile file = RecordFile::open(m_path, RecordFile::Access::ReadWrite);
  writeWholeCube(file, big);

  CubeRecord held;
  readCubeFile(file, held);
  {
    CubeRecord next;  // read while the first is still held, as the loader does
    readCubeFile(file, next);
    // For a moment two cubes were held, so blocks for two were obtained. The move lets go of the
    // first cube's blocks, and these are what the next read should find.
    held = std::move(next);
  }
  // Taken only after the earlier cube has been let go; the two reads before it may well have asked
  // the system for memory.
  const uint64_t before = largeBlockCounts().fromSystem;
  CubeRecord next;
  readCubeFile(file, next);
  EXPECT_EQ(largeBlockCounts().fromSystem, before);
  held = std::move(next);
  // Blocks used a second time still contain old data until they are overwritten, so the cube read
  // into them is compared in full.
  EXPECT_EQ(held, big);
}

}  // namespace
