/*
 * Checks what becomes of an open cube when another load fails, and when it is closed. The first
 * test loads a good cube, tries two bad files over it with a header rewrite after each, then reads
 * the good file back from disk.
 */
#include "cube_loading_support.h"

namespace {

// A refused or unreadable file leaves the open cube as it was: file, paths, record, and the
// next header rewrite still lands in the old file.
TEST_F(CubeLoadingTest, PreviousCubeStaysOpenAfterARefusalOrADamagedFile) {
  const std::string good = writeCube("good.CUBE");
  std::string message;
  ASSERT_EQ(load(good, message), 0);
  const CubeRecord before = gCube;

  Bytes later;
  later.i32(kCubeMagic).i16(3).i16(4).zeros(64);
  std::vector<uint8_t> truncated = bytesOf(good);
  truncated.resize(truncated.size() / 2);
  struct Row {
    const char* name;
    std::vector<uint8_t> bytes;
    // A refusal gives status 1 and raises no error; the file cut in half gives status 0 and sets
    // gErrorOccurred, so status 0 alone does not mean that a cube was loaded.
    int16_t status;
    int16_t errorOccurred;
  } rows[] = {{"later.CUBE", later.b, 1, 0}, {"half.CUBE", truncated, 0, 1}};
  for (const Row& row : rows) {
    const std::string path = writeBytes(row.name, row.bytes);
    EXPECT_EQ(load(path, message), row.status) << row.name;
    EXPECT_EQ(gErrorOccurred, row.errorOccurred) << row.name;
    EXPECT_EQ(gCubeFileNumber, 1) << row.name;
    // The load helper has already put the new path in gCubeFilePath, so gOpenCubeFilePath tells
    // which file is open.
    EXPECT_EQ(gOpenCubeFilePath, good) << row.name;
    EXPECT_EQ(openCubeFile().path(), good) << row.name;
    EXPECT_TRUE(gCube == before) << row.name;

    gCube.Header.Choices.BaseMeasure = 1;
    rewriteCubeHeader(openCubeFile(), gCube.Header, gCubeHeaderLengthOnDisk);
    EXPECT_EQ(bytesOf(path), row.bytes) << row.name << ": the old header went to the refused file";
  }
  if (true) {
    RecordFile reopened = RecordFile::open(good, RecordFile::Access::ReadOnly);
    CubeRecord onDisk;
    readCubeFile(reopened, onDisk);
    EXPECT_EQ(onDisk.Header.Choices.BaseMeasure, 1);
  }
}

TEST_F(CubeLoadingTest, ClosingForgetsTheCube) {
  const std::string good = writeCube("good.CUBE");
  std::string message;
  ASSERT_EQ(load(good, message), 0);
  m007CloseCube();
  EXPECT_FALSE(openCubeFile().isOpen());
  EXPECT_EQ(gCubeFileNumber, 0);
  EXPECT_EQ(gNoCubeOpen, 1);
  EXPECT_TRUE(gCubeFilePath.empty());
  EXPECT_TRUE(gOpenCubeFilePath.empty());
}

}  // namespace
