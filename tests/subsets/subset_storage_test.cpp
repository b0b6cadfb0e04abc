// Storing subsets: add and change with their evaluation and the whole-cube write, the texts of the
// definition windows, the active and brush rules and the layout of the definition picture.

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "cube/cube_saving.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "records/record_file.h"
#include "subset_fixture.h"
#include "subsets/subset_catalogue.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definition_layout.h"
#include "subsets/subset_operations.h"
#include "subsets/subset_storage.h"

namespace {
// Gives each test its own cube file, open for reading and writing through the global handle,
// beside the cube in memory. Tests run a storing operation and then read the file afresh, so what
// they compare has really been written. The process number and test name in the path keep parallel
// runs apart.
class SubsetStorage : public testing::Test {
protected:
  void SetUp() override {
    installSixRecordCube();
    path = (std::filesystem::temp_directory_path() /
            ("subset-storage-" + std::to_string(::getpid()) + "-" +
             std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".cub"))
               .string();
    // The file has to exist before it can be opened. The header length is taken from the header
    // just written, and the active, brush and selected subsets are set afterwards, in memory.
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    openCubeFile() = RecordFile::open(path, RecordFile::Access::ReadWrite);
    gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
    gCube.Header.ActiveSubset = 1;
    gCube.Header.BrushSubset = 0;
    setSelectedSubset(1);
  }
  void TearDown() override {
    openCubeFile().close();
    std::filesystem::remove(path);
  }
  // The cube as the file now holds it.
  CubeRecord onDisk() const {
    // Reads through a second, read-only handle into a separate record, so changes made in memory
    // alone do not show up here.
    CubeRecord c;
    readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), c);
    return c;
  }
  // Stands in for the values chosen in a window. The array keeps at least one element, so an empty
  // choice is told by the count of 0 and not by the array's size.
  void pendingValues(const std::vector<std::string>& values) {
    gSubsetValueCount = int32_t(values.size());
    gSubsetValues.ReDim(1, std::max<int32_t>(1, gSubsetValueCount));
    for (size_t i = 0; i < values.size(); ++i) gSubsetValues(int32_t(i + 1)) = values[i];
  }
  std::string path;
};

TEST_F(SubsetStorage, AddedDimensionPredicateIsPackedCountedAndWritten) {
  gCube.Header.LastSubsetId = 7;  // identifiers are never given twice, whatever the count
  // The identifier is assigned before the add, which then stores it: 7 was the last one given, so
  // the new subset gets 8 although it is only the second in the cube.
  m031AssignSubsetId();
  gPredicateFieldKind = 0;
  gPredicateDimension = 2;  // Sex
  gPredicateOperator = 0;
  gPredicateNot = 0;
  pendingValues({"F", "M"});
  m031AddAtomicSubset();
  const CubeRecord c = onDisk();
  const int16_t n = c.Header.SubsetCount;
  EXPECT_EQ(n, selectedSubset());
  EXPECT_EQ(c.Subsets(n).Id, 8);
  EXPECT_EQ(c.Header.LastSubsetId, 8);
  // Two four-digit lengths come first, then the texts run together: 0001, 0001, F, M.
  EXPECT_EQ(c.SubsetValueStrings(n), "00010001FM");
  EXPECT_EQ(c.Subsets(n).RecordCount, 5);  // record 5 has no Sex
}

// Unequal lengths show that they stand in the order of the values: 5 for North, then 4 for East.
TEST_F(SubsetStorage, NorthAndEastPackAsStored) {
  pendingValues({"North", "East"});
  m012PackSubsetValueString();
  EXPECT_EQ(gPackedValueString, "00050004NorthEast");
}

