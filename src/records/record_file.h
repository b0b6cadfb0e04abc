#pragma once
// A record file as the program keeps it: opened once, left open, read whole, written whole at
// byte 1, or only its header rewritten in place. Errors of the operating system become the
// program's run-time error numbers (53 file not found, 76 path not found, 70 permission denied,
// 61 disk full, ...), with the path as the error's source.

#include <cerrno>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "records/record_reader.h"
#include "records/record_writer.h"

class WriteTurn;

struct SaveOptions {
  size_t blockSize = RecordWriter::kDefaultBlockSize;  // bytes collected before each write call
  int failOnWrite = 0;     // tests: the Nth write call (1-based) fails; 0 = none fails
  int failErrno = ENOSPC;  // the error the failing write reports
  bool namedTemporary = false;  // tests: write as on a file system that has no unnamed files
  // Tests: making a file beside the target (a whole write's new file, an in-place write's journal)
  // fails with this error, as in a folder that lets no file be made in it; 0 = it does not fail.
  int failMakingErrno = 0;
  // Called after each write call with the bytes written so far (a long save shows its progress).
  std::function<void(uint64_t written)> progress = nullptr;
  // Called between the steps of a save's end, where no byte is written: a long save serves its
  // events there too.
  std::function<void()> idle = nullptr;
  // Tests: called at each step of an in-place write (rewriteInPlace), so that a test can end the
  // process at a chosen moment of it, or write the file as another program would: the journal
  // made; the file looked at (targetAsSeen), before its first byte; a block written; the last
  // byte synced, before the journal goes; a block's look made, just before its bytes go; just
  // before the look that precedes the cut of a file made shorter; that look made, just before the
  // cut.
  enum class InPlaceStep { JournalMade, Checked, BlockWritten, FileSynced, BlockChecked, Truncating, CutChecked };
  std::function<void(InPlaceStep)> inPlaceStep = nullptr;
  // Called where an in-place write found another program's write of the file only by its bytes,
  // the other having written after the look that preceded one of this write's own writes (a
  // block, the cut of a file made shorter, the room taken for a longer one): that write went into
  // the other's file, where it lies over bytes of the other's that nobody can give back, or took
  // its end. The file is then neither the other's as it wrote it nor this write's.
  std::function<void()> wroteIntoAnothersWrite = nullptr;
  // Tests: called when a whole write's new file has a hidden name beside the file, complete, just
  // before it takes the file's place, so that a test can end the process there.
  std::function<void()> temporaryNamed = nullptr;
  // Asked just before the file at the path changes (before an in-place write's first byte, before
  // a whole write's new file takes the path): whether the path still holds what the writer saw
  // there when it decided to write. Another program that takes no turn (a file manager, a sync
  // tool, cp and mv) may have moved the file away, deleted it, written it or put another in its
  // place meanwhile. False: nothing is written, and the write answers false (rewriteInPlace,
  // replaceAtomically). A whole write asked so puts its new file only over the file the path held
  // when asked, unwritten since (by its device and inode, length and times), or only where no file
  // has the name, where none had it then. Unset: the write goes on whatever the path holds.
  std::function<bool()> targetAsSeen = nullptr;
  // Tests: called once targetAsSeen said yes, just before a whole write's new file takes the path,
  // so that a test can put another file there in the last moment.
  std::function<void()> targetChecked = nullptr;
  // Tests: called just before a whole write's new file takes the path (the names exchanged, or a
  // plain rename), once the file there was opened and found as looked at, so that a test can write
  // that file in place in the last moment.
  std::function<void()> pathTakenNext = nullptr;
  // Tests: a whole write as on a file system that cannot exchange two names in one step: the
  // exchange fails with EINVAL, as it does there.
  bool noExchange = false;
  // Tests: called where the exchange of names was refused (noExchange, or a file system that
  // cannot), before the last look at the path that precedes the plain rename, so that a test can
  // change what the path holds in that moment.
  std::function<void()> exchangeRefused = nullptr;
  // Called where a whole write's new file took the path by a plain rename after its last look, the
  // file system having refused the exchange of names: a file another program put at the path in
  // the moment between that look and the rename was replaced unseen.
  std::function<void()> namesNotExchanged = nullptr;
  // Tests: called once a whole write's new file and the file it replaces have exchanged names,
  // before the replaced one, under the new file's hidden name, is removed.
  std::function<void()> namesExchanged = nullptr;
  // The writer's turn on the file (WriteTurn), which a whole write (replaceAtomically) extends to
  // the new file before it takes the file's place; none: the write takes no turn.
  WriteTurn* turn = nullptr;
};

