#pragma once
// Every stored setting goes to the open cube file at once; there is no Save command. A changed
// view setting rewrites the header alone, a setting in another part of the record that part
// alone; a change of the record's layout (a subset or measure added or removed) writes the whole
// record. All go to the open file, which for a read-only cube is its temporary
// copy. Errors (a full disk, a vanished file) rise to the caller as the file layer's errors.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cube/cube_file.h"
#include "cube/cube_merging.h"
#include "platform/runtime/errors.h"

// What the Processing window's two step panels say while a store waits for another program's
// write of the cube to end.
inline constexpr const char* kWaitingForWriterText = " Another program is writing the cube:";
inline constexpr const char* kWaitingForWriterText2 = " waiting until it has finished";

// Rewrites gCube.Header in place, all or nothing (a journal beside the cube holds the old bytes
// until the new ones are on the disk). When the header's length changed since the file was
// written (its partition part name is the one field of varying length) the whole record is
// written instead, since everything behind the header would otherwise be overwritten; so it is
// when the file under the cube's name is no longer the one read or written (deleted or moved away,
// after gAskStoreMovedAwayCube's yes; another file copied or moved over it).
void saveCubeHeader();
// Every store, of whatever kind, that fails (the write refused, the wait for the writers' turn run
// out, a catch-up that could not be made) puts the cube in memory back to the one the open file
// holds, with the settings handed out anew, before the failure rises: nothing of its change stays
// in memory to be written by a later store. How often that happened in this run, so that a change
// whose own take-back was made for the cube before it (takingBackOnFailure) leaves memory as put
// back.
int failedStoresPutBack();
// The cube's settings as the file held them when the last store asked about the other's change
// (Magic 0 where it asked nothing): what the user was shown, which the file may no longer hold.
const CubeRecord& cubeSettingsAskedAbout();
// Tests: the options of the in-place writes of saveCubeHeader and saveCubeParts (a write that
// fails, a kill at a chosen step of the write). The program leaves them as they are.
extern SaveOptions gCubeInPlaceSaveOptions;
// Writers of one cube take turns (WriteTurn), whichever kind of write: a store waits for another
// program's write of the cube under the Processing window, for a minute at most. A store that
// finds the file changed since this program read or wrote it (another instance stored a setting
// there) puts its change on top of what the file holds now (mergeCubeChanges), and the file
// becomes the open one; where it cannot (both changed one field, another layout, another cube),
// it asks the user whether to write the cube in memory over the file (`path`), telling what the
// other program changed and where the two changed one field (`merge`). Unset (a program without
// windows), the cube in memory is written. Where only both changed one element each its own way
// (merge.yesKeepsTheirOtherChanges), a yes keeps this program's side of each and the other's
// other changes beside them, as a merge does. The question waits with the writers' turn free, so
// that a question left open holds up no other program's store; where one stored meanwhile, the
// store looks at the file anew after the answer, and asks again where it still cannot merge. A file that another program left so that it no longer
// reads as a cube (`merge.noCube`) is asked about too, before a store of a change writes the cube
// over it: false stores nothing and closes the cube, whose file holds none to show any more, so
// that the refused change is never stored later (CubeTakenFromFile rises, and the windows are made
// again without a cube).
extern bool (*gAskWriteOverChangedCube)(const std::string& path, const CubeMerge& merge);
// What the main window's line says while that question waits: the other's store it is about
// (`merge`), not an earlier one taken in before.
std::string questionWaitingText(const CubeMerge& merge);
// Called after a store that stored this program's change on top of another program's (whatever
// the other changed), or that took in the other's change of what the lists name or the view shows
// (a measure's name, a unit, a view setting) with nothing of its own to store, with the words for
// the user (`notice`): the windows are to show the cube, and the handler that stored goes on to
// show its change as after any store. Unset, nothing.
extern void (*gCubeFollowedFile)(const std::string& notice);
// Called after a store that stored a change of this program's without a word to the user (no
// question, no change of another program's taken), so that a notice of an earlier store that the
// main window still shows goes. Unset, nothing.
extern void (*gCubeChangeStored)();
// Called in its place after the first store of a cube, in a run, whose whole write's new file took
// the cube's name by a plain rename, with the words for the user: the file system cannot exchange
// two names in one step (vfat, some network shares), so that the store looked at the name last just
// before the rename, and a file another program put there in that moment was replaced unseen.
// Unset, nothing is said.
extern void (*gCubeStoredWithoutExchange)(const std::string& notice);
// Raised by a store after which the cube in memory is the one the file holds, which another
// program changed, and this program's change is not in it: the other changed the layout
// (measures, subsets, slides added or removed) under a store that had nothing to add, or changed
// anything where the user kept the file; or no cube at all, where the cube went from its place
// and the user wanted no new cube there (the store closed it). A store that put this program's
// change on top of the other's raises nothing (gCubeFollowedFile). The settings are handed out
// from the file's cube already; the handler that stored stops here, and the error reporter makes
// the windows again and shows the description, without an error window.
class CubeTakenFromFile : public RuntimeError {
public:
  explicit CubeTakenFromFile(const std::string& description)
      : RuntimeError(ErrorNumber::PathFileAccess, description, "saveCube") {}
};
// Takes in what another program stored in the open cube's file since this program last read or
// wrote it, as a store does before it writes, without writing or asking anything: another cube
// put in the file's place becomes the cube too. Nothing where the file is as left, the cube is
// read-only, the file is gone from the cube's path (it stays the cube held, until a store of a
// change asks where it goes) or another program is writing it now. While the file is as left,
// this costs a look at its stat, so that every SV start may ask. Where the cube changed, its
// settings are handed out anew and the words for the user are answered (else ""); the caller
// then fills every window from the cube.
std::string followCubeFile();
// What became of the open cube's file, as far as it can be told, once its path names no file.
struct CubeWhereabouts {
  enum class Known {
    MovedTo,          // the file this program read lies at `nowAt` (renamed, or moved)
    OutOfSight,       // the file still has a name, which this program cannot find
    SameCubeAt,       // the file was deleted or replaced; a cube made at the same time lies at `nowAt`
    Deleted,          // the file was deleted or replaced, and nothing of it is found in its folder
  };
  Known known = Known::Deleted;
  std::string nowAt;
};
// Asked before a store that has a change to store where the cube's path names no file any more:
// another program moved the open cube away, renamed it or deleted it (`where`). True writes the
// cube in memory as a new file under the cube's path; false stores nothing and closes the cube, so
// that nothing of the refused change is stored later: CubeTakenFromFile rises, and the windows are
// made again without a cube. A store with nothing the user changed to store (an SV switch, which
// may keep itself as the cube's last SV, a quit) asks nothing and writes nothing. Unset (a program
// without windows), the cube is written.
extern bool (*gAskStoreMovedAwayCube)(const std::string& path, const CubeWhereabouts& where);
// Where the open cube's file went; the cube's folder is looked through (the headers of its files)
// only where the file itself no longer has a name.
CubeWhereabouts whereTheCubeWent();
// Writes gCube whole, replacing the file in one step; a failure leaves the old file and rises to
// the caller. A cube of millions of records takes seconds to write, so the write is a long
// operation (gStartWholeCubeWrite): its megabytes show in the progress panel as it goes
// (" 12 out of 280 MB"), and the events are served meanwhile. Just before its new file takes the
// cube's name (and before an in-place write's first byte) a store looks at what the name holds:
// where it is no longer what the store saw once it had caught up with the file (the cube moved,
// renamed or deleted by a program that takes no turn, another file put in its place, the file
// written), nothing is written and the store catches up with the file again, as at its start
// (asks where the cube went, merges with the other file or asks about it), and writes again. So
// it does where the file was written in place by such a program up to the moment the new file
// took the name, or while an in-place write went on, until its journal went: the other's bytes
// are left as it wrote them.
void saveWholeCube();
// The write at once, telling `progress` the bytes written so far and the record's length as it
// goes; `idle` is called between the steps of its end, where nothing is written.
void saveWholeCubeShowingProgress(const std::function<void(uint64_t written, uint64_t total)>& progress,
                                  const std::function<void()>& idle = nullptr);

