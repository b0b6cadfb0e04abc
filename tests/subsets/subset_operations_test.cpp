/*
 * Exercises the operations on subset definitions: deleting with renumbering, finding dependents,
 * refusing recursive booleans, building descriptions and taking a measure's range. Most input
 * passes through globals, so a test first sets the selected subset, the pending boolean operands,
 * the packed value string or the record list, and then calls the operation. Subsets refer to one
 * another by their position in the cube, where 1 is the Universal Set, while displayed names such
 * as S-2 use the identifier. The last test builds a cube of its own and compares the bounds shown
 * in a region's description with the bounds stored in it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

#include "plots/arrays/array_defaults.h"
#include "subset_fixture.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_operations.h"

namespace {

// The cube lives in globals that the tests alter, so it is rebuilt before each one. The first
// subset a test adds gets number 2.
class SubsetOperations : public ::testing::Test {
protected:
  void SetUp() override { installSixRecordCube(); }
};

// Copies the result of the latest m012BuildDependentSubsetArray call, going by its count and not
// by the array's bounds.
std::vector<int16_t> dependents() {
  std::vector<int16_t> list;
  for (int16_t i = 1; i <= gDependentSubsetCount; ++i) list.push_back(gDependentSubsets(i));
  return list;
}

TEST_F(SubsetOperations, DeletingLowersEveryNumberAboveIt) {
  const int16_t two = addSubset(measurePredicate(1, 2), {"10"});
  const int16_t three = addSubset(measurePredicate(1, 3), {"10"});
  const int16_t four = addSubset(measurePredicate(2, 3), {"2"});
  const int16_t five = addSubset(dimensionPredicate(1, 0), {"9"});
  const int16_t six = addSubset(dimensionPredicate(2, 0), {"M"});
  const int16_t seven = addSubset(booleanOf(four, 0, six));
  // The literal positions below rely on this numbering, so the test stops here if it does not
  // hold.
  ASSERT_EQ(seven, 7);
  (void)two;
  (void)five;
  CubeHeaderRecord& h = gCube.Header;
  h.ActiveSubset = 5;
  h.BrushSubset = 2;
  h.SubsetArray.SubsetArrayCount = 3;
  h.SubsetArray.SubsetArraySubsets(1) = 2;
  h.SubsetArray.SubsetArraySubsets(2) = three;
  h.SubsetArray.SubsetArraySubsets(3) = 6;
  h.SlideCount = 1;
  gCube.Slides.ReDim(1, 1);
  // A slide carries its own copy of the header, so its active subset is a position that has to be
  // lowered too: 7 becomes 6.
  gCube.Slides(1).Header.ActiveSubset = 7;
  gCube.Slides(1).Header.SubsetArray.SubsetArrayCount = 2;
  gCube.Slides(1).Header.SubsetArray.SubsetArraySubsets(1) = 1;
  gCube.Slides(1).Header.SubsetArray.SubsetArraySubsets(2) = three;
  // Kept so that the subset can be recognised after it has moved from position 6 to 5.
  const int16_t idOfSix = gCube.Subsets(6).Id;

  // The deletion takes no argument; it acts on the selected subset.
  setSelectedSubset(three);
  m012DeleteSubset();

  EXPECT_EQ(h.SubsetCount, 6);
  EXPECT_EQ(gCube.Subsets.UBound(), 6);
  EXPECT_EQ(gCube.SubsetNames.UBound(), 6);
  EXPECT_EQ(gCube.SubsetValueStrings.UBound(), 6);
  EXPECT_EQ(activeSubset(), 4);
  EXPECT_EQ(h.ActiveSubset, 4);
  EXPECT_EQ(brushSubset(), 2);
  EXPECT_EQ(h.BrushSubset, 2);
  // The selection moves to the last remaining subset, not to the one that took the deleted place.
  EXPECT_EQ(selectedSubset(), 6);
  // The boolean was number 7 over 4 and 6. It is now number 6, and its operands have followed
  // their subsets down to 3 and 5.
  EXPECT_EQ(gCube.Subsets(6).BooleanLeft, 3);
  EXPECT_EQ(gCube.Subsets(6).BooleanRight, 5);
  EXPECT_EQ(gCube.Subsets(5).Id, idOfSix);
  // The Subset Array cells hold IDs: a deletion renumbers positions, never the cells.
  EXPECT_EQ(h.SubsetArray.SubsetArrayCount, 3);
  EXPECT_EQ(h.SubsetArray.SubsetArraySubsets(1), 2);
  EXPECT_EQ(h.SubsetArray.SubsetArraySubsets(2), three);
  EXPECT_EQ(h.SubsetArray.SubsetArraySubsets(3), 6);
  EXPECT_EQ(gCube.Slides(1).Header.SubsetArray.SubsetArrayCount, 2);
  EXPECT_EQ(gCube.Slides(1).Header.SubsetArray.SubsetArraySubsets(2), three);
  EXPECT_EQ(gCube.Slides(1).Header.ActiveSubset, 6);
  EXPECT_EQ(gCube.SubsetValueStrings(2), "000210");  // subset 2 untouched
}

// The sets share one entry array: the first takes entries 1 to 2 and the second 3 to 5. Removing
// the first leaves three entries, so the second set's start has to move from 3 to 1 for its
// records to be found.
TEST_F(SubsetOperations, DeletingAnIndexSetRemovesItsRun) {
  const int16_t first = addIndexSet({1, 2});
  const int16_t second = addIndexSet({6, 5, 6});
  setSelectedSubset(first);
  m012DeleteSubset();
  EXPECT_EQ(gCube.Header.IndexSetCount, 1);
  EXPECT_EQ(gCube.Header.IndexSetEntryCount, 3);
  // Number 3 has become 2. The stored order and the repeated record 6 both survive evaluation.
  EXPECT_EQ(evaluate(int16_t(second - 1)), (std::vector<int32_t>{6, 5, 6}));
}

// Subset 4 uses 5, which has a higher number, so one ascending pass from 2 would find 5 and miss 4
// and 6. A second pass adds 4 through 5, and then 6 through 4. The starting subset is left out of
// its own list.
TEST_F(SubsetOperations, DependentsAreFoundToAFixedPoint) {
  addSubset(measurePredicate(1, 2), {"10"});   // 2
  addSubset(measurePredicate(1, 3), {"10"});   // 3
  addSubset(booleanOf(5, 0, 3));               // 4 combines 5 and 3
  addSubset(booleanOf(2, 1, 3));               // 5 combines 2 and 3
  addSubset(booleanOf(4, 0, 3));               // 6 combines 4 and 3
  m012BuildDependentSubsetArray(2);
  EXPECT_EQ(dependents(), (std::vector<int16_t>{4, 5, 6}));
  m012BuildDependentSubsetArray(5);
  EXPECT_EQ(dependents(), (std::vector<int16_t>{4, 6}));
  m012BuildDependentSubsetArray(6);
  EXPECT_EQ(dependents(), (std::vector<int16_t>{}));
}

// A boolean subset being added or changed, as its window hands it to the check, and what the
// check answers.
struct VerificationRow {
  const char* name;
  int16_t adding, selected, left, right;
  int16_t refused;
  const char* message;
};

void expectVerifications(std::initializer_list<VerificationRow> rows) {
  for (const VerificationRow& row : rows) {
    gAddingSubset = row.adding;
    setSelectedSubset(row.selected);
    gNewBooleanLeft = row.left;
    gNewBooleanRight = row.right;
    // Starts at a value no row expects, so a check that left it unset would fail.
    int16_t refused = -1;
    std::string message;
    m012VerifyBooleanSubset(refused, message);
    EXPECT_EQ(refused, row.refused) << row.name;
    EXPECT_EQ(message, row.message) << row.name;
  }
}

constexpr const char* kReachesItself = " This subset is now recursively referenced.";

// When a subset is being changed, the selected one must not be reachable from its new operands.
// When one is being added, the selection does not matter, since no existing subset can lead back
// to one that is not stored yet.
TEST_F(SubsetOperations, BooleanVerification) {
  const int16_t a = addSubset(measurePredicate(1, 2), {"10"});  // 2
  const int16_t b = addSubset(booleanOf(a, 0, a));               // 3
  const int16_t c = addSubset(booleanOf(b, 1, a));               // 4 reaches 3
  const int16_t set = addIndexSet({1});                          // 5
  expectVerifications({
      {"changing to use itself", 0, b, b, a, 1, " A boolean subset cannot reference itself"},
      {"changing to use one that reaches it", 0, b, c, a, 1, kReachesItself},
      {"adding with an index set operand", 1, b, set, a, 0, ""},
      {"adding with operands that do not reach", 1, c, a, set, 0, ""},
  });
}

// A web of boolean subsets, S(k) = S(k-1) AND S(k-2), sixty deep: a subset that reaches the
// changed one is found, and one that does not is cleared, each at once (followed at every
// mention, the walk would take days).
TEST_F(SubsetOperations, BooleanVerificationOfAWeb) {
  // Two plain predicates start the recurrence. The loop adds 60 booleans, so level[2] is the
  // lowest of them and level[61] the top. Paths through the web multiply like Fibonacci numbers,
  // which is why the walk must not follow a subset again once it has been seen.
  std::vector<int16_t> level = {addSubset(measurePredicate(1, 2), {"10"}),
                                addSubset(measurePredicate(1, 3), {"20"})};
  for (int k = 2; k < 62; ++k)
    level.push_back(addSubset(booleanOf(level[size_t(k - 1)], 0, level[size_t(k - 2)])));
  const int16_t top = level.back();
  const int16_t bottom = level[2];
  expectVerifications({
      {"adding one on the top of the web", 1, top, top, level[60], 0, ""},
      {"changing the lowest boolean to use the top", 0, bottom, top, level[0], 1, kReachesItself},
      {"changing the lowest boolean to use a leaf and the one above it", 0, bottom, level[1], level[3], 1,
       kReachesItself},
      {"changing the top to use two lower ones", 0, top, level[50], level[40], 0, ""},
  });
}

TEST_F(SubsetOperations, OneLineDescriptions) {
  const int16_t sizeIn = addSubset(dimensionPredicate(1, 0), {"1", "2", "3", "4", "5", "6", "7"});
  const int16_t sexNotIn = addSubset(dimensionPredicate(2, 0, 1), {"M", "F"});
  const int16_t wBetween = addSubset(measurePredicate(1, 1), {"10", "30"});
  const int16_t wBelow = addSubset(measurePredicate(1, 2), {"12.5"});
  const int16_t both = addSubset(booleanOf(sizeIn, 1, wBetween, 1));
  // The long description prefers a user's name to the display name, so this operand appears as
  // Heavy there and as S-4 in the compact form at the end.
  gCube.SubsetNames(wBetween) = "Heavy";
  const int16_t region = addSubset(xRegion(1, 1.5f, 30.0f));
  struct Row {
    const char* name;
    int16_t subset;
    const char* text;
  };
  const Row rows[] = {
      {"universal", 1, "Universal Set"},
      {"numeric IN lists five then etc", sizeIn, "Size  IN  1, 2, 3, 4, 5, etc."},
      {"character values quoted, negated", sexNotIn, "NOT{Sex  IN  \"M\", \"F\"}"},
      {"measure BETWEEN", wBetween, "W  BETWEEN  10 AND 30"},
      {"LESS THAN is strict", wBelow, "W < 12.5"},
      {"boolean by user name or display name", both, "NOT{{S-2}  OR  {Heavy}}"},
      {"x region", region, "1.5 <= W <= 30"},
  };
  for (const Row& row : rows) {
    // The record itself holds no value texts; the description takes them from this global. Without
    // this line a row would show the values left by an earlier one.
    gPackedValueString = gCube.SubsetValueStrings(row.subset);
    std::string text;
    m012BuildSubsetDesc(gCube, gCube.Subsets(row.subset), text);
    EXPECT_EQ(text, row.text) << row.name;
  }
  std::string compact;
  m012BuildBooleanDescription(gCube.Subsets(both), compact);
  EXPECT_EQ(compact, "NOT ( (S-2)  OR  (S-4) )");
}

TEST_F(SubsetOperations, MeasureMinMaxOverTheListSkipsMissingAndInvalid) {
  // Fills the record list that the range is taken over. Records 2 (missing) and 5 (invalid) must
  // drop out, leaving 1.5, 12.5, 12.50001 and 30.
  evaluate(1);
  float lo = 0, hi = 0;
  m012GetMeasureMinMax(lo, hi, 1);
  EXPECT_EQ(lo, 1.5f);
  EXPECT_EQ(hi, 30.0f);
}

}  // namespace

// Brush boxes over one-decimal lengths and whole-number ids, each bound a hair off a data value
// as a drag leaves it: the description's bounds, read back, keep exactly the records the box's
// own bounds keep.
TEST(BrushDescriptions, ShownBoundsKeepTheRecordsTheBoxKeeps) {
  ImportFixture f;
  f.records = 8;
  f.dimensions = {{"Island", 2, {"a", "b", "a", "b", "a", "b", "a", "b"}}};
  f.measures = {{"bill", 0, {39.1f, 41.1f, 41.1f, 41.2f, 41.2f, 45.0f, kMissingValue, 38.9f}},
                {"id", 0, {413, 414, 415, 415, 416, 417, 418, 419}}};
  buildCube(f);
  // nextafter gives the neighbouring float, the smallest step off a data value. A low bound just
  // above 41.1 leaves out records 2 and 3; shown rounded to 41.1 it would take them back in.
  auto above = [](float v) { return std::nextafter(v, 1e30f); };
  auto below = [](float v) { return std::nextafter(v, -1e30f); };
  struct Row {
    const char* name;
    int16_t xMeasure;
    float xLow, xHigh;
    int16_t yMeasure;
    float yLow, yHigh;
  };
  // In the first five rows the y range takes in each value present, so the x bound under test
  // decides. The last row keeps records 4 and 5.
  const Row rows[] = {
      {"one decimal, low bound just above 41.1", 1, above(41.1f), 50, 2, 0, 1000},
      {"one decimal, high bound just below 41.2", 1, 30, below(41.2f), 2, 0, 1000},
      {"whole numbers, low bound just above 415", 2, above(415.0f), 500, 1, 0, 100},
      {"whole numbers, high bound just below 415", 2, 400, below(415.0f), 1, 0, 100},
      {"whole numbers, low bound a third above 415", 2, 415.3f, 500, 1, 0, 100},
      {"both axes off their values", 1, above(41.1f), below(45.0f), 2, above(413.0f), below(417.0f)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The record goes straight to the description without being added to the cube, as a region
    // needs no packed values.
    SubsetRecord s;
    s.Kind = 3;
    s.RegionType = 2;
    s.RegionXMeasure = row.xMeasure;
    s.RegionXLow = row.xLow;
    s.RegionXHigh = row.xHigh;
    s.RegionYMeasure = row.yMeasure;
    s.RegionYLow = row.yLow;
    s.RegionYHigh = row.yHigh;
    std::string text;
    m012BuildSubsetDesc(gCube, s, text);
    // "{lo <= bill <= hi} AND {lo <= id <= hi}": the names hold no digits.
    static const std::regex number(R"(-?[0-9]+(\.[0-9]*)?([eE][-+]?[0-9]+)?)");
    std::vector<float> shown;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), number); m != std::sregex_iterator(); ++m)
      shown.push_back(std::stof(m->str()));
    // keeps reads four bounds by index, so any other count has to end the test here.
    ASSERT_EQ(shown.size(), 4u) << text;
    auto keeps = [&](const float* box, int32_t r) {
      const float x = gCube.MeasureValues(r, row.xMeasure), y = gCube.MeasureValues(r, row.yMeasure);
      return isDataValue(x) && isDataValue(y) && box[0] <= x && x <= box[1] && box[2] <= y && y <= box[3];
    };
    // Same order as the numbers in the text: x low, x high, y low, y high.
    const float exact[4] = {row.xLow, row.xHigh, row.yLow, row.yHigh};
    for (int32_t r = 1; r <= f.records; ++r)
      EXPECT_EQ(keeps(shown.data(), r), keeps(exact, r)) << "record " << r << " in " << text;
  }
}
