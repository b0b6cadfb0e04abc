#include "cube/cube_saving.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "cube/cube_file.h"
#include "cube/measure_choices.h"
#include "cube/open_cube.h"
#include "platform/runtime/errors.h"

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

// A store whose bytes are the cube's own writes nothing, whichever way it goes (a window closed
// after a change that was stored already, a setting set to what it was): the cube keeps its inode
// and its times, and backup and sync tools and another instance see no write.
struct NothingNewCase {
  const char* name;
  void (*change)();  // a change stored before, whose store is then made again; none: none
  void (*store)();
};

void storeAnotherSampleChoiceWhole() {
  gCube.Header.SampleChoice = int16_t(gCube.Header.SampleChoice == 2 ? 3 : 2);
  saveWholeCube();
}

const NothingNewCase kNothingNew[] = {
    {"a whole write", nullptr, [] { saveWholeCube(); }},
    {"a whole write showing its progress", nullptr, [] { saveWholeCubeShowingProgress([](uint64_t, uint64_t) {}); }},
    {"a header store", nullptr, [] { saveCubeHeader(); }},
    {"a part's store", nullptr, [] { saveCubeParts({CubePart::MeasureNames}); }},
    {"a whole write again after a change stored whole", &storeAnotherSampleChoiceWhole, [] { saveWholeCube(); }},
};

TEST_F(CubeLoadingTest, AStoreOfTheCubesOwnBytesWritesNothing) {
  for (const NothingNewCase& c : kNothingNew) {
    SCOPED_TRACE(c.name);
    const std::string path = writeCube("same.CUBE");
    std::string message;
    ASSERT_EQ(load(path, message), 0) << message;
    if (c.change) c.change();
    struct stat before {}, after {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    const std::string bytes = fileBytesOf(path);
    ::usleep(20000);  // a write now would give the file another change time
    c.store();
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(fileBytesOf(path), bytes);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the cube was replaced";
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec) << "the cube was written";
    EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec) << "the cube was written";
    forgetOpenCube();
  }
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
  EXPECT_TRUE(rewriteCubeParts(openCubeFile(), gCube, {CubePart::DimenActiveRecordCounts},
                               gCubeMeasureValuesOffsetOnDisk));
  saveDimenActiveRecordCounts();
  const std::string inPlace = fileBytesOf(path);
  EXPECT_TRUE(reread(path) == gCube);
  saveWholeCube();
  EXPECT_EQ(inPlace == fileBytesOf(path), true);

  // Longer columns of counts would overwrite the measure values behind them in place.
  const auto size = std::filesystem::file_size(path);
  counts.ReDim(1, counts.UBound(1) + 1, counts.LBound(2), counts.UBound(2));
  EXPECT_FALSE(rewriteCubeParts(openCubeFile(), gCube, {CubePart::DimenActiveRecordCounts},
                                gCubeMeasureValuesOffsetOnDisk));
  EXPECT_EQ(fileBytesOf(path), inPlace);
  saveDimenActiveRecordCounts();
  EXPECT_EQ(std::filesystem::file_size(path), size + 4 * size_t(counts.Count(2)));
}

// ---- a setting writes only its own part of the record ----

// The bytes this process has handed to write calls so far.
uint64_t bytesWrittenByProcess() {
  std::ifstream io("/proc/self/io");
  std::string key;
  uint64_t value = 0;
  while (io >> key >> value)
    if (key == "wchar:") return value;
  ADD_FAILURE() << "/proc/self/io holds no wchar line";
  return 0;
}

ino_t inodeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_ino;
}

