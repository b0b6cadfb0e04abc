#include "cube/cube_saving.h"

#include "cube_loading_support.h"

namespace {

CubeRecord reread(const std::string& path) {
  RecordFile file = RecordFile::open(path, RecordFile::Access::ReadOnly);
  CubeRecord onDisk;
  readCubeFile(file, onDisk);
  return onDisk;
}

TEST_F(CubeLoadingTest, AHeaderSaveKeepsEverythingBehindTheHeader) {
  const std::string path = writeCube("one.CUBE");
  std::string message;
  ASSERT_EQ(load(path, message), 0);
  const auto sizeBefore = std::filesystem::file_size(path);

  gCube.Header.SampleChoice = 3;
  saveCubeHeader();
  EXPECT_EQ(std::filesystem::file_size(path), sizeBefore);
  EXPECT_TRUE(reread(path) == gCube);
}

// The partition part name is the header's one field of varying length: a header rewrite would
// overwrite the notes and arrays behind it, so the whole record goes instead.
TEST_F(CubeLoadingTest, AHeaderOfANewLengthIsSavedWithTheWholeRecord) {
  const std::string path = writeCube("one.CUBE");
  std::string message;
  ASSERT_EQ(load(path, message), 0);

  gCube.Header.PartitionSelectedPartName += "A much longer part name";
  saveCubeHeader();
  EXPECT_TRUE(reread(path) == gCube);
  EXPECT_EQ(gCubeHeaderLengthOnDisk, cubeHeaderLength(gCube.Header));

  gCube.Header.SampleChoice = 2;
  saveCubeHeader();
  EXPECT_TRUE(reread(path) == gCube);
}

TEST_F(CubeLoadingTest, SavingWithoutAnOpenCubeWritesNothing) {
  forgetCube();
  saveCubeHeader();
  saveWholeCube();
  EXPECT_TRUE(std::filesystem::is_empty(root / "data"));
}

}  // namespace
