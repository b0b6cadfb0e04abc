// Two instances of the program on one cube, each a process of its own: an open writes nothing, so
// that the other's next store finds the file as it read it; a store that finds another's change
// asks only where the two cannot be put together (one field changed by both, or a layout), naming
// what the other really changed; and after No the cube in memory is the one the file holds.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../support/copied_back.h"
#include "brushing/separation_counts.h"
#include "cube/cube_saving.h"
#include "cube/measure_choices.h"
#include "cube/open_cube.h"
#include "cube/slide_buffer.h"
#include "measures/defined_measure.h"
#include "measures/measure_adding.h"
#include "measures/measure_removal.h"
#include "partitions/partition_dimension.h"
#include "partitions/partition_operations.h"
#include "partitions/partition_state.h"
#include "plots/zspace/slice_array.h"
#include "plots/zspace/z_intervals.h"
#include "subsets/brush_subsets.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text.h"
#include "subsets/dimension_dependencies.h"
#include "subsets/dimension_removal.h"
#include "subsets/index_set_creation.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_operations.h"
#include "subsets/subset_storage.h"
#include "workspaces/slides.h"

#include "../support/region_subset.h"
#include "../support/appended_measure.h"
#include "../support/appended_slide.h"
#include "cube_loading_support.h"

namespace {

// Two parts of a three-record cube, "low" (records 1 and 3) and "high" (record 2), as a partition
// turned into a dimension hands them over.
struct LowHighParts {
  VbArray<std::string> names = VbArray<std::string>(1, 2);
  VbArray<int16_t> parts = VbArray<int16_t>(1, 3);
  VbArray<int32_t> counts = VbArray<int32_t>(1, 2);
  LowHighParts() {
    names(1) = "low";
    names(2) = "high";
    parts(1) = 1;
    parts(2) = 2;
    parts(3) = 1;
    counts(1) = 2;
    counts(2) = 1;
  }
};

// The cube's times in nanoseconds: the modification time and the change time, which every write
// of its bytes moves, even of the bytes that were there.
struct FileTimes {
  int64_t modified = 0, changed = 0;
  bool operator==(const FileTimes&) const = default;
};
FileTimes timesOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return {int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
          int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

ImportFixture sharedCubeImport() {
  ImportFixture f = threeRecordImport();
  f.measures.push_back({"Height", 0, {10.0f, 20.0f, kMissingValue}});
  return f;
}

// A subset added at the end, as a brush box adds one, and the whole record written.
void addSubsetNamed(const std::string& name) {
  addRegionSubset(gCube, name);
  saveWholeCube();
}

// What each instance does: the other one in a process of its own, which opens the cube itself;
// this one with the cube it read before the other started.
enum class Step {
  OpenOnly, RenameMeasure1, RenameMeasure2, SetUnit1, AddSubset, UnchangedHeader,
  RemoveSubset2,    // the cube starts with a second subset, which this step removes
  ActivateSubset2,  // the second subset made the active one
  SampleSize3,      // a view setting that names no subset
  AddSubsetRenamingMeasure1,  // a subset added and measure 1 renamed, stored in one write
  BuildAnotherCube,           // the cube built anew from a file of one record more, as the tool does
  RemoveDimension2,           // the second of the dimensions the cube was built with removed
  RenameMeasure1SettingUnit2,  // measure 1 renamed and measure 2's unit set, stored in one write
};

void runStep(Step step, char who) {
  const std::string by = std::string(1, who);
  switch (step) {
    case Step::OpenOnly:
      break;
    case Step::RenameMeasure1:
      gCube.MeasureNames(1) = "X_" + by;
      saveCubeParts({CubePart::MeasureNames});
      break;
    case Step::RenameMeasure2:
      gCube.MeasureNames(2) = "Y_" + by;
      saveCubeParts({CubePart::MeasureNames});
      break;
    case Step::SetUnit1:
      gCube.MeasureUnits(1) = "unit " + by;
      saveCubeParts({CubePart::MeasureUnits});
      break;
    case Step::AddSubset:
      addSubsetNamed("S_" + by);
      break;
    case Step::UnchangedHeader:
      // A switch of SVs or a quit that changes nothing stores the header as it is.
      saveCubeHeader();
      break;
    case Step::RemoveSubset2: {
      std::vector<bool> dropped(size_t(gCube.Header.SubsetCount) + 1, false);
      dropped[2] = true;
      removeCubeSubsets(dropped);
      saveWholeCube();
      break;
    }
    case Step::ActivateSubset2:
      gCube.Header.ActiveSubset = 2;
      saveCubeHeader();
      break;
    case Step::SampleSize3:
      gCube.Header.SampleChoice = 3;
      saveCubeHeader();
      break;
    case Step::AddSubsetRenamingMeasure1:
      gCube.MeasureNames(1) = "X_" + by;
      addSubsetNamed("S_" + by);
      break;
    case Step::RenameMeasure1SettingUnit2:
      gCube.MeasureNames(1) = "X_" + by;
      gCube.MeasureUnits(2) = "unit " + by;
      saveCubeParts({CubePart::MeasureNames, CubePart::MeasureUnits});
      break;
    case Step::RemoveDimension2:
      gDimensionToRemove = 2;
      m025RemoveDimension();
      break;
    case Step::BuildAnotherCube: {
      const std::string path = openCubeFile().path();
      ImportFixture more = sharedCubeImport();
      ++more.records;
      for (auto& d : more.dimensions) d.texts.push_back("red");
      for (auto& m : more.measures) m.values.push_back(5.0f);
      buildCube(more);
      gCube.Header.CreationTime = "101010";
      saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
      break;
    }
  }
}

enum class Raised { Nothing, NotStored };

// How each instance names the cube: by its own path, or through a link beside it.
enum class Paths { BothOwn, MineThroughALink, OtherThroughALink };

struct TwoInstanceCase {
  const char* name;
  Step other;
  Step mine;
  bool answer;              // to the question, where it is asked
  bool asked;
  const char* questionHas;  // a line the question must hold ("" none)
  const char* questionHasNot;
  Raised raised;
  const char* measure1;     // the file's afterwards
  const char* unit1;        // "" the unit as built
  int16_t subsets;
  const char* lastSubset;   // the name of the file's last subset ("" the Universal Subset's)
  bool followed;            // the windows were told to fill their lists from the file
  bool writtenAfterOther;   // this instance wrote the file after the other
  Paths paths = Paths::BothOwn;
};

const TwoInstanceCase kTwoInstances[] = {
    {"the other only opened; this one adds a subset", Step::OpenOnly, Step::AddSubset, false, false, "", "",
     Raised::Nothing, "", "", 2, "S_B", false, true},
    {"the other only opened; this one stores an unchanged header", Step::OpenOnly, Step::UnchangedHeader, false,
     false, "", "", Raised::Nothing, "", "", 1, "", false, false},
    {"both rename measure 1, No", Step::RenameMeasure1, Step::RenameMeasure1, false, true,
     "the name of measure \"Weight\": \"X_A\" in the file, \"X_B\" in this program", "", Raised::NotStored, "X_A", "", 1, "",
     false, false},
    {"both rename measure 1, Yes", Step::RenameMeasure1, Step::RenameMeasure1, true, true,
     "the name of measure \"Weight\" became \"X_A\"", "Yes keeps", Raised::Nothing, "X_B", "", 1, "", false, true},
    // Yes keeps this program's side of what both changed, and the other's changes beside it.
    {"the other renames measure 1 and adds a subset; this one renames measure 1, Yes",
     Step::AddSubsetRenamingMeasure1, Step::RenameMeasure1, true, true, "Yes keeps the other's other changes", "",
     Raised::Nothing, "X_B", "", 2, "S_A", true, true},
    {"the other renames measure 1 and adds a subset; this one renames measure 1, No",
     Step::AddSubsetRenamingMeasure1, Step::RenameMeasure1, false, true, "Yes keeps the other's other changes", "",
     Raised::NotStored, "X_A", "", 2, "S_A", false, false},
    {"the other renames measure 1 and sets the unit of measure 2; this one renames measure 1, Yes",
     Step::RenameMeasure1SettingUnit2, Step::RenameMeasure1, true, true,
     "the name of measure \"Weight\": \"X_A\" in the file, \"X_B\" in this program", "", Raised::Nothing, "X_B", "",
     1, "", true, true},
    // Both added subsets as well: nothing is put together, and Yes writes this program's cube.
    {"both add a subset and rename measure 1, Yes, the other's subset dropped", Step::AddSubsetRenamingMeasure1,
     Step::AddSubsetRenamingMeasure1, true, true, "X_A", "Yes keeps", Raised::Nothing, "X_B", "", 2, "S_B", false,
     true},
    {"both set the unit of measure 1, No", Step::SetUnit1, Step::SetUnit1, false, true,
     "the unit of measure \"Weight\": \"unit A\" in the file, \"unit B\" in this program", "the measures went",
     Raised::NotStored, "", "unit A", 1, "", false, false},
    {"the other renames measure 2; this one renames measure 1", Step::RenameMeasure2, Step::RenameMeasure1, false,
     false, "", "", Raised::Nothing, "X_B", "", 1, "", true, true},
    {"the other renames measure 1; this one stores an unchanged header", Step::RenameMeasure1, Step::UnchangedHeader,
     false, false, "", "", Raised::Nothing, "X_A", "", 1, "", true, false},
    {"the other adds a subset; this one renames measure 1", Step::AddSubset, Step::RenameMeasure1, false, false, "",
     "", Raised::Nothing, "X_B", "", 2, "S_A", true, true},
    {"the other renames measure 1; this one adds a subset", Step::RenameMeasure1, Step::AddSubset, false, false, "",
     "", Raised::Nothing, "X_A", "", 2, "S_B", true, true},
    {"the other sets a unit; this one adds a subset", Step::SetUnit1, Step::AddSubset, false, false, "", "",
     Raised::Nothing, "", "unit A", 2, "S_B", true, true},
    // Both kept, this program's after the other's, without a question.
    {"both add a subset", Step::AddSubset, Step::AddSubset, false, false, "", "", Raised::Nothing, "", "", 3,
     "S_B", true, true},
    // Added by both, and one thing changed by both: asked, with the cube in memory whole either way.
    {"both add a subset and rename measure 1, No", Step::AddSubsetRenamingMeasure1, Step::AddSubsetRenamingMeasure1,
     false, true, "the name of measure \"Weight\": \"X_A\" in the file, \"X_B\" in this program", "",
     Raised::NotStored, "X_A", "", 2, "S_A", false, false},
    {"both add a subset and rename measure 1, Yes", Step::AddSubsetRenamingMeasure1, Step::AddSubsetRenamingMeasure1,
     true, true, "the name of measure \"Weight\": \"X_A\" in the file, \"X_B\" in this program", "", Raised::Nothing, "X_B",
     "", 2, "S_B", false, true},
    {"the other removes a subset; this one renames measure 1", Step::RemoveSubset2, Step::RenameMeasure1, false,
     false, "", "", Raised::Nothing, "X_B", "", 1, "", true, true},
    {"the other removes a subset; this one sets a unit", Step::RemoveSubset2, Step::SetUnit1, false, false, "", "",
     Raised::Nothing, "", "unit B", 1, "", true, true},
    {"the other removes a subset; this one sets the sample size", Step::RemoveSubset2, Step::SampleSize3, false,
     false, "", "", Raised::Nothing, "", "", 1, "", true, true},
    {"the other renames measure 1; this one removes a subset", Step::RenameMeasure1, Step::RemoveSubset2, false,
     false, "", "", Raised::Nothing, "X_A", "", 1, "", true, true},
    {"the other removes a subset; this one makes it the active one, No", Step::RemoveSubset2, Step::ActivateSubset2,
     false, true, "the active subset: changed in this program to X-2 \"S_0\", which the other program removed", "ActiveSubset",
     Raised::NotStored, "", "", 1, "", false, false},
    {"the other makes a subset the active one; this one removes it, No", Step::ActivateSubset2, Step::RemoveSubset2,
     false, true, "the active subset: changed in the file to X-2 \"S_0\", which your change removed", "ActiveSubset",
     Raised::NotStored, "", "", 2, "S_0", false, false},
    // One instance through a link, the other by the cube's own path: one cube, whose writes take
    // turns and go on top of each other, in place and whole, and the link stays a link.
    {"through a link: the other renames measure 2 by the cube's path; this one renames measure 1", Step::RenameMeasure2,
     Step::RenameMeasure1, false, false, "", "", Raised::Nothing, "X_B", "", 1, "", true, true, Paths::MineThroughALink},
    {"through a link: the other adds a subset; this one renames measure 1 by the cube's path", Step::AddSubset,
     Step::RenameMeasure1, false, false, "", "", Raised::Nothing, "X_B", "", 2, "S_A", true, true,
     Paths::OtherThroughALink},
    {"through a link: the other renames measure 1 by the cube's path; this one adds a subset", Step::RenameMeasure1,
     Step::AddSubset, false, false, "", "", Raised::Nothing, "X_A", "", 2, "S_B", true, true, Paths::MineThroughALink},
    {"through a link: both rename measure 1, No", Step::RenameMeasure1, Step::RenameMeasure1, false, true,
     "the name of measure \"Weight\": \"X_A\" in the file, \"X_B\" in this program", "", Raised::NotStored, "X_A", "", 1, "",
     false, false, Paths::OtherThroughALink},
};

bool removes(const TwoInstanceCase& c) { return c.other == Step::RemoveSubset2 || c.mine == Step::RemoveSubset2; }

// What the question and the windows' hook were given.
int gQuestions = 0;
bool gAnswer = false;
std::string gQuestionLines;
int gFollowed = 0;
std::string gFollowedNotice;  // the last notice the windows were given

bool recordQuestion(const std::string&, const CubeMerge& merge) {
  ++gQuestions;
  gQuestionLines.clear();
  for (const std::string& line : merge.theirChanges) gQuestionLines += line + "\n";
  for (const std::string& line : merge.conflicts) gQuestionLines += line + "\n";
  if (merge.anotherCube) gQuestionLines += "another cube put in its place\n";
  if (merge.yesKeepsTheirOtherChanges) gQuestionLines += "Yes keeps the other's other changes\n";
  return gAnswer;
}

struct QuestionHooks {
  QuestionHooks(bool answer) {
    gQuestions = 0;
    gAnswer = answer;
    gQuestionLines.clear();
    gFollowed = 0;
    gFollowedNotice.clear();
    gAskWriteOverChangedCube = &recordQuestion;
    gCubeFollowedFile = [](const std::string& notice) {
      ++gFollowed;
      gFollowedNotice = notice;
    };
  }
  ~QuestionHooks() {
    gAskWriteOverChangedCube = nullptr;
    gCubeFollowedFile = nullptr;
  }
};

class TwoInstancesTest : public CubeLoadingTest {
protected:
  // The cube of the removal table, written with its added elements, and opened; `spentIds`
  // identifiers of subsets and of slides given out before them to elements since deleted, so
  // that an element's identifier is not its number.
  std::string openCubeWithAddedElements(int16_t spentIds = 0);
  // The other instance: a process of its own that opens the cube and takes its step (`take`).
  void otherInstance(const std::string& path, const std::function<void()>& take) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int code = 0;
      try {
        forgetOpenCube();
        std::string message;
        if (load(path, message) != 0 || gErrorOccurred != 0) ::_exit(2);
        take();
        forgetOpenCube();
      } catch (...) {
        code = 3;
      }
      ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other instance failed";
  }
  void otherInstance(const std::string& path, Step step) {
    otherInstance(path, [step] { runStep(step, 'A'); });
  }
};

TEST_F(TwoInstancesTest, AnOpenLeavesTheCubesBytesAndTimesAsTheyWere) {
  const std::string path = writeCube("opened.CUBE");
  const std::vector<uint8_t> before = bytesOf(path);
  const FileTimes timesBefore = timesOf(path);
  // The clock that stamps files moves on, so that any write now would show.
  ::usleep(20000);
  std::string message;
  ASSERT_EQ(load(path, message), 0) << message;
  // A switch of SVs, and a quit, that change nothing; a window closed after its change was stored
  // (W103 after an Add), which stores the whole record as it stands.
  saveCubeHeader();
  saveWholeCube();
  forgetOpenCube();
  otherInstance(path, Step::OpenOnly);
  EXPECT_EQ(bytesOf(path), before);
  EXPECT_TRUE(timesOf(path) == timesBefore) << "the open or the store moved the cube's times";
}

// A start while the other instance writes the cube in place: the open waits for the writer's turn,
// as a writer does, and reads the cube the write leaves, never one half written; so does one
// through a link, while the other writes the cube by its own path.
TEST_F(TwoInstancesTest, AnOpenWaitsForAWriteInPlaceGoingOnInTheOther) {
  for (const bool throughALink : {false, true}) {
    SCOPED_TRACE(throughALink ? "opened through a link" : "opened by the cube's path");
    const std::string path = openFreshCube("busy.CUBE", sharedCubeImport());
    const std::string link = folder + "data/busy.CUBE";
    std::filesystem::create_symlink(path, link);
    const std::string renamed = gCube.MeasureNames(1) + ", renamed by the other with a longer name";
    int inWrite[2];
    ASSERT_EQ(::pipe(inWrite), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
      // Halfway through its write (blocks of 64 bytes), the other tells this one and goes on a
      // little later: long enough for this one's open to be made meanwhile.
      gCubeInPlaceSaveOptions.blockSize = 64;
      int blocks = 0;
      gCubeInPlaceSaveOptions.inPlaceStep = [&](SaveOptions::InPlaceStep step) {
        if (step != SaveOptions::InPlaceStep::BlockWritten || ++blocks != 2) return;
        char x = 'w';
        if (::write(inWrite[1], &x, 1) != 1) ::_exit(4);
        ::usleep(300000);
      };
      try {
        gCube.MeasureNames(1) = renamed;
        saveCubeParts({CubePart::MeasureNames});
      } catch (...) {
        ::_exit(3);
      }
      ::_exit(0);
    }
    ::close(inWrite[1]);
    char x = 0;
    ASSERT_EQ(::read(inWrite[0], &x, 1), 1) << "the other never got into its write";
    ::close(inWrite[0]);
    forgetOpenCube();
    std::string message;
    const int16_t status = load(throughALink ? link : path, message);
    int otherStatus = 0;
    ASSERT_EQ(::waitpid(other, &otherStatus, 0), other);
    EXPECT_TRUE(WIFEXITED(otherStatus) && WEXITSTATUS(otherStatus) == 0) << "the other's write failed";
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
    ASSERT_EQ(status, 0) << message;
    EXPECT_EQ(gCube.MeasureNames(1), renamed) << "the open did not read the cube the write left";
    EXPECT_FALSE(std::filesystem::exists(journalPathOf(path)));
    forgetOpenCube();
  }
}

TEST_F(TwoInstancesTest, AStoreAsksOnlyWhereTheTwoCannotBePutTogetherAndThenHoldsWhatTheFileHolds) {
  for (const TwoInstanceCase& c : kTwoInstances) {
    SCOPED_TRACE(c.name);
    const std::string path = openFreshCube("two.CUBE", sharedCubeImport());
    const std::string link = folder + "data/two.CUBE";
    std::filesystem::create_symlink("../two.CUBE", link);
    if (c.paths == Paths::MineThroughALink) {
      forgetOpenCube();
      std::string message;
      ASSERT_EQ(load(link, message), 0) << message;
    }
    if (removes(c)) addSubsetNamed("S_0");
    const std::string measure1 = gCube.MeasureNames(1), unit1 = gCube.MeasureUnits(1);
    const std::string firstSubset = gCube.SubsetNames(1);
    ::usleep(20000);
    otherInstance(c.paths == Paths::OtherThroughALink ? link : path, c.other);
    const FileTimes afterOther = timesOf(path);
    ::usleep(20000);

    QuestionHooks hooks(c.answer);
    Raised raised = Raised::Nothing;
    try {
      runStep(c.mine, 'B');
    } catch (const CubeTakenFromFile&) {
      raised = Raised::NotStored;
    }
    EXPECT_EQ(gQuestions, c.asked ? 1 : 0);
    if (*c.questionHas) {
      EXPECT_NE(gQuestionLines.find(c.questionHas), std::string::npos) << gQuestionLines;
    }
    if (*c.questionHasNot) {
      EXPECT_EQ(gQuestionLines.find(c.questionHasNot), std::string::npos) << gQuestionLines;
    }
    EXPECT_EQ(int(raised), int(c.raised));
    EXPECT_EQ(gFollowed > 0, c.followed);
    EXPECT_EQ(!(timesOf(path) == afterOther), c.writtenAfterOther);

    const CubeRecord onDisk = readCubeOnDisk(path);
    EXPECT_EQ(onDisk.MeasureNames(1), *c.measure1 ? std::string(c.measure1) : measure1);
    EXPECT_EQ(onDisk.MeasureUnits(1), *c.unit1 ? std::string(c.unit1) : unit1);
    ASSERT_EQ(onDisk.Header.SubsetCount, c.subsets);
    EXPECT_EQ(onDisk.SubsetNames(c.subsets), *c.lastSubset ? std::string(c.lastSubset) : firstSubset);
    if (c.mine == Step::SampleSize3) {
      EXPECT_EQ(onDisk.Header.SampleChoice, 3);
    }
    if (c.other == Step::RenameMeasure1SettingUnit2) {
      EXPECT_EQ(onDisk.MeasureUnits(2), "unit A") << "the other's unit was lost with the Yes";
    }
    // What the windows are filled from is what the file holds.
    EXPECT_TRUE(gCube == onDisk) << "the cube in memory is not the file's";
    EXPECT_EQ(gCubeSettingsOnDisk.Header.SubsetCount, c.subsets);
    EXPECT_EQ(std::filesystem::read_symlink(link), "../two.CUBE");

    // A later change goes on top of the file as it is now, without a question.
    gQuestions = 0;
    gCube.MeasureDescriptions(2) = "later";
    EXPECT_NO_THROW(saveCubeParts({CubePart::MeasureDescriptions}));
    EXPECT_EQ(gQuestions, 0);
    EXPECT_EQ(readCubeOnDisk(path).MeasureDescriptions(2), "later");
    forgetOpenCube();
  }
}

// ---- a question leaves the writers' turn free ----

// The other instance as a process of its own started before this one's store, which takes its
// step when cued (while this one's question waits) and tells whether its store went through.
class OtherInstanceOnCue {
public:
  explicit OtherInstanceOnCue(const std::function<bool()>& take) {
    if (::pipe(cue_) != 0 || ::pipe(done_) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      ::close(cue_[1]);
      ::close(done_[0]);
      char go = 0;
      const bool ok = ::read(cue_[0], &go, 1) == 1 && take();
      const char told = ok ? 'y' : 'n';
      ::_exit(::write(done_[1], &told, 1) == 1 && ok ? 0 : 3);
    }
    ::close(cue_[0]);
    ::close(done_[1]);
  }
  ~OtherInstanceOnCue() {
    ::close(cue_[1]);
    ::close(done_[0]);
    if (child_ > 0) ::waitpid(child_, nullptr, 0);
  }
  // Cues the other and waits for its step: true where its store went through.
  bool takeStep() {
    const char go = 'g';
    char told = 0;
    return child_ > 0 && ::write(cue_[1], &go, 1) == 1 && ::read(done_[0], &told, 1) == 1 && told == 'y';
  }

private:
  int cue_[2] = {-1, -1};
  int done_[2] = {-1, -1};
  pid_t child_ = -1;
};

OtherInstanceOnCue* gCuedWhileAsked = nullptr;
bool gCuedStepStored = false;

// The question's answer, with the other's step taken while the first question waits.
bool recordQuestionWhileOtherStores(const std::string& path, const CubeMerge& merge) {
  if (OtherInstanceOnCue* other = std::exchange(gCuedWhileAsked, nullptr)) gCuedStepStored = other->takeStep();
  return recordQuestion(path, merge);
}

struct QuestionWhileOtherStores {
  const char* name;
  Step other;     // stored before this one's store
  Step mine;
  Step meanwhile; // stored by the other while this one's first question waits
  char meanwhileBy;  // as whose step ('B': the value this program gives)
  bool answer;       // to every question
  int questions;     // asked in all
  const char* lastAsks;  // a line the last question holds
  Raised raised;
  const char* measure1;  // the file's afterwards
  const char* measure2;  // "" as built
};

const QuestionWhileOtherStores kQuestionsWhileOtherStores[] = {
    {"both rename measure 1; the other renames measure 2 while the question waits, Yes", Step::RenameMeasure1,
     Step::RenameMeasure1, Step::RenameMeasure2, 'A', true, 2, "\"Y_A\"", Raised::Nothing, "X_B", "Y_A"},
    {"both rename measure 1; the other renames measure 2 while the question waits, No", Step::RenameMeasure1,
     Step::RenameMeasure1, Step::RenameMeasure2, 'A', false, 2, "\"Y_A\"", Raised::NotStored, "X_A", "Y_A"},
    {"both rename measure 1; the other renames it as this one did while the question waits, No", Step::RenameMeasure1,
     Step::RenameMeasure1, Step::RenameMeasure1, 'B', false, 1, "\"X_A\" in the file, \"X_B\" in this program",
     Raised::Nothing, "X_B", ""},
    {"both add a subset and rename measure 1; the other sets a unit while the question waits, No",
     Step::AddSubsetRenamingMeasure1, Step::AddSubsetRenamingMeasure1, Step::SetUnit1, 'A', false, 2, "\"unit A\"",
     Raised::NotStored, "X_A", ""},
};

TEST_F(TwoInstancesTest, AQuestionLeavesTheTurnFreeAndAStoreMadeWhileItWaitsIsLookedAtAnew) {
  for (const QuestionWhileOtherStores& c : kQuestionsWhileOtherStores) {
    SCOPED_TRACE(c.name);
    const std::string path = openFreshCube("asked.CUBE", sharedCubeImport());
    const std::string measure2 = gCube.MeasureNames(2);
    ::usleep(20000);
    otherInstance(path, c.other);
    ::usleep(20000);
    // The other waits for the turn no longer than a few seconds: held by this one's question, its
    // store fails.
    const std::chrono::milliseconds wait = setCubeWriteTurnWait(std::chrono::milliseconds(1500));
    OtherInstanceOnCue meanwhile([&] {
      forgetOpenCube();
      std::string message;
      if (load(path, message) != 0 || gErrorOccurred != 0) return false;
      try {
        runStep(c.meanwhile, c.meanwhileBy);
      } catch (...) {
        return false;
      }
      forgetOpenCube();
      return true;
    });
    QuestionHooks hooks(c.answer);
    gAskWriteOverChangedCube = &recordQuestionWhileOtherStores;
    gCuedWhileAsked = &meanwhile;
    gCuedStepStored = false;
    Raised raised = Raised::Nothing;
    try {
      runStep(c.mine, 'B');
    } catch (const CubeTakenFromFile&) {
      raised = Raised::NotStored;
    }
    setCubeWriteTurnWait(wait);
    gCuedWhileAsked = nullptr;
    EXPECT_TRUE(gCuedStepStored) << "the other's store, made while the question waited, did not go through";
    EXPECT_EQ(gQuestions, c.questions);
    EXPECT_NE(gQuestionLines.find(c.lastAsks), std::string::npos) << gQuestionLines;
    EXPECT_EQ(int(raised), int(c.raised));
    const CubeRecord onDisk = readCubeOnDisk(path);
    EXPECT_EQ(onDisk.MeasureNames(1), c.measure1);
    if (*c.measure2) {
      EXPECT_EQ(onDisk.MeasureNames(2), c.measure2);
    }
    EXPECT_TRUE(gCube == onDisk) << "the cube in memory is not the file's";
    forgetOpenCube();
  }
}

// ---- a removal of a dimension or a measure beside a change of another element ----

// A cube with dimensions and measures added after building (P3, P4 and D3, D4), which are the
// ones a user may remove, a second subset and a slide, which shows D4 and not D3.
ImportFixture addedElementsImport() {
  ImportFixture f = sharedCubeImport();
  f.measures.push_back({"Depth", 0, {1.0f, 2.0f, 3.0f}});
  f.dimensions.push_back({"P3", 2, {"a", "b", "a"}});
  f.dimensions.push_back({"P4", 2, {"x", "x", "y"}});
  f.measures.push_back({"D3", 0, {3.0f, 4.0f, 5.0f}});
  f.measures.push_back({"D4", 0, {7.0f, kMissingValue, 9.0f}});
  return f;
}

// What each instance does to an element found by its name, so that the same step taken after the
// other's in one program (the reference) touches the same element whatever its number.
enum class Change {
  RemoveDimensionP3, RemoveMeasureD3, RenameMeasureD4, UnitD4, DescribeD4, ScaleD4, RenameDimensionP4,
  DescribeDimensionP4, AddSubsetOnD4, RemoveSubset2, AddSlide, RemoveSlide1,
  RemoveIndexSubset,            // the index subset the cube starts with, and its index set
  ThreeDColour,                 // a view setting that names no element
  BaseOnD4, SeparateByP4,       // view settings that name an element by its number
  RenameMeasureD3, RenameDimensionP3, AddSubsetOnD3, AddSlideShowingD3, BaseOnD3,
  SeparateByP3,                 // name what a removal takes away
  AnotherCube,                                         // a cube built anew put in the file's place
  ZSliceSubsetInZSpace,  // the Z space's measures chosen on a first visit, then a Z-slice subset
  ActivateIndexSubset,   // the index subset made the active one, its record counts counted anew
  // This program's removals beside the other's additions, each by its window's road.
  DeleteSlide0,                // W103's Delete of the slide the cube starts with
  DeleteSubset2,               // W44's Delete of the second subset
  AddMeasure,                  // W145's Add of a defined measure
  AddDimensionOfParts,         // a partition's parts made a dimension
  AddIndexSubset,              // the sunflower bins kept as an index subset (and made the brush subset)
  AddBrushSubset,              // a brush box kept as a subset (and made the brush subset)
  // Additions that name or change what this program removes.
  AddBooleanOnSubset2,         // a Boolean subset of the second subset and the Universal Subset
  AddSlideDescribingSlide0,    // a slide added and the slide the cube starts with described anew
  AddMeasureAndSubsetOnD3,     // a measure added and a subset on D3, in one write
  AddMeasureShownInASlide,     // a measure added, and a slide based on it, in one write
  AddDimensionShownInASlide,   // a dimension of parts, then a slide separating by it
  // The subset choices, each of a subset picked in this program's list by its row.
  AddSubsetAndDeleteSubset2,   // a subset added and the second deleted, in one store: as many as before
  ActivateSubset2,             // W153's Active on the second subset
  BrushSubset2,                // W159's Brush on the second subset
  RedefineSubset2,             // the second subset's box of records moved
  ActivateIndexSubsetAndDeleteSubset2,  // the index subset made active, then "S_0" deleted
  // Removals of what the cube was built with, which every record holds from its import on.
  RemoveDimensionSize,         // the second dimension built with
  RemoveMeasureDepth,          // the third measure built with
  // The same data built again at the same second, of one measure's values changed: another cube
  // of as many records, dimensions and measures, under the same creation stamp.
  AnotherCubeOfOtherValues,
  // A measure renamed and another added, in one write; the plots based on a measure and another
  // added, in one write.
  RenameMeasureD3AndAddMeasure, BaseOnD3AndAddMeasure,
  // A value of a dimension labelled anew and a dimension of parts made, in one write.
  RelabelP3AndAddDimensionOfParts,
};

int16_t measureNamed(const std::string& name) {
  for (int16_t m = 1; m <= gCube.Header.MeasureCount; ++m)
    if (gCube.MeasureNames(m) == name) return m;
  ADD_FAILURE() << "no measure " << name;
  return 1;
}

int16_t dimensionNamed(const std::string& name) {
  for (int16_t d = 1; d <= gCube.Header.DimensionCount; ++d)
    if (gCube.DimensionNames(d) == name) return d;
  ADD_FAILURE() << "no dimension " << name;
  return 1;
}

void addSubsetOn(const std::string& measure, const std::string& name) {
  addRegionSubset(gCube, name);
  gCube.Subsets(gCube.Header.SubsetCount).RegionXMeasure = measureNamed(measure);
  saveWholeCube();
}

void runChange(Change change, char who, const std::string& path) {
  const std::string by = std::string(1, who);
  switch (change) {
    case Change::RemoveDimensionP3:
      gDimensionToRemove = dimensionNamed("P3");
      m025RemoveDimension();
      break;
    case Change::RemoveDimensionSize:
      gDimensionToRemove = dimensionNamed("Size");
      m025RemoveDimension();
      break;
    case Change::RemoveMeasureD3:
    case Change::RemoveMeasureDepth:
      gFunctionsSelectedMeasure = measureNamed(change == Change::RemoveMeasureD3 ? "D3" : "Depth");
      m023BuildDependencyList();
      m023RemoveMeasureDependents();
      m023LockedRemoveFMeasure();
      break;
    case Change::RenameMeasureD4:
    case Change::RenameMeasureD3:
      gCube.MeasureNames(measureNamed(change == Change::RenameMeasureD4 ? "D4" : "D3")) += "_" + by;
      saveCubeParts({CubePart::MeasureNames});
      break;
    case Change::UnitD4:
      gCube.MeasureUnits(measureNamed("D4")) = "unit " + by;
      saveCubeParts({CubePart::MeasureUnits});
      break;
    case Change::DescribeD4:
      gCube.MeasureDescriptions(measureNamed("D4")) = "described by " + by;
      saveCubeParts({CubePart::MeasureDescriptions});
      break;
    case Change::ScaleD4:
      gCube.MeasureScaleSpecs(measureNamed("D4")) = "0,5,10";
      saveCubeParts({CubePart::MeasureScaleSpecs});
      break;
    case Change::RenameDimensionP4:
    case Change::RenameDimensionP3:
      gCube.DimensionNames(dimensionNamed(change == Change::RenameDimensionP4 ? "P4" : "P3")) += "_" + by;
      saveCubeParts({CubePart::DimensionNames});
      break;
    case Change::DescribeDimensionP4:
      gCube.DimensionDescriptions(dimensionNamed("P4")) = "described by " + by;
      saveCubeParts({CubePart::DimensionDescriptions});
      break;
    case Change::AddSubsetOnD4:
      addSubsetOn("D4", "S_" + by);
      break;
    case Change::RemoveIndexSubset:
      // The one the cube starts with, the first, whatever the other added after it.
      for (int16_t k = gCube.Header.SubsetCount; k >= 1; --k)
        if (gCube.Subsets(k).Kind == 4) setSelectedSubset(k);
      m012DeleteSubset();
      saveWholeCube();
      break;
    case Change::ThreeDColour:
      gCube.Header.ZSpace.ThreeDDataColour = 305;
      saveCubeHeader();
      break;
    case Change::BaseOnD4:
    case Change::BaseOnD3:
      setBaseMeasure(measureNamed(change == Change::BaseOnD4 ? "D4" : "D3"));
      break;
    case Change::SeparateByP4:
    case Change::SeparateByP3:
      setSeparationDimension(dimensionNamed(change == Change::SeparateByP4 ? "P4" : "P3"));
      break;
    case Change::AddSubsetOnD3:
      addSubsetOn("D3", "S_" + by);
      break;
    case Change::RemoveSubset2: {
      std::vector<bool> dropped(size_t(gCube.Header.SubsetCount) + 1, false);
      dropped[2] = true;
      removeCubeSubsets(dropped);
      saveWholeCube();
      break;
    }
    case Change::AddSlide:
    case Change::AddSlideShowingD3: {
      // Built as the Slides window builds one, and stored in one write: m022AddSlide spends the
      // identifier in a store of its own first, which takes another program's removal in and
      // stops the addition there.
      SlideRecord& slide = appendSlideInMemory(gCube, "slide " + by);
      if (change == Change::AddSlideShowingD3) slide.Header.Choices.BaseMeasure = measureNamed("D3");
      saveWholeCube();
      break;
    }
    case Change::RemoveSlide1:
      gCube.Slides.Erase();
      gCube.Header.SlideCount = 0;
      saveWholeCube();
      break;
    case Change::ZSliceSubsetInZSpace:
      gCube.Header.ZSpace.ZSpaceXMeasure = measureNamed("Weight");
      gCube.Header.ZSpace.ZSpaceYMeasure = measureNamed("Height");
      gCube.Header.ZSpace.ZMeasure = measureNamed("Depth");
      saveCubeHeader();
      useZSliceCount(3);
      useZSliceMode(0);
      m024BuildEqualWidthZIntervals();
      useCurrentZSlice(1);
      m036AddSliceSubset();
      break;
    case Change::ActivateIndexSubset:
      for (int16_t k = 1; k <= gCube.Header.SubsetCount; ++k) {
        if (gCube.Subsets(k).Kind != 4) continue;
        // The store may put the subset under another number: the counts are those of the subset
        // active after it, as W153 counts them.
        setActiveSubsetAndId(k);
        int16_t active = activeSubset();
        m013LockedBuildRecordNoArray(active);
        m018LockedBuildDimenActiveRecordCountArray(gActiveRecordNumbers.data(), gActiveRecordCount);
        break;
      }
      break;
    case Change::DeleteSlide0:
      for (int16_t k = 1; k <= gCube.Header.SlideCount; ++k) {
        if (gCube.Slides(k).Head.Description.rfind("slide 0", 0) != 0) continue;
        // Picked in the window, with the view it shows as the cube's.
        gCurrentSlide = k;
        gSlideBuffer = gCube.Slides(k);
        gSlideBuffer.Header = gCube.Header;
        m022DeleteCurrentSlide();
        break;
      }
      break;
    case Change::DeleteSubset2:
      setSelectedSubset(2);
      m012DeleteSubset();
      saveWholeCube();
      break;
    case Change::AddSubsetAndDeleteSubset2:
      addRegionSubset(gCube, "S_" + by);
      runChange(Change::DeleteSubset2, who, path);
      break;
    case Change::ActivateSubset2:
      m031SetActiveSubset(2);
      break;
    case Change::BrushSubset2:
      m031SetBrushSubset(2);
      break;
    case Change::RedefineSubset2:
      gCube.Subsets(2).RegionXHigh = 5;
      saveCubeParts({CubePart::Subsets});
      break;
    case Change::ActivateIndexSubsetAndDeleteSubset2:
      // "S_0" where it stands, so that one program taking the step twice deletes it once.
      runChange(Change::ActivateIndexSubset, who, path);
      for (int16_t k = 2; k <= gCube.Header.SubsetCount; ++k) {
        if (gCube.SubsetNames(k) != "S_0") continue;
        setSelectedSubset(k);
        m012DeleteSubset();
        saveWholeCube();
        break;
      }
      break;
    case Change::AddMeasure:
      gGeneratedValues.ReDim(1, recordCount());
      for (int32_t r = 1; r <= recordCount(); ++r) gGeneratedValues(r) = float(40 + r);
      gDefinedMeasureMinimum = 41;
      gDefinedMeasureMaximum = float(40 + recordCount());
      gDefinedMeasureUnit.clear();
      gDefinedMeasureDescription.clear();
      gDefinedMeasureName = "Z_" + by;
      m023LockedAddFMeasure();
      break;
    case Change::AddDimensionOfParts: {
      const LowHighParts p;
      m044AddPartitionDimension(2, p.names, p.parts, p.counts, "Parts_" + by);
      break;
    }
    case Change::AddIndexSubset:
      gNewIndexSetCount = 1;
      gNewIndexSetRecords.ReDim(1, 1);
      gNewIndexSetRecords(1) = 2;
      m037AddIndexSetSubset();
      break;
    case Change::AddBrushSubset:
      m018StoreNewBrushSubset(measureNamed("Weight"), 0, 15, measureNamed("Depth"), 0, 10);
      break;
    case Change::AddBooleanOnSubset2: {
      SubsetRecord both;
      both.Kind = 2;
      both.BooleanLeft = 2;
      both.BooleanRight = 1;
      both.Id = int16_t(gCube.Header.LastSubsetId + 1);
      gCube.SubsetNames(appendCubeSubset(both, "")) = "S_" + by;
      saveWholeCube();
      break;
    }
    case Change::AddSlideDescribingSlide0:
      for (int16_t k = 1; k <= gCube.Header.SlideCount; ++k)
        if (gCube.Slides(k).Head.Description.rfind("slide 0", 0) == 0)
          gCube.Slides(k).Head.Description = std::string("slide 0 described by " + by)
                                                 .append(SlideHeadRecord::kDescriptionBytes - 22, ' ');
      runChange(Change::AddSlide, who, path);
      break;
    case Change::AddMeasureAndSubsetOnD3:
      appendMeasureInMemory(gCube, "Z_" + by, 40.0f);
      addSubsetOn("D3", "S_" + by);
      break;
    case Change::AddMeasureShownInASlide: {
      // The cube's own view back on the measure it was based on, so that only the slide shows
      // the new one.
      const int16_t based = gCube.Header.Choices.BaseMeasure;
      appendMeasureInMemory(gCube, "Z_" + by, 40.0f);
      gCube.Header.Choices.BaseMeasure = gCube.Header.MeasureCount;
      runChange(Change::AddSlide, who, path);
      gCube.Header.Choices.BaseMeasure = based;
      saveCubeHeader();
      break;
    }
    case Change::AddDimensionShownInASlide:
      runChange(Change::AddDimensionOfParts, who, path);
      gCube.Header.Choices.SeparationDimension = gCube.Header.DimensionCount;
      runChange(Change::AddSlide, who, path);
      break;
    case Change::AnotherCube: {
      // The same data built again later: another cube, however alike.
      buildCube(addedElementsImport());
      gCube.Header.CreationTime = "101010";
      const std::string made = path + ".new";
      saveFileAtomic(made, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
      std::filesystem::rename(made, path);
      break;
    }
    case Change::RenameMeasureD3AndAddMeasure:
      gCube.MeasureNames(measureNamed("D3")) += "_" + by;
      runChange(Change::AddMeasure, who, path);
      break;
    case Change::RelabelP3AndAddDimensionOfParts:
      gCube.ValueLabels(1, dimensionNamed("P3")) = "a_" + by;
      runChange(Change::AddDimensionOfParts, who, path);
      break;
    case Change::BaseOnD3AndAddMeasure:
      gCube.Header.Choices.BaseMeasure = measureNamed("D3");
      runChange(Change::AddMeasure, who, path);
      break;
    case Change::AnotherCubeOfOtherValues: {
      ImportFixture other = addedElementsImport();
      for (auto& m : other.measures)
        if (m.name == "Weight") m.values = {6.0f, 7.0f, 8.0f};
      buildCube(other);
      gCube.Header.OriginalDimensionCount = 2;
      gCube.Header.OriginalMeasureCount = 3;
      const std::string made = path + ".new";
      saveFileAtomic(made, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
      std::filesystem::rename(made, path);
      break;
    }
  }
}

// The settings the two changes leave, in one line per kind of element.
std::string settingsOf(const CubeRecord& c) {
  std::string text = "dimensions:";
  for (int16_t d = 1; d <= c.Header.DimensionCount; ++d)
    text += " " + c.DimensionNames(d) + "/" + c.DimensionDescriptions(d);
  text += "\nmeasures:";
  for (int16_t m = 1; m <= c.Header.MeasureCount; ++m)
    text += " " + c.MeasureNames(m) + "/" + c.MeasureUnits(m) + "/" + c.MeasureDescriptions(m) + "/" +
            c.MeasureScaleSpecs(m);
  text += "\nsubsets:";
  for (int16_t s = 1; s <= c.Header.SubsetCount; ++s)
    text += " " + c.SubsetNames(s) + (c.Subsets(s).Kind == 3 ? " on " + std::to_string(c.Subsets(s).RegionXMeasure) : "") +
            (c.Subsets(s).Kind == 2 ? " of " + std::to_string(c.Subsets(s).BooleanLeft) + "," +
                                          std::to_string(c.Subsets(s).BooleanRight)
                                    : "");
  text += "\nactive subset " + std::to_string(c.Header.ActiveSubset) + ", brush subset " +
          std::to_string(c.Header.BrushSubset) + " (" + std::to_string(c.Header.BrushSubsetId) + ")";
  text += "\nindex sets:";
  for (int16_t i = 1; i <= c.Header.IndexSetCount; ++i) {
    text += " " + c.IndexSets(i).Name + std::to_string(c.IndexSets(i).EntryCount) + " of";
    for (int32_t e = 0; e < c.IndexSets(i).EntryCount; ++e)
      text += " " + std::to_string(c.IndexSetRecordNumbers(c.IndexSets(i).FirstEntry + e));
  }
  text += "\nslides:";
  for (int16_t s = 1; s <= c.Header.SlideCount; ++s)
    text += " " + std::to_string(c.Slides(s).Head.Id) + " separating " +
            std::to_string(c.Slides(s).Header.Choices.SeparationDimension) + " based on " +
            std::to_string(c.Slides(s).Header.Choices.BaseMeasure) + " brushing " +
            std::to_string(c.Slides(s).Header.BrushSubset) + " " + Trim(c.Slides(s).Head.Description);
  text += "\nbuilt with " + std::to_string(c.Header.OriginalDimensionCount) + " dimensions, " +
          std::to_string(c.Header.OriginalMeasureCount) + " measures";
  text += "\nview: based on " + std::to_string(c.Header.Choices.BaseMeasure) + ", separating " +
          std::to_string(c.Header.Choices.SeparationDimension) + ", 3D colour " +
          std::to_string(c.Header.ZSpace.ThreeDDataColour);
  // What the measures and dimensions hold for the records, each under its name.
  text += "\nvalues:";
  for (int16_t m = 1; m <= c.Header.MeasureCount; ++m) {
    text += " " + c.MeasureNames(m);
    for (int32_t r = 1; r <= c.Header.RecordCount; ++r) text += " " + singleToText(c.MeasureValues(r, m));
  }
  for (int16_t d = 1; d <= c.Header.DimensionCount; ++d) {
    text += " " + c.DimensionNames(d);
    for (int32_t r = 1; r <= c.Header.RecordCount; ++r) {
      // Value number 0: the record has no value there (an empty field), which no label names.
      const int32_t v = c.RecordValueNumbers(r, d);
      text += " " + (v >= 1 ? c.ValueLabels(v, d) : std::string("(none)"));
    }
  }
  return text + "\nrecords of the measures: " + std::to_string(c.MeasureValues.Count()) +
         ", of the dimensions: " + std::to_string(c.RecordValueNumbers.Count());
}

struct RemovalCase {
  const char* name;
  Change other;
  Change mine;
  const char* questionHas;  // "": no question; else a line it must hold, and No is answered
  const char* noticeIs = nullptr;  // without a question: the notice of the other's change in full
};

const RemovalCase kRemovals[] = {
    {"the other removes a dimension; this one renames a measure", Change::RemoveDimensionP3, Change::RenameMeasureD4, ""},
    {"the other renames a measure; this one removes a dimension", Change::RenameMeasureD4, Change::RemoveDimensionP3, ""},
    {"the other removes a dimension; this one renames a later dimension", Change::RemoveDimensionP3,
     Change::RenameDimensionP4, ""},
    {"the other describes a later dimension; this one removes a dimension", Change::DescribeDimensionP4,
     Change::RemoveDimensionP3, ""},
    {"the other removes a dimension; this one sets a unit", Change::RemoveDimensionP3, Change::UnitD4, ""},
    {"the other removes a dimension; this one adds a subset", Change::RemoveDimensionP3, Change::AddSubsetOnD4, ""},
    {"the other adds a subset; this one removes a dimension", Change::AddSubsetOnD4, Change::RemoveDimensionP3, ""},
    {"the other removes a dimension; this one removes a subset", Change::RemoveDimensionP3, Change::RemoveSubset2, ""},
    {"the other removes a dimension; this one adds a slide", Change::RemoveDimensionP3, Change::AddSlide, ""},
    {"the other removes a slide; this one removes a dimension", Change::RemoveSlide1, Change::RemoveDimensionP3, ""},
    {"the other removes a measure; this one renames a later measure", Change::RemoveMeasureD3,
     Change::RenameMeasureD4, ""},
    {"the other renames a later measure; this one removes a measure", Change::RenameMeasureD4,
     Change::RemoveMeasureD3, ""},
    {"the other removes a measure; this one sets a later measure's unit", Change::RemoveMeasureD3, Change::UnitD4, ""},
    {"the other describes a later measure; this one removes a measure", Change::DescribeD4, Change::RemoveMeasureD3, ""},
    {"the other removes a measure; this one sets a later measure's scale", Change::RemoveMeasureD3, Change::ScaleD4, ""},
    {"the other removes a measure; this one renames a dimension", Change::RemoveMeasureD3, Change::RenameDimensionP4, ""},
    {"the other removes a measure; this one adds a subset on a later measure", Change::RemoveMeasureD3,
     Change::AddSubsetOnD4, ""},
    {"the other adds a subset on a later measure; this one removes a measure", Change::AddSubsetOnD4,
     Change::RemoveMeasureD3, ""},
    {"the other removes a measure; this one removes a subset", Change::RemoveMeasureD3, Change::RemoveSubset2, ""},
    {"the other removes a subset; this one removes a measure", Change::RemoveSubset2, Change::RemoveMeasureD3, ""},
    {"the other removes a measure; this one removes a slide", Change::RemoveMeasureD3, Change::RemoveSlide1, ""},
    {"the other removes a slide; this one removes a measure", Change::RemoveSlide1, Change::RemoveMeasureD3, ""},
    {"the other removes a measure; this one adds a slide", Change::RemoveMeasureD3, Change::AddSlide, ""},
    {"the other adds a slide; this one removes a measure", Change::AddSlide, Change::RemoveMeasureD3, ""},
    {"the other renames a measure; this one removes an index subset", Change::RenameMeasureD4,
     Change::RemoveIndexSubset, ""},
    {"the other removes an index subset; this one removes a dimension", Change::RemoveIndexSubset,
     Change::RemoveDimensionP3, ""},
    {"the other removes a measure; this one sets a colour", Change::RemoveMeasureD3, Change::ThreeDColour, ""},
    {"the other sets a colour; this one removes a dimension", Change::ThreeDColour, Change::RemoveDimensionP3, ""},
    {"the other removes a measure; this one bases the plots on a later measure", Change::RemoveMeasureD3,
     Change::BaseOnD4, ""},
    {"the other bases the plots on a later measure; this one removes a measure", Change::BaseOnD4,
     Change::RemoveMeasureD3, ""},
    {"the other removes a dimension; this one separates by a later dimension", Change::RemoveDimensionP3,
     Change::SeparateByP4, ""},
    {"the other separates by a later dimension; this one removes a dimension", Change::SeparateByP4,
     Change::RemoveDimensionP3, ""},
    {"the other removes a measure; this one bases the plots on it", Change::RemoveMeasureD3, Change::BaseOnD3,
     "the settings of the windows and plots: changed in this program to show measure \"D3\", which the other "
     "program removed"},
    {"the other removes a dimension; this one separates by it", Change::RemoveDimensionP3, Change::SeparateByP3,
     "the separation dimension: changed in this program to dimension \"P3\", which the other program removed"},
    {"the other removes a measure; this one renames it", Change::RemoveMeasureD3, Change::RenameMeasureD3,
     "the name of measure \"D3\": changed in this program, but the other program removed it"},
    {"the other renames a measure; this one removes it", Change::RenameMeasureD3, Change::RemoveMeasureD3,
     "the name of measure \"D3\": changed in the file, but your change removed it"},
    {"the other removes a dimension; this one renames it", Change::RemoveDimensionP3, Change::RenameDimensionP3,
     "the name of dimension \"P3\": changed in this program, but the other program removed it"},
    {"the other removes a measure; this one adds a subset on it", Change::RemoveMeasureD3, Change::AddSubsetOnD3,
     "the definition of X-14 \"S_B\": added in this program, but it names measure \"D3\", which the other program "
     "removed"},
    {"the other removes a measure; this one adds a slide showing it", Change::RemoveMeasureD3,
     Change::AddSlideShowingD3,
     "the settings of slide 12 \"slide B\": added in this program, but it names measure \"D3\", which the other "
     "program removed"},
    {"the other puts another cube in the file's place; this one renames a measure", Change::AnotherCube,
     Change::RenameMeasureD4, "another cube put in its place"},
    // This program removes an element of a list the other added to: both kept without a question,
    // the file's new elements after this program's, and everything that names them renumbered.
    {"the other adds a slide; this one deletes a slide", Change::AddSlide, Change::DeleteSlide0, ""},
    {"the other adds a subset; this one removes a subset", Change::AddSubsetOnD4, Change::RemoveSubset2, ""},
    {"the other adds a subset; this one deletes a subset", Change::AddSubsetOnD4, Change::DeleteSubset2, ""},
    {"the other adds a brush subset; this one deletes a subset", Change::AddBrushSubset, Change::DeleteSubset2, ""},
    {"the other adds a subset; this one deletes the index subset", Change::AddSubsetOnD4, Change::RemoveIndexSubset,
     ""},
    {"the other adds an index subset; this one deletes the index subset", Change::AddIndexSubset,
     Change::RemoveIndexSubset, ""},
    {"the other adds an index subset; this one deletes a subset", Change::AddIndexSubset, Change::DeleteSubset2, ""},
    {"the other adds a measure; this one removes a measure", Change::AddMeasure, Change::RemoveMeasureD3, ""},
    {"the other makes a dimension of parts; this one removes a dimension", Change::AddDimensionOfParts,
     Change::RemoveDimensionP3, ""},
    {"the other adds a measure and a slide based on it; this one removes a measure", Change::AddMeasureShownInASlide,
     Change::RemoveMeasureD3, ""},
    {"the other makes a dimension and a slide separated by it; this one removes a dimension",
     Change::AddDimensionShownInASlide, Change::RemoveDimensionP3, ""},
    {"the other adds a measure and a slide based on it; this one deletes a slide", Change::AddMeasureShownInASlide,
     Change::DeleteSlide0, ""},
    // The other removes an element of a list this program adds to: both kept without a question,
    // this program's new elements after the file's, and everything that names them renumbered.
    {"the other deletes a slide; this one adds a slide", Change::DeleteSlide0, Change::AddSlide, "",
     " Another program changed the cube \"removal.CUBE\" (the slides went from 1 to 0: slide 11 \"slide 0\" removed): the windows show it as the file holds it, with your change"},
    {"the other removes a subset; this one adds a subset", Change::RemoveSubset2, Change::AddSubsetOnD4, "",
     " Another program changed the cube \"removal.CUBE\" (the subsets went from 3 to 2: X-12 \"S_0\" removed): the windows show it as the file holds it, with your change"},
    {"the other deletes a subset; this one adds a brush subset", Change::DeleteSubset2, Change::AddBrushSubset, "",
     " Another program changed the cube \"removal.CUBE\" (the subsets went from 3 to 2: X-12 \"S_0\" removed): the windows show it as the file holds it, with your change"},
    {"the other deletes the index subset; this one adds an index subset", Change::RemoveIndexSubset,
     Change::AddIndexSubset, ""},
    {"the other deletes the index subset; this one adds a subset", Change::RemoveIndexSubset, Change::AddSubsetOnD4,
     ""},
    {"the other deletes a subset; this one adds an index subset", Change::DeleteSubset2, Change::AddIndexSubset, ""},
    {"the other removes a measure; this one adds a measure", Change::RemoveMeasureD3, Change::AddMeasure, "",
     " Another program changed the cube \"removal.CUBE\" (the measures went from 5 to 4: \"D3\" removed): the windows show it as the file holds it, with your change"},
    {"the other removes a measure; this one adds a measure and a slide based on it", Change::RemoveMeasureD3,
     Change::AddMeasureShownInASlide, ""},
    {"the other removes a dimension; this one makes a dimension of parts", Change::RemoveDimensionP3,
     Change::AddDimensionOfParts, "",
     " Another program changed the cube \"removal.CUBE\" (the dimensions went from 4 to 3: \"P3\" removed): the "
     "windows show it as the file holds it, with your change"},
    {"the other removes a dimension; this one makes a dimension and a slide separated by it",
     Change::RemoveDimensionP3, Change::AddDimensionShownInASlide, ""},
    {"the other removes a dimension built with; this one makes a dimension of parts", Change::RemoveDimensionSize,
     Change::AddDimensionOfParts, ""},
    // This program's addition names what the other removed: asked, naming both as the windows do.
    {"the other removes a subset; this one adds a Boolean subset on it", Change::RemoveSubset2,
     Change::AddBooleanOnSubset2,
     "the definition of S-14 \"S_B\": added in this program, but it names X-12 \"S_0\", which the other program "
     "removed"},
    {"the other removes a measure; this one renames it and adds a measure", Change::RemoveMeasureD3,
     Change::RenameMeasureD3AndAddMeasure,
     "the name of measure \"D3\": changed in this program, but the other program removed it"},
    {"the other removes a measure; this one bases the plots on it and adds a measure", Change::RemoveMeasureD3,
     Change::BaseOnD3AndAddMeasure,
     "the settings of the windows and plots: changed in this program to show measure \"D3\", which the other "
     "program removed"},
    {"the other removes a dimension; this one labels its value anew and makes a dimension of parts",
     Change::RemoveDimensionP3, Change::RelabelP3AndAddDimensionOfParts,
     "the value labels of dimension \"P3\": changed in this program, but the other program removed it"},
    {"the other removes a measure; this one adds a measure and a subset on it", Change::RemoveMeasureD3,
     Change::AddMeasureAndSubsetOnD3,
     "the definition of X-14 \"S_B\": added in this program, but it names measure \"D3\", which the other "
     "program removed"},
    // The removal of what the other's addition names, or of what the other changed: still asked.
    {"the other adds a Boolean subset on a subset; this one removes it", Change::AddBooleanOnSubset2,
     Change::RemoveSubset2, "the definition of S-14 \"S_A\": added in the file, but it names X-12 \"S_0\", which your "
     "change removed"},
    {"the other adds a slide and describes another; this one deletes that one", Change::AddSlideDescribingSlide0,
     Change::DeleteSlide0, "the description of slide 11 \"slide 0 described by A\": changed in the file, but your change removed it"},
    {"the other adds a measure and a subset on another; this one removes that one", Change::AddMeasureAndSubsetOnD3,
     Change::RemoveMeasureD3, "the definition of X-14 \"S_A\": added in the file, but it names measure \"D3\", which your change "
     "removed"},
    // A subset picked by its row is the one chosen, by its identifier and definition, wherever the
    // other's store put it; only one the file no longer holds as picked asks, naming it.
    {"the other adds a subset and deletes the one this one makes active", Change::AddSubsetAndDeleteSubset2,
     Change::ActivateSubset2, "the active subset: changed in this program to X-12 \"S_0\", which the other program removed"},
    {"the other adds a subset and deletes the one this one makes the brush subset", Change::AddSubsetAndDeleteSubset2,
     Change::BrushSubset2, "the brush subset: changed in this program to X-12 \"S_0\", which the other program removed"},
    {"the other redefines the subset this one makes active", Change::RedefineSubset2, Change::ActivateSubset2,
     "the active subset: changed in this program to X-12 \"S_0\", whose definition the other program changed"},
    {"the other adds a subset and deletes one before the one this one makes active", Change::AddSubsetAndDeleteSubset2,
     Change::ActivateIndexSubset, ""},
    {"the other deletes a subset before the one this one makes active", Change::DeleteSubset2,
     Change::ActivateIndexSubset, ""},
    {"the other makes a later subset active; this one deletes a subset before it", Change::ActivateIndexSubset,
     Change::DeleteSubset2, ""},
    {"both make the index subset active and delete the subset before it", Change::ActivateIndexSubsetAndDeleteSubset2,
     Change::ActivateIndexSubsetAndDeleteSubset2, ""},
    // A dimension or a measure the cube was built with, removed here: the records the file holds
    // are still the ones this program read, through the removal's renumbering.
    {"the other renames a measure; this one removes a dimension built with", Change::RenameMeasureD4,
     Change::RemoveDimensionSize, ""},
    {"the other adds a subset; this one removes a dimension built with", Change::AddSubsetOnD4,
     Change::RemoveDimensionSize, ""},
    {"the other adds a slide; this one removes a dimension built with", Change::AddSlide, Change::RemoveDimensionSize,
     ""},
    {"the other adds a measure; this one removes a dimension built with", Change::AddMeasure,
     Change::RemoveDimensionSize, ""},
    {"the other makes a dimension of parts; this one removes a dimension built with", Change::AddDimensionOfParts,
     Change::RemoveDimensionSize, ""},
    {"the other renames a measure; this one removes a measure built with", Change::RenameMeasureD4,
     Change::RemoveMeasureDepth, ""},
    {"the other adds a subset; this one removes a measure built with", Change::AddSubsetOnD4,
     Change::RemoveMeasureDepth, ""},
    // The plots show the measures built with from the start, and so does the other's new slide.
    {"the other adds a slide; this one removes a measure built with that the slide shows", Change::AddSlide,
     Change::RemoveMeasureDepth, "the settings of slide 12 \"slide A\": added in the file, but it names measure \"Depth\", which your "
     "change removed"},
    {"the other adds a measure; this one removes a measure built with", Change::AddMeasure,
     Change::RemoveMeasureDepth, ""},
    {"the other removes a dimension built with; this one renames a measure", Change::RemoveDimensionSize,
     Change::RenameMeasureD4, ""},
    {"the other removes a measure built with; this one adds a subset", Change::RemoveMeasureDepth,
     Change::AddSubsetOnD4, ""},
    // Another cube in the file's place is still named so beside a removal of what it was built with.
    {"the other puts another cube in the file's place; this one removes a dimension built with", Change::AnotherCube,
     Change::RemoveDimensionSize, "another cube put in its place"},
    {"the other puts another cube of other values made at the same second; this one removes a dimension built with",
     Change::AnotherCubeOfOtherValues, Change::RemoveDimensionSize, "another cube put in its place"},
    {"the other puts another cube of other values made at the same second; this one removes a measure built with",
     Change::AnotherCubeOfOtherValues, Change::RemoveMeasureDepth, "another cube put in its place"},
    {"the other puts another cube of other values made at the same second; this one renames a measure",
     Change::AnotherCubeOfOtherValues, Change::RenameMeasureD4, "another cube put in its place"},
};

std::string TwoInstancesTest::openCubeWithAddedElements(int16_t spentIds) {
  const std::string path = openFreshCube("removal.CUBE", addedElementsImport());
  gCube.Header.LastSubsetId = int16_t(gCube.Header.LastSubsetId + spentIds);
  gCube.Header.LastSlideId = int16_t(gCube.Header.LastSlideId + spentIds);
  gCube.Header.OriginalDimensionCount = 2;
  gCube.Header.OriginalMeasureCount = 3;
  gCube.Header.Choices.BaseMeasure = measureNamed("D4");
  saveCubeHeader();
  addSubsetNamed("S_0");
  gNewIndexSetCount = 2;
  gNewIndexSetRecords.ReDim(1, 2);
  gNewIndexSetRecords(1) = 1;
  gNewIndexSetRecords(2) = 3;
  m037AddIndexSetSubset();
  // Its creation made it the brush subset, which a deletion leaves naming a number beyond the
  // subsets (read as none): not the merge's to follow.
  setBrushSubset(0);
  m022AddSlide(SlideRect{0, 0, 3000, 2000}, "slide 0");
  gCube.Header.Choices.BaseMeasure = 1;
  saveCubeHeader();
  return path;
}

TEST_F(TwoInstancesTest, ARemovalAndAChangeOfAnotherElementMergeWithoutAQuestion) {
  // Made once, and copied for every row and its reference. Its subsets and slides are identified
  // otherwise than numbered: the questions name them as the windows do, by identifier.
  const std::vector<uint8_t> made = bytesOf(openCubeWithAddedElements(10));
  forgetOpenCube();
  const auto openCopy = [&] {
    const std::string path = writeBytes("removal.CUBE", made);
    std::string message;
    EXPECT_EQ(load(path, message), 0) << message;
    return path;
  };
  for (const RemovalCase& c : kRemovals) {
    SCOPED_TRACE(c.name);
    const bool asks = *c.questionHas != 0;
    // What one program taking both steps, the other's first, leaves.
    std::string expected;
    if (!asks) {
      openCopy();
      runChange(c.other, 'A', "");
      runChange(c.mine, 'B', "");
      expected = settingsOf(gCube);
      forgetOpenCube();
    }

    const std::string path = openCopy();
    ::usleep(20000);
    ASSERT_NO_FATAL_FAILURE(otherInstance(path, [&] { runChange(c.other, 'A', path); }));

    QuestionHooks hooks(false);
    try {
      runChange(c.mine, 'B', path);
    } catch (const CubeTakenFromFile&) {
    }
    EXPECT_EQ(gQuestions, asks ? 1 : 0) << gQuestionLines;
    if (asks) {
      EXPECT_NE(gQuestionLines.find(c.questionHas), std::string::npos) << gQuestionLines;
    }
    const CubeRecord onDisk = readCubeOnDisk(path);
    if (!asks) {
      EXPECT_EQ(settingsOf(onDisk), expected);
    }
    if (c.noticeIs) {
      EXPECT_EQ(gFollowedNotice, c.noticeIs);
    }
    EXPECT_TRUE(gCube == onDisk) << "the cube in memory is not the file's";
    forgetOpenCube();
  }
}

// ---- an identifier given again after a copy put back ----

struct GivenAgainCase {
  const char* name;
  void (*mineFirst)();      // this program's new element, stored before the copy is put back
  void (*othersFirst)();    // the other's, given the same identifier after the copy
  void (*mine)();           // this program's next step, on its list as it showed it
  const char* questionHas;  // "": no question; else No is answered
  const char* told;         // what the question or the notice says of the subsets
};

// A subset on dimension `dimension` added as W156 adds one (its values aside), and stored.
void addDimensionSubset(const std::string& dimension, const std::string& name) {
  SubsetRecord atomic;
  atomic.Kind = 1;
  atomic.AtomicClass = 1;
  atomic.AtomicDimension = dimensionNamed(dimension);
  atomic.Id = int16_t(gCube.Header.LastSubsetId + 1);
  gCube.SubsetNames(appendCubeSubset(atomic, "")) = name;
  saveWholeCube();
}

void mineDimensionSubset() { addDimensionSubset("P4", "S_B"); }
void othersDimensionSubset() { addDimensionSubset("P3", "S_A"); }

// A slide of the Single Scatter Plot whose window stands at `left`, stored in one write.
void addSlideAt(const std::string& description, int32_t left) {
  SlideRecord& slide = appendSlideInMemory(gCube, description);
  slide.Head.SVName = std::string("SingleScatterPlot").append(SlideHeadRecord::kSVNameBytes - 17, ' ');
  slide.Head.WindowLeft = float(left);
  saveWholeCube();
}

const GivenAgainCase kGivenAgain[] = {
    {"this one makes its own subset active", &mineDimensionSubset, &othersDimensionSubset,
     [] { m031SetActiveSubset(gCube.Header.SubsetCount); },
     "the active subset: changed in this program to S-14 \"S_B\", which the other program removed",
     "the subsets went from 4 to 4: S-14 \"S_B\" removed, S-14 \"S_A\" added"},
    {"this one renames a measure", &mineDimensionSubset, &othersDimensionSubset,
     [] { runChange(Change::RenameMeasureD4, 'B', ""); }, "",
     "the subsets went from 4 to 4: S-14 \"S_B\" removed, S-14 \"S_A\" added"},
    {"a slide given again; this one renames a measure", [] { addSlideAt("slide B", 600); },
     [] { addSlideAt("slide A", 3000); }, [] { runChange(Change::RenameMeasureD4, 'B', ""); }, "",
     "the slides went from 2 to 2: slide 12 \"slide B\" removed, slide 12 \"slide A\" added"},
};

// This program adds a subset on a dimension (S-14), or a slide (12); a copy of the cube from before
// is put back, and the other program, which never saw it, gives its own new subset, on another
// dimension, or its own slide, of another window, the same identifier again. The file's element is
// the other's, not this program's changed: told as added, this program's as removed, and a step
// that picks this program's S-14 asks, naming it.
TEST_F(TwoInstancesTest, ASubsetOrSlideGivenThisProgramsIdentifierAgainAfterACopyPutBackIsAnothers) {
  const std::vector<uint8_t> made = bytesOf(openCubeWithAddedElements(10));
  forgetOpenCube();
  for (const GivenAgainCase& c : kGivenAgain) {
    SCOPED_TRACE(c.name);
    const std::string path = writeBytes("removal.CUBE", made);
    const std::string backup = writeBytes("backup.CUBE", made);
    std::string message;
    ASSERT_EQ(load(path, message), 0) << message;
    c.mineFirst();
    ::usleep(20000);
    ASSERT_NO_FATAL_FAILURE(copyBackInAnotherProcess(backup, path));
    ASSERT_NO_FATAL_FAILURE(otherInstance(path, c.othersFirst));

    QuestionHooks hooks(false);
    try {
      c.mine();
    } catch (const CubeTakenFromFile&) {
    }
    const bool asks = *c.questionHas != 0;
    EXPECT_EQ(gQuestions, asks ? 1 : 0) << gQuestionLines;
    if (asks) {
      EXPECT_NE(gQuestionLines.find(c.questionHas), std::string::npos) << gQuestionLines;
      EXPECT_NE(gQuestionLines.find(c.told), std::string::npos) << gQuestionLines;
    } else {
      EXPECT_NE(gFollowedNotice.find(c.told), std::string::npos) << gFollowedNotice;
    }
    const CubeRecord onDisk = readCubeOnDisk(path);
    EXPECT_TRUE(gCube == onDisk) << "the cube in memory is not the file's";
    if (c.mineFirst == &mineDimensionSubset) {
      ASSERT_EQ(onDisk.Header.SubsetCount, 4);
      EXPECT_EQ(onDisk.Subsets(4).Id, 14);
      EXPECT_EQ(onDisk.SubsetNames(4), "S_A");
      EXPECT_EQ(onDisk.Header.ActiveSubset, 1) << "the other's subset was made active";
    } else {
      ASSERT_EQ(onDisk.Header.SlideCount, 2);
      EXPECT_EQ(onDisk.Slides(2).Head.Id, 12);
      EXPECT_EQ(Trim(onDisk.Slides(2).Head.Description), "slide A");
    }
    forgetOpenCube();
  }
}

// ---- an addition or a removal stored on top of the other's change, and the next one after it ----

// What this program adds or removes, each as its window does it; `round` tells the first from the
// second, which follows it without another change of the other's.
enum class Addition {
  Measure,             // the Functions SV's Add of a defined measure (W145)
  ZSliceSubset,        // the Z-slice subset of the Z space
  BrushSubset,         // a brush box kept as a subset
  IndexSetSubset,      // the sunflower bins kept as an index set subset
  Slide,               // the Slides window's Add
  DimensionFromParts,  // a partition's parts made a dimension
  PartitionPart,       // a part added to the stored partition
  DimensionRemoved,    // P3, then P4
  DimensionFromPartition,  // W202's Add: the stored partition's parts made a dimension, the partition emptied
  PartitionPartRemoved,    // a part of the stored partition removed
  BuiltDimensionRemoved,   // Size, then Colour: the dimensions the cube was built with
};

// Two parts of P4's values stored as the Partition Dimensions SV stores them: "x" in "low", "y" in
// "high".
void storePartitionOfP4() {
  startEmptyPartition(dimensionNamed("P4"));
  m044SortDimensionValues();
  for (const std::string part : {"low", "high"}) {
    ASSERT_EQ(addPartitionPart(part), AddPartResult::Added);
    gChosenValueRows.ReDim(1, 1);
    gChosenValueRowCount = 1;
    for (int32_t row = 1; row <= gSortedValueNumbers.UBound(); ++row)
      if (gCube.ValueLabels(gSortedValueNumbers(row), dimensionNamed("P4")) == (part == "low" ? "x" : "y"))
        gChosenValueRows(1) = row;
    assignChosenRowsToCurrentPart();
  }
  m044PutPartitionData();
}

// The settings an addition works from, stored before the other program's change, as the user set
// them in the windows before.
void prepareAddition(Addition addition) {
  if (addition == Addition::ZSliceSubset) {
    gCube.Header.ZSpace.ZSpaceXMeasure = measureNamed("Weight");
    gCube.Header.ZSpace.ZSpaceYMeasure = measureNamed("Height");
    gCube.Header.ZSpace.ZMeasure = measureNamed("Depth");
    saveCubeHeader();
  } else if (addition == Addition::PartitionPart) {
    startEmptyPartition(dimensionNamed("P4"));
    m044PutPartitionData();
  } else if (addition == Addition::DimensionFromPartition || addition == Addition::PartitionPartRemoved) {
    storePartitionOfP4();
  }
}

void addOnce(Addition addition, int round) {
  const std::string n = std::to_string(round);
  switch (addition) {
    case Addition::Measure:
      gGeneratedValues.ReDim(1, recordCount());
      for (int32_t r = 1; r <= recordCount(); ++r) gGeneratedValues(r) = float(10 * round + r);
      gDefinedMeasureMinimum = float(10 * round + 1);
      gDefinedMeasureMaximum = float(10 * round + recordCount());
      gDefinedMeasureUnit.clear();
      gDefinedMeasureDescription.clear();
      gDefinedMeasureName = "Z" + n;
      m023LockedAddFMeasure();
      break;
    case Addition::ZSliceSubset:
      useZSliceCount(3);
      useZSliceMode(0);
      m024BuildEqualWidthZIntervals();
      useCurrentZSlice(int16_t(round));
      m036AddSliceSubset();
      break;
    case Addition::BrushSubset:
      m018StoreNewBrushSubset(measureNamed("Weight"), 0, float(round), measureNamed("Depth"), 0, 10);
      break;
    case Addition::IndexSetSubset:
      gNewIndexSetCount = 1;
      gNewIndexSetRecords.ReDim(1, 1);
      gNewIndexSetRecords(1) = round;
      m037AddIndexSetSubset();
      break;
    case Addition::Slide:
      m022AddSlide(SlideRect{0, 0, 3000, 2000}, "mine " + n);
      break;
    case Addition::DimensionFromParts: {
      const LowHighParts p;
      m044AddPartitionDimension(2, p.names, p.parts, p.counts, "Parts" + n);
      break;
    }
    case Addition::PartitionPart:
      ASSERT_EQ(addPartitionPart("Part " + n), AddPartResult::Added);
      m044PutPartitionData();
      break;
    case Addition::DimensionRemoved:
    case Addition::BuiltDimensionRemoved:
      if (addition == Addition::DimensionRemoved) {
        gDimensionToRemove = dimensionNamed(round == 1 ? "P3" : "P4");
      } else {
        gDimensionToRemove = dimensionNamed(round == 1 ? "Size" : "Colour");
      }
      m025RemoveDimension();
      break;
    case Addition::DimensionFromPartition: {
      // The first from the partition stored before the other's change; the next from one stored
      // again after it.
      if (round > 1) {
        ASSERT_NO_FATAL_FAILURE(storePartitionOfP4());
      }
      m044CountPartRecords();
      m044BuildRecordParts();
      const WorkingPartition& partition = workingPartition();
      m044AddPartitionDimension(partition.PartitionPartCount, partition.PartitionPartNames, gRecordParts,
                                gPartitionPartRecordCounts, "Parted" + n);
      startEmptyPartition(dimensionCount());
      m044PutPartitionData();
      break;
    }
    case Addition::PartitionPartRemoved:
      ASSERT_GE(workingPartition().PartitionPartCount, 1);
      chooseCurrentPartitionPart(1);
      removeCurrentPartitionPart();
      m044PutPartitionData();
      break;
  }
}

// How many of this program's additions (or removals) `c` holds.
int additionsIn(Addition addition, const CubeRecord& c) {
  int found = 0;
  const auto count = [&](bool holds) { found += holds ? 1 : 0; };
  switch (addition) {
    case Addition::Measure:
      for (int16_t m = 1; m <= c.Header.MeasureCount; ++m) count(c.MeasureNames(m).rfind("Z", 0) == 0);
      break;
    case Addition::ZSliceSubset:
    case Addition::BrushSubset:
      for (int16_t s = 1; s <= c.Header.SubsetCount; ++s)
        count(c.Subsets(s).Kind == 3 && c.Subsets(s).RegionType == (addition == Addition::BrushSubset ? 2 : 3));
      break;
    case Addition::IndexSetSubset:
      // The cube starts with one index subset.
      for (int16_t s = 1; s <= c.Header.SubsetCount; ++s) count(c.Subsets(s).Kind == 4);
      --found;
      EXPECT_EQ(c.Header.IndexSetCount, found + 1) << "an index set without its subset";
      // The subset added is the brush subset under the number the store gave it, after the
      // other's subsets.
      if (found > 0 && c.Subsets.inRange(c.Header.BrushSubset)) {
        EXPECT_EQ(c.Subsets(c.Header.BrushSubset).Kind, 4) << "the brush subset is not this program's index subset";
      }
      break;
    case Addition::Slide:
      for (int16_t s = 1; s <= c.Header.SlideCount; ++s) count(c.Slides(s).Head.Description.rfind("mine ", 0) == 0);
      break;
    case Addition::DimensionFromParts:
      for (int16_t d = 1; d <= c.Header.DimensionCount; ++d) count(c.DimensionNames(d).rfind("Parts", 0) == 0);
      break;
    case Addition::PartitionPart:
      for (int32_t p = 1; p <= c.Header.Partition.PartitionPartCount && c.PartitionPartNames.inRange(p); ++p)
        count(c.PartitionPartNames(p).rfind("Part ", 0) == 0);
      break;
    case Addition::DimensionFromPartition:
      for (int16_t d = 1; d <= c.Header.DimensionCount; ++d) count(c.DimensionNames(d).rfind("Parted", 0) == 0);
      break;
    case Addition::PartitionPartRemoved:
      // Of the two parts stored, those no longer there.
      found = 2;
      for (int32_t p = 1; p <= c.Header.Partition.PartitionPartCount && c.PartitionPartNames.inRange(p); ++p)
        if (c.PartitionPartNames(p) == "low" || c.PartitionPartNames(p) == "high") --found;
      break;
    case Addition::DimensionRemoved:
      // Of P3 and P4, those no longer there.
      found = 2;
      for (int16_t d = 1; d <= c.Header.DimensionCount; ++d)
        if (c.DimensionNames(d) == "P3" || c.DimensionNames(d) == "P4") --found;
      break;
    case Addition::BuiltDimensionRemoved:
      found = 2;
      for (int16_t d = 1; d <= c.Header.DimensionCount; ++d)
        if (c.DimensionNames(d) == "Size" || c.DimensionNames(d) == "Colour") --found;
      break;
  }
  return found;
}

// Whether `c` holds the other program's change.
bool holdsTheOthers(Change other, const CubeRecord& c) {
  switch (other) {
    case Change::AnotherCube:
      return c.Header.CreationTime == "101010";
    case Change::AddSubsetOnD4:
      for (int16_t s = 1; s <= c.Header.SubsetCount; ++s)
        if (c.SubsetNames(s) == "S_A") return true;
      return false;
    case Change::AddSlide:
      for (int16_t s = 1; s <= c.Header.SlideCount; ++s)
        if (c.Slides(s).Head.Description.rfind("slide A", 0) == 0) return true;
      return false;
    case Change::RenameMeasureD4:
      for (int16_t m = 1; m <= c.Header.MeasureCount; ++m)
        if (c.MeasureNames(m) == "D4_A") return true;
      return false;
    case Change::RemoveMeasureD3:
      for (int16_t m = 1; m <= c.Header.MeasureCount; ++m)
        if (c.MeasureNames(m) == "D3") return false;
      return true;
    case Change::RemoveSubset2:
      for (int16_t s = 1; s <= c.Header.SubsetCount; ++s)
        if (c.SubsetNames(s) == "S_0") return false;
      return true;
    case Change::DeleteSlide0:
      for (int16_t s = 1; s <= c.Header.SlideCount; ++s)
        if (c.Slides(s).Head.Description.rfind("slide 0", 0) == 0) return false;
      return true;
    case Change::RemoveDimensionP3:
      for (int16_t d = 1; d <= c.Header.DimensionCount; ++d)
        if (c.DimensionNames(d) == "P3") return false;
      return true;
    case Change::AddDimensionOfParts:
    case Change::AddDimensionShownInASlide:
      for (int16_t d = 1; d <= c.Header.DimensionCount; ++d) {
        if (c.DimensionNames(d) != "Parts_A") continue;
        if (c.ValueLabels(c.RecordValueNumbers(2, d), d) != "high") return false;
        if (other == Change::AddDimensionOfParts) return true;
        // The slide separates by the new dimension under its number here.
        for (int16_t s = 1; s <= c.Header.SlideCount; ++s)
          if (c.Slides(s).Head.Description.rfind("slide A", 0) == 0)
            return c.Slides(s).Header.Choices.SeparationDimension == d;
      }
      return false;
    case Change::RemoveIndexSubset:
      for (int16_t s = 1; s <= c.Header.SubsetCount; ++s)
        if (c.Subsets(s).Kind == 4) return false;
      return c.Header.IndexSetCount == 0;
    case Change::ZSliceSubsetInZSpace:
      for (int16_t s = 1; s <= c.Header.SubsetCount; ++s)
        if (c.Subsets(s).Kind == 3 && c.Subsets(s).RegionType == 3) return c.Header.ZSpace.ZMeasure > 0;
      return false;
    case Change::ActivateIndexSubset: {
      // The index subset holds records 1 and 3: P3's "a" twice and "b" never, as counted there.
      const int16_t active = c.Header.ActiveSubset;
      if (active < 1 || active > c.Header.SubsetCount || c.Subsets(active).Kind != 4) return false;
      int16_t p3 = 0;
      for (int16_t d = 1; d <= c.Header.DimensionCount; ++d)
        if (c.DimensionNames(d) == "P3") p3 = d;
      if (p3 == 0) return false;
      for (int32_t v = 1; v <= c.DimensionValueCounts(p3); ++v)
        if (c.DimenActiveRecordCounts(v, p3) != (c.ValueLabels(v, p3) == "a" ? 2 : 0)) return false;
      return true;
    }
    default:
      ADD_FAILURE() << "no check of this change";
      return false;
  }
}

struct AdditionCase {
  const char* name;
  Change other;
  Addition mine;
  bool asked;  // the two changed one list: the question is answered No, and the first is not stored
};

const AdditionCase kAdditions[] = {
    {"the other adds a subset; this one adds a measure", Change::AddSubsetOnD4, Addition::Measure, false},
    {"the other adds a slide; this one adds a measure", Change::AddSlide, Addition::Measure, false},
    {"the other renames a measure; this one adds a measure", Change::RenameMeasureD4, Addition::Measure, false},
    {"the other removes a measure; this one adds a measure", Change::RemoveMeasureD3, Addition::Measure, false},
    {"the other removes a subset; this one adds a brush subset", Change::RemoveSubset2, Addition::BrushSubset, false},
    {"the other removes a subset; this one adds an index subset", Change::RemoveSubset2, Addition::IndexSetSubset,
     false},
    {"the other removes a dimension; this one makes a dimension of parts", Change::RemoveDimensionP3,
     Addition::DimensionFromParts, false},
    {"the other deletes a slide; this one adds a slide", Change::DeleteSlide0, Addition::Slide, false},
    {"the other adds a subset; this one adds a Z-slice subset", Change::AddSubsetOnD4, Addition::ZSliceSubset,
     false},
    {"the other adds a slide; this one adds a Z-slice subset", Change::AddSlide, Addition::ZSliceSubset, false},
    {"the other renames a measure; this one adds a Z-slice subset", Change::RenameMeasureD4, Addition::ZSliceSubset,
     false},
    {"the other removes a measure; this one adds a Z-slice subset", Change::RemoveMeasureD3, Addition::ZSliceSubset,
     false},
    {"the other adds a subset; this one adds a brush subset", Change::AddSubsetOnD4, Addition::BrushSubset, false},
    {"the other adds a slide; this one adds a brush subset", Change::AddSlide, Addition::BrushSubset, false},
    {"the other renames a measure; this one adds a brush subset", Change::RenameMeasureD4, Addition::BrushSubset,
     false},
    {"the other removes a measure; this one adds a brush subset", Change::RemoveMeasureD3, Addition::BrushSubset,
     false},
    {"the other adds a subset; this one adds an index subset", Change::AddSubsetOnD4, Addition::IndexSetSubset,
     false},
    {"the other adds a slide; this one adds an index subset", Change::AddSlide, Addition::IndexSetSubset, false},
    {"the other renames a measure; this one adds an index subset", Change::RenameMeasureD4, Addition::IndexSetSubset,
     false},
    {"the other removes a measure; this one adds an index subset", Change::RemoveMeasureD3, Addition::IndexSetSubset,
     false},
    {"the other adds a subset; this one adds a slide", Change::AddSubsetOnD4, Addition::Slide, false},
    // The identifier's store takes the other's slide in; this one's is added after it.
    {"the other adds a slide; this one adds a slide", Change::AddSlide, Addition::Slide, false},
    {"the other renames a measure; this one adds a slide", Change::RenameMeasureD4, Addition::Slide, false},
    {"the other removes a measure; this one adds a slide", Change::RemoveMeasureD3, Addition::Slide, false},
    {"the other adds a subset; this one makes a dimension of parts", Change::AddSubsetOnD4,
     Addition::DimensionFromParts, false},
    {"the other adds a slide; this one makes a dimension of parts", Change::AddSlide, Addition::DimensionFromParts,
     false},
    {"the other renames a measure; this one makes a dimension of parts", Change::RenameMeasureD4,
     Addition::DimensionFromParts, false},
    {"the other removes a measure; this one makes a dimension of parts", Change::RemoveMeasureD3,
     Addition::DimensionFromParts, false},
    {"the other adds a subset; this one adds a part to the partition", Change::AddSubsetOnD4, Addition::PartitionPart,
     false},
    {"the other adds a slide; this one adds a part to the partition", Change::AddSlide, Addition::PartitionPart,
     false},
    {"the other renames a measure; this one adds a part to the partition", Change::RenameMeasureD4,
     Addition::PartitionPart, false},
    {"the other removes a measure; this one adds a part to the partition", Change::RemoveMeasureD3,
     Addition::PartitionPart, false},
    {"the other adds a subset; this one removes a dimension", Change::AddSubsetOnD4, Addition::DimensionRemoved,
     false},
    {"the other adds a slide; this one removes a dimension", Change::AddSlide, Addition::DimensionRemoved, false},
    {"the other renames a measure; this one removes a dimension", Change::RenameMeasureD4, Addition::DimensionRemoved,
     false},
    {"the other removes a measure; this one removes a dimension", Change::RemoveMeasureD3,
     Addition::DimensionRemoved, false},
    // The partition's parts and values that this program's Add or removal of a part empties or
    // renumbers are named by nothing the other changed, and the active subset's record counts are
    // counted from the records, whoever chose the active subset.
    {"the other adds a Z-slice subset; this one adds a dimension of the partition's parts",
     Change::ZSliceSubsetInZSpace, Addition::DimensionFromPartition, false},
    {"the other makes another subset active; this one adds a dimension of the partition's parts",
     Change::ActivateIndexSubset, Addition::DimensionFromPartition, false},
    {"the other adds a Z-slice subset; this one makes a dimension of parts", Change::ZSliceSubsetInZSpace,
     Addition::DimensionFromParts, false},
    {"the other makes another subset active; this one makes a dimension of parts", Change::ActivateIndexSubset,
     Addition::DimensionFromParts, false},
    {"the other adds a Z-slice subset; this one removes a part of the partition", Change::ZSliceSubsetInZSpace,
     Addition::PartitionPartRemoved, false},
    {"the other makes another subset active; this one removes a part of the partition",
     Change::ActivateIndexSubset, Addition::PartitionPartRemoved, false},
    {"the other removes an index subset; this one adds a part to the partition", Change::RemoveIndexSubset,
     Addition::PartitionPart, false},
    {"the other removes an index subset; this one removes a part of the partition", Change::RemoveIndexSubset,
     Addition::PartitionPartRemoved, false},
    // This program's removal of an element of a list the other added to.
    {"the other makes a dimension of parts; this one removes a dimension", Change::AddDimensionOfParts,
     Addition::DimensionRemoved, false},
    {"the other makes a dimension and a slide separated by it; this one removes a dimension",
     Change::AddDimensionShownInASlide, Addition::DimensionRemoved, false},
    // The dimensions the cube was built with, removed one after the other: the file still holds
    // the cube this program read.
    {"the other adds a subset; this one removes dimensions built with", Change::AddSubsetOnD4,
     Addition::BuiltDimensionRemoved, false},
    {"the other adds a slide; this one removes dimensions built with", Change::AddSlide,
     Addition::BuiltDimensionRemoved, false},
    {"the other renames a measure; this one removes dimensions built with", Change::RenameMeasureD4,
     Addition::BuiltDimensionRemoved, false},
    {"the other makes a dimension of parts; this one removes dimensions built with", Change::AddDimensionOfParts,
     Addition::BuiltDimensionRemoved, false},
    {"the other puts another cube in the file's place; this one removes dimensions built with, No",
     Change::AnotherCube, Addition::BuiltDimensionRemoved, true},
};

// A store that took in the other's change has stored: the cube in memory is the file's, holding
// this program's addition beside the other's, and the next addition goes on top of both, so that
// none of them is lost. Where the two changed one list and the user kept the file, the file's cube
// is the one in memory, with nothing of this program's first addition, and the next goes on top.
TEST_F(TwoInstancesTest, AnAdditionStoredOnTopOfTheOthersChangeStaysInMemoryAndInTheFileThroughTheNext) {
  const std::vector<uint8_t> made = bytesOf(openCubeWithAddedElements());
  forgetOpenCube();
  for (const AdditionCase& c : kAdditions) {
    SCOPED_TRACE(c.name);
    const std::string path = writeBytes("removal.CUBE", made);
    std::string message;
    ASSERT_EQ(load(path, message), 0) << message;
    prepareAddition(c.mine);
    ::usleep(20000);
    ASSERT_NO_FATAL_FAILURE(otherInstance(path, [&] { runChange(c.other, 'A', path); }));

    QuestionHooks hooks(false);
    for (const int round : {1, 2}) {
      SCOPED_TRACE(round == 1 ? "after the store on top of the other's change" : "after the next store");
      gQuestions = 0;
      try {
        addOnce(c.mine, round);
      } catch (const CubeTakenFromFile&) {
      }
      EXPECT_EQ(gQuestions, round == 1 && c.asked ? 1 : 0) << gQuestionLines;
      const CubeRecord onDisk = readCubeOnDisk(path);
      EXPECT_TRUE(gCube == onDisk) << "the cube in memory is not the file's:\n"
                                   << settingsOf(gCube) << "\nin the file:\n"
                                   << settingsOf(onDisk);
      EXPECT_EQ(additionsIn(c.mine, onDisk), c.asked ? round - 1 : round) << settingsOf(onDisk);
      EXPECT_TRUE(holdsTheOthers(c.other, onDisk)) << settingsOf(onDisk);
    }
    forgetOpenCube();
  }
}

// A look at the file without a change of this program's (an SV started): what the other stored is
// taken in without a question and without a write, and said in words for the user; a file as
// read, one another program only opened, or a cube moved away leaves the cube as held.
struct FollowCase {
  const char* name;
  Step other;
  bool movedAway;
  bool taken;
  const char* measure1;  // gCube's afterwards ("" as built)
  int16_t subsets;
  const char* notice = "";  // the words for the user in full ("": only who changed the cube)
  // What this program stores first (its own slides, its own subset); with `copiedBack`, a copy
  // of the cube it took meanwhile (`path` + ".backup") is put back in its place by `cp` after the
  // other's step.
  void (*mine)(const std::string& path) = nullptr;
  bool copiedBack = false;
};

// This program's slide, described `description`, added as the Slides window adds one and stored.
void addSlideHere(const std::string& description) {
  appendSlideInMemory(gCube, description);
  saveWholeCube();
}

// Five slides; a copy of the cube taken (the backup); then the last slide deleted and another one
// added, slide 6, which the copy does not hold.
void slidesAfterACopy(const std::string& path) {
  for (const char* description : {"first", "second", "third", "fourth", "fifth"}) addSlideHere(description);
  std::filesystem::copy_file(path, path + ".backup", std::filesystem::copy_options::overwrite_existing);
  const int16_t kept = int16_t(gCube.Header.SlideCount - 1);
  gCube.Slides.ReDimPreserve(1, kept);
  gCube.Header.SlideCount = kept;
  saveWholeCube();
  addSlideHere("sixth");
}

// A subset without a name, of the records whose Height is greater than 15, as the predicate
// windows add one: the subset lists show it by its definition.
void heightSubsetHere(const std::string&) {
  SubsetRecord s;
  s.Id = int16_t(gCube.Header.LastSubsetId + 1);
  s.Kind = 1;
  s.AtomicClass = 2;
  s.AtomicMeasure = gCube.Header.MeasureCount;
  s.AtomicOperator = 3;
  s.AtomicValueCount = 1;
  appendCubeSubset(s, "000215");
  saveWholeCube();
}

const FollowCase kFollows[] = {
    {"the other only opened", Step::OpenOnly, false, false, "", 1},
    {"the other renamed measure 1", Step::RenameMeasure1, false, true, "X_A", 1},
    {"the other added a subset", Step::AddSubset, false, true, "", 2},
    {"the other renamed measure 1 and the cube was moved away", Step::RenameMeasure1, true, false, "", 1},
    {"the other added a subset and renamed measure 1 with it", Step::AddSubsetRenamingMeasure1, false, true, "X_A", 2,
     " Another program changed the cube \"follow.CUBE\" (the subsets went from 1 to 2: X-2 \"S_A\" added; the name of measure \"Weight\" became "
     "\"X_A\"): the windows show it as the file holds it"},
    {"the other built the cube anew from a file of more records", Step::BuildAnotherCube, false, true, "", 1,
     " Another program changed the cube \"follow.CUBE\" (another cube of 4 records was put in its place): the "
     "windows show it as the file holds it"},
    // The copy holds slide 5, which this program deleted after it was taken, and lacks slide 6,
    // this program's own: the count is the same, what it counts is not.
    {"a copy put back took out this program's slide and brought another", Step::OpenOnly, false, true, "", 1,
     " Another program changed the cube \"follow.CUBE\" (the slides went from 5 to 5: slide 6 \"sixth\" removed, "
     "slide 5 \"fifth\" added): the windows show it as the file holds it",
     &slidesAfterACopy, true},
    {"the other removed this program's subset, which has no name", Step::RemoveSubset2, false, true, "", 1,
     " Another program changed the cube \"follow.CUBE\" (the subsets went from 2 to 1: S-2 Height > 15 "
     "removed): the windows show it as the file holds it",
     &heightSubsetHere},
    {"the other removed a dimension the cube was built with", Step::RemoveDimension2, false, true, "", 1,
     " Another program changed the cube \"follow.CUBE\" (the dimensions went from 2 to 1: \"Size\" removed): the "
     "windows show it as the file holds it"},
};

TEST_F(TwoInstancesTest, ALookAtTheFileTakesInTheOthersChangeWithoutAskingOrWriting) {
  for (const FollowCase& c : kFollows) {
    SCOPED_TRACE(c.name);
    const std::string path = openFreshCube("follow.CUBE", sharedCubeImport());
    const std::string measure1 = gCube.MeasureNames(1);
    if (c.mine) c.mine(path);
    ::usleep(20000);
    otherInstance(path, c.other);
    if (c.copiedBack) ASSERT_NO_FATAL_FAILURE(copyBackInAnotherProcess(path + ".backup", path));
    if (c.movedAway) std::filesystem::rename(path, path + ".moved");
    const std::string watched = c.movedAway ? path + ".moved" : path;
    const FileTimes afterOther = timesOf(watched);
    ::usleep(20000);

    QuestionHooks hooks(false);
    const CubeHeaderRecord seen = gCube.Header;
    const std::string notice = followCubeFile();
    EXPECT_EQ(!notice.empty(), c.taken) << notice;
    if (c.taken) {
      EXPECT_EQ(notice.find(" Another program changed the cube \"follow.CUBE\""), 0u) << notice;
    }
    if (*c.notice) {
      EXPECT_EQ(notice, c.notice);
    }
    EXPECT_EQ(gFollowed, 0) << "the windows were told as after a store";
    EXPECT_EQ(gQuestions, 0);
    EXPECT_TRUE(timesOf(watched) == afterOther) << "the look wrote the cube";
    EXPECT_EQ(gCube.MeasureNames(1), *c.measure1 ? std::string(c.measure1) : measure1);
    EXPECT_EQ(gCube.Header.SubsetCount, c.subsets);
    if (c.taken) {
      // The file's cube, but for the last identifiers given out, where a copy put back counts
      // fewer than this program saw: memory keeps the higher, so that none is given again.
      CubeRecord file = readCubeOnDisk(path);
      file.Header.LastSubsetId = std::max(file.Header.LastSubsetId, seen.LastSubsetId);
      file.Header.LastSlideId = std::max(file.Header.LastSlideId, seen.LastSlideId);
      EXPECT_TRUE(gCube == file) << "the cube in memory is not the file's";
      if (c.copiedBack) {
        EXPECT_EQ(gCube.Header.LastSlideId, seen.LastSlideId) << "slide " << seen.LastSlideId << "'s identifier would be given again";
      }
    }
    forgetOpenCube();
    if (c.movedAway) std::filesystem::rename(path + ".moved", path);
  }
}

// ---- this program's stores in turn with the other's, the other one process for every row ----

// The other program as one process of its own for a whole table: it takes its steps one at a
// time, each asked over a pipe and answered once made, on the cube it read last; so a row can let
// it read the cube before this program's change and store after it.
class OtherProcess {
public:
  explicit OtherProcess(const std::function<void(char step)>& take) {
    if (::pipe(asked_) != 0 || ::pipe(told_) != 0) return;
    child_ = ::fork();
    if (child_ != 0) {
      ::close(asked_[0]);
      ::close(told_[1]);
      return;
    }
    ::close(asked_[1]);
    ::close(told_[0]);
    char step = 0;
    while (::read(asked_[0], &step, 1) == 1) {
      char failed = 0;
      try {
        take(step);
      } catch (...) {
        failed = 1;
      }
      if (::write(told_[1], &failed, 1) != 1) break;
    }
    ::_exit(0);
  }
  ~OtherProcess() {
    if (child_ <= 0) return;
    ::close(asked_[1]);
    int status = 0;
    ::waitpid(child_, &status, 0);
    ::close(told_[0]);
  }
  OtherProcess(const OtherProcess&) = delete;
  OtherProcess& operator=(const OtherProcess&) = delete;
  // True once the other has made `step`; false where it failed.
  bool take(char step) {
    char failed = 1;
    return child_ > 0 && ::write(asked_[1], &step, 1) == 1 && ::read(told_[0], &failed, 1) == 1 && failed == 0;
  }

private:
  int asked_[2] = {-1, -1};
  int told_[2] = {-1, -1};
  pid_t child_ = -1;
};

// One step of a row, by this program or by the other.
enum class Act : char {
  // the other's
  TheOtherReads,                  // opens the cube as the file holds it now
  TheOtherDescribesSlide0,        // W103's Enter on slide 0's new description, stored
  TheOtherAddsASubset,            // "S_A", whole
  TheOtherRenamesAddingASubset,   // measure 1 "X_A" and "S_A", in one write
  TheOtherRenamesAddingASlide,    // measure 1 "X_A" and "slide A", in one write
  TheOtherRenamesMeasure2,        // "Y_A", in place
  // this program's
  AddsASlide,          // m022AddSlide, no Slides window open ("mine")
  DeletesSlide0,       // W103's Delete of slide 0, the description it shows as read
  RenamesMeasure1,     // "X_B"
  AddsASubset,         // "S_B", whole
  HeaderStoreFails,    // a view setting, its in-place write failing
  PartsStoreFails,     // measure 1 renamed, its in-place write failing
  WholeStoreFails,     // a subset added, its whole write failing
  SlideAddFails,       // m022AddSlide, its whole write failing after the header's store
};

bool byTheOther(Act act) { return act <= Act::TheOtherRenamesMeasure2; }

const SlideRecord* slideDescribed(const CubeRecord& c, const std::string& start) {
  for (int16_t s = 1; s <= c.Header.SlideCount && s <= c.Slides.UBound(); ++s)
    if (c.Slides(s).Head.Description.rfind(start, 0) == 0) return &c.Slides(s);
  return nullptr;
}

int16_t subsetCalled(const CubeRecord& c, const std::string& name) {
  for (int16_t s = 1; s <= c.Header.SubsetCount; ++s)
    if (c.SubsetNames(s) == name) return s;
  return 0;
}

// Slide 0 picked in the Slides window, its description as this program holds it.
int16_t pickSlide0() {
  for (int16_t k = 1; k <= gCube.Header.SlideCount; ++k) {
    if (gCube.Slides(k).Head.Description.rfind("slide 0", 0) != 0) continue;
    gCurrentSlide = k;
    gSlideBuffer = gCube.Slides(k);
    return k;
  }
  return 0;
}

// A store of this program's whose write fails: it rises, and is no notice of a cube taken from
// the file.
void expectStoreFailing(const std::function<void()>& store) {
  bool failed = false;
  try {
    store();
  } catch (const CubeTakenFromFile&) {
    ADD_FAILURE() << "the failed store took the cube from the file";
  } catch (const RuntimeError&) {
    failed = true;
  }
  gCubeInPlaceSaveOptions = SaveOptions{};
  gWholeCubeSaveOptions = SaveOptions{};
  EXPECT_TRUE(failed) << "the store did not fail";
}

void takeMine(Act act) {
  switch (act) {
    case Act::AddsASlide:
      m022AddSlide(SlideRect{0, 0, 3000, 2000}, "mine");
      break;
    case Act::DeletesSlide0:
      ASSERT_NE(pickSlide0(), 0);
      gSlideBuffer.Header = gCube.Header;
      m022DeleteCurrentSlide();
      break;
    case Act::RenamesMeasure1:
      gCube.MeasureNames(1) = "X_B";
      saveCubeParts({CubePart::MeasureNames});
      break;
    case Act::AddsASubset:
      addSubsetNamed("S_B");
      break;
    case Act::HeaderStoreFails:
      gCube.Header.ZSpace.ThreeDDataColour = int16_t(gCube.Header.ZSpace.ThreeDDataColour + 1);
      gCubeInPlaceSaveOptions.failOnWrite = 1;
      expectStoreFailing([] { saveCubeHeader(); });
      break;
    case Act::PartsStoreFails:
      gCube.MeasureNames(1) = "never stored";
      gCubeInPlaceSaveOptions.failOnWrite = 1;
      expectStoreFailing([] { saveCubeParts({CubePart::MeasureNames}); });
      break;
    case Act::WholeStoreFails:
      gWholeCubeSaveOptions.failOnWrite = 1;
      expectStoreFailing([] { addSubsetNamed("never stored"); });
      break;
    case Act::SlideAddFails:
      gWholeCubeSaveOptions.failOnWrite = 1;
      expectStoreFailing([] { m022AddSlide(SlideRect{0, 0, 3000, 2000}, "never stored"); });
      break;
    default:
      ADD_FAILURE() << "the other's step taken here";
      break;
  }
}

struct StoreTurnsCase {
  const char* name;
  std::vector<Act> acts;
  int questions;  // asked in all, each answered `answer`
  bool answer;
  // What the file holds afterwards (`made`: the cube the row starts from), once this program
  // stored its header again.
  bool (*fileHolds)(const CubeRecord& made, const CubeRecord& file);
};

bool holdsMineAndTheOthersSubset(const CubeRecord&, const CubeRecord& f) {
  return slideDescribed(f, "mine") && subsetCalled(f, "S_A") != 0;
}

const StoreTurnsCase kStoreTurns[] = {
    // A description stored by a store that took in this program's slide is the other's change of
    // that slide: this program's delete of it, made on the description it read, is asked about.
    {"the other describes slide 0 in a store that takes in this one's slide; this one deletes slide 0, No",
     {Act::TheOtherReads, Act::AddsASlide, Act::TheOtherDescribesSlide0, Act::DeletesSlide0}, 1, false,
     [](const CubeRecord&, const CubeRecord& f) {
       return slideDescribed(f, "slide 0 described by A") && slideDescribed(f, "mine");
     }},
    {"the other describes slide 0 in a store that takes in this one's slide; this one deletes slide 0, Yes",
     {Act::TheOtherReads, Act::AddsASlide, Act::TheOtherDescribesSlide0, Act::DeletesSlide0}, 1, true,
     [](const CubeRecord&, const CubeRecord& f) { return !slideDescribed(f, "slide 0") && slideDescribed(f, "mine"); }},
    {"the other reads this one's slide and describes slide 0; this one deletes slide 0, No",
     {Act::AddsASlide, Act::TheOtherReads, Act::TheOtherDescribesSlide0, Act::DeletesSlide0}, 1, false,
     [](const CubeRecord&, const CubeRecord& f) { return slideDescribed(f, "slide 0 described by A") != nullptr; }},
    // A slide added outside the Slides window after the other's store goes with the other's change.
    {"the other adds a subset; this one adds a slide outside the Slides window",
     {Act::TheOtherReads, Act::TheOtherAddsASubset, Act::AddsASlide}, 0, false, &holdsMineAndTheOthersSubset},
    // A store that fails leaves memory the file's, so that the header stored next holds nothing
    // the file does not.
    {"a header store fails", {Act::HeaderStoreFails}, 0, false,
     [](const CubeRecord& made, const CubeRecord& f) {
       return f.Header.ZSpace.ThreeDDataColour == made.Header.ZSpace.ThreeDDataColour;
     }},
    {"a store of a part fails", {Act::PartsStoreFails}, 0, false,
     [](const CubeRecord& made, const CubeRecord& f) { return f.MeasureNames(1) == made.MeasureNames(1); }},
    {"a whole store fails", {Act::WholeStoreFails}, 0, false,
     [](const CubeRecord& made, const CubeRecord& f) { return f.Header.SubsetCount == made.Header.SubsetCount; }},
    {"a slide's add fails in its whole write", {Act::SlideAddFails}, 0, false,
     [](const CubeRecord& made, const CubeRecord& f) { return f.Header.SlideCount == made.Header.SlideCount; }},
    // Where a store of the failing change took in the other's, memory keeps that: the file has
    // stored it.
    {"the other adds a subset; this one's slide add takes it in and then fails",
     {Act::TheOtherReads, Act::TheOtherAddsASubset, Act::SlideAddFails}, 0, false,
     [](const CubeRecord& made, const CubeRecord& f) {
       return subsetCalled(f, "S_A") != 0 && f.Header.SlideCount == made.Header.SlideCount;
     }},
    {"the other renames measure 2; this one's header store takes it in and fails",
     {Act::TheOtherReads, Act::TheOtherRenamesMeasure2, Act::HeaderStoreFails}, 0, false,
     [](const CubeRecord& made, const CubeRecord& f) {
       return f.MeasureNames(2) == "Y_A" && f.Header.ZSpace.ThreeDDataColour == made.Header.ZSpace.ThreeDDataColour;
     }},
    {"the other renames measure 2; this one's store of a part takes it in and fails",
     {Act::TheOtherReads, Act::TheOtherRenamesMeasure2, Act::PartsStoreFails}, 0, false,
     [](const CubeRecord& made, const CubeRecord& f) {
       return f.MeasureNames(2) == "Y_A" && f.MeasureNames(1) == made.MeasureNames(1);
     }},
    {"the other adds a subset; this one's whole store fails",
     {Act::TheOtherReads, Act::TheOtherAddsASubset, Act::WholeStoreFails}, 0, false,
     [](const CubeRecord&, const CubeRecord& f) { return subsetCalled(f, "S_A") != 0; }},
    // A Yes keeps this program's rename and what the other added beside it, whose identifier stays
    // the other's: this program's next element takes the one after it.
    {"the other adds a subset and renames measure 1; this one renames it, Yes, then adds a subset",
     {Act::TheOtherReads, Act::TheOtherRenamesAddingASubset, Act::RenamesMeasure1, Act::AddsASubset}, 1, true,
     [](const CubeRecord& made, const CubeRecord& f) {
       const int16_t mine = subsetCalled(f, "S_B"), theirs = subsetCalled(f, "S_A");
       return theirs != 0 && f.Subsets(theirs).Id == made.Header.LastSubsetId + 1 && mine != 0 &&
              f.Subsets(mine).Id == made.Header.LastSubsetId + 2;
     }},
    {"the other adds a slide and renames measure 1; this one renames it, Yes, then adds a slide",
     {Act::TheOtherReads, Act::TheOtherRenamesAddingASlide, Act::RenamesMeasure1, Act::AddsASlide}, 1, true,
     [](const CubeRecord& made, const CubeRecord& f) {
       const SlideRecord* mine = slideDescribed(f, "mine");
       const SlideRecord* theirs = slideDescribed(f, "slide A");
       return theirs && theirs->Head.Id == made.Header.LastSlideId + 1 && mine &&
              mine->Head.Id == made.Header.LastSlideId + 2;
     }},
};

// Every store of this program's leaves memory the file's: after a store on top of the other's
// change, after a question, after a failure; and the header stored next holds only what the file
// holds.
TEST_F(TwoInstancesTest, AfterEveryStoreOfThisProgramsMemoryIsTheFilesAndTheNextHeaderStoreKeepsIt) {
  const std::string path = openCubeWithAddedElements();
  const std::vector<uint8_t> made = bytesOf(path);
  const CubeRecord madeCube = readCubeOnDisk(path);
  forgetOpenCube();
  OtherProcess other([&](char step) {
    switch (Act(step)) {
      case Act::TheOtherReads: {
        forgetOpenCube();
        std::string message;
        if (load(path, message) != 0 || gErrorOccurred != 0) throw std::runtime_error(message);
        break;
      }
      case Act::TheOtherDescribesSlide0:
        if (pickSlide0() == 0) throw std::runtime_error("no slide 0");
        gSlideBuffer.Head.Description =
            std::string("slide 0 described by A").append(SlideHeadRecord::kDescriptionBytes - 22, ' ');
        m022StoreCurrentSlide();
        break;
      case Act::TheOtherAddsASubset:
        addSubsetNamed("S_A");
        break;
      case Act::TheOtherRenamesAddingASubset:
        gCube.MeasureNames(1) = "X_A";
        addSubsetNamed("S_A");
        break;
      case Act::TheOtherRenamesAddingASlide:
        gCube.MeasureNames(1) = "X_A";
        runChange(Change::AddSlide, 'A', path);
        break;
      case Act::TheOtherRenamesMeasure2:
        gCube.MeasureNames(2) = "Y_A";
        saveCubeParts({CubePart::MeasureNames});
        break;
      default:
        throw std::runtime_error("not the other's");
    }
  });
  for (const StoreTurnsCase& c : kStoreTurns) {
    SCOPED_TRACE(c.name);
    writeBytes("removal.CUBE", made);
    std::string message;
    ASSERT_EQ(load(path, message), 0) << message;
    QuestionHooks hooks(c.answer);
    for (const Act act : c.acts) {
      SCOPED_TRACE(int(act));
      // The file's clock moves on between the two programs' writes.
      ::usleep(20000);
      if (byTheOther(act)) {
        ASSERT_TRUE(other.take(char(act))) << "the other failed";
        continue;
      }
      try {
        ASSERT_NO_FATAL_FAILURE(takeMine(act));
      } catch (const CubeTakenFromFile&) {
      }
      const CubeRecord onDisk = readCubeOnDisk(path);
      EXPECT_TRUE(gCube == onDisk) << "the cube in memory is not the file's:\n"
                                   << settingsOf(gCube) << "\nin the file:\n"
                                   << settingsOf(onDisk);
    }
    EXPECT_EQ(gQuestions, c.questions) << gQuestionLines;
    // A header-only store, as the Slides window opened on a slide makes one.
    gCube.Header.SampleChoice = int16_t(gCube.Header.SampleChoice == 2 ? 3 : 2);
    saveCubeHeader();
    CubeRecord onDisk;
    try {
      onDisk = readCubeOnDisk(path);
    } catch (const RuntimeError& e) {
      ADD_FAILURE() << "the header's store left a file that no longer reads: " << e.Description;
      forgetOpenCube();
      continue;
    }
    EXPECT_TRUE(gCube == onDisk) << "after the header's store, the cube in memory is not the file's";
    EXPECT_TRUE(c.fileHolds(madeCube, onDisk)) << settingsOf(onDisk);
    forgetOpenCube();
  }
}

// ---- both programs add elements of one kind ----

// What this program adds in its first store beside its addition, in memory, so that one store
// carries the new elements and what names them: a subset with a Boolean subset on it, a slide
// showing it, and the header's active and brush subset and Subset Array on it; a measure with a
// subset on it, a slide and the plots based on it; a dimension with a subset on it, a slide and
// the plots separated by it; or a slide alone, in one write.
enum class Named { Nothing, Subset, Measure, Dimension, SlideInOneWrite };

struct BothAddCase {
  const char* name;
  Addition other;  // the other program's addition (its round 3)
  Addition mine;   // this program's, in its first store and the next (rounds 1 and 2)
  Named named = Named::Nothing;
};

const BothAddCase kBothAdd[] = {
    {"both add a brush subset", Addition::BrushSubset, Addition::BrushSubset},
    {"the other adds a Z-slice subset; this one a brush subset", Addition::ZSliceSubset, Addition::BrushSubset},
    {"the other adds a brush subset; this one a Z-slice subset", Addition::BrushSubset, Addition::ZSliceSubset},
    {"the other adds an index subset; this one a brush subset", Addition::IndexSetSubset, Addition::BrushSubset},
    {"the other adds a brush subset; this one an index subset", Addition::BrushSubset, Addition::IndexSetSubset},
    {"both add an index subset", Addition::IndexSetSubset, Addition::IndexSetSubset},
    {"both add a Z-slice subset", Addition::ZSliceSubset, Addition::ZSliceSubset},
    {"both add a measure", Addition::Measure, Addition::Measure},
    {"both make a dimension of parts", Addition::DimensionFromParts, Addition::DimensionFromParts},
    {"the other adds a slide; this one adds a slide in one write", Addition::Slide, Addition::Slide,
     Named::SlideInOneWrite},
    {"the other adds a brush subset; this one a subset named everywhere", Addition::BrushSubset,
     Addition::BrushSubset, Named::Subset},
    {"the other adds an index subset; this one a subset named everywhere", Addition::IndexSetSubset,
     Addition::BrushSubset, Named::Subset},
    {"the other adds a measure; this one a measure named everywhere", Addition::Measure, Addition::Measure,
     Named::Measure},
    {"the other makes a dimension of parts; this one a dimension named everywhere", Addition::DimensionFromParts,
     Addition::DimensionFromParts, Named::Dimension},
    {"the other adds a measure; this one a subset named everywhere", Addition::Measure,
     Addition::BrushSubset, Named::Subset},
};

// A slide of the cube's view as it stands, added at the end, named `description`.
void addSlideInMemory(const std::string& description) { appendSlideInMemory(gCube, description); }

int16_t appendSubsetInMemory(SubsetRecord s, const std::string& name) {
  s.Id = int16_t(gCube.Header.LastSubsetId + 1);
  const int16_t n = appendCubeSubset(s, "");
  gCube.SubsetNames(n) = name;
  return n;
}

// Measure "Z1" added as W145 adds one, without its store.
void addMeasureInMemory() {
  appendMeasureInMemory(gCube, "Z1", 10.0f);
}

// This program's first store: its addition, with what names it where the row says so.
void addNamingIt(const BothAddCase& c, const std::string& path) {
  switch (c.named) {
    case Named::Nothing:
      return addOnce(c.mine, 1);
    case Named::SlideInOneWrite:
      return runChange(Change::AddSlide, 'B', path);
    case Named::Subset: {
      SubsetRecord brush;
      brush.Kind = 3;
      brush.RegionType = 2;
      brush.RegionXMeasure = measureNamed("Weight");
      brush.RegionXHigh = 1;
      brush.RegionYMeasure = measureNamed("Depth");
      brush.RegionYHigh = 10;
      const int16_t s = appendSubsetInMemory(brush, "S_mine");
      SubsetRecord both;
      both.Kind = 2;
      both.BooleanLeft = s;
      both.BooleanRight = 1;
      appendSubsetInMemory(both, "S_mine and all");
      CubeHeaderRecord& h = gCube.Header;
      h.ActiveSubset = h.BrushSubset = s;
      h.ActiveSubsetId = h.BrushSubsetId = gCube.Subsets(s).Id;
      h.SubsetArray.SubsetArraySubsets(2) = gCube.Subsets(s).Id;
      addSlideInMemory("slide mine");
      break;
    }
    case Named::Measure: {
      addMeasureInMemory();
      const int16_t m = gCube.Header.MeasureCount;
      addRegionSubset(gCube, "S_mine");
      gCube.Subsets(gCube.Header.SubsetCount).RegionXMeasure = m;
      gCube.Header.Choices.BaseMeasure = m;
      addSlideInMemory("slide mine");
      break;
    }
    case Named::Dimension: {
      const LowHighParts p;
      addPartitionDimensionInMemory(2, p.names, p.parts, p.counts, "Parts1");
      const int16_t d = gCube.Header.DimensionCount;
      SubsetRecord atomic;
      atomic.Kind = 1;
      atomic.AtomicClass = 1;
      atomic.AtomicDimension = d;
      appendSubsetInMemory(atomic, "S_mine");
      gCube.Header.Choices.SeparationDimension = d;
      addSlideInMemory("slide mine");
      break;
    }
  }
  saveWholeCube();
}

int16_t subsetNamed(const CubeRecord& c, const std::string& name) {
  for (int16_t s = 1; s <= c.Header.SubsetCount; ++s)
    if (c.SubsetNames(s) == name) return s;
  return 0;
}

const SlideRecord* slideNamed(const CubeRecord& c, const std::string& description) {
  for (int16_t s = 1; s <= c.Header.SlideCount; ++s)
    if (c.Slides(s).Head.Description.rfind(description, 0) == 0) return &c.Slides(s);
  return nullptr;
}

// The file's elements as the other program left them are where it numbered them in `c`, the
// elements that follow them are this program's, and no identifier is given out twice.
void expectTheFilesElementsKept(const CubeRecord& file, const CubeRecord& c) {
  for (int16_t s = 1; s <= file.Header.SubsetCount; ++s) {
    ASSERT_LE(s, c.Header.SubsetCount);
    EXPECT_EQ(c.Subsets(s).Id, file.Subsets(s).Id) << "subset " << s;
    EXPECT_EQ(c.Subsets(s).Kind, file.Subsets(s).Kind) << "subset " << s;
    EXPECT_EQ(c.Subsets(s).RegionXHigh, file.Subsets(s).RegionXHigh) << "subset " << s;
  }
  std::set<int16_t> ids;
  for (int16_t s = 1; s <= c.Header.SubsetCount; ++s) {
    EXPECT_TRUE(ids.insert(c.Subsets(s).Id).second) << "subset identifier given twice: " << c.Subsets(s).Id;
    EXPECT_LE(c.Subsets(s).Id, c.Header.LastSubsetId);
  }
  for (int16_t m = 1; m <= file.Header.MeasureCount; ++m) {
    ASSERT_LE(m, c.Header.MeasureCount);
    EXPECT_EQ(c.MeasureNames(m), file.MeasureNames(m));
    for (int32_t r = 1; r <= file.Header.RecordCount; ++r)
      EXPECT_EQ(c.MeasureValues(r, m), file.MeasureValues(r, m)) << c.MeasureNames(m) << " record " << r;
  }
  for (int16_t d = 1; d <= file.Header.DimensionCount; ++d) {
    ASSERT_LE(d, c.Header.DimensionCount);
    EXPECT_EQ(c.DimensionNames(d), file.DimensionNames(d));
    EXPECT_EQ(c.DimensionValueCounts(d), file.DimensionValueCounts(d));
    for (int32_t r = 1; r <= file.Header.RecordCount; ++r)
      EXPECT_EQ(c.RecordValueNumbers(r, d), file.RecordValueNumbers(r, d)) << c.DimensionNames(d) << " record " << r;
    for (int32_t v = 1; v <= file.DimensionValueCounts(d); ++v) EXPECT_EQ(c.ValueLabels(v, d), file.ValueLabels(v, d));
  }
  std::set<int16_t> slideIds;
  for (int16_t s = 1; s <= c.Header.SlideCount; ++s) {
    if (s <= file.Header.SlideCount) {
      EXPECT_TRUE(c.Slides(s).Head == file.Slides(s).Head) << "slide " << s;
    }
    EXPECT_TRUE(slideIds.insert(c.Slides(s).Head.Id).second) << "slide identifier given twice";
  }
  // Each index subset has its index set, whose records are those it was made of.
  for (int16_t s = 1; s <= c.Header.SubsetCount; ++s) {
    if (c.Subsets(s).Kind != 4) continue;
    int found = 0;
    for (int16_t i = 1; i <= c.Header.IndexSetCount; ++i) {
      const IndexSetRecord& set = c.IndexSets(i);
      if (Trim(set.Name) != "INDEX-" + std::to_string(c.Subsets(s).Id)) continue;
      ++found;
      ASSERT_GE(set.FirstEntry, 1);
      ASSERT_LE(set.FirstEntry + set.EntryCount - 1, c.Header.IndexSetEntryCount);
    }
    EXPECT_EQ(found, 1) << "index subset " << s;
  }
  for (int16_t i = 1; i <= file.Header.IndexSetCount; ++i) {
    const IndexSetRecord& was = file.IndexSets(i);
    EXPECT_EQ(c.IndexSets(i).Name, was.Name);
    for (int32_t e = 0; e < was.EntryCount; ++e)
      EXPECT_EQ(c.IndexSetRecordNumbers(c.IndexSets(i).FirstEntry + e), file.IndexSetRecordNumbers(was.FirstEntry + e));
  }
}

// What this program added in its store `round` (1, 2) is in `c` after the file's elements, and
// what it named them by names them there.
void expectMineFollowing(const BothAddCase& bc, const CubeRecord& file, const CubeRecord& c, int round) {
  const CubeHeaderRecord& h = c.Header;
  switch (bc.mine) {
    case Addition::Measure: {
      EXPECT_EQ(h.MeasureCount, file.Header.MeasureCount + round);
      for (int k = 1; k <= round; ++k) {
        const int16_t m = int16_t(file.Header.MeasureCount + k);
        EXPECT_EQ(c.MeasureNames(m), "Z" + std::to_string(k));
        for (int32_t r = 1; r <= h.RecordCount; ++r) EXPECT_EQ(c.MeasureValues(r, m), float(10 * k + r));
      }
      break;
    }
    case Addition::DimensionFromParts:
      EXPECT_EQ(h.DimensionCount, file.Header.DimensionCount + round);
      for (int k = 1; k <= round; ++k) {
        const int16_t d = int16_t(file.Header.DimensionCount + k);
        EXPECT_EQ(c.DimensionNames(d), "Parts" + std::to_string(k));
        EXPECT_EQ(c.ValueLabels(1, d), "low");
        EXPECT_EQ(c.RecordValueNumbers(2, d), 2);
      }
      break;
    case Addition::Slide:
      EXPECT_EQ(h.SlideCount, file.Header.SlideCount + round);
      break;
    case Addition::IndexSetSubset: {
      EXPECT_EQ(h.SubsetCount, file.Header.SubsetCount + round);
      EXPECT_EQ(h.IndexSetCount, file.Header.IndexSetCount + round);
      // This program's sets hold the records it made them of.
      for (int k = 1; k <= round; ++k) {
        const IndexSetRecord& set = c.IndexSets(int16_t(file.Header.IndexSetCount + k));
        EXPECT_EQ(Trim(set.Name), "INDEX-" + std::to_string(c.Subsets(int16_t(file.Header.SubsetCount + k)).Id));
        EXPECT_EQ(c.IndexSetRecordNumbers(set.FirstEntry), k);
      }
      break;
    }
    default:
      // The named subset comes with a Boolean subset on it.
      EXPECT_EQ(h.SubsetCount, file.Header.SubsetCount + round + (bc.named == Named::Subset ? 1 : 0));
      break;
  }
  if (bc.named == Named::SlideInOneWrite) {
    EXPECT_NE(slideNamed(c, "slide B"), nullptr) << "this program's slide is gone";
    return;
  }
  if (bc.named == Named::Nothing) {
    if (bc.mine == Addition::BrushSubset) {
      // The brush subset is this program's newest brush subset.
      ASSERT_GE(h.BrushSubset, 1);
      ASSERT_LE(h.BrushSubset, h.SubsetCount);
      EXPECT_GT(h.BrushSubset, file.Header.SubsetCount);
      EXPECT_EQ(c.Subsets(h.BrushSubset).RegionXHigh, float(round));
      EXPECT_EQ(h.BrushSubsetId, c.Subsets(h.BrushSubset).Id);
    }
    return;
  }
  const SlideRecord* slide = slideNamed(c, "slide mine");
  ASSERT_NE(slide, nullptr) << "this program's slide is gone";
  const int16_t s = subsetNamed(c, "S_mine");
  ASSERT_GT(s, file.Header.SubsetCount) << "this program's subset is gone, or not after the file's";
  switch (bc.named) {
    case Named::Subset: {
      const int16_t both = subsetNamed(c, "S_mine and all");
      ASSERT_GT(both, s);
      EXPECT_EQ(c.Subsets(both).BooleanLeft, s);
      EXPECT_EQ(c.Subsets(both).BooleanRight, 1);
      if (round == 1) {
        EXPECT_EQ(h.ActiveSubset, s);
        EXPECT_EQ(h.ActiveSubsetId, c.Subsets(s).Id);
        EXPECT_EQ(h.BrushSubset, s);
        EXPECT_EQ(h.BrushSubsetId, c.Subsets(s).Id);
      }
      EXPECT_EQ(h.SubsetArray.SubsetArraySubsets(2), c.Subsets(s).Id);
      EXPECT_EQ(slide->Header.ActiveSubset, s);
      EXPECT_EQ(slide->Header.BrushSubset, s);
      EXPECT_EQ(slide->Header.SubsetArray.SubsetArraySubsets(2), c.Subsets(s).Id);
      break;
    }
    case Named::Measure: {
      const int16_t m = int16_t(file.Header.MeasureCount + 1);
      EXPECT_EQ(c.MeasureNames(m), "Z1");
      EXPECT_EQ(c.Subsets(s).RegionXMeasure, m);
      EXPECT_EQ(h.Choices.BaseMeasure, m);
      EXPECT_EQ(slide->Header.Choices.BaseMeasure, m);
      break;
    }
    case Named::Dimension: {
      const int16_t d = int16_t(file.Header.DimensionCount + 1);
      EXPECT_EQ(c.DimensionNames(d), "Parts1");
      EXPECT_EQ(c.Subsets(s).AtomicDimension, d);
      EXPECT_EQ(h.Choices.SeparationDimension, d);
      EXPECT_EQ(slide->Header.Choices.SeparationDimension, d);
      break;
    }
    default:
      break;
  }
}

// Both programs add elements of one kind: nothing is asked, the file's new elements keep the
// numbers and identifiers the other gave them, this program's follow them with everything that
// names them, the cube in memory is the file's, and the next store keeps all of it.
TEST_F(TwoInstancesTest, WhatBothProgramsAddIsKeptWithoutAQuestionTheFilesFirst) {
  const std::vector<uint8_t> made = bytesOf(openCubeWithAddedElements());
  forgetOpenCube();
  for (const BothAddCase& c : kBothAdd) {
    SCOPED_TRACE(c.name);
    const std::string path = writeBytes("removal.CUBE", made);
    std::string message;
    ASSERT_EQ(load(path, message), 0) << message;
    prepareAddition(c.mine);
    prepareAddition(c.other);
    ::usleep(20000);
    ASSERT_NO_FATAL_FAILURE(otherInstance(path, [&] { addOnce(c.other, 3); }));
    const CubeRecord file = readCubeOnDisk(path);

    QuestionHooks hooks(false);
    for (const int round : {1, 2}) {
      SCOPED_TRACE(round == 1 ? "after the store on top of the other's addition" : "after the next store");
      gQuestions = 0;
      const int followed = gFollowed;
      if (round == 1) {
        addNamingIt(c, path);
      } else {
        addOnce(c.mine, 2);
      }
      EXPECT_EQ(gQuestions, 0) << gQuestionLines;
      if (round == 1) {
        EXPECT_GT(gFollowed, followed) << "the store that took the other's addition in was not said";
      }
      const CubeRecord onDisk = readCubeOnDisk(path);
      EXPECT_TRUE(gCube == onDisk) << "the cube in memory is not the file's:\n"
                                   << settingsOf(gCube) << "\nin the file:\n"
                                   << settingsOf(onDisk);
      for (const CubeRecord* held : {&onDisk, static_cast<const CubeRecord*>(&gCube)}) {
        SCOPED_TRACE(held == &onDisk ? "in the file" : "in memory");
        expectTheFilesElementsKept(file, *held);
        expectMineFollowing(c, file, *held, round);
      }
    }
    forgetOpenCube();
  }
}

}  // namespace
