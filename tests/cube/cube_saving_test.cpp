#include "cube/cube_saving.h"

#include <fstream>
#include <iterator>

#include "cube/cube_file.h"
#include "cube/open_cube.h"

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

  gCube.Header.Partition.PartitionSelectedPartName += "A much longer part name";
  saveCubeHeader();
  EXPECT_TRUE(reread(path) == gCube);
  EXPECT_EQ(gCubeHeaderLengthOnDisk, cubeHeaderLength(gCube.Header));

  gCube.Header.SampleChoice = 2;
  saveCubeHeader();
  EXPECT_TRUE(reread(path) == gCube);
}

std::string fileBytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Recounting the active records per value rewrites them in place on a cube of any size; the file
// must be what a whole write gives, and counts of another shape must take the whole write.
TEST_F(CubeLoadingTest, ActiveRecordCountsAreRewrittenInPlaceOrWhole) {
  const std::string path = writeCube("one.CUBE");
  std::string message;
  ASSERT_EQ(load(path, message), 0);
  VbArray2<int32_t>& counts = gCube.DimenActiveRecordCounts;
  ASSERT_TRUE(counts.IsAllocated());
  counts(counts.LBound(1), counts.LBound(2)) += 7;
  gCube.Header.SampleChoice = 1;
  EXPECT_TRUE(rewriteCubeDimenActiveRecordCounts(openCubeFile(), gCube));
  saveDimenActiveRecordCounts();
  const std::string inPlace = fileBytesOf(path);
  EXPECT_TRUE(reread(path) == gCube);
  saveWholeCube();
  EXPECT_EQ(inPlace == fileBytesOf(path), true);

  // Longer columns of counts would overwrite the measure values behind them in place.
  const auto size = std::filesystem::file_size(path);
  counts.ReDim(1, counts.UBound(1) + 1, counts.LBound(2), counts.UBound(2));
  EXPECT_FALSE(rewriteCubeDimenActiveRecordCounts(openCubeFile(), gCube));
  EXPECT_EQ(fileBytesOf(path), inPlace);
  saveDimenActiveRecordCounts();
  EXPECT_EQ(std::filesystem::file_size(path), size + 4 * size_t(counts.Count(2)));
}

TEST_F(CubeLoadingTest, SavingWithoutAnOpenCubeWritesNothing) {
  forgetOpenCube();
  saveCubeHeader();
  saveWholeCube();
  EXPECT_TRUE(std::filesystem::is_empty(root / "data"));
}

}  // namespace
