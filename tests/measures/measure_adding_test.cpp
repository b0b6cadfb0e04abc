// Adding the pending values as a new measure, read back from the file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "../cube/cube_test_support.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "measures/defined_measure.h"
#include "measures/measure_adding.h"
#include "records/record_file.h"

namespace {

// Builds a cube of three records and two measures, writes it to a file and reopens it for reading
// and writing, since adding a measure changes the open file as well as memory.
class MeasureAdding : public testing::Test {
protected:
  void SetUp() override {
    ImportFixture f;
    f.records = 3;
    f.dimensions = {{"Site", 2, {"A", "B", "A"}}};
    f.measures = {{"Rain", 0, {1, 2, 3}}, {"Rate", 0, {4, 5, 6}}};
    f.install();
    m007BuildCCC(takeImportedTable());
    // The process number and test name keep tests that run at the same time from sharing a file.
    path = (std::filesystem::temp_directory_path() /
            ("measure-adding-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name() + ".cub"))
               .string();
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    openCubeFile() = RecordFile::open(path, RecordFile::Access::ReadWrite);
    // Taken from the header just written, before adding a measure can change its length, so that
    // it describes the file as it stands.
    gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
  }
  void TearDown() override {
    openCubeFile().close();
    std::filesystem::remove(path);
  }
  // Reads through a second, read-only handle, so the checks see what reached the file and not what
  // is in memory.
  CubeRecord onDisk() const {
    CubeRecord c;
    readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), c);
    return c;
  }
  std::string path;
};

TEST_F(MeasureAdding, AppendsPendingValuesAsLastMeasure) {
  gGeneratedValues.ReDim(1, 3);
  gGeneratedValues(1) = 0.5f;
  gGeneratedValues(2) = kInvalidValue;
  gGeneratedValues(3) = 2.5f;
  // The limits are given by hand and leave out the invalid second value; the added measure has to
  // carry them over as they are.
  gDefinedMeasureMinimum = 0.5f;
  gDefinedMeasureMaximum = 2.5f;
  gDefinedMeasureUnit = "mm";
  gDefinedMeasureDescription = "";
  gDefinedMeasureName = "Ratio";
  EXPECT_EQ(m023NewMeasureNameRefusal("Ratio"), "");
  m023LockedAddFMeasure();
  const CubeRecord c = onDisk();
  ASSERT_EQ(c.Header.MeasureCount, 3);
  EXPECT_EQ(measureCount(), 3);
  EXPECT_EQ(c.MeasureNames(3), "Ratio");
  EXPECT_EQ(c.MeasureScaleSpecs(3), "0");
  EXPECT_EQ(c.MeasureUnits(3), "mm");
  EXPECT_EQ(c.MeasureMinimums(3), 0.5f);
  EXPECT_EQ(c.MeasureMaximums(3), 2.5f);
  EXPECT_EQ(c.MeasureValues(1, 3), 0.5f);
  EXPECT_EQ(c.MeasureValues(2, 3), kInvalidValue);
  EXPECT_EQ(c.MeasureValues(3, 3), 2.5f);
  // The old columns stay where they were.
  EXPECT_EQ(c.MeasureValues(3, 1), 3.0f);
  EXPECT_EQ(c.MeasureValues(1, 2), 4.0f);
  EXPECT_EQ(c.MeasureNames(2), "Rate");
}

TEST_F(MeasureAdding, NamesAreCheckedInUpperCase) {
  // The stored name is Rate, so a difference in case alone does not make a name new.
  EXPECT_EQ(m023NewMeasureNameRefusal("RATE"), " This is the name of an existing measure");
  EXPECT_EQ(m023NewMeasureNameRefusal(""), " You must enter new measure name");
  EXPECT_EQ(m023NewMeasureNameRefusal("Site"), "");  // dimension names are not compared
}

}  // namespace
