// The Z measure's slice settings: the default record, loading and storing the working copies,
// and the working copies an opened cube's header gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../cube/cube_on_disk.h"
#include "cube/cube_loading.h"
#include "plots/zspace/slice_array_defaults.h"
#include "plots/zspace/zspace_settings.h"
#include "zspace_fixture.h"

namespace {

// Writes the record field by field, low byte first, so the result does not depend on the machine's
// byte order or on padding. Six settings and 36 cell entries of two bytes each make 84 bytes.
std::vector<uint8_t> bytesOf(const SliceArrayRecord& r) {
  std::vector<uint8_t> out;
  auto put = [&](int16_t v) {
    // The cast to unsigned comes before the shift so that a negative value gives its plain bit
    // pattern: -1 becomes FF FF.
    out.push_back(uint8_t(uint16_t(v) & 0xFF));
    out.push_back(uint8_t(uint16_t(v) >> 8));
  };
  for (int16_t v : {r.LayoutChoice, r.Rows, r.Columns, r.SliceMode, r.SliceCount, r.CellCount}) put(v);
  for (int32_t i = 1; i <= 36; ++i) put(r.CellSlices(i));
  return out;
}

TEST(SliceSettings, DefaultRecordBytes) {
  SliceArrayRecord r;
  // Filled with a value no default uses, so that entries 5 to 36 come out as zero only if the
  // default routine clears them itself.
  r.CellSlices.fill(9);
  m036DefaultSliceArrayRecord(r);
  std::vector<uint8_t> want = {2, 0, 2, 0, 2, 0, 0, 0, 4, 0, 4, 0, 1, 0, 2, 0, 3, 0, 4, 0};
  // The 20 bytes above cover the six settings and cells 1 to 4; the remaining 64 are the 32 unused
  // cell entries.
  want.resize(84, 0);
  EXPECT_EQ(bytesOf(r), want);
}

// Storing writes only as many cell entries as are in use. The working list holds 11 to 16 but its
// count is 3, so 11, 12 and 13 reach the record, and entries 4 to 6 keep the values stored before.
TEST(SliceSettings, StoreAfterFewerCellsKeepsTheLaterEntries) {
  installZCube({1, 2, 3}, 4, 0, 0);
  SliceArrayRecord& r = gCube.SliceArrays(3);
  r.CellCount = 6;
  for (int16_t i = 1; i <= 6; ++i) r.CellSlices(i) = i;
  useCurrentZSlice(2);
  m036GetSliceArrayData();
  HeaderArray<int16_t, 36> slices = sliceArrayInUse().CellSlices;
  for (int16_t i = 1; i <= 6; ++i) slices(i) = int16_t(10 + i);
  useSliceArrayCells(3, slices);
  storeSliceArrayData(r);
  EXPECT_EQ(r.CellCount, 3);
  const std::vector<int16_t> want = {11, 12, 13, 4, 5, 6};
  for (int16_t i = 1; i <= 6; ++i) EXPECT_EQ(r.CellSlices(i), want[size_t(i - 1)]) << i;
}

// Loading takes the slice count from the record and lowers the current slice only when it exceeds
// that count: 5 becomes 3, while 2 stays 2 on the second load.
TEST(SliceSettings, CurrentSliceAboveTheLoadedCountBecomesTheCount) {
  installZCube({1, 2, 3}, 4, 0, 0);
  gCube.SliceArrays(3).SliceCount = 3;
  useCurrentZSlice(5);
  m036GetSliceArrayData();
  EXPECT_EQ(zSliceCountInUse(), 3);
  EXPECT_EQ(currentZSliceInUse(), 3);
  useCurrentZSlice(2);
  m036GetSliceArrayData();
  EXPECT_EQ(currentZSliceInUse(), 2);
}

TEST(SliceSettings, AnOpenedCubeGivesItsSliceWorkingValuesAndItsBlock) {
  installZCube({1, 2, 3}, 4, 0, 0);
  gCube.Header.ZSpace.CurrentZSlice = 0;
  // Both working values are set to 0 first, so the expected ones can only come from the copy out
  // of the header.
  useZSliceCount(0);
  useCurrentZSlice(0);
  m007CopyCubeSettings();
  EXPECT_EQ(zSliceCountInUse(), gCube.Header.ZSpace.ZSliceCount);
  EXPECT_EQ(currentZSliceInUse(), 1);
  // The rest is read where it is stored: there is no copy to fall behind.
  EXPECT_EQ(&zSpaceSettings(), &gCube.Header.ZSpace);
  EXPECT_EQ(zSpaceSettings().ThreeDDataColour, 608);
}

// The header is a local one, not the open cube's, so this shows that the copy reads the header it
// is handed.
TEST(SliceSettings, HeaderGivesTheSliceWorkingValuesWithSliceZeroReadAsOne) {
  CubeHeaderRecord h;
  h.ZSpace.ZSliceCount = 6;
  h.ZSpace.CurrentZSlice = 0;
  zSpaceCopySettings(h);
  EXPECT_EQ(zSliceCountInUse(), 6);
  EXPECT_EQ(currentZSliceInUse(), 1);
  h.ZSpace.CurrentZSlice = 4;
  zSpaceCopySettings(h);
  EXPECT_EQ(currentZSliceInUse(), 4);
}

// Some windows ask for 1 and others for "not 0": a damaged value shows the current slice only
// in every one of them.
TEST(SliceSettings, ThreeDSliceOnlyIsAnyStoredValueButZero) {
  const struct {
    int16_t stored;
    bool sliceOnly;
  } cases[] = {{0, false}, {1, true}, {7, true}, {-1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ZSpaceBlock b;
    b.ThreeDCurrentSliceOnly = c.stored;
    EXPECT_EQ(threeDCurrentSliceOnly(b), c.sliceOnly);
  }
}

}  // namespace

// Each change of the Z-space settings is in the cube file when it returns, the shared choices
// that Based mode names included: the owners store, not the windows that call them.
struct ZSpaceOwnerStoreRow {
  const char* name;
  void (*change)();
  bool (*stored)(const CubeHeaderRecord& onDisk);
};

// Each row starts from Z measure 3, X measure 1, Y measure 2 and current slice 3. Hence a count of
// 1 must also pull the current slice down to 1, and the interchange must leave Z at 1 and X at 3,
// in the block and in the shared choices alike.
const ZSpaceOwnerStoreRow kZSpaceOwnerStores[] = {
    {"slice count", [] { setZSliceCount(7); },
     [](const CubeHeaderRecord& h) { return h.ZSpace.ZSliceCount == 7; }},
    {"slice count below the current slice", [] { setZSliceCount(1); },
     [](const CubeHeaderRecord& h) { return h.ZSpace.ZSliceCount == 1 && h.ZSpace.CurrentZSlice == 1; }},
    {"Based X measure from a list", [] { zSpaceChooseMeasure(1, 3); },
     [](const CubeHeaderRecord& h) { return h.ZSpace.ZSpaceXMeasure == 3 && h.Choices.BaseMeasure == 3; }},
    {"Based Z and X interchanged", [] { zSpaceInterchange(ZSpaceSwap::ZX); },
     [](const CubeHeaderRecord& h) {
       return h.ZSpace.ZMeasure == 1 && h.ZSpace.ZSpaceXMeasure == 3 && h.Choices.RunningMeasure == 1 &&
              h.Choices.BaseMeasure == 3;
     }},
    {"Local mode", [] { zSpaceChooseMode(1); },
     [](const CubeHeaderRecord& h) { return h.ZSpace.ZSpaceMeasureMode == 1; }},
    {"Local Y measure leaves the shared choices", [] {
       // The mode has to change first: in Based mode the choice would go to the shared measures,
       // whereas in Local mode FixedMeasure must still be 2 afterwards.
       zSpaceChooseMode(1);
       zSpaceChooseMeasure(2, 1);
     },
     [](const CubeHeaderRecord& h) { return h.ZSpace.ZSpaceLocalYMeasure == 1 && h.Choices.FixedMeasure == 2; }},
};

TEST(SliceSettings, EachChangeOfTheBlockIsInTheCubeFileAtOnce) {
  for (const ZSpaceOwnerStoreRow& row : kZSpaceOwnerStores) {
    SCOPED_TRACE(row.name);
    installZCube({1, 2, 3, 4, 5, 6, 7, 8}, 4, 0, 0);
    MeasureChoiceBlock choices = gCube.Header.Choices;
    choices.RunningMeasure = 3;
    choices.BaseMeasure = 1;
    choices.FixedMeasure = 2;
    gCube.Header.Choices = choices;
    // The current slice exists in the header and as a working value; both are set, so that the row
    // that lowers the count starts from a consistent 3.
    gCube.Header.ZSpace.CurrentZSlice = 3;
    useCurrentZSlice(3);
    m024SetZMeasures();
    const std::string path = perTestCubePath("zspace-owner-");
    // The cube must be open from a real file before the change, since the change itself has to
    // store into it.
    writeAndOpenCube(path);
    row.change();
    // Read back while the cube is still open, so a store that happened only on closing would not
    // pass. The cube is let go before its file is removed.
    const CubeRecord onDisk = readCubeOnDisk(path);
    forgetOpenCube();
    std::filesystem::remove(path);
    // Comparing whole blocks catches a field changed in memory but not stored. That alone would
    // also pass if the change did nothing, which is why the row's own check follows.
    EXPECT_EQ(onDisk.Header.ZSpace, gCube.Header.ZSpace);
    EXPECT_EQ(onDisk.Header.Choices, gCube.Header.Choices);
    EXPECT_TRUE(row.stored(onDisk.Header));
  }
}
