#pragma once
// The cube file: one CubeRecord at byte 1. A cube file is outside input, so the reader checks
// every array against the header's counts and every number it will later use as an index
// (value, dimension, measure and subset numbers); a file that fails is refused with a
// DamagedRecordError naming the file and the field, and the record given to the reader is left
// as it was.

#include <cstdint>
#include <string>
#include <vector>

#include "cube/cube_record.h"
#include "records/record_file.h"

void writeCubeHeader(RecordWriter& w, const CubeHeaderRecord& header);
CubeHeaderRecord readCubeHeader(RecordReader& r);
std::vector<uint8_t> cubeHeaderBytes(const CubeHeaderRecord& header);

void writeCubeRecord(RecordWriter& w, const CubeRecord& cube);
// Reads a release-33 record into `cube`; on failure `cube` is untouched.
void readCubeRecord(RecordReader& r, CubeRecord& cube);

// A field of a slide's settings records that the reader would refuse in the cube's own records:
// its name ("SepArrayRecord.CellCount") and what is wrong with it. Empty when all fit.
struct SlideRecordFault {
  std::string Field;
  std::string Problem;
};
// The faults of a slide's settings records, by the group that a shown or committed slide copies
// into the cube together: the separation and separation-array records, the univariate-array
// record, the slice-array record.
struct SlideRecordFaults {
  SlideRecordFault separation;
  SlideRecordFault uniArray;
  SlideRecordFault slice;
  SlideRecordFault first() const;  // empty when every record fits
};
// A slide is outside input as much as the cube's own records, but a damaged slide must not cost
// the whole cube: the reader lets it pass, and the slide's records are judged here, by the rules
// the reader applies to the cube's own, against the open cube's header `live` (value numbers up
// to MaxValueCount), before anything of them is shown or committed.
SlideRecordFaults slideRecordFaults(const SlideRecord& slide, const CubeHeaderRecord& live);

// The whole record from an open file (bytes after the record are an old tail and are ignored).
void readCubeFile(const RecordFile& file, CubeRecord& cube);

// Writes the whole record beside the file, flushes it and renames it over the file, which then
// stays open as the open cube. A failure (a full disk) leaves the old cube file as it was.
void writeWholeCube(RecordFile& file, const CubeRecord& cube, const SaveOptions& options = {});

// Rewrites only the header in place. Valid only while the header on disk has the length it had
// when the file was written or read (headerLengthOnDisk): a changed PartitionSelectedPartName
// needs a whole-record write instead, and is refused here (error 5, nothing written).
void rewriteCubeHeader(RecordFile& file, const CubeHeaderRecord& header, uint64_t headerLengthOnDisk);

// Rewrites in place the per-measure arrays that lie behind the measure values (minimums,
// maximums, the reversed, reduced and jitter flags, the reduced range), whose lengths never
// change; the bytes are those a whole-record write of `cube` puts there. False, with nothing
// written, when the file does not hold those arrays where the record places them (then the
// whole record must be written).
bool rewriteCubeMeasureArrays(RecordFile& file, const CubeRecord& cube);

// Rewrites in place the separation settings of every dimension, which lie right behind the
// header and the notes and keep their length; the bytes are those a whole-record write puts
// there. False, with nothing written, when the file does not hold them where the record places
// them.
bool rewriteCubeSeparations(RecordFile& file, const CubeRecord& cube);

// Rewrites in place the records per value and dimension of the active subset
// (DimenActiveRecordCounts), when their shape is the one on disk; the bytes are those a
// whole-record write puts there. False, with nothing written, otherwise.
bool rewriteCubeDimenActiveRecordCounts(RecordFile& file, const CubeRecord& cube);
