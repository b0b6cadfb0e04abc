// The content edits and lists of the open cube, and reading another cube for subset import.
#include <gtest/gtest.h>

#include "cube/cube_contents.h"
#include "cube/measure_choice_list.h"
#include "cube_loading_support.h"
#include "subsets/subset_import.h"

namespace {

// Three records, dimensions Colour and Size, measures Price, Weight and Price2.
ImportFixture priceImport() {
  // Only the measures are replaced, so each value list needs three numbers, one for each record of
  // the fixture.
  ImportFixture f = threeRecordImport();
  f.measures = {{"Price", 0, {1, 2, 3}}, {"Weight", 0, {4, 5, 6}}, {"Price2", 0, {7, 8, 9}}};
  return f;
}

using CubeContents = CubeLoadingTest;

TEST_F(CubeContents, NameRefusals) {
  buildCube(priceImport());
  struct Row {
    const char* name;
    bool dimension;
    int16_t item;
    const char* typed;
    const char* refusal;
  };
  // Item is the number of the element being renamed, which is left out of the comparison: "PRICE"
  // is refused for measure 2 but allowed for measure 1. Case and outer blanks do not make a name
  // different, and dimensions are compared with dimensions only.
  const Row rows[] = {
      {"measure empty", false, 2, "", " You must input a name"},
      {"measure blanks only", false, 2, "   ", " You must input a name"},
      {"another measure's name, other case", false, 2, "PRICE", " This name is already being used"},
      {"another measure's name, padded", false, 2, "  price2 ", " This name is already being used"},
      {"own name, other case", false, 1, "PRICE", ""},
      {"new name", false, 2, "Height", ""},
      {"dimension: another's name, other case", true, 1, "size", " This name is already being used"},
      {"dimension: own name, other case", true, 2, "SIZE", ""},
      {"dimension: empty is allowed", true, 1, "", ""},
      {"dimension: a measure's name", true, 1, "Price", ""},
  };
  for (const Row& row : rows) {
    const std::string refusal = row.dimension ? dimensionNameRefusal(gCube, row.item, row.typed)
                                              : measureNameRefusal(gCube, row.item, row.typed);
    EXPECT_EQ(refusal, row.refusal) << row.name;
  }
}

// Where the file's cube holds the element this program works on, as the lists behind a store's
// question mark it: by name, by number where this program renamed it, never on another element.
TEST(ElementWhereFileHolds, ByNameOrByTheNumberOfARenameAndNeverAnother) {
  // The arrays start at 1, so UBound is also the element count passed on below.
  const auto names = [](std::initializer_list<const char*> list) {
    VbArray<std::string> v;
    v.ReDim(1, int32_t(list.size()));
    int32_t i = 1;
    for (const char* n : list) v(i++) = n;
    return v;
  };
  struct Row {
    const char* name;
    VbArray<std::string> held, file;
    int16_t chosen, where;
  };
  // In the fourth row "B by me" is not in the file, and number 2 there is now C, another element,
  // so the answer is 0. In the third row number 2 is "B by other", which matches no held name, so
  // the number stands. In the fifth row number 3 lies past the file's end.
  const Row rows[] = {
      {"the same", names({"A", "B", "C"}), names({"A", "B", "C"}), 2, 2},
      {"moved up by the other's removal before it", names({"A", "B", "C"}), names({"A", "C"}), 3, 2},
      {"renamed here and by the other", names({"A", "B by me", "C"}), names({"A", "B by other", "C"}), 2, 2},
      {"renamed here, the other removed one before it", names({"A", "B by me", "C"}), names({"B", "C"}), 2, 0},
      {"renamed here, the file's last one before it", names({"A", "B", "C by me"}), names({"A", "B"}), 3, 0},
      {"none chosen", names({"A", "B"}), names({"A", "B"}), 0, 0},
  };
  for (const Row& row : rows)
    EXPECT_EQ(elementWhereFileHolds(row.held, int16_t(row.held.UBound()), row.chosen, row.file,
                                    int16_t(row.file.UBound())),
              row.where)
        << row.name;
}

TEST_F(CubeContents, ConfirmedEditsReachTheFileAtOnce) {
  buildCube(priceImport());
  const std::string path = folder + "prices.CUBE";
  // The edits below store into the open cube's file, so the built cube is first saved and then
  // opened through load.
  saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  std::string message;
  ASSERT_EQ(load(path, message), 0) << message;

  const std::vector<uint8_t> before = bytesOf(path);
  EXPECT_EQ(m007RenameMeasure(2, "price"), " This name is already being used");
  EXPECT_EQ(bytesOf(path), before) << "a refused name writes nothing";

  EXPECT_EQ(m007RenameMeasure(2, "  Height "), "");
  // This text is longer than the stored one, so whatever follows it in the file has to survive the
  // change of length; the comparison of whole cubes at the end would show a loss.
  m007SetMeasureDescription(2, " body height in a much longer description than before ");
  EXPECT_EQ(m007RenameDimension(1, "Hue"), "");
  // Units are typed into gWorkingUnits and reach the cube and its file only with the apply call.
  m007StartUnitsEdit();
  gWorkingUnits(3) = "EUR";
  m007ApplyWorkingUnits();

  // Read into a separate record through a handle of its own, so that the checks see what the file
  // holds and not what memory holds.
  CubeRecord reread;
  readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), reread);
  EXPECT_EQ(reread.MeasureNames(2), "Height");
  EXPECT_EQ(reread.MeasureDescriptions(2), "body height in a much longer description than before");
  EXPECT_EQ(reread.DimensionNames(1), "Hue");
  EXPECT_EQ(reread.MeasureUnits(3), "EUR");
  EXPECT_EQ(reread, gCube);
}

