#pragma once
// The open cube: which file is current, opening and loading it, handing every subsystem its
// stored settings, closing it.
//
// The file stays open from loading to closing; every header rewrite and whole-record write goes
// to openCubeFile(). Loading another cube keeps the previous one open, in memory and current
// until the new file has passed every check and has been read whole: a refused or unreadable
// file is closed again and nothing of the old cube has changed.

#include <chrono>
#include <cstdint>
#include <string>

#include "cube/cube_header_record.h"
#include "cube/cube_record.h"
#include "cube/open_cube.h"
#include "platform/runtime/vb_array.h"

class RecordFile;

extern VbArray<float> gMeasureMinimums;  // 1..M, working copies for the plot scales
extern VbArray<float> gMeasureMaximums;
// 1 after m007LoadCube opened a cube of an older release by converting it (W13 then shows
// convertedReleaseNotice()), else 0.
extern int16_t gCubeWasConverted;
// 1 after m007LoadCube found the cube's last change cut off (a journal beside it) and put its old
// bytes back, in the cube or in a read-only cube's copy; the opening window then shows
// restoredCubeNotice(). Else 0.
extern int16_t gCubeWasRestored;
std::string restoredCubeNotice();
// The file under the journal's name that m007LoadCube found beside the cube and left alone, as it
// is not a journal of the cube as it stands (the cube opened as it is); the opening window then
// shows leftJournalNotice() of it. Else "".
extern std::string gCubeJournalLeftAlone;
std::string leftJournalNotice(const std::string& journalPath);
// The journal that m007LoadCube found beside the cube and removed, as it held a change cut off in
// a file that another program has since replaced (another device and inode), and the cube that
// stands there now holds neither its old bytes nor its new ones: it can undo nothing there. A
// journal that fits is put back wherever the cube now lies. The opening window then shows
// replacedJournalNotice() of it. Else "".
extern std::string gCubeJournalOfReplacedFile;
std::string replacedJournalNotice(const std::string& journalPath);
// Why a cube whose journal cannot be read is not opened: its last change was cut off, and what
// it changed cannot be put back.
std::string unreadableJournalMessage(const std::string& journalPath);
// Puts back a cut-off change of the cube at `path` (open in `file`, for writing) from its journal,
// before anything of it is read; `removeJournal` false leaves the journal to a read-only cube
// whose copy `file` is. Sets gCubeWasRestored when the old bytes went back, gCubeJournalLeftAlone
// when something else stands under the journal's name or a journal left under the private name of
// its removal was not one to settle, gCubeJournalOfReplacedFile when the journal was of a file
// since replaced and does not fit the cube. A journal that cannot be read refuses the
// cube: status 1 with unreadableJournalMessage() and `file` closed; else status is left as it was.
void restoreCubeFromJournal(RecordFile& file, const std::string& path, bool removeJournal, int16_t& status,
                            std::string& message);

// Status 0 opened (the message then empty, restoredCubeNotice(), leftJournalNotice() or
// replacedJournalNotice()), 1 refused with a message, -1 opened read-only through a temporary copy,
// 7 to 11 a translated file error with its message. Callers test gErrorOccurred first: 1 means
// an unexpected error is recorded in the error globals and must be reported. Opens gCubeFilePath
// through its links (gOpenCubeFilePath is the file behind them), which it leaves as chosen.
void m007LoadCube(int16_t& status, std::string& message);

// Opens one file (the file behind the links of the path chosen) and reads its header; its folder
// is the one probed, and its journal and leftovers the ones dealt with. Status 1 with a message
// when it is not a cube file,
// 2 when it can be read but not written, or lies in a folder where no file can be made (`file`
// then stays open, and `message` says which: readOnlyCubeNotice() or readOnlyFolderNotice());
// unchanged (0) when it is open for reading and writing. A refused file is closed. Where another
// program's write of the cube still goes on (`writerAtWork`: it held the writers' turn through
// the whole wait), its journal and its new file are its own and are left as they are.
void m007OpenCubeFile(const std::string& path, RecordFile& file, CubeHeaderRecord& header,
                      int16_t& status, std::string& message, bool writerAtWork = false);