TEST_F(SubsetStorage, ChangeKeepsIdentityAndReplacesDefinition) {
  // addSubset changes memory alone, so the file first learns of this subset when the change writes
  // the whole cube.
  const int16_t k = addSubset(measurePredicate(2, 2), {"3"});  // V < 3
  gCube.SubsetNames(k) = "small";
  setSelectedSubset(k);
  gPredicateMeasure = 2;
  gPredicateOperator = 3;  // GREATER THAN
  gPredicateNot = 0;
  pendingValues({"4"});
  m031ChangeAtomicSubset();
  const CubeRecord c = onDisk();
  EXPECT_EQ(c.Subsets(k).Id, gCube.Subsets(k).Id);
  EXPECT_EQ(c.SubsetNames(k), "small");
  EXPECT_EQ(c.Subsets(k).AtomicOperator, 3);
  EXPECT_EQ(c.Subsets(k).RecordCount, 2);  // strictly above 4: 5 and 6
}

// An add whose evaluation throws must be undone in full: the count and the last identifier go
// back, and the file is not written. The last identifier is read before m031AssignSubsetId runs,
// so the comparison covers the one taken for the failed subset.
TEST_F(SubsetStorage, FailedEvaluationLeavesCubeAsTheFileHasIt) {
  const int16_t before = gCube.Header.SubsetCount;
  const int16_t lastId = gCube.Header.LastSubsetId;
  auto saved = gEvaluateSubsetProcedure;
  gEvaluateSubsetProcedure = [](int16_t) { throw 1; };
  m031AssignSubsetId();
  gPredicateFieldKind = 1;
  gPredicateMeasure = 2;
  gPredicateOperator = 2;
  pendingValues({"3"});
  EXPECT_ANY_THROW(m031AddAtomicSubset());
  // Restored before the checks, since the procedure is global and later tests evaluate through it.
  // EXPECT_ANY_THROW does not end the test, so this line is reached either way.
  gEvaluateSubsetProcedure = saved;
  EXPECT_EQ(gCube.Header.SubsetCount, before);
  EXPECT_EQ(gCube.Header.LastSubsetId, lastId);
  EXPECT_EQ(onDisk().Header.SubsetCount, before);
}

// The file names the active and brush subsets by identifier, with 0 for no brush, while memory
// uses positions. A refused brush choice leaves the brush at 0 here.
TEST_F(SubsetStorage, ActiveAndBrushInvariants) {
  const int16_t a = addSubset(measurePredicate(2, 2), {"3"});
  const int16_t b = addSubset(measurePredicate(2, 3), {"4"});
  // The added subsets exist in memory alone until this save; the identifiers written below would
  // otherwise name subsets that the file lacks.
  saveWholeCube();
  m031SetActiveSubset(a);
  EXPECT_EQ(activeSubset(), a);
  EXPECT_EQ(onDisk().Header.ActiveSubsetId, gCube.Subsets(a).Id);
  m031SetBrushSubset(a);  // the active subset is never the brush
  EXPECT_EQ(brushSubset(), 0);
  m031SetBrushSubset(1);  // nor the Universal Subset
  EXPECT_EQ(brushSubset(), 0);
  m031SetBrushSubset(b);
  EXPECT_EQ(onDisk().Header.BrushSubsetId, gCube.Subsets(b).Id);
  EXPECT_FALSE(canBecomeActiveSubset(b));  // the brush cannot become active either
  m031ClearBrushSubset();
  EXPECT_EQ(onDisk().Header.BrushSubsetId, 0);
  EXPECT_TRUE(canBecomeActiveSubset(b));
}

