/*
 * Checks which record numbers a subset definition yields, for predicates, regions, booleans and
 * index sets, over all records or a drawn sample. The tests add definitions to the global cube,
 * build a list from the number they get back, and compare it with a literal list, a slow reference
 * that judges one record at a time, or the build through whole-list tables. Cube, active list,
 * kept sample, unpacked values and cancel flag are shared globals. A cube must therefore be
 * installed before subsets are added, and the sampling and cancel settings must be in place before
 * a build.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <cmath>

#include "platform/runtime/number_text.h"
#include "platform/runtime/random.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "cube/open_cube.h"
#include "subset_fixture.h"
#include "subsets/record_tests.h"
#include "subsets/subset_operations.h"

namespace {

// Dimensions and measures are numbered separately, so both constants can be 1: dimensionPredicate
// takes the first, while measurePredicate and xRegion take the second.
constexpr int16_t kSize = 1;
constexpr int16_t kW = 1;
constexpr int16_t IN = 0, BETWEEN = 1, LESS = 2, GREATER = 3;
// The values matter as well as the names: andOrByTurns and the web in kBlockCases pass k % 2
// straight in as the operator.
constexpr int16_t AND = 0, OR = 1;

// The expected list is compared element by element, so order and repeats count, not just
// membership.
struct Row {
  const char* name;
  int16_t subset;
  std::vector<int32_t> expected;
};

// GoogleTest makes a new fixture object for each test, so the cube is installed again each time
// and a subset number must not be carried from one test to another.
class SixRecords : public ::testing::Test {
protected:
  void SetUp() override { installSixRecordCube(); }
};

// The expected lists follow from Size being "10" in record 1, "2" in record 3 and "9" in records 2
// and 5, with 4 and 6 missing or invalid. As text "10" < "2" < "9", so Size < 9 keeps 1 and 3
// although 10 is the larger number. A missing or invalid value fails each plain predicate, and so
// passes the negated one.
TEST_F(SixRecords, EvaluationTable) {
  const int16_t sizeBelow9 = addSubset(dimensionPredicate(kSize, LESS), {"9"});
  const int16_t notSizeBelow9 = addSubset(dimensionPredicate(kSize, LESS, 1), {"9"});
  const int16_t sizeBetween = addSubset(dimensionPredicate(kSize, BETWEEN), {"9", "10"});
  const int16_t sizeIn9 = addSubset(dimensionPredicate(kSize, IN), {"9"});
  const int16_t notSizeIn9 = addSubset(dimensionPredicate(kSize, IN, 1), {"9"});
  // "1" is only a prefix of record 1's "10" and must not match it, and the second "9" must not
  // list records 2 and 5 twice.
  const int16_t sizeInSeveral = addSubset(dimensionPredicate(kSize, IN), {"9", "1", "2", "absent", "9"});
  const int16_t notSizeInSeveral = addSubset(dimensionPredicate(kSize, IN, 1), {"2", "10"});
  const int16_t sizeAbove2 = addSubset(dimensionPredicate(kSize, GREATER), {"2"});
  const int16_t wIn = addSubset(measurePredicate(kW, IN), {"12.5"});
  // IN compares texts, so "12.50" finds nothing although "12.5" finds record 3.
  const int16_t wIn50 = addSubset(measurePredicate(kW, IN), {"12.50"});
  const int16_t wInTwo = addSubset(measurePredicate(kW, IN), {"30", "12.50001"});
  const int16_t notWIn = addSubset(measurePredicate(kW, IN, 1), {"12.5"});
  // The bounds are given high first and still match, because BETWEEN puts them in order. A region
  // does not: turnedRegion, with its low bound above its high one, keeps nothing.
  const int16_t wBetween = addSubset(measurePredicate(kW, BETWEEN), {"30", "10"});
  const int16_t wBelow = addSubset(measurePredicate(kW, LESS), {"12.5"});
  const int16_t wAbove = addSubset(measurePredicate(kW, GREATER), {"12.5"});
  // Size < 9 gives {1, 3} and W BETWEEN gives {3, 4, 6}, so the OR gives {1, 3, 4, 6} with record
  // 3 listed once, and its NOT gives the rest, {2, 5}.
  const int16_t orOf = addSubset(booleanOf(sizeBelow9, OR, wBetween));
  const int16_t notOr = addSubset(booleanOf(sizeBelow9, OR, wBetween, 1));
  const int16_t andOf = addSubset(booleanOf(sizeBetween, AND, wBetween));
  // Serves as a left operand that marks nothing. The AND over it is empty, but a NOT on that AND
  // must still be applied, which turns nothing into all six records.
  const int16_t empty = addSubset(measurePredicate(kW, GREATER), {"100"});
  const int16_t emptyAnd = addSubset(booleanOf(empty, AND, wIn));
  const int16_t notEmptyAnd = addSubset(booleanOf(empty, AND, wIn, 1));
  const int16_t nested = addSubset(booleanOf(orOf, AND, notSizeIn9));
  const int16_t region = addSubset(xRegion(kW, 12.5f, 30.0f));
  const int16_t turnedRegion = addSubset(xRegion(kW, 30.0f, 12.5f));
  // A default record has kind 0, like the universal subset, but it is added under a number other
  // than 1 and then yields no records.
  SubsetRecord universalCopy;
  const int16_t strayUniversal = addSubset(universalCopy);
  const int16_t indexSet = addIndexSet({5, 2, 5, 1});
  // As an operand the index set only marks its members 1, 2 and 5, so its stored order and its
  // repeated 5 are lost. Size IN 9 adds 2 and 5, which are already marked.
  const int16_t indexSetOrSize = addSubset(booleanOf(indexSet, OR, sizeIn9));
  // Both axes read the same measure, so a record must lie in 12.5 to 30 and also in 1 to 12.50001.
  // Records 3 and 4 do; record 6 holds 30 and passes on X but fails on Y.
  SubsetRecord box = xRegion(kW, 12.5f, 30.0f);
  box.RegionType = 2;
  box.RegionYMeasure = kW;
  box.RegionYLow = 1.0f;
  box.RegionYHigh = 12.50001f;
  const int16_t xyRegion = addSubset(box);

  const Row rows[] = {
      {"Size < 9 compares as text", sizeBelow9, {1, 3}},
      {"NOT Size < 9 takes missing and invalid", notSizeBelow9, {2, 4, 5, 6}},
      {"Size BETWEEN 9, 10 swaps its bounds", sizeBetween, {1, 2, 3, 5}},
      {"Size IN 9", sizeIn9, {2, 5}},
      {"NOT Size IN 9", notSizeIn9, {1, 3, 4, 6}},
      {"Size IN a list out of order, with a duplicate, a prefix and an absent value", sizeInSeveral, {2, 3, 5}},
      {"NOT Size IN two values takes missing and invalid", notSizeInSeveral, {2, 4, 5, 6}},
      {"Size > 2", sizeAbove2, {2, 5}},
      {"W IN 12.5 is exact text", wIn, {3}},
      {"W IN 12.50 matches nothing", wIn50, {}},
      {"W IN two texts", wInTwo, {4, 6}},
      {"NOT W IN 12.5", notWIn, {1, 2, 4, 5, 6}},
      {"W BETWEEN 30, 10", wBetween, {3, 4, 6}},
      {"W < 12.5 is strict", wBelow, {1}},
      {"W > 12.5 is strict", wAbove, {4, 6}},
      {"Size < 9 OR W BETWEEN", orOf, {1, 3, 4, 6}},
      {"NOT (Size < 9 OR W BETWEEN)", notOr, {2, 5}},
      {"Size BETWEEN AND W BETWEEN", andOf, {3}},
      {"empty AND anything", emptyAnd, {}},
      {"NOT (empty AND anything) is everything", notEmptyAnd, {1, 2, 3, 4, 5, 6}},
      {"boolean of a boolean", nested, {1, 3, 4, 6}},
      {"region bounds are inclusive", region, {3, 4, 6}},
      {"region with low above high", turnedRegion, {}},
      {"kind 0 away from number 1", strayUniversal, {}},
      {"index set keeps order and duplicates", indexSet, {5, 2, 5, 1}},
      {"index set as an operand marks list positions", indexSetOrSize, {1, 2, 5}},
      {"X-Y region must hold on both axes", xyRegion, {3, 4}},
      {"universal", 1, {1, 2, 3, 4, 5, 6}},
  };
  for (const Row& row : rows) EXPECT_EQ(evaluate(row.subset), row.expected) << row.name;
}

TEST_F(SixRecords, SubsetZeroIsTheUniversalSubsetAndIsWrittenBack) {
  // The number is passed by reference and changed by the call, so it has to be a variable and not
  // a literal.
  int16_t subset = 0;
  m013LockedBuildRecordNoArray(subset);
  EXPECT_EQ(subset, 1);
  EXPECT_EQ(recordList(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
}

// An empty result shows in the count alone. The array stays allocated, so readers must go by
// gActiveRecordCount and not by whether the array exists.
TEST_F(SixRecords, EmptyResultLeavesTheArrayAndZeroCount) {
  const int16_t empty = addSubset(measurePredicate(kW, GREATER), {"100"});
  evaluate(empty);
  EXPECT_EQ(gActiveRecordCount, 0);
  EXPECT_TRUE(gActiveRecordNumbers.IsAllocated());
}

TEST_F(SixRecords, KeptSampleIsReusedUntilTheChoiceChanges) {
  resetRandomGenerator();
  const int16_t sizeIn9 = addSubset(dimensionPredicate(kSize, IN), {"9"});
  const int16_t wBetween = addSubset(measurePredicate(kW, BETWEEN), {"30", "10"});
  gCube.Header.SampleChoice = 1;
  gSampleSize = 100;
  const std::vector<int32_t> sample = evaluate(1);
  // A hundred draws from six records must repeat some of them, so the comparisons below also cover
  // repeats.
  ASSERT_EQ(sample.size(), 100u);
  EXPECT_EQ(gRecordNoArraySample, 1);

  // B after A: the members of B within the sample, position by position (repeats count).
  evaluate(sizeIn9);
  // The expected list is filtered from the sample in its own order, so it matches only if the
  // build goes back to the whole sample and not to the shorter list that sizeIn9 has just left
  // active.
  std::vector<int32_t> expected;
  for (int32_t r : sample)
    if (r == 3 || r == 4 || r == 6) expected.push_back(r);
  EXPECT_EQ(evaluate(wBetween), expected);
  const int16_t either = addSubset(booleanOf(sizeIn9, OR, wBetween));
  expected.clear();
  for (int32_t r : sample)
    if (r == 2 || r == 5 || r == 3 || r == 4 || r == 6) expected.push_back(r);
  EXPECT_EQ(evaluate(either), expected);
  EXPECT_EQ(evaluate(1), sample);

  // An index set ignores the sample.
  const int16_t indexSet = addIndexSet({6, 6, 1});
  EXPECT_EQ(evaluate(indexSet), (std::vector<int32_t>{6, 6, 1}));
  EXPECT_EQ(evaluate(1), sample);

  // One sample is kept at a time: the draw of 1,000 takes the place of the first 100, so going
  // back to choice 1 has nothing to reuse.
  gCube.Header.SampleChoice = 2;
  gSampleSize = 1000;
  EXPECT_EQ(evaluate(1).size(), 1000u);
  gCube.Header.SampleChoice = 1;
  gSampleSize = 100;
  EXPECT_NE(evaluate(1), sample);  // drawn anew, not the old one brought back
  EXPECT_EQ(gRecordNoArraySample, 1);
}

TEST_F(SixRecords, DisabledSamplingUsesAllRecordsAndForgetsTheSample) {
  gCube.Header.SampleChoice = 1;
  gSampleSize = 100;
  evaluate(1);
  // The flag overrides SampleChoice, which is still 1 here. Zero in gRecordNoArraySample
  // afterwards means that no sample is kept.
  gSamplingDisabled = 1;
  EXPECT_EQ(evaluate(1), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(gRecordNoArraySample, 0);
}

TEST_F(SixRecords, MissingIndexSetGivesAnEmptyList) {
  SubsetRecord s;
  // Kind 4 is an index set. Adding the bare record instead of calling addIndexSet leaves it
  // without a stored list.
  s.Kind = 4;
  const int16_t orphan = addSubset(s);
  evaluate(orphan);
  EXPECT_EQ(gActiveRecordCount, 0);
}

// Boolean subsets nested a thousand deep are judged; deeper than that the evaluation gives up
// with error 28 instead of running the stack out (a nesting of 32,000 overran it).
TEST_F(SixRecords, DeepNestingIsJudgedUpToItsLimitAndRefusedBeyond) {
  const int16_t w = addSubset(measurePredicate(kW, GREATER), {"10"});
  int16_t top = w;
  // Each step wraps the last subset in an OR with w, so the members remain those of w at every
  // depth and only the nesting grows.
  for (int i = 0; i < 1000; ++i) top = addSubset(booleanOf(top, OR, w));
  EXPECT_EQ(evaluate(top), (std::vector<int32_t>{3, 4, 6}));
  top = addSubset(booleanOf(top, AND, w));
  gCube.SubsetNames(top) = "Too deep";
  gCubeFilePath = "/data/cubes/Nested.CUBE";
  try {
    evaluate(top);
    // ADD_FAILURE lets the test run on where FAIL would return from it, so the cube path is still
    // cleared at the end.
    ADD_FAILURE() << "a nesting of 1001 was judged";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number, 28);
    // The message names the cube and the subset the user asked for, not one deep inside it.
    EXPECT_EQ(e.Description, "Out of stack space: the boolean subset \"Too deep\" (S-" +
                                 std::to_string(gCube.Subsets(top).Id) +
                                 ") of the cube \"/data/cubes/Nested.CUBE\" nests boolean subsets "
                                 "more than 1,000 deep");
    EXPECT_EQ(e.Source, "/data/cubes/Nested.CUBE");
  }
  EXPECT_EQ(evaluate(w), (std::vector<int32_t>{3, 4, 6})) << "the next evaluation starts afresh";
  gCubeFilePath.clear();
}

// A web of boolean subsets, S(k) built on S(k-1) and S(k-2), names its lower subsets ever more
// often. Each layout, 40 deep, is judged against a reference that judges one record at a time;
// judged anew at every mention, such a web would take hours instead of an instant.
struct WebRow {
  const char* name;
  int leftBack, rightBack;  // S(k) names S(k - leftBack) and S(k - rightBack)
  // Called with the level k, so that a row can change the operator and the negation from one level
  // to the next.
  int16_t (*op)(int k);
  int16_t (*negated)(int k);
  bool emptyFirstLeaf;  // the first leaf marks nothing, so that an AND may skip its right operand
  bool sampled;         // a drawn sample, in which records repeat
  bool indexSetLeaf;    // the second leaf is an index set
};

int16_t alwaysAnd(int) { return AND; }
int16_t alwaysOr(int) { return OR; }
// The remainder is the operator itself: level 2 gives 0, which is AND, and level 3 gives 1, which
// is OR.
int16_t andOrByTurns(int k) { return int16_t(k % 2); }
int16_t never(int) { return 0; }
int16_t everyThird(int k) { return int16_t(k % 3 == 0 ? 1 : 0); }

TEST_F(SixRecords, WebsOfBooleanSubsetsAreJudgedOnceEachAndAsEachRecordAlone) {
  const WebRow rows[] = {
      {"S(k) = S(k-1) AND S(k-2)", 1, 2, alwaysAnd, never, false, false, false},
      {"S(k) = S(k-2) OR S(k-1)", 2, 1, alwaysOr, never, false, false, false},
      {"AND and OR by turns, every third negated", 1, 2, andOrByTurns, everyThird, false, false, false},
      {"both operands the same subset", 1, 1, andOrByTurns, everyThird, false, false, false},
      {"an empty first leaf under AND", 2, 1, alwaysAnd, everyThird, true, false, false},
      {"over a sample with repeated records", 1, 2, andOrByTurns, everyThird, false, true, false},
      {"an index set as a shared leaf", 2, 1, andOrByTurns, everyThird, false, false, true},
  };
  constexpr int kDepth = 40;
  for (const WebRow& row : rows) {
    installSixRecordCube();
    std::vector<int16_t> level;
    level.push_back(row.emptyFirstLeaf ? addSubset(measurePredicate(kW, GREATER), {"100"})
                                       : addSubset(dimensionPredicate(kSize, IN), {"9"}));
    level.push_back(row.indexSetLeaf ? addIndexSet({6, 6, 1})
                                     : addSubset(measurePredicate(kW, BETWEEN), {"30", "10"}));
    // level[k] is S(k): the leaves sit at 0 and 1, and forty booleans follow at 2 to 41. Starting
    // at 2 keeps k - leftBack and k - rightBack from going below 0, as no row reaches back more
    // than two levels.
    for (int k = 2; k < kDepth + 2; ++k)
      level.push_back(addSubset(booleanOf(level[size_t(k - row.leftBack)], row.op(k),
                                          level[size_t(k - row.rightBack)], row.negated(k))));
    // The reference: the leaves' members as judged alone, then each record through the web.
    std::vector<std::vector<uint8_t>> member(size_t(gCube.Header.SubsetCount) + 1,
                                             std::vector<uint8_t>(7, 0));
    // The leaves are judged before the sampled row switches sampling on, so their membership comes
    // from all six records. The tables are indexed by record number, with slot 0 unused; the index
    // set {6, 6, 1} simply marks 1 and 6.
    for (int k = 0; k < 2; ++k)
      for (int32_t r : evaluate(level[size_t(k)])) member[size_t(level[size_t(k)])][size_t(r)] = 1;
    // Levels are filled in rising order because each one reads the finished tables of its two
    // operands.
    for (int k = 2; k < kDepth + 2; ++k) {
      const SubsetRecord& s = gCube.Subsets(level[size_t(k)]);
      for (int32_t r = 1; r <= 6; ++r) {
        const bool a = member[size_t(s.BooleanLeft)][size_t(r)] != 0;
        const bool b = member[size_t(s.BooleanRight)][size_t(r)] != 0;
        // Comparing with != applies the NOT as an exclusive or. With a = 1, b = 0, AND and a NOT,
        // the AND is false, false != true holds, and the record is marked.
        member[size_t(level[size_t(k)])][size_t(r)] = uint8_t((s.BooleanOperator == AND ? a && b : a || b) != (s.BooleanNot == 1));
      }
    }
    if (row.sampled) {
      resetRandomGenerator();
      gCube.Header.SampleChoice = 1;
      gSampleSize = 200;
    }
    // The universal list is the sample itself when sampling is on. Filtering it by the member
    // table gives the expected list with the sample's order and repeats.
    const std::vector<int32_t> base = evaluate(1);
    // The top level, the one below it and a shallow one are built in turn, so marks left over from
    // one build would show up in the next.
    for (int k : {kDepth + 1, kDepth, 7}) {
      const int16_t subset = level[size_t(k)];
      std::vector<int32_t> expected;
      for (int32_t r : base)
        if (member[size_t(subset)][size_t(r)] != 0) expected.push_back(r);
      EXPECT_EQ(evaluate(subset), expected) << row.name << ", level " << k;
    }
    // The same web as the brush, judged over the list of the active subset.
    evaluate(1);
    gCube.Header.BrushSubset = level.back();
    VbArray<int16_t> flags;
    flags.ReDim(1, gActiveRecordCount);
    int32_t count = 0;
    m012BuildRecordFlagArray(flags, count);
    int32_t expectedCount = 0;
    for (int32_t j = 1; j <= gActiveRecordCount; ++j) {
      // Flags are kept by list position and membership by record number, so the position is first
      // turned into its record. A record drawn three times adds three to the expected count.
      const int16_t expected = member[size_t(level.back())][size_t(gActiveRecordNumbers(j))];
      EXPECT_EQ(flags(j), expected) << row.name << ", brush flag of position " << j;
      expectedCount += expected;
    }
    EXPECT_EQ(count, expectedCount) << row.name;
  }
}

// Per value number and per record must agree with the plain text conversion for every single.
TEST(MeasureInPredicate, MatchesExactlyTheSinglesWithThatText) {
  const float values[] = {12.5f, 12.50001f, 12.500011f, 0.1f, 1e7f, 12345678.0f, 1e-5f, -3.25f, 0.0f,
                          -0.0f, 16777216.0f, 9999999.0f, 1.2345675e-20f};
  // For each target, 64 neighbouring singles are laid out, with the target as record 33: 32 steps
  // down, then one step up after each value stored. Neighbours may share the target's text, so the
  // expected list is not limited to record 33.
  for (float target : values) {
    ImportFixture f;
    f.records = 64;
    f.dimensions = {};
    std::vector<float> column;
    float x = target;
    // INFINITY is a float, so this picks the float overload and moves by one single; a double
    // argument would move by a far smaller step that is lost on storing.
    for (int i = 0; i < 32; ++i) x = std::nextafter(x, -INFINITY);
    for (int i = 0; i < 64; ++i) {
      column.push_back(x);
      x = std::nextafter(x, INFINITY);
    }
    f.measures = {{"X", 0, column}};
    f.install();
    m007BuildCCC(takeImportedTable());
    gCube.Header.SampleChoice = 0;
    const std::string text = singleToText(target);
    const int16_t in = addSubset(measurePredicate(1, IN), {text});
    std::vector<int32_t> expected;
    for (int32_t r = 1; r <= 64; ++r)
      if (singleToText(column[size_t(r - 1)]) == text) expected.push_back(r);
    EXPECT_EQ(evaluate(in), expected) << text;
  }
}

}  // namespace

// Operation 11 reports every 1000 list positions; Esc at a report leaves an empty list.
TEST(RecordListOperation, ReportsEveryThousandPositionsAndCancelEmptiesTheList) {
  ImportFixture f;
  f.records = 2500;
  std::vector<float> w(2500);
  // Values run 0 to 9 over and over, so W < 5 keeps five records in ten, 1,250 of 2,500. The last
  // one kept is i = 2494, with value 4, which is record 2495.
  for (size_t i = 0; i < w.size(); ++i) w[i] = float(i % 10);
  f.measures = {{"W", 0, w}};
  f.dimensions = {{"D", 2, std::vector<std::string>(2500, "a")}};
  f.install();
  m007BuildCCC(takeImportedTable());
  gSamplingDisabled = 1;
  const int16_t below5 = addSubset(measurePredicate(1, LESS), {"5"});

  // The run without a cancel comes first and leaves 1,250 records, so the zero count after the
  // cancelled run shows that an older list is emptied too.
  for (const bool cancel : {false, true}) {
    std::vector<std::string> reports;
    setProcessingPanelSink({[&](int panel, const std::string& text) {
                              if (panel == 2) reports.push_back(text);
                            },
                            [&] {
                              // The request is raised once two reports have arrived, so the
                              // cancelled run gets as far as position 2,000 and must still drop
                              // what it had gathered.
                              if (cancel && reports.size() == 2) gCancelRequested = 1;
                            }});
    gCancelRequested = 0;
    gRecordListSubset = below5;
    m013RunBuildRecordNoArrayOperation();
    // Both callbacks hold references to locals of this pass through the loop, so they must be
    // removed before the pass ends.
    clearProcessingPanelSink();
    if (cancel) {
      EXPECT_EQ(reports, (std::vector<std::string>{" 1,000 out of 2,500", " 2,000 out of 2,500"}));
      EXPECT_EQ(gActiveRecordCount, 0);
    } else {
      EXPECT_EQ(reports.size(), 2u);
      ASSERT_EQ(gActiveRecordCount, 1250);
      EXPECT_EQ(gActiveRecordNumbers(1250), 2495);
    }
  }
  // The flag is global and would otherwise still be raised for the tests that follow.
  gCancelRequested = 0;
}

// Definitions judged a block at a time keep exactly the records, in the order, that judging each
// operand into a table of the whole list keeps: over all records and over a sample that draws
// records twice and out of order, with NaN, infinities, missing and invalid values, values on the
// bounds, empty and invalid dimension values, blocks cut short and nested booleans. An error in a
// definition rises as it did, an AND whose first operand keeps nothing still never looks at its
// second, and the unpacked values left behind are those the tables leave.
struct BlockCase {
  // make adds the definition to the installed cube and returns the number of its outermost subset.
  // It is a function because the table is set up before any cube exists.
  const char* name;
  int16_t (*make)();
};

constexpr int32_t kBlockRecords = 2345;  // two whole blocks and a short one, not a multiple of 16
constexpr int16_t kKind = 1, kX = 1, kY = 2, kZ = 3;

void installBlockCube() {
  ImportFixture f;
  f.records = kBlockRecords;
  f.dimensions = {{"Kind", 2, {}}};
  f.measures = {{"X", 0, {}}, {"Y", 0, {}}, {"Z", 0, {}}};
  const char* kinds[] = {"apple", "pear", "", "fig", "?", "plum", "kiwi"};
  // A fixed seed, stepped with wrapping unsigned arithmetic, gives the same cube each time, so
  // lists from separate installs can be compared.
  uint32_t seed = 99;
  for (int32_t r = 1; r <= kBlockRecords; ++r) {
    seed = seed * 1664525u + 1013904223u;
    // Long runs of one kind: whole blocks of sixteen kept or dropped as well as mixed ones.
    f.dimensions[0].texts.push_back(kinds[(r / 40 + (seed >> 29)) % 7]);
    // The top twelve bits give 0 to 4095, so X runs from 0 to 40.95 around the bounds 5 and 20
    // that many cases use. Y runs from -100 to 99 and Z from 0 to 255.
    f.measures[0].values.push_back(float(seed >> 20) / 100.0f);
    f.measures[1].values.push_back(float(r % 200) - 100.0f);
    f.measures[2].values.push_back(float(seed >> 24));
  }
  f.install();
  m007BuildCCC(takeImportedTable());
  // These are written over the finished cube, so the import and the build do not meet them. X
  // takes one every 7 records from record 1 and Y one every 11 from record 3, going through the
  // list in turn: record 1 gets the first, record 8 the second, record 92 the first again.
  const float specials[] = {std::nanf(""), -std::nanf(""), INFINITY, -INFINITY, kMissingValue, kInvalidValue,
                            5.0f, 20.0f, -0.0f, 0.0f, 1e-45f, 3.3e38f, -3.3e38f};
  for (int32_t r = 1; r <= kBlockRecords; r += 7) gCube.MeasureValues(r, kX) = specials[size_t(r / 7) % 13];
  for (int32_t r = 3; r <= kBlockRecords; r += 11) gCube.MeasureValues(r, kY) = specials[size_t(r / 11) % 13];
}

int16_t atomic(SubsetRecord s, std::vector<std::string> values) { return addSubset(s, values); }

// Each name also becomes part of a test name, so it must be unique and made of letters, digits or
// underscores.
const BlockCase kBlockCases[] = {
    {"DimensionIn", [] { return atomic(dimensionPredicate(kKind, IN), {"pear", "kiwi", "absent"}); }},
    {"DimensionNotIn", [] { return atomic(dimensionPredicate(kKind, IN, 1), {"pear"}); }},
    {"DimensionBetween", [] { return atomic(dimensionPredicate(kKind, BETWEEN), {"pear", "fig"}); }},
    {"DimensionLess", [] { return atomic(dimensionPredicate(kKind, LESS), {"kiwi"}); }},
    {"DimensionGreater", [] { return atomic(dimensionPredicate(kKind, GREATER), {"kiwi"}); }},
    {"MeasureIn", [] { return atomic(measurePredicate(kX, IN), {"5", "0", "20"}); }},
    {"MeasureNotIn", [] { return atomic(measurePredicate(kX, IN, 1), {"5", "-0", "1E-45"}); }},
    {"MeasureBetweenOnItsBounds", [] { return atomic(measurePredicate(kX, BETWEEN), {"20", "5"}); }},
    {"MeasureNotBetween", [] { return atomic(measurePredicate(kX, BETWEEN, 1), {"5", "20"}); }},
    {"MeasureBetweenEverything", [] { return atomic(measurePredicate(kX, BETWEEN), {"-3.4E+38", "3.4E+38"}); }},
    {"MeasureLessThanZero", [] { return atomic(measurePredicate(kX, LESS), {"0"}); }},
    {"MeasureGreaterThanHuge", [] { return atomic(measurePredicate(kX, GREATER), {"1E+30"}); }},
    {"MeasureNotGreater", [] { return atomic(measurePredicate(kY, GREATER, 1), {"-50"}); }},
    {"MeasureBoundNoNumber", [] { return atomic(measurePredicate(kX, LESS), {"abc"}); }},
    {"XRegion", [] { return addSubset(xRegion(kX, 5, 20)); }},
    {"XYZRegion",
     [] {
       SubsetRecord s = xRegion(kX, 1, 30);
       s.RegionType = 3;
       s.RegionYMeasure = kY;
       s.RegionYLow = -20;
       s.RegionYHigh = 60;
       s.RegionZMeasure = kZ;
       s.RegionZLow = 10;
       s.RegionZHigh = 200;
       return addSubset(s);
     }},
    {"DimensionOrMeasureBetween",
     [] {
       const int16_t less = atomic(dimensionPredicate(kKind, LESS), {"kiwi"});
       return addSubset(booleanOf(less, OR, atomic(measurePredicate(kX, BETWEEN), {"5", "20"})));
     }},
    {"NotOfAnAnd",
     [] {
       // The NOT covers the whole AND, so a record is kept as soon as it fails either operand.
       const int16_t in = atomic(dimensionPredicate(kKind, IN), {"fig", "apple"});
       return addSubset(booleanOf(in, AND, atomic(measurePredicate(kY, LESS), {"0"}), 1));
     }},
    {"NestedWithARegion",
     [] {
       // C++ leaves open which argument is evaluated first, so the two operands may get their
       // numbers in either order. The case uses only the numbers returned and does not depend on
       // that.
       const int16_t left = addSubset(booleanOf(atomic(measurePredicate(kX, GREATER), {"10"}), AND, addSubset(xRegion(kY, -30, 30))));
       return addSubset(booleanOf(left, OR, atomic(dimensionPredicate(kKind, IN, 1), {"plum", "", "pear"}), 1));
     }},
    {"EmptyAndNeverLooksAtAFailingSecond",
     [] {
       const int16_t none = atomic(dimensionPredicate(kKind, IN), {"absent"});
       return addSubset(booleanOf(none, AND, atomic(measurePredicate(kX, BETWEEN), {"1", "abc"})));
     }},
    {"EmptyAndKeepsTheFirstOperandsValues",
     [] {
       // The first operand has one value and the second has two, so the value count and texts left
       // behind tell which of them was unpacked last. The NOT turns the empty AND into the whole
       // list.
       const int16_t none = atomic(dimensionPredicate(kKind, IN), {"absent"});
       return addSubset(booleanOf(none, AND, atomic(measurePredicate(kX, IN), {"5", "20"}), 1));
     }},
    {"OrRaisesItsSecondOperandsError",
     [] {
       // X > 1 keeps some records but not all, so the OR has to judge its second operand, whose
       // bound "abc" is no number.
       const int16_t some = atomic(measurePredicate(kX, GREATER), {"1"});
       return addSubset(booleanOf(some, OR, atomic(measurePredicate(kX, BETWEEN), {"1", "abc"})));
     }},
    {"OperandWithNoValuesKeepsTheLastValues",
     [] {
       const int16_t some = atomic(measurePredicate(kY, LESS), {"0"});
       // This operand is added without a value list, so unpacking it leaves the array as the first
       // operand set it.
       SubsetRecord odd = measurePredicate(kX, IN);
       return addSubset(booleanOf(some, OR, addSubset(odd)));
     }},
    {"SharedOperandJudgedOnce",
     [] {
       const int16_t in = atomic(measurePredicate(kX, IN), {"5", "20"});
       const int16_t both = addSubset(booleanOf(in, AND, atomic(dimensionPredicate(kKind, IN), {"pear", "fig"})));
       return addSubset(booleanOf(both, OR, in));
     }},
    {"WebNamingItsOperandsAgainAndAgain",
     [] {
       int16_t below = atomic(measurePredicate(kX, LESS), {"30"});
       int16_t top = atomic(dimensionPredicate(kKind, IN, 1), {"kiwi"});
       // exchange hands the old top to below after the new subset has been built from both, so
       // each subset names the two before it. After 30 steps the top reaches its two leaves along
       // 2,178,309 paths, too many to judge one by one for each record.
       for (int k = 0; k < 30; ++k) below = std::exchange(top, addSubset(booleanOf(top, int16_t(k % 2), below, int16_t(k % 3 == 0))));
       return top;
     }},
    {"IndexSetAmongTheOperands",
     [] {
       const int16_t set = addIndexSet({7, 3, 7, 2000, 15});
       return addSubset(booleanOf(set, OR, atomic(measurePredicate(kX, LESS), {"100"})));
     }},
    {"RingGivesUpAsTheTablesDo",
     [] {
       const int16_t some = atomic(measurePredicate(kX, GREATER), {"1"});
       const int16_t ring = addSubset(booleanOf(some, OR, some));
       // The ring needs two steps, because the inner subset must know the ring's number before the
       // ring can name it. The right side of an assignment is evaluated first, so the reference to
       // the ring's record is taken only after the new subset has been added.
       gCube.Subsets(ring).BooleanRight = addSubset(booleanOf(ring, AND, some));
       return ring;
     }},
    {"UniversalAndUnknownOperands",
     [] {
       SubsetRecord unknown;
       unknown.Kind = 9;
       // Whatever the unknown kind marks, its OR with the universal subset marks everything and
       // the NOT leaves nothing. The outer OR with subset 1 then keeps every position.
       return addSubset(booleanOf(1, OR, addSubset(booleanOf(addSubset(unknown), OR, 1, 1))));
     }},
};

// What a build leaves: the list, or the error number, and the unpacked values.
struct Judged {
  std::vector<int32_t> records;
  int32_t error = 0;
  int32_t valueCount = 0;
  std::vector<std::string> values;
  bool operator==(const Judged&) const = default;
};

// Gives each run the same known leftovers. If a definition unpacks nothing, "before" is still
// there, rather than values from an earlier run that might happen to match.
void startValues() {
  gSubsetValueCount = 1;
  gSubsetValues.ReDim(1, 1);
  gSubsetValues(1) = "before";
}

// The count and the array are recorded separately, since a count of zero can go with an array that
// still holds older values.
Judged valuesLeft(Judged j) {
  j.valueCount = gSubsetValueCount;
  if (gSubsetValues.IsAllocated())
    for (int32_t i = gSubsetValues.LBound(); i <= gSubsetValues.UBound(); ++i) j.values.push_back(gSubsetValues(i));
  return j;
}

// Each operand into a table of the whole list, then the members of the table.
Judged judgedByTables(int16_t subset) {
  int16_t all = 1;
  // Makes the universal list active, which the table is judged against; with sampling on, this is
  // also where the sample is drawn. The values are reset only afterwards, so that this build
  // cannot affect them.
  m013LockedBuildRecordNoArray(all);
  const std::vector<int32_t> base = recordList();
  VbArray<int16_t> table;
  table.ReDim(1, int32_t(base.size()));
  startValues();
  Judged j;
  try {
    int32_t count = 0;
    judgeSubsetOperandByTables(subset, table, count);
    // The table is indexed from 1 by list position, not by record number, so entry p + 1 belongs
    // to base[p] and a record drawn twice is kept twice.
    for (size_t p = 0; p < base.size(); ++p)
      if (table(int32_t(p + 1)) != 0) j.records.push_back(base[p]);
  } catch (const RuntimeError& e) {
    j.error = e.Number;
  }
  return valuesLeft(j);
}

Judged judgedByBuild(int16_t subset) {
  startValues();
  Judged j;
  try {
    j.records = evaluate(subset);
  } catch (const RuntimeError& e) {
    j.error = e.Number;
  }
  return valuesLeft(j);
}

class BlockJudging : public testing::TestWithParam<BlockCase> {};

TEST_P(BlockJudging, KeepsWhatJudgingByTablesKeeps) {
  installBlockCube();
  const int16_t subset = GetParam().make();
  for (const bool sampled : {false, true}) {
    SCOPED_TRACE(sampled ? "sample" : "all records");
    gSamplingDisabled = sampled ? 0 : 1;
    gCube.Header.SampleChoice = sampled ? 1 : 0;
    gSampleSize = 1500;
    // Zero drops any kept sample, so judgedByTables draws a new one. The builds after it must
    // reuse that same sample, or their lists could not equal the expected one.
    gRecordNoArraySample = 0;
    const Judged expected = judgedByTables(subset);
    // Eight records at a time where the processor can, and the plain loops.
    for (const bool eights : {true, false}) {
      SCOPED_TRACE(eights ? "by eights" : "plain");
      allowRecordTestsByEights(eights);
      EXPECT_EQ(judgedByBuild(subset), expected);
    }
    // The switch outlives the test, so it is put back on after the plain loops have run.
    allowRecordTestsByEights(true);
    if (sampled) {
      // The sample draws records twice and out of order.
      int16_t all = 1;
      // The builds above left the subset's own list active, so the universal list is built again
      // to look at the sample's order.
      m013LockedBuildRecordNoArray(all);
      const std::vector<int32_t> list = recordList();
      EXPECT_FALSE(std::is_sorted(list.begin(), list.end()));
    }
  }
  gSamplingDisabled = 1;
  gCube.Header.SampleChoice = 0;
}

// A list built inside an operation (the builds of the drawings) shows its progress every 1000
// positions, however the definition is judged, so that the events are served while a long build
// lasts; a cancel request during it is left to the operation's loops after the build, and the list
// is the one a build outside any operation gives.
TEST_P(BlockJudging, InsideAnOperationShowsItsProgressAndLeavesACancelToTheOperation) {
  installBlockCube();
  const int16_t subset = GetParam().make();
  gSamplingDisabled = 1;
  gCube.Header.SampleChoice = 0;
  // Built before the panel sink is set, so this reference run is one without reports or a cancel
  // request.
  const Judged expected = judgedByBuild(subset);
  std::vector<std::string> reports;
  setProcessingPanelSink({[&](int panel, const std::string& text) {
                            if (panel == 2) reports.push_back(text);
                          },
                          [] { gCancelRequested = 1; }});
  gCancelRequested = 0;
  startValues();
  Judged built;
  try {
    int16_t s = subset;
    m013BuildRecordNoArrayDirect(s);
    built.records = recordList();
  } catch (const RuntimeError& e) {
    built.error = e.Number;
  }
  built = valuesLeft(built);
  clearProcessingPanelSink();
  // Read before the reset on the next line, which keeps the request from reaching later tests.
  const bool cancelRequested = gCancelRequested == 1;
  gCancelRequested = 0;
  EXPECT_EQ(built, expected);
  // An index set is read in its stored order, not judged record by record.
  if (expected.error == 0 && gCube.Subsets(subset).Kind != 4) {
    EXPECT_EQ(reports, (std::vector<std::string>{" 1,000 out of 2,345", " 2,000 out of 2,345"}));
    EXPECT_TRUE(cancelRequested);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BlockJudging, testing::ValuesIn(kBlockCases),
                         [](const auto& info) { return std::string(info.param.name); });
