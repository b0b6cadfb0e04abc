#include "cube/cube_saving.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <new>
#include <optional>
#include <thread>
#include <utility>

#include "cube/cube_file.h"
#include "cube/cube_contents.h"
#include "cube/cube_events.h"
#include "cube/cube_loading.h"
#include "cube/cube_merging.h"
#include "cube/open_cube.h"
#include "cube/cube_state.h"
#include "platform/runtime/errors.h"
#include "records/record_file.h"
#include "records/record_reader.h"
#include "shell/error_state.h"
#include "shell/processing_progress.h"

namespace {
// How long a store waits for another program's write of the cube (setCubeWriteTurnWait).
std::chrono::milliseconds writeTurnWait{60000};
// The file's settings as the last store's question showed them to the user (Magic 0: it asked
// none). The other may change the file again while the question waits, and a store that then
// goes on without a question still owes the user the words the file last held.
CubeRecord settingsAskedAbout;
}  // namespace

const CubeRecord& cubeSettingsAskedAbout() { return settingsAskedAbout; }

SaveOptions gCubeInPlaceSaveOptions;
bool (*gAskWriteOverChangedCube)(const std::string& path, const CubeMerge& merge) = nullptr;
bool (*gAskStoreMovedAwayCube)(const std::string& path, const CubeWhereabouts& where) = nullptr;
void (*gCubeChangeStored)() = nullptr;
void (*gCubeStoredWithoutExchange)(const std::string& notice) = nullptr;