// These texts depend on the arguments alone, so no cube is needed. The operators are 0 IN, 1
// BETWEEN, 2 LESS THAN and 3 GREATER THAN. A measure choice passes two flags for which bounds were
// entered, then the bounds: in the "one bound" row the 2 is ignored because its flag is 0.
TEST(SubsetTexts, Refusals) {
  struct Row {
    const char* name;
    std::string actual;
    const char* expected;
  };
  const Row rows[] = {
      {"IN with none", dimensionChoiceRefusal(0, 0), " You must select at least ONE value"},
      {"BETWEEN with three", dimensionChoiceRefusal(1, 3), " You must select exactly TWO values"},
      {"LESS with two", dimensionChoiceRefusal(2, 2), " You must select exactly ONE value"},
      {"IN with two", dimensionChoiceRefusal(0, 2), ""},
      {"BETWEEN one bound", measureChoiceRefusal(1, 1, 0, 1, 2), " You must enter TWO numeric values"},
      {"BETWEEN B below A", measureChoiceRefusal(1, 1, 1, 5, 2),
       " The 2nd value cannot be LESS than the 1st value"},
      {"GREATER no bound", measureChoiceRefusal(3, 0, 0, 0, 0), " You must enter ONE numeric value"},
      {"A above B", boundOrderRefusal(), " \"A\" cannot be greater than \"B\""},
  };
  for (const Row& r : rows) EXPECT_EQ(r.actual, r.expected) << r.name;
}

TEST_F(SubsetStorage, BooleanRefusals) {
  const int16_t a = addSubset(measurePredicate(2, 2), {"3"});
  const int16_t b = addSubset(measurePredicate(2, 3), {"4"});
  const int16_t c = addSubset(booleanOf(a, 0, b));
  const int16_t d = addSubset(booleanOf(c, 1, a));
  // 0 means an existing subset is being changed, so the selected one is what the operands must not
  // reach. In the second row c would use d, which already uses c.
  gAddingSubset = 0;
  struct Row {
    const char* name;
    int16_t selected, left, right;
    const char* expected;
  } rows[] = {
      {"itself", c, c, a, " A boolean subset cannot reference itself"},
      {"through another", c, d, b, " This subset is now recursively referenced."},
      {"unrelated", c, a, b, ""},
  };
  for (const Row& r : rows) {
    setSelectedSubset(r.selected);
    gNewBooleanLeft = r.left;
    gNewBooleanRight = r.right;
    int16_t refused = 0;
    std::string message;
    m012VerifyBooleanSubset(refused, message);
    EXPECT_EQ(message, r.expected) << r.name;
  }
}

TEST_F(SubsetStorage, ListRowsGroupCountsAndPrefixIds) {
  const int16_t k = addSubset(measurePredicate(2, 2), {"3"});
  // Identifier and record count are set by hand, far from the real ones, to show that the row
  // prints the stored fields: the identifier rather than the position, and the count with
  // thousands separators.
  gCube.Subsets(k).Id = 1234;
  gCube.Subsets(k).RecordCount = 1234567;
  gCube.Header.BrushSubset = k;
  const SubsetListRow row = subsetListRow(k);
  EXPECT_EQ(row.IdText, "S-1234");
  EXPECT_EQ(row.RecordCount, "1,234,567");
  EXPECT_EQ(row.Mark, "BRUSH");
  // Subset 1 is marked because SetUp made it the active one.
  EXPECT_EQ(subsetListRow(1).Mark, "ACTIVE");
}

TEST_F(SubsetStorage, PredicateTextsAndBoundsInOneNumberForm) {
  gPredicateDimension = 2;
  gPredicateOperator = 1;
  gPredicateNot = 1;
  pendingValues({"F", "M"});
  EXPECT_EQ(dimensionPredicateText(), " NOT ( Dimension \"Sex\" IS BETWEEN \"F\" AND \"M\" )");
  // The operator is still 1 (BETWEEN) from the dimension half. With no second bound entered, the
  // text stops after AND, as it would while a user is still typing.
  gPredicateMeasure = 1;
  gPredicateNot = 0;
  gPredicateHasA = 1;
  gPredicateHasB = 0;
  gPredicateBoundA = 1.5f;
  EXPECT_EQ(measurePredicateText(), " Measure \"W\" BETWEEN 1.5 AND ");
}