TEST_F(CubeContents, AddedRowsAreTinted) {
  buildCube(priceImport());
  EXPECT_EQ(measureContentList(gCube).firstTintedRow, -1);
  // Rows count from 0 and measures from 1: with one original measure, the first added one is
  // measure 2, in row 1. With nothing added the answer is -1.
  gCube.Header.OriginalMeasureCount = 1;  // measures 2 and 3 count as defined ones
  gCube.Header.OriginalDimensionCount = 1;
  EXPECT_EQ(measureContentList(gCube).firstTintedRow, 1);
  EXPECT_EQ(measureChoiceContentList(gCube).firstTintedRow, 1);
  EXPECT_EQ(dimensionContentList(gCube).firstTintedRow, 1);
  gCube.MeasureScaleSpecs(3) = "1,10,100";
  gCube.MeasureReversed(3) = 1;
  // Row 2 is measure 3: the R comes from its reversed flag and LOG from the scale values 1,10,100.
  EXPECT_EQ(measureChoiceContentList(gCube).rows[2], "3\tPrice2\t\tR\t\tLOG\t\t");
  EXPECT_EQ(valueContentList(gCube, 1).rows[0], "1\tred\t2");
}

TEST_F(CubeContents, ImportReadsOnlyRelease33) {
  buildCube(priceImport());
  const std::string good = folder + "other.CUBE";
  saveFileAtomic(good, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  std::vector<uint8_t> bytes = bytesOf(good);
  struct Row {
    const char* name;
    int16_t release;  // the header's release field, version 3
    int16_t status;
    const char* message;
  };
  const Row rows[] = {
      {"release 33", 3, 0, " \"other-33.CUBE\" has been read"},
      {"release 32", 2, 1, " Not a Version 3 Release 3 Cube"},
      {"release 34", 4, 1, " This cube can only be read by a later release of Morvane"},
  };
  for (const Row& row : rows) {
    // Emptied for each row, so that a subset count of 0 shows that a refused file left nothing
    // behind.
    gOtherCube = CubeRecord{};
    std::vector<uint8_t> b = bytes;
    // Only the low byte of the release field is replaced; the rest stays a whole, valid cube, so
    // the release alone decides the outcome.
    b[6] = uint8_t(row.release);
    gOtherCubeFolder = folder;
    gOtherCubePath = writeBytes("other-" + std::to_string(30 + row.release) + ".CUBE", b);
    // A value the load is not expected to return, so a status left unset fails the row.
    int16_t status = -1;
    std::string message;
    m048LoadCube(status, message);
    EXPECT_EQ(status, row.status) << row.name;
    EXPECT_EQ(message, row.message) << row.name;
    EXPECT_EQ(gOtherCube.Header.SubsetCount, row.status == 0 ? 1 : 0) << row.name;
  }
  // The last row was refused, so the good cube is loaded again before its subsets are listed.
  gOtherCubePath = good;
  int16_t status = -1;
  std::string message;
  m048LoadCube(status, message);
  ASSERT_EQ(status, 0);
  const ContentList list = otherSubsetContentList();
  ASSERT_EQ(list.rows.size(), 1u);
  EXPECT_EQ(list.rows[0].substr(0, 4), "S-1\t");
  // The other cube's file is shared state that outlasts this test, so it is closed here.
  otherCubeFile().close();
}

TEST_F(CubeContents, ImportRefusesDamagedAndForeignFiles) {
  buildCube(priceImport());
  const std::string good = folder + "whole.CUBE";
  saveFileAtomic(good, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  // Half of a real cube still begins as one, which is why it gets another message than the nine
  // foreign bytes.
  std::vector<uint8_t> cut = bytesOf(good);
  cut.resize(cut.size() / 2);
  struct Row {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* messageStart;
  };
  const Row rows[] = {
      {"cut short", cut, " Cannot read this cube"},
      {"not a cube", {1, 2, 3, 4, 5, 6, 7, 8, 9}, " NOT a Cube File"},
  };
  for (const Row& row : rows) {
    gOtherCube = CubeRecord{};
    gOtherCubeFolder = folder;
    gOtherCubePath = writeBytes("broken.CUBE", row.bytes);
    int16_t status = -1;
    std::string message;
    m048LoadCube(status, message);
    EXPECT_EQ(status, 1) << row.name;
    // rfind from position 0 tests the start only; the rest of the message may vary.
    EXPECT_EQ(message.rfind(row.messageStart, 0), 0u) << row.name << ": " << message;
    // A cube that fails halfway must not leave the part already read in gOtherCube.
    EXPECT_EQ(gOtherCube, CubeRecord{}) << row.name;
  }
  otherCubeFile().close();
  // The error flag is global too; left set, it would be seen by later tests that check it.
  gErrorOccurred = 0;
}

}  // namespace