// Bytes to be put at `offset` of a file by an in-place write.
struct InPlaceWrite {
  uint64_t offset = 0;
  std::vector<uint8_t> bytes;
};

// What the open found beside a file: no journal, a journal of this file whose old bytes were put
// back, one of ours left unfinished (removed: the file was not touched after it), a file under
// the journal's name that is not a journal of this file as it stands (left where it is), the
// journal of a write another process is making right now (its own: left to it), a file under
// the journal's name that this user cannot read (left where it is), or a finished journal of a
// file that has since been replaced by another, which it does not fit (removed, as it can undo
// nothing in the file that stands there now). Restored also where the file holds every old byte
// already (the write was cut off before it changed one): then nothing is written. A journal whose
// every piece the file holds new describes a write that reached the file whole (its removal was cut
// off, or a copy or a backup brought it back beside the file): Finished, removed without being
// applied, the file as it is.
enum class JournalOutcome { None, Restored, Finished, Discarded, NotThisFile, InUse, Unreadable, FileReplaced };

using RecordFill = std::function<void(RecordWriter&)>;

class RecordFile {
public:
  enum class Access { ReadWrite, ReadOnly };

  RecordFile() = default;
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();

  // ReadWrite creates the file when it does not exist, as the program's binary open does.
  static RecordFile open(const std::string& path, Access access);

  bool isOpen() const { return m_fd >= 0; }
  bool isReadOnly() const { return m_readOnly; }
  const std::string& path() const { return m_path; }
  uint64_t size() const;

  std::vector<uint8_t> readAll() const;
  // The first `maxBytes` bytes of the file, or all of it when it is shorter.
  std::vector<uint8_t> readFirst(uint64_t maxBytes) const;
  // Reads the file through a reader that fetches it block by block (no copy of the whole file).
  // A file of at least `mapFromBytes` whose pages are in memory is copied from a mapping of it
  // instead of by read calls; by default none is. A mapping pays only where the page cache holds
  // the file in 2 MB pages, which the kernel maps as one: our writer leaves small ones (see
  // RecordWriter), and so does a copy of the file, and a cube of 600 MB written by it was copied
  // out of a mapping about nine times slower than read into one buffer, against about one and a
  // half times by read calls.
  static constexpr uint64_t kMappedReadBytes = UINT64_MAX;
  void read(const std::function<void(RecordReader&)>& readRecord,
            uint64_t mapFromBytes = kMappedReadBytes) const;

  // Writes the record at byte 1 in place. The file is never shortened: when the record has shrunk
  // the old tail stays behind it, and readers ignore it. A failure midway leaves a mixed file;
  // data that must survive a full disk goes through replaceAtomically.
  void writeRecord(std::span<const uint8_t> bytes, const SaveOptions& options = {});
  void writeRecord(const RecordFill& fill, const SaveOptions& options = {});

  // Rewrites the first header.size() bytes in place, leaving the rest of the file untouched. Only
  // a header of exactly its length on disk may be rewritten: a header that grew would overwrite
  // what follows it, one that shrank would move it (error 5, nothing written).
  void rewriteHeader(std::span<const uint8_t> header, uint64_t headerLengthOnDisk);

  // The n bytes from `offset` on; a file too short for them is reported as damaged.
  std::vector<uint8_t> readAt(uint64_t offset, size_t n) const;
  // Rewrites bytes.size() bytes from `offset` on in place, for a part of a record whose length
  // never changes; a file too short for them gets error 5 and nothing written.
  void rewriteAt(uint64_t offset, std::span<const uint8_t> bytes, const SaveOptions& options = {});
  // Replaces everything from `offset` to the end of the file with `bytes`, in place: the file
  // grows or shrinks to end with them. For the short last part of a record whose length changed.
  // The room a longer part needs is taken before a byte is written, so that a full disk fails
  // with the file as it was; a write that fails midway puts the old bytes back before the error
  // rises. The old part is read first, so it must be short.
  void rewriteTail(uint64_t offset, std::span<const uint8_t> bytes, const SaveOptions& options = {});