// The file a whole write of gCube gives, beside `path`.
std::string wholeWriteBytes(const std::string& path) {
  const std::string other = path + ".whole";
  saveFileAtomic(other, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  std::string bytes = fileBytesOf(other);
  std::filesystem::remove(other);
  return bytes;
}

struct PartSettingCase {
  const char* name;
  std::vector<CubePart> parts;
  void (*change)(CubeRecord&);
  bool keepsLength;  // else the record from the part on is written, and nothing before it
};

const PartSettingCase kPartSettings[] = {
    {"separation array (Q Separation Array, W159 Active)", {CubePart::SepArrays},
     [](CubeRecord& c) { c.SepArrays(1).CellCount = 4; }, true},
    {"univariate array", {CubePart::UniArrays}, [](CubeRecord& c) { c.UniArrays(1).CellCount = 3; }, true},
    {"slice array", {CubePart::SliceArrays}, [](CubeRecord& c) { c.SliceArrays(1).SliceCount = 7; }, true},
    {"separations", {CubePart::Separations}, [](CubeRecord& c) { c.Separations(1).SelectedSlot = 2; }, true},
    {"reduced range", {CubePart::MeasureRanges},
     [](CubeRecord& c) {
       c.MeasureRangeReduced(1) = 1;
       c.MeasureReducedMinimums(1) = 2;
     },
     true},
    {"active counts", {CubePart::DimenActiveRecordCounts},
     [](CubeRecord& c) { c.DimenActiveRecordCounts(1, 1) += 1; }, true},
    {"scale spec of the same length", {CubePart::MeasureScaleSpecs},
     [](CubeRecord& c) { c.MeasureScaleSpecs(1) = "7"; }, true},
    {"scale spec of another length", {CubePart::MeasureScaleSpecs},
     [](CubeRecord& c) { c.MeasureScaleSpecs(1) = "3,1,5"; }, false},
    {"brush box", {CubePart::Subsets}, [](CubeRecord& c) { c.Subsets(1).RegionXLow = 1.5f; }, true},
    {"subset and its values of another length", {CubePart::Subsets, CubePart::SubsetValueStrings},
     [](CubeRecord& c) {
       c.Subsets(1).RecordCount = 2;
       c.SubsetValueStrings(1) = "a longer value string";
     },
     false},
    {"measure name of the same length", {CubePart::MeasureNames},
     [](CubeRecord& c) { c.MeasureNames(1)[0] = c.MeasureNames(1)[0] == 'Q' ? 'R' : 'Q'; }, true},
    {"measure name of another length", {CubePart::MeasureNames},
     [](CubeRecord& c) { c.MeasureNames(1) += " and more"; }, false},
};

// Each setting's save keeps the open file (no copy renamed over it), writes the header and its
// part (or, for a part of another length, the short rest of the record from it), and leaves the
// bytes a whole write of the same record gives.
TEST_F(CubeLoadingTest, EachSettingWritesOnlyItsOwnPart) {
  for (const PartSettingCase& c : kPartSettings) {
    SCOPED_TRACE(c.name);
    const std::string path = writeCube("parts.CUBE");
    std::string message;
    ASSERT_EQ(load(path, message), 0) << message;
    const ino_t inode = inodeOf(path);
    c.change(gCube);
    uint64_t allowed = gCubeHeaderLengthOnDisk;
    if (c.keepsLength) {
      for (CubePart p : c.parts) allowed += cubePartsLength(gCube, p, CubePart(int(p) + 1));
    } else {
      allowed += cubePartsLength(gCube, c.parts.front(), CubePart::End);
    }
    const uint64_t before = bytesWrittenByProcess();
    saveCubeParts(c.parts);
    const uint64_t written = bytesWrittenByProcess() - before;
    EXPECT_EQ(inodeOf(path), inode) << "the file was replaced";
    EXPECT_LE(written, allowed);
    EXPECT_LT(written, std::filesystem::file_size(path));
    EXPECT_EQ(fileBytesOf(path) == wholeWriteBytes(path), true) << "the file differs from a whole write";
    EXPECT_TRUE(reread(path) == gCube);
    forgetOpenCube();
  }
}

// A part whose new length would move the per-record data, or a file not laid out as the record
// in memory, takes the whole write, which replaces the file.
TEST_F(CubeLoadingTest, APartThatWouldMoveTheRecordsTakesTheWholeWrite) {
  const std::string path = writeCube("moved.CUBE");
  std::string message;
  ASSERT_EQ(load(path, message), 0) << message;
  const ino_t inode = inodeOf(path);
  gCube.Notes = std::string(gCube.Notes.size(), 'n');
  saveCubeParts({CubePart::Notes});  // a note of the same length is written over the old one
  EXPECT_EQ(inodeOf(path), inode);
  gCube.Notes += " and a longer note";
  saveCubeParts({CubePart::Notes});
  EXPECT_NE(inodeOf(path), inode) << "a note of another length moves the records: whole write";
  EXPECT_TRUE(reread(path) == gCube);

  // Where the file does not hold the measure values where they were last written, nothing is
  // written in place.
  gCube.SliceArrays(1).CellCount = 5;
  const uint64_t at = gCubeMeasureValuesOffsetOnDisk;
  EXPECT_FALSE(rewriteCubeParts(openCubeFile(), gCube, {CubePart::SliceArrays}, at + 1));
  EXPECT_FALSE(rewriteCubeParts(openCubeFile(), gCube, {CubePart::SliceArrays}, 0));
  EXPECT_TRUE(rewriteCubeParts(openCubeFile(), gCube, {CubePart::SliceArrays}, at));
}

// A write that fails leaves a cube that opens, as it was, and names the file; for a part of
// another length too, whose old end is put back.
TEST_F(CubeLoadingTest, AFailedWriteOfAPartLeavesACubeThatOpens) {
  for (const PartSettingCase& c : kPartSettings) {
    SCOPED_TRACE(c.name);
    const std::string path = writeCube("failing.CUBE");
    std::string message;
    ASSERT_EQ(load(path, message), 0) << message;
    const std::string before = fileBytesOf(path);
    const CubeRecord old = gCube;
    c.change(gCube);
    SaveOptions failing;
    failing.failOnWrite = 1;
    try {
      rewriteCubeParts(openCubeFile(), gCube, c.parts, gCubeMeasureValuesOffsetOnDisk, failing);
      ADD_FAILURE() << "the write did not fail";
    } catch (const RuntimeError& e) {
      EXPECT_NE(e.Source.find("failing.CUBE"), std::string::npos) << e.Source;
    }
    EXPECT_EQ(fileBytesOf(path) == before, true);
    EXPECT_TRUE(reread(path) == old);
    forgetOpenCube();
  }
}

// The parts' lengths are worked out from the arrays' counts; they must add up to what a whole
// write gives, texts outside ASCII and slides with their notes included, and the measure values
// must begin where the reader finds them.
TEST_F(CubeLoadingTest, ThePartsAddUpToTheWholeRecord) {
  buildCube(threeRecordImport());
  gCube.MeasureNames(1) = "Umsätze";
  gCube.Notes = "Notes with ü and €";
  gCube.Header.Partition.PartitionSelectedPartName = "Teil é";
  gCube.Header.SlideCount = 1;
  gCube.Slides.ReDim(1, 1);
  gCube.Slides(1).Notes = "A slide's notes, café";
  gCube.Slides(1).Header.Partition.PartitionSelectedPartName = "Größe";
  RecordWriter whole;
  writeCubeRecord(whole, gCube);
  EXPECT_EQ(cubePartsLength(gCube, CubePart::Header, CubePart::End), whole.size());
  RecordReader r(whole.bytes(), "parts.CUBE");
  CubeRecord read;
  uint64_t measureValuesAt = 0;
  readCubeRecord(r, read, &measureValuesAt);
  EXPECT_EQ(cubeMeasureValuesOffset(gCube), measureValuesAt);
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

// Where the cube's file system cannot exchange two names in one step, a whole write's new file takes
// the cube's name by a plain rename after a last look, and a file another program puts there in the
// moment between is replaced unseen: the first such store of the cube says so, naming the cube, in
// place of the word that takes an earlier store's notice away; the stores after it say nothing.
// Where the names are exchanged, nothing is said.
TEST_F(CubeLoadingTest, AWholeWriteWithoutTheExchangeSaysOnceThatItsLastMomentIsUnseen) {
  struct Mode {
    const char* name;
    bool noExchange;
  };
  const Mode modes[] = {{"names exchanged", false}, {"a file system that cannot exchange names", true}};
  static std::vector<std::string> notices;
  static int forgotten;
  gCubeStoredWithoutExchange = [](const std::string& notice) { notices.push_back(notice); };
  gCubeChangeStored = [] { ++forgotten; };
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    const std::string path = writeCube(mode.noExchange ? "stick.CUBE" : "disk.CUBE");
    std::string message;
    ASSERT_EQ(load(path, message), 0) << message;
    notices.clear();
    forgotten = 0;
    gWholeCubeSaveOptions.noExchange = mode.noExchange;
    for (const int16_t sample : {2, 3, 2}) {
      gCube.Header.SampleChoice = sample;
      saveWholeCube();
      EXPECT_EQ(reread(path).Header.SampleChoice, sample);
    }
    gWholeCubeSaveOptions = SaveOptions{};
    ASSERT_EQ(notices.size(), mode.noExchange ? 1u : 0u);
    EXPECT_EQ(forgotten, mode.noExchange ? 2 : 3);
    if (mode.noExchange) {
      EXPECT_NE(notices[0].find("\"stick.CUBE\""), std::string::npos) << notices[0];
      EXPECT_NE(notices[0].find("replaced unseen"), std::string::npos) << notices[0];
    }
    forgetOpenCube();
  }
  gCubeStoredWithoutExchange = nullptr;
  gCubeChangeStored = nullptr;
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
