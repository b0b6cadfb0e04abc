#pragma once
// The record tests of the subset definitions, worked out once per evaluation and then judged a
// block of records at a time. A list built from a definition keeps the members of each block as
// soon as the block is judged; the operands of a boolean subset judge the same block into small
// buffers that stay in the cache and are combined there. So a boolean of a dimension test and a
// measure range reads each column once and writes the list once, with no table of the whole
// list in between, and a web of booleans that names its lower subsets again and again judges
// each of them once a block and holds a few blocks of flags, however deep it is.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cube/cube_record.h"
#include "platform/runtime/vb_array.h"

// Records judged at a time: the record list reports its progress every 1000 positions.
constexpr int32_t kRecordTestBlock = 1000;

// Boolean subsets nest, and judging them by tables takes a call of the pair and operand steps and
// a table per level. A ring is refused when the cube is read, but a file may still nest thousands
// of them: beyond this depth the evaluation gives up with error 28, as the program's stack would,
// while that stack still has room (a nesting of 32,000 overran it).
constexpr int32_t kMaxBooleanNesting = 1000;

// Where the list's positions stand while it is judged: records[p - 1] is the record at position
// p, or records is null while position p stands for record p (a list of all records, not yet
// written). `count` positions.
struct ListPositions {
  const int32_t* records = nullptr;
  int32_t count = 0;
};

class RecordTest {
public:
  virtual ~RecordTest() = default;
  // flags[i] = 1 when record first + i is a member, else 0, for i < n <= kRecordTestBlock.
  virtual void judgeRun(int32_t first, int32_t n, uint8_t* flags) = 0;
  // flags[i] = 1 when records[i], which stands at list position firstPosition + i, is a member,
  // else 0. Only an index set looks at the position: a record that stands several times in a
  // sample is its member at one of them.
  virtual void judgeList(int32_t firstPosition, const int32_t* records, int32_t n, uint8_t* flags) = 0;
  // Keeps, from list[kept] on, the members of records first .. first + n - 1 and answers the new
  // count; -1 when the test has no loop of its own for that, and its flags are to be kept.
  virtual int32_t keepOwnRun(int32_t first, int32_t n, int32_t* list, int32_t kept) {
    (void)first, (void)n, (void)list, (void)kept;
    return -1;
  }
  // Adds the atomic subsets whose values judging this test's operands one after another by
  // tables unpacks, in that order, as the records judged so far decide it. An operand named
  // again is not judged again there (its first judgement is kept): `met` holds those met. A test
  // of one definition has no operands.
  virtual void addUnpacked(std::vector<int16_t>& subsets, std::vector<int16_t>& met) const {
    (void)subsets, (void)met;
  }
};

// Whether the judging and the keeping of records take eight at a time with the processor's AVX2
// instructions: where it has them, unless a test turned them off to see that the plain loops
// keep the same records.
bool recordTestsByEights();
void allowRecordTestsByEights(bool allowed);

// The dimension test of an atomic definition over the values in gSubsetValues: a flag per value
// number, worked out from the labels once, so that a record only looks its value up.
struct DimensionMembers {
  std::vector<uint8_t> flags;  // 1 where value number v is a member; flags[0] is 0
  uint32_t labels = 0;         // value numbers 1..labels have a flag
  const int32_t* values = nullptr;  // the dimension's column: record r at r - 1
  // Empty (0), invalid (-1) and unknown value numbers never match: they all read flags[0].
  uint8_t at(int32_t v) const { return flags[uint32_t(v - 1) < labels ? size_t(v) : 0]; }
  bool contains(int32_t r) const { return at(values[r - 1]) != 0; }
};
DimensionMembers dimensionMembersOf(const SubsetRecord& s);

// A measure comparison's bounds from gSubsetValues: BETWEEN's low and high in order, or the one
// bound of LESS THAN and GREATER THAN in both.
struct MeasureBounds {
  float low = 0;
  float high = 0;
};
MeasureBounds measureBoundsOf(const SubsetRecord& s);

// The test of an atomic definition (dimension or measure class) whose values are unpacked into
// gSubsetValues, and of a region (types 1 to 3).
std::unique_ptr<RecordTest> atomicRecordTest(const SubsetRecord& s);
std::unique_ptr<RecordTest> regionRecordTest(const SubsetRecord& s);

// What the unpacking of a definition's values leaves behind: gSubsetValueCount,
// gPackedValueString and gSubsetValues.
struct SubsetValuesState {
  int32_t count = 0;
  std::string packed;
  VbArray<std::string> values;
  static SubsetValuesState now();
  void restore() const;
};

// The test of a boolean subset with every subset below it, over the list `list` (an index set
// among them marks its positions), the values of each atomic operand unpacked on the way. Each
// subset below is judged once a block however often the definition names it, and its block of
// flags is kept only until the last boolean naming it has combined it. Null when the definition
// reaches itself through its operands (a ring, which only a damaged cube holds) or nests booleans
// more than kMaxBooleanNesting deep; the caller then judges the subset by tables, which give up
// there as they always did. An error in an operand's definition rises from here.
std::unique_ptr<RecordTest> booleanRecordTest(const SubsetRecord& s, ListPositions list);
// After a boolean test judged the list: leaves gSubsetValues as judging the operands one after
// another by tables would have left it (an AND whose first operand kept no record never unpacks
// its second). `before` is what they held before the test was made.
void settleUnpackedValues(const RecordTest& booleanTest, const SubsetValuesState& before);

// Unpacks the values of subset `number` into gSubsetValues.
void unpackSubsetValues(int16_t number, const SubsetRecord& s);