// How saveWholeCube runs its write. The windows put the Processing window here, which keeps the
// user out of every other window while it serves the events, so that nothing changes the record
// being written; unset, the write runs at once.
extern void (*gStartWholeCubeWrite)();
// Operation opWriteWholeCube: writes gCube whole into the open cube file, its megabytes in the
// progress panel. A store that found another program's write of the cube going on runs here too:
// it waits for its turn, serving the events, and then goes in place where it can. A failure is kept for saveWholeCube, which raises it once the operation has
// ended: it never reaches the Processing window's failure path.
void lockedWriteWholeCube();
// Tests: the options of the whole write (a write failing on the Nth call).
extern SaveOptions gWholeCubeSaveOptions;
// How long a store waits for another program's write of the cube (a whole write of millions of
// records takes seconds) before it gives up with an error: a minute. Tests shorten it; the wait
// it replaces is returned, to be put back.
std::chrono::milliseconds setCubeWriteTurnWait(std::chrono::milliseconds wait);
// Writes the header and `parts` of the record in place (planCubeParts), as one step that a kill
// cannot tear: the bytes a whole write gives, at a cost independent of the record count, the file
// not replaced. Only bytes that change are written, so a failure is raised only for a change that
// did not reach the file, which is then as it was. A setting that lives in
// a part of the record is stored this way. Where the file is not laid out as the record in memory,
// or a part's new length would move the per-record data, or the file is no longer the one read
// or written, the whole record is written instead.
void saveCubeParts(const std::vector<CubePart>& parts);
// The per-measure flags (jitter, reversed, reduced range), the separation settings of the
// dimensions, and the active records per dimension value, each with the header.
void saveMeasureFlags();
void saveSeparations();
void saveDimenActiveRecordCounts();
