#pragma once
// Two programs may store settings into one cube (two instances, or two users of a shared folder).
// Every setting is stored at once, so what this program holds in memory differs from what it last
// read or wrote only by the change it is storing now; a file that another writer changed since is
// not written over: the change is stored on top of what the file now holds. The cube as the file
// held it when this program last read or wrote it (without its per-record data) tells this
// program's changes from the other's.

#include <cstdint>
#include <vector>

#include "cube/cube_file.h"
#include "cube/cube_record.h"

// The cube's settings as the open file held them when this program last read or wrote it: the
// header and the element records, without the per-record data (measure values, value numbers,
// index set records) and the record counts per value. Never read as a setting; only compared with.
// Empty (Magic 0) where it is not known.
extern CubeRecord gCubeSettingsOnDisk;
// `file` holds `cube` as it was read or written whole.
void rememberCubeSettingsOnDisk(const RecordFile& file, const CubeRecord& cube);
// After an in-place write: the header and `parts` are in `file` as `cube` holds them.
void rememberCubeSettingsOnDisk(const RecordFile& file, const CubeRecord& cube, const std::vector<CubePart>& parts);
// Whether gCubeSettingsOnDisk was taken from the file at `file`'s path, and its header is the one
// with the digest `headerDigest`.
bool cubeSettingsOnDiskKnown(const RecordFile& file, uint64_t headerDigest);

// Takes into `mine` the changes that `theirs` (the cube a file holds now) made to `base` (the
// same file as this program last read or wrote it), wherever `mine` did not change the same
// thing: a header field, an element of a list (a measure's name, a subset, a slide), a table whole
// (counts per value). False, with `mine` unchanged, where the two do not share the layout of
// `base` (another writer added or removed measures, subsets or records, or another cube was put
// in the file's place), so that one cannot be put on top of the other.
bool mergeCubeChanges(const CubeRecord& base, const CubeRecord& theirs, CubeRecord& mine);
