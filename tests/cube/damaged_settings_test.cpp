// Settings of a damaged cube that the reader admits but the plots cannot use as they stand: the
// loader brings each into range, in the header the plots read as well as in its working copy,
// and the cube opens without an error.

#include <functional>

#include "cube_loading_support.h"

namespace {

struct DamagedSettingCase {
  const char* name;
  std::function<void(CubeHeaderRecord&)> damage;
  std::function<void(const CubeHeaderRecord&)> expect;
};

const DamagedSettingCase kDamagedSettingCases[] = {
    {"active subset 0 is the Universal Subset", [](CubeHeaderRecord& h) { h.ActiveSubset = 0; },
     [](const CubeHeaderRecord& h) {
       EXPECT_EQ(h.ActiveSubset, 1);
       EXPECT_EQ(gActiveSubset, 1);
     }},
    {"active subset beyond the count is the Universal Subset",
     [](CubeHeaderRecord& h) { h.ActiveSubset = 7; },
     [](const CubeHeaderRecord& h) {
       EXPECT_EQ(h.ActiveSubset, 1);
       EXPECT_EQ(gActiveSubset, 1);
     }},
    {"brush subset beyond the count is none", [](CubeHeaderRecord& h) { h.BrushSubset = 40; },
     [](const CubeHeaderRecord& h) {
       EXPECT_EQ(h.BrushSubset, 0);
       EXPECT_EQ(gBrushSubset, 0);
     }},
    {"separation dimension 0 is dimension 1", [](CubeHeaderRecord& h) { h.SeparationDimension = 0; },
     [](const CubeHeaderRecord& h) {
       EXPECT_EQ(h.SeparationDimension, 1);
       EXPECT_EQ(gSeparationDimension, 1);
     }},
    {"Q Separation Array dimension 0 is dimension 1",
     [](CubeHeaderRecord& h) { h.UniArrayDimension = 0; },
     [](const CubeHeaderRecord& h) {
       EXPECT_EQ(h.UniArrayDimension, 1);
       EXPECT_EQ(gUniArrayDimension, 1);
     }},
};

TEST_F(CubeLoadingTest, DamagedSettingsAreBroughtIntoRange) {
  for (const DamagedSettingCase& c : kDamagedSettingCases) {
    SCOPED_TRACE(c.name);
    buildCube(threeRecordImport());
    c.damage(gCube.Header);
    const std::string path = folder + "Damaged.CUBE";
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    forgetOpenCube();
    std::string message;
    ASSERT_EQ(load(path, message), 0) << message;
    EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription;
    c.expect(gCube.Header);
    forgetOpenCube();
  }
}

// A sound cube keeps its settings as stored.
TEST_F(CubeLoadingTest, SoundSettingsAreKept) {
  buildCube(threeRecordImport());
  gCube.Header.SeparationDimension = 2;
  gCube.Header.UniArrayDimension = 2;
  const CubeHeaderRecord stored = gCube.Header;
  const std::string path = folder + "Sound.CUBE";
  saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  forgetOpenCube();
  std::string message;
  ASSERT_EQ(load(path, message), 0) << message;
  EXPECT_EQ(gCube.Header, stored);
}

}  // namespace