  // Puts the bytes of `writes` in place and gives the file the length `newSize` (a record whose end
  // moved), as one step that a kill, a crash or a power cut cannot tear: before the first byte of
  // the file changes, the old bytes of every place it will change and its old length go to a
  // journal beside it (journalPathOf), complete and on the disk; then the file is written and
  // synced; then the journal is removed. An open that finds the journal puts the old bytes back
  // (restoreFromJournal). Bytes equal to those on disk are not written. A failed write puts the
  // old bytes back before its error rises. A journal left by a cut-off write is dealt with first,
  // as an open deals with it. False, with nothing written, where anything else stands under the
  // journal's name (a file of another's, the journal of a write going on in another process, one
  // that cannot be read): the caller writes the whole record instead. A file that grows must get
  // its new end from a write (error 5 otherwise, nothing written). False as well, with the journal
  // removed and nothing written, where options.targetAsSeen says no once the journal is made. And
  // false, with the journal removed, where another program wrote the file (or put another at its
  // path) from that look on, which the file's stat tells (its change time, unless the other wrote
  // in the tick of one of this write's own) and its bytes where the other's differ: just before
  // each block, the old bytes still there; after the last, the new ones: nothing more of this
  // write goes into the file, which is left to the other program's bytes, and the caller looks at
  // what it holds.
  bool rewriteInPlace(const std::vector<InPlaceWrite>& writes, uint64_t newSize, const SaveOptions& options = {});
  // Whether the path this file was opened under still names it (not deleted, not replaced).
  bool isStillAtItsPath() const;
  // Where the open file lies now, after another program moved it: its path, "" where it was
  // deleted or that cannot be told. Where the kernel no longer knows the path (a file system of
  // another machine renamed it), the folder it was opened in is looked through for it.
  std::string whereItLiesNow() const;
  // Whether any path still names the open file (it was not deleted, nor replaced by a file
  // written under its name and then moved or deleted).
  bool hasAName() const;
  // The file's change time (ctime, in nanoseconds): every write of its bytes moves it, by
  // whatever process, and no process can set it back. 0 when it cannot be told.
  int64_t changeStamp() const;
  // The change time once the clock that stamps files has moved past it: the file system stamps
  // writes with a clock that ticks every few milliseconds, so a write in the tick of the last one
  // would keep its stamp; after this, any later write gives the file another. Waits at most 50 ms
  // (a network file system stamps with its server's clock).
  int64_t settledChangeStamp() const;

  // Writes the record to a new file beside this one, flushes it to the disk and puts it in this
  // one's place, then keeps the new file open. On any failure the old file is untouched and stays
  // open. A record whose bytes equal the file's, at its path and with nothing under its journal's
  // names, is not written: the file stays as it was, inode and times. The stale tail of an in-place write is gone, which no reader uses. A journal of a cut-off
  // in-place write of the file replaced goes with it: it would fit the new file only by chance,
  // and then put back bytes of a file that is no more. False only where options.targetAsSeen
  // said no: the new file is dropped, and this file and the path are as they were.
  bool replaceAtomically(const RecordFill& fill, const SaveOptions& options = {});

  void close();

private:
  friend JournalOutcome restoreFromJournal(RecordFile& file, const std::string& journalPath, const std::string& name,
                                           bool removeJournal, std::vector<std::string>* leftoversLeftAlone);
  RecordFile(std::string path, int fd, bool readOnly);
  void requireWritable() const;

  std::string m_path;
  int m_fd = -1;
  bool m_readOnly = false;
};

// What a path names, as a writer that must not write over another's file looks at it: no file,
// or a file by its device and inode, its length and its change time. Two equal looks: no process
// wrote, replaced or removed the file in between (every write moves the change time).
struct PathState {
  bool named = false;
  uint64_t device = 0, inode = 0, size = 0;
  int64_t changed = 0;  // ns
  bool operator==(const PathState&) const = default;
};
PathState pathStateOf(const std::string& path);

// Writers of one file take turns, in this process and in others, whichever kind of write: a turn
// is an exclusive lock (flock) on the file that stands at the path, which the kernel lets go when
// its process ends, however it ends. No file is made for it, so none is ever left behind or
// removed. A whole write puts a new file in that place by a rename, which a lock on the old file
// does not follow: a writer that gets the lock checks that the path still names the file it
// locked, and otherwise takes the new file's turn; and a whole write locks its new file before it
// gets the name (SaveOptions::turn), so that a writer that opens the path after the rename waits
// as well, and lets the old go only when the turn ends, after the rename.
class WriteTurn {
public:
  WriteTurn() = default;
  WriteTurn(const WriteTurn&) = delete;
  WriteTurn& operator=(const WriteTurn&) = delete;
  ~WriteTurn() { release(); }

  enum class Taken {
    Held,      // the turn is this writer's
    Busy,      // another writer holds it: try again
    NotGiven,  // no file at the path, or a file system without locks: writes go on as before locks
  };
  // Takes the turn of the file at `path`, or answers at once that another writer holds it.
  Taken tryTake(const std::string& path);
  bool held() const { return m_fd >= 0; }
  // The file locked: the one that stood at the path when the turn was taken.
  int lockedFile() const { return m_fd; }
  // Locks `fd` too, the new file a whole write is about to put at the path (never busy: nobody
  // else knows it yet).
  void extendTo(int fd);
  void release();

private:
  int m_fd = -1;
  int m_extended = -1;
};

