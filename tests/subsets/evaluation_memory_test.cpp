// What judging a subset holds in memory, and what it says when memory runs out.

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "cube/open_cube.h"
#include "platform/runtime/random.h"
#include "subset_fixture.h"
#include "subsets/evaluation_memory.h"
#include "subsets/subset_operations.h"

// Named: a unity build compiles the subset tests as one file.
namespace evaluation_memory_tests {
namespace {

constexpr int16_t kSize = 1;
constexpr int16_t kW = 1;
constexpr int16_t IN = 0, BETWEEN = 1;
constexpr int16_t AND = 0, OR = 1;
constexpr int kDeep = 60;
const char* const kCubePath = "/data/cubes/Web.CUBE";

// The subsets of one definition, from its leaves to its top.
using Definition = std::vector<int16_t>;

int16_t dimensionLeaf() { return addSubset(dimensionPredicate(kSize, IN), {"9", "2"}); }
int16_t measureLeaf() { return addSubset(measurePredicate(kW, BETWEEN), {"30", "10"}); }

// S(k) names S(k-1) and S(k-2), AND and OR by turns, every third negated, named "Web k": the
// lower subsets are named as often as the Fibonacci numbers grow.
Definition webOver(int16_t first, int16_t second) {
  Definition level{first, second};
  for (int k = 1; k <= kDeep; ++k) {
    const size_t n = level.size();
    level.push_back(addSubset(booleanOf(level[n - 1], int16_t(k % 2), level[n - 2], int16_t(k % 3 == 0))));
    gCube.SubsetNames(level.back()) = "Web " + std::to_string(k);
  }
  return level;
}

Definition web() { return webOver(dimensionLeaf(), measureLeaf()); }
Definition webOnAnIndexSet() { return webOver(dimensionLeaf(), addIndexSet({6, 2, 6, 3})); }

// S(k) = S(k-1) OR a leaf: each boolean named once.
Definition chain() {
  const int16_t a = dimensionLeaf(), b = measureLeaf();
  Definition level{a, b};
  for (int k = 1; k <= kDeep; ++k) {
    level.push_back(addSubset(booleanOf(level.back(), OR, k % 2 == 0 ? a : b)));
    gCube.SubsetNames(level.back()) = "Chain " + std::to_string(k);
  }
  return level;
}

// A chain whose bottom AND looks at an operand that fails to compile only where its first
// operand kept records (here none): the blocks cannot take it, and it is judged by tables.
Definition judgedByTables() {
  const int16_t none = addSubset(dimensionPredicate(kSize, IN), {"absent"});
  const int16_t failing = addSubset(measurePredicate(kW, BETWEEN), {"1", "abc"});
  Definition level{none, failing, addSubset(booleanOf(none, AND, failing))};
  const int16_t leaf = measureLeaf();
  for (int k = 1; k <= 20; ++k) {
    level.push_back(addSubset(booleanOf(level.back(), OR, leaf)));
    gCube.SubsetNames(level.back()) = "Tabled " + std::to_string(k);
  }
  return level;
}

void drawASample() {
  resetRandomGenerator();
  gCube.Header.SampleChoice = 1;
  gSampleSize = 200;
}

// The roads by which a definition is judged: the record list of it, the brush flags of it over
// all records, and its intersection with the brush (the subset below it) as a plot of the active
// subset judges it.
enum class Road { RecordList, Brush, ActiveAndBrush };

void judgeBy(Road road, const Definition& d) {
  const int16_t top = d.back();
  if (road == Road::RecordList) {
    evaluate(top);
    return;
  }
  evaluate(1);
  gCube.Header.ActiveSubset = top;
  gCube.Header.BrushSubset = d[d.size() - 2];
  if (road == Road::Brush) gCube.Header.BrushSubset = top;
  VbArray<int16_t> flags(1, gActiveRecordCount);
  int32_t count = 0;
  if (road == Road::Brush) m012BuildRecordFlagArray(flags, count);
  else m012ProcessIntersection(flags, count);
}

struct HeldRow {
  const char* name;
  Definition (*make)();
  bool sampled;
  int32_t mostHeld;  // operand buffers held at once, at most; 0 = not looked at
};

// A boolean's operands are kept only until it has combined them: however deep a web, a few
// operands' flags are held at once, and nothing once the evaluation is over.
TEST(OperandBuffers, AreHeldOnlyWhileTheirBooleansCombineThem) {
  const HeldRow rows[] = {
      {"a web 60 deep", web, false, 3},
      {"a web 60 deep over a sample", web, true, 3},
      {"a web 60 deep on an index set", webOnAnIndexSet, false, 3},
      {"a chain 60 long", chain, false, 3},
      {"a chain judged by tables", judgedByTables, false, 0},
  };
  for (const HeldRow& row : rows) {
    for (const Road road : {Road::RecordList, Road::Brush, Road::ActiveAndBrush}) {
      SCOPED_TRACE(std::string(row.name) + ", road " + std::to_string(int(road)));
      installSixRecordCube();
      const Definition d = row.make();
      if (row.sampled) drawASample();
      clearOperandBufferPeak();
      judgeBy(road, d);
      if (row.mostHeld > 0) {
        EXPECT_LE(operandBuffers().peak, row.mostHeld);
      }
      EXPECT_GE(operandBuffers().peak, 1) << "the operands were counted";
      EXPECT_EQ(operandBuffers().live, 0) << "flags left held after the evaluation";
    }
  }
}

struct OutOfMemoryRow {
  const char* name;
  Definition (*make)();
  Road road;
  bool freshList;  // the record list is made anew, and its memory is what fails
  bool sampled;
};

class OutOfMemory : public testing::TestWithParam<OutOfMemoryRow> {
protected:
  void TearDown() override {
    setEvaluationMemoryCheckForTests(nullptr);
    gCubeFilePath.clear();
  }
};

std::string named(int16_t number) {
  const std::string id = (gCube.Subsets(number).Kind == 4 ? "INDEX-" : "S-") + std::to_string(gCube.Subsets(number).Id);
  const std::string name = gCube.SubsetNames(number);
  return name.empty() ? "\"" + id + "\"" : "\"" + name + "\" (" + id + ")";
}

// Memory that runs out while a subset is judged is reported as error 7 naming what was being
// done, the subset and the cube; the next evaluation starts afresh and holds nothing.
TEST_P(OutOfMemory, NamesTheEvaluationTheSubsetAndTheCube) {
  const OutOfMemoryRow& row = GetParam();
  installSixRecordCube();
  const Definition d = row.make();
  if (row.sampled) drawASample();
  gCubeFilePath = kCubePath;
  judgeBy(row.road, d);
  const std::vector<int32_t> judged = recordList();
  std::string expected;
  if (row.road == Road::ActiveAndBrush)
    expected = "the subsets " + named(d.back()) + " and " + named(d[d.size() - 2]);
  else
    expected = "the subset " + named(d.back());
  expected = "Out of memory while evaluating " + expected + " of the cube \"" + kCubePath + "\"";
  if (row.freshList) gActiveRecordNumbers.Erase();
  setEvaluationMemoryCheckForTests([](size_t) { throw std::bad_alloc(); });
  try {
    judgeBy(row.road, d);
    ADD_FAILURE() << "nothing was reported";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number, 7);
    EXPECT_EQ(e.Description, expected);
    EXPECT_EQ(e.Source, kCubePath);
  }
  setEvaluationMemoryCheckForTests(nullptr);
  EXPECT_EQ(operandBuffers().live, 0);
  judgeBy(row.road, d);
  EXPECT_EQ(recordList(), judged) << "the next evaluation starts afresh";
}

const OutOfMemoryRow kOutOfMemoryRows[] = {
    {"RecordListOfAWeb", web, Road::RecordList, false, false},
    {"RecordListOfAnAtomicSubset", [] { return Definition{dimensionLeaf()}; }, Road::RecordList, true, false},
    {"RecordListOfAWebOverASample", web, Road::RecordList, false, true},
    {"RecordListOfAWebOnAnIndexSetOverASample", webOnAnIndexSet, Road::RecordList, false, true},
    {"RecordListJudgedByTables", judgedByTables, Road::RecordList, false, false},
    {"BrushFlagsOfAWeb", web, Road::Brush, false, false},
    {"ActiveSubsetAndBrush", web, Road::ActiveAndBrush, false, false},
};

INSTANTIATE_TEST_SUITE_P(Roads, OutOfMemory, testing::ValuesIn(kOutOfMemoryRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace evaluation_memory_tests
