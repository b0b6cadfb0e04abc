#pragma once
// The cube file: one CubeRecord at byte 1. A cube file is outside input, so the reader checks
// every array against the header's counts and every number it will later use as an index
// (value, dimension, measure and subset numbers); a file that fails is refused with a
// DamagedRecordError naming the file and the field, and the record given to the reader is left
// as it was.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cube/cube_record.h"
#include "records/record_file.h"

void writeCubeHeader(RecordWriter& w, const CubeHeaderRecord& header);
CubeHeaderRecord readCubeHeader(RecordReader& r);
std::vector<uint8_t> cubeHeaderBytes(const CubeHeaderRecord& header);

void writeCubeRecord(RecordWriter& w, const CubeRecord& cube);
// Reads a release-33 record into `cube`; on failure `cube` is untouched.
// `measureValuesAt`, when given, is set to where the measure values begin (their descriptor).
void readCubeRecord(RecordReader& r, CubeRecord& cube, uint64_t* measureValuesAt = nullptr);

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
void readCubeFile(const RecordFile& file, CubeRecord& cube, uint64_t* measureValuesAt = nullptr);

// Writes the whole record beside the file, flushes it and renames it over the file, which then
// stays open as the open cube. A failure (a full disk) leaves the old cube file as it was. False
// where options.targetAsSeen said no just before the rename: nothing changed.
bool writeWholeCube(RecordFile& file, const CubeRecord& cube, const SaveOptions& options = {});

// Rewrites only the header in place. Valid only while the header on disk has the length it had
// when the file was written or read (headerLengthOnDisk): a changed PartitionSelectedPartName
// needs a whole-record write instead, and is refused here (error 5, nothing written).
void rewriteCubeHeader(RecordFile& file, const CubeHeaderRecord& header, uint64_t headerLengthOnDisk);

// The parts of the record, in file order. A setting that lives in one of them is saved by
// rewriting that part alone (rewriteCubeParts).
enum class CubePart : uint8_t {
  Header, Notes, Separations, SepArrays, UniArrays, DimensionValueCounts, RecordValueNumbers,
  ValueLabels, DimensionReserved, DimensionDataTypes, DimenRecordCounts, DimenActiveRecordCounts,
  MeasureValues,
  MeasureRanges,  // minimums, maximums, the reversed, reduced and jitter flags, the reduced range
  DimensionNames, DimensionDescriptions, MeasureNames, MeasureDescriptions, MeasureUnits,
  MeasureScaleSpecs, MeasureDataTypes, SliceArrays, MeasureFirstDates, MeasureLastDates, Subsets,
  SubsetNames, SubsetValueStrings, Slides, PartitionValueParts, PartitionPartNames, IndexSets,
  IndexSetRecordNumbers,
  End  // the end of the record
};

// Where the measure values begin in the file a whole write of `cube` gives (their descriptor).
// The rewrites of single parts find the parts behind the value labels from it, without
// measuring the labels again.
uint64_t cubeMeasureValuesOffset(const CubeRecord& cube);
// The bytes of the parts [from, to) in a whole write of `cube`; the per-record arrays are counted
// without being passed over.
uint64_t cubePartsLength(const CubeRecord& cube, CubePart from, CubePart to);

// The most a rewrite in place writes of the record's end when a part's length changed.
constexpr uint64_t kInPlaceTailBytes = uint64_t(1) << 20;

// The in-place writes that put `parts` (not the header) of `cube` into the open file, at a cost
// independent of the record count, with the bytes a whole write of `cube` puts there:
// `measureValuesAt` is where the file holds the measure values (cubeMeasureValuesOffset of the
// record last written or read), checked against their descriptor on disk, as is the value labels'
// where the parts before them end in the record in memory (a file laid out otherwise is written
// whole). A part of the same length is written over itself (its descriptor and text lengths on
// disk must be the new ones); a part whose length changed is written with the rest of the record
// behind it, when that rest lies behind the per-record data and is at most kInPlaceTailBytes, and
// the file then ends with the record. None, otherwise: then the whole record must be written.
struct CubeRewrite {
  std::vector<InPlaceWrite> writes;
  uint64_t newSize = 0;  // the file's length afterwards
};
std::optional<CubeRewrite> planCubeParts(const RecordFile& file, const CubeRecord& cube,
                                         const std::vector<CubePart>& parts, uint64_t measureValuesAt);
// Writes that plan in place, all or nothing (RecordFile::rewriteInPlace). False, with nothing
// written, where there is none or the journal's name is taken. A failed write raises the file's
// error with the file as it was.
bool rewriteCubeParts(RecordFile& file, const CubeRecord& cube, const std::vector<CubePart>& parts,
                      uint64_t measureValuesAt, const SaveOptions& options = {});

// A digest of the header's bytes in the file (its first `headerLength` bytes); 0 when the file is
// shorter. An in-place write goes only to a file whose header is still the one last read or
// written there.
uint64_t headerDigestOnDisk(const RecordFile& file, uint64_t headerLength);