// Creates or replaces the file at `path` with the record, atomically: a temporary file in its
// folder is written, flushed to the disk and only then given the name. On failure an old file is
// left as it was. Where the file system allows, the temporary file has no name while it is
// written, so that a run killed at any moment leaves no file behind; a new file takes its name
// by a link, a replacement by a hidden name and a rename.
void saveFileAtomic(const std::string& path, const RecordFill& fill, const SaveOptions& options = {});
void saveFileAtomic(const std::string& path, std::span<const uint8_t> bytes,
                    const SaveOptions& options = {});

// The journal of an in-place write of the file at `path`: "Name.CUBE-journal" beside it.
std::string journalPathOf(const std::string& path);
// Puts back the old bytes that the journal at `journalPath` holds, into `file` (open for writing),
// when the journal is complete and is one of the file named `name` as it stands: its length is
// the old or the new one and every place the journal names holds the old or the new bytes. That
// holds wherever the file now lies: a copy of the folder, another disk, a backup restored. Only a
// torn file (some pieces old, some new) is written: one that holds every old byte is as before the
// write, and one that holds every new byte had the write reach it whole (Finished). The journal is
// removed after (when `removeJournal`; a read-only file's copy leaves it to the file).
// A journal of this name that ends early or fails its checksum was never finished, so the file was
// not touched: it is removed as well; so is a complete journal of this name that does not fit and
// was written for another file than the one at the cube's path (its device and inode: a file since
// replaced), as it can undo nothing. Anything else under that name is left alone: a journal,
// finished or not, of a file of another name, a complete journal whose numbers do not describe a
// write of this file, one whose write is still going on in another process (its lock is held), a
// file that cannot be read. A file is read only as far as decides: its mark and the name it holds
// come first, and only a journal of this file is read whole.
// Journals that a kill left under the private name of their removal (".Name-journal.gone.Ab12Cd")
// are settled after it: removed where the file stands before or after their write, put back and
// removed where it is torn in it (the outcome is then Restored), and otherwise left alone and
// named in `leftoversLeftAlone`. A removal, of a journal under either name, first moves the file
// to a fresh private name and unlinks it only when it is the file read, so that one swapped in by
// another process meanwhile stays.
JournalOutcome restoreFromJournal(RecordFile& file, const std::string& journalPath, const std::string& name,
                                  bool removeJournal, std::vector<std::string>* leftoversLeftAlone = nullptr);
// Whether a journal that a kill left under the private name of its removal stands beside
// `journalPath` (one that restoreFromJournal settles).
bool hasJournalLeftovers(const std::string& journalPath);
// A 64-bit digest of bytes (FNV-1a), to tell whether a file still holds what was written there.
uint64_t recordDigest(std::span<const uint8_t> bytes);

// Where the file system has no unnamed files, and for the moment between the link and the
// rename, a save's temporary file is a hidden one named after the target (".Name.CUBE.Ab12Cd"),
// which a killed run leaves behind. Its full path is told to the note set here before the file
// gets that name (`made` true), and again once it is gone or has been renamed into place (`made`
// false), so that the next start can remove exactly the files of killed runs and nothing else.
// Unset, nothing is told. The note must not throw.
using TemporaryFileNote = void (*)(const std::string& path, bool made);
void setTemporaryFileNote(TemporaryFileNote note);
// Such a file is also marked as this program's new file for its target while it has a hidden name
// (an extended attribute naming the target and the file's own device and inode), so that any later
// open of the target, under any account, can remove what a kill left: this removes the files beside
// `path` of that form (".Name.CUBE.Ab12Cd") that carry the mark for `path` and for themselves, and
// only those (a file of the user's has no mark, a copy of one of ours another inode), none whose
// lock a write going on holds, each moved to a private name and checked there before its unlink.
// The caller holds the writers' turn of the file. Where the file system keeps no such attributes,
// nothing is marked, and the list of the program's temporary files alone removes them.
void removeNewFilesLeftBeside(const std::string& path);

// Tests: called when a journal that was found or made is about to be removed, after it was
// checked, with the name it is removed from (its own, or the private name a kill left it under),
// so that a test can put another file under that name at that moment. Unset in the program.
using JournalRemovalHook = void (*)(const std::string& journalPath);
void setJournalRemovalHook(JournalRemovalHook hook);

// Tests: told the bytes each read of a file under a journal's name (its own or the private name of
// its removal) takes, so that a test can see how much of a file was read to judge it. Unset in
// the program.
using JournalReadNote = void (*)(const std::string& path, uint64_t bytes);
void setJournalReadNote(JournalReadNote note);
