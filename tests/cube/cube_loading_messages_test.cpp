/*
 * Runs cube loads through the fixture and checks the status, the message and the open-cube globals
 * each one leaves. The load helper sets the chosen path and calls m007LoadCube, which gives status
 * 1 for a refusal and 0 for a good cube. The fixture's set-up closes any open cube, so the refusal
 * cases expect the file number to stay 0.
 */
#include "cube_loading_support.h"
#include "subsets/subset_choices.h"

namespace {

// A file head: signature, version, release, and some bytes after it.
std::vector<uint8_t> head(int32_t magic, int16_t version, int16_t release) {
  Bytes b;
  b.i32(magic).i16(version).i16(release).zeros(64);
  return b.b;
}

TEST_F(CubeLoadingTest, RefusalsAndTheirMessages) {
  // The message shows ten times the version plus the release: 2 and 5 give 25, and 0 and 0 give 0.
  // text.txt carries the right signature, so its name alone brings the refusal.
  struct Row {
    const char* name;
    std::vector<uint8_t> bytes;
    std::string message;
  } rows[] = {
      {"later.CUBE", head(kCubeMagic, 3, 4),
       " This cube can only be read by a later release of Morvane"},
      {"invalid.CUBE", head(kCubeMagic, 2, 5), " This cube has invalid Version-Release = 25"},
      {"zero.CUBE", head(kCubeMagic, 0, 0), " This cube has invalid Version-Release = 0"},
      {"signature.CUBE", head(0x12345678, 3, 3), " NOT a Cube File"},
      {"tiny.CUBE", {0xF5, 0xF4}, " NOT a Cube File"},
      {"empty.CUBE", {}, " NOT a Cube File"},
      {"text.txt", head(kCubeMagic, 3, 3), " Not a \".CUBE\" file"},
  };
  for (const Row& row : rows) {
    const std::string path = writeBytes(row.name, row.bytes);
    std::string message;
    EXPECT_EQ(load(path, message), 1) << row.name;
    EXPECT_EQ(gErrorOccurred, 0) << row.name;
    EXPECT_EQ(message, row.message) << row.name;
    EXPECT_EQ(gCubeFileNumber, 0) << row.name;
    EXPECT_EQ(bytesOf(path), row.bytes) << row.name << ": a refused file is never written";
  }
  std::string message;
  EXPECT_EQ(load(folder + "missing.CUBE", message), 1);
  EXPECT_EQ(message, " File not found");
}

TEST_F(CubeLoadingTest, NoCubeChosenRefusesWithoutAMessage) {
  gCubeFolder.clear();
  gCubeFilePath.clear();
  // Neither 0 nor 1, so the check passes only if the load sets the status itself.
  int16_t status = 99;
  std::string message = "untouched";
  m007LoadCube(status, message);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message, "untouched");
}

TEST_F(CubeLoadingTest, AGoodCubeOpensAndHandsOutItsSettings) {
  const std::string path = writeCube("good.CUBE");
  gCube.Header.ActiveSubset = 5;  // beyond the one subset
  gCube.Header.BrushSubset = 4;
  // writeCube has already saved the file, so the out-of-range choices reach it only through this
  // second save.
  saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  const CubeRecord written = gCube;
  // With the record blanked, the values compared below must come from the file.
  gCube = CubeRecord{};
  std::string message;
  ASSERT_EQ(load(path, message), 0) << gErrorDescription;
  EXPECT_EQ(gErrorOccurred, 0);
  EXPECT_EQ(gCubeFileNumber, 1);
  EXPECT_EQ(gNoCubeOpen, 0);
  EXPECT_EQ(gOpenCubeFilePath, path);
  EXPECT_TRUE(gReadOnlyCubePath.empty());
  EXPECT_EQ(gCube.Notes, written.Notes);
  EXPECT_EQ(gCube.MeasureValues, written.MeasureValues);
  EXPECT_EQ(gCube.Header.Diagrams.Diagram1NewParts, 1);
  EXPECT_EQ(gCube.Header.Diagrams.Diagram4NewParts, 1);
  EXPECT_EQ(recordCount(), 3);
  EXPECT_EQ(dimensionCount(), 2);
  EXPECT_TRUE(singleMeasureCube());
  // The stored 5 comes back as 1, and the stored brush choice 4 as 0.
  EXPECT_EQ(activeSubset(), 1);
  EXPECT_EQ(brushSubset(), 0);
  ASSERT_EQ(gMeasureMaximums.UBound(), 1);
  EXPECT_EQ(gMeasureMaximums(1), 2.0f);
  EXPECT_EQ(gRecordDataDimensionCount, 1);
  // Later header rewrites go to the open file.
  gCube.Header.Choices.BaseMeasure = 1;
  rewriteCubeHeader(openCubeFile(), gCube.Header, gCubeHeaderLengthOnDisk);
}

}  // namespace
