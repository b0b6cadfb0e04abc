#pragma once
// Every stored setting goes to the open cube file at once; there is no Save command. A changed
// view setting rewrites the header alone, a data change (subsets, names, notes, measures ...)
// writes the whole record. Both go to the open file, which for a read-only cube is its temporary
// copy. Errors (a full disk, a vanished file) rise to the caller as the file layer's errors.

#include <cstdint>
#include <functional>
#include <string>

// Rewrites gCube.Header in place. When the header's length changed since the file was written
// (its partition part name is the one field of varying length) the whole record is written
// instead, since everything behind the header would otherwise be overwritten.
void saveCubeHeader();
// Writes gCube whole, replacing the file in one step; a failure leaves the old file.
void saveWholeCube();
// The same, telling `progress` the bytes written so far and the record's length as it goes: a
// cube of millions of records takes seconds to write.
void saveWholeCubeShowingProgress(const std::function<void(uint64_t written, uint64_t total)>& progress);
// Writes the per-measure flags (jitter, reversed, reduced range) and the header in place: the
// same bytes as a whole write, at a cost independent of the record count. Falls back to the
// whole write when the file is not laid out as the record in memory.
void saveMeasureFlags();
// Writes the separation settings of the dimensions and the header in place, the same bytes as a
// whole write; falls back to the whole write as saveMeasureFlags does.
void saveSeparations();
// Writes the active records per dimension value and the header in place when the counts keep
// their shape, the same bytes as a whole write; else the whole record.
void saveDimenActiveRecordCounts();
