#pragma once
// Two programs may store settings into one cube (two instances, or two users of a shared folder).
// Every setting is stored at once, so what this program holds in memory differs from what it last
// read or wrote only by the change it is storing now; a file that another writer changed since is
// not written over: the change is stored on top of what the file now holds. The cube as the file
// held it when this program last read or wrote it (without its per-record data) tells this
// program's changes from the other's.

#include <cstdint>
#include <string>
#include <vector>

#include "cube/cube_file.h"
#include "cube/cube_record.h"

// The cube's settings as the open file held them when this program last read or wrote it: the
// header and the element records, without the per-record data (measure values, value numbers,
// index set records) and the record counts per value. Never read as a setting; only compared with.
// Empty (Magic 0) where it is not known.
extern CubeRecord gCubeSettingsOnDisk;
// What a subset without a name is shown as in the subset lists (its definition, "Ypct > 50"), for
// the words that name a subset the other program removed; the subsets subsystem installs it
// (none: the subset goes by its identifier alone).
extern std::string (*gSubsetDefinitionText)(const CubeRecord& cube, int16_t subset);
// `file` holds `cube` as it was read or written whole.
void rememberCubeSettingsOnDisk(const RecordFile& file, const CubeRecord& cube);
// After an in-place write: the header and `parts` are in `file` as `cube` holds them.
void rememberCubeSettingsOnDisk(const RecordFile& file, const CubeRecord& cube, const std::vector<CubePart>& parts);
// Whether gCubeSettingsOnDisk was taken from the file at `file`'s path, and its header is the one
// with the digest `headerDigest`.
bool cubeSettingsOnDiskKnown(const RecordFile& file, uint64_t headerDigest);
// Whether the header and the element records of `cube` are those of gCubeSettingsOnDisk (false
// where it is not known).
bool cubeSettingsAsOnDisk(const CubeRecord& cube);
// The subsets and slides this program gave their identifiers to, as it stored them last: after a
// copy of the cube put back in its place, another program that never saw them may give the same
// identifiers again, and a subset or slide of the file holding one of them, but not what this
// program gave it, is another's (its own one removed), never this program's changed. A write of
// `written` over a file that held `before` (gCubeSettingsOnDisk) keeps this program's new ones
// and its changes of its own; an opened cube has none.
void rememberElementsGiven(const CubeRecord& before, const CubeRecord& written);
void forgetElementsGiven();
// Whether `file`, the slide the file holds under the identifier of `held` (a slide this program
// holds or showed), is not `held` but another program's given the same identifier after a copy
// put back: the identifier is one this program gave, and the file's slide is neither what this
// program gave it, as a store judges, nor the slide held (which may be the other's, taken in and
// shown here since).
bool slideGivenAgainByAnother(const SlideRecord& held, const SlideRecord& file);

#include <string>

// What another writer did to the file since this program last read or wrote it, and how this
// program's change goes with it.
struct CubeMerge {
  enum class Outcome {
    MineKept,     // the other writer changed none of the settings: `mine` is written as it is
    TheirsTaken,  // this program changed nothing: `mine` became the file's cube, nothing to write
    Merged,       // `mine` became the file's cube with this program's change on top
    Refused,      // the two cannot be put together: `mine` and `theirs` as they were
  };
  Outcome outcome = Outcome::MineKept;
  // What the other writer changed, in words for the user ("the name of measure 4 became
  // "X_A"", "the subsets went from 2 to 3").
  std::vector<std::string> theirChanges;
  // The same by kind, for the one line of the main window: the first change of each kind that the
  // other made (the subsets added, the measures renamed, a unit set ...), with how many more of
  // that kind it made ("the name of measure 4 became "X_A", and 2 more like it"); the record
  // counts of the active subset, which follow the subsets, named only where nothing else changed.
  std::vector<std::string> theirKinds;
  // The very fields that both changed, each to its own value ("the name of measure 4: "X_A" in
  // the file, "X_B" in this program"). Any of them refuses the merge.
  std::vector<std::string> conflicts;
  // The lists of the other's cube, and of this program's, are laid out otherwise than the file
  // this program read (measures, subsets, slides or records added or removed).
  bool theirLayoutChanged = false;
  bool mineLayoutChanged = false;
  // The file holds another cube, put in its place: one made at another time, or of other records
  // (the measures and dimensions it was built with hold other values). Its one change named is then
  // that ("another cube of 861 records was put in its place"), not what differs between the two.
  bool anotherCube = false;
  // The file no longer reads as a cube: another program wrote it (a copy written into it while
  // this one wrote it in place, a few bytes written over it, the file cut short or emptied). Its
  // one change named is that; nothing of it can be merged.
  bool noCube = false;
  // This program's store was writing the file in place when the other program wrote it, and went
  // on into what the other wrote (a block of this program's change, or the cut of a shorter cube):
  // the file is damaged by this program's write, not by the other's, and is asked about whether it
  // reads as a cube or not.
  bool damagedByThisWrite = false;
  // Refused only where both changed one element each its own way: a Yes keeps this program's side
  // of each conflict, dropping the file's, and the other's other changes beside them
  // (conflictsGoToMine).
  bool yesKeepsTheirOtherChanges = false;
};

// Puts this program's change (`mine`, the cube in memory, which differs from `base` only by what
// it changed since it last read or wrote the file) on top of what another writer stored since
// (`theirs`, the cube the file holds now), when neither changed what the other did: a header field
// (a view setting) changed here is this program's; a list element (a measure's name, a subset, a
// slide) or a text or table taken whole changed by one alone is that one's, and where both changed
// it to different values they conflict. Each kind of element (dimensions, measures, subsets,
// slides, ...) is numbered as the side that added or removed some numbers it; where both added
// elements of one kind, the other's keep the numbers it gave them and this program's follow them,
// and where this program removed elements of a kind the other added to, the other's new elements
// follow this program's list, naming the rest as the removal renumbered them (one that names an
// element removed conflicts). A removal's side tells where each element went: subsets and slides
// by their identifiers, measures and dimensions by what they hold for the records. The other's
// change goes to its element's new number, and the numbers a subset or a slide holds follow; a
// change of an element that the other removed, one that names it, and a view setting that names
// elements of a kind the other renumbered conflict. Neither may have put another cube in the file's place. Where the
// merge succeeds `mine` becomes the merged cube, with the per-record data of each kind from the
// side that added or removed elements of it (`theirs` is then left empty).
// With `mineOnConflicts` (the user's Yes to the question of a refused merge), an element both
// changed each its own way goes as this program changed it, and the merge goes on where that is all
// that refused it: the other's changes beside it are kept (conflicts still names what was dropped).
CubeMerge mergeCubeChanges(const CubeRecord& base, CubeRecord& theirs, CubeRecord& mine, bool mineOnConflicts = false);
// Whether a merge refused only because both changed one element each its own way (no layout of
// both, no element removed under the other's change, no other cube) goes through with
// `mineOnConflicts`, and keeps some change of the other's beside this program's: the question can
// then offer to keep the other's other changes.
bool conflictsGoToMine(const CubeRecord& base, CubeRecord& theirs, const CubeRecord& mine);