TEST_F(SubsetStorage, BooleanLayoutNestsOperandBoxes) {
  const int16_t a = addSubset(dimensionPredicate(2, 0), {"F"});
  const int16_t b = addSubset(measurePredicate(2, 2), {"3"});
  const int16_t c = addSubset(booleanOf(a, 1, b, 1));
  // A fixed 100 units per character replaces real font metrics, so positions can be worked out by
  // hand.
  auto width = [](const std::string& t) { return float(t.size() * 100); };
  const DefinitionPicture p = layoutSubsetDefinition(c, width, 200);
  // Boxes are listed parent first, then the operands in order. The count is asserted because the
  // lines below index into them.
  ASSERT_EQ(p.Boxes.size(), 3u);
  EXPECT_EQ(p.Frames.size(), 3u);
  const DefinitionBox& outer = p.Boxes[0];
  EXPECT_EQ(outer.Not, 1);
  // Operands sit inside the outer box, one above the other.
  EXPECT_EQ(p.Boxes[1].Left, outer.Left + 90);
  EXPECT_LT(p.Boxes[1].Top + p.Boxes[1].Height, p.Boxes[2].Top);
  EXPECT_EQ(outer.Top + outer.Height, p.Boxes[2].Top + p.Boxes[2].Height + 90);
  const DefinitionPicture u = layoutSubsetDefinition(1, width, 200);
  ASSERT_EQ(u.Words.size(), 1u);
  EXPECT_EQ(u.Words[0].X, 120);
  EXPECT_EQ(u.Words[0].Y, 90);
  // "Universal Set" has 13 characters, so its text is 1300 wide; the other 270 does not depend on
  // the text.
  EXPECT_EQ(u.Width, 1300 + 270);
}

// A boolean subset that the definition names again is opened once; its later mentions stand as
// its name, so that a web of boolean subsets draws as many boxes as it has mentions at one level.
TEST_F(SubsetStorage, BooleanLayoutOpensASharedOperandOnce) {
  const int16_t a = addSubset(dimensionPredicate(2, 0), {"F"});
  const int16_t b = addSubset(measurePredicate(2, 2), {"3"});
  const int16_t c = addSubset(booleanOf(a, 0, b));
  const int16_t d = addSubset(booleanOf(c, 1, c));
  const int16_t e = addSubset(booleanOf(c, 0, d));
  auto width = [](const std::string& t) { return float(t.size() * 100); };
  // The seven boxes are e, c, a, b, d and two that hold c by name, at indexes 5 and 6. The first
  // mention of c is the opened one, so its name is found twice and not three times.
  const DefinitionPicture p = layoutSubsetDefinition(e, width, 200);
  // e, then c opened (a, b), then d holding c twice by name.
  ASSERT_EQ(p.Boxes.size(), 7u);
  const std::string cName = "S-" + std::to_string(gCube.Subsets(c).Id);
  std::vector<float> namedAt;
  for (const DefinitionWord& w : p.Words)
    if (w.Text == cName) {
      EXPECT_EQ(w.Colour, kDefinitionNameColour);
      namedAt.push_back(w.Y);
    }
  ASSERT_EQ(namedAt.size(), 2u);
  EXPECT_EQ(namedAt[0], p.Boxes[5].Top + 30);
  EXPECT_EQ(namedAt[1], p.Boxes[6].Top + 30);

  // A web forty deep, S(k) = S(k-1) AND S(k-2), opens each of its subsets once.
  std::vector<int16_t> level = {a, b};
  for (int k = 2; k < 42; ++k) level.push_back(addSubset(booleanOf(level[size_t(k - 1)], 0, level[size_t(k - 2)])));
  const DefinitionPicture web = layoutSubsetDefinition(level.back(), width, 200);
  // Each of the 40 booleans is opened once and adds two operand boxes, and the outermost box adds
  // one: 81. Opening every mention would make the number grow like the Fibonacci numbers.
  EXPECT_EQ(web.Boxes.size(), 2u * 40u + 1u);
}
}  // namespace