namespace {

// The file is the one this program last read or wrote, as it left it: the path still names it
// (it was not deleted, nor another file moved over it), it has the length it was left with (no
// other program cut or extended it), its header is still the one last read or written there
// (no other cube was copied over it) and it was not written since (no other instance stored a
// setting in place, which may leave both the length and the header as they were).
bool fileIsAsLastReadOrWritten(const RecordFile& file) {
  return file.isStillAtItsPath() && file.size() == gCubeFileLengthOnDisk &&
         file.changeStamp() == gCubeFileStampOnDisk &&
         headerDigestOnDisk(file, gCubeHeaderLengthOnDisk) == gCubeHeaderDigestOnDisk;
}

// The same told from the file's stat alone: the path names it, of the length and change time it
// was left with. False where the change time cannot be told.
bool unwrittenSinceLastReadOrWritten(const RecordFile& file) {
  const int64_t stamp = file.changeStamp();
  return stamp != 0 && stamp == gCubeFileStampOnDisk && file.size() == gCubeFileLengthOnDisk &&
         file.isStillAtItsPath();
}

// Bytes go in place only into the file that was read or last written, with the header of the
// length it has there. Otherwise the whole record is written under the cube's name.
bool inPlaceTargetIsTheFileWritten() {
  return cubeHeaderLength(gCube.Header) == gCubeHeaderLengthOnDisk && fileIsAsLastReadOrWritten(openCubeFile());
}

std::string nameOfPath(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The cube's path names no file any more: another program moved the open cube away, renamed it
// or deleted it.
bool cubePathNamesNoFile(const RecordFile& file) {
  std::error_code error;
  return !file.isStillAtItsPath() &&
         std::filesystem::symlink_status(file.path(), error).type() == std::filesystem::file_type::not_found;
}

// The cube left its path, and a store there would make a second cube beside the one moved. A
// read-only cube's copy is the program's own, written again where it vanished.
bool cubeLeftItsPath(const RecordFile& file) {
  return gAskStoreMovedAwayCube && !file.isReadOnly() && gReadOnlyCubePath.empty() && cubePathNamesNoFile(file);
}

// Whether the header at the start of the file `path` is that of a cube made when `made` was made,
// of as many records and dimensions: the same cube, written anew.
bool holdsACubeMadeAsThisOne(const std::string& path, const CubeHeaderRecord& made) {
  try {
    const RecordFile file = RecordFile::open(path, RecordFile::Access::ReadOnly);
    // The partition part name may give the other header another length: room for the longest.
    const uint64_t length = std::min<uint64_t>(file.size(), cubeHeaderLength(made) + (uint64_t(1) << 16));
    const std::vector<uint8_t> bytes = file.readAt(0, size_t(length));
    RecordReader reader(bytes, path);
    const CubeHeaderRecord h = readCubeHeader(reader);
    return h.Magic == made.Magic && h.CreationDate == made.CreationDate && h.CreationTime == made.CreationTime &&
           h.RecordCount == made.RecordCount && h.DimensionCount == made.DimensionCount;
  } catch (const RuntimeError&) {
    return false;
  }
}

// What a store found at the cube's path under its turn, and what it goes on to do.
enum class CatchUp {
  Write,      // write the cube in memory (the file is as left, or the user said to write over it)
  Followed,   // the file's cube, with this program's change on top where it had one: write it
  Unchanged,  // the file's cube became the one in memory; this program had nothing to add
  Declined,   // the user kept the file: the file's cube became the one in memory, nothing written
  Nothing,    // the cube's file went away, and the cube in memory is the one last stored: no write
  Abandoned,  // the cube's file went away and the user wanted no new cube there: nothing written,
              // the cube is closed
  Spoiled,    // the file no longer reads as a cube and the user wanted it left as it is: nothing
              // written, the cube is closed
};

// The file at the path, read whole, becomes the open file, as after a read of it (its settings
// were remembered as it was read).
void takeTheFile(RecordFile&& now, const CubeHeaderRecord& read, uint64_t measureValuesAt, int64_t stamp) {
  openCubeFile() = std::move(now);
  gCubeHeaderLengthOnDisk = cubeHeaderLength(read);
  gCubeMeasureValuesOffsetOnDisk = measureValuesAt;
  gCubeHeaderDigestOnDisk = headerDigestOnDisk(openCubeFile(), gCubeHeaderLengthOnDisk);
  gCubeFileLengthOnDisk = openCubeFile().size();
  gCubeFileStampOnDisk = stamp;
}

// Whether `a` and `b` differ at most in the SV last shown, which every start of an SV keeps in the
// cube: the user changed nothing there that a new cube would be made for.
bool sameButForTheLastSV(CubeRecord& a, const CubeRecord& b) {
  const std::string lastSV = a.Header.LastSVName;
  a.Header.LastSVName = b.Header.LastSVName;
  const bool same = a == b;
  a.Header.LastSVName = lastSV;
  return same;
}

// The cube's path names no file any more. A store of nothing (an SV switch, a quit) ends here
// without a word: the cube in memory is the one the file this program holds open holds (wherever
// it lies now, or deleted). One with a change asks whether to make a new cube there; No closes the
// cube (afterCatchUp), so that the refused change is never written by a later store, once a cube
// lies at the path again. Keeping the cube open as stored would not do: the start of an SV fills
// settings of its own (the Z space's measures on a first visit), which the windows made again
// after the No would store, and ask about, again.
CatchUp catchUpWithTheCubeGone(RecordFile& file) {
  CubeRecord stored;
  bool read = true;
  try {
    readCubeFile(file, stored);
  } catch (const RuntimeError&) {
    read = false;
  }
  if (read && sameButForTheLastSV(stored, gCube)) return CatchUp::Nothing;
  return gAskStoreMovedAwayCube(file.path(), whereTheCubeWent()) ? CatchUp::Write : CatchUp::Abandoned;
}

// What the other program did, said when the windows are made to show the file: each kind of its
// changes named (a rename made with subsets added as well as the subsets), so that the user knows
// where to look.
std::string otherChangeText(const CubeMerge& merge) {
  std::string text;
  for (const std::string& kind : merge.theirKinds) text += (text.empty() ? " (" : "; ") + kind;
  return text.empty() ? text : text + ")";
}

// Puts what another program changed before (`earlier`, found by an earlier look of the same store
// at the file) in front of what a later look found (`later`), each named once.
void joinMerges(const CubeMerge& earlier, CubeMerge& later) {
  for (auto [from, into] : {std::pair{&earlier.theirChanges, &later.theirChanges},
                            std::pair{&earlier.theirKinds, &later.theirKinds}}) {
    std::vector<std::string> joined = *from;
    for (const std::string& line : *into)
      if (std::find(joined.begin(), joined.end(), line) == joined.end()) joined.push_back(line);
    *into = std::move(joined);
  }
  later.theirLayoutChanged = later.theirLayoutChanged || earlier.theirLayoutChanged;
  later.anotherCube = later.anotherCube || earlier.anotherCube;
  later.damagedByThisWrite = later.damagedByThisWrite || earlier.damagedByThisWrite;
}

// Waits for the writer's turn of the open cube, serving the Processing window's events.
void waitForTheTurn(WriteTurn& turn) {
  const auto deadline = std::chrono::steady_clock::now() + writeTurnWait;
  bool told = false;
  while (turn.tryTake(openCubeFile().path()) == WriteTurn::Taken::Busy) {
    if (std::chrono::steady_clock::now() > deadline)
      raiseError(ErrorNumber::PathFileAccess,
                 "The cube \"" + openCubeFile().path() +
                     "\" is being written by another program, for longer than this one waits: the change was not stored",
                 "saveCube");
    if (!told) {
      // Two lines: the Processing window's panels are narrow, and each must read whole.
      m001SetProcessingPanel(1, kWaitingForWriterText);
      m001SetProcessingPanel(2, kWaitingForWriterText2);
      told = true;
    }
    m001ProcessingDoEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Asks the user (`ask`) with the writers' turn of the cube let go where this store holds it (`turn`),
// and takes the turn again once the answer is given. False where the file at the cube's path is no
// longer `asked`, the one read for the question, as it was then: another program stored while the
// question waited.
bool askedWithTheTurnFree(WriteTurn* turn, const RecordFile& asked, const std::function<bool()>& ask, bool& answer) {
  const uint64_t length = asked.size();
  const int64_t stamp = asked.changeStamp();
  const bool held = turn && turn->held();
  if (held) turn->release();
  answer = ask();
  if (held) waitForTheTurn(*turn);
  return asked.isStillAtItsPath() && asked.size() == length && asked.changeStamp() == stamp;
}

// What the question says of a file that this program's in-place write went on into after another
// program wrote it: the damage is this program's, not the other's.
constexpr const char* kDamagedByThisWrite =
    "another program wrote it while this one stored your change in it, and it was damaged by this program's "
    "write, which went on into what the other wrote";

// Brings the cube in memory up to the file at the cube's path before a store, under the writer's
// turn: what another writer stored there since this program read or wrote the file is kept, and
// this program's change goes on top of it. A write of another instance cut off by a kill is
// undone first (its journal), so that the file is again the one read. A file that is not a cube
// any more (cut short, emptied, written over by a program that takes no turn) takes the cube in
// memory, which is the user's, once the user said so: the file is another program's doing, which
// a sync client may still be writing. Where the two
// cannot be put together (both changed one field, or a layout changed), the user is asked, with
// what the other changed; No keeps the file, which then becomes the cube in memory. Without a
// change to store (`storing` false) nobody is asked: the file is what the cube now is, and a cube
// gone from its place stays as held (Nothing). A file that this program's in-place write went on
// into after another program wrote it (`damagedByThisWrite`) holds neither's cube as written: it is
// asked about as damaged by this program's write, whether it still reads as a cube or not, and
// nothing of it is merged.
CatchUp catchUpOnceWithTheFile(CubeMerge& merge, WriteTurn* turn, bool storing, bool damagedByThisWrite,
                               bool& askedAboutAnotherFile) {
  RecordFile& file = openCubeFile();
  if (fileIsAsLastReadOrWritten(file)) return CatchUp::Write;
  const std::string path = file.path();
  if (file.isReadOnly()) return CatchUp::Write;
  if (file.isStillAtItsPath()) {
    ignoringErrors([&] { restoreFromJournal(file, journalPathOf(path), nameOfPath(path), true); });
    if (fileIsAsLastReadOrWritten(file)) return CatchUp::Write;
  }
  // The user wanted the cube made anew where it went from: nothing there is asked about again.
  bool madeAnew = false;
  if (cubeLeftItsPath(file)) {
    if (!storing) return CatchUp::Nothing;
    const CatchUp gone = catchUpWithTheCubeGone(file);
    if (gone != CatchUp::Write) return gone;
    madeAnew = true;
  }
  RecordFile now;
  CubeRecord theirs;
  uint64_t measureValuesAt = 0;
  int64_t stamp = 0;
  try {
    now = RecordFile::open(path, RecordFile::Access::ReadWrite);
    restoreFromJournal(now, journalPathOf(path), nameOfPath(path), true);
    stamp = now.settledChangeStamp();
  } catch (const RuntimeError&) {
    return CatchUp::Write;
  }
  try {
    readCubeFile(now, theirs, &measureValuesAt);
  } catch (const RuntimeError&) {
    if (!storing || madeAnew || !gAskWriteOverChangedCube) return CatchUp::Write;
    merge = {};
    merge.outcome = CubeMerge::Outcome::Refused;
    merge.noCube = true;
    merge.damagedByThisWrite = damagedByThisWrite;
    merge.theirChanges = {damagedByThisWrite ? std::string(kDamagedByThisWrite) + ": it no longer reads as a cube"
                                             : std::string("it no longer reads as a cube")};
    merge.theirKinds = merge.theirChanges;
    bool yes = false;
    if (!askedWithTheTurnFree(turn, now, [&] { return gAskWriteOverChangedCube(path, merge); }, yes)) {
      askedAboutAnotherFile = true;
      return CatchUp::Write;
    }
    return yes ? CatchUp::Write : CatchUp::Spoiled;
  }
  const bool baseKnown = cubeSettingsOnDiskKnown(openCubeFile(), gCubeHeaderDigestOnDisk);
  const CubeRecord base = std::move(gCubeSettingsOnDisk);
  const CubeHeaderRecord theirHeader = theirs.Header;
  // The last identifiers given out in this cube's file, as this program last read or wrote it and
  // as it is now. A copy put back in the file's place (a sync client's older copy, a restored
  // backup) counts fewer: the cube in memory, whatever it becomes, keeps the higher, so that no
  // identifier a note, a mail or another copy names is given to another element. This program's
  // own unstored ones come with its change where the merge keeps it; another cube put in the
  // file's place has identifiers of its own.
  const int16_t lastSubsetIdSeen = std::max(base.Header.LastSubsetId, theirHeader.LastSubsetId);
  const int16_t lastSlideIdSeen = std::max(base.Header.LastSlideId, theirHeader.LastSlideId);
  const auto keepIdentifiersSeen = [&](const CubeMerge& m) {
    if (!baseKnown || m.anotherCube) return;
    gCube.Header.LastSubsetId = std::max(gCube.Header.LastSubsetId, lastSubsetIdSeen);
    gCube.Header.LastSlideId = std::max(gCube.Header.LastSlideId, lastSlideIdSeen);
  };
  // From here on the file's settings are the ones known on disk, whatever this store does next.
  rememberCubeSettingsOnDisk(now, theirs);
  merge = {};
  merge.outcome = CubeMerge::Outcome::Refused;
  if (damagedByThisWrite) {
    merge.damagedByThisWrite = true;
    merge.theirChanges = {std::string(kDamagedByThisWrite) + " (a part of your change, or the cut of its end)"};
    merge.theirKinds = merge.theirChanges;
  } else if (baseKnown) {
    merge = mergeCubeChanges(base, theirs, gCube);
  }
  if (merge.outcome != CubeMerge::Outcome::Refused) keepIdentifiersSeen(merge);
  switch (merge.outcome) {
    case CubeMerge::Outcome::MineKept:
      // The file holds the settings read (a program that wrote the same bytes again): it takes
      // this program's change as the file it read would.
      takeTheFile(std::move(now), theirHeader, measureValuesAt, stamp);
      return CatchUp::Write;
    case CubeMerge::Outcome::TheirsTaken:
      takeTheFile(std::move(now), theirHeader, measureValuesAt, stamp);
      return CatchUp::Unchanged;
    case CubeMerge::Outcome::Merged:
      takeTheFile(std::move(now), theirHeader, measureValuesAt, stamp);
      return CatchUp::Followed;
    case CubeMerge::Outcome::Refused:
      break;
  }
  // Where only both changed one element each its own way, a Yes keeps this program's side of each
  // and the other's other changes beside them; the question says so.
  merge.yesKeepsTheirOtherChanges = storing && baseKnown && !merge.damagedByThisWrite && conflictsGoToMine(base, theirs, gCube);
  // While the question waits, the windows list what the file holds (the other's change with it,
  // this program's not yet stored), so that the user answers reading the file; after a Yes they list
  // this program's cube again, which is written.
  bool yes = !gAskWriteOverChangedCube;
  if (storing && !yes) {
    settingsAskedAbout = theirs;
    listElementsOf(&theirs);
    const bool sameFile =
        askedWithTheTurnFree(turn, now, [&] { return gAskWriteOverChangedCube(path, merge); }, yes);
    if (yes || !sameFile) listElementsOf(nullptr);
    if (!sameFile) {
      // The file read as it stood when this store began to look is still the one to compare with.
      gCubeSettingsOnDisk = base;
      askedAboutAnotherFile = true;
      return CatchUp::Write;
    }
  }
  if (storing && yes && merge.yesKeepsTheirOtherChanges) {
    CubeMerge kept = mergeCubeChanges(base, theirs, gCube, true);
    if (kept.outcome == CubeMerge::Outcome::Merged) {
      keepIdentifiersSeen(kept);
      kept.yesKeepsTheirOtherChanges = true;
      merge = std::move(kept);
      takeTheFile(std::move(now), theirHeader, measureValuesAt, stamp);
      return CatchUp::Followed;
    }
  }
  if (storing && yes) {
    // The cube in memory goes over the file, without the other's subsets and slides; the
    // identifiers the other gave them stay given out, so that this program's next ones are new
    // to whoever saw them (an index set named after one, a note that names it).
    CubeHeaderRecord& h = gCube.Header;
    h.LastSubsetId = std::max(h.LastSubsetId, theirHeader.LastSubsetId);
    h.LastSlideId = std::max(h.LastSlideId, theirHeader.LastSlideId);
    keepIdentifiersSeen(merge);
    return CatchUp::Write;
  }
  // The user keeps the file, or there is nothing of this program's to keep: it becomes the open
  // cube, and the windows show it.
  gCube = std::move(theirs);
  keepIdentifiersSeen(merge);
  takeTheFile(std::move(now), theirHeader, measureValuesAt, stamp);
  return storing ? CatchUp::Declined : CatchUp::Unchanged;
}

// The question waits with the writers' turn let go (`turn`, held by the caller where it is given):
// a user who leaves it open must not hold up another program's store, which would wait for the turn
// and fail. The turn is taken again after the answer, and where another program stored meanwhile
// the answer was about a file that is no longer there: the store looks at the file anew, asking
// again where the two still cannot be put together.
CatchUp catchUpWithTheFile(CubeMerge& merge, WriteTurn* turn, bool storing = true, bool damagedByThisWrite = false) {
  for (;;) {
    bool askedAboutAnotherFile = false;
    const CatchUp caught = catchUpOnceWithTheFile(merge, turn, storing, damagedByThisWrite, askedAboutAnotherFile);
    if (!askedAboutAnotherFile) return caught;
    // What this store's own write did to the file is written over by the other's store.
    damagedByThisWrite = false;
  }
}

enum class StoreKind { Header, Parts, Whole };

bool writesAfter(CatchUp caught) { return caught == CatchUp::Write || caught == CatchUp::Followed; }

// A store has this program's own change to store where the settings in memory differ from those
// last read or written.
bool storeCarriesAChange() { return !cubeSettingsAsOnDisk(gCube); }

// Writes the header (and the planned parts) in place as one step; false where the whole record must
// be written instead.
// `wroteIntoAnothers`: set where the write went on into another program's write of the file.
bool rewriteInPlace(std::vector<InPlaceWrite> writes, uint64_t newSize, const std::vector<CubePart>& parts,
                    bool& wroteIntoAnothers) {
  writes.insert(writes.begin(), InPlaceWrite{0, cubeHeaderBytes(gCube.Header)});
  SaveOptions options = gCubeInPlaceSaveOptions;
  options.targetAsSeen = [] { return fileIsAsLastReadOrWritten(openCubeFile()); };
  options.wroteIntoAnothersWrite = [&wroteIntoAnothers] { wroteIntoAnothers = true; };
  if (!openCubeFile().rewriteInPlace(writes, newSize, options)) return false;
  gCubeHeaderDigestOnDisk = recordDigest(writes.front().bytes);
  gCubeFileLengthOnDisk = newSize;
  gCubeFileStampOnDisk = openCubeFile().settledChangeStamp();
  rememberElementsGiven(gCubeSettingsOnDisk, gCube);
  rememberCubeSettingsOnDisk(openCubeFile(), gCube, parts);
  return true;
}

bool storeInPlace(StoreKind kind, const std::vector<CubePart>& parts, bool& wroteIntoAnothers) {
  if (kind == StoreKind::Whole || !inPlaceTargetIsTheFileWritten()) return false;
  if (kind == StoreKind::Header) return rewriteInPlace({}, openCubeFile().size(), {}, wroteIntoAnothers);
  std::optional<CubeRewrite> plan = planCubeParts(openCubeFile(), gCube, parts, gCubeMeasureValuesOffsetOnDisk);
  return plan && rewriteInPlace(std::move(plan->writes), plan->newSize, parts, wroteIntoAnothers);
}

void rememberWholeWrite() {
  gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
  gCubeMeasureValuesOffsetOnDisk = cubeMeasureValuesOffset(gCube);
  gCubeHeaderDigestOnDisk = recordDigest(cubeHeaderBytes(gCube.Header));
  gCubeFileLengthOnDisk = openCubeFile().size();
  gCubeFileStampOnDisk = openCubeFile().settledChangeStamp();
  rememberElementsGiven(gCubeSettingsOnDisk, gCube);
  rememberCubeSettingsOnDisk(openCubeFile(), gCube);
}

// What a store saw at the cube's path once it had caught up with the file, which its write is to
// replace: the file read or last written, as left (the open file's own checks then tell whether it
// still is); else what the path named then, by its state (a file that does not read as a cube, or
// no file, where the cube went from its place and the user wanted it made there again).
struct SeenAtPath {
  bool fileAsLeft = false;
  PathState state;
};

SeenAtPath lookAtThePath() {
  SeenAtPath seen;
  seen.fileAsLeft = fileIsAsLastReadOrWritten(openCubeFile());
  if (!seen.fileAsLeft) seen.state = pathStateOf(openCubeFile().path());
  return seen;
}

// Whether the cube's path still holds what the store saw there: asked just before a write changes
// it, since a program that takes no writers' turn (a file manager, a sync tool, cp and mv) may
// have moved the cube, deleted it, written it or put another file in its place meanwhile.
bool pathAsSeen(const SeenAtPath& seen) {
  if (seen.fileAsLeft) return fileIsAsLastReadOrWritten(openCubeFile());
  return pathStateOf(openCubeFile().path()) == seen.state;
}

// A store, and what became of it. `turn`: the writer's turn, taken already; none: the operation
// waits for it.
struct PendingWrite {
  StoreKind kind = StoreKind::Whole;
  std::vector<CubePart> parts;
  WriteTurn* turn = nullptr;
  bool written = false;
  std::optional<RuntimeError> failure;
  CatchUp caught = CatchUp::Write;  // what the store found at the cube's path
  CubeMerge merge;
  int catchUps = 0;  // how often the store caught up with the file
  SeenAtPath seen;   // what the last of them left at the path
  // The last in-place write went on into another program's write of the file, which the next
  // catch-up finds damaged by it.
  bool wroteIntoAnothers = false;
  // The whole write's new file took the cube's name by a plain rename (a file system that cannot
  // exchange two names), after a last look that leaves the moment before the rename unseen.
  bool namesNotExchanged = false;
};
PendingWrite gPendingWrite;

// How often one store catches up with the file at most: each time but the first, another program
// changed the file, or what the cube's name holds, just as this one was about to write it.
constexpr int kCatchUpsPerStore = 4;

// Catches up with the file for `write`. A later catch-up of the same store tells of what the other
// program did each time: its outcome replaces the earlier one (unless it found the file as left),
// and the changes of both are named.
void catchUp(PendingWrite& write, WriteTurn* turn) {
  if (++write.catchUps > kCatchUpsPerStore)
    raiseError(ErrorNumber::PathFileAccess,
               "The cube \"" + openCubeFile().path() +
                   "\" was changed by another program each time this one was about to write it: the change was not stored",
               "saveCube");
  CubeMerge merge;
  const CatchUp caught = catchUpWithTheFile(merge, turn, true, std::exchange(write.wroteIntoAnothers, false));
  if (write.catchUps > 1) {
    if (caught == CatchUp::Write) return;
    joinMerges(write.merge, merge);
  }
  write.caught = caught;
  write.merge = std::move(merge);
}

// Under the writer's turn (`turn`, taken anew each time, since the path may name another file by
// then): catches up with the file and stores in place where it can. True where nothing is left to
// write (nothing to store, or the change went in place), false where the whole record is to be
// written over what the store saw at the path (`write.seen`). A file found changed again just
// before the in-place write's first byte is caught up with again.
bool catchUpAndStoreInPlace(PendingWrite& write, WriteTurn& turn) {
  for (;;) {
    waitForTheTurn(turn);
    catchUp(write, &turn);
    if (!writesAfter(write.caught)) return true;
    write.seen = lookAtThePath();
    if (storeInPlace(write.kind, write.parts, write.wroteIntoAnothers)) return true;
    if (pathAsSeen(write.seen)) return false;
  }
}

std::string cubeNameOf(const std::string& path) { return "\"" + nameOfPath(path) + "\""; }

// The settings of the cube taken from the file handed out anew, as after a read of it, and what
// was drawn from the cube before marked out of date.
void handOutSettingsOfTheFile() {
  if (gSelectedMeasure > measureCount()) gSelectedMeasure = 1;
  if (gSelectedDimension > gCube.Header.DimensionCount) gSelectedDimension = 1;
  m007CopyCubeSettings();
  m007GetSeparationSettings();
  runCubeReadHooks(gCube);
  runCubeOpenedHooks();
  runShownChangedHooks();
}

// What the windows say of the cube taken from the file, named as the user chose it (a link).
std::string takenFromFileText(CatchUp caught, const CubeMerge& merge) {
  const std::string name = cubeNameOf(gCubeFilePath.empty() ? openCubeFile().path() : gCubeFilePath);
  if (caught == CatchUp::Declined && merge.damagedByThisWrite)
    return " Your change was not stored: the cube " + name +
           " keeps what another program wrote while this one stored your change in it, damaged by this program's "
           "write, and the windows show it as the file holds it";
  if (caught == CatchUp::Declined)
    return " Your change was not stored: the cube " + name +
           " keeps what the other program stored, and the windows show it as the file holds it";
  return " Another program changed the cube " + name + otherChangeText(merge) +
         ": the windows show it as the file holds it" + (caught == CatchUp::Followed ? ", with your change" : "");
}

// The cube whose user was told that its file system cannot exchange two names in one step: once a
// run is enough, the store's words being the same each time.
std::string gToldOfNamesNotExchangedFor;

// Tells the user, once for the cube, that a store's whole write took the cube's name by a plain
// rename after its last look: what another program puts at the name in the moment between the two
// is replaced unseen. False where nothing was said (told already, or nobody to tell).
bool toldOfNamesNotExchanged() {
  const std::string& path = openCubeFile().path();
  if (!gCubeStoredWithoutExchange || gToldOfNamesNotExchangedFor == path) return false;
  gToldOfNamesNotExchangedFor = path;
  gCubeStoredWithoutExchange(" Stored, but the cube " + cubeNameOf(gCubeFilePath.empty() ? path : gCubeFilePath) +
                             " lies on a file system that cannot exchange two files' names in one step: a file "
                             "another program puts at its name in the instant a store of the whole cube takes it "
                             "is replaced unseen");
  return true;
}

// After a store that found another program's change at the cube's path: the cube in memory is the
// file's now, with this program's change where it was stored, and what is drawn from the cube
// before is out of date (runShownChangedHooks). Where this program's change was stored on top of
// the other's (Followed), whatever the other changed, the store ends as one without the other's
// change does: the settings are handed out anew where the other changed the layout (measures,
// subsets, slides added or removed), else the working copies that are stored whole with each
// change follow the cube (othersChangeTakenIn); the windows are brought to the cube
// (gCubeFollowedFile, whose notice replaces any earlier one), and the handler that stored goes on
// to show its change, on the numbers the merge gave it. So it does where this program had nothing to store and the other
// changed only what the lists name or the view. Where the other changed the layout under a store
// that stored nothing, or the user kept the file, the settings are handed out anew and
// CubeTakenFromFile rises, so that the handler that stored stops (its change is not in the cube)
// and the windows are made again from the cube at once. A cube gone from its place, where the user
// wanted no new one, is closed first, so that the refused change is never stored later. A change
// stored without a word takes away the main window's notice of an earlier store (`changeCarried`:
// the store had a change of this program's); one whose whole write could only rename its new file
// over the cube (`namesNotExchanged`) says so instead, the first time for the cube.
void afterCatchUp(CatchUp caught, const CubeMerge& merge, bool changeCarried, bool namesNotExchanged = false) {
  switch (caught) {
    case CatchUp::Nothing:
      return;
    case CatchUp::Write:
      if (namesNotExchanged && toldOfNamesNotExchanged()) return;
      if (changeCarried && gCubeChangeStored) gCubeChangeStored();
      return;
    case CatchUp::Abandoned: {
      // Only a file that lies somewhere still is named, so the cubes of its folder, which the
      // question looked through (whereTheCubeWent), are not read again for these words.
      const std::string nowAt = openCubeFile().whereItLiesNow();
      const std::string name = cubeNameOf(openCubeFile().path());
      m007CloseCube();
      throw CubeTakenFromFile(" Your change was not stored: the cube " + name +
                                  " is no longer there, and it was closed" +
                                  (nowAt.empty() ? std::string() : " (open \"" + nowAt + "\" to go on with it)"));
    }
    case CatchUp::Spoiled: {
      const std::string name = cubeNameOf(openCubeFile().path());
      m007CloseCube();
      if (merge.damagedByThisWrite)
        throw CubeTakenFromFile(" Your change was not stored: the cube " + name +
                                ", which another program wrote while this one stored your change in it, was damaged "
                                "by this program's write and no longer reads as a cube, and it was closed");
      throw CubeTakenFromFile(" Your change was not stored: another program changed the cube " + name +
                              ", which no longer reads as a cube, and it was closed");
    }
    case CatchUp::Followed:
    case CatchUp::Unchanged:
      if (!merge.theirLayoutChanged) {
        if (caught == CatchUp::Followed) runOthersChangeTakenInHooks(gCube);
        runShownChangedHooks();
      } else if (caught == CatchUp::Followed) {
        handOutSettingsOfTheFile();
      } else {
        break;
      }
      if (gCubeFollowedFile) gCubeFollowedFile(takenFromFileText(caught, merge));
      return;
    case CatchUp::Declined:
      break;
  }
  handOutSettingsOfTheFile();
  throw CubeTakenFromFile(takenFromFileText(caught, merge));
}

// Runs the store under the Processing window (gStartWholeCubeWrite), which keeps the user out of
// every other window while the write or the wait serves the events, and hands back how it ended.
PendingWrite runStoreOperation(PendingWrite write) {
  gPendingWrite = std::move(write);
  gStartWholeCubeWrite();
  PendingWrite ended = std::move(gPendingWrite);
  gPendingWrite = {};
  if (ended.failure) throw *ended.failure;
  if (!ended.written) raiseError(ErrorNumber::InvalidProcedureCall, "The cube was not written", "saveWholeCube");
  return ended;
}

// Writers of the cube take turns: a store whose turn is free runs at once (in place where it
// can), one that must wait waits under the Processing window, as a whole write runs. The turn is
// let go before the windows hear how the store ended (afterCatchUp): what they do then (the SV
// started again behind a dialog, which stores its header) must not find this program's own turn
// taken, and another program waiting for the turn need not wait for the windows.
// A store kept while another ran (`kept`) stores what that one's end left to store: the notice
// that end may have put on the main window stays.
void storeOnce(StoreKind kind, const std::vector<CubePart>& parts, bool kept = false) {
  const bool changeCarried = !kept && storeCarriesAChange();
  PendingWrite write;
  write.kind = kind;
  write.parts = parts;
  WriteTurn turn;
  if (turn.tryTake(openCubeFile().path()) != WriteTurn::Taken::Busy) {
    catchUp(write, &turn);
    write.seen = lookAtThePath();
    if (!writesAfter(write.caught) || storeInPlace(kind, parts, write.wroteIntoAnothers)) {
      turn.release();
      return afterCatchUp(write.caught, write.merge, changeCarried);
    }
    // The file changed again just before the in-place write's first byte: the operation takes the
    // turn of what the path holds now, and catches up again.
    if (pathAsSeen(write.seen)) {
      write.turn = &turn;
    } else {
      turn.release();
    }
  }
  const PendingWrite ended = runStoreOperation(std::move(write));
  turn.release();
  afterCatchUp(ended.caught, ended.merge, changeCarried, ended.namesNotExchanged);
}

// A store asked for while a store of this program is under way: from a handler that the store's
// Processing window served during its write or its wait, from its question, or from what the
// windows do once it has written (the SV started again behind a dialog, whose start stores the
// header). It cannot run there: the store under way holds the writers' turn and the one pending
// write, or is about to hand out the file's settings. It is kept instead, and made as soon as the
// store under way has ended, from what memory holds then; stores kept meanwhile go as one, the
// whole record where one of them writes it, else the header with every part asked for.
struct KeptStore {
  bool kept = false;
  StoreKind kind = StoreKind::Header;
  std::vector<CubePart> parts;
  std::string path;  // the cube it was asked for
};
int gStoresUnderWay = 0;
KeptStore gKeptStore;

void keepStore(StoreKind kind, const std::vector<CubePart>& parts) {
  KeptStore& k = gKeptStore;
  if (!k.kept) {
    k = {true, kind, parts, openCubeFile().path()};
    return;
  }
  if (kind == StoreKind::Whole || k.kind == StoreKind::Whole) {
    k.kind = StoreKind::Whole;
    k.parts.clear();
    return;
  }
  if (kind == StoreKind::Parts) k.kind = StoreKind::Parts;
  for (const CubePart part : parts)
    if (std::find(k.parts.begin(), k.parts.end(), part) == k.parts.end()) k.parts.push_back(part);
}

// Counts a store under way; a store kept while it ran and not made (the store failed, and the
// failure's reset or the windows made again store what they need) goes with the last one.
class StoreUnderWay {
public:
  StoreUnderWay() { ++gStoresUnderWay; }
  ~StoreUnderWay() {
    if (--gStoresUnderWay == 0) gKeptStore = {};
  }
  StoreUnderWay(const StoreUnderWay&) = delete;
  StoreUnderWay& operator=(const StoreUnderWay&) = delete;
};

int gFailedStoresPutBack = 0;

// A store that failed wrote nothing of its change (a write is all or nothing), and the cube in
// memory becomes the one the open file holds: the file as this program last read or wrote it, or
// as a catch-up of this or an earlier store took it in, with the other program's change (which
// the file holds, and memory keeps). So no later store, a header's among them, writes what the
// file never held: a slide counted that is not there, a subset under an identifier the file gives
// out again. The file is read whole, which costs what a store's failure may cost. The open file
// is read wherever it lies now (a cube moved away, whose new cube could not be written, stays the
// one held). One that another program wrote in place meanwhile (this one's wait for its turn ran
// out) is taken as just read once that write has ended; while its journal says it goes on, or
// where the file no longer reads as a cube, the cube is closed, so that no later store writes a
// change it never had.
void putBackTheFilesCube() {
  RecordFile& file = openCubeFile();
  if (!file.isOpen()) return;
  ++gFailedStoresPutBack;
  const bool writtenSince = file.size() != gCubeFileLengthOnDisk || file.changeStamp() != gCubeFileStampOnDisk ||
                            headerDigestOnDisk(file, gCubeHeaderLengthOnDisk) != gCubeHeaderDigestOnDisk;
  std::error_code error;
  if (writtenSince && std::filesystem::exists(journalPathOf(file.path()), error)) {
    m007CloseCube();
    return;
  }
  CubeRecord held;
  uint64_t measureValuesAt = 0;
  try {
    readCubeFile(file, held, &measureValuesAt);
  } catch (const RuntimeError&) {
    m007CloseCube();
    return;
  }
  gCube = std::move(held);
  if (writtenSince) {
    gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
    gCubeMeasureValuesOffsetOnDisk = measureValuesAt;
    gCubeHeaderDigestOnDisk = headerDigestOnDisk(file, gCubeHeaderLengthOnDisk);
    gCubeFileLengthOnDisk = file.size();
    gCubeFileStampOnDisk = file.settledChangeStamp();
    rememberCubeSettingsOnDisk(file, gCube);
  }
  handOutSettingsOfTheFile();
}

void storeCube(StoreKind kind, const std::vector<CubePart>& parts) {
  if (!openCubeFile().isOpen()) return;
  if (gStoresUnderWay > 0) return keepStore(kind, parts);
  const StoreUnderWay underWay;
  settingsAskedAbout = {};
  // The procedure that stores stays the one named, in an error report among others: the settings
  // handed out on the way (another program's change taken in, the file's cube put back after a
  // failure) run procedures of their own.
  struct ProcedureNameKept {
    std::string name = gCurrentProcName;
    ~ProcedureNameKept() { gCurrentProcName = name; }
  } storing;
  try {
    storeOnce(kind, parts);
    // What was kept meanwhile, now that the store has ended: its own end may keep another (the
    // windows made again after it took in a change the other program made in the meantime).
    while (gKeptStore.kept) {
      const KeptStore next = std::exchange(gKeptStore, KeptStore{});
      // The cube closed or another opened meanwhile (a failure's reset): it was not asked for that.
      if (!openCubeFile().isOpen() || openCubeFile().path() != next.path) break;
      storeOnce(next.kind, next.parts, true);
    }
  } catch (const CubeTakenFromFile&) {
    // The cube in memory is the file's already (or none is open).
    throw;
  } catch (...) {
    putBackTheFilesCube();
    throw;
  }
}

// Writes the cube whole, its new file taking the cube's name only where the path still holds what
// the store saw there (`seen`): false, with nothing written, where it does not. `namesNotExchanged`
// is set where the new file could only be renamed over the cube.
bool writeWholeCubeTakingTurn(const std::function<void(uint64_t written, uint64_t total)>& progress,
                              const std::function<void()>& idle, WriteTurn* turn, const SeenAtPath& seen,
                              bool* namesNotExchanged = nullptr) {
  if (!openCubeFile().isOpen()) return true;
  const uint64_t total = cubePartsLength(gCube, CubePart::Header, CubePart::End);
  SaveOptions options = gWholeCubeSaveOptions;
  options.progress = [&](uint64_t written) { progress(written, total); };
  options.idle = idle;
  options.turn = turn;
  options.targetAsSeen = [&seen] { return pathAsSeen(seen); };
  if (namesNotExchanged) options.namesNotExchanged = [namesNotExchanged] { *namesNotExchanged = true; };
  if (!writeWholeCube(openCubeFile(), gCube, options)) return false;
  rememberWholeWrite();
  return true;
}
}  // namespace

void (*gStartWholeCubeWrite)() = &lockedWriteWholeCube;
void (*gCubeFollowedFile)(const std::string& notice) = nullptr;
SaveOptions gWholeCubeSaveOptions;
std::chrono::milliseconds setCubeWriteTurnWait(std::chrono::milliseconds wait) {
  return std::exchange(writeTurnWait, wait);
}

void saveCubeHeader() { storeCube(StoreKind::Header, {}); }

int failedStoresPutBack() { return gFailedStoresPutBack; }

std::string followCubeFile() {
  RecordFile& file = openCubeFile();
  if (!file.isOpen() || file.isReadOnly() || !gReadOnlyCubePath.empty()) return {};
  // A store of this program's under way catches up with the file itself, and memory may hold its
  // change half made: an SV started while it runs takes nothing in.
  if (gStoresUnderWay > 0) return {};
  // Every SV start looks: while the file is as left, a look at its stat answers, without reading
  // a byte of a cube that may run to hundreds of megabytes (every write by any process moves the
  // change time). Only where the change time cannot be told is the header compared as well.
  if (unwrittenSinceLastReadOrWritten(file) || fileIsAsLastReadOrWritten(file)) return {};
  // Without the settings last read or written, this program's changes cannot be told apart.
  if (!cubeSettingsOnDiskKnown(file, gCubeHeaderDigestOnDisk)) return {};
  // Moved away or deleted: the cube stays as held, and the next store asks where it goes.
  if (cubePathNamesNoFile(file)) return {};
  // Another program writing the cube now: its change is taken in at the next look.
  WriteTurn turn;
  if (turn.tryTake(file.path()) == WriteTurn::Taken::Busy) return {};
  CubeMerge merge;
  const CatchUp caught = catchUpWithTheFile(merge, &turn, false);
  turn.release();
  // Without a change to store nobody is asked: the catch-up neither abandons nor declines.
  if (caught == CatchUp::Write || caught == CatchUp::Nothing) return {};
  handOutSettingsOfTheFile();
  return takenFromFileText(caught, merge);
}

void saveWholeCube() { storeCube(StoreKind::Whole, {}); }

void lockedWriteWholeCube() {
  try {
    // Without a turn taken, the store waits for it here, and may then go in place after all.
    WriteTurn own;
    WriteTurn* turn = gPendingWrite.turn;
    if (!turn && openCubeFile().isOpen()) {
      turn = &own;
      if (catchUpAndStoreInPlace(gPendingWrite, own)) {
        gPendingWrite.written = true;
        return;
      }
    }
    // A new megabyte is shown as often as the window takes a report; the events are served as
    // often, also while the write ends and the count stands still.
    uint64_t shown = UINT64_MAX;
    const auto progress = [&](uint64_t written, uint64_t total) {
      const uint64_t megabytes = written >> 20;
      if (megabytes == shown || !processingReportDue()) return;
      shown = megabytes;
      m001SetProcessingPanel(2,
                             processingProgressText(int64_t(megabytes), processingCountText(int64_t(total >> 20))) + " MB");
      m001ProcessingDoEvents();
    };
    const auto idle = [] {
      if (processingReportDue()) m001ProcessingDoEvents();
    };
    // The write runs for seconds on a large cube, with the events served: where the cube's name no
    // longer holds what the store saw when the new file is to take it (the cube moved, renamed or
    // deleted, another file put there, the file written by a program that takes no turn), nothing
    // is written, and the store catches up with the file again, as at its start: it follows the
    // other's change, merges with it or asks.
    while (!writeWholeCubeTakingTurn(progress, idle, turn, gPendingWrite.seen, &gPendingWrite.namesNotExchanged)) {
      shown = UINT64_MAX;
      if (catchUpAndStoreInPlace(gPendingWrite, *turn)) break;
    }
    gPendingWrite.written = true;
  } catch (const RuntimeError& e) {
    gPendingWrite.failure = e;
  } catch (const std::bad_alloc&) {
    gPendingWrite.failure = outOfMemoryWhile("writing the cube \"" + gOpenCubeFilePath + "\"", "saveWholeCube");
  }
}

void saveWholeCubeShowingProgress(const std::function<void(uint64_t written, uint64_t total)>& progress,
                                  const std::function<void()>& idle) {
  if (openCubeFile().isOpen() && cubeLeftItsPath(openCubeFile())) {
    const bool changeCarried = storeCarriesAChange();
    const CatchUp gone = catchUpWithTheCubeGone(openCubeFile());
    if (gone != CatchUp::Write) return afterCatchUp(gone, {}, changeCarried);
  }
  // What the cube's name held changed while the write went on: the store goes again as any store
  // does, catching up with the file under the writers' turn.
  if (!writeWholeCubeTakingTurn(progress, idle, nullptr, lookAtThePath())) storeCube(StoreKind::Whole, {});
}

CubeWhereabouts whereTheCubeWent() {
  const RecordFile& file = openCubeFile();
  CubeWhereabouts where;
  where.nowAt = file.whereItLiesNow();
  if (!where.nowAt.empty()) {
    where.known = CubeWhereabouts::Known::MovedTo;
    return where;
  }
  if (file.hasAName()) {
    where.known = CubeWhereabouts::Known::OutOfSight;
    return where;
  }
  // The file read was deleted, or replaced by a whole write of another program (which then
  // renamed or moved the new file): the one cube in the folder made when this one was made is
  // likely it. Of two or more (copies), none is named.
  const std::filesystem::path folder = std::filesystem::path(file.path()).parent_path();
  std::error_code error;
  int found = 0;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_symlink(error) || !it->is_regular_file(error)) continue;
    if (!holdsACubeMadeAsThisOne(it->path().string(), gCube.Header)) continue;
    if (++found > 1) break;
    where.nowAt = it->path().string();
  }
  where.known = found == 1 ? CubeWhereabouts::Known::SameCubeAt : CubeWhereabouts::Known::Deleted;
  if (found != 1) where.nowAt.clear();
  return where;
}

void saveCubeParts(const std::vector<CubePart>& parts) { storeCube(StoreKind::Parts, parts); }

void saveMeasureFlags() { saveCubeParts({CubePart::MeasureRanges}); }

void saveSeparations() { saveCubeParts({CubePart::Separations}); }

void saveDimenActiveRecordCounts() { saveCubeParts({CubePart::DimenActiveRecordCounts}); }

std::string questionWaitingText(const CubeMerge& merge) {
  const std::string name = cubeNameOf(gCubeFilePath.empty() ? openCubeFile().path() : gCubeFilePath);
  return " Another program changed the cube " + name + otherChangeText(merge) +
         ": the question asks whether to write your change over it";
}
