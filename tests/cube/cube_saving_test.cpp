#include "cube/cube_saving.h"

#include <fstream>
#include <iterator>

#include "cube/cube_file.h"
#include "cube/measure_choices.h"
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

// ---- the shared measure and dimension choices ----

struct MeasureChoiceSetterCase {
  const char* name;
  void (*set)(int16_t);
  int16_t MeasureChoiceBlock::*field;
  int16_t value;  // differs from the three-record cube's default, and is in range for it
};

const MeasureChoiceSetterCase kMeasureChoiceSetters[] = {
    {"base measure", &setBaseMeasure, &MeasureChoiceBlock::BaseMeasure, 0},
    {"fixed measure", &setFixedMeasure, &MeasureChoiceBlock::FixedMeasure, 0},
    {"running measure", &setRunningMeasure, &MeasureChoiceBlock::RunningMeasure, 0},
    {"base vertical", &setBaseVertical, &MeasureChoiceBlock::BaseVertical, 1},
    {"free mode", &setFreeMode, &MeasureChoiceBlock::FreeMode, 1},
    {"separation dimension", &setSeparationDimension, &MeasureChoiceBlock::SeparationDimension, 2},
    {"scale mode", &setScaleMode, &MeasureChoiceBlock::ScaleMode, 2},
};

// Each setter reaches the file at once and changes nothing else there.
TEST_F(CubeLoadingTest, EachMeasureChoiceSetterStoresTheHeaderAtOnce) {
  for (const MeasureChoiceSetterCase& c : kMeasureChoiceSetters) {
    const std::string path = writeCube("choices.CUBE");
    std::string message;
    ASSERT_EQ(load(path, message), 0) << c.name << ": " << message;
    ASSERT_NE(measureChoices().*c.field, c.value) << c.name;
    MeasureChoiceBlock expected = measureChoices();
    expected.*c.field = c.value;
    c.set(c.value);
    EXPECT_EQ(measureChoices(), expected) << c.name;
    EXPECT_EQ(reread(path).Header.Choices, expected) << c.name;
    // The values in use follow their setters.
    EXPECT_EQ(separationDimensionInUse(), expected.SeparationDimension) << c.name;
    EXPECT_EQ(scaleModeInUse(), expected.ScaleMode) << c.name;
    forgetOpenCube();
  }
}

// The values in use are what a drawing uses without storing: no header save writes them, and
// taking a cube's settings puts the stored ones back in use.
TEST_F(CubeLoadingTest, TheChoicesInUseAreNeverStored) {
  const std::string path = writeCube("in-use.CUBE");
  std::string message;
  ASSERT_EQ(load(path, message), 0) << message;
  const MeasureChoiceBlock stored = measureChoices();
  useSeparationDimension(2);
  {
    const ScaleModeInUse cubeScale(2);
    EXPECT_EQ(scaleModeInUse(), 2);
    saveCubeHeader();
  }
  EXPECT_EQ(scaleModeInUse(), stored.ScaleMode) << "the guard gives the mode in use back";
  EXPECT_EQ(separationDimensionInUse(), 2);
  EXPECT_EQ(measureChoices(), stored);
  EXPECT_EQ(reread(path).Header.Choices, stored);
  try {
    const ScaleModeInUse cubeScale(1);
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(scaleModeInUse(), stored.ScaleMode) << "also when the drawing fails";
  takeStoredMeasureChoices();
  EXPECT_EQ(separationDimensionInUse(), stored.SeparationDimension);
}

// A matrix click changes the choice first and stores it as its last step.
TEST_F(CubeLoadingTest, AChangedChoiceReachesTheFileWithItsStore) {
  const std::string path = writeCube("changed.CUBE");
  std::string message;
  ASSERT_EQ(load(path, message), 0) << message;
  const MeasureChoiceBlock before = measureChoices();
  MeasureChoiceBlock choices = before;
  choices.BaseVertical = 1;
  choices.BaseMeasure = 0;
  changeMeasureChoices(choices);
  EXPECT_EQ(measureChoices(), choices);
  EXPECT_EQ(reread(path).Header.Choices, before);
  storeMeasureChoices();
  EXPECT_EQ(reread(path).Header.Choices, choices);
}

}  // namespace