// The release dispatcher for a version-release other than 33: runs the converters from that
// release on over the file being loaded, or refuses a number that no release had. On success the
// file holds the release-33 cube, gCube holds it, the file is the open cube and the working
// settings are loaded; on failure the file, gCube and the open cube are as they were.
void m007ConvertCubeRelease(int16_t versionRelease, int16_t& status, std::string& message);

// The conversion of older releases (runReleaseChain), which builds on the defaults of the
// subsystems above the store and so is set here by its install routine. Unset, a cube of an older
// release is refused as having no valid release.
using ReleaseChainFn = void (*)(RecordFile& file, int16_t versionRelease, int16_t& status,
                                std::string& message, CubeRecord& converted);
extern ReleaseChainFn gRunReleaseChain;

// Operation 38: reads the record of the file being loaded into gCube and, once it is read whole,
// makes that file the open cube and hands the settings out. A failure leaves the previous cube
// as it was and is kept for m007LoadCube (it never escapes into the Processing window).
void m007LockedReadCube();

// How m007LoadCube runs operation 38. The windows put m007StartReadCube here (the Processing
// window); without windows the operation runs at once.
extern void (*gStartReadCube)();
// The Processing window's status panels (0 the operation, 1 the step, 2 the progress); unset,
// the texts go nowhere.
extern void (*gCubeLoadingStatus)(int16_t panel, const std::string& text);
// Told while an open waits for another program's write of the cube to end: the words for the
// user as the wait begins, again every tenth of a second while it lasts (so that the screen keeps
// up), and "" once it has ended. The windows show them on the main window's bar. Unset, nothing.
extern void (*gCubeOpenWaiting)(const std::string& text);
// How long an open waits for another program's write of the cube (a whole write of millions of
// records takes seconds) before it reads the cube as it stands. Tests shorten it.
extern std::chrono::milliseconds gCubeOpenTurnWait;
// What an open says while it waits, and where the write was still going on at the end of the
// wait and the cube could not be read as it stands then (instead of calling it damaged).
std::string waitingForCubeWriterText(const std::string& path);
std::string cubeWriterStillAtWorkMessage(const std::string& path);

void m007CopyCubeSettings();
void m007GetSeparationSettings();
void m007GetMinMaxMeasures();

// Closes the current cube (after the read-only check), forgets its paths and blanks the cube
// path in the control record.
void m007CloseCube();
// What m007CloseCube does after closing, for the windows: refill W13's locator, the cube
// windows and the main window's cube status. Unset, nothing.
extern void (*gAfterCloseCube)();

// The release texts.
std::string laterReleaseMessage();                 // n above 33
std::string invalidReleaseMessage(int16_t n);      // n not a release at all

// The write probe of m007OpenCubeFile: whether the file was opened for writing, which the system
// refuses where it may not be written; nothing is written, so an open leaves the cube's bytes and
// times as they were. Tests swap it, since a root user may write a file without write permission.
bool cubeWriteProbe(RecordFile& file);
extern bool (*gCubeWriteProbe)(RecordFile& file);

// Why a cube is opened read-only, through its copy: the cube may not be written, or its folder
// may not, where every store makes a file beside the cube (its journal, the new file of a whole
// write, the converted file of an older release).
std::string readOnlyCubeNotice();
std::string readOnlyFolderNotice();

// Whether a new file can be made in `folder`: every store makes one beside the cube, which a
// folder the user cannot write refuses even when the cube itself is writable. Makes a file without
// a name there (where the file system has none, a hidden file, removed at once), so that the
// folder is left as it was. Tests swap it, for the same reason as above.
bool cubeFolderWriteProbe(const std::string& folder);
extern bool (*gCubeFolderWriteProbe)(const std::string& folder);
